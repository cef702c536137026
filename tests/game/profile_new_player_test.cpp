/*
 * Tests how a profile gets its start values, how the temporary player comes and goes, and how
 * start-up and exit join these steps. The tests work through shared globals: ProfileList holds the
 * slots and the file number of each, its active_num picks the slot being played, and
 * CurrentProfile holds that player's progress. StartAndExitTest runs loading, removal and saving
 * in order against files in the scratch folder, so what one step leaves in the globals or on disk
 * is what the next one finds.
 */
#include <gtest/gtest.h>

#include "game/profiles/new_player.h"
#include "game/profiles/profile_file.h"
#include "tests/game/profile_fixture.h"

using namespace game;

namespace {

class NewPlayerTest : public testing_support::ProfileTest {
protected:
    // The base set-up goes first because it resets the globals. The script then gives the start
    // values the tests count on: 500 gold, 3 skips and three help page names, the last of them
    // unknown.
    void SetUp() override {
        ProfileTest::SetUp();
        UseGameScript(
            "m_common = { init_gold = 500, init_skips = 3 }\n"
            "a44_gamehelp = { open_pages = { 'el_coin', 'hero_athena', 'no_such_page' } }\n");
    }
    // Fills in the list entry only. Index and file number are separate, so a player in slot 3 can
    // own file 5.
    void Live(int index, const std::string& name, int number) {
        ProfileList.is_live[index] = true;
        ProfileList.name[index] = name;
        ProfileList.slot[index] = number;
    }
    // A progress file for file number `number` whose gold tells it apart.
    void StoreProgress(int number, int gold) {
        PlayerProfile p;
        p.gold = gold;
        Store(ProfileFileName(number), FormatProfileFile(p, GameOptions, TrophyBook));
    }
};

TEST_F(NewPlayerTest, FullResetGivesNewPlayerValues) {
    // These values differ from the start values, so the checks below show what InitProfile itself
    // wrote and what it left alone.
    CurrentProfile.uin = 77;
    CurrentProfile.trophy.fill(2);
    CurrentProfile.stat_gems = 9;
    GameOptions.sound_volume = 12;
    TrophyBook.pending_count = 2;
    MapDanger = true;
    InitProfile(true);
    const PlayerProfile& p = CurrentProfile;
    EXPECT_EQ(p.uin, 77) << "left to the caller";
    EXPECT_EQ(GameOptions.sound_volume, 12);
    EXPECT_EQ(TrophyBook.pending_count, 0);
    EXPECT_FALSE(MapDanger);
    EXPECT_EQ(p.gold, 500);
    EXPECT_EQ(p.gold_draw, 500);
    EXPECT_EQ(p.skips, 3);
    EXPECT_EQ(p.dif, 1);
    EXPECT_TRUE(p.is_time);
    EXPECT_EQ(p.level_type, "level_basic");
    EXPECT_EQ(p.save_point, "ch_01_level_01");
    EXPECT_EQ(p.trophy[0], -1);
    EXPECT_EQ(p.stat_gems, 0);
    EXPECT_EQ(p.extra_levels[0], 1);
    EXPECT_EQ(p.extra_levels[1], 0);
    EXPECT_TRUE(p.is_hero_open[kAthena]);
    EXPECT_FALSE(p.is_hero_open[0]);
    EXPECT_TRUE(p.is_extra_first_time);
    EXPECT_TRUE(p.is_show_tips);
    // el_coin is page 4, hero_athena 30, an unknown name page 0.
    for (int page = 0; page < kHelpPageFlags; ++page) {
        EXPECT_EQ(p.is_gamehelp[page], page == 0 || page == 4 || page == 30) << page;
    }
}

TEST_F(NewPlayerTest, MissingTuningReadsAsNothing) {
    // Without the tables the numbers read as 0 and no help page opens. Page 0 stays shut too,
    // since there is no unknown name to open it.
    tern_engine::Lua::State empty;
    SetProfileGameScript(&empty);
    InitProfile(true);
    EXPECT_EQ(CurrentProfile.gold, 0);
    EXPECT_EQ(CurrentProfile.skips, 0);
    for (bool open : CurrentProfile.is_gamehelp) EXPECT_FALSE(open);
}

TEST_F(NewPlayerTest, NewLapKeepsHeroModeTrophiesAndTotals) {
    // The values tell kept fields from reset ones: gold 9000 has to fall back to the script's 500,
    // while stat_gems 40 has to survive although a full reset clears it.
    PlayerProfile before;
    before.castle_upgrade = 4;
    before.castle_name[3] = "castle_tower";
    before.castle_coins = 80;
    before.extra_levels.fill(2);
    before.trophy.fill(1);
    before.is_hero_open.fill(true);
    before.is_gamehelp.fill(true);
    before.is_tip.fill(false);
    before.play_lap = 1;
    before.stat_gems = 40;
    before.stat_playtime = 123456;
    before.stat_rank_hero_contract = 5;
    before.stat_zeus_nohelplevel_contract = 6;
    before.chapter = kLastChapter;
    before.gold = 9000;
    before.map_treasure[2][3] = 1;
    before.is_game_win = true;
    CurrentProfile = before;

    InitProfile(false);
    const PlayerProfile& p = CurrentProfile;
    EXPECT_EQ(p.castle_upgrade, 4);
    EXPECT_EQ(p.castle_name[3], "castle_tower");
    EXPECT_EQ(p.castle_coins, 80);
    EXPECT_EQ(p.extra_levels, before.extra_levels);
    EXPECT_EQ(p.trophy, before.trophy);
    EXPECT_EQ(p.is_hero_open, before.is_hero_open);
    EXPECT_EQ(p.is_gamehelp, before.is_gamehelp);
    EXPECT_EQ(p.play_lap, 1);
    EXPECT_EQ(p.stat_gems, 40);
    EXPECT_EQ(p.stat_playtime, 123456);
    // The story starts over.
    EXPECT_EQ(p.stat_rank_hero_contract, 0);
    EXPECT_EQ(p.stat_zeus_nohelplevel_contract, 0);
    EXPECT_EQ(p.chapter, 0);
    EXPECT_EQ(p.gold, 500);
    EXPECT_EQ(p.map_treasure[2][3], 0);
    EXPECT_FALSE(p.is_game_win);
    for (bool may_show : p.is_tip) EXPECT_TRUE(may_show);
}

TEST_F(NewPlayerTest, RemovesEveryTemporaryPlayerAndNothingElse) {
    Live(0, kTemporaryPlayerName, 0);
    // One character longer and one shorter than the reserved name, so a comparison by prefix would
    // remove a real player here.
    Live(1, "f24832981", 1);
    Live(2, "f248329", 2);
    Live(3, "Ann", 3);
    Live(4, kTemporaryPlayerName, 4);
    ProfileList.active_num = 0;
    StoreProgress(3, 333);
    RemoveTemporaryProfiles();
    // Removed players are cleared in place. Unlike DeleteProfileSlot, this moves no later slot
    // down, so the other players keep their indexes.
    EXPECT_FALSE(ProfileList.is_live[0]);
    EXPECT_FALSE(ProfileList.is_live[4]);
    EXPECT_EQ(ProfileList.name[4], "");
    EXPECT_EQ(ProfileList.slot[4], 0);
    EXPECT_TRUE(ProfileList.is_live[1]);
    EXPECT_TRUE(ProfileList.is_live[2]);
    EXPECT_EQ(ProfileList.active_num, 1) << "the lowest live slot";

    ProfileList.name[1] = "Bob";
    ProfileList.is_live[2] = false;
    ProfileList.active_num = 3;
    Live(0, kTemporaryPlayerName, 0);
    // Memory says 1 and file 3 says 333, so the gold tells whether the file was read. Changes not
    // yet saved are lost when this call removes someone.
    CurrentProfile.gold = 1;
    RemoveTemporaryProfiles();
    EXPECT_EQ(ProfileList.active_num, 3);
    EXPECT_EQ(CurrentProfile.gold, 333) << "the active player is loaded again";

    CurrentProfile.gold = 2;
    RemoveTemporaryProfiles();
    EXPECT_EQ(CurrentProfile.gold, 2) << "no temporary player: nothing is loaded";
}

TEST_F(NewPlayerTest, RemovingTheActiveTemporaryPlayerLoadsTheNextOne) {
    Live(0, kTemporaryPlayerName, 0);
    // Slot 3 with file number 5: finding 555 afterwards shows that loading goes by the stored
    // number, not by the slot index.
    Live(3, "Ann", 5);
    ProfileList.active_num = 0;
    ProfileList.next_uin = 42;
    StoreProgress(5, 555);
    RemoveTemporaryProfiles();
    EXPECT_EQ(ProfileList.active_num, 3);
    EXPECT_EQ(CurrentProfile.gold, 555);

    ProfileList = ProfileListRecord();
    Live(2, kTemporaryPlayerName, 2);
    ProfileList.active_num = 2;
    ProfileList.next_uin = 42;
    CurrentProfile.gold = 9;
    RemoveTemporaryProfiles();
    EXPECT_EQ(ProfileList.active_num, -1);
    EXPECT_EQ(CurrentProfile.gold, 500) << "start values";
    EXPECT_EQ(CurrentProfile.uin, 42);
}

TEST_F(NewPlayerTest, TemporaryPlayerNeverTakesAnotherPlayersSlotOrFile) {
    MakeTemporaryPlayerAtStartup();
    EXPECT_EQ(ProfileList.active_num, 0);
    EXPECT_EQ(ProfileList.name[0], kTemporaryPlayerName);
    EXPECT_EQ(ProfileList.slot[0], 0);
    EXPECT_EQ(ProfileList.next_uin, 2);
    EXPECT_EQ(CurrentProfile.uin, 1);
    EXPECT_EQ(Stored("profile_0.lua"), FormatProfileFile(CurrentProfile, GameOptions, TrophyBook));

    // Live players but none active (an edited list): the first free slot
    // and the lowest file number no live player uses.
    ProfileList = ProfileListRecord();
    Live(0, "Ann", 0);
    Live(1, "Bob", 2);
    // Free slot 2 still carries number 0, which is Ann's. Reusing it would overwrite her file, so
    // a new number is picked: live players hold 0 and 2, which leaves 1.
    ProfileList.slot[2] = 0;
    ProfileList.next_uin = 9999;
    StoreProgress(0, 100);
    MakeTemporaryPlayerAtStartup();
    EXPECT_EQ(ProfileList.active_num, 2);
    EXPECT_EQ(ProfileList.slot[2], 1);
    EXPECT_EQ(ProfileList.name[0], "Ann");
    EXPECT_NE(Stored("profile_0.lua").find("gold = 100;"), std::string::npos);
    EXPECT_TRUE(IsStored("profile_1.lua"));
    EXPECT_EQ(ProfileList.next_uin, 0) << "wraps after 9999";

    // Six players and none active: play as the first.
    ProfileList = ProfileListRecord();
    for (int i = 0; i < kPlayerSlots; ++i) Live(i, "P" + std::to_string(i), i);
    // With no free slot nobody is added. The 100 gold comes from file 0, stored further up for
    // Ann.
    MakeTemporaryPlayerAtStartup();
    EXPECT_EQ(ProfileList.active_num, 0);
    EXPECT_EQ(ProfileList.name[0], "P0");
    EXPECT_EQ(CurrentProfile.gold, 100);
}

TEST_F(NewPlayerTest, TheReservedNameIsOnlyTheExactOne) {
    EXPECT_TRUE(IsTemporaryPlayerName("f2483298"));
    EXPECT_FALSE(IsTemporaryPlayerName("f24832980"));
    EXPECT_FALSE(IsTemporaryPlayerName("F2483298"));
    EXPECT_FALSE(IsTemporaryPlayerName(""));
}

// The shell's order: at start-up defaults, options, players, removal of
// temporary ones, a temporary player when none is active; at exit removal,
// then options, list and profile.
class StartAndExitTest : public NewPlayerTest {
protected:
    // Options go back to defaults first because LoadOptions leaves a value alone when its file is
    // missing or the value is refused. Removal comes before the last test because it can itself
    // set active_num to -1.
    void Start() {
        GameOptions = GameOptionsRecord();
        LoadOptions();
        LoadProfiles();
        RemoveTemporaryProfiles();
        if (ProfileList.active_num < 0) MakeTemporaryPlayerAtStartup();
    }
    // Removal has to come before the saves, or the list would be written with the temporary player
    // still in it. When that leaves nobody active, SaveProfile must not bring the removed progress
    // file back.
    void Exit() {
        RemoveTemporaryProfiles(true);
        SaveOptions();
        SaveProfileList();
        SaveProfile();
    }
};

TEST_F(StartAndExitTest, FirstStartPlaysAsTemporaryPlayerUntilNamed) {
    Start();
    EXPECT_EQ(ProfileList.name[0], kTemporaryPlayerName);
    EXPECT_TRUE(IsStored("profile_0.lua"));

    // Left unnamed, it is gone after exit, its file with it, and start-up
    // makes a new one.
    Exit();
    EXPECT_FALSE(IsStored("profile_0.lua"));
    EXPECT_TRUE(IsStored("options.lua"));
    EXPECT_NE(Stored("profile_list.lua").find("is_live = { 0,0,0,0,0,0 };"), std::string::npos);
    Start();
    EXPECT_EQ(ProfileList.name[0], kTemporaryPlayerName);
    EXPECT_EQ(CurrentProfile.uin, 2);

    // Named, it stays, and all three files read back as they were written.
    ProfileList.name[0] = "Ann \"A\" Smith";
    CurrentProfile.gold = 4321;
    GameOptions.music_volume = 33;
    Exit();
    const std::string options = Stored("options.lua");
    const std::string list = Stored("profile_list.lua");
    const std::string progress = Stored("profile_0.lua");
    // Wiping the globals stands in for a new process: the name, gold and volume found after Start
    // can come only from the files.
    ResetGlobals();
    UseGameScript("m_common = { init_gold = 500 }");
    Start();
    EXPECT_EQ(ProfileList.name[0], "Ann \"A\" Smith");
    EXPECT_EQ(CurrentProfile.gold, 4321);
    EXPECT_EQ(FormatOptionsFile(GameOptions), options);
    EXPECT_EQ(FormatProfileListFile(ProfileList), list);
    EXPECT_EQ(FormatProfileFile(CurrentProfile, GameOptions, TrophyBook), progress);
}

TEST_F(StartAndExitTest, BrokenListDoesNotCostAPlayerTheirProgress) {
    StoreProgress(0, 8000);
    // There is no backup of this list, so the player has to be found again through the progress
    // file. Only file 0 exists, hence one live slot.
    Store("profile_list.lua", "name = { \"Ann\"\" };");  // what an unescaped quote used to leave
    Start();
    EXPECT_TRUE(IsStored("profile_list.lua.broken"));
    EXPECT_EQ(ProfileList.name[0], "Player 1") << "the player is back, under a name they can change";
    EXPECT_EQ(ProfileList.active_num, 0);
    EXPECT_EQ(CurrentProfile.gold, 8000);
    EXPECT_EQ(FirstLiveSlot(), 0);
    for (int i = 1; i < kPlayerSlots; ++i) EXPECT_FALSE(ProfileList.is_live[i]);
    // Had the list simply counted as empty, Start would have made a temporary player with file
    // number 0 and written 500 gold over these 8000.
    EXPECT_NE(Stored("profile_0.lua").find("gold = 8000;"), std::string::npos);
}

}  // namespace
