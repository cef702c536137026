// Hero mode, the smith's windows, the upgrade choice and the castle view on
// the recording HGE: 30 slots in a row with small square shapes, panels
// that slide at 1000 px/s, 100 ms window effects and a five-slot castle.
#include <gtest/gtest.h>

#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "game/level/level_flow.h"
#include "game/profiles/game_scripts.h"
#include "game/profiles/gameplay_log.h"
#include "game/profiles/player_profile.h"
#include "game/profiles/profile_list.h"
#include "game/screens/a11_confirm.h"
#include "game/screens/a18_extra.h"
#include "game/screens/a26_castle.h"
#include "game/screens/a27_upgrade_choice.h"
#include "game/shell/cover_node.h"
#include "game/shell/draw_queue.h"
#include "game/shell/node_pool.h"
#include "game/shell/transitions.h"
#include "tests/game/front_fixture.h"

using namespace game;

namespace {

const char kHeroNodes[] = R"lua(
local function plain(fx) return { fx = fx, node_data = { x = 0, y = 0, hscale = 1, vscale = 1,
                                  color = { 255, 255, 255, 255 } }, children = {} } end
local function timed(ms) return { stopflags = 1, restarts = 0, lifetime = ms, pos = { 0, 0, 0, 0 } } end
local function slide()
    return { stopflags = 2, restarts = 0, lifetime = 0, pos = { 0, 0, 0, 0 }, motion = { type = 1 },
             velocity = { type = 1; param = 0; data = { 0, 1000, 1000 } } }
end
for _, n in ipairs({ "a18_back_main", "a18_view_main", "a18_build_main", "a18_build_flash_main", "a18_build_flash",
                     "a18_but_build_noactive", "a18_pack_main", "a18_tip_win_1", "a18_level_main",
                     "a18_level_shadow_main", "a18_level_shadow_done_main", "a18_level_back_main",
                     "a18_level_lock", "a18_level_lock_dynamic", "a18_lock_destroy", "a18_heromode_cloud",
                     "a18_heromode_gefest_app", "a18_heromode_gefest_dis", "a18_heromode_win_first_back",
                     "a18_heromode_win_first_data", "a18_heromode_win_start_data", "a6_heroapp_gefest",
                     "a6_herodis_gefest", "a27_scrool", "a27_slot_empty", "a27_slot_select", "sky_main_castle",
                     "a26_back_main", "part_a", "part_b", "part_c", "build_fx", "icon_a", "icon_b" }) do
    NODES[n] = plain()
end
for _, k in ipairs({ "normal", "puzzle" }) do
    for _, s in ipairs({ "open", "done" }) do
        NODES["a18_level_back_" .. k .. "_" .. s] = plain()
        NODES["a18_level_back_" .. k .. "_" .. s .. "_cover"] = plain()
    end
end
for _, n in ipairs({ "nt_a18_coins_yes", "nt_a18_coins_no", "a18_tip_text", "a18_tip_con",
                     "a18_upgrade_select_text" }) do
    NODES[n] = { type = 4, font = "", text = "", node_data = plain().node_data }
end
for _, n in ipairs({ "a18_help_app", "a18_help_dis", "a18_level_cover", "a18_level_uncover",
                     "a18_level_lock_dynamic", "a18_lock_destroy", "a18_lock_dis", "a18_heromode_cloud_app",
                     "a18_heromode_cloud_dis", "a18_heromode_cloud_dis2", "a18_heromode_win_app",
                     "a18_heromode_win_dis", "a18_heromode_win2_app", "a18_heromode_win2_dis",
                     "a18_show_pack", "a18_hide_pack", "a26_new_part_appear", "a26_castle_app",
                     "a26_castle_dis", "a26_castle_dis_fast" }) do
    FX[n] = timed(100)
end
for _, n in ipairs({ "a18_show_back", "a18_hide_back", "a18_show_view", "a18_hide_view", "a18_show_build",
                     "a18_hide_build", "a18_level_back_cover", "a26_show_back", "a26_hide_back" }) do
    FX[n] = slide()
end
local function button(name, x, y)
    GUI[name] = { type = 1, name = name, width = 40, height = 40,
                  node_data = { x = x, y = y, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
end
button("a18_back", 20, 700) button("a18_help", 80, 700) button("a18_build", 200, 700) button("a18_view", 900, 700)
button("a26_back", 0, 0) button("a27_ok", 500, 600) button("a27_select_1", 300, 400)
button("a27_select_2", 700, 400)
texts.a18_extra = { coins_text = "%1% of %2%", coins_text_maximum = "Complete" }
)lua";

// Slot i (from 0) at (20 + 30 i, 100); the first three open at one win,
// the next ones at 2, 3, ...; every fifth a puzzle.
const char kHeroGame[] = R"lua(
a18_extra = { coins_change_time = 40, coins_change_num = 10,
              back_pos_hide = { 0, 100 }, back_pos_show = { 0, 0 }, view_pos_hide = { 100, 0 },
              view_pos_show = { 0, 0 }, build_pos_hide = { 0, -100 }, build_pos_show = { 0, 0 } }
for _, k in ipairs({ "n", "c", "p" }) do
    a18_extra["level_back_pos_" .. k] = { 0, 0 }
    a18_extra["level_shadow_pos_" .. k] = { 4, 4 }
end
for i = 1, 30 do
    a18_extra[string.format("level_%02d", i)] = { mode = (i % 5 == 0) and "puzzle" or "normal",
        level = "castle_" .. i, pos_init = { 20 + (i - 1) * 30, 100 }, need_num = (i <= 3) and 1 or i - 2 }
end
a26_castle = { max_upgrades = 5, back_pos_hide = { 50, 900 }, back_pos_show = { 50, 700 },
               build_pause = { 300, 500 }, coins_need = { 100, 200, 300, 400, 500 },
               upgrades = { upgrade_1 = { "alpha", "beta" }, upgrade_2 = { "gamma", "alpha" } },
               alpha = { nodes_big = { { "part_a", 0 }, { "part_b", 1 } }, node_build = "build_fx",
                         node_icon = "icon_a" },
               beta = { nodes_big = { { "part_c", 2 } }, node_build = "build_fx", node_icon = "icon_b" },
               gamma = { nodes_big = { { "part_a", 1003 }, { "part_b", 3 } }, need_delete = { "beta" },
                         node_build = "build_fx", node_icon = "icon_a" } }
)lua";

// Each test starts from a blank profile with the first slot open, on top of the small scripts
// above. The profile, HeroModeCovered and CastleMaxUpgrades are globals, so SetUp gives them known
// values instead of relying on what an earlier test left.
class HeroModeTest : public testing_support::FrontTest {
protected:
    void SetUp() override {
        FrontTest::SetUp();
        ASSERT_EQ(tern_engine::Lua::GetEngineState()->DoString(kHeroNodes), 0);
        ASSERT_EQ(GameScript.DoString(kHeroGame), 0);
        // One 20 by 20 square for each slot, centred on the slot's position: slot 0 starts at (10,
        // 90) and so has its middle at (20, 100), the point Hover() aims at.
        std::string shapes = "a18_extra = {}\nfor i = 1, 30 do a18_extra[string.format('pack_level_%02d', i)] = "
                             "{ nr = 1, sx = 0, sy = 0, rect = { { 10 + (i - 1) * 30, 90, 20, 20 } } } end\n";
        ASSERT_EQ(IntersectScript.DoString(shapes), 0);
        // Matches max_upgrades in the script; castle_upgrade reaching this number counts as a
        // complete castle.
        CastleMaxUpgrades = 5;
        CurrentProfile = PlayerProfile();
        CurrentProfile.extra_levels[0] = 1;
        HeroModeCovered = false;
    }
    void TearDown() override {
        HeroModeCovered = false;
        FrontTest::TearDown();
    }
    // Hero mode open from the main menu with the panels in and still.
    void OpenSettled(int extra_num) {
        // Must be set before opening, since the number of wins decides which locks open.
        // A18ButtonsShowing() is true only while the panels are on their way in, so waiting for it
        // to turn false leaves them at rest.
        CurrentProfile.extra_num = extra_num;
        A18_Open(0);
        RunUntil([] { return !A18ButtonsShowing(); });
    }
    // Puts the pointer on a slot counted from 0, for example slot 3 at x = 110, and runs a frame
    // so that the screen notices it.
    void Hover(int slot) {
        fake->SetMousePos(20 + slot * 30.0f, 100);
        Frame();
    }
};

// A row gives the state before opening (origin, wins, the two first-visit flags, whether the
// castle is complete) and then what must be seen right after it.
struct OpenCase {
    int origin, extra_num;
    bool first, start, complete;
    const char* window;  // the smith window's kind, "" for none
    bool panels, covered, forbidden;
};

// Only origin 0, the main menu, leads to a smith window, the notice or the castle; origins 1 and 3
// go straight to the panels, even with both flags set or the castle complete. From the main menu
// the "first" window also needs zero wins: with two wins and both flags set, "start" comes
// instead. Zero wins without the first flag bring the notice over the moving panels.
TEST_F(HeroModeTest, OpeningTakesItsBranchByOriginAndProgress) {
    const OpenCase cases[] = {
        {0, 0, true, true, false, "first", false, false, false},
        {0, 2, true, true, false, "start", false, false, false},
        {0, 0, false, true, false, "", true, true, true},
        {0, 2, false, false, false, "", true, false, false},
        {0, 2, false, false, true, "", false, true, false},
        {1, 0, true, true, true, "", true, false, false},
        {3, 2, true, true, false, "", true, false, false},
    };
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "origin " << c.origin << " extra_num " << c.extra_num);
        CurrentProfile.extra_num = c.extra_num;
        CurrentProfile.is_extra_first_time = c.first;
        CurrentProfile.is_extra_start_time = c.start;
        CurrentProfile.castle_upgrade = c.complete ? 5 : 0;
        A18_Open(c.origin);
        // Tests the first character, so an empty string stands for no window.
        EXPECT_EQ(A18HeroWindowActive(), *c.window != 0);
        if (*c.window) {
            EXPECT_EQ(A18HeroWindowKind(), c.window);
        }
        EXPECT_EQ(A18ButtonsShowing(), c.panels);
        EXPECT_EQ(HeroModeCovered, c.covered);
        EXPECT_EQ(A11Mode() == 13 && IsScreenActive(Screen::kConfirm), c.forbidden);
        EXPECT_EQ(CastleBackShown, c.complete && c.origin == 0);
        EXPECT_EQ(A18HelpPending(), std::string(c.window) == "start");
        if (c.forbidden) {
            A11_CloseAnimation();
            RunUntil([] { return !IsScreenActive(Screen::kConfirm); });
            EXPECT_EQ(GetTransition(), Transition::kExtraToMainMenu) << "closing the notice leaves for the main menu";
            EXPECT_FALSE(HeroModeCovered);
        }
        // The rows share one engine and one set of globals. Closing the screen and clearing the
        // transition and the modal state keeps, for example, the exit started by the notice from
        // running on into the next row.
        A18_Close();
        ResetTransition();
        ModalState = 0;
    }
}

// Opening a lock is a change to the profile, made only when the panels have stopped. Until then
// slot 1 keeps its 0 although its one needed win is there.
TEST_F(HeroModeTest, LocksOpenOnceThePanelsStandStillAndSlotsAnswerThePointer) {
    CurrentProfile.extra_levels[3] = 2;  // done before: its lock is long gone
    CurrentProfile.extra_num = 3;
    A18_Open(0);
    EXPECT_EQ(CurrentProfile.extra_levels[1], 0) << "no lock opens while the panels slide";
    RunUntil([] { return !A18ButtonsShowing(); });
    // With three wins, slots 0 to 2 need 1 and slot 4 needs 3, so they turn to 1. Slot 3 keeps its
    // 2 for done, and slot 5 needs 4 and stays at 0.
    const int expected[] = {1, 1, 1, 2, 1, 0, 0};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(CurrentProfile.extra_levels[i], expected[i]) << "slot " << i;
    EXPECT_TRUE(A18Slot(1).shadow->IsVisible());
    EXPECT_TRUE(A18Slot(5).locked);
    EXPECT_EQ(A18Slot(4).kind, 1) << "every fifth slot is a puzzle";

    Hover(5);
    EXPECT_TRUE(A18Slot(5).hovered);
    EXPECT_NE(CursorShown, "cursor_hand") << "a locked slot is no link";
    Tap(HGEK_LBUTTON);
    EXPECT_FALSE(IsTransitionRunning()) << "a locked slot does nothing";

    Hover(3);
    EXPECT_FALSE(A18Slot(5).hovered);
    EXPECT_EQ(CursorShown, "cursor_hand");
    Tap(HGEK_LBUTTON);
    EXPECT_TRUE(IsScreenActive(Screen::kConfirm)) << "a done slot asks before replaying";
    EXPECT_EQ(A11Mode(), 9);
    // The answer takes effect only after the question has closed, so the wait must come before the
    // transition is checked.
    A11_OnYes(nullptr);
    RunUntil([] { return !IsScreenActive(Screen::kConfirm); });
    EXPECT_EQ(GetTransition(), Transition::kExtraToLevel);
    // The script names levels from 1 while slots count from 0, hence castle_4 together with index
    // 3.
    EXPECT_EQ(CastleLevelName, "castle_4");
    EXPECT_EQ(CastleLevelIndex, 3);
    EXPECT_TRUE(CastleFlag);
}

// One win opens slots 0 to 2. A slot that is open but not done starts without the question a done
// slot asks.
TEST_F(HeroModeTest, ClickOnAnOpenSlotStartsItsLevelAtOnce) {
    OpenSettled(1);
    Hover(2);
    Tap(HGEK_LBUTTON);
    EXPECT_EQ(GetTransition(), Transition::kExtraToLevel);
    EXPECT_EQ(CastleLevelName, "castle_3");
    EXPECT_EQ(A18SelectedSlot(), 2);
}

// The shown figure climbs by 10 every 40 ms: 60, 70 and so on to 120, then 125 instead of 130.
// That is seven steps, or 280 ms, which the 30 frames have to outlast. The build button wakes once
// the first price of 100 is reached.
TEST_F(HeroModeTest, CoinsCounterRunsUpToTheCoinsOwnedAndWakesTheBuildButton) {
    CurrentProfile.castle_coins = 125;
    CurrentProfile.castle_coins_draw = 60;
    CurrentProfile.extra_num = 1;
    A18_Open(0);
    EXPECT_FALSE(A18BuildActive());
    // Compares just the part with the price, leaving the running figure out of it.
    EXPECT_EQ(A18CoinsShown().substr(A18CoinsShown().find(" of ")), " of 100");
    RunFrames(30);
    EXPECT_EQ(CurrentProfile.castle_coins_draw, 125) << "the last step stops at the coins owned";
    // The price is a goal and not a cap, so the figure may pass it.
    EXPECT_EQ(A18CoinsShown(), "125 of 100");
    EXPECT_TRUE(A18BuildActive());
    EXPECT_TRUE(A18BuildFlashOn());
    EXPECT_EQ(CurrentProfile.castle_coins, 125) << "showing coins spends nothing";

    // The profile is changed behind the screen's back, so text and button are refreshed by hand.
    // At five of five upgrades there is no next price, and 125 coins no longer wake the button.
    CurrentProfile.castle_upgrade = 5;
    A18_UpdateCoinsText();
    A18_UpdateBuildButton(false);
    EXPECT_EQ(A18CoinsShown(), "Complete");
    EXPECT_FALSE(A18BuildActive());
}

// Follows the window's states: below 2 the smith is coming in, at 2 he waits for a click, and at 4
// he is leaving. The panels start only after he has gone, and the help comes later still, so each
// wait depends on the one before.
TEST_F(HeroModeTest, StartWindowWaitsForAClickThenTheHelpOpensAndHoldsEscape) {
    CurrentProfile.is_extra_start_time = true;
    CurrentProfile.extra_num = 1;
    A18_Open(0);
    RunFrames(20);
    Tap(HGEK_LBUTTON);
    EXPECT_LT(A18HeroWindowState(), 2) << "a click while the smith comes in does nothing";
    RunUntil([] { return A18HeroWindowState() == 2; });
    Tap(HGEK_LBUTTON);
    EXPECT_EQ(A18HeroWindowState(), 4);
    RunUntil([] { return !A18HeroWindowActive(); });
    EXPECT_TRUE(A18ButtonsShowing());
    EXPECT_FALSE(A18HelpShown());
    RunUntil([] { return A18HelpShown(); });
    Tap(HGEK_ESCAPE);
    EXPECT_FALSE(IsTransitionRunning()) << "Escape waits while the help is up";
    Tap(HGEK_LBUTTON);
    EXPECT_TRUE(A18HelpShown()) << "the help goes after its 200 ms";
    RunFrames(12);
    EXPECT_FALSE(A18HelpShown());
    // The same key that was held back above now leaves, which shows that the help alone was
    // blocking it.
    Tap(HGEK_ESCAPE);
    EXPECT_EQ(GetTransition(), Transition::kExtraToMainMenu);
}

// Walks the whole chain: build button, panels out, smith with the scroll, choice, profile saved,
// castle view building, and back to the panels. The live entry in the profile list gives the save
// its file, profile_0.lua for slot 0.
TEST_F(HeroModeTest, AnUpgradeBuildsTheChosenPartAndHandsTheInputToTheCastle) {
    ProfileList = ProfileListRecord();
    ProfileList.is_live[0] = true;
    ProfileList.name[0] = "Ann";
    ProfileList.active_num = 0;
    // Owned and shown coins are equal, so no counter has to run first, and 150 reaches the first
    // price of 100.
    CurrentProfile.castle_coins = CurrentProfile.castle_coins_draw = 150;
    CurrentProfile.stat_castle = 4;
    OpenSettled(1);
    ASSERT_TRUE(A18BuildActive());
    A18_OnBuild(nullptr);
    EXPECT_TRUE(A18ButtonsHiding());
    RunUntil([] { return IsScreenActive(Screen::kUpgradeChoice); });
    EXPECT_TRUE(A18ChoiceOpen());
    EXPECT_TRUE(HeroModeCovered);
    // The offers come from upgrade_1 in the script because no upgrade has been built yet.
    EXPECT_EQ(A27Offer(0), "alpha");
    EXPECT_EQ(A27Offer(1), "beta");
    Tap(HGEK_LBUTTON);
    EXPECT_EQ(A18HeroWindowState(), 2) << "an upgrade cannot be skipped";
    RunUntil([] { return !A27Animating(); });

    A27_OnSelect2(nullptr);
    EXPECT_TRUE(A27FrameVisible(1));
    EXPECT_FALSE(A27FrameVisible(0));
    A27_OnOk(nullptr);
    // The second call lands while the scroll is already closing and must add nothing;
    // castle_upgrade is checked to be 1 below.
    A27_OnOk(nullptr);
    RunUntil([] { return !IsScreenActive(Screen::kUpgradeChoice); });
    EXPECT_EQ(A18ChosenUpgrade(), "beta");
    RunUntil([] { return !A18HeroWindowActive(); });
    EXPECT_EQ(CurrentProfile.castle_upgrade, 1);
    EXPECT_NE(ReadFile(Storage() + "/profile_0.lua").find("castle_upgrade = 1;"), std::string::npos)
        << "the part is on disk at once";
    EXPECT_EQ(CurrentProfile.castle_name[0], "beta");
    // Prices are thresholds, not payments: building leaves the coins as they were.
    EXPECT_EQ(CurrentProfile.castle_coins, 150);
    EXPECT_EQ(CurrentProfile.stat_castle, 5);
    // The castle view now has the input: hero mode stays covered, the view is unlocked and the
    // build is running. Escape hands the input back only after the build has reached phase 2.
    EXPECT_TRUE(HeroModeCovered);
    EXPECT_FALSE(CastleViewLocked);
    EXPECT_TRUE(CastleBuilding);
    EXPECT_EQ(CastlePartCount[0], 1);

    Tap(HGEK_ESCAPE);
    EXPECT_TRUE(CastleBuilding) << "Escape waits for the build";
    RunUntil([] { return CastleBuildPhase == 2; });
    EXPECT_TRUE(CastleBackShown);
    EXPECT_FALSE(A18BuildActive()) << "150 coins do not reach the next price of 200";
    Tap(HGEK_ESCAPE);
    EXPECT_FALSE(HeroModeCovered);
    EXPECT_TRUE(CastleViewLocked);
    EXPECT_TRUE(A18ButtonsShowing());
}

// Each row holds two clicks and the offer expected at the end, with -1 for no click. Row {1, 0, 0}
// picks the second offer, then the first, and gets "alpha"; row {0, 1, 1} ends on "beta"; no click
// at all keeps the first offer.
TEST_F(HeroModeTest, ChoiceKeepsTheFirstOfferUnlessAnotherIsLastPicked) {
    OpenSettled(1);
    const int picks[][3] = {{-1, -1, 0}, {1, 0, 0}, {0, 1, 1}};
    for (const auto& p : picks) {
        // Back to 0 in every turn; otherwise the next turn would offer the pair of upgrade_2 and
        // the final count would not be 1.
        CurrentProfile.castle_upgrade = 0;
        A18_ShowHeroWindow("upgrade");
        RunUntil([] { return IsScreenActive(Screen::kUpgradeChoice); });
        ClickAt(700, 400);  // the second offer, while the scroll unrolls
        EXPECT_EQ(A27Selected(), 0) << "no pick while the scroll unrolls";
        RunUntil([] { return !A27Animating(); });
        for (int k = 0; k < 2; ++k) {
            if (p[k] >= 0) ClickAt(p[k] == 0 ? 300 : 700, 400);
        }
        EXPECT_NE(A27FrameVisible(0), A27FrameVisible(1)) << "exactly one frame shows";
        // Clicks OK twice on purpose, through the pointer this time, to show that a second click
        // does not build a second upgrade.
        ClickAt(500, 600);
        ClickAt(500, 600);
        RunUntil([] { return !IsScreenActive(Screen::kUpgradeChoice); });
        EXPECT_EQ(A18ChosenUpgrade(), p[2] == 0 ? "alpha" : "beta");
        RunUntil([] { return !A18HeroWindowActive(); });
        EXPECT_EQ(CurrentProfile.castle_upgrade, 1) << "one close, one upgrade";
    }
}

// Mode 0 goes to layer 0 and mode 2 to layer 768. Mode 1 uses the node's y as its layer, held to
// 767, so y = 900 lands there. From 1000 on, the mode names the layer itself: 1003 gives 3, and
// 1900 would give 900 but is held to 768. Other modes, such as 3, 999 or -4, put nothing in the
// queue.
TEST_F(HeroModeTest, CastleLayersPartsByDrawModeAndAnUpgradeRemovesWhatItReplaces) {
    struct { int mode; float y; int layer; } cases[] = {
        {0, 300, 0}, {1, 300, 300}, {1, 900, 767}, {2, 300, 768}, {1003, 0, 3}, {1900, 0, 768},
        {3, 300, -1}, {999, 300, -1}, {-4, 300, -1},
    };
    for (const auto& c : cases) {
        DrawQueue queue;
        tern_engine::NodePtr node = tern_engine::NodeFactory::Instance().CreateNode("part_a");
        node->SetPosition(0, c.y, false);
        PushCastlePart(queue, node, c.mode);
        // Stays -1 when no layer got the node, which is what the rows with an unknown mode expect.
        int found = -1;
        for (int layer = 0; layer < DrawQueue::kLayerCount; ++layer) {
            if (queue.CountAt(layer) > 0) found = layer;
        }
        EXPECT_EQ(found, c.layer) << "mode " << c.mode;
    }

    // Slot 1 holds a name the script does not know, between two real ones, to show that loading
    // goes on past it.
    CurrentProfile.castle_name[0] = "beta";
    CurrentProfile.castle_name[1] = "no_such_upgrade";
    CurrentProfile.castle_name[2] = "gamma";
    CurrentProfile.castle_upgrade = 3;
    A26_Open();
    EXPECT_EQ(CastlePartCount[0], 1);
    EXPECT_EQ(CastlePartCount[1], 0) << "an upgrade a26_castle lacks is an empty slot";
    EXPECT_EQ(CurrentProfile.castle_name[0], "beta") << "opening deletes nothing";
    // Works on the newest upgrade, here the third, "gamma". Its need_delete names "beta", so slot
    // 0 loses both its name and its loaded part, while gamma keeps its own two parts.
    A26_ApplyUpgrade();
    EXPECT_EQ(CurrentProfile.castle_name[0], "");
    EXPECT_EQ(CastlePartCount[0], 0);
    EXPECT_EQ(CastlePartCount[2], 2);
    A26_Close();
}

// The script asks for 25 parts and 12 deletes, both above the limits of the fixed tables; the
// counts must stop at those limits so that loading never writes past them. If a limit is raised
// above these numbers, the script has to grow with it.
TEST_F(HeroModeTest, OversizedCastleDataIsCutToTheTable) {
    ASSERT_EQ(GameScript.DoString(R"lua(
        local parts = {}
        for k = 1, 25 do parts[k] = { "part_a", 0 } end
        local deletes = {}
        for k = 1, 12 do deletes[k] = "d" .. k end
        a26_castle.huge = { nodes_big = parts, need_delete = deletes }
    )lua"), 0);
    // The slot count is held between 0 and kCastleParts, whatever the setting says: 80 is cut down
    // and -3 becomes 0.
    CastleMaxUpgrades = 80;
    EXPECT_EQ(CastleUpgradeSlots(), kCastleParts);
    CastleMaxUpgrades = -3;
    EXPECT_EQ(CastleUpgradeSlots(), 0);
    // Back to a normal count, so that the load below is limited by the part and delete tables
    // alone.
    CastleMaxUpgrades = 5;
    CurrentProfile.castle_name[0] = "huge";
    A26_LoadParts(0, false);
    EXPECT_EQ(CastlePartCount[0], kCastleMaxParts);
    EXPECT_EQ(CastleDeleteCount[0], kCastleMaxDeletes);
}

}  // namespace
