/*
 * Checks how the engine's settings travel between the global EngineConfig and config.lua in the
 * scratch folder. A test sets the global or writes the file by hand, calls SaveConfig or
 * LoadConfig, and looks at the other side, at the log, or at the backup and the set-aside file. As
 * the global outlives each call, tests put the defaults back before a load wherever old values
 * could pass for loaded ones.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "engine/tern_config.h"
#include "tests/support/engine_fixture.h"

using namespace tern_engine;

namespace {
class ConfigTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AttachFake();
    }
    std::string Path() const { return scratch + "/config.lua"; }
};
}  // namespace

TEST_F(ConfigTest, SavedFileReadsBack) {
    // The last member, the log level, is not given here, and the expected text has no line for it.
    EngineConfig = {1024, 768, 16, true, true, 40, 70, 1280, 1024};
    SaveConfig();
    EXPECT_EQ(ReadFile(Path()),
              "CONFIG = {\nscreen_width = 1024;\nscreen_heigth = 768;\nscreen_bpp = 16;\nfullscreen = 1;\n"
              "custom_cursor = 1;\nsound_volume = 40;\nmusic_volume = 70;\nfullscreen_width = 1280;\n"
              "fullscreen_height = 1024;\n};\n");
    // Without this the comparisons below would pass even if LoadConfig read nothing.
    SetDefaultConfig();
    LoadConfig();
    EXPECT_EQ(EngineConfig.screen_width, 1024);
    EXPECT_EQ(EngineConfig.screen_heigth, 768);
    EXPECT_EQ(EngineConfig.screen_bpp, 16);
    EXPECT_TRUE(EngineConfig.fullscreen);
    EXPECT_TRUE(EngineConfig.custom_cursor);
    EXPECT_EQ(EngineConfig.sound_volume, 40);
    EXPECT_EQ(EngineConfig.music_volume, 70);
    EXPECT_EQ(EngineConfig.fullscreen_width, 1280);
    EXPECT_EQ(EngineConfig.fullscreen_height, 1024);
}

TEST_F(ConfigTest, FullScreenSizeIsWrittenOnlyWhenBothAreSet) {
    EngineConfig.fullscreen_width = 1024;
    // -1 stands for a size that is not set. One half of the pair is no use alone, so the valid
    // width is left out as well.
    EngineConfig.fullscreen_height = -1;
    SaveConfig();
    const std::string text = ReadFile(Path());
    EXPECT_EQ(text.find("fullscreen_width"), std::string::npos);
    // The closing brace must still be the last thing in the file when the optional lines are
    // skipped.
    EXPECT_EQ(text.rfind("};\n"), text.size() - 3);
}

TEST_F(ConfigTest, FirstStartKeepsTheDefaults) {
    EngineConfig.screen_width = 1024;
    // No file has been written yet: the load logs an error and a warning, and leaves the global as
    // it was.
    LoadConfig();
    EXPECT_EQ(EngineConfig.screen_width, 1024);
    EXPECT_EQ(CountLogLines("| Error     | can't do lua file ["), 1);
    EXPECT_EQ(CountLogLines("| Warning   | something wrong with config file. | at tern_config:"), 1);
}

TEST_F(ConfigTest, HandWrittenFiles) {
    struct Case {
        const char* text;
        bool fullscreen;
        int bpp, fs_width, fs_height;
    } cases[] = {
        {"CONFIG = { fullscreen = 0; screen_bpp = 32; }", false, 32, -1, -1},
        {"CONFIG = { fullscreen = true; screen_bpp = 32; }", true, 32, -1, -1},
        {"CONFIG = { fullscreen = 1; }", true, 0, -1, -1},  // an absent key reads 0
        {"CONFIG = { fullscreen_width = 1280; }", false, 0, -1, -1},
        {"CONFIG = { fullscreen_width = 1280; fullscreen_height = 800 }", false, 0, 1280, 800},
    };
    for (const Case& c : cases) {
        // Each case starts from the defaults, so that nothing read in the case before shows
        // through. The full-screen sizes go together: with only the width in the file, both stay
        // at -1.
        SetDefaultConfig();
        WriteFile(Path(), c.text);
        LoadConfig();
        EXPECT_EQ(EngineConfig.fullscreen, c.fullscreen) << c.text;
        EXPECT_EQ(EngineConfig.screen_bpp, c.bpp) << c.text;
        EXPECT_EQ(EngineConfig.fullscreen_width, c.fs_width) << c.text;
        EXPECT_EQ(EngineConfig.fullscreen_height, c.fs_height) << c.text;
    }
}

TEST_F(ConfigTest, LogLevelIsKeptOnlyWhenSet) {
    struct Case {
        const char* text;
        int level;
    } cases[] = {
        {"CONFIG = { screen_width = 1024; }", 0},  // absent: the level stays
        {"CONFIG = { log_level = 2; }", 2},
        {"CONFIG = { log_level = 0; }", 0},
    };
    for (const Case& c : cases) {
        SetDefaultConfig();
        WriteFile(Path(), c.text);
        LoadConfig();
        EXPECT_EQ(EngineConfig.log_level, c.level) << c.text;
        SaveConfig();
        // A level of 0 is not written, even when the loaded file named it. Reading such a file
        // back still gives 0, since an absent level leaves the default in place.
        EXPECT_EQ(ReadFile(Path()).find("log_level") != std::string::npos, c.level != 0) << c.text;
        SetDefaultConfig();
        LoadConfig();
        EXPECT_EQ(EngineConfig.log_level, c.level) << c.text << " read back";
    }
    SetDefaultConfig();
}

TEST_F(ConfigTest, FileIsDataNotCode) {
    // The call stands before the assignment, so a loader that ran the text would create the pwned
    // file. The file is refused as a whole: the width of 1 after the call is not taken either.
    WriteFile(Path(), "os.execute('touch " + scratch + "/pwned') CONFIG = { screen_width = 1 }");
    EngineConfig.screen_width = 1024;
    LoadConfig();
    EXPECT_EQ(EngineConfig.screen_width, 1024);
    EXPECT_FALSE(std::ifstream(scratch + "/pwned").good());
    EXPECT_EQ(CountLogLines("something wrong with config file"), 1);
}

TEST_F(ConfigTest, SavingReplacesTheFileWhole) {
    WriteFile(Path(), "CONFIG = { screen_width = 640 }");
    EngineConfig.screen_width = 1024;
    SaveConfig();
    // "CONFIG = {" and its line break are 11 characters, so the new width is the first entry.
    EXPECT_EQ(ReadFile(Path()).find("screen_width = 1024;"), 11u);
    EXPECT_FALSE(std::ifstream(Path() + ".tmp").good()) << "no temporary file is left behind";
}

TEST_F(ConfigTest, BrokenOrHostileFileGoesAsideAndTheBackupIsRead) {
    EngineConfig = {1024, 768, 32, true, false, 40, 70, 1920, 1080};
    SaveConfig();
    // The two saves differ in this width alone, which tells the files apart: 1920 can only come
    // from the backup, 1600 only from the main file.
    EngineConfig.fullscreen_width = 1600;
    SaveConfig();  // the first version is now the backup
    // In turn: text that ends too early, a CONFIG that is no table, a table where a number
    // belongs, and a small program. Its 48 doublings make few tables but 2^48 paths through them,
    // too many to walk one by one.
    const char* const files[] = {
        "CONFIG = {",
        "CONFIG = 5",
        "CONFIG = { screen_width = {} }",
        "local x = {} for i = 1, 48 do x = { x, x } end CONFIG = x",
    };
    // The log grows over the whole test, so the expected count of this line rises by one with each
    // file.
    int kept = 0;
    for (const char* text : files) {
        SCOPED_TRACE(text);
        WriteFile(Path(), text);
        SetDefaultConfig();
        LoadConfig();
        EXPECT_EQ(EngineConfig.fullscreen_width, 1920) << "read from config.lua.bak";
        EXPECT_EQ(ReadFile(Path() + ".broken"), text);
        EXPECT_EQ(CountLogLines("| Warning   | kept the broken file [" + Path() + "] as [" + Path() + ".broken]"),
                  ++kept);
        // Cleared so that the next round's check can only find a copy made in that round.
        std::remove((Path() + ".broken").c_str());
    }
}
