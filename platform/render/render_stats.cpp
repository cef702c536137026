/*
 * Turns summed counters into one log line of averages per frame, with the fill figure added only
 * when fragments were counted.
 */
#include "platform/render/render_stats.h"

#include <cstdio>

namespace platform {
namespace render {

std::string StatsLine(const RenderStats& sum, int w, int h) {
    // With no frames the divisor is 1, which avoids a division by zero.
    const double frames = sum.frames > 0 ? double(sum.frames) : 1.0;
    char line[512];
    int n = std::snprintf(line, sizeof line,
                          "render: frames=%llu draw_calls_per_frame=%.1f quads_per_frame=%.1f quads_nearest_per_frame=%.1f "
                          "quads_flat_per_frame=%.1f quads_left_out_per_frame=%.1f quads_cut_per_frame=%.1f pieces_per_frame=%.1f "
                          "rects_per_frame=%.2f painted_whole_share=%.2f cells_redrawn_per_frame=%.2f "
                          "parts_from_cache_per_frame=%.1f",
                          (unsigned long long)sum.frames, sum.draw_calls / frames, sum.quads / frames, sum.quads_nearest / frames,
                          sum.quads_flat / frames, sum.quads_left_out / frames, sum.quads_cut / frames, sum.pieces / frames,
                          sum.rects_repainted / frames, sum.frames_painted_whole / frames, sum.cells_redrawn / frames,
                          sum.parts_from_cache / frames);
    // snprintf returns the length the full text needs, or a negative value on error: only when the
    // first part fitted whole does n point at its terminator, where the second goes on.
    if (sum.fragments > 0 && w > 0 && h > 0 && n > 0 && size_t(n) < sizeof line) {
        // At 1024 x 768, 1572864 fragments over 2 frames print as 1.00.
        std::snprintf(line + n, sizeof line - size_t(n), " fill_screens_per_frame=%.2f",
                      double(sum.fragments) / frames / (double(w) * double(h)));
    }
    return line;
}

}  // namespace render
}  // namespace platform
