// When freed storage goes back to the system. The allocator's fixed limits
// (KeepFreedStorageForReuse) keep what the frames free for the next frames;
// they keep just as well what a closed screen, a finished level or the
// script's collector freed, which stays resident beside whatever the next
// screen allocates, so that a session's peaks grow with the holes.
//
// The allocator's free bytes are read now and then (ShouldReturn). Their
// lowest value since storage last went back is what the frames allocate
// again; when they stand more than kReadingsReturnAbove above it, at least
// that much was freed and not taken again since, and the storage should go
// back (ReturnFreedStorage), after which Returned starts counting anew.
// Freed storage the frames reuse stays below the mark: a frame's buffers
// come and go within it. The driver's binned scene is a frame's largest:
// in board play the free bytes went between 2 and 17 MB from one reading
// to the next, and a mark below that returned storage every few seconds,
// 2-10 ms a return, and had the next frames fault its pages in again.
//
// Pictures let go (a closed screen's freed, one left behind evicted, one
// idle evicted, a CPU copy gone to the GPU) are told as they go (LetGo):
// storage that is free for certain. Once they reach kReturnAbove, the
// storage should go back at the end of that frame (ShouldReturnNow),
// before the next screen's frames allocate around it, rather than at the
// next reading.
#pragma once

#include <cstddef>

namespace platform {
namespace render {

class FreedStorageWatch {
public:
    // More returns free resident memory sooner, and have the frames fault
    // the pages they reuse in again.
    static constexpr size_t kReturnAbove = size_t(8) << 20;
    static constexpr size_t kReadingsReturnAbove = size_t(32) << 20;

    // Given the allocator's free bytes now.
    bool ShouldReturn(size_t free_bytes);
    // Given its free bytes once the storage went back.
    void Returned(size_t free_bytes);
    // Given the bytes a picture held (its pixels and its GL texture) as it goes.
    void LetGo(size_t bytes) { let_go_ += bytes; }
    bool ShouldReturnNow() const { return let_go_ >= kReturnAbove; }

private:
    size_t lowest_ = 0;
    bool counting_ = false;
    size_t let_go_ = 0;  // since the storage last went back
};

}  // namespace render
}  // namespace platform
