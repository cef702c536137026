// The city scene, its buildings and its status.
#include <gtest/gtest.h>

#include "engine/tern_random.h"
#include "game/city/city_water.h"
#include "game/city/map_flags.h"
#include "game/profiles/profile_list.h"
#include "tests/game/city_fixture.h"
#include "tests/game/plain_men.h"

using namespace game;

namespace {

// Gives the building tests a suite name of their own on the shared city fixture, whose three
// buildings and events they use.
class CityBuildingsTest : public testing_support::CityTest {};

// Pins the order in which ChooseByChance decides among flagged entries. Values above 100 such as
// 120 or 150 are priorities and the lowest wins; failing that, the first entry with exactly 100
// wins; failing that, the chances are weights for a random draw. The result is an index, or -1 if
// nothing can be chosen.
TEST(CityChanceRule, PrioritiesThenHundredThenWeights) {
    struct Case {
        const char* what;
        std::vector<bool> flags;
        std::vector<int> chances;
        int expected;  // -2: a weighted draw
    };
    const Case cases[] = {
        {"the lowest priority wins", {true, true, true}, {150, 120, 100}, 1},
        {"priorities tie: the first", {true, true}, {130, 130}, 0},
        {"199 is a weight, not a priority", {true, true}, {199, 100}, 1},
        {"the first hundred", {true, true, true}, {40, 100, 100}, 1},
        {"an unflagged priority is skipped", {false, true}, {120, 100}, 1},
        {"nothing flagged", {false, false}, {100, 50}, -1},
        {"a zero sum", {true, true}, {0, 0}, -1},
        {"weights", {true, true}, {30, 10}, -2},
    };
    for (const Case& c : cases) {
        // The values are copied to plain arrays because ChooseByChance reads a bool array, and
        // std::vector<bool> packs its bits and has none to hand out. A row can hold up to 10
        // options.
        bool flags[10];
        int chances[10];
        for (size_t i = 0; i < c.flags.size(); ++i) {
            flags[i] = c.flags[i];
            chances[i] = c.chances[i];
        }
        if (c.expected != -2) {
            EXPECT_EQ(ChooseByChance(flags, chances, static_cast<int>(c.flags.size())), c.expected) << c.what;
            continue;
        }
        // The fixed seed makes the draw repeatable. Weights 30 and 10 give the first entry 30 / 40
        // of 4000 draws, which is 3000; the margin of 150 is over five standard deviations.
        tern_engine::SeedRandom(7);
        int first = 0;
        for (int k = 0; k < 4000; ++k) first += ChooseByChance(flags, chances, 2) == 0 ? 1 : 0;
        EXPECT_NEAR(first, 3000, 150) << c.what;
    }
}

TEST_F(CityBuildingsTest, LoadsTheListInOrderAndAnswersByName) {
    EXPECT_EQ(CityBuildings.count, 3);
    EXPECT_EQ(CityBuildings.FindIndex("build_big"), 2);
    // The warning count is taken first, so a line already in the log does not spoil the
    // comparison.
    const int warnings = CountLogLines("no building named [build_nowhere]");
    // An unknown name gives the same index as the first building, so the index alone cannot tell a
    // caller that the lookup failed. The price and shop position lookups below answer 0 for such a
    // name instead of the first building's values.
    EXPECT_EQ(CityBuildings.FindIndex("build_nowhere"), 0) << "the first building's index";
    EXPECT_EQ(CountLogLines("no building named [build_nowhere]"), warnings + 1);
    EXPECT_FALSE(CityBuildings.IsBuilt(""));
    EXPECT_EQ(CityBuildings.GetNeedGold("build_nowhere", 1), 0);
    EXPECT_EQ(CityBuildings.GetNeedGold("build_house1", 1), 20);
    EXPECT_EQ(CityBuildings.GetShopPos("build_house1").x, 5);
    EXPECT_EQ(CityBuildings.GetShopPos("build_nowhere").x, 0);
    // The three prices belong to variants 0 to 2, and build_mill is building 1, so the last price
    // lands in row 1, column 2.
    CityBuildings.SetNeedGold("build_mill", 7, 8, 9);
    EXPECT_EQ(CurrentProfile.build_need_res_gold[1][2], 9);
    // Prices set during play live in the profile, and a reload must not put the table's prices
    // back over them.
    CityBuildings.ReloadAll();
    EXPECT_EQ(CityBuildings.GetNeedGold("build_mill", 0), 7) << "the profile's prices win over the table's";
    EXPECT_EQ(CityMapModule::GetBuildShortName("build_road"), "road");
    EXPECT_EQ(CityMapModule::GetBuildShortName("build_tree1"), "");
    EXPECT_EQ(CityMapModule::GetBuildShortName("build_edip"), "");
}

TEST_F(CityBuildingsTest, TooManyBuildingsAreCutAtTheArray) {
    // Forty names are four more than the building array holds. Load has to stop at 36 and log it
    // instead of writing past the end.
    std::string list = "different_builds = {";
    for (int i = 0; i < 40; ++i) list += "'build_x" + std::to_string(i) + "',";
    ASSERT_EQ(MapScripts[4].DoString(list + "}"), 0);
    CityBuildings.Load();
    EXPECT_EQ(CityBuildings.count, 36);
    EXPECT_EQ(CountLogLines("different_builds has 40 names, only 36 are read"), 1);
}

TEST_F(CityBuildingsTest, LayerCodesAndEffectlessNodes) {
    const BuildLook& look = Big().look;
    ASSERT_EQ(look.count, 6);
    // Two layers share the code 1005 but differ in no_fx, so the effect flag is kept beside the
    // code and cannot be worked out from it.
    const int codes[] = {0, 1, 2, 1005, 1005, 5};
    const bool no_fx[] = {false, false, false, false, true, false};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(look.codes[i], codes[i]) << i;
        EXPECT_EQ(look.no_fx[i], no_fx[i]) << i;
    }
    Big().ShowDemo(0);
    EXPECT_EQ(Big().demo_look.count, 2);
    EXPECT_TRUE(Big().demo_look.no_fx[0]);
    // The preview of variant 0 had left two layers, so an invalid variant has to empty the preview
    // as well as refuse to fill it.
    Big().ShowDemo(5);
    EXPECT_EQ(Big().demo_look.count, 0) << "a variant outside 0..2 previews nothing";
}

TEST_F(CityBuildingsTest, RestrictionsOfRunningEvents) {
    CityBuilding& b = Big();
    // The second argument tells whether a click started the event, which is what CountClickEvents
    // goes by. Each kind restricts something else: kind 1 blocks its own name, kind 2 disables a
    // click group, kind 3 stops random events and kind 4 stops clicks. The restrictions take
    // effect in UpdateEvents, not in StartEvent.
    b.StartEvent("ev_group", true);  // kind 2 on group 0
    b.StartEvent("ev_block", false);  // kind 1
    CityMap.settings.build_bquest_ver_time = 1000000;
    Frame(20);
    b.UpdateEvents();
    EXPECT_FALSE(b.group_enabled[0]);
    EXPECT_TRUE(b.group_enabled[1]);
    ASSERT_EQ(b.blocked_count, 1);
    EXPECT_EQ(b.blocked_names[0], "ev_block");
    EXPECT_TRUE(b.clickable);
    EXPECT_EQ(b.CountClickEvents(), 1) << "only the clicked one counts";

    b.StartEvent("ev_click", true);  // kind 4
    b.UpdateEvents();
    EXPECT_FALSE(b.clickable);
    // The event is registered first because StartEvent does nothing for a name that has no slot.
    b.RegisterEvent("ev_stop", 10, 0);
    b.StartEvent("ev_stop", false);  // kind 3
    b.UpdateEvents();
    EXPECT_FALSE(b.random_allowed);

    // A blocked name is never drawn.
    b.candidate_count = 2;
    // The blocked list still holds ev_block from the updates above. With its chance of 100 it
    // would win outright over a 5, so getting index 1 shows that blocked names drop out before the
    // draw.
    b.candidate_flags[0] = b.candidate_flags[1] = true;
    b.candidate_names[0] = "ev_block";
    b.candidate_chances[0] = 100;
    b.candidate_names[1] = "ev_once";
    b.candidate_chances[1] = 5;
    EXPECT_EQ(b.ChooseCandidate(), 1);
}

TEST_F(CityBuildingsTest, TwelveBlockingEventsKeepNineNamesAndTheLast) {
    CityBuilding& b = Big();
    for (int i = 0; i < 12; ++i) {
        // The slots are filled by hand, with times long enough that none of the events ends during
        // the update.
        b.running[i].running = true;
        b.running[i].kind = 1;
        b.running[i].time_ms = 100000;
        b.running[i].name = "e" + std::to_string(i);
    }
    b.UpdateEvents();
    // Names e0 to e8 fill indexes 0 to 8 and the count stops there. Later names go to index 9,
    // each over the one before, so e11 is what remains. Code that walks the list by its count does
    // not see index 9.
    EXPECT_EQ(b.blocked_count, 9);
    EXPECT_EQ(b.blocked_names[0], "e0");
    EXPECT_EQ(b.blocked_names[9], "e11");
}

TEST_F(CityBuildingsTest, AOneTimeEventRunsOnce) {
    CityBuilding& b = Big();
    b.StartEvent("ev_once", false);
    ASSERT_TRUE(b.running[0].running);
    // Ten frames of 20 ms add up to 200 ms, enough for this event to run out. Its end also takes
    // its name out of the random lists and frees no slot for a second run, which the last start
    // relies on.
    for (int i = 0; i < 10; ++i) {
        Frame(20);
        b.StepRunningEvents();
    }
    EXPECT_FALSE(b.running[0].running) << b.running[0].elapsed_ms << " of " << b.running[0].time_ms;
    EXPECT_FALSE(b.random_unbuilt.flags[1]) << "gone from the random lists";
    EXPECT_TRUE(b.random_built.flags[0]) << "other names stay";
    b.StartEvent("ev_once", false);
    EXPECT_FALSE(b.running[0].running) << "no slot of that name is left";
}

TEST_F(CityBuildingsTest, AFullRunningTableStartsNothing) {
    testing_support::DefinePlainQuests({"q_a", "q_free"});
    testing_support::LoadPlainMen({"man_a"});
    CityMan& man = CityManArray[0];
    // The man counts as free while he is on q_free, so he is put on that quest first. Otherwise
    // the event could not send him anywhere, and the first check would prove nothing.
    man.AddQuest("q_free", 101);
    man.StopQuest();
    man.ChooseQuest();
    man.Update();
    ASSERT_TRUE(CityMen.IsManFree("man_a"));
    CityBuilding& b = Big();
    // With each slot marked as running there is no room for the event. StartEvent must give up
    // before it touches the man, or he would act for an event that is not being tracked.
    for (auto& r : b.running) r.running = true;
    b.StartEvent("ev_block", false);
    EXPECT_EQ(man.quest, "q_free");
    for (auto& r : b.running) r.running = false;
    b.StartEvent("ev_block", false);
    EXPECT_EQ(man.quest, "q_a") << "the free man is sent on the event's quest at once";
}

TEST_F(CityBuildingsTest, EventChancesAreSharedOverTheRuinsEvents) {
    CityBuilding& b = Big();
    // The 90 is split over the two ruin events, 45 each. The third entry is the idle choice and
    // takes no share, so it keeps its 30 both here and after the clearing below.
    b.SetEventChance(90);
    EXPECT_EQ(b.random_unbuilt.chances[0], 45);
    EXPECT_EQ(b.random_unbuilt.chances[1], 45);
    EXPECT_EQ(b.random_unbuilt.chances[2], 30) << "free keeps its chance";
    CityBuildings.ClearEventChances();
    EXPECT_EQ(b.random_unbuilt.chances[0], 0);
    EXPECT_EQ(b.random_unbuilt.chances[2], 30);
    EXPECT_EQ(b.random_built.chances[0], 10) << "the restored lists are not touched";
}

TEST_F(CityBuildingsTest, ClicksByGroupAndTheTutorialBlock) {
    CityBuilding& b = Big();
    // The save point name is checked at the moment of the click, so the same click works as soon
    // as the name changes.
    LastSavePointName = "ch_01_level_02";
    fake->SetMousePos(350, 350);
    Frame();
    b.Click(true);
    EXPECT_EQ(b.CountClickEvents(), 0) << "no click while the tutorial save point is applied";
    LastSavePointName = "ch_01_level_05";
    b.Click(true);
    ASSERT_EQ(b.CountClickEvents(), 1);
    EXPECT_EQ(b.running[0].name, "ev_group") << "an automatic click takes group 0";
    EXPECT_EQ(CityGuide.last_event, "build_big");
    // The event from the previous click is still running, so a count that stays at 1 means the new
    // click added nothing.
    b.group_enabled[0] = false;
    b.Click(true);
    EXPECT_EQ(b.CountClickEvents(), 1) << "a disabled group ignores the click";
}

TEST_F(CityBuildingsTest, InputFromTheLastBuildingAndNotWhileOff) {
    // Buildings are asked from the last to the first, and the first one to take the mouse keeps it
    // from the others. Changing that order would change which of two overlapping buildings reacts.
    fake->SetMousePos(60, 50);  // over both house_u and mill_u
    Frame();
    CityMap.Input();
    EXPECT_TRUE(CityBuildings.Find("build_mill")->hovered) << "the later building takes the mouse";
    EXPECT_FALSE(CityBuildings.Find("build_house1")->hovered);
    // The mouse has not moved, so the missing hover comes from the switch alone.
    CityMap.DisableInteraction();
    CityMap.Input();
    EXPECT_FALSE(CityMap.hover_taken);
}

TEST_F(CityBuildingsTest, HoverTextAfterRestOnTheSideOfTheMouse) {
    CityBuilding& b = *CityBuildings.Find("build_mill");
    fake->SetMousePos(120, 50);
    // Twenty frames of 20 ms make 400 ms; the six below bring the rest to 520 ms, past the delay.
    // Input runs in each frame because the hover time is followed there.
    for (int i = 0; i < 20; ++i) {
        Frame(20);
        CityMap.Input();
    }
    EXPECT_FALSE(b.cover_visible) << "400 ms is not enough";
    for (int i = 0; i < 6; ++i) {
        Frame(20);
        CityMap.Input();
    }
    EXPECT_TRUE(b.cover_visible);
    EXPECT_EQ(b.cover_side, 0);
    // The mouse is now off the building. The text is still fading after 20 ms and has to be gone
    // after 15 more frames, at 320 ms.
    fake->SetMousePos(900, 700);
    Frame(20);
    CityMap.Input();
    EXPECT_TRUE(b.cover_visible) << "fading out for 250 ms";
    for (int i = 0; i < 15; ++i) {
        Frame(20);
        CityMap.Input();
    }
    EXPECT_FALSE(b.cover_visible);
}

TEST_F(CityBuildingsTest, AppearThenRestore) {
    // The seam is handed over by address, so it has to live as long as calls can reach it.
    testing_support::RecordingSeam seam;
    SetSavePointSeam(&seam);
    SetGameplayLogOn(true);
    // Restore saves the profile at once, and that needs a live active entry in the list to know
    // which file to write.
    ProfileList = ProfileListRecord();
    ProfileList.is_live[0] = true;
    ProfileList.name[0] = "Ann";
    ProfileList.active_num = 0;
    CurrentProfile.gold = 100;
    CityBuilding& b = *CityBuildings.Find("build_house1");
    // Building takes two steps. Appear plays the construction and switches city interaction off;
    // Restore then marks the building in the profile, takes the price, saves and resets the city.
    // Nothing is paid before the second step.
    CityBuildings.Appear("build_house1", 0);
    EXPECT_TRUE(CityBuildings.IsAppearing("build_house1"));
    EXPECT_FALSE(CityMap.IsInteractionOn());
    EXPECT_FALSE(CurrentProfile.is_map_build[0]) << "the profile waits for the restore";
    // The loop runs 110 frames of 50 ms, exactly 5500 ms. The end is strict, so the building stops
    // appearing in the extra frame, at 5550 ms.
    for (int t = 0; t < 5500; t += 50) {
        Frame(50);
        b.UpdateEvents();
    }
    EXPECT_FALSE(b.construct_pending) << "the second construction node came at 4000 ms";
    EXPECT_TRUE(b.appearing) << "exactly 5500 ms is not past";
    Frame(50);
    b.UpdateEvents();
    EXPECT_FALSE(b.appearing);
    CityBuildings.Restore("build_house1");
    EXPECT_TRUE(CurrentProfile.is_map_build[0]);
    EXPECT_EQ(CurrentProfile.gold, 90);
    EXPECT_NE(ReadFile(Storage() + "/profile_0.lua").find("gold = 90;"), std::string::npos)
        << "the purchase is on disk at once";
    EXPECT_NE(ReadFile(Storage() + "/gameplay.log")
                  .find("+++ BUILD RESTORED: name = build_house1, variant = 0, cost = 10, common_gold = 90 +++"),
              std::string::npos);
    // One restore has to reset the city once; a second call here would mean the save point was
    // applied twice.
    EXPECT_EQ(seam.With("ResetCity").size(), 1u);
    EXPECT_EQ(LastSavePointName, "build_house1") << "the first house applies its own save point";
    EXPECT_EQ(CityGuide.last_text, "build_house1_restored");
}

TEST_F(CityBuildingsTest, ResetRestartAndCloseClearWhatTheyOwn) {
    // The returned handles stay valid for asking about the nodes later, and IsDone turns true once
    // a pool has dropped one. The test uses this to see which call clears which layer.
    const int kept = CityMap.layer20_pool.AddByName("m_node", "");
    const int dropped = CityMap.layer19_pool.AddByName("m_node", "");
    CityMap.ArmPendingSavePoint("build_house1_2");
    CityMap.Reset();
    EXPECT_FALSE(CityMap.layer20_pool.IsDone(kept)) << "Reset keeps layer 20";
    EXPECT_TRUE(CityMap.layer19_pool.IsDone(dropped));
    EXPECT_FALSE(CityMap.pending_save_point);
    // Restart goes further than Reset and clears layer 20 as well.
    CityMap.Restart();
    EXPECT_TRUE(CityMap.layer20_pool.IsDone(kept));
    CityMap.Open();
    // The layer has already been cleared once, so a new node is needed to show that Close empties
    // it too.
    const int closed = CityMap.layer19_pool.AddByName("m_node", "");
    CityMap.Close();
    EXPECT_FALSE(IsScreenActive(Screen::kCity));
    EXPECT_TRUE(CityMap.layer19_pool.IsDone(closed));
}

TEST_F(CityBuildingsTest, PendingSavePointRunsAfterFifteenSecondsInItsOwnFrame) {
    testing_support::RecordingSeam seam;
    SetSavePointSeam(&seam);
    CityMap.ArmPendingSavePoint("build_house1_2");
    // These 150 frames of 100 ms end at exactly 15000 ms, which is not yet past the limit. The
    // frame after the loop, at 15100 ms, applies the save point and disarms it so that it cannot
    // run again.
    for (int t = 0; t < 15000; t += 100) {
        Frame(100);
        CityMap.Update();
    }
    EXPECT_TRUE(seam.calls.empty());
    Frame(100);
    CityMap.Update();
    EXPECT_EQ(LastSavePointName, "build_house1_2");
    EXPECT_FALSE(CityMap.pending_save_point);
}

TEST_F(CityBuildingsTest, WaterDrawsNothingBeforeItLoads) {
    // A fresh local module has not been through Load. Render must cope with empty handles, as
    // drawing may come before the city data is there.
    CityWaterModule water;
    water.Render();  // empty handles, empty groups
    EXPECT_FALSE(water.effects[0].IsActive());
}

// Names the status tests separately while using the same city fixture.
class CityStatusTest : public testing_support::CityTest {};

TEST_F(CityStatusTest, MoodsFromTheStatusTableAndTheBuildsDone) {
    testing_support::LoadPlainMen({"man_a", "man_b"});
    // Both men are loaded, but the second is switched off to show that moods go to live men alone.
    CityManArray[1].live = false;
    // The first table lists six buildings, none of them restored, and its per_bad of -1 hands the
    // choice to the shares in m_common. The second has no per_bad and no builds_done.
    ASSERT_EQ(MapScripts[9].DoString(R"lua(
ch_01_level_01 = { builds_done = { "build_house1", "build_mill", "build_big", "build_x", "build_y", "build_z" },
                   icons = { maxi = 3, veri = 7, per_bad = -1 } }
calm = { icons = { maxi = 1, veri = 2 } }
)lua"),
              0);
    CurrentProfile.level_type = "level_basic";
    CityMap.ApplyGeneralStatus("ch_01_level_01");
    EXPECT_EQ(CityMap.icon_limit, 3);
    // The list and the count differ on purpose: the six names stay at indexes 0 to 5, while the
    // count used to look up the bad share stops at 4.
    EXPECT_EQ(CityMap.notrestored_count, 4) << "six not restored, four counted";
    EXPECT_EQ(CityMap.builds_notrestored[5], "build_z") << "all stay in the list";
    EXPECT_FALSE(CityMap.statuses[0].good) << "m_common's bad share for four ruins is 100";
    EXPECT_EQ(CityMap.statuses[0].text.rfind("general_build_", 0), 0u) << CityMap.statuses[0].text;
    EXPECT_TRUE(CityMap.statuses[1].text.empty()) << "a man who is not live gets nothing";

    CityMap.ApplyGeneralStatus("calm");
    EXPECT_TRUE(CityMap.statuses[0].good) << "no per_bad reads 0";
    EXPECT_EQ(CityMap.statuses[0].text.rfind("general_", 0), 0u);

    // With default gone, the unknown name has no table to use. The broken table exists but lacks
    // icons. Both calls must log and leave the limit of 1 that calm set.
    ASSERT_EQ(MapScripts[9].DoString("default = nil broken = { builds_done = {} }"), 0);
    CityMap.ApplyGeneralStatus("missing");
    EXPECT_EQ(CityMap.icon_limit, 1) << "kept";
    CityMap.ApplyGeneralStatus("broken");
    EXPECT_EQ(CityMap.icon_limit, 1);
    EXPECT_EQ(CountLogLines("no status table [missing]"), 1);
    EXPECT_EQ(CountLogLines("status table [broken] has no icons"), 1);
}

TEST_F(CityStatusTest, BuildsDoneBeyondTenAreCut) {
    // Twelve names are two more than the ten places, so k and l are dropped. The empty icons table
    // keeps this case to the length of the list.
    ASSERT_EQ(MapScripts[9].DoString(
                  "ch_01_level_01 = { builds_done = { 'a','b','c','d','e','f','g','h','i','j','k','l' }, icons = {} }"),
              0);
    CurrentProfile.level_type = "level_basic";
    CityMap.ReadBuildsDone();
    EXPECT_EQ(CityMap.builds_done_count, 10);
    EXPECT_EQ(CountLogLines("only 10 are read"), 1);
}

}  // namespace
