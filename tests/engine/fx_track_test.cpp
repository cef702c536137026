#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/tern_fx_track.h"
#include "engine/tern_lua.h"
#include "engine/tern_random.h"

using namespace tern_engine;

namespace {
// A track loaded from the Lua table constructor `table`.
FXTrack TrackFrom(const std::string& table) {
    Lua::State lua;
    EXPECT_EQ(lua.DoString("t = " + table), 0) << table;
    FXTrack track;
    track.Load(lua.GetGlobal("t"));
    return track;
}
}  // namespace

TEST(FXTrack, ValuesAtTimeAndProgress) {
    struct Case {
        const char* table;
        float time, progress, expected;
    } cases[] = {
        // Two keys with fixed ranges: the line through them, or its integral.
        {"{ type = 1; data = { 0, 10, 10, 1000, 20, 20 } }", 0.5f, 0, 15},
        {"{ type = 1; data = { 0, 10, 10, 1000, 20, 20 } }", 2, 0, 20},
        {"{ type = 2; data = { 0, 10, 10, 1000, 20, 20 } }", 0.5f, 0, 6.25f},
        {"{ type = 2; data = { 0, 10, 10, 1000, 20, 20 } }", 2, 0, 35},
        // Before the first key the first segment's line runs on backwards.
        {"{ type = 1; data = { 1000, 10, 10, 2000, 20, 20 } }", 0.5f, 0, 5},
        // Unknown types behave as type 1; a missing type reads 0.
        {"{ type = 7; data = { 0, 10, 10, 1000, 20, 20 } }", 0.5f, 0, 15},
        {"{ data = { 0, 10, 10, 1000, 20, 20 } }", 0.5f, 0, 15},
        // Progress in percent; the time is not looked at.
        {"{ param = 1; data = { 0, 0, 0, 50, 100, 100, 100, 0, 0 } }", 99, 0.25f, 50},
        {"{ param = 1; data = { 0, 0, 0, 50, 100, 100, 100, 0, 0 } }", 99, 0.75f, 50},
        // One key: its value everywhere, or growing from the key onwards.
        {"{ type = 1; data = { 500, 4, 4 } }", 3, 0, 4},
        {"{ type = 2; data = { 500, 4, 4 } }", 3, 0, 10},
        // No keys: 0 at every input.
        {"{ type = 1; data = { } }", 1, 0.5f, 0},
        {"{ type = 2 }", 1, 0.5f, 0},
        // A seventh number is ignored.
        {"{ data = { 0, 0, 0, 1000, 10, 10, 5000 } }", 3, 0, 10},
        // A period repeats the input; an integral adds a full sum per period.
        {"{ period = 1; data = { 0, 0, 0, 1000, 10, 10 } }", 2.25f, 0, 2.5f},
        {"{ type = 2; period = 1; data = { 0, 10, 10, 1000, 10, 10 } }", 2.25f, 0, 22.5f},
        {"{ type = 2; period = 1; data = { 0, 10, 10, 1000, 10, 10 } }", 0.5f, 0, 5},
        // A period of 0 or less repeats nothing.
        {"{ period = -1; data = { 0, 0, 0, 1000, 10, 10 } }", 0.5f, 0, 5},
        // Two keys at one place: up to the jump the first value holds.
        {"{ data = { 0, 1, 1, 0, 5, 5, 1000, 5, 5 } }", 0, 0, 1},
        {"{ data = { 0, 1, 1, 0, 5, 5, 1000, 5, 5 } }", 0.5f, 0, 5},
    };
    for (const Case& c : cases) {
        const FXTrack track = TrackFrom(c.table);
        EXPECT_TRUE(track.IsPresent());
        EXPECT_FLOAT_EQ(track.GetValue(c.time, c.progress), c.expected)
            << c.table << " at " << c.time << " s, progress " << c.progress;
    }
}

TEST(FXTrack, ParamOutsideTimeAndProgressReadsProgressInPercent) {
    // Only 0 and 1 have a key unit of their own; other values must neither
    // read past the unit table nor scale keys by garbage.
    for (const char* param : {"2", "-1", "1000000"}) {
        const FXTrack track =
            TrackFrom(std::string("{ param = ") + param + "; data = { 0, 0, 0, 100, 100, 100 } }");
        EXPECT_FLOAT_EQ(track.GetValue(99, 0.25f), 25) << "param " << param;
    }
}

TEST(FXTrack, CarryMarkerRepeatsThePreviousRangeEntry) {
    struct Case {
        const char* data;
        float time, expected;
    } cases[] = {
        {"{ 0, 7, 7, 1000, -10000, -10000 }", 1, 7},
        {"{ 0, -10000, -10000 }", 0, 0},  // the first key carries 0
        // Carried values are those after replacement, key after key.
        {"{ 0, 5, 5, 500, -10000, -10000, 1000, -10000, -10000 }", 1, 5},
        {"{ 0, 3, 9, 1000, 4, -10000, 2000, -10000, 4 }", 2, 4},
    };
    for (const Case& c : cases) {
        const FXTrack track = TrackFrom(std::string("{ data = ") + c.data + " }");
        EXPECT_FLOAT_EQ(track.GetValue(c.time, 0), c.expected) << c.data;
    }

    // {45, 45} then {-10000, 180}: the second range is 45 to 180.
    FXTrack track = TrackFrom("{ data = { 0, 45, 45, 1000, -10000, 180 } }");
    std::set<float> drawn;
    for (int i = 0; i < 20; ++i) {
        track.Reset();
        const float v = track.GetValue(1, 0);
        EXPECT_GE(v, 45);
        EXPECT_LE(v, 180);
        drawn.insert(v);
    }
    EXPECT_GT(drawn.size(), 1u);
}

TEST(FXTrack, EveryResetDrawsOncePerKey) {
    FXTrack track = TrackFrom("{ data = { 0, 1, 1, 500, 2, 2, 1000, 0, 100 } }");
    SetRandomState(77);
    for (int i = 0; i < 3; ++i) RandomFloat(0, 1);
    const uint32_t after_three = GetRandomState();

    SetRandomState(77);
    track.Reset();
    EXPECT_EQ(GetRandomState(), after_three) << "fixed ranges still take their draw";
    const float first = track.GetValue(1, 0);
    EXPECT_FLOAT_EQ(track.GetValue(1, 0), first) << "pure between resets";
    SetRandomState(77);
    track.Reset();
    EXPECT_FLOAT_EQ(track.GetValue(1, 0), first) << "the same generator state draws the same";

    FXTrack copy = track;
    track.Reset();
    EXPECT_FLOAT_EQ(copy.GetValue(1, 0), first) << "a copy keeps its draws";
}

TEST(FXTrack, LoadOfANonTableOnlyMarksAbsent) {
    Lua::State lua;
    FXTrack track = TrackFrom("{ type = 2; data = { 0, 3, 3 } }");
    ASSERT_EQ(lua.DoString("n = 5"), 0);
    track.Load(lua.GetGlobal("n"));
    EXPECT_FALSE(track.IsPresent());
    EXPECT_EQ(track.GetType(), 2);
    EXPECT_FLOAT_EQ(track.GetValue(2, 0), 6) << "the value does not look at the flag";

    // A data entry that is not a list reads as no keys.
    const FXTrack odd = TrackFrom("{ data = 'abc' }");
    EXPECT_TRUE(odd.IsPresent());
    EXPECT_TRUE(odd.GetData().empty());
}

TEST(FXTrack, LuaTextLoadsBackIntoAnEqualTrack) {
    const FXTrack track = TrackFrom("{ type = 2; param = 1; period = 0.5; data = { 0, 1, 2, 50, -10000, 3.25 } }");
    const std::string text = track.SaveToLua();
    EXPECT_EQ(text,
              "{ type = 2;param = 1;period = 0.500;start_value = 0.000;"
              "data = { 0.000000, 1.000000, 2.000000, 50.000000, -10000.000000, 3.250000, };};");
    const FXTrack back = TrackFrom(text);
    EXPECT_EQ(back.SaveToLua(), text);
    EXPECT_EQ(back.GetData(), track.GetData());

    EXPECT_EQ(FXTrack().SaveToLua(), "{ type = 1;param = 0;period = -1.000;start_value = 0.000;data = { };};");
}

TEST(FXTrack, ListWriters) {
    EXPECT_EQ(FormatFloatList({}), "{ };");
    EXPECT_EQ(FormatFloatList({1.5f, -2}), "{ 1.500000, -2.000000, };");
    EXPECT_EQ(FormatLuaFloatList("start_path", {100, 0}), "start_path = { 100.000000, 0.000000, };");
}

TEST(NumberText, WritesAndParses) {
    EXPECT_EQ(IntToText(-42), "-42");
    EXPECT_EQ(IntToText(7), "7");
    EXPECT_EQ(FloatToText(0.3f), "0.300000");
    EXPECT_EQ(FloatToText(-12.5f), "-12.500000");

    struct IntCase {
        const char* text;
        int expected;
    } ints[] = {{"12", 12}, {"  -7", -7}, {"\t+5", 5}, {"3.9", 3}, {"abc", 99}, {"", 99},
                {"+-1", 99}, {"99999999999", 99}};
    for (const IntCase& c : ints) {
        int v = 99;
        TextToInt(c.text, v);
        EXPECT_EQ(v, c.expected) << '"' << c.text << '"';
    }

    struct FloatCase {
        const char* text;
        float expected;
    } floats[] = {{"2.5", 2.5f}, {"  -1e2", -100}, {"+0.25", 0.25f}, {"7", 7}, {"x", 99},
                  {"", 99}, {"nan", 99}, {"inf", 99}, {"1e99", 99}};
    for (const FloatCase& c : floats) {
        float v = 99;
        TextToFloat(c.text, v);
        EXPECT_FLOAT_EQ(v, c.expected) << '"' << c.text << '"';
    }
}
