// The sandboxed runner: run the input as data, write the copied-out value
// as Lua source, run that, and write it again; both texts must agree.
extern "C" {
#include <lua.h>
}

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "engine/tern_lua.h"
#include "engine/tern_lua_writers.h"
#include "engine/tern_sandbox.h"
#include "tests/fuzz/fuzz_setup.h"

using namespace tern_engine;

namespace {

std::string NumberText(double d) {
    if (std::isnan(d)) return "(0/0)";
    if (std::isinf(d)) return d > 0 ? "(1/0)" : "(-1/0)";
    // Lua folds a written -0 into 0; a division it does not fold keeps the sign.
    if (d == 0 && std::signbit(d)) return "(-1/(1/0))";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.17g", d);
    return std::string("(") + buf + ")";
}

// The value on the top of L as Lua source, keys in a fixed order.
std::string Write(lua_State* L) {
    switch (lua_type(L, -1)) {
        case LUA_TBOOLEAN:
            return lua_toboolean(L, -1) ? "true" : "false";
        case LUA_TNUMBER:
            return NumberText(lua_tonumber(L, -1));
        case LUA_TSTRING: {
            size_t len = 0;
            const char* s = lua_tolstring(L, -1, &len);
            return QuoteLuaString(std::string(s, len));
        }
        case LUA_TTABLE: {
            std::vector<std::pair<std::string, std::string>> entries;
            lua_pushnil(L);
            while (lua_next(L, -2) != 0) {
                const std::string value = Write(L);
                lua_pop(L, 1);
                lua_pushvalue(L, -1);  // writing a number key must not convert it in place
                const std::string key = Write(L);
                lua_pop(L, 1);
                entries.emplace_back(key, value);
            }
            std::sort(entries.begin(), entries.end());
            std::string text = "{";
            for (const auto& e : entries) text += "[" + e.first + "]=" + e.second + ",";
            return text + "}";
        }
        default:
            return "nil";
    }
}

std::string Run(const std::string& text, const Lua::SandboxLimits& limits, bool* ok) {
    Lua::State target;
    std::string error;
    *ok = Lua::RunDataText(text, "data.lua", "DATA", target.Handle(), &error, limits);
    lua_getfield(target.Handle(), LUA_GLOBALSINDEX, "DATA");
    fuzz::Check(*ok || lua_isnil(target.Handle(), -1), "a failed run leaves nothing behind");
    return Write(target.Handle());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Lua::SandboxLimits tight;
    tight.max_instructions = 1000 * 1000;
    tight.max_memory_bytes = 4 * 1024 * 1024;
    // Shared tables copy out once per reference: a few lines may stand for
    // the whole budget, which then takes seconds to write and run again.
    tight.max_copied_bytes = 4 * 1024 * 1024;
    bool ok = false;
    const std::string first = Run(std::string(reinterpret_cast<const char*>(data), size), tight, &ok);
    if (!ok) return 0;
    const std::string second = Run("DATA = " + first, Lua::SandboxLimits(), &ok);
    fuzz::Check(ok, "the copied data runs again");
    fuzz::Check(second == first, "the copied data reads back as it was written");
    return 0;
}
