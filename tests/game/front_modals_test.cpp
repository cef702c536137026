// The small questions: the confirmation dialog by mode, the abort question,
// the player-name window, the delete question and the play-style choice.
#include <gtest/gtest.h>

#include "engine/tern_lua.h"
#include "game/level/level_flow.h"
#include "game/minigames/picture_game.h"
#include "game/profiles/gameplay_log.h"
#include "game/profiles/player_profile.h"
#include "game/profiles/profile_list.h"
#include "game/screens/a11_confirm.h"
#include "game/screens/a14_abort_game.h"
#include "game/screens/a15_dialog.h"
#include "game/screens/a16_player_name.h"
#include "game/screens/a17_delete_player.h"
#include "game/screens/a18_extra.h"
#include "game/screens/a20_difficulty.h"
#include "game/screens/a4_in_game_menu.h"
#include "game/screens/a5_options.h"
#include "game/screens/a9_players.h"
#include "game/shell/transitions.h"
#include "tests/game/front_fixture.h"

using namespace game;
using T = Transition;

namespace {

// Every node, menu and button of the questions: plain nodes, 100 ms
// effects, buttons in a row at y = 300 (yes or ok at 300, no at 500).
const char kModalData[] = R"lua(
local function plain() return { node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } },
                                children = {} } end
local function timed(ms) return { stopflags = 1, restarts = 0, lifetime = ms, pos = { 0, 0, 0, 0 } } end
for _, n in ipairs({ "win_modal_app_norm", "win_modal_dis_norm", "a16_wrong_app" }) do FX[n] = timed(100) end
for _, n in ipairs({ "win_light_small_2", "a11_win_continue_newgame", "a11_win_restart", "a11_win_player_active_delete",
                     "a11_win_change_dif", "a11_win_extra_level_done", "a11_win_p_menu", "a11_win_newlap",
                     "a11_win_gamerestart", "a11_win_extraforb", "a14_win", "a16_add_win", "a16_rename_win",
                     "a17_win", "a20_win", "nt_a16_add_wrong", "field_back", "field_caret" }) do
    NODES[n] = plain()
end
-- A font with a glyph for every letter.
TEXTURES.glyph_sheet = { file = logo_dir .. "logo_1.png" }
IMAGES.glyphs = { tex = "glyph_sheet", hot_spot = { 0, 0 }, x = 0, y = 0, w = 1, h = 1, frames = 2 }
local letters = {}
for c = 65, 90 do letters[c] = 1; letters[c + 32] = 1 end
FONTS.names = { image = "glyphs", num_symbols = 2, fw = 1, fh = 1, dh = 0, w = { 4, 6 }, k = { 0, 0 },
                char_map = letters }
NODES.field_text = { type = 4, font = "names", text = "", node_data = plain().node_data }
local function button(name, x)
    GUI[name] = { type = 1, name = name, width = 100, height = 40,
                  node_data = { x = x, y = 300, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
    return name
end
local function menu(name, ...) GUI[name] = { type = 6, node_data = plain().node_data, ... } end
menu("a11_restart", button("a11_restart_ok", 300))
menu("a11_continue_newgame", button("a11_newgame_yes", 300), button("a11_newgame_no", 500))
menu("a11_player_active_delete", button("a11_player_active_delete_ok", 300))
menu("a11_change_dif", button("a11_change_dif_ok", 300))
menu("a11_extra_level_done", button("a11_extra_yes", 300), button("a11_extra_no", 500))
menu("a11_p_menu", button("a11_p_menu_yes", 300), button("a11_p_menu_no", 500))
menu("a11_newlap", button("a11_newlap_yes", 300), button("a11_newlap_no", 500))
menu("a11_gamerestart", button("a11_gamerestart_yes", 300), button("a11_gamerestart_no", 500))
menu("a11_extraforb", button("a11_extraforb_ok", 300))
menu("a14_abort", button("a14_yes", 300), button("a14_no", 500))
menu("a17_player_delete", button("a17_yes", 300), button("a17_no", 500))
menu("a20_dif", button("a20_timed", 300), button("a20_relax", 500))
GUI.a16_name = { type = 5, name = "a16_name", width = 300, height = 40, node_data = plain().node_data,
                 background = { "field_back", plain().node_data }, cursor = "field_caret",
                 text = { "field_text", plain().node_data } }
menu("a16_player_add", "a16_name", button("a16_add_ok", 300))
menu("a16_player_rename", "a16_name", button("a16_rename_ok", 300), button("a16_rename_cancel", 500))
texts.a16_player_add = { player_default = "Player" }
)lua";

// Plays the small question windows from opening to closing and checks what each answer does and
// when. Each window covers its owner by a global flag, raises the modal state and ignores input
// until its appear animation is over, so most tests open, settle, answer, and wait until the
// screen is gone. The answers reach into the player list, the current profile, the transition or
// the gameplay log. The nodes, effects and buttons come from the script text above, which has to
// be loaded before a window opens.
class FrontModalsTest : public testing_support::FrontTest {
protected:
    void SetUp() override {
        FrontTest::SetUp();
        // The font sheet in the script data uses the first logo file as its picture, so the file
        // is written before the script runs.
        WriteLogos({1});
        ASSERT_EQ(tern_engine::Lua::GetEngineState()->DoString(kModalData), 0);
        Reset();
    }
    void TearDown() override {
        // The flags are global and would otherwise carry over into the next test.
        Reset();
        FrontTest::TearDown();
    }
    static void Reset() {
        // A question sets the flag of the window it lies over, so a test that ends with one open
        // would leave that flag set.
        OptionsDialogOpen = InGameMenuDialogOpen = PlayersDialogOpen = false;
        HeroModeCovered = MiniGameCovered = A15DialogCovered = false;
        SetGameplayLogOn(false);
    }
    template <typename F>
    void Settle(F up) {
        // The dialog is asked for anew in each frame, so the wait follows its current state and
        // not a copy. Clicks and keys sent before this ends are ignored.
        RunUntil([&] { return !up().opening; });
    }
    void ClickButton(float x) { ClickAt(x, 300); }
    // Reads the whole file; the tests switch the log off before they look into it.
    std::string GameplayLog() { return ReadFile(Storage() + "/gameplay.log"); }

    // Six slots: live players "Ann", the temporary player, "Bob", "ann".
    void FourPlayers() {
        // Ann and ann differ only in case and count as two players. The temporary player sits at
        // index 1, where several tests expect the new name.
        const char* names[] = {"Ann", "f2483298", "Bob", "ann"};
        for (int i = 0; i < 4; ++i) {
            ProfileList.is_live[i] = true;
            ProfileList.name[i] = names[i];
            // The file number differs from the place in the list, so a test can tell whether the
            // files moved with their player.
            ProfileList.slot[i] = 10 + i;
        }
    }
    void Type(const std::string& chars) {
        for (char c : chars) {
            // Enter needs its key code, while other characters go in with key 0 and their
            // character alone. A frame follows each key here.
            fake->TypeKey(c == '\r' ? HGEK_ENTER : 0, c);
            Frame();
        }
    }
};

struct ModeCase {
    int mode;
    // Points at the owner's global flag, so the same entry can be checked after the opening and
    // again after the closing.
    bool* covered;
    const char* answer;  // "yes", "no", "ok" or "escape"
    // A transition of none means that the answer just closes the window.
    Transition transition;  // started after the close
};

TEST_F(FrontModalsTest, ConfirmationModesCoverTheirOwnerAndActAfterTheyHaveGone) {
    // Escape is the same as no in modes 9, 10 and 12, but mode 13 leaves for the main menu by
    // either answer.
    const ModeCase cases[] = {
        {0, &OptionsDialogOpen, "ok", T::kNone},       {7, &PlayersDialogOpen, "escape", T::kNone},
        {8, &OptionsDialogOpen, "ok", T::kNone},       {9, &HeroModeCovered, "yes", T::kExtraToLevel},
        {9, &HeroModeCovered, "escape", T::kNone},     {10, &MiniGameCovered, "yes", T::kPictureGameToMainMenu},
        {10, &MiniGameCovered, "escape", T::kNone},    {11, &MainMenuCovered, "yes", T::kMainMenuToNewGame},
        {11, &MainMenuCovered, "no", T::kNone},        {12, &InGameMenuDialogOpen, "yes", T::kRestartLevel},
        {12, &InGameMenuDialogOpen, "escape", T::kNone}, {13, &HeroModeCovered, "ok", T::kExtraToMainMenu},
        {13, &HeroModeCovered, "escape", T::kExtraToMainMenu},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", " << c.answer);
        ResetTransition();
        // A yes in mode 11 starts the next lap, so 2 becomes 3; every other row must leave it at
        // 2.
        CurrentProfile.play_lap = 2;
        ModalState = 0;
        A11_Open(c.mode, 0);
        EXPECT_TRUE(*c.covered);
        EXPECT_EQ(ModalState, 1);
        // Mode 11 lies over the main menu, and it alone takes the clicks away from the town
        // behind.
        EXPECT_EQ(CityMap.IsInteractionOn(), c.mode != 11);
        ClickButton(300);
        EXPECT_FALSE(A11Dialog().closing) << "no click during the appear animation";
        Settle(A11Dialog);
        const std::string answer = c.answer;
        if (answer == "escape") {
            Tap(HGEK_ESCAPE);
        } else {
            ClickButton(answer == "no" ? 500 : 300);
        }
        // Stops here if the answer was not taken, as the wait below could not end properly.
        ASSERT_TRUE(A11Dialog().closing);
        EXPECT_EQ(GetTransition(), Transition::kNone) << "nothing happens before the window has gone";
        RunUntil([] { return !IsScreenActive(Screen::kConfirm); });
        EXPECT_FALSE(*c.covered);
        EXPECT_EQ(ModalState, 0);
        // The transition is started after the window has gone, so it is read only now.
        EXPECT_EQ(GetTransition(), c.transition);
        EXPECT_TRUE(CityMap.IsInteractionOn());
        EXPECT_EQ(CurrentProfile.play_lap, c.mode == 11 && answer == "yes" ? 3 : 2);
        // The next row checks for no transition before its window closes, so this one must not
        // linger.
        ResetTransition();
        ResetScreens();
    }
}

TEST_F(FrontModalsTest, ConfirmationOfAnUnknownModeOpensNothing) {
    // Values below, between and above the modes in use; each must leave the modal state at 0 as
    // well.
    for (int mode : {-1, 1, 5, 14}) {
        A11_Open(mode, 0);
        EXPECT_FALSE(IsScreenActive(Screen::kConfirm)) << mode;
        EXPECT_EQ(ModalState, 0);
    }
    A11_Open(12, 0);
    // The mode is checked before anything is changed, so the open question keeps its own.
    A11_Open(3, 0);
    EXPECT_EQ(A11Mode(), 12) << "a bad mode leaves the open window as it was";
}

TEST_F(FrontModalsTest, ConfirmationKeepsItsShadowAndTheStateBeneath) {
    ModalState = 1;  // over the options window
    A11_Open(0, 0);
    Settle(A11Dialog);
    // The state found at the opening is kept here and put back at the closing, which is why the
    // end value is 1 and not 0.
    EXPECT_EQ(A11Dialog().saved_modal, 1);
    EXPECT_TRUE(A11Dialog().shadow) << "drawn whatever was open before";
    ClickButton(300);
    RunUntil([] { return !IsScreenActive(Screen::kConfirm); });
    EXPECT_EQ(ModalState, 1);
}

TEST_F(FrontModalsTest, NewGameYesAsksThePlayStyleOverTheQuestion) {
    A11_Open(4, 0);
    EXPECT_TRUE(A15DialogCovered);
    Settle(A11Dialog);
    ClickButton(300);
    EXPECT_TRUE(IsScreenActive(Screen::kDifficulty));
    // Yes in mode 4 does not close the question: it marks it as confirmed and opens the choice on
    // top.
    EXPECT_TRUE(IsScreenActive(Screen::kConfirm)) << "the question stays under the choice";
    EXPECT_TRUE(A11Confirmed());
    EXPECT_FALSE(A11Dialog().closing);
}

TEST_F(FrontModalsTest, AbortLeavesForHeroModeFromACastleLevelElseForTheMenu) {
    for (bool castle : {false, true}) {
        SCOPED_TRACE(castle ? "castle level" : "story level");
        ResetTransition();
        CastleFlag = castle;
        InGameMenuDialogOpen = false;
        LevelStarted = true;
        // The gold at the level's start is 70 and 95 now; giving up must bring back 70, so the 25
        // earned are lost.
        LevelStartProfile.gold = 70;
        CurrentProfile.gold = 95;
        A14_Open();
        EXPECT_TRUE(InGameMenuDialogOpen);
        EXPECT_TRUE(MapScreenCovered);
        Settle(A14Dialog);
        // Logging is on just for the click, so the entry must be written by the answer itself.
        SetGameplayLogOn(true);
        ClickButton(300);
        SetGameplayLogOn(false);
        EXPECT_EQ(GetTransition(), castle ? Transition::kLevelAbandonedToExtra : Transition::kLevelAbandonedToMainMenu);
        EXPECT_NE(GameplayLog().find("##### ABORT GAME #####"), std::string::npos);
        EXPECT_EQ(CurrentProfile.gold, 70) << "the level's start totals are back";
        EXPECT_TRUE(IsScreenActive(Screen::kAbortGame)) << "the question stays until the switch closes it";
        // Stands in for the screen switch, which closes the question in the middle of the
        // transition.
        A14_Close();
        EXPECT_FALSE(IsScreenActive(Screen::kAbortGame));
        EXPECT_FALSE(InGameMenuDialogOpen);
        EXPECT_FALSE(MapScreenCovered);
        EXPECT_EQ(ModalState, 0);
        ResetScreens();
    }
}

TEST_F(FrontModalsTest, AbortNoOrEscapeGivesTheMenuBack) {
    A14_Open();
    // Sent right after the opening, while the animation still runs.
    Tap(HGEK_ESCAPE);
    EXPECT_FALSE(A14Dialog().closing) << "nothing during the appear animation";
    Settle(A14Dialog);
    Tap(HGEK_ESCAPE);
    RunUntil([] { return !IsScreenActive(Screen::kAbortGame); });
    EXPECT_FALSE(InGameMenuDialogOpen);
    EXPECT_EQ(GetTransition(), Transition::kNone);
    // The screen switch may call this whether or not a question is open, so a second close must
    // not lower the modal state.
    A14_Close();  // a switch with no question up changes nothing
    EXPECT_EQ(ModalState, 0);
}

TEST_F(FrontModalsTest, NameChecks) {
    FourPlayers();
    struct Case {
        const char* name;
        // The slot of the player being named, left out of the comparison so that keeping one's own
        // name is allowed.
        int own_slot;
        // 0 means the name can be used, 1 that it is taken or reserved, and 2 that it is empty or
        // made of spaces.
        int expected;
    } cases[] = {
        {"", 1, 2},        {"   ", 1, 2},      {"Ann", 1, 1},      {"ann", 0, 1},  // taken, case and all
        {"Ann", 0, 0},     {"ANN", 1, 0},      {"f2483298", 1, 1},  // the reserved name
        {"Ann Lee", 1, 0}, {"\xc3\x89lodie", 1, 0},
    };
    // Names are compared with their case: ANN is free beside Ann and ann. The reserved name is
    // refused even for slot 1, which holds it, so that check does not depend on the own slot.
    // Letters outside ASCII pass.
    for (const Case& c : cases) EXPECT_EQ(A16_CheckName(c.name, c.own_slot), c.expected) << c.name;
}

TEST_F(FrontModalsTest, NewPlayerNamesTheTemporarySlotAndAsksThePlayStyle) {
    FourPlayers();
    // The active player is the temporary one, and its slot is the one that gets the new name.
    ProfileList.active_num = 1;
    // A value other than 0, to show that accepting the name clears it.
    ProfileList.next_uin = 9999;
    A16_Open(0);
    Settle(A16Dialog);
    EXPECT_EQ(A16NameField()->GetText(), "Player");
    Tap(HGEK_ESCAPE);
    EXPECT_FALSE(A16Dialog().closing) << "no Escape for a new player";

    // Bob already sits in slot 2, so Enter shows the warning and leaves both the window and the
    // typed text.
    Type("Bob\r");  // the first key replaces the default text
    EXPECT_TRUE(A16WrongText()->IsVisible()) << "taken by another player";
    EXPECT_FALSE(A16Dialog().closing);
    EXPECT_EQ(A16NameField()->GetText(), "Bob");

    // Typing goes on after the refused text, Bob plus by, and the new name is free.
    Type("by\r");
    EXPECT_TRUE(A16Dialog().closing);
    EXPECT_EQ(ProfileList.name[1], "Bobby");
    EXPECT_EQ(ProfileList.active_num, 1);
    EXPECT_EQ(ProfileList.slot[1], 11) << "the progress played so far stays the player's";
    EXPECT_EQ(ProfileList.next_uin, 0);
    EXPECT_FALSE(IsScreenActive(Screen::kDifficulty)) << "the choice opens once the window has gone";
    // The entry is written while the window goes away, not when Enter is pressed, so the log is
    // switched on only now.
    SetGameplayLogOn(true);
    RunUntil([] { return !IsScreenActive(Screen::kPlayerName); });
    SetGameplayLogOn(false);
    EXPECT_TRUE(IsScreenActive(Screen::kDifficulty));
    EXPECT_NE(GameplayLog().find("NEW PLAYER - Bobby"), std::string::npos);
}

// A fast typist on a slow machine: a frame may bring a whole run of keys,
// and every one of them reaches the field, in order.
TEST_F(FrontModalsTest, EveryKeyOfAFrameReachesTheNameField) {
    FourPlayers();
    A16_Open(0);
    Settle(A16Dialog);
    // Theodorx loses four letters and becomes Theo, then dora Lee makes it Theodora Lee. A lost or
    // merged Backspace would leave extra letters.
    const std::string keys = "Theodorx\b\b\b\bdora Lee";  // twenty keys, four Backspaces in a row
    ASSERT_EQ(keys.size(), 20u);
    // All keys are queued before the single frame below, unlike the typing helper, which runs a
    // frame after each.
    for (char c : keys) fake->TypeKey(c == '\b' ? HGEK_BACKSPACE : 0, c);
    Frame();
    EXPECT_EQ(A16NameField()->GetText(), "Theodora Lee");
}

TEST_F(FrontModalsTest, EnterAloneKeepsTheDefaultName) {
    FourPlayers();
    A16_Open(0);
    Settle(A16Dialog);
    // Nothing is typed first, so the default text is still there and is taken as the name.
    Type("\r");
    EXPECT_TRUE(A16Dialog().closing);
    EXPECT_EQ(ProfileList.name[1], "Player");
}

TEST_F(FrontModalsTest, WithoutATemporaryPlayerTheChoiceFollowsAtOnce) {
    // One pass has an active player who is already named, the other has no active player at all;
    // neither list holds a temporary one.
    for (int active : {0, -1}) {
        SCOPED_TRACE(active);
        ProfileList = ProfileListRecord();
        ProfileList.is_live[0] = true;
        ProfileList.name[0] = "Ann";
        ProfileList.active_num = active;
        // The log has to be on before the call, since both entries are written inside it.
        SetGameplayLogOn(true);
        A16_Open(0);
        SetGameplayLogOn(false);
        EXPECT_FALSE(IsScreenActive(Screen::kPlayerName));
        EXPECT_TRUE(IsScreenActive(Screen::kDifficulty));
        // The state rises from 0 to 1 once, so the name window has not added a step of its own.
        EXPECT_EQ(ModalState, 1) << "only the choice is up";
        const std::string log = GameplayLog();
        EXPECT_NE(log.find("ERROR: (A16_Open) no temp profile"), std::string::npos);
        // Without an active player the name in the entry is blank.
        EXPECT_NE(log.find(active == 0 ? "NEW PLAYER - Ann " : "NEW PLAYER -  "), std::string::npos);
        EXPECT_EQ(ProfileList.name[0], "Ann");
        ResetScreens();
        // The next pass checks for exactly 1 and so must start from 0.
        ModalState = 0;
    }
}

TEST_F(FrontModalsTest, RenameKeepsTheOldNameOnCancelOrATakenName) {
    struct Case {
        // Unlike the default text of a new player, the current name is not replaced by the first
        // key: Ann and x give Annx.
        const char* typed;  // after the current name
        bool escape;
        const char* result;
    } cases[] = {{"x\r", false, "Annx"}, {"x", true, "Ann"}, {"\r", false, "Ann"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // An earlier pass may have renamed slot 0, so the list is built anew.
        ProfileList = ProfileListRecord();
        FourPlayers();
        ProfileList.active_num = 0;
        A16_Open(1);
        EXPECT_TRUE(PlayersDialogOpen);
        Settle(A16Dialog);
        EXPECT_EQ(A16NameField()->GetText(), "Ann") << "the field starts with the current name";
        // Enter alone is accepted with the old name, as a player's own name does not count as
        // taken.
        Type(c.typed);
        if (c.escape) Tap(HGEK_ESCAPE);
        EXPECT_TRUE(A16Dialog().closing);
        RunUntil([] { return !IsScreenActive(Screen::kPlayerName); });
        EXPECT_EQ(ProfileList.name[0], c.result);
        EXPECT_FALSE(PlayersDialogOpen);
        EXPECT_FALSE(IsScreenActive(Screen::kDifficulty));
    }
    // Another player's name closes the window and changes nothing.
    ProfileList.active_num = 2;
    A16_Open(1);
    Settle(A16Dialog);
    // Ann belongs to slot 0, while Bob in slot 2 is being renamed. The text is set directly and
    // the answer called without a button.
    A16NameField()->SetText("Ann");
    A16_OnOk(nullptr);
    // A new player with a taken name gets the warning and stays in the window; here the window
    // closes and Bob keeps his name.
    EXPECT_TRUE(A16Dialog().closing);
    EXPECT_EQ(ProfileList.name[2], "Bob");
}

TEST_F(FrontModalsTest, DeleteTakesTheSelectedSlotOutAndActivatesTheFirst) {
    struct Case {
        int selected;
        // The list expected afterwards: everyone behind the deleted slot moves up by one and the
        // last slot becomes empty.
        std::vector<std::string> names;
    } cases[] = {
        {0, {"f2483298", "Bob", "ann", "Eve", "Max", ""}},
        {2, {"Ann", "f2483298", "ann", "Eve", "Max", ""}},
        {5, {"Ann", "f2483298", "Bob", "ann", "Eve", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected);
        ProfileList = ProfileListRecord();
        FourPlayers();
        // Fills the two remaining slots, so that the list is full and the move reaches its very
        // end.
        for (int i : {4, 5}) ProfileList.is_live[i] = true, ProfileList.name[i] = i == 4 ? "Eve" : "Max",
                                ProfileList.slot[i] = 10 + i;
        ProfileList.active_num = c.selected;
        A17_Open();
        EXPECT_TRUE(PlayersDialogOpen);
        Settle(A17Dialog);
        ClickButton(300);
        for (int i = 0; i < kPlayerSlots; ++i) EXPECT_EQ(ProfileList.name[i], c.names[i]) << i;
        EXPECT_FALSE(ProfileList.is_live[5]) << "the last slot is free";
        // The player who moved up came from the next index with file number 10 + selected + 1.
        // Slot 5 has nobody behind it, so it is left out.
        if (c.selected < 5) EXPECT_EQ(ProfileList.slot[c.selected], 11 + c.selected) << "files move with their players";
        // The first slot becomes active whichever one was deleted.
        EXPECT_EQ(ProfileList.active_num, 0);
        RunUntil([] { return !IsScreenActive(Screen::kDeletePlayer); });
        EXPECT_FALSE(PlayersDialogOpen);
    }
    // No keeps the list.
    ProfileList.active_num = 1;
    // A full copy taken before the window opens, so the names can be compared once the answer is
    // no.
    const ProfileListRecord before = ProfileList;
    A17_Open();
    Settle(A17Dialog);
    ClickButton(500);
    RunUntil([] { return !IsScreenActive(Screen::kDeletePlayer); });
    EXPECT_EQ(ProfileList.name, before.name);
}

TEST_F(FrontModalsTest, PlayStyleChoiceHasNoEscape) {
    for (bool timed : {true, false}) {
        CurrentProfile.dif = 0;
        // Starts at the opposite of the expected value, so a click that did nothing would show.
        CurrentProfile.is_time = !timed;
        A20_Open();
        Settle(A20Dialog);
        Tap(HGEK_ESCAPE);
        EXPECT_FALSE(A20Dialog().closing);
        ClickButton(timed ? 300 : 500);
        // Both answers set this to 1; they differ in the time setting alone.
        EXPECT_EQ(CurrentProfile.dif, 1);
        EXPECT_EQ(CurrentProfile.is_time, timed);
        EXPECT_TRUE(A20Dialog().closing);
        RunUntil([] { return !IsScreenActive(Screen::kDifficulty); });
        EXPECT_EQ(ModalState, 0);
    }
}

}  // namespace
