// The moving groups of the serene and stimf scenes, the ferry crossings of
// the stix scene and the held counts of the sea, temple and group scenes,
// on small background files over the fixture's descriptors.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/tern_fx.h"
#include "game/backgrounds/sea_boats_background.h"
#include "game/backgrounds/serene_background.h"
#include "game/backgrounds/stimf_background.h"
#include "game/backgrounds/stix_background.h"
#include "game/backgrounds/zeus_background.h"
#include "game/shell/tick.h"
#include "tests/game/background_fixture.h"

using game::LevelBackground;
using game::MovingGroups;

namespace {

// Writes small Lua background files, loads them through LevelBackground and checks what the scene
// objects then hold and draw. A test writes a file, loads it by name and scenario number, and runs
// 25 ms frames through Frame. It then reads group slots, the ferry or the counts straight from the
// scene globals. Spawning goes on in Update, while paths advance in Render, so the tests choose
// drawn or undrawn frames to control the two apart. Draw order is read from a name trace, and
// refused or cut-down input from the number of new log lines.
typedef std::vector<std::string> Names;

// A crossing that ends within a few frames, and ferries that do.
const char* kMoreDescriptors = R"lua(
FX.fast_1 = { stopflags = 2, restarts = 0, lifetime = 0, pos = { 0, 0, 0, 0 }, motion = { type = 1 },
              velocity = { type = 1, param = 0, data = { 0, 20000, 20000 } } }
FX.ferry = { stopflags = 2, restarts = 0, lifetime = 0, pos = { 0, 0, 300, 0 }, motion = { type = 1 },
             velocity = { type = 1, param = 0, data = { 0, 3000, 3000 } } }
local function ferry() return { fx = "ferry", node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } },
                                children = { NODES.dot_1 } } end
NODES.gb19_ship_empty = ferry()
for i = 1, 5 do NODES["gb19_ship_full_" .. i] = ferry() end
)lua";

// Closes the cloud table and then assigns the global sounds, so it fits only as the right-hand
// side of an assignment, with a new statement after it.
const char* kNoClouds = "{ dir_border = 2, limit_border_min = 0, limit_border_max = 1024, num_clouds = 0, clouds = {} }"
                        "\nsounds = { sound_surr_num = 0 }";

// A serene file: still water and coast, two boats, and the given groups.
std::string SereneFile(const std::string& boats, const std::string& groups) {
    // Both arguments are pasted in as Lua source, so they must be complete table texts. The
    // scenario refers to its clouds by the name of the global defined ahead of it. Sky, water, the
    // two coast parts and the two mountains share the node 'band', which is why six entries of a
    // draw trace read the same.
    return std::string("test_clouds = ") + kNoClouds +
           "\nscenario_1 = { sky = 'band', water = { moving = false, name = 'band' },"
           " coast = { moving = false, fore = 'band', back = 'band' }, boats = " + boats +
           ", clouds = 'test_clouds', moun = { 'band', 'band' }, ripples = { '', '', '' }, serene = " + groups + " }";
}
// A group table: odds 1 in `ver`, `max` members, the given stems and layer.
std::string Group(int ver, int max, const std::string& fx_h, int layer, const std::string& extra = "") {
    // Equal lower and upper bounds for scale and y leave nothing to chance there: scale is 0.5 and
    // y is 100. The layer goes under both on_boat and on_moun, so one builder serves the serene
    // and the stimf tables. The extra text lands just before the closing brace and has to begin
    // with its own comma.
    return "{ ver = " + std::to_string(ver) + ", max = " + std::to_string(max) +
           ", scale = { 0.5, 0.5 }, fx_v = 'forever', fx_h = '" + fx_h + "', y = { 100, 100 }, node_left = 'dot_2',"
           " node_right = 'dot_1', on_boat = " + std::to_string(layer) + ", on_moun = " + std::to_string(layer) + extra + " }";
}

// Adds the short-lived effects to the base fixture and drives the loaded background frame by
// frame.
class BackgroundMovingTest : public testing_support::BackgroundTest {
protected:
    void SetUp() override {
        BackgroundTest::SetUp();
        // Must follow the base SetUp: the chunk adds entries to the FX and NODES tables and takes
        // NODES.dot_1 as the ferries' child, so these have to exist already.
        RunEngine(kMoreDescriptors);
    }
    // A frame of 25 ms: the update, then (when drawn) the render.
    void Frame(bool drawn = true) {
        Step(25);
        LevelBackground.Update();
        // Skipping the render freezes the paths but not the spawning, so undrawn frames can fill a
        // group while its members stay at their start.
        if (drawn) LevelBackground.Render();
    }
};

// With odds of 1 in 1 a spawn is certain on a tick, so the member count can be predicted from the
// ticks alone: 1, 2, 3, and then it stays at the limit of 3.
TEST_F(BackgroundMovingTest, MembersSpawnOnTickFramesUpToTheLimitFromEitherSide) {
    WriteBackgroundFile("g_back_serene", SereneFile("{ num = 0 }", "{ num = 1, group_1 = " + Group(1, 3, "line", -1) + " }"));
    LevelBackground.Load("g_back_serene", 1);
    ASSERT_TRUE(LevelBackground.IsLoaded());
    const MovingGroups& groups = game::SereneScene.Groups();
    int ticks = 0;
    for (int frame = 0; frame < 12; ++frame) {
        Frame(false);
        // Asked after the frame has run, so the tick counted here is the one that Update has just
        // acted on.
        if (game::IsTickFrame()) ++ticks;
        EXPECT_EQ(groups.ActiveMembers(0), std::min(ticks, 3)) << "one spawn on each tick while below the limit";
    }
    // Places fill from 0 upwards, so three members take places 0 to 2 and place 3 stays free.
    for (int p = 0; p < 3; ++p) {
        const game::GroupSlot& slot = groups.Slot(0, p);
        ASSERT_TRUE(slot.active);
        // The file does not fix the side, so the test reads it from the copy that was made:
        // node_right is 'dot_1', the copy that moves right and so starts on the left. The starts,
        // -400 and 1424, lie 400 pixels outside the range 0 to 1024.
        const bool from_left = slot.member.name == "dot_1";
        // The member hangs under the vertical carrier and that one under the horizontal carrier,
        // so the two motions add up on the member.
        EXPECT_EQ(slot.member.node->GetParent(), slot.vertical.node.get());
        EXPECT_EQ(slot.vertical.node->GetParent(), slot.horizontal.node.get());
        EXPECT_FLOAT_EQ(slot.member.node->GetLocal().hscale, 0.5f) << "equal scale bounds give that scale";
        const auto& fx = slot.horizontal.node->GetFX();
        EXPECT_FLOAT_EQ(fx->GetX(), from_left ? -400.0f : 1424.0f) << "the right-moving copy starts off the left edge";
        EXPECT_FLOAT_EQ(fx->GetY(), 100.0f);
        EXPECT_TRUE(slot.vertical.node->GetFX()) << "the vertical effect runs on its carrier";
    }
    EXPECT_FALSE(groups.Slot(0, 3).active);
}

TEST_F(BackgroundMovingTest, MembersMoveAndFreeOnlyWhileTheirLayerIsDrawn) {
    // Group 1 behind the boats, group 2 in front of boat 1 (drawn), group 3
    // on a boat that does not exist, group 4 never spawning (limit 0).
    WriteBackgroundFile("g_back_serene",
                        SereneFile("{ num = 2, nodes = { 'puff', 'puff' } }",
                                   "{ num = 4, group_1 = " + Group(1, 2, "fast", -1) + ", group_2 = " + Group(1, 2, "fast", 1) +
                                       ", group_3 = " + Group(1, 2, "fast", 5) + ", group_4 = " + Group(1, 0, "fast", -1) + " }"));
    LevelBackground.Load("g_back_serene", 1);
    const MovingGroups& groups = game::SereneScene.Groups();
    // Six undrawn frames are enough for the two ticks that fill groups of two, and no path can end
    // meanwhile.
    for (int frame = 0; frame < 6; ++frame) Frame(false);
    EXPECT_EQ(groups.ActiveMembers(0), 2);
    EXPECT_EQ(groups.ActiveMembers(2), 2);
    const float x_before = groups.Slot(0, 0).horizontal.node->GetFX()->GetX();
    Frame(false);
    EXPECT_FLOAT_EQ(groups.Slot(0, 0).horizontal.node->GetFX()->GetX(), x_before) << "undrawn, it stands";

    Names trace;
    // The trace is a local vector behind a global pointer, so the pointer is cleared right after
    // the render; left set, later renders would write to a vector that no longer exists.
    game::BackgroundDrawTrace = &trace;
    LevelBackground.Render();
    game::BackgroundDrawTrace = nullptr;
    // Layers count boats from 0, with -1 behind them. The two 'puff' entries are boats 0 and 1, so
    // layer 1 puts group_2 after the second, and layer 5 matches no boat.
    const Names expected = {"band",         "test_clouds",  "band",    "band",    "band",    "gb14_waves_1",
                            "gb14_waves_2", "gb14_waves_3", "group_1", "group_1", "puff",    "puff",
                            "group_2",      "group_2",      "band",    "band"};
    EXPECT_EQ(trace, expected) << "behind the boats, then just in front of boat 1; group 3 never";
    const tern_engine::Node* drawn_member = groups.Slot(0, 0).member.node.get();
    const tern_engine::Node* undrawn_member = groups.Slot(2, 0).member.node.get();
    // Eight drawn frames are 200 ms, long enough for a 'fast' crossing to end and for a later tick
    // to refill its place.
    for (int frame = 0; frame < 8; ++frame) Frame(true);
    EXPECT_NE(groups.Slot(0, 0).member.node.get(), drawn_member) << "a drawn crossing ends, and its place takes a new one";
    EXPECT_EQ(groups.Slot(2, 0).member.node.get(), undrawn_member) << "an undrawn group fills up and stays full";
    EXPECT_EQ(groups.ActiveMembers(2), 2);
    EXPECT_EQ(groups.ActiveMembers(3), 0);
}

// The file allows 15 members but a group holds 10 places, so the limit in the file is never
// reached and spawning goes on with no free place left.
TEST_F(BackgroundMovingTest, AFullGroupReusesItsFirstPlace) {
    WriteBackgroundFile("g_back_serene", SereneFile("{ num = 0 }", "{ num = 1, group_1 = " + Group(0, 15, "line", -1) + " }"));
    LevelBackground.Load("g_back_serene", 1);
    const MovingGroups& groups = game::SereneScene.Groups();
    // The cap of 100 frames turns a group that does not fill into a failed assertion instead of an
    // endless loop.
    for (int frame = 0; frame < 100 && groups.ActiveMembers(0) < 10; ++frame) Frame(false);
    ASSERT_EQ(groups.ActiveMembers(0), 10);
    const tern_engine::Node* first = groups.Slot(0, 0).member.node.get();
    const tern_engine::Node* second = groups.Slot(0, 1).member.node.get();
    // Runs at least one frame and stops at the first tick, so exactly one further spawn happens.
    // That is why place 0 changes while place 1 keeps its node.
    do Frame(false);
    while (!game::IsTickFrame());
    EXPECT_EQ(groups.ActiveMembers(0), 10);
    EXPECT_NE(groups.Slot(0, 0).member.node.get(), first) << "place 0 takes the new member";
    EXPECT_EQ(groups.Slot(0, 1).member.node.get(), second);
}

TEST_F(BackgroundMovingTest, StimfPathsDriftAndTheirLayersSitBetweenTheMountains) {
    // The scene looks these nodes up by fixed names. They all point to the one 'band' descriptor,
    // yet the trace still tells them apart because it records the names.
    RunEngine("for _, n in ipairs({ 'gb16_moun1', 'gb16_moun2', 'gb16_moun3_1', 'gb16_moun3_2', 'gb16_moun3_3',"
              " 'gb16_moun3_tree', 'gb16_stone_1', 'gb16_stone_2', 'gb16_fog_far', 'gb16_back' }) do NODES[n] = NODES.band end");
    WriteBackgroundFile("g_back_stimf",
                        std::string("test_clouds = ") + kNoClouds +
                            "\ntest_fog = { node = 'band', start_pos = { 0, 0 }, vel = 0.1, dir = 1 }\n"
                            "scenario_1 = { moun_1_pos = { 1, 2 }, moun_2_pos = { 3, 4 },"
                            " moun_3_pos = { { 0, 0 }, { 0, 0 }, { 0, 0 }, { 0, 0 } }, stone_1_pos = { 0, 0 }, stone_2_pos = { 0, 0 },"
                            " trees = { num = 0 }, fbirds = { num = 0 }, pero = { num = 1, nodes = { 'puff' } }, clouds = 'test_clouds',"
                            " fog_far_pos = { 0, 0 }, fog1 = { 'test_fog', 'test_fog', 'test_fog' }, fog2 = { 'test_fog', 'test_fog', 'test_fog' },"
                            " stimf = { num = 3, group_1 = " + Group(1, 1, "fast", 0, ", dy = { -50, -50 }") +
                            ", group_2 = " + Group(1, 1, "fast", 2, ", dy = { 0, 0 }") +
                            ", group_3 = " + Group(1, 1, "fast", 1, ", dy = { 30, 30 }") + " } }\n"
                            "scenario_2 = { moun_1_pos = { 0, 0 } }");
    LevelBackground.Load("g_back_stimf", 1);
    ASSERT_TRUE(LevelBackground.IsLoaded());
    for (int frame = 0; frame < 10 && game::StimfScene.Groups().ActiveMembers(0) == 0; ++frame) Frame(false);
    Names trace;
    game::BackgroundDrawTrace = &trace;
    LevelBackground.Render();
    game::BackgroundDrawTrace = nullptr;
    // Here a higher layer lies further back: group_2 on layer 2 is drawn before gb16_moun2,
    // group_3 on layer 1 just after it, and group_1 on layer 0 after the second set of fogs.
    const Names expected = {"gb16_back", "test_clouds", "gb16_moun1", "gb16_fog_far", "gb16_moun3_1", "gb16_moun3_2",
                            "gb16_moun3_3", "gb16_moun3_tree", "test_fog", "test_fog", "test_fog", "group_2",
                            "gb16_moun2", "group_3", "test_fog", "test_fog", "test_fog", "group_1",
                            "gb16_stone_1", "gb16_stone_2", "puff"};
    EXPECT_EQ(trace, expected);
    // Renders without Update, so the path runs to its end while no spawn can take the place before
    // the finished effect is read.
    for (int frame = 0; frame < 4; ++frame) LevelBackground.Render(), Step(25);
    const auto& fx = game::StimfScene.Groups().Slot(0, 0).horizontal.node->GetFX();
    ASSERT_TRUE(fx->IsFinished());
    // The path starts at y = 100 and dy is -50 at both bounds, so it ends at 100 - 50 = 50.
    EXPECT_FLOAT_EQ(fx->GetY(), 50.0f) << "a drift of -50 ends the path 50 pixels higher";

    // The log keeps its earlier lines, so the test compares against a count taken just before the
    // load. Scenario 2 gives only moun_1_pos, and its failed build also leaves scenario 1 no
    // longer loaded.
    const int errors = CountLogLines("is malformed");
    LevelBackground.Load("g_back_stimf", 2);
    EXPECT_FALSE(LevelBackground.IsLoaded()) << "a missing position table stops the build";
    EXPECT_EQ(CountLogLines("is malformed"), errors + 1);
}

TEST_F(BackgroundMovingTest, CountsBeyondTheHeldArraysAreHeldWithALogLine) {
    std::string groups = "{ num = 12";
    // Twelve groups here and eleven boats below both exceed the ten places held, which accounts
    // for the two log lines expected from the first load.
    for (int g = 1; g <= 12; ++g) groups += ", group_" + std::to_string(g) + " = " + Group(1, 1, "line", -1);
    groups += " }";
    std::string boats = "{ num = 11, nodes = {";
    for (int b = 0; b < 11; ++b) boats += " 'puff',";
    boats += " } }";
    WriteBackgroundFile("g_back_serene", SereneFile(boats, groups) + "\nscenario_2 = { sky = 'band', water = { name = 'band' },"
                                                                       " coast = {}, boats = { num = -3 }, clouds = 'test_clouds',"
                                                                       " moun = {}, ripples = {}, serene = { num = -1 } }");
    int warnings = CountLogLines("the first");
    LevelBackground.Load("g_back_serene", 1);
    EXPECT_EQ(game::SereneScene.BoatCount(), 10);
    EXPECT_EQ(game::SereneScene.Groups().Count(), 10);
    EXPECT_EQ(CountLogLines("the first") - warnings, 2);
    LevelBackground.Load("g_back_serene", 2);
    EXPECT_EQ(game::SereneScene.BoatCount(), 0) << "a negative count is none";
    EXPECT_EQ(game::SereneScene.Groups().Count(), 0);

    // The file runs as Lua code: its loops give one shared table s to thirteen surf effects and
    // fill the lists of twelve. The counts 12, 25, 21 and 120 are set above what the scenes hold.
    WriteBackgroundFile("g_back_sea_boats", std::string("effect_cloud_clouds = ") + kNoClouds + R"lua(
effect_wave_back = { node = 'band', start_pos = { 0, 0 }, vel = 0.1, dir = 1 }
effect_wave_coast = effect_wave_back
local s = { node = 'dot', num_nodes = 1, fx = 'forever', num_fx = 1, min_surfs = 0, max_surfs = 0, min_surfs_time = 1000,
            max_surfs_time = 1000, min_surfs_ver = 0, max_surfs_ver = 0, min_surfs_ver_time = 1000, max_surfs_ver_time = 1000,
            num_every_time = 1, common_time = 0, intersect_rect = { start = { 0, 0, 10, 10 }, endd = { 0, 0, 10, 10 } } }
for _, n in ipairs({ 'ripples1_1', 'ripples2_1', 'ripples3_1', 'surf1_1', 'surf1_2', 'surf2_1', 'surf2_2', 'surf3_1', 'surf3_2',
                     'surf4_1', 'surf4_2', 'surfdark1_1', 'surfdark2_1' }) do _G['effect_surf_' .. n] = s end
scenario_1 = { num_boats = 12, boat_node = {} }
for i = 1, 12 do scenario_1.boat_node[i] = 'puff' end
effect_cloud_up, effect_cloud_down = effect_cloud_clouds, effect_cloud_clouds
back_node, temple_node = 'band', 'band'
is_surf_star_big, is_surf_star_small = false, false
effect_surf_star_big, effect_surf_star_small = nil, nil
scenario_1.num_tree_big, scenario_1.num_tree_small, scenario_1.num_star_blink, scenario_1.num_leaf_effect = 25, 21, 120, 12
scenario_1.tree_big_node, scenario_1.tree_small_node, scenario_1.leaf_effect = scenario_1.boat_node, scenario_1.boat_node, {}
for i = 1, 12 do scenario_1.leaf_effect[i] = 'effect_surf_surf1_1' end
)lua");
    warnings = CountLogLines("the first");
    LevelBackground.Load("g_back_sea_boats", 1);
    EXPECT_EQ(game::SeaBoatsScene.BoatCount(), 10);
    // The same file read by the temple scene: its stars need no tables while hidden.
    WriteBackgroundFile("g_back_zeus_day", ReadFile(scratch + "/config_gamedata/g_back/g_back_sea_boats.lua"));
    LevelBackground.Load("g_back_zeus_day", 1);
    ASSERT_TRUE(LevelBackground.IsLoaded());
    EXPECT_FALSE(game::ZeusScene.BigStarsShown());
    EXPECT_EQ(game::ZeusScene.StarCount(), 100);
    EXPECT_EQ(game::ZeusScene.LeafEffectCount(), 10);
    // The baseline was taken before the sea scene loaded, so the total covers both loads: 1 + 2 +
    // 1 + 1 = 5.
    EXPECT_EQ(CountLogLines("the first") - warnings, 5) << "the boats, then two tree lists, the stars and the leaves";
}

TEST_F(BackgroundMovingTest, TheFerryAlternatesLoadedAndEmptyCrossings) {
    // The scenario is empty because the ferries need nothing from it; their nodes come from the
    // descriptors added in SetUp.
    const std::string fog = std::string("effectc_fog_1 = ") + kNoClouds + "\neffectc_fog_2 = effectc_fog_1\nscenario_1 = {}";
    WriteBackgroundFile("g_back_stix", fog);
    LevelBackground.Load("g_back_stix", 1);
    const game::StixBackground& stix = game::StixScene;
    ASSERT_TRUE(stix.LoadedCrossing());
    // rfind with start 0 can match only at the beginning, so this is a prefix test that accepts
    // any of the five loaded ferries.
    EXPECT_EQ(stix.CurrentBoat().name.rfind("gb19_ship_full_", 0), 0u);
    bool expect_loaded = true;
    int crossings = 0;
    for (int frame = 0; frame < 200 && crossings < 5; ++frame) {
        const tern_engine::Node* before = stix.CurrentBoat().node.get();
        Frame(true);
        // A new node address marks a new crossing; frames in which the same boat is still under
        // way are passed over.
        if (stix.CurrentBoat().node.get() == before) continue;
        ++crossings;
        expect_loaded = !expect_loaded;
        EXPECT_EQ(stix.LoadedCrossing(), expect_loaded);
        // Compares two truth values, so it fails both when an empty crossing shows a loaded boat
        // and when a loaded one shows the empty boat.
        EXPECT_EQ(stix.CurrentBoat().name == "gb19_ship_empty", !expect_loaded);
    }
    // The loop stops after 200 frames, or 5 seconds, so a ferry that stalls shows up here as too
    // few crossings.
    EXPECT_EQ(crossings, 5);
    // Without the boats' descriptors, the first boat has no effect: it stays.
    RunEngine("for i = 1, 5 do NODES['gb19_ship_full_' .. i] = nil end");
    LevelBackground.Load("g_back_stix", 1);
    const tern_engine::Node* boat = stix.CurrentBoat().node.get();
    // Counted after the load, so the single line expected has to come from the twenty frames: the
    // boat is reported once and not again on every frame.
    const int stuck = CountLogLines("has no effect");
    for (int frame = 0; frame < 20; ++frame) Frame(true);
    EXPECT_EQ(stix.CurrentBoat().node.get(), boat) << "no copy per frame";
    EXPECT_EQ(CountLogLines("has no effect") - stuck, 1);
}

}  // namespace
