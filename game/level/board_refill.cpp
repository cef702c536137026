// Gravity and refill: each column collapses downwards in one call, elements
// above a closed portal are pulled through it towards the cells below its
// pair's exits, and every cell nothing can reach from above gets a new
// element drawn by weight from the odds ladders and dropped in from above
// the window. Every moved or new element leaves falling; the update lands
// it when its fall ends.
#include <algorithm>

#include "engine/tern_fx.h"
#include "engine/tern_log.h"
#include "game/level/board.h"
#include "game/level/level_flow.h"
#include "game/profiles/game_scripts.h"
#include "game/shell/random_geometry.h"

namespace game {

using namespace tern_engine;
namespace K = ElementKind;

namespace {

// Slots index the ladder tables and the counts. Slots 20 and 21 have no kind of their own, because
// black and feather are properties of a chip, and CountBySlot adds them separately. Slot 18 must
// stay in step with kSlotKinds, where it brings kind 40.
const int kBlackChipSlot = 20;
const int kFeatherSlot = 21;
const int kChestSlot = 18;
// Slot → kind of the element it brings (-1: never drawn for an empty cell).
const int kSlotKinds[kRefillSlots] = {0,  1,  2,  3,  4,  5,  6,  15, 26, 27, 28, 29, 30,
                                      35, 36, 31, 32, 8,  40, 41, -1, -1, 20, 21, -1};
// The slots that bring new elements, in drawing order.
const int kDrawnSlots[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 22, 23};

// True for an element that gravity or a portal may carry off. Locks and monoliths hold it in
// place, and doors, triggers and both portal kinds do not move by themselves.
bool IsMovable(const FieldCell& c, const FieldElement& e) {
    return c.exists && c.has_element && c.lock_level <= 0 && c.monolith_level == -1 && e.kind != K::kDoor &&
           e.kind != K::kTrigger && e.kind != K::kClosedPortal && e.kind != K::kPortalExit;
}

// True for a cell that nothing can fall through. This is not the opposite of IsMovable: an empty
// cell is neither, and nor is an unlocked door whose number is 0, so the upward look goes on past
// them.
bool IsBlocker(const FieldCell& c, const FieldElement& e) {
    if (!c.exists) return false;
    if (c.lock_level > 0 || c.monolith_level > -1) return true;
    if (c.has_element && e.kind == K::kTrigger) return true;
    if (c.has_element && e.kind == K::kDoor && e.number > 0) return true;
    return e.kind == K::kClosedPortal || e.kind == K::kPortalExit;
}

// Expects a list filled from the front and ended by -1, and stops at the first -1. For 4, 7, -1 it
// writes two places.
void ClearList(int* list) {
    for (int i = 0; i < kBoardCells && list[i] != -1; ++i) list[i] = -1;
}

// Moves the element of (sc, sr) into (tc, tr): a fall in one column, or a
// pull through a portal.
void MoveElement(BoardModule& b, int sc, int sr, int tc, int tr, bool pull) {
    FieldCell& scell = b.Cell(sc, sr);
    FieldCell& tcell = b.Cell(tc, tr);
    FieldElement& s = b.Element(sc, sr);
    FieldElement& t = b.Element(tc, tr);
    scell.has_element = false;
    tcell.has_element = true;
    t.kind = s.kind;
    t.skin = s.skin;
    t.gem_variant = s.gem_variant;
    t.black = s.black;
    t.feather = s.feather;
    // Cleared after the copy, so the emptied cell does not pass its old black or feather mark on
    // to whatever comes next.
    s.black = s.feather = false;
    if (t.feather && s.feather_node) {
        t.feather_node = s.feather_node->CloneTree(true);
        t.feather_node->StartFX("nofx");
    }
    if (t.kind == K::kStone) std::swap(s.stone_variant, t.stone_variant);
    if (t.kind == K::kChest) {
        std::swap(s.prizes, t.prizes);
    } else {
        for (PrizeEntry& p : t.prizes) p = PrizeEntry();
    }
    if (t.kind == K::kTrigger) {
        std::swap(s.trigger_effect, t.trigger_effect);
        std::swap(s.trigger_colour, t.trigger_colour);
        std::swap(s.trigger_codes, t.trigger_codes);
        std::swap(s.trigger_cols, t.trigger_cols);
        std::swap(s.trigger_rows, t.trigger_rows);
    } else {
        t.trigger_effect = t.trigger_colour = 0;
        ClearList(t.trigger_codes);
        ClearList(t.trigger_cols);
        ClearList(t.trigger_rows);
    }
    // The number travels with a key because it ties the key to its door; for other kinds a
    // leftover number would make RunDestroyer pass the element over.
    if (t.kind == K::kKey) {
        std::swap(s.number, t.number);
    } else {
        t.number = 0;
    }
    // Needs s.falling as it was before the move, so this test must stay ahead of the line that
    // clears it.
    if (s.falling && !IsNodeFxDone(s.node) && s.node && s.node->GetFX()) {
        // Caught mid-fall: it goes on from where it is now.
        t.pos_x = static_cast<int>(s.node->GetFX()->GetX());
        t.pos_y = static_cast<int>(s.node->GetFX()->GetY());
    } else {
        s.falling = false;
        // An element at rest starts from its home point, or from its cell's point when a portal
        // pulls it.
        t.pos_x = pull ? scell.x : s.home_x;
        t.pos_y = pull ? scell.y : s.home_y;
    }
    // Slots that follow the element are pointed at its new cell; otherwise they would go on
    // watching the empty one.
    for (FollowSlot& slot : b.follow_slots) {
        if (slot.active && slot.column == sc && slot.row == sr) {
            slot.column = tc;
            slot.row = tr;
        }
    }
    // A pulled element does not get its home here, because its picture first falls into the
    // entrance, not to the target cell.
    if (!pull) {
        t.home_x = tcell.x;
        t.home_y = tcell.y;
    }
    s.present = false;
    t.present = true;
    t.falling = true;
    s.falling = false;
    if (pull) s.in_portal = false;
    // Comes last because it reads the start point and in_portal of the target and copies the node
    // of the source.
    b.AnimateElementFall(tc, sc, sr, tr);
}

// Records a cell for the drawing step of Refill. The list holds kBoardCells records, and a further
// one is dropped without notice.
void Queue(BoardModule& b, int c, int r) {
    if (b.refill_count >= kBoardCells) return;
    b.refill_cells[b.refill_count++] = CellSlot{true, -1, c, r};
}

// The upward look of a portal exit E: its pair's exits each pull one
// element from above the entrance into the lowest free cell below them.
void PullThroughPortal(BoardModule& b, const FieldElement& exit) {
    const int pair = exit.portal_pair;
    if (pair < 0 || pair >= kPortalPairs) return;
    int count = 0;
    bool overflow_logged = false;
    for (int y = 0; y < kBoardRows; ++y) {
        for (int x = 0; x < kBoardColumns; ++x) {
            const FieldElement& e = b.Element(x, y);
            if (!b.Cell(x, y).exists || e.kind != K::kPortalExit || e.portal_pair != pair) continue;
            // The lists have room for kPortalExitsPerPair exits, so later ones in reading order
            // are left out. The warning is logged once per call.
            if (count >= kPortalExitsPerPair) {
                if (!overflow_logged) {
                    LogFormat(LOG_WARNING, "board_refill", __LINE__,
                              boost::format("level [%1%]: portal pair %2% has more than %3% exits; the rest are "
                                            "ignored") %
                                  CurrentLevelName % pair % kPortalExitsPerPair);
                    overflow_logged = true;
                }
                continue;
            }
            b.pair_exit_cols[pair][count] = x;
            b.pair_exit_rows[pair][count] = y;
            ++count;
        }
    }
    b.pair_exit_count[pair] = count;
    int cn = -1, rn = -1;
    for (int y = 0; y < kBoardRows && cn < 0; ++y) {
        for (int x = 0; x < kBoardColumns; ++x) {
            const FieldElement& e = b.Element(x, y);
            if (b.Cell(x, y).exists && b.Cell(x, y).has_element && e.kind == K::kClosedPortal &&
                e.portal_pair == pair) {
                cn = x;
                rn = y;
                break;
            }
        }
    }
    // Without a closed portal of this pair there is no column to pull from, so nothing is moved or
    // queued.
    if (cn < 0) return;
    for (int i = 0; i < count; ++i) {
        const int cx = b.pair_exit_cols[pair][i], rx = b.pair_exit_rows[pair][i];
        // Finds how far an element leaving this exit can fall. With the exit at row 2 and a door
        // at row 6, limit is 6, and the search below runs from row 5 up to row 3. A cell already
        // waiting for a pulled element ends the range too, so nothing is sent past it.
        int limit = kBoardRows;
        for (int y = rx + 1; y < kBoardRows; ++y) {
            const FieldCell& c = b.Cell(cx, y);
            const FieldElement& e = b.Element(cx, y);
            if (c.exists && (c.monolith_level >= 0 || e.in_portal || e.kind == K::kDoor || e.kind == K::kTrigger ||
                             e.kind == K::kClosedPortal || e.kind == K::kPortalExit)) {
                limit = y;
                break;
            }
        }
        int target = -1;
        for (int z = limit - 1; z >= rx + 1; --z) {
            const FieldCell& c = b.Cell(cx, z);
            if (c.exists && !c.has_element && !b.Element(cx, z).in_portal && c.monolith_level == -1) {
                target = z;
                break;
            }
        }
        if (target < 0) continue;
        FieldElement& t = b.Element(cx, target);
        bool done = false;
        for (int k = rn - 1; k >= 0 && !done; --k) {
            const FieldCell& c = b.Cell(cn, k);
            const FieldElement& e = b.Element(cn, k);
            // Missing cells above the entrance are stepped over, whereas the look in Refill ends
            // at one.
            if (!c.exists) continue;
            if (IsMovable(c, e) && !e.in_portal) {
                b.teleporting = true;
                // Set before MoveElement, because AnimateElementFall uses in_portal and the entry
                // cell to choose the effect and the goal of the fall.
                t.in_portal = true;
                t.portal_entry_col = cn;
                t.portal_entry_row = rn;
                t.portal_exit_col = cx;
                t.portal_exit_row = rx;
                MoveElement(b, cn, k, cx, target, true);
                done = true;
            } else if (IsBlocker(c, e)) {
                // The way to the entrance is blocked, so this exit gets neither a pulled nor a new
                // element for now.
                b.Cell(cx, target).taken_out = false;
                done = true;
            }
        }
        // Nothing above the entrance can come and nothing blocks it, so the target is queued for a
        // new element.
        if (!done) {
            t.portal_entry_col = cn;
            t.portal_entry_row = rn;
            t.portal_exit_col = cx;
            t.portal_exit_row = rx;
            Queue(b, cx, target);
        }
    }
}

int Weight(const BoardModule& b, int slot) { return b.ladder_weight[slot][b.ladder_step[slot]]; }

}  // namespace

// An element can count in more than one slot: a black chip of kind 3 with a feather adds to slots
// 3, 20 and 21. Slots without a kind are skipped in the inner loop, so an element of kind -1 does
// not match them.
void BoardModule::CountBySlot(int counts[kRefillSlots]) {
    for (int s = 0; s < kRefillSlots; ++s) counts[s] = 0;
    for (int i = 0; i < kBoardCells; ++i) {
        if (!cells[i].exists || !cells[i].has_element) continue;
        const FieldElement& e = elements[i];
        for (int s = 0; s < kRefillSlots; ++s) {
            if (kSlotKinds[s] >= 0 && kSlotKinds[s] == e.kind) ++counts[s];
        }
        if (e.black) ++counts[kBlackChipSlot];
        if (e.feather) ++counts[kFeatherSlot];
    }
}

// Looks for a gem, stone, chest or key that has reached its lowest point: the last row, or a cell
// with a missing one directly below.
bool BoardModule::HasBottomItem() {
    for (int x = 0; x < kBoardColumns; ++x) {
        for (int y = 0; y < kBoardRows; ++y) {
            const FieldCell& c = Cell(x, y);
            const int k = Element(x, y).kind;
            if (!c.exists || !c.has_element) continue;
            if (k != K::kGem && k != K::kStone && k != K::kReservedGem && k != K::kChest && k != K::kKey) continue;
            if (y == kBoardRows - 1 || !Cell(x, y + 1).exists) return true;
        }
    }
    return false;
}

// First everything that can fall is moved, then the cells left over are filled by weighted draws.
// Both halves work through refill_cells, which is emptied at the start.
void BoardModule::Refill() {
    for (CellSlot& slot : refill_cells) slot = CellSlot();
    refill_count = 0;
    // Going from the bottom row up lets one pass settle a column, since a cell emptied by a move
    // is visited later. With elements in rows 0 and 1 and rows 2 and 3 free, row 3 takes from row
    // 1, row 2 from row 0, and rows 1 and 0 are queued.
    for (int r = kBoardRows - 1; r >= 0; --r) {
        for (int c = kBoardColumns - 1; c >= 0; --c) {
            FieldCell& target = Cell(c, r);
            if (!target.exists || target.has_element || target.monolith_level != -1) continue;
            bool open = true;
            for (int k = r - 1; k >= 0; --k) {
                const FieldCell& above = Cell(c, k);
                const FieldElement& e = Element(c, k);
                // A hole ends the look with open still true, so a cell under a hole is queued for
                // a new element.
                if (!above.exists) break;
                if (IsMovable(above, e)) {
                    MoveElement(*this, c, k, c, r, false);
                    open = false;
                    break;
                }
                if (above.has_element && e.kind == K::kPortalExit) {
                    PullThroughPortal(*this, e);
                    open = false;
                    break;
                }
                if (IsBlocker(above, e)) {
                    // Nothing can reach the cell until the blocker goes, so it is neither filled
                    // nor queued.
                    target.taken_out = false;
                    open = false;
                    break;
                }
            }
            if (open && !Element(c, r).in_portal) Queue(*this, c, r);
        }
    }
    // Puzzle levels get no new elements; their columns still collapse above. The ladders are
    // stepped before the weights are read, because Weight looks up the current step.
    if (refill_count > 0 && CurrentLevelMode != "puzzle") {
        StepOddsLadders();
        const bool bonus = CurrentLevelMode == "bonus";
        int w[kRefillSlots] = {};
        // Counted once; each drop below adds its own element, so the counts
        // stand as a recount before every record would give them.
        int counts[kRefillSlots];
        CountBySlot(counts);
        for (int i = 0; i < refill_count; ++i) {
            CellSlot& record = refill_cells[i];
            // Read afresh for each cell, since the rules below change w for one draw at a time.
            for (int s = 0; s < 24; ++s) w[s] = Weight(*this, s);
            if (bonus) {
                if (counts[kChestSlot] < ladder_max[kChestSlot]) w[kChestSlot] = 200;
                // For the last three records, while there are two chests or fewer, chests are the
                // sole choice. With 10 records these are numbers 7, 8 and 9.
                if (i >= refill_count - 3 && counts[kChestSlot] <= 2) {
                    for (int s = 0; s < kRefillSlots; ++s) w[s] = 0;
                    w[kChestSlot] = 100;
                }
            }
            for (int s = 0; s < kRefillSlots; ++s) {
                // Applied after the bonus rules, so a slot at its limit is shut out even when a
                // chest was being forced.
                if (counts[s] >= ladder_max[s]) w[s] = 0;
            }
            int sum = 0;
            for (int s : kDrawnSlots) sum += w[s];
            // Weights share out the range in slot order. With 30, 50 and 20 the sum is 100: a draw
            // of 0 to 29 takes the first slot, 30 to 79 the second, 80 to 99 the third. A slot of
            // weight 0 does not raise running, so it cannot be the one that passes r.
            const int r = RandomInRange(0, sum);
            int running = 0;
            for (int s : kDrawnSlots) {
                running += w[s];
                if (running <= r) continue;
                DropNewElement(record.column, record.row, kSlotKinds[s], false);
                ++counts[s];
                record.used = false;
                if (s == kChestSlot) {
                    // Filled after the drop, because DropNewElement sets no prizes.
                    Lua::StackValue chest = GameScript.GetGlobal("levels_chests")[CurrentLevelName];
                    static const char* const kPrizeKeys[kPrizeKinds] = {"score", "gold", "spec", "time", "coins"};
                    FieldElement& e = Element(record.column, record.row);
                    for (int p = 0; p < kPrizeKinds; ++p) {
                        // A prize the entry does not list is none.
                        Lua::StackValue prize = chest[kPrizeKeys[p]];
                        e.prizes[p] = prize.IsTable() ? PrizeEntry{prize[1].ToInt(), prize[2].ToInt(), prize[3].ToInt()}
                                                      : PrizeEntry{};
                    }
                }
                break;
            }
        }
        // Feather rolls: the feather weight as it stood for the last cell.
        int feathers = counts[kFeatherSlot];
        const int tries = ladder_tries[kFeatherSlot][ladder_step[kFeatherSlot]];
        for (int t = 0; t < tries; ++t) {
            if (feathers >= ladder_max[kFeatherSlot]) {
                // Each try is separate: with weight 25 a roll of 0 to 24 wins. Once the limit is
                // reached the weight is zeroed and the remaining tries do nothing.
                w[kFeatherSlot] = 0;
            } else if (w[kFeatherSlot] > 0 && RandomInRange(0, 101) < w[kFeatherSlot]) {
                SpawnFeather();
                ++feathers;
            }
        }
    }
    // The hint is held back while something is still in motion or pending, or while an item lies
    // at the bottom waiting to be collected.
    if (!HasBottomItem() && !refill_wait && !door_pending && !AnyFalling() && !lightning_running) ShowMoveHint(1);
    UpdatePortalNodes(false);
}

// The cell counts as filled at once, though the picture has still to fall, so later steps do not
// take it for free.
void BoardModule::DropNewElement(int column, int row, int kind, bool reshuffle) {
    (void)reshuffle;
    FieldCell& c = Cell(column, row);
    FieldElement& e = Element(column, row);
    e.kind = kind;
    e.skin = -1;
    if (kind >= 0 && kind <= K::kLastColour) {
        // The reverse of KindOfSkin: kind 2 reads the third skin, as Lua lists start at 1. Other
        // kinds keep skin -1. Both fields are set before CreateElementNode, which is given just
        // the cell.
        e.skin = GameScript.GetGlobal("levels_chips")[CurrentLevelName]["skin"][kind + 1].ToInt();
    }
    CreateElementNode(column, row);
    e.present = true;
    c.has_element = true;
    if (e.in_portal) {
        e.pos_x = Cell(e.portal_entry_col, e.portal_entry_row).x;
    } else {
        e.pos_x = e.home_x = c.x;
        e.home_y = c.y;
    }
    e.pos_y = -40;
    e.falling = true;
    // Clears what the cell's former element may have left, so a new chip does not start black,
    // feathered or marked for a hit.
    e.black = e.feather = false;
    e.number = 0;
    e.hit_marked = false;
    e.bounce_on_land = true;
    // Without a node there is nothing to launch, yet the element is already on the board and
    // marked as falling.
    if (!e.node) return;
    const FieldCell& goal = e.in_portal ? Cell(e.portal_entry_col, e.portal_entry_row) : c;
    e.node->StartFX(e.in_portal ? "padenie_el_v_port" : "padenie_el_na_pole");
    if (e.node->GetFX()) {
        e.node->GetFX()->Launch(static_cast<float>(e.pos_x), static_cast<float>(e.pos_y),
                                static_cast<float>(e.in_portal ? goal.x : e.home_x),
                                static_cast<float>(e.in_portal ? goal.y : e.home_y), 1);
    }
}

// Mind the argument order: both columns and the source row come before the target row. The caller
// must have set pos_x and pos_y of the target, which are the start of the fall.
void BoardModule::AnimateElementFall(int to_column, int from_column, int from_row, int to_row) {
    FieldElement& t = Element(to_column, to_row);
    t.bounce_on_land = true;
    const NodePtr& source = Element(from_column, from_row).node;
    // The target gets a copy of the whole node tree, and the source's own node is left as it is.
    // If the source has none, the target's old node is dropped too.
    t.node = source ? source->CloneTree(true) : NodePtr();
    if (!t.node) return;
    // A pulled element is seen falling into the entrance, not to its final cell, so the goal is
    // the entry cell stored by PullThroughPortal.
    const FieldCell& goal = t.in_portal ? Cell(t.portal_entry_col, t.portal_entry_row) : Cell(to_column, to_row);
    t.node->StartFX(t.in_portal ? "padenie_el_v_port" : "padenie_el_na_pole");
    if (t.node->GetFX()) {
        t.node->GetFX()->Launch(static_cast<float>(t.pos_x), static_cast<float>(t.pos_y),
                                static_cast<float>(goal.x), static_cast<float>(goal.y), 1);
    }
}

}  // namespace game
