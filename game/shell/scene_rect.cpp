/*
 * Reads a rectangle from a Lua table and draws random points in it.
 */
#include "game/shell/scene_rect.h"

#include "game/shell/random_geometry.h"

namespace game {

void ReadLuaRect(SceneRect& rect, const tern_engine::Lua::StackValue& table) {
    rect.x1 = static_cast<float>(table.GetIndex(1).ToFloat());
    rect.y1 = static_cast<float>(table.GetIndex(2).ToFloat());
    rect.x2 = static_cast<float>(table.GetIndex(3).ToFloat());
    rect.y2 = static_cast<float>(table.GetIndex(4).ToFloat());
}

tern_engine::hgeVector RandomPointInSceneRect(const SceneRect& rect) {
    // Corners are cut to whole numbers first, and an axis whose end doesn't pass its start always
    // gives the start.
    return RandomPointInRect(Point(rect.x1, rect.y1), Point(rect.x2, rect.y2));
}

}  // namespace game
