// Aiming the two heroes the player points: Perseus's fireball hits the
// hovered cell and a pattern around it, Boreas takes the hovered chip and
// the nearest chips of its colour, ring by ring. The preview marks those
// elements (aim_marked), shakes them and puts an aim marker on each; the
// aiming input previews the hovered cell each frame and fires on release;
// the heroes panel's cancel puts everything back.
#include <cmath>

#include <boost/format.hpp>

#include "engine/tern_core.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_sound.h"
#include "game/interface/hero_panel.h"
#include "game/level/board.h"
#include "game/level/board_delayed_effects.h"
#include "game/shell/key_sets.h"
#include "game/shell/random_geometry.h"

namespace game {

using namespace tern_engine;
namespace K = ElementKind;

namespace {

float X(const FieldCell& c) { return static_cast<float>(c.x); }
float Y(const FieldCell& c) { return static_cast<float>(c.y); }

// Ends the shake by switching the node to "nofx", then sets it back on the cell's coordinates. A
// null node is skipped, so callers may pass a node that was never made.
void Rest(const NodePtr& node, const FieldCell& c) {
    if (!node) return;
    node->StartFX("nofx");
    node->SetPosition(X(c), Y(c), true);
}

// The feather is a node of its own beside the chip's, so it has to be started separately, as
// ClearAim and RestAllAims also rest it separately.
void Shake(FieldElement& e) {
    if (e.node) e.node->StartFX("Droj_ot_Geroya");
    if (e.feather && e.feather_node) e.feather_node->StartFX("Droj_ot_Geroya");
}

bool IsColour(int kind) { return kind >= 0 && kind <= K::kLastColour; }

std::string Ranked(const char* pattern, int rank) { return (boost::format(pattern) % rank).str(); }

}  // namespace

// Used both for the hovered cell and for the cells of the pattern. The check looks at the kind
// only; locks, monoliths and black chips are tested by the callers.
bool IsPerseusTarget(int kind) {
    return IsColour(kind) || (kind >= K::kBonusFirst && kind <= K::kCoinBundle) || kind == K::kTimeBonus ||
           kind == K::kPoints;
}

// Works from aim_marked, so only chips that the last preview touched are put back. Lock pictures
// are not restored here; RestAllAims does that.
void BoardModule::ClearAim() {
    for (int i = 0; i < kBoardCells; ++i) {
        FieldElement& e = elements[i];
        if (!e.aim_marked) continue;
        Rest(e.node, cells[i]);
        if (e.feather) Rest(e.feather_node, cells[i]);
    }
    // The numbering is reset in every cell, marked or not, because Boreas's search also numbers
    // cells whose chips it doesn't take.
    for (int i = 0; i < kBoardCells; ++i) {
        elements[i].aim_marked = false;
        cells[i].wave_step = -1;
    }
}

void BoardModule::MarkAimed(int column, int row, bool perseus) {
    FieldCell& c = Cell(column, row);
    FieldElement& e = Element(column, row);
    e.aim_marked = true;
    // Under Perseus a locked cell shows the aim on its lock instead of shaking the chip. The
    // picture number is one less than the level: lock_level 1 gives "zamok_select_0".
    if (perseus && c.lock_level > 0) {
        c.lock_node = NodeFactory::Instance().CreateNode(Ranked("zamok_select_%1%", c.lock_level - 1));
        c.lock_node->SetPosition(X(c), Y(c), true);
    } else {
        Shake(e);
    }
    e.aim_node = NodeFactory::Instance().CreateNode("hercules_sbit");
    e.aim_node->SetPosition(X(c), Y(c), true);
}

// The hovered cell is marked unconditionally, so the caller must have checked it. With
// power_targets 4 three neighbours may join it, with 7 all six; any other value leaves the hovered
// cell alone.
void BoardModule::ShowPerseusTarget(int column, int row) {
    ClearAim();
    // Step 0 names the current target: AimInput compares against it so as not to rebuild the same
    // preview each frame. It must be set after ClearAim, which puts every step back to -1.
    Cell(column, row).wave_step = 0;
    MarkAimed(column, row, true);
    static const int kBelow[3] = {0, 2, 4};
    static const int kAbove[3] = {3, 1, 5};
    static const int kAll[6] = {0, 1, 2, 3, 4, 5};
    const int* directions = nullptr;
    int count = 0;
    if (power_targets == 4) {
        // The two sets of three take alternate directions and share none, so crossing the middle
        // of the cell swaps the whole pattern. AimInput sets mouse_below before it calls here.
        directions = mouse_below ? kBelow : kAbove;
        count = 3;
    } else if (power_targets == 7) {
        directions = kAll;
        count = 6;
    }
    if (count == 0) return;
    ListNeighbours(column, row, 0, 5);
    for (int i = 0; i < count; ++i) {
        const CellRef n = neighbour_rows[5][directions[i]];
        if (n.x < 0) continue;
        const FieldCell& c = Cell(n.x, n.y);
        const FieldElement& e = Element(n.x, n.y);
        // There is no lock test, so locked neighbours are aimed at too, while black chips and
        // cells with a monolith are left out.
        if (c.has_element && c.exists && e.present && !e.black && IsPerseusTarget(e.kind) && c.monolith_level == -1) {
            MarkAimed(n.x, n.y, true);
        }
    }
}

// A breadth-first search outward from the hovered cell, with wave_step holding the ring number.
// With power_targets 3 it marks the hovered chip and the first two matching chips it meets, then
// stops.
void BoardModule::ShowBoreasTarget(int column, int row) {
    ClearAim();
    Cell(column, row).wave_step = 0;
    MarkAimed(column, row, false);
    const int kind = Element(column, row).kind;
    int count = 1;
    for (int ring = 0; ring < kBoardCells; ++ring) {
        for (int y = 0; y < kBoardRows; ++y) {
            for (int x = 0; x < kBoardColumns; ++x) {
                // Only cells numbered in the previous pass are widened. Their new neighbours get
                // ring + 1, so this pass doesn't pick them up even when the scan meets them later.
                if (Cell(x, y).wave_step != ring) continue;
                ListNeighbours(x, y, 0, 5);
                for (const CellRef& n : neighbour_rows[5]) {
                    if (n.x < 0) continue;
                    FieldCell& c = Cell(n.x, n.y);
                    if (c.wave_step != -1) continue;
                    // The cell is numbered before its chip is checked, so the search spreads
                    // through other colours, locks and monoliths and can reach matching chips
                    // behind them.
                    c.wave_step = ring + 1;
                    const FieldElement& e = Element(n.x, n.y);
                    if (c.has_element && e.present && c.exists && e.kind == kind && c.lock_level == 0 &&
                        c.monolith_level == -1 && !e.black) {
                        MarkAimed(n.x, n.y, false);
                        // Returning in the middle of a ring means that among chips equally far
                        // away the scan order decides: upper rows first, then lower columns.
                        if (++count >= power_targets) return;
                    }
                }
            }
        }
        bool unreached = false;
        // Ends the search once each existing cell has a number. If some cells can't be reached
        // from the hovered one this never holds, and the bound of kBoardCells rings ends the loop
        // instead.
        for (const FieldCell& c : cells) unreached = unreached || (c.exists && c.wave_step == -1);
        if (!unreached) return;
    }
}

// Covers every present chip whether marked or not, and rebuilds lock pictures so that Perseus's
// selected locks turn plain again. Cells skipped for lack of a chip keep their wave_step until the
// next preview calls ClearAim.
void BoardModule::RestAllAims() {
    for (int y = 0; y < kBoardRows; ++y) {
        for (int x = 0; x < kBoardColumns; ++x) {
            FieldCell& c = Cell(x, y);
            FieldElement& e = Element(x, y);
            if (!c.exists || !c.has_element || !e.present) continue;
            if (c.lock_level > 0) {
                SetLockNode(x, y);
            } else {
                Rest(e.node, c);
                if (e.feather) Rest(e.feather_node, c);
            }
            e.aim_marked = false;
            c.wave_step = -1;
        }
    }
}

// The heroes panel cancels the armed power. The launch held the chip
// flashes; a cancelled power lets them run again as an ended one does.
void BoardModule::ClearHeroTarget() {
    RestAllAims();
    aim_marks_shown = false;
    hero_running = false;
    flashes_held = false;
}

// Holding the button clears the marks, so the preview part must run before the release check: it
// builds the marks under the pointer again, and the shot is made from them.
void BoardModule::AimInput() {
    const bool boreas = hero == HeroId::kBoreas;
    if (KeyClick.IsDown() || appear_running || fail_wave_running || board_state <= 0) {
        RestAllAims();
    } else {
        const int mx = static_cast<int>(MouseX()), my = static_cast<int>(MouseY());
        bool found = false;
        for (int y = 0; y < kBoardRows && !found; ++y) {
            for (int x = 0; x < kBoardColumns && !found; ++x) {
                const FieldCell& c = Cell(x, y);
                const FieldElement& e = Element(x, y);
                if (!c.exists || !c.has_element || !e.present || e.falling || e.black || e.number != 0 ||
                    !InCellHexagon(mx, my, c.x, c.y)) {
                    continue;
                }
                found = true;
                const bool open = c.lock_level == 0 && c.monolith_level == -1 && !c.megamonolith;
                if (boreas) {
                    // Step 0 means this chip is already the target; skipping it keeps the shake
                    // from starting over each frame.
                    if (c.wave_step != 0 && IsColour(e.kind) && c.lock_level == 0 && c.monolith_level == -1) {
                        ShowBoreasTarget(x, y);
                        aim_marks_shown = true;
                    }
                    if (!IsColour(e.kind) || !open) ClearAim();
                } else {
                    // Crossing the cell's middle drops the preview, which resets wave_step and
                    // lets the next check build the other pattern. With c.y 300 and mouse_below
                    // true, my 290 clears the marks, sets mouse_below to false and picks kAbove.
                    if ((mouse_below && my <= c.y) || (!mouse_below && my > c.y) || !IsPerseusTarget(e.kind) ||
                        c.monolith_level >= 0 || c.megamonolith) {
                        RestAllAims();
                    }
                    if (Cell(x, y).wave_step != 0 && IsPerseusTarget(e.kind) && c.monolith_level == -1) {
                        mouse_below = my > c.y;
                        ShowPerseusTarget(x, y);
                        aim_marks_shown = true;
                    }
                }
            }
        }
        if (!found) RestAllAims();
    }
    if (!KeyClick.WasReleased()) return;
    int aimed = 0;
    for (int y = 0; y < kBoardRows; ++y) {
        for (int x = 0; x < kBoardColumns; ++x) {
            FieldElement& e = Element(x, y);
            if (!Cell(x, y).exists || !Cell(x, y).has_element || !e.aim_marked) continue;
            e.hit_timer = 0;
            // Each target draws its own delay, so the hits are spread out rather than all landing
            // together.
            e.hit_delay1 = RandomInRange(target_delay_lo, target_delay_hi);
            e.hit_delay2 = power_pause;
            e.hit_phase = 0;
            ++aimed;
        }
    }
    // A release with nothing marked ends here, before the phase changes or the panel is told to
    // fire.
    if (aimed == 0) return;
    power_phase = 1;
    aim_marks_shown = false;
    HeroPanel.FireArmedHero();
    if (boreas) {
        pool_hero.AddByName(Ranked("g_hero_boreas_fire_eagles_%1%", power_rank), "g_hero_boreas_fire_eagles");
        pool_hero.AddByName(Ranked("g_hero_boreas_fire_vortex_%1%", power_rank), "g_hero_boreas_vortex");
        PostBoardNode("g_hero_boreas_fire_screen", "g_hero_boreas_screen", 700);
        PlaySound("g_hero_boreas_fire", -1000);
        return;
    }
    const int mx = static_cast<int>(MouseX()), my = static_cast<int>(MouseY());
    for (int y = 0; y < kBoardRows; ++y) {
        for (int x = 0; x < kBoardColumns; ++x) {
            const FieldCell& c = Cell(x, y);
            if (InCellHexagon(mx, my, c.x, c.y)) {
                fireball_x = X(c);
                fireball_y = Y(c);
            }
        }
    }
    HeroPanel.SetTarget(fireball_x, fireball_y);
    // The fireball starts above the field at y -50 and comes in at 30 degrees from the vertical,
    // moving right. For a target at (400, 250) the drop is 300, 300 * 0.577 is about 173, so it
    // starts at x 227.
    const float start_x = fireball_x - (fireball_y + 50) * std::tan(0.5236f);
    fireball_id = pool_hero.AddByNameMoving(Ranked("g_hero_perseus_fire_fireball_%1%", power_rank),
                                            "g_hero_perseus_fire_fireball", start_x, -50, fireball_x, fireball_y);
    if (power_rank >= 1 && power_rank <= 3) PlaySound(Ranked("g_hero_perseus_fire_fly_%1%", power_rank), -1000);
    fireball_exploded = false;
}

}  // namespace game
