/*
 * Moves bytes between memory and files. Output goes straight to a C file or gathers in a buffer
 * until Commit; input comes from a C file or from a copy of another stream. A file stream owns its
 * handle until its destructor, and one that failed to open ignores reads and writes.
 */
#include "engine/tern_fstreams.h"

#include <algorithm>
#include <cstring>

#include "engine/tern_core.h"
#include "engine/tern_log.h"
#include "platform/os.h"

namespace tern_engine {

FileOutputStream::FileOutputStream(const std::string& path, bool text)
    : file_(platform::OpenFile(path, text ? "wt" : "wb")) {
    if (!file_) {
        LogFormat(LOG_ERROR, "tern_fstreams", __LINE__,
                  boost::format("can't open file [%1%] for writing") % path);
    }
}

FileOutputStream::~FileOutputStream() {
    if (file_) std::fclose(file_);
}

int FileOutputStream::Write(const void* data, int size) {
    if (!file_ || size <= 0) return 0;
    // The block is passed as one element, so a partial write counts as 0.
    return static_cast<int>(std::fwrite(data, static_cast<size_t>(size), 1, file_));
}

AtomicFileOutputStream::AtomicFileOutputStream(const std::string& path) : path_(path) {}

// Returns 1 although nothing is on disk yet; a stream destroyed without Commit loses its data.
int AtomicFileOutputStream::Write(const void* data, int size) {
    if (size <= 0) return 0;
    data_.append(static_cast<const char*>(data), static_cast<size_t>(size));
    return 1;
}

bool AtomicFileOutputStream::Commit() {
    if (platform::WriteFileAtomically(path_, data_)) return true;
    LogFormat(LOG_ERROR, "tern_fstreams", __LINE__,
              boost::format("can't open file [%1%] for writing") % path_);
    return false;
}

FileInputStream::FileInputStream(const std::u16string& path) { Open(platform::ToUtf8(path)); }
FileInputStream::FileInputStream(const std::string& path) { Open(path); }

void FileInputStream::Open(const std::string& path) {
    file_ = platform::OpenFile(path, "rb");
    if (!file_) return;
    std::fseek(file_, 0, SEEK_END);
    long size = std::ftell(file_);
    // A failed ftell, or a size that does not fit below the int limit, is reported as 0.
    size_ = size > 0 && size < 0x7FFFFFFF ? static_cast<int>(size) : 0;
    std::fseek(file_, 0, SEEK_SET);
}

FileInputStream::~FileInputStream() {
    if (file_) std::fclose(file_);
}

void FileInputStream::Read(void* dest, int size) {
    if (file_ && size > 0) {
        size_t n = std::fread(dest, static_cast<size_t>(size), 1, file_);
        (void)n;
    }
}

// Turns true only after a read has tried to pass the end, whereas MemoryInputStream reports it on
// reaching the end.
bool FileInputStream::Eof() const { return !file_ || std::feof(file_); }

MemoryInputStream::MemoryInputStream(InputStream& source) {
    const int size = source.Size();
    // An empty source leaves the pointers null, so the stream reports itself as not open and at
    // its end.
    if (size <= 0) return;
    start_ = new unsigned char[static_cast<size_t>(size)];
    // Read does not report a short read; the bytes it missed stay zero.
    std::memset(start_, 0, static_cast<size_t>(size));
    source.Read(start_, size);
    end_ = start_ + size;
    pos_ = start_;
    owns_ = true;
}

MemoryInputStream::~MemoryInputStream() {
    if (owns_) delete[] start_;
}

void MemoryInputStream::Read(void* dest, int size) {
    if (size <= 0 || !start_) return;
    // With 10 bytes left, a request for 16 copies 10 and leaves the rest of dest untouched.
    const size_t n = std::min(static_cast<size_t>(size), static_cast<size_t>(end_ - pos_));
    std::memcpy(dest, pos_, n);
    pos_ += n;
}

std::string ResolveProgramPath(const std::string& path) {
    std::string p = platform::NormalizePath(path);
    const bool drive = p.size() > 2 && p[1] == ':';
    if (drive || (!p.empty() && p[0] == '/')) return p;
    // The folder is put directly before the path, with no separator inserted.
    return platform::ToUtf8(GetExeDir()) + p;
}

std::shared_ptr<InputStream> OpenFile(const std::u16string& path) {
    return std::make_shared<FileInputStream>(ResolveProgramPath(platform::ToUtf8(path)));
}

OutputStream& WriteString(OutputStream& out, const std::string& text) {
    if (!text.empty()) out.Write(text.data(), static_cast<int>(text.size()));
    return out;
}

}  // namespace tern_engine
