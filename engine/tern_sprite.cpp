/*
 * Keeps a textured quad in step with a rectangle of a texture and hands it to HGE for drawing.
 * Rectangles are held in pixels and become texture coordinates in SetCoords, which divides by the
 * sizes TakeTextureSizes last stored. Rectangle, frame and flip changes touch only texture
 * coordinates; corner positions are worked out anew in each render call. Both render calls first
 * run FollowTexture, so a texture loaded or changed after the sprite was made still gets fitting
 * coordinates. The loaders at the end build sprites from Lua descriptors.
 */
#include "engine/tern_sprite.h"

#include <cmath>
#include <utility>

#include "engine/tern_core.h"
#include "engine/tern_log.h"
#include "engine/tern_lua.h"

namespace tern_engine {

Sprite::Sprite(const TextureRef& texture, float x, float y, float width, float height)
    : tex_x_(x), tex_y_(y), width_(width), height_(height), shown_x_(x), shown_y_(y), shown_w_(width),
      shown_h_(height) {
    texture_ = texture;
    // The divisors must be in place before SetCoords uses them.
    TakeTextureSizes();
    // Always set here: SetTexture only recomputes when the divisors change.
    SetCoords(tex_x_, tex_y_, width_, height_);
    // The sizes were taken above, so what this call adds is the check for the missing-art marker.
    SetTexture(texture);
}

// Without a usable texture all sizes fall back to 1, so coordinates stay in plain pixels until
// FollowTexture finds real sizes. The divisors come from the surface, which may be larger than the
// picture: x = 64 on a 128 wide surface gives 0.5, even if the picture is 100 wide. The picture's
// width is kept apart for laying out frames.
bool Sprite::TakeTextureSizes() {
    float tw = 1.0f, th = 1.0f;
    int iw = 1;
    const Texture* t = texture_.Get();
    if (t && t->IsLoaded() && t->GetHandle() && t->GetSurfaceWidth() > 0 && t->GetSurfaceHeight() > 0) {
        tw = static_cast<float>(t->GetSurfaceWidth());
        th = static_cast<float>(t->GetSurfaceHeight());
        iw = t->GetImageWidth();
    }
    if (tw == tex_width_ && th == tex_height_ && iw == image_width_) return false;
    tex_width_ = tw;
    tex_height_ = th;
    image_width_ = iw;
    return true;
}

void Sprite::SetTexture(const TextureRef& texture) {
    texture_ = texture;
    if (TakeTextureSizes()) SetCoords(tex_x_, tex_y_, width_, height_);
    // The missing-art marker shows whole, whatever the rectangle.
    if (texture_ && texture_->GetName() == kDefaultTextureName) SetWholeTextureCoords();
}

void Sprite::SetTextureRect(float x, float y, float width, float height, bool adjust_size) {
    tex_x_ = x;
    tex_y_ = y;
    // Without adjust_size the new rectangle is stretched over the old width_ by height_, since
    // RenderEx sizes the quad from those two.
    if (adjust_size) {
        width_ = width;
        height_ = height;
    }
    SetCoords(x, y, width, height);
}

void Sprite::SetCoords(float left, float top, float width, float height) {
    shown_x_ = left;
    shown_y_ = top;
    shown_w_ = width;
    shown_h_ = height;
    // Both modes are cleared here, so a caller that wants one must set its flag after this call,
    // as SetFrame does.
    whole_texture_ = false;
    shown_by_frame_ = false;
    const float l = left / tex_width_, t = top / tex_height_;
    const float r = (left + width) / tex_width_, b = (top + height) / tex_height_;
    PlaceCoords(l, t, r, b);
}

void Sprite::SetWholeTextureCoords() {
    whole_texture_ = true;
    shown_by_frame_ = false;
    PlaceCoords(0, 0, 1, 1);
}

void Sprite::PlaceCoords(float l, float t, float r, float b) {
    hgeVertex* v = quad_.v;
    v[0].tx = l, v[0].ty = t;
    v[1].tx = r, v[1].ty = t;
    v[2].tx = r, v[2].ty = b;
    v[3].tx = l, v[3].ty = b;
    // The flips stay in force; the hot spot is left alone, as it already
    // carries whatever mirroring the flips gave it.
    if (h_flip_) MirrorCoordsHorizontally();
    if (v_flip_) MirrorCoordsVertically();
}

// Swapping left and right corners is its own inverse: a second call restores the coordinates.
// SetFlip relies on this and mirrors only when a flip changes.
void Sprite::MirrorCoordsHorizontally() {
    hgeVertex* v = quad_.v;
    std::swap(v[0].tx, v[1].tx), std::swap(v[0].ty, v[1].ty);
    std::swap(v[2].tx, v[3].tx), std::swap(v[2].ty, v[3].ty);
}

void Sprite::MirrorCoordsVertically() {
    hgeVertex* v = quad_.v;
    std::swap(v[0].tx, v[3].tx), std::swap(v[0].ty, v[3].ty);
    std::swap(v[1].tx, v[2].tx), std::swap(v[1].ty, v[2].ty);
}

void Sprite::SetFlip(bool horizontal, bool vertical, bool hot_spot_too) {
    // The old mirroring of the hot spot is undone before the new one is applied, so repeated calls
    // don't pile up. With width 40 and hot spot 10, a horizontal flip gives 30, and clearing the
    // flip gives 10 again.
    if (hot_spot_flip_) {
        if (h_flip_) hot_x_ = width_ - hot_x_;
        if (v_flip_) hot_y_ = height_ - hot_y_;
    }
    hot_spot_flip_ = hot_spot_too;
    if (hot_spot_flip_) {
        if (horizontal) hot_x_ = width_ - hot_x_;
        if (vertical) hot_y_ = height_ - hot_y_;
    }
    if (horizontal != h_flip_) {
        MirrorCoordsHorizontally();
        h_flip_ = horizontal;
    }
    if (vertical != v_flip_) {
        MirrorCoordsVertically();
        v_flip_ = vertical;
    }
}

void Sprite::SetFrame(int frame) {
    // The width in whole pixels is the divisor below, so a width under 1 must leave before it is
    // used.
    const int cell = static_cast<int>(width_);
    // A sprite without frames, or too narrow to lay any out, stays on frame 0.
    if (frames_ <= 0 || cell < 1) {
        frame_ = 0;
        return;
    }
    int columns = image_width_ / cell;
    // A picture narrower than one frame, including the width of 1 used without a loaded texture,
    // would otherwise make the divisions by columns below divide by zero.
    if (columns == 0) columns = 1;
    int n = frame % frames_;
    // The remainder keeps the sign of the frame number: with 4 frames, -1 gives -1 and becomes 3.
    if (n < 0) n += frames_;
    frame_ = n;

    float left = tex_x_ + static_cast<float>(n) * width_;
    float top = tex_y_;
    // True once the frame would stick out past the picture's right edge. With a picture 256 wide,
    // frames 64 by 64 and tex_x_ 64, the first row holds 3 frames. Frame 3 has k = 0 and lands at
    // x = 0 one row down; frame 7 has k = 4 and lands at x = 0 two rows down.
    if (left > static_cast<float>(image_width_) - width_) {
        const int first_row = static_cast<int>(static_cast<float>(image_width_) - tex_x_) / cell;
        const int k = n - first_row;
        left = static_cast<float>(k % columns) * width_;
        top = tex_y_ + static_cast<float>(k / columns + 1) * height_;
    }
    SetCoords(left, top, width_, height_);
    // Set after SetCoords, which clears it. FollowTexture then knows to lay the frame out again
    // rather than reuse the old rectangle.
    shown_by_frame_ = true;
}

// A corner outside -1 to 3 changes nothing.
void Sprite::SetColor(uint32_t argb, int corner) {
    if (corner == -1) {
        for (hgeVertex& v : quad_.v) v.col = argb;
    } else if (corner >= 0 && corner < 4) {
        quad_.v[corner].col = argb;
    }
}

void Sprite::GetTextureRect(float* x, float* y, float* width, float* height) const {
    *x = tex_x_;
    *y = tex_y_;
    *width = width_;
    *height = height_;
}

void Sprite::FollowTexture() {
    const Texture* t = texture_.Get();
    const unsigned version = t ? t->GetVersion() : 0;
    // The version catches a change inside the same texture object, which comparing pointers alone
    // would miss.
    if (followed_once_ && t == followed_ && version == followed_version_) return;
    followed_once_ = true;
    followed_ = t;
    followed_version_ = version;
    if (!TakeTextureSizes()) return;
    // The coordinates are rebuilt in the way they were last made, so a frame or a whole-texture
    // view survives the change of sizes.
    if (whole_texture_) {
        SetWholeTextureCoords();
    } else if (shown_by_frame_) {
        SetFrame(frame_);  // the layout depends on the picture's width
    } else {
        SetCoords(shown_x_, shown_y_, shown_w_, shown_h_);
    }
}

void Sprite::RenderEx(float x, float y, float rotation, float hscale, float vscale) {
    FollowTexture();
    if (vscale == 0) vscale = hscale;
    // Corners are measured from the hot spot, which makes it the centre of scaling and rotation.
    // Width 40, hot spot 10 and scale 2 give left -20 and right 60.
    const float left = -hot_x_ * hscale, top = -hot_y_ * vscale;
    const float right = (width_ - hot_x_) * hscale, bottom = (height_ - hot_y_) * vscale;
    const float cx[4] = {left, right, right, left};
    const float cy[4] = {top, top, bottom, bottom};
    if (rotation != 0) {
        // The angle is in radians.
        const float c = std::cos(rotation), s = std::sin(rotation);
        for (int i = 0; i < 4; ++i) {
            quad_.v[i].x = cx[i] * c - cy[i] * s + x;
            quad_.v[i].y = cx[i] * s + cy[i] * c + y;
        }
    } else {
        for (int i = 0; i < 4; ++i) {
            quad_.v[i].x = cx[i] + x;
            quad_.v[i].y = cy[i] + y;
        }
    }
    Draw();
}

void Sprite::Render4V(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3) {
    FollowTexture();
    quad_.v[0].x = x0, quad_.v[0].y = y0;
    quad_.v[1].x = x1, quad_.v[1].y = y1;
    quad_.v[2].x = x2, quad_.v[2].y = y2;
    quad_.v[3].x = x3, quad_.v[3].y = y3;
    Draw();
}

void Sprite::Draw() {
    HGE* hge = GetHge();
    if (!hge) return;
    const Texture* t = texture_.Get();
    // The handle is fetched for each draw, so the quad doesn't keep one from before a reload; a
    // texture that isn't loaded gives 0.
    quad_.tex = t && t->IsLoaded() ? t->GetHandle() : 0;
    hge->Gfx_RenderQuad(&quad_);
}

SpritePtr LoadSprite(const std::string& name, bool load_texture) {
    Lua::StackValue images = Lua::GetEngineState()->GetGlobal("IMAGES");
    // A missing table and a missing entry both end in the placeholder sprite below, so the caller
    // gets a sprite either way.
    if (images.IsTable()) {
        Lua::StackValue descriptor = images[name];
        if (descriptor.IsTable()) return LoadSpriteDescriptor(descriptor, load_texture);
    }
    return std::make_shared<Sprite>(TextureRef(), 1.0f, 1.0f, 1.0f, 1.0f);
}

SpritePtr LoadSpriteDescriptor(const Lua::StackValue& d, bool load_texture) {
    const std::string tex = d["tex"].ToString();
    hgeVector hot;
    Lua::ReadVector(hot, d["hot_spot"]);
    const int blend = d["blend_mode"].ToInt();
    const int frames = d["frames"].ToInt();
    const bool bounded = d["texture_bounded"].ToBool();
    const bool relative = d["hot_stop_relative"].ToBool();
    const bool h_flip = d["h_flip"].ToBool();
    const bool v_flip = d["v_flip"].ToBool();

    TextureRef texture = GetTextureOrDefault(tex);
    // A sprite bounded by its picture needs the picture's size, so its
    // texture is loaded whatever the caller asked.
    if (texture && (load_texture || bounded)) texture->Load();

    float x = 0, y = 0, w = 0, h = 0;
    if (bounded) {
        if (texture && texture->IsLoaded()) {
            w = static_cast<float>(texture->GetImageWidth());
            h = static_cast<float>(texture->GetImageHeight());
        } else {
            w = h = 50;
            LogFormat(LOG_WARNING, "tern_sprite", __LINE__,
                      boost::format("texture bounded = true for sprite[%1%] without texture") % d["name"].ToString());
        }
    } else {
        x = static_cast<float>(d["x"].ToFloat());
        y = static_cast<float>(d["y"].ToFloat());
        w = static_cast<float>(d["w"].ToFloat());
        h = static_cast<float>(d["h"].ToFloat());
    }
    // The hot spot is a fraction of the size here, so this waits until w and h are known: 0.5 with
    // a width of 64 becomes 32.
    if (relative) {
        hot.x *= w;
        hot.y *= h;
    }

    SpritePtr sprite = std::make_shared<Sprite>(texture, x, y, w, h);
    sprite->SetHotSpot(hot.x, hot.y);
    // The hot spot is not mirrored: a descriptor gives it as it applies to the flipped picture.
    sprite->SetFlip(h_flip, v_flip, false);
    sprite->SetBlendMode(blend);
    sprite->SetFrameCount(frames);
    return sprite;
}

}  // namespace tern_engine
