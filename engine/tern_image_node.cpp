/*
 * Draws the sprite with the node's world position, angle, scales and colour. OnRender gets the
 * place from DrawPosition and the tint from ColorToARGB and hands both to DrawSprite, so a
 * subclass can use each step by itself.
 */
#include "engine/tern_image_node.h"

#include <cmath>

#include "engine/tern_lua.h"
#include "engine/tern_random.h"

namespace tern_engine {

namespace {
uint32_t ChannelByte(float channel) {
    // 0.5 becomes 127.5 and then 127. Both limits are tested before the cast, since converting a
    // float outside the range of uint32_t is undefined.
    const float v = std::trunc(channel * 255.0f);
    if (!(v > 0)) return 0;  // NaN too
    return v >= 255.0f ? 255u : static_cast<uint32_t>(v);
}
}  // namespace

uint32_t ColorToARGB(const ColorRGBA& c) {
    return ChannelByte(c.a) << 24 | ChannelByte(c.r) << 16 | ChannelByte(c.g) << 8 | ChannelByte(c.b);
}

ImageNode::ImageNode() : sprite_(TextureRef(), 0.0f, 0.0f, 1.0f, 1.0f) {}

ImageNode::ImageNode(const Sprite& sprite) : sprite_(sprite) {}

NodePtr ImageNode::Clone() const { return NodePtr(new ImageNode(*this)); }

void ImageNode::LoadProperties(const Lua::StackValue& d) { sprite_ = *LoadSprite(d["image"].ToString(), true); }

void ImageNode::OnCopiedAsLoaded() {
    // As LoadProperties: the texture may have been unloaded meanwhile.
    if (sprite_.GetTexture()) sprite_.GetTexture()->Load();
}

hgeVector ImageNode::DrawPosition() const {
    if (IsVivid()) return hgeVector(Round(world_.x), Round(world_.y));
    return hgeVector(world_.x, world_.y);
}

void ImageNode::DrawSprite(uint32_t argb, const hgeVector& at) {
    sprite_.SetColor(argb);
    sprite_.RenderEx(at.x, at.y, world_.angle, world_.hscale, world_.vscale);
}

void ImageNode::OnRender() { DrawSprite(ColorToARGB(world_.color), DrawPosition()); }

}  // namespace tern_engine
