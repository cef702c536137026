/*
 * Checks how the game starts, stops and answers the window system. Some tests run the whole
 * program on the fake through RunProgram and judge it by its exit code, the globals it leaves and
 * the files in its storage folder, since the interface is gone by then. The others call single
 * functions, such as the close and focus callbacks, with screens and globals set by hand. Both
 * kinds share the game's process-wide state, so a test that loops over cases has to put back what
 * the previous case changed.
 */
#include <gtest/gtest.h>

#include "engine/tern_lua.h"

#include <filesystem>

#include "engine/tern_config.h"
#include "game/app/game_entry.h"
#include "game/app/start_game.h"
#include "game/screens/a5_options.h"
#include "game/shell/heroes.h"
#include "tests/game/shell_fixture.h"

using namespace game;
namespace fs = std::filesystem;

namespace {

class ShellStartupTest : public testing_support::ShellTest {
protected:
    // Differs from the fixture's Storage() in its last folder: RunGame stores under the game's own
    // name, not under the one SetUp gave the engine.
    std::string GameStorage() const { return scratch + "/home/Quillfen/Aurenfield 3"; }
    bool Stored(const std::string& name) const { return fs::exists(GameStorage() + "/" + name); }
    // The interface is gone after a run: count in the file.
    int CountInLog(const std::string& needle) const {
        const std::string log = ReadFile(GameStorage() + "/game.log");
        int n = 0;
        // Searching on from at + 1 also counts matches that overlap; npos ends the loop, so a
        // missing log file that reads as empty text counts 0.
        for (size_t at = log.find(needle); at != std::string::npos; at = log.find(needle, at + 1)) ++n;
        return n;
    }

    // The whole program on the fake, for a few frames.
    int RunProgram(int work_width = 1280, int work_height = 1024) {
        // HGE counts its references. Creating one here first gives the fake a life of its own, so
        // it can be set up before RunGame asks for the interface and is still there when RunGame
        // lets go of it. After the release the pointer may dangle, hence the null.
        HGE* hold = hgeCreate(HGE_VERSION);
        fake = platform::FakeHge::Instance();
        // Nobody closes the program in these runs, so the frame limit is what brings RunGame back.
        fake->max_frames = 5;
        fake->work_width = work_width;
        fake->work_height = work_height;
        const int code = RunGame();
        hold->Release();
        fake = nullptr;
        return code;
    }
};

TEST_F(ShellStartupTest, FirstStartMakesATemporaryPlayerAndRemovesItAtExit) {
    // The appended statement runs after the debug table is built and overrides its is_gamelog =
    // false. Without it the check for the start line in gameplay.log would have no log to read.
    WriteFile(scratch + "/tern_game.lua", std::string(testing_support::ShellGameScript()) + "debug.is_gamelog = true");
    EXPECT_EQ(RunProgram(), 0);

    EXPECT_TRUE(GameStarted());
    EXPECT_EQ(CastleMaxUpgrades, 5);
    EXPECT_TRUE(DebugSwitches.is_gamelog);
    // The array counts from 0 and the Lua chapters from 1: index 4 is chapter_5, whose basic count
    // is 5, and index 7 is chapter_8.
    EXPECT_EQ(ChapterLevelCounts[4].num_levels_basic, 5);
    EXPECT_EQ(ChapterLevelCounts[7].num_levels_extra, 2);
    EXPECT_EQ(TextsFormat.nums_rule_1[0], 3);
    EXPECT_EQ(TextsFormat.nums_rule_1[1], 1);
    EXPECT_TRUE(IsScreenActive(Screen::kIntro)) << "the start-up screen opened with its transition";

    const std::string list = ReadFile(GameStorage() + "/profile_list.lua");
    // Checked before the search below, because a missing or empty list would hold no player either
    // and let that check pass for nothing.
    EXPECT_FALSE(list.empty());
    EXPECT_EQ(list.find("f2483298"), std::string::npos) << "and removed at exit";
    EXPECT_FALSE(Stored("profile_0.lua")) << "its file too: it was never named, and its number is free again";
    EXPECT_TRUE(Stored("options.lua"));
    EXPECT_TRUE(Stored("config.lua"));
    EXPECT_NE(ReadFile(GameStorage() + "/gameplay.log").find("\n\n\nSTART GAME ( "), std::string::npos);
    EXPECT_EQ(CountInLog("| Critical  |"), 0);
}

// The start fails after the engine is up but before any player data exists. The test therefore
// expects the engine's own files, config.lua and the log with its closing line, and none of the
// game's, so that a failed start cannot overwrite saved players with blanks.
TEST_F(ShellStartupTest, AMissingDataTableEndsTheProgramWithoutSavingPlayers) {
    // Left over from an earlier start in this process.
    GameScript.DoString("a26_castle = nil");
    std::string script = testing_support::ShellGameScript();
    // Runs after the table was built and takes it away again, which leaves the rest of the data
    // whole.
    script += "a26_castle = nil";
    WriteFile(scratch + "/tern_game.lua", script);

    EXPECT_EQ(RunProgram(), 1) << "a start that cannot load the game's own data fails";

    EXPECT_FALSE(GameStarted());
    EXPECT_EQ(CountInLog("| Critical  | the table [a26_castle] is missing from tern_game.lua."), 1);
    EXPECT_EQ(CountInLog("broken game data: the table [a26_castle] is missing"), 1);
    EXPECT_FALSE(Stored("options.lua"));
    EXPECT_FALSE(Stored("profile_list.lua"));
    EXPECT_FALSE(Stored("profile_0.lua"));
    EXPECT_TRUE(Stored("config.lua")) << "the engine still shuts down normally";
    EXPECT_EQ(CountInLog("average FPS: "), 1);
}

TEST_F(ShellStartupTest, ABrokenEngineScriptEndsTheProgramWithAFailure) {
    // An unclosed table is a syntax error in Lua, so the script fails to load as a whole, unlike
    // the missing table above, which loads and is then found wanting.
    WriteFile(scratch + "/tern_engine.lua", "texts_format = {");
    EXPECT_EQ(RunProgram(), 1);
    EXPECT_EQ(CountInLog("| Critical  | can't load engine config file."), 1);
}

// Width and height are judged apart: 1023 wide is too small however high the area is, and 767 high
// is too small however wide. In both cases the windowed mode asked for in the config is overruled,
// and the saved file shows it.
TEST_F(ShellStartupTest, ASmallWorkAreaForcesFullScreen) {
    struct Case {
        int width, height;
        bool windowed_possible;
        const char* saved;
    };
    const Case cases[] = {
        {1280, 1024, true, "fullscreen = 0;"},
        {1023, 1024, false, "fullscreen = 1;"},
        {1280, 767, false, "fullscreen = 1;"},
    };
    for (const Case& c : cases) {
        // Written anew for each case, since the run saves its config at the end: the second case
        // leaves fullscreen = 1 behind, which would hide whether the third forces it.
        WriteFile(GameStorage() + "/config.lua", "CONFIG = {\nfullscreen = false;\n};\n");
        RunProgram(c.width, c.height);
        EXPECT_EQ(WindowedModePossible, c.windowed_possible) << c.width << " x " << c.height;
        EXPECT_EQ(CanSwitchFullscreen(), c.windowed_possible);
        EXPECT_NE(ReadFile(GameStorage() + "/config.lua").find(c.saved), std::string::npos)
            << c.width << " x " << c.height;
        // SetUp and TearDown run once per test, not per case, so the state left by one run of the
        // program is cleared here before the next.
        game::ResetGameState();
        tern_engine::ResetEngineForTests();
    }
}

// The arguments are year, month, day, weekday, hour, minute and second. The weekday counts from
// Sunday as 0 and is printed as given, not worked out from the date. The time is padded to two
// digits, the day of the month is not.
TEST_F(ShellStartupTest, PlayLogStartLine) {
    EXPECT_EQ(FormatStartLine(2011, 3, 9, 3, 7, 5, 9), "\n\n\nSTART GAME ( 2011 March 9 Wednesday 07:05:09 )\n\n");
    EXPECT_EQ(FormatStartLine(1999, 12, 31, 0, 23, 59, 10), "\n\n\nSTART GAME ( 1999 December 31 Sunday 23:59:10 )\n\n");
}

// ConfirmExit returns true to let the program close. A close restores the score from
// LevelStartProfile, 99 back to 10, so an unfinished level leaves no gain; a refused close opens
// the exit question and keeps 99. LevelStarted is set in all three cases, so the restoring happens
// outside the level screen as well.
TEST_F(ShellStartupTest, CloseRequests) {
    struct Case {
        const char* what;
        std::vector<Screen> screens;
        bool closes;
        bool question_after;
    };
    const Case cases[] = {
        {"outside a level", {Screen::kMainMenu, Screen::kCity}, true, false},
        {"during a level the exit question opens", {Screen::kLevel}, false, true},
        {"with the exit question open", {Screen::kLevel, Screen::kExitInLevel}, true, true},
    };
    // The exit question builds its window from the descriptors.
    ASSERT_EQ(tern_engine::Lua::GetEngineState()->DoString(testing_support::ShellEngineScript()), 0);
    for (const Case& c : cases) {
        // Needed between cases: the second one leaves the exit question open.
        ResetScreens();
        for (Screen s : c.screens) ScreenOn(s);
        LevelStarted = true;
        LevelStartProfile.score = 10;
        CurrentProfile.score = 99;
        EXPECT_EQ(ConfirmExit(), c.closes) << c.what;
        EXPECT_EQ(IsScreenActive(Screen::kExitInLevel), c.question_after) << c.what;
        EXPECT_EQ(CurrentProfile.score, c.closes ? 10 : 99) << c.what << ": level-start totals put back";
    }
}

// Losing the focus pauses the timer only when the level is the sole screen and its input is not
// blocked. Gaining it releases only a pause that the loss itself made, so the two calls have to
// come in pairs and the second depends on what the first one remembered.
TEST_F(ShellStartupTest, FocusChangesHoldTheLevelTimerOnlyWithNothingOverTheLevel) {
    struct Case {
        const char* what;
        std::vector<Screen> screens;
        bool paused;
        bool holds;
    };
    const Case cases[] = {
        {"a level with nothing over it", {Screen::kLevel}, false, true},
        {"no level", {Screen::kMap}, false, false},
        {"a window pauses the level", {Screen::kLevel, Screen::kInGameMenu}, true, false},
        {"a tip is open", {Screen::kLevel, Screen::kTips}, false, false},
    };
    for (const Case& c : cases) {
        ResetScreens();
        for (Screen s : c.screens) ScreenOn(s);
        LevelInputBlocked = c.paused;
        TimerPanel.paused = false;
        EXPECT_TRUE(PauseOnFocusLost());
        EXPECT_TRUE(AppInactive);
        EXPECT_EQ(TimerPanel.paused, c.holds) << c.what;

        // A window's own hold survives the focus coming back.
        TimerPanel.paused = true;
        EXPECT_TRUE(ResumeOnFocusGained());
        EXPECT_FALSE(AppInactive);
        EXPECT_EQ(TimerPanel.paused, !c.holds) << c.what;
    }
}

// The options stay open through a switch: their box follows the window.
TEST_F(ShellStartupTest, WindowModeSwitchLeavesTheOptionsOpen) {
    // Both answers are tried, because an update of the options screen must not close it whether or
    // not the window mode can be switched.
    for (bool possible : {true, false}) {
        WindowedModePossible = possible;
        ScreenOn(Screen::kOptions);
        EXPECT_EQ(CanSwitchFullscreen(), possible);
        A5_Update();
        EXPECT_TRUE(IsScreenActive(Screen::kOptions));
        ScreenOff(Screen::kOptions);
    }
}

TEST_F(ShellStartupTest, HeroNamesAndNumbers) {
    EXPECT_EQ(HeroIndexOf("perseus"), 1);
    EXPECT_EQ(HeroIndexOf("athena"), 7);
    EXPECT_EQ(HeroIndexOf("player"), 8);
    EXPECT_EQ(HeroIndexOf("Zeus"), 0) << "case-sensitive; unknown names are zeus";
    EXPECT_EQ(HeroIndexOf("hermes"), 0);
    // Goes through the whole range both ways, so a name added to one direction alone fails here.
    // Index 0 means zeus and also any unknown name, so a caller cannot tell the two apart by the
    // number.
    for (int i = 0; i < kHeroIndexCount; ++i) EXPECT_EQ(HeroIndexOf(HeroNameOf(i)), i);
    EXPECT_EQ(HeroNameOf(-1), "zeus");
    EXPECT_EQ(HeroNameOf(9), "zeus");
}

}  // namespace
