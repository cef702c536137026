/*
 * Tests how a player's progress, options and waiting trophies are saved as one Lua file and read
 * back. Saving formats three globals into text and keeps the replaced file as a backup; loading
 * runs the text, converts and bounds the values, and fills the globals. A file that can't be used
 * is set aside under a .broken name, and the values come from the backup or, failing that, are a
 * new player's. A single value of the wrong type is repaired on its own. Saving and loading need
 * an active player, whose file number picks the file.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "game/profiles/new_player.h"
#include "game/profiles/profile_file.h"
#include "game/profiles/storage_file.h"
#include "game/profiles/storage_notices.h"
#include "tests/game/profile_fixture.h"

using namespace game;

namespace {

// The start gold of 500 differs from the fixture's 789, so a test can tell a new player's values
// from kept ones.
const char kNewPlayerScript[] =
    "m_common = { init_gold = 500, init_skips = 3 }\n"
    "a44_gamehelp = { open_pages = { 'mode_normal', 'el_coin' } }\n";

// Every field with a value of its own (the file's golden twin is profile_fixture.lua).
PlayerProfile FixtureProfile() {
    PlayerProfile p;
    p.uin = 4711;
    p.is_play = true;
    p.dif = 2;
    p.is_time = false;
    p.is_city_tree = true;
    p.score = 123456;
    p.gold = 789;
    p.gold_draw = 700;
    p.castle_upgrade = 3;
    p.castle_name[0] = "castle_tower";
    p.castle_name[1] = "castle_wall";
    p.castle_name[2] = "castle_gate";
    p.castle_coins = 42;
    p.castle_coins_draw = 40;
    // The lists use patterns with different periods, so a shifted or swapped list would change the
    // text. The trophies run from -1 to 2 and so cover a negative value.
    for (int i = 0; i < kHeroLevels; ++i) p.extra_levels[i] = i % 3;
    for (int i = 0; i < kTrophyKinds; ++i) p.trophy[i] = i % 4 - 1;
    p.is_show_tips = false;
    for (int i = 0; i < kTipFlags; ++i) p.is_tip[i] = i % 2 == 0;
    p.is_msg = true;
    p.msg_name = "hello";
    for (int i = 0; i < kHelpPageFlags; ++i) p.is_gamehelp[i] = i % 3 == 0;
    p.skips = 2;
    p.is_game_ending = true;
    p.is_game_win = false;
    for (int i = 0; i < kBuildings; ++i) {
        p.is_map_build[i] = i % 5 == 0;
        // Building 2 gets 200, 210 and 220: row and column can both be read from the number.
        p.build_need_res_gold[i] = {i * 100, i * 100 + 10, i * 100 + 20};
        p.build_variant[i] = i % 3;
    }
    p.mainmenu_castle_tip = 1;
    p.chapter = 3;
    p.level_common = 17;
    p.level_type = "level_reserve";
    p.level_num = 4;
    p.olive = 5;
    p.run_minigame = "p_crash_3";
    p.save_point = "ch_04_level_05";
    p.is_extra_first_time = false;
    p.is_extra_start_time = true;
    p.extra_num = 6;
    for (int c = 0; c < kChapterCount; ++c) {
        for (int t = 0; t < kTreasuresPerChapter; ++t) p.map_treasure[c][t] = (c + t) % 2;
    }
    for (int i = 0; i < kHeroes; ++i) p.is_hero_open[i] = i % 2 == 1;
    p.supertime = 1;
    // The totals in the file's order, numbered from 1001.
    int* const totals[] = {
        &p.stat_monoliths, &p.stat_gems, &p.stat_tiles, &p.stat_phoenix, &p.stat_coins, &p.stat_chips,
        &p.stat_heroes, &p.stat_bonuslevel_chests, &p.stat_rank_hero, &p.stat_no_zeus, &p.stat_minigames,
        &p.stat_builds, &p.stat_mtreasure, &p.stat_heroopen, &p.stat_castle, &p.stat_puzzle_completed,
        &p.stat_level_halftime, &p.stat_chains, &p.stat_max_chain, &p.stat_max_combo, &p.stat_gold,
        &p.stat_playtime, &p.stat_chests, &p.stat_rank_hero_contract, &p.stat_zeus_help,
        &p.stat_zeus_nohelplevel_contract, &p.stat_build_contract,
    };
    // The first total gets 1001 and the last, the 27th, gets 1027. Two totals exchanged in the
    // writer would show in the golden file.
    int value = 1001;
    for (int* total : totals) *total = value++;
    p.play_lap = 2;
    return p;
}

// Adds an active player and a full set of values to the profile fixture. The globals are shared,
// so a test that wants proof of loading must change or reset them between saving and loading.
class ProfileFileTest : public testing_support::ProfileTest {
protected:
    // One live, active player in slot 0 with file number `number`.
    void ActivatePlayer(int number = 0) {
        // The place in the player list and the file number are separate: the player is at index 0
        // here, and number 4 would make the file profile_4.lua.
        ProfileList.is_live[0] = true;
        ProfileList.name[0] = "Ann";
        ProfileList.slot[0] = number;
        ProfileList.active_num = 0;
    }
    void UseFixture() {
        // One file holds parts of three globals: the profile, the options and the trophy queue.
        // The values differ from the defaults so that a part left out would be noticed.
        CurrentProfile = FixtureProfile();
        GameOptions.sound_volume = 30;
        GameOptions.music_volume = 70;
        GameOptions.is_cursor_system = false;
        TrophyBook.pending_count = 3;
        TrophyBook.pending[0] = 2;
        TrophyBook.pending[1] = 5;
        TrophyBook.pending[2] = 7;
    }
    // The text that a save would write now, used to compare whole records without listing their
    // fields.
    std::string Current() const { return FormatProfileFile(CurrentProfile, GameOptions, TrophyBook); }
};

TEST_F(ProfileFileTest, WriterMatchesGoldenFiles) {
    ActivatePlayer(4);
    UseFixture();
    SaveProfile();
    EXPECT_EQ(Stored("profile_4.lua"), Golden("profile_fixture.lua")) << "72 lines, queue 2,5,7";

    UseGameScript(kNewPlayerScript);
    // The options are reset on their own. The queue must be empty as well by now, since its three
    // entries would add a line to the file.
    ResetProfile();
    GameOptions = GameOptionsRecord();
    SaveProfile();
    EXPECT_EQ(Stored("profile_4.lua"), Golden("profile_new.lua")) << "71 lines, no queue line";
}

TEST_F(ProfileFileTest, SaveAndLoadKeepEveryField) {
    ActivatePlayer(2);
    UseFixture();
    // Strings that a plain quoting would break, and letters beyond ASCII.
    CurrentProfile.msg_name = "say \"hi\" \\ back\nslash\t]]\x01 end";
    CurrentProfile.castle_name[49] = "Σπάρτη \"\\";
    // The length is given because the text contains a zero byte and would otherwise end after
    // three characters: 3 + 1 + 6 are 10.
    CurrentProfile.castle_name[48] = std::string("nul\0inside", 10);
    // This would open a Lua comment if it stood outside its quotes.
    CurrentProfile.castle_name[47] = "--[[";
    CurrentProfile.save_point = "a\r\nb";
    const PlayerProfile saved = CurrentProfile;
    const std::string saved_text = Current();
    SaveProfile();

    // Clears what is in memory, so that equal values afterwards must come from the file. The
    // active player is cleared too and has to be set again.
    ResetGlobals();
    ActivatePlayer(2);
    ASSERT_TRUE(LoadProfile());
    // The writer puts every field into the text, so equal texts mean equal records.
    EXPECT_EQ(Current(), saved_text);
    EXPECT_EQ(CurrentProfile.msg_name, saved.msg_name);
    EXPECT_EQ(CurrentProfile.castle_name[49], saved.castle_name[49]);
    EXPECT_EQ(CurrentProfile.castle_name[48], saved.castle_name[48]);
    EXPECT_EQ(GameOptions.sound_volume, 30);
    EXPECT_FALSE(GameOptions.is_cursor_system);
    ASSERT_EQ(TrophyBook.pending_count, 3);
    EXPECT_EQ(TrophyBook.pending[2], 7);
}

TEST_F(ProfileFileTest, EmptyTrophyQueueStaysEmpty) {
    ActivatePlayer();
    UseFixture();
    // The count is still written as 0, but the list line is left out.
    TrophyBook.ClearPending();
    SaveProfile();
    const std::string text = Stored("profile_0.lua");
    EXPECT_NE(text.find("trophy_agent_order_num = 0;\n"), std::string::npos);
    EXPECT_EQ(text.find("trophy_agent_order ="), std::string::npos);
    // A wrong count in memory, to show that loading sets it to 0 even when the file has no list.
    TrophyBook.pending_count = 4;
    ASSERT_TRUE(LoadProfile());
    EXPECT_EQ(TrophyBook.pending_count, 0);
}

TEST_F(ProfileFileTest, EditedValuesAreConvertedAndBounded) {
    ActivatePlayer();
    UseFixture();
    SaveProfile();
    std::string text = Stored("profile_0.lua");
    // The file is run as Lua from top to bottom, so a line added at the end overrides the saved
    // one.
    text += "is_play = true;\nis_time = 7;\nuin = -12.9;\ngold = 3.99;\nchapter = 40;\n"
            "castle_upgrade = -5;\ntrophy_agent_order_num = 50;\n"
            "trophy_agent_order = { 1,2,3,4,5,6,7,8,9,10,11,12 };\n";
    Store("profile_0.lua", text);
    ASSERT_TRUE(LoadProfile());
    EXPECT_TRUE(CurrentProfile.is_play);
    EXPECT_TRUE(CurrentProfile.is_time) << "a non-zero number reads as true";
    EXPECT_EQ(CurrentProfile.uin, -12) << "truncated toward zero";
    EXPECT_EQ(CurrentProfile.gold, 3);
    // 40 is cut to the last chapter instead of refused, because the value is used as an index.
    EXPECT_EQ(CurrentProfile.chapter, kChapterCount - 1) << "chapter indexes the treasures";
    EXPECT_EQ(CurrentProfile.castle_upgrade, 0);
    // The stated count is 50 and the list has 12 entries, but the queue takes no more than its own
    // size. The tenth entry is 10, so the first ones are kept in order.
    EXPECT_EQ(TrophyBook.pending_count, TrophyBookModule::kMaxPending);
    EXPECT_EQ(TrophyBook.pending[9], 10);

    // A count beyond a shorter list invents no trophies.
    Store("profile_0.lua", text + "trophy_agent_order_num = 5;\ntrophy_agent_order = { 3,4 };\n");
    ASSERT_TRUE(LoadProfile());
    EXPECT_EQ(TrophyBook.pending_count, 2);

    // Only trophy kinds 0 to 11 are kept, each once.
    Store("profile_0.lua", text + "trophy_agent_order_num = 5;\ntrophy_agent_order = { 11,-2,11,12,7 };\n");
    ASSERT_TRUE(LoadProfile());
    ASSERT_EQ(TrophyBook.pending_count, 2);
    EXPECT_EQ(TrophyBook.pending[0], 11);
    EXPECT_EQ(TrophyBook.pending[1], 7);
}

TEST_F(ProfileFileTest, SceneryBuildingsAreNeverRestored) {
    ActivatePlayer();
    UseFixture();
    // With every flag set in the file, a flag that reads false after loading was turned off by the
    // loader.
    CurrentProfile.is_map_build.fill(true);
    SaveProfile();
    ASSERT_TRUE(LoadProfile());
    EXPECT_TRUE(CurrentProfile.is_map_build[5]) << "before the map is loaded every flag comes from the file";

    // Now the names are known, as they are once a map is loaded. The river's flag is dropped
    // though the file sets it, and the house keeps its own.
    MapBuildingNames[5] = "build_river";
    MapBuildingNames[6] = "build_house1";
    ASSERT_TRUE(LoadProfile());
    EXPECT_FALSE(CurrentProfile.is_map_build[5]);
    EXPECT_TRUE(CurrentProfile.is_map_build[6]);
}

TEST_F(ProfileFileTest, NoActiveSlotReadsAndWritesNothing) {
    // No player was activated. Saving makes no file, and loading reports success without reading
    // the one stored below, so the gold stays 789.
    UseFixture();
    SaveProfile();
    EXPECT_FALSE(IsStored("profile_0.lua"));
    Store("profile_0.lua", "gold = 5;");
    EXPECT_TRUE(LoadProfile());
    EXPECT_EQ(CurrentProfile.gold, 789);
}

TEST_F(ProfileFileTest, HostileOrBrokenFilesLeaveStartValues) {
    UseGameScript(kNewPlayerScript);
    ActivatePlayer();
    UseFixture();
    SaveProfile();
    const std::string good = Stored("profile_0.lua");
    // The cases are a sound file with something added or cut, so the change alone is the reason
    // for the refusal. Setting trophy to nil refuses the whole file, while a value of the wrong
    // type is repaired in the next test. The precompiled case starts with the signature of Lua
    // bytecode. The shared tables are few, but each of the 48 levels holds the one below twice, so
    // a reader that follows them would meet 2 to the power of 48 ends.
    struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        {"runs a command", "os.execute('touch pwned')\n" + good},
        {"opens a file", "io.open('pwned', 'w')\n" + good},
        {"loads code", good + "loadstring('x = 1')()\n"},
        {"never ends", good + "while true do end\n"},
        {"truncated", good.substr(0, good.size() / 2)},
        {"lacks an array", good + "trophy = nil\n"},
        {"precompiled", std::string("\x1bLua\x51\x00", 6) + "junk"},
        {"shared tables: more data than a file holds",
         good + "local x = {} for i = 1, 48 do x = { x, x } end castle_name = x\n"},
        {"empty", ""},
        {"blank", "  \n\t\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Store("profile_0.lua", c.text);
        // Without a backup the loader has to fall back to start values, and with the old .broken
        // copy gone the new one gets the plain name.
        for (const char* aside : {"profile_0.lua.bak", "profile_0.lua.broken"}) std::remove((scratch + "/" + aside).c_str());
        CurrentProfile = FixtureProfile();  // another player's progress must not stay
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(LoadProfile());
        // The endless loop and the doubled tables have to be cut off; the bound is generous so
        // that a slow machine passes.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
        EXPECT_EQ(CurrentProfile.gold, 500) << "start values of a new player";
        EXPECT_EQ(CurrentProfile.chapter, 0);
        EXPECT_EQ(Stored("profile_0.lua.broken"), c.text) << "kept aside, not lost";
        EXPECT_FALSE(IsStored("profile_0.lua"));
        StorageNotice told;
        EXPECT_TRUE(TakeStorageNotice(&told) && told == StorageNotice::ProgressUnreadable) << "the player is told";
        // Notices are kept until they are taken, so one left over would be mistaken for the next
        // case's.
        ForgetStorageNotices();
    }
    EXPECT_FALSE(IsStored("pwned"));
}

// A file that runs but holds a value of the wrong type keeps every other
// value: the bad one comes from the backup where the backup's is sound,
// else it is a new player's; the log names it, the player is told, and
// the file is saved sound.
TEST_F(ProfileFileTest, AValueOfTheWrongTypeIsRepairedAndTheRestKept) {
    UseGameScript(kNewPlayerScript);
    ActivatePlayer();
    // The line of a key in a file's text.
    const auto line_of = [](const std::string& text, const std::string& key) {
        // The line break in front and the equals sign behind keep gold from matching stat_gold or
        // gold_draw. Adding 1 steps over the line break.
        const size_t at = text.find("\n" + key + " = ") + 1;
        return text.substr(at, text.find('\n', at) - at);
    };
    PlayerProfile fresh;
    // The text of a new player, from which the expected line is taken where a case gives none.
    FillStartValues(fresh, true);
    const std::string new_player = FormatProfileFile(fresh, GameOptionsRecord(), TrophyBookModule());
    // One value is spoiled in each case. A sound value in the backup wins over the start value,
    // even where it differs from what was saved: gold becomes 650, not 789. A list counts as one
    // value: a single bad entry in trophy replaces the whole list by the backup's, and the good
    // entries 1 and 2 go with it.
    struct Case {
        const char* what;
        const char* key;
        const char* value;     // the file's value of the key
        const char* backup;    // the backup's value of it; null: no backup
        const char* expected;  // the key's line once repaired and saved; null: a new player's
        StorageNotice told;
    } cases[] = {
        {"a number that is a table", "gold", "{ 500 }", "650", "gold = 650;", StorageNotice::FromBackup},
        {"a number that is a word", "gold", "'five hundred'", nullptr, "gold = 500;", StorageNotice::ValuesReset},
        {"the backup's value is no better", "gold", "{}", "{}", "gold = 500;", StorageNotice::ValuesReset},
        {"a flag that is a text", "is_play", "'yes'", "0", "is_play = 0;", StorageNotice::FromBackup},
        {"a text that is a table", "level_type", "{ 'level_basic' }", nullptr, nullptr, StorageNotice::ValuesReset},
        {"a list entry of the wrong type", "trophy", "{ 1, 2, {} }", "{ 2,2,2,2,2,2,2,2,2,2,2,2 }",
         "trophy = { 2,2,2,2,2,2,2,2,2,2,2,2 };", StorageNotice::FromBackup},
        {"rows that are numbers", "map_treasure", "{ 1, 2 }", nullptr, nullptr, StorageNotice::ValuesReset},
        {"a castle name that is a flag", "castle_name", "{ true }", nullptr, nullptr, StorageNotice::ValuesReset},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ForgetStorageNotices();
        UseFixture();
        SaveProfile();
        const std::string good = Stored("profile_0.lua");
        // Saving may have left a backup with the good value in it, so it is removed; a case that
        // wants a backup writes its own.
        for (const char* name : {"profile_0.lua.bak", "profile_0.lua.broken"}) std::remove((scratch + "/" + name).c_str());
        const std::string key = c.key;
        // Both files are the good text with the key set once more at the end, where the later line
        // wins.
        if (c.backup) Store("profile_0.lua.bak", good + key + " = " + c.backup + "\n");
        Store("profile_0.lua", good + key + " = " + c.value + "\n");
        CurrentProfile = PlayerProfile();
        // Three cases spoil gold, and the log runs on, so the line is counted before and after.
        const int named = CountLogLines("profile_0.lua: " + key + " can't be read (");

        ASSERT_TRUE(LoadProfile()) << "the player is kept";
        EXPECT_EQ(CurrentProfile.chapter, 3) << "every other value is kept";
        EXPECT_EQ(CurrentProfile.score, 123456);
        // Without a backup the names become a new player's, which are empty.
        EXPECT_EQ(CurrentProfile.castle_name[0], key == "castle_name" ? "" : "castle_tower");
        EXPECT_FALSE(IsStored("profile_0.lua.broken"));
        EXPECT_EQ(CountLogLines("profile_0.lua: " + key + " can't be read ("), named + 1) << "the log names it";
        StorageNotice told;
        ASSERT_TRUE(TakeStorageNotice(&told));
        EXPECT_EQ(told, c.told);
        // No save is called here: loading itself has written the repaired file.
        EXPECT_EQ(line_of(Stored("profile_0.lua"), key), c.expected ? c.expected : line_of(new_player, key))
            << "saved sound";
    }
}

TEST_F(ProfileFileTest, BrokenFileFallsBackToTheBackup) {
    ActivatePlayer();
    UseFixture();
    // Two saves with different gold: the first version moves to the backup and the second is the
    // current file, so the number tells which one was read.
    CurrentProfile.gold = 111;
    SaveProfile();
    CurrentProfile.gold = 222;
    SaveProfile();
    EXPECT_NE(Stored("profile_0.lua.bak").find("gold = 111;"), std::string::npos) << "the version replaced";

    const std::string latest = Stored("profile_0.lua");
    // Cut after 700 characters, the text ends early and can't be loaded.
    Store("profile_0.lua", latest.substr(0, 700));
    // An earlier copy already has the name, so the new one must go to .broken2 and leave it alone.
    Store("profile_0.lua.broken", "an earlier broken copy");
    // Neither of the saved numbers, so the 111 below must have been read from the backup.
    CurrentProfile.gold = 0;
    ASSERT_TRUE(LoadProfile());
    EXPECT_EQ(CurrentProfile.gold, 111);
    EXPECT_EQ(Stored("profile_0.lua.broken"), "an earlier broken copy");
    EXPECT_EQ(Stored("profile_0.lua.broken2"), latest.substr(0, 700));
    EXPECT_EQ(CountLogLines("from its backup"), 1);

    // The next save starts a fresh file and leaves the backup it came from.
    SaveProfile();
    EXPECT_NE(Stored("profile_0.lua").find("gold = 111;"), std::string::npos);
    // The broken file had been moved away, so this save replaced nothing and the backup stayed as
    // it was.
    EXPECT_NE(Stored("profile_0.lua.bak").find("gold = 111;"), std::string::npos);
}

// A small file can build huge texts. They are cut to what the record
// holds, so the next save is small and reads back as it was written.
TEST_F(ProfileFileTest, OversizedTextsAreHeldAndEverySaveReadsBack) {
    ActivatePlayer();
    UseFixture();
    SaveProfile();
    // Doubling 6 letters 16 times gives 393216 characters for each text. The list has 40 entries,
    // so index 40 is the first one past its end.
    Store("profile_0.lua", Stored("profile_0.lua") +
                               "local s = 'castle' for i = 1, 16 do s = s .. s end\n"
                               "castle_name = { s, s, s, s, s, s, s, s, s, s, s, s, s, s, s, s, s, s, s, s,"
                               " s, s, s, s, s, s, s, s, s, s, s, s, s, s, s, s, s, s, s, s }\n"
                               "msg_name = s\n");
    ASSERT_TRUE(LoadProfile());
    EXPECT_EQ(CurrentProfile.castle_name[0].size(), 256u);
    EXPECT_EQ(CurrentProfile.castle_name[40], "") << "entries past the list read empty";
    EXPECT_EQ(CurrentProfile.msg_name.size(), 256u);
    const std::string loaded = Current();
    SaveProfile();
    // 40 names and the message at 256 characters each are 10496 bytes, so the file stays well
    // below the bound.
    EXPECT_LT(Stored("profile_0.lua").size(), 32u * 1024u);
    ASSERT_TRUE(LoadProfile());
    // The shortened texts are stable: a second round of saving and loading changes nothing.
    EXPECT_EQ(Current(), loaded);
    EXPECT_FALSE(IsStored("profile_0.lua.broken"));
}

// A file larger than the reader takes goes aside instead of blocking every
// later save; nothing larger than that is ever written.
TEST_F(ProfileFileTest, OversizedFileGoesAsideAndTheNextSaveGoesThrough) {
    ActivatePlayer();
    UseFixture();
    // The text is nothing but Lua comments, so it would run without an error; its size is what
    // gets it refused. The first line puts it 11 bytes over the limit.
    const std::string huge = "-- padding\n" + std::string(static_cast<size_t>(tern_engine::MaxStorageFileBytes()), '-');
    Store("profile_0.lua", huge);
    EXPECT_FALSE(LoadProfile());
    EXPECT_TRUE(IsStored("profile_0.lua.broken"));
    // The failed load left start values behind, so the fixture is set again before saving.
    UseFixture();
    SaveProfile();
    ResetGlobals();
    ActivatePlayer();
    ASSERT_TRUE(LoadProfile());
    EXPECT_EQ(CurrentProfile.gold, 789);

    // The same when the file only grew too large after it was read.
    Store("profile_0.lua", huge);
    // This time no load comes before the save, so the save itself has to move the large file away.
    // The name .broken is taken by the first one.
    CurrentProfile.gold = 790;
    SaveProfile();
    EXPECT_NE(Stored("profile_0.lua").find("gold = 790;"), std::string::npos);
    EXPECT_TRUE(IsStored("profile_0.lua.broken2"));

    // The writer keeps to the same limit as the reader: it refuses the text, creates no file and
    // logs the reason.
    EXPECT_FALSE(WriteStorageFile("too_large.lua", huge));
    EXPECT_FALSE(IsStored("too_large.lua"));
    EXPECT_EQ(CountLogLines("| Error     | not writing [" + scratch + "/too_large.lua]: "), 1);
}

TEST_F(ProfileFileTest, UnwritableFileKeepsTheOldOne) {
    ActivatePlayer();
    UseFixture();
    SaveProfile();
    const std::string before = Stored("profile_0.lua");
    // A folder where the temporary file would go makes the write fail.
    std::filesystem::create_directory(scratch + "/profile_0.lua.tmp");
    // A changed value, so that a write that went through would alter the stored text.
    CurrentProfile.gold = 1;
    SaveProfile();
    EXPECT_EQ(Stored("profile_0.lua"), before);
    EXPECT_EQ(CountLogLines("can't open file [" + scratch + "/profile_0.lua] for writing"), 1);
}

}  // namespace
