// Draws each state the renderer can draw with once, ahead, while the screen
// holds still. A driver that builds its shaders in software builds one for
// each state when it is first drawn (llvmpipe: 10-30 ms each, the blend,
// the texture environment, the texture's filter, whether its sides are
// powers of two and the target's format all count), and a screen's first
// frames meet several at once: the main menu's first frames met three new
// states in the still-layer cache's framebuffer in one frame, of 44-64 ms,
// in the fade that brings it in.
//
// The states are those of a batch's replay (batch_replay.h): no texture,
// or a picture whose width and height each are a power of two or not (the
// driver builds those apart), with either filter, under each blend the
// game gives, into each kind of target the renderer draws in: the window,
// a framebuffer of RGB (a kept frame, the still layers' picture) and one of
// premultiplied RGBA (the top runs' picture); with the cache's copies onto
// a frame and the cut clears of a framebuffer. Each quad and copy is laid
// outside the view, so that no pixel changes: the driver builds the shader
// as it takes the draw, whatever is clipped. The cut clears go to small
// framebuffers of those formats, never the window. Where no framebuffer
// can be made, only the window's quads are drawn.
//
// One state a frame, and only after kStillFrames frames in a row that each
// repainted at most kStillShare of the screen: a long frame there shows
// nothing moving. Once all are drawn it does nothing more, until a new
// context asks for them again.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gl_textures.h"
#include "platform/render/batch_replay.h"
#include "platform/render/batcher.h"
#include "platform/render/screen_framebuffer.h"

namespace platform {
namespace render {

struct WarmDraw {
    enum class Target { kWindow, kRgb, kPremultiplied } target;
    enum class Kind { kQuad, kCopy, kCutClear } kind;
    // Whether each of the texture's sides is a power of two.
    enum class Picture { kNone, kBothPowers, kWidthPower, kHeightPower, kNeitherPower } picture;
    bool linear;
    int blend;               // kQuad
    bool copy_premultiplied;  // kCopy: the top runs' picture laid over
};

// Every draw to make, in order: the window's and the RGB framebuffer's
// first, as frames use them before the cache's pictures.
std::vector<WarmDraw> DrawsToWarm();

// When to draw the next one: a plain function of the frames' repaints.
class WarmupPacer {
public:
    static constexpr int kStillFrames = 10;
    static constexpr float kStillShare = 0.125f;

    // A frame was shown that repainted this share of the screen.
    void FrameShown(float repainted_share);
    // Whether this frame may take the next draw.
    bool Due() const { return still_frames_ >= kStillFrames; }

private:
    int still_frames_ = 0;
};

class DrawStateWarmup {
public:
    // With a new context current: every state is to be drawn again, where
    // framebuffers can be made.
    void Attach(bool framebuffers_available);
    // The context is going, and the framebuffers with it.
    void Detach();
    bool Done() const { return next_ >= draws_.size(); }
    void FrameShown(float repainted_share) { pacer_.FrameShown(repainted_share); }
    // Draws the next state when a still frame is due, before the frame
    // begins (it leaves the window's framebuffer bound and the projection
    // to the frame to set).
    void WarmNextIfDue(BatchReplay& replay, TextureStore& textures, int logical_w, int logical_h);

private:
    bool ReadyTargets(TextureStore& textures, int logical_w, int logical_h);
    void Draw(const WarmDraw& d, BatchReplay& replay, TextureStore& textures, int logical_w, int logical_h);

    std::vector<WarmDraw> draws_ = DrawsToWarm();
    size_t next_ = 0;
    bool attached_ = false;
    bool framebuffers_ = false;  // can be made: else only the window's states
    WarmupPacer pacer_;
    // Targets of the two formats, and a picture of the cache's RGB to copy
    // from (not the target drawn into); the copies' pictures are of the
    // logical screen's kind of sides.
    ScreenFramebuffer rgb_, premultiplied_, copy_source_;
    // Pictures the store makes as it makes the game's, one of each kind of
    // Picture but none. Kept for the store's life.
    HTEXTURE pictures_[4] = {0, 0, 0, 0};
    Batcher batcher_;
};

}  // namespace render
}  // namespace platform
