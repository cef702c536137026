// The olive tree and the treasures on the city map.
#include <gtest/gtest.h>

#include <climits>

#include "game/city/city_olive.h"
#include "game/city/city_treasures.h"
#include "game/city/map_flags.h"
#include "game/profiles/profile_file.h"
#include "game/profiles/profile_list.h"
#include "game/shell/random_geometry.h"
#include "tests/game/city_fixture.h"
#include "tests/game/plain_men.h"

using namespace game;
using T = Transition;

namespace {

// Each tree look and hint stands at its own x so a test can tell them apart.
const char* OliveEngineScript() {
    // The x of a node is what the tests read back: look k of the tree sits at x = k and upgrade
    // hint k at x = 100 + k, so a position of 8 means m_olive_tree_8 and 107 means
    // m_olive_upgrade_1_7. The looks count from 1 and the hints from 0. Both treasure effects
    // borrow m_covertext_app, so the base fixture has to define that one before this script runs.
    return R"lua(
local function at(x) return { x = x, y = 300, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } end
NODES.m_olive_main = { node_data = at(0) }
for k = 1, 8 do NODES["m_olive_tree_" .. k] = { node_data = at(k) } end
for k = 0, 7 do NODES["m_olive_upgrade_1_" .. k] = { node_data = at(100 + k) } end
PS.m_olive_sparkle = { emitters = { { type = "point", position = { 0, 0 }, duration = -1, emission_rate = 4,
    time_to_live_min = 1, time_to_live_max = 1, velocity_min = 5, velocity_max = 5, spread = 6.28, sprite = "dot" } } }
NODES.m_olive_mousecover = { type = 3, ps_file = "m_olive_sparkle", node_data = at(0) }
NODES.m_treasure_pot = { node_data = at(0) }
NODES.nt_m_treasure_found = { type = 4, font = "", text = "", node_data = at(0) }
FX.m_treasure_dis = FX.m_covertext_app
FX.m_treasure_found_text = FX.m_covertext_app
texts.map_other = { olive = "The olive tree", treasure_found = "+%1% gold" }
)lua";
}

// Extends the city fixture with an olive tree, three treasures and a hint man. The tests drive the
// real input pass with a fake mouse and read the outcome from the module globals, the profile and
// the gameplay log.
class CityOliveTest : public testing_support::CityTest {
protected:
    // The order matters: the base fixture creates the tables that these scripts add to, and the
    // two Load calls come last because they need the nodes, rectangles, quests and men defined
    // above them.
    void SetUp() override {
        CityTest::SetUp();
        ASSERT_EQ(tern_engine::Lua::GetEngineState()->DoString(OliveEngineScript()), 0);
        // The tree covers x 600 to 700 and y 200 to 300, so a mouse at (650, 250) is over it and
        // one at (10, 10) is not. The treasure rectangle is relative to each treasure's own
        // position: a treasure at (200, 500) covers x 180 to 220 and y 480 to 520.
        ASSERT_EQ(IntersectScript.DoString(R"lua(
map.olive = { nr = 1, sx = 0, sy = 0, rect = { { 600, 200, 100, 100 } } }
map.m_treasure_1 = { nr = 1, sx = 0, sy = 0, rect = { { -20, -20, 40, 40 } } }
)lua"),
                  0);
        // The first chapter has a single gold amount, so each treasure found there pays exactly 50
        // and the tests can check sums. The first entry has the narrower level range 3 to 5. The
        // other two share a range and stand 10 apart, so their rectangles overlap.
        ASSERT_EQ(GameScript.DoString(R"lua(
levels_treasure = {
    gold = { { 50 }, { 10, 20 } },
    chapter_1 = {
        { level_num = { 3, 5 }, pos = { 200, 500 }, node = "m_treasure_pot" },
        { level_num = { 0, 9 }, pos = { 400, 500 }, node = "m_treasure_pot" },
        { level_num = { 0, 9 }, pos = { 410, 500 }, node = "m_treasure_pot" },
    },
}
)lua"),
                  0);
        // The one plain man loaded here takes index 0, which is why the tests look for the hint
        // man in CityManArray[0].
        testing_support::DefinePlainQuests({"q_norm_m_sim_mtreasure_dis"});
        testing_support::LoadPlainMen({"man_norm_m_sim_mtreasure"});
        CityOlive.Load();
        CityTreasures.Load();
        // Clicks are counted from the gameplay log on disk, so the log has to be on before a test
        // sends input.
        SetGameplayLogOn(true);
    }
    // Transition, screens and crash slots are globals that outlive the fixture object. A test that
    // leaves one set would change how the next test's clicks are handled.
    void TearDown() override {
        ResetTransition();
        ScreenOff(Screen::kMainMenu);
        ScreenOff(Screen::kReel);
        CityCrash.slots[0] = CrashSlot();
        CityTest::TearDown();
    }

    // One frame with the city's input pass, the mouse at (x, y).
    void InputAt(float x, float y, bool click = false, int ms = 20) {
        // The mouse and button are set before Frame so that this frame's input already sees them.
        fake->SetMousePos(x, y);
        fake->SetKeyDown(HGEK_LBUTTON, click);
        Frame(ms);
        // Clearing the wish first means that a cursor name read after the pass was asked for by
        // this pass and not by an earlier one.
        CursorWanted.clear();
        CityMap.Input();
        // A click takes two frames and two input passes, press and then release, so it lasts twice
        // ms. Without the release the button would still be down and the next click would not be a
        // new press.
        if (click) {
            fake->SetKeyDown(HGEK_LBUTTON, false);
            Frame(ms);
            CityMap.Input();
        }
    }
    std::string GameplayLog() const { return ReadFile(Storage() + "/gameplay.log"); }
    // The search moves on by one character after a hit, so overlapping matches count too: "aa" is
    // found twice in "aaa". The log markers used here cannot overlap themselves in that way within
    // one line.
    int Count(const std::string& text, const std::string& part) const {
        int n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
        return n;
    }
};

TEST_F(CityOliveTest, OliveClickOutcomes) {
    // One row is a full set of the conditions that decide a click on the tree, with the transition
    // it should start.
    struct Case {
        const char* what;
        bool ready, interactive, screen2, screen30, danger;
        const char* reel;  // nullptr: no reel
        Transition transition;
        // Taking the mouse is checked apart from the transition, since a tree that is not ready
        // still logs the click and becomes hovered without starting anything.
        bool takes_mouse;
    };
    // The rows after the second mostly change one condition from "ready, from the map". The last
    // row shows that an active reel screen lets the click through even with interaction off, while
    // the row before it shows the same state without the reel being refused.
    const Case cases[] = {
        {"not ready: the guide comments", false, true, false, false, false, nullptr, T::kNone, true},
        {"ready, from the map", true, true, false, false, false, nullptr, T::kMapToOlive, true},
        {"ready, under the main menu", true, true, true, false, false, nullptr, T::kMainMenuToOlive, true},
        {"ready, the reel allows it", true, true, false, false, false, "olive", T::kMapToOliveUpgrade, true},
        {"a reel for another object", true, true, false, false, false, "build_mill", T::kNone, false},
        {"danger on the map", true, true, false, false, true, nullptr, T::kNone, false},
        {"interaction off", true, false, false, false, false, nullptr, T::kNone, false},
        {"interaction off but a reel shows", true, false, false, true, false, nullptr, T::kMapToOlive, true},
    };
    for (const Case& c : cases) {
        // The transition started by the previous row would otherwise still be running and be taken
        // for this row's result.
        ResetTransition();
        CurrentProfile.is_city_tree = c.ready;
        CityMap.interactive = c.interactive;
        if (c.screen2) ScreenOn(Screen::kMainMenu); else ScreenOff(Screen::kMainMenu);
        if (c.screen30) ScreenOn(Screen::kReel); else ScreenOff(Screen::kReel);
        MapDanger = c.danger;
        MapReelRunning = c.reel != nullptr;
        // The allowed name matters while a reel runs: "olive" lets the click through to the
        // upgrade transition, and "build_mill" shuts the tree out.
        MapAllowedButton = c.reel ? c.reel : "";
        // The log grows over the whole test, so each row compares the count before and after its
        // own click.
        const int clicks = Count(GameplayLog(), "+++ CLICK OLIVE +++");
        InputAt(650, 250, true);
        // The stored transition is read only while one runs; otherwise the row counts as kNone.
        EXPECT_EQ(IsTransitionRunning() ? GetTransition() : T::kNone, c.transition) << c.what;
        EXPECT_EQ(Count(GameplayLog(), "+++ CLICK OLIVE +++") - clicks, c.takes_mouse ? 1 : 0) << c.what;
        EXPECT_EQ(CityOlive.hovered, c.takes_mouse) << c.what;
        // Moving off the tree ends the hover, so the next row starts with the mouse arriving
        // afresh.
        InputAt(10, 10);
    }
}

TEST_F(CityOliveTest, SparklesStopOnAReadyTreeOnlyAndTheHoverTextWaits) {
    for (bool ready : {false, true}) {
        CurrentProfile.is_city_tree = ready;
        // Both rounds use the same mouse position, so the hover time and sparkle state of the
        // first round must be cleared before the second.
        CityOlive.Reset();
        InputAt(650, 250);
        EXPECT_EQ(CityOlive.mousecover_stopped, ready);
        EXPECT_EQ(CursorWanted, ready ? "cursor_olive" : "cursor_hand");
        // The first pass advanced 20 ms and this one 480, which makes exactly 500. The limit is
        // strict, so the text has to wait for the next pass, at 540 ms.
        InputAt(650, 250, false, 480);
        EXPECT_FALSE(CityOlive.cover_shown) << "500 ms is not past";
        InputAt(650, 250, false, 40);
        EXPECT_TRUE(CityOlive.cover_shown);
        EXPECT_EQ(CityOlive.cover_side, 1) << "650 is right of the middle";
        InputAt(10, 10);
        EXPECT_FALSE(CityOlive.mousecover_stopped) << "leaving restarts the sparkles";
        EXPECT_FALSE(CityOlive.hovered);
    }
}

TEST_F(CityOliveTest, UpgradeGrowsToTheTopLookAndTheHintShowsBetweenChapters) {
    // The level runs from 0 to 7 and shows the look numbered one higher, so level 7 stands for
    // look 8 at x = 8.
    CurrentProfile.olive = 6;
    CityOlive.Upgrade();
    EXPECT_EQ(CurrentProfile.olive, 7);
    CityOlive.Upgrade();
    EXPECT_EQ(CurrentProfile.olive, 7) << "the top level stays";
    EXPECT_EQ(CityOlive.tree->GetPosition().x, 8) << "m_olive_tree_8";
    // A level beyond the looks (a record no file check held) keeps the nearest look.
    for (const int olive : {INT_MAX, 9999, -3}) {
        // The look is clamped at both ends: -3 gives look 1 and anything past 7 gives look 8.
        // INT_MAX is included because adding one to it before clamping would overflow.
        CurrentProfile.olive = olive;
        CityOlive.RefreshLook();
        ASSERT_TRUE(CityOlive.tree) << olive;
        EXPECT_EQ(CityOlive.tree->GetPosition().x, olive < 0 ? 1 : 8) << olive;
    }
    // Upgrade also pulls an oversized level back to 7 in the profile itself, not just in the look.
    CurrentProfile.olive = INT_MAX;
    CityOlive.Upgrade();
    EXPECT_EQ(CurrentProfile.olive, 7);

    struct Case {
        int level_common, chapter;
        bool win, ending;
        float effect_x;  // 0: the empty node
    };
    // The first row shows the hint: level 0 of a chapter after the first, with the game neither
    // won nor ending. The tree is at level 7 from the step above, hence 100 + 7 = 107. Each other
    // row breaks one of these conditions and expects the empty node at x = 0.
    const Case cases[] = {{0, 1, false, false, 107}, {0, 0, false, false, 0}, {1, 1, false, false, 0},
                          {0, 1, true, false, 0},    {0, 1, false, true, 0}};
    for (const Case& c : cases) {
        CurrentProfile.level_common = c.level_common;
        CurrentProfile.chapter = c.chapter;
        CurrentProfile.is_game_win = c.win;
        CurrentProfile.is_game_ending = c.ending;
        CityOlive.Reset();
        EXPECT_EQ(CityOlive.effect->GetPosition().x, c.effect_x) << c.level_common << " " << c.chapter;
    }
    CityOlive.SetReady();
    EXPECT_TRUE(CurrentProfile.is_city_tree);
    CityMap.Restart();
    EXPECT_TRUE(CurrentProfile.is_city_tree) << "only a new profile clears the flag";
}

TEST_F(CityOliveTest, TreasuresShowThroughTheirLevelRange) {
    // Levels 2 and 6 lie just outside the range 3 to 5, so the loop checks that both ends are
    // inclusive.
    for (int level = 2; level <= 6; ++level) {
        CurrentProfile.level_common = level;
        CityTreasures.Init();
        const bool first_in_range = level >= 3 && level <= 5;
        EXPECT_EQ(CityTreasures.slot[0].visible && CityTreasures.slot[0].index == 0, first_in_range) << level;
        // Slots are filled without gaps by the entries that fit the level. At level 4 three
        // entries fill slots 0 to 2; at level 2 the first entry drops out, the other two move down
        // to slots 0 and 1, and slot 2 stays empty.
        EXPECT_EQ(CityTreasures.slot[2].visible, first_in_range) << level;
    }
    // The hint man stands beside the first one until a treasure is found.
    EXPECT_TRUE(CityManArray[0].live);
    // The loop ended at level 6, where the first shown treasure is the one at x = 400, so the man
    // stands 30 to its right.
    EXPECT_EQ(CityManArray[0].Position().x, 430.0f);
    CurrentProfile.stat_mtreasure = 1;
    CityTreasures.Init();
    EXPECT_FALSE(CityManArray[0].live) << "live only while build_landscape is restored";
}

TEST_F(CityOliveTest, AClickPaysMarksAndShowsTheGold) {
    CurrentProfile.level_common = 4;
    CurrentProfile.gold = 7;
    CityTreasures.Init();
    // The point (200, 493) lies inside the rectangle of the first treasure, and 7 + 50 gives the
    // 57 expected below.
    InputAt(200, 493, true);
    EXPECT_EQ(CurrentProfile.gold, 57);
    EXPECT_EQ(CurrentProfile.map_treasure[0][0], 1);
    EXPECT_EQ(CurrentProfile.stat_mtreasure, 1);
    EXPECT_EQ(CityTreasures.found_text->GetText(), u"+50 gold");
    EXPECT_EQ(CityTreasures.found_text->GetPosition().y, 460.0f) << "40 above the treasure";
    EXPECT_EQ(Count(GameplayLog(), "+++ CLICK TREASURE +++"), 1);
    EXPECT_EQ(CityManArray[0].quest, "q_norm_m_sim_mtreasure_dis") << "the hint man leaves at once";
    InputAt(200, 493, true);
    EXPECT_EQ(CurrentProfile.gold, 57) << "a taken treasure takes no more clicks";

    // Reset keeps the slots while the level is the same, so the taken treasure still occupies slot
    // 0. Restart fills them anew, skips entries marked in the profile and moves entry 1 into slot
    // 0.
    CityTreasures.Reset();
    EXPECT_TRUE(CityTreasures.slot[0].visible) << "the same level: no new Init";
    CityMap.Restart();
    EXPECT_EQ(CityTreasures.slot[0].index, 1) << "the found one does not come back";

    // Overlapping treasures share the one hover and both take the click.
    InputAt(405, 493, true);
    EXPECT_EQ(CurrentProfile.gold, 157);
    EXPECT_EQ(CurrentProfile.stat_mtreasure, 3);
}

TEST_F(CityOliveTest, AFoundTreasureStaysHiddenAfterTheProfileIsReloaded) {
    // Saving and loading go through the active entry of the profile list, so slot 0 has to be live
    // and named first.
    ProfileList = ProfileListRecord();
    ProfileList.is_live[0] = true;
    ProfileList.name[0] = "Ann";
    ProfileList.active_num = 0;
    CurrentProfile.chapter = 1;
    CurrentProfile.level_common = 4;
    // Chapters count from 0 in the profile and from 1 in the script, so chapter 1 reads chapter_2
    // and marks row 1 of map_treasure.
    ASSERT_EQ(GameScript.DoString("levels_treasure.chapter_2 = levels_treasure.chapter_1"), 0);
    CityTreasures.Init();
    InputAt(200, 493, true);
    ASSERT_EQ(CurrentProfile.map_treasure[1][0], 1);
    SaveProfile();

    // The record in memory is wiped so that the flag checked below can come only from the file.
    CurrentProfile = PlayerProfile();
    ASSERT_TRUE(LoadProfile());
    EXPECT_EQ(CurrentProfile.map_treasure[1][0], 1);
    EXPECT_EQ(CurrentProfile.map_treasure[0][0], 0) << "the flag stays with its chapter";
    CityTreasures.Init();
    // Entry 0 may not turn up in whichever slot, because the remaining entries move down into the
    // free place.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(CityTreasures.slot[i].visible && CityTreasures.slot[i].index == 0) << i;
    }
    EXPECT_TRUE(CityTreasures.slot[0].visible) << "the others still show";
}

TEST_F(CityOliveTest, NoHoverNorClickWhileTheCityIsOffOrInDanger) {
    CurrentProfile.level_common = 4;
    CityTreasures.Init();
    CityMap.interactive = false;
    InputAt(200, 493, true);
    // Interaction goes back on before the second click, so that click is held back by the danger
    // alone. The checks at the end cover both clicks, as either one would have paid gold.
    CityMap.interactive = true;
    CityCrash.slots[0].used = true;  // a disaster raging
    CityCrash.slots[0].danger = true;
    InputAt(200, 493, true);
    EXPECT_EQ(CurrentProfile.gold, 0);
    EXPECT_FALSE(CityTreasures.slot[0].taken);
}

TEST_F(CityOliveTest, BrokenTreasureDataIsCutOrShownAsWritten) {
    // Both lists are longer than the 20 places read: 25 amounts and 24 treasures. The same list is
    // stored as chapter_9 so that the last check finds data there and the treasures stay hidden
    // because of the chapter number.
    ASSERT_EQ(GameScript.DoString(R"lua(
local gold = {}
for i = 1, 25 do gold[i] = i end
levels_treasure.gold[1] = gold
local list = {}
for i = 1, 24 do list[i] = { level_num = { 0, 9 }, pos = { 10 * i, 100 }, node = "m_treasure_pot" } end
levels_treasure.chapter_1 = list
levels_treasure.chapter_9 = list
)lua"),
              0);
    // The placeholder is missing its closing sign and the text ends in a lone percent sign, so
    // formatting fails and the raw string is shown.
    ASSERT_EQ(tern_engine::Lua::GetEngineState()->DoString("texts.map_other.treasure_found = '%1 gold %'"), 0);
    CityTreasures.Init();
    EXPECT_EQ(CityTreasures.gold_count, 20);
    EXPECT_TRUE(CityTreasures.slot[19].visible);
    EXPECT_EQ(CountLogLines("levels_treasure.chapter_1 has 24 entries, only 20 are read"), 1);
    EXPECT_EQ(CountLogLines("levels_treasure.gold[1] has 25 entries, only 20 are read"), 1);
    InputAt(10, 93, true);
    EXPECT_EQ(CityTreasures.found_text->GetText(), u"%1 gold %") << "shown as written";
    // At x = 10 the rectangles of the treasures at 10 and 20 overlap, so one click can format the
    // text more than once. The check therefore asks for at least one warning.
    EXPECT_GE(CountLogLines("cannot be formatted"), 1);

    CurrentProfile.chapter = 8;
    CityTreasures.Init();
    EXPECT_FALSE(CityTreasures.slot[0].visible) << "the profile keeps eight chapters";
}

}  // namespace
