// The board's appearance and end waves: every cell gets a step from the
// level's start cells (hex rings spreading outwards) and a delay of that
// many step times; the appearance shows cells as the wave clock passes their
// delay, the end wave hides them again. The view window hides and shows the
// board at once.
#include "engine/tern_core.h"
#include "engine/tern_log.h"
#include "game/level/board.h"
#include "game/level/level_flow.h"
#include "game/profiles/game_scripts.h"

namespace game {

using namespace tern_engine;

namespace {

// An unreached cell holds this step, so that in pass 16 every cell not yet
// reached spreads as if it had been: a level without start cells still
// appears, in two beats.
const int kUnreachedStep = 16;

int StepTime() { return GameScript.GetGlobal("levels_fieldappear")["time_do_poyavlenie_tile"].ToInt(); }

void Play(const NodePtr& node, const std::string& fx) {
    if (node) node->StartFX(fx);
}

}  // namespace

void BoardModule::PlayWaveFx(int column, int row, const std::string& fx) {
    FieldCell& c = Cell(column, row);
    FieldElement& e = Element(column, row);
    if (e.feather) Play(e.feather_node, fx);
    if (c.lock_level > 0) Play(c.lock_node, fx);
    Play(c.tile_node, fx);
    if (c.marked && board_state > 0) Play(c.selection_node, fx);
    if (c.monolith_level >= 0) Play(c.monolith_node, fx);
    // A falling element keeps its fall: the wave's look never ends, and in
    // its place the element would neither land nor leave the picture's corner.
    if (c.monolith_level == -1 && c.has_element && !e.falling) Play(e.node, fx);
    for (int d = 0; d < 6; ++d) {
        if (e.border_shown[d]) Play(e.border_nodes[d], fx);
    }
}

void BoardModule::SpreadWave() {
    Lua::StackValue starts = GameScript.GetGlobal("levels_fieldappear")[CurrentLevelName][1];
    appear_start_count = starts[1].ToInt();
    for (int k = 0; k < appear_start_count; ++k) {
        const int x = starts[2 + 2 * k].ToInt();
        const int y = starts[3 + 2 * k].ToInt();
        // A start cell off the board has no record to mark.
        if (!OnBoard(x, y)) {
            LogFormat(LOG_WARNING, "board_waves", __LINE__,
                      boost::format("level [%1%]: wave start cell (%2%, %3%) is off the board") % CurrentLevelName %
                          x % y);
            continue;
        }
        FieldCell& c = Cell(x, y);
        c.wave_step = 0;
        c.wave_elapsed = 0;
        c.wave_visited = true;
    }
    // Passes until every existing cell is reached. Past the unreached step a
    // pass that reaches nothing new can be followed by no other that does:
    // cells still unreached then (cut off from every other cell) take the
    // next step's delay.
    for (int s = 0;; ++s) {
        int unreached = 0;
        bool reached_new = false;
        for (int y = 0; y < kBoardRows; ++y) {
            for (int x = 0; x < kBoardColumns; ++x) {
                FieldCell& c = Cell(x, y);
                if (c.exists && c.wave_step == s) {
                    ListNeighbours(x, y, 0, 5);
                    for (const CellRef& n : neighbour_rows[5]) {
                        if (n.x < 0) continue;
                        FieldCell& nc = Cell(n.x, n.y);
                        if (!nc.exists || nc.wave_visited) continue;
                        nc.wave_visited = true;
                        nc.wave_step = s + 1;
                        nc.wave_elapsed = StepTime() * (s + 1);
                        reached_new = true;
                    }
                }
                if (c.exists && !c.wave_visited) ++unreached;
            }
        }
        if (unreached == 0) return;
        if (s >= kUnreachedStep && !reached_new) {
            const int delay = StepTime() * (s + 1);
            for (FieldCell& c : cells) {
                if (!c.exists || c.wave_visited) continue;
                c.wave_visited = true;
                c.wave_step = s + 1;
                c.wave_elapsed = delay;
            }
            return;
        }
    }
}

void BoardModule::StartAppearance() { PrepareAppearance(); }

void BoardModule::PrepareAppearance() {
    appear_running = true;
    for (FieldCell& c : cells) c.wave_step = kUnreachedStep;
    SpreadWave();
}

void BoardModule::StepAppearance() {
    bool waiting = false;
    for (int y = 0; y < kBoardRows; ++y) {
        for (int x = 0; x < kBoardColumns; ++x) {
            FieldCell& c = Cell(x, y);
            if (!c.exists || c.visible) continue;
            if (c.wave_elapsed > wave_time) {
                waiting = true;
            } else {
                PlayWaveFx(x, y, "Poyavlenie");
                c.visible = true;
            }
        }
    }
    if (waiting) return;
    appear_running = false;
    board_shown = true;
    flashes_held = false;
}

void BoardModule::StartFailDisappearance() {
    fail_wave_request = true;
    StepFailDisappearance();
}

void BoardModule::StepFailDisappearance() {
    if (fail_wave_request) {
        for (int i = 0; i < kBoardCells; ++i) {
            FieldCell& c = cells[i];
            c.wave_step = kUnreachedStep;
            elements[i].arrow_shown = false;
            c.marked = false;
            if (!c.exists) continue;
            elements[i].wave_on = false;
            c.blast_preview = false;
            Play(c.preview_node, "nofx");
        }
        board_shown = false;
        pool_tiles.Clear();
        pool_effects.Clear();
        pool_flash.Clear();
        fail_wave_request = false;
        fail_wave_running = true;
        level_failed = true;
        wave_time = 0;
        SpreadWave();
    }
    // The update has added the frame time already: the end wave runs at
    // twice the appearance's pace.
    wave_time += GetFrameDeltaMs();
    bool waiting = false;
    for (int y = 0; y < kBoardRows; ++y) {
        for (int x = 0; x < kBoardColumns; ++x) {
            FieldCell& c = Cell(x, y);
            if (!c.exists || c.wave_hidden) continue;
            if (wave_time < c.wave_elapsed) {
                waiting = true;
            } else {
                PlayWaveFx(x, y, "Poyavl_LevelFailed");
                c.wave_hidden = true;
            }
        }
    }
    if (waiting) return;
    fail_wave_running = false;
    for (FieldCell& c : cells) {
        if (c.exists) c.wave_hidden = false;
    }
}

void BoardModule::PlayHideAnimation() {
    for (int i = 0; i < kBoardCells; ++i) {
        elements[i].arrow_shown = false;
        cells[i].marked = false;
    }
    board_shown = false;
    pool_tiles.Clear();
    pool_effects.Clear();
    StopChipFlashes();
    ClearShownHint();
    for (int y = 0; y < kBoardRows; ++y) {
        for (int x = 0; x < kBoardColumns; ++x) {
            if (Cell(x, y).exists && Cell(x, y).visible) PlayWaveFx(x, y, "Poyavl_Hide");
        }
    }
}

void BoardModule::PlayShowAnimation() {
    board_shown = true;
    flashes_held = false;
    for (int y = 0; y < kBoardRows; ++y) {
        for (int x = 0; x < kBoardColumns; ++x) {
            if (Cell(x, y).exists && Cell(x, y).visible) PlayWaveFx(x, y, "Poyavl_Show");
        }
    }
}

}  // namespace game
