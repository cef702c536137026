// The temple scene of two kind names (day and night, which differ only in
// their files): a back picture, blinking stars and two optional surfacing
// star effects, a moon, clouds behind the temple and in front of all,
// small trees behind the temple and big ones before it, and leaf effects.
// The back, temple, clouds and surfacing stars are globals of the file; the
// moon, trees, stars and leaves come from the scenario.
#pragma once

#include <string>

#include "game/backgrounds/background_kind.h"
#include "game/backgrounds/clouds.h"
#include "game/backgrounds/surfacing_group.h"

namespace game {

class ZeusBackground : public BackgroundKind {
public:
    static const int kMaxTrees = 20;
    static const int kMaxStars = 100;
    static const int kMaxLeafEffects = 10;

    bool Build(int scenario) override;
    void Render() override;

    bool BigStarsShown() const { return big_stars_shown_; }
    bool SmallStarsShown() const { return small_stars_shown_; }
    int StarCount() const { return star_count_; }
    int LeafEffectCount() const { return leaf_count_; }

private:
    int big_tree_count_ = 0, small_tree_count_ = 0, star_count_ = 0;
    bool big_stars_shown_ = false, small_stars_shown_ = false;
    int leaf_count_ = 0;
    Clouds clouds_up_, clouds_down_;
    SurfacingGroup big_stars_, small_stars_;
    SurfacingGroup leaves_[kMaxLeafEffects];
    std::string leaf_names_[kMaxLeafEffects];
    SceneNode back_, temple_, moon_;
    SceneNode big_trees_[kMaxTrees], small_trees_[kMaxTrees];
    SceneNode stars_[kMaxStars];
};

extern ZeusBackground ZeusScene;

}  // namespace game
