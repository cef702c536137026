// The interpreter of the scene tables: builds, draws and scripts the scene
// of the level's hero. Every dispatch tests the hero name against the eight
// heroes in their fixed order, each test on its own.
#include "game/minigames/hidden_object_scene.h"

#include <boost/format.hpp>
#include <cstring>

#include "engine/tern_fx.h"
#include "engine/tern_log.h"
#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_sound.h"
#include "game/level/level_flow.h"
#include "game/minigames/hidden_object_game.h"

namespace game {

using namespace tern_engine;

// A hero needs an entry here, one in FindSceneDef and one in BlockOf; ForEachScene passes over a
// scene when either lookup gives nullptr.
const char* const kSceneHeroes[8] = {"zeus", "perseus", "apollo", "poseidon", "heracles", "boreas", "artemis", "ares"};

// The 7 characters compared include the space, so "holder 1" is a holder and "holder1" an ordinary
// node. The name must not be null.
bool IsSceneHolder(const char* name) { return name[0] == '=' || std::strncmp(name, "holder ", 7) == 0; }

const SceneDef* FindSceneDef(const std::string& hero) {
    if (hero == "apollo") return &kApolloScene;
    if (hero == "ares") return &kAresScene;
    if (hero == "artemis") return &kArtemisScene;
    if (hero == "boreas") return &kBoreasScene;
    if (hero == "zeus") return &kZeusScene;
    if (hero == "perseus") return &kPerseusScene;
    if (hero == "poseidon") return &kPoseidonScene;
    if (hero == "heracles") return &kHeraclesScene;
    return nullptr;
}

// Entry i of the table and nodes[i] belong together because SceneBuild fills them in step. The
// search stops at node_count, not at the table's end, since the build cuts the list at kMaxNodes.
// The first of several equal names wins.
int SceneBlock::IndexOf(const SceneDef& def, const std::string& name) const {
    for (int i = 0; i < node_count; ++i) {
        if (name == def.nodes[i]) return i;
    }
    return -1;
}

NodePtr SceneBlock::Node(const SceneDef& def, const std::string& name) const {
    const int i = IndexOf(def, name);
    return i < 0 ? NodePtr() : nodes[i];
}

SceneBlock* HiddenObjectGameModule::BlockOf(const std::string& hero) {
    if (hero == "apollo") return &apollo;
    if (hero == "ares") return &ares;
    if (hero == "artemis") return &artemis;
    if (hero == "boreas") return &boreas;
    if (hero == "zeus") return &zeus;
    if (hero == "perseus") return &perseus;
    if (hero == "poseidon") return &poseidon;
    if (hero == "heracles") return &heracles;
    return nullptr;
}

namespace {

// True when the level file has that table; a scene without it leaves the
// effect empty.
bool LevelTable(const char* global) {
    if (LevelLua.GetGlobal(global).IsTable()) return true;
    LogFormat(LOG_WARNING, "hidden_object", __LINE__,
              boost::format("level [%1%] has no table [%2%]: the scene goes without it") % CurrentLevelName % global);
    return false;
}

// Runs `op` with the table and block of each scene whose hero is the level's.
template <class Op>
void ForEachScene(HiddenObjectGameModule& game, Op op) {
    // The names differ, so op runs at most once. A return inside op leaves only op, which is why
    // results are carried out through captures.
    for (const char* hero : kSceneHeroes) {
        if (game.hero_name != hero) continue;
        const SceneDef* def = FindSceneDef(hero);
        SceneBlock* block = game.BlockOf(hero);
        if (def && block) op(*def, *block);
    }
}

}  // namespace

// The order matters: nodes come first, as the children, build_extra and the starting states work
// on them, and the row indexes last. A rebuild starts again from node 0 with empty layers.
// hero_name has to be set before the call.
void HiddenObjectGameModule::SceneBuild() {
    ForEachScene(*this, [this](const SceneDef& def, SceneBlock& block) {
        NodeFactory& factory = NodeFactory::Instance();
        block.node_count = 0;
        for (const char* name : def.nodes) {
            if (block.node_count == SceneBlock::kMaxNodes) break;
            // A holder has its place in the list from the start. For a list of "sky" and "=boat",
            // node 1 is an "empty" one until a kCreate of "boat" looks up "=boat" and replaces it.
            block.nodes[block.node_count++] = factory.CreateNode(IsSceneHolder(name) ? "empty" : name);
        }
        for (const auto& pair : def.children) {
            NodePtr parent = block.Node(def, pair.first);
            if (parent) parent->AddChild(block.Node(def, pair.second), true);
        }
        if (def.build_extra) def.build_extra(block);
        block.scroll = ScrollingLayer();
        block.clouds = Clouds();
        block.fog = Clouds();
        if (def.scroll_global && LevelTable(def.scroll_global)) block.scroll.Load(LevelLua.GetGlobal(def.scroll_global));
        if (def.clouds_global && LevelTable(def.clouds_global)) block.clouds.Load(LevelLua.GetGlobal(def.clouds_global));
        if (def.fog_global && LevelTable(def.fog_global)) block.fog.Load(LevelLua.GetGlobal(def.fog_global));
        if (def.loop_sound) PlaySound(def.loop_sound, -1000);
        for (const char* name : def.hidden_at_start) {
            NodePtr node = block.Node(def, name);
            if (node) node->SetVisible(false);
        }
        for (const char* name : def.inactive_at_start) {
            NodePtr node = block.Node(def, name);
            if (node) node->SetActive(false);
        }
        const int rows = static_cast<int>(def.rows.size());
        for (int r = 0; r < rows && r < SceneBlock::kMaxRows; ++r) {
            // Resolving names once here spares SceneRender the search in each frame. An index is
            // kept, not the node, so a node made into its holder later is drawn by the same row.
            block.row_node[r] = -1;
            if (def.rows[r].kind != SceneRow::kNode) continue;
            for (int i = 0; i < block.node_count; ++i) {
                if (std::strcmp(def.rows[r].node, def.nodes[i]) == 0) block.row_node[r] = i;
            }
        }
    });
}

// SceneBuild has to have run, since it fills row_node. Both stop at kMaxRows, so rows past that
// are not drawn.
void HiddenObjectGameModule::SceneRender() {
    ForEachScene(*this, [this](const SceneDef& def, SceneBlock& block) {
        const int rows = static_cast<int>(def.rows.size());
        for (int r = 0; r < rows && r < SceneBlock::kMaxRows; ++r) {
            const SceneRow& row = def.rows[r];
            switch (row.kind) {
                case SceneRow::kNode:
                    if (block.row_node[r] >= 0) UpdateAndRenderNode(block.nodes[block.row_node[r]]);
                    break;
                case SceneRow::kPart:
                    // The last argument of -1 means one part: b = 3 draws part 3 alone, while b =
                    // -1 draws the whole item.
                    RenderPart(row.a, row.b, -1);
                    break;
                case SceneRow::kCover:
                    // A hidden the level lacks has no cover to draw.
                    if (row.a >= 1 && row.a <= hidden_count && hiddens[row.a - 1].cover) {
                        UpdateAndRenderNode(hiddens[row.a - 1].cover);
                    }
                    break;
                case SceneRow::kClouds:
                    block.clouds.Render();
                    break;
                case SceneRow::kFog:
                    block.fog.Render();
                    break;
                case SceneRow::kScroll:
                    block.scroll.Render();
                    break;
            }
        }
    });
}

// Only starts the timer; the first step runs from SceneUpdateEvents after 100 ms. The script is
// matched by event_name, which ActivateHidden sets just before.
void HiddenObjectGameModule::SceneStartEvent() {
    bool scripted = false;
    ForEachScene(*this, [this, &scripted](const SceneDef& def, SceneBlock&) {
        for (const SceneScript& script : def.scripts) {
            if (event_name == script.hidden) {
                event_timer.Start(100);
                scripted = true;
                return;
            }
        }
    });
    if (scripted) return;
    // Without a script the event could never end and the level would stay
    // blocked: the hidden gives its parts and is done at once.
    LogFormat(LOG_WARNING, "hidden_object", __LINE__,
              boost::format("hidden [%1%] has no event in the scene of [%2%]; it is resolved at once") % event_name %
                  hero_name);
    const std::string name = event_name;
    // ShowReleasedParts has to come first, as it counts the hiddens done before this one: with 3
    // hiddens and 2 done it hides the panel, but after OnHiddenDone it would count 3 and leave it.
    ShowReleasedParts(name);
    OnHiddenDone(name);
}

namespace {

// Carries out one action at once. Nodes are looked up by name at that moment, so an action naming
// a holder reaches whatever was last made into it; a name the scene lacks is passed over.
void RunAction(HiddenObjectGameModule& game, const SceneDef& def, SceneBlock& block, const SceneAction& a) {
    switch (a.kind) {
        case SceneAction::kShow:
        case SceneAction::kHide: {
            NodePtr node = block.Node(def, a.node);
            if (node) node->SetVisible(a.kind == SceneAction::kShow);
            break;
        }
        case SceneAction::kFx: {
            NodePtr node = block.Node(def, a.node);
            if (node) node->StartFX(a.name);
            break;
        }
        case SceneAction::kPartFx:
            // A part the level lacks is passed over.
            if (a.item >= 1 && a.item <= kIspyItems && a.part >= 1 && a.part <= game.slots[a.item - 1].part_count) {
                const NodePtr& node = game.slots[a.item - 1].parts[a.part - 1].scene_node;
                if (node) node->StartFX(a.name);
            }
            break;
        case SceneAction::kPool:
            game.scene_pool.AddByName(a.name, "");
            break;
        case SceneAction::kSound:
            PlaySound(a.name, -1000);
            break;
        case SceneAction::kRelease:
            // Lets a script show the parts while its event is still running. The hidden counts as
            // done from here on, though the event ends only with its last step.
            game.ShowReleasedParts(game.event_name);
            break;
        case SceneAction::kCreate: {
            // The list keeps the "=" name, so making the same node again replaces the earlier one
            // in place.
            const int i = block.IndexOf(def, std::string("=") + a.node);
            if (i < 0) break;
            block.nodes[i] = NodeFactory::Instance().CreateNode(a.node);
            if (a.name) block.nodes[i]->StartFX(a.name);
            break;
        }
        case SceneAction::kFill:
            // Runs over the whole list rather than stopping at the first match, so each holder of
            // that name gets a node of its own.
            for (int i = 0; i < block.node_count; ++i) {
                if (std::strcmp(def.nodes[i], a.node) == 0) block.nodes[i] = NodeFactory::Instance().CreateNode(a.name);
            }
            break;
        case SceneAction::kFxAtOrigin: {
            NodePtr node = block.Node(def, a.node);
            if (!node) break;
            node->StartFX(a.name);
            if (node->GetFX()) node->GetFX()->Restart(0, 0, 0, 0);
            break;
        }
        case SceneAction::kActivate: {
            NodePtr node = block.Node(def, a.node);
            if (node) node->SetActive(true);
            break;
        }
    }
}

}  // namespace

// Step k waits for the delay of step k - 1, the first for the 100 ms of SceneStartEvent. With
// delays of 500 and 800 before the last step, the actions run at about 100, 600 and 1400 ms.
void HiddenObjectGameModule::SceneUpdateEvents() {
    ForEachScene(*this, [this](const SceneDef& def, SceneBlock& block) {
        if (def.ambient) def.ambient(*this, def, block);
        if (!event_running) return;
        for (const SceneScript& script : def.scripts) {
            if (event_name != script.hidden) continue;
            const int last = static_cast<int>(script.steps.size()) - 1;
            for (int k = 0; k <= last; ++k) {
                // The step test comes first so that the timer is advanced only for the step now
                // due, not once for each k.
                if (event_step != k || !event_timer.Update()) continue;
                const SceneStep& step = script.steps[k];
                if (k < last) {
                    event_step = k + 1;
                    event_timer.Start(step.delay_ms);
                }
                for (const SceneAction& a : step.actions) RunAction(*this, def, block, a);
                if (k == last) {
                    const std::string name = event_name;
                    OnHiddenDone(name);
                    return;
                }
            }
        }
    });
}

// Stops the sound SceneBuild started and finds it by hero_name, so call it before the hero
// changes.
void HiddenObjectGameModule::SceneStop() {
    ForEachScene(*this, [](const SceneDef& def, SceneBlock&) {
        if (def.loop_sound) StopSound(def.loop_sound, -1000);
    });
}

}  // namespace game
