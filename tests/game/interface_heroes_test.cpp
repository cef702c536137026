// The heroes panel: chip routing, charge and fill marks, reminders, the
// click on a hero (target tests, arming, aiming, firing) and the spent
// phase, the cheat chord and the two waits that must not hang a level.
#include <gtest/gtest.h>

#include <set>

#include "game/interface/hero_panel.h"
#include "game/interface/level_interface.h"
#include "game/shell/cursor_name.h"
#include "tests/game/side_panels_fixture.h"

using namespace game;

namespace {

// Drives the hero panel through script tables, simulated clicks and stepped frames, then checks
// the state it leaves behind. A typical test starts a level with Play, charges a slot with chips,
// steps frames until they land and then clicks the slot. Ranks, marks, sounds, log lines and the
// calls recorded in launches and target_clears are the evidence. A chip counts only after its
// flight, so ranks are read after frames have passed. Chips go by colour and slots by index, and
// the two can differ: perseus sits in slot 1 and takes colour 3.
class HeroesTest : public testing_support::SidePanelsTest {
protected:
    HeroSlot& Slot(int i) { return heroes.slots[i]; }
    // The centre of slot i at its shown place.
    float SlotX(int i) const { return 64.0f + i * 122.0f; }
    // Centres are 122 apart, so slot 2 is clicked at x = 64 + 2 * 122 = 308. The default key 1 is
    // the left mouse button.
    void ClickSlot(int i, int key = 1) { ClickAt(SlotX(i), 586, key); }
    // The visible fill marks of a slot as "row.unit" strings.
    std::set<std::string> Marks(int i) {
        std::set<std::string> out;
        for (int r = 0; r < 3; ++r) {
            for (int u = 0; u < HeroSlot::kMarks; ++u) {
                // A null node counts as an unlit mark, so the loop can run over all kMarks units
                // whatever the slot's collect size is.
                const NodePtr& m = Slot(i).fill[r][u];
                if (m && m->IsVisible()) out.insert(std::to_string(r + 1) + "." + std::to_string(u + 1));
            }
        }
        return out;
    }
    bool HintOn(const std::string& entry) {
        // A negative index means the list has no such entry; it reads as a hint that is off, not
        // as an error.
        const int s = heroes.hints.Find("g_heroes", entry);
        return s >= 0 && heroes.hints.Slot(s).IsEnabled();
    }
};

// Zeus and heracles share colour 0 here and poseidon takes colour 1, so the order of the slots
// decides who gets a chip of colour 0.
TEST_F(HeroesTest, ChipsGoToTheFirstSlotOfTheirColourBelowRankThree) {
    RunGame(R"lua(levels_hero.test = { hero_1 = "zeus", hero_2 = "heracles", hero_3 = "poseidon" })lua");
    Play();
    EXPECT_FALSE(heroes.CollectChip(7, 100, 100)) << "no hero takes this colour";
    // Twenty-one at once: the slot has twenty flights; the last is taken but brings nothing.
    for (int i = 0; i < 21; ++i) EXPECT_TRUE(heroes.CollectChip(0, 100, 100)) << i;
    EXPECT_TRUE(heroes.IsChipFlying());
    EXPECT_FALSE(Slot(1).IsChipFlying()) << "heracles waits while zeus is below rank 3";
    Inputs(100);
    EXPECT_FALSE(heroes.IsChipFlying());
    // 20 units: 3 + 4 + 5 make rank 3, the other 8 are banked.
    EXPECT_EQ(Slot(0).rank, 3);
    // Twenty units landed and ranks 1 to 3 used 3 + 4 + 5 = 12, which leaves 8. The twenty-first
    // chip would have made it 9.
    EXPECT_EQ(Slot(0).banked_units, 8);
    EXPECT_TRUE(heroes.CollectChip(0, 100, 100));
    EXPECT_TRUE(Slot(1).IsChipFlying()) << "zeus at rank 3 is passed over";
    EXPECT_TRUE(heroes.CollectChip(1, 100, 100));
    EXPECT_TRUE(Slot(2).IsChipFlying());
}

TEST_F(HeroesTest, ClosingTheLevelTakesItsHeroesAway) {
    RunGame(R"lua(levels_hero.test = { hero_1 = "zeus", hero_2 = "heracles", hero_3 = "poseidon" })lua");
    Play();
    // Must succeed, and leaves a chip in the air: the refusal after Clear is then due to the
    // closing, and the flight has to vanish with its hero.
    ASSERT_TRUE(heroes.CollectChip(0, 100, 100));
    LevelInterface.Clear();
    EXPECT_FALSE(heroes.CollectChip(0, 100, 100)) << "a closed level's hero still charges";
    EXPECT_FALSE(heroes.IsChipFlying());
}

TEST_F(HeroesTest, LandingsRankUpWithTheirMarksAndSounds) {
    Play();
    // zeus: collect 3, 4, 5.
    struct Step {
        // Rank and lit marks expected after one more landing. A row shows a single mark that moves
        // along with the units, and a filled row keeps its last one: landing 5 is 3 + 2 units, so
        // 1.3 stays and 2.2 is lit.
        int rank;
        std::set<std::string> marks;
    } steps[] = {
        {0, {"1.1"}}, {0, {"1.2"}}, {1, {"1.3"}}, {1, {"1.3", "2.1"}}, {1, {"1.3", "2.2"}}, {1, {"1.3", "2.3"}},
        {2, {"1.3", "2.4"}}, {2, {"1.3", "2.4", "3.1"}}, {2, {"1.3", "2.4", "3.2"}}, {2, {"1.3", "2.4", "3.3"}},
        {2, {"1.3", "2.4", "3.4"}}, {3, {"1.3", "2.4", "3.5"}},
    };
    int n = 0;
    for (const Step& s : steps) {
        ++n;
        // The first argument is the chip colour. Landing one unit at a time exposes the states
        // between ranks, which a larger batch would skip.
        Collect(0, 1);
        EXPECT_EQ(Slot(0).rank, s.rank) << "landing " << n;
        EXPECT_EQ(Marks(0), s.marks) << "landing " << n;
    }
    EXPECT_EQ(Sounds("g_hero_rank_1"), 1);
    EXPECT_EQ(Sounds("g_hero_rank_23"), 1) << "rank 3 has its own sound";
    EXPECT_EQ(Sounds("g_hero_rank_3"), 1);
    Collect(0, 1);
    // This thirteenth chip finds no other slot to go to either, and must not be stored for after
    // the power is used.
    EXPECT_EQ(Slot(0).banked_units, 0) << "rank 3 takes no more chips";
}

TEST_F(HeroesTest, CollectOutsideOneToTenIsClampedWithAWarning) {
    // 0 is raised to 1 and 14 lowered to 10, while the valid 5 draws no warning; hence two log
    // lines.
    RunGame(R"lua(g_heroes.zeus.collect = { 0, 14, 5 })lua");
    Play();
    EXPECT_EQ(CountLogLines("lies outside 1..10"), 2);
    EXPECT_EQ(Slot(0).collect[0], 1);
    EXPECT_EQ(Slot(0).collect[1], 10);
    // 1 + 10 units fill exactly two ranks, which proves that the clamped numbers are the ones
    // played with.
    Collect(0, 11);
    EXPECT_EQ(Slot(0).rank, 2);
    EXPECT_EQ(Marks(0), (std::set<std::string>{"1.1", "2.10"}));
}

TEST_F(HeroesTest, MissingHeroDataLeavesSlotsEmptyWithOneError) {
    // A missing table or an unknown hero name is one error however many slots stay empty. A hero
    // simply left out, as in the last row, is no error.
    struct Case {
        const char* lua;
        bool built[3];
        int errors;
    } cases[] = {
        {"levels_hero.test = nil", {false, false, false}, 1},
        {R"lua(levels_hero.test = { hero_1 = "zeus", hero_2 = "nobody" })lua", {true, false, false}, 1},
        {R"lua(levels_hero.test = { hero_1 = "zeus" })lua", {true, false, false}, 0},
    };
    for (const Case& c : cases) {
        RunGame(c.lua);
        // The log keeps growing over the cases, so only the lines added by this Play are counted.
        const int errors = CountLogLines("no hero there");
        Play();
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Slot(i).built, c.built[i]) << c.lua << " slot " << i;
        EXPECT_EQ(CountLogLines("no hero there") - errors, c.errors) << c.lua;
        EXPECT_FALSE(heroes.CollectChip(3, 0, 0)) << c.lua;
        EXPECT_TRUE(LevelInPlay) << "the level plays on";
    }
}

TEST_F(HeroesTest, RemindersStandStillWhileTheSlotIsSlidOut) {
    Play();
    Collect(0, 3);
    ASSERT_EQ(Slot(0).rank, 1);
    ASSERT_TRUE(Slot(0).reminder_timer.running);
    heroes.Hide();
    // Taken after Hide, so that time which passed before the slot slid out does not blur the
    // comparison.
    const int stood = Slot(0).reminder_timer.elapsed_ms;
    Inputs(100);
    EXPECT_EQ(Slot(0).reminder_timer.elapsed_ms, stood);
    heroes.Show();
    Inputs(10);
    EXPECT_GT(Slot(0).reminder_timer.elapsed_ms, stood);
}

TEST_F(HeroesTest, PowersThatNeedATargetAskTheBoard) {
    // Poseidon needs a stone, heracles a lock, and athena either a stone or a black one. The
    // refusing rows switch on what the hero has no use for, to show that it does not count.
    struct Case {
        const char* hero;
        bool stone, lock, black, launches;
    } cases[] = {
        {"poseidon", false, true, true, false}, {"poseidon", true, false, false, true},
        {"heracles", true, false, true, false}, {"heracles", false, true, false, true},
        {"athena", false, true, false, false},  {"athena", true, false, false, true},
        {"athena", false, false, true, true},
    };
    for (const Case& c : cases) {
        RunGame(std::string("levels_hero.test = { hero_1 = '") + c.hero + "' }");
        Play();
        stone = c.stone;
        lock = c.lock;
        black = c.black;
        launches.clear();
        // One chip is enough for rank 1 with these three heroes in this setup; the assertion below
        // guards that.
        heroes.CollectChip(Slot(0).chip_colour, 0, 0);
        Inputs(60);
        ASSERT_EQ(Slot(0).rank, 1) << c.hero;
        ClickSlot(0);
        EXPECT_EQ(launches.size(), c.launches ? 1u : 0u) << c.hero << " stone " << c.stone << " lock " << c.lock;
        EXPECT_EQ(HintOn(std::string(c.hero) + "_click_notarget"), !c.launches) << c.hero;
        // Holds for the launched rows too: the rank is still there right after the click and goes
        // only when the spent phase ends.
        EXPECT_EQ(Slot(0).rank, 1) << "a refused power keeps its charge";
        Inputs(100);
    }
}

TEST_F(HeroesTest, AnAimedHeroArmsCancelsFiresAndIsSpent) {
    DebugSwitches.is_gamelog = false;
    Play();
    Collect(3, 2);
    ASSERT_EQ(Slot(1).rank, 1);
    ClickSlot(1);
    ASSERT_TRUE(Slot(1).armed);
    // The launch is recorded at arming, before any target has been picked.
    EXPECT_EQ(launches, (std::vector<std::string>{"perseus 1 1"}));
    MouseAt(600, 300);
    // The wanted cursor is read after an input step with the mouse over the board, away from the
    // slot.
    Input();
    EXPECT_EQ(CursorWanted, "cursor_aim_perseus");
    float x = 0, y = 0;
    heroes.GetActiveHeroPos(&x, &y);
    EXPECT_EQ(x, SlotX(1));
    EXPECT_EQ(y, 586);

    // Cancels: the right button anywhere, the left on the slot itself.
    for (int cancel : {0, 1}) {
        if (cancel == 0) ClickAt(600, 300, HGEK_RBUTTON);
        if (cancel == 1) ClickSlot(1);
        EXPECT_FALSE(Slot(1).armed) << cancel;
        // The counter runs on over both passes: 1 after the right button, 2 after the left.
        EXPECT_EQ(target_clears, cancel + 1);
        EXPECT_EQ(Slot(1).rank, 1) << "cancelling keeps the charge";
        // Arms again, which both proves that the charge survived and leaves the hero armed for
        // FireArmedHero after the loop.
        ClickSlot(1);
        ASSERT_TRUE(Slot(1).armed);
    }
    // The board's click on a target fires it.
    heroes.FireArmedHero();
    EXPECT_TRUE(Slot(1).firing);
    EXPECT_EQ(tasks.hero_totals[1], 1) << "task event 10 carries perseus's index";
    EXPECT_TRUE(timer.paused);
    Inputs(35);  // 700 of 800 ms
    EXPECT_TRUE(Slot(1).firing);
    // 45 steps of 20 ms make 900 ms, past the 800 ms of the fire. The slot goes on to its spent
    // phase and the level clock runs again.
    Inputs(10);
    EXPECT_FALSE(Slot(1).firing);
    EXPECT_TRUE(Slot(1).spent);
    EXPECT_FALSE(timer.paused);
    EXPECT_TRUE(Marks(1).empty());
    // Rank 0 comes only with the end of the spent phase, not with the end of the fire.
    Inputs(30);
    EXPECT_FALSE(Slot(1).spent);
    EXPECT_EQ(Slot(1).rank, 0);
    // x and y still hold the slot's centre from before, so the zeros must be written by the call
    // itself.
    heroes.GetActiveHeroPos(&x, &y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
}

TEST_F(HeroesTest, ZeusFiresAtOnceWithItsRankSound) {
    Play();
    // 3 + 4 units make rank 2, the rank named in both the launch record and the fire sound below.
    Collect(0, 7);
    ASSERT_EQ(Slot(0).rank, 2);
    ClickSlot(0);
    EXPECT_TRUE(Slot(0).firing);
    EXPECT_EQ(launches, (std::vector<std::string>{"zeus 0 2"}));
    EXPECT_EQ(Sounds("g_hero_zeus_fire_2"), 1);
    EXPECT_EQ(tasks.hero_totals[0], 1);
    EXPECT_TRUE(heroes.IsHeroBusy());
    // A firing hero also holds the board, so the field is not ready until the fire is over.
    EXPECT_FALSE(root.IsFieldReady());
}

TEST_F(HeroesTest, ARankZeroClickOnlyShowsTheClickHint) {
    Play();
    ClickSlot(0);
    EXPECT_TRUE(launches.empty());
    EXPECT_TRUE(HintOn("zeus_click"));
    // The click hint takes the place of the hint for merely pointing at the slot.
    EXPECT_FALSE(HintOn("zeus_cover_0"));
    EXPECT_EQ(Sounds("menu_up"), 0);
}

TEST_F(HeroesTest, TheFireCountdownHoldsWhileTheViewIsOpenOrAChestIsPaid) {
    for (int hold : {0, 1}) {
        Play();
        Collect(0, 3);
        ClickSlot(0);
        ASSERT_TRUE(Slot(0).firing);
        if (hold == 0) ViewPanel.open = true;
        if (hold == 1) chests = true;
        // 100 steps are 2000 ms, well past the 800 ms fire, so a countdown that ignored the hold
        // would have ended.
        Inputs(100);
        EXPECT_TRUE(Slot(0).firing) << hold;
        EXPECT_TRUE(timer.paused) << hold;
        ViewPanel.open = chests = false;
        Inputs(60);
        EXPECT_FALSE(Slot(0).firing) << hold;
        // Lets the spent phase run out before the next pass starts a level.
        Inputs(60);
    }
}

TEST_F(HeroesTest, AFireEndsAndAnAimIsDroppedWhenTheLevelTakesNoInput) {
    Play();
    Collect(0, 3);
    Collect(3, 2);
    ClickSlot(0);
    ASSERT_TRUE(Slot(0).firing);
    // A finished puzzle level: no more input, only updates.
    LevelInPlay = false;
    // Frames updates without feeding input, so the fire has to be counted down in the update.
    Frames(60);
    EXPECT_FALSE(Slot(0).firing) << "the fire runs out without input";
    Frames(30);
    LevelInPlay = true;
    ClickSlot(1);
    ASSERT_TRUE(Slot(1).armed);
    LevelInPlay = false;
    // A single frame is enough to disarm: no click could fire or cancel the aim any more, and an
    // armed hero would keep the field from being ready.
    Frame();
    EXPECT_FALSE(Slot(1).armed);
    EXPECT_EQ(Slot(1).rank, 1) << "the charge is kept";
    EXPECT_EQ(target_clears, 1);
    EXPECT_TRUE(root.IsFieldReady());
}

TEST_F(HeroesTest, TheCheatChordBanksFiftyUnitsPerHeroOnlyWithCheatsOn) {
    for (bool cheats : {false, true}) {
        Play();
        DebugSwitches.is_cheats = cheats;
        fake->SetKeyDown(HGEK_SHIFT, true);
        fake->SetKeyDown(HGEK_H, true);
        fake->SetKeyDown(HGEK_RIGHT, true);
        Input();
        // The chord is released one key early and followed by another input step, so a chord that
        // fired on release or repeated would show too.
        fake->SetKeyDown(HGEK_RIGHT, false);
        Input();
        fake->SetKeyDown(HGEK_SHIFT, false);
        fake->SetKeyDown(HGEK_H, false);
        Inputs(40);
        // Fifty units are more than any hero can need, since three ranks of at most 10 units take
        // 30.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Slot(i).rank, cheats ? 3 : 0) << "cheats " << cheats << " slot " << i;
    }
}

}  // namespace
