/*
 * Drops empty rectangles, then compares the cost of copying the others singly with one copy of
 * their bounds; a tie goes to the single copy.
 */
#include "platform/render/shown_rects.h"

#include <algorithm>

namespace platform {
namespace render {

std::vector<RepaintRegion::Rect> RectsToShow(const std::vector<RepaintRegion::Rect>& drawn) {
    std::vector<RepaintRegion::Rect> rects;
    for (const RepaintRegion::Rect& r : drawn) {
        if (r.x1 > r.x0 && r.y1 > r.y0) rects.push_back(r);
    }
    if (rects.size() <= 1) return rects;
    RepaintRegion::Rect around = rects.front();
    long apart = 0;
    for (const RepaintRegion::Rect& r : rects) {
        around = RepaintRegion::Rect{std::min(around.x0, r.x0), std::min(around.y0, r.y0), std::max(around.x1, r.x1),
                                     std::max(around.y1, r.y1)};
        apart += long(r.x1 - r.x0) * long(r.y1 - r.y0) + kPixelsACopyCosts;
    }
    const long whole = long(around.x1 - around.x0) * long(around.y1 - around.y0) + kPixelsACopyCosts;
    // Two 100 x 100 squares side by side cost 216608 apart and 118304 as one, so they join; in
    // opposite corners of 1024 x 768 they stay apart.
    if (apart >= whole) return {around};
    return rects;
}

}  // namespace render
}  // namespace platform
