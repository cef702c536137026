#include "tools/make_assets/cursors.h"

#include <vector>

#include "tools/make_assets/image_writer.h"

namespace assets {

namespace {

struct Point {
    float x, y;
};

// Even-odd test of a pixel centre against a closed polygon.
bool Inside(const std::vector<Point>& polygon, float x, float y) {
    bool inside = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Point& a = polygon[i];
        const Point& b = polygon[j];
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

// A white shape with a black outline one pixel wide, so the pointer shows on
// light and dark ground alike.
Image DrawPointer(const std::vector<Point>& shape) {
    const int size = 32;
    Image image(size, size);
    std::vector<bool> filled(static_cast<size_t>(size) * size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) filled[static_cast<size_t>(y) * size + x] = Inside(shape, x + 0.5f, y + 0.5f);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if (filled[static_cast<size_t>(y) * size + x]) {
                image.At(x, y) = 0xFFFFFFFF;
                continue;
            }
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx >= 0 && ny >= 0 && nx < size && ny < size && filled[static_cast<size_t>(ny) * size + nx])
                        image.At(x, y) = 0xFF000000;
                }
        }
    }
    return image;
}

}  // namespace

bool WriteCursors(const std::string& game_dir) {
    // The tip of the arrow is at (1, 1), the tip of the hand's finger at (10, 1):
    // the hot spots of their IMAGES entries.
    const std::vector<Point> arrow = {{1, 1}, {1, 19}, {5.5f, 14.5f}, {8.5f, 21.5f}, {11.5f, 20.5f},
                                      {8.5f, 13.5f}, {14, 13.5f}};
    const std::vector<Point> hand = {{8.5f, 2}, {9.5f, 1}, {11.5f, 1}, {12.5f, 2}, {12.5f, 9}, {14.5f, 9},
                                     {15.5f, 10}, {16.5f, 10}, {17.5f, 11}, {18.5f, 11}, {19.5f, 12},
                                     {19.5f, 19}, {17.5f, 23}, {8.5f, 23}, {4.5f, 17.5f}, {2, 14.5f},
                                     {3, 13}, {5, 13}, {8.5f, 16}};
    bool ok = WritePng(game_dir + "textures/cursor_arrow.png", DrawPointer(arrow));
    ok = WritePng(game_dir + "textures/cursor_hand.png", DrawPointer(hand)) && ok;
    return ok;
}

}  // namespace assets
