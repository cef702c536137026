// Zeus's launch: pairs of colour chips the running power swaps. First at
// most one group of three pairs (two around a trigger) that gathers one
// colour around a target (an item standing on a chip, a trigger, a chip
// with a feather or on a tile), then random pairs for the moves left.
#include "game/level/board.h"
#include "game/shell/random_geometry.h"

namespace game {

namespace K = ElementKind;

namespace {

// Group pairs count up from 200 while random pairs count from 0, so their numbers stay apart. The
// limits 202 and 203 in LaunchZeus are this base plus two or three pairs and must move with it.
const int kGroupFirstPair = 200;

bool IsColour(int kind) { return kind >= 0 && kind <= K::kLastColour; }

// The hit_marked test drops chips that already belong to a pair, so a chip is not drawn twice.
bool FreeChip(const FieldCell& c, const FieldElement& e) {
    return c.exists && c.has_element && c.lock_level == 0 && IsColour(e.kind) && !e.black && !e.hit_marked;
}

}  // namespace

// Called once for each half of a pair, with the same number and delays. Every mark also sets the
// power's phase and waiting time back to the start, so the wait counts from the last mark given.
void BoardModule::GivePairMark(FieldElement& e, int pair, int d1, int d2) {
    e.hit_marked = true;
    e.power_picked = true;
    e.zeus_pair = pair;
    e.hit_timer = 0;
    e.hit_delay1 = d1;
    e.hit_delay2 = d2;
    e.hit_phase = 0;
    power_phase = 0;
    power_wait = HeroTuning("fire_lasttimeout").ToInt();
    power_wait_elapsed = 0;
}

// Pairs the destination with the first free chip of the colour, searching row by row from the top.
// On success it advances *pair and uses up one of power_targets; on failure it returns false with
// nothing changed.
bool BoardModule::PairWithColour(int dest_x, int dest_y, int colour, bool by_skin, int* pair) {
    for (int y = 0; y < kBoardRows; ++y) {
        for (int x = 0; x < kBoardColumns; ++x) {
            if (x == dest_x && y == dest_y) continue;
            const FieldCell& c = Cell(x, y);
            FieldElement& e = Element(x, y);
            if (!c.exists || !c.has_element || c.lock_level != 0 || e.black || e.hit_marked || e.power_picked) continue;
            // A trigger's colour is a skin number, while the groups around items and chips go
            // through kinds 0 to 6.
            if (by_skin ? e.skin != colour : e.kind != colour) continue;
            target_delay_lo = HeroTuning("fire_pause")[1].ToInt();
            target_delay_hi = HeroTuning("fire_pause")[2].ToInt();
            const int d1 = RandomInRange(target_delay_lo, target_delay_hi);
            const int d2 = RandomInRange(target_delay_lo, target_delay_hi);
            GivePairMark(e, *pair, d1, d2);
            GivePairMark(Element(dest_x, dest_y), *pair, d1, d2);
            ++*pair;
            --power_targets;
            return true;
        }
    }
    return false;
}

// Brings chips of the colour to the cells around (gx, gy) until *pair reaches limit. If the ring
// leaves it exactly one pair short, the neighbours of one marked ring cell are tried as well.
// Success is read from *pair by the caller.
void BoardModule::PairAround(int gx, int gy, int colour, bool by_skin, int limit, bool skip_below, int* pair) {
    ListNeighbours(gx, gy, 0, 10);
    CellRef ring[6];
    // Copied out because the second ListNeighbours call below writes to the same row 10.
    for (int d = 0; d < 6; ++d) ring[d] = neighbour_rows[10][d];
    auto below = [gx, gy](const CellRef& n) { return n.x == gx && n.y == gy + 1; };
    for (const CellRef& n : ring) {
        if (*pair >= limit) break;
        if (n.x < 0 || (skip_below && below(n))) continue;
        PairWithColour(n.x, n.y, colour, by_skin, pair);
    }
    if (*pair != limit - 1) return;
    for (const CellRef& n : ring) {
        if (n.x < 0 || !Element(n.x, n.y).hit_marked) continue;
        ListNeighbours(n.x, n.y, 0, 10);
        CellRef outer[6];
        for (int d = 0; d < 6; ++d) outer[d] = neighbour_rows[10][d];
        for (const CellRef& o : outer) {
            if (*pair >= limit) break;
            if (o.x < 0 || (skip_below && below(o))) continue;
            PairWithColour(o.x, o.y, colour, by_skin, pair);
        }
        // The search widens around the first marked ring cell and no other.
        break;
    }
}

// Takes back a group that did not fill up. It clears all picked marks on the board, which is right
// as long as it runs before the random pairs, when no other pairs of this launch stand. The moves
// return too: with pair at 202, two are added.
void BoardModule::UndoPairs(int pair) {
    for (int i = 0; i < kBoardCells; ++i) {
        FieldElement& e = elements[i];
        if (cells[i].exists && cells[i].has_element && e.hit_marked && e.power_picked) {
            e.hit_marked = false;
            e.power_picked = false;
        }
    }
    power_targets += pair - kGroupFirstPair;
}

void BoardModule::LaunchZeus(int rank) {
    if (rank >= 1 && rank <= 3) pool_hero.AddByName("g_hero_zeus_fire_main_" + std::to_string(rank), "");
    const int percent = HeroTuning("fire_num")[rank].ToInt();
    tern_engine::Lua::StackValue pacing = HeroTuning("fire_move_pause");
    move_pause_max = static_cast<float>(pacing[3].ToInt());
    move_pause_min = static_cast<float>(pacing[2].ToInt());
    move_pause_step = static_cast<float>(pacing[1].ToInt());
    int free_chips = 0;
    for (int i = 0; i < kBoardCells; ++i) free_chips += FreeChip(cells[i], elements[i]) ? 1 : 0;
    // Whole-number steps: 50 free chips at 30 percent give 15 chips, hence 7 pairs.
    power_targets = (free_chips * percent / 100) / 2;
    bool found = false;

    // A: three chips of one colour around an item standing on a chip.
    if (power_targets >= 3) {
        // Stops one row early because the chip under the item is read from row y + 1.
        for (int y = 0; y + 1 < kBoardRows && !found; ++y) {
            for (int x = 0; x < kBoardColumns && !found; ++x) {
                const FieldCell& c = Cell(x, y);
                const FieldElement& e = Element(x, y);
                if (!c.exists || !c.has_element || !(e.kind == K::kGem || e.kind == K::kChest || e.kind == K::kKey)) {
                    continue;
                }
                const FieldCell& bc = Cell(x, y + 1);
                const FieldElement& be = Element(x, y + 1);
                if (!bc.has_element || bc.lock_level != 0 || !IsColour(be.kind) || be.black) continue;
                for (int colour = 0; colour <= 6 && !found; ++colour) {
                    int pair = kGroupFirstPair;
                    // The first pair brings the colour to the chip under the item, and PairAround
                    // then adds two beside it: 200, 201, 203. The cell below that chip is left
                    // out.
                    PairWithColour(x, y + 1, colour, false, &pair);
                    PairAround(x, y + 1, colour, false, 203, true, &pair);
                    if (pair == 203) {
                        found = true;
                    } else {
                        // A partial group is undone before the next colour, or its marks would
                        // hide chips from the next attempt.
                        UndoPairs(pair);
                    }
                }
            }
        }
    }
    // B: two chips of a trigger's colour beside it.
    if (!found && power_targets >= 2) {
        for (int y = 0; y < kBoardRows && !found; ++y) {
            for (int x = 0; x < kBoardColumns && !found; ++x) {
                const FieldCell& c = Cell(x, y);
                const FieldElement& e = Element(x, y);
                if (!c.exists || !c.has_element || e.kind != K::kTrigger) continue;
                const int colour = e.trigger_colour;
                // Counting first spares the marking and undoing when fewer than two usable chips
                // of the colour are on the board.
                int count = 0;
                for (int i = 0; i < kBoardCells; ++i) {
                    const FieldElement& o = elements[i];
                    if (cells[i].exists && cells[i].has_element && o.skin == colour && !o.black &&
                        cells[i].lock_level == 0) {
                        ++count;
                    }
                }
                if (count < 2) continue;
                int pair = kGroupFirstPair;
                // The trigger stays where it is, so there is no pair for the centre and two pairs
                // around it, up to 202, are enough.
                PairAround(x, y, colour, true, 202, false, &pair);
                if (pair == 202) {
                    found = true;
                } else {
                    UndoPairs(pair);
                }
            }
        }
    }
    // C: three chips of one colour around a chip with a feather or on a tile.
    if (!found && power_targets >= 3) {
        for (int y = 0; y < kBoardRows && !found; ++y) {
            for (int x = 0; x < kBoardColumns && !found; ++x) {
                const FieldCell& c = Cell(x, y);
                const FieldElement& e = Element(x, y);
                if (!c.exists || !c.has_element || c.lock_level != 0 || !IsColour(e.kind) || e.black ||
                    !(e.feather || c.tile_layers > 0)) {
                    continue;
                }
                for (int colour = 0; colour <= 6 && !found; ++colour) {
                    int pair = kGroupFirstPair;
                    // The target chip's own cell gets the colour first, then two around it, here
                    // with the cell below allowed.
                    PairWithColour(x, y, colour, false, &pair);
                    PairAround(x, y, colour, false, 203, false, &pair);
                    if (pair == 203) {
                        found = true;
                    } else {
                        UndoPairs(pair);
                    }
                }
            }
        }
    }
    // Random pairs for the moves left.
    for (int n = 0; n < power_targets; ++n) {
        // A group has already been taken off power_targets: of 7 moves, a group of three leaves 4
        // random pairs, numbered 0 to 3.
        target_delay_lo = HeroTuning("fire_pause")[1].ToInt();
        target_delay_hi = HeroTuning("fire_pause")[2].ToInt();
        const int d1 = RandomInRange(target_delay_lo, target_delay_hi);
        const int d2 = RandomInRange(target_delay_lo, target_delay_hi);
        bool paired = true;
        // The list is rebuilt for each pick, so the first chip, marked by then, cannot be drawn as
        // its own partner.
        for (int pick = 0; pick < 2 && paired; ++pick) {
            int count = 0;
            for (int y = 0; y < kBoardRows; ++y) {
                for (int x = 0; x < kBoardColumns; ++x) {
                    if (FreeChip(Cell(x, y), Element(x, y))) candidate_cells[count++] = CellRef{x, y};
                }
            }
            // The first pick asks for two free chips, so that no chip is marked and then left
            // without a partner.
            if (count < (pick == 0 ? 2 : 1)) {
                paired = false;
                break;
            }
            const CellRef c = candidate_cells[RandomInRange(0, count)];
            GivePairMark(Element(c.x, c.y), n, d1, d2);
        }
        if (!paired) break;
    }
}

}  // namespace game
