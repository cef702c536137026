/*
 * Paints a sea from two wave layers, thirteen surfacing effects and clouds, with boats named by
 * the scenario table on top. Build loads the effects by walking a name table, and Render reaches
 * them through the index of each kind's first entry. Build has to run first, as it also sets the
 * number of boats to draw.
 */
#include "game/backgrounds/sea_boats_background.h"

namespace game {

using tern_engine::Lua::StackValue;

SeaBoatsBackground SeaBoatsScene;

namespace {

// In loading order: ripples 1-3, surf 1-4 with parts 1 and 2, dark surf 1-2.
const char* const kSurfacingTables[SeaBoatsBackground::kSurfacing] = {
    "effect_surf_ripples1_1", "effect_surf_ripples2_1", "effect_surf_ripples3_1", "effect_surf_surf1_1",
    "effect_surf_surf1_2",    "effect_surf_surf2_1",    "effect_surf_surf2_2",    "effect_surf_surf3_1",
    "effect_surf_surf3_2",    "effect_surf_surf4_1",    "effect_surf_surf4_2",    "effect_surf_surfdark1_1",
    "effect_surf_surfdark2_1"};
// The first index of each kind in the table above; a surf's second part is the next index, so surf
// 4 is 9 and 10. A change to the table's order has to be made here too.
enum { kRipples = 0, kSurf1 = 3, kSurf2 = 5, kSurf3 = 7, kSurf4 = 9, kDark = 11 };

}  // namespace

bool SeaBoatsBackground::Build(int scenario) {
    StartBuild(scenario);
    LoadSceneEffect(back_waves_, "effect_wave_back");
    LoadSceneEffect(coast_waves_, "effect_wave_coast");
    for (int i = 0; i < kSurfacing; ++i) LoadSceneEffect(surfacing_[i], kSurfacingTables[i]);
    LoadSceneEffect(clouds_, "effect_cloud_clouds");
    const StackValue s = ScenarioValue();
    // Bounded by the size of boats_, which the loop below fills.
    boat_count_ = CountWithin(s.GetField("num_boats").ToInt(), kMaxBoats, "sea boats num_boats");
    if (boat_count_ > 0) {
        // Read only when there are boats, so a scenario with none needs no name list.
        const StackValue names = s.GetField("boat_node");
        for (int i = 0; i < boat_count_; ++i) CreateSceneNode(boats_[i], names.GetIndex(i + 1).ToString());
    }
    return true;
}

void SeaBoatsBackground::Render() {
    DrawSceneEffect(back_waves_, "effect_wave_back");
    DrawSceneEffect(coast_waves_, "effect_wave_coast");
    auto draw = [this](int i) { DrawSceneEffect(surfacing_[i], kSurfacingTables[i]); };
    for (int i = kRipples; i < kRipples + 3; ++i) draw(i);
    draw(kDark);
    draw(kDark + 1);
    // From surf 4 down to surf 1, that is 9, 10, 7, 8, 5, 6, 3, 4, so surf 1 ends up over the
    // others.
    for (int first : {kSurf4, kSurf3, kSurf2, kSurf1}) {
        draw(first);
        draw(first + 1);
    }
    DrawSceneEffect(clouds_, "effect_cloud_clouds");
    DrawSceneNodes(boats_, boat_count_);
}

}  // namespace game
