// Operating-system services in their Linux form: folders, the single-instance
// lock, message boxes, the millisecond clock, text conversion and locale.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace platform {

// The per-user data folder after the XDG base-directory rules:
// $XDG_DATA_HOME, else $HOME/.local/share; empty when neither is known.
std::string UserDataHome();

enum class MakeDirResult { Created, Exists, Failed };
// Creates one directory level (the parent must exist).
MakeDirResult MakeDir(const std::string& path);
// Creates every missing level of the path; false when the last cannot be made.
bool MakeDirs(const std::string& path);

// The game data writes paths with backslashes;
// the file system wants slashes.
std::string NormalizePath(std::string path);
// fopen of a normalised path.
FILE* OpenFile(const std::string& path, const char* mode);
bool FileExists(const std::string& path);

// Writes a file so that a crash never leaves it half written: a temporary
// file in the same folder, flushed and synced, then renamed over the old one,
// and the folder synced so that the rename itself survives a power cut.
// On failure the old file is untouched and `error_number`, when given, holds
// the errno of the step that failed.
bool WriteFileAtomically(const std::string& path, const std::string& contents, int* error_number = nullptr);
// unlink; true when the file is gone (also when there was none).
bool RemoveFile(const std::string& path);
// rename, then a sync of the target's folder.
bool RenameFile(const std::string& from, const std::string& to);

// Single instance: a lock file held with flock in the given folder. The
// holder also reads a named pipe beside it, "<name>.raise", through which a
// second copy asks it to raise its window: no process is ever signalled by
// a number read from a file.
class InstanceLock {
public:
    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    enum Result { Acquired, HeldElsewhere, Unavailable };
    // Takes the lock "<dir>/<name>.lock". Unavailable: the lock file cannot
    // be made at all (a read-only folder), so nothing can be known.
    Result Acquire(const std::string& dir, const std::string& name);
    void Release();
    bool IsHeld() const { return fd_ >= 0; }

private:
    int fd_ = -1;
    std::string path_;
    std::string channel_path_;
};

// Asks the copy holding the lock to show itself; false when no copy reads
// the channel.
bool AskRunningInstanceToRaise(const std::string& dir, const std::string& name);
// True once after another copy asked this one to raise its window.
bool TakeRaiseRequest();

// Close requests by signal (SIGTERM, SIGINT) are caught from the moment
// this is called until the process ends, so that one arriving before the
// window exists or after it has gone does not end the game unsaved; the
// frame loop takes them as it takes the window's close button.
void CatchCloseSignals();
// True once for every close signal that arrived since the last call.
bool TakeCloseSignal();

// A message box with an error icon; also written to stderr. Boxes are shown
// only while enabled, so headless runs never wait on one.
void ShowErrorBox(const std::string& text, const std::string& caption);
void SetMessageBoxesEnabled(bool enabled);
bool MessageBoxesEnabled();

uint32_t GetTickMs();  // a monotonic millisecond clock
void SleepMs(int ms);

// The folder of the running executable, with a trailing slash.
std::string ExecutableDir();

// UTF-8 <-> UTF-16; ill-formed input becomes U+FFFD.
std::u16string FromUtf8(const std::string& text);
std::string ToUtf8(const std::u16string& text);

// LC_CTYPE to UTF-8 for the character classes, LC_NUMERIC stays "C".
void InitLocale();

struct LocalTime {
    int year, month, day, weekday, hour, minute, second;  // month 1..12, weekday 0 = Sunday
};
LocalTime GetLocalTime();

}  // namespace platform
