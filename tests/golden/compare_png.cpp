// Compares two PNG files pixel for pixel, with no tolerance.
// usage: golden_compare_png <expected png> <actual png>
// Exit status: 0 equal, 1 different, 2 a file could not be read.
#include <stb/stb_image.h>

#include <cstdio>
#include <initializer_list>

namespace {

// Loads both pictures as four bytes a pixel, checks that both could be read and that their sizes
// agree, then compares all four channels, alpha included. The first difference found is kept for
// the message while the rest are counted. The result goes to the caller as the exit status.
struct Picture {
    int width = 0, height = 0;
    unsigned char* rgba = nullptr;
    explicit Picture(const char* path) {
        int channels = 0;
        // The 4 asks for RGBA whatever the file holds, so both buffers have the same layout. On
        // failure the pointer is null, which main checks before using the size.
        rgba = stbi_load(path, &width, &height, &channels, 4);
    }
    ~Picture() { stbi_image_free(rgba); }
    // A copy would free the same pixels twice.
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <expected png> <actual png>\n", argv[0]);
        return 2;
    }
    const Picture expected(argv[1]), actual(argv[2]);
    for (const Picture* p : {&expected, &actual}) {
        if (!p->rgba) {
            std::fprintf(stderr, "cannot read %s\n", p == &expected ? argv[1] : argv[2]);
            return 2;
        }
    }
    // Must come before the loop, which walks both buffers by the expected size.
    if (expected.width != actual.width || expected.height != actual.height) {
        std::printf("size differs: expected %dx%d, got %dx%d\n", expected.width, expected.height, actual.width,
                    actual.height);
        return 1;
    }
    long differing = 0;
    int first_x = -1, first_y = -1;
    for (int y = 0; y < expected.height; ++y) {
        for (int x = 0; x < expected.width; ++x) {
            const unsigned char* e = expected.rgba + (static_cast<long>(y) * expected.width + x) * 4;
            const unsigned char* a = actual.rgba + (static_cast<long>(y) * actual.width + x) * 4;
            if (e[0] == a[0] && e[1] == a[1] && e[2] == a[2] && e[3] == a[3]) continue;
            // Rows go from the top and pixels from the left, so this keeps the topmost difference.
            if (differing++ == 0) first_x = x, first_y = y;
        }
    }
    if (differing == 0) return 0;
    const unsigned char* e = expected.rgba + (static_cast<long>(first_y) * expected.width + first_x) * 4;
    const unsigned char* a = actual.rgba + (static_cast<long>(first_y) * actual.width + first_x) * 4;
    // Alpha is printed first, then red, green and blue, unlike the order in memory.
    std::printf("%ld pixels differ; the first at (%d, %d): expected %02X%02X%02X%02X, got %02X%02X%02X%02X\n",
                differing, first_x, first_y, e[3], e[0], e[1], e[2], a[3], a[0], a[1], a[2]);
    return 1;
}
