// The new-hero window: the won level recorded first, the hero marked, the
// ten-second staging that takes no input, and the way back.
#include <gtest/gtest.h>

#include "engine/tern_lua.h"
#include "game/level/level_flow.h"
#include "game/profiles/player_profile.h"
#include "game/profiles/profile_file.h"
#include "game/profiles/profile_list.h"
#include "game/profiles/trophy_book.h"
#include "game/screens/a6_hero_open.h"
#include "game/shell/transitions.h"
#include "tests/game/front_fixture.h"

using namespace game;

namespace {

// The back button at (500, 600) once shown.
const char kHeroNodes[] = R"lua(
GUI.a6_ok = { type = 1, name = "a6_ok", width = 80, height = 80,
              node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
FX.a31_show = { stopflags = 2, restarts = 0, lifetime = 0, pos = { 0, 0, 0, 0 }, motion = { type = 1 },
                velocity = { type = 1; param = 0; data = { 0, 100000, 100000 } } }
texts.a6_heroopen = { win_text_apollo = { "Apollo came.", "unused" } }
)lua";

// Follows the new-hero window from its opening, which marks the hero and saves the profile,
// through a timed staging to the back button that leaves for the map or the treasures. The
// profile, the profile list, the transition and TrophyBook are globals, so SetUp and the tests put
// them into a known state before each opening. Time passes only through the frames a test runs, so
// the ten seconds of staging cost no real waiting.
class FrontHeroOpenTest : public testing_support::FrontTest {
protected:
    void SetUp() override {
        FrontTest::SetUp();
        ASSERT_EQ(tern_engine::Lua::GetEngineState()->DoString(kHeroNodes), 0);
        ASSERT_EQ(GameScript.DoString("a6_heroopen = { button_back_show_pos = { 500, 600 },"
                                      " button_back_hide_pos = { 1200, 600 } }"),
                  0);
        ResetTransition();
        ProfileList = ProfileListRecord();
        // Slot 0 has to be live and active for the save to go to profile_0.lua, the file the first
        // test reads.
        ProfileList.is_live[0] = true;
        ProfileList.name[0] = "Ann";
        ProfileList.active_num = 0;
        ResetProfile();
        CurrentLevelMode = "med";
    }
};

TEST_F(FrontHeroOpenTest, TheStagingRunsTenSecondsWithoutInputThenBackChoosesTheWay) {
    // The same staging runs twice; only a pending trophy, set just before the last click, changes
    // where back leads.
    for (bool trophy : {false, true}) {
        SCOPED_TRACE(trophy);
        ResetTransition();
        CurrentProfile.stat_heroopen = 4;
        CurrentProfile.is_hero_open.fill(false);
        A6_Open("apollo");
        EXPECT_TRUE(CurrentProfile.is_hero_open[2]);
        EXPECT_EQ(CurrentProfile.stat_heroopen, 5);
        // Read before any frame has run, so the save must happen inside A6_Open itself. The 5 in
        // the file is the count already raised from 4.
        EXPECT_NE(ReadFile(Storage() + "/profile_0.lua").find("stat_heroopen = 5"), std::string::npos)
            << "the hero is marked before the won level is saved, so that a crash keeps both";
        EXPECT_EQ(A6PanelText(), "Apollo came.");

        // Each step waits its time: 1 at once, 2 after 500 ms, 3 after 4000
        // more, 7 after 3500 more, back after 2000; Escape and clicks on the
        // way do nothing.
        Frame(16);
        EXPECT_EQ(A6Step(), 1);
        // The waits of 500, 4000 and 3500 ms and the last 2000 before back add up to the ten
        // seconds.
        const struct { int ms, next; } steps[] = {{500, 2}, {4000, 3}, {3500, 7}};
        for (const auto& s : steps) {
            const int before = A6Step();
            int elapsed = 0;
            bool poked = false;
            // A step that is stuck ends the loop 500 ms after its time, and the checks below then
            // fail.
            while (A6Step() == before && elapsed < s.ms + 500) {
                Frame(50);
                elapsed += 50;
                if (!poked && elapsed > s.ms / 2) {
                    // Input is tried once a step, past its middle. Tap and ClickAt run five more
                    // frames that elapsed does not count, so the measured time comes out a little
                    // short, which the tolerance of 150 ms below has to cover.
                    poked = true;
                    Tap(HGEK_ESCAPE);
                    ClickAt(500, 600);
                    EXPECT_FALSE(IsTransitionRunning()) << "no input while staging";
                }
            }
            EXPECT_EQ(A6Step(), s.next);
            EXPECT_NEAR(elapsed, s.ms, 150);
        }
        // At most 25 frames of 100 ms, 2500 ms for a wait of 2000.
        RunUntil([] { return !A6Appearing(); }, 100, 25);
        EXPECT_FALSE(A6Appearing());
        RunFrames(10, 100);  // the back button slides in
        // Cleared first so that trophies from elsewhere cannot decide the way; the second pass
        // then adds exactly one.
        TrophyBook.ClearPending();
        if (trophy) TrophyBook.pending_count = 1;
        ClickAt(500, 600);
        EXPECT_EQ(GetTransition(), trophy ? Transition::kHeroOpenToTreasures : Transition::kHeroOpenToMap);
        RunUntil([] { return !IsScreenActive(Screen::kHeroOpen); });
        EXPECT_FALSE(IsScreenActive(Screen::kHeroOpen));
        ResetScreens();  // the map the way back opened
    }
    TrophyBook.ClearPending();
}

// A name that belongs to no hero leaves every flag alone, yet the opening is still counted. The
// panel stays empty because the texts hold an entry for apollo only.
TEST_F(FrontHeroOpenTest, AnUnknownHeroMarksNoHero) {
    CurrentProfile.is_hero_open.fill(false);
    A6_Open("hermes");
    for (bool open : CurrentProfile.is_hero_open) EXPECT_FALSE(open);
    EXPECT_EQ(CurrentProfile.stat_heroopen, 1);
    EXPECT_EQ(A6PanelText(), "");
    A6_Close();
}

}  // namespace
