/*
 * Checks which screens the frame calls for input, update and render, and in what order. Each
 * screen's handlers are replaced by recorders that append the phase and the screen to one shared
 * list; a test switches screens on, runs a frame and compares the list with the order it expects.
 * Further tests cover what a frame does besides: the screenshot and debug keys, the cursor and the
 * play time. The shared list and hooks are globals that outlive a test, so SetUp has to reset
 * them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "engine/tern_cursor.h"
#include "engine/tern_gui_factory.h"
#include "game/interface/level_stats.h"
#include "tests/game/shell_fixture.h"

using namespace game;
using namespace tern_engine;

namespace {

using S = Screen;

enum Phase { kInput, kUpdate, kRender };

// Grows over all frames until it is cleared, so a test that compares a single frame clears it
// first.
std::vector<std::pair<Phase, Screen>> g_calls;
// Optional extra step for a screen's input, used to switch other screens in the middle of a frame.
std::map<Screen, void (*)()> g_on_input;
// Global because the handler that reads it is a lambda without captures. SetUp does not reset it;
// the cursor test does so itself.
const char* g_cursor_wish = nullptr;

// A handler gets no argument telling it which screen it serves, so the screen is a template
// parameter and each one has a function of its own.
template <Screen N>
void RecordInput() {
    // Recorded before the hook runs, so a screen stands in the list ahead of whatever its hook
    // sets off. The lookup creates a null entry for a screen without a hook, hence the test before
    // the call.
    g_calls.push_back({kInput, N});
    if (g_on_input[N]) g_on_input[N]();
}
template <Screen N>
void RecordUpdate() {
    g_calls.push_back({kUpdate, N});
}
template <Screen N>
void RecordRender() {
    g_calls.push_back({kRender, N});
}

// Expands to one assignment for each index, which a plain loop could not do, since the screen has
// to be known at compile time to pick its recorders. The three handlers go in as input, update,
// render.
template <size_t... I>
void InstallRecorders(std::index_sequence<I...>) {
    ((HandlersOf(kAllScreens[I]) = ScreenHandlerSet{RecordInput<kAllScreens[I]>, RecordUpdate<kAllScreens[I]>,
                                                    RecordRender<kAllScreens[I]>}),
     ...);
}

// Keeps the order of the calls and any repeats: two frames without a clear in between give every
// screen twice.
std::vector<Screen> CallsOf(Phase phase) {
    std::vector<Screen> screens;
    for (const auto& call : g_calls) {
        if (call.first == phase) screens.push_back(call.second);
    }
    return screens;
}

class ShellDispatchTest : public testing_support::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        StartEngineOnFake();
        // Sets all handlers anew for each test, which also undoes those the cursor test puts in
        // place of the recorders.
        InstallRecorders(std::make_index_sequence<kAllScreens.size()>());
        g_on_input.clear();
        g_calls.clear();
    }

    static void AllOnExcept(std::initializer_list<Screen> off) {
        // Everything goes on first and the exceptions go off afterwards; the other way round the
        // first loop would switch them on again.
        for (Screen s : kAllScreens) ScreenOn(s);
        for (Screen s : off) ScreenOff(s);
    }
};

// The three modal screens, kHiddenCredits, kExitInLevel and kStorageNotice, are left out, as no
// input reaches the others while one of them is on.
const std::vector<Screen> kAllInput = {
    S::kLevel, S::kMainMenu, S::kMap, S::kInGameMenu, S::kOptions, S::kHeroOpen, S::kLevelResults, S::kPlayers,
    S::kExit, S::kIntro, S::kAbortGame, S::kDialog, S::kPlayerName, S::kDeletePlayer, S::kExtra, S::kHeroGallery,
    S::kCredits, S::kDifficulty, S::kComics, S::kTreasures, S::kCastle, S::kUpgradeChoice, S::kReel,
    S::kLevelStart, S::kLevelFailed, S::kNewTrophy, S::kMapHelp, S::kGameHelp, S::kQuit, S::kNewPlayerPrompt,
    S::kOlive, S::kConfirm, S::kCity, S::kView, S::kPictureGame, S::kTips,
};

TEST_F(ShellDispatchTest, InputGoesInItsOrderOrToOneModalScreenAlone) {
    struct Case {
        const char* what;
        std::initializer_list<Screen> off;
        std::vector<Screen> expected;
    };
    // Each case switches off the winner of the case before, which shows the rank among the modal
    // screens: hidden credits, then the exit question, then the notice.
    const Case cases[] = {
        {"hidden credits take the input alone, over the exit question", {}, {S::kHiddenCredits}},
        {"the exit question takes it alone", {S::kHiddenCredits}, {S::kExitInLevel}},
        {"the notice about saved games takes it alone", {S::kHiddenCredits, S::kExitInLevel}, {S::kStorageNotice}},
        {"every other screen in the fixed order", {S::kHiddenCredits, S::kExitInLevel, S::kStorageNotice}, kAllInput},
    };
    for (const Case& c : cases) {
        AllOnExcept(c.off);
        g_calls.clear();
        Frame();
        EXPECT_EQ(CallsOf(kInput), c.expected) << c.what;
    }
}

TEST_F(ShellDispatchTest, UpdateAndRenderGoInTheirOrders) {
    AllOnExcept({});
    Frame();
    // Holds every screen, the modal ones included. The order is its own and not that of the input:
    // kTips, last there, comes right after kLevelResults here.
    const std::vector<Screen> update = {
        S::kExitInLevel, S::kStorageNotice, S::kLevel, S::kMainMenu, S::kMap, S::kInGameMenu, S::kOptions,
        S::kHeroOpen, S::kLevelResults, S::kTips, S::kPlayers, S::kIntro, S::kExit, S::kAbortGame, S::kDialog,
        S::kPlayerName, S::kDeletePlayer, S::kExtra, S::kHeroGallery, S::kCredits, S::kDifficulty, S::kComics,
        S::kTreasures, S::kCastle, S::kUpgradeChoice, S::kReel, S::kView, S::kLevelStart, S::kLevelFailed,
        S::kNewTrophy, S::kMapHelp, S::kGameHelp, S::kQuit, S::kHiddenCredits, S::kNewPlayerPrompt, S::kOlive,
        S::kConfirm, S::kCity, S::kPictureGame,
    };
    // What comes later is drawn on top, so moving a name here changes what covers what. kCity is
    // drawn first although it is updated near the end.
    const std::vector<Screen> render = {
        S::kCity, S::kLevel, S::kMainMenu, S::kMap, S::kInGameMenu, S::kOptions, S::kHeroOpen, S::kLevelResults,
        S::kPlayers, S::kIntro, S::kExit, S::kAbortGame, S::kDialog, S::kPlayerName, S::kDeletePlayer,
        S::kHeroGallery, S::kCredits, S::kComics, S::kTreasures, S::kCastle, S::kExtra, S::kUpgradeChoice,
        S::kReel, S::kView, S::kPictureGame, S::kLevelStart, S::kLevelFailed, S::kNewTrophy, S::kMapHelp,
        S::kGameHelp, S::kQuit, S::kHiddenCredits, S::kNewPlayerPrompt, S::kOlive, S::kConfirm, S::kDifficulty,
        S::kTips, S::kStorageNotice, S::kExitInLevel,
    };
    EXPECT_EQ(CallsOf(kUpdate), update) << "modal screens still update under the one with the input";
    EXPECT_EQ(CallsOf(kRender), render)
        << "back to front: the city first, the questions, the tips, the notice about saved games and the exit question last";

    // Without the focus the comics stand still while the rest update.
    PauseOnFocusLost();
    g_calls.clear();
    Frame();
    // Expects the same order with just the one screen taken out, so nothing else may stop or move
    // when the focus is lost.
    std::vector<Screen> without_comics = update;
    without_comics.erase(std::find(without_comics.begin(), without_comics.end(), S::kComics));
    EXPECT_EQ(CallsOf(kUpdate), without_comics);
    EXPECT_TRUE(CallsOf(kInput).empty()) << "no input without the focus";
}

TEST_F(ShellDispatchTest, AHandlerSwitchingALaterScreenChangesItsInputThisFrame) {
    ScreenOn(Screen::kLevel);
    // kLevel comes before kMap in the input order, so the map is switched on before its turn and
    // still gets its input in this frame. A frame that fixed its list of screens at the start
    // would fail here.
    g_on_input[S::kLevel] = [] { ScreenOn(Screen::kMap); };
    Frame();
    EXPECT_EQ(CallsOf(kInput), (std::vector<Screen>{S::kLevel, S::kMap}));
    // The map is still on from the frame before; switched off ahead of its turn, it is passed
    // over.
    g_on_input[S::kLevel] = [] { ScreenOff(Screen::kMap); };
    g_calls.clear();
    Frame();
    EXPECT_EQ(CallsOf(kInput), (std::vector<Screen>{S::kLevel}));
}

TEST_F(ShellDispatchTest, ScreenshotAndDebugChordsWorkDuringAStartAnimationButNotWithoutFocus) {
    ScreenOn(Screen::kMainMenu);
    StartTransition(Transition::kMainMenuToMap);
    ASSERT_TRUE(IsTransitionStarting());

    // Down for one frame and up for the next: the two frames together make one snapshot, not one
    // each.
    fake->SetKeyDown(HGEK_F2, true);
    Frame();
    fake->SetKeyDown(HGEK_F2, false);
    Frame();
    EXPECT_EQ(fake->snapshots.size(), 1u) << "on release";

    fake->SetKeyDown(HGEK_SHIFT, true);
    fake->SetKeyDown(HGEK_F, true);
    fake->SetKeyDown(HGEK_RIGHT, true);
    Frame();
    fake->SetKeyDown(HGEK_RIGHT, false);
    Frame();
    EXPECT_TRUE(DebugSwitches.is_show_fps);
    // F is let go before Z goes down while Shift stays held, so the second chord cannot switch the
    // fps display back; the check that it is still on relies on this.
    fake->SetKeyDown(HGEK_F, false);
    fake->SetKeyDown(HGEK_Z, true);
    fake->SetKeyDown(HGEK_RIGHT, true);
    Frame();
    fake->SetKeyDown(HGEK_RIGHT, false);
    Frame();
    EXPECT_TRUE(DebugSwitches.is_dbg_timer);
    EXPECT_TRUE(DebugSwitches.is_show_fps);
    EXPECT_TRUE(IsTransitionStarting()) << "the test must stay inside the start animation";
    // The list has not been cleared since SetUp, so this covers all six frames run so far.
    EXPECT_TRUE(CallsOf(kInput).empty()) << "no screen gets input while the start animation runs";

    // While the end animation runs, screens get their input again.
    while (IsTransitionStarting()) Frame();
    // Drops what the frames of the start animation recorded, so that only the next frame counts.
    g_calls.clear();
    Frame();
    EXPECT_FALSE(CallsOf(kInput).empty());

    // Without the focus even the screenshot key does nothing.
    PauseOnFocusLost();
    fake->SetKeyDown(HGEK_F2, true);
    Frame();
    fake->SetKeyDown(HGEK_F2, false);
    Frame();
    // Still the one snapshot from the start of the test.
    EXPECT_EQ(fake->snapshots.size(), 1u);
}

TEST_F(ShellDispatchTest, TheCursorIsAppliedOnlyWhenTheWantedNameChanges) {
    SetSystemCursor(true, true, kArrowCursorId);
    // Wanted and shown start out equal, so the first frame finds no change to apply.
    CursorWanted = CursorShown = "cursor_menu";
    ScreenOn(Screen::kMainMenu);
    g_cursor_wish = nullptr;
    // Takes the recorder's place and asks for the cursor during the update, as long as a wish is
    // set.
    HandlersOf(S::kMainMenu).update = [] {
        if (g_cursor_wish) SetCursorName(g_cursor_wish);
    };
    const size_t depth = GetCursorStackDepth();

    Frame();
    EXPECT_EQ(GetCursorStackDepth(), depth) << "nothing asked for: cursor_menu stays, no push";
    EXPECT_EQ(CursorShown, "cursor_menu");

    g_cursor_wish = "cursor_wait";
    // The second frame asks for the same name again and must not push again, or the stack would
    // grow with every frame.
    Frame();
    Frame();
    EXPECT_EQ(CursorShown, "cursor_wait");
    EXPECT_EQ(GetCursorStackDepth(), depth + 1) << "pushed once, on the frame it changed";
    EXPECT_EQ(fake->system_cursor, 32514);  // wait

    // A button under the mouse wins over any wish of the frame.
    HandlersOf(S::kMainMenu).input = [] { Gui::SetButtonCovered(true); };
    Frame();
    EXPECT_EQ(CursorShown, "cursor_hand");
    EXPECT_EQ(fake->system_cursor, 32649);  // hand

    // An empty handler, so that nothing reports a covered button any more: the hand has to go by
    // itself, as the covered state lasts only for its frame.
    HandlersOf(S::kMainMenu).input = [] {};
    g_cursor_wish = nullptr;
    Frame();
    EXPECT_EQ(CursorShown, "cursor_menu") << "the wish is reset every frame";
}

// The test switches no screen on, yet the milliseconds of both frames are added up: 40 + 25 = 65.
TEST_F(ShellDispatchTest, TheFrameCountsPlayTimeWhateverScreenIsOpen) {
    CurrentProfile.stat_playtime = 0;
    Frame(40);
    Frame(25);
    EXPECT_EQ(CurrentProfile.stat_playtime, 65);
}

}  // namespace
