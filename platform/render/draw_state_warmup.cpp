/*
 * Works through a fixed list of render states, one draw a call, so that the driver has met each
 * before a real frame needs it. The pacer counts still frames; once it is due, WarmNextIfDue
 * readies the targets and pictures, skips entries that need framebuffers when there are none, and
 * hands the next entry to Draw. Attach starts the list again for a new context, and nothing is
 * drawn before it or after Detach.
 */
#include "platform/render/draw_state_warmup.h"

// Has to come before the GL headers, which declare functions such as glBindFramebuffer only when
// it is defined.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
#include <stb/stb_image_write.h>

#include "platform/texture_rules.h"

namespace platform {
namespace render {

// Each target gets 36 quads: four blends, each with no picture or with four pictures in two
// filters. Two copies for the window and for RGB, and a cut clear for each framebuffer, bring the
// list to 114.
std::vector<WarmDraw> DrawsToWarm() {
    using T = WarmDraw::Target;
    using K = WarmDraw::Kind;
    using P = WarmDraw::Picture;
    std::vector<WarmDraw> draws;
    const int blends[] = {BLEND_ALPHABLEND, BLEND_ALPHABLEND | BLEND_COLORADD, 0, BLEND_COLORADD};
    for (T target : {T::kWindow, T::kRgb, T::kPremultiplied}) {
        for (int blend : blends) {
            draws.push_back(WarmDraw{target, K::kQuad, P::kNone, false, blend, false});
            for (P picture : {P::kNeitherPower, P::kWidthPower, P::kHeightPower, P::kBothPowers}) {
                for (bool linear : {true, false}) {
                    draws.push_back(WarmDraw{target, K::kQuad, picture, linear, blend, false});
                }
            }
        }
        if (target != T::kPremultiplied) {
            // The cache's pictures are laid onto frames only.
            for (bool premultiplied : {false, true}) {
                draws.push_back(WarmDraw{target, K::kCopy, P::kNone, false, 0, premultiplied});
            }
        }
        if (target != T::kWindow) {
            // A cut clear in the window would change a pixel.
            draws.push_back(WarmDraw{target, K::kCutClear, P::kNone, false, 0, false});
        }
    }
    return draws;
}

void WarmupPacer::FrameShown(float repainted_share) {
    // A single busier frame starts the count again from zero, and so does a NaN share, which fails
    // the comparison.
    still_frames_ = repainted_share <= kStillShare ? still_frames_ + 1 : 0;
}

namespace {

void AppendBytes(void* context, void* data, int size) {
    auto* file = static_cast<std::vector<unsigned char>*>(context);
    const auto* bytes = static_cast<const unsigned char*>(data);
    file->insert(file->end(), bytes, bytes + size);
}

// A PNG file of transparent black.
std::vector<unsigned char> ClearPicture(int w, int h) {
    std::vector<unsigned char> file;
    const std::vector<unsigned char> pixels(size_t(w) * size_t(h) * 4, 0);
    stbi_write_png_to_func(AppendBytes, &file, w, h, 4, pixels.data(), w * 4);
    return file;
}

bool PowerOfTwo(int side) { return SurfaceSize(side) == side; }

}  // namespace

// Old names are forgotten, not deleted: in a new context the same numbers could belong to
// something else. The pictures stay, as they are the store's.
void DrawStateWarmup::Attach(bool framebuffers_available) {
    next_ = 0;
    attached_ = true;
    framebuffers_ = framebuffers_available;
    pacer_ = WarmupPacer();
    rgb_.Forget();
    premultiplied_.Forget();
    copy_source_.Forget();
}

void DrawStateWarmup::Detach() {
    // The names go with the context.
    rgb_.Forget();
    premultiplied_.Forget();
    copy_source_.Forget();
    attached_ = false;
}

bool DrawStateWarmup::ReadyTargets(TextureStore& textures, int logical_w, int logical_h) {
    if (framebuffers_ && rgb_.fbo == 0) {
        // 4 is a power of two and 3 is not, so these sides are of the screen's kind: 1024 x 768
        // gives 4 x 3.
        const int copy_w = PowerOfTwo(logical_w) ? 4 : 3, copy_h = PowerOfTwo(logical_h) ? 4 : 3;
        if (!rgb_.Make(3, 3) || !premultiplied_.Make(copy_w, copy_h, true) || !copy_source_.Make(copy_w, copy_h)) {
            rgb_.Delete();
            premultiplied_.Delete();
            copy_source_.Delete();
            // Also stops another try at making them until the next Attach.
            framebuffers_ = false;  // the window's states are drawn still
        }
    }
    if (pictures_[0] == 0) {
        // The store gives a made texture sides of powers of two, a picture
        // one clear texel more where a side is not (texture_rules.h): 4
        // stays, 5 becomes 6.
        pictures_[0] = textures.Create(1, 1);
        // In the order of Picture after kBothPowers, because Draw finds a picture by its enum
        // value less one: width a power, height a power, neither.
        const int sides[3][2] = {{4, 5}, {5, 4}, {5, 5}};
        for (int i = 0; i < 3; ++i) {
            const std::vector<unsigned char> file = ClearPicture(sides[i][0], sides[i][1]);
            pictures_[i + 1] = textures.LoadFromMemory(file.data(), file.size(), nullptr);
        }
    }
    for (HTEXTURE p : pictures_) {
        // Handle 0 means no texture to Draw, so going on would warm the wrong state. The caller
        // returns without moving next_.
        if (p == 0) return false;
    }
    return true;
}

void DrawStateWarmup::WarmNextIfDue(BatchReplay& replay, TextureStore& textures, int logical_w, int logical_h) {
    if (!attached_ || Done() || !pacer_.Due() || logical_w <= 0 || logical_h <= 0) return;
    // Comes before the skipping loop, since a failure to make the targets clears framebuffers_,
    // which the loop reads.
    if (!ReadyTargets(textures, logical_w, logical_h)) return;
    // Without framebuffers there is no cache, and frames go to the window.
    while (!framebuffers_ && !Done() &&
           (draws_[next_].target != WarmDraw::Target::kWindow || draws_[next_].kind != WarmDraw::Kind::kQuad)) {
        ++next_;
    }
    // Without framebuffers the loop runs from the window's last quad to the end of the list.
    if (Done()) return;
    Draw(draws_[next_++], replay, textures, logical_w, logical_h);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void DrawStateWarmup::Draw(const WarmDraw& d, BatchReplay& replay, TextureStore& textures, int logical_w,
                           int logical_h) {
    using T = WarmDraw::Target;
    const GLuint fbo = d.target == T::kWindow ? 0 : d.target == T::kRgb ? rgb_.fbo : premultiplied_.fbo;
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    if (d.kind == WarmDraw::Kind::kCutClear) {
        glEnable(GL_SCISSOR_TEST);
        // One pixel of a target 3 or 4 on a side, so the clear really is a partial one.
        glScissor(0, 0, 1, 1);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        return;
    }
    glDisable(GL_SCISSOR_TEST);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Bottom and top are given swapped so that y grows downward from 0, which puts negative
    // coordinates above the view.
    glOrtho(0, logical_w, logical_h, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    // Left of and above the view: clipped whole.
    const float x0 = -64, y0 = -64, x1 = -32, y1 = -32;
    // Takes the counts of these draws, keeping them out of the frame's own.
    RenderStats unseen;
    if (d.kind == WarmDraw::Kind::kCopy) {
        const std::vector<RepaintRegion::Rect> rects = {RepaintRegion::Rect{int(x0), int(y0), int(x1), int(y1)}};
        const uint32_t source = d.copy_premultiplied ? premultiplied_.texture : copy_source_.texture;
        replay.DrawCopy(source, rects, logical_w, logical_h, &unseen, d.copy_premultiplied);
        return;
    }
    const HTEXTURE tex = d.picture == WarmDraw::Picture::kNone ? 0 : pictures_[int(d.picture) - 1];
    const Vertex v[4] = {Vertex{x0, y0, 0, 0, {0, 0, 0, 0}}, Vertex{x1, y0, 1, 0, {0, 0, 0, 0}},
                         Vertex{x1, y1, 1, 1, {0, 0, 0, 0}}, Vertex{x0, y1, 0, 1, {0, 0, 0, 0}}};
    batcher_.BeginFrame(logical_w, logical_h);
    batcher_.AddQuad(v, tex, d.blend, d.linear, false, false);
    // Upload and replay need each batch's first quad, which is set only here.
    batcher_.LayOut();
    replay.BlendPremultiplied(d.target == T::kPremultiplied);
    replay.Upload(batcher_.recording());
    replay.ReplaySteps(batcher_.recording(), nullptr, 0, UINT32_MAX, logical_w, logical_h, textures, &unseen);
    // The replay is shared with the frames, so the premultiplied blend is on for this draw alone.
    replay.BlendPremultiplied(false);
    batcher_.Drop();
}

}  // namespace render
}  // namespace platform
