// The board's input of a frame: the move hint's idle clock, the chain drawn
// while the left button is held (with an assist towards the candidate
// nearest the cursor), the chain's acceptance or drop on release, and the
// flash of the chip under the cursor.
#include <boost/format.hpp>

#include "engine/tern_core.h"
#include "engine/tern_input.h"
#include "engine/tern_log.h"
#include "engine/tern_log_level.h"
#include "engine/tern_sound.h"
#include "game/interface/level_stats.h"
#include "game/interface/view_panel.h"
#include "game/level/board.h"
#include "game/level/node_names.h"
#include "game/level/level_flow.h"
#include "game/shell/game_events.h"
#include "game/shell/key_sets.h"
#include "game/shell/random_geometry.h"

namespace game {

using namespace tern_engine;
namespace K = ElementKind;

// The hexagon of a cell centred at (cx, cy): a box 70 by 62 whose bottom
// line belongs to it, with sides slanting in towards the top and bottom.
bool InCellHexagon(int mx, int my, int cx, int cy) {
    // Left, right and top are strict while the bottom is inclusive: with cy at 100, my may run
    // from 70 to 131.
    if (!(cx - 35 < mx && mx < cx + 35 && cy - 31 < my && my <= cy + 31)) return false;
    if (cx - 16 < mx && mx < cx + 16) return true;
    const int d = mx > cx ? mx - cx : cx - mx;
    // The slanted sides allow 70 - 2d pixels above and below the centre. Up to d = 19 that is at
    // least 32 and the box decides; d = 20 gives 30, and d = 34 gives 2, leaving only the rows cy
    // - 1 to cy + 1.
    return cy - (70 - 2 * d) < my && my < cy + (70 - 2 * d);
}

namespace {

// The marked flag is not tested, so a cell already in the chain is still found under the cursor;
// Input relies on this and checks marked itself.
bool Touchable(const FieldCell& c, const FieldElement& e) {
    return c.exists && e.present && !e.falling && !e.black && e.number == 0;
}

int MouseCoord(float v) { return static_cast<int>(v); }

}  // namespace

// Scans row by row and takes the first match. The outputs are written only on success, so a caller
// must not read them after false.
bool BoardModule::FindCellUnderCursor(int* column, int* row) {
    const int mx = MouseCoord(MouseX()), my = MouseCoord(MouseY());
    for (int y = 0; y < kBoardRows; ++y) {
        for (int x = 0; x < kBoardColumns; ++x) {
            const FieldCell& c = Cell(x, y);
            if (Touchable(c, Element(x, y)) && InCellHexagon(mx, my, c.x, c.y)) {
                *column = x;
                *row = y;
                return true;
            }
        }
    }
    return false;
}

// A hint_group out of range falls back to group 0. Records that lie off the board are still
// released, only their cell flag is skipped. The idle clock is left alone, so callers that want a
// full new wait must zero hint_idle_time themselves.
void BoardModule::ClearShownHint() {
    const int group = hint_group >= 0 && hint_group < kHintGroups ? hint_group : 0;
    for (HintRecord& record : hint_groups[group]) {
        if (OnBoard(record.column, record.row)) Cell(record.column, record.row).hint_playing = false;
        record.used = false;
        record.expanded = false;
    }
    hint_shown = false;
}

void BoardModule::Input() {
    // While one of these flags holds, the whole step is skipped, so the hint clock stands still
    // too.
    if (ViewPanel.board_hidden || coins_landing || door_pending || refill_wait || triggers_active || !board_shown) {
        return;
    }
    if (collapse_mode && !hero_running) CollapseInput();
    if (hero_running && power_phase == 0 && (hero == HeroId::kBoreas || hero == HeroId::kPerseus)) AimInput();
    if (!collapse_mode) {
        // Outside collapse mode a running hero ends the step here, before the hint clock and the
        // chain; aiming above has already had its turn.
        if (hero_running) return;
        StepHintTimer();
        if (KeyClick.IsDown() && !appear_running && !fail_wave_running && board_state > 0 && !hero_running) {
            // This snapshot is how the code learns whether ExtendChain did anything: it drives
            // both the assist and the chain event below.
            const int before_length = chain_length;
            const int before_x = chain_last_x, before_y = chain_last_y;
            const bool before_started = chain_started;
            int x = 0, y = 0;
            if (FindCellUnderCursor(&x, &y)) {
                if (Cell(x, y).hint_playing) {
                    hint_idle_time = 0;
                    ClearShownHint();
                }
                ExtendChain(x, y);
            }
            const bool changed = chain_length != before_length || chain_last_x != before_x ||
                                 chain_last_y != before_y || chain_started != before_started;
            // The assist runs only when the direct touch changed nothing and the cursor is on an
            // unmarked cell. Resting on a cell already in the chain therefore does not pull in a
            // neighbour.
            if (!changed && FindCellUnderCursor(&x, &y) && !Cell(x, y).marked) {
                const int mx = MouseCoord(MouseX()), my = MouseCoord(MouseY());
                // The first candidate in list order within 53 pixels wins, and the loop stops
                // there so that one frame adds at most one assisted cell. Entries with a negative
                // x are unused and must be skipped before they index the board.
                for (const CellRef& n : neighbour_rows[0]) {
                    if (n.x < 0) continue;
                    const FieldCell& nc = Cell(n.x, n.y);
                    const FieldElement& ne = Element(n.x, n.y);
                    if (!nc.exists || nc.marked || !ne.present || ne.falling || ne.black) continue;
                    if (!PointInCircle(mx, my, nc.x, nc.y, 53)) continue;
                    ExtendChain(n.x, n.y);
                    break;
                }
            }
            // A test drawing a chain moves on to the next cell after this event.
            if (chain_length != before_length) TellEvent(Event::kChain, {std::to_string(chain_length)});
        }
        if (KeyClick.WasReleased() && !lightning_running) {
            // A release while a turn resolves finds no chain to take: the
            // chain stays drawn until a release that may accept it.
            if (board_state > 0) {
                chain_shaking = false;
                // Acceptance and drop both end the preview, so its flags are cleared on all cells
                // before the choice is made.
                for (FieldCell& c : cells) c.blast_preview = false;
                bool colour = false;
                for (int i = 0; i < chain_length; ++i) {
                    const int k = Element(chain[i].column, chain[i].row).kind;
                    if ((k >= 0 && k <= K::kLastColour) || k == K::kTrigger) colour = true;
                }
                // At least one colour chip or trigger is needed: two bonuses and a colour chip
                // pass, while three bonuses or only two colour chips are dropped.
                if (chain_length >= 3 && colour) {
                    AcceptChain();
                } else {
                    DeselectAll();
                }
            }
        }
    }
    // AcceptChain sets board_state to 0, so the frame that accepts a chain starts no hover flash.
    if (!hero_running && !appear_running && !fail_wave_running && board_state > 0) HoverFlash();
}

// The clock advances before the checks, so time spent on falling chips or on drawing a chain
// counts towards HintDelay; those states only hold back the showing of the hint.
void BoardModule::StepHintTimer() {
    hint_idle_time += GetFrameDeltaMs();
    if (AnyFalling()) return;
    for (int i = 0; i < kBoardCells; ++i) {
        if (cells[i].exists && cells[i].marked) return;
    }
    if (hint_idle_time >= HintDelay) {
        board_idle = false;
        ShowMoveHint(0);
    }
    if (hint_shown) {
        board_idle = false;
        EndHintAnimations();
    }
}

// Turns the drawn chain into scheduled hits and closes the board to input. Input calls it only for
// a chain of three or more with a colour chip or trigger, and only while board_state is above 0.
void BoardModule::AcceptChain() {
    LevelStats.CountChain();
    chain_score_pending = true;
    FindFreeHitLayer();
    if (chain_length > kBoardCells) chain_length = kBoardCells;
    bool bonus_sound = false;
    int bonus_items = 0;
    bool colour_seen = false;
    bool continues = false;
    for (int i = 0; i < chain_length; ++i) {
        const int x = chain[i].column, y = chain[i].row;
        FieldCell& c = Cell(x, y);
        FieldElement& e = Element(x, y);
        if (e.kind == K::kTimeBonus || e.kind == K::kCoin || e.kind == K::kCoinBundle) bonus_sound = true;
        if (e.kind >= K::kBonusFirst && e.kind <= K::kMegabomb) ++bonus_items;
        // Only the first colour chip decides whether the combo goes on. A chain with a trigger and
        // no colour chip leaves last_chain_colour as it was, yet its combo restarts at 1.
        if (!colour_seen && e.kind >= 0 && e.kind <= K::kLastColour) {
            colour_seen = true;
            if (e.kind == last_chain_colour) {
                continues = true;
            } else {
                last_chain_colour = e.kind;
            }
        }
        // Time 0 replaces the -1 that means no hit is scheduled.
        e.hit_time[0] = 0;
        c.hit_from_bonus[0] = true;
        c.resolved = false;
        if (c.lock_level > 0) {
            SetLockNode(x, y);
        } else if (e.node) {
            e.node->StartFX("nofx");
        }
        e.arrow_shown = false;
        // Counted after SetLockNode, which therefore runs before this hit is in lock_hits.
        if (c.lock_level > 0) ++c.lock_hits;
    }
    PlaySound(bonus_sound ? std::string("g_chain_bonus")
                          : (boost::format("g_chain_%1%") % RandomInRange(1, 6)).str(),
              -1000);
    // Chains of colours 3, 3 and 5, begun after another colour, give combos 1, 2 and 1, and the
    // statistics receive 0, 1 and 0.
    combo = continues ? combo + 1 : 1;
    LevelStats.SetMaxChain(chain_length);
    LevelStats.SetMaxCombo(combo - 1);
    LevelStats.SetMaxChainValue(bonus_items);
    // With 0 here Input neither extends nor releases a chain until the state is raised again.
    board_state = 0;
    hint_idle_time = 0;
    ClearShownHint();
    ScoreBlackChips(0);
    ExplodeBombs(-1, -1, 0);
    monolith_sound_count = 0;
}

// At most one element carries hover_flashed. It keeps a chip from flashing again under a resting
// cursor, until another chip flashes or the cursor leaves all the hexagons.
void BoardModule::HoverFlash() {
    const int mx = MouseCoord(MouseX()), my = MouseCoord(MouseY());
    bool in_any = false;
    for (int y = 0; y < kBoardRows; ++y) {
        for (int x = 0; x < kBoardColumns; ++x) {
            const FieldCell& c = Cell(x, y);
            if (!InCellHexagon(mx, my, c.x, c.y)) continue;
            // Set before the cell's own checks, so a hole in the board or a chip that may not
            // flash also counts as being on the board.
            in_any = true;
            FieldElement& e = Element(x, y);
            if (!c.exists || c.marked || !e.present || e.hover_flashed || e.kind < 0 || e.kind > K::kLastColour ||
                e.falling || e.black || e.number != 0 || !pool_flash.IsDone(e.flash_id)) {
                continue;
            }
            for (FieldElement& other : elements) other.hover_flashed = false;
            e.hover_flashed = true;
            // A negative skin, as set on loading, uses number 20.
            e.flash_id = pool_flash.AddByNameAt(Numbered("mig_el_%1%", e.skin >= 0 ? e.skin : 20),
                                                "mig_el", static_cast<float>(c.x), static_cast<float>(c.y));
            return;
        }
    }
    if (!in_any) {
        for (FieldElement& e : elements) e.hover_flashed = false;
    }
}

}  // namespace game
