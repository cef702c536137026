// Reading and writing the files of the storage folder (settings, player
// files) without trusting them and without losing them.
//
// A write goes to a temporary file that is synced and renamed over the old
// one, and the version it replaces is kept as "<name>.bak". A read runs the
// file as plain data (no libraries, bounded time and memory); when the file
// does not run, is too large, cannot be read, or the reader finds data of
// the wrong shape, it is renamed aside as "<name>.broken" (numbered when
// that exists) and the backup is tried. Nothing is written that the reader
// would refuse, so one bad save never blocks the next.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace tern_engine {

namespace Lua {
class State;
class StackValue;
}  // namespace Lua

// The largest file the reader takes.
long MaxStorageFileBytes();
// The longest text a stored value may hold; longer ones are cut.
const size_t kMaxStoredTextBytes = 256;

// The path of a file in the storage folder.
std::string StoragePath(const std::string& file_name);

// Why a write failed, in the words a player is told.
enum class StorageFault {
    None,
    DiskFull,     // no space left (or the user's quota is used up)
    NotWritable,  // the folder or the file may not be written
    Other,
};
// The fault of a failed write's errno.
StorageFault StorageFaultOf(int error_number);

// False, after an Error line, when the file could not be replaced (the old
// file then stays as it was) or the text is larger than the reader takes;
// `fault`, when given, then says why.
bool WriteStorageFile(const std::string& file_name, const std::string& text, StorageFault* fault = nullptr);

// What a read did besides reading.
struct StorageReadReport {
    bool from_backup = false;            // the file could not be read; its backup was
    std::vector<std::string> set_aside;  // the paths renamed aside, each as it was called before
    std::vector<std::string> aside_as;   // and the name each one has now
};

// Runs the file and hands `read` a state whose globals are the file's values
// of `globals`. `read` may raise Lua::Error on data of the wrong shape; the
// file then counts as broken. True when the file or its backup was read;
// false leaves whatever `read` filled to be thrown away.
bool ReadStorageFile(const std::string& file_name, const std::vector<std::string>& globals,
                     const std::function<void(Lua::State&)>& read, StorageReadReport* report = nullptr);

// Reads the file at `path` as ReadStorageFile does, and nothing else: no
// backup is tried and nothing is set aside, whatever the file holds. For a
// second look at a backup or at a file set aside.
bool PeekStorageFile(const std::string& path, const std::vector<std::string>& globals,
                     const std::function<void(Lua::State&)>& read);

// Strict readers of stored values, named `what` in messages. Nil reads as 0,
// false or the empty text; a value of another type raises Lua::Error.
// Numbers may be written as text, and flags as numbers.
int StoredInt(const Lua::StackValue& value, const std::string& what);
bool StoredFlag(const Lua::StackValue& value, const std::string& what);
// Text past max_bytes is cut at a character boundary, after a Warning.
std::string StoredText(const Lua::StackValue& value, const std::string& what,
                       size_t max_bytes = kMaxStoredTextBytes);

}  // namespace tern_engine
