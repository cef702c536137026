// The log line of the renderer's stats, as bench/screens.sh reads it.
#include "platform/render/render_stats.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace render {
namespace {

TEST(RenderStats, SumsFramesIntoALineOfFiguresAFrame) {
    RenderStats frame;
    frame.frames = 1;
    frame.draw_calls = 30;
    frame.quads = 200;
    frame.quads_flat = 2;
    frame.quads_cut = 3;
    frame.pieces = 9;
    frame.rects_repainted = 4;
    frame.cells_redrawn = 3;
    frame.parts_from_cache = 5;
    // The second frame differs in three figures only, so the other sums are double the first and
    // their averages come back to the values set above.
    RenderStats whole = frame;
    whole.rects_repainted = 0;
    whole.frames_painted_whole = 1;
    // Two screens' worth of fragments over two frames makes the 1.00 expected below; likewise 4
    // rects and then none average 2.00, and one whole painting in two is 0.50.
    whole.fragments = 1024 * 768 * 2;
    RenderStats sum;
    sum += frame;
    sum += whole;
    const std::string line = StatsLine(sum, 1024, 768);
    for (const char* figure : {"render: frames=2 ", "draw_calls_per_frame=30.0 ", "quads_per_frame=200.0 ",
                               "quads_flat_per_frame=2.0 ",                               "quads_cut_per_frame=3.0 ", "pieces_per_frame=9.0 ", "rects_per_frame=2.00 ",
                               "painted_whole_share=0.50", "cells_redrawn_per_frame=3.00 ",
                               "parts_from_cache_per_frame=5.0", "fill_screens_per_frame=1.00"}) {
        // The space after most figures pins their last digit, so 30.0 can't pass as the start of
        // 30.05.
        EXPECT_NE(line.find(figure), std::string::npos) << figure << " in " << line;
    }
    // With no fragments the figure is left out of the line altogether, not printed as zero.
    EXPECT_EQ(StatsLine(frame, 1024, 768).find("fill"), std::string::npos) << "no fragments counted";
}

}  // namespace
}  // namespace render
}  // namespace platform
