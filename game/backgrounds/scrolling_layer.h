// One image node that scrolls endlessly in one of four directions, such as
// a band of fog or water drifting across a scene. The picture wraps: what
// leaves on one side comes back in on the other, so the node is drawn in two
// pieces. A plain value held by its owner, who calls Render once a frame in
// its draw order; the hidden-object game uses it too.
#pragma once

#include <memory>
#include <string>

#include "engine/tern_image_node.h"
#include "engine/tern_lua.h"

namespace game {

class ScrollingLayer {
public:
    enum Direction { kLeft = 1, kRight = 2, kUp = 3, kDown = 4 };

    // Reads "node", "start_pos" {x, y}, "vel" (pixels per 10 ms) and "dir"
    // from a table, then sets up. Lua::Error when the value or start_pos is
    // not a table; the layer then stays as it was.
    void Load(const tern_engine::Lua::StackValue& table);
    // Creates the image node and starts the scroll from offset 0.
    void Setup(const std::string& node_name, float x, float y, float velocity, int direction);
    // Step, then draw the two pieces.
    void Render();
    // The movement alone: one step of `velocity` per whole 10 ms gathered.
    void Step();

    bool IsActive() const { return active_; }
    float Offset() const { return offset_; }
    const std::shared_ptr<tern_engine::ImageNode>& GetNode() const { return node_; }

private:
    void Draw(float tex_x, float tex_y, float width, float height, float x, float y);

    bool active_ = false;
    int elapsed_ = 0;  // ms not yet turned into steps
    std::shared_ptr<tern_engine::ImageNode> node_;
    int direction_ = 0;
    float x_ = 0, y_ = 0;
    float velocity_ = 0;
    float offset_ = 0;  // 0..width (left, right) or 0..height (up, down)
    float height_ = 0, width_ = 0, tex_x_ = 0, tex_y_ = 0;
};

}  // namespace game
