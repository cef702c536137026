/*
 * Builds and draws a fixed scene from gb24 nodes, one cloud stream and one surfacing group. Render
 * works from back to front and takes the trees out of index order to get the layers right.
 */
#include "game/backgrounds/favn_background.h"

namespace game {

FavnBackground FavnScene;

bool FavnBackground::Build(int scenario) {
    StartBuild(scenario);
    CreateSceneNode(back_, "gb24_back");
    CreateSceneNode(cover_, "gb24_cover");
    CreateSceneNode(favn_, "gb24_favn");
    CreateSceneNode(dust_1_, "gb24_dust_1");
    CreateSceneNode(flyleaf_1_, "gb24_flyleaf_1");
    CreateSceneNode(rays_1_, "gb24_rays_1");
    CreateSceneSeries(tree_, 8, "gb24_tree");
    LoadSceneEffect(clouds_, "effectc_cloud_1");
    LoadSceneEffect(notes_, "effects_notes");
    return true;
}

void FavnBackground::Render() {
    DrawSceneNode(back_);
    DrawSceneEffect(clouds_, "effectc_cloud_1");
    DrawSceneNode(cover_);
    DrawSceneNode(favn_);
    DrawSceneNode(rays_1_);
    // Trees 0 to 3 go first, then 7, 6, 5 and 4, with the flyleaf between 7 and 6.
    DrawSceneNodes(tree_, 4);
    DrawSceneNode(tree_[7]);
    DrawSceneNode(flyleaf_1_);
    DrawSceneNode(tree_[6]);
    DrawSceneNode(tree_[5]);
    DrawSceneNode(tree_[4]);
    DrawSceneEffect(notes_, "effects_notes");
    DrawSceneNode(dust_1_);
}

}  // namespace game
