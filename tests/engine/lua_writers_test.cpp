/*
 * Checks the functions that write C++ values as Lua source. The first test pins the exact text;
 * the other two run the text in a Lua state and compare what comes back.
 */
#include <gtest/gtest.h>

#include "engine/tern_lua.h"
#include "engine/tern_lua_writers.h"

using namespace tern_engine;

TEST(LuaWriters, Texts) {
    EXPECT_EQ(FormatLuaNumber("speed", 1.23456f), "speed = 1.235;");
    EXPECT_EQ(FormatLuaPair("scale", 1, 0.5f), "scale = { 1.000, 0.500 };");
    // Alpha comes first, and 0.5 x 255 = 127.5 is cut to 127, not rounded.
    EXPECT_EQ(FormatLuaColor("color", ColorRGBA(1, 0.5f, 0, 1)), "color = { 255, 255, 127, 0 };");
    EXPECT_EQ(FormatLuaInt("count", -3), "count = -3;");
    EXPECT_EQ(FormatFloatPair(0.5f, 2), "{ 0.500000, 2.000000 }");
    EXPECT_EQ(FormatFloat(0.25f), "0.250000");
    EXPECT_EQ(FormatLuaString("name", "plain"), "name = \"plain\";");
}

TEST(LuaWriters, StringsReadBackAsTheSameText) {
    // The explicit length keeps the zero byte and what follows it; a plain literal would end
    // there.
    const std::string texts[] = {"plain", "a\"quote", "back\\slash", "two\nlines\r\n", "tab\tand\x01\x1f",
                                 std::string("nul\0x1", 5), "ä ö ü", "end\\"};
    Lua::State lua;
    for (const std::string& t : texts) {
        ASSERT_EQ(lua.DoString(FormatLuaString("v", t)), 0) << t;
        EXPECT_EQ(lua.GetGlobal("v").ToString(), t);
    }
}

TEST(LuaWriters, ColorReadsBack) {
    Lua::State lua;
    ASSERT_EQ(lua.DoString(FormatLuaColor("c", ColorRGBA(0.2f, 0.4f, 0.6f, 0.8f))), 0);
    ColorRGBA c;
    Lua::ReadColor(c, lua.GetGlobal("c"));
    // Cutting to whole steps loses less than 1/255 per channel.
    EXPECT_NEAR(c.r, 0.2f, 1.0f / 255);
    EXPECT_NEAR(c.g, 0.4f, 1.0f / 255);
    EXPECT_NEAR(c.b, 0.6f, 1.0f / 255);
    EXPECT_NEAR(c.a, 0.8f, 1.0f / 255);
}
