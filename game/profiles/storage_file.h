// Reading and writing the player's files in the storage folder without
// trusting them and without losing them.
//
// A write goes to a temporary file that is synced and renamed over the old
// one, and the version it replaces is kept as "<name>.bak". A read runs the
// file as plain data (no libraries, bounded time and memory); when the file
// does not run, or the reader finds it lacks data, it is renamed aside as
// "<name>.broken" (numbered when that exists) and the backup is tried.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tern_engine {
namespace Lua {
class State;
}
}  // namespace tern_engine

namespace game {

// The path of a file in the storage folder.
std::string StoragePath(const std::string& file_name);

// False, after an Error line, when the file could not be replaced; the old
// file then stays as it was.
bool WriteStorageFile(const std::string& file_name, const std::string& text);

// Runs the file and hands `read` a state whose globals are the file's values
// of `globals`. `read` may raise Lua::Error on data of the wrong shape; the
// file then counts as broken. True when the file or its backup was read;
// false leaves whatever `read` filled to be thrown away.
bool ReadStorageFile(const std::string& file_name, const std::vector<std::string>& globals,
                     const std::function<void(tern_engine::Lua::State&)>& read);

}  // namespace game
