// The start fill of the board (every empty cell and every hidden target of
// an appearing trigger gets a random colour chip) and the pictures of the
// closed portals, open while the exit of their pair has room below it.
#include <boost/format.hpp>

#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "game/level/board.h"
#include "game/level/level_flow.h"
#include "game/profiles/game_scripts.h"
#include "game/shell/random_geometry.h"

namespace game {

using namespace tern_engine;

namespace {

// Does not look at exists, since a trigger's hidden targets are filled while their cells do not
// exist yet; the callers check that themselves.
bool WantsChip(const BoardModule& b, int column, int row) {
    const int i = CellIndex(column, row);
    return !b.cells[i].has_element && b.cells[i].monolith_level == -1 && !b.spawn_blocked[i];
}

// The hit and fall state is reset as well, because the record may still hold values of an earlier
// element. A hit_time of -1 means a free slot.
void PutRandomChip(BoardModule& b, int column, int row) {
    FieldCell& cell = b.Cell(column, row);
    FieldElement& e = b.Element(column, row);
    cell.has_element = true;
    e.pos_x = e.home_x = cell.x;
    e.pos_y = e.home_y = cell.y;
    e.present = true;
    e.falling = e.fired = e.black = e.hit_marked = false;
    e.number = 0;
    e.stone_variant = e.zeus_pair = e.fly_id = -1;
    for (int& t : e.hit_time) t = -1;
    for (bool& f : e.hit_fired) f = false;
    e.kind = RandomInRange(0, b.chip_count);
    // The script table counts from 1, so kind 0 reads entry 1.
    e.skin = GameScript.GetGlobal("levels_chips")[CurrentLevelName]["skin"][e.kind + 1].ToInt();
    b.CreateElementNode(column, row);
    if (e.node) e.node->SetPosition(static_cast<float>(cell.x), static_cast<float>(cell.y), true);
}

}  // namespace

void BoardModule::SpawnTriggerElements() {
    for (int y = 0; y < kBoardRows; ++y) {
        for (int x = 0; x < kBoardColumns; ++x) {
            if (!Cell(x, y).exists) continue;
            const FieldElement& e = Element(x, y);
            if (Cell(x, y).has_element && e.kind == ElementKind::kTrigger && e.trigger_effect == 1) {
                // The count is capped at kBoardCells, so a larger value cannot take the loop past
                // that many targets.
                const int count = e.trigger_count < kBoardCells ? e.trigger_count : kBoardCells;
                for (int t = 0; t < count; ++t) {
                    const int tx = e.trigger_cols[t], ty = e.trigger_rows[t];
                    // A target that already exists is left to the normal scan of the board.
                    // WantsChip turns false once a target is filled, so two triggers sharing one
                    // fill it once.
                    if (OnBoard(tx, ty) && !Cell(tx, ty).exists && WantsChip(*this, tx, ty)) PutRandomChip(*this, tx, ty);
                }
            }
            if (WantsChip(*this, x, y)) PutRandomChip(*this, x, y);
        }
    }
}

// The picture of a closed portal is rebuilt when its state changes. With force it is rebuilt even
// if the state is the same, which Begin uses to set the first pictures.
void BoardModule::UpdatePortalNodes(bool force) {
    for (int y = 0; y < kBoardRows; ++y) {
        for (int x = 0; x < kBoardColumns; ++x) {
            const FieldCell& cell = Cell(x, y);
            FieldElement& portal = Element(x, y);
            if (!cell.exists || !cell.has_element || !portal.present || portal.kind != ElementKind::kClosedPortal) {
                continue;
            }
            bool open = false;
            for (int i = 0; i < kBoardCells && !open; ++i) {
                const FieldElement& exit = elements[i];
                if (!exit.present || exit.kind != ElementKind::kPortalExit || exit.portal_pair != portal.portal_pair) {
                    continue;
                }
                // Cells are numbered column by column: if a column had 8 rows, index 19 would be
                // column 2, row 3.
                const int ex = i / kBoardRows, ey = i % kBoardRows;
                // An exit on the bottom row has no cell below it.
                if (!cells[i].exists || !cells[i].has_element || ey + 1 >= kBoardRows) continue;
                const FieldCell& below = Cell(ex, ey + 1);
                const FieldElement& below_element = Element(ex, ey + 1);
                if (!below.exists) continue;
                // Room means that the cell below the exit is empty, or that the element there is
                // still falling.
                open = (!below.has_element && !below_element.present) || below_element.falling;
            }
            const char* pattern = nullptr;
            if (open && (portal.portal_closed || force)) {
                portal.portal_closed = false;
                pattern = "port_otkrit_%1%";
            } else if (!open && (!portal.portal_closed || force)) {
                portal.portal_closed = true;
                pattern = "port_zakrit_%1%";
            }
            if (!pattern) continue;
            // The pair number completes the node name, so an open portal of pair 2 shows
            // port_otkrit_2.
            portal.node = NodeFactory::Instance().CreateNode((boost::format(pattern) % portal.portal_pair).str());
            portal.node->StartFX("nofx");
            portal.node->SetPosition(static_cast<float>(cell.x), static_cast<float>(cell.y), true);
        }
    }
}

}  // namespace game
