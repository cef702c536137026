// The stimf scene: mountains at three depths, stones, trees, "fbirds" and
// "pero" nodes, clouds, a far fog node and six scrolling fog layers, with
// moving groups on slanting paths drawn at three depths (layer 2 behind the
// near mountain, 1 behind the near fog, 0 in front of it).
#pragma once

#include <string>

#include "game/backgrounds/background_kind.h"
#include "game/backgrounds/clouds.h"
#include "game/backgrounds/moving_groups.h"
#include "game/backgrounds/scrolling_layer.h"

namespace game {

class StimfBackground : public BackgroundKind {
public:
    static const int kMaxListed = 20;

    bool Build(int scenario) override;
    void Render() override;
    void Update() override { groups_.Update(); }
    void RenderGroups(int layer) { groups_.RenderLayer(layer); }

    const MovingGroups& Groups() const { return groups_; }

private:
    enum { kMoun1, kMoun2, kMoun3_1, kMoun3_2, kMoun3_3, kMoun3Tree, kMounCount };
    // "num" (held to 20) and "nodes" of a list table.
    static int ReadList(const tern_engine::Lua::StackValue& list, SceneNode* nodes, const char* what);

    SceneNode back_;
    SceneNode moun_[kMounCount];
    SceneNode stones_[2];
    int tree_count_ = 0, fbirds_count_ = 0, pero_count_ = 0;
    SceneNode trees_[kMaxListed], fbirds_[kMaxListed], pero_[kMaxListed];
    std::string clouds_name_;
    Clouds clouds_;
    SceneNode fog_far_;
    std::string fog_near_names_[3], fog_far_names_[3];
    ScrollingLayer fog_near_[3], fog_far_layers_[3];
    MovingGroups groups_;
};

extern StimfBackground StimfScene;

}  // namespace game
