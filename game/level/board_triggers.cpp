// Triggers: a trigger chip taken in a chain charges, fades and leaves the
// board, and marks its target cells with delays that grow with their
// distance from it. Frame by frame its targets are then acted on by its
// effect: 1 the hidden cells appear, 2 the targets are destroyed, 3 they
// become what the target's code says. While targets wait the board's
// refill and idle steps hold; a magnet or destroyer of the same chain
// starts when the last target is done.
#include <boost/format.hpp>

#include "engine/tern_core.h"
#include "engine/tern_fx.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_sound.h"
#include "game/interface/task_panel.h"
#include "game/interface/timer_panel.h"
#include "game/level/board.h"
#include "game/level/board_delayed_effects.h"
#include "game/level/level_flow.h"
#include "game/level/node_names.h"
#include "game/profiles/game_scripts.h"
#include "game/shell/random_geometry.h"

namespace game {

using namespace tern_engine;
namespace K = ElementKind;

namespace {

float X(const FieldCell& c) { return static_cast<float>(c.x); }
float Y(const FieldCell& c) { return static_cast<float>(c.y); }

const char* const kAppear = "poyavlenie_el_trigera";

// Starts the appear FX on a node and holds it still for `delay` ms.
void AppearLater(const NodePtr& node, int delay) {
    // A null node is passed over, so RunTriggers can hand in a cell's nodes without testing each
    // one.
    if (!node) return;
    node->StartFX(kAppear);
    if (node->GetFX()) node->GetFX()->SetPause(static_cast<float>(delay), 0);
}

int Interface(const char* key) { return GameScript.GetGlobal("g_interface")[key].ToInt(); }

}  // namespace

// Milliseconds until a target acts: a base of 2700 plus 1.95 per unit of distance, cut to a whole
// number. A target 200 away waits 390 + 2700 = 3090, so the effect spreads outwards from the
// trigger.
int TriggerDelay(const FieldCell& trigger, const FieldCell& target) {
    return static_cast<int>(IntDistance(trigger.x, trigger.y, target.x, target.y) * 1.95 + 2700);
}

// Reserves the targets and gives each its delay, then takes the trigger off the board at once;
// RunTriggerActions finishes the work over later frames. A trigger without a usable target still
// raises triggers_active, which RunTriggerActions lowers when it finds nothing pending.
void BoardModule::RunTriggers(int column, int row) {
    const FieldCell& tc = Cell(column, row);
    FieldElement& t = Element(column, row);
    const float x = X(tc), y = Y(tc);
    triggers_active = true;
    pool_effects.AddByNameAt("rom_triger_load1_2", "rom_triger_load1_2", x, y);
    PostBoardEffect("rom_triger_load2_2", "rom_triger_load2_2", x, y, 1500);
    // The same 2700 is the base in TriggerDelay, so the two numbers have to change together.
    PostBoardEffect("rom_triger_expl_2", "rom_triger_expl_2", x, y, 2700);
    pool_triggers.AddByNameAt((boost::format("triger_%1%") % t.trigger_colour).str(), "rom_ugasan_trigera", x, y);
    PlaySound("g_trigger_activate", -1000);
    const int effect = t.trigger_effect;
    // The list ends at the first column of -1, or after 176 entries.
    int count = 0;
    while (count < kBoardCells && count < t.trigger_count && t.trigger_cols[count] >= 0) ++count;
    if (effect == 1) trigger_mode = 1;
    if (effect == 2) {
        trigger_mode = 2;
        FindFreeHitLayer();
    }
    if (effect == 3) trigger_mode = 3;
    for (int i = 0; i < count && effect >= 1 && effect <= 3; ++i) {
        const int tx = t.trigger_cols[i], ty = t.trigger_rows[i];
        // The count above tests columns for being negative and nothing more, so rows and upper
        // bounds are checked here, before the cell is indexed.
        if (!OnBoard(tx, ty)) continue;
        FieldCell& c = Cell(tx, ty);
        FieldElement& e = Element(tx, ty);
        const int delay = TriggerDelay(tc, c);
        // RunTriggerActions looks at this flag together with c.exists: a target of effect 2 or 3
        // in a cell that does not exist is neither acted on nor waited for.
        e.trigger_reserved = true;
        // Each target keeps the effect of its own trigger, so that triggers
        // of different effects in one chain each act by their own.
        e.action_mode = effect;
        if (effect == 1) {
            const int id = pool_top.AddByNameAt("ojivanie_yacheyki", "ojivanie_yacheyki", X(c), Y(c));
            const NodePtr glow = pool_top.NodeInSlot(pool_top.Find(id));
            if (glow && glow->GetFX()) glow->GetFX()->SetPause(static_cast<float>(delay), 0);
            LevelCalls.Add([] { PlaySound("g_trigger_cell_action", -1000); }, delay);
            // The cell exists from this moment, which BuildBorder and RunTriggerActions need; its
            // late appearance is a matter of looks alone, made by holding the FX of its nodes for
            // the delay.
            c.exists = true;
            if (e.feather) AppearLater(e.feather_node, delay);
            if (c.lock_level > 0) AppearLater(c.lock_node, delay);
            AppearLater(c.tile_node, delay);
            if (c.marked && board_state > 0) AppearLater(c.selection_node, delay);
            if (c.monolith_level >= 0) AppearLater(c.monolith_node, delay);
            if (c.monolith_level == -1 && c.has_element) AppearLater(e.node, delay);
            for (int side = 0; side < 6; ++side) {
                if (e.border_shown[side] && e.border_nodes[side]) e.border_nodes[side]->StartFX(kAppear);
            }
        } else {
            e.action_timer = 0;
            e.action_delay = delay;
            if (effect == 3) {
                e.action_code = t.trigger_codes[i];
                // ReplaceTarget reads action_value for codes 91 to 93 alone, so other codes leave
                // the old value in place.
                if (e.action_code >= 91 && e.action_code <= 93) e.action_value = t.trigger_values[i];
                // ReplaceTarget skips CreateElementNode for a black element, so a flag left over
                // from the old chip would cost the new element its node.
                e.black = false;
            }
        }
    }
    if (effect == 1) {
        // Borders are built once, after the loop has made all the new cells exist; the pass below
        // then delays the sides that are shown after the rebuild.
        BuildBorder(column, row);
        for (int i = 0; i < count; ++i) {
            const int tx = t.trigger_cols[i], ty = t.trigger_rows[i];
            if (!OnBoard(tx, ty)) continue;
            FieldElement& e = Element(tx, ty);
            const int delay = TriggerDelay(tc, Cell(tx, ty));
            for (int side = 0; side < 6; ++side) {
                if (e.border_shown[side]) AppearLater(e.border_nodes[side], delay);
            }
        }
    }
    t.present = false;
    t.kind = -1;
    FieldCell& own = Cell(column, row);
    // taken_out has to copy has_element before the next line clears it.
    own.taken_out = own.has_element;
    own.has_element = false;
    t.trigger_effect = 0;
    t.trigger_colour = 0;
    // Wiped last, because both passes over the targets read these lists.
    for (int i = 0; i < kBoardCells && t.trigger_cols[i] != -1; ++i) {
        t.trigger_cols[i] = t.trigger_rows[i] = t.trigger_codes[i] = t.trigger_values[i] = -1;
    }
}

// Reports what the element counts for in the open tasks. Callers run it before they clear present
// or change kind: with present false, a plain coin is the one kind still reported.
void BoardModule::SendRemovalEvents(const FieldElement& e) {
    const int k = e.kind;
    if (k == K::kCoin || (e.present && k == K::kCoinBundle)) {
        TaskPanel.OnEvent(TaskKind::kCoin, 1, 0);
        return;
    }
    if (!e.present) return;
    if (k >= 0 && k <= K::kLastColour) TaskPanel.OnEvent(TaskKind::kChip, 1, e.skin);
    if (k == K::kGem) TaskPanel.OnEvent(TaskKind::kGem, 1, 0);
    if (k == K::kStone) TaskPanel.OnEvent(TaskKind::kStone, 1, 0);
    if (k == K::kChest) TaskPanel.OnEvent(TaskKind::kChest, 1, 0);
    if (k == K::kCombo) TaskPanel.OnEvent(TaskKind::kCombo, 1, 0);
    if (k >= K::kBonusFirst && k <= K::kMegabomb) TaskPanel.OnEvent(TaskKind::kBomb, 1, 0);
}

void BoardModule::DestroyTarget(int x, int y) {
    FieldCell& c = Cell(x, y);
    FieldElement& e = Element(x, y);
    pool_effects.AddByNameAt("unichtojen_triger", "unichtojen_triger", X(c), Y(c));
    PlaySound("g_trigger_cell_action", -1000);
    // The flag is up for the RemoveTileLayer call and lowered right after it.
    c.hit_from_bonus[0] = true;
    RemoveTileLayer(x, y, 0, hit_layer);
    c.hit_from_bonus[0] = false;
    // Has to come before present is cleared below, or chips, gems and the rest would go uncounted.
    SendRemovalEvents(e);
    if (e.present && e.feather) {
        TimerPanel.AddGold(8, 1, X(c), Y(c), 0);
        TaskPanel.OnEvent(TaskKind::kPhoenix, 1, 0);
        e.feather = false;
    }
    e.present = false;
    if (c.lock_level > 0) {
        SpawnLockDebris(x, y);
        c.lock_level = 0;
    }
    c.taken_out = c.has_element;
    c.has_element = false;
    // A megamonolith made by ReplaceTarget has level 0, so without the second test it would be
    // scored here as a plain one. The score grows with the level: level 2 at combo 3 gives 3 * 3 =
    // 9 times the base.
    if (c.monolith_level >= 0 && !c.megamonolith) {
        TimerPanel.AddScore(5, Interface("score_monolith") * combo * (c.monolith_level + 1), X(c), Y(c));
        c.monolith_level = -1;
        // Runs after has_element and present were cleared above, so whatever it puts into the cell
        // is not wiped again.
        SetCellFromCode(x, y);
        monolith_recount = true;
    } else if (c.megamonolith) {
        c.monolith_level = -1;
        c.megamonolith = false;
        SpawnMegamonolithDebris(x, y);
        TimerPanel.AddScore(5, Interface("score_megamonolith") * combo, X(c), Y(c));
        monolith_recount = true;
    }
}

// Turns the cell into what action_code says. Codes 91 to 95 leave it without an element (91 to 93
// a monolith, 94 a megamonolith, 95 nothing) and return early; the other codes put an element in
// and remove any monolith. The old content is reported first, so a replaced element counts for
// tasks as a destroyed one does.
void BoardModule::ReplaceTarget(int x, int y) {
    FieldCell& c = Cell(x, y);
    FieldElement& e = Element(x, y);
    pool_effects.AddByNameAt("zamena_triger", "zamena_triger", X(c), Y(c));
    PlaySound("g_trigger_cell_action", -1000);
    SendRemovalEvents(e);
    // Current and home position both become the cell's, so an element caught in motion does not
    // carry its offset over.
    e.pos_x = e.home_x = c.x;
    e.pos_y = e.home_y = c.y;
    const int code = e.action_code;
    if (code >= 91 && code <= 95) {
        c.has_element = false;
        e.present = false;
        if (code == 95) {
            c.lock_level = 0;
            if (c.monolith_level >= 0 || c.megamonolith) monolith_recount = true;
            c.monolith_level = -1;
            c.megamonolith = false;
        } else if (code <= 93) {
            const int v = e.action_value;
            // Code 91 gives level 0, 92 level 1 and 93 level 2.
            c.monolith_level = code - 91;
            c.map_code = v;
            c.lock_level = 0;
            c.megamonolith = false;
            if (v == 0) {
                e.monolith_picture = RandomInRange(0, 3);
            } else if (v >= 1 && v <= 10) {
                // Values 1 to 10 become pictures 3 to 12, clear of the low numbers drawn at random
                // for a value of 0; a value of 4 gives picture 6.
                e.monolith_picture = v + 2;
                ++count_gems;
            } else if ((v >= 20 && v <= 35) || (v >= 40 && v <= 55) || (v >= 60 && v <= 64) ||
                       (v >= 70 && v <= 72) || (v >= 80 && v <= 84)) {
                e.monolith_picture = v;
            }
        } else {
            c.monolith_level = 0;
            c.lock_level = 0;
            c.megamonolith = true;
        }
        e.prize_chance = e.prize_range = 0;
        for (PrizeEntry& p : e.prizes) p = PrizeEntry();
        SetMonolithNode(x, y);
        return;
    }
    // Set ahead of the decoding; the chip branch takes both back when the level lacks the colour.
    c.has_element = true;
    e.present = true;
    const bool chip = (code >= 20 && code <= 35) || (code >= 40 && code <= 55);
    if (code >= 1 && code <= 10) {
        e.kind = K::kGem;
        e.gem_variant = code - 1;
    } else if (chip) {
        // Codes 20 to 35 are plain chips and 40 to 55 black ones over the same skins: 23 and 43
        // both give skin 3.
        e.skin = code >= 40 ? code - 40 : code - 20;
        e.kind = KindOfSkin(e.skin);
        if (e.kind == -1) {
            // The level has no such colour: the cell stays empty.
            e.skin = -1;
            e.present = false;
            c.has_element = false;
        } else if (code >= 40) {
            e.black = true;
            e.node = NodeFactory::Instance().CreateNode(Numbered("element_bl_0_%1%", e.skin));
        }
    } else if (code >= 60 && code <= 64) {
        e.kind = code - 34;
    } else if (code >= 70 && code <= 72) {
        e.kind = K::kKey;
        e.number = code - 69;
    } else if (code >= 75 && code <= 77) {
        e.kind = K::kDoor;
        e.number = code - 74;
    } else if (code == 80) {
        e.kind = K::kCoin;
    } else if (code == 81) {
        e.kind = K::kTimeBonus;
    } else if (code == 82) {
        e.kind = K::kBomb;
    } else if (code == 83) {
        e.kind = K::kMegabomb;
    } else if (code == 84) {
        e.kind = K::kStone;
        e.stone_variant = RandomInRange(0, 5);
    }
    const bool known = (code >= 1 && code <= 10) || (code >= 60 && code <= 64) || (code >= 70 && code <= 77) ||
                       (code >= 80 && code <= 84);
    // The target search and Zeus's trigger group match chips by skin without looking at kind, so a
    // gem or key that kept the old chip's skin would be taken for a chip.
    if (known) e.skin = -1;
    // Tested before the two lines below erase the monolith it asks about.
    if (c.monolith_level >= 0 || c.megamonolith) monolith_recount = true;
    c.monolith_level = -1;
    c.megamonolith = false;
    e.falling = false;
    e.fired = false;
    if (!e.black) CreateElementNode(x, y);
    if (e.node) e.node->SetPosition(X(c), Y(c), true);
}

void BoardModule::RunTriggerActions() {
    const int dt = GetFrameDeltaMs();
    int pending = 0;
    for (int y = 0; y < kBoardRows; ++y) {
        for (int x = 0; x < kBoardColumns; ++x) {
            FieldCell& c = Cell(x, y);
            FieldElement& e = Element(x, y);
            if (!c.exists || !e.trigger_reserved) continue;
            ++pending;
            e.action_timer += dt;
            if (e.action_timer < e.action_delay) continue;
            // With both at zero, a target of effect 1 that is still showing its tile passes the
            // timer test on the next frame and goes straight to the FX check again.
            e.action_timer = e.action_delay = 0;
            switch (e.action_mode) {
                case 1:
                    // This continue goes on to the next cell, leaving the target reserved and
                    // counted in pending until its tile's FX has finished.
                    if (c.tile_node && c.tile_node->GetFX() && !c.tile_node->GetFX()->IsFinished()) continue;
                    break;
                case 2: DestroyTarget(x, y); break;
                case 3: ReplaceTarget(x, y); break;
                default: break;
            }
            e.trigger_reserved = false;
            --pending;
        }
    }
    // One waiting target, of whichever trigger, holds back everything below.
    if (pending > 0) return;
    bottom_check_pending = true;
    triggers_active = false;
    if (magnet_pending) {
        FlyToMagnet(magnet_x, magnet_y);
        board_state = -1;
    }
    if (destroyer_state == 1) {
        // Targets are chosen from the board as it now stands, after the triggers have destroyed or
        // replaced their cells. Moving the state from 1 to 2 keeps the choice from being made
        // twice.
        ChooseDestroyerTargets();
        board_state = -1;
        destroyer_state = 2;
    }
}

}  // namespace game
