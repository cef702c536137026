/*
 * Tests the text files behind the options and the player list: the exact text written, what a load
 * accepts and what becomes of a file it refuses. An option, next_uin or active_num out of range is
 * dropped on its own, while a file that doesn't run or holds a wrong type is refused whole and its
 * backup, if there is one, is read. Loads and saves go through the globals GameOptions and
 * ProfileList, so a test puts a default record there before loading to see what the file supplied.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "game/profiles/game_options.h"
#include "game/profiles/profile_list.h"
#include "tests/game/profile_fixture.h"

using namespace game;

namespace {

class OptionsTest : public testing_support::ProfileTest {};

TEST_F(OptionsTest, WriterMatchesGoldenFile) {
    GameOptions.mouse_sensitivity = 2.9f;
    GameOptions.sound_volume = 0;
    GameOptions.music_volume = 100;
    GameOptions.is_cursor_system = false;
    SaveOptions();
    EXPECT_EQ(Stored("options.lua"), Golden("options.lua"));

    GameOptions = GameOptionsRecord();
    LoadOptions();
    EXPECT_EQ(FormatOptionsFile(GameOptions), Golden("options.lua"));
    EXPECT_EQ(GameOptions.mouse_sensitivity, 2.9f);

    // The file holds a position from 1 to 10, not the sensitivity itself. A value outside the ten
    // is written as 1, which reads back as 0.6. The 14 characters take in the semicolon, which
    // tells 1 from 10.
    GameOptions.mouse_sensitivity = 2.5f;  // none of the ten
    EXPECT_EQ(FormatOptionsFile(GameOptions).substr(0, 14), "mouse_sen = 1;");
}

TEST_F(OptionsTest, OutOfRangeValuesKeepWhatWasThere) {
    // Refused values show up as the defaults 50, 50, 2.0 and true. In the broken rows even a good
    // mouse_sen = 10 must not get through, so the whole file has to be checked before any of it is
    // applied.
    struct Case {
        const char* file;
        int sound, music;
        float sensitivity;
        bool cursor;
    } cases[] = {
        {"sound_volume = 101; music_volume = -1; is_cursor_system = true;", 50, 50, 2.0f, true},
        {"sound_volume = 0; music_volume = 100; is_cursor_system = true;", 0, 100, 2.0f, true},
        {"mouse_sen = 11; is_cursor_system = 1;", 50, 50, 2.0f, true},
        {"mouse_sen = 0; is_cursor_system = true;", 50, 50, 2.0f, true},
        {"mouse_sen = 1; is_cursor_system = true;", 50, 50, 0.6f, true},
        // A value of the wrong type makes the file broken: everything stays.
        {"mouse_sen = 10; sound_volume = 'loud'; is_cursor_system = true;", 50, 50, 2.0f, true},
        {"mouse_sen = 10; is_cursor_system = {};", 50, 50, 2.0f, true},
        {"sound_volume = 20;", 20, 50, 2.0f, false},  // a missing cursor line switches it off
        {"sound_volume = {", 50, 50, 2.0f, true},     // does not run: everything stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        GameOptions = GameOptionsRecord();
        Store("options.lua", c.file);
        LoadOptions();
        EXPECT_EQ(GameOptions.sound_volume, c.sound);
        EXPECT_EQ(GameOptions.music_volume, c.music);
        EXPECT_EQ(GameOptions.mouse_sensitivity, c.sensitivity);
        EXPECT_EQ(GameOptions.is_cursor_system, c.cursor);
    }
}

TEST_F(OptionsTest, MissingFileKeepsDefaultsAndSaysSo) {
    // Loading doesn't reset anything by itself: the 10 set here stays and does not turn into the
    // default 50.
    GameOptions.music_volume = 10;
    LoadOptions();
    EXPECT_EQ(GameOptions.music_volume, 10);
    EXPECT_EQ(CountLogLines("can't do lua file [" + scratch + "/options.lua]. error: "), 1);
}

// An empty options file is no file of defaults: it is refused like every
// other empty file, its backup is read, and the next save neither copies it
// over the backup nor loses the player's settings.
TEST_F(OptionsTest, AnEmptyFileIsRefusedAndItsBackupRead) {
    for (const char* empty : {"", " \n\t\r\n"}) {
        SCOPED_TRACE(testing::PrintToString(empty));
        GameOptions.music_volume = 33;
        GameOptions.is_cursor_system = false;
        SaveOptions();
        // A save backs up the file it replaces, so it takes two before the backup holds these
        // settings.
        SaveOptions();  // the backup
        // Clears what the round before put aside, so the check below sees this round's file.
        std::remove((scratch + "/options.lua.broken").c_str());
        Store("options.lua", empty);
        GameOptions = GameOptionsRecord();
        LoadOptions();
        EXPECT_EQ(GameOptions.music_volume, 33);
        EXPECT_FALSE(GameOptions.is_cursor_system);
        EXPECT_EQ(Stored("options.lua.broken"), empty) << "kept aside";
        SaveOptions();
        EXPECT_NE(Stored("options.lua.bak").find("music_volume = 33;"), std::string::npos);
        EXPECT_NE(Stored("options.lua").find("music_volume = 33;"), std::string::npos);
    }
}

class ProfileListTest : public testing_support::ProfileTest {
protected:
    // An empty name stands for a free slot, and slot i gets file number i. Slots past the end of
    // the list are left as they were, so start from a default record.
    void SetSlots(const std::vector<const char*>& names, int active) {
        int i = 0;
        for (const char* name : names) {
            ProfileList.is_live[i] = *name != 0;
            ProfileList.name[i] = name;
            ProfileList.slot[i] = i;
            ++i;
        }
        ProfileList.active_num = active;
    }
    std::string LiveNames() const {
        std::string names;
        for (int i = 0; i < kPlayerSlots; ++i) names += ProfileList.is_live[i] ? ProfileList.name[i] + "," : "-,";
        return names;
    }
};

TEST_F(ProfileListTest, WriterMatchesGoldenFileAndReadsBack) {
    SetSlots({"Ann", "", "Bob"}, 2);
    ProfileList.next_uin = 17;
    // Live slot 2 and free slot 3 both carry number 3. File numbers must differ between live
    // players only, so this list still loads.
    ProfileList.slot = {0, 1, 3, 3, 4, 5};
    SaveProfileList();
    EXPECT_EQ(Stored("profile_list.lua"), Golden("profile_list.lua")) << "no newline after the last line";

    ProfileList = ProfileListRecord();
    LoadProfileList();
    EXPECT_EQ(FormatProfileListFile(ProfileList), Golden("profile_list.lua"));
}

TEST_F(ProfileListTest, AnyNameReadsBackAsTyped) {
    // The list is run as Lua when read, so quotes, backslashes, line breaks and control characters
    // need escaping. UTF-8 letters are written as they are, which the search below checks.
    const std::string names[] = {"O'Neil \"the\" \\ best", "line\nbreak", "Zoë Ærø", "]]--[[", "tab\there", "\x7f\x1b"};
    for (int i = 0; i < kPlayerSlots; ++i) {
        ProfileList.is_live[i] = true;
        ProfileList.name[i] = names[i];
    }
    ProfileList.active_num = 5;
    SaveProfileList();
    EXPECT_NE(Stored("profile_list.lua").find("\"Zoë Ærø\""), std::string::npos);
    ProfileList = ProfileListRecord();
    LoadProfileList();
    for (int i = 0; i < kPlayerSlots; ++i) EXPECT_EQ(ProfileList.name[i], names[i]);
    EXPECT_EQ(ProfileList.active_num, 5);
}

TEST_F(ProfileListTest, RangeRulesOnLoad) {
    struct Case {
        const char* file;
        int next_uin, active;
    } cases[] = {
        {"next_uin = 9999; active_num = 5;", 9999, 5},
        {"next_uin = 0; active_num = 0;", 0, 0},
        {"next_uin = 10000; active_num = 6;", 1, -1},
        {"next_uin = -1; active_num = -1;", 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // The 7 passes because slot 0 is free here. In a live slot a number outside 0 to 5 makes
        // the list broken.
        Store("profile_list.lua", std::string(c.file) + " is_live = {} name = {} slot = { 7 }");
        LoadProfiles();
        EXPECT_EQ(ProfileList.next_uin, c.next_uin);
        EXPECT_EQ(ProfileList.active_num, c.active);
        EXPECT_EQ(ProfileList.slot[0], 7) << "slot numbers are taken as they are";
        EXPECT_EQ(ProfileList.slot[1], 0);
    }
}

TEST_F(ProfileListTest, ListWithoutItsTablesLeavesSixFreeSlots) {
    // The name table is missing, which refuses the whole list: next_uin is 1 instead of 50, and
    // both live flags are dropped. No progress file exists from which a player could be brought
    // back.
    Store("profile_list.lua", "next_uin = 50; active_num = 1; is_live = { 1, 1 }; slot = { 0, 1 };");
    LoadProfiles();
    EXPECT_EQ(ProfileList.next_uin, 1);
    EXPECT_EQ(ProfileList.active_num, -1);
    EXPECT_EQ(LiveNames(), "-,-,-,-,-,-,");
    EXPECT_EQ(ProfileList.slot[5], 5);
    EXPECT_TRUE(IsStored("profile_list.lua.broken"));
}

// Values of the wrong shape, and file numbers that would let one player's
// saves land in another's file, make the list broken: it goes aside and
// the backup is read.
TEST_F(ProfileListTest, WrongShapesAndSharedFileNumbersAreBroken) {
    SetSlots({"Ann", "Bob"}, 1);
    SaveProfileList();
    SaveProfileList();  // the backup
    const std::string good = FormatProfileListFile(ProfileList);
    // Each text breaks one rule. The names and active_num differ from the good list, so anything
    // taken from a refused text would show in the comparison.
    const char* const cases[] = {
        "next_uin = 2; active_num = 0; is_live = { 1, 1 }; name = { {}, 'Bob' }; slot = { 0, 1 };",
        "next_uin = 2; active_num = 0; is_live = { 1, 'yes' }; name = { 'A', 'B' }; slot = { 0, 1 };",
        "next_uin = 2; active_num = 0; is_live = { 1, 1 }; name = { 'A', 'B' }; slot = { 0, 'one' };",
        "next_uin = {}; active_num = 0; is_live = { 1, 1 }; name = { 'A', 'B' }; slot = { 0, 1 };",
        "next_uin = 2; active_num = 0; is_live = { 1, 1 }; name = { 'A', 'B' }; slot = { 0, 0 };",
        "next_uin = 2; active_num = 0; is_live = { 1, 1 }; name = { 'A', 'B' }; slot = { 0, 6 };",
        "next_uin = 2; active_num = 0; is_live = { 1, 1 }; name = { 'A', 'B' }; slot = { -1, 1 };",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        Store("profile_list.lua", text);
        std::remove((scratch + "/profile_list.lua.broken").c_str());
        ProfileList = ProfileListRecord();
        // No save runs inside the loop, so the backup made above serves each case.
        LoadProfileList();
        EXPECT_EQ(FormatProfileListFile(ProfileList), good);
        EXPECT_EQ(Stored("profile_list.lua.broken"), text);
    }
}

TEST_F(ProfileListTest, LongNamesAreCut) {
    // 300 bytes of two-byte letters: the cut keeps whole letters.
    std::string name;
    for (int i = 0; i < 150; ++i) name += "\xC3\xA4";
    Store("profile_list.lua", "next_uin = 2; active_num = 0; is_live = { 1 }; name = { '" + name + "' }; slot = { 0 };");
    LoadProfileList();
    // 150 letters of two bytes make 300 bytes; the limit of 256 leaves 128 letters.
    EXPECT_EQ(ProfileList.name[0], name.substr(0, 256));
    EXPECT_EQ(CountLogLines("| Warning   | name is 300 bytes long, cut to 256."), 1);
}

TEST_F(ProfileListTest, DeleteSlotMovesLaterSlotsDown) {
    struct Case {
        std::vector<const char*> names;
        int active, deleted;
        const char* live_after;
        int active_after;
    } cases[] = {
        {{"a", "b", "c", "d"}, 3, 2, "a,b,d,-,-,-,", 2},
        {{"a", "b", "c"}, 0, 0, "b,c,-,-,-,-,", 0},
        {{"a"}, 0, 0, "-,-,-,-,-,-,", -1},
        {{"a", "b", "c"}, 0, 2, "a,b,-,-,-,-,", 0},
        {{"", "b", "", "d"}, 3, 1, "-,-,d,-,-,-,", 2},
        {{"a", "b", "c", "d", "e", "f"}, 5, 5, "a,b,c,d,e,-,", 0},
        {{"a", "b", "c", "d", "e", "f"}, 2, 0, "b,c,d,e,f,-,", 1},
    };
    // The active player is followed when moved: in the first row, deleting slot 2 brings "d" from
    // 3 to 2, and active_num with it. Free slots move down like live ones, so gaps stay. When the
    // active player is deleted, slot 0 takes over in these rows, or -1 if nobody is left.
    for (const Case& c : cases) {
        ProfileList = ProfileListRecord();
        SetSlots(c.names, c.active);
        // Numbers unlike the indexes show which slot's number went where. The checks after the
        // loop see the last row, where deleting slot 0 brought 11 down from slot 1.
        ProfileList.slot = {10, 11, 12, 13, 14, 15};
        DeleteProfileSlot(c.deleted);
        EXPECT_EQ(LiveNames(), c.live_after) << "deleting " << c.deleted;
        EXPECT_EQ(ProfileList.active_num, c.active_after) << "deleting " << c.deleted;
    }
    // The moved slot takes its file number along; the last keeps its own.
    EXPECT_EQ(ProfileList.slot[0], 11);
    EXPECT_EQ(ProfileList.slot[5], 15);
}

}  // namespace
