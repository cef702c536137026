// The game help over a level or the in-game menu: met pages by tab, the
// counter, wrapping, the start position by level mode, and what closing
// gives back.
#include <gtest/gtest.h>

#include "engine/tern_lua.h"
#include "game/level/level_flow.h"
#include "game/profiles/help_pages.h"
#include "game/profiles/help_pages_level.h"
#include "game/profiles/player_profile.h"
#include "game/screens/a44_game_help.h"
#include "game/screens/a4_in_game_menu.h"
#include "tests/game/front_fixture.h"

using namespace game;

namespace {

// Tabs at y = 100, ok at (500, 600), previous and next at y = 500.
const char kHelpNodes[] = R"lua(
local function plain() return { node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } },
                                children = {} } end
FX.a44_active_app = { stopflags = 1, restarts = 0, lifetime = 100, pos = { 0, 0, 0, 0 } }
for _, n in ipairs({ "win_scrool_2_dark", "a44_win_logo", "a44_active", "nt_a44_no_pages", "p1", "p2", "p3" }) do
    NODES[n] = plain()
end
NODES.nt_a44_counter = { type = 4, font = "", text = "", node_data = plain().node_data }
local function button(name, x, y)
    GUI[name] = { type = 1, name = name, width = 80, height = 40,
                  node_data = { x = x, y = y, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
end
button("a44_mode_1", 100, 100); button("a44_mode_2", 200, 100); button("a44_mode_3", 300, 100)
button("a44_ok", 500, 600); button("a44_prev", 100, 500); button("a44_next", 300, 500)
texts.a44_gamehelp = { counter = "%1% / %2%" }
)lua";

// Tab 1 lists five pages; tab 2 two; tab 3 none met in these tests.
const char kHelpTables[] = R"lua(
a3_map = { color_button_play_noactive = { 255, 0, 0, 0 } }
a44_gamehelp = {
    mode_1 = { max_pages = 5, order = { "mode_normal", "mode_crash", "mode_bonus", "mode_puzzle", "el_coin" },
               open_level = { "l1", "l2", "l3", "any_puzzle_level", "l1" },
               mode_normal = { "p1" }, mode_crash = { "p1", "p2" }, mode_bonus = { "p3" }, mode_puzzle = { "p1" },
               el_coin = { "p2" } },
    mode_2 = { max_pages = 2, order = { "el_bomb", "el_gem" }, open_level = { "l2", "l9" },
               el_bomb = { "p1", "p1", "p1", "p1", "p1", "p1", "p1", "p1", "p1", "p1", "p1", "p1" }, el_gem = { "p2" } },
    mode_3 = { max_pages = 1, order = { "hero_zeus" }, open_level = { "l7" }, hero_zeus = { "p3" } },
}
)lua";

// Opens the help window on small tables of its own and reads back the tab, position, counter and
// page nodes. Which pages appear depends on the profile's is_gamehelp flags, and the first
// position on CurrentLevelMode, so a test sets both before it opens the window. Clicks go to the
// fixed button places of the node script. LevelInputBlocked, InGameMenuDialogOpen and ModalState
// show who gets control back on closing.
class FrontGameHelpTest : public testing_support::FrontTest {
protected:
    void SetUp() override {
        FrontTest::SetUp();
        // Two separate script states: the nodes, buttons and texts go to the engine's, the page
        // tables to GameScript.
        ASSERT_EQ(tern_engine::Lua::GetEngineState()->DoString(kHelpNodes), 0);
        ASSERT_EQ(GameScript.DoString(kHelpTables), 0);
        CurrentProfile.is_gamehelp.fill(false);
        CurrentLevelMode = "normal";
        LevelInputBlocked = InGameMenuDialogOpen = false;
    }
    // Both flags are globals that outlive the fixture, so a test that stops half way must not
    // leave the next one with a blocked level.
    void TearDown() override {
        LevelInputBlocked = InGameMenuDialogOpen = false;
        FrontTest::TearDown();
    }
    // Replaces the whole set of met pages and adds nothing to an earlier one; an empty list means
    // that no page is met. The order of the names does not matter, since each only sets the flag
    // at its page number.
    void Met(std::initializer_list<const char*> pages) {
        CurrentProfile.is_gamehelp.fill(false);
        for (const char* p : pages) CurrentProfile.is_gamehelp[A44_PageNumber(p)] = true;
    }
    void OpenSettled() {
        A44_Open();
        RunUntil([] { return !A44Appearing(); });
    }
    void CloseSettled() {
        Tap(HGEK_ESCAPE);
        RunUntil([] { return !IsScreenActive(Screen::kGameHelp); });
    }
};

TEST_F(FrontGameHelpTest, TabsListMetPagesInOrderAndWrap) {
    // el_bomb belongs to tab 2, so tab 1 keeps two of its five pages, in the order of its table:
    // mode_crash, then el_coin.
    Met({"mode_crash", "el_coin", "el_bomb"});
    OpenSettled();
    EXPECT_EQ(A44PageCount(), 2);
    EXPECT_EQ(A44PageName(0), "mode_crash");
    EXPECT_EQ(A44PageName(1), "el_coin");
    EXPECT_EQ(A44CounterText(), "1 / 2");
    // mode_crash lists p1 and p2, one child for each.
    EXPECT_EQ(A44PageHolder()->GetChildCount(), 2) << "the nodes of mode_crash";
    ClickAt(300, 500);
    EXPECT_EQ(A44Position(), 1);
    EXPECT_EQ(A44CounterText(), "2 / 2");
    ClickAt(300, 500);
    EXPECT_EQ(A44Position(), 0) << "next on the last wraps to the first";
    ClickAt(100, 500);
    EXPECT_EQ(A44Position(), 1) << "previous on the first wraps to the last";

    // The current tab's button takes no clicks; another tab opens at its
    // first met page, and one page makes the arrows inactive.
    ClickAt(100, 100);
    EXPECT_EQ(A44Tab(), 0);
    EXPECT_EQ(A44Position(), 1);
    // Tab 1 was left at position 1, so the 0 found below shows that the position is set anew for
    // the new tab and not carried over.
    ClickAt(200, 100);
    EXPECT_EQ(A44Tab(), 1);
    EXPECT_EQ(A44Position(), 0);
    EXPECT_EQ(A44CounterText(), "1 / 1");
    // The inactive colour in the tables is 255, 0, 0, 0 and the button's own is 255 throughout, so
    // a red of 0 tells the two apart.
    EXPECT_FLOAT_EQ(A44Button("a44_next")->GetLocal().color.r, 0.0f);
    ClickAt(300, 500);
    EXPECT_EQ(A44Position(), 0);
    // el_bomb lists p1 twelve times; the last two are left out.
    EXPECT_EQ(A44PageHolder()->GetChildCount(), 10) << "at most ten nodes of a page";

    // No met page: the notice and an empty counter.
    ClickAt(300, 100);
    EXPECT_EQ(A44PageCount(), 0);
    EXPECT_EQ(A44CounterText(), "");
    // The single child is the notice that the tab has no pages.
    EXPECT_EQ(A44PageHolder()->GetChildCount(), 1);
}

// Each mode has a fixed position: normal 0, crash 1, bonus 2, puzzle 3. It is used only when it is
// below the number of met pages, otherwise the window starts at 0. With mode_normal and
// mode_puzzle met the count is 2, so puzzle's 3 falls back to 0, although mode_puzzle itself
// stands at position 1: the window does not search for the page by name.
TEST_F(FrontGameHelpTest, StartPositionFollowsTheLevelModeWithinThePageCount) {
    struct Case {
        const char* mode;
        std::initializer_list<const char*> met;
        int position;
    } cases[] = {
        {"normal", {"mode_normal", "mode_crash", "mode_bonus", "mode_puzzle"}, 0},
        {"crash", {"mode_normal", "mode_crash", "mode_bonus", "mode_puzzle"}, 1},
        {"bonus", {"mode_normal", "mode_crash", "mode_bonus", "mode_puzzle"}, 2},
        {"puzzle", {"mode_normal", "mode_crash", "mode_bonus", "mode_puzzle"}, 3},
        {"puzzle", {"mode_normal", "mode_puzzle"}, 0},  // not below the count: the first page
        {"bonus", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        CurrentLevelMode = c.mode;
        Met(c.met);
        OpenSettled();
        EXPECT_EQ(A44Position(), c.position);
        // The window must be gone before the next case, because the start position is chosen on
        // opening.
        CloseSettled();
    }
}

TEST_F(FrontGameHelpTest, ClosingGivesBackTheLevelOrTheInGameMenu) {
    Met({"mode_normal"});
    OpenSettled();
    EXPECT_TRUE(LevelInputBlocked);
    EXPECT_EQ(ModalState, 1);
    CloseSettled();
    EXPECT_FALSE(LevelInputBlocked);
    EXPECT_EQ(ModalState, 0);

    // Over the in-game menu the menu is held; the level stays paused.
    ScreenOn(Screen::kInGameMenu);
    // Set by hand to the state of a level that is already paused under its menu. Closing the help
    // must leave both values as they are, unlike the first half, where the help itself had blocked
    // the level and set ModalState.
    LevelInputBlocked = true;
    ModalState = 1;
    A44_Open();
    EXPECT_TRUE(InGameMenuDialogOpen);
    RunUntil([] { return !A44Appearing(); });
    ClickAt(500, 600);
    RunUntil([] { return !IsScreenActive(Screen::kGameHelp); });
    EXPECT_FALSE(InGameMenuDialogOpen);
    EXPECT_TRUE(LevelInputBlocked);
    EXPECT_EQ(ModalState, 1);
    ScreenOff(Screen::kInGameMenu);
}

// The lists order and open_level run in parallel, so a level marks the page at its own index.
// Level l2 is second in tab 1 and first in tab 2, which marks mode_crash and el_bomb at once. A
// name in no list marks nothing, and hero_zeus, set beforehand, must survive all three calls.
TEST_F(FrontGameHelpTest, LevelStartsMarkPagesMetAndNeverClearThem) {
    CurrentProfile.is_gamehelp[A44_PageNumber("hero_zeus")] = true;
    A44_OpenPagesForLevel("l2");
    A44_OpenPagesForLevel("any_puzzle_level");
    A44_OpenPagesForLevel("nowhere");
    for (const char* page : {"mode_crash", "el_bomb", "mode_puzzle", "hero_zeus"}) {
        EXPECT_TRUE(CurrentProfile.is_gamehelp[A44_PageNumber(page)]) << page;
    }
    // These pages wait for l1 and l9, which were not started.
    for (const char* page : {"mode_normal", "el_coin", "el_gem"}) {
        EXPECT_FALSE(CurrentProfile.is_gamehelp[A44_PageNumber(page)]) << page;
    }
}

}  // namespace
