// Up to 30 drifting image nodes, such as clouds or fog banks crossing a
// scene. Each cloud is carried by an FX from a start point to an end point;
// when it crosses its border line, or when its motion ends, it starts one
// successor of the same look in its start area, so a steady stream keeps
// passing. The part of a cloud beyond the border maximum is cut off, so it
// seems to slide behind that line. Each cloud placed by a load starts a
// line of successors drawn at that line's depth, the first line at the
// back. A plain value held by its owner (background kinds, the olive-tree
// scene, the hidden-object game), who calls Render once a frame.
#pragma once

#include <memory>
#include <string>

#include "engine/tern_image_node.h"
#include "engine/tern_lua.h"
#include "engine/tern_math.h"
#include "game/shell/scene_rect.h"

namespace game {

class Clouds {
public:
    static constexpr int kSlots = 30;
    enum MoveType { kFree = 0, kHorizontal = 1, kVertical = 2 };

    // Reads dir_border, limit_border_min, limit_border_max, num_clouds and
    // the list `clouds`, and places the clouds anew. Lua::Error on a value
    // that must be a table and is not; the clouds placed before it stay.
    void Load(const tern_engine::Lua::StackValue& table);
    // Places one cloud in the first free slot; nothing when all are taken.
    void Spawn(const std::string& node_name, const std::string& fx_name, const SceneRect& start_area,
               const SceneRect& end_area, const SceneRect& appear_area, bool random_appear,
               const tern_engine::hgeVector& start_point, int move_type);
    // Update, then draw the clouds in use line by line.
    void Render();
    // Movement, cutting, successors and leaving.
    void Update();

    bool IsActive() const { return active_; }
    int InUseCount() const;
    int LineCount() const { return line_count_; }

    struct Slot {
        std::string node_name, fx_name;
        std::shared_ptr<tern_engine::ImageNode> node;
        float tex_x = 0, tex_y = 0, tex_w = 0, tex_h = 0;
        float hot_x = 0, hot_y = 0;
        float width = 0, height = 0;
        int move_type = kFree;
        bool in_use = false;
        SceneRect start_area, end_area;
        bool successor_started = false;
        int depth = 0;
    };
    const Slot& GetSlot(int i) const { return slots_[i]; }

private:
    int FreeSlot() const;
    tern_engine::hgeVector EndPoint(const tern_engine::hgeVector& start, const SceneRect& end_area, int move_type) const;
    // Attaches the FX by name and runs it from start to end.
    static void StartMotion(Slot& slot, const tern_engine::hgeVector& start, const tern_engine::hgeVector& end);
    void StartSuccessor(const Slot& from);

    bool active_ = false;
    int dir_border_ = 0;
    int border_min_ = 0, border_max_ = 0;
    int line_count_ = 0;
    Slot slots_[kSlots];
};

}  // namespace game
