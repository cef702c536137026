// The treasures hidden on the city map. Each chapter lists its treasures in
// levels_treasure, each shown through a range of level numbers at a fixed
// place. A click gives gold drawn from the chapter's amounts, shows it
// rising above the spot, marks the treasure found in the profile for good
// and tells the guide. Until the first treasure ever is found, a hint man
// stands beside the first one on show.
#pragma once

#include <memory>
#include <string>

#include "engine/tern_math.h"
#include "engine/tern_node.h"
#include "engine/tern_text_node.h"

namespace game {

class CityTreasuresModule {
public:
    static constexpr int kSlots = 20;
    static constexpr int kGoldMax = 20;

    // Once, with the city: every slot hidden, then Init.
    void Load();
    // The chapter's treasures on show at the profile's level.
    void Init();
    // Init, unless the level has not changed since the last one.
    void Reset();
    void Input();
    void Render();

    bool loaded = false;
    int level = 0;
    int gold_count = 0;
    int gold_amounts[kGoldMax] = {};
    std::shared_ptr<tern_engine::TextNode> found_text;
    std::string found_format;

    struct Slot {
        bool visible = false;
        tern_engine::hgeVector pos;
        tern_engine::NodePtr node;
        std::string node_name;
        int level_from = 0, level_to = 0;
        int gold = 0;
        bool taken = false;
        int chapter = 0;
        int index = 0;
    };
    Slot slot[kSlots];
};

extern CityTreasuresModule CityTreasures;

}  // namespace game
