// The thin Lua 5.1 binding every engine service and game module reads its
// data through: interpreters, handles on stack slots, and readers for the
// shapes that recur in descriptor tables.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/tern_color.h"
#include "engine/tern_math.h"

struct lua_State;

namespace tern_engine {
namespace Lua {

// Thrown when data has the wrong shape (a table was expected) or the stack
// cannot grow. It carries nothing; LastErrorContext() says what was read.
class Error {};

// What the binding was reading when it last threw, e.g. "field [levels] of a number".
const std::string& LastErrorContext();
// Throws Error with the given context, for readers that find data of the
// wrong shape themselves.
[[noreturn]] void RaiseDataError(const std::string& context);

class StackValue;

class State {
public:
    State();  // a fresh interpreter with the standard libraries, made on first use
    ~State();
    // Frees the interpreter and everything it holds now, rather than in
    // whatever order static objects go at exit. A closed state opens a
    // fresh, empty interpreter when it is used again.
    void Close();
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    StackValue GetGlobal(const std::string& name);
    // Run a chunk from a file or a text; 0 when it ran, 1 after logging why not.
    int DoFile(const std::string& path);
    int DoString(const std::string& script);

    // Runs a settings or save file that lives where users can write: text
    // chunks only, in an interpreter of its own without any library, with
    // bounded instructions and memory. Afterwards the global `global_name`
    // of this state holds a copy of the plain data the file assigned to that
    // name (nil when it assigned none). 0 when it ran, 1 after logging why not.
    int DoDataFile(const std::string& path, const std::string& global_name);

    lua_State* Handle() const;

private:
    mutable lua_State* L_;
};

// The engine's shared interpreter, made on first use.
State* GetEngineState();

// Changes whenever some interpreter may hold other data than before: a
// chunk ran, or an interpreter was made or closed. Caches of what was read
// from descriptor tables compare it to know they are still right.
unsigned long ScriptGeneration();

// A handle on one stack slot. Copies share the slot; the last copy to go
// releases it, in whatever order the handles are destroyed.
class StackValue {
public:
    StackValue(lua_State* L, int index);
    StackValue(const StackValue& other);
    StackValue& operator=(const StackValue& other);
    ~StackValue();

    StackValue GetIndex(int index) const;
    StackValue GetField(const std::string& key) const;
    StackValue operator[](int index) const { return GetIndex(index); }
    StackValue operator[](const std::string& key) const { return GetField(key); }
    StackValue operator[](const char* key) const { return GetField(key); }

    int ToInt() const;
    double ToFloat() const;
    bool ToBool() const;
    std::string ToString() const;
    int Length() const;
    int Type() const;  // Lua's type codes: 0 nil ... 5 table ...
    bool IsNil() const { return Type() == 0; }
    bool IsTable() const { return Type() == 5; }
    bool IsNumber() const { return Type() == 3; }
    // The keys of a table, in the order of Lua's `next`; empty for a non-table.
    std::vector<std::string> Keys() const;
    // The entries whose key and value are both numbers, (key, value) in the
    // order of Lua's `next`; empty for a non-table. One walk of the table
    // instead of a look-up for every key a sparse map might hold.
    std::vector<std::pair<double, double>> NumberEntries() const;

    lua_State* Handle() const { return L_; }
    int Index() const { return index_; }

private:
    void Join(const StackValue& other);
    void Leave();
    void ReleaseSlot();
    StackValue Wrap() const;  // a handle on the new top slot
    void CheckTable(const char* what, const std::string& key) const;

    lua_State* L_;
    int index_;
    mutable const StackValue* prev_;
    mutable const StackValue* next_;
};

void ReadVector(hgeVector& out, const StackValue& v);
void ReadString(std::string& out, const StackValue& v);
void ReadColor(ColorRGBA& out, const StackValue& v);

int OnPanic(lua_State* L);

}  // namespace Lua
}  // namespace tern_engine
