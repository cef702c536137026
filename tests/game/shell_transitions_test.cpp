/*
 * Drives the changes between screens frame by frame on the started engine. StartTransition puts up
 * an overlay that covers the picture; when its effect ends, the screens switch and a second
 * overlay uncovers the new ones, after which the code returns to kNone. The start-up codes skip
 * the covering phase and the quit code skips the uncovering one. Tests stop in one phase or the
 * other and look at the active screens, the overlay's id, the lists of pictures the fake has
 * recorded, and the log. Because a request is dropped while another transition runs, tests that
 * chain them run each to its end first.
 */
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <algorithm>

#include "engine/tern_config.h"
#include "engine/tern_log.h"
#include "engine/tern_lua.h"
#include "engine/tern_resource_manager.h"
#include "engine/tern_texture.h"
#include "game/screens/a25_treasures.h"
#include "game/screens/a49_olive.h"
#include "tests/game/shell_fixture.h"
#include "tests/game/told_events.h"

using namespace game;

namespace {

using S = Screen;
using T = Transition;

// Works at 20 ms a frame, so that an overlay of 100 ms lasts about five frames and a test can stop
// halfway through a phase.
class ShellTransitionTest : public testing_support::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        StartEngineOnFake();
        // The level tables the transitions that open or win levels read.
        ASSERT_EQ(GameScript.DoFile("tern_game.lua"), 0);
    }

    // Gives an empty string when no overlay is up, so a check against a name fails plainly instead
    // of following a null pointer.
    std::string OverlayId() const { return GetTransitionOverlay() ? GetTransitionOverlay()->GetId() : ""; }

    // Frames until the start animation is over; the switch has happened then.
    void RunStartPhase() {
        // Fifty frames are 1000 ms, ten times an overlay's length. A transition that gets stuck
        // then fails the checks that follow instead of hanging the test. On return the end phase
        // has usually just begun, so what the switch did can be seen before the uncovering is
        // over.
        for (int i = 0; i < 50 && IsTransitionStarting(); ++i) Frame(20);
    }
    // Works from either phase: called right after StartTransition it goes through the covering,
    // the switch and the uncovering.
    void RunToEnd() {
        for (int i = 0; i < 50 && IsTransitionRunning(); ++i) Frame(20);
    }

};

// Holds the pairs of overlays chosen by code. The codes that open a level, and the one from
// start-up to the main menu, use the cloud pair with the loading suffix; changes between main menu
// and map have a pair of their own.
TEST_F(ShellTransitionTest, OverlaysByCode) {
    struct Case {
        Transition code;
        const char* start;
        const char* end;
    };
    const Case cases[] = {
        {T::kLogosEnd, "trans_cloud_start_3", "trans_cloud_end_3"},
        {T::kStartUpToMainMenu, "trans_cloud_start_3_loading", "trans_cloud_end_3_loading"},
        {T::kMainMenuToMap, "trans_menumap_start", "trans_menumap_end"},
        {T::kMapToMainMenu, "trans_menumap_start", "trans_menumap_end"},
        {T::kMapToLevel, "trans_cloud_start_3_loading", "trans_cloud_end_3_loading"},
        {T::kLevelOverToMap, "trans_cloud_start_3", "trans_cloud_end_3"},
        {T::kExtraToLevel, "trans_cloud_start_3_loading", "trans_cloud_end_3_loading"},
        {T::kWinLevelAtOnce, "trans_fadeout", "trans_fadein"},
        {T::kChangePlayer, "trans_cloud_start_3", "trans_cloud_end_3"},
    };
    for (const Case& c : cases) {
        // The cases follow each other without a reset of the screens. This works because RunToEnd
        // brings the code back to kNone; a case left running would make the next request be
        // dropped.
        StartTransition(c.code);
        EXPECT_TRUE(IsTransitionStarting()) << TransitionCode(c.code);
        EXPECT_EQ(GetTransition(), c.code);
        EXPECT_EQ(OverlayId(), c.start) << TransitionCode(c.code);
        RunStartPhase();
        EXPECT_TRUE(IsTransitionRunning()) << TransitionCode(c.code) << ": the end animation has only begun";
        EXPECT_EQ(OverlayId(), c.end) << TransitionCode(c.code);
        RunToEnd();
        EXPECT_EQ(GetTransition(), T::kNone) << TransitionCode(c.code);
    }
}

// These codes begin in the phase that other codes end with, so IsTransitionStarting is false from
// the first moment while IsTransitionRunning is true.
TEST_F(ShellTransitionTest, StartUpCodesOnlyUncoverTheScreen) {
    for (Transition code : {T::kStartUpFadeIn, T::kStartUpLoad}) {
        ResetScreens();
        // Cleared in each round, so that the value read below comes from the code under test and
        // not from an earlier load.
        A13LoadingPhase = false;
        StartTransition(code);
        EXPECT_FALSE(IsTransitionStarting()) << TransitionCode(code) << " has no start phase";
        EXPECT_TRUE(IsTransitionRunning());
        EXPECT_EQ(OverlayId(), "trans_fadeout");
        EXPECT_EQ(A13LoadingPhase, code == T::kStartUpLoad);
        RunToEnd();
        EXPECT_TRUE(ActiveScreens().empty()) << TransitionCode(code) << " switches no screen";
    }
}

// The request comes after the switch, while the end overlay still runs. The map stays closed even
// when the first transition is over, which shows that the request was not put in a queue for
// later.
TEST_F(ShellTransitionTest, OnlyOneTransitionAtATime) {
    StartTransition(T::kStartUpToMainMenu);
    RunStartPhase();
    ASSERT_TRUE(IsTransitionRunning()) << "code 3 is ending";
    EXPECT_TRUE(IsScreenActive(S::kMainMenu));
    StartTransition(T::kMainMenuToMap);
    EXPECT_EQ(GetTransition(), T::kStartUpToMainMenu) << "a change asked for while another ends is dropped";
    RunToEnd();
    EXPECT_TRUE(IsScreenActive(S::kMainMenu)) << "the main menu stays";
    EXPECT_FALSE(IsScreenActive(S::kMap));

}

// The lists are compared as whole vectors, so an extra screen left open fails a case just as a
// missing one does, and the order has to match as well.
TEST_F(ShellTransitionTest, SwitchesOpenAndCloseTheirScreens) {
    struct Case {
        const char* what;
        std::vector<Screen> before;
        Transition code;
        std::vector<Screen> after;
    };
    const Case cases[] = {
        {"start-up to main menu", {S::kIntro}, T::kStartUpToMainMenu, {S::kMainMenu, S::kCity}},
        {"main menu to map", {S::kMainMenu, S::kCity}, T::kMainMenuToMap, {S::kMap, S::kCity}},
        {"map to main menu", {S::kMap, S::kCity}, T::kMapToMainMenu, {S::kMainMenu, S::kCity}},
        // The trophy room awards its queue at once and goes back to the map.
        {"map to trophy room closes the map and an open scenery view", {S::kMap, S::kCity, S::kView}, T::kMapToTreasures, {S::kTreasures}},
        {"map to level", {S::kMap, S::kCity}, T::kMapToLevel, {S::kLevel}},
        {"level over to map", {S::kLevel, S::kLevelResults}, T::kLevelOverToMap, {S::kMap, S::kCity}},
        {"level restarted", {S::kLevel, S::kInGameMenu, S::kLevelFailed}, T::kRestartLevel, {S::kLevel}},
        {"olive scene to map", {S::kOlive}, T::kOliveToMap, {S::kMap, S::kCity}},
        {"hero mode to level", {S::kExtra}, T::kExtraToLevel, {S::kLevel}},
        {"heroes gallery to main menu", {S::kHeroGallery}, T::kHeroGalleryToMainMenu, {S::kMainMenu, S::kCity}},
        {"hidden-object level to new-hero window", {S::kLevel}, T::kHiddenObjectToHeroOpen, {S::kHeroOpen}},
    };
    // A level has begun.
    LevelStarted = true;
    for (const Case& c : cases) {
        // Starts each case from no screens, since the screens opened by the case before would
        // otherwise be counted in the first comparison.
        ResetScreens();
        for (Screen s : c.before) ScreenOn(s);
        StartTransition(c.code);
        EXPECT_EQ(ActiveScreens(), c.before) << c.what << ": nothing switches before the screen is covered";
        RunToEnd();
        EXPECT_EQ(ActiveScreens(), c.after) << c.what;
    }
}

// A board level's own pictures and its background's (those of the groups
// its background file names) are read and readied while the picture is
// covered, before the switch makes the level's nodes; a transition that
// opens no level leaves them unread.
TEST_F(ShellTransitionTest, ALevelsPicturesAreReadiedBeforeItsSwitch) {
    // Keeps a levels_back table that is already loaded and adds one entry to it. That entry names
    // the background file written next, whose tex_num list brings in groups 7 and 9; shell_meadow
    // belongs to group 7.
    ASSERT_EQ(GameScript.DoString("levels_back = levels_back or {}; "
                                  "levels_back.shell_back_level = { name = 'shell_back', scenario = 1 }"),
              0);
    WriteFile(scratch + "/config_gamedata/g_back/shell_back.lua", "max_textures = 1\ntex_num = { 7, 9 }\n");
    const unsigned char pixel[4] = {255, 255, 255, 255};
    // One pixel of four bytes is the smallest picture that can be loaded, and its row is 4 bytes
    // long. Both textures read the same file, as the test cares about their groups and not about
    // what they show.
    ASSERT_TRUE(stbi_write_png((scratch + "/board.png").c_str(), 1, 1, 4, pixel, 4));
    ASSERT_EQ(tern_engine::Lua::GetEngineState()->DoString(
                  "TEXTURES.shell_board = { file = '" + scratch + "/board.png', group = '100' }; " +
                  "TEXTURES.shell_meadow = { file = '" + scratch + "/board.png', group = '7' }"),
              0);
    // The descriptors were added after the engine had started, so the table has to be read again
    // before GetTexture can find them by name.
    tern_engine::LoadTextureTable();
    for (const char* name : {"shell_board", "shell_meadow"}) {
        const tern_engine::TextureRef picture = tern_engine::GetTexture(name);
        ASSERT_TRUE(picture) << name;
        for (const Transition code : {T::kMapToMainMenu, T::kMapToLevel}) {
            ResetScreens();
            ScreenOn(S::kMap);
            ScreenOn(S::kCity);
            // The two pictures share the loop, and the level transition run for shell_board also
            // loads shell_meadow. Without the unload and the cleared list, the later main menu
            // round would find its picture already loaded and fail.
            tern_engine::UnloadResourceGroup(picture->GetGroup());
            fake->readied.clear();
            // As the map left them: a level opened there chooses anew.
            CurrentLevelMode = "normal";
            CurrentLevelName = "shell_back_level";
            StartTransition(code);
            for (int i = 0; i < 5; ++i) Frame(20);
            // The check has to fall before the switch: once the level's nodes exist they may load
            // the pictures themselves, and a pass would no longer show that they were readied
            // ahead.
            ASSERT_TRUE(IsTransitionStarting()) << "still covering";
            const bool level = code == T::kMapToLevel;
            // Loading and readying are checked apart: a picture can be in memory while the device
            // has not yet been asked for its copy.
            EXPECT_EQ(picture->IsLoaded(), level) << name << " " << TransitionCode(code);
            EXPECT_EQ(std::count(fake->readied.begin(), fake->readied.end(), picture->GetHandle()) > 0, level)
                << name << " " << TransitionCode(code);
            RunToEnd();
        }
    }
}

// A screen loaded under the clouds lets the device copies of the pictures
// the closed screen leaves loaded go at the switch, and not the next
// screen's; a fade changes nothing.
TEST_F(ShellTransitionTest, AScreenLoadedUnderTheCloudsLetsTheLastOnesPicturesGo) {
    CurrentLevelMode = "normal";
    const unsigned char pixel[4] = {255, 255, 255, 255};
    ASSERT_TRUE(stbi_write_png((scratch + "/pic.png").c_str(), 1, 1, 4, pixel, 4));
    ASSERT_EQ(tern_engine::Lua::GetEngineState()->DoString(
                  "TEXTURES.shell_left = { file = '" + scratch + "/pic.png', group = 'shell_left' }; " +
                  "TEXTURES.shell_board = { file = '" + scratch + "/pic.png', group = '100' }"),
              0);
    tern_engine::LoadTextureTable();
    // Loaded by hand to play the part of a picture that the map leaves behind. Its handle is kept
    // now and must not be 0, or the counts below would look for no real texture.
    tern_engine::LoadResourceGroup("shell_left");
    const HTEXTURE left = tern_engine::GetTexture("shell_left")->GetHandle();
    ASSERT_NE(left, 0u);
    for (const Transition code : {T::kMapToMainMenu, T::kMapToLevel}) {
        ResetScreens();
        ScreenOn(S::kMap);
        ScreenOn(S::kCity);
        fake->evicted.clear();
        StartTransition(code);
        // Stops just past the switch, which is where the copies are let go; before it the old
        // screen is still being drawn beneath the overlay.
        RunStartPhase();
        // The change to the main menu covers with the menu and map overlay instead of clouds, so
        // it serves as the case in which the picture must keep its copy.
        const bool clouds = code == T::kMapToLevel;
        EXPECT_EQ(std::count(fake->evicted.begin(), fake->evicted.end(), left) > 0, clouds) << TransitionCode(code);
        const HTEXTURE board = tern_engine::GetTexture("shell_board")->GetHandle();
        EXPECT_EQ(std::count(fake->evicted.begin(), fake->evicted.end(), board), 0) << TransitionCode(code);
        RunToEnd();
    }
}

// The city's pictures, which its nodes hold behind a level, let their
// device copies go at the switch to a level (not before: the clouds draw
// over the city until then); a transition that shows the city again asks
// its held pictures back while the picture is covered.
TEST_F(ShellTransitionTest, TheCitysPicturesGoBehindALevelAndComeBackBeforeItShows) {
    CurrentLevelMode = "normal";
    const unsigned char pixel[4] = {255, 255, 255, 255};
    ASSERT_TRUE(stbi_write_png((scratch + "/city.png").c_str(), 1, 1, 4, pixel, 4));
    ASSERT_EQ(tern_engine::Lua::GetEngineState()->DoString("TEXTURES.shell_city = { file = '" + scratch +
                                                           "/city.png', group = '300' }"),
              0);
    tern_engine::LoadTextureTable();
    const tern_engine::TextureRef city = tern_engine::GetTexture("shell_city");
    ASSERT_TRUE(city->Load());
    struct Case {
        Transition code;
        bool goes;
        bool asked_back;
    };
    // The level comes first on purpose: its switch lets the city's copy go, so the second round
    // asks back a picture that has really gone. The lists are cleared between the rounds, while
    // the texture stays loaded.
    for (const Case c : {Case{T::kMapToLevel, true, false}, Case{T::kMapToMainMenu, false, true}}) {
        ResetScreens();
        ScreenOn(S::kMap);
        ScreenOn(S::kCity);
        fake->evicted.clear();
        fake->readied_evicted_too.clear();
        StartTransition(c.code);
        // Three frames are 60 ms of the overlay's 100, far enough for the work done ahead and
        // still well before the switch.
        for (int i = 0; i < 3; ++i) Frame(20);
        ASSERT_TRUE(IsTransitionStarting()) << TransitionCode(c.code);
        EXPECT_EQ(std::count(fake->evicted.begin(), fake->evicted.end(), city->GetHandle()), 0)
            << TransitionCode(c.code) << ": still drawn under the clouds";
        EXPECT_EQ(std::count(fake->readied_evicted_too.begin(), fake->readied_evicted_too.end(), city->GetHandle()) > 0,
                  c.asked_back)
            << TransitionCode(c.code);
        RunStartPhase();
        EXPECT_EQ(std::count(fake->evicted.begin(), fake->evicted.end(), city->GetHandle()) > 0, c.goes)
            << TransitionCode(c.code);
        RunToEnd();
    }
}

// While the picture is covered, the next screen's parts are built one a
// frame, and none is asked for once none is left.
TEST_F(ShellTransitionTest, PartsAheadAreBuiltOneAFrameWhileCovering) {
    // Static because a lambda can become a plain function pointer only if it captures nothing.
    // They are set again in the test body, since statics keep their values when the test is
    // repeated in one process.
    static int calls, left;
    calls = 0;
    left = 3;
    bool (*const floor_parts)(Transition) = TransitionPartAhead;
    // The hook builds one part and returns whether more are left. With left starting at 3 it
    // answers true, true, false (left is 2, 1, 0), so a fourth call would mean that the false was
    // ignored. The comma discards the count and returns the comparison.
    TransitionPartAhead = [](Transition) { return ++calls, --left > 0; };
    ScreenOn(S::kMap);
    ScreenOn(S::kCity);
    StartTransition(T::kMapToLevel);
    EXPECT_EQ(calls, 0) << "nothing in the frame that starts it";
    Frame(20);
    EXPECT_EQ(calls, 1);
    Frame(20);
    EXPECT_EQ(calls, 2);
    RunStartPhase();
    EXPECT_EQ(calls, 3);
    RunToEnd();
    EXPECT_EQ(calls, 3);
    // The hook is a global that SetUp does not set, so it is put back by hand. The checks above
    // are EXPECT and not ASSERT, so a failed one still reaches this line.
    TransitionPartAhead = floor_parts;
}

// Three separate runs, with the screens reset between them. The trophy room and the olive scene
// each record where they were opened from, and the intro moves from its logos to its loading;
// these fields are written by the switch, not by the caller.
TEST_F(ShellTransitionTest, ScreenFieldsWrittenBySwitches) {
    ScreenOn(S::kMainMenu);
    StartTransition(T::kMainMenuToOlive);
    RunToEnd();
    EXPECT_EQ(OliveSceneOrigin, 1) << "opened from the main menu";

    ResetScreens();
    ScreenOn(S::kLevel);
    StartTransition(T::kLevelToTreasures);
    RunToEnd();
    EXPECT_EQ(TrophyRoomOrigin, 4);

    ResetScreens();
    ScreenOn(S::kIntro);
    A13LogoPhase = true;
    StartTransition(T::kLogosEnd);
    RunToEnd();
    EXPECT_FALSE(A13LogoPhase);
    EXPECT_TRUE(A13LoadingPhase) << "the switch starts the loading";
}

// The save point and the gold start at values a new game could not have, so that the reset shows.
// The profile is read right after the switch, which is where it is rewritten.
TEST_F(ShellTransitionTest, NewGameStartsFromItsSavePoint) {
    CurrentProfile.save_point = "ch_05_level_03";
    CurrentProfile.gold = 12345;
    ScreenOn(S::kMainMenu);
    StartTransition(T::kMainMenuToNewGame);
    RunStartPhase();
    EXPECT_EQ(CurrentProfile.save_point, "ch_01_level_01_2");
    EXPECT_EQ(CurrentProfile.gold, 0) << "a new lap starts over (no game script: no start gold)";
    EXPECT_TRUE(IsScreenActive(S::kMap));
    EXPECT_FALSE(IsScreenActive(S::kMainMenu));
}

TEST_F(ShellTransitionTest, ChapterFinishedAtOnce) {
    // The last chapter takes another way than the rest: it goes through the final comic. The
    // comic's script ends at its first step, so RunToEnd already finds the main menu open; chapter
    // 3 stands for the others and lands on the map.
    for (int chapter : {kLastChapter, 3}) {
        ResetScreens();
        ScreenOn(S::kMap);
        ScreenOn(S::kCity);
        CurrentProfile.chapter = chapter;
        StartTransition(T::kFinishChapterAtOnce);
        RunToEnd();
        if (chapter == kLastChapter) {
            // The final comic ends at once, on the main menu.
            EXPECT_EQ(ActiveScreens(), (std::vector<Screen>{S::kMainMenu, S::kCity})) << "the last chapter ends through the final comic";
        } else {
            EXPECT_EQ(ActiveScreens(), (std::vector<Screen>{S::kMap, S::kCity})) << "back to the map";
        }
    }
}

TEST_F(ShellTransitionTest, QuitEndsTheProgramAfterItsFade) {
    ScreenOn(S::kMainMenu);
    StartTransition(T::kQuit);
    EXPECT_EQ(OverlayId(), "trans_fadein");
    int frames = 0;
    bool ended = false;
    // Frame returns true in the frame that ends the program. The limit of 50 keeps a quit that
    // never comes from looping for good, and the lower bound below shows that the program does not
    // end before the overlay's 100 ms are over, which takes at least five frames.
    while (!ended && frames < 50) {
        ended = Frame(20);
        ++frames;
        if (!ended) {
            EXPECT_TRUE(IsTransitionStarting()) << "the fade runs until the frame that ends the program";
        }
    }
    EXPECT_TRUE(ended);
    EXPECT_GE(frames * 20, testing_support::kOverlayMs);
    EXPECT_FALSE(IsTransitionRunning()) << "no end phase";
}

TEST_F(ShellTransitionTest, AnOverlayWithoutEffectEndsItsPhaseAtOnce) {
    // The descriptor is gone: the factory answers with a plain node, which
    // would otherwise keep input blocked for good.
    tern_engine::Lua::GetEngineState()->DoString("NODES.trans_cloud_start_3 = nil; NODES.trans_cloud_end_3.fx = nil");
    ScreenOn(S::kHeroGallery);
    StartTransition(T::kHeroGalleryToMainMenu);
    // The first notice is there before a single frame has run, so it comes from StartTransition;
    // the second one needs the frame that switches the screens and puts up the end overlay.
    EXPECT_EQ(CountLogLines("transition overlay [trans_cloud_start_3] has no effect"), 1);
    Frame();
    EXPECT_EQ(CountLogLines("transition overlay [trans_cloud_end_3] has no effect"), 1);
    EXPECT_FALSE(IsTransitionRunning()) << "both phases over in one frame";
    EXPECT_TRUE(IsScreenActive(S::kMainMenu));
}

TEST_F(ShellTransitionTest, EventsTellWhichScreensAreUpAndWhenTheChangeIsOver) {
    ScreenOn(S::kHeroGallery);
    // The second call is meant: it must leave no further line in the log, which is counted below.
    ScreenOn(S::kHeroGallery);
    StartTransition(T::kHeroGalleryToMainMenu);
    RunToEnd();
    std::vector<std::string> told;
    // The events are read back from the log's own lines, and the four kinds about screens and
    // transitions are picked out so that others in between do not shift the positions checked
    // below.
    for (const EventLine& e : testing_support::ToldEvents(LogLines())) {
        if (e.event == Event::kScreenOn || e.event == Event::kScreenOff || e.event == Event::kTransitionStarted ||
            e.event == Event::kTransitionFinished) {
            told.push_back(std::string(EventName(e.event)) + " " + e.ArgumentsFrom(0));
        }
    }
    // Fatal on purpose, as front(), back() and told[1] need entries to read. Five is the least:
    // the gallery on, the start, the gallery off, the main menu on and the finish.
    ASSERT_GE(told.size(), 5u);
    EXPECT_EQ(told.front(), "screen_on hero_gallery");
    EXPECT_EQ(std::count(told.begin(), told.end(), "screen_on hero_gallery"), 1)
        << "a screen already on is not told twice";
    EXPECT_EQ(told[1], "transition_started hero_gallery_to_main_menu");
    EXPECT_EQ(told.back(), "transition_finished hero_gallery_to_main_menu");
    // Both events have to exist before their places are compared, since a missing one gives end()
    // and could make the order look right.
    const auto off = std::find(told.begin(), told.end(), "screen_off hero_gallery");
    const auto menu = std::find(told.begin(), told.end(), "screen_on main_menu");
    EXPECT_TRUE(off != told.end() && menu != told.end() && off < menu) << "switched behind the cover";

    const size_t events = testing_support::ToldEvents(LogLines()).size();
    // The same change is run again with the level raised to notice, and the number of events has
    // to stay as it was. The level is global, so it is set back to debug before the final check.
    tern_engine::EngineConfig.log_level = tern_engine::LOG_NOTICE;
    ScreenOff(S::kMainMenu);
    ScreenOn(S::kHeroGallery);
    StartTransition(T::kHeroGalleryToMainMenu);
    RunToEnd();
    tern_engine::EngineConfig.log_level = tern_engine::LOG_DEBUG;
    EXPECT_EQ(testing_support::ToldEvents(LogLines()).size(), events) << "nothing below the configured level";
}

TEST_F(ShellTransitionTest, ChangingPlayerLogsAndTakesTheirSettings) {
    // The play log is switched on first, because the line about the new player is looked for in
    // its file.
    SetGameplayLogOn(true);
    ProfileList.active_num = 2;
    ProfileList.is_live[2] = true;
    ProfileList.name[2] = "Ann";
    // The volumes are set in the game's options and expected in the engine's config, so the switch
    // has to carry them across. They are read after the start phase, when that has happened.
    GameOptions.sound_volume = 30;
    GameOptions.music_volume = 70;
    ScreenOn(S::kMap);
    StartTransition(T::kChangePlayer);
    RunStartPhase();
    EXPECT_NE(ReadFile(Storage() + "/gameplay.log").find("\n\n********** CHANGE PLAYER - Ann **********\n\n"),
              std::string::npos);
    EXPECT_EQ(tern_engine::EngineConfig.sound_volume, 30);
    EXPECT_EQ(tern_engine::EngineConfig.music_volume, 70);
    EXPECT_EQ(ActiveScreens(), (std::vector<Screen>{S::kMap})) << "the screens stay";
}

TEST_F(ShellTransitionTest, LevelSkipChordsNeedCheats) {
    // Any chapter but the last would do; it keeps the chapter skip away from the final comic.
    CurrentProfile.chapter = 3;
    // Right goes down in the same frame as the other two and comes up a frame earlier, so that the
    // next call counts as a new press. The two frames take 32 ms, less than the overlay's 100, so
    // a transition that was started is still there to be checked afterwards.
    auto press_chord = [this](int key) {
        fake->SetKeyDown(HGEK_SHIFT, true);
        fake->SetKeyDown(key, true);
        fake->SetKeyDown(HGEK_RIGHT, true);
        Frame();
        fake->SetKeyDown(HGEK_RIGHT, false);
        Frame();
        fake->SetKeyDown(HGEK_SHIFT, false);
        fake->SetKeyDown(key, false);
    };
    ScreenOn(S::kMap);
    ScreenOn(S::kCity);
    for (int key : {HGEK_S, HGEK_A}) {
        press_chord(key);
        EXPECT_FALSE(IsTransitionRunning()) << "a stray chord skips nothing";
    }
    DebugSwitches.is_cheats = true;
    press_chord(HGEK_A);
    EXPECT_EQ(GetTransition(), T::kWinLevelAtOnce);
    // The first skip has to be over before the second chord, or its request would be dropped as
    // one made during a running transition.
    RunToEnd();
    press_chord(HGEK_S);
    EXPECT_EQ(GetTransition(), T::kFinishChapterAtOnce);
}

}  // namespace
