// A player file that is well formed but holds values out of range: each
// such value becomes a sound one, with one Warning naming the file, the key
// and both values, and the file is saved with the sound value.
#include <gtest/gtest.h>

#include <cstdlib>

#include "game/profiles/game_scripts.h"
#include "game/profiles/profile_file.h"
#include "tests/game/profile_fixture.h"

using namespace game;

namespace {

// Three basic, one reserve, two extra and one final level in every chapter;
// the castle takes ten upgrades and knows one part.
const char kGameScript[] = R"lua(
m_common = { init_gold = 500, init_skips = 3 }
a26_castle = { max_upgrades = 10, castle_tower = { nodes_big = {} } }
levels_levels = {}
for c = 1, 8 do
    levels_levels["chapter_" .. c] = {
        level_basic = { { "b1", 10 }, { "b2", 10 }, { "b3", 10 } },
        level_reserve = { { "r1", 10 } },
        level_extra = { { "e1", 10 }, { "e2", 10 } },
        level_final = { { "f1", 10 } },
    }
end
)lua";

// Only three names exist here, so a replaced save point can be checked both ways: chapter 0 finds
// ch_01_level_01 and ch_01_level_03, while chapter 3 has no entry of its own and ends at default.
// Adding an entry for that chapter would change what its case expects.
const char kSavePoints[] = R"lua(
default = { events = {} }
ch_01_level_01 = { events = {} }
ch_01_level_03 = { events = {} }
)lua";

// Each test starts from one live player in slot 0 whose freshly saved file is the baseline. A case
// stores a changed copy of that text, loads it, and compares the file and the log afterwards.
class ProfileRangesTest : public testing_support::ProfileTest {
protected:
    // The scripts and level counts are in place before ResetProfile and SaveProfile run, since the
    // limits checked later come from them. The player's entry in ProfileList is also filled first,
    // so that the save goes to profile_0.lua, which is read back at the end.
    void SetUp() override {
        ProfileTest::SetUp();
        UseGameScript(kGameScript);
        ASSERT_EQ(MapScripts[5].DoString(kSavePoints), 0);
        // The counts repeat the script's three basic, one reserve and two extra levels for each
        // chapter. Both have to change together, because expected level numbers are worked out
        // from them.
        for (ChapterLevelCount& counts : ChapterLevelCounts) counts = {3, 1, 2};
        ProfileList.is_live[0] = true;
        ProfileList.name[0] = "Ann";
        ProfileList.slot[0] = 0;
        ProfileList.active_num = 0;
        ResetProfile();
        SaveProfile();
        new_player = Stored("profile_0.lua");
    }
    // The script state and the counts are globals that outlive the fixture object, so they are
    // emptied here, before the base fixture takes down the rest.
    void TearDown() override {
        MapScripts[5].Close();
        for (ChapterLevelCount& counts : ChapterLevelCounts) counts = {};
        ProfileTest::TearDown();
    }

    // Loads the file, then expects its saved form to hold `line` and the log
    // one Warning `warning` (nothing when empty).
    void Expect(const std::string& file, const std::string& line, const std::string& warning,
                const std::string& what) {
        // Store replaces the whole file, so nothing of an earlier case is left in it.
        Store("profile_0.lua", file);
        // The log still holds the lines of earlier cases, so both counts are taken before the load
        // and only the increase is judged.
        const int warnings = CountLogLines("is out of range");
        const int named = warning.empty() ? 0 : CountLogLines(warning);
        ASSERT_TRUE(LoadProfile()) << what;
        // There is no SaveProfile between the load and this look, so a changed value can only be
        // in the file because LoadProfile wrote it back. The search is for a piece of text, which
        // lets a case give just the start of a long list.
        EXPECT_NE(Stored("profile_0.lua").find(line), std::string::npos) << what << ": saved without " << line;
        if (warning.empty()) {
            EXPECT_EQ(CountLogLines("is out of range"), warnings) << what;
        } else {
            // Just the named Warning is counted, and it must come once. Others may come with it:
            // the trophy list with both int limits has two bad values, but its case names only the
            // first.
            EXPECT_EQ(CountLogLines(warning), named + 1) << what << ": no Warning " << warning;
        }
    }

    // The fixtures live in the corpus of the fuzz target that plays them.
    std::string Fixture(const std::string& name) const {
        // Without the variable the path is made from this source file's own: tests/game/x.cpp
        // becomes tests/data, and the step up from there leads to tests/fuzz/corpus/profile_play.
        // rfind cuts at the last "/game/", so a directory of that name higher up does no harm.
        const char* dir = std::getenv("TEST_DATA_DIR");
        std::string data = dir ? dir : std::string(__FILE__);
        if (!dir) data = data.substr(0, data.rfind("/game/")) + "/data";
        return ReadFile(data + "/../fuzz/corpus/profile_play/" + name);
    }

    // Text of the valid file saved in SetUp. Cases append to a copy of it, and it is never changed
    // itself.
    std::string new_player;
};

// The sound value is not simply the closest limit. A level_num of 9999 becomes 0, but 2147483647
// becomes 2 once level_common is 2, because the level counter decides. For an extra level the
// counter first loses the basic and reserve levels: level_common 5 gives 5 - 3 - 1 = 1.
TEST_F(ProfileRangesTest, EachFieldOutOfRangeBecomesTheNearestSoundValue) {
    struct Case {
        const char* edit;     // lines read after the new player's
        const char* line;     // in the file saved afterwards
        const char* warning;  // after "profile_0.lua: "
    };
    // Some bad values are chosen to look right. _G and string are tables in a Lua state with its
    // standard libraries, so finding a table by that name does not make it a save point.
    // max_upgrades is a key of a26_castle but holds a number, not a part. In the list { 4,12,4 }
    // both the 12 and the repeated 4 go, leaving { 4 }.
    const Case cases[] = {
        {"trophy = { -7,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1 };", "trophy = { -1,", "trophy[1] = -7 is out of range; -1"},
        {"trophy = { -1,99,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1 };", "trophy = { -1,2,", "trophy[2] = 99 is out of range; 2"},
        {"trophy = { -2147483648,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,2147483647 };", "trophy = { -1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,2 };",
         "trophy[1] = -2147483648 is out of range; -1"},
        {"level_num = 9999;", "level_num = 0;", "level_num = 9999 is out of range; 0"},
        {"level_num = -5;", "level_num = 0;", "level_num = -5 is out of range; 0"},
        {"level_common = 2; level_num = 2147483647;", "level_num = 2;", "level_num = 2147483647 is out of range; 2"},
        {"level_num = -2147483648;", "level_num = 0;", "level_num = -2147483648 is out of range; 0"},
        {"level_type = '';", "level_type = \"level_basic\";", "level_type = \"\" is out of range; \"level_basic\""},
        {"level_type = 'level_nowhere';", "level_type = \"level_basic\";",
         "level_type = \"level_nowhere\" is out of range; \"level_basic\""},
        {"level_type = 5;", "level_type = \"level_basic\";", "level_type = \"5\" is out of range; \"level_basic\""},
        // The level counter says which extra level; without one the nearest of the group.
        {"level_common = 5; level_type = 'level_extra'; level_num = 99;", "level_num = 1;",
         "level_num = 99 is out of range; 1"},
        {"level_type = 'level_final'; level_num = 3;", "level_num = 0;", "level_num = 3 is out of range; 0"},
        {"level_common = -3;", "level_common = 0;", "level_common = -3 is out of range; 0"},
        {"chapter = 40;", "chapter = 7;", "chapter = 40 is out of range; 7"},
        {"olive = 2147483647;", "olive = 7;", "olive = 2147483647 is out of range; 7"},
        {"olive = 9999;", "olive = 7;", "olive = 9999 is out of range; 7"},
        {"olive = -3;", "olive = 0;", "olive = -3 is out of range; 0"},
        // Not a save point of the city-map script: the current level's own.
        {"save_point = '_G';", "save_point = \"ch_01_level_01\";",
         "save_point = \"_G\" is out of range; \"ch_01_level_01\""},
        {"level_common = 2; level_num = 2; save_point = 'string';", "save_point = \"ch_01_level_03\";",
         "save_point = \"string\" is out of range; \"ch_01_level_03\""},
        {"chapter = 3; save_point = 'm_nothing';", "save_point = \"default\";",
         "save_point = \"m_nothing\" is out of range; \"default\""},
        {"castle_upgrade = 11;", "castle_upgrade = 10;", "castle_upgrade = 11 is out of range; 10"},
        {"castle_name = { 'castle_tower', 'max_upgrades' };", "castle_name = { \"castle_tower\",\"\",",
         "castle_name[2] = \"max_upgrades\" is out of range; \"\""},
        {"extra_levels = { 3 };", "extra_levels = { 2,", "extra_levels[1] = 3 is out of range; 2"},
        {"dif = 9;", "dif = 2;", "dif = 9 is out of range; 2"},
        {"mainmenu_castle_tip = -1;", "mainmenu_castle_tip = 0;", "mainmenu_castle_tip = -1 is out of range; 0"},
        {"build_variant = { 0,5 };", "build_variant = { 0,2,", "build_variant[2] = 5 is out of range; 2"},
        {"build_need_res_gold[1][2] = -5;", "build_need_res_gold = { {0,0,0},",
         "build_need_res_gold[1][2] = -5 is out of range; 0"},
        {"map_treasure[1][1] = 2;", "map_treasure = { {1,0,", "map_treasure[1][1] = 2 is out of range; 1"},
        {"supertime = 5;", "supertime = 1;", "supertime = 5 is out of range; 1"},
        {"options_sound_volume = 300;", "options_sound_volume = 100;", "options_sound_volume = 300 is out of range; 100"},
        {"options_music_volume = -1;", "options_music_volume = 0;", "options_music_volume = -1 is out of range; 0"},
        {"gold = -1;", "gold = 0;", "gold = -1 is out of range; 0"},
        {"castle_coins_draw = -2147483648;", "castle_coins_draw = 0;", "castle_coins_draw = -2147483648 is out of range; 0"},
        {"skips = -2;", "skips = 0;", "skips = -2 is out of range; 0"},
        {"stat_gems = -4;", "stat_gems = 0;", "stat_gems = -4 is out of range; 0"},
        {"play_lap = -1;", "play_lap = 0;", "play_lap = -1 is out of range; 0"},
        {"run_minigame = 'minigame_zeus';", "run_minigame = \"\";",
         "run_minigame = \"minigame_zeus\" is out of range; \"\""},
        {"trophy_agent_order_num = 12; trophy_agent_order = { 1,2,3,4,5,6,7,8,9,10,11,0 };",
         "trophy_agent_order = { 1,2,3,4,5,6,7,8,9,10 };", "trophy_agent_order_num = 12 is out of range; 10"},
        {"trophy_agent_order_num = 3; trophy_agent_order = { 4,12,4 };", "trophy_agent_order = { 4 };",
         "trophy_agent_order[2] = 12 is out of range; nothing"},
        // Sound values in range stay as they are, without a Warning.
        {"olive = 7; trophy = { 2,0 }; level_common = 4; level_type = 'level_extra'; level_num = 1;",
         "level_num = 1;", ""},
    };
    for (const Case& c : cases) {
        // The file name is put in front only when a Warning is expected, because Expect takes an
        // empty string to mean that none may be logged.
        const std::string warning = *c.warning ? std::string("profile_0.lua: ") + c.warning : std::string();
        // The edit goes after the complete baseline, so its assignment is the one that counts, and
        // keys it does not mention keep the new player's values.
        Expect(new_player + c.edit + "\n", c.line, warning, c.edit);
        // The saved file is sound: read again, nothing more is replaced.
        const int warnings = CountLogLines("is out of range");
        ASSERT_TRUE(LoadProfile());
        EXPECT_EQ(CountLogLines("is out of range"), warnings) << c.edit << ": saved file still out of range";
    }
}

// These are whole player files instead of edits. The warnings here stop before the replacement,
// which the line column checks. In fixture_level_extra_far.lua the level type itself is replaced,
// unlike the edit above with level_common 5, where the type stays and only the number changes.
TEST_F(ProfileRangesTest, FixturesOfTheFaultsLoadSoundAndKeepThePlayer) {
    struct Case {
        const char* fixture;
        const char* line;
        const char* warning;
    };
    const Case cases[] = {
        {"fixture_trophy_below_none.lua", "trophy = { -1,", "trophy[1] = -7"},
        {"fixture_trophy_above_top.lua", "trophy = { 2,", "trophy[1] = 99"},
        {"fixture_trophy_int_max.lua", "trophy = { 2,", "trophy[1] = 2147483647"},
        {"fixture_level_num_far.lua", "level_num = 0;", "level_num = 9999"},
        {"fixture_level_type_unknown.lua", "level_type = \"level_basic\";", "level_type = \"level_nowhere\""},
        {"fixture_level_extra_far.lua", "level_type = \"level_basic\";", "level_type = \"level_extra\""},
        {"fixture_olive_int_max.lua", "olive = 7;", "olive = 2147483647"},
        {"fixture_save_point_global.lua", "save_point = \"ch_01_level_01\";", "save_point = \"_G\""},
    };
    for (const Case& c : cases) {
        const std::string text = Fixture(c.fixture);
        // Stops before an unread fixture could be stored as the player's file and be judged as if
        // it were the case.
        ASSERT_FALSE(text.empty()) << c.fixture;
        Expect(text, c.line, std::string("profile_0.lua: ") + c.warning, c.fixture);
        // The player and their progress stay.
        EXPECT_EQ(CurrentProfile.gold, 500) << c.fixture;
        // 500 gold and 3 skips are init_gold and init_skips of the game script, so replacing one
        // bad value must leave the others alone.
        EXPECT_EQ(CurrentProfile.skips, 3) << c.fixture;
        EXPECT_EQ(ProfileList.active_num, 0) << c.fixture;
    }
    // The waiting trophy still waits.
    Store("profile_0.lua", Fixture("fixture_trophy_below_none.lua"));
    ASSERT_TRUE(LoadProfile());
    // An ASSERT, so that pending[0] is compared only when the list really has one entry.
    ASSERT_EQ(TrophyBook.pending_count, 1);
    EXPECT_EQ(TrophyBook.pending[0], 0);
}

}  // namespace
