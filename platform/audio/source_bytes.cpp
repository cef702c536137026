/*
 * Gets the bytes of a sound or music either from the caller's memory or from part of a file. For
 * files, OpenPart checks the range and leaves the file at its start, and ReadPart then reads the
 * whole part or just its head.
 */
#include "platform/audio/source_bytes.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>

#include "platform/audio/bass.h"
#include "platform/os.h"

namespace platform::audio {

namespace {

struct CloseFile {
    void operator()(FILE* f) const { std::fclose(f); }
};

using File = std::unique_ptr<FILE, CloseFile>;

// Opens the file at the part's start; its size in *size. A BASS error code.
int OpenPart(const char* path, uint32_t offset, uint32_t length, File* file, size_t* size) {
    File f(platform::OpenFile(path, "rb"));
    if (!f || std::fseek(f.get(), 0, SEEK_END) != 0) return BASS_ERROR_FILEOPEN;
    const long end = std::ftell(f.get());
    // An offset at or past the end fails, so the part has at least one byte and the subtraction
    // below cannot wrap.
    if (end < 0 || offset >= static_cast<unsigned long>(end)) return BASS_ERROR_FILEOPEN;
    *size = static_cast<size_t>(end) - offset;
    if (length != 0) {
        if (length > *size) return BASS_ERROR_FILEOPEN;  // asked for more than is there
        *size = length;
    }
    if (std::fseek(f.get(), static_cast<long>(offset), SEEK_SET) != 0) return BASS_ERROR_FILEOPEN;
    *file = std::move(f);
    return BASS_OK;
}

int ReadPart(FILE* f, size_t size, SourceBytes* out) {
    out->owned.resize(size);
    // A short read counts as failure, and `data` is set only after a full one.
    if (std::fread(out->owned.data(), 1, size, f) != size) {
        out->owned.clear();
        return BASS_ERROR_FILEOPEN;
    }
    // Points into the struct's own vector, so resizing `owned` later would leave it dangling.
    out->data = out->owned.data();
    out->size = size;
    return BASS_OK;
}

}  // namespace

int ReadSourceBytes(bool mem, const void* file, uint32_t offset, uint32_t length,
                    SourceBytes* out) {
    *out = SourceBytes();
    if (file == nullptr) return BASS_ERROR_ILLPARAM;
    if (mem) {
        if (length == 0) return BASS_ERROR_ILLPARAM;
        // Nothing is copied: the caller's memory must outlive `out`, and `owned` stays empty.
        out->data = static_cast<const uint8_t*>(file);
        out->size = length;
        return BASS_OK;
    }
    File f;
    size_t size = 0;
    const int error = OpenPart(static_cast<const char*>(file), offset, length, &f, &size);
    return error != BASS_OK ? error : ReadPart(f.get(), size, out);
}

int ReadSourceHead(const char* path, uint32_t offset, uint32_t length, size_t head_bytes, SourceBytes* out,
                   size_t* whole_size) {
    *out = SourceBytes();
    *whole_size = 0;
    if (path == nullptr) return BASS_ERROR_ILLPARAM;
    File f;
    const int error = OpenPart(path, offset, length, &f, whole_size);
    // whole_size keeps the size of the full part even when fewer bytes are read.
    return error != BASS_OK ? error : ReadPart(f.get(), std::min(head_bytes, *whole_size), out);
}

}  // namespace platform::audio
