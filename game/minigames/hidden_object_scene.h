// The scenes of the hidden-object game, written as constant tables: the
// nodes a scene makes, which of them wait hidden for an event, its draw
// order and its event scripts. One small interpreter (the game's Scene*
// operations) builds, draws and plays any scene from its table, so a new
// scene is a new table in a file of its own.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/tern_node.h"
#include "game/backgrounds/clouds.h"
#include "game/backgrounds/scrolling_layer.h"
#include "game/shell/countdown.h"

namespace game {

class HiddenObjectGameModule;
struct SceneBlock;
struct SceneDef;

// One row of a scene's draw order, back to front.
struct SceneRow {
    enum Kind { kNode, kPart, kCover, kClouds, kFog, kScroll };
    Kind kind;
    const char* node;  // kNode: the scene node's name (a holder's with its "=")
    int a = 0, b = 0;  // kPart: item and part from 1; kCover: hidden number from 1
};

// One action of a script step.
struct SceneAction {
    // kCreate makes the node `node` into its holder "=" + `node`, starting the
    // FX `name` on it when given; kFill makes the node `name` into the holder
    // named `node` ("holder 1", ...); kFxAtOrigin starts the FX `name` on
    // `node` and runs its path from (0, 0) to (0, 0), whatever the descriptor
    // says; kActivate lets `node` advance again.
    enum Kind { kShow, kHide, kFx, kPartFx, kPool, kSound, kRelease, kCreate, kFill, kFxAtOrigin, kActivate };
    Kind kind;
    const char* node;  // kShow, kHide, kFx, kFill, kFxAtOrigin, kActivate: the scene node; kCreate: the node made
    const char* name;  // kFx, kPartFx, kFxAtOrigin: the FX; kPool, kFill: the node; kSound: the sound;
                       // kCreate: an FX or nullptr
    int item = 0, part = 0;  // kPartFx, from 1
};

// A step runs its actions, then waits delay_ms before the next; the last
// step ends the event after its actions.
struct SceneStep {
    int delay_ms;
    std::vector<SceneAction> actions;
};

struct SceneScript {
    const char* hidden;
    std::vector<SceneStep> steps;
};

// A holder waits as the node "empty" until an event makes a node into it.
// It is a node list entry "=" + the name of the node made into it (kCreate),
// or one named "holder 1", "holder 2" and so on (kFill).
bool IsSceneHolder(const char* name);

struct SceneDef {
    const char* hero;
    std::vector<const char*> nodes;            // in creation order
    std::vector<const char*> hidden_at_start;  // shown only by events
    const char* clouds_global;                 // level-file table of the clouds, or nullptr
    const char* loop_sound;                    // an endless ambient sound stopped on leaving, or nullptr
    std::vector<SceneRow> rows;
    std::vector<SceneScript> scripts;
    const char* fog_global = nullptr;     // level-file table of a second clouds layer
    const char* scroll_global = nullptr;  // level-file table of the kScroll layer (a scrolling sky)
    // A scene's own extras: started once its nodes exist, and run every
    // frame before its event.
    void (*build_extra)(SceneBlock& block) = nullptr;
    void (*ambient)(HiddenObjectGameModule& game, const SceneDef& def, SceneBlock& block) = nullptr;
    // (parent, child) pairs joined by Build: the child draws with its parent.
    std::vector<std::pair<const char*, const char*>> children = {};
    std::vector<const char*> inactive_at_start = {};  // not advanced until an event activates them
};

// What a built scene holds: its nodes by creation order and its extras.
struct SceneBlock {
    static constexpr int kMaxNodes = 96;
    static constexpr int kMaxRows = 160;
    static constexpr int kMaxTimers = 2;
    tern_engine::NodePtr nodes[kMaxNodes];
    int node_count = 0;
    int row_node[kMaxRows] = {};  // kNode rows: index into nodes, -1 when unknown
    Clouds clouds, fog;
    ScrollingLayer scroll;
    Countdown timers[kMaxTimers];  // ambient timers
    // The node of that name, empty when the scene has none.
    tern_engine::NodePtr Node(const SceneDef& def, const std::string& name) const;
    // The index of the node of that name in creation order, -1 when none.
    int IndexOf(const SceneDef& def, const std::string& name) const;
};

// The heroes in the order every dispatch tests them.
extern const char* const kSceneHeroes[8];
// The table of a hero's scene; nullptr for a hero without one.
const SceneDef* FindSceneDef(const std::string& hero);

extern const SceneDef kApolloScene;
extern const SceneDef kAresScene;
extern const SceneDef kArtemisScene;
extern const SceneDef kBoreasScene;
extern const SceneDef kZeusScene;
extern const SceneDef kPerseusScene;
extern const SceneDef kPoseidonScene;
extern const SceneDef kHeraclesScene;

}  // namespace game
