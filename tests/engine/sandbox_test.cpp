/*
 * Runs short Lua texts through the sandbox and checks what reaches the caller's own Lua state. The
 * fixture's Run passes each text with tight limits and the name DATA, and the tests then read that
 * global from the fixture's state. An accepted text arrives there as plain values; a refused one
 * leaves an error message and no DATA.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/tern_lua.h"
#include "engine/tern_sandbox.h"
#include "tests/support/engine_fixture.h"

using namespace tern_engine;

namespace {
class SandboxTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AttachFake();
    }
    bool Run(const std::string& text, std::string* error = nullptr) {
        std::string e;
        Lua::SandboxLimits limits;
        limits.max_instructions = 200000;
        limits.max_memory_bytes = 4 * 1024 * 1024;
        bool ok = Lua::RunDataText(text, "data.lua", "DATA", lua.Handle(), &e, limits);
        if (error) *error = e;
        return ok;
    }
    Lua::State lua;
};
}  // namespace

TEST_F(SandboxTest, PlainDataIsCopiedOut) {
    ASSERT_TRUE(Run("DATA = { a = 1, s = 'x\\ny', list = { 10, 20 }, nested = { deep = { ok = true } } }\n"
                    "OTHER = 5"));
    Lua::StackValue d = lua.GetGlobal("DATA");
    EXPECT_EQ(d["a"].ToInt(), 1);
    EXPECT_EQ(d["s"].ToString(), "x\ny");
    EXPECT_EQ(d["list"][2].ToInt(), 20);
    EXPECT_TRUE(d["nested"]["deep"]["ok"].ToBool());
    EXPECT_EQ(lua.GetGlobal("OTHER").Type(), 0) << "only the named global leaves the sandbox";
}

TEST_F(SandboxTest, HostileFilesAreRefused) {
    // A value from before the run must not survive a refusal, or the caller would take old data
    // for the file's; hence the check for type 0 below.
    ASSERT_EQ(lua.DoString("DATA = 'stale'"), 0);
    // The endless loop allocates nothing, so the instruction limit has to end it. The string bomb
    // needs only 40 turns to reach 2^40 bytes, so there the memory limit has to.
    struct Case {
        const char* name;
        std::string text;
    } cases[] = {
        {"os", "os.execute('touch pwned') DATA = {}"},
        {"io", "io.open('pwned', 'w') DATA = {}"},
        {"require", "require('os') DATA = {}"},
        {"dofile", "dofile('x.lua') DATA = {}"},
        {"loadstring", "loadstring('x = 1')() DATA = {}"},
        {"endless loop", "while true do end"},
        {"memory", "local t = {} for i = 1, 1e9 do t[i] = i end"},
        {"string bomb", "local s = 'x' for i = 1, 40 do s = s .. s end"},
        // Cheap to build, but 2^48 tables when copied reference by reference.
        {"shared tables", "local x = {} for i = 1, 48 do x = { x, x } end DATA = x"},
        {"precompiled", std::string("\x1bLua\x51") + "junk"},
        {"syntax", "DATA = {"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Run(c.text, &error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
        EXPECT_EQ(lua.GetGlobal("DATA").Type(), 0) << c.name;
    }
    EXPECT_FALSE(std::ifstream(scratch + "/pwned").good());
}

TEST_F(SandboxTest, CyclesAndOddKeysDoNotEscape) {
    // NaN differs from itself, so the key expression yields the string 'nan'.
    ASSERT_TRUE(Run("DATA = { 1 } DATA.self = DATA DATA[0/0 ~= 0/0 and 'nan' or 'x'] = 2 "
                    "DATA[true] = 'b' DATA.f = function() end"));
    Lua::StackValue d = lua.GetGlobal("DATA");
    EXPECT_EQ(d[1].ToInt(), 1);
    EXPECT_TRUE(d["self"].IsTable());
    // A function has no plain value to copy, so its key reads as nil.
    EXPECT_EQ(d["f"].Type(), 0);
}
