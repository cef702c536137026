// Loading a level onto the board: the origin, the chip colours and odds
// ladders, the 16 x 11 cells with their positions and tile layers, the
// puzzle set-up, the level's predefined elements and the portal pictures.
#include <boost/format.hpp>

#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "game/level/board.h"
#include "game/level/level_flow.h"
#include "game/profiles/game_scripts.h"

namespace game {

using namespace tern_engine;

namespace {

// x and y are the cell's centre in pixels, not its column and row. Whether the cell exists, its
// layers and its preview node are left to LoadLevel.
void ResetCellForLoad(FieldCell& c, int x, int y) {
    c.x = x;
    c.y = y;
    c.marked = c.struck = c.visited = c.hint_playing = c.has_element = false;
    c.taken_out = true;
    // -1 and not 0, because a monolith of level 0 still stands.
    c.monolith_level = -1;
    c.map_code = 0;
    c.megamonolith = false;
    c.monolith_hits = c.lock_hits = c.lock_level = 0;
    for (bool& f : c.hit_from_bonus) f = false;
    c.resolved = true;
    c.wave_visited = c.visible = c.wave_hidden = c.combo_knocked = c.scatter_pending = c.blast_preview = false;
    c.wave_elapsed = 0;
    c.wave_step = -1;
}

void ResetElementForLoad(FieldElement& e) {
    e.skin = -1;
    // -1 marks an unscheduled hit; 0 would be a real time, the one an accepted chain gives its
    // elements.
    for (int& t : e.hit_time) t = -1;
    for (bool& f : e.hit_fired) f = false;
    e.stone_variant = -1;
    e.number = 0;
    for (int i = 0; i < kBoardCells; ++i) {
        e.trigger_codes[i] = e.trigger_values[i] = e.trigger_cols[i] = e.trigger_rows[i] = -1;
    }
    e.action_code = e.action_value = -1;
    e.fired = e.falling = e.present = e.black = e.hit_marked = e.feather = false;
    e.portal_pair = -1;
    e.in_portal = e.trigger_reserved = false;
    e.gem_variant = 0;
    e.aim_marked = e.hover_flashed = e.arrow_shown = e.bounce_on_land = e.power_picked = e.rest_hold = false;
    e.flash_id = -1;
    e.monolith_picture = 0;
    for (bool& f : e.border_shown) f = false;
}

}  // namespace

// The order matters: cell centres need the origin, and the predefined elements must come after the
// reset loop, which would wipe them.
void BoardModule::LoadLevel() {
    Lua::StackValue start = GameScript.GetGlobal("levels_startxy")[CurrentLevelName];
    origin_x = start[1].ToInt();
    origin_y = start[2].ToInt();
    LoadChipLadders();
    count_tiles = count_gems = count_monoliths = count_chests = 0;
    count_feathers = count_stones = count_bombs = count_combos = 0;
    wave_time = 0;

    Lua::StackValue tiles = LevelLua.GetGlobal("tiles");
    for (int r = 0; r < kBoardRows; ++r) {
        Lua::StackValue row = tiles[(boost::format("yy_%1%") % r).str()];
        for (int c = 0; c < kBoardColumns; ++c) {
            FieldCell& cell = Cell(c, r);
            FieldElement& element = Element(c, r);
            ResetCellForLoad(cell, CellCentreX(origin_x, c), CellCentreY(origin_y, c, r));
            ResetElementForLoad(element);
            // Lua entries start at 1 while the row keys start at yy_0, so column 0 is entry 1 of
            // its row.
            const int v = row[c + 1].ToInt();
            // 0 is a hole and gives -1 layers; 1 is a plain cell without layers; 3 is a cell with
            // two layers.
            cell.tile_layers = v - 1;
            if (v == 0) cell.exists = false;
            if (cell.tile_layers >= 0) {
                cell.exists = true;
                SetTileNodes(c, r, cell.tile_layers);
                // Counts cells that have layers, not the layers: a value of 3 adds one.
                if (cell.tile_layers > 0) ++count_tiles;
                // Each cell with a tile value above 0 gets its own preview node, started on nofx.
                cell.preview_node = NodeFactory::Instance().CreateNode("videlen_bomboyy");
                cell.preview_node->SetPosition(static_cast<float>(cell.x), static_cast<float>(cell.y), true);
                cell.preview_node->StartFX("nofx");
            }
            element.kind = 0;
        }
    }
    // Puzzle levels set the flag for the whole board before the predefined elements are loaded.
    if (CurrentLevelMode == "puzzle") {
        for (int i = 0; i < kBoardCells; ++i) {
            spawn_blocked[i] = true;
            elements[i].kind = 0;
        }
    }
    LoadPredefinedElements();
    // Runs last, once the predefined elements are in place.
    UpdatePortalNodes(true);
}

}  // namespace game
