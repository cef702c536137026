/*
 * Checks how a log line is put together and which lines reach the log file. FormatLogLine is
 * tested on its own with times in milliseconds; the file tests go through Log, LogFormat and
 * WriteLogLine and read game.log back from the scratch directory. The level comes from the global
 * EngineConfig, so a test that changes it has to put it back.
 */
#include <gtest/gtest.h>

#include "engine/tern_config.h"
#include "engine/tern_log.h"
#include "engine/tern_log_level.h"
#include "tests/support/engine_fixture.h"

using tern_engine::FormatLogLine;

TEST(LogLine, StampLevelAndSource) {
    struct Case {
        // The stamp is hours, minutes, seconds and four digits of milliseconds: 3725042 ms is
        // 3600000 + 2 x 60000 + 5 x 1000 + 42, so 01:02:05:0042. Hours do not wrap at a day, and a
        // message with percent signs passes through as it is.
        int ms, level;
        std::string message, expected;
    } cases[] = {
        {0, 0, "hello", "00:00:00:0000 | Debug     | hello. | at src:7"},
        {3725042, 2, "x", "01:02:05:0042 | Warning   | x. | at src:7"},
        {65042, 2, "something wrong with config file",
         "00:01:05:0042 | Warning   | something wrong with config file. | at src:7"},
        {100 * 3600000, 1, "m", "100:00:00:0000 | Notice    | m. | at src:7"},
        {1, 4, "m", "00:00:00:0001 | Critical  | m. | at src:7"},
        {5, 3, "", "00:00:00:0005 | Error     | . | at src:7"},
        {5, 3, "100% of %1% and %s", "00:00:00:0005 | Error     | 100% of %1% and %s. | at src:7"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatLogLine(c.ms, c.level, "src", 7, c.message), c.expected) << c.message;
    }
}

class LogFileTest : public testing_support::EngineTest {};

TEST_F(LogFileTest, LinesReachTheFileUnchanged) {
    AttachFake();
    // Fixes the stamp: 1.5 s shows as 00:00:01:0500.
    fake->SetTime(1.5f);
    tern_engine::Log(tern_engine::LOG_ERROR, "tern_lua", 12, "bad %n %s %d");
    tern_engine::WriteLogLine("banner %d\nsecond");
    // Two placeholders and one argument: boost::format throws when such a format is turned into
    // text.
    tern_engine::LogFormat(tern_engine::LOG_NOTICE, "tern_core", 3, boost::format("%1% and %2%") % 1);
    const std::string text = ReadFile(scratch + "/game.log");
    EXPECT_NE(text.find("00:00:01:0500 | Error     | bad %n %s %d. | at tern_lua:12\n"), std::string::npos);
    EXPECT_NE(text.find("banner %d\nsecond\n"), std::string::npos);
    // A format fed too few arguments is logged, not thrown.
    EXPECT_NE(text.find("| Notice    | malformed log message"), std::string::npos);
}

TEST_F(LogFileTest, LinesBelowTheConfiguredLevelAreNotWritten) {
    AttachFake();
    tern_engine::EngineConfig.log_level = tern_engine::LOG_NOTICE;
    EXPECT_FALSE(tern_engine::LogEnabled(tern_engine::LOG_DEBUG));
    EXPECT_TRUE(tern_engine::LogEnabled(tern_engine::LOG_NOTICE));
    tern_engine::Log(tern_engine::LOG_DEBUG, "src", 1, "quiet");
    // Not even rendered: a broken format below the level leaves no line.
    tern_engine::LogFormat(tern_engine::LOG_DEBUG, "src", 2, boost::format("%1% %2%") % 1);
    tern_engine::Log(tern_engine::LOG_NOTICE, "src", 3, "loud");
    tern_engine::WriteLogLine("banner");
    // Puts the shared configuration back before the checks; the last of them relies on the default
    // level.
    tern_engine::SetDefaultConfig();
    EXPECT_EQ(CountLogLines("quiet"), 0);
    EXPECT_EQ(CountLogLines("malformed"), 0);
    EXPECT_EQ(CountLogLines("| Notice    | loud"), 1);
    EXPECT_EQ(CountLogLines("banner"), 1) << "the start-up banner has no level";
    EXPECT_TRUE(tern_engine::LogEnabled(tern_engine::LOG_DEBUG)) << "everything is written by default";
}
