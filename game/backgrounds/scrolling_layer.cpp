#include "game/backgrounds/scrolling_layer.h"

#include <cmath>

#include "engine/tern_core.h"
#include "engine/tern_node_factory.h"

namespace game {

namespace {

// A velocity outside the data's range (negative, or a whole size or more)
// would carry the offset past the single wrap a step allows; fold it back
// so it stays within one picture. `open_low` keeps 0 out (left and up wrap
// 0 to the size).
float KeepWithin(float offset, float size, bool open_low) {
    if (size <= 0) return offset;
    if (open_low ? (offset > 0 && offset <= size) : (offset >= 0 && offset < size)) return offset;
    offset = std::fmod(offset, size);
    if (offset < 0) offset += size;
    if (open_low && offset == 0) offset = size;
    return offset;
}

}  // namespace

void ScrollingLayer::Load(const tern_engine::Lua::StackValue& table) {
    const std::string node = table.GetField("node").ToString();
    tern_engine::hgeVector pos;
    tern_engine::Lua::ReadVector(pos, table.GetField("start_pos"));
    const float velocity = static_cast<float>(table.GetField("vel").ToFloat());
    const int direction = table.GetField("dir").ToInt();
    Setup(node, pos.x, pos.y, velocity, direction);
}

void ScrollingLayer::Setup(const std::string& node_name, float x, float y, float velocity, int direction) {
    node_ = tern_engine::CreateImageNode(node_name);
    x_ = x;
    y_ = y;
    velocity_ = velocity;
    direction_ = direction;
    elapsed_ = 0;
    node_->GetSprite().GetTextureRect(&tex_x_, &tex_y_, &width_, &height_);
    offset_ = 0;
    active_ = true;
}

void ScrollingLayer::Step() {
    if (!active_) return;
    elapsed_ += tern_engine::GetFrameDeltaMs();
    while (elapsed_ >= 10) {
        elapsed_ -= 10;
        switch (direction_) {
            case kDown:
                offset_ += velocity_;
                if (offset_ >= height_) offset_ -= height_;
                offset_ = KeepWithin(offset_, height_, false);
                break;
            case kUp:
                offset_ -= velocity_;
                if (offset_ <= 0) offset_ += height_;
                offset_ = KeepWithin(offset_, height_, true);
                break;
            case kRight:
                offset_ += velocity_;
                if (offset_ >= width_) offset_ -= width_;
                offset_ = KeepWithin(offset_, width_, false);
                break;
            case kLeft:
                offset_ -= velocity_;
                if (offset_ <= 0) offset_ += width_;
                offset_ = KeepWithin(offset_, width_, true);
                break;
            default:
                break;
        }
    }
}

void ScrollingLayer::Draw(float tex_x, float tex_y, float width, float height, float x, float y) {
    node_->GetSprite().SetTextureRect(tex_x, tex_y, width, height, true);
    node_->SetPosition(x, y, true);
    tern_engine::UpdateAndRenderNode(node_);
}

void ScrollingLayer::Render() {
    if (!active_) return;
    Step();
    // Drawn at whole pixels: the band's texels land on pixels one to one,
    // and a slow band (a pixel every few frames) leaves the frames between
    // as they were, to be painted again only where something else moved.
    const float shown = std::floor(offset_);
    if (direction_ == kUp || direction_ == kDown) {
        if (shown < height_) Draw(tex_x_, tex_y_, width_, height_ - shown, x_, y_ + shown);
        if (shown > 0) Draw(tex_x_, tex_y_ + height_ - shown, width_, shown, x_, y_);
    } else if (direction_ == kLeft || direction_ == kRight) {
        if (shown < width_) Draw(tex_x_, tex_y_, width_ - shown, height_, x_ + shown, y_);
        if (shown > 0) Draw(tex_x_ + width_ - shown, tex_y_, shown, height_, x_, y_);
    }
}

}  // namespace game
