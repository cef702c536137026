// Where a frame is drawn, and its life until it is on screen. Three kinds
// of target:
//  - the window: drawn straight into its back buffer, whole, and swapped;
//  - a framebuffer of our own at the logical size, which keeps its pixels
//    from frame to frame, so that a frame can be painted only where it
//    differs from the one before; its pixels are copied to the window's
//    back buffer (resolved) before the frame is shown;
//  - the window's back buffer kept: where the platform shows a frame by
//    copying the part of the back buffer it drew (glx_part_present.h)
//    rather than swapping, that buffer keeps every frame and serves as the
//    framebuffer would, with no copy of its own.
// A frame is kept (drawn into one of the last two) only when the
// comparison asks for it and the view allows: the framebuffer when the
// view is of the logical size, the kept back buffer when the view fills
// the window at the logical size.
//
// A finished frame is either shown at once or handed to the driver and
// shown when the next one begins, so that the driver's threads draw it
// while the game works out the next: as soon as that frame starts if the
// driver has drawn it by then, else when the next one is first drawn.
// Resolving and presenting are two steps: snapshots read the window's back
// buffer between them.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/glx_part_present.h"
#include "platform/render/repaint_region.h"
#include "platform/render/screen_framebuffer.h"
#include "platform/sdl_letterbox.h"

struct SDL_Window;

namespace platform {
namespace render {

// The window's drawable, where the logical screen sits in it, and its size.
struct FrameGeometry {
    int drawable_w, drawable_h;
    ViewRect view;
    int logical_w, logical_h;
};

class FrameTarget {
public:
    enum class Kind { kWindow, kFramebuffer, kKeptBackBuffer };

    // With a new context current, before any frame; window may be null
    // (nothing is then presented).
    void Attach(SDL_Window* window);
    // The context is going, and its framebuffer with it.
    void Detach();
    bool Attached() const { return attached_; }
    bool FramebuffersAvailable() const { return attached_ && !framebuffers_unavailable_; }

    // Where the frame is drawn: kept when asked for and possible. Sets
    // *holds_last to whether a kept target still holds the frame last
    // drawn into it.
    Kind Begin(const FrameGeometry& frame, bool keep, bool* holds_last);
    Kind kind() const { return kind_; }
    // The logical screen maps 1:1 onto the pixels drawn.
    bool OneToOne() const;

    // Binds the target and clears it black, as a window starts, inside
    // clip (logical pixels) when there is one; sets the projection. Without
    // clear (with a clip only), what the clip holds is left for the caller
    // to paint over whole.
    void StartFrame(const RepaintRegion::Rect* clip, bool clear = true);
    // Keeps what is drawn next inside r (logical pixels), in a frame started
    // inside a clip.
    void Limit(const RepaintRegion::Rect& r);
    // Limit, and clears r black as a frame starts.
    void ClearBlack(const RepaintRegion::Rect& r);
    // Binds the target again for a frame begun in an earlier flush.
    void Resume();
    // What the frame drew, for the partial copy.
    void Drew(const RepaintRegion::Rect& r);
    void DrewWhole() { drew_whole_ = true; }
    // After each flush. show: the window's back buffer is to hold what is
    // drawn so far (a snapshot within the frame, a frame shown at once);
    // otherwise the driver starts on it now.
    void Flushed(bool show);
    // The frame is drawn; it waits to be presented.
    void Finished(bool resolved);

    bool Unpresented() const { return pending_ != Pending::kNothing; }
    // The frame waiting to be presented was handed to the driver, which has
    // finished drawing it: presenting it now waits for nothing. Asks the
    // driver without waiting; false where it cannot tell.
    bool DrawnByDriver();
    // The window's back buffer holds the finished frame.
    void Resolve();
    // Shows the frame: the parts it drew copied from a kept back buffer
    // (shown_rects.h; the whole window of this size after ShowWholeNext),
    // else a swap.
    void Present(int window_w, int window_h);
    // The window was uncovered, moved or resized: the next frame goes out
    // whole.
    void ShowWholeNext() { show_whole_ = true; }
    bool AnyPresented() const { return any_presented_; }

private:
    bool InFramebuffer() const { return kind_ == Kind::kFramebuffer; }
    // True when the framebuffer is ready at the logical size; *made when
    // it was made anew.
    bool ReadyFramebuffer(int w, int h, bool* made);
    // Copies the framebuffer to the window's view, turned over, and leaves
    // the window's framebuffer bound.
    void Blit();
    // Deletes the fence of the frame handed to the driver, if any.
    void DropFence();

    enum class Pending { kNothing, kInTarget, kInWindow };

    SDL_Window* window_ = nullptr;
    bool attached_ = false;
    GlxPartPresent part_present_;
    FrameGeometry frame_{};
    Kind kind_ = Kind::kWindow;
    bool framebuffers_unavailable_ = false;
    ScreenFramebuffer fb_;
    // The kept back buffer's size when last drawn (0: holds nothing known).
    int kept_w_ = 0, kept_h_ = 0;
    // What this frame drew, in logical pixels, when not the whole drawable.
    bool drew_whole_ = false;
    std::vector<RepaintRegion::Rect> drew_;
    Pending pending_ = Pending::kNothing;
    // A fence after the frame handed to the driver (a GLsync), where the
    // context has them.
    bool fences_available_ = false;
    void* handed_fence_ = nullptr;
    bool show_whole_ = true;
    bool any_presented_ = false;
};

}  // namespace render
}  // namespace platform
