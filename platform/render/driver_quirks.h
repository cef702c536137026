// Everything the renderer does for one driver rather than for OpenGL: the
// choices made for Mesa's software rasteriser (llvmpipe), which is what
// draws the game on a machine without a GPU. Each is measured in
// bench/NOTES.md; on another driver they cost little or nothing.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/render/quad_geometry.h"

namespace platform {
namespace render {

// llvmpipe draws GL_QUADS two ways. With no corner outside the view it
// splits each quad 0-1-2 / 0-2-3 on its fast path; otherwise it clips them
// on its slow path, split 0-1-3 / 1-2-3. Indexed triangles split the same
// way give the same pixels for less of the driver's work, so a batch well
// inside or plainly outside the view goes as triangles, and one on the
// edge as GL_QUADS, for the driver to decide. (The driver clips a long
// batch in parts; a part of an outside batch lying wholly inside would
// have split the first way, and its colours may round one step apart.)
enum class QuadSplit { kFastPath, kClipPath, kDriverDecides };
// The margin keeps rounding at the view's edge from deciding: a batch
// touching an edge, and NaN corners, count as neither inside nor outside.
constexpr float kViewEdgeMargin = 0.5f;
QuadSplit SplitFor(const Box& batch_box, int logical_w, int logical_h);
// The six indices of a quad's two triangles in each split (not for
// kDriverDecides).
const uint32_t* SplitIndices(QuadSplit split);

// A frame's vertices go up before its clear and draw calls: on llvmpipe,
// handing them over after the clear ran at about half the rate
// (bench/NOTES.md).

// True for Mesa's software renderers, whose back buffer is plain memory:
// there, showing a frame by copying the part it drew beats swapping.
bool IsSoftwareRenderer(const char* gl_renderer_name);

// Mesa's software driver gives a vertex buffer fresh, zeroed storage each
// time it is orphaned, every frame: with glibc's adaptive limits the freed
// storage went back to the system and the next frame faulted it in again,
// page by page. Fixed limits keep it for reuse, in one arena for every
// thread (the driver's threads and the decoders each kept their own). Call
// before the first thread starts.
void KeepFreedStorageForReuse();
// The limits above keep freed storage; after evicting textures, megabytes
// that the frames will not ask for again soon go back to the system.
void ReturnFreedStorage();
// The bytes the allocator holds free (resident or not): for
// FreedStorageWatch. 0 without glibc.
size_t FreedStorageBytes();

}  // namespace render
}  // namespace platform
