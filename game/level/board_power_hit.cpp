// The power hit that ends the work of a hero power or the destroyer on one
// target: the column above shakes, a tile layer goes, a feather is
// collected, and the element is taken by its kind (a bomb goes off, a chip
// goes to a hero or flies off, a coin or time bonus is collected) or its
// lock loses a level. Also the destroyer's run, frame by frame.
#include "engine/tern_core.h"
#include "engine/tern_fx.h"
#include "engine/tern_sound.h"
#include "game/interface/hero_panel.h"
#include "game/interface/task_panel.h"
#include "game/interface/timer_panel.h"
#include "game/level/board.h"

namespace game {

using namespace tern_engine;
namespace K = ElementKind;

namespace {

float X(const FieldCell& c) { return static_cast<float>(c.x); }
float Y(const FieldCell& c) { return static_cast<float>(c.y); }

// Starts the "nofx" effect first and then puts the node on the cell's own point, so a picture that
// shaking or flying left elsewhere ends up in place. A null node is ignored.
void Rest(const NodePtr& node, const FieldCell& c) {
    if (!node) return;
    node->StartFX("nofx");
    node->SetPosition(X(c), Y(c), true);
}

// Clears the element from the board state but leaves its kind, skin and node untouched. PowerHit
// depends on that: it still reads e.skin after this call to offer the chip to a hero and to report
// the task.
void TakeAway(FieldCell& c, FieldElement& e) {
    e.present = false;
    c.has_element = false;
    c.taken_out = true;
}

}  // namespace

// Walks upwards from the cell above the hit and stops at the first cell that is missing, empty,
// locked, a monolith, or holds a trigger, door or portal, because nothing beyond it rests on the
// hit cell. With a hit at row 5 and a lock at row 2, rows 4 and 3 shake and the walk ends at row
// 2.
void BoardModule::ShakeColumn(int column, int row, bool fall_marks) {
    for (int y = row - 1; y >= 0; --y) {
        const FieldCell& c = Cell(column, y);
        FieldElement& e = Element(column, y);
        if (!c.exists || !c.has_element || e.kind == K::kTrigger || e.kind == K::kDoor ||
            e.kind == K::kClosedPortal || e.kind == K::kPortalExit || c.monolith_level >= 0 || c.lock_level > 0 ||
            c.megamonolith) {
            return;
        }
        if (e.node) e.node->StartFX("droj_ot_vzriva");
        if (e.feather && e.feather_node) e.feather_node->StartFX("droj_ot_vzriva");
        // The destroyer passes false here, so its shaken elements are not marked as falling. The
        // closing pass of RunDestroyer skips falling elements and could not put them back in place
        // otherwise.
        if (fall_marks) {
            e.falling = true;
            e.bounce_on_land = true;
        }
    }
}

// The order matters: the column shakes, one tile layer goes and the feather is paid before the
// lock is looked at, so a locked cell gives up its tile layer and feather too. The element itself
// is taken just when lock_level is 0 on entry; otherwise the hit is spent on the lock.
void BoardModule::PowerHit(int column, int row, int form) {
    FieldCell& c = Cell(column, row);
    FieldElement& e = Element(column, row);
    ShakeColumn(column, row, form != PowerHitForm::kDestroyer);
    if (c.tile_layers > 0) {
        FindFreeHitLayer();
        // The flag is raised just around RemoveTileLayer, so the removal counts as coming from a
        // bonus, and is lowered again so that later hits on this cell are not taken for one.
        c.hit_from_bonus[0] = true;
        RemoveTileLayer(column, row, 0, hit_layer);
        c.hit_from_bonus[0] = false;
    }
    if (e.feather) {
        TimerPanel.AddGold(8, 1, X(c), Y(c), 0);
        TaskPanel.OnEvent(TaskKind::kPhoenix, 1, 0);
        e.feather = false;
    }
    if (c.lock_level == 0) {
        const int kind = e.kind;
        // Boreas takes an unlocked element of whatever kind through this branch, so the bomb, coin
        // and time cases below are reached by the other forms alone.
        if (form == PowerHitForm::kBoreas || (kind >= 0 && kind <= K::kLastColour)) {
            TakeAway(c, e);
            // For Boreas the test ends before CollectChip is called, so no hero gains from it and
            // the element is knocked out. For other forms the chip is knocked out when CollectChip
            // returns false.
            if (form == PowerHitForm::kBoreas || !HeroPanel.CollectChip(e.skin, X(c), Y(c))) {
                KnockOutElement(column, row, 0, -1);
            } else {
                c.scatter_pending = false;
            }
            if (form != PowerHitForm::kBoreas) TaskPanel.OnEvent(TaskKind::kChip, 1, e.skin);
        } else if (kind >= K::kBonusFirst && kind <= K::kMegabomb) {
            // The cell is marked before ExplodeBombs runs, and the element is cleared after it, so
            // the bomb is still on the board while the explosion is worked out.
            c.marked = true;
            board_state = 0;
            ExplodeBombs(-1, -1, 0);
            e.present = false;
            c.has_element = false;
            TaskPanel.OnEvent(TaskKind::kBomb, 1, 0);
        } else if (kind == K::kCoin || kind == K::kCoinBundle) {
            TakeAway(c, e);
            if (form == PowerHitForm::kPerseus) KnockOutElement(column, row, 0, -1);
            TaskPanel.OnEvent(TaskKind::kCoin, 1, 0);
        } else if (kind == K::kTimeBonus) {
            TimerPanel.AddTime(2, 100, X(c), Y(c), 0);
            TakeAway(c, e);
        } else if (kind == K::kPoints) {
            // Taken like a time bonus, so that a power aimed at it ends.
            TakeAway(c, e);
        }
        return;
    }
    SpawnLockDebris(column, row);
    // A lock of level 3 becomes 2 and gets a new lock node. A lock of level 1 becomes 0, and the
    // element under it stays, free to be taken by a later hit.
    --c.lock_level;
    if (c.lock_level > 0) SetLockNode(column, row);
    if (form == PowerHitForm::kApollo || form == PowerHitForm::kDestroyer) {
        Rest(e.node, c);
        if (e.feather) Rest(e.feather_node, c);
    }
}

// Called once a frame. In phase 0 each marked element goes through its own small sequence: wait,
// shake and wait again, fireball in flight, hit. In the later phase the run waits for power_wait
// and then puts the board back to rest.
void BoardModule::RunDestroyer() {
    const int dt = GetFrameDeltaMs();
    if (power_phase == 0) {
        int working = 0;
        for (int y = 0; y < kBoardRows; ++y) {
            for (int x = 0; x < kBoardColumns; ++x) {
                FieldCell& c = Cell(x, y);
                FieldElement& e = Element(x, y);
                // An element that another hit removed in the meantime is skipped and not counted,
                // so it cannot hold up the end of phase 0.
                if (!c.exists || !c.has_element || !e.hit_marked) continue;
                if (e.hit_phase == 0) {
                    ++working;
                    e.hit_timer += dt;
                    // With a delay of 100 ms and frames of 16 ms the step is passed on the seventh
                    // frame, at 112 ms. The timer then restarts from zero, so the extra 12 ms are
                    // dropped.
                    if (e.hit_timer < e.hit_delay1) continue;
                    e.hit_timer = 0;
                    e.hit_phase = 1;
                    if (e.node) e.node->StartFX("Droj_ot_Geroya");
                    if (e.feather && e.feather_node) e.feather_node->StartFX("Droj_ot_Geroya");
                } else if (e.hit_phase == 1) {
                    ++working;
                    e.hit_timer += dt;
                    if (e.hit_timer < e.hit_delay2) continue;
                    e.hit_phase = 2;
                    // The id is kept per cell because the next step asks the pool whether this
                    // very fireball has arrived.
                    cell_fly_ids[CellIndex(x, y)] =
                        pool_hero.AddByNameMoving("g_hero_athena_fire", "g_hero_athena_fire", static_cast<float>(destroyer_x),
                                                  static_cast<float>(destroyer_y), X(c), Y(c));
                    PlaySound("g_hero_apollo_fire_fly", -1000);
                } else {
                    ++working;
                    if (!pool_hero.IsDone(cell_fly_ids[CellIndex(x, y)])) continue;
                    pool_hero.AddByNameAt("g_hero_athena_fire_expl", "", X(c), Y(c));
                    e.hit_timer = 0;
                    e.hit_phase = 0;
                    // The mark is cleared before PowerHit, so the finished element is not started
                    // again on the next frame.
                    e.hit_marked = false;
                    PlaySound("g_hero_apollo_fire_expl", -1000);
                    PowerHit(x, y, PowerHitForm::kDestroyer);
                    // Takes back the count made above, so when the last fireball lands, the phase
                    // can change in this same frame.
                    --working;
                }
            }
        }
        if (working == 0) power_phase = 1;
        return;
    }
    power_wait_elapsed += dt;
    if (power_wait_elapsed < power_wait) return;
    for (int i = 0; i < kBoardCells; ++i) {
        const FieldCell& c = cells[i];
        FieldElement& e = elements[i];
        // Falling elements are left to their own motion, and black chips and elements with a
        // number are passed over as well.
        if (!c.exists || !c.has_element || !e.present || e.falling || e.black || e.number != 0) continue;
        Rest(e.node, c);
        if (e.feather) Rest(e.feather_node, c);
    }
    destroyer_state = 0;
    flashes_held = false;
    board_state = 1;
}

}  // namespace game
