// The move hint: the board's connected regions that could be drawn as one
// chain, kept as hint groups. One of them is shown to an idle player; an
// empty search means no move is left, which starts the no-moves pauses and
// then a reshuffle (or, in puzzle levels, ends the remaining turns).
#include "engine/tern_core.h"
#include "engine/tern_fx.h"
#include "engine/tern_log.h"
#include "engine/tern_log_level.h"
#include "engine/tern_sound.h"
#include "game/interface/level_stats.h"
#include "game/interface/task_panel.h"
#include "game/interface/timer_panel.h"
#include "game/level/board.h"
#include "game/level/level_flow.h"
#include "game/profiles/game_scripts.h"
#include "game/shell/game_events.h"
#include "game/shell/random_geometry.h"

namespace game {

using namespace tern_engine;
namespace K = ElementKind;

namespace {

bool IsSeed(const FieldCell& c, const FieldElement& e) {
    return c.exists && c.has_element && !c.visited && ((e.kind >= 0 && e.kind <= K::kLastColour) || e.kind == K::kTrigger) &&
           !e.black;
}

void FreeRecord(BoardModule& b, HintRecord& r) {
    if (OnBoard(r.column, r.row)) b.Cell(r.column, r.row).visited = false;
    r.used = false;
    r.expanded = false;
}

// Takes the not yet visited entries of neighbour row `mode` into the group
// from record `count` on; returns the new count. While *kind is an item
// code (10 or more) it follows the kind of each entry taken.
int TakeRing(BoardModule& b, HintRecord* group, int count, int mode, int* kind, bool follow_kind) {
    for (const CellRef& n : b.neighbour_rows[mode]) {
        if (count >= kHintGroupSize) break;
        if (n.x < 0 || b.Cell(n.x, n.y).visited) continue;
        HintRecord& r = group[count++];
        r.used = true;
        r.expanded = false;
        r.column = n.x;
        r.row = n.y;
        const int k = b.Element(n.x, n.y).kind;
        if (k < 10) b.Cell(n.x, n.y).visited = true;
        if (follow_kind && *kind >= 10) *kind = k;
    }
    return count;
}

// Grows one group from the seed (x, y); returns its record count.
int GrowGroup(BoardModule& b, HintRecord* group, int x, int y, int mode) {
    const FieldElement& seed = b.Element(x, y);
    int kind = seed.kind;
    if (kind == K::kTrigger) {
        const int index = b.TriggerColourIndex(seed.trigger_colour);
        kind = index >= 0 ? index : K::kTrigger;
    }
    group[0] = HintRecord{true, x, y, 0, false};
    b.Cell(x, y).visited = true;
    b.ListNeighbours(x, y, kind, mode);
    int count = TakeRing(b, group, 1, mode, &kind, true);
    group[0].expanded = true;
    for (int k = 0; k < count && count < kHintGroupSize; ++k) {
        HintRecord& r = group[k];
        if (!r.used || r.expanded) continue;
        b.ListNeighbours(r.column, r.row, kind, mode);
        count = TakeRing(b, group, count, mode, &kind, false);
        r.expanded = true;
        b.Cell(r.column, r.row).visited = true;
    }
    // Bonus items may belong to other groups as well.
    for (int k = 0; k < count; ++k) {
        HintRecord& r = group[k];
        if (b.Element(r.column, r.row).kind < 10) continue;
        r.expanded = false;
        b.Cell(r.column, r.row).visited = false;
    }
    return count;
}

int ChipColours() {
    int n = GameScript.GetGlobal("levels_chips")[CurrentLevelName]["num"].ToInt();
    return n < 0 ? 0 : n > 7 ? 7 : n;
}

int InterfaceValue(const char* key) { return GameScript.GetGlobal("g_interface")[key].ToInt(); }

}  // namespace

void BoardModule::ShowMoveHint(int mode) {
    hint_idle_time = 0;
    hint_search_done = 0;
    const bool bonus = CurrentLevelMode == "bonus";
    if (bonus) {
        for (auto& group : hint_groups) {
            for (HintRecord& r : group) FreeRecord(*this, r);
        }
    }
    const int neighbour_mode = combo_search ? 7 : 2;
    for (int y = 0; y < kBoardRows && hint_search_done < kHintGroups; ++y) {
        for (int x = 0; x < kBoardColumns && hint_search_done < kHintGroups; ++x) {
            if (!IsSeed(Cell(x, y), Element(x, y))) continue;
            int g = 0;
            while (g < kHintGroups && hint_groups[g][0].used) ++g;
            if (g >= kHintGroups) continue;
            HintRecord* group = hint_groups[g];
            const int count = GrowGroup(*this, group, x, y, neighbour_mode);
            if (count < 3) {
                for (int k = 0; k < count; ++k) FreeRecord(*this, group[k]);
            } else {
                ++hint_search_done;
            }
        }
    }
    if (combo_search) {
        PlaySound("g_hint", -1000);
        return;
    }
    if (mode == 0 && hint_search_done > 0) {
        hint_shown = true;
        int shown = -1;
        for (int g = 0; g < hint_search_done && shown < 0; ++g) {
            for (const HintRecord& r : hint_groups[g]) {
                if (!r.used) break;
                if (Element(r.column, r.row).kind == K::kTrigger) {
                    shown = g;
                    break;
                }
            }
        }
        hint_group = shown >= 0 ? shown : RandomInRange(0, hint_search_done);
        if (hint_group < 0 || hint_group >= kHintGroups) hint_group = 0;
        HintRecord* group = hint_groups[hint_group];
        for (int k = 0; k < kHintGroupSize && group[k].used; ++k) {
            if (!Cell(group[k].column, group[k].row).marked) {
                const NodePtr& node = Element(group[k].column, group[k].row).node;
                if (node) node->StartFX("g_tip");
                continue;
            }
            // The player's chain already holds one of its chips.
            hint_shown = false;
            for (HintRecord& r : hint_groups[hint_group]) {
                if (!r.used) continue;
                const NodePtr& n = Element(r.column, r.row).node;
                if (n && n->GetFX()) n->GetFX()->Stop();
                FreeRecord(*this, r);
            }
            break;
        }
        if (hint_shown) TellEvent(Event::kMoveHint);
    }
    if (mode == 1 && hint_search_done == 0) {
        if (!chest_prize_due && !chest_opening) {
            if (CurrentLevelMode == "puzzle") {
                if (!TaskPanel.AreRequiredDone() && TimerPanel.puzzle_moves_left != 0) {
                    no_moves_state = 1;
                    no_moves_timer = 0;
                }
            } else {
                no_moves_state = 1;
                no_moves_timer = 0;
            }
        }
        hint_search_done = 1;
    }
    if (!bonus) {
        for (int g = 0; g < kHintGroups; ++g) {
            HintRecord* group = hint_groups[g];
            // A withdrawn hint left its group empty; the groups after it
            // still hold records to free.
            if (!group[0].used && !(mode == 0 && g == hint_group)) break;
            const bool keep = mode == 0 && g == hint_group && hint_shown;
            for (int k = 0; k < kHintGroupSize && group[k].used; ++k) {
                if (keep) {
                    Cell(group[k].column, group[k].row).hint_playing = true;
                    Cell(group[k].column, group[k].row).visited = false;
                } else {
                    FreeRecord(*this, group[k]);
                }
            }
        }
    }
    PlaySound("g_hint", -1000);
}

void BoardModule::StepNoMoves() {
    // The pauses, the message and the new deal wait for the board to be on
    // the screen: a level may start without a move while its banner plays.
    if (!board_shown) return;
    if (no_moves_state == 1) {
        no_moves_timer += GetFrameDeltaMs();
        if (no_moves_timer >= InterfaceValue("nomoves_pause_1")) {
            no_moves_state = 2;
            no_moves_timer = 0;
            pool_top.AddByName("nt_g_int_no_moves", "");
            PlaySound("g_no_moves", -1000);
        }
    }
    if (no_moves_state == 2) {
        no_moves_timer += GetFrameDeltaMs();
        if (no_moves_timer >= InterfaceValue("nomoves_pause_2")) {
            if (CurrentLevelMode == "puzzle") {
                no_moves_state = 0;
                no_moves_timer = 0;
                OnPuzzleNoMoves();
            } else {
                Reshuffle();
            }
        }
    }
}

void BoardModule::Reshuffle() {
    no_moves_state = 0;
    no_moves_timer = 0;
    const int colours = ChipColours();
    for (int y = 0; y < kBoardRows; ++y) {
        for (int x = 0; x < kBoardColumns; ++x) {
            FieldCell& c = Cell(x, y);
            FieldElement& e = Element(x, y);
            if (!c.exists) continue;
            c.marked = false;
            const bool free_chip = e.kind < 7 && !e.black && !e.feather && c.has_element && c.monolith_level < 0 &&
                                   c.lock_level <= 0;
            if (!free_chip) continue;
            e.present = false;
            c.taken_out = true;
            c.has_element = false;
            if (reshuffle_knock) KnockOutElement(x, y, 1, -1);
            DropNewElement(x, y, RandomInRange(0, colours), true);
        }
    }
    reshuffle_knock = false;
    if (!HasBottomItem()) ShowMoveHint(1);
}

}  // namespace game
