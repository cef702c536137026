// Save points: their names, applying them, and the city's stepped loading.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/tern_later_descriptors.h"
#include "engine/tern_lua.h"
#include "game/city/city_map.h"
#include "game/city/map_loading.h"
#include "game/profiles/new_player.h"
#include "game/screens/a30_reel.h"
#include "tests/game/city_fixture.h"
#include "tests/support/demo_data.h"

using namespace game;

namespace {

// Chapter and level count from 0 in the profile but from 1 in the names, with two digits: chapter
// 0, level 8 gives ch_01_level_09. The exceptions are what need care when changing the function.
TEST(SavePointNames, EveryRowOfTheTable) {
    struct Case {
        int chapter;
        const char* type;
        int num;
        const char* name;
    };
    // The first basic level of a later chapter takes the finish name of the chapter before:
    // chapter 2, level 0 gives ch_02_level_finish, not ch_03_level_01. Reserve level 3 has no
    // number and extra levels use the reserve name too. A type without a rule gives an empty name.
    const Case cases[] = {
        {0, "level_basic", 0, "ch_01_level_01"},       {0, "level_basic", 8, "ch_01_level_09"},
        {0, "level_basic", 9, "ch_01_level_10"},       {2, "level_basic", 0, "ch_02_level_finish"},
        {2, "level_basic", 3, "ch_03_level_04"},       {0, "level_reserve", 0, "ch_01_level_reserve_01"},
        {0, "level_reserve", 3, "ch_01_level_reserve"}, {4, "level_extra", 0, "ch_05_level_reserve"},
        {6, "level_final", 0, "ch_07_level_final"},    {0, "level_castle", 0, ""},
        // A number from an edited file is counted on past the int range.
        {0, "level_basic", 2147483647, "ch_01_level_2147483648"},
    };
    for (const Case& c : cases) {
        CurrentProfile = PlayerProfile();
        CurrentProfile.chapter = c.chapter;
        CurrentProfile.level_type = c.type;
        CurrentProfile.level_num = c.num;
        EXPECT_EQ(MakeSavePointName(), c.name) << c.type << " " << c.chapter << " " << c.num;
    }
    // A plain TEST has no fixture to clean up after it, so the global profile is reset here for
    // the tests that follow.
    CurrentProfile = PlayerProfile();
}

// The seam stands between the save points and the city: it records each call as text, in order,
// and also answers questions such as what is built or whether the map screen is open. Tests set
// those answers, apply a save point and compare the calls.
class SavePointTest : public testing_support::CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        SetSavePointSeam(&seam);
        PendingReelSet = false;
        PendingReelName.clear();
        ASSERT_EQ(MapScripts[5].DoString(R"lua(
default = { events = {} }
plain = { events = { man = "men_plain", edip = "guide", status = "mood" } }
handing = { save_point = "plain", events = { reel = "reel_hello" } }
with_reel = { events = { reel = "reel_hello", man = "none" }, effect = {} }
storm = { events = {}, effect = { { del_all_old = false, eff = {
    { name = "c1", command = "crash_1_start", tout = 2000 }, { name = "c1", command = "crash_1_end", tout = 9000 } } },
    { del_all_old = true, eff = { { name = "ignored", command = "x", tout = 1 } } } } }
many = { events = { man = "men_many" }, effect = { { del_all_old = false, eff = {} } } }
for i = 1, 25 do many.effect[1].eff[i] = { name = "n" .. i, command = "c", tout = i } end
ch_01_level_02 = { events = {} }
no_events = { effect = {} }
)lua"),
                  0);
        // The man entry of a save point's events names one of these tables. Save points without
        // that entry use default, which shows up in the calls as RestartAll. The 120 names of
        // men_many go past the limit of 100.
        ASSERT_EQ(MapScripts[7].DoString(R"lua(
default = { { mode = "stop_all" } }
men_plain = { { mode = "start_normal", name = { "man_a", "man_b" }, quest = "q", ver = 5, is_restart = true } }
men_many = { { mode = "set_live_yes", name = {} } }
for i = 1, 120 do men_many[1].name[i] = "m" .. i end
)lua"),
                  0);
    }

    // A new fixture object is made for each test, so the recorded calls start empty.
    testing_support::RecordingSeam seam;
};

// The whole list is compared, so a change of order fails as well as a missing call. The city is
// reset first, then come the chances and the men, then the effects, with guide and status last.
// Since is_restart is true, each man is restarted right after getting his quest, before the next
// man's turn.
TEST_F(SavePointTest, PlainSavePointInOrder) {
    ApplySavePoint("plain");
    const std::vector<std::string> expected = {
        "ResetCity",
        "ClearEventChances",
        "SetEventChance build_a 60",
        "SetEventChance build_b 40",
        "SetEventChance build_c 30",
        "SetEventChance build_d 20",
        "AddQuestToMan man_a q 5",
        "RestartLiveMan man_a",
        "AddQuestToMan man_b q 5",
        "RestartLiveMan man_b",
        "ResetCrash",
        "ApplyGuideEvent guide",
        "ApplyGeneralStatus mood",
    };
    EXPECT_EQ(seam.calls, expected);
    EXPECT_EQ(CurrentProfile.save_point, "plain");
    EXPECT_EQ(LastSavePointName, "plain");
}

// The chances 60, 40, 30 and 20 belong to places in the list of unbuilt buildings, not to the
// buildings. With a and c built, b moves up to the first place and d to the second.
TEST_F(SavePointTest, ChancesGoToTheUnbuiltByPosition) {
    seam.built = {"build_a", "build_c"};
    ApplySavePoint("plain");
    EXPECT_EQ(seam.With("SetEventChance"),
              (std::vector<std::string>{"SetEventChance build_b 60", "SetEventChance build_d 40"}));
}

TEST_F(SavePointTest, UnknownNamesFallBackToDefault) {
    ApplySavePoint("nowhere");
    EXPECT_EQ(LastSavePointName, "nowhere") << "the name before the fallback";
    EXPECT_EQ(CurrentProfile.save_point, "default");
    EXPECT_EQ(seam.With("RestartAll").size(), 1u) << "the default man table";
    EXPECT_EQ(seam.With("ApplyGuideEvent default").size(), 1u);
}

// The events of "handing" are carried out, but the profile stores the name it hands on, "plain".
// Its reel is always left in PendingReelName, while StartReel is called only when the map screen
// is open.
TEST_F(SavePointTest, HandedOnNameAndTheReelOnlyOnTheMap) {
    ApplySavePoint("handing");
    EXPECT_EQ(CurrentProfile.save_point, "plain");
    EXPECT_TRUE(PendingReelSet);
    EXPECT_EQ(PendingReelName, "reel_hello");
    EXPECT_TRUE(seam.With("StartReel").empty()) << "the map screen is not open";
    seam.map_screen = true;
    ApplySavePoint("with_reel");
    EXPECT_EQ(seam.With("StartReel reel_hello").size(), 1u);
}

// "restored" is not a save point of the script: it goes by the name already in the profile, here
// storm. Chances, guide and status are applied again, but the men and the crash commands are left
// alone. Applying it twice shows that the profile's name survives the first time.
TEST_F(SavePointTest, RestoredReplaysNoCommandsAndKeepsTheLastName) {
    CurrentProfile.save_point = "storm";
    LastSavePointName = "before";
    seam.map_screen = true;
    ApplySavePoint("restored");
    ApplySavePoint("restored");
    EXPECT_EQ(LastSavePointName, "before");
    EXPECT_TRUE(seam.With("QueueCrash").empty());
    EXPECT_TRUE(seam.With("ResetCrash").empty());
    EXPECT_TRUE(seam.With("RestartAll").empty());
    EXPECT_FALSE(PendingReelSet);
    EXPECT_EQ(seam.With("ApplyGeneralStatus storm").size(), 2u) << "chances, guide and status again";
}

TEST_F(SavePointTest, OnlyTheFirstEffectAndItsFirstTwentyCommands) {
    ApplySavePoint("storm");
    // With finds calls that contain the given text, so this list would also show a ResetCrash or a
    // command from storm's second effect. Neither may be there.
    EXPECT_EQ(seam.With("Crash"), (std::vector<std::string>{"QueueCrashCommand c1 crash_1_start 2000",
                                                            "QueueCrashCommand c1 crash_1_end 9000"}));
    // The calls are dropped between save points so that each count belongs to one of them.
    seam.calls.clear();
    ApplySavePoint("many");
    // The save point holds 25 commands and its man table 120 names; 20 and 100 are the most that
    // are taken.
    EXPECT_EQ(seam.With("QueueCrashCommand").size(), 20u);
    EXPECT_EQ(seam.With("SetManLive").size(), 100u);
    seam.calls.clear();
    ApplySavePoint("with_reel");
    EXPECT_EQ(seam.With("Crash"), std::vector<std::string>{"ResetCrash"}) << "an empty effect drops all";
}

TEST_F(SavePointTest, TutorialStatesClearTheChancesAgain) {
    ApplySavePoint("ch_01_level_02");
    const auto clears = seam.With("ClearEventChances");
    EXPECT_EQ(clears.size(), 2u);
    // Index 6 follows from the fixed start of the list: ResetCity is 0, the first
    // ClearEventChances 1 and the four SetEventChance calls 2 to 5.
    EXPECT_EQ(seam.calls[6], "ClearEventChances") << "after the four chances";
}

// The except modes act on the men who are not named: leaving out man_b reaches man_a and man_c,
// and an empty list reaches all three. They use ManStopAndChoose, where start_normal restarts with
// RestartLiveMan and stop_normal with RestartMan. The last mode is unknown and must do nothing.
TEST_F(SavePointTest, TheEightModes) {
    struct Case {
        const char* table;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"{ mode = 'start_normal', name = { 'x' }, quest = 'q', ver = 3, is_restart = false }",
         {"AddQuestToMan x q 3"}},
        {"{ mode = 'start_all', quest = 'q', ver = 3, is_restart = true }", {"AddQuestToAll q 3", "RestartAll"}},
        {"{ mode = 'start_except', name = { 'man_b' }, quest = 'q', ver = 1, is_restart = true }",
         {"AddQuestToMan man_a q 1", "ManStopAndChoose man_a", "AddQuestToMan man_c q 1", "ManStopAndChoose man_c"}},
        {"{ mode = 'stop_normal', name = { 'x', 'y' } }", {"RestartMan x", "RestartMan y"}},
        {"{ mode = 'stop_all' }", {"RestartAll"}},
        {"{ mode = 'stop_except', name = {} }",
         {"ManStopAndChoose man_a", "ManStopAndChoose man_b", "ManStopAndChoose man_c"}},
        {"{ mode = 'set_live_yes', name = { 'x' } }", {"SetManLive x 1"}},
        {"{ mode = 'set_live_no', name = { 'x' } }", {"SetManLive x 0"}},
        {"{ mode = 'dance', name = { 'x' } }", {}},
    };
    for (const Case& c : cases) {
        // The save point "plain" refers to men_plain by name, so replacing that table is enough to
        // run each mode through the same save point.
        ASSERT_EQ(MapScripts[7].DoString(std::string("men_plain = { ") + c.table + " }"), 0);
        seam.calls.clear();
        ApplySavePoint("plain");
        std::vector<std::string> men;
        for (const std::string& call : seam.calls) {
            // Keeps only the calls about men. AddQuestToAll and RestartAll lack the word "Man",
            // hence the second search; the calls for the city, chances, crashes, guide and status
            // fall out.
            if (call.find("Man") != std::string::npos || call.find("All") != std::string::npos) men.push_back(call);
        }
        EXPECT_EQ(men, c.calls) << c.table;
    }
}

// A save point must be found readable before anything is changed for it. Each case removes one
// thing that the reading needs: the events table, the default to fall back on, a chapter within
// range, or the chapter's entry in the game script.
TEST_F(SavePointTest, BrokenSavePointsAreCaughtWithOneError) {
    struct Case {
        const char* what;
        const char* script;
        int chapter;
        const char* name;
    };
    const Case cases[] = {
        {"no events", "", 0, "no_events"},
        {"no default", "default = nil", 0, "nowhere"},
        {"chapter out of range", "", 12, "plain"},
        {"no chapter entry", "", 0, "plain"},
    };
    for (const Case& c : cases) {
        // The scripts are loaded anew for each case, because one of them removes default from the
        // script state and would break the cases after it.
        SetUp();
        ASSERT_EQ(MapScripts[5].DoString(c.script), 0);
        if (std::string(c.what) == "no chapter entry")
            ASSERT_EQ(GameScript.DoString("levels_levels.chapter_1 = nil"), 0);
        CurrentProfile.chapter = c.chapter;
        CurrentProfile.save_point = "kept";
        seam.calls.clear();
        const int errors = CountLogLines("cannot read");
        ApplySavePoint(c.name);
        EXPECT_EQ(CountLogLines("cannot be read"), errors + 1) << c.what;
        EXPECT_EQ(CurrentProfile.save_point, "kept") << c.what;
        // ResetCity comes before the reading and so is still recorded. Nothing after it may be,
        // and the profile keeps its old name.
        EXPECT_EQ(seam.calls, std::vector<std::string>{"ResetCity"}) << c.what << ": nothing half-done";
        // Puts back the chapter entry that the last case takes away, since this script state is
        // shared by the cases.
        ASSERT_EQ(GameScript.DoString(testing_support::CityGameScript()), 0);
        CurrentProfile.chapter = 0;
    }
}

TEST_F(SavePointTest, StepMapLoadingSequence) {
    CurrentProfile.save_point = "plain";
    MapLoadingProgress = 0;
    std::vector<int> progress;
    // The limit of 40 ends the loop if the progress ever stops short of 110, so that a fault fails
    // the size check instead of hanging the test.
    while (MapLoadingProgress != 110 && progress.size() < 40) {
        EXPECT_TRUE(StepMapLoading());
        progress.push_back(MapLoadingProgress);
    }
    // The values go from 5 to 100 in steps of 5, which makes 20, and the closing 110 is the
    // twenty-first. Index 19 is therefore 100.
    ASSERT_EQ(progress.size(), 21u);
    EXPECT_EQ(progress.front(), 5);
    EXPECT_EQ(progress[19], 100);
    EXPECT_EQ(seam.With("Sleep").size(), 17u) << "every plain step from 5 on, and 100";
    EXPECT_EQ(seam.With("LoadResourceGroup"),
              (std::vector<std::string>{"LoadResourceGroup 0", std::string("LoadResourceGroup ") + kCityGroup}));
    EXPECT_EQ(seam.With("LoadSoundGroup"), std::vector<std::string>{"LoadSoundGroup 0"});
    const auto load = std::find(seam.calls.begin(), seam.calls.end(), "LoadCity");
    ASSERT_NE(load, seam.calls.end());
    EXPECT_EQ(*(load + 1), "ResetCity") << "then the profile's save point";
    EXPECT_EQ(LastSavePointName, "plain");
    seam.calls.clear();
    // At 110 the loading is over: the call still returns true but must touch neither the city nor
    // the resources.
    EXPECT_TRUE(StepMapLoading());
    MapLoadingProgress = 7;
    EXPECT_TRUE(StepMapLoading());
    EXPECT_EQ(MapLoadingProgress, 7) << "any other value stays";
    EXPECT_TRUE(seam.calls.empty());
}

// A group that takes several calls to load keeps the bar at its step, and
// its pause comes once, as it moves on.
TEST_F(SavePointTest, AGroupLoadOverSeveralCallsStaysAtItsStep) {
    // A group now needs three calls before it counts as loaded. The value after each call is
    // recorded, so a group's step appears once on arrival and twice more while it loads: 21 + 3 *
    // 2 = 27 entries.
    seam.group_load_calls = 3;
    MapLoadingProgress = 0;
    std::vector<int> progress;
    while (MapLoadingProgress != 110 && progress.size() < 60) {
        StepMapLoading();
        progress.push_back(MapLoadingProgress);
    }
    ASSERT_EQ(progress.size(), 27u) << "two more calls for each of the three groups";
    for (const int step : {30, 50, 60}) EXPECT_EQ(std::count(progress.begin(), progress.end(), step), 3) << step;
    EXPECT_EQ(seam.With("Sleep").size(), 17u);
    EXPECT_EQ(seam.With("LoadSoundGroup 0").size(), 3u);
}

// The descriptors start-up left for later run in the quiet steps before 30,
// whose resource group needs what they describe.
TEST_F(SavePointTest, LaterDescriptorsRunBeforeTheFirstResourceGroup) {
    // Each file adds one to a counter in the engine state, so a total of 7 together with nothing
    // left over shows that every file ran, and ran once.
    std::string list;
    for (int i = 1; i <= 7; ++i) {
        const std::string file = "later_" + std::to_string(i) + ".lua";
        WriteFile(scratch + "/" + file, "ran = (ran or 0) + 1");
        list += "'" + file + "', ";
    }
    tern_engine::DeferDescriptors();
    ASSERT_EQ(tern_engine::Lua::GetEngineState()->DoString("descriptors_later = { " + list + "}"), 0);
    MapLoadingProgress = 0;
    while (MapLoadingProgress < 30) StepMapLoading();
    EXPECT_EQ(0, tern_engine::LaterDescriptorsLeft());
    EXPECT_EQ(7, tern_engine::Lua::GetEngineState()->GetGlobal("ran").ToInt());
    EXPECT_TRUE(seam.With("LoadResourceGroup").empty());
    // The engine state outlives the test, so its globals are cleared, or a later map loading could
    // find this list again.
    tern_engine::Lua::GetEngineState()->DoString("defer_descriptors = nil; descriptors_later = nil; ran = nil");
}

// A share of files that takes longer than a frame's time for them goes on
// in the next calls, the bar waiting at its step: the first start-up's bar
// once held a frame for some 45 ms running a whole share.
TEST_F(SavePointTest, ALongShareOfLaterDescriptorsGoesOnInTheNextFrames) {
    // Each of the first two spins past the frame's time (CPU time, which
    // wall time never trails); ten files make shares of two.
    const std::string spin = "local t = os.clock() while os.clock() - t < " +
                             std::to_string((kLoadingMsAFrame + 2) / 1000) + " do end";
    std::string list;
    for (int i = 1; i <= 10; ++i) {
        const std::string file = "later_" + std::to_string(i) + ".lua";
        WriteFile(scratch + "/" + file, "ran = (ran or 0) + 1 " + (i <= 2 ? spin : std::string()));
        list += "'" + file + "', ";
    }
    tern_engine::DeferDescriptors();
    ASSERT_EQ(tern_engine::Lua::GetEngineState()->DoString("descriptors_later = { " + list + "}"), 0);
    auto ran = [] { return tern_engine::Lua::GetEngineState()->GetGlobal("ran").ToInt(); };
    MapLoadingProgress = 0;
    // The first call only moves the bar from 0 to 5. The second runs the first slow file, uses up
    // the frame's time with it and stays at 5.
    StepMapLoading();
    StepMapLoading();
    EXPECT_EQ(1, ran()) << "one long file a frame";
    EXPECT_EQ(5, MapLoadingProgress);
    EXPECT_TRUE(seam.With("Sleep").empty()) << "a call that stays at its step does not pause";
    // The second file also takes longer than a frame's time, but it finishes the share of two, so
    // this call moves the bar to 10.
    StepMapLoading();
    EXPECT_EQ(2, ran());
    EXPECT_EQ(10, MapLoadingProgress) << "the share done, the bar moves on";
    while (MapLoadingProgress < 30) StepMapLoading();
    EXPECT_EQ(10, ran());
    EXPECT_EQ(0, tern_engine::LaterDescriptorsLeft());
    // Ten files in shares of two fill the five steps 5, 10, 15, 20 and 25. The extra call spent at
    // 5 adds no pause.
    EXPECT_EQ(seam.With("Sleep").size(), 5u) << "each step from 5 to 25 pauses as it moves on";
    tern_engine::Lua::GetEngineState()->DoString("defer_descriptors = nil; descriptors_later = nil; ran = nil");
}

// The shipped save points greet every new player, and only once: the save
// point a new player or a new lap starts from hands the map a reel that asks
// for the player's name, and the save point that reel leaves behind greets
// no more. A demo once started its players without the greeting, so no name
// was ever asked and the unnamed player was dropped at exit.
TEST_F(SavePointTest, TheDemoGreetsEveryNewPlayerOnce) {
    const std::string data = testing_support::DemoDataDir();
    ASSERT_EQ(MapScripts[5].DoFile(data + "/config_gamedata/m_map/m_event_main.lua"), 0);
    ASSERT_EQ(GameScript.DoFile(data + "/reels.lua"), 0);
    // Turns a reel into one line for each action, its type, a space and its data, so that the C++
    // side can walk the steps without reading nested tables. The space is there even when there is
    // no data.
    ASSERT_EQ(GameScript.DoString(R"lua(
function reel_steps(name)
    local steps = {}
    for _, action in ipairs(a30_reel[name].actions) do
        steps[#steps + 1] = action.type .. " " .. tostring(action.data or "")
    end
    return table.concat(steps, "\n")
end
)lua"),
              0);
    InitProfile(true);
    // A copy is needed, because the loop below overwrites CurrentProfile.save_point.
    const std::string new_player = CurrentProfile.save_point;
    for (const std::string& start : {new_player, std::string("ch_01_level_01_2")}) {
        SCOPED_TRACE(start);
        // Cleared before each start, or a reel left over from the pass before would count as this
        // start's greeting.
        PendingReelSet = false;
        ApplySavePoint(start);
        ASSERT_TRUE(PendingReelSet);
        // The name handed to the map must also be a reel in reels.lua; a name alone would start
        // nothing.
        ASSERT_TRUE(GameScript.GetGlobal("a30_reel")[PendingReelName.c_str()].IsTable()) << PendingReelName;
        ASSERT_EQ(GameScript.DoString("steps = reel_steps('" + PendingReelName + "')"), 0);
        const std::string steps = GameScript.GetGlobal("steps").ToString();
        EXPECT_NE(steps.find("new_player"), std::string::npos) << steps;

        // The reel's own save points, in its order, then a new start.
        std::istringstream lines(steps);
        for (std::string line; std::getline(lines, line);) {
            // Splits at the first space, which reel_steps puts in every line, so data that
            // contains spaces stays whole.
            const std::string kind = line.substr(0, line.find(' ')), what = line.substr(line.find(' ') + 1);
            // The two action types differ: run_point carries out the save point's events at once,
            // while save_point only stores the name for the next start.
            if (kind == "run_point") ApplySavePoint(what);
            if (kind == "save_point") CurrentProfile.save_point = what;
        }
        PendingReelSet = false;
        // Applies the stored name as the next start of the game would, which is when a second
        // greeting would show.
        ApplySavePoint(CurrentProfile.save_point);
        EXPECT_FALSE(PendingReelSet) << CurrentProfile.save_point << " greets again with " << PendingReelName;
        // rfind with position 0 looks only at the start of the string, so this asks whether the
        // name begins with ch_01_level_01 and accepts variants with a suffix.
        EXPECT_EQ(CurrentProfile.save_point.rfind("ch_01_level_01", 0), 0u) << "still the first level's state";
    }
}

}  // namespace
