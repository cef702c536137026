/*
 * Picks an unused file name for a screenshot, and saves a rectangle of the back buffer as a PNG by
 * reading it into memory, turning its rows over and streaming the encoded bytes to a C file
 * handle.
 */
#include "platform/gl_snapshot.h"

#include <GL/gl.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/os.h"

namespace platform {

std::string NextSnapshotName(const std::function<bool(const std::string&)>& exists) {
    for (int n = 1;; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "shot%03d.png", n);
        if (!exists(name)) return name;
    }
}

namespace {
void WriteToFile(void* context, void* data, int size) {
    std::fwrite(data, 1, size_t(size), static_cast<FILE*>(context));
}
}  // namespace

bool SaveViewAsPng(const std::string& path, const ViewRect& view, int drawable_h) {
    if (view.w <= 0 || view.h <= 0) return false;
    const size_t row = size_t(view.w) * 3;
    std::vector<unsigned char> pixels(row * size_t(view.h));
    glReadBuffer(GL_BACK);
    // Rows must be packed tight to fit the buffer: under GL's default alignment of 4, a 5-pixel
    // row of 15 bytes would take 16.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    // The view's y counts from the top, GL's from the bottom: in a drawable 600 high, a view at y
    // 20, 480 high, is read from row 100.
    glReadPixels(view.x, drawable_h - view.y - view.h, view.w, view.h, GL_RGB, GL_UNSIGNED_BYTE,
                 pixels.data());
    // GL's rows run bottom to top; a PNG's top to bottom.
    std::vector<unsigned char> flipped(pixels.size());
    for (int y = 0; y < view.h; ++y) {
        const unsigned char* src = pixels.data() + size_t(view.h - 1 - y) * row;
        std::copy(src, src + row, flipped.data() + size_t(y) * row);
    }
    FILE* f = OpenFile(path, "wb");
    if (!f) return false;
    bool ok = stbi_write_png_to_func(WriteToFile, f, view.w, view.h, 3, flipped.data(),
                                     int(row)) != 0;
    // WriteToFile drops fwrite's result, so a failed write shows up only here, or in fclose when
    // the last buffered bytes go out.
    ok = std::ferror(f) == 0 && ok;
    return std::fclose(f) == 0 && ok;
}

}  // namespace platform
