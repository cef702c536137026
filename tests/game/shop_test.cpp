// The building shop: the chapter's surcharge, the fly-in speed, slot hover
// and clicks, the variant buttons' preview and purchase, the gold counter,
// closing, which elements a reel lets through, and the slots held back by
// the town's danger.
#include <gtest/gtest.h>

#include "game/city/city_crash.h"
#include "game/screens/a3_shop.h"
#include "tests/game/city_fixture.h"

using namespace game;

namespace {

TEST(ShopSurcharge, AQuarterOfTheExcessInWholeHundreds) {
    struct Case {
        int gold, nominal, surcharge;
    };
    const Case cases[] = {
        {100, 500, 0},                 // below the nominal
        {499, 100, 0},                 // 99 is below 100
        {500, 100, 100},               // an exact multiple stays
        {1100, 100, 300},              // 250 rises to 300
        {505, 100, 200},               // 101 rises to 200
        {4000404, 0, 1000101},         // too large to round: as it is
    };
    for (const Case& c : cases) EXPECT_EQ(ShopSurcharge(c.gold, c.nominal), c.surcharge) << c.gold << " " << c.nominal;
}

TEST(ShopFlyFactor, DistanceOverNominalNeverBelowAThird) {
    struct Case {
        float distance, nominal, factor;
    };
    const Case cases[] = {{400, 400, 1}, {800, 400, 2}, {40, 400, 0.3f}, {100, 0, 1}, {100, -5, 1}, {0, 0, 1}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(ShopFlyFactor(c.distance, c.nominal), c.factor) << c.distance;
}

class ShopTest : public testing_support::CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        ASSERT_EQ(tern_engine::Lua::GetEngineState()->DoString(R"lua(
local function slide()
    return { stopflags = 2, restarts = 0, lifetime = 0, pos = { 0, 0, 0, 0 }, motion = { type = 1 },
             velocity = { type = 1; param = 0; data = { 0, 1000, 1000 } } }
end
FX.a3_shop_button_fly_show = slide()
FX.a3_shop_button_fly_hide = slide()
FX.a3_slot_cover_app = { stopflags = 0, restarts = 0, lifetime = 0, pos = { 0, 0, 0, 0 } }
)lua"),
                  0);
        ASSERT_EQ(GameScript.DoString(R"lua(
for c = 1, 8 do
    levels_levels["chapter_" .. c].build_open = { "build_house1", "build_mill", "build_big", "" }
    levels_levels["chapter_" .. c].gold_nominal = 100
end
a3_map.buy_slot_pos = { { 60, 190 }, { 60, 290 }, { 60, 390 }, { 60, 490 } }
a3_map.shop_buttons_dpos = { 100, 0 }
a3_map.shop_back_pos_n = { 0, 0 }
a3_map.shop_back_pos_p = { 0, 2 }
)lua"),
                  0);
        ASSERT_EQ(IntersectScript.DoString(R"lua(
a3_map.buy_slot = { nc = 1, sx = 0, sy = 0, circ = { { 0, 0, 40 } } }
a3_map.shop_slot = { nc = 1, sx = 0, sy = 0, circ = { { 0, 0, 40 } } }
)lua"),
                  0);
        // build_mill stands where its buttons fly: 300 px from its slot.
        CityBuildings.Find("build_mill")->shop_pos = tern_engine::hgeVector(360, 290);
    }
    void OpenMap(int gold) {
        CurrentProfile.gold = gold;
        CurrentProfile.gold_draw = gold;
        if (!IsScreenActive(Screen::kCity)) CityMap.Open();  // the city plays the appear animations
        A3_Open();
        RunFrames(20, 20);
    }
    void OpenShopOf(int slot) {
        ClickAt(60, 190 + 100 * slot);
        RunUntil([] { return !A3ShopFlying(); });
    }
    int Sounds(const std::string& name) { return CountLogLines("sound not found [" + name + "]"); }
};

TEST_F(ShopTest, CostsRiseOnceForTheChapter) {
    OpenMap(1100);
    EXPECT_EQ(MapBuySlots[0].cost[0], 310);
    EXPECT_EQ(MapBuySlots[1].cost[2], 303);
    EXPECT_EQ(CurrentProfile.build_need_res_gold[CityBuildings.FindIndex("build_big")][1], 500);
    A3_Close();
    OpenMap(9000);
    EXPECT_EQ(MapBuySlots[0].cost[0], 310) << "fixed while the first cost is set";
    A3_Close();
}

TEST_F(ShopTest, SlotHoverAndClicks) {
    OpenMap(25);  // house1 (10) and mill (1) are affordable, big (100) is not
    EXPECT_TRUE(MapBuySlots[0].affordable);
    EXPECT_FALSE(MapBuySlots[2].affordable);
    EXPECT_TRUE(MapBuySlots[2].nogold_cover->IsVisible());
    EXPECT_EQ(A3ReminderSlot(), 0) << "the reminder marks the first affordable slot";

    fake->SetMousePos(60, 390);
    Frame();
    EXPECT_TRUE(MapBuySlots[2].panel_showing);
    const int buzz = Sounds("a3_buy_click_nomoney");
    Tap(HGEK_LBUTTON);
    EXPECT_EQ(Sounds("a3_buy_click_nomoney"), buzz + 1);
    EXPECT_EQ(MapShopState, 0) << "an unaffordable slot opens nothing";

    fake->SetMousePos(60, 190);
    Frame();
    fake->SetKeyDown(HGEK_LBUTTON, true);
    Frame();
    EXPECT_TRUE(MapBuySlots[0].pressed);
    fake->SetKeyDown(HGEK_LBUTTON, false);
    Frame();
    EXPECT_EQ(MapShopState, 1);
    EXPECT_EQ(A3ShopBuilding(), "build_house1");
    EXPECT_TRUE(A3ShopFlying());
    RunUntil([] { return !A3ShopFlying(); });
    EXPECT_EQ(A3GroupY("back"), 100) << "the first house's shop has no back button";
    EXPECT_EQ(CityGuide.last_event, "") << "and sends no bvariant";
    EXPECT_TRUE(MapShopButtons[0].affordable);
    EXPECT_FALSE(MapShopButtons[2].affordable) << "30 gold for the third variant, 25 drawn";
    EXPECT_TRUE(MapShopButtons[2].nogold_cover->IsVisible());
    A3_Close();
}

// In the extra levels Play waits while the gold covers every ruin the level's
// status lists (the dearest way), so that the player restores them; it never
// waits where nothing is left to buy or where there is no shop.
TEST_F(ShopTest, PlayWaitsOnlyWhileTheShopHasWhatItWaitsFor) {
    ASSERT_EQ(MapScripts[9].DoString(R"lua(
for c = 1, 8 do
    _G["ch_0" .. c .. "_level_reserve"] = { builds_done = { "build_house1", "build_mill" },
                                            icons = { maxi = 2, veri = 5, per_bad = 0 } }
end
)lua"),
              0);
    struct Case {
        const char* what;
        int chapter;
        const char* level_type;
        int gold;
        bool ruins_left;
        bool waits;
    };
    const Case cases[] = {
        {"the gold covers both ruins the dearest way", 0, "level_extra", 33, true, true},
        {"a gold short of it", 0, "level_extra", 32, true, false},
        {"a basic level", 0, "level_basic", 1000, true, false},
        {"no ruin left in the list", 0, "level_extra", 1000, false, false},
        {"the last chapter, which has no shop", 7, "level_extra", 1000, true, false},
    };
    for (const Case& c : cases) {
        CurrentProfile.chapter = c.chapter;
        CurrentProfile.level_type = c.level_type;
        for (const char* name : {"build_house1", "build_mill"}) CityBuildings.Find(name)->built = !c.ruins_left;
        OpenMap(c.gold);
        EXPECT_EQ(A3PlayDisabled(), c.waits) << c.what;
        A3_Close();
    }
}

TEST_F(ShopTest, WaitingPlayStartsItsReelOncePerEntry) {
    ASSERT_EQ(MapScripts[9].DoString("ch_01_level_reserve = { builds_done = { 'build_house1' }, "
                                     "icons = { maxi = 2, veri = 5, per_bad = 0 } }"),
              0);
    CurrentProfile.level_type = "level_extra";
    fake->SetMousePos(600, 400);  // off the play button
    OpenMap(100);
    ASSERT_TRUE(A3PlayDisabled()) << "the gold covers the house: play waits";
    // The demo of this fixture has no such reel: each start logs it once.
    const auto starts = [this] { return CountLogLines("reel \"button_play_forb_1\""); };
    const int before = starts();
    fake->SetMousePos(930, 670);
    Frame();
    EXPECT_EQ(starts(), before + 1);
    RunFrames(3);
    EXPECT_EQ(starts(), before + 1) << "not again while the mouse stays";
    Tap(HGEK_LBUTTON);
    EXPECT_EQ(GetTransition(), Transition::kNone) << "the waiting button takes no click";
    fake->SetMousePos(600, 400);
    Frame();
    fake->SetMousePos(930, 670);
    Frame();
    EXPECT_EQ(starts(), before + 2) << "entering again starts it again";
    EXPECT_FALSE(A3_IsPlayEnabled());

    CurrentProfile.level_type = "level_basic";
    A3_UpdatePlayButton();
    Frame();
    EXPECT_TRUE(A3_IsPlayEnabled());
    A3_Close();
}

// A disaster holds the slots back while it lasts: a note says so in their
// place, the reminder leaves the hidden slot for Play, and Play does not
// wait for a purchase the player cannot make. Once the disaster has passed,
// the slots come back without the map being opened again.
TEST_F(ShopTest, TheTownsDangerHoldsTheSlotsBackUntilItPasses) {
    ASSERT_EQ(MapScripts[9].DoString("ch_01_level_reserve = { builds_done = { 'build_house1' }, "
                                     "icons = { maxi = 2, veri = 5, per_bad = 0 } }"),
              0);
    for (const char* type : {"level_basic", "level_extra"}) {
        SCOPED_TRACE(type);
        CurrentProfile.level_type = type;
        const bool waits = std::string(type) == "level_extra";
        // Breaking out while the map is open, and already there when it opens
        // (a disaster waiting to break out is one already).
        for (bool at_opening : {false, true}) {
            SCOPED_TRACE(at_opening ? "at the opening" : "on the open map");
            if (at_opening) CityCrash.QueueCommand("crash_1_start", "", 1000000);
            OpenMap(100);
            if (!at_opening) {
                ASSERT_EQ(A3ReminderSlot(), 0);
                ASSERT_EQ(A3PlayDisabled(), waits);
                CityCrash.QueueCommand("crash_1_start", "", 1000000);
                RunFrames(20, 20);
            }
            EXPECT_TRUE(MapBuyHidden);
            EXPECT_EQ(A3GroupX("buy"), -300);
            EXPECT_TRUE(A3DangerNoteShown());
            EXPECT_EQ(A3ReminderSlot(), -1) << "the reminder sits on Play";
            EXPECT_FALSE(A3PlayDisabled());

            CityCrash.Reset();
            RunFrames(20, 20);
            EXPECT_FALSE(MapBuyHidden);
            EXPECT_EQ(A3GroupX("buy"), 0);
            EXPECT_FALSE(A3DangerNoteShown());
            EXPECT_EQ(A3ReminderSlot(), 0);
            EXPECT_EQ(A3PlayDisabled(), waits);
            A3_Close();
        }
    }
}

TEST_F(ShopTest, PreviewBuyAppearAndPay) {
    OpenMap(50);
    OpenShopOf(1);  // the mill: 1, 2, 3
    EXPECT_EQ(CityGuide.last_event, "bvariant");
    EXPECT_EQ(A3GroupY("back"), 0) << "the back button came in";
    EXPECT_EQ(MapShopButtons[1].main->GetPosition().x, 460);
    CityBuilding& mill = *CityBuildings.Find("build_mill");
    fake->SetMousePos(360, 290);
    Frame();
    EXPECT_TRUE(mill.demo);
    EXPECT_EQ(mill.demo_variant, 0);
    fake->SetMousePos(460, 290);
    Frame();
    EXPECT_TRUE(mill.demo) << "moving straight on keeps a preview";
    EXPECT_EQ(mill.demo_variant, 1);
    Tap(HGEK_LBUTTON);
    EXPECT_FALSE(mill.demo);
    EXPECT_TRUE(MapBuildAppearing);
    EXPECT_TRUE(mill.IsAppearing());
    const int contracts = CurrentProfile.stat_build_contract;
    RunUntil([] { return !MapBuildAppearing; }, 50, 300);
    EXPECT_EQ(MapShopState, 0);
    EXPECT_TRUE(MapBuySlots[1].restored);
    EXPECT_EQ(CurrentProfile.gold, 48);
    EXPECT_EQ(CurrentProfile.stat_build_contract, contracts + 1);
    EXPECT_EQ(CurrentProfile.gold_draw, 50) << "the counter waits 600 ms";
    const int down = Sounds("a3_gold_change_dec");
    RunUntil([] { return CurrentProfile.gold_draw == 48; }, 20, 100);
    EXPECT_EQ(CurrentProfile.gold_draw, 48);
    EXPECT_EQ(Sounds("a3_gold_change_dec"), down + 1) << "one sound per run";
    RunFrames(20, 20);
    EXPECT_EQ(CurrentProfile.gold_draw, 48) << "never past the gold";
    A3_Close();
}

// The counter still shows the gold a purchase spent while it runs down: that
// gold buys nothing more.
TEST_F(ShopTest, GoldJustSpentBuysNothingWhileTheCounterRunsDown) {
    OpenMap(11);
    OpenShopOf(1);
    fake->SetMousePos(560, 290);  // the mill's third way: 3 gold
    Frame();
    Tap(HGEK_LBUTTON);
    RunUntil([] { return !MapBuildAppearing; }, 50, 300);
    ASSERT_EQ(CurrentProfile.gold, 8);
    ASSERT_EQ(CurrentProfile.gold_draw, 11) << "the counter has not moved yet";
    EXPECT_FALSE(MapBuySlots[0].affordable) << "the house costs 10";
    RunFrames(3);
    ClickAt(60, 190);
    EXPECT_EQ(MapShopState, 0) << "the house's shop did not open";
    A3_Close();
}

TEST_F(ShopTest, TheFirstHouseArmsItsSavePoint) {
    OpenMap(50);
    OpenShopOf(0);
    fake->SetMousePos(5, 6);
    Frame();
    Tap(HGEK_LBUTTON);
    RunUntil([] { return !MapBuildAppearing; }, 50, 300);
    EXPECT_TRUE(CityMap.pending_save_point);
    EXPECT_EQ(CityMap.pending_save_point_name, "build_house1_2");
    A3_Close();
}

TEST_F(ShopTest, ClosingRunsItsTwoPhases) {
    OpenMap(50);
    OpenShopOf(1);
    ClickAt(700, 600);  // outside the buttons
    EXPECT_TRUE(A3ShopClosing());
    EXPECT_EQ(A3ShopClosingPhase(), 1) << "phase 0 ends after 10 ms, within the click's frame";
    RunFrames(60, 20);
    EXPECT_EQ(MapShopState, 1);
    RunFrames(10, 20);
    EXPECT_EQ(MapShopState, 0);
    EXPECT_FALSE(A3ShopClosing());
    EXPECT_TRUE(CityMap.IsInteractionOn()) << "the mouse is off the interface: the town takes clicks again";
    A3_Close();
}

TEST_F(ShopTest, AReelLetsOnlyItsElementThrough) {
    struct Case {
        const char* allowed;
        int slot;
        bool opens;
    };
    const Case cases[] = {{"slot_2", 0, false}, {"slot_2", 1, true}, {"", 0, true}, {"buy", 1, false}};
    for (const Case& c : cases) {
        OpenMap(50);
        MapAllowedButton = c.allowed;
        MapReelRunning = !std::string(c.allowed).empty();
        ClickAt(60, 190 + 100 * c.slot);
        EXPECT_EQ(MapShopState == 1, c.opens) << c.allowed << " slot " << c.slot + 1;
        A3_Close();
    }
    OpenMap(50);
    OpenShopOf(1);
    MapAllowedButton = "back";
    MapReelRunning = true;
    fake->SetMousePos(360, 290);
    Frame();
    Tap(HGEK_LBUTTON);
    EXPECT_FALSE(MapBuildAppearing) << "\"back\" lets no variant through";
    EXPECT_FALSE(A3ShopClosing()) << "and no click outside closes the shop while a reel runs";
    A3_Close();
}

}  // namespace
