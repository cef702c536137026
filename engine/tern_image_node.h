// A node that draws one sprite at its world transform, tinted by its world
// colour. Also the glyph of every letter of a text node.
#pragma once

#include <cstdint>

#include "engine/tern_node.h"
#include "engine/tern_sprite.h"

namespace tern_engine {

// A colour as a 32-bit ARGB word for sprite corners: each channel times
// 255, truncated, and held within 0..255 so it cannot spill into its neighbour.
uint32_t ColorToARGB(const ColorRGBA& color);

class ImageNode : public Node {
public:
    // A 1 x 1 sprite without texture.
    ImageNode();
    explicit ImageNode(const Sprite& sprite);

    int GetType() const override { return kImageNodeType; }
    NodePtr Clone() const override;
    // "image": the IMAGES name of the sprite, its texture loaded now.
    void LoadProperties(const Lua::StackValue& descriptor) override;
    void OnCopiedAsLoaded() override;
    void OnRender() override;

    Sprite& GetSprite() { return sprite_; }
    const Sprite& GetSprite() const { return sprite_; }

protected:
    ImageNode(const ImageNode& other) = default;

    // The world position, on whole pixels for a vivid node.
    hgeVector DrawPosition() const;
    void DrawSprite(uint32_t argb, const hgeVector& at);

    Sprite sprite_;
};

}  // namespace tern_engine
