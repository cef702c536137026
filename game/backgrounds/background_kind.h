// What the background manager asks of every background kind: build the
// scene of a scenario from the background file that has just run into
// BackgroundScript, draw it once a frame, and, for a few kinds, step it once
// a frame. A kind object lives for the whole run; an unload leaves it alone,
// and its next build replaces everything.
//
// Also the frame every kind follows: the scenario number and the name of its
// table ("scenario_%1%"), nodes created by name into handles that remember
// the name, effects loaded from globals of BackgroundScript, and drawing
// that skips an empty handle.
#pragma once

#include <string>
#include <vector>

#include "engine/tern_lua.h"
#include "engine/tern_node.h"
#include "game/backgrounds/background_script.h"

namespace game {

class BackgroundKind {
public:
    virtual ~BackgroundKind() = default;
    // Always true; the manager does not read it.
    virtual bool Build(int scenario) = 0;
    // Draws the scene back to front; the scene moves only while drawn.
    virtual void Render() = 0;
    // The per-frame step of the kinds that have one.
    virtual void Update() {}

    int Scenario() const { return scenario_; }
    const std::string& ScenarioTable() const { return scenario_table_; }

protected:
    // The first step of every build.
    void StartBuild(int scenario);
    // The global scenario table of BackgroundScript (may be nil).
    tern_engine::Lua::StackValue ScenarioValue() const;

    int scenario_ = 0;
    std::string scenario_table_;
};

// A count read from a background file, held to the `most` handles there
// are (one log line naming `what`); a negative count is 0.
int CountWithin(int count, int most, const char* what);

// A node handle with the descriptor name it was made from.
struct SceneNode {
    std::string name;
    tern_engine::NodePtr node;
};

// NodeFactory::CreateNode; an unknown name logs and gives an empty plain node.
void CreateSceneNode(SceneNode& handle, const std::string& name);
// "<base>_1" to "<base>_<count>" into the first `count` handles.
void CreateSceneSeries(SceneNode* handles, int count, const std::string& base);
// One tree with UpdateAndRenderNode; an empty handle draws nothing.
void DrawSceneNode(const SceneNode& handle);
void DrawSceneNodes(const SceneNode* handles, int count);

// When set, every node and effect a kind draws appends its name here, so a
// test can compare a scene's back-to-front order with what it should be.
extern std::vector<std::string>* BackgroundDrawTrace;

// Loads an effect (ScrollingLayer, Clouds, SurfacingGroup) from the global
// table of that name in BackgroundScript.
template <class Effect>
void LoadSceneEffect(Effect& effect, const std::string& table) {
    effect.Load(BackgroundScript.GetGlobal(table));
}

template <class Effect>
void DrawSceneEffect(Effect& effect, const std::string& table) {
    if (BackgroundDrawTrace) BackgroundDrawTrace->push_back(table);
    effect.Render();
}

}  // namespace game
