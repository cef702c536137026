/*
 * Builds the atlant scene from nodes with fixed names, four effects read from the script's
 * globals, and the bushes, sun and tree named by the scenario table, then draws it layer by layer.
 * Build fills the handles that Render draws.
 */
#include "game/backgrounds/atlant_background.h"

namespace game {

AtlantBackground AtlantScene;

bool AtlantBackground::Build(int scenario) {
    // Must come first: it sets the table name that ScenarioValue looks up below.
    StartBuild(scenario);
    CreateSceneNode(back_, "gb3_back");
    CreateSceneNode(atlant_, "gb3_atlant");
    CreateSceneNode(cloud_up_1_, "gb3_cloud_up_1");
    CreateSceneNode(cloud_up_2_, "gb3_cloud_up_2");
    CreateSceneNode(cloud_up_3_1_, "gb3_cloud_up_3_1");
    CreateSceneNode(cloud_up_3_2_, "gb3_cloud_up_3_2");
    CreateSceneNode(cloud_down_, "gb3_cloud_down");
    CreateSceneNode(earth_, "gb3_earth");
    LoadSceneEffect(clouds_, "effect_cloud_med");
    LoadSceneEffect(fog_1_, "effect_wave_fog_1");
    LoadSceneEffect(fog_2_, "effect_wave_fog_2");
    LoadSceneEffect(leaves_, "effect_surf_leaf");
    const tern_engine::Lua::StackValue s = ScenarioValue();
    const tern_engine::Lua::StackValue bush_down = s.GetField("bush_down");
    // Lua lists count from 1, so entry 1 goes into handle 0 and entry 2 into handle 1.
    CreateSceneNode(bush_down_[0], bush_down.GetIndex(1).ToString());
    CreateSceneNode(bush_down_[1], bush_down.GetIndex(2).ToString());
    const tern_engine::Lua::StackValue bush_up = s.GetField("bush_up");
    CreateSceneNode(bush_up_[0], bush_up.GetIndex(1).ToString());
    CreateSceneNode(bush_up_[1], bush_up.GetIndex(2).ToString());
    CreateSceneNode(sun_, s.GetField("sun").ToString());
    CreateSceneNode(tree_, s.GetField("tree").ToString());
    return true;
}

void AtlantBackground::Render() {
    // The order of the calls is the depth: a later one covers an earlier one, so the fog comes
    // last.
    DrawSceneNode(back_);
    DrawSceneNode(sun_);
    DrawSceneEffect(clouds_, "effect_cloud_med");
    DrawSceneNode(cloud_up_3_1_);
    DrawSceneNode(cloud_up_3_2_);
    DrawSceneNode(cloud_down_);
    DrawSceneNode(cloud_up_2_);
    DrawSceneNodes(bush_down_, 2);
    DrawSceneNode(earth_);
    DrawSceneEffect(leaves_, "effect_surf_leaf");
    DrawSceneNode(tree_);
    DrawSceneNode(atlant_);
    DrawSceneNodes(bush_up_, 2);
    DrawSceneNode(cloud_up_1_);
    DrawSceneEffect(fog_1_, "effect_wave_fog_1");
    DrawSceneEffect(fog_2_, "effect_wave_fog_2");
}

}  // namespace game
