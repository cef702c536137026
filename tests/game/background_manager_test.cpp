/*
 * Checks how the manager loads a background file with its texture groups, surround sounds and the
 * scene of the named kind. The tests write small Lua files to the scratch directory, call Load and
 * then read the manager's counts, the trace of drawn nodes, the log and three counting resources
 * in texture groups 3, 4 and 5. Unload must release the groups, and a load that fails must leave
 * none of them loaded. Globals set by a file stay in BackgroundScript between loads, so the order
 * of loads within a test matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tern_resource_manager.h"
#include "game/backgrounds/background_kinds.h"
#include "game/backgrounds/olimp_background.h"
#include "tests/game/background_fixture.h"

using game::LevelBackground;

namespace {

// A resource that only counts: it shows which texture groups the manager
// loads and releases.
class CountingResource : public tern_engine::Resource {
public:
    using Resource::Resource;
    bool LoadDescriptor(const tern_engine::Lua::StackValue&) override { return true; }
    // Goes up with each LoadData and never down, so it reveals a release and reload that IsLoaded,
    // being true before and after, would hide.
    int loads = 0;

protected:
    bool LoadData() override {
        ++loads;
        return true;
    }
    void UnloadData() override {}
};

class BackgroundManagerTest : public testing_support::BackgroundTest {
protected:
    void SetUp() override {
        BackgroundTest::SetUp();
        // The type has to be registered before the first CreateResource that names it. The group
        // is a string here, so a 3 in a file's tex_num stands for group "3".
        tern_engine::RegisterResourceType("counting", [](const std::string& name, const std::string& group) {
            return new CountingResource(name, group);
        });
        for (int g : {3, 4, 5}) {
            groups_.push_back(tern_engine::CreateResource("counting", "group_" + std::to_string(g), std::to_string(g)));
        }
    }
    void TearDown() override {
        groups_.clear();
        BackgroundTest::TearDown();
    }
    // Works for groups 3 to 5 only, in the order SetUp made them: group 5 is at index 2.
    bool GroupLoaded(int g) const { return groups_[g - 3]->IsLoaded(); }
    // The downcast holds because the "counting" factory makes nothing but CountingResource.
    int GroupLoads(int g) const { return static_cast<CountingResource*>(groups_[g - 3].Get())->loads; }

    std::vector<tern_engine::ResourceRef> groups_;
};

// Equal ends leave the random period a single value, 100 ms.
const char kSounds[] = "sounds = { sound_surr_num = 1, sound_surr_name = { 'surround' }, sound_surr_time = { { 100, 100 } } }\n";

TEST_F(BackgroundManagerTest, LoadSetsUpGroupsAndSoundsAndHandsRenderToTheKindOfThatName) {
    WriteBackgroundFile("g_back_olimp", std::string("border_color = { 255, 1, 2, 3 } max_textures = 2 tex_num = { 3, 5 }\n") + kSounds);
    std::vector<std::string> trace;
    game::BackgroundDrawTrace = &trace;
    LevelBackground.Render();
    LevelBackground.Update();
    EXPECT_TRUE(trace.empty()) << "nothing before the first load";
    EXPECT_EQ(CountLogLines("sound not found"), 0);

    // Group 4 exists but is not in tex_num, so it must stay unloaded.
    LevelBackground.Load("g_back_olimp", 4);
    ASSERT_TRUE(LevelBackground.IsLoaded());
    EXPECT_TRUE(GroupLoaded(3));
    EXPECT_FALSE(GroupLoaded(4));
    EXPECT_TRUE(GroupLoaded(5));
    EXPECT_EQ(game::OlimpScene.Scenario(), 4);
    EXPECT_EQ(game::OlimpScene.ScenarioTable(), "scenario_4");
    LevelBackground.Render();
    EXPECT_EQ(trace.size(), 7u) << "olimp draws its seven nodes";

    // Loading the same kind again releases and reloads its groups and builds anew.
    LevelBackground.Load("g_back_olimp", 2);
    // A group that was merely kept over the second Load would still be at 1.
    EXPECT_EQ(GroupLoads(3), 2);
    EXPECT_EQ(game::OlimpScene.Scenario(), 2);

    LevelBackground.Unload();
    EXPECT_FALSE(LevelBackground.IsLoaded());
    EXPECT_FALSE(GroupLoaded(3));
    EXPECT_FALSE(GroupLoaded(5));
    LevelBackground.Unload();  // a second unload does nothing
    EXPECT_FALSE(LevelBackground.IsLoaded());
    trace.clear();
    LevelBackground.Render();
    LevelBackground.Update();
    EXPECT_TRUE(trace.empty()) << "nothing after an unload";
    EXPECT_EQ(game::OlimpScene.Scenario(), 2) << "the kind keeps its scene";
}

// The ehidna file sets neither max_textures nor tex_num, so its group count depends on what ran
// before: 0 with the globals SetUp cleared, 1 after olimp's file.
TEST_F(BackgroundManagerTest, GlobalsOfEarlierFilesStayForFilesThatDoNotSetThem) {
    WriteBackgroundFile("g_back_ehidna", "border_color = { 255, 1, 2, 3 } sounds = {}");
    WriteBackgroundFile("g_back_olimp", "border_color = { 255, 1, 2, 3 } max_textures = 1 tex_num = { 4 } sounds = {}");
    LevelBackground.Load("g_back_ehidna", 1);
    EXPECT_EQ(LevelBackground.TextureGroupCount(), 0) << "never assigned: no groups";
    LevelBackground.Load("g_back_olimp", 1);
    EXPECT_TRUE(GroupLoaded(4));
    LevelBackground.Load("g_back_ehidna", 1);
    EXPECT_EQ(LevelBackground.TextureGroupCount(), 1) << "the count and list of the earlier file";
    EXPECT_TRUE(GroupLoaded(4));
    EXPECT_TRUE(LevelBackground.IsLoaded());
}

TEST_F(BackgroundManagerTest, TextureGroupsAndSoundsAreCappedAtTwenty) {
    struct Case {
        int max_textures, sounds;
        int want_groups, want_sounds;
        bool warned;
    } cases[] = {
        {0, 0, 0, 0, false},
        {20, 20, 20, 20, false},
        {25, 25, 20, 20, true},
        {-3, -1, 0, 0, false},
    };
    for (const Case& c : cases) {
        const int warnings = CountLogLines("is above 20");
        // The lists have 30 entries, more than the largest count of 25, so only the limit can hold
        // the result at 20. Group i is numbered 100 + i, which makes the last one kept, at index
        // 19, number 120.
        WriteBackgroundFile("g_back_lost", "border_color = { 255, 1, 2, 3 }\nmax_textures = " + std::to_string(c.max_textures) +
                                               "\ntex_num = {} for i = 1, 30 do tex_num[i] = 100 + i end\n"
                                               "sounds = { sound_surr_num = " + std::to_string(c.sounds) +
                                               ", sound_surr_name = {}, sound_surr_time = {} }\n"
                                               "for i = 1, 30 do sounds.sound_surr_name[i] = 's' .. i; sounds.sound_surr_time[i] = { 5, 9 } end");
        LevelBackground.Load("g_back_lost", 1);
        EXPECT_TRUE(LevelBackground.IsLoaded()) << c.max_textures;
        EXPECT_EQ(LevelBackground.TextureGroupCount(), c.want_groups) << c.max_textures;
        EXPECT_EQ(LevelBackground.SoundCount(), c.want_sounds) << c.sounds;
        if (c.want_groups > 0) EXPECT_EQ(LevelBackground.TextureGroup(c.want_groups - 1), 100 + c.want_groups);
        // With both counts at 25, one line with this text is expected and not two. Negative counts
        // become 0 without a warning.
        EXPECT_EQ(CountLogLines("is above 20") - warnings, c.warned ? 1 : 0) << c.max_textures;
        for (int i = 0; i < LevelBackground.SoundCount(); ++i) {
            EXPECT_GE(LevelBackground.Sound(i).period_ms, 5);
            EXPECT_LT(LevelBackground.Sound(i).period_ms, 9);
        }
    }
}

TEST_F(BackgroundManagerTest, SurroundSoundPlaysWhenItsTimeIsStrictlyAboveItsPeriod) {
    // Period and first elapsed time are both 100 ms.
    WriteBackgroundFile("g_back_unknown_kind", std::string("border_color = { 255, 1, 2, 3 }\n") + kSounds);
    LevelBackground.Load("g_back_unknown_kind", 1);
    ASSERT_TRUE(LevelBackground.IsLoaded()) << "an unknown kind still gets its sounds";
    EXPECT_EQ(LevelBackground.Sound(0).period_ms, 100);
    // The sound has no description, so an attempt to play it logs a line, and these lines serve as
    // the count of plays.
    const auto played = [&] { return CountLogLines("sound not found [surround]"); };
    Step(25);
    LevelBackground.Update();
    EXPECT_EQ(played(), 1) << "125 ms is above 100";
    // Playing sets the elapsed time back to 0 and does not carry over the 25 ms above the period:
    // four steps give exactly 100, which is not enough, and the fifth gives 125. With a carry the
    // fourth step would already play.
    for (int i = 0; i < 4; ++i) {
        Step(25);
        LevelBackground.Update();
    }
    EXPECT_EQ(played(), 1) << "100 ms is not above 100";
    Step(25);
    LevelBackground.Update();
    EXPECT_EQ(played(), 2);
    std::vector<std::string> trace;
    game::BackgroundDrawTrace = &trace;
    LevelBackground.Render();
    EXPECT_TRUE(trace.empty()) << "no scene for an unknown kind";
}

TEST_F(BackgroundManagerTest, MalformedFileIsReportedAndLeavesNothingLoaded) {
    // The groups load, then `sounds` is no table; and a kind whose scenario
    // table is missing fails in its build.
    WriteBackgroundFile("g_back_olimp", "border_color = { 255, 1, 2, 3 } max_textures = 2 tex_num = { 3, 5 } sounds = 7");
    // This file has what the groups and sounds need, so the failure comes later, in the build,
    // when group 4 is already loaded.
    WriteBackgroundFile("g_back_meadow", std::string("border_color = { 255, 1, 2, 3 } max_textures = 1 tex_num = { 4 }\n") +
                                             kSounds + "effect_cloud_cloud_up = { num_clouds = 0 }");
    struct Case {
        const char* kind;
        const char* file;
    } cases[] = {{"g_back_olimp", "g_back_olimp.lua"}, {"g_back_meadow", "g_back_meadow.lua"}};
    for (const Case& c : cases) {
        const int errors = CountLogLines("is malformed");
        LevelBackground.Load(c.kind, 3);
        EXPECT_FALSE(LevelBackground.IsLoaded()) << c.kind;
        EXPECT_EQ(CountLogLines("is malformed") - errors, 1) << c.kind;
        EXPECT_EQ(CountLogLines(c.file), 1) << "the Error names the file";
        // Groups loaded before the error must be released again; for olimp these are 3 and 5.
        for (int g : {3, 4, 5}) EXPECT_FALSE(GroupLoaded(g)) << c.kind << " group " << g;
        std::vector<std::string> trace;
        game::BackgroundDrawTrace = &trace;
        LevelBackground.Render();
        LevelBackground.Update();
        EXPECT_TRUE(trace.empty());
        // The vector ends with this pass of the loop, so the pointer to it is cleared first.
        game::BackgroundDrawTrace = nullptr;
    }
    // A good file afterwards loads as usual.
    WriteBackgroundFile("g_back_olimp", std::string("border_color = { 255, 1, 2, 3 } max_textures = 1 tex_num = { 3 }\n") + kSounds);
    LevelBackground.Load("g_back_olimp", 1);
    EXPECT_TRUE(LevelBackground.IsLoaded());
    EXPECT_TRUE(GroupLoaded(3));
}

TEST_F(BackgroundManagerTest, EveryKindNameHasItsObjectAndNamesMatchExactly) {
    const std::vector<std::string> names = game::BackgroundKindNames();
    ASSERT_EQ(names.size(), 24u);
    for (const std::string& name : names) EXPECT_NE(game::FindBackgroundKind(name), nullptr) << name;
    // The two sea names share one object and the two zeus names another, so a build under one name
    // replaces the scene of its partner.
    EXPECT_EQ(game::FindBackgroundKind("g_back_sea_boats"), game::FindBackgroundKind("g_back_sea_boats_blue"));
    EXPECT_EQ(game::FindBackgroundKind("g_back_zeus_day"), game::FindBackgroundKind("g_back_zeus_night"));
    EXPECT_NE(game::FindBackgroundKind("g_back_olimp"), game::FindBackgroundKind("g_back_vortex"));
    EXPECT_EQ(game::FindBackgroundKind("G_BACK_OLIMP"), nullptr);
    EXPECT_EQ(game::FindBackgroundKind("g_back_olimp "), nullptr);
    // The kinds that read nothing of their file still take the scenario's name.
    for (const char* name : {"g_back_vortex", "g_back_olimp"}) {
        game::BackgroundKind* kind = game::FindBackgroundKind(name);
        // Build is called straight on the object, without Load and so without a background file
        // being read.
        EXPECT_TRUE(kind->Build(6)) << name;
        EXPECT_EQ(kind->ScenarioTable(), "scenario_6") << name;
    }
}

}  // namespace
