// The trophy room and its new-trophy window: the way back and the music by
// origin, awards one by one in queue order with their shows, the fireworks,
// the hover window's numbers and bar, and the window's stars and text.
#include <gtest/gtest.h>

#include <climits>

#include "game/level/level_flow.h"
#include "game/screens/a25_treasures.h"
#include "game/screens/a37_new_trophy.h"
#include "tests/game/front_fixture.h"

using namespace game;
using T = Transition;

namespace {

// Plays whole trophy awards through the room and its window and checks what is shown, played and
// recorded. The fixture plants short effects, text nodes and trophy tables in the scripts and sets
// every kind to no star, so a test sets up only the kinds it needs. A test queues kinds, opens the
// room, then runs frames and taps Escape: the window has to be up before it can be closed, and its
// closing lets the show at the stand go on. The award step, the lock and the profile are globals
// shared by room and window, so the order of calls matters.
class TrophyRoomTest : public testing_support::FrontTest {
protected:
    void SetUp() override {
        // The scripts below write into FX, NODES, GUI and texts without creating them, so those
        // tables must exist once this returns; a missing one makes DoString fail and the assertion
        // stop the setup.
        FrontTest::SetUp();
        // Later tests rest on two values here: the second full star stands at x = 44, and the
        // second description has three lines while the first has one. The string is raw, so it is
        // Lua that turns \n into line breaks.
        ASSERT_EQ(tern_engine::Lua::GetEngineState()->DoString(R"lua(
local function timed(ms) return { stopflags = 1, restarts = 0, lifetime = ms, pos = { 0, 0, 0, 0 } } end
for _, n in ipairs({ "win_modal_app_norm", "win_modal_dis_norm", "a25_new_fire_1" }) do FX[n] = timed(100) end
NODES.a25_covernode_trophy_progress_full = { type = 1, image = "bar",
    node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
NODES.a25_info_star_f_2 = { node_data = { x = 44, y = 40, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
local function text() return { type = 4, font = "", text = "", node_data = NODES.a25_info_star_f_2.node_data } end
for _, n in ipairs({ "nt_a25_title_trophy_window", "nt_a25_info_trophy_desc", "nt_a25_info_trophy_desc2",
                     "nt_a25_covernode_trophy_desc_1", "nt_a25_covernode_trophy_nums" }) do NODES[n] = text() end
GUI.a37_ok = { type = 1, width = 100, height = 40,
               node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
texts.a25_treasures = { new_trophy = "New!", covernode_trophy_nums = "%1%/%2%",
                        trophy_desc_1 = "short", trophy_desc_2 = "one\ntwo\nthree" }
)lua"),
                  0);
        // Lua counts from 1 and kinds from 0, so kind 0 is "monolith" and kind 5 "chip". The tests
        // read the back button's x as 0 when shown and -200 when hidden.
        ASSERT_EQ(GameScript.DoString(R"lua(
a25_treasures.trophy_param = {}
for i, n in ipairs({ "monolith", "gem", "tile", "phoenix", "coin", "chip", "hero", "chest", "nozeus", "puzzle",
                     "mtreasure", "buildcontract" }) do
    a25_treasures.trophy_param[i] = { name = n, add_pos = { 80 * i, 300 } }
end
a25_treasures.button_back_show_pos = { 0, 0 }
a25_treasures.button_back_hide_pos = { -200, 0 }
a25_treasures.fw_time = { 50, 60 }
a25_treasures.fw_start_rect = { 0, 0, 100, 100 }
)lua"),
                  0);
        // A level of -1 means no star yet, and 0 to 2 mean one to three stars. The loop variable
        // is a reference, so the profile itself is changed.
        for (int& level : CurrentProfile.trophy) level = -1;
    }
    // Adds the kinds behind those already pending. Call it before A25_Open, which starts the first
    // award at once.
    void Queue(std::initializer_list<int> kinds) {
        for (int k : kinds) TrophyBook.pending[TrophyBook.pending_count++] = k;
    }
    // The award's first 10 ms: the new-trophy window opens and grows.
    void ToWindow() { RunFrames(8, 20); }
    // Needs ToWindow first, because Escape does nothing while the window is still growing. The 160
    // ms of frames then let it shrink away.
    void CloseWindow() {
        Tap(HGEK_ESCAPE);
        RunFrames(8, 20);
    }
};

TEST_F(TrophyRoomTest, BackAndMusicByOrigin) {
    struct Case {
        int origin;
        bool castle;
        Transition transition;
        const char* music;  // what the closing plays; empty for no change
    };
    // Origin 3 has two rows because the castle flag decides where it leads; origin 4 goes back to
    // the music of the level, set just below.
    const Case cases[] = {
        {0, false, T::kTreasuresToMainMenu, "music_menu"}, {1, false, T::kTreasuresToMap, "music_map"},  {2, false, T::kTreasuresToMapAnew, ""},
        {3, false, T::kTreasuresToMapAnew, ""},           {3, true, T::kTreasuresToExtra, ""},            {4, false, T::kTreasuresToInGameMenu, "music_of_level"},
    };
    CurrentLevelMusic = "music_of_level";
    for (const Case& c : cases) {
        // The tap of the previous row has left a transition behind, which would hide a tap that
        // did nothing in this one.
        ResetScreens();
        ResetTransition();
        CastleFlag = c.castle;
        A25_Open(c.origin);
        EXPECT_EQ(A25AwardedKind(), -1);
        EXPECT_FALSE(A25FireworksStarted());
        EXPECT_EQ(A25BackHolder()->GetPosition().x, 0) << "the button is in place at once";
        Frame();
        Tap(HGEK_ESCAPE);
        EXPECT_EQ(GetTransition(), c.transition) << c.origin;
        const std::string music = c.music;
        // The test data has no such sound, so each try to play it leaves a line in the log. Rows
        // share the log, hence a count before and after instead of a plain search.
        const int before = music.empty() ? 0 : CountLogLines("sound not found [" + music + "]");
        A25_Close();
        if (!music.empty()) EXPECT_EQ(CountLogLines("sound not found [" + music + "]"), before + 1) << c.origin;
        EXPECT_FALSE(IsScreenActive(Screen::kTreasures));
    }
    CastleFlag = false;
}

TEST_F(TrophyRoomTest, AwardsInQueueOrderEachWithWindowAndShow) {
    CurrentProfile.trophy[0] = 1;
    // Kind 3 is queued ahead of kind 0, so taking the awards in order of number would fail the
    // test.
    Queue({3, 0});
    A25_Open(1);
    EXPECT_EQ(A25BackHolder()->GetPosition().x, -200) << "out of sight while awards are to come";
    EXPECT_EQ(A25AwardedKind(), 3);
    EXPECT_EQ(CurrentProfile.trophy[3], 0) << "raised from -1 at once";
    ToWindow();
    EXPECT_TRUE(IsScreenActive(Screen::kNewTrophy));
    EXPECT_TRUE(TrophyRoomLocked);
    EXPECT_TRUE(A25FireworksStarted());
    Tap(HGEK_ESCAPE);
    EXPECT_EQ(GetTransition(), Transition::kNone) << "the room takes no input under the window";

    RunFrames(8, 20);  // the window closes
    EXPECT_FALSE(IsScreenActive(Screen::kNewTrophy));
    EXPECT_EQ(TrophyAwardStep, 3) << "the close lets the show go on";
    RunFrames(6, 20);
    EXPECT_EQ(TrophyAwardStep, 4);
    EXPECT_TRUE(A25StandNode(3, "f_1")->IsVisible()) << "level 1's figure appears";
    EXPECT_TRUE(A25StandNode(3, "sf_1")->IsVisible());
    EXPECT_FALSE(A25StandNode(3, "f_2")->IsVisible());
    // 151 frames of 20 ms make 3020 ms, just past three seconds; the step after this one is given
    // the same time.
    RunFrames(151, 20);
    EXPECT_EQ(TrophyAwardStep, 5);
    RunFrames(151, 20);
    EXPECT_FALSE(A25StandNode(3, "e_1")->IsVisible());

    EXPECT_EQ(A25AwardedKind(), 0) << "the second in the queue";
    EXPECT_EQ(CurrentProfile.trophy[0], 2);
    ToWindow();
    CloseWindow();
    // The first show took 120 + 3020 + 3020 = 6160 ms after its window closed, so 6400 ms cover
    // the second one whole.
    RunFrames(320, 20);
    EXPECT_TRUE(A25StandNode(0, "f_3")->IsVisible()) << "from level 1 to the level-3 figure";
    EXPECT_FALSE(TrophyAwardRunning);
    // These 600 ms are for the button's slide from -200 to 0, which starts only when no award is
    // left.
    RunFrames(30, 20);
    EXPECT_EQ(A25BackHolder()->GetPosition().x, 0) << "the button slid in after the last show";
    EXPECT_GT(A25FireworksInFlight(), 0) << "fireworks go on after the awards";
    EXPECT_LE(A25FireworksInFlight(), 10);
    A25_Close();
}

// The raise stops at 2: a kind already at the top still gets its window and show, with the third
// figure again.
TEST_F(TrophyRoomTest, LevelTwoStaysTwoAndShowsTheTopLevelAgain) {
    CurrentProfile.trophy[5] = 2;
    Queue({5});
    A25_Open(0);
    EXPECT_EQ(CurrentProfile.trophy[5], 2);
    ToWindow();
    CloseWindow();
    RunFrames(10, 20);
    EXPECT_TRUE(A25StandNode(5, "f_3")->IsVisible());
    A25_Close();
}

// The stands have three figures: a level out of range in the record (a
// player file, or a caller) is held to none .. three stars where it is used.
TEST_F(TrophyRoomTest, LevelsOutOfRangeAreHeldToTheStandsFigures) {
    CurrentProfile.trophy[4] = -7;
    // Adding one to INT_MAX would overflow, so the level has to be held to the range before it is
    // raised.
    CurrentProfile.trophy[6] = INT_MAX;
    Queue({4, 6});
    A25_Open(0);
    EXPECT_EQ(CurrentProfile.trophy[4], 0) << "raised from below none to one star";
    // Each pass plays one whole award, window and show. Kind 6 is second in the queue, so its
    // level is checked only after the loop.
    for (int award = 0; award < 2; ++award) {
        ToWindow();
        CloseWindow();
        RunFrames(320, 20);
    }
    EXPECT_EQ(CurrentProfile.trophy[6], 2);
    EXPECT_TRUE(A25StandNode(4, "f_1")->IsVisible());
    EXPECT_TRUE(A25StandNode(6, "f_3")->IsVisible());
    EXPECT_FALSE(TrophyAwardRunning);
    A25_Close();
}

TEST_F(TrophyRoomTest, HoverNumbersAndBar) {
    struct Case {
        const char* what;
        int kind;
        int level;
        int threshold;  // the target the bar runs to
        int counter;
        const char* numbers;
        float width;  // of 300 texels
    };
    // The bar is 300 * counter / target, so 5 of 10 gives 150, held between 2 and 300. With target
    // 0 a nonzero counter fills it and a zero one leaves 2. At the top level the target stands in
    // for the counter: 50/50, although 7 were counted.
    const Case cases[] = {
        {"half way", 0, -1, 10, 5, "5/10", 150},
        {"nothing yet", 1, -1, 10, 0, "0/10", 2},
        {"target 0, counted", 2, -1, 0, 3, "3/0", 300},
        {"target 0, nothing", 3, -1, 0, 0, "0/0", 2},
        {"past the target", 4, 0, 10, 40, "40/10", 300},
        {"top level", 5, 2, 50, 7, "50/50", 300},
    };
    for (const Case& c : cases) {
        CurrentProfile.trophy[c.kind] = c.level;
        // The threshold in use is that of the next level: -1 takes entry 0, level 0 takes entry 1,
        // and higher levels stay at entry 2.
        const int next = c.level == -1 ? 0 : (c.level == 0 ? 1 : 2);
        TrophyBook.thresholds[c.kind][next] = c.threshold;
    }
    // One counter for each kind from 0 to 5, repeating the table's counter column by hand; a
    // changed row needs the same change here.
    CurrentProfile.stat_monoliths = 5;
    CurrentProfile.stat_gems = 0;
    CurrentProfile.stat_tiles = 3;
    CurrentProfile.stat_phoenix = 0;
    CurrentProfile.stat_coins = 40;
    CurrentProfile.stat_chips = 7;
    A25_Open(0);
    for (const Case& c : cases) {
        EXPECT_EQ(A25NumbersText(c.kind), c.numbers) << c.what;
        EXPECT_FLOAT_EQ(A25BarWidth(c.kind), c.width) << c.what;
    }
    A25_Close();
}

TEST_F(TrophyRoomTest, NewTrophyWindowStarsTextAndTiming) {
    struct Case {
        int kind;
        int level;
        bool long_text;
        int stars;  // frame children: button, empty, 3 empty stars, the full ones, title, text
    };
    // Level 0 shows one full star and level 2 three, so the frame has 8, 9 and 10 children. Only
    // kind 1 has the description of several lines.
    const Case cases[] = {{0, 0, false, 1}, {1, 1, true, 2}, {2, 2, false, 3}};
    for (const Case& c : cases) {
        ResetScreens();
        ModalState = 0;
        CurrentProfile.trophy[c.kind] = c.level;
        // The room is not open here, so the test sets the step itself; closing the window must
        // move it on to 2.
        TrophyAwardStep = 1;
        A37_Open(c.kind, true);
        EXPECT_EQ(ModalState, 1);
        EXPECT_EQ(A37DescriptionIsLong(), c.long_text) << c.kind;
        EXPECT_EQ(A37Frame()->GetChildCount(), 2 + 3 + c.stars + 2) << c.kind;
        Frame(20);
        EXPECT_FALSE(A37StarEffect()) << "no star effect while the window grows";
        Tap(HGEK_ESCAPE);
        EXPECT_TRUE(IsScreenActive(Screen::kNewTrophy)) << "Escape waits for the window to be up";
        RunFrames(6, 20);
        ASSERT_TRUE(A37StarEffect()) << c.kind;
        // Level 1 earns the second star, whose node the fixture put at x = 44.
        if (c.kind == 1) EXPECT_EQ(A37StarEffect()->GetPosition().x, 44) << "on the new star";
        // Counted once the star effect is there, so sounds of the opening are left out. The text
        // stops before the name and so matches any missing sound.
        const int sounds = CountLogLines("sound not found [");
        Tap(HGEK_ESCAPE);
        RunFrames(8, 20);
        EXPECT_EQ(CountLogLines("sound not found ["), sounds) << "the close plays no sound";
        EXPECT_FALSE(IsScreenActive(Screen::kNewTrophy));
        EXPECT_EQ(ModalState, 0);
        EXPECT_EQ(TrophyAwardStep, 2);
        EXPECT_FALSE(TrophyRoomLocked);
    }
}

}  // namespace
