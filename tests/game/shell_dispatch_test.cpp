#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/tern_cursor.h"
#include "engine/tern_gui_factory.h"
#include "game/interface/level_stats.h"
#include "tests/game/shell_fixture.h"

using namespace game;
using namespace tern_engine;

namespace {

enum Phase { kInput, kUpdate, kRender };

std::vector<std::pair<Phase, int>> g_calls;
void (*g_on_input[kScreenCount])() = {};
const char* g_cursor_wish = nullptr;

template <int N>
void RecordInput() {
    g_calls.push_back({kInput, N});
    if (g_on_input[N]) g_on_input[N]();
}
template <int N>
void RecordUpdate() {
    g_calls.push_back({kUpdate, N});
}
template <int N>
void RecordRender() {
    g_calls.push_back({kRender, N});
}

template <int... N>
void InstallRecorders(std::integer_sequence<int, N...>) {
    ((ScreenHandlers[N] = ScreenHandlerSet{RecordInput<N>, RecordUpdate<N>, RecordRender<N>}), ...);
}

std::vector<int> CallsOf(Phase phase) {
    std::vector<int> screens;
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
        InstallRecorders(std::make_integer_sequence<int, kScreenCount>());
        for (auto& hook : g_on_input) hook = nullptr;
        g_calls.clear();
    }

    static void AllOnExcept(std::initializer_list<int> off) {
        for (int s = 0; s < kScreenCount; ++s) ScreenOn(s);
        for (int s : off) ScreenOff(s);
    }
};

const std::vector<int> kAllInput = {1,  2,  3,  4,  5,  6,  7,  9,  10, 13, 14, 15, 16, 17, 18, 19, 12, 20,
                                    23, 25, 26, 27, 30, 35, 36, 37, 43, 44, 46, 48, 49, 11, 29, 31, 32, 8};

TEST_F(ShellDispatchTest, InputGoesInItsOrderOrToOneModalScreenAlone) {
    struct Case {
        const char* what;
        std::initializer_list<int> off;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"hidden credits take the input alone, over the exit question", {}, {47}},
        {"the exit question takes it alone", {47}, {22}},
        {"every other screen in the fixed order", {47, 22}, kAllInput},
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
    const std::vector<int> update = {22, 1,  2,  3,  4,  5,  6,  7,  8,  9,  13, 10, 14, 15, 16, 17, 18, 19, 12,
                                     20, 23, 25, 26, 27, 30, 31, 35, 36, 37, 43, 44, 46, 47, 48, 49, 11, 29, 32};
    const std::vector<int> render = {29, 1,  2,  3,  4,  5,  6,  7,  9,  13, 10, 14, 15, 16, 17, 19, 12, 23, 25,
                                     26, 18, 27, 30, 31, 32, 35, 36, 37, 43, 44, 46, 47, 48, 49, 11, 20, 8,  22};
    EXPECT_EQ(CallsOf(kUpdate), update) << "modal screens still update under the one with the input";
    EXPECT_EQ(CallsOf(kRender), render) << "back to front: the city first, 11, 20, 8 and 22 last";

    // Without the focus the comics stand still while the rest update.
    PauseOnFocusLost();
    g_calls.clear();
    Frame();
    std::vector<int> without_comics = update;
    without_comics.erase(std::find(without_comics.begin(), without_comics.end(), 23));
    EXPECT_EQ(CallsOf(kUpdate), without_comics);
    EXPECT_TRUE(CallsOf(kInput).empty()) << "no input without the focus";
}

TEST_F(ShellDispatchTest, AHandlerSwitchingALaterScreenChangesItsInputThisFrame) {
    ScreenOn(1);
    g_on_input[1] = [] { ScreenOn(3); };
    Frame();
    EXPECT_EQ(CallsOf(kInput), (std::vector<int>{1, 3}));
    g_on_input[1] = [] { ScreenOff(3); };
    g_calls.clear();
    Frame();
    EXPECT_EQ(CallsOf(kInput), (std::vector<int>{1}));
}

TEST_F(ShellDispatchTest, ScreenshotAndDebugChordsWorkDuringAStartAnimationButNotWithoutFocus) {
    ScreenOn(2);
    StartTransition(8);
    ASSERT_TRUE(IsTransitionStarting());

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
    fake->SetKeyDown(HGEK_F, false);
    fake->SetKeyDown(HGEK_Z, true);
    fake->SetKeyDown(HGEK_RIGHT, true);
    Frame();
    fake->SetKeyDown(HGEK_RIGHT, false);
    Frame();
    EXPECT_TRUE(DebugSwitches.is_dbg_timer);
    EXPECT_TRUE(DebugSwitches.is_show_fps);
    EXPECT_TRUE(IsTransitionStarting()) << "the test must stay inside the start animation";
    EXPECT_TRUE(CallsOf(kInput).empty()) << "no screen gets input while the start animation runs";

    // While the end animation runs, screens get their input again.
    while (IsTransitionStarting()) Frame();
    g_calls.clear();
    Frame();
    EXPECT_FALSE(CallsOf(kInput).empty());

    // Without the focus even the screenshot key does nothing.
    PauseOnFocusLost();
    fake->SetKeyDown(HGEK_F2, true);
    Frame();
    fake->SetKeyDown(HGEK_F2, false);
    Frame();
    EXPECT_EQ(fake->snapshots.size(), 1u);
}

TEST_F(ShellDispatchTest, TheCursorIsAppliedOnlyWhenTheWantedNameChanges) {
    SetSystemCursor(true, true, kArrowCursorId);
    CursorWanted = CursorShown = "cursor_menu";
    ScreenOn(2);
    g_cursor_wish = nullptr;
    ScreenHandlers[2].update = [] {
        if (g_cursor_wish) SetCursorName(g_cursor_wish);
    };
    const size_t depth = GetCursorStackDepth();

    Frame();
    EXPECT_EQ(GetCursorStackDepth(), depth) << "nothing asked for: cursor_menu stays, no push";
    EXPECT_EQ(CursorShown, "cursor_menu");

    g_cursor_wish = "cursor_wait";
    Frame();
    Frame();
    EXPECT_EQ(CursorShown, "cursor_wait");
    EXPECT_EQ(GetCursorStackDepth(), depth + 1) << "pushed once, on the frame it changed";
    EXPECT_EQ(fake->system_cursor, 32514);  // wait

    // A button under the mouse wins over any wish of the frame.
    ScreenHandlers[2].input = [] { Gui::SetButtonCovered(true); };
    Frame();
    EXPECT_EQ(CursorShown, "cursor_hand");
    EXPECT_EQ(fake->system_cursor, 32649);  // hand

    ScreenHandlers[2].input = [] {};
    g_cursor_wish = nullptr;
    Frame();
    EXPECT_EQ(CursorShown, "cursor_menu") << "the wish is reset every frame";
}

TEST_F(ShellDispatchTest, TheFrameCountsPlayTimeWhateverScreenIsOpen) {
    CurrentProfile.stat_playtime = 0;
    Frame(40);
    Frame(25);
    EXPECT_EQ(CurrentProfile.stat_playtime, 65);
}

}  // namespace
