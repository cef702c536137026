// The bytes behind BASS_SampleLoad / BASS_MusicLoad: memory the caller
// holds, or part of a file read into memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform::audio {

struct SourceBytes {
    const uint8_t* data = nullptr;
    size_t size = 0;
    std::vector<uint8_t> owned;  // the file's bytes, when read from one
};

// From memory: `file` points at `length` bytes (the offset is not used).
// From a file: `length` bytes from `offset`, 0 meaning to the end. Paths
// may use backslashes. Returns a BASS error code.
int ReadSourceBytes(bool mem, const void* file, uint32_t offset, uint32_t length,
                    SourceBytes* out);
// The first `head_bytes` (at most) of a file's part, as above, and the
// part's whole size.
int ReadSourceHead(const char* path, uint32_t offset, uint32_t length, size_t head_bytes, SourceBytes* out,
                   size_t* whole_size);

}  // namespace platform::audio
