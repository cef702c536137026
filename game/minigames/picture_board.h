// The playing field of the picture-reassembly game: a picture broken into
// parts that lie scattered over its faint back. The player lifts the
// topmost part under the mouse, carries it, and drops it on a later
// release; a part dropped close enough to its place snaps in, any other
// stays where it fell, on top of the loose parts. When the last part is in,
// the screen's win starts and the board shows the whole picture.
//
// One global object driven only by the picture screen (picture_game.h).
// Node handles stay alive until the next Load replaces them.
#pragma once

#include <string>

#include "engine/tern_math.h"
#include "engine/tern_node.h"
#include "game/shell/countdown.h"

namespace game {

using tern_engine::hgeVector;
using tern_engine::NodePtr;

constexpr int kPictureParts = 20;

struct PicturePart {
    NodePtr root;    // "empty"; its position is the part's place on the board
    NodePtr part;    // child of root
    NodePtr shadow;  // child of root
    NodePtr place;   // the part drawn in its place, at place_pos
    bool placed = false;
    hgeVector start_pos, place_pos;
    bool hovered = false;
};

class PictureBoardModule {
public:
    bool loaded = false;
    std::string variant_name;
    NodePtr back, full;
    hgeVector back_pos;
    int part_count = 0;
    std::string prefix;
    PicturePart parts[kPictureParts];
    int z_count = 0;
    int z_order[kPictureParts] = {};  // loose parts, topmost first
    hgeVector part_rest, part_lift, shadow_rest, shadow_lift;
    int place_distance = 0;
    bool holding = false;
    int held_part = 0;
    bool release_pending = false;
    bool completion_started = false;
    int second_completion_added = 0;
    Countdown completion_timer;

    // Throws Lua::Error when the picture's table is not a table.
    void Load(const std::string& variant);
    void Input();
    void Render();
    void Solve();
    void StartCompletion();
    void UpdateCompletion();
    void UnloadGroups();

    // The node name of part `index` (from 0) in one of the formats
    // "part_", "shadow_", "place_", "put_": two digits at least.
    std::string PartNodeName(const char* kind, int index) const;

private:
    // True when it took a part.
    bool Hover();
    void KeepOneLift();
    void Lift(int index, bool up);
    void Drop();
};

extern PictureBoardModule PictureBoard;

}  // namespace game
