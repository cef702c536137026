// Operations that finish what a flag asked for over several frames: the
// monoliths taking the hits scheduled on them, flying coins turning chips
// into coins as they land, elements coming out of a portal's exit, and the
// chips of the chain's colour flying into a magnet.
#include "engine/tern_fx.h"
#include "engine/tern_sound.h"
#include "game/interface/timer_panel.h"
#include "game/level/board.h"
#include "game/profiles/game_scripts.h"

namespace game {

using namespace tern_engine;

namespace {

float X(const FieldCell& c) { return static_cast<float>(c.x); }
float Y(const FieldCell& c) { return static_cast<float>(c.y); }

int Interface(const char* key) { return GameScript.GetGlobal("g_interface")[key].ToInt(); }

}  // namespace

// ResolutionStep calls this on each step while monolith_countdown_due is set. Hits whose time has
// come on the resolve_time clock are taken, later ones wait. The flag falls only in a pass that
// finds no outstanding hit on a monolith, so the pass that takes the last hit is followed by one
// more.
void BoardModule::CountDownMonoliths() {
    bool pending = false;
    for (int y = 0; y < kBoardRows; ++y) {
        for (int x = 0; x < kBoardColumns; ++x) {
            FieldCell& c = Cell(x, y);
            if (!c.exists || c.monolith_level < 0 || c.monolith_hits <= 0) continue;
            FieldElement& e = Element(x, y);
            // Level 0 is the last layer: with level 1 and two due hits, the first gives 0 and the
            // second -1, which opens the cell. The loop then stops, so a third hit is not taken by
            // the monolith.
            for (int s = 0; s < kHitSlots && c.monolith_level >= 0; ++s) {
                if (e.hit_time[s] < 0) continue;
                pending = true;
                if (resolve_time < e.hit_time[s]) continue;
                --c.monolith_hits;
                if (!c.megamonolith) {
                    SpawnMonolithDebris(x, y);
                } else {
                    // The first hit on a megamonolith pays twice, this score and the ordinary one
                    // below, and leaves an ordinary monolith one level lower.
                    TimerPanel.AddScore(5, Interface("score_megamonolith") * combo, X(c), Y(c));
                    SpawnMegamonolithDebris(x, y);
                    c.megamonolith = false;
                }
                e.hit_time[s] = -1;
                --c.monolith_level;
                TimerPanel.AddScore(5, Interface("score_monolith") * combo, X(c), Y(c));
                SetMonolithNode(x, y);
                if (c.monolith_level <= -1) {
                    c.monolith_level = -1;
                    SetCellFromCode(x, y);
                }
            }
        }
    }
    if (pending) return;
    monolith_countdown_due = false;
    monolith_recount = true;
}

// Each coin changes its cell as soon as its own flight ends, but the refill waits for a pass in
// which no flight is left. Until then coins_landing keeps the main gate of Update closed.
void BoardModule::LandCoins() {
    bool in_use = false;
    for (CellSlot& slot : coin_flight_slots) {
        if (!slot.used) continue;
        if (!pool_top.IsDone(slot.id)) {
            in_use = true;
            continue;
        }
        // The slot is released before the position is checked, so one that points off the board
        // cannot hold up the refill.
        slot.used = false;
        if (!OnBoard(slot.column, slot.row)) continue;
        const FieldCell& c = Cell(slot.column, slot.row);
        FieldElement& e = Element(slot.column, slot.row);
        e.kind = ElementKind::kCoin;
        e.skin = -1;
        e.hit_marked = false;
        CreateElementNode(slot.column, slot.row);
        if (e.node) e.node->SetPosition(X(c), Y(c), true);
        pool_top.AddByNameMoving("g_moneta_land", "", X(c), Y(c), 0, 0);
    }
    if (in_use) return;
    Refill();
    coins_landing = false;
}

// The element is already stored in its destination cell; only its picture still has to travel from
// the exit to there.
void BoardModule::Teleport() {
    bool passing = false;
    for (int y = 0; y < kBoardRows; ++y) {
        for (int x = 0; x < kBoardColumns; ++x) {
            FieldElement& e = Element(x, y);
            if (!Cell(x, y).exists || !e.in_portal) continue;
            // Set even for an element that leaves the portal in this pass, so the refill comes one
            // pass after the last exit.
            passing = true;
            if (!IsNodeFxDone(e.node)) continue;
            const FieldCell& exit = Cell(e.portal_exit_col, e.portal_exit_row);
            const FieldCell& entry = Cell(e.portal_entry_col, e.portal_entry_row);
            if (e.node) {
                e.node->StartFX("padenie_el_iz_porta");
                if (e.node->GetFX()) e.node->GetFX()->Launch(X(exit), Y(exit), X(Cell(x, y)), Y(Cell(x, y)), 1);
            }
            pool_top.AddByNameAt("g_port_el_v_port", "", X(entry), Y(entry));
            pool_top.AddByNameAt("g_port_el_iz_port", "", X(exit), Y(exit));
            PlaySound("g_teleport_work", -1000);
            e.bounce_on_land = true;
            // LandElements ignores an element while this flag is set; clearing it hands the fall
            // over to the landing pass.
            e.in_portal = false;
        }
    }
    if (passing) return;
    teleporting = false;
    Refill();
}

// Here x and y are the magnet's position in pixels, not a column and row. The elements are only
// sent off: LandElements removes each one on arrival and counts magnet_flights down, provided
// magnet_pending is set.
void BoardModule::FlyToMagnet(int x, int y) {
    magnet_flights = 0;
    for (int r = 0; r < kBoardRows; ++r) {
        for (int c = 0; c < kBoardColumns; ++c) {
            const FieldCell& cell = Cell(c, r);
            FieldElement& e = Element(c, r);
            if (!cell.exists || !cell.has_element || !e.present || e.skin != chain_skin) continue;
            e.home_x = cell.x;
            e.home_y = cell.y;
            e.falling = true;
            e.bounce_on_land = true;
            if (e.node) {
                e.node->StartFX("polet_k_magnitu");
                if (e.node->GetFX()) {
                    e.node->GetFX()->Launch(X(cell), Y(cell), static_cast<float>(x), static_cast<float>(y), 1);
                }
            }
            ++magnet_flights;
        }
    }
}

}  // namespace game
