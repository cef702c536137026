// Draws the engine's quads with OpenGL 2.1 fixed-function state. A frame's
// clears and quads are recorded, in call order, as runs of quads sharing
// texture, blend and filter (a quad may join an earlier run of its kind
// when it overlaps nothing recorded since, which leaves the picture as it
// was); a flush uploads every recorded vertex at once
// into one freshly orphaned buffer object and then replays the clears and
// runs. Quads are never reordered, so the picture is what drawing each quad
// in turn would give.
//
// When the view is the logical size, frames are drawn into a picture of
// their own that outlives the frame and is copied to the window at each
// flush; a frame drawn in one flush is drawn only where it differs from the
// frame before (repaint_region.h), over what that one left. Where the
// window's back buffer keeps what was drawn (the platform shows frames by
// copying from it, never by swapping), that buffer is the picture.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/gl_textures.h"
#include "platform/hge.h"
#include "platform/repaint_region.h"
#include "platform/sdl_letterbox.h"

namespace platform {

class GlRenderer {
public:
    explicit GlRenderer(TextureStore& textures);

    // Sets the state that never changes and makes the buffers; call once
    // with a new context.
    void SetupContext();
    // The context is going (and its buffers with it): what is recorded is
    // dropped, nothing is drawn.
    void ReleaseContext();
    // Blacks the whole drawable (the letterbox bars) and maps the logical
    // screen onto the view; drawing and clearing stay inside the view.
    void BeginFrame(int drawable_w, int drawable_h, const ViewRect& view, int logical_w,
                    int logical_h);
    void Clear(uint32_t argb);
    void AddQuad(const hgeQuad& quad, bool linear);
    // Draws what is recorded. Needed before anything that reads the picture
    // or changes a texture the recorded quads use.
    void Flush() { Draw(false, true); }
    // Draws the rest of the frame, which ends here. Unless shown, it is
    // handed to the driver, and ShowFinishedFrame (which must come before
    // the next frame begins) copies its picture to the window's buffer.
    void FinishFrame(bool show = true) { Draw(true, show); }
    // The window's back buffer keeps its pixels from one frame to the next:
    // frames whose view fills the drawable are drawn and compared in it.
    void KeepWindowPicture(bool keep);
    // The part of the drawable the last finished frame drew, in GL's window
    // coordinates (rows from the bottom); empty when it drew nothing.
    struct Area {
        int x, y, w, h;
    };
    Area DrawnArea() const;
    void ShowFinishedFrame();

private:
    struct Vertex {
        float x, y, u, v;
        uint8_t rgba[4];
    };
    struct Frame {
        int drawable_w, drawable_h;
        ViewRect view;
        int logical_w, logical_h;
    };
    // The bounds of quads, in logical coordinates.
    struct Box {
        float x0, y0, x1, y1;
        // Touching counts: a shared edge may light a pixel of both.
        bool Overlaps(const Box& o) const { return x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1; }
        void Add(const Box& o) {
            x0 = x0 < o.x0 ? x0 : o.x0;
            y0 = y0 < o.y0 ? y0 : o.y0;
            x1 = x1 > o.x1 ? x1 : o.x1;
            y1 = y1 > o.y1 ? y1 : o.y1;
        }
    };
    // The cells of a coarse grid over the logical screen that quads touch
    // (those beyond an edge count in the edge's cells). Many quads spread
    // over the screen have a box of nearly all of it but leave most cells
    // free: with both, fewer runs are held apart for nothing.
    static constexpr int kGridColumns = 32, kGridRows = 24;  // two rows a word
    struct Cells {
        uint64_t words[kGridRows / 2] = {};
        bool Overlaps(const Cells& o) const {
            for (int i = 0; i < kGridRows / 2; ++i) {
                if (words[i] & o.words[i]) return true;
            }
            return false;
        }
        void Add(const Cells& o) {
            for (int i = 0; i < kGridRows / 2; ++i) words[i] |= o.words[i];
        }
    };
    // One step of the replay: a frame start, a clear, or a run of quads.
    struct Command {
        enum Kind { kFrame, kClear, kQuads } kind;
        uint32_t argb;      // kClear
        HTEXTURE tex;       // kQuads
        int blend;
        bool linear;
        uint32_t first;     // the run's first quad, set at the flush
        uint32_t count;     // quads
        Box box;            // of the run's quads
        // Of the run's quads, once a later quad has had to pass over it;
        // kept up from then on. Most runs are never passed over.
        Cells cells;
        bool cells_ready;
        uint32_t first_quad;  // in recording order
    };
    // How many runs back a quad looks for one of its kind: enough for the
    // board's cells, whose tile, chip and mark pictures take turns, and for
    // sprites of a dozen or two pictures in turn. 2,000 sprites of 16 px
    // over 16 pictures in turn, against 8 runs back and boxes alone: 278
    // draws a frame instead of 2,000, 1.6-2.6 x the frames a second (five
    // interleaved rounds, four cores).
    static constexpr size_t kRunsLookedBack = 32;

    // A rectangle of whole pixels, in logical coordinates (a 1:1 view).
    struct PixelRect {
        float x0, y0, x1, y1;
    };
    // Parts of quads that change no pixel are left out before a flush: what
    // a later quad paints over with opaque texels, what shows clear texels
    // only, and quads of no alpha. A level's background stacks planes that
    // each run down to the screen's bottom edge, transparent above their
    // ridges, and on a software renderer every blended pixel costs (a level
    // painted 6.4 screens of pixels a frame, 3.7 with this). A quad is drawn
    // as the pieces around such bands (rectangles of whole pixels, a few a
    // quad, found per slice kBandWidth wide; at a stretched plane's edges
    // linear filtering lets a pixel or two of what lies beneath show
    // through, so those stay). The pixels that stay are drawn as before, so
    // the picture is the same bar a rounding step where a piece's texture
    // coordinates are interpolated afresh (a few dozen pixels a scene).
    // Only axis-aligned quads of one colour and at least kLeastBandedArea
    // have bands, only in a view of the logical size (bands are in pixels).
    static constexpr float kLeastBandedArea = 48 * 48;
    // Narrower slices follow a ridge closer, but every piece is two more
    // triangles for the driver to set up: in the cave level 32 px left 3.7
    // screens a frame, 16 px 3.2 and 8 px 3.0, yet CPU a frame (pinned to two
    // cores, side by side) was 42 ms at 32 px, 51 at 16 px against 46 with
    // nothing left out, and higher still at 8 px.
    static constexpr float kBandWidth = 32;
    // Pixels of a quad that show opaque texels only, or clear ones only.
    struct Band {
        size_t quad;
        bool clear;
        PixelRect r;
    };
    void HideCovered();
    // v[0] top left, v[1] top right, v[2] bottom right, v[3] bottom left,
    // the texture laid the same way, one colour.
    static bool IsPlainRect(const Vertex* v);
    // The rectangles of pixels of a plain quad that show clear texels only
    // and, for an alpha-blended quad of full alpha, opaque ones only, a few
    // a quad, into bands_.
    void AddBands(size_t quad);
    // The pieces of a plain quad that its own clear bands and the opaque
    // bands of later quads (from first_band on) leave, into pieces_; false
    // when they take none of it.
    bool CutUnderBands(const Vertex* v, size_t quad, size_t first_band);
    // Calls visit with latest_band_'s entry of each grid cell the rectangle
    // touches (NaN corners: the first cell).
    template <class Visit>
    void ForCells(const PixelRect& r, Visit visit);
    void DropRecorded();
    Cells CellsOf(const Box& box) const;
    // Fills in a run's cells from its quads recorded so far.
    void ReadyCells(Command& run);
    // Gives each run its place in the vertex buffer and, where quads joined
    // earlier runs, puts their vertices there.
    void PlaceRuns();
    void ReplayFrameStart(const RepaintRegion::Rect* clip);
    void Draw(bool frame_end, bool show);
    // Replays the recorded commands, only inside clip when there is one.
    void Replay(const RepaintRegion::Rect* clip);
    // The frame's marks become those the next frame is compared with.
    void EndFrameMarks();
    // Each quad's and clear's mark for the comparison with the next frame,
    // with the quad's shape (none for a clear).
    void AddMark(uint64_t hash, const Box& box, const hgeQuad* quad);
    // Where a marked quad can light pixels, beyond its bounds: its corners,
    // texture coordinates and picture, and the picture's version then.
    struct Shape {
        HTEXTURE tex;  // 0: a clear, or a quad of no picture
        uint32_t version;
        float x[4], y[4], u[4], v[4];
    };
    // A turning tree or a breathing figure changes every frame, and the
    // cells under its bounds are painted again with all that lies above
    // and below; mostly clear, it lights far fewer. Rectangles that hold
    // the pixels of a moved, scaled or turned picture's texels that are
    // not clear, a band of rows at a time, kOutlineStep pixels high; false
    // for other quads (their bounds stand), small ones included.
    static constexpr float kOutlineStep = 16;
    static constexpr float kLeastOutlinedArea = 64 * 64;
    bool Outline(const Shape& shape, std::vector<RepaintRegion::Mark>& parts) const;
    uint64_t QuadHash(const hgeQuad& quad, int blend, bool linear);
    // Makes the frame's own picture ready (made or remade at the logical
    // size, or the kept window) and draws into it; false when frames go
    // straight to the window, whole.
    bool UsePicture();
    void DeletePicture();
    // Copies the picture to the window's view and leaves the window's
    // framebuffer bound, for snapshots and the swap.
    void ShowPicture();
    // Mesa's llvmpipe draws GL_QUADS two ways. With no corner outside the
    // view it splits each quad 0-1-2 / 0-2-3 on its fast path; otherwise it
    // clips them on its slow path, split 0-1-3 / 1-2-3. Indexed triangles
    // split the same way give the same pixels (every golden picture holds)
    // for less of the driver's work, so a run well inside or plainly outside
    // the view goes as triangles, and one on the edge as quads, for the
    // driver to decide as it always has. (The driver clips a long run in
    // parts; a part of an outside run lying wholly inside it would have
    // split the first way, and its colours may round one step apart there;
    // every golden picture still matches.) 50,000 sprites of 8 px, frames a
    // second in six interleaved rounds under Xvfb: all quads 0.58-0.82 x
    // the plain GL program, this 0.78-1.01 x (medians 0.60 and 0.81).
    enum class Placement { kInside, kOutside, kOnEdge };
    static constexpr float kEdgeMargin = 0.5f;
    Placement PlaceInView(const Box& box) const;
    // Binds the index buffer, grown to cover this many quads in both splits.
    void CoverQuads(size_t quads);
    void DrawRun(const Command& c);
    // A run drawn again for one part of the screen: of a long run, only its
    // quads that reach into the part (the driver sets up every triangle it
    // is given, however little of it the scissor lets through).
    static constexpr uint32_t kLeastQuadsPicked = 8;
    void DrawRunIn(const Command& c, const RepaintRegion::Rect& clip);
    std::vector<uint32_t> picked_;
    void ApplyState(HTEXTURE tex, int blend);

    TextureStore& textures_;
    std::vector<Vertex> vertices_;
    std::vector<Command> commands_;
    std::vector<uint32_t> quad_runs_;  // the run of each recorded quad
    bool reordered_ = false;           // some quad joined a run before the last
    std::vector<Vertex> placed_;       // PlaceRuns' work space, kept for its capacity
    std::vector<uint32_t> run_fill_;
    // HideCovered's work space, kept for its capacity.
    std::vector<Band> bands_;
    std::vector<uint32_t> latest_band_;
    std::vector<PixelRect> over_, pieces_;
    std::vector<float> edges_;
    std::vector<std::pair<float, float>> spans_, rows_;
    std::vector<uint32_t> cut_runs_;
    std::vector<Vertex> cut_vertices_;
    Frame frame_{};
    float cells_per_x_ = 0, cells_per_y_ = 0;  // grid cells a logical pixel
    uint32_t vertex_buffer_ = 0;
    uint32_t index_buffer_ = 0;
    size_t indexed_quads_ = 0;  // quads the index buffer covers
    // The frame's own picture and what is needed to paint only what changed.
    RepaintRegion region_;
    std::vector<RepaintRegion::Mark> marks_, last_marks_;
    std::vector<Shape> shapes_, last_shapes_;
    bool last_marks_valid_ = false;  // the picture holds what last_marks_ drew
    // Frames left before the next comparison, after two in a row that
    // changed nearly everything (thousands of moving sprites); this frame's
    // quads are marked only when none are left. One such frame alone is
    // often a screen-wide layer that steps now and then (a band of waves
    // drawn at whole pixels), and the frames after it change little.
    static constexpr int kUnmarkedFrames = 15;
    static constexpr int kWhollyChangedBeforeSkipping = 2;
    int unmarked_frames_ = 0;
    int wholly_changed_in_a_row_ = 0;
    bool marking_ = true;
    bool frame_split_ = false;       // a flush came before the frame's end
    uint32_t picture_fbo_ = 0, picture_texture_ = 0;
    int picture_w_ = 0, picture_h_ = 0;
    bool picture_failed_ = false;  // the context has no framebuffer objects
    bool to_picture_ = false;      // this frame draws into the picture
    // The picture is the window's back buffer, of this size when last drawn.
    bool window_kept_ = false;
    int kept_w_ = 0, kept_h_ = 0;
    // What this frame drew, in logical pixels, when not the whole drawable.
    bool drew_whole_ = false;
    RepaintRegion::Rect drew_{0, 0, 0, 0};
    bool unshown_ = false;         // a finished frame waits to be copied to the window
    // The version of the texture a quad used last, looked up once a run of
    // quads of the same texture.
    HTEXTURE version_tex_ = 0;
    uint32_t version_ = 0;
    // The state last set on the context, to skip redundant calls.
    int gl_blend_ = -1;
    int gl_textured_ = -1;
    bool has_context_ = false;
};

}  // namespace platform
