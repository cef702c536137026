/*
 * Decides when freed storage goes back by measuring each reading against the lowest since the last
 * return.
 */
#include "platform/render/freed_storage_watch.h"

namespace platform {
namespace render {

bool FreedStorageWatch::ShouldReturn(size_t free_bytes) {
    if (!counting_ || free_bytes < lowest_) {
        lowest_ = free_bytes;
        counting_ = true;
    }
    // From a low of 10 MB, 42 is kept and 43 goes back.
    return free_bytes - lowest_ > kReadingsReturnAbove;
}

void FreedStorageWatch::Returned(size_t free_bytes) {
    lowest_ = free_bytes;
    counting_ = true;
    let_go_ = 0;
}

}  // namespace render
}  // namespace platform
