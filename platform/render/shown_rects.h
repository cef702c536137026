// What of a frame drawn in parts is copied to the window: the rectangles it
// drew, each on its own, or the one rectangle around them all. Copying
// costs the X server by the pixel, and each copy much more on its own: a
// few small changes far apart go as copies of their own, while changes
// that fill much of the rectangle around them go as that one.
#pragma once

#include <vector>

#include "platform/render/repaint_region.h"

namespace platform {
namespace render {

// A copy of its own costs about as much as this many pixels more: it
// waits for the X server to take the pixels, and under Xvfb with llvmpipe
// that wait is worth an eighth of a 1024 x 768 window (bench/NOTES.md).
constexpr long kPixelsACopyCosts = 1024 * 768 / 8;

// The rectangles to copy for what a frame drew (empty ones left out): the
// drawn ones when copying them costs less than their bounding rectangle,
// else that one; none when nothing was drawn.
std::vector<RepaintRegion::Rect> RectsToShow(const std::vector<RepaintRegion::Rect>& drawn);

}  // namespace render
}  // namespace platform
