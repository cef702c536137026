// Running files that users can edit (settings, saves) without trusting them.
#pragma once

#include <string>

struct lua_State;

namespace tern_engine {
namespace Lua {

struct SandboxLimits {
    long max_file_bytes = 16 * 1024 * 1024;
    long max_instructions = 20 * 1000 * 1000;
    size_t max_memory_bytes = 64 * 1024 * 1024;
    int max_table_depth = 64;
    // What copying the result out may take, counted as the target's memory.
    size_t max_copied_bytes = 32 * 1024 * 1024;
};

// Runs the file as a text chunk in a throwaway interpreter that has no
// library at all, then copies the plain data (numbers, strings, booleans and
// tables of them) of its global `global_name` into the global of the same
// name in `target`; that global becomes nil when the file set none. Returns
// false with the reason in *error when the file is missing, precompiled,
// broken, or exceeds a limit; the target global is nil then too.
bool RunDataFile(const std::string& path, const std::string& global_name, lua_State* target,
                 std::string* error, const SandboxLimits& limits = SandboxLimits());

// The same for a chunk given as text (name is used in messages).
bool RunDataText(const std::string& text, const std::string& name, const std::string& global_name,
                 lua_State* target, std::string* error, const SandboxLimits& limits = SandboxLimits());

}  // namespace Lua
}  // namespace tern_engine
