// The olive tree of the city map. It grows through eight looks, one per
// level of the profile's `olive`; the olive scene raises the level. While
// the profile says the tree is ready it wears its own cursor and a click
// opens the olive scene; a click on a tree that is not ready makes the
// guide comment. Sparkles follow the mouse until the mouse rests on a ready
// tree, and a hover text comes up like a building's.
#pragma once

#include <memory>

#include "engine/tern_node.h"
#include "engine/tern_particle_node.h"
#include "engine/tern_text_node.h"
#include "game/profiles/player_profile.h"

namespace game {

class CityOliveModule {
public:
    static constexpr int kTopLevel = kTopOliveLevel;
    static constexpr int kCoverRestMs = 500;

    // The profile's olive level held to 0..kTopLevel: the tree's looks and
    // the olive scene's pictures are named by it.
    static int Level();

    void Load();
    // The tree's look for the profile's level, then Reset.
    void RefreshLook();
    // Hover state, hover text, sparkles and the upgrade hint.
    void Reset();
    void Input();
    void Render();
    void RenderCoverText();
    // The olive scene's entry: one level up (at most the top), new look.
    void Upgrade();
    // The map screen at the start of a chapter after the first.
    void SetReady();

    bool hovered = false;
    bool cover_shown = false;
    int hover_ms = 0;
    int cover_side = 0;
    tern_engine::NodePtr cover_root;
    std::shared_ptr<tern_engine::TextNode> cover_text[2];
    bool mousecover_stopped = false;
    std::shared_ptr<tern_engine::ParticleSystemNode> mousecover;
    tern_engine::NodePtr main;
    tern_engine::NodePtr tree;
    tern_engine::NodePtr effect;
};

extern CityOliveModule CityOlive;

}  // namespace game
