#include "engine/tern_sandbox.h"

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/os.h"

namespace tern_engine {
namespace Lua {

namespace {

struct Budget {
    size_t used = 0;
    size_t limit = 0;
    long instructions_left = 0;
};

// Budget of the sandbox interpreter, reached from its hooks and allocator.
Budget* g_budget = nullptr;

void* BudgetAlloc(void* ud, void* ptr, size_t old_size, size_t new_size) {
    auto* budget = static_cast<Budget*>(ud);
    if (new_size == 0) {
        std::free(ptr);
        budget->used -= old_size;
        return nullptr;
    }
    if (new_size > old_size && budget->used + (new_size - old_size) > budget->limit) return nullptr;
    void* p = std::realloc(ptr, new_size);
    if (p) budget->used = budget->used - old_size + new_size;
    return p;
}

const int kHookEvery = 1000;

void CountHook(lua_State* L, lua_Debug*) {
    if (!g_budget) return;
    g_budget->instructions_left -= kHookEvery;
    if (g_budget->instructions_left < 0) luaL_error(L, "the file runs too long");
}

int SandboxPanic(lua_State* L) { return 0; }

// What copying out may cost. Tables that share a table are copied once per
// reference, so a small file can stand for an exponential amount of data:
// every copied value counts against a budget, at about what it takes in
// the target.
struct CopyBudget {
    size_t left = 0;
    bool overrun = false;

    bool Take(size_t bytes) {
        if (overrun || bytes > left) {
            overrun = true;
            return false;
        }
        left -= bytes;
        return true;
    }
};

const size_t kCopiedValueCost = 40;
const size_t kCopiedTableCost = 64;

// Copies the value at the top of `from` onto `to`; other types become nil,
// and so does everything once the budget is spent.
void CopyValue(lua_State* from, lua_State* to, int depth, CopyBudget& budget) {
    if (!lua_checkstack(to, 3) || !lua_checkstack(from, 3) || !budget.Take(kCopiedValueCost)) {
        lua_pushnil(to);
        return;
    }
    switch (lua_type(from, -1)) {
        case LUA_TBOOLEAN:
            lua_pushboolean(to, lua_toboolean(from, -1));
            break;
        case LUA_TNUMBER:
            lua_pushnumber(to, lua_tonumber(from, -1));
            break;
        case LUA_TSTRING: {
            size_t len = 0;
            const char* s = lua_tolstring(from, -1, &len);
            if (!budget.Take(len)) {
                lua_pushnil(to);
                break;
            }
            lua_pushlstring(to, s, len);
            break;
        }
        case LUA_TTABLE:
            if (depth <= 0 || !budget.Take(kCopiedTableCost)) {  // deeper than any data of ours, or a cycle
                lua_pushnil(to);
                break;
            }
            lua_newtable(to);
            lua_pushnil(from);
            while (!budget.overrun && lua_next(from, -2) != 0) {
                const int kt = lua_type(from, -2);
                // A NaN key would make rawset raise outside any protected call.
                const bool nan_key = kt == LUA_TNUMBER && lua_tonumber(from, -2) != lua_tonumber(from, -2);
                if (!nan_key && (kt == LUA_TNUMBER || kt == LUA_TSTRING || kt == LUA_TBOOLEAN)) {
                    lua_pushvalue(from, -2);
                    CopyValue(from, to, 0, budget);  // the key
                    lua_pop(from, 1);
                    CopyValue(from, to, depth - 1, budget);  // the value
                    if (lua_isnil(to, -2)) {
                        lua_pop(to, 2);  // a key past the budget
                    } else {
                        lua_rawset(to, -3);
                    }
                }
                lua_pop(from, 1);
            }
            if (budget.overrun) lua_pop(from, 1);  // the key lua_next would have taken
            break;
        default:
            lua_pushnil(to);
    }
}

bool ReadWholeFile(const std::string& path, long max_bytes, std::string* text, std::string* error) {
    FILE* f = platform::OpenFile(path, "rb");
    if (!f) {
        *error = "cannot open " + path;
        return false;
    }
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) {
        text->append(buf, n);
        if (static_cast<long>(text->size()) > max_bytes) {
            std::fclose(f);
            *error = path + ": the file is too large";
            return false;
        }
    }
    std::fclose(f);
    return true;
}

}  // namespace

bool RunDataText(const std::string& text, const std::string& name, const std::string& global_name,
                 lua_State* target, std::string* error, const SandboxLimits& limits) {
    lua_pushnil(target);
    lua_setfield(target, LUA_GLOBALSINDEX, global_name.c_str());
    if (!text.empty() && text[0] == LUA_SIGNATURE[0]) {
        *error = name + ": precompiled chunks are not accepted";
        return false;
    }
    Budget budget;
    budget.limit = limits.max_memory_bytes;
    budget.instructions_left = limits.max_instructions;
    lua_State* L = lua_newstate(BudgetAlloc, &budget);
    if (!L) {
        *error = "no interpreter for " + name;
        return false;
    }
    lua_atpanic(L, SandboxPanic);
    Budget* outer = g_budget;
    g_budget = &budget;
    lua_sethook(L, CountHook, LUA_MASKCOUNT, kHookEvery);
    const std::string chunk_name = "@" + name;
    bool ok = luaL_loadbuffer(L, text.data(), text.size(), chunk_name.c_str()) == 0 &&
              lua_pcall(L, 0, 0, 0) == 0;
    lua_sethook(L, nullptr, 0, 0);
    g_budget = outer;
    if (!ok) {
        const char* msg = lua_tostring(L, -1);
        *error = msg ? msg : "not enough memory";
    } else {
        lua_getfield(L, LUA_GLOBALSINDEX, global_name.c_str());
        CopyBudget copy;
        copy.left = limits.max_copied_bytes;
        CopyValue(L, target, limits.max_table_depth, copy);
        if (copy.overrun) {
            // Whatever was copied goes: an overrun is a broken file.
            lua_pop(target, 1);
            lua_pushnil(target);
            *error = name + ": the file's data is too large";
            ok = false;
        }
        lua_setfield(target, LUA_GLOBALSINDEX, global_name.c_str());
    }
    lua_close(L);
    return ok;
}

bool RunDataFile(const std::string& path, const std::string& global_name, lua_State* target,
                 std::string* error, const SandboxLimits& limits) {
    std::string text;
    if (!ReadWholeFile(path, limits.max_file_bytes, &text, error)) {
        lua_pushnil(target);
        lua_setfield(target, LUA_GLOBALSINDEX, global_name.c_str());
        return false;
    }
    return RunDataText(text, path, global_name, target, error, limits);
}

}  // namespace Lua
}  // namespace tern_engine
