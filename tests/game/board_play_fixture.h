// A playable board on the recording HGE: a full 16 x 11 level (or the rows
// a test gives), scores in g_interface, a wave table, and helpers to put
// elements into cells and run frames of input and update with a fixed
// frame time (0.015625 s, which truncates to exactly 15 ms).
//
// The timer panel counts earned score into its shown number in steps and
// lands gold at the end of a flight, in its own update, which these frames
// do not run: Score() and Gold() read what the board has earned so far.
#pragma once

#include <string>

#include "engine/tern_input.h"
#include "game/interface/level_stats.h"
#include "game/interface/task_panel.h"
#include "game/interface/timer_panel.h"
#include "game/interface/view_panel.h"
#include "game/profiles/player_profile.h"
#include "game/shell/key_sets.h"
#include "platform/hge.h"
#include "tests/game/board_fixture.h"

namespace testing_support {

class BoardPlayTest : public BoardTest {
protected:
    static constexpr int kFrameMs = 15;

    void SetUp() override {
        BoardTest::SetUp();
        RunGame(R"lua(
g_interface.score_chain = { 0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140 }
g_interface.score_chain_bonus = 7
g_interface.score_chain_tile = 3
g_interface.score_lock = 5
g_interface.score_blackchip = 11
g_interface.score_monolith = 13
g_interface.score_megamonolith = 17
g_interface.score_flying_bomb = 19
g_interface.score_element_combo = 23
g_interface.coin_fly_pause = { 0, 1 }
g_interface.gold_tile = 100
g_interface.gold_coin = 100
g_interface.gold_bunch = 100
g_interface.tile_fly_pause_len = { 100, 200 }
g_interface.tile_fly_pause_k = { 1, 1 }
levels_fieldappear = { time_do_poyavlenie_tile = 100, test = { { 1, 7, 5 } } }
levels_chests = { test = { score = { 1, 10, 11 }, gold = { 0, 0, 0 }, spec = { 0, 0, 0 }, time = { 0, 0, 0 }, coins = { 0, 0, 0 } } }
)lua");
        game::BindKeys();
        fake->frame_delta = 0.015625f;
        game::HintDelay = 7000;
        game::ViewPanel.board_hidden = false;
        game::TimerPanel.BeginLevel();
        game::LevelStats.Reset();
        game::TaskPanel = game::TaskPanelModule();
        gold_before_ = game::CurrentProfile.stat_gold;
    }

    // Score sent to the panel: shown plus still to count.
    static int Score() { return game::TimerPanel.score_shown + game::TimerPanel.score_pending; }
    // Gold sent to the panel, in flight or landed (every fly-in adds its
    // amount to the player's gold total when it starts).
    int Gold() const { return game::CurrentProfile.stat_gold - gold_before_; }

    // Opens the level: every cell exists unless `extra` says otherwise.
    void OpenLevel(const std::string& extra = "", int value = 1) {
        SetLevel(extra, value);
        b.Open();
    }

    // Fills every existing cell with resting colour chips by a pattern of
    // kinds (kind = (column + 2 * row) % 3), then makes the board shown.
    void FillAndShow() {
        for (int x = 0; x < game::kBoardColumns; ++x) {
            for (int y = 0; y < game::kBoardRows; ++y) {
                if (b.Cell(x, y).exists) Put(x, y, (x + 2 * y) % 3);
            }
        }
        for (game::FieldCell& c : b.cells) c.visible = c.exists;
        b.board_shown = true;
        b.appear_running = false;
        b.refill_pending = false;
        b.chip_wave_pending = false;
    }

    void Put(int x, int y, int kind) {
        game::FieldCell& c = b.Cell(x, y);
        game::FieldElement& e = b.Element(x, y);
        c.has_element = true;
        c.taken_out = false;
        e.kind = kind;
        e.skin = kind >= 0 && kind <= 6 ? Skin(kind) : -1;
        e.present = true;
        e.falling = e.black = e.feather = false;
        e.number = 0;
        e.home_x = c.x;
        e.home_y = c.y;
        b.CreateElementNode(x, y);
        if (e.node) e.node->SetPosition(static_cast<float>(c.x), static_cast<float>(c.y), true);
    }

    static int Skin(int kind) {
        static const int kSkins[3] = {2, 7, 9};
        return kind < 3 ? kSkins[kind] : kind;
    }

    // One frame as the level screen runs it: input, delayed calls, update,
    // drawing (which moves the nodes' FX on).
    void Frame() {
        fake->StepFrame();
        tern_engine::UpdateInput();
        b.Input();
        game::LevelCalls.Update(-1.0f);
        b.Update();
        tern_engine::SceneRegistry::Instance().Update();
        b.Render();
    }

    void MouseAt(int x, int y) {
        const game::FieldCell& c = b.Cell(x, y);
        fake->SetMousePos(static_cast<float>(c.x), static_cast<float>(c.y));
    }
    void Button(bool down) { fake->SetKeyDown(HGEK_LBUTTON, down); }

    // Presses on the first cell, moves through the others and releases,
    // one frame per cell.
    void Draw(std::initializer_list<std::pair<int, int>> cells) {
        bool first = true;
        for (const auto& c : cells) {
            MouseAt(c.first, c.second);
            if (first) Button(true);
            first = false;
            Frame();
        }
        Button(false);
        Frame();
    }

    // Frames until the board rests again (or `limit` frames).
    int RunUntilResting(int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            Frame();
            if (b.board_state == 3 && !b.refill_pending && !b.AnyFalling()) return i + 1;
        }
        return -1;
    }

    int Sounds(const std::string& name) { return CountLogLines("sound not found [" + name + "]"); }

private:
    int gold_before_ = 0;
};

}  // namespace testing_support
