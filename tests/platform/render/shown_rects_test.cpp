/*
 * Feeds lists of drawn rectangles to RectsToShow and checks the lists that come back, from empty
 * input to changes spread over the whole view.
 */
#include "platform/render/shown_rects.h"

#include <gtest/gtest.h>

namespace platform {
namespace render {
namespace {

using Rect = RepaintRegion::Rect;

// Compares position by position, so a case also fails if the right rectangles come back in another
// order.
bool Same(const std::vector<Rect>& a, const std::vector<Rect>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].x0 != b[i].x0 || a[i].y0 != b[i].y0 || a[i].x1 != b[i].x1 || a[i].y1 != b[i].y1) return false;
    }
    return true;
}

// Distant chips stay two rectangles, while the board, score and cloud become their common bounds:
// x from 0 to 1024, y from 0 to 736.
TEST(ShownRects, SmallChangesFarApartAreCopiedApartAndTheRestAsOne) {
    const Rect board{96, 32, 928, 736}, score{960, 0, 1024, 32}, cloud{0, 64, 96, 128};
    const Rect chip{0, 0, 64, 64}, far_chip{960, 704, 1024, 768};
    const Rect a{100, 100, 300, 200}, b{300, 100, 500, 200};  // side by side
    struct Case {
        const char* what;
        std::vector<Rect> drawn, shown;
    } cases[] = {
        {"nothing drawn", {}, {}},
        {"empty rectangles", {Rect{5, 5, 5, 9}, Rect{7, 7, 3, 9}}, {}},
        {"one", {board}, {board}},
        {"two chips in opposite corners", {chip, far_chip}, {chip, far_chip}},
        {"the board, the score and a cloud", {board, score, cloud}, {Rect{0, 0, 1024, 736}}},
        {"two halves of one rectangle", {a, b}, {Rect{100, 100, 500, 200}}},
    };
    for (const Case& c : cases) EXPECT_TRUE(Same(RectsToShow(c.drawn), c.shown)) << c.what;
}

}  // namespace
}  // namespace render
}  // namespace platform
