/*
 * Tests points against named shapes held as Lua tables, and gives boxes for those shapes.
 * LoadIntersects must run first, as each lookup reads the tables it leaves in IntersectScript. A
 * test works out one shift from the placement, then walks the rectangles, circles and polygons
 * through AnyEntry until one is hit. The box functions use the same walk with callbacks that
 * collect instead of testing, and TellShapePlace hands the first box on to the game's events.
 */
#include "game/shell/hit_shapes.h"

#include <set>

#include <boost/format.hpp>

#include "engine/tern_input.h"
#include "engine/tern_log.h"
#include "game/shell/game_events.h"
#include "game/shell/random_geometry.h"

namespace game {

using namespace tern_engine;

Lua::State IntersectScript;

namespace {

// Whether `test` holds for one of the first `count` entries of shape[array].
// Data that promises more entries than it holds must not end the frame: an
// entry that is not a table counts as no hit, and the walk stops past the
// end of the list however large the count.
template <typename Test>
bool AnyEntry(const Lua::StackValue& shape, const char* array, int count, Test test) {
    if (count <= 0) return false;
    Lua::StackValue list = shape[array];
    if (!list.IsTable()) return false;
    const int length = list.Length();
    // Lua lists count from 1, so the last promised entry is list[count].
    for (int i = 1; i <= count; ++i) {
        Lua::StackValue item = list[i];
        if (item.IsTable()) {
            if (test(item)) return true;
        } else if (i > length) {
            return false;
        }
    }
    return false;
}

// Once per shape, so that a test run every frame does not flood the log.
void WarnLongPolygon(const std::string& group, const std::string& name, int n) {
    // Keyed by "group.name", so a second long polygon in the same shape is not reported.
    static std::set<std::string> warned;
    if (!warned.insert(group + "." + name).second) return;
    LogFormat(LOG_WARNING, "hit_shapes", __LINE__,
              boost::format("shape [%1%.%2%] has a polygon of %3% vertices; the first %4% are used") % group %
                  name % n % kMaxPolygonVertices);
}

bool InPolygon(const Lua::StackValue& poly, int px, int py, int dx, int dy, const std::string& group,
               const std::string& name) {
    // The list starts with the vertex count, followed by x and y pairs: vertex 0 is at entries 2
    // and 3, vertex 1 at 4 and 5.
    int n = poly[1].ToInt();
    // The warning goes first, while n still holds the count from the data. The cut must come
    // before the loop, because the points array has a fixed size.
    if (n > kMaxPolygonVertices) {
        WarnLongPolygon(group, name, n);
        n = kMaxPolygonVertices;
    }
    if (n <= 0) return false;
    Point points[kMaxPolygonVertices];
    for (int k = 0; k < n; ++k) {
        points[k].x = static_cast<float>(poly[2 + 2 * k].ToInt() + dx);
        points[k].y = static_cast<float>(poly[3 + 2 * k].ToInt() + dy);
    }
    return PointInPolygon(static_cast<float>(px), static_cast<float>(py), points, n);
}

}  // namespace

void LoadIntersects() {
    // The folder comes from the engine's own Lua state, not from IntersectScript, so that state
    // must already hold it. The file name is joined on directly, so the folder has to end in a
    // separator.
    const std::string dir = Lua::GetEngineState()->GetGlobal("shared_config_dir").ToString();
    IntersectScript.DoFile(dir + "intersects.lua");
}

bool IsPointInShape(const std::string& group, const std::string& name, int px, int py, int place_x,
                    int place_y) {
    Lua::StackValue shapes = IntersectScript.GetGlobal(group);
    if (!shapes.IsTable()) return false;
    Lua::StackValue shape = shapes[name];
    if (!shape.IsTable()) return false;
    const int nr = shape["nr"].ToInt();
    const int nc = shape["nc"].ToInt();
    const int np = shape["np"].ToInt();
    int dx = 0, dy = 0;
    // Moves the shape, not the point. With sx 100 and a placement at 130, dx is 30, and a
    // rectangle drawn at x 50 is tested at 80. If either coordinate is kNoPlacement, neither axis
    // is moved.
    if (place_x != kNoPlacement && place_y != kNoPlacement) {
        dx = place_x - shape["sx"].ToInt();
        dy = place_y - shape["sy"].ToInt();
    }
    const auto in_rect = [&](const Lua::StackValue& r) {
        return PointInRect(px, py, r[1].ToInt() + dx, r[2].ToInt() + dy, r[3].ToInt(), r[4].ToInt());
    };
    // Only the centre is shifted; the radius, like a rectangle's width and height, stays as read.
    const auto in_circle = [&](const Lua::StackValue& c) {
        return PointInCircle(px, py, c[1].ToInt() + dx, c[2].ToInt() + dy, c[3].ToInt());
    };
    const auto in_polygon = [&](const Lua::StackValue& p) { return InPolygon(p, px, py, dx, dy, group, name); };
    // Stops at the first hit, so polygons, which need the most reading per entry, are tried only
    // when rectangles and circles miss.
    return AnyEntry(shape, "rect", nr, in_rect) || AnyEntry(shape, "circ", nc, in_circle) ||
           AnyEntry(shape, "polygon", np, in_polygon);
}

bool IsMouseInShape(const std::string& group, const std::string& name, int place_x, int place_y) {
    const hgeVector mouse = GetMousePos();
    return IsPointInShape(group, name, static_cast<int>(mouse.x), static_cast<int>(mouse.y), place_x, place_y);
}

// kNoPlacement passed as a float converts back to exactly -10000, so it still means no placement.
bool IsMouseInShapeF(const std::string& group, const std::string& name, float place_x, float place_y) {
    return IsMouseInShape(group, name, static_cast<int>(place_x), static_cast<int>(place_y));
}

// Rectangles come first and circles after them, each in list order; PlacedShapeBox relies on this
// when it takes the first.
std::vector<SceneRect> ShapeBoxes(const std::string& group, const std::string& name) {
    std::vector<SceneRect> boxes;
    Lua::StackValue shapes = IntersectScript.GetGlobal(group);
    if (!shapes.IsTable()) return boxes;
    Lua::StackValue shape = shapes[name];
    if (!shape.IsTable()) return boxes;
    const auto add_rect = [&](const Lua::StackValue& r) {
        const float x = r[1].ToFloat(), y = r[2].ToFloat(), w = r[3].ToFloat(), h = r[4].ToFloat();
        boxes.push_back({x, y, x + w, y + h});
        // False means "no hit" to AnyEntry, which keeps it walking to the end so that every entry
        // is collected.
        return false;
    };
    const auto add_circle = [&](const Lua::StackValue& c) {
        const float x = c[1].ToFloat(), y = c[2].ToFloat(), radius = c[3].ToFloat();
        // A circle at 50, 40 with radius 10 gives 40, 30 to 60, 50.
        boxes.push_back({x - radius, y - radius, x + radius, y + radius});
        return false;
    };
    AnyEntry(shape, "rect", shape["nr"].ToInt(), add_rect);
    AnyEntry(shape, "circ", shape["nc"].ToInt(), add_circle);
    return boxes;
}

bool PlacedShapeBox(const std::string& group, const std::string& name, float place_x, float place_y,
                    SceneRect* box) {
    const std::vector<SceneRect> boxes = ShapeBoxes(group, name);
    if (boxes.empty()) return false;
    float dx = 0, dy = 0;
    // Cut to whole numbers as IsMouseInShapeF does, so the box is shifted by the same amount as
    // the shape under test.
    const int px = static_cast<int>(place_x), py = static_cast<int>(place_y);
    if (px != kNoPlacement && py != kNoPlacement) {
        // Having boxes proves that the group and the shape exist, so they are not checked again.
        Lua::StackValue shape = IntersectScript.GetGlobal(group)[name];
        dx = static_cast<float>(px - shape["sx"].ToInt());
        dy = static_cast<float>(py - shape["sy"].ToInt());
    }
    *box = {boxes[0].x1 + dx, boxes[0].y1 + dy, boxes[0].x2 + dx, boxes[0].y2 + dy};
    return true;
}

// Tells nothing for a shape without boxes, such as one made of polygons alone. No owner is given,
// so calls with the same place name share one remembered box.
void TellShapePlace(const std::string& place, const std::string& group, const std::string& name, float place_x,
                    float place_y) {
    SceneRect box;
    if (PlacedShapeBox(group, name, place_x, place_y, &box)) TellPlace(place, box);
}

}  // namespace game
