// Byte streams: files in and out, and a whole file held in memory.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

namespace tern_engine {

class OutputStream {
public:
    virtual int Write(const void* data, int size) = 0;  // whole blocks written: 1 or 0
    virtual ~OutputStream() = default;
    virtual bool IsOpen() const = 0;
};

class InputStream {
public:
    virtual void Read(void* dest, int size) = 0;
    virtual ~InputStream() = default;
    virtual bool Eof() const = 0;
    virtual int Size() const { return 0; }
    virtual bool IsOpen() const = 0;
};

class FileOutputStream : public OutputStream {
public:
    // Text mode "wt", else "wb". A failed open logs and leaves the stream closed.
    FileOutputStream(const std::string& path, bool text);
    ~FileOutputStream() override;
    int Write(const void* data, int size) override;
    bool IsOpen() const override { return file_ != nullptr; }

private:
    FILE* file_;
};

// Collects what is written and puts it on disk atomically at Commit (a
// temporary file in the same folder, synced, then renamed over the old one),
// so that a crash never leaves a settings or save file half written.
class AtomicFileOutputStream : public OutputStream {
public:
    explicit AtomicFileOutputStream(const std::string& path);
    int Write(const void* data, int size) override;
    bool IsOpen() const override { return true; }
    // False (after one Error line) when the file could not be replaced.
    bool Commit();

private:
    std::string path_;
    std::string data_;
};

class FileInputStream : public InputStream {
public:
    explicit FileInputStream(const std::u16string& path);
    explicit FileInputStream(const std::string& path);
    ~FileInputStream() override;
    void Read(void* dest, int size) override;
    bool Eof() const override;
    int Size() const override { return size_; }
    bool IsOpen() const override { return file_ != nullptr; }

private:
    void Open(const std::string& path);
    FILE* file_ = nullptr;
    int size_ = 0;
};

class MemoryInputStream : public InputStream {
public:
    explicit MemoryInputStream(InputStream& source);
    ~MemoryInputStream() override;
    MemoryInputStream(const MemoryInputStream&) = delete;
    MemoryInputStream& operator=(const MemoryInputStream&) = delete;
    void Read(void* dest, int size) override;
    bool Eof() const override { return pos_ >= end_; }
    int Size() const override { return static_cast<int>(end_ - start_); }
    bool IsOpen() const override { return start_ != nullptr; }
    const unsigned char* Data() const { return start_; }

private:
    unsigned char* start_ = nullptr;
    unsigned char* end_ = nullptr;
    unsigned char* pos_ = nullptr;
    bool owns_ = false;
};

// A file of the program: relative paths are taken under the executable's folder.
std::shared_ptr<InputStream> OpenFile(const std::u16string& path);
// The path OpenFile opens.
std::string ResolveProgramPath(const std::string& path);

OutputStream& WriteString(OutputStream& out, const std::string& text);

}  // namespace tern_engine
