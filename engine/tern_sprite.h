// Sprites: a textured quad cut from a rectangle of a texture, with a hot
// spot, flips, a blend mode, a colour per corner and an optional strip of
// animation frames. Described by the Lua table IMAGES.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/tern_texture.h"
#include "platform/hge.h"

namespace tern_engine {

namespace Lua {
class StackValue;
}

class Sprite {
public:
    // Opaque white corners, blend 2, hot spot 0, 0, no flips, one frame.
    Sprite(const TextureRef& texture, float x, float y, float width, float height);

    void SetTexture(const TextureRef& texture);
    // With adjust_size the sprite takes the rectangle's size as its own.
    // Flips stay in force on the new rectangle.
    void SetTextureRect(float x, float y, float width, float height, bool adjust_size = true);
    // With hot_spot_too the hot spot is mirrored along with the picture.
    void SetFlip(bool horizontal, bool vertical, bool hot_spot_too = false);
    // Frames run left to right from the rectangle's position and continue on
    // the following rows from x = 0. Out-of-range numbers wrap.
    void SetFrame(int frame);
    // One corner (0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left) or,
    // with -1, all four.
    void SetColor(uint32_t argb, int corner = -1);
    void SetBlendMode(int blend) { quad_.blend = blend; }
    void SetHotSpot(float x, float y) { hot_x_ = x, hot_y_ = y; }
    void SetFrameCount(int frames) { frames_ = frames; }

    // Draws the quad with its hot spot at (x, y); a vertical scale of 0 takes
    // the horizontal one.
    void RenderEx(float x, float y, float rotation, float hscale = 1.0f, float vscale = 0.0f);
    // Draws the quad stretched to four corners: top-left, top-right,
    // bottom-right, bottom-left.
    void Render4V(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3);

    const TextureRef& GetTexture() const { return texture_; }
    const hgeQuad& GetQuad() const { return quad_; }
    void GetTextureRect(float* x, float* y, float* width, float* height) const;
    float GetWidth() const { return width_; }
    float GetHeight() const { return height_; }
    void GetHotSpot(float* x, float* y) const { *x = hot_x_, *y = hot_y_; }
    void GetFlip(bool* horizontal, bool* vertical) const { *horizontal = h_flip_, *vertical = v_flip_; }
    uint32_t GetColor(int corner = 0) const { return quad_.v[corner & 3].col; }
    int GetBlendMode() const { return quad_.blend; }
    int GetFrame() const { return frame_; }
    int GetFrameCount() const { return frames_; }

private:
    // Takes the divisors and image width from the texture as it is now;
    // true when they changed.
    bool TakeTextureSizes();
    // Texture coordinates of a rectangle, keeping the flips in force.
    void SetCoords(float left, float top, float width, float height);
    void SetWholeTextureCoords();
    void PlaceCoords(float left, float top, float right, float bottom);
    void MirrorCoordsHorizontally();
    void MirrorCoordsVertically();
    // A sprite made before its texture was loaded (or kept over an unload)
    // gets coordinates for the texture as it is when it is drawn.
    void FollowTexture();
    void Draw();

    TextureRef texture_;
    hgeQuad quad_;
    float tex_x_, tex_y_, width_, height_;
    float tex_width_ = 1.0f, tex_height_ = 1.0f;
    float hot_x_ = 0, hot_y_ = 0;
    bool h_flip_ = false, v_flip_ = false, hot_spot_flip_ = false;
    int frames_ = 1;
    int frame_ = 0;
    int image_width_ = 1;
    // The rectangle the coordinates show now: the frame's or the sprite's own.
    float shown_x_, shown_y_, shown_w_, shown_h_;
    bool whole_texture_ = false;  // the coordinates cover the whole texture
    bool shown_by_frame_ = false;  // the coordinates show the current frame
    // The texture and its version as FollowTexture last saw them.
    const Texture* followed_ = nullptr;
    unsigned followed_version_ = 0;
    bool followed_once_ = false;
};

typedef std::shared_ptr<Sprite> SpritePtr;

// The sprite IMAGES describes under that name, or a 1 x 1 sprite without a
// picture when there is no such entry. With load_texture its texture is
// loaded now. A descriptor without a hot_spot table raises Lua::Error.
SpritePtr LoadSprite(const std::string& name, bool load_texture);
SpritePtr LoadSpriteDescriptor(const Lua::StackValue& descriptor, bool load_texture);

}  // namespace tern_engine
