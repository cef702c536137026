/*
 * Builds a night scene from two sources: script globals give the back, the temple and the two star
 * switches, while the scenario's table gives the moon, the trees, the blinking stars and the leaf
 * effects. Build stores the switches and held counts, and Render relies on them to draw no more
 * than was loaded. The fixed effect names appear in both methods and must agree.
 */
#include "game/backgrounds/zeus_background.h"

namespace game {

using tern_engine::Lua::StackValue;

ZeusBackground ZeusScene;

namespace {

// "num" nodes named by the array `names_key`, held to `most`.
int CreateNamed(const StackValue& s, const char* num_key, const char* names_key, SceneNode* nodes, int most) {
    // The count's key also serves as the label passed to CountWithin. The returned count must be
    // kept for Render.
    const int count = CountWithin(s.GetField(num_key).ToInt(), most, num_key);
    if (count > 0) {
        const StackValue names = s.GetField(names_key);
        // Lua counts from 1, so a count of 2 reads names 1 and 2 into nodes 0 and 1.
        for (int i = 0; i < count; ++i) CreateSceneNode(nodes[i], names.GetIndex(i + 1).ToString());
    }
    return count;
}

}  // namespace

bool ZeusBackground::Build(int scenario) {
    StartBuild(scenario);
    CreateSceneNode(back_, BackgroundScript.GetGlobal("back_node").ToString());
    CreateSceneNode(temple_, BackgroundScript.GetGlobal("temple_node").ToString());
    LoadSceneEffect(clouds_up_, "effect_cloud_up");
    LoadSceneEffect(clouds_down_, "effect_cloud_down");
    big_stars_shown_ = BackgroundScript.GetGlobal("is_surf_star_big").ToBool();
    small_stars_shown_ = BackgroundScript.GetGlobal("is_surf_star_small").ToBool();
    // A switched-off effect is not loaded, so Render has to test the same flag before drawing it.
    if (big_stars_shown_) LoadSceneEffect(big_stars_, "effect_surf_star_big");
    if (small_stars_shown_) LoadSceneEffect(small_stars_, "effect_surf_star_small");

    const StackValue s = ScenarioValue();
    CreateSceneNode(moon_, s.GetField("moon").ToString());
    big_tree_count_ = CreateNamed(s, "num_tree_big", "tree_big_node", big_trees_, kMaxTrees);
    small_tree_count_ = CreateNamed(s, "num_tree_small", "tree_small_node", small_trees_, kMaxTrees);
    star_count_ = CountWithin(s.GetField("num_star_blink").ToInt(), kMaxStars, "num_star_blink");
    // The stars share one base name, so the scenario gives just their number, unlike the trees,
    // which are named one by one.
    CreateSceneSeries(stars_, star_count_, "gb4_star_blink");
    leaf_count_ = CountWithin(s.GetField("num_leaf_effect").ToInt(), kMaxLeafEffects, "num_leaf_effect");
    if (leaf_count_ > 0) {
        const StackValue names = s.GetField("leaf_effect");
        for (int i = 0; i < leaf_count_; ++i) {
            // Kept because drawing the effect needs its name again.
            leaf_names_[i] = names.GetIndex(i + 1).ToString();
            LoadSceneEffect(leaves_[i], leaf_names_[i]);
        }
    }
    return true;
}

void ZeusBackground::Render() {
    DrawSceneNode(back_);
    DrawSceneNodes(stars_, star_count_);
    if (big_stars_shown_) DrawSceneEffect(big_stars_, "effect_surf_star_big");
    if (small_stars_shown_) DrawSceneEffect(small_stars_, "effect_surf_star_small");
    DrawSceneNode(moon_);
    DrawSceneEffect(clouds_up_, "effect_cloud_up");
    // Small trees are drawn before the temple and big ones after it, which puts the temple between
    // them.
    DrawSceneNodes(small_trees_, small_tree_count_);
    DrawSceneNode(temple_);
    DrawSceneNodes(big_trees_, big_tree_count_);
    for (int i = 0; i < leaf_count_; ++i) DrawSceneEffect(leaves_[i], leaf_names_[i]);
    DrawSceneEffect(clouds_down_, "effect_cloud_down");
}

}  // namespace game
