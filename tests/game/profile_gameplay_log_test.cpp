/*
 * Checks that play-log text reaches gameplay.log only while the switch is on, lands after what the
 * file already holds, and is dropped without harm when the file can't be opened.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "game/profiles/gameplay_log.h"
#include "tests/game/profile_fixture.h"

using namespace game;

namespace {

class GameplayLogTest : public testing_support::ProfileTest {};

TEST_F(GameplayLogTest, WritesOnlyWhileSwitchedOn) {
    WriteGameplayLog("*** restart ***");
    EXPECT_FALSE(IsStored("gameplay.log"));

    Store("gameplay.log", "an earlier run\n");
    SetGameplayLogOn(true);
    WriteGameplayLog("\n##### ABORT GAME #####\n");
    WriteGameplayLog("- solve");
    SetGameplayLogOn(false);
    WriteGameplayLog("*** restart ***");
    // Each write adds a newline of its own, so a text that ends in one leaves a blank line.
    EXPECT_EQ(Stored("gameplay.log"), "an earlier run\n\n##### ABORT GAME #####\n\n- solve\n");
}

TEST_F(GameplayLogTest, UnopenableLogIsSkipped) {
    std::filesystem::create_directory(scratch + "/gameplay.log");
    SetGameplayLogOn(true);
    WriteGameplayLog("one");
    WriteGameplayLog("two");
    EXPECT_LE(CountLogLines("can't open the play log"), 1);
    EXPECT_TRUE(std::filesystem::is_directory(scratch + "/gameplay.log"));
}

}  // namespace
