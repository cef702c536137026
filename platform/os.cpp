/*
 * Wraps POSIX, SDL and C library calls for files, the single-instance lock, close signals, error
 * boxes, time and UTF-8 text. Paths from callers have backslashes turned into slashes before the
 * system sees them. Outside requests are only recorded on arrival, as a byte in a pipe or a count
 * raised by a signal handler, and wait there until TakeRaiseRequest or TakeCloseSignal is polled.
 * The raise channel lives inside the lock's lifetime: it is made after the lock is won and removed
 * before the lock is given up.
 */
#include "platform/os.h"

#include <SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <chrono>
#include <clocale>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <thread>

namespace platform {

// Empty when neither variable gives a folder; the caller must handle that.
std::string UserDataHome() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return xdg;  // relative values are invalid by the rules
    const char* home = std::getenv("HOME");
    if (home && home[0]) return std::string(home) + "/.local/share";
    return {};
}

MakeDirResult MakeDir(const std::string& path) {
    if (::mkdir(NormalizePath(path).c_str(), 0755) == 0) return MakeDirResult::Created;
    // EEXIST also comes back for a plain file of that name, so Exists does not promise a folder.
    return errno == EEXIST ? MakeDirResult::Exists : MakeDirResult::Failed;
}

// Makes each prefix in turn, parents first: "a/b" tries "a", then "a/b". Starting at 1 skips the
// leading slash of an absolute path, whose prefix would be empty.
bool MakeDirs(const std::string& path) {
    std::string p = NormalizePath(path);
    for (size_t i = 1; i <= p.size(); ++i) {
        if (i == p.size() || p[i] == '/') {
            if (MakeDir(p.substr(0, i)) == MakeDirResult::Failed) return false;
        }
    }
    // The last part may have existed as a plain file, which the loop lets pass; only this check
    // tells. An empty path fails here too.
    struct stat st;
    return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string NormalizePath(std::string path) {
    for (char& c : path) {
        if (c == '\\') c = '/';
    }
    return path;
}

FILE* OpenFile(const std::string& path, const char* mode) {
    return std::fopen(NormalizePath(path).c_str(), mode);
}

// True for a folder as well as a file.
bool FileExists(const std::string& path) {
    struct stat st;
    return ::stat(NormalizePath(path).c_str(), &st) == 0;
}

// Writes a temporary file beside the target and renames it over the old one, so a reader finds
// either the old contents or the new, never half of them. Being in the same folder keeps both on
// one file system, which rename needs. error_number is set only on failure.
bool WriteFileAtomically(const std::string& path, const std::string& contents, int* error_number) {
    const std::string target = NormalizePath(path);
    const std::string temp = target + ".tmp";
    int error = 0;
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (error_number) *error_number = errno;
        return false;
    }
    size_t done = 0;
    // A write may take only part of the data, so the loop goes on from where the last one stopped.
    while (done < contents.size()) {
        ssize_t n = ::write(fd, contents.data() + done, contents.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = n < 0 ? errno : ENOSPC;  // a write that takes nothing has no room left
            break;
        }
        done += static_cast<size_t>(n);
    }
    bool ok = done == contents.size();
    // The data must reach the disk before the rename does, or a power cut could leave the new name
    // on an empty file.
    if (ok && ::fsync(fd) != 0) ok = false, error = errno;
    if (::close(fd) != 0 && ok) ok = false, error = errno;
    if (ok && RenameFile(temp, target)) return true;
    // ok still true here means the rename failed; its errno is saved before unlink can change it.
    if (ok) error = errno;
    ::unlink(temp.c_str());
    if (error_number) *error_number = error;
    return false;
}

// A file that was not there counts as removed.
bool RemoveFile(const std::string& path) {
    return ::unlink(NormalizePath(path).c_str()) == 0 || errno == ENOENT;
}

namespace {
// A rename lives in the folder's own data until the folder is synced.
void SyncFolderOf(const std::string& path) {
    // "save/a.dat" gives "save", "/a.dat" gives "/", and a bare name gives the current folder.
    const size_t slash = path.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Failing to sync is not reported: the rename has already taken place.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
}  // namespace

bool RenameFile(const std::string& from, const std::string& to) {
    const std::string target = NormalizePath(to);
    if (::rename(NormalizePath(from).c_str(), target.c_str()) != 0) return false;
    SyncFolderOf(target);
    return true;
}

// ---- single instance -------------------------------------------------------

namespace {
// The read end of the running copy's raise channel; -1 when this copy holds
// no lock.
std::atomic<int> g_raise_fd{-1};

std::string LockPath(const std::string& dir, const std::string& name) {
    return NormalizePath(dir) + "/" + name + ".lock";
}

// A named pipe beside the lock. Only the copy holding the lock makes it and
// reads it; a second copy can write to it only while that copy has it open.
std::string RaiseChannelPath(const std::string& dir, const std::string& name) {
    return NormalizePath(dir) + "/" + name + ".raise";
}
}  // namespace

InstanceLock::~InstanceLock() { Release(); }

InstanceLock::Result InstanceLock::Acquire(const std::string& dir, const std::string& name) {
    Release();
    path_ = LockPath(dir, name);
    // The file stays on disk after Release. What counts is the flock on it, which the kernel drops
    // when the process ends, so a leftover file never blocks the next start.
    int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return Unavailable;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Read before close, which may change errno.
        const bool held = errno == EWOULDBLOCK;
        ::close(fd);
        return held ? HeldElsewhere : Unavailable;
    }
    // An older version kept its process id here; nothing reads it any more.
    if (::ftruncate(fd, 0) != 0) {
        // Harmless: the file's content means nothing.
    }
    fd_ = fd;
    // Whatever a crashed copy or anyone else left under the channel's name
    // goes; ours is made fresh.
    channel_path_ = RaiseChannelPath(dir, name);
    ::unlink(channel_path_.c_str());
    // The lock holds even if the channel cannot be made; this copy then just gets no raise
    // requests. Opening the read end without blocking returns at once although nobody writes yet.
    if (::mkfifo(channel_path_.c_str(), 0600) == 0) {
        const int raise_fd = ::open(channel_path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (raise_fd >= 0) g_raise_fd = raise_fd;
    }
    return Acquired;
}

// Does nothing without a lock, so Acquire and the destructor may call it freely.
void InstanceLock::Release() {
    if (fd_ < 0) return;
    // The channel goes while the lock is still held. Unlinking it later could delete the fresh one
    // of a copy that had just taken the lock.
    const int raise_fd = g_raise_fd.exchange(-1);
    if (raise_fd >= 0) {
        ::close(raise_fd);
        ::unlink(channel_path_.c_str());
    }
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
    fd_ = -1;
}

// True means the request was put in the pipe, not that the window has come up.
bool AskRunningInstanceToRaise(const std::string& dir, const std::string& name) {
    // Non-blocking: with no copy reading the channel the open fails at once
    // instead of waiting for a reader.
    const int fd = ::open(RaiseChannelPath(dir, name).c_str(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    // Something other than a pipe can be opened under this name too, so its kind and owner are
    // checked before anything is written.
    bool ok = ::fstat(fd, &st) == 0 && S_ISFIFO(st.st_mode) && st.st_uid == ::getuid();
    if (ok) {
        const char request = 'r';
        ok = ::write(fd, &request, 1) == 1;
    }
    ::close(fd);
    return ok;
}

// Empties the pipe, so several requests since the last call give one true. The read end does not
// block: the loop stops when no bytes are left.
bool TakeRaiseRequest() {
    const int fd = g_raise_fd;
    if (fd < 0) return false;
    bool asked = false;
    char buf[64];
    while (::read(fd, buf, sizeof buf) > 0) asked = true;
    return asked;
}

// ---- close signals ---------------------------------------------------------

namespace {
volatile std::sig_atomic_t g_close_signals = 0;

// Only counts, since very little else may be done inside a signal handler.
void OnCloseSignal(int) { g_close_signals = g_close_signals + 1; }
}  // namespace

void CatchCloseSignals() {
    struct sigaction action = {};
    action.sa_handler = OnCloseSignal;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls that can be restarted go on instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

// Takes one signal per call: after two, two calls return true.
bool TakeCloseSignal() {
    if (g_close_signals == 0) return false;
    g_close_signals = g_close_signals - 1;
    return true;
}

// ---- message boxes ---------------------------------------------------------

namespace {
// Without a display a box cannot show, and under a virtual one nobody would
// close it: both print only.
bool g_boxes_enabled = [] {
    const char* off = std::getenv("TERN_NO_MESSAGE_BOXES");
    // Unset, empty or starting with 0 leaves the choice to the display check below.
    if (off && off[0] && off[0] != '0') return false;
    return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
}();
}  // namespace

void SetMessageBoxesEnabled(bool enabled) { g_boxes_enabled = enabled; }
bool MessageBoxesEnabled() { return g_boxes_enabled; }

// The text is printed first, so it is there even if the box cannot open. The box holds the caller
// until it is closed.
void ShowErrorBox(const std::string& text, const std::string& caption) {
    std::cerr << (caption.empty() ? std::string() : caption + ": ") << text << std::endl;
    if (!g_boxes_enabled) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption.c_str(), text.c_str(), nullptr);
}

// ---- time ------------------------------------------------------------------

uint32_t GetTickMs() {
    using namespace std::chrono;
    // Cut to 32 bits, the count wraps after about 49.7 days. Unsigned subtraction still gives the
    // right gap across one wrap. The starting point is arbitrary, so only differences mean
    // anything.
    return static_cast<uint32_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void SleepMs(int ms) {
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

LocalTime GetLocalTime() {
    std::time_t now = std::time(nullptr);
    std::tm tm = {};
    localtime_r(&now, &tm);
    // The C library counts years from 1900 and months from 0; the weekday is passed on as it is, 0
    // being Sunday.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_wday,
            tm.tm_hour, tm.tm_min, tm.tm_sec};
}

// ---- files of the program ----------------------------------------------------

std::string ExecutableDir() {
    char buf[4096];
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof(buf) - 1);
    if (n <= 0) return "./";
    // readlink adds no terminating zero, so the length comes from n.
    std::string path(buf, static_cast<size_t>(n));
    size_t slash = path.rfind('/');
    // The slash is kept so that a file name can be appended directly: "/opt/game/bin" gives
    // "/opt/game/".
    return slash == std::string::npos ? "./" : path.substr(0, slash + 1);
}

// ---- text ------------------------------------------------------------------

std::u16string FromUtf8(const std::string& text) {
    std::u16string out;
    // Enough for any input: no sequence gives more units than it has bytes.
    out.reserve(text.size());
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        unsigned c = s[i];
        // The lead byte's top bits tell how many bytes follow; -1 marks a stray continuation byte
        // or an impossible lead.
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        if (extra < 0) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // E2 82 AC starts with 2, becomes 0x82 after the second byte and 0x20AC after the third.
        uint32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
        size_t j = 1;
        for (; j <= static_cast<size_t>(extra); ++j) {
            if (i + j >= n || (s[i + j] & 0xC0) != 0x80) break;
            cp = (cp << 6) | (s[i + j] & 0x3F);
        }
        if (j <= static_cast<size_t>(extra)) {  // truncated sequence
            out.push_back(0xFFFD);
            // Skips the lead and the continuation bytes that did fit. The byte that broke the
            // sequence is read again as a new lead, so a valid character after it survives.
            i += j;
            continue;
        }
        // The least value each length may carry. C0 80 decodes to 0, below 0x80, and is refused as
        // overlong.
        static const uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(0xFFFD);
        } else if (cp >= 0x10000) {
            // 0x1F600 leaves 0xF600, which splits into D83D and DE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

std::string ToUtf8(const std::u16string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        uint32_t cp = text[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            // Joins a surrogate pair, the reverse of FromUtf8: D83D DE00 gives 0x1F600, written
            // below as F0 9F 98 80.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = 0xFFFD;  // a lone surrogate
        }
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

void InitLocale() {
    // Where C.UTF-8 is not installed, the user's own locale decides the character set.
    if (!std::setlocale(LC_CTYPE, "C.UTF-8")) std::setlocale(LC_CTYPE, "");
    // Keeps the decimal point a dot in printf and strtod, whatever the user's language.
    std::setlocale(LC_NUMERIC, "C");
}

}  // namespace platform
