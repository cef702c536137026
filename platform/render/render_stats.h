// What the renderer may leave out, and what it reports about what it did.
// The stats of one frame are read after it is shown; the stats of several
// frames add up, so a log line or a bench can report them a second at a
// time.
#pragma once

#include <cstdint>
#include <string>

namespace platform {
namespace render {

struct RenderOptions {
    // Parts of quads that change no pixel are left out.
    bool cull = true;
    // A frame is painted only where it differs from the one before. Off,
    // every frame is painted whole, into the same target (so that the
    // frame after it, with the option on again, is compared with it): the
    // reference a test holds the other path against.
    bool compare_frames = true;
    // A quad that lays its texture texel for pixel is drawn with the
    // nearest texel, which gives the pixels the linear filter gives for
    // less work (texel_for_pixel.h). Off, every quad keeps the filter the
    // game set.
    bool nearest_when_exact = true;
    // A stretched picture's pixels that show one colour of it are drawn as
    // a quad of that colour, without the texture (flat_texels.h). Off,
    // every quad keeps its texture.
    bool plain_where_flat = true;
    // An occlusion query counts the fragments each frame draws (it is read
    // when the frame is shown, which waits for the driver as the showing
    // does anyway).
    bool count_fragments = false;
};

struct RenderStats {
    uint64_t frames = 0;
    uint64_t frames_painted_whole = 0;
    uint64_t rects_repainted = 0;  // of the frames painted in parts
    uint64_t draw_calls = 0;
    uint64_t quads = 0;            // as the game gave them
    uint64_t quads_nearest = 0;    // asked for linear, drawn nearest as exact
    uint64_t quads_flat = 0;       // drawn in part untextured where one colour
    uint64_t quads_left_out = 0;   // of no alpha, or wholly hidden
    uint64_t quads_cut = 0;        // drawn as pieces around what hides them
    uint64_t pieces = 0;           // what those were cut into
    uint64_t fragments = 0;        // where counted
    uint64_t cells_redrawn = 0;     // into the cache of still layers (layer_cache.h)
    uint64_t parts_from_cache = 0;  // parts of repaint rects drawn from it

    RenderStats& operator+=(const RenderStats& o) {
        frames += o.frames;
        frames_painted_whole += o.frames_painted_whole;
        rects_repainted += o.rects_repainted;
        draw_calls += o.draw_calls;
        quads += o.quads;
        quads_nearest += o.quads_nearest;
        quads_flat += o.quads_flat;
        quads_left_out += o.quads_left_out;
        quads_cut += o.quads_cut;
        pieces += o.pieces;
        fragments += o.fragments;
        cells_redrawn += o.cells_redrawn;
        parts_from_cache += o.parts_from_cache;
        return *this;
    }
};

// One line for a log: the frames summed and, a frame, what they drew; the
// fragments in screens of w x h when they were counted.
std::string StatsLine(const RenderStats& sum, int w, int h);

}  // namespace render
}  // namespace platform
