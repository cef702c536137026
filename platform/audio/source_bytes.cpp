#include "platform/audio/source_bytes.h"

#include <cstdio>
#include <memory>

#include "platform/audio/bass.h"
#include "platform/os.h"

namespace platform::audio {

namespace {

struct CloseFile {
    void operator()(FILE* f) const { std::fclose(f); }
};

}  // namespace

int ReadSourceBytes(bool mem, const void* file, uint32_t offset, uint32_t length,
                    SourceBytes* out) {
    *out = SourceBytes();
    if (file == nullptr) return BASS_ERROR_ILLPARAM;
    if (mem) {
        if (length == 0) return BASS_ERROR_ILLPARAM;
        out->data = static_cast<const uint8_t*>(file);
        out->size = length;
        return BASS_OK;
    }
    std::unique_ptr<FILE, CloseFile> f(platform::OpenFile(static_cast<const char*>(file), "rb"));
    if (!f || std::fseek(f.get(), 0, SEEK_END) != 0) return BASS_ERROR_FILEOPEN;
    const long end = std::ftell(f.get());
    if (end < 0 || offset >= static_cast<unsigned long>(end)) return BASS_ERROR_FILEOPEN;
    size_t size = static_cast<size_t>(end) - offset;
    if (length != 0) {
        if (length > size) return BASS_ERROR_FILEOPEN;  // asked for more than is there
        size = length;
    }
    out->owned.resize(size);
    if (std::fseek(f.get(), static_cast<long>(offset), SEEK_SET) != 0 ||
        std::fread(out->owned.data(), 1, size, f.get()) != size) {
        out->owned.clear();
        return BASS_ERROR_FILEOPEN;
    }
    out->data = out->owned.data();
    out->size = size;
    return BASS_OK;
}

}  // namespace platform::audio
