/*
 * Takes a frame from the choice of its target to the screen: Begin picks the kind, StartFrame
 * binds and clears, Flushed follows the drawing, then Finished and Present. The kind steers the
 * later steps, as the framebuffer holds its rows top to bottom and the window from the bottom.
 * pending_ tells how far a finished frame has got: still in its target, in the window's back
 * buffer, or shown. Resolve moves it from the first state to the second.
 */
#include "platform/render/frame_target.h"

#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/render/shown_rects.h"

namespace platform {
namespace render {

void FrameTarget::Attach(SDL_Window* window) {
    window_ = window;
    attached_ = true;
    // Framebuffer objects: GL 3.0, or the extension before it.
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    // atoi stops at the dot, so "2.1" gives 2 and the extension decides.
    framebuffers_unavailable_ = !((version && std::atoi(version) >= 3) ||
                                  (extensions && std::strstr(extensions, "GL_ARB_framebuffer_object")));
    // Fences: GL 3.2, or the extension before it.
    int major = 0, minor = 0;
    if (version) std::sscanf(version, "%d.%d", &major, &minor);
    fences_available_ = major > 3 || (major == 3 && minor >= 2) ||
                        (extensions && std::strstr(extensions, "GL_ARB_sync"));
    // A fence belongs to the context that made it, so one from an earlier context is forgotten
    // here, not deleted.
    handed_fence_ = nullptr;
    fb_.Forget();
    kept_w_ = kept_h_ = 0;
    if (window) part_present_.Attach();
    kind_ = Kind::kWindow;
    pending_ = Pending::kNothing;
    show_whole_ = true;
}

void FrameTarget::Detach() {
    // Deleting the fence is a GL call, so it comes while the context still exists.
    DropFence();
    part_present_.Detach();
    // The framebuffer's names go with the context.
    fb_.Forget();
    kept_w_ = kept_h_ = 0;
    window_ = nullptr;
    attached_ = false;
    kind_ = Kind::kWindow;
    pending_ = Pending::kNothing;
    any_presented_ = false;
}

FrameTarget::Kind FrameTarget::Begin(const FrameGeometry& frame, bool keep, bool* holds_last) {
    frame_ = frame;
    drew_whole_ = false;
    drew_.clear();
    kind_ = Kind::kWindow;
    *holds_last = false;
    const int w = frame.logical_w, h = frame.logical_h;
    if (!keep || !attached_ || w <= 0 || h <= 0) return kind_;
    const ViewRect& view = frame.view;
    if (part_present_.Attached()) {
        // The back buffer holds the last frame drawn into it, unless the
        // window changed size since (a new buffer).
        const bool fills = view.x == 0 && view.y == 0 && view.w == w && view.h == h && frame.drawable_w == w &&
                           frame.drawable_h == h;
        // Logical rectangles are later used as window pixels with only y turned over, which holds
        // only when the view fills the drawable at 1:1.
        if (!fills) return kind_;
        *holds_last = kept_w_ == w && kept_h_ == h;
        kept_w_ = w, kept_h_ = h;
        return kind_ = Kind::kKeptBackBuffer;
    }
    bool made = false;
    // A view of another size would need scaling in the copy, so such frames go straight to the
    // window.
    if (view.w != w || view.h != h || !ReadyFramebuffer(w, h, &made)) return kind_;
    *holds_last = !made;
    return kind_ = Kind::kFramebuffer;
}

bool FrameTarget::OneToOne() const {
    return frame_.view.w == frame_.logical_w && frame_.view.h == frame_.logical_h;
}

bool FrameTarget::ReadyFramebuffer(int w, int h, bool* made) {
    if (framebuffers_unavailable_) return false;
    if (fb_.Holds(w, h)) return true;
    *made = true;
    // A failure is remembered, so later frames draw to the window without trying again until the
    // next Attach.
    if (!fb_.Make(w, h)) framebuffers_unavailable_ = true;
    return !framebuffers_unavailable_;
}

void FrameTarget::StartFrame(const RepaintRegion::Rect* clip, bool clear) {
    if (InFramebuffer()) {
        glBindFramebuffer(GL_FRAMEBUFFER, fb_.fbo);
        glViewport(0, 0, fb_.w, fb_.h);
        if (clip) {
            Limit(*clip);
        } else {
            glScissor(0, 0, fb_.w, fb_.h);
        }
        glEnable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 1);
        if (clear) glClear(GL_COLOR_BUFFER_BIT);
    } else {
        // GL counts rows from the bottom. A clip is of a kept back buffer
        // whose view fills it; without one, the letterbox bars go black too.
        glViewport(0, 0, frame_.drawable_w, frame_.drawable_h);
        if (clip) {
            Limit(*clip);
            glEnable(GL_SCISSOR_TEST);
        } else {
            // glClear obeys the scissor but not the viewport, so the test must be off for the
            // clear to reach the bars.
            glDisable(GL_SCISSOR_TEST);
        }
        glClearColor(0, 0, 0, 1);
        if (clear) glClear(GL_COLOR_BUFFER_BIT);
        const ViewRect& view = frame_.view;
        // Distance from the drawable's bottom to the view's: a 600 high view at y 60 in a 700 high
        // drawable gives 40.
        const int gl_y = frame_.drawable_h - view.y - view.h;
        glViewport(view.x, gl_y, view.w, view.h);
        // Keeps the frame's own clears and quads off the bars.
        if (!clip) glScissor(view.x, gl_y, view.w, view.h);
        glEnable(GL_SCISSOR_TEST);
    }
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // y down, origin top-left. The framebuffer keeps its rows top to bottom
    // as the window's own buffer does, so that the driver meets every
    // triangle as it would there and rounds every pixel the same way; it
    // is turned over when copied to the window.
    if (InFramebuffer()) {
        glOrtho(0, frame_.logical_w, 0, frame_.logical_h, -1, 1);
    } else {
        glOrtho(0, frame_.logical_w, frame_.logical_h, 0, -1, 1);
    }
    glMatrixMode(GL_MODELVIEW);
}

void FrameTarget::Limit(const RepaintRegion::Rect& r) {
    if (InFramebuffer()) {
        glScissor(r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
    } else {
        // With a drawable 600 high, rows 10 to 30 from the top start at 570 from the bottom, 20
        // high.
        glScissor(r.x0, frame_.drawable_h - r.y1, r.x1 - r.x0, r.y1 - r.y0);
    }
}

void FrameTarget::ClearBlack(const RepaintRegion::Rect& r) {
    Limit(r);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void FrameTarget::Resume() {
    if (!InFramebuffer()) return;  // the window's state stands
    glBindFramebuffer(GL_FRAMEBUFFER, fb_.fbo);
    glViewport(0, 0, fb_.w, fb_.h);
    // Opens the scissor to the whole framebuffer, so a clip does not carry over from an earlier
    // flush.
    glScissor(0, 0, fb_.w, fb_.h);
    glEnable(GL_SCISSOR_TEST);
}

void FrameTarget::Drew(const RepaintRegion::Rect& r) { drew_.push_back(r); }

void FrameTarget::Flushed(bool show) {
    if (!show) {
        glFlush();  // the driver's threads start on it now
    } else if (InFramebuffer()) {
        Blit();
    }
}

void FrameTarget::Finished(bool resolved) {
    if (!attached_) return;
    // resolved means the last flush already put the frame in the window's back buffer, so Resolve
    // has nothing to copy.
    pending_ = resolved ? Pending::kInWindow : Pending::kInTarget;
    DropFence();
    // Placed after the frame's commands, the fence signals once the driver has completed them all.
    if (!resolved && fences_available_) handed_fence_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

bool FrameTarget::DrawnByDriver() {
    if (pending_ != Pending::kInTarget || !handed_fence_) return false;
    // A timeout of zero makes this a poll: an unfinished frame gives GL_TIMEOUT_EXPIRED at once,
    // and false here.
    const GLenum state = glClientWaitSync(static_cast<GLsync>(handed_fence_), 0, 0);
    return state == GL_ALREADY_SIGNALED || state == GL_CONDITION_SATISFIED;
}

void FrameTarget::DropFence() {
    if (handed_fence_) glDeleteSync(static_cast<GLsync>(handed_fence_));
    handed_fence_ = nullptr;
}

void FrameTarget::Resolve() {
    if (pending_ != Pending::kInTarget) return;
    // The two window kinds were drawn in the back buffer itself, so for them only the state moves
    // on.
    if (attached_ && InFramebuffer()) Blit();
    pending_ = Pending::kInWindow;
}

void FrameTarget::Blit() {
    // The scissor would cut both the clear of the bars and the copy. It stays off afterwards;
    // StartFrame and Resume set it again.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fb_.fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    const ViewRect& view = frame_.view;
    if (view.w != frame_.drawable_w || view.h != frame_.drawable_h) {  // letterbox bars
        glViewport(0, 0, frame_.drawable_w, frame_.drawable_h);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    const int gl_y = frame_.drawable_h - view.y - view.h;
    // The destination's y runs from the view's top edge down to its bottom, so framebuffer row 0,
    // the top of the screen, lands at the top. Begin allowed only equal sizes, so GL_NEAREST
    // copies pixel for pixel.
    glBlitFramebuffer(0, 0, fb_.w, fb_.h, view.x, gl_y + view.h, view.x + view.w, gl_y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Does not resolve: a frame still in the framebuffer needs Resolve first, or the back buffer shown
// lacks it.
void FrameTarget::Present(int window_w, int window_h) {
    if (!attached_) return;
    if (part_present_.Attached()) {
        // GL's window coordinates, rows from the bottom.
        const int dh = frame_.drawable_h;
        // Parts are enough only when the window still shows the rest, so a frame drawn whole, or
        // one not kept, shows the full drawable instead.
        if (!show_whole_ && !drew_whole_ && kind_ == Kind::kKeptBackBuffer) {
            const std::vector<RepaintRegion::Rect> shown = RectsToShow(drew_);
            if (shown.empty()) part_present_.Show(0, 0, 0, 0);
            for (const RepaintRegion::Rect& r : shown) part_present_.Show(r.x0, dh - r.y1, r.x1 - r.x0, r.y1 - r.y0);
        } else if (!show_whole_) {
            part_present_.Show(0, 0, frame_.drawable_w, dh);
        } else {
            part_present_.Show(0, 0, window_w, window_h);
        }
        // The request is used up by one presentation, and later frames may go out in parts again.
        show_whole_ = false;
    } else if (window_) {
        SDL_GL_SwapWindow(window_);
    }
    pending_ = Pending::kNothing;
    DropFence();
    any_presented_ = true;
}

}  // namespace render
}  // namespace platform
