// The rectangle that scene effects read from Lua as {x1, y1, x2, y2}: left,
// top, right, bottom in screen pixels. Also read by the trophy-room
// fireworks and the city-map inhabitants.
#pragma once

#include "engine/tern_lua.h"
#include "engine/tern_math.h"

namespace game {

struct SceneRect {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// Entries 1 to 4 as numbers (a missing one reads 0); Lua::Error when the
// value is not a table.
void ReadLuaRect(SceneRect& rect, const tern_engine::Lua::StackValue& table);

// A whole-pixel point with x in [x1, x2) and y in [y1, y2).
tern_engine::hgeVector RandomPointInSceneRect(const SceneRect& rect);

}  // namespace game
