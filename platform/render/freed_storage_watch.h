// When freed storage goes back to the system. The allocator's fixed limits
// (KeepFreedStorageForReuse) keep what the frames free for the next frames;
// they keep just as well what a closed screen, a finished level or the
// script's collector freed, which stays resident beside whatever the next
// screen allocates, so that a session's peaks grow with the holes.
//
// The allocator's free bytes are read now and then (ShouldReturn). Their
// lowest value since storage last went back is what the frames allocate
// again; when they stand more than kReturnAbove above it, at least that
// much was freed and not taken again since, and the storage should go back
// (ReturnFreedStorage), after which Returned starts counting anew. Freed
// storage the frames reuse stays below the mark: a frame's buffers come and
// go within it.
#pragma once

#include <cstddef>

namespace platform {
namespace render {

class FreedStorageWatch {
public:
    // More returns free resident memory sooner, and have the frames fault
    // the pages they reuse in again.
    static constexpr size_t kReturnAbove = size_t(8) << 20;

    // Given the allocator's free bytes now.
    bool ShouldReturn(size_t free_bytes);
    // Given its free bytes once the storage went back.
    void Returned(size_t free_bytes);

private:
    size_t lowest_ = 0;
    bool counting_ = false;
};

}  // namespace render
}  // namespace platform
