// What the level-start and level-failed windows read of the current level
// and of the in-level interface, and what they call back. The level flow
// and the in-level interface fill these in; an unset entry reads as a
// "normal" level without tasks, and an unset call does nothing.
#pragma once

#include <functional>
#include <string>

#include "engine/tern_node.h"

namespace game {

struct LevelWindowLink {
    std::function<std::string()> level_name;
    std::function<std::string()> level_mode;  // "normal", "bonus", "puzzle", "crash" or "med"
    std::function<int()> level_gold_value;    // the level's gold value from the level tables
    std::function<int()> task_count;          // 0 to 4
    std::function<std::string(int)> task_text;
    std::function<tern_engine::NodePtr(int)> task_icon;
    std::function<void()> show_start_banner;  // lets the level begin
    std::function<void()> win_level;          // records the level as won
    // Puts the board's interface at rest under the in-game menu: its hover
    // hints hidden and the chain selection dropped.
    std::function<void()> rest_interface;
};

extern LevelWindowLink LevelWindows;

std::string CurrentLevelNameForWindows();
std::string CurrentLevelModeForWindows();

}  // namespace game
