// The running powers that do more than knock chips out: Zeus swaps pairs of
// chips in flight, Poseidon smashes stones with a water blob, Heracles's
// bolts break monoliths and locks, Athena's bolts turn their targets into
// bombs, and Artemis sends coins onto chips. The frame, the timers and the
// closing step are in board_hero_run.cpp.
#include <cmath>

#include <boost/format.hpp>

#include "engine/tern_core.h"
#include "engine/tern_sound.h"
#include "game/interface/hero_panel.h"
#include "game/interface/task_panel.h"
#include "game/level/board.h"
#include "game/level/level_flow.h"
#include "game/level/node_names.h"
#include "game/profiles/game_scripts.h"
#include "game/shell/random_geometry.h"

namespace game {

using namespace tern_engine;
namespace K = ElementKind;

// These two are defined in board_hero_run.cpp and repeated here by hand. The parameter types must
// match there, or the program will not link.
bool WaitHitDelay(FieldElement& e, int delay, int dt);
void HoldPoolFx(const KeyedNodePool& pool, int id, float time_ms, float factor);

namespace {

float X(const FieldCell& c) { return static_cast<float>(c.x); }
float Y(const FieldCell& c) { return static_cast<float>(c.y); }

bool IsColour(int kind) { return kind >= 0 && kind <= K::kLastColour; }

// Poseidon's water blob starts here, whatever the stone's place.
const float kBlobX = 568, kBlobY = 370;

// A bolt aimed at (x, y) comes down a 45-degree line from h px above the
// top of the screen, to the left.
float BoltStartX(const FieldCell& c, float h) { return X(c) - (Y(c) + h) * std::tan(0.7854f); }

// Also false as soon as a swap has cleared has_element, which keeps a chip in flight from being
// paired again.
bool ZeusSwappable(const FieldCell& c, const FieldElement& e) {
    return c.exists && c.has_element && e.hit_marked && IsColour(e.kind) && !e.black && c.lock_level == 0;
}

}  // namespace

float ZeusPaceFactor(int distance, float step, float min, float max) {
    float f = step != 0 ? distance / step * max : max;
    if (f < min) f = min;
    if (f > max) f = max;
    return f;
}

// Exchanges the two chips in the data at once and shows the exchange as two flights. Both cells
// stay empty until RunZeus sees the flights land and rebuilds the nodes.
void BoardModule::SwapZeusPair(int x, int y, int px, int py) {
    const FieldCell& c = Cell(x, y);
    FieldCell& pc = Cell(px, py);
    FieldElement& e = Element(x, y);
    FieldElement& p = Element(px, py);
    e.hit_phase = 2;
    e.hit_timer = 0;
    // From here on each element already describes the chip that will arrive in its cell. Only skin
    // and kind move; marks, timers and pair number stay with the cell.
    std::swap(e.skin, p.skin);
    std::swap(e.kind, p.kind);
    p.hit_timer = 0;
    p.hit_phase = 2;
    const float f = ZeusPaceFactor(IntDistance(c.x, c.y, pc.x, pc.y), move_pause_step, move_pause_min, move_pause_max);
    const auto fly = [this, f](const FieldElement& el, const FieldCell& from, const FieldCell& to) {
        const int id = pool_top.AddByNameMoving(Numbered("element_0_%1%", el.skin), "zeus_padenie",
                                                X(from), Y(from), X(to), Y(to));
        HoldPoolFx(pool_top, id, 100000, f);
        return id;
    };
    // Since the skins are exchanged, the chip now described by e comes from the partner's cell and
    // lands in its own. Flying it the other way would show the wrong chip arriving.
    e.fly_id = fly(e, pc, c);
    p.fly_id = fly(p, c, pc);
    e.present = p.present = false;
    Cell(x, y).has_element = false;
    pc.has_element = false;
}

// A chip with power_picked counts down both delays, finds its partner and starts the swap; both
// partners then wait in phase 2 for their own flight. The phase ends when no countdown or flight
// is left.
void BoardModule::RunZeus() {
    const int dt = GetFrameDeltaMs();
    int working = 0;
    for (int y = 0; y < kBoardRows; ++y) {
        for (int x = 0; x < kBoardColumns; ++x) {
            FieldCell& c = Cell(x, y);
            FieldElement& e = Element(x, y);
            // Only the picked chip of a pair drives the delays. The partner needs the hit mark but
            // not power_picked.
            const bool picked = e.power_picked && ZeusSwappable(c, e);
            if (picked && e.hit_phase == 0) {
                if (!WaitHitDelay(e, e.hit_delay1, dt)) {
                    ++working;
                    continue;
                }
                e.hit_timer = 0;
                e.hit_phase = 1;
            }
            if (picked && e.hit_phase == 1) {
                if (!WaitHitDelay(e, e.hit_delay2, dt)) {
                    ++working;
                    continue;
                }
                // The partner is found by its equal zeus_pair. The search does not stop at a
                // match, so a pair number must be shared by two chips only.
                for (int py = 0; py < kBoardRows; ++py) {
                    for (int px = 0; px < kBoardColumns; ++px) {
                        if (px == x && py == y) continue;
                        const FieldElement& p = Element(px, py);
                        if (ZeusSwappable(Cell(px, py), p) && p.zeus_pair == e.zeus_pair) SwapZeusPair(x, y, px, py);
                    }
                }
                // No partner was left to swap with, for example because it lost its mark. The chip
                // is released, so it does not keep the power running.
                if (e.hit_phase != 2) {
                    e.hit_phase = 0;
                    e.hit_marked = false;
                    e.power_picked = false;
                    continue;
                }
            }
            // Tests the phase and not picked, because a chip in flight has has_element cleared and
            // the partner may never have been picked.
            if (e.hit_phase != 2 || !e.hit_marked) continue;
            if (!pool_top.IsDone(e.fly_id)) {
                ++working;
                continue;
            }
            // The old node still belongs to the chip that left, so a new one is made from the
            // exchanged skin and kind before the element is shown again.
            CreateElementNode(x, y);
            if (e.node) e.node->SetPosition(X(c), Y(c), true);
            e.present = true;
            c.has_element = true;
            e.hit_phase = 0;
            e.hit_marked = false;
            e.power_picked = false;
        }
    }
    if (working > 0) return;
    // Drops picks that never led to a swap, so they cannot leak into a later launch.
    for (int i = 0; i < kBoardCells; ++i) {
        if (cells[i].exists && cells[i].has_element) elements[i].power_picked = false;
    }
    power_phase = 1;
}

// Each marked stone waits hit_delay1, gets a water blob sent to it and is removed when the blob
// lands. The emptied cells are filled by the Refill in the closing step.
void BoardModule::RunPoseidon() {
    const int dt = GetFrameDeltaMs();
    int working = 0;
    for (int y = 0; y < kBoardRows; ++y) {
        for (int x = 0; x < kBoardColumns; ++x) {
            FieldCell& c = Cell(x, y);
            FieldElement& e = Element(x, y);
            if (!c.exists || !c.has_element || !e.hit_marked || e.kind != K::kStone) continue;
            const int index = CellIndex(x, y);
            if (e.hit_phase == 0) {
                if (!WaitHitDelay(e, e.hit_delay1, dt)) {
                    ++working;
                    continue;
                }
                e.hit_timer = 0;
                e.hit_phase = 1;
                HeroPanel.SetTarget(X(c), Y(c));
                cell_fly_ids[index] = pool_hero.AddByNameMoving("g_hero_poseidon_fire_blob", "g_hero_poseidon_fire_blob",
                                                                kBlobX, kBlobY, X(c), Y(c));
            }
            if (!pool_hero.IsDone(cell_fly_ids[index])) {
                ++working;
                continue;
            }
            pool_hero.AddByNameAt("g_hero_poseidon_fire_expl", "", X(c), Y(c));
            e.hit_timer = 0;
            e.hit_phase = 0;
            e.hit_marked = false;
            PlaySound("g_hero_poseidon_fire_expl", -1000);
            // The debris is made while the stone is still in its cell; the element is taken off
            // the board only after the shake and the task count.
            SpawnStoneDebris(x, y);
            ShakeColumn(x, y, true);
            TaskPanel.OnEvent(TaskKind::kStone, 1, 0);
            e.present = false;
            c.has_element = false;
        }
    }
    if (working == 0) power_phase = 1;
}

// Aims the panel's hero at the cell and sends one bolt down to it, storing the flight id by cell
// for the caller to poll. Heracles and Athena share it; an empty fx picks one of the numbered
// Heracles effects.
void BoardModule::SendBolt(int x, int y, const char* node, const std::string& fx, float h, const char* sound) {
    const FieldCell& c = Cell(x, y);
    HeroPanel.SetTarget(X(c), Y(c));
    // One draw sets both the variant and the hold, so flight and sound stay together: r = 3 takes
    // g_hero_heracles_fire_fly_3, when fx is empty, and delays both by 300 ms.
    const int r = RandomInRange(0, 8);
    // For a cell at (400, 300) and h = 50 the bolt starts near (50, -50): 350 units to the left
    // and 350 above its target.
    const int id = pool_hero.AddByNameMoving(node, fx.empty() ? (boost::format("g_hero_heracles_fire_fly_%1%") % r).str() : fx,
                                             BoltStartX(c, h), -h, X(c), Y(c));
    cell_fly_ids[CellIndex(x, y)] = id;
    HoldPoolFx(pool_hero, id, static_cast<float>(r * 100), 0);
    // The delayed call keeps its own copy of the name, so it does not depend on the caller's
    // pointer when it runs.
    const std::string name = sound;
    LevelCalls.Add([name] { PlaySound(name, -1000); }, r * 100);
}

// Each marked cell waits, receives a bolt and loses one layer of its monolith or one level of its
// lock. One pair of hit fields serves both kinds of target.
void BoardModule::RunHeracles() {
    const int dt = GetFrameDeltaMs();
    int working = 0;
    for (int y = 0; y < kBoardRows; ++y) {
        for (int x = 0; x < kBoardColumns; ++x) {
            FieldCell& c = Cell(x, y);
            FieldElement& e = Element(x, y);
            const int index = CellIndex(x, y);
            for (int target = 0; target < 2; ++target) {
                const bool monolith = target == 0;
                // Tested afresh for each kind. When the monolith branch has cleared hit_marked,
                // the lock branch is skipped, so one bolt never breaks both.
                const bool qualifies = c.exists && e.hit_marked &&
                                       (monolith ? c.monolith_level >= 0 && !c.megamonolith : c.lock_level > 0);
                if (!qualifies) continue;
                if (e.hit_phase == 0) {
                    if (!WaitHitDelay(e, e.hit_delay1, dt)) {
                        ++working;
                        continue;
                    }
                    e.hit_timer = 0;
                    e.hit_phase = 1;
                    SendBolt(x, y, "g_hero_heracles_fire_fly", "", 50, "g_hero_heracles_fire");
                }
                if (!pool_hero.IsDone(cell_fly_ids[index])) {
                    ++working;
                    continue;
                }
                e.hit_timer = 0;
                e.hit_phase = 0;
                e.hit_marked = false;
                if (monolith) {
                    pool_hero.AddByNameAt(c.monolith_level == 0 ? "g_hero_heracles_fire_expl_mon1"
                                                                : "g_hero_heracles_fire_expl_mon2",
                                          "g_hero_heracles_fire_expl", X(c), Y(c));
                    SpawnMonolithDebris(x, y);
                    // Level 0 is the last layer. Going from 1 to 0 leaves a thinner monolith
                    // standing; going from 0 to -1 removes it, and the cell is then set up from
                    // its code and a refill is asked for.
                    --c.monolith_level;
                    monolith_recount = true;
                    SetMonolithNode(x, y);
                    e.present = false;
                    c.has_element = false;
                    if (c.monolith_level < 0) {
                        c.monolith_level = -1;
                        SetCellFromCode(x, y);
                        refill_pending = true;
                    }
                } else {
                    pool_hero.AddByNameAt("g_hero_heracles_fire_expl_lock", "g_hero_heracles_fire_expl", X(c), Y(c));
                    ShakeColumn(x, y, true);
                    SpawnLockDebris(x, y);
                    --c.lock_level;
                    // At level 0 the lock is gone and no node is set for it; from 2 to 1 the node
                    // is changed to the lower level.
                    if (c.lock_level > 0) SetLockNode(x, y);
                }
            }
        }
    }
    if (working == 0) power_phase = 1;
}

// Each marked cell gets a bolt and ends up holding a bomb, whatever stood there before. Monolith,
// stone and black chip are cleared in turn first, because each leaves its own debris.
void BoardModule::RunAthena() {
    const int dt = GetFrameDeltaMs();
    int working = 0;
    for (int y = 0; y < kBoardRows; ++y) {
        for (int x = 0; x < kBoardColumns; ++x) {
            FieldCell& c = Cell(x, y);
            FieldElement& e = Element(x, y);
            if (!c.exists || !e.hit_marked || c.megamonolith) continue;
            if (e.hit_phase == 0) {
                if (!WaitHitDelay(e, e.hit_delay1, dt)) {
                    ++working;
                    continue;
                }
                e.hit_timer = 0;
                e.hit_phase = 1;
                SendBolt(x, y, "g_hero_athena_fire", "g_hero_athena_fire", 100, "g_hero_athena_fire");
            }
            if (!pool_hero.IsDone(cell_fly_ids[CellIndex(x, y)])) {
                ++working;
                continue;
            }
            pool_hero.AddByNameAt("g_hero_athena_fire_expl", "g_hero_athena_fire_expl", X(c), Y(c));
            e.hit_timer = 0;
            e.hit_phase = 0;
            e.hit_marked = false;
            // Takes the whole monolith away at any level, where Heracles's bolt removes one layer.
            if (c.monolith_level >= 0) {
                SpawnMonolithDebris(x, y);
                c.monolith_level = -1;
                SetMonolithNode(x, y);
                monolith_recount = true;
            }
            // Must run before kind becomes kBomb, or the stone would leave no debris and not count
            // for the task.
            if (e.kind == K::kStone) {
                SpawnStoneDebris(x, y);
                TaskPanel.OnEvent(TaskKind::kStone, 1, 0);
                e.present = false;
                c.has_element = false;
            }
            if (IsColour(e.kind) && e.black) {
                e.black = false;
                SpawnBlackChipDebris(x, y);
            }
            e.pos_x = e.home_x = c.x;
            e.pos_y = e.home_y = c.y;
            // The stone branch may just have emptied the cell, so both flags are set again for the
            // bomb.
            c.has_element = true;
            e.present = true;
            e.kind = K::kBomb;
            e.skin = -1;
            e.falling = false;
            e.fired = false;
            // The node is built after kind and skin are set, since it has to show the bomb and not
            // the old element.
            CreateElementNode(x, y);
            if (e.node) e.node->SetPosition(X(c), Y(c), true);
        }
    }
    if (working == 0) power_phase = 1;
}

// Works on no marked elements: it waits artemis_delay once, sends the coins off from the hero's
// place and finishes. A launch that left power_targets at 0 moves on without waiting out the
// delay.
void BoardModule::RunArtemis() {
    power_wait_elapsed += GetFrameDeltaMs();
    if (power_wait_elapsed >= artemis_delay) {
        // The closing step uses the same counter, so it is zeroed here to give the power its full
        // closing time after the coins leave.
        power_wait_elapsed = 0;
        const int n = GameScript.GetGlobal("g_heroes")["artemis"]["fire_num"][power_rank].ToInt();
        FlyCoinsToPanel(artemis_x, artemis_y, n);
        power_targets = 0;
    }
    if (power_targets == 0) power_phase = 1;
}

}  // namespace game
