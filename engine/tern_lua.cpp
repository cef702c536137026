/*
 * Runs Lua chunks and reads their data through handles on stack slots. A State opens its
 * interpreter at first use; GetGlobal, GetField and GetIndex push a value and wrap its slot, and
 * the copies of a handle form a ring whose last member frees the slot. A wrong shape or a full
 * stack throws Error, while a failing chunk is logged and returns 1. Handles must be gone before
 * their State closes, because releasing a slot still works on the interpreter's stack.
 */
#include "engine/tern_lua.h"

extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}

#include <atomic>
#include <cmath>
#include <limits>

#include "engine/tern_log.h"
#include "engine/tern_sandbox.h"
#include "platform/os.h"

namespace tern_engine {
namespace Lua {

namespace {
// Slots released below the top hold this value until the slots above go.
const char kReleaseMarker = 0;

// Outlives the catch: the text stays until the next throw replaces it.
std::string g_error_context;

[[noreturn]] void Throw(const std::string& context) {
    g_error_context = context;
    throw Error();
}

const char* TypeName(lua_State* L, int index) { return lua_typename(L, lua_type(L, index)); }

// The text in what becomes part of the format string, so it must be free of % signs; source and
// message go in as arguments and may hold them.
void LogScriptError(const char* what, const std::string& source, const std::string& message) {
    LogFormat(LOG_ERROR, "tern_lua", __LINE__,
              boost::format(std::string("can't do lua ") + what + " [%1%]. error: %2%") % source % message);
}

// The error text on the stack top, popped.
std::string PopMessage(lua_State* L) {
    // lua_tostring gives null for an error value that is neither a string nor a number. The text
    // is copied before the pop, after which Lua may free it.
    const char* msg = lua_tostring(L, -1);
    std::string text = msg ? msg : "(error object is not a string)";
    lua_pop(L, 1);
    return text;
}
}  // namespace

const std::string& LastErrorContext() { return g_error_context; }

void RaiseDataError(const std::string& context) { Throw(context); }

// ---- State ---------------------------------------------------------------

namespace {
// Atomic: a program may run scripts of its own on a worker (SetWindowOpeningWork).
std::atomic<unsigned long> g_script_generation{0};

lua_State* NewInterpreter() {
    ++g_script_generation;
    lua_State* L = luaL_newstate();
    if (!L) Throw("a new interpreter");
    luaL_openlibs(L);
    lua_atpanic(L, OnPanic);
    return L;
}
}  // namespace

// Made on first use: a program may keep many states as globals (made
// before main), most of them unused at its start.
State::State() : L_(nullptr) {}

State::~State() { Close(); }

unsigned long ScriptGeneration() { return g_script_generation; }

// Calling it again, or destroying the state afterwards, finds a null pointer and only moves the
// generation on.
void State::Close() {
    ++g_script_generation;
    if (L_) lua_close(L_);
    L_ = nullptr;
}

lua_State* State::Handle() const {
    if (!L_) L_ = NewInterpreter();
    return L_;
}

// A missing global gives a handle on nil rather than an error; reading a field of that handle is
// what throws.
StackValue State::GetGlobal(const std::string& name) {
    Handle();
    if (!lua_checkstack(L_, 1)) Throw("global [" + name + "]: stack full");
    lua_getfield(L_, LUA_GLOBALSINDEX, name.c_str());
    return StackValue(L_, lua_gettop(L_));
}

int State::DoFile(const std::string& path) {
    Handle();
    const std::string file = platform::NormalizePath(path);
    // Moved on before the run as well, so that code called from the chunk does not trust values
    // cached earlier.
    ++g_script_generation;
    // A failed load skips the call. Either failure leaves one error value on the stack, which
    // PopMessage takes off; a successful run asks for no results, so the stack height is unchanged
    // in both cases.
    const bool ran = luaL_loadfile(L_, file.c_str()) == 0 && lua_pcall(L_, 0, 0, 0) == 0;
    ++g_script_generation;  // what was read while it ran may be stale too
    if (ran) return 0;
    LogScriptError("file", path, PopMessage(L_));
    return 1;
}

int State::DoString(const std::string& script) {
    Handle();
    ++g_script_generation;
    const bool ran = luaL_loadstring(L_, script.c_str()) == 0 && lua_pcall(L_, 0, 0, 0) == 0;
    ++g_script_generation;
    if (ran) return 0;
    LogScriptError("string", script, PopMessage(L_));
    return 1;
}

int State::DoDataFile(const std::string& path, const std::string& global_name) {
    std::string error;
    ++g_script_generation;
    // The error arrives as text and not on the Lua stack, so there is nothing to pop here.
    const bool ok = RunDataFile(platform::NormalizePath(path), global_name, Handle(), &error);
    ++g_script_generation;
    if (ok) return 0;
    LogScriptError("file", path, error);
    return 1;
}

// Built at the first call, so static objects constructed before main can already use it.
State* GetEngineState() {
    static State engine;
    return &engine;
}

// ---- StackValue ------------------------------------------------------------

StackValue::StackValue(lua_State* L, int index) : L_(L), index_(index), prev_(this), next_(this) {}

StackValue::StackValue(const StackValue& other) : L_(other.L_), index_(other.index_), prev_(this), next_(this) {
    Join(other);
}

StackValue& StackValue::operator=(const StackValue& other) {
    // Self-assignment has to stop here: Leave would release the slot of a lone handle before it
    // could join again.
    if (this == &other || (L_ == other.L_ && index_ == other.index_)) return *this;
    // Must come first, while L_ and index_ still name the old slot that may need releasing.
    Leave();
    L_ = other.L_;
    index_ = other.index_;
    Join(other);
    return *this;
}

StackValue::~StackValue() { Leave(); }

// Links this in between other and its successor. If other was alone, its successor is itself, and
// the two end up pointing at each other both ways. The links are mutable because copying changes
// the const source.
void StackValue::Join(const StackValue& other) {
    prev_ = &other;
    next_ = other.next_;
    other.next_->prev_ = this;
    other.next_ = this;
}

// A handle that is its own successor is the last one on the slot. Afterwards it is a ring of one
// again, ready for Join.
void StackValue::Leave() {
    if (next_ == this) ReleaseSlot();
    next_->prev_ = prev_;
    prev_->next_ = next_;
    prev_ = next_ = this;
}

// Lua can only shrink its stack from the top, so a slot with others above it is marked and waits.
// With slots 1, 2 and 3 in use, releasing 2 leaves a marker there; releasing 3 then drops both and
// the top becomes 1. An index outside the current stack is left alone.
void StackValue::ReleaseSlot() {
    if (index_ < 1 || index_ > lua_gettop(L_)) return;
    // Replacing the value keeps the stack height, so the slot index stays valid.
    lua_pushlightuserdata(L_, const_cast<char*>(&kReleaseMarker));
    lua_replace(L_, index_);
    int top = lua_gettop(L_);
    // The address is compared as well as the type, so light user data of other origin is not taken
    // for a marker.
    while (top > 0 && lua_type(L_, top) == LUA_TLIGHTUSERDATA &&
           lua_touserdata(L_, top) == &kReleaseMarker) {
        --top;
    }
    lua_settop(L_, top);
}

StackValue StackValue::Wrap() const { return StackValue(L_, lua_gettop(L_)); }

// Checks before anything is pushed, so the stack is unchanged when it throws. One free slot is
// enough, as lua_gettable puts the value in the place of the key.
void StackValue::CheckTable(const char* what, const std::string& key) const {
    if (lua_type(L_, index_) != LUA_TTABLE) {
        Throw(std::string(what) + " [" + key + "] of a " + TypeName(L_, index_) + " value");
    }
    if (!lua_checkstack(L_, 1)) Throw(std::string(what) + " [" + key + "]: stack full");
}

StackValue StackValue::GetIndex(int index) const {
    CheckTable("index", std::to_string(index));
    lua_pushnumber(L_, index);
    // index_ counts from the bottom of the stack, so the pushed key does not shift it.
    lua_gettable(L_, index_);
    return Wrap();
}

// In v["a"]["b"] the slot of a can be released while b still sits above it; it then stays as a
// marker until b goes.
StackValue StackValue::GetField(const std::string& key) const {
    CheckTable("field", key);
    lua_pushstring(L_, key.c_str());
    lua_gettable(L_, index_);
    return Wrap();
}

// What Lua cannot read as a number gives 0, the string "12" gives 12, and fractions are cut toward
// zero: -2.7 becomes -2.
int StackValue::ToInt() const {
    const double d = lua_tonumber(L_, index_);
    // Out-of-range numbers would be undefined as an int: saturate them.
    if (std::isnan(d)) return 0;
    if (d >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (d <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(d);
}

double StackValue::ToFloat() const { return lua_tonumber(L_, index_); }

// Differs from Lua's own truth: the number 0 is false, and so are tables and non-numeric strings,
// for which lua_tonumber gives 0.
bool StackValue::ToBool() const {
    if (lua_type(L_, index_) == LUA_TBOOLEAN) return lua_toboolean(L_, index_) != 0;
    return lua_tonumber(L_, index_) != 0;
}

std::string StackValue::ToString() const {
    const int t = lua_type(L_, index_);
    if (t != LUA_TSTRING && t != LUA_TNUMBER) return {};
    // lua_tolstring turns a number slot into a string in place: convert a copy.
    if (!lua_checkstack(L_, 1)) return {};
    lua_pushvalue(L_, index_);
    size_t len = 0;
    const char* s = lua_tolstring(L_, -1, &len);
    // Built with the length, so zero bytes inside the text survive, and copied before the pop
    // gives up the Lua string.
    std::string text(s ? s : "", s ? len : 0);
    lua_pop(L_, 1);
    return text;
}

int StackValue::Length() const { return static_cast<int>(lua_objlen(L_, index_)); }

int StackValue::Type() const { return lua_type(L_, index_); }

std::vector<std::string> StackValue::Keys() const {
    std::vector<std::string> keys;
    if (lua_type(L_, index_) != LUA_TTABLE || !lua_checkstack(L_, 3)) return keys;
    lua_pushnil(L_);
    // lua_next swaps the key for the next key and value, and at the end takes the key and pushes
    // nothing, so the loop leaves the stack as it found it.
    while (lua_next(L_, index_) != 0) {
        lua_pop(L_, 1);  // the value
        const int t = lua_type(L_, -1);
        if (t == LUA_TSTRING || t == LUA_TNUMBER) {
            lua_pushvalue(L_, -1);  // converting a number key in place would break next
            size_t len = 0;
            const char* s = lua_tolstring(L_, -1, &len);
            keys.emplace_back(s, len);
            lua_pop(L_, 1);
        }
    }
    return keys;
}

std::vector<std::pair<double, double>> StackValue::NumberEntries() const {
    std::vector<std::pair<double, double>> entries;
    if (lua_type(L_, index_) != LUA_TTABLE || !lua_checkstack(L_, 3)) return entries;
    lua_pushnil(L_);
    while (lua_next(L_, index_) != 0) {
        // Types are compared without conversion: a value "5" is skipped here, though ToFloat would
        // read it as 5.
        if (lua_type(L_, -2) == LUA_TNUMBER && lua_type(L_, -1) == LUA_TNUMBER) {
            entries.emplace_back(lua_tonumber(L_, -2), lua_tonumber(L_, -1));
        }
        lua_pop(L_, 1);  // the value; the key stays for next
    }
    return entries;
}

// ---- readers ---------------------------------------------------------------

void ReadVector(hgeVector& out, const StackValue& v) {
    // A non-table throws Error from GetIndex, while a missing component reads as 0.
    out.x = static_cast<float>(v.GetIndex(1).ToFloat());
    out.y = static_cast<float>(v.GetIndex(2).ToFloat());
}

void ReadString(std::string& out, const StackValue& v) { out = v.ToString(); }

// Components come in the order a, r, g, b. For { 0, 256, 0, 0 } the word is 0x01000000, so the
// excess of red ends up as alpha 1.
void ReadColor(ColorRGBA& out, const StackValue& v) {
    const int a = v.GetIndex(1).ToInt();
    const int r = v.GetIndex(2).ToInt();
    const int g = v.GetIndex(3).ToInt();
    const int b = v.GetIndex(4).ToInt();
    // Added, not masked: a component outside 0..255 carries into its neighbour.
    const uint32_t word = ((static_cast<uint32_t>(a) * 256u + static_cast<uint32_t>(r)) * 256u +
                           static_cast<uint32_t>(g)) * 256u + static_cast<uint32_t>(b);
    out.SetARGB(word);
}

// Lua calls this for an error outside a protected call and ends the process once it returns, so
// the log line is the last trace of the cause.
int OnPanic(lua_State* L) {
    const char* msg = lua_tostring(L, -1);
    Log(LOG_ERROR, "tern_lua", __LINE__, msg ? msg : "lua panic");
    return 0;
}

}  // namespace Lua
}  // namespace tern_engine
