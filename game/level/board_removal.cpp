// What a hit takes away: an element knocked out of its cell (a chip flies
// off, a coin pays), a tile layer, a lock level; combo elements knocking
// down every group of one colour they touch; coins flying in onto chips;
// and the flying copy of a knocked-out chip.
#include <cmath>

#include "engine/tern_fx.h"
#include "engine/tern_sound.h"
#include "game/interface/hero_panel.h"
#include "game/interface/task_panel.h"
#include "game/interface/timer_panel.h"
#include "game/level/board.h"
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

int Interface(const char* key) { return GameScript.GetGlobal("g_interface")[key].ToInt(); }

// Lowers visited for the cells of used records alone, so a flag raised elsewhere on the board
// stays as it is.
void ClearHintGroups(BoardModule& b) {
    for (auto& group : b.hint_groups) {
        for (HintRecord& record : group) {
            if (!record.used) continue;
            record.used = false;
            if (OnBoard(record.column, record.row)) b.Cell(record.column, record.row).visited = false;
        }
    }
}

}  // namespace

// The caller must have emptied the cell first: without taken_out, with a lock still on, or with a
// mode other than -1, nothing happens. ApplyHit therefore sets taken_out before it calls this. A
// colour chip gets its flying copy from ScatterElements; a coin or a bundle pays gold and counts
// as one coin event.
void BoardModule::KnockOutElement(int column, int row, int ignored, int mode) {
    (void)ignored;
    FieldCell& c = Cell(column, row);
    if (c.lock_level > 0 || !c.taken_out || mode != -1) return;
    const int kind = Element(column, row).kind;
    if (kind >= 0 && kind <= K::kLastColour) {
        ScatterElements(column, row);
    } else if (kind == K::kCoin || kind == K::kCoinBundle) {
        TimerPanel.AddGold(kind == K::kCoin ? 6 : 7, 100, X(c), Y(c), 0);
        TaskPanel.OnEvent(TaskKind::kCoin, 1, 0);
    }
}

// Takes one layer, provided the hit slot is flagged in hit_from_bonus and no lock covers the cell.
// With two layers, gold and a tile event are reported, the count drops to 1, the tile picture is
// set for 1 and a fade mark is placed. With none, the count goes to -1, is put back to 0 and
// nothing is paid.
void BoardModule::RemoveTileLayer(int column, int row, int slot, int layer) {
    FieldCell& c = Cell(column, row);
    if (c.lock_level > 0 || slot < 0 || slot >= kHitSlots || !c.hit_from_bonus[slot]) return;
    if (c.tile_layers > 0) {
        TimerPanel.AddGold(4, 100, X(c), Y(c), 0);
        TaskPanel.OnEvent(TaskKind::kTile, 1, 0);
    }
    if (--c.tile_layers < 0) {
        c.tile_layers = 0;
        return;
    }
    // A tile going from 4 to 3 layers has paid by now, but its picture is not set again and no
    // fade mark is placed.
    if (c.tile_layers > 2) return;
    SetTileNodes(column, row, c.tile_layers);
    if (layer < 0 || layer >= kHitLayers) return;
    for (int s = 0; s < kBoardCells; ++s) {
        HitMark& mark = hit_marks[layer][s];
        if (mark.used) continue;
        mark.used = true;
        hit_layers_dirty = true;
        SetTileFadeNode(c.tile_layers, s);
        // The broken layer shows where the tile was.
        if (mark.node) mark.node->SetPosition(X(c), Y(c), true);
        return;
    }
}

void BoardModule::RemoveLock(int column, int row, int slot) {
    FieldCell& c = Cell(column, row);
    if (c.lock_level <= 0) return;
    SpawnLockDebris(column, row);
    --c.lock_level;
    // A hit at time 0 belongs to the chain, and ScoreChain counts its lock in the chain total, so
    // a lock is paid here for later hits. The slot range is checked before slot is used as an
    // index.
    if (slot >= 0 && slot < kHitSlots && Element(column, row).hit_time[slot] > 0) {
        TimerPanel.AddScore(5, Interface("score_lock") * combo, X(c), Y(c));
    }
    if (c.lock_level > 0) {
        SetLockNode(column, row);
    } else {
        c.lock_level = 0;
    }
}

// For a combo element on the board the hint search is run anew, and the groups found to touch get
// delayed hits. Those are scheduled here and carried out later by ResolveChain, while the combo
// element itself goes at once.
void BoardModule::KnockDownCombo() {
    for (int y = 0; y < kBoardRows; ++y) {
        for (int x = 0; x < kBoardColumns; ++x) {
            FieldCell& cc = Cell(x, y);
            FieldElement& ce = Element(x, y);
            if (!cc.exists || !ce.present || ce.kind != K::kCombo) continue;
            ClearHintGroups(*this);
            combo_search = true;
            combo_delay = 0;
            combo_delay_timer = 0;
            ShowMoveHint(1);
            FindFreeHitLayer();
            for (auto& group : hint_groups) {
                if (!group[0].used) break;
                bool touches = false;
                for (const HintRecord& record : group) {
                    if (!record.used) break;
                    // The last argument names the row of neighbour_rows that is filled, and an
                    // entry with a negative x is empty. One filled entry is enough for the whole
                    // group.
                    ListNeighbours(record.column, record.row, 0, 6);
                    for (const CellRef& n : neighbour_rows[6]) touches = touches || n.x >= 0;
                    if (touches) break;
                }
                if (!touches) continue;
                for (const HintRecord& record : group) {
                    if (!record.used) break;
                    FieldCell& rc = Cell(record.column, record.row);
                    FieldElement& re = Element(record.column, record.row);
                    rc.hit_from_bonus[0] = true;
                    // The hit goes into the first free slot, with a delay that grows with
                    // distance: an IntDistance of 60 gives 900. combo_delay keeps the longest
                    // delay handed out for this combo.
                    for (int& t : re.hit_time) {
                        if (t != -1) continue;
                        t = IntDistance(cc.x, cc.y, rc.x, rc.y) * 15;
                        if (t > combo_delay) combo_delay = t;
                        break;
                    }
                    // struck is left alone on a cell that was marked before. combo_knocked makes
                    // ApplyHit pay score_element_combo instead of score_flying_bomb.
                    if (!rc.marked) rc.struck = true;
                    rc.marked = true;
                    rc.combo_knocked = true;
                    resolve_time = 0;
                    board_state = 0;
                }
                combo_knocked_down = true;
            }
            if (combo_knocked_down) {
                // RemoveTileLayer refuses a slot that is not flagged, so the flag is raised just
                // for this call.
                cc.hit_from_bonus[0] = true;
                RemoveTileLayer(x, y, 0, hit_layer);
                cc.hit_from_bonus[0] = false;
                TaskPanel.OnEvent(TaskKind::kCombo, 1, 0);
                ce.present = false;
                pool_effects.AddByNameAt("spr_pri_sbit_kombo", "spr_pri_sbit_kombo", X(cc), Y(cc));
                if (cc.has_element) {
                    cc.has_element = false;
                    cc.taken_out = true;
                } else {
                    cc.taken_out = false;
                }
                if (!HeroPanel.CollectChip(ce.skin, X(cc), Y(cc))) {
                    pool_effects.AddByNameAt("sbitiy_kombo", "sbitiy_kombo", X(cc), Y(cc));
                }
            }
            ClearHintGroups(*this);
            combo_search = false;
        }
    }
}

// Sends coins down onto randomly picked free colour chips; the x and y passed in play no part. A
// running hero power other than 7 stops it before anything changes.
void BoardModule::FlyCoinsToPanel(float x, float y, int coins) {
    (void)x;
    (void)y;
    if (hero_running && hero != 7) return;
    DeselectAll();
    Lua::StackValue pause = GameScript.GetGlobal("g_interface")["coin_fly_pause"];
    const int p1 = pause[1].ToInt(), p2 = pause[2].ToInt();
    auto free_chip = [this](int i) {
        const FieldElement& e = elements[i];
        return cells[i].exists && cells[i].has_element && cells[i].lock_level <= 0 && e.kind >= 0 &&
               e.kind <= K::kLastColour && !e.black;
    };
    int count = 0;
    for (int i = 0; i < kBoardCells; ++i) count += free_chip(i) ? 1 : 0;
    // At least five free chips are left over: with 8 free and 6 coins asked for, 8 - 6 is below 5,
    // so 3 fly. With five or fewer free the count is zero or negative and the loop does not run.
    if (count - coins < 5) coins = count - 5;
    for (int n = 0; n < coins; ++n) {
        int listed = 0;
        for (int r = 0; r < kBoardRows; ++r) {
            for (int c = 0; c < kBoardColumns; ++c) {
                const int i = CellIndex(c, r);
                // The list is rebuilt for each coin because the chip picked last time now carries
                // hit_marked; two coins thus do not share a target.
                if (free_chip(i) && !elements[i].hit_marked) candidate_cells[listed++] = CellRef{c, r};
            }
        }
        if (listed == 0) return;
        const CellRef pick = candidate_cells[RandomInRange(0, listed)];
        Element(pick.x, pick.y).hit_marked = true;
        CellSlot* slot = nullptr;
        for (CellSlot& s : coin_flight_slots) {
            if (!s.used) {
                slot = &s;
                break;
            }
        }
        if (!slot) continue;
        const FieldCell& cell = Cell(pick.x, pick.y);
        const float kCos60 = std::cos(60 * 0.017453333f), kSin60 = std::sin(60 * 0.017453333f);
        // The path slopes at 60 degrees, which fixes the start point on the line y = -100. For a
        // cell at (400, 200) the offset is 300 * 0.577, about 173, so the coin starts near x =
        // 227.
        const float start_x = X(cell) - (Y(cell) + 100.0f) * kCos60 / kSin60;
        const int delay = RandomInRange(p1, p2);
        LevelCalls.Add([] { PlaySound("g_coin_fly", -1000); }, delay);
        coins_landing = true;
        slot->used = true;
        slot->id = pool_top.AddByNameMoving("moneta_fly", "moneta_fly", start_x, -100.0f, X(cell), Y(cell));
        const NodePtr node = pool_top.NodeInSlot(pool_top.Find(slot->id));
        // The flight is held back by the same delay as the sound queued above, so that the two go
        // together.
        if (node && node->GetFX()) node->GetFX()->SetPause(static_cast<float>(delay), 0.0f);
        slot->column = pick.x;
        slot->row = pick.y;
    }
}

void BoardModule::ScatterElements(int column, int row) {
    static const char* const kThrows[6] = {"razlet_el_ot_bombi_u",   "razlet_el_ot_bombi_u_r",
                                           "razlet_el_ot_bombi_d_r", "razlet_el_ot_bombi_d",
                                           "razlet_el_ot_bombi_d_l", "razlet_el_ot_bombi_u_l"};
    FieldCell& c = Cell(column, row);
    const FieldElement& e = Element(column, row);
    if (e.skin < 0) return;
    const std::string node = Numbered("element_fly_0_%1%", e.skin);
    // A pending throw is used up once: its direction, 0 to 5, indexes kThrows, and one outside
    // that range shows nothing. Without a pending throw the copy falls along a randomly chosen
    // path.
    if (c.scatter_pending) {
        c.scatter_pending = false;
        if (c.scatter_direction < 0 || c.scatter_direction > 5) return;
        pool_effects.AddByNameAt(node, kThrows[c.scatter_direction], X(c), Y(c));
        return;
    }
    pool_effects.AddByNameAt(node, Numbered("padenie_free_el_%1%", RandomInRange(0, 8)), X(c), Y(c));
}

}  // namespace game
