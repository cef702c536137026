// The players window over the main menu and the new-player question over
// it: slots, the add button, picking, deleting, ok and cancel, and the new
// player made by yes.
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/tern_config.h"
#include "engine/tern_lua.h"
#include "game/profiles/game_options.h"
#include "game/profiles/player_profile.h"
#include "game/profiles/profile_file.h"
#include "game/profiles/profile_list.h"
#include "game/screens/a11_confirm.h"
#include "game/screens/a48_new_player_prompt.h"
#include "game/screens/a9_players.h"
#include "game/shell/transitions.h"
#include "tests/game/front_fixture.h"

using namespace game;

namespace {

// The window's buttons in a row at y = 100, the slots in a column at
// x = 800, the question's yes and no at y = 600.
const char kPlayersData[] = R"lua(
local function plain() return { node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } },
                                children = {} } end
local function timed(ms) return { stopflags = 1, restarts = 0, lifetime = ms, pos = { 0, 0, 0, 0 } } end
for _, n in ipairs({ "win_modal_app_norm", "win_modal_dis_norm" }) do FX[n] = timed(100) end
for _, n in ipairs({ "win_huge_2", "a9_win", "a9_light", "win_light_small_2", "a48_win" }) do NODES[n] = plain() end
local function button(name, x, y)
    GUI[name] = { type = 1, name = name, width = 80, height = 40,
                  node_data = { x = x, y = y, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
    return name
end
button("a9_ok", 100, 100); button("a9_cancel", 200, 100); button("a9_add", 300, 100)
button("a9_rename", 400, 100); button("a9_delete", 500, 100)
for i = 1, 6 do button("a9_slot_" .. i, 800, 100 + i * 60) end
GUI.a48_player_new = { type = 6, node_data = plain().node_data, button("a48_yes", 300, 600), button("a48_no", 500, 600) }
-- The delete question and the notice of mode 7 (yes or ok at 300, no at 500).
for _, n in ipairs({ "a17_win", "a11_win_player_active_delete" }) do NODES[n] = plain() end
GUI.a17_player_delete = { type = 6, node_data = plain().node_data, button("a17_yes", 300, 650), button("a17_no", 500, 650) }
GUI.a11_player_active_delete = { type = 6, node_data = plain().node_data, button("a11_player_active_delete_ok", 300, 650) }
)lua";

const float kSlotX = 800;
// Takes the slot index from 0, while the Lua names count from 1: index 0 is a9_slot_1 at y = 160,
// index 5 is a9_slot_6 at y = 460.
float SlotY(int index) { return 100 + (index + 1) * 60; }

// Each test fills the list with Players, opens the window with OpenSettled and then works it by
// clicks at the positions laid out in the Lua data. Closing has to be started by the test itself
// before CloseSettled waits for it.
class FrontPlayersTest : public testing_support::FrontTest {
protected:
    void SetUp() override {
        FrontTest::SetUp();
        ASSERT_EQ(tern_engine::Lua::GetEngineState()->DoString(kPlayersData), 0);
        // Script colours run to 255 and read back as 0 to 1. Red is not the first number: the
        // inactive colour starts with 255, yet its r is 0.
        ASSERT_EQ(GameScript.DoString("a3_map = { color_button_play_active = { 255, 255, 255, 255 },"
                                      " color_button_play_noactive = { 255, 0, 0, 0 } }"),
                  0);
        PlayersDialogOpen = false;
        ResetTransition();
    }
    void TearDown() override {
        // Some tests end with a dialog still open over the window, so the flag is cleared for
        // whatever runs next.
        PlayersDialogOpen = false;
        FrontTest::TearDown();
    }

    // Live players with these names in the first slots, each under file
    // number 10 + index and uin 100 + index, saved; `active` plays.
    void Players(const std::vector<std::string>& names, int active) {
        // A fresh record drops players left by an earlier round, since several tests call this in
        // a loop.
        ProfileList = ProfileListRecord();
        for (size_t i = 0; i < names.size(); ++i) {
            ProfileList.is_live[i] = true;
            ProfileList.name[i] = names[i];
            // File numbers differ from the slot indexes, so code that mixed up the two would load
            // the wrong player or none.
            ProfileList.slot[i] = 10 + static_cast<int>(i);
            // The save goes to the file of the active slot, so the slot is made active before its
            // profile is written.
            ProfileList.active_num = static_cast<int>(i);
            ResetProfile();
            CurrentProfile.uin = 100 + static_cast<int>(i);
            CurrentProfile.gold = 1000 + static_cast<int>(i);
            SaveProfile();
        }
        ProfileList.active_num = active;
        // The loop leaves the last player in CurrentProfile; loading brings back the one chosen by
        // active. With two names and active 0, uin goes from 101 back to 100.
        LoadProfile();
    }
    // The window takes no input while it appears, so clicks sent before this wait has ended would
    // be lost.
    void OpenSettled() {
        A9_Open(0);
        RunUntil([] { return !A9Appearing(); });
    }
    // Only waits: ok, cancel or Escape must have started the closing already.
    void CloseSettled() { RunUntil([] { return !IsScreenActive(Screen::kPlayers); }); }
    void ClickSlot(int index) { ClickAt(kSlotX, SlotY(index)); }
};

TEST_F(FrontPlayersTest, OpeningCoversTheMenuAndClosingGivesEverythingBack) {
    Players({"Ann", "Bob"}, 0);
    // ModalState counts here from a known 0: opening raises it to 1 and closing brings it back.
    ModalState = 0;
    A9_Open(0);
    EXPECT_TRUE(IsScreenActive(Screen::kPlayers));
    EXPECT_TRUE(MainMenuCovered);
    EXPECT_EQ(ModalState, 1);
    EXPECT_FALSE(CityMap.IsInteractionOn());
    EXPECT_EQ(A9Light()->GetPosition().y, SlotY(0)) << "the light on the playing slot";
    Tap(HGEK_ESCAPE);
    EXPECT_TRUE(IsScreenActive(Screen::kPlayers)) << "no input while appearing";
    RunUntil([] { return !A9Appearing(); });
    Tap(HGEK_ESCAPE);
    CloseSettled();
    EXPECT_FALSE(MainMenuCovered);
    EXPECT_EQ(ModalState, 0);
    EXPECT_TRUE(CityMap.IsInteractionOn());
    EXPECT_FALSE(IsTransitionRunning());
    // Bob is not the playing one, so his name shows that the whole list was written and not just
    // the active player.
    EXPECT_NE(ReadFile(Storage() + "/profile_list.lua").find("Bob"), std::string::npos) << "the list is saved";

    // Without an active slot nothing opens.
    ProfileList.active_num = -1;
    A9_Open(0);
    EXPECT_FALSE(IsScreenActive(Screen::kPlayers));
}

// Six names fill all the slots, which makes the add button inactive in both colour and clicks.
// After a deletion it must recover without the window being opened again.
TEST_F(FrontPlayersTest, AddButtonTakesClicksOnlyWithAFreeSlot) {
    Players({"Ann", "Bob", "Cid", "Dan", "Eve", "Fay"}, 0);
    OpenSettled();
    EXPECT_FALSE(A9AddActive());
    EXPECT_FLOAT_EQ(A9Button("a9_add")->GetLocal().color.r, 0.0f) << "the inactive colour";
    ClickAt(300, 100);
    EXPECT_FALSE(IsScreenActive(Screen::kNewPlayerPrompt));

    // A deleted player frees a slot.
    ClickSlot(3);
    // The pick, slot 3, is not the player of the opening, slot 0, so the delete button brings the
    // question rather than the notice.
    ClickAt(500, 100);
    ASSERT_TRUE(IsScreenActive(Screen::kDeletePlayer));
    RunFrames(10);
    ClickAt(300, 650);
    RunUntil([] { return !IsScreenActive(Screen::kDeletePlayer); });
    // Slot 3 was deleted, yet slot 5 is the one that ends up free: the players behind move up to
    // close the gap.
    EXPECT_FALSE(ProfileList.is_live[5]);
    EXPECT_TRUE(A9AddActive());
    EXPECT_FLOAT_EQ(A9Button("a9_add")->GetLocal().color.r, 1.0f);
    ClickAt(300, 100);
    EXPECT_TRUE(IsScreenActive(Screen::kNewPlayerPrompt));
    EXPECT_TRUE(PlayersDialogOpen);
}

// Files no live slot holds (a player left unnamed by a crash keeps their
// file) can fill every free number: the window then shows them as players
// rather than letting a new player fail without a word. One free number is
// enough to leave them be.
TEST_F(FrontPlayersTest, FilesHoldingEveryFreeNumberComeBackWhenTheWindowOpens) {
    for (const bool one_free : {false, true}) {
        SCOPED_TRACE(one_free);
        for (int n = 0; n < kPlayerSlots; ++n) {
            // The backups go too, because a backup alone is enough to hold a number, and files
            // from the round before would spoil this one.
            for (const char* end : {".lua", ".lua.bak"}) std::remove((Storage() + "/profile_" + std::to_string(n) + end).c_str());
        }
        ProfileList = ProfileListRecord();
        ProfileList.is_live[0] = true;
        ProfileList.name[0] = "Ann";
        ProfileList.slot[0] = 0;
        ProfileList.active_num = 0;
        ResetProfile();
        CurrentProfile.gold = 1234;
        SaveProfile();
        // Ann holds number 0. Orphans 1 to 5 then fill all six numbers, while 1 to 4 leave number
        // 5 free and so must not be brought back.
        const int last_orphan = one_free ? 4 : 5;
        for (int n = 1; n <= last_orphan; ++n) {
            WriteFile(Storage() + "/profile_" + std::to_string(n) + ".lua", "gold = 8000;");
        }
        OpenSettled();
        // Players brought back only join the list: Ann stays active and her loaded progress is
        // untouched.
        EXPECT_EQ(ProfileList.active_num, 0);
        EXPECT_EQ(ProfileList.name[0], "Ann");
        EXPECT_EQ(CurrentProfile.gold, 1234);
        for (int i = 1; i < kPlayerSlots; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(ProfileList.is_live[i], !one_free);
            // Here index and file number agree, as orphans 1 to 5 go into the free slots 1 to 5 in
            // rising order.
            if (!one_free) EXPECT_EQ(ProfileList.slot[i], i);
        }
        EXPECT_EQ(A9AddActive(), one_free);
        for (int n = 1; n <= last_orphan; ++n) {
            // The files are taken into the list as they are; rewriting one could lose what the
            // player had.
            EXPECT_EQ(ReadFile(Storage() + "/profile_" + std::to_string(n) + ".lua"), "gold = 8000;");
        }
        Tap(HGEK_ESCAPE);
        CloseSettled();
    }
}

// Nothing is picked after opening, so the delete button aims at Bob, who was playing when the
// window opened. He gets the notice in place of the question and stays in the list.
TEST_F(FrontPlayersTest, DeletingThePlayerOfTheOpeningOnlyExplains) {
    Players({"Ann", "Bob"}, 1);
    OpenSettled();
    ClickAt(500, 100);
    EXPECT_TRUE(IsScreenActive(Screen::kConfirm)) << "the notice of mode 7";
    EXPECT_FALSE(IsScreenActive(Screen::kDeletePlayer));
    EXPECT_TRUE(PlayersDialogOpen);
    // This is the cancel button, which would start the closing if the window still listened.
    ClickAt(200, 100);
    EXPECT_TRUE(IsScreenActive(Screen::kPlayers)) << "the window takes no input under a dialog";
    EXPECT_FALSE(A9Closing());
}

// Two outcomes are checked apart: which profile is loaded and whether a change of player starts.
// Ok on slot 2 loads uin 102 but starts no change, since that slot has the name given to new
// players who have not chosen one. Cancel and Escape return to slot 0 whatever was picked.
TEST_F(FrontPlayersTest, OkAndCancelLoadAPlayerAndSwitchOnlyToAnotherNamedOne) {
    struct Case {
        const char* name;
        int pick;          // slot clicked; -1 none
        const char* how;   // "ok", "cancel" or "escape"
        int loaded_uin;
        bool switches;
    } cases[] = {
        {"ok on another player", 1, "ok", 101, true},
        {"cancel after a pick", 1, "cancel", 100, false},
        {"escape after a pick", 2, "escape", 100, false},
        {"ok on the temporary player", 2, "ok", 102, false},
        {"ok without a pick", -1, "ok", 100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the change of player started by the first case would still be set and make
        // the later cases look like switches.
        ResetTransition();
        Players({"Ann", "Bob", "f2483298"}, 0);
        OpenSettled();
        if (c.pick >= 0) {
            ClickSlot(c.pick);
            EXPECT_EQ(ProfileList.active_num, c.pick) << "picking makes the slot active at once";
        }
        if (std::string(c.how) == "ok") ClickAt(100, 100);
        if (std::string(c.how) == "cancel") ClickAt(200, 100);
        if (std::string(c.how) == "escape") Tap(HGEK_ESCAPE);
        // The profile is already loaded when the closing begins, while the change of player waits
        // until the window is gone.
        EXPECT_TRUE(A9Closing());
        EXPECT_EQ(CurrentProfile.uin, c.loaded_uin);
        // Gold follows the slot just as uin does: uin 101 goes with 1001. It shows that the
        // player's file was read, not only the number set.
        EXPECT_EQ(CurrentProfile.gold, 1000 + c.loaded_uin - 100) << "the player's own progress";
        EXPECT_FALSE(IsTransitionRunning()) << "only once the window has gone";
        CloseSettled();
        // Both directions are tested at once: the transition must be there when switches is true
        // and must not be when it is false.
        EXPECT_EQ(GetTransition() == Transition::kChangePlayer, c.switches);
    }
}

// With active_num at -1 there is no slot to load from. Both ways out must put back slot 1, the one
// active at the opening, and as that is the same player no change starts.
TEST_F(FrontPlayersTest, NoSlotPickedAfterADeleteFallsBackToThePlayerOfTheOpening) {
    for (const char* how : {"ok", "cancel"}) {
        SCOPED_TRACE(how);
        Players({"Ann", "Bob"}, 1);
        OpenSettled();
        ProfileList.active_num = -1;  // what a deletion of the picked slot may leave
        if (std::string(how) == "ok") {
            // Calling the handler directly leaves the state set above as it is; no click in
            // between can pick a slot.
            A9_OnConfirm();
        } else {
            A9_OnCancel();
        }
        EXPECT_EQ(ProfileList.active_num, 1);
        EXPECT_EQ(CurrentProfile.uin, 101);
        CloseSettled();
        EXPECT_FALSE(IsTransitionRunning());
    }
}

TEST_F(FrontPlayersTest, SlotsTakeTheMouseOnlyWhenLiveAndNotPicked) {
    Players({"Ann", "Bob"}, 0);
    OpenSettled();
    ClickSlot(4);  // empty
    EXPECT_EQ(ProfileList.active_num, 0);
    ClickSlot(1);
    EXPECT_EQ(ProfileList.active_num, 1);
    EXPECT_EQ(A9Light()->GetPosition().y, SlotY(1));
    // Moves the pick back to slot 0, so that slot 1 is no longer the active one when it is marked
    // dead.
    A9_OnSlot(0);
    ProfileList.is_live[1] = false;
    A9_RefreshSlots();
    ProfileList.active_num = 1;  // a dead slot as the pick: the light leaves the screen
    A9_RefreshSlots();
    // The light is moved far to the left rather than switched off, so its x tells whether it can
    // be seen.
    EXPECT_EQ(A9Light()->GetPosition().x, -5000);
}

// ---- the new-player question ----

struct LayoutCase {
    std::vector<int> live_numbers;  // file numbers of the live slots from index 0; -1 a free slot
    // The expected result: the slot index the new player gets and the number of their file. The
    // two are chosen independently.
    int index, number;
    std::vector<std::string> on_disk;  // files of players no live slot holds
};

TEST_F(FrontPlayersTest, NewPlayerTakesTheFirstFreeSlotAndTheLowestFreeNumber) {
    // In the first case slot 2 is free and files 0 and 2 are taken, giving number 1. The fourth
    // lists five slots, so the sixth, index 5, is free by default and gets number 0. In the last,
    // 0 and 2 are live and 1 and 3 on disk, one of them only as a backup, which leaves 4.
    const LayoutCase cases[] = {
        {{0, 2, -1}, 2, 1, {}},
        {{-1, 0, 1, 2, 3, 4}, 0, 5, {}},
        {{3, -1, 0}, 1, 1, {}},
        {{5, 4, 3, 2, 1}, 5, 0, {}},
        // A file on disk is a player's even when the list has lost them.
        {{0, 2, -1}, 2, 4, {"profile_1.lua", "profile_3.lua.bak"}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.index);
        for (int n = 0; n < kPlayerSlots; ++n) {
            for (const char* end : {".lua", ".lua.bak"}) std::remove((Storage() + "/profile_" + std::to_string(n) + end).c_str());
        }
        for (const std::string& file : c.on_disk) WriteFile(Storage() + "/" + file, "gold = 8000;");
        ProfileList = ProfileListRecord();
        for (size_t i = 0; i < c.live_numbers.size(); ++i) {
            ProfileList.is_live[i] = c.live_numbers[i] >= 0;
            ProfileList.name[i] = c.live_numbers[i] >= 0 ? "P" + std::to_string(i) : "";
            // In the first case the free slot itself keeps number 1 and 1 is still given out, so
            // the numbers of free slots do not count as taken.
            ProfileList.slot[i] = c.live_numbers[i] >= 0 ? c.live_numbers[i] : 1;  // free slots keep stale numbers
        }
        ProfileList.active_num = 0;
        // The new player takes over this uin and the field goes back to 0, so the same uin is not
        // handed out twice.
        ProfileList.next_uin = 9999;
        ASSERT_TRUE(A48_CreateProfile());
        EXPECT_EQ(ProfileList.active_num, c.index);
        EXPECT_EQ(ProfileList.slot[c.index], c.number);
        EXPECT_EQ(ProfileList.name[c.index], "f2483298");
        EXPECT_EQ(CurrentProfile.uin, 9999);
        EXPECT_EQ(ProfileList.next_uin, 0);
        // Creating also saves: the uin must be found in the file of the chosen number, not just in
        // memory.
        EXPECT_NE(ReadFile(Storage() + "/profile_" + std::to_string(c.number) + ".lua").find("9999"),
                  std::string::npos);
        for (const std::string& file : c.on_disk) EXPECT_EQ(ReadFile(Storage() + "/" + file), "gold = 8000;");
    }
    // Six live players: nothing changes.
    ProfileList.is_live.fill(true);
    // The copy is taken after all slots are marked live, so it differs from the list afterwards
    // only if the failed call wrote something.
    const ProfileListRecord before = ProfileList;
    EXPECT_FALSE(A48_CreateProfile());
    EXPECT_EQ(ProfileList.slot, before.slot);
    EXPECT_EQ(ProfileList.next_uin, before.next_uin);
}

// The two ways of saying no must leave the list, the options and the players window as they were.
// Yes runs last, because it ends in a transition that closes both windows.
TEST_F(FrontPlayersTest, YesStartsANewPlayerWithDefaultOptionsNoChangesNothing) {
    for (const char* answer : {"no", "escape", "yes"}) {
        SCOPED_TRACE(answer);
        ResetTransition();
        Players({"Ann"}, 0);
        // Neither volume is the default of 50, so the checks after yes can tell a reset from
        // values left alone.
        GameOptions.sound_volume = 80;
        GameOptions.music_volume = 10;
        OpenSettled();
        ClickAt(300, 100);
        ASSERT_TRUE(IsScreenActive(Screen::kNewPlayerPrompt));
        Tap(HGEK_ESCAPE);
        EXPECT_FALSE(A48Dialog().closing) << "no input while appearing";
        RunUntil([] { return !A48Dialog().opening; });
        const std::string a = answer;
        if (a == "no") ClickAt(500, 600);
        if (a == "escape") Tap(HGEK_ESCAPE);
        if (a == "yes") ClickAt(300, 600);
        if (a != "yes") {
            RunUntil([] { return !IsScreenActive(Screen::kNewPlayerPrompt); });
            // The question must clear this flag on its way out, or the players window below would
            // go on ignoring input and the Escape further down would do nothing.
            EXPECT_FALSE(PlayersDialogOpen);
            EXPECT_EQ(ModalState, 1) << "the players window is still up";
            EXPECT_EQ(ProfileList.active_num, 0);
            EXPECT_FALSE(ProfileList.is_live[1]);
            EXPECT_EQ(GameOptions.sound_volume, 80);
            Tap(HGEK_ESCAPE);
            RunUntil([] { return !IsScreenActive(Screen::kPlayers); });
            EXPECT_EQ(ModalState, 0);
            continue;
        }
        EXPECT_EQ(GetTransition(), Transition::kNewPlayerToIntroComic);
        // Ann has slot 0, so the new player lands in slot 1. All of this is in place as soon as
        // the transition starts, before either window is gone.
        EXPECT_EQ(ProfileList.active_num, 1);
        EXPECT_EQ(GameOptions.sound_volume, 50);
        EXPECT_EQ(GameOptions.music_volume, 50);
        // The engine keeps volumes of its own, so the reset has to reach both the game's options
        // and the engine's settings.
        EXPECT_EQ(tern_engine::EngineConfig.sound_volume, 50);
        EXPECT_EQ(tern_engine::EngineConfig.music_volume, 50);
        EXPECT_EQ(CurrentProfile.save_point, "ch_01_level_01");
        // The transition's switch takes both windows down.
        RunUntil([] { return !IsScreenActive(Screen::kNewPlayerPrompt) && !IsScreenActive(Screen::kPlayers); });
        // Two windows were up, so the count must fall by two. Had only one of them given its share
        // back, 1 would remain.
        EXPECT_EQ(ModalState, 0);
        EXPECT_FALSE(PlayersDialogOpen);
        EXPECT_FALSE(MainMenuCovered);
        EXPECT_NE(GetTransition(), Transition::kChangePlayer) << "the temporary player starts no change of player";
    }
}

}  // namespace
