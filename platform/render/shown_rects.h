// What of a frame drawn in parts is copied to the window: the rectangles it
// drew, each on its own, or the one rectangle around them all. Copying
// costs the X server by the pixel, and each copy a little more on its own:
// in board play the changes lie on the board and at the screen's edges
// (the score, a cloud), and the rectangle around them is most of the
// window.
#pragma once

#include <vector>

#include "platform/render/repaint_region.h"

namespace platform {
namespace render {

// A copy of its own costs about as much as this many pixels more.
constexpr long kPixelsACopyCosts = 64 * 64;
// More copies than this go as one: the rectangles of a repaint region are
// few, but a frame drawn in several flushes adds theirs up.
constexpr size_t kMostCopies = 16;

// The rectangles to copy for what a frame drew (empty ones left out): the
// drawn ones when copying them costs less than their bounding rectangle,
// else that one; none when nothing was drawn.
std::vector<RepaintRegion::Rect> RectsToShow(const std::vector<RepaintRegion::Rect>& drawn);

}  // namespace render
}  // namespace platform
