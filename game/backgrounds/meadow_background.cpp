/*
 * Builds a scene of fixed nodes and one cloud effect, with a single part that varies: the position
 * of the columns comes from the scenario table. Build has to run before Render, which paints back
 * to front.
 */
#include "game/backgrounds/meadow_background.h"

namespace game {

MeadowBackground MeadowScene;

bool MeadowBackground::Build(int scenario) {
    StartBuild(scenario);
    tern_engine::Lua::ReadVector(columns_pos_, ScenarioValue().GetField("columns_pos"));
    LoadSceneEffect(clouds_, "effect_cloud_cloud_up");
    CreateSceneNode(back_, "gb7_back");
    CreateSceneNode(cover_, "gb7_cover");
    CreateSceneNode(fog_, "gb7_fog");
    CreateSceneNode(columns_, "gb7_columns");
    // Needs the node created on the line above.
    columns_.node->SetPosition(columns_pos_.x, columns_pos_.y, true);
    CreateSceneNode(grass_, "gb7_grass");
    CreateSceneSeries(plant_, 3, "gb7_plant");
    CreateSceneSeries(petal_, 6, "gb7_petal");
    return true;
}

void MeadowBackground::Render() {
    DrawSceneNode(back_);
    DrawSceneEffect(clouds_, "effect_cloud_cloud_up");
    DrawSceneNode(cover_);
    DrawSceneNode(columns_);
    DrawSceneNode(grass_);
    DrawSceneNode(plant_[0]);
    DrawSceneNode(fog_);
    // Plants 1 and 2 stand in front of the fog, plant 0 behind it.
    DrawSceneNodes(plant_ + 1, 2);
    DrawSceneNodes(petal_, 6);
}

}  // namespace game
