// Named hit shapes: unions of rectangles, circles and polygons from
// intersects.lua, for objects whose outline is not their node's rectangle.
// A shape is drawn at a reference point (sx, sy); a test may move it so
// that the reference point lies at a placement. Shapes are read anew from
// Lua on every test.
#pragma once

#include <string>
#include <vector>

#include "engine/tern_lua.h"
#include "game/shell/scene_rect.h"

namespace game {

// No placement: the shape is tested where it was drawn.
const int kNoPlacement = -10000;
// Vertices of a polygon beyond this many are ignored.
const int kMaxPolygonVertices = 100;

// The interpreter intersects.lua runs in; nothing else uses it.
extern tern_engine::Lua::State IntersectScript;

// Runs <shared_config_dir>intersects.lua once at start-up; a failure is
// logged and every test then misses.
void LoadIntersects();

// Whether (px, py) lies in group[name]; a placement with either coordinate
// at kNoPlacement is no placement. A missing group, shape or shape entry
// misses.
bool IsPointInShape(const std::string& group, const std::string& name, int px, int py, int place_x,
                    int place_y);
// The same with the mouse position, truncated towards zero.
bool IsMouseInShape(const std::string& group, const std::string& name, int place_x, int place_y);
bool IsMouseInShapeF(const std::string& group, const std::string& name, float place_x, float place_y);

// The boxes of group[name] where it was drawn, for what keeps clear of a
// shape rather than tests a point: each rectangle, and each circle's
// bounding square. Polygons are not read; a missing shape has none.
std::vector<SceneRect> ShapeBoxes(const std::string& group, const std::string& name);

// The first box of group[name] moved to a placement (or where it was drawn,
// as the tests above take kNoPlacement), as a test clicks it: what a click
// at its centre hits. False for a shape without boxes.
bool PlacedShapeBox(const std::string& group, const std::string& name, float place_x, float place_y,
                    SceneRect* box);
// Tells that box as the place (Event::kPlace) of what the player clicks by
// the name `place`.
void TellShapePlace(const std::string& place, const std::string& group, const std::string& name, float place_x,
                    float place_y);

}  // namespace game
