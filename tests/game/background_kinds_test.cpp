/*
 * Builds the demo data's level backgrounds through LevelBackground and checks what they draw and
 * what a scene keeps from one load to the next. The drawing order comes from a trace of node names
 * that Render fills while BackgroundDrawTrace points at a vector; it is compared with lists put
 * together by small helpers. Scene objects such as HydraScene are shared globals, so a test can
 * load several scenarios in turn and read the same object after each. Time moves through Step,
 * followed by Update, and faults in the data show up as counted log lines.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/backgrounds/cyclop_background.h"
#include "game/backgrounds/hydra_background.h"
#include "game/backgrounds/meadow_background.h"
#include "game/backgrounds/octopus_background.h"
#include "tests/game/background_fixture.h"
#include "tests/support/demo_data.h"

using game::LevelBackground;

namespace {

namespace fs = std::filesystem;

typedef std::vector<std::string> Names;

// "<base>_<first>" to "<base>_<last>", counting up or down.
Names Series(const std::string& base, int first, int last) {
    Names names;
    // The loop ends one step past `last`, so both ends are included in either direction: 7 to 5
    // steps by -1, stops at 4 and gives _7, _6, _5. Equal ends give one name, as 1 to 1 yields
    // just _1.
    const int step = first <= last ? 1 : -1;
    for (int i = first; i != last + step; i += step) names.push_back(base + "_" + std::to_string(i));
    return names;
}
// The trace has one entry per draw, so a node drawn three times in a row must stand three times in
// the expected list.
Names Repeat(const std::string& name, int count) { return Names(count, name); }

// Joins names and series into one list.
Names List(std::initializer_list<Names> parts) {
    Names all;
    for (const Names& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}
// A string literal does not convert to Names by itself, so a single name is wrapped here to stand
// beside a Series in List.
Names One(const char* name) { return Names{name}; }
// The open sea's waves, ripples, dark surf, surf from 4 down to 1 and
// clouds, then its first boat.
Names SeaOf(const char* first_boat) {
    // Shared by both sea kinds in the table below, which add their remaining boats after it. It
    // yields 17 names: two waves, three ripples, two dark surfs, four surfs of two nodes each, the
    // clouds and the boat.
    return List({One("effect_wave_back"), One("effect_wave_coast"), Series("effect_surf_ripples1", 1, 1),
                 Series("effect_surf_ripples2", 1, 1), Series("effect_surf_ripples3", 1, 1),
                 Series("effect_surf_surfdark1", 1, 1), Series("effect_surf_surfdark2", 1, 1), Series("effect_surf_surf4", 1, 2),
                 Series("effect_surf_surf3", 1, 2), Series("effect_surf_surf2", 1, 2), Series("effect_surf_surf1", 1, 2),
                 One("effect_cloud_clouds"), One(first_boat)});
}

// The demo data's background files and descriptors.
class BackgroundKindsTest : public testing_support::BackgroundTest {
protected:
    // The demo descriptors run after the base's small set, in the same engine state. The
    // background files are copied to the scratch directory so that a test can rewrite one and
    // leave the demo data as it is.
    void SetUp() override {
        BackgroundTest::SetUp();
        const std::string data = testing_support::DemoDataDir();
        for (const char* file : {"shared", "backgrounds"}) {
            ASSERT_EQ(tern_engine::Lua::GetEngineState()->DoFile(data + "/descriptors/" + file + ".lua"), 0) << file;
        }
        // The parent directory must exist before the copy, as fs::copy creates only the last
        // level, g_back, itself. Without a recursive option it takes the files directly in that
        // directory and not those in subdirectories.
        fs::create_directories(scratch + "/config_gamedata");
        fs::copy(data + "/config_gamedata/g_back", scratch + "/config_gamedata/g_back");
        demo_dir_ = data + "/config_gamedata/g_back/";
    }

    // The demo file of a kind with more Lua after it.
    void ExtendDemoFile(const std::string& kind, const std::string& lua) {
        // The text is read from the demo directory and not from the scratch copy, so a second call
        // starts afresh instead of adding to the first. The newline keeps the added Lua from
        // running into the demo file's last line. The addition runs last and can therefore replace
        // what the file set.
        WriteBackgroundFile(kind, ReadFile(demo_dir_ + kind + ".lua") + "\n" + lua);
    }

    // One Render with the trace switched on and no Update, so it shows the scene as it stands. The
    // pointer is cleared before returning because `trace` is local and a later Render must not
    // append to it.
    Names DrawOrder() {
        Names trace;
        game::BackgroundDrawTrace = &trace;
        LevelBackground.Render();
        game::BackgroundDrawTrace = nullptr;
        return trace;
    }

    std::string demo_dir_;
};

// The kinds are loaded one after another into the same LevelBackground, so from the second case on
// a build also has to cope with what the one before left behind. Two kinds, atlant and serene,
// appear for scenarios 1 and 2, whose orders differ. The lists must match in full: a missing,
// extra or swapped node fails the case.
TEST_F(BackgroundKindsTest, EveryDemoBackgroundBuildsAndDrawsBackToFront) {
    struct Case {
        const char* kind;
        int scenario;
        Names order;
    } cases[] = {
        {"g_back_atlant", 1, List({One("gb3_back"), One("gb3_sun_1"), One("effect_cloud_med"), One("gb3_cloud_up_3_1"),
                                   One("gb3_cloud_up_3_2"), One("gb3_cloud_down"), One("gb3_cloud_up_2"), One("gb3_bush_1"),
                                   One("gb3_bush_2"), One("gb3_earth"), One("effect_surf_leaf"), One("gb3_tree_1"),
                                   One("gb3_atlant"), One("gb3_bush_3"), One("gb3_bush_4"), One("gb3_cloud_up_1"),
                                   One("effect_wave_fog_1"), One("effect_wave_fog_2")})},
        {"g_back_atlant", 2, List({One("gb3_back"), One("gb3_sun_2"), One("effect_cloud_med"), One("gb3_cloud_up_3_1"),
                                   One("gb3_cloud_up_3_2"), One("gb3_cloud_down"), One("gb3_cloud_up_2"), One("gb3_bush_2"),
                                   One("gb3_bush_1"), One("gb3_earth"), One("effect_surf_leaf"), One("gb3_tree_2"),
                                   One("gb3_atlant"), One("gb3_bush_4"), One("gb3_bush_3"), One("gb3_cloud_up_1"),
                                   One("effect_wave_fog_1"), One("effect_wave_fog_2")})},
        {"g_back_bonus", 1, List({One("gb13_back"), One("effect_cloud_cloud_up"), One("gb13_cover"), Series("gb13_flash", 1, 60),
                                  Series("gb13_window", 1, 6), Series("gb13_water", 1, 2), Series("gb13_build", 1, 3),
                                  One("effect_wave_fog_big_1"), One("effect_wave_fog_big_2"), One("effect_wave_fog_big_3"),
                                  One("effect_cloud_fog_1"), One("effect_cloud_cloud_down"), Series("gb13_tree", 1, 2),
                                  Series("gb13_leaf", 1, 2)})},
        {"g_back_cave", 1, List({One("gb8_back"), One("effect_wave_cloudbig"), One("effect_cloud_cloud_up"), One("gb8_cover_1"),
                                 One("gb8_fog_1"), Series("gb8_tree", 1, 5), One("gb8_cover_2"), One("gb8_fog_2"),
                                 One("gb8_cover_3"), One("gb8_fire"), One("gb8_par_1"), One("gb8_dragon"),
                                 One("gb8_light_global")})},
        {"g_back_lab", 1, List({One("gb10_back"), One("effect_cloud_cloud_up"), One("gb10_cover_1"), One("gb10_smoke_1"),
                                Series("gb10_gem", 1, 3), One("gb10_dust_1"), Series("gb10_light", 1, 10),
                                One("gb10_ray_global"), One("effect_surf_ray_1"), One("gb10_cover_2")})},
        {"g_back_favn", 1, List({One("gb24_back"), One("effectc_cloud_1"), One("gb24_cover"), One("gb24_favn"),
                                 One("gb24_rays_1"), Series("gb24_tree", 1, 4), One("gb24_tree_8"), One("gb24_flyleaf_1"),
                                 Series("gb24_tree", 7, 5), One("effects_notes"), One("gb24_dust_1")})},
        {"g_back_octopus", 1, List({One("gb21_back"), One("gb21_flash_1"), One("gb21_ship"), One("gb21_oct_3"),
                                    Series("gb21_alga", 4, 6), One("gb21_oct_2"), Repeat("empty", 3), One("gb21_oct_eye_3"),
                                    One("gb21_earth"), One("gb21_bubbles_stream_2"), One("gb21_oct_1"), Series("gb21_wave", 1, 2),
                                    One("gb21_bubbles_1"), One("gb21_bubbles_stream_1"), Series("gb21_alga", 1, 3)})},
        {"g_back_hydra", 1, List({One("gb15_sky_1"), One("gb15_stars_1"), One("effect_stars_big"), One("gb15_moon_1"),
                                  One("effect_cloud_night"), One("gb15_zarevo_1"), One("gb15_water_1"),
                                  Names{"gb15_waves_1_light", "gb15_waves_1_med", "gb15_waves_1_dark", "gb15_waves_2_all"},
                                  Series("gb15_hydra", 1, 5), One("gb15_tussock_1"), One("gb15_twigs_1"),
                                  One("effect_fog_low")})},
        {"g_back_cyclop", 1, List({One("gb17_back"), One("effectc_clouds"), One("gb17_hill_1"), One("effectc_fog_2"),
                                   Names{"gb17_cyclop_1", "gb17_cyclop_3"}, One("gb17_hill_2"), Series("gb17_tree", 1, 8),
                                   One("effectc_fog_1"), Names{"gb17_tree2_1", "gb17_tree2_3", "gb17_tree2_6"}})},
        {"g_back_meadow", 1, List({One("gb7_back"), One("effect_cloud_cloud_up"), One("gb7_cover"), One("gb7_columns"),
                                   One("gb7_grass"), One("gb7_plant_1"), One("gb7_fog"), Series("gb7_plant", 2, 3),
                                   Series("gb7_petal", 1, 6)})},
        {"g_back_coast", 1, List({One("gb9_back"), One("gb9_sea"), Repeat("effect_surf_wave2_1", 3),
                                  Repeat("effect_surf_wave1_1", 4), Series("gb9_shadow", 1, 2), One("gb9_stones"),
                                  One("effect_wave_cloudbig"), One("effect_cloud_cloud_up"), One("gb9_cover_1"),
                                  One("gb9_trees")})},
        {"g_back_poseidon", 1, List({One("gb11_back"), One("gb11_cover_1"), One("effect_surf_wave1_1"),
                                     Repeat("effect_surf_wave1_2", 2), One("effect_surf_wave2_1"),
                                     Repeat("effect_surf_wave2_2", 2), One("effect_surf_ray2l_1"), One("effect_surf_ray2r_1"),
                                     One("gb11_cover_2"), Series("gb11_bubble", 1, 3), One("gb11_blink_1"),
                                     One("effect_surf_ray1l_1"), One("effect_surf_ray1r_1"), One("gb11_alga_1"),
                                     One("gb11_alga_3"), Series("gb11_cover_3", 1, 3), One("gb11_alga_2")})},
        // Exactly 6 statues, 5 lights and 11 fires, though the data has a seventh statue.
        {"g_back_minotaur", 1, List({One("gb18_back"), One("effectc_clouds"), One("gb18_moun"), One("effectw_fog_far"),
                                     One("gb18_earth"), Series("gb18_statue", 3, 6), Series("gb18_light", 1, 5),
                                     Series("gb18_fire", 1, 11), Series("gb18_statue", 1, 2), One("effectc_fog_near")})},
        {"g_back_pompeii", 1, List({One("gb6_back"), One("effect_wave_cloud_down"), One("effect_cloud_cloud_up"),
                                    One("effect_cloud_cloud_big"), One("effect_cloud_cloud_small"), One("gb6_light"),
                                    One("gb6_cover"), Series("gb6_window", 1, 12), One("gb6_lava"), One("gb6_smoke"),
                                    One("gb6_grass_all")})},
        {"g_back_ehidna", 1, List({One("gb23_back_back"), One("gb23_back_0"), One("gb23_fog_1"), One("gb23_back_1"),
                                   One("gb23_ehidna"), Series("gb23_back", 2, 3), One("gb23_fog_2"), One("gb23_back_4"),
                                   One("gb23_fog_3"), One("gb23_back_5"), One("gb23_fog_4"), One("gb23_back_6")})},
        {"g_back_olimp", 1, Names{"gb22_back", "gb22_clouds_1", "gb22_rocks_1", "gb22_clouds_2", "gb22_moun",
                                  "gb22_clouds_3", "gb22_rocks_2"}},
        {"g_back_serene", 1, List({One("gb14_sky"), One("effect_cloud_serene"), One("gb14_coast_back"),
                                   One("gb14_coast_fore"), One("effect_wave_serene_water"),
                                   One("effect_surf_serene_far"), One("effect_surf_serene_near"), Series("gb14_waves", 1, 3),
                                   One("gb14_boat_3"), One("gb14_boat_1"), One("gb14_boat_2"), Series("gb14_moun", 1, 2)})},
        {"g_back_serene", 2, List({One("gb14_sky"), One("effect_cloud_serene"), One("gb14_coast_back"),
                                   One("gb14_coast_fore"), One("gb14_water"), One("effect_surf_serene_near"),
                                   Series("gb14_waves", 1, 3), One("gb14_boat_1"), One("gb14_boat_4"), Series("gb14_moun", 1, 2)})},
        {"g_back_stimf", 1, List({One("gb16_back"), One("effect_cloud_stimf"), One("gb16_moun1"), One("gb16_fog_far"),
                                  Series("gb16_moun3", 1, 3), One("gb16_moun3_tree"), Series("effect_wave_stimf_far", 1, 3),
                                  One("gb16_moun2"), Series("gb16_tree", 1, 4), Series("gb16_fbirds", 1, 3),
                                  Series("effect_wave_stimf_near", 1, 3), Series("gb16_stone", 1, 2), Series("gb16_pero", 1, 2)})},
        {"g_back_sea_boats", 1, List({SeaOf("gb1_boat_3"), One("gb1_boat_1"), One("gb1_boat_2")})},
        {"g_back_sea_boats_blue", 2, List({SeaOf("gb2_boat_1"), One("gb2_boat_4")})},
        {"g_back_ship", 1, List({One("gb12_back"), Repeat("effect_surf_wave1_1", 3), One("effect_surf_ray1_1"),
                                 One("gb12_cover_1"), Repeat("effect_surf_wave2_1", 3), One("gb12_ship_1"), One("gb12_sail"),
                                 Series("gb12_bubble", 2, 3), One("gb12_bubble_1"), One("gb12_blink_1"),
                                 One("effect_surf_ray2_1")})},
        {"g_back_stix", 1, Names{"gb19_back", "gb19_water", "gb19_ship_full", "effectc_fog_1", "gb19_stone_1",
                                 "gb19_stone_2", "effectc_fog_2"}},
        {"g_back_vortex", 1, Names{"gb20_vortex", "gb20_moun", "gb20_haze_1", "gb20_fog_static", "gb20_fog_1",
                                   "gb20_fog_2", "gb20_rock"}},
        {"g_back_zeus_day", 1, List({One("gb4_back"), One("effect_surf_star_big"), One("effect_surf_star_small"),
                                     One("gb4_sun"), One("effect_cloud_up"), Series("gb4_tree_small", 1, 6), One("gb4_temple"),
                                     Series("gb4_tree_big", 1, 6), One("effect_surf_leaf_left"), One("effect_surf_leaf_right"),
                                     One("effect_cloud_down")})},
        {"g_back_zeus_night", 1, List({One("gb5_back"), Series("gb4_star_blink", 1, 40), One("gb5_moon"),
                                       One("effect_cloud_up"), Series("gb5_tree_small", 1, 6), One("gb5_temple"),
                                       Series("gb5_tree_big", 1, 6), One("effect_surf_leaf_left"),
                                       One("effect_surf_leaf_right"), One("effect_cloud_down")})},
    };
    for (const Case& c : cases) {
        LevelBackground.Load(c.kind, c.scenario);
        ASSERT_TRUE(LevelBackground.IsLoaded()) << c.kind;
        // Cleared so that quads of an earlier kind cannot satisfy the check below that this one
        // drew something.
        fake->quads.clear();
        Names order = DrawOrder();
        // The ferry's first load is drawn at random among five.
        for (std::string& name : order) {
            // With a start of 0, rfind can match only at the beginning, so this is a prefix test.
            // A name such as gb19_ship_full_3 becomes gb19_ship_full, the entry in the table, and
            // the order check holds whichever load was drawn.
            if (name.rfind("gb19_ship_full_", 0) == 0) name = "gb19_ship_full";
        }
        EXPECT_EQ(order, c.order) << c.kind << " " << c.scenario;
        EXPECT_FALSE(fake->quads.empty()) << c.kind;
        // The scene moves on over frames without any error.
        for (int i = 0; i < 40; ++i) {
            // Forty steps of 25 ms run one second of scene time per case. Nothing is compared
            // here; errors show in the log counts after the loop.
            Step(25);
            LevelBackground.Update();
            LevelBackground.Render();
        }
    }
    EXPECT_EQ(CountLogLines("node ["), 0) << "every node the files name is described";
    EXPECT_EQ(CountLogLines("fx descriptor ["), 0) << "every effect the files name is described";
    EXPECT_EQ(CountLogLines("is malformed"), 0);
    EXPECT_EQ(CountLogLines("can't do lua file"), 0);
}

TEST_F(BackgroundKindsTest, HydraTakesItsSceneFromTheScenarioAndKeepsOldWavesForOtherNumbers) {
    // The added scenario asks for 60 blinking stars and 12 hydras, more than the kind holds, and
    // names no waves, fog or light. The hydra names wrap after ten: i = 10 gives gb15_hydra_10 and
    // i = 11 gives gb15_hydra_1 again.
    ExtendDemoFile("g_back_hydra",
                   "scenario_3 = { stars = 'gb15_stars_1', stars_blink = { num = 60 }, clouds = 'effect_cloud_night',"
                   "  hydra = { num = 12, name = {} } }\n"
                   "for i = 1, 12 do scenario_3.hydra.name[i] = 'gb15_hydra_' .. ((i - 1) % 10 + 1) end");
    // The three loads rebuild this one scene object, so the reference stays good throughout, and
    // anything a build fails to reset is visible after the next.
    const game::HydraBackground& hydra = game::HydraScene;
    LevelBackground.Load("g_back_hydra", 1);
    EXPECT_TRUE(hydra.BigStarsLoaded());
    EXPECT_FALSE(hydra.SmallStarsLoaded());
    EXPECT_TRUE(hydra.FogLoaded());
    EXPECT_FALSE(hydra.LightLoaded());
    EXPECT_EQ(hydra.Stars().node->GetChildCount(), 24) << "the blinking stars hang in the stars node";
    EXPECT_EQ(hydra.Wave(0).name, "gb15_waves_1_light");

    LevelBackground.Load("g_back_hydra", 2);
    EXPECT_FALSE(hydra.BigStarsLoaded()) << "an empty name leaves out what an earlier build loaded";
    EXPECT_TRUE(hydra.SmallStarsLoaded());
    EXPECT_FALSE(hydra.FogLoaded());
    EXPECT_TRUE(hydra.LightLoaded());
    // Scenario 1 left 24 children. Had its stars node been used again, the count would be 24 + 40
    // = 64.
    EXPECT_EQ(hydra.Stars().node->GetChildCount(), 40) << "a new stars node: children do not pile up";
    EXPECT_EQ(hydra.Wave(3).name, "gb15_waves_s2_2_all");
    const Names order = DrawOrder();
    EXPECT_EQ(std::count(order.begin(), order.end(), "effect_stars_small"), 1);
    EXPECT_EQ(std::count(order.begin(), order.end(), "effect_light_water"), 1);
    EXPECT_EQ(std::count(order.begin(), order.end(), "effect_stars_big"), 0);
    EXPECT_EQ(order.back(), "gb15_twigs_2") << "the twigs in front of the light, no fog";

    // CountLogLines looks at the whole log, so the count from before the load is subtracted to
    // leave this load's own warnings.
    const int warnings = CountLogLines("the first");
    LevelBackground.Load("g_back_hydra", 3);
    ASSERT_TRUE(LevelBackground.IsLoaded());
    EXPECT_EQ(hydra.BlinkingStarCount(), game::HydraBackground::kMaxBlinkingStars);
    // Of the 60 stars asked for, 50 are built; the surplus is dropped and the load still succeeds.
    EXPECT_EQ(hydra.Stars().node->GetChildCount(), 50);
    EXPECT_EQ(hydra.HydraCount(), game::HydraBackground::kMaxHydra);
    EXPECT_EQ(CountLogLines("the first") - warnings, 2) << "both counts are held, each with a warning";
    // This depends on the order of loads: scenario 2 ran just before, so its s2 nodes are still in
    // place. Loading scenario 1 before 3 would leave gb15_waves_1_light here.
    EXPECT_EQ(hydra.Wave(0).name, "gb15_waves_s2_1_light") << "scenario 3 keeps the waves it had";
    EXPECT_FALSE(hydra.BigStarsLoaded());
    // Unlike the waves, the light loaded by scenario 2 is gone once a scenario names none.
    EXPECT_FALSE(hydra.LightLoaded());
}

TEST_F(BackgroundKindsTest, CyclopListsAreHeldToTwentyAndShrinkWithTheScenario) {
    // In the added scenario `trees` has a count of 0 and no list at all. The cyclops list really
    // holds 25 entries, so only the limit can shorten it to 20. Its names repeat after four: i = 5
    // gives gb17_cyclop_1 again.
    ExtendDemoFile("g_back_cyclop",
                   "scenario_3 = { trees = { num = 0 }, trees2 = { num = 1, nodes = { 'gb17_tree2_2' } },"
                   "  cyclops = { num = 25, nodes = {} } }\n"
                   "for i = 1, 25 do scenario_3.cyclops.nodes[i] = 'gb17_cyclop_' .. ((i - 1) % 4 + 1) end");
    const game::CyclopBackground& cyclop = game::CyclopScene;
    LevelBackground.Load("g_back_cyclop", 2);
    // The four trees are needed first: if none had been loaded before, the 0 further down would
    // not show that an earlier list is emptied.
    EXPECT_EQ(cyclop.Count(game::CyclopBackground::kTrees), 4);
    LevelBackground.Load("g_back_cyclop", 3);
    ASSERT_TRUE(LevelBackground.IsLoaded()) << "no `nodes` is needed for a count of 0";
    EXPECT_EQ(cyclop.Count(game::CyclopBackground::kTrees), 0);
    EXPECT_EQ(cyclop.Count(game::CyclopBackground::kTrees2), 1);
    EXPECT_EQ(cyclop.Count(game::CyclopBackground::kCyclops), 20);
    const Names order = DrawOrder();
    EXPECT_EQ(std::count_if(order.begin(), order.end(), [](const std::string& n) { return n.rfind("gb17_cyclop_", 0) == 0; }), 20);
    // The prefix ends in an underscore, so gb17_tree2_2, which scenario 3 does draw, is not
    // counted as one of the trees.
    EXPECT_EQ(std::count_if(order.begin(), order.end(), [](const std::string& n) { return n.rfind("gb17_tree_", 0) == 0; }), 0)
        << "trees of the earlier build are not drawn";
    EXPECT_EQ(order.back(), "gb17_tree2_2");
}

// Scenario 2 is built on the scene that scenario 1 left, so the columns have to move from (760,
// 300) to (150, 280) and not stay put. The position is read straight after Load, before any frame
// has passed.
TEST_F(BackgroundKindsTest, MeadowColumnsStandWhereTheScenarioSays) {
    for (int scenario : {1, 2}) {
        LevelBackground.Load("g_back_meadow", scenario);
        const tern_engine::hgeVector at = game::MeadowScene.Columns().node->GetPosition();
        EXPECT_FLOAT_EQ(at.x, scenario == 1 ? 760 : 150);
        EXPECT_FLOAT_EQ(at.y, scenario == 1 ? 300 : 280);
    }
}

// The eye change and the wink run on separate countdowns of random length, so the test checks
// ranges instead of exact times. A change is seen through OpenEye, a wink through the third eye
// having another effect object after an Update.
TEST_F(BackgroundKindsTest, OctopusEyeChangesAndWinksOnItsOwnSchedules) {
    LevelBackground.Load("g_back_octopus", 1);
    const game::OctopusBackground& octopus = game::OctopusScene;
    EXPECT_EQ(octopus.OpenEye(), 0);
    // The lower bound can occur and the upper cannot: the first change is due after 1000 to 3999
    // ms, the first wink after 2000 to 5999 ms.
    EXPECT_GE(octopus.ChangeCountdown().duration_ms, 1000);
    EXPECT_LT(octopus.ChangeCountdown().duration_ms, 4000);
    EXPECT_GE(octopus.WinkCountdown().duration_ms, 2000);
    EXPECT_LT(octopus.WinkCountdown().duration_ms, 6000);
    ASSERT_TRUE(octopus.Eye(1).node->GetFX());
    EXPECT_TRUE(octopus.Eye(1).node->GetFX()->GetAlpha() == 0) << "the second eye starts hidden";
    EXPECT_TRUE(octopus.Eye(2).node->GetFX()->GetAlpha() == 0) << "so does the winking eye";
    // An eye and its holder are separate nodes with an effect each, which lets a change give the
    // eye a new one and a wink give one to the holder above it.
    EXPECT_EQ(octopus.Eye(0).node->GetParent(), octopus.Holder(0).node.get());
    EXPECT_EQ(octopus.Eye(1).node->GetParent(), octopus.Holder(1).node.get());
    EXPECT_EQ(octopus.EyeLight().node->GetParent(), octopus.Holder(2).node.get());

    // The raw pointer serves as the effect's identity: a node that was given another effect shows
    // another address. The saved pointers are compared and not read through.
    const auto fx = [](const game::SceneNode& n) { return n.node->GetFX().get(); };
    int changes = 0, winks = 0, ms = 0, first_change = -1;
    while (ms < 20000) {
        // These are taken before the step, so a difference afterwards belongs to this one frame.
        const void* eye1 = fx(octopus.Eye(0));
        const void* eye3 = fx(octopus.Eye(2));
        const void* holder1 = fx(octopus.Holder(0));
        const void* holder3 = fx(octopus.Holder(2));
        const int open_before = octopus.OpenEye();
        Step(25);
        ms += 25;
        LevelBackground.Update();
        // The first eye must get a new effect at every change, whichever eye is open afterwards.
        if (octopus.OpenEye() != open_before) {
            ++changes;
            if (first_change < 0) first_change = ms;
            EXPECT_NE(fx(octopus.Eye(0)), eye1);
        }
        if (fx(octopus.Eye(2)) != eye3) {
            ++winks;
            EXPECT_NE(fx(octopus.Holder(0)), holder1) << "a wink acts on the holders";
            EXPECT_EQ(fx(octopus.Holder(2)), holder3) << "and on the eye light itself, not its holder";
        }
    }
    // The longest countdown is below 4000 ms, but Update runs once in 25 ms, so the change may be
    // noticed up to a frame late; hence 4025.
    EXPECT_GE(first_change, 1000);
    EXPECT_LT(first_change, 4025);
    // Integer division gives the bounds for 20 seconds: at least 20000 / 4025 = 4 changes and at
    // most 20, at least 20000 / 6025 = 3 winks and at most 10. They rest on the ranges checked
    // above and not on the seed.
    EXPECT_GE(changes, 20000 / 4025);
    EXPECT_LE(changes, 20000 / 1000);
    EXPECT_GE(winks, 20000 / 6025);
    EXPECT_LE(winks, 20000 / 2000);
}

}  // namespace
