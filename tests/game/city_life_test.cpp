// The living city: building scenes in their ten slots, phased scenes and
// fireworks, automatic events and ambience, the guide's picks, drawing,
// quests and balloons.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "game/city/city_guide.h"
#include "game/city/map_flags.h"
#include "game/screens/a3_map.h"
#include "tests/game/city_life_fixture.h"
#include "tests/game/plain_men.h"

using namespace game;

namespace {

// Both suites use the fixture unchanged; the two names only group the tests, for example for a
// gtest filter.
class CityScriptsTest : public testing_support::CityLifeTest {};
class CityGuideTest : public testing_support::CityLifeTest {};

// A slot ends once its elapsed time is greater than the scene's length: 79 steps of 100 ms give
// 7900 and leave it active, the 80th gives 8000 and ends it. With all ten slots taken, a further
// start must leave neither a slot nor a delayed sound behind.
TEST_F(CityScriptsTest, ATimedSlotEndsPastItsDurationAndAnEleventhLeavesNoTrace) {
    CityBuilding& b = B("build_lighthouse");
    SetFrameMs(100);
    b.RunEventScript("cue_main");
    ASSERT_TRUE(b.script_slots.script_active[0]);
    for (int i = 0; i < 79; ++i) b.RunEventEffects();  // exactly 7900 ms
    EXPECT_TRUE(b.script_slots.script_active[0]) << "still drawn at its exact duration";
    b.RunEventEffects();
    EXPECT_FALSE(b.script_slots.script_active[0]);

    CityBuilding& yard = B("build_yard");
    for (int i = 0; i < 10; ++i) yard.RunEventScript("cue_seefish");
    // Read after the ten starts, so that anything they queued is not blamed on the eleventh.
    const size_t delayed = CityMap.delayed_calls.Size();
    yard.RunEventScript("cue_repair");
    EXPECT_EQ(CityMap.delayed_calls.Size(), delayed) << "the eleventh queues no sound";
    for (int i = 0; i < 10; ++i) EXPECT_EQ(yard.script_slots.script_event[i], "cue_seefish");
    // Clearing the active flag is enough to free a slot; the old event name stays in it until the
    // next start overwrites it.
    yard.script_slots.script_active[3] = false;
    yard.RunEventScript("cue_repair");
    EXPECT_EQ(yard.script_slots.script_event[3], "cue_repair") << "the lowest free slot";
}

// Delayed sounds live in CityMap's own list and not in the building's slot, so switching the slot
// off leaves all three queued. Reset() and Restart() of the map empty that list.
TEST_F(CityScriptsTest, DelayedSoundsOutliveTheSlotAndResetsDropThem) {
    CityBuilding& yard = B("build_yard");
    yard.RunEventScript("cue_repair");
    EXPECT_EQ(CityMap.delayed_calls.Size(), 3u);
    yard.Appear(0);
    EXPECT_FALSE(yard.script_slots.script_active[0]) << "the appear animation switches the slots off";
    EXPECT_EQ(CityMap.delayed_calls.Size(), 3u) << "its sounds still play";
    CityMap.Reset();
    EXPECT_EQ(CityMap.delayed_calls.Size(), 0u);
    yard.RefreshLook();
    yard.RunEventScript("cue_repair");
    CityMap.Restart();
    EXPECT_EQ(CityMap.delayed_calls.Size(), 0u);
}

// Each row starts one event and checks what it leaves behind. An event with active false does its
// work at once and keeps no slot, like the port's ship, whose effect must still have started.
TEST_F(CityScriptsTest, ScriptRowsActThroughNodesLooksSoundsAndLayers) {
    // The quest and the four men must exist before the stable's row runs, since that event sends
    // them within the call.
    testing_support::DefinePlainQuests({"q_stable_click"});
    testing_support::LoadPlainMen({"man_stable_sim_u_1", "man_stable_sim_u_2", "man_stable_sim_u_3", "man_stable_sim_u_4"});
    struct Case {
        const char* building;
        bool built;
        int variant;
        const char* event;
        bool active;
        const char* node;       // asked for by name, or ""
        const char* look_fx;    // started on look nodes, or ""
        int look_fx_count;
        const char* sound_now;  // or ""
        size_t delayed;
        int layer, pushes;      // draw queue layer and pushes there
    };
    // Variants count from 0, so variant 2 of the academy asks for the v3 flag. The garden's 8
    // effects fit in the nine nodes of its unbuilt look.
    const Case cases[] = {
        {"build_lighthouse", false, 0, "cue_main", true, "m_fx_lighthouse_u_light", "", 0, "", 0, 768, 1},
        {"build_academy", true, 2, "cbe_flag", true, "m_fx_academy_b_v3_flag", "", 0, "", 1, 626, 1},
        {"build_garden", false, 0, "cue_main", true, "m_fx_garden_u_rain", "m_fx_garden_u_rain_tree", 8,
         "m_fx_garden_u_rain", 0, 214, 1},
        {"build_port", true, 1, "bbe_ship_2", false, "", "m_fx_port_b_ship_2", 1, "", 0, 768, 0},
        {"build_stable", false, 0, "cue_rear", false, "", "", 0, "", 3, 768, 0},
        // Light 17 lies beyond this look's ten nodes: nothing is started.
        {"build_house1", true, 0, "cbe_house17_light", false, "", "m_b_house_light_off", 0, "", 0, 768, 0},
    };
    // No building appears twice, so slot 0 is free in every row and script_active[0] speaks for
    // this start alone.
    for (const Case& c : cases) {
        // The profile is set before RefreshLook() so that the rebuilt look follows the built flag
        // and the variant.
        CurrentProfile.is_map_build[CityBuildings.FindIndex(c.building)] = c.built;
        CurrentProfile.build_variant[CityBuildings.FindIndex(c.building)] = c.variant;
        CityBuilding& b = B(c.building);
        b.RefreshLook();
        CityMap.delayed_calls.Clear();
        SceneDrawQueue.Flush();
        // Counted after the look is rebuilt, so requests made by RefreshLook() stay out of the
        // difference. An empty string means the row has nothing to check here.
        const int nodes = *c.node ? Asked("node", c.node) : 0;
        const int fx = *c.look_fx ? Asked("fx", c.look_fx) : 0;
        const int sound = *c.sound_now ? Asked("sound", c.sound_now) : 0;
        const int at_layer = SceneDrawQueue.CountAt(c.layer);
        b.RunEventScript(c.event);
        b.RenderEventScripts();
        EXPECT_EQ(b.script_slots.script_active[0], c.active) << c.event;
        if (*c.node) {
            EXPECT_EQ(Asked("node", c.node), nodes + 1) << c.event;
        }
        if (*c.look_fx) {
            EXPECT_EQ(Asked("fx", c.look_fx), fx + c.look_fx_count) << c.event;
        }
        if (*c.sound_now) {
            EXPECT_EQ(Asked("sound", c.sound_now), sound + 1) << c.event;
        }
        EXPECT_EQ(CityMap.delayed_calls.Size(), c.delayed) << c.event;
        EXPECT_EQ(SceneDrawQueue.CountAt(c.layer) - at_layer, c.pushes) << c.event;
    }
    // The port's built look has four nodes, so index 3 is the last one.
    EXPECT_EQ(B("build_port").look.nodes[3]->GetPosition().x, 60) << "the second ship moves for variant 1";
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(CityManArray[n - 1].quest, "q_stable_click") << "stable man " << n << " sent at once";
    }
}

// Each toggle or cycle is followed over several starts where its order matters, because a single
// start shows the first value but not the step to the next or the wrap.
TEST_F(CityScriptsTest, TogglesAndStateCyclesFromTheirValuesAfterALookRebuild) {
    CityBuilding& yard = B("build_yard");
    std::vector<std::string> started;
    // No frame passes, so the three starts stay in slots 0, 1 and 2 and can be read back in order.
    // The yard begins with the second name of its group, cue_repair, and then alternates.
    for (int i = 0; i < 3; ++i) {
        yard.ChooseClickEvent(0);
        started.push_back(yard.script_slots.script_event[i]);
    }
    EXPECT_EQ(started, (std::vector<std::string>{"cue_repair", "cue_boat", "cue_repair"}));
    CityBuilding& forum = B("build_forum");
    forum.ChooseClickEvent(0);
    EXPECT_EQ(forum.script_slots.script_event[0], "cue_pillar1_destroy") << "the forum starts with the first";
    // Group 1 holds a single event. The first choice starts it and the second points past the end
    // of the group, so the count of 2 is one event from group 0 and one from group 1.
    forum.ChooseClickEvent(1);
    forum.ChooseClickEvent(1);
    EXPECT_EQ(forum.CountClickEvents(), 2) << "a toggle beyond a one-event group starts nothing";

    CityBuilding& lighthouse = B("build_lighthouse");
    CurrentProfile.is_map_build[CityBuildings.FindIndex("build_lighthouse")] = true;
    lighthouse.RefreshLook();
    // The cycle has three fires and begins with the third, so a fourth start is needed to see it
    // come back to 3.
    const int fires[4] = {3, 1, 2, 3};
    for (int f : fires) {
        const std::string name = "m_fx_lighthouse_fire_" + std::to_string(f);
        const int before = Asked("fx", name);
        lighthouse.RunEventScript("cbe_main");
        EXPECT_EQ(Asked("fx", name), before + 1) << name;
    }
    CityBuilding& mill = B("build_mill");
    CurrentProfile.is_map_build[CityBuildings.FindIndex("build_mill")] = true;
    mill.RefreshLook();
    // Indexes into the mill's seven nodes: the cycle covers 3 to 6, begins at 5 and wraps from 6
    // to 3.
    const int shown[4] = {5, 6, 3, 4};
    for (int n : shown) {
        const auto before = mill.look.nodes[n]->GetFX();
        mill.RunEventScript("cbe_main");
        EXPECT_NE(mill.look.nodes[n]->GetFX(), before) << "fan look " << n;
    }
    CurrentProfile.is_map_build[CityBuildings.FindIndex("build_house1")] = true;
    B("build_house1").RefreshLook();
    // The effect asked for is the new state: a lit window asks for off, a dark one for on.
    const int off = Asked("fx", "m_b_house_light_off"), on = Asked("fx", "m_b_house_light_on");
    B("build_house1").RunEventScript("cbe_house11_light");
    B("build_house1").RunEventScript("cbe_house13_light");
    EXPECT_EQ(Asked("fx", "m_b_house_light_off"), off + 1) << "light 11 starts lit";
    EXPECT_EQ(Asked("fx", "m_b_house_light_on"), on + 1) << "light 13 starts dark";
    const int down = Asked("fx", "m_fx_academy_u_flag_dis");
    B("build_academy").RunEventScript("cue_main");
    EXPECT_EQ(Asked("fx", "m_fx_academy_u_flag_dis"), down + 1) << "the academy's flag starts up";
}

TEST_F(CityScriptsTest, AutomaticClicksPlaceTheirScenesAtTheMouse) {
    fake->SetMousePos(321, 432);
    // The frame runs between setting the mouse and clicking, so that the click finds the new
    // position.
    Frame();
    // The river has a single event, so the automatic click has no choice to make, and its scene
    // lands in slot 0.
    B("build_river").Click(true);
    const NodePtr& ripple = B("build_river").script_slots.script_nodes[0][0];
    ASSERT_TRUE(ripple);
    EXPECT_EQ(ripple->GetPosition().x, 321);
    EXPECT_EQ(ripple->GetPosition().y, 432);
    const int added = Asked("node", "m_fx_wall_u_debris");
    B("build_wall").Click(true);
    EXPECT_EQ(Asked("node", "m_fx_wall_u_debris"), added + 1);
}

// The scene has two legs. The first ends at step 61, when 6100 ms are more than 6000, and asks for
// the returning boat; the second runs past 1600 ms and then frees the slot.
TEST_F(CityScriptsTest, TheShipyardsBoatSailsOutAndBack) {
    CityBuilding& yard = B("build_yard");
    SetFrameMs(100);
    yard.RunEventScript("cue_boat");
    // Index 1 is the second node of the yard's unbuilt look; it must be visible again when the
    // slot ends.
    EXPECT_FALSE(yard.look.nodes[1]->IsVisible());
    const int back = Asked("node", "m_b_yard_u_boat_app");
    for (int i = 0; i < 60; ++i) yard.RunEventEffects();
    EXPECT_EQ(Asked("node", "m_b_yard_u_boat_app"), back) << "6000 ms are not yet past";
    yard.RunEventEffects();
    EXPECT_EQ(Asked("node", "m_b_yard_u_boat_app"), back + 1);
    // The new timer counts the frame that started it.
    for (int i = 0; i < 15; ++i) yard.RunEventEffects();
    // Step 61 already counted 100 ms for the second leg, so 15 more make exactly 1600, which is
    // not yet past. The next step ends it.
    EXPECT_TRUE(yard.script_slots.script_active[0]);
    yard.RunEventEffects();
    EXPECT_FALSE(yard.script_slots.script_active[0]);
    EXPECT_TRUE(yard.look.nodes[1]->IsVisible());
}

// The rocket count belongs to the building's script_state and not to a slot, so two runs at once
// stop at four rockets together, not at eight. A new start does not clear the launch timer, so its
// first rocket waits for what is left.
TEST_F(CityScriptsTest, FireworksLaunchTheirRocketsOnceAndWaitForALeftoverTimer) {
    CurrentProfile.is_map_build[CityBuildings.FindIndex("build_forum")] = true;
    CityBuilding& forum = B("build_forum");
    forum.RefreshLook();
    SetFrameMs(100);
    ScriptRandomDraws({200, 0, 200, 1, 200, 2, 200, 3});  // gap and trail of each launch
    forum.RunEventScript("cbe_main");
    for (int i = 0; i < 10; ++i) forum.RunEventEffects();
    EXPECT_EQ(forum.script_state.forum_rocket_count, 4);
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(Asked("node", "m_fx_forum_firework_" + std::to_string(n)), 1);
    // A second start in the same slot waits for the timer the last launch left.
    for (int i = 0; i < 25; ++i) forum.RunEventEffects();
    // The first run must be over here, or the second start would take another slot and say nothing
    // about the leftover timer.
    ASSERT_FALSE(forum.script_slots.script_active[0]);
    forum.RunEventScript("cbe_main");
    forum.RunEventEffects();
    EXPECT_EQ(forum.script_state.forum_rocket_count, 0) << "the leftover 200 ms are not over";
    // Two overlapping runs share the four places.
    forum.RunEventScript("cbe_main");
    for (int i = 0; i < 20; ++i) forum.RunEventEffects();
    EXPECT_EQ(forum.script_state.forum_rocket_count, 4);
    CityBuilding& wind = B("build_wind");
    CurrentProfile.is_map_build[CityBuildings.FindIndex("build_wind")] = true;
    wind.RefreshLook();
    wind.RunEventScript("cbe_main");
    // 90 steps of 100 ms are exactly 9000 ms, so the tenth launch must not slip past that.
    for (int i = 0; i < 90; ++i) wind.RunEventEffects();
    EXPECT_EQ(wind.script_state.wind_rocket_count, 10) << "all ten within the 9000 ms";
}

// While a gate is shut the elapsed time is neither advanced nor reset: it stays at 500, and the
// first update after opening adds the 100 ms frame to give 600.
TEST_F(CityScriptsTest, TheGateFreezesTheAutomaticInterval) {
    SetFrameMs(100);
    struct Gate {
        const char* what;
        std::function<void(bool)> set;
    };
    // A queued crash command already counts as a disaster, as no other step runs before the
    // update. The click gate sets running and by_click together to mark a running event as started
    // by a click.
    const Gate gates[] = {
        {"a disaster", [](bool on) { on ? CityCrash.QueueCommand("crash_1_start", "", 100000) : CityCrash.Reset(); }},
        {"a reel", [](bool on) { MapReelRunning = on; }},
        {"the danger music", [](bool on) { MapDanger = on; }},
        {"a click event", [this](bool on) {
             B("build_yard").running[0].running = on;
             B("build_yard").running[0].by_click = on;
         }},
    };
    // Each gate is opened again before the next is shut, so each is shown to be enough alone.
    for (const Gate& g : gates) {
        CityMap.auto_event_elapsed_ms = 500;
        g.set(true);
        CityMap.UpdateAutoEvents();
        EXPECT_FALSE(CityMap.auto_events_allowed) << g.what;
        EXPECT_EQ(CityMap.auto_event_elapsed_ms, 500) << g.what;
        g.set(false);
        CityMap.UpdateAutoEvents();
        EXPECT_EQ(CityMap.auto_event_elapsed_ms, 600) << g.what;
    }
}

// Restoring the first four buildings keeps the count at 20 but puts build_forum at index 5;
// restoring build_pottery as well takes one candidate away.
TEST_F(CityScriptsTest, TheCandidateListFollowsTheConditionalBuildings) {
    struct Case {
        std::vector<const char*> restored;
        int n;
        const char* at5;
    };
    const Case cases[] = {
        {{}, 20, "build_academy"},
        {{"build_forum", "build_wall", "build_lighthouse", "build_mill"}, 20, "build_forum"},
        {{"build_forum", "build_wall", "build_lighthouse", "build_mill", "build_pottery"}, 19, "build_forum"},
    };
    // These five replace the fixture's buildings, and the loop over CityBuildingArray below relies
    // on that number.
    ASSERT_EQ(MapScripts[4].DoString(R"lua(
different_builds = { "build_forum", "build_wall", "build_lighthouse", "build_mill", "build_pottery" }
for _, n in ipairs(different_builds) do _G[n] = { gra_unbuild = {}, gra_build_1 = {} } end
)lua"),
              0);
    CityBuildings.Load();
    for (const Case& c : cases) {
        // All five flags are cleared so that a row does not inherit the restored buildings of the
        // one before.
        for (int i = 0; i < 5; ++i) CityBuildingArray[i].built = false;
        for (const char* r : c.restored) CityBuildings.Find(r)->built = true;
        // The function fills the caller's array and returns the number of candidates, so the array
        // must have room for the longest list; 22 places cover the 20 expected here.
        const char* list[22];
        EXPECT_EQ(CityMap.AutoEventCandidates(list), c.n);
        EXPECT_STREQ(list[5], c.at5);
    }
}

// A pick found among the recent ones is drawn again, but the tenth draw is taken whatever it is.
// The pick is stored at auto_event_write, which then moves on.
TEST_F(CityScriptsTest, RecentPicksAreAvoidedForNineDraws) {
    // The frame is long enough for each update to make a pick.
    SetFrameMs(2000);
    CityMap.auto_event_recent[0] = 0;
    CityMap.auto_event_recent[1] = 1;
    CityMap.auto_event_recent[2] = 2;
    // Ten picks all among the recent ones: the tenth is used.
    ScriptRandomDraws({0, 1, 2, 0, 1, 2, 0, 1, 2, 1});
    CityMap.UpdateAutoEvents();
    EXPECT_EQ(CityMap.auto_event_recent[0], 1);
    EXPECT_EQ(CityMap.auto_event_write, 1);
    // The recent list now begins with 1, 1 and 2. So 2 is refused, and 7 is accepted and stored at
    // index 1, the current write position.
    ScriptRandomDraws({2, 7});
    CityMap.UpdateAutoEvents();
    EXPECT_EQ(CityMap.auto_event_recent[1], 7) << "a recent pick is drawn again";
}

// Both voices have times of 0, so they are due at each update and only the rule under test keeps
// one silent.
TEST_F(CityScriptsTest, VoicesHoldBackAndPauseWhileLoopsComeBackAfterClosing) {
    SetFrameMs(100);
    CurrentProfile.chapter = 0;
    CurrentProfile.level_common = 1;
    const int held = Asked("sound", "m_ambient_voices_1"), bells = Asked("sound", "m_ambient_bells");
    CityMap.UpdateAmbience();
    EXPECT_EQ(Asked("sound", "m_ambient_voices_1"), held) << "held back for a new player";
    EXPECT_EQ(Asked("sound", "m_ambient_bells"), bells + 1);
    CityCrash.QueueCommand("crash_1_start", "", 100000);
    CityMap.UpdateAmbience();
    EXPECT_EQ(Asked("sound", "m_ambient_bells"), bells + 1) << "voices pause during a disaster";
    CityCrash.Reset();
    CurrentProfile.level_common = 2;
    CityMap.UpdateAmbience();
    EXPECT_EQ(Asked("sound", "m_ambient_voices_1"), held + 1);
    EXPECT_TRUE(CityMap.ambient_sounds.river_playing) << "counts as playing until its first time is over";
    // Closing treats the two loops differently. The river's elapsed time is set to its due time,
    // so the next update starts it; the wind's goes back to 0, and one frame of 100 ms is far
    // short of its 5000.
    CityMap.CloseAmbience();
    EXPECT_FALSE(CityMap.ambient_sounds.river_playing);
    EXPECT_EQ(CityMap.ambient_sounds.river_elapsed_ms, CityMap.ambient_sounds.river_due_ms);
    EXPECT_EQ(CityMap.ambient_sounds.wind_elapsed_ms, 0);
    const int river = Asked("sound", "m_ambient_river_loop");
    CityMap.UpdateAmbience();
    EXPECT_TRUE(CityMap.ambient_sounds.river_playing) << "the river plays at the first update after reopening";
    EXPECT_EQ(Asked("sound", "m_ambient_river_loop"), river + 1);
    EXPECT_FALSE(CityMap.ambient_sounds.wind_playing);
}

// The weights 10, 0 and 10 split the draws 0 to 19: 0 to 9 give index 0 and 10 to 19 give index 2.
// Index 1 has weight 0, so no draw reaches it.
TEST_F(CityGuideTest, WeightedPickAndTheRecentPickRule) {
    struct Case {
        int r;
        int expected;
    };
    // Entries left in use by loading would add their weights to the sum, so all are cleared first.
    for (bool& u : CityGuide.pick_used) u = false;
    CityGuide.pick_used[0] = CityGuide.pick_used[1] = CityGuide.pick_used[2] = true;
    CityGuide.pick_weights[0] = 10;
    CityGuide.pick_weights[1] = 0;
    CityGuide.pick_weights[2] = 10;
    for (const Case& c : {Case{0, 0}, Case{9, 0}, Case{10, 2}, Case{19, 2}}) {
        ScriptRandomDraws({c.r});
        EXPECT_EQ(CityGuide.PickWeightedQuest(), c.expected) << c.r;
    }
    CityGuide.pick_weights[0] = CityGuide.pick_weights[2] = 0;
    EXPECT_EQ(CityGuide.PickWeightedQuest(), -1) << "all weights 0";
    CityGuide.pick_weights[2] = 1;
    EXPECT_EQ(CityGuide.PickWeightedQuest(), 2) << "a sum of 1";
    int draws = 0;
    // The lambda returns 7 each time. The first call accepts it after one draw; the next two find
    // it recent and stop after three draws each.
    for (int k = 0; k < 3; ++k) CityGuide.PickAvoidingRecent(4, [&draws]() { return ++draws, 7; });
    EXPECT_EQ(draws, 1 + 3 + 3) << "a repeat is drawn again, at most three draws";
    // Recent picks are remembered per first argument: 7 is recent for 4 but not for 5.
    EXPECT_FALSE(CityGuide.IsNotRecentPick(4, 7));
    EXPECT_TRUE(CityGuide.IsNotRecentPick(5, 7));
}

// The loader is checked on the fixture's script and then on lists longer than its arrays. The
// surplus is dropped: 12 rectangles give 10, and 51 quests fill 50 places, the last at index 49.
TEST_F(CityGuideTest, LoaderReadsCapsAndTakesTheLastMenuGroup) {
    EXPECT_EQ(CityGuide.display_name, "Menon");
    EXPECT_EQ(CityGuide.default_menu_texts.count, 1) << "group_b replaces group_a";
    EXPECT_EQ(CityGuide.default_menu_texts.text[0][0], "d");
    EXPECT_EQ(CityGuide.default_ver[3], 4);
    EXPECT_EQ(CityGuide.menu_ver_monolog, 6);
    // The script names the click quests without weights, so 10 is what a plain name gets.
    EXPECT_EQ(CityGuide.click_list.weights[1], 10);
    EXPECT_EQ(CityGuide.quest_name, "qe_temp") << "the reset starts the temporary quest";
    // The text is built without its last brace, which the DoString() call adds. Lua accepts the
    // comma after a table's last entry.
    std::string many = "default_qa_minrect_dest_rect = {";
    for (int i = 0; i < 12; ++i) many += "{0,0,1,1},";
    many += "} quests_for_idle = {";
    for (int i = 0; i < 51; ++i) many += "'q',";
    ASSERT_EQ(MapScripts[0].DoString(many + "}"), 0);
    CityGuide.Load();
    EXPECT_EQ(CityGuide.minrect_count, 10);
    EXPECT_TRUE(CityGuide.idle_list.used[49]);
    EXPECT_EQ(CountLogLines("quests_for_idle names 51 quests, only 50 are read"), 1);
}

TEST_F(CityGuideTest, DrawingByActionKindAndLayerCode) {
    struct Case {
        const char* kind;
        int extra_layer;
        int bottom, at5, top;  // pushes at layers 0, 5 and 768
        bool sprite_and_shadow;
    };
    // Code 1005 leads to a push at layer 5, while code 2 gives one push more at 768 than code 3.
    const Case cases[] = {
        {"qa_nodraw", 0, 0, 0, 0, false},
        {"qa_home", 1005, 0, 1, 1, false},
        {"qa_pause", 2, 0, 0, 2, true},
        {"qa_pause", 3, 0, 0, 1, true},
    };
    for (const Case& c : cases) {
        SceneDrawQueue.Flush();
        CityGuide.action_kind = c.kind;
        CityGuide.extra_layer = c.extra_layer;
        // The extra node's y of 300 is far from the sprite's 200, so it cannot be mistaken for the
        // sprite and shadow counted at 199 and 200.
        CityGuide.extra_node->SetPosition(0, 300, false);
        CityGuide.sprite[0]->SetPosition(100, 200, false);
        CityGuide.facing = 0;
        const int by_y = SceneDrawQueue.CountAt(199) + SceneDrawQueue.CountAt(200);
        CityGuide.RenderAction();
        EXPECT_EQ(SceneDrawQueue.CountAt(0), c.bottom) << c.kind << c.extra_layer;
        EXPECT_EQ(SceneDrawQueue.CountAt(5), c.at5) << c.kind << c.extra_layer;
        EXPECT_EQ(SceneDrawQueue.CountAt(768), c.top) << c.kind << c.extra_layer;
        EXPECT_EQ(SceneDrawQueue.CountAt(199) + SceneDrawQueue.CountAt(200) - by_y, c.sprite_and_shadow ? 2 : 0)
            << c.kind;
    }
    // The same factor is needed here: with a more exact pi, 90 and 270 degrees could fall on the
    // other side of the limit.
    const float deg = 1 / 57.295647f;  // the guide's own degrees per radian
    struct Facing {
        float degrees;
        int facing;
    };
    // Both limits, 90 and 270, belong to facing 1, and the angles tested between them give 0. A
    // negative angle acts like the same angle plus 360: -91 is 269 and gives 0, -270 is 90 and
    // gives 1.
    for (const Facing& f : {Facing{0, 1}, Facing{90, 1}, Facing{90.5f, 0}, Facing{180, 0}, Facing{270, 1},
                            Facing{-91, 0}, Facing{-270, 1}}) {
        EXPECT_EQ(CityGuideModule::FacingFor(f.degrees * deg), f.facing) << f.degrees;
    }
}

// q_chain repeats 1 and 2 once and then 2 alone once more, so its second range begins on the
// action that ended the first. A count of 0 leaves the plain order.
TEST_F(CityGuideTest, RepeatRangesBackToBackAndWithACountOfZero) {
    struct Case {
        const char* quest;
        std::vector<int> draws;
        std::vector<int> order;
    };
    const Case cases[] = {
        {"q_twice", {}, {1, 2, 3, 2, 3, 2, 3, 4}},
        {"q_zero", {}, {1, 2, 3, 4}},
        {"q_chain", {}, {1, 2, 1, 2, 2, 3}},
    };
    // Ten ms are longer than the pauses of 0 to 1 ms, so each step ends one action.
    SetFrameMs(10);
    for (const Case& c : cases) {
        ScriptRandomDraws(c.draws);
        CityGuide.RunQuest(c.quest);
        // RunQuest() already begins the first action, so its index is recorded before any step.
        std::vector<int> order{CityGuide.action_index};
        // The limit of 20 stops the loop if a quest does not end; the longest expected order has 8
        // entries.
        while (CityGuide.quest_key == c.quest && order.size() < 20) {
            CityGuide.StepAction();
            // The step that ends the last action has already switched to qe_temp, whose index does
            // not belong in the list.
            if (CityGuide.quest_key == c.quest) order.push_back(CityGuide.action_index);
        }
        EXPECT_EQ(order, c.order) << c.quest;
        EXPECT_EQ(CityGuide.quest_key, "qe_temp") << "the quest's end chooses the next in the same step";
    }
}

TEST_F(CityGuideTest, ActionsBeginAndEnd) {
    SetFrameMs(1000);
    CityGuide.RunQuest("q_pause3000");
    // Three steps of 1000 ms reach 3000, which still counts as running; the fourth ends the pause.
    for (int i = 0; i < 3; ++i) CityGuide.StepAction();
    EXPECT_EQ(CityGuide.quest_key, "q_pause3000") << "3000 ms are not more than 3000";
    CityGuide.StepAction();
    EXPECT_EQ(CityGuide.quest_key, "qe_temp");
    CityGuide.RunQuest("q_stay");
    // stay_time holds ten times the 9000000 given in the script.
    EXPECT_EQ(CityGuide.stay_time, 90000000);
    EXPECT_EQ(CityGuide.sprite_names[1], "m_man_edip_stand_r");
    const int errors = CountLogLines("ttime is missing");
    CityGuide.RunQuest("q_no_ttime");
    CityGuide.StepAction();
    EXPECT_EQ(CountLogLines("ttime is missing"), errors + 1);
    EXPECT_EQ(CityGuide.quest_key, "qe_temp") << "an action without its table ends at once";
    CityGuide.RunQuest("q_nowhere");
    EXPECT_EQ(CountLogLines("quest [q_nowhere] not found"), 1);
    EXPECT_EQ(CityGuide.action_kind, "");
    // The guide stands at (100, 200).
    CityGuide.RunQuest("q_inside");
    EXPECT_TRUE(CityGuide.already_there);
    CityGuide.RunQuest("q_near");
    EXPECT_TRUE(CityGuide.already_there) << "3 px from the nearest rectangle";
    // The right edge is at x 50, so the guide at x 100 is 50 px away, too far to count as there;
    // q_near's edge at 97 was close enough.
    CityGuide.RunQuest("q_far");
    EXPECT_FALSE(CityGuide.already_there);
    // q_norect names no rectangle of its own, so the default ones are removed too, to leave none
    // at all.
    CityGuide.minrect_count = 0;
    CityGuide.RunQuest("q_norect");
    CityGuide.StepAction();
    EXPECT_EQ(CityGuide.quest_key, "qe_temp") << "no rectangle at all ends at once";
}

// A line stays until more than its 2000 ms have passed: two steps of 1000 ms keep it and the third
// moves on. Both lines of v0 take three steps each, and then the second action begins with v1.
TEST_F(CityGuideTest, TextsSpeakVariantsInOrderLineByLine) {
    SetFrameMs(1000);
    CityGuide.RunQuest("q_texts");
    EXPECT_TRUE(CityGuide.balloon_open);
    EXPECT_EQ(CityGuide.balloon_text, "v0 a");
    EXPECT_EQ(CityGuide.balloon_time, 2000) << "a short line gets the shortest time";
    CityGuide.StepAction();
    CityGuide.StepAction();
    EXPECT_EQ(CityGuide.balloon_text, "v0 a");
    CityGuide.StepAction();
    EXPECT_EQ(CityGuide.balloon_text, "v0 b");
    for (int i = 0; i < 3; ++i) CityGuide.StepAction();
    EXPECT_EQ(CityGuide.balloon_text, "v1") << "the second qa_dtext speaks the second variant";
    // Stopping the quest must close the balloon even though v1 still has time left.
    CityGuide.StopQuest();
    EXPECT_FALSE(CityGuide.balloon_open);
}

TEST_F(CityGuideTest, BalloonTimeSizeCornersAndBuffers) {
    struct Time {
        int length, time, len_max, expected;
    };
    // For a time of -1 the result is 5000 ms times length over len_max, kept within 2000 to 5000:
    // 30 of 60 gives 2500, 0 is raised to 2000 and 120 is cut to 5000. A time of 0 takes the
    // default of 3000. A len_max of 0 or less gives the longest time.
    for (const Time& t : {Time{30, -1, 60, 2500}, Time{0, -1, 60, 2000}, Time{120, -1, 60, 5000},
                          Time{10, 0, 60, 3000}, Time{10, -1, 0, 5000}, Time{10, -1, -5, 5000}}) {
        CityMap.settings.def_edip_dtext_len_max = t.len_max;
        CityGuide.ShowBalloon(std::string(t.length, 'x'), "full", t.time);
        EXPECT_EQ(CityGuide.balloon_time, t.expected) << t.length << " " << t.time << " " << t.len_max;
    }
    // Two rows have such a len_max, yet the message is logged once.
    EXPECT_EQ(CountLogLines("def_edip_dtext_len_max is not above 0"), 1);
    CityMap.settings.def_edip_dtext_len_max = 60;
    struct Corner {
        float x, y;
        bool menu;
        const char* corner;
    };
    // The corner follows the sprite's position: x from 512 on is right, y from 150 on is down.
    // With the menu over the map the limit in y moves to 280.
    for (const Corner& c : {Corner{511, 149, false, "ul"}, Corner{512, 149, false, "ur"},
                            Corner{512, 150, false, "dr"}, Corner{511, 150, false, "dl"},
                            Corner{511, 279, true, "ul"}, Corner{511, 280, true, "dl"}}) {
        CityGuide.facing = 0;
        CityGuide.sprite[0]->SetPosition(c.x, c.y, false);
        CityGuide.menu_over_map = c.menu;
        CityGuide.ShowBalloon("one line", "full", -1);
        EXPECT_EQ(CityGuide.balloon_corner, c.corner) << c.x << "," << c.y;
    }
    // The last row left the sprite at (511, 280) and the balloon at corner dl, on which the next
    // checks build.
    CityGuide.menu_over_map = false;
    EXPECT_EQ(CityGuide.balloon_layout, "swin_full_s2") << "one line fits the highest size";
    EXPECT_EQ(CityGuide.balloon_back_name, "m_back_small_dl");
    // The layout's at(10, 20) gives corner dl the x 10 - 3 = 7.
    EXPECT_EQ(CityGuide.balloon_text_pos[0], 7);
    // Size 2 allows one line and size 1 three. Four lines fit neither, and size 1 is used all the
    // same.
    CityGuide.ShowBalloon("1\n2\n3\n4", "full", -1);
    EXPECT_EQ(CityGuide.balloon_layout, "swin_full_s1") << "too long for every size: size 1";
    EXPECT_EQ(CityGuide.balloon_face_pos[0], 4);
    EXPECT_EQ(CityGuide.balloon_root->GetChildCount(), 2);
    // Two holders take turns: closing moves balloon_cur to the other one, while the old one stays
    // in its place to fade until a second close replaces it.
    const int cur = CityGuide.balloon_cur;
    CityGuide.ShowBalloon("empty", "full", -1);
    EXPECT_FALSE(CityGuide.balloon_open);
    EXPECT_NE(CityGuide.balloon_cur, cur);
    const NodePtr fading = CityGuide.balloon_holders[cur];
    CityGuide.ShowBalloon("empty", "", 0);
    EXPECT_NE(CityGuide.balloon_holders[cur], fading) << "a second close replaces both holders";
    EXPECT_EQ(CityGuide.balloon_root->GetChildCount(), 2);
    // swin_max_sizes still says 2, so the missing size is asked for. The balloon then stays
    // closed, although size 1 could hold the line.
    ASSERT_EQ(GameScript.DoString("m_man_swin.swin_full_s2 = nil"), 0);
    CityGuide.ShowBalloon("line", "full", -1);
    EXPECT_FALSE(CityGuide.balloon_open) << "a missing layout leaves the balloon closed";
    EXPECT_EQ(CountLogLines("m_man_swin: swin_full_s2 is missing"), 1);
}

}  // namespace
