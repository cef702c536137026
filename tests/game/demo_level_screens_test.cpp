// Every level of the shipped demo played through its screens on the
// recording HGE, as the game's frame loop runs them: the start window, the
// panels in play, the in-game menu and the game help, the task prizes, the win with its results window and the
// failure with its window, in every mode, timed and relaxed, in the castle
// where hero mode plays the level; a hidden-object level from its start. No
// frame draws a text left with a placeholder ("%1%" or any other: no '%'
// glyph is drawn at all), the start window lists the level's tasks, and
// every plate and counter in play shows a value.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/tern_fnt.h"
#include "engine/tern_image_node.h"
#include "engine/tern_input.h"
#include "game/app/frame_dispatch.h"
#include "game/interface/level_window_link.h"
#include "game/interface/task_panel.h"
#include "game/interface/timer_panel.h"
#include "game/level/a1_level.h"
#include "game/screens/a35_level_start.h"
#include "game/screens/a36_level_failed.h"
#include "game/screens/a7_level_results.h"
#include "game/screens/a8_tips.h"
#include "game/screens/dialog_frame.h"
#include "game/shell/screen_table.h"
#include "game/shell/transitions.h"
#include "tests/game/demo_game_fixture.h"

using namespace game;
using namespace tern_engine;

namespace {

struct Box {
    float left, top, right, bottom;
    bool Holds(float x, float y) const { return x >= left && x < right && y >= top && y < bottom; }
};

Box BoxOf(const hgeQuad& q) {
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    for (const hgeVertex& v : q.v) {
        b.left = std::min(b.left, v.x), b.right = std::max(b.right, v.x);
        b.top = std::min(b.top, v.y), b.bottom = std::max(b.bottom, v.y);
    }
    return b;
}

bool Seen(const hgeQuad& q) {
    for (const hgeVertex& v : q.v) {
        if ((v.col >> 24) != 0) return true;
    }
    return false;
}

class DemoLevelScreensTest : public testing_support::DemoGameTest {
protected:
    void SetUp() override {
        DemoGameTest::SetUp();
        // The glyph of '%' in every font, as drawn: its texture and corner.
        Lua::StackValue fonts = Lua::GetEngineState()->GetGlobal("FONTS");
        for (const std::string& name : fonts.Keys()) {
            FontPtr font = LoadFont(name);
            ASSERT_TRUE(font) << name;
            font_textures_.push_back(font->GetSprite().GetTexture()->GetHandle());
            ASSERT_NE(font->GetCharFrame(u'%'), 0) << name << " draws '%'";
            NodePtr glyph = font->GetCharSprite(u'%');
            fake->Gfx_BeginScene(0);
            UpdateAndRenderNode(glyph);
            ASSERT_EQ(fake->quads.size(), 1u) << name;
            percent_glyphs_.push_back(fake->quads[0]);
        }
        score_plate_ = GetTexture("g_int_score_plate")->GetHandle();
        coin_plate_ = GetTexture("g_int_coin_plate")->GetHandle();
        task_plate_ = GetTexture("g_int_task_plate")->GetHandle();
        ranks_ = GetTexture("g_int_ranks")->GetHandle();
    }
    void TearDown() override {
        for (Screen screen : {Screen::kLevel, Screen::kLevelResults, Screen::kTips, Screen::kLevelStart, Screen::kLevelFailed}) ScreenOff(screen);
        LevelScreenLive = LevelInPlay = false;
        DemoGameTest::TearDown();
    }

    // One frame of the game's loop, and what it drew.
    void Frame(int ms = 40) {
        fake->frame_delta = static_cast<float>(ms) / 1000.0f;
        fake->StepFrame();
        UpdateInput();
        UpdateFrame();
        fake->Gfx_BeginScene(0);
        RenderFrame();
        for (const hgeQuad& q : fake->quads) {
            if (!Seen(q)) continue;
            for (const hgeQuad& g : percent_glyphs_) {
                if (q.tex == g.tex && std::fabs(q.v[0].tx - g.v[0].tx) < 1e-4f &&
                    std::fabs(q.v[0].ty - g.v[0].ty) < 1e-4f) {
                    const Box b = BoxOf(q);
                    // Once for each part of a run: a text stays for many frames.
                    if (reported_.insert(where_).second) {
                        ADD_FAILURE() << where_ << ": a '%' is drawn at (" << b.left << "," << b.top << ")";
                    }
                }
            }
        }
    }
    // Frames until done; a tip window that opens meanwhile is read a while
    // and clicked away, as a player does.
    template <typename Done>
    bool FramesUntil(Done done, int most = 600) {
        int tip_frames = 0;
        for (int i = 0; i < most; ++i) {
            if (done()) return true;
            Frame();
            if (A8_IsOpen() && ++tip_frames % 25 == 0) {
                ++tips_seen_;
                Click();
            }
        }
        return done();
    }
    void Click() {
        fake->SetKeyDown(HGEK_LBUTTON, true);
        Frame();
        fake->SetKeyDown(HGEK_LBUTTON, false);
        Frame();
    }

    bool IsGlyph(const hgeQuad& q) const {
        return std::find(font_textures_.begin(), font_textures_.end(), q.tex) != font_textures_.end();
    }
    // Each plate of the level drawn in the last frame holds a text: the task
    // plates their words, the score plate its numbers, a plain rank plate
    // the number it stands for.
    void ExpectEveryPlateShowsAValue() {
        std::vector<Box> glyphs;
        for (const hgeQuad& q : fake->quads) {
            if (Seen(q) && IsGlyph(q)) glyphs.push_back(BoxOf(q));
        }
        int plates = 0;
        for (const hgeQuad& q : fake->quads) {
            if (!Seen(q)) continue;
            const bool blank_rank = q.tex == ranks_ && std::min(q.v[0].ty, q.v[2].ty) < 1.0f / 16;
            if (q.tex != score_plate_ && q.tex != coin_plate_ && q.tex != task_plate_ && !blank_rank) continue;
            ++plates;
            const Box plate = BoxOf(q);
            bool value = false;
            for (const Box& g : glyphs) value = value || plate.Holds((g.left + g.right) / 2, (g.top + g.bottom) / 2);
            EXPECT_TRUE(value) << where_ << ": the plate at (" << plate.left << "," << plate.top << ")-("
                               << plate.right << "," << plate.bottom << ") shows no value";
        }
        EXPECT_GE(plates, 2) << where_ << ": the score plate and a task plate at least";
    }

    int ActiveTasks() const {
        int n = 0;
        for (bool a : TaskPanel.active) n += a;
        return n;
    }

    // The level from its start to the moment it is played: the start window
    // (which must list the level's tasks) or, in the castle, the banner.
    void BeginLevel(const std::string& name, bool castle, bool timed) {
        CurrentProfile = PlayerProfile();
        CurrentProfile.is_time = timed;
        CurrentProfile.is_show_tips = true;
        CurrentProfile.is_tip.fill(true);
        CastleFlag = castle;
        CastleLevelName = name;
        if (!castle) ASSERT_TRUE(PlacePlayer(name)) << name << " is played in no chapter";
        A1_Open();
        LevelScreenLive = true;
        BeginLevelInterface();
        if (!castle) {
            ASSERT_TRUE(FramesUntil([] { return IsScreenActive(Screen::kLevelStart) && A35PromptShown(); })) << where_;
            EXPECT_GT(ActiveTasks(), 0) << where_;
            EXPECT_EQ(A35TaskCount(), ActiveTasks()) << where_ << ": the start window lists the level's tasks";
            for (int i = 0; i < A35TaskCount(); ++i) {
                EXPECT_FALSE(LevelWindows.task_text(i).empty()) << where_ << ": task " << i + 1;
            }
            Click();
            ASSERT_TRUE(FramesUntil([] { return !IsScreenActive(Screen::kLevelStart); })) << where_;
        } else {
            EXPECT_FALSE(IsScreenActive(Screen::kLevelStart)) << "a castle level begins with its banner";
        }
        ASSERT_TRUE(FramesUntil([] { return LevelInPlay; })) << where_;
        TimerPanel.StartClock();  // as the first chain does
        for (int i = 0; i < 20; ++i) Frame();  // the panels come to rest
    }
    // Leaves the level where its end left it, without the way on (the map,
    // hero mode) that its transition would open.
    void EndLevel() {
        A1_Close();
        for (Screen screen : {Screen::kLevelResults, Screen::kLevelStart, Screen::kLevelFailed}) ScreenOff(screen);
        ResetTransition();
        ModalState = 0;
        LevelScreenLive = LevelInPlay = false;
    }

    std::string where_;
    std::set<std::string> reported_;
    int tips_seen_ = 0;
    std::vector<HTEXTURE> font_textures_;
    std::vector<hgeQuad> percent_glyphs_;
    HTEXTURE score_plate_ = 0, coin_plate_ = 0, task_plate_ = 0, ranks_ = 0;
};

TEST_F(DemoLevelScreensTest, EveryLevelTellsItsTasksShowsItsValuesAndFormatsEveryText) {
    const std::set<std::string> castle_levels = CastleLevels();
    int runs = 0;
    for (const std::string& name : DemoLevels()) {
        ChooseByName(name, false);
        if (CurrentLevelMode == "med") {
            // A hidden-object level: its own panel and windows, from its start.
            where_ = name;
            CurrentProfile = PlayerProfile();
            CastleFlag = false;
            ASSERT_TRUE(PlacePlayer(name)) << name << " is played in no chapter";
            A1_Open();
            LevelScreenLive = true;
            BeginLevelInterface();
            for (int i = 0; i < 300; ++i) Frame();
            // The panel along the bottom counts what is left of each item.
            int counts = 0;
            for (const hgeQuad& q : fake->quads) counts += Seen(q) && IsGlyph(q) && BoxOf(q).top > 658;
            EXPECT_GE(counts, 5) << name << ": every slot of the panel shows its count";
            EndLevel();
            ++runs;
            continue;
        }
        if (!IsBoardMode(CurrentLevelMode)) continue;
        for (bool castle : {false, true}) {
            if (castle ? !castle_levels.count(name) : !PlacePlayer(name)) continue;
            for (bool timed : {true, false}) {
                ++runs;
                // Won, with every task's prize on the way.
                where_ = name + (castle ? " in the castle" : "") + (timed ? ", timed" : ", relaxed");
                SCOPED_TRACE(where_);
                BeginLevel(name, castle, timed);
                if (HasFatalFailure()) return;
                ExpectEveryPlateShowsAValue();
                // The in-game menu and the game help, each closed with Escape.
                for (Screen window : {Screen::kInGameMenu, Screen::kGameHelp}) {
                    OpenScreen(window);
                    for (int i = 0; i < 40; ++i) Frame();
                    ASSERT_TRUE(IsScreenActive(window)) << ScreenName(window);
                    fake->SetKeyDown(HGEK_ESCAPE, true);
                    Frame();
                    fake->SetKeyDown(HGEK_ESCAPE, false);
                    EXPECT_TRUE(FramesUntil([window] { return !IsScreenActive(window); }, 100)) << ScreenName(window);
                }
                for (int s = 0; s < kTaskSlots; ++s) {
                    if (!TaskPanel.active[s]) continue;
                    TaskPanel.slots[s].current = TaskPanel.slots[s].target;
                    TaskPanel.slots[s].MarkDone();
                }
                // A bonus level is won when its time runs out.
                if (CurrentLevelMode == "bonus") TimerPanel.time_left = 0, TimerPanel.clock_running = true;
                if (IsScreenActive(Screen::kLevel) && !CastleFlag && (CurrentLevelMode == "normal" || CurrentLevelMode == "bonus")) {
                    EXPECT_TRUE(FramesUntil([] { return IsScreenActive(Screen::kLevelResults) && !A7Counting(); }, 1500))
                        << "the results are counted";
                    for (int i = 0; i < 10; ++i) Frame();
                } else {
                    EXPECT_TRUE(FramesUntil([] { return LevelInterface.winning && LevelInterface.phase >= 3; }, 1500))
                        << "the level ends";
                }
                EndLevel();
                if (!timed && CurrentLevelMode != "puzzle") continue;  // a relaxed level is not lost
                // Lost, when the clock or the turns run out.
                where_ += ", lost";
                BeginLevel(name, castle, timed);
                if (HasFatalFailure()) return;
                if (CurrentLevelMode == "bonus") {
                    EndLevel();
                    continue;
                }
                if (CurrentLevelMode == "puzzle") {
                    TimerPanel.puzzle_turns_left = 0;
                    TimerPanel.UsePuzzleTurn();
                } else {
                    TimerPanel.time_left = 0;
                    TimerPanel.clock_running = true;
                }
                EXPECT_TRUE(FramesUntil([] { return IsScreenActive(Screen::kLevelFailed) && !A36Appearing(); }, 800))
                    << "the failed window opens";
                for (int i = 0; i < 10; ++i) Frame();
                EndLevel();
            }
        }
    }
    EXPECT_GT(runs, 40);
    EXPECT_GT(tips_seen_, 0) << "the tips of the levels are read too";
}

}  // namespace
