// A fired hero power, frame by frame: each target element counts down its
// delays, shakes, gets a flight or an effect and is finally hit; when no
// target is still at work the power waits its closing time, puts the board
// back to rest, refills it and ends. This file holds the common frame, the
// closing step and the three heroes that strike with the power hit
// (Perseus, Apollo, Boreas); board_hero_run_more.cpp holds the other five.
#include <boost/format.hpp>

#include "engine/tern_core.h"
#include "engine/tern_fx.h"
#include "engine/tern_sound.h"
#include "game/level/board.h"
#include "game/shell/random_geometry.h"

namespace game {

using namespace tern_engine;
namespace K = ElementKind;

namespace {

float X(const FieldCell& c) { return static_cast<float>(c.x); }
float Y(const FieldCell& c) { return static_cast<float>(c.y); }

// Ends the node's effect and puts it back on its cell's position, since an effect may have left it
// displaced. A missing node is skipped.
void Rest(const NodePtr& node, const FieldCell& c) {
    if (!node) return;
    node->StartFX("nofx");
    node->SetPosition(X(c), Y(c), true);
}

bool IsColour(int kind) { return kind >= 0 && kind <= K::kLastColour; }

}  // namespace

// Adds the frame time on every call, so call it once per frame for a running delay and zero
// hit_timer before the next one. With a delay of 100 and 40 ms frames the timer reads 40, 80 and
// 120, and the third call returns true.
bool WaitHitDelay(FieldElement& e, int delay, int dt) {
    e.hit_timer += dt;
    return e.hit_timer >= delay;
}

// Holds the effect of a pooled node found by its id. A node that is gone or has no effect is left
// alone, so callers need not check.
void HoldPoolFx(const KeyedNodePool& pool, int id, float time_ms, float factor) {
    const NodePtr node = pool.NodeInSlot(pool.Find(id));
    if (node && node->GetFX()) node->GetFX()->SetPause(time_ms, factor);
}

// Perseus and Boreas do their work in phase 1 and close in phase 2; the other heroes work in phase
// 0 and close in phase 1. The work phase is derived as one less than this value, so the Run
// methods must set exactly this number when they finish.
int HeroClosingPhase(int hero) { return hero == HeroId::kPerseus || hero == HeroId::kBoreas ? 2 : 1; }

// Runs one frame of the power. The work step and the closing step are tested one after the other,
// so the frame that finishes the last target already counts towards the closing time. For Perseus
// and Boreas nothing happens here while power_phase is 0.
void BoardModule::RunHeroPower() {
    board_idle = false;
    const int work_phase = HeroClosingPhase(hero) - 1;
    if (power_phase == work_phase) {
        switch (hero) {
            case HeroId::kZeus: RunZeus(); break;
            case HeroId::kPerseus: RunPerseus(); break;
            case HeroId::kApollo: RunApollo(); break;
            case HeroId::kPoseidon: RunPoseidon(); break;
            case HeroId::kHeracles: RunHeracles(); break;
            case HeroId::kBoreas: RunBoreas(); break;
            case HeroId::kArtemis: RunArtemis(); break;
            case HeroId::kAthena: RunAthena(); break;
            // An unknown hero has no work, so it goes straight to closing instead of running for
            // ever.
            default: power_phase = work_phase + 1; break;
        }
    }
    // hero_running is tested again because RunPerseus may have ended the power by itself.
    if (hero_running && power_phase == work_phase + 1) CloseHeroPower();
}

// Waits until the summed frame times reach power_wait, then rests the board, refills it and clears
// the running flag, in that order. The counter must stand at zero when the work ends, or the wait
// is cut short.
void BoardModule::CloseHeroPower() {
    power_wait_elapsed += GetFrameDeltaMs();
    if (power_wait_elapsed < power_wait) return;
    if (hero == HeroId::kPerseus || hero == HeroId::kBoreas) ResetAimAfterPower();
    if (hero == HeroId::kApollo) RestBoardElements();
    Refill();
    hero_running = false;
    flashes_held = false;
}

void BoardModule::ResetAimAfterPower() {
    // Effects are stopped first, while aim_marked still tells which elements were aimed at; the
    // second loop wipes that mark.
    for (FieldElement& e : elements) {
        if (!e.aim_marked) continue;
        if (e.node && e.node->GetFX()) e.node->GetFX()->Stop();
        if (e.feather && e.feather_node && e.feather_node->GetFX()) e.feather_node->GetFX()->Stop();
    }
    for (int i = 0; i < kBoardCells; ++i) {
        cells[i].wave_step = -1;
        elements[i].aim_marked = false;
    }
}

// Brings the elements Apollo's power may have set shaking back to their places, feathers included.
void BoardModule::RestBoardElements() {
    for (int i = 0; i < kBoardCells; ++i) {
        const FieldCell& c = cells[i];
        FieldElement& e = elements[i];
        // A falling element is left out because Rest would snap it to its cell in mid-fall.
        if (!c.exists || !c.has_element || !e.present || e.falling || e.black || e.number != 0) continue;
        Rest(e.node, c);
        if (e.feather) Rest(e.feather_node, c);
    }
}

// Hits an aimed element. A hit that leaves an unlocked element where it was
// (a kind the hit does not take) also takes its aim away, so that the power
// cannot strike it for ever; a locked one stays aimed and is struck again,
// and so still holds the work open (true).
bool BoardModule::HitAimed(int column, int row, int form) {
    FieldCell& c = Cell(column, row);
    FieldElement& e = Element(column, row);
    // Read before the hit, since PowerHit may change the lock and the rule depends on the state
    // the element was struck in.
    const bool locked = c.lock_level > 0;
    PowerHit(column, row, form);
    if (!locked && c.has_element && e.present) e.aim_marked = false;
    return e.aim_marked && c.has_element;
}

// All aimed elements wait for one shared fireball, then each counts its own hit_delay2 and is
// struck. The phase closes when no element is waiting or still aimed after its hit.
void BoardModule::RunPerseus() {
    const int dt = GetFrameDeltaMs();
    int working = 0;
    for (int y = 0; y < kBoardRows; ++y) {
        for (int x = 0; x < kBoardColumns; ++x) {
            const FieldCell& c = Cell(x, y);
            FieldElement& e = Element(x, y);
            const int k = e.kind;
            if (!c.exists || !c.has_element || !e.aim_marked ||
                !(IsColour(k) || (k >= K::kBonusFirst && k <= K::kCoinBundle) || k == K::kTimeBonus ||
                  k == K::kPoints)) {
                continue;
            }
            if (e.hit_phase == 0) {
                // Once the explosion has been started, the flag alone lets the remaining elements
                // through, whatever the pool says about the fireball.
                if (!pool_hero.IsDone(fireball_id) && !fireball_exploded) {
                    ++working;
                    continue;
                }
                e.hit_timer = 0;
                e.hit_phase = 1;
                if (!fireball_exploded) {
                    pool_top.AddByNameAt((boost::format("g_hero_perseus_fire_fireball_%1%_expl") % power_rank).str(),
                                         "g_hero_perseus_fire_fireball_expl", fireball_x, fireball_y);
                    // Set by the first element that finds the fireball landed, so the explosion
                    // and its sound are made once for all targets.
                    fireball_exploded = true;
                    if (power_rank >= 1 && power_rank <= 3) {
                        PlaySound("g_hero_perseus_fire_expl_" + std::to_string(power_rank), -1000);
                    }
                }
            }
            if (!WaitHitDelay(e, e.hit_delay2, dt)) {
                ++working;
                continue;
            }
            e.hit_timer = 0;
            // Back to phase 0 with a zero timer, so a locked element that stays aimed waits its
            // hit_delay2 again before the next strike. The fireball is not waited for a second
            // time.
            e.hit_phase = 0;
            e.hit_marked = false;
            if (HitAimed(x, y, PowerHitForm::kPerseus)) ++working;
        }
    }
    if (working > 0) return;
    power_phase = 2;
    // With any other board_state the power goes on to the ordinary closing, wait and refill
    // included. At 0 it ends here at once, and clearing hero_running keeps RunHeroPower from
    // calling CloseHeroPower.
    if (board_state != 0) return;
    // A hit set off a bomb: the chain's resolution has the board and refills it.
    ResetAimAfterPower();
    power_phase = 0;
    hero_running = false;
    flashes_held = false;
}

// Takes each marked element through three stages: hit_delay1 at rest, hit_delay2 shaking, then the
// flight effect, after which it is hit. Elements advance independently, and one may pass through
// several stages in a frame.
void BoardModule::RunApollo() {
    const int dt = GetFrameDeltaMs();
    int working = 0;
    for (int y = 0; y < kBoardRows; ++y) {
        for (int x = 0; x < kBoardColumns; ++x) {
            const FieldCell& c = Cell(x, y);
            FieldElement& e = Element(x, y);
            if (!c.exists || !c.has_element || !e.hit_marked) continue;
            if (e.hit_phase == 0) {
                if (!WaitHitDelay(e, e.hit_delay1, dt)) {
                    ++working;
                    continue;
                }
                e.hit_timer = 0;
                e.hit_phase = 1;
                if (e.node) e.node->StartFX("Droj_ot_Geroya");
                if (e.feather && e.feather_node) e.feather_node->StartFX("Droj_ot_Geroya");
            }
            if (e.hit_phase == 1) {
                if (!WaitHitDelay(e, e.hit_delay2, dt)) {
                    ++working;
                    continue;
                }
                e.hit_phase = 2;
                pool_hero.AddByNameAt("g_hero_apollo_fire_1", "", X(c), Y(c));
                // The id is kept per cell, so later frames can ask the pool whether this cell's
                // flight is over.
                cell_fly_ids[CellIndex(x, y)] = pool_hero.AddByNameAt("g_hero_apollo_fire", "", X(c), Y(c));
                PlaySound("g_hero_apollo_fire_fly", -1000);
            }
            if (!pool_hero.IsDone(cell_fly_ids[CellIndex(x, y)])) {
                ++working;
                continue;
            }
            pool_hero.AddByNameAt("g_hero_apollo_fire_expl", "", X(c), Y(c));
            e.hit_timer = 0;
            e.hit_phase = 0;
            // Without clearing the mark the element would start its countdown again on the next
            // frame and be hit again.
            e.hit_marked = false;
            PlaySound("g_hero_apollo_fire_expl", -1000);
            PowerHit(x, y, PowerHitForm::kApollo);
        }
    }
    if (working == 0) power_phase = 1;
}

// Each aimed colour chip waits its own hit_delay1, plays its effect on the spot and is then
// struck. Chips that are still waiting, playing or aimed after a hit keep the work phase open.
void BoardModule::RunBoreas() {
    const int dt = GetFrameDeltaMs();
    int working = 0;
    for (int y = 0; y < kBoardRows; ++y) {
        for (int x = 0; x < kBoardColumns; ++x) {
            const FieldCell& c = Cell(x, y);
            FieldElement& e = Element(x, y);
            if (!c.exists || !c.has_element || !e.aim_marked || !IsColour(e.kind)) continue;
            const int index = CellIndex(x, y);
            if (e.hit_phase == 0) {
                if (!WaitHitDelay(e, e.hit_delay1, dt)) {
                    ++working;
                    continue;
                }
                e.hit_timer = 0;
                e.hit_phase = 1;
                cell_fly_ids[index] = pool_hero.AddByNameMoving("g_hero_boreas_fire_fly", "g_hero_boreas_fire_fly", X(c),
                                                                Y(c), X(c), Y(c));
                // Start and target are the same point, so the hold is what gives the effect its
                // length: a draw of 15 means 750 ms, a draw of 20 means 1000 ms. The random part
                // keeps the chips from bursting together.
                HoldPoolFx(pool_hero, cell_fly_ids[index], static_cast<float>(RandomInRange(15, 30) * 50), 0);
            }
            if (!pool_hero.IsDone(cell_fly_ids[index])) {
                ++working;
                continue;
            }
            pool_hero.AddByNameAt("g_hero_boreas_fire_expl", "g_hero_boreas_fire_expl", X(c), Y(c));
            e.hit_timer = 0;
            e.hit_phase = 0;
            e.hit_marked = false;
            // A locked chip that stays aimed starts over from phase 0, with its full delay and a
            // new effect, until a hit no longer leaves it aimed.
            if (HitAimed(x, y, PowerHitForm::kBoreas)) ++working;
        }
    }
    if (working == 0) power_phase = 2;
}

}  // namespace game
