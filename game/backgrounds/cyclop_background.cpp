/*
 * Builds a scene whose figures come from the scenario table, while the backdrop and effects have
 * fixed names. Build fills one node list per key and records its length, and Render draws only
 * that many nodes, placing the lists between the hills and fog layers.
 */
#include "game/backgrounds/cyclop_background.h"

namespace game {

using tern_engine::Lua::StackValue;

CyclopBackground CyclopScene;

namespace {

// The order must match the List enum, because the same index picks the key, the node list and the
// count.
const char* const kListKeys[CyclopBackground::kListCount] = {"trees", "trees2", "cyclops"};

}  // namespace

bool CyclopBackground::Build(int scenario) {
    StartBuild(scenario);
    CreateSceneNode(back_, "gb17_back");
    CreateSceneNode(hill_1_, "gb17_hill_1");
    CreateSceneNode(hill_2_, "gb17_hill_2");
    const StackValue s = ScenarioValue();
    for (int list = 0; list < kListCount; ++list) {
        const StackValue group = s.GetField(kListKeys[list]);
        int count = group.GetField("num").ToInt();
        // The count is brought into 0 to 20 before it is used as a bound: 25 becomes 20 and -1
        // becomes 0. Nodes left from a longer earlier list lie beyond the count and are not drawn.
        if (count > kMaxPerList) count = kMaxPerList;
        if (count < 0) count = 0;
        counts_[list] = count;
        if (count == 0) continue;
        const StackValue nodes = group.GetField("nodes");
        for (int i = 0; i < count; ++i) CreateSceneNode(lists_[list][i], nodes.GetIndex(i + 1).ToString());
    }
    LoadSceneEffect(clouds_, "effectc_clouds");
    LoadSceneEffect(fog_1_, "effectc_fog_1");
    LoadSceneEffect(fog_2_, "effectc_fog_2");
    return true;
}

void CyclopBackground::Render() {
    DrawSceneNode(back_);
    DrawSceneEffect(clouds_, "effectc_clouds");
    DrawSceneNode(hill_1_);
    DrawSceneEffect(fog_2_, "effectc_fog_2");
    DrawSceneNodes(lists_[kCyclops], counts_[kCyclops]);
    DrawSceneNode(hill_2_);
    DrawSceneNodes(lists_[kTrees], counts_[kTrees]);
    DrawSceneEffect(fog_1_, "effectc_fog_1");
    DrawSceneNodes(lists_[kTrees2], counts_[kTrees2]);
}

}  // namespace game
