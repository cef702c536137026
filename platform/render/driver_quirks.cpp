#include "platform/render/driver_quirks.h"

#include <cstring>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {
namespace render {

QuadSplit SplitFor(const Box& box, int logical_w, int logical_h) {
    const float w = float(logical_w), h = float(logical_h), m = kViewEdgeMargin;
    if (box.x0 > m && box.y0 > m && box.x1 < w - m && box.y1 < h - m) return QuadSplit::kFastPath;
    if (box.x0 < -m || box.y0 < -m || box.x1 > w + m || box.y1 > h + m) return QuadSplit::kClipPath;
    return QuadSplit::kDriverDecides;
}

const uint32_t* SplitIndices(QuadSplit split) {
    static const uint32_t kSplits[2][6] = {{0, 1, 2, 0, 2, 3}, {0, 1, 3, 1, 2, 3}};
    return kSplits[split == QuadSplit::kFastPath ? 0 : 1];
}

bool IsSoftwareRenderer(const char* name) {
    return name && (std::strstr(name, "llvmpipe") || std::strstr(name, "softpipe") || std::strstr(name, "swrast"));
}

void KeepFreedStorageForReuse() {
#if defined(__GLIBC__)
    // Storage up to this size is kept for reuse: more holds memory the
    // frames no longer use, less lets the vertex buffer's go back.
    const int kLimit = 32 << 20;
    mallopt(M_MMAP_THRESHOLD, kLimit);
    mallopt(M_TRIM_THRESHOLD, kLimit);
    mallopt(M_ARENA_MAX, 1);
#endif
}

void ReturnFreedStorage() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

size_t FreedStorageBytes() {
#if defined(__GLIBC__)
    return mallinfo2().fordblks;
#else
    return 0;
#endif
}

}  // namespace render
}  // namespace platform
