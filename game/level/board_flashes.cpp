// Light on the waiting board: now and then one random colour chip flashes;
// a wave of flashes spreads over all chips; and the cells that still carry
// tiles flash, all at once or in a wave from one of them, more often as
// fewer tiles remain while a tile task is open. The update's timers decide
// when each runs.

#include "engine/tern_core.h"
#include "engine/tern_fx.h"
#include "game/interface/task_panel.h"
#include "game/level/board.h"
#include "game/level/node_names.h"
#include "game/profiles/game_scripts.h"
#include "game/shell/random_geometry.h"

namespace game {

using namespace tern_engine;
namespace K = ElementKind;

namespace {

// A negative skin falls back to number 20, so a chip without a skin of its own still gets a flash
// node, mig_el_20.
std::string ChipFlashName(int skin) { return Numbered("mig_el_%1%", skin >= 0 ? skin : 20); }

}  // namespace

// Gathers the cells holding a colour chip that is not black into candidate_cells, a scratch list
// other methods refill too, so its entries mean nothing once this call is over.
void BoardModule::FlashRandomChip() {
    int n = 0;
    for (int y = 0; y < kBoardRows; ++y) {
        for (int x = 0; x < kBoardColumns; ++x) {
            const FieldCell& c = Cell(x, y);
            const FieldElement& e = Element(x, y);
            if (c.exists && c.has_element && e.kind <= K::kLastColour && !e.black) candidate_cells[n++] = CellRef{x, y};
        }
    }
    if (n == 0) return;
    const CellRef pick = candidate_cells[RandomInRange(0, n)];
    const FieldCell& c = Cell(pick.x, pick.y);
    pool_flash.AddByNameAt(ChipFlashName(Element(pick.x, pick.y).skin), "mig_el", static_cast<float>(c.x),
                           static_cast<float>(c.y));
}

// Steps the wave that marks chips with wave_on. With delays of 0, 100 and 200 ms, timers starting
// at zero and 50 ms frames, the chips flash on the first, second and fourth call, and the fourth
// also arms the next wave.
void BoardModule::UpdateChipFlashes() {
    const int dt = GetFrameDeltaMs();
    int pending = 0;
    for (int y = 0; y < kBoardRows; ++y) {
        for (int x = 0; x < kBoardColumns; ++x) {
            const FieldCell& c = Cell(x, y);
            FieldElement& e = Element(x, y);
            if (!c.exists || !e.wave_on) continue;
            // A chip already flashed by hovering, or no longer a plain colour chip, leaves the
            // wave silently. It is not counted as pending, so it cannot hold back the next wave.
            if (e.hover_flashed || e.kind > K::kLastColour || !c.has_element || e.black) {
                e.wave_on = false;
                continue;
            }
            e.wave_timer += dt;
            if (e.wave_timer < e.wave_delay) {
                ++pending;
                continue;
            }
            e.wave_on = false;
            e.flash_id = pool_flash.AddByNameAt(ChipFlashName(e.skin), "mig_el", static_cast<float>(c.x),
                                                static_cast<float>(c.y));
        }
    }
    if (pending > 0) return;
    chip_wave_pending = true;
    chip_wave_timer = 0;
}

void BoardModule::FlashTipTiles() {
    int n = 0;
    for (int y = 0; y < kBoardRows; ++y) {
        for (int x = 0; x < kBoardColumns; ++x) {
            const FieldCell& c = Cell(x, y);
            if (c.exists && c.tile_layers > 0) candidate_cells[n++] = CellRef{x, y};
        }
    }
    Lua::StackValue ui = GameScript.GetGlobal("g_interface");
    Lua::StackValue pauses = ui["tip_tile_wavepause"];
    bool wave = true;
    if (TaskPanel.HasOpenTask(TaskKind::kTile, 0)) {
        Lua::StackValue limits = ui["tip_tile_num"];
        tile_tip_interval = ui["tip_tile_flash_time"].ToInt();
        // Counting down lets the lowest index whose limit is exceeded write last and win. With
        // limits 20, 10 and 5 and n = 12, index 3 matches, index 2 overwrites it and index 1
        // fails, so pauses[2] stays. If no limit is exceeded, tip_tile_flash_time stays.
        for (int i = 3; i >= 1; --i) {
            if (n > limits[i].ToInt()) tile_tip_interval = pauses[i].ToInt();
        }
        wave = n > ui["tip_tile_flashnum"].ToInt();
    } else {
        tile_tip_interval = pauses[1].ToInt();
    }
    // With no tile cell left there is no origin: nothing flashes.
    if (n == 0) return;
    if (!wave) {
        for (int i = 0; i < n; ++i) {
            const FieldCell& c = Cell(candidate_cells[i].x, candidate_cells[i].y);
            pool_tiles.AddByNameAt("mig_tile_flash", "mig_tile_flash", static_cast<float>(c.x), static_cast<float>(c.y));
        }
        return;
    }
    const CellRef origin = candidate_cells[RandomInRange(0, n)];
    const FieldCell& o = Cell(origin.x, origin.y);
    for (int i = 0; i < n; ++i) {
        const FieldCell& c = Cell(candidate_cells[i].x, candidate_cells[i].y);
        const int id = pool_tiles.AddByNameAt("mig_tile", "mig_tile", static_cast<float>(c.x), static_cast<float>(c.y));
        const NodePtr node = pool_tiles.NodeInSlot(pool_tiles.Find(id));
        // The hold grows by 4 ms for each unit of distance from the origin, which itself starts at
        // once; a tile 60 units away waits 240 ms. That spread is what makes the wave.
        if (node && node->GetFX()) node->GetFX()->SetPause(static_cast<float>(IntDistance(o.x, o.y, c.x, c.y) * 4), 0);
    }
}

}  // namespace game
