/*
 * Creates a fixed set of nodes and surfacing effects and draws them in a hand-set order from back
 * to front. The scenario number goes no further than StartBuild, and the effect names given when
 * loading are repeated when drawing, so the two must be changed together.
 */
#include "game/backgrounds/ship_background.h"

namespace game {

ShipBackground ShipScene;

namespace {

// Indexed by the header's enum, so the order must match it, and a new enum value needs a name here
// because Build loops up to kNodeCount.
const char* const kNodeNames[8] = {"gb12_back",     "gb12_cover_1",  "gb12_ship_1",   "gb12_sail",
                                   "gb12_bubble_1", "gb12_bubble_2", "gb12_bubble_3", "gb12_blink_1"};

}  // namespace

bool ShipBackground::Build(int scenario) {
    StartBuild(scenario);
    for (SurfacingGroup& wave : waves_1_) LoadSceneEffect(wave, "effect_surf_wave1_1");
    for (SurfacingGroup& wave : waves_2_) LoadSceneEffect(wave, "effect_surf_wave2_1");
    LoadSceneEffect(ray_1_, "effect_surf_ray1_1");
    LoadSceneEffect(ray_2_, "effect_surf_ray2_1");
    for (int i = 0; i < kNodeCount; ++i) CreateSceneNode(nodes_[i], kNodeNames[i]);
    return true;
}

void ShipBackground::Render() {
    DrawSceneNode(nodes_[kBack]);
    for (SurfacingGroup& wave : waves_1_) DrawSceneEffect(wave, "effect_surf_wave1_1");
    DrawSceneEffect(ray_1_, "effect_surf_ray1_1");
    DrawSceneNode(nodes_[kCover]);
    for (SurfacingGroup& wave : waves_2_) DrawSceneEffect(wave, "effect_surf_wave2_1");
    DrawSceneNode(nodes_[kShip]);
    DrawSceneNode(nodes_[kSail]);
    // Bubble 1 is drawn after bubbles 2 and 3, so it lies over them.
    DrawSceneNode(nodes_[kBubble2]);
    DrawSceneNode(nodes_[kBubble3]);
    DrawSceneNode(nodes_[kBubble1]);
    DrawSceneNode(nodes_[kBlink]);
    DrawSceneEffect(ray_2_, "effect_surf_ray2_1");
}

}  // namespace game
