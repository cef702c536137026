/*
 * Checks the C++ wrapper around a Lua state: how its values hold stack slots, how they read as C++
 * types, and what failed reads and scripts leave behind. A StackValue stands for a slot on the Lua
 * stack, so several tests note the stack height first and expect it again once the values are
 * gone; a slot left over would shift what later code finds there.
 */
#include <gtest/gtest.h>

#include <algorithm>

extern "C" {
#include <lua.h>
}

#include "engine/tern_lua.h"
#include "tests/support/engine_fixture.h"

using namespace tern_engine;

namespace {
class LuaTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AttachFake();
    }
    Lua::State lua;
    int Top() { return lua_gettop(lua.Handle()); }
};
}  // namespace

TEST_F(LuaTest, SlotsReleasedOutOfOrder) {
    ASSERT_EQ(lua.DoString("a = {1} b = {2}"), 0);
    const int base = Top();
    // Allocated with new so that the lower slot can be released first; scoped values would go in
    // reverse order and leave no gap.
    auto* first = new Lua::StackValue(lua.GetGlobal("a"));
    auto* second = new Lua::StackValue(lua.GetGlobal("b"));
    EXPECT_EQ(Top(), base + 2);
    delete first;  // below the top: stays as a marker
    EXPECT_EQ(Top(), base + 2);
    delete second;  // both go now
    EXPECT_EQ(Top(), base);

    {
        Lua::StackValue only = lua.GetGlobal("a");
        EXPECT_EQ(Top(), base + 1);
    }
    EXPECT_EQ(Top(), base);
}

TEST_F(LuaTest, CopiesShareTheSlotUntilTheLastGoes) {
    ASSERT_EQ(lua.DoString("t = { x = 5 }"), 0);
    const int base = Top();
    auto* a = new Lua::StackValue(lua.GetGlobal("t"));
    auto* b = new Lua::StackValue(*a);
    auto* c = new Lua::StackValue(*b);
    EXPECT_EQ(Top(), base + 1);
    delete b;
    delete a;
    EXPECT_EQ(Top(), base + 1);
    EXPECT_EQ((*c)["x"].ToInt(), 5);
    delete c;
    EXPECT_EQ(Top(), base);
}

TEST_F(LuaTest, TypedReads) {
    ASSERT_EQ(lua.DoString("t = { n = 2.9, m = -2.9, three = 3, s = 'abc', one = '1', z = 0, "
                           "h = -0.5, yes = true, no = false, sub = {} }"),
              0);
    Lua::StackValue t = lua.GetGlobal("t");
    EXPECT_EQ(t["n"].ToInt(), 2);
    EXPECT_EQ(t["m"].ToInt(), -2);
    EXPECT_EQ(t["three"].ToString(), "3");
    // lua_tolstring converts a number in place, so the text has to be taken from a copy. 3 is
    // LUA_TNUMBER.
    EXPECT_EQ(t["three"].Type(), 3) << "reading a number as text must not turn it into a string";
    EXPECT_EQ(t["sub"].ToString(), "");
    EXPECT_EQ(t["one"].ToInt(), 1);
    // Unlike in Lua, where 0 and any string are true, text and numbers count by their numeric
    // value: 'abc' and 0 are false, '1' is true, and -0.5 is true although cutting it to an
    // integer would give 0.
    struct BoolCase {
        const char* key;
        bool expected;
    } bools[] = {{"missing", false}, {"z", false}, {"s", false}, {"no", false},
                 {"yes", true},      {"one", true}, {"h", true},  {"three", true}};
    for (const auto& c : bools) EXPECT_EQ(t[c.key].ToBool(), c.expected) << c.key;
    EXPECT_EQ(lua.GetGlobal("no_such_global").Type(), 0);
}

TEST_F(LuaTest, IndexingANonTableThrowsAndNamesTheRead) {
    ASSERT_EQ(lua.DoString("n = 5"), 0);
    const int base = Top();
    EXPECT_THROW(lua.GetGlobal("n").GetField("levels"), Lua::Error);
    EXPECT_NE(Lua::LastErrorContext().find("levels"), std::string::npos);
    EXPECT_THROW(lua.GetGlobal("nothing").GetIndex(1), Lua::Error);
    // Both throws unwind through the temporaries, which must give their slots back.
    EXPECT_EQ(Top(), base);
}

TEST_F(LuaTest, KeysInTableOrderAndEmptyForNonTables) {
    ASSERT_EQ(lua.DoString("e = {} k = { alpha = 1, beta = 2 } n = 3"), 0);
    const int base = Top();
    EXPECT_TRUE(lua.GetGlobal("e").Keys().empty());
    auto keys = lua.GetGlobal("k").Keys();
    // Lua promises no order for the keys of a table.
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<std::string>{"alpha", "beta"}));
    EXPECT_TRUE(lua.GetGlobal("n").Keys().empty());
    EXPECT_EQ(Top(), base);
}

TEST_F(LuaTest, ReadColorAndVector) {
    ASSERT_EQ(lua.DoString("red = {255, 255, 0, 0} half = {128, 0, 0, 255} carry = {0, 0, 256, 0} v = {1.5, -2}"), 0);
    ColorRGBA c;
    // The table order is alpha, red, green, blue. The four are packed as ARGB: 256 in green is
    // 0x100 x 0x100 = 0x10000, which is one step of red.
    Lua::ReadColor(c, lua.GetGlobal("red"));
    EXPECT_FLOAT_EQ(c.r, 1);
    EXPECT_FLOAT_EQ(c.g, 0);
    EXPECT_FLOAT_EQ(c.b, 0);
    EXPECT_FLOAT_EQ(c.a, 1);
    Lua::ReadColor(c, lua.GetGlobal("half"));
    EXPECT_FLOAT_EQ(c.a, 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(c.b, 1);
    Lua::ReadColor(c, lua.GetGlobal("carry"));  // 256 green carries into red
    EXPECT_FLOAT_EQ(c.r, 1.0f / 255.0f);
    EXPECT_FLOAT_EQ(c.g, 0);
    hgeVector v;
    Lua::ReadVector(v, lua.GetGlobal("v"));
    EXPECT_FLOAT_EQ(v.x, 1.5f);
    EXPECT_FLOAT_EQ(v.y, -2);
}

TEST_F(LuaTest, FailedScriptsLogOneErrorLine) {
    EXPECT_EQ(lua.DoFile("missing.lua"), 1);
    EXPECT_EQ(CountLogLines("| Error     | can't do lua file [missing.lua]. error: cannot open missing.lua"), 1);
    EXPECT_EQ(lua.DoString("x = = 1"), 1);
    EXPECT_EQ(CountLogLines("can't do lua string [x = = 1]. error: "), 1);
    // The error message Lua pushes on failure is taken off again.
    EXPECT_EQ(Top(), 0);
}
