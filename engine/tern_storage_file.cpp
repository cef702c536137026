#include "engine/tern_storage_file.h"

#include <algorithm>
#include <cerrno>

extern "C" {
#include <lua.h>
}

#include <cstdio>
#include <cstring>

#include "engine/tern_core.h"
#include "engine/tern_log.h"
#include "engine/tern_lua.h"
#include "engine/tern_sandbox.h"
#include "platform/os.h"

namespace tern_engine {

namespace {

const char kSource[] = "tern_storage_file";

// The table in which the wrapped file hands out its values.
const char kCollector[] = "__storage_values";

enum class ReadOutcome { Read, Missing, Broken };
enum class BytesOutcome { Read, TooLarge, Failed };

BytesOutcome ReadBytes(const std::string& path, std::string* out) {
    FILE* f = platform::OpenFile(path, "rb");
    if (!f) return BytesOutcome::Failed;
    const long limit = MaxStorageFileBytes();
    char buf[16384];
    size_t n;
    BytesOutcome outcome = BytesOutcome::Read;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) {
        out->append(buf, n);
        if (static_cast<long>(out->size()) > limit) {
            outcome = BytesOutcome::TooLarge;
            break;
        }
    }
    if (outcome == BytesOutcome::Read && std::ferror(f)) outcome = BytesOutcome::Failed;
    std::fclose(f);
    return outcome;
}

// The sandbox hands out one global, and these files assign many: run the
// file as the body of a function (so that a trailing `return` still runs)
// and gather the wanted globals into one table afterwards.
std::string WrapForCollecting(const std::string& text, const std::vector<std::string>& globals) {
    std::string chunk = "local __file = function(...) ";
    chunk += text;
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
            lua_getfield(L, -1, g.c_str());
            lua_setfield(L, LUA_GLOBALSINDEX, g.c_str());
        }
    }
    lua_pop(L, 1);
    lua_pushnil(L);
    lua_setfield(L, LUA_GLOBALSINDEX, kCollector);
}

// Every file the game writes holds at least one value: an empty one (a
// write cut short by a full disk or a crash of another program) is no
// file of defaults.
bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

ReadOutcome TryRead(const std::string& path, const std::vector<std::string>& globals,
                    const std::function<void(Lua::State&)>& read, std::string* error) {
    if (!platform::FileExists(path)) {
        *error = "cannot open " + path;
        return ReadOutcome::Missing;
    }
    std::string text;
    switch (ReadBytes(path, &text)) {
        case BytesOutcome::Read:
            break;
        case BytesOutcome::TooLarge:
            *error = path + ": the file is too large";
            return ReadOutcome::Broken;
        case BytesOutcome::Failed:
            *error = "cannot read " + path;
            return ReadOutcome::Broken;
    }
    if (IsBlank(text)) {
        *error = path + ": the file is empty";
        return ReadOutcome::Broken;
    }
    Lua::State lua;
    if (!Lua::RunDataText(WrapForCollecting(text, globals), path, kCollector, lua.Handle(), error)) {
        return ReadOutcome::Broken;
    }
    SpreadGlobals(lua, globals);
    try {
        read(lua);
    } catch (const Lua::Error&) {
        *error = "data of the wrong shape: " + Lua::LastErrorContext();
        return ReadOutcome::Broken;
    }
    return ReadOutcome::Read;
}

// Renames a file aside, so that the next save neither replaces it nor is
// blocked by it. Its new path, or empty when it could not be moved.
std::string KeepAside(const std::string& path, StorageReadReport* report = nullptr) {
    const std::string from = platform::NormalizePath(path);
    for (int n = 1; n <= 1000; ++n) {
        const std::string to = from + ".broken" + (n > 1 ? std::to_string(n) : std::string());
        if (platform::FileExists(to)) continue;
        if (platform::RenameFile(from, to)) {
            LogFormat(LOG_WARNING, kSource, __LINE__,
                      boost::format("kept the broken file [%1%] as [%2%]") % path % to);
            if (report) {
                report->set_aside.push_back(path);
                report->aside_as.push_back(to);
            }
            return to;
        }
        break;
    }
    LogFormat(LOG_ERROR, kSource, __LINE__, boost::format("can't keep the broken file [%1%] aside") % path);
    return {};
}

// Whether a file's text is one the reader could take at all: not empty and
// running as data. Only such a text may become the backup.
bool MayBeBackup(const std::string& text, const std::string& path) {
    if (IsBlank(text)) return false;
    Lua::State lua;
    std::string error;
    return Lua::RunDataText(WrapForCollecting(text, {}), path, kCollector, lua.Handle(), &error);
}

void LogReadFailure(const std::string& path, const std::string& error) {
    LogFormat(LOG_ERROR, kSource, __LINE__, boost::format("can't do lua file [%1%]. error: %2%") % path % error);
}

[[noreturn]] void WrongType(const Lua::StackValue& value, const std::string& what, const char* wanted) {
    Lua::RaiseDataError(what + ": " + wanted + " expected, got a " + lua_typename(value.Handle(), value.Type()) +
                        " value");
}

// The length of the longest prefix of at most max_bytes that ends on a
// character boundary of UTF-8.
size_t CutPoint(const std::string& text, size_t max_bytes) {
    size_t cut = max_bytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return cut;
}

}  // namespace

long MaxStorageFileBytes() { return Lua::SandboxLimits().max_file_bytes; }

std::string StoragePath(const std::string& file_name) { return GetStorageDir() + "/" + file_name; }

StorageFault StorageFaultOf(int error_number) {
    switch (error_number) {
        case ENOSPC:
        case EDQUOT:
            return StorageFault::DiskFull;
        case EROFS:
        case EACCES:
        case EPERM:
        case ENOENT:
        case ENOTDIR:
            return StorageFault::NotWritable;
        default:
            return StorageFault::Other;
    }
}

bool WriteStorageFile(const std::string& file_name, const std::string& text, StorageFault* fault) {
    if (fault) *fault = StorageFault::None;
    const std::string path = StoragePath(file_name);
    if (static_cast<long>(text.size()) > MaxStorageFileBytes()) {
        LogFormat(LOG_ERROR, kSource, __LINE__,
                  boost::format("not writing [%1%]: %2% bytes are more than the reader takes") % path % text.size());
        if (fault) *fault = StorageFault::Other;
        return false;
    }
    if (platform::FileExists(path)) {
        std::string previous;
        if (ReadBytes(path, &previous) == BytesOutcome::Read && MayBeBackup(previous, path)) {
            if (!platform::WriteFileAtomically(path + ".bak", previous)) {
                LogFormat(LOG_WARNING, kSource, __LINE__, boost::format("can't keep a backup of [%1%]") % path);
            }
        } else {
            // What cannot be read cannot be the backup (it would replace a
            // good one), nor may it block every later save: it goes aside,
            // as a broken file would.
            KeepAside(path);
        }
    }
    int error = 0;
    if (platform::WriteFileAtomically(path, text, &error)) return true;
    LogFormat(LOG_ERROR, kSource, __LINE__,
              boost::format("can't open file [%1%] for writing: %2%") % path % std::strerror(error));
    if (fault) *fault = StorageFaultOf(error);
    return false;
}

bool ReadStorageFile(const std::string& file_name, const std::vector<std::string>& globals,
                     const std::function<void(Lua::State&)>& read, StorageReadReport* report) {
    const std::string path = StoragePath(file_name);
    std::string error;
    ReadOutcome outcome = TryRead(path, globals, read, &error);
    if (outcome == ReadOutcome::Read) return true;
    LogReadFailure(path, error);
    if (outcome == ReadOutcome::Broken) KeepAside(path, report);

    const std::string backup = path + ".bak";
    if (!platform::FileExists(backup)) return false;
    outcome = TryRead(backup, globals, read, &error);
    if (outcome == ReadOutcome::Read) {
        LogFormat(LOG_WARNING, kSource, __LINE__, boost::format("read [%1%] from its backup [%2%]") % path % backup);
        if (report) report->from_backup = true;
        return true;
    }
    LogReadFailure(backup, error);
    if (outcome == ReadOutcome::Broken) KeepAside(backup, report);
    return false;
}

bool PeekStorageFile(const std::string& path, const std::vector<std::string>& globals,
                     const std::function<void(Lua::State&)>& read) {
    std::string error;
    return TryRead(path, globals, read, &error) == ReadOutcome::Read;
}

int StoredInt(const Lua::StackValue& value, const std::string& what) {
    if (value.IsNil()) return 0;
    if (!lua_isnumber(value.Handle(), value.Index())) WrongType(value, what, "a number");
    return value.ToInt();
}

bool StoredFlag(const Lua::StackValue& value, const std::string& what) {
    const int type = value.Type();
    if (type != LUA_TNIL && type != LUA_TBOOLEAN && type != LUA_TNUMBER) WrongType(value, what, "a flag");
    return value.ToBool();
}

std::string StoredText(const Lua::StackValue& value, const std::string& what, size_t max_bytes) {
    if (value.IsNil()) return {};
    const int type = value.Type();
    if (type != LUA_TSTRING && type != LUA_TNUMBER) WrongType(value, what, "a text");
    // Only the kept head of a long string is copied: one string of the size
    // of the file may fill every entry of an array.
    size_t length = 0;
    const char* bytes = type == LUA_TSTRING ? lua_tolstring(value.Handle(), value.Index(), &length) : nullptr;
    std::string text = bytes ? std::string(bytes, std::min(length, max_bytes + 1)) : value.ToString();
    if (!bytes) length = text.size();
    if (length > max_bytes) {
        LogFormat(LOG_WARNING, kSource, __LINE__,
                  boost::format("%1% is %2% bytes long, cut to %3%") % what % length % max_bytes);
        text.resize(CutPoint(text, max_bytes));
    }
    return text;
}

}  // namespace tern_engine
