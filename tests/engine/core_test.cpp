/*
 * Starts the engine on the fake HGE in a scratch folder, lets it run or fail, shuts it down, and
 * then judges it by return values, by the state the fake recorded and by the game.log and
 * config.lua left in the storage folder. CoreTest writes two Lua scripts and registers a frame
 * callback before each test, and a test may alter these before it calls StartEngine. A test that
 * starts the engine again first shuts it down, calls ResetEngineForTests and registers the game
 * name and callback anew. The frame averages and the choice of folder are tested by direct calls,
 * without StartEngine.
 */
#include <gtest/gtest.h>

#include <stb/stb_image_write.h>

#include <filesystem>

#include "engine/tern_config.h"
#include "engine/tern_core.h"
#include "engine/tern_lua.h"
#include "engine/tern_texture.h"
#include "platform/os.h"
#include "tests/support/engine_fixture.h"

using namespace tern_engine;
namespace fs = std::filesystem;

namespace {
bool g_frame_said_exit = false;
// A global outlives the fixture object, so SetUp puts it back to 0; otherwise a later test would
// reach the limit in CountFrames too early.
int g_frames = 0;
// The third call asks for the exit through RequestExit while the return value stays false, so
// RunMainLoop ends after three frames by the request alone.
bool CountFrames() {
    ++g_frames;
    if (g_frames >= 3) RequestExit();
    return g_frame_said_exit;
}

class CoreTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_frames = 0;
        // The escapes are undone twice: C++ turns the four backslashes into two and Lua turns
        // those into one, so dir_gamedata holds gd and a single backslash.
        WriteFile(scratch + "/tern_engine.lua", "dir_gamedata = 'gd\\\\'");
        WriteFile(scratch + "/tern_title.lua", "TITLE = { title = 'Test Game', version = '2.5', copyright = '(c) us' }");
        SetGameName("Test Game");
        SetFrameFunc(CountFrames);
    }
    // The last path part must equal the name given to SetGameName, since the engine's storage
    // folder is compared with this string.
    std::string Storage() const { return scratch + "/home/Quillfen/Test Game"; }
};
}  // namespace

TEST_F(CoreTest, StartRunAndShutDown) {
    ASSERT_TRUE(StartEngine(nullptr));
    fake = platform::FakeHge::Instance();
    EXPECT_EQ(GetStorageDir(), Storage());
    EXPECT_STREQ(fake->System_GetState(HGE_TITLE), "Test Game");
    EXPECT_TRUE(RunMainLoop());
    EXPECT_EQ(g_frames, 3);
    ShutdownEngine();

    // Read only after ShutdownEngine, because the averages checked below are written at shut-down.
    const std::string log = ReadFile(Storage() + "/game.log");
    EXPECT_NE(log.find("Test Game v.2.5\npowered by tern_engine v.0.1\n(c) us\n"), std::string::npos);
    // The whole suffix is compared, number included, so a change to the position reported by
    // tern_core fails this line.
    EXPECT_NE(log.find("| Debug     | storage dir : " + Storage() + ". | at tern_core:258"), std::string::npos);
    EXPECT_NE(log.find("| Notice    | average update time: "), std::string::npos);
    EXPECT_NE(log.find("| Notice    | average FPS: "), std::string::npos);
    // rfind with a start position of 0 can match only at the beginning, so this is a starts-with
    // check.
    EXPECT_EQ(ReadFile(Storage() + "/config.lua").rfind("CONFIG = {\n", 0), 0u);
}

// The program's work beside the window's opening runs after the engine
// script (it reads its globals) and is done when StartEngine returns; what
// it throws comes out of StartEngine.
TEST_F(CoreTest, WindowOpeningWorkRunsAfterTheEngineScriptAndIsWaitedFor) {
    std::string seen;
    // The lambda writes to a local by reference, which is sound only because StartEngine waits for
    // the work before it returns.
    SetWindowOpeningWork([&seen] { seen = Lua::GetEngineState()->GetGlobal("dir_gamedata").ToString(); });
    ASSERT_TRUE(StartEngine(nullptr));
    EXPECT_EQ(seen, "gd\\");
    ShutdownEngine();

    // The second half needs a fresh engine; the game name and the callback are registered again
    // after the reset.
    ResetEngineForTests();
    SetGameName("Test Game");
    SetFrameFunc(CountFrames);
    SetWindowOpeningWork([] { Lua::RaiseDataError("a table the work lacks"); });
    EXPECT_THROW(StartEngine(nullptr), Lua::Error);
    // Shut-down is called after a start that threw as well, so the engine is not left half started
    // for the next test.
    ShutdownEngine();
}

TEST_F(CoreTest, StartUpFailures) {
    // Takes away the callback that SetUp registered, which leaves this as the only thing wrong
    // with the start.
    SetFrameFunc(nullptr);
    EXPECT_FALSE(StartEngine(nullptr));
    ShutdownEngine();
    EXPECT_NE(ReadFile(Storage() + "/game.log").find("| Critical  | frame function not set. | at tern_core:248"),
              std::string::npos);
    // The shut-down averages of a run without frames are 0, not a division by zero.
    EXPECT_NE(ReadFile(Storage() + "/game.log").find("average FPS: 0."), std::string::npos);

    ResetEngineForTests();
    SetGameName("Test Game");
    SetFrameFunc(CountFrames);
    // The title script is still there, so the failure comes from the engine script alone.
    fs::remove(scratch + "/tern_engine.lua");
    EXPECT_FALSE(StartEngine(nullptr));
    ShutdownEngine();
    EXPECT_NE(ReadFile(Storage() + "/game.log").find("| Critical  | can't load engine config file."),
              std::string::npos);
}

TEST_F(CoreTest, MissingTitleKeepsTheDefault) {
    // Unlike the engine script, the title script is optional: the start succeeds and the window
    // gets the built-in title.
    fs::remove(scratch + "/tern_title.lua");
    ASSERT_TRUE(StartEngine(nullptr));
    EXPECT_STREQ(platform::FakeHge::Instance()->System_GetState(HGE_TITLE), "\"Tern\" engine");
    ShutdownEngine();
}

TEST_F(CoreTest, SecondCopyRefusesToStart) {
    // The lock is taken on the storage folder before any engine has run, so the test has to make
    // that folder itself.
    platform::MakeDirs(Storage());
    platform::InstanceLock other;
    // flock locks belong to the open file, so a second open in this process
    // behaves as another copy would.
    ASSERT_EQ(other.Acquire(Storage(), "Test Game"), platform::InstanceLock::Acquired);
    EXPECT_FALSE(StartEngine(nullptr));
    ShutdownEngine();
    // With the lock given back, the same start must succeed, which shows that the refusal came
    // from the lock and not from the set-up.
    other.Release();
    ResetEngineForTests();
    SetGameName("Test Game");
    SetFrameFunc(CountFrames);
    EXPECT_TRUE(StartEngine(nullptr));
    ShutdownEngine();
}

TEST_F(CoreTest, FrameCallbackOrderAndFocus) {
    ASSERT_TRUE(StartEngine(nullptr));
    fake = platform::FakeHge::Instance();
    // 0.0169 s is 16.9 ms, and the expected 16 shows that the fraction is cut off; rounding would
    // give 17.
    fake->frame_delta = 0.0169f;
    fake->StepFrame();
    EXPECT_EQ(GetFrameDeltaMs(), 16);
    // The config and HGE are made to disagree on purpose: the config says full screen while HGE is
    // windowed, and one frame must bring the config into line.
    EngineConfig.fullscreen = true;
    fake->System_SetState(HGE_WINDOWED, true);
    fake->StepFrame();
    EXPECT_FALSE(EngineConfig.fullscreen) << "the frame takes the window mode from HGE";
    // The handlers that the engine registered are read back from the fake and called directly, as
    // HGE would call them.
    EXPECT_TRUE(fake->System_GetState(HGE_GFXRESTOREFUNC)());
    EXPECT_TRUE(fake->System_GetState(HGE_EXITFUNC)());
    EXPECT_TRUE(fake->System_GetState(HGE_FULLSCREENSWITCHFUNC)());
    fake->System_GetState(HGE_FOCUSLOSTFUNC)();
    EXPECT_FALSE(IsAppActive());
    fake->System_GetState(HGE_FOCUSGAINFUNC)();
    EXPECT_TRUE(IsAppActive());
    ShutdownEngine();
}

TEST_F(CoreTest, WindowIsCentredWhenLeavingFullScreen) {
    ASSERT_TRUE(StartEngine(nullptr));
    fake = platform::FakeHge::Instance();
    EngineConfig.screen_width = 1024;
    EngineConfig.screen_heigth = 768;
    // The odd width tests the division: (1281 - 1024) / 2 is 128.5 and becomes 128, while (1024 -
    // 768) / 2 is exactly 128.
    fake->work_width = 1281;
    fake->work_height = 1024;
    SetFullscreen(false);
    EXPECT_EQ(fake->window_pos, std::make_pair(128, 128));
    EXPECT_TRUE(fake->System_GetState(HGE_WINDOWED));
    TakeSnapshot("");
    EXPECT_EQ(fake->snapshots.back(), "");
    ShutdownEngine();
}

// config.lua is the user's to edit: a window size the screen cannot take
// must neither stop every start nor be written back.
TEST_F(CoreTest, ImpossibleWindowSizeFallsBackToTheGamesSize) {
    // One size is too large and one is zero or negative; each gives its own reason in the log.
    struct Case {
        int width, height;
        const char* reason;
    } cases[] = {{100000, 768, "Window is too large."}, {0, -5, "no such size"}};
    for (const Case& c : cases) {
        ResetEngineForTests();
        SetGameName("Test Game");
        SetFrameFunc(CountFrames);
        SetDefaultConfig();
        // Set before the start, this is the game's own size, to which the engine must return when
        // config.lua holds an impossible one.
        EngineConfig.screen_width = 1024;
        EngineConfig.screen_heigth = 768;
        platform::MakeDirs(Storage());
        WriteFile(Storage() + "/config.lua", "CONFIG = { screen_width = " + std::to_string(c.width) +
                                                 "; screen_heigth = " + std::to_string(c.height) + "; }");
        ASSERT_TRUE(StartEngine(nullptr)) << c.reason;
        fake = platform::FakeHge::Instance();
        EXPECT_EQ(fake->System_GetState(HGE_SCREENWIDTH), 1024);
        EXPECT_EQ(fake->System_GetState(HGE_SCREENHEIGHT), 768);
        ShutdownEngine();
        const std::string expected = "| Error     | can't open a window of " + std::to_string(c.width) + " x " +
                                     std::to_string(c.height) + " (" + c.reason + "): 1024 x 768 used.";
        EXPECT_NE(ReadFile(Storage() + "/game.log").find(expected), std::string::npos) << expected;
        // The saved file must hold the size really used, or the next start would meet the same bad
        // values again.
        const std::string saved = ReadFile(Storage() + "/config.lua");
        EXPECT_NE(saved.find("screen_width = 1024;\nscreen_heigth = 768;"), std::string::npos) << saved;
    }
}

// The first screen's picture is read, and its decode started, before the
// window opens; a name without a texture is passed over without a word.
TEST_F(CoreTest, StartupTexturesLoadBeforeTheWindowOpens) {
    // One opaque white RGBA pixel; the last argument of stbi_write_png below is the row length, 1
    // pixel of 4 bytes.
    const unsigned char white[4] = {255, 255, 255, 255};
    ASSERT_TRUE(stbi_write_png((scratch + "/first.png").c_str(), 1, 1, 4, white, 4));
    // This replaces the script from SetUp, so dir_gamedata has to be set again beside the
    // textures.
    WriteFile(scratch + "/tern_engine.lua",
              "dir_gamedata = 'gd\\\\'\n"
              "TEXTURES = { first = { file = '" + scratch + "/first.png', group = '9901' },"
              " later = { file = '" + scratch + "/first.png' } }");
    SetStartupTextures({"first", "no_such_texture"});
    ASSERT_TRUE(StartEngine(nullptr));
    fake = platform::FakeHge::Instance();
    EXPECT_TRUE(GetTexture("first")->IsLoaded());
    EXPECT_FALSE(GetTexture("later")->IsLoaded()) << "only the named ones";
    // Each record pairs a texture handle with a flag telling whether the window was up when the
    // decode was asked for.
    ASSERT_EQ(fake->decodes_ahead.size(), 1u);
    EXPECT_EQ(fake->decodes_ahead[0].first, GetTexture("first")->GetHandle());
    EXPECT_FALSE(fake->decodes_ahead[0].second) << "asked before the window was up";
    ShutdownEngine();
    EXPECT_EQ(ReadFile(Storage() + "/game.log").find("no_such_texture"), std::string::npos);
}

// In the last case 30 / 10 gives 3 ms of update and 20 / 10 gives 2 ms of render, so a frame takes
// 5 ms and the rate is 1000 / 5 = 200. Ten frames that took no measurable time give a rate of 0,
// not infinity.
TEST(FrameAverages, NeverDivideByZero) {
    struct Case {
        int frames, update, render;
        float u, r, fps;
    } cases[] = {{0, 0, 0, 0, 0, 0}, {10, 0, 0, 0, 0, 0}, {10, 30, 20, 3, 2, 200}};
    for (const Case& c : cases) {
        const FrameAverages a = ComputeFrameAverages(c.frames, c.update, c.render);
        EXPECT_FLOAT_EQ(a.update_ms, c.u);
        EXPECT_FLOAT_EQ(a.render_ms, c.r);
        EXPECT_FLOAT_EQ(a.fps, c.fps);
    }
}

class StorageTest : public testing_support::EngineTest {};

TEST_F(StorageTest, ChoosingTheFolder) {
    // The data home and every level under it are made as needed.
    EXPECT_EQ(ChooseStorageDir(scratch + "/a/b", "G", false), scratch + "/a/b/Quillfen/G");
    EXPECT_TRUE(fs::is_directory(scratch + "/a/b/Quillfen/G"));
    // Without a data home, or when asked, the local fallback is used and made.
    EXPECT_EQ(ChooseStorageDir("", "G", false), "./userdata");
    // The returned path is relative, yet the folder is looked for under scratch, so the test
    // relies on scratch being the working directory.
    EXPECT_TRUE(fs::is_directory(scratch + "/userdata"));
    // Removed so that the next call has to make the folder again instead of finding it.
    fs::remove_all(scratch + "/userdata");
    EXPECT_EQ(ChooseStorageDir(scratch + "/a/b", "G", true), "./userdata");
    EXPECT_TRUE(fs::is_directory(scratch + "/userdata"));
    // A data home that cannot be made falls back as well.
    WriteFile(scratch + "/file", "x");
    // The parent is a regular file, so no folder can be created beneath it.
    EXPECT_EQ(ChooseStorageDir(scratch + "/file/sub", "G", false), "./userdata");
}
