// What the city asks of the map screen and its reels, which lie above the
// city: the top floor fills these slots before main.
#pragma once

#include <string>
#include <vector>

#include "engine/tern_node.h"
#include "game/shell/scene_rect.h"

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
    // The map's own panels now shown, in screen pixels: its buttons and
    // counter, its buy slots or the note that stands in for them, a slot's
    // price panel, the shop's variant buttons.
    std::vector<SceneRect> (*panels_shown)() = nullptr;
};

extern MapScreenLink MapScreen;

}  // namespace game
