// What the city asks of the map screen and its reels, which lie above the
// city: the top floor fills these slots before main.
#pragma once

#include <string>

#include "engine/tern_node.h"

namespace game {

struct MapScreenLink {
    void (*play_music)(bool danger) = nullptr;
    void (*hide_shop_later)() = nullptr;
    bool (*is_play_enabled)() = nullptr;
    void (*hide_buttons)() = nullptr;
    void (*start_reel)(const std::string& name) = nullptr;
    void (*continue_reel)() = nullptr;
    // The running reel's window while it is shown; empty otherwise.
    tern_engine::NodePtr (*reel_window)() = nullptr;
    // The arrow of that window while it is shown; empty otherwise.
    tern_engine::NodePtr (*reel_arrow)() = nullptr;
};

extern MapScreenLink MapScreen;

}  // namespace game
