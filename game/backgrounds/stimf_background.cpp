/*
 * Builds a mountain scene whose single nodes mostly take their positions from the scenario table,
 * while trees, fbirds and pero come as counted lists of node names. Render paints from the back
 * forwards and calls the moving groups three times, from layer 2 down to layer 0, between the
 * mountains and the fog. The counts and effect names stored by Build drive those draws, so Build
 * must come first.
 */
#include "game/backgrounds/stimf_background.h"

namespace game {

using tern_engine::Lua::StackValue;
using tern_engine::hgeVector;

StimfBackground StimfScene;

namespace {

// The node has to be created before it can be moved, so the position is set last and overrides
// where the node started.
void CreatePlaced(SceneNode& handle, const char* name, const StackValue& pos) {
    hgeVector at;
    tern_engine::Lua::ReadVector(at, pos);
    CreateSceneNode(handle, name);
    handle.node->SetPosition(at.x, at.y, true);
}

}  // namespace

// Returns the held count, which the caller must store, as Render draws that many. Nodes past it,
// perhaps left by an earlier and longer list, are not drawn. A count of zero leaves "nodes"
// unread.
int StimfBackground::ReadList(const StackValue& list, SceneNode* nodes, const char* what) {
    const int count = CountWithin(list.GetField("num").ToInt(), kMaxListed, what);
    if (count > 0) {
        const StackValue names = list.GetField("nodes");
        for (int i = 0; i < count; ++i) CreateSceneNode(nodes[i], names.GetIndex(i + 1).ToString());
    }
    return count;
}

bool StimfBackground::Build(int scenario) {
    StartBuild(scenario);
    const StackValue s = ScenarioValue();
    CreateSceneNode(back_, "gb16_back");
    CreatePlaced(moun_[kMoun1], "gb16_moun1", s.GetField("moun_1_pos"));
    CreatePlaced(moun_[kMoun2], "gb16_moun2", s.GetField("moun_2_pos"));
    const StackValue moun3 = s.GetField("moun_3_pos");
    CreatePlaced(moun_[kMoun3_1], "gb16_moun3_1", moun3.GetIndex(1));
    CreatePlaced(moun_[kMoun3_2], "gb16_moun3_2", moun3.GetIndex(2));
    CreatePlaced(moun_[kMoun3_3], "gb16_moun3_3", moun3.GetIndex(3));
    // The fourth entry of moun_3_pos belongs to the tree, not to a mountain.
    CreatePlaced(moun_[kMoun3Tree], "gb16_moun3_tree", moun3.GetIndex(4));
    CreatePlaced(stones_[0], "gb16_stone_1", s.GetField("stone_1_pos"));
    CreatePlaced(stones_[1], "gb16_stone_2", s.GetField("stone_2_pos"));

    tree_count_ = ReadList(s.GetField("trees"), trees_, "stimf trees.num");
    fbirds_count_ = ReadList(s.GetField("fbirds"), fbirds_, "stimf fbirds.num");
    pero_count_ = ReadList(s.GetField("pero"), pero_, "stimf pero.num");

    clouds_name_ = s.GetField("clouds").ToString();
    LoadSceneEffect(clouds_, clouds_name_);
    CreatePlaced(fog_far_, "gb16_fog_far", s.GetField("fog_far_pos"));

    // The script's fog1 feeds the near layers and fog2 the far ones.
    const StackValue fog1 = s.GetField("fog1");
    for (int i = 0; i < 3; ++i) {
        fog_near_names_[i] = fog1.GetIndex(i + 1).ToString();
        LoadSceneEffect(fog_near_[i], fog_near_names_[i]);
    }
    const StackValue fog2 = s.GetField("fog2");
    for (int i = 0; i < 3; ++i) {
        fog_far_names_[i] = fog2.GetIndex(i + 1).ToString();
        LoadSceneEffect(fog_far_layers_[i], fog_far_names_[i]);
    }
    groups_.Read(s.GetField("stimf"), "on_moun", true);
    return true;
}

void StimfBackground::Render() {
    DrawSceneNode(back_);
    DrawSceneEffect(clouds_, clouds_name_);
    DrawSceneNode(moun_[kMoun1]);
    DrawSceneNode(fog_far_);
    // Draws four neighbours in one call, kMoun3_1 to kMoun3Tree, so these enum values must stay
    // together and in this order.
    DrawSceneNodes(moun_ + kMoun3_1, 4);
    for (int i = 0; i < 3; ++i) DrawSceneEffect(fog_far_layers_[i], fog_far_names_[i]);
    // Done once, ahead of all three RenderGroups calls of the frame.
    groups_.ClearDrawn();
    RenderGroups(2);
    DrawSceneNode(moun_[kMoun2]);
    DrawSceneNodes(trees_, tree_count_);
    DrawSceneNodes(fbirds_, fbirds_count_);
    RenderGroups(1);
    for (int i = 0; i < 3; ++i) DrawSceneEffect(fog_near_[i], fog_near_names_[i]);
    RenderGroups(0);
    DrawSceneNodes(stones_, 2);
    DrawSceneNodes(pero_, pero_count_);
}

}  // namespace game
