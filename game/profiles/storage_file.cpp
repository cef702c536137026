/*
 * Keeps Lua data files in the storage folder, writing each with a backup of the version before it
 * and reading it back through a sandboxed Lua state. A read loads the bytes, wraps them so that
 * the wanted globals land in one table, runs the chunk, turns the table's fields back into globals
 * and hands the state to the caller's callback. When the main file fails at one of these steps,
 * the same path is tried on its ".bak"; a file whose contents failed is first renamed out of the
 * way.
 */
#include "game/profiles/storage_file.h"

extern "C" {
#include <lua.h>
}

#include <cstdio>

#include "engine/tern_core.h"
#include "engine/tern_fstreams.h"
#include "engine/tern_log.h"
#include "engine/tern_lua.h"
#include "engine/tern_sandbox.h"
#include "platform/os.h"

namespace game {

using namespace tern_engine;

namespace {

// The table in which the wrapped file hands out its values.
const char kCollector[] = "__storage_values";

// Only Broken leads to a rename: the bytes were read, but the chunk did not run or the callback
// threw Lua::Error. Missing and Unreadable leave the file where it is.
enum class ReadOutcome { Read, Missing, Unreadable, Broken };

bool ReadBytes(const std::string& path, std::string* out) {
    FILE* f = platform::OpenFile(path, "rb");
    if (!f) return false;
    const long limit = Lua::SandboxLimits().max_file_bytes;
    char buf[16384];
    size_t n;
    bool ok = true;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) {
        out->append(buf, n);
        // Checked after each block, so an oversized file stops the loop at most one buffer past
        // the limit; a file of exactly max_file_bytes passes.
        if (static_cast<long>(out->size()) > limit) {
            ok = false;
            break;
        }
    }
    if (std::ferror(f)) ok = false;
    std::fclose(f);
    return ok;
}

// The sandbox hands out one global, and these files assign many: run the
// file as the body of a function (so that a trailing `return` still runs)
// and gather the wanted globals into one table afterwards.
std::string WrapForCollecting(const std::string& text, const std::vector<std::string>& globals) {
    std::string chunk = "local __file = function(...) ";
    chunk += text;
    // The newline keeps a `--` comment on the file's last line from swallowing `end`. With the
    // globals a and b the chunk ends in `__storage_values = { a = a, b = b, }`; a global that was
    // never set is nil and leaves no field.
    chunk += "\nend __file() ";
    chunk += kCollector;
    chunk += " = {";
    for (const std::string& g : globals) chunk += " " + g + " = " + g + ",";
    chunk += " }\n";
    return chunk;
}

// Makes each collected value a global of the reading state.
void SpreadGlobals(Lua::State& lua, const std::vector<std::string>& globals) {
    lua_State* L = lua.Handle();
    lua_getfield(L, LUA_GLOBALSINDEX, kCollector);
    if (lua_istable(L, -1)) {
        for (const std::string& g : globals) {
            // The value is pushed above the table and lua_setfield pops it, so the table is at -1
            // again for the next name.
            lua_getfield(L, -1, g.c_str());
            lua_setfield(L, LUA_GLOBALSINDEX, g.c_str());
        }
    }
    lua_pop(L, 1);
    lua_pushnil(L);
    lua_setfield(L, LUA_GLOBALSINDEX, kCollector);
}

ReadOutcome TryRead(const std::string& path, const std::vector<std::string>& globals,
                    const std::function<void(Lua::State&)>& read, std::string* error) {
    if (!platform::FileExists(path)) {
        *error = "cannot open " + path;
        return ReadOutcome::Missing;
    }
    std::string text;
    if (!ReadBytes(path, &text)) {
        *error = "cannot read " + path + " (or it is too large)";
        return ReadOutcome::Unreadable;
    }
    Lua::State lua;
    if (!Lua::RunDataText(WrapForCollecting(text, globals), path, kCollector, lua.Handle(), error)) {
        return ReadOutcome::Broken;
    }
    SpreadGlobals(lua, globals);
    try {
        // The state is destroyed on return, so the callback must take out what it needs before
        // then. It may have stored some values before it throws, and it can then run a second time
        // on the backup.
        read(lua);
    } catch (const Lua::Error&) {
        *error = "data of the wrong shape: " + Lua::LastErrorContext();
        return ReadOutcome::Broken;
    }
    return ReadOutcome::Read;
}

// Renames a broken file aside, so that the next save cannot replace it.
void KeepAside(const std::string& path) {
    const std::string from = platform::NormalizePath(path);
    for (int n = 1; n <= 1000; ++n) {
        const std::string to = from + ".broken" + (n > 1 ? std::to_string(n) : std::string());
        // Earlier broken files are not overwritten: n = 1 tries ".broken", n = 2 tries ".broken2",
        // and so on up to 1000. A failed rename ends the search instead of trying the next number.
        if (platform::FileExists(to)) continue;
        if (std::rename(from.c_str(), to.c_str()) == 0) {
            LogFormat(LOG_WARNING, "storage_file", __LINE__,
                      boost::format("kept the broken file [%1%] as [%2%]") % path % to);
            return;
        }
        break;
    }
    LogFormat(LOG_ERROR, "storage_file", __LINE__, boost::format("can't keep the broken file [%1%] aside") % path);
}

void LogReadFailure(const std::string& path, const std::string& error) {
    LogFormat(LOG_ERROR, "storage_file", __LINE__,
              boost::format("can't do lua file [%1%]. error: %2%") % path % error);
}

}  // namespace

std::string StoragePath(const std::string& file_name) { return GetStorageDir() + "/" + file_name; }

bool WriteStorageFile(const std::string& file_name, const std::string& text) {
    const std::string path = StoragePath(file_name);
    if (platform::FileExists(path)) {
        std::string previous;
        if (!ReadBytes(path, &previous)) {
            // What cannot be read cannot be kept as a backup: leave it alone.
            LogFormat(LOG_ERROR, "storage_file", __LINE__,
                      boost::format("can't open file [%1%] for writing") % path);
            return false;
        }
        // The old version is copied before the new text is written, and a failed copy does not
        // stop the save. After KeepAside has moved a broken file away there is nothing to copy, so
        // the existing ".bak" survives the next save.
        if (!platform::WriteFileAtomically(path + ".bak", previous)) {
            LogFormat(LOG_WARNING, "storage_file", __LINE__,
                      boost::format("can't keep a backup of [%1%]") % path);
        }
    }
    AtomicFileOutputStream out(path);
    WriteString(out, text);
    return out.Commit();
}

bool ReadStorageFile(const std::string& file_name, const std::vector<std::string>& globals,
                     const std::function<void(Lua::State&)>& read) {
    const std::string path = StoragePath(file_name);
    std::string error;
    ReadOutcome outcome = TryRead(path, globals, read, &error);
    if (outcome == ReadOutcome::Read) return true;
    LogReadFailure(path, error);
    if (outcome == ReadOutcome::Broken) KeepAside(path);

    const std::string backup = path + ".bak";
    // The backup is tried after every kind of failure, a missing main file included.
    if (!platform::FileExists(backup)) return false;
    outcome = TryRead(backup, globals, read, &error);
    if (outcome == ReadOutcome::Read) {
        LogFormat(LOG_WARNING, "storage_file", __LINE__,
                  boost::format("read [%1%] from its backup [%2%]") % path % backup);
        return true;
    }
    LogReadFailure(backup, error);
    if (outcome == ReadOutcome::Broken) KeepAside(backup);
    return false;
}

}  // namespace game
