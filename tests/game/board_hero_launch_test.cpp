/*
 * Checks which cells a hero launch or the destroyer picks, what a power hit does to one cell, and
 * how a column is shaken. Tests fill the board, change a few cells, call the board directly and
 * read the marks, counts and delays left on the elements; only the destroyer's run steps frames.
 * Marks stay after a launch, so tests that launch again call EndPower first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/board_play_fixture.h"

using namespace game;
namespace K = ElementKind;

namespace {

// Hero launches as the heroes panel makes them, the destroyer's targets and
// its run, and the power hit, on a full board of resting chips.
class BoardHeroLaunchTest : public testing_support::BoardPlayTest {
protected:
    void SetUp() override {
        BoardPlayTest::SetUp();
        // Expected counts and delays below follow from this table. The rank picks from fire_num:
        // artemis has 4 at rank 1, boreas 5 at rank 2.
        RunGame(R"lua(
g_heroes = {
    zeus = { fire_num = { 20, 40, 60 }, fire_pause = { 100, 200 }, fire_move_pause = { 5, 20, 80 }, fire_lasttimeout = 600 },
    perseus = { fire_time = 400, fire_pause = 300, fire_lasttimeout = 800 },
    apollo = { fire_num = { 3, 5, 8 }, fire_pause = 400, fire_timeout = { 300, 900 }, fire_lasttimeout = 1200 },
    poseidon = { fire_num = { 4, 4, 4 }, fire_pause = 500, fire_timeout = { 800, 1400 }, fire_lasttimeout = 1000 },
    heracles = { fire_num = { 3, 3, 3 }, fire_pause = 400, fire_timeout = { 300, 900 }, fire_lasttimeout = 1000 },
    boreas = { fire_num = { 3, 5, 7 }, fire_pause = 250, fire_timeout = { 200, 500 }, fire_lasttimeout = 900 },
    artemis = { fire_num = { 4, 6, 9 }, fire_timeout = { 500, 900 }, fire_lasttimeout = 800 },
    athena = { fire_num = { 3, 3, 3 }, fire_pause = 400, fire_timeout = { 300, 800 }, fire_lasttimeout = 1000 },
}
)lua");
        OpenLevel();
        FillAndShow();
    }

    // The marked cells in scan order.
    std::vector<std::pair<int, int>> MarkedCells() {
        std::vector<std::pair<int, int>> cells;
        for (int y = 0; y < kBoardRows; ++y) {
            for (int x = 0; x < kBoardColumns; ++x) {
                if (b.Element(x, y).hit_marked) cells.push_back({x, y});
            }
        }
        return cells;
    }
    // Takes back a launch's marks, so that the next launch finds the board
    // as before.
    void EndPower() {
        // Clears marks and the running flag only; power_phase, power_targets and the delays keep
        // the values of the last launch.
        for (FieldElement& e : b.elements) e.hit_marked = e.power_picked = e.aim_marked = false;
        b.hero_running = false;
    }
    void OpenTask(int slot, TaskKind kind, int param) {
        TaskPanel.active[slot] = true;
        TaskPanel.slots[slot].kind = kind;
        TaskPanel.slots[slot].param = param;
    }
};

TEST_F(BoardHeroLaunchTest, CommonStepsStopTheHintAndEveryNameIsMatched) {
    // Three touching chips of one kind are the least that makes a move; the filled board offers
    // none by itself.
    for (int y = 0; y < 3; ++y) Put(2, y, 0);
    b.ShowMoveHint(0);
    ASSERT_TRUE(b.hint_shown);
    b.StartHeroPower("odysseus", 1, 2);
    EXPECT_FALSE(b.hint_shown);
    EXPECT_FALSE(b.Cell(2, 0).hint_playing);
    EXPECT_TRUE(b.flashes_held);
    EXPECT_FALSE(b.hero_running);  // an unknown name does only the common steps
    EXPECT_EQ(b.power_rank, 2);
    const char* names[] = {"zeus", "perseus", "apollo", "poseidon", "heracles", "boreas", "artemis", "athena"};
    for (int i = 0; i < 8; ++i) {
        b.StartHeroPower(names[i], 0, 1);
        EXPECT_TRUE(b.hero_running) << names[i];
        // The hero number is the 1-based place in this list, so the order of names matters: zeus
        // is 1, athena 8.
        EXPECT_EQ(b.hero, i + 1) << names[i];
        EndPower();
    }
}

TEST_F(BoardHeroLaunchTest, PassesMarkFromTheFirstListThenTheSecond) {
    struct Case {
        const char* hero;
        int first_list, second_list;  // candidates put on the board
        int marked;
    } cases[] = {
        {"poseidon", 2, 0, 2},  // two stones, four passes
        {"heracles", 1, 4, 3},  // a monolith first, then locks
        {"athena", 1, 4, 3},    // a stone, then black chips
        {"heracles", 0, 0, 0},
    };
    // The count is fire_num, or fewer when candidates run out. Heracles wants 3: one monolith,
    // then two of the four locks. Poseidon wants 4 and finds two stones, so 2 are marked, none of
    // them twice.
    for (const Case& c : cases) {
        FillAndShow();
        // Leaves only the candidates placed below. Level -1 means no monolith, while 0 is still
        // one.
        for (FieldCell& cell : b.cells) cell.monolith_level = -1, cell.lock_level = 0;
        const std::string hero = c.hero;
        for (int i = 0; i < c.first_list; ++i) {
            if (hero == "heracles") {
                b.Cell(2 + i, 8).monolith_level = 0;
            } else {
                Put(2 + i, 8, K::kStone);
            }
        }
        for (int i = 0; i < c.second_list; ++i) {
            if (hero == "heracles") {
                b.Cell(8 + i, 2).lock_level = 1;
            } else {
                b.Element(8 + i, 2).black = true;
            }
        }
        b.Cell(6, 6).megamonolith = hero == "heracles";  // never a first-list monolith
        b.Cell(6, 6).monolith_level = hero == "heracles" ? 0 : -1;
        b.power_phase = 2;  // left by an earlier power
        b.StartHeroPower(c.hero, 0, 1);
        const auto marked = MarkedCells();
        EXPECT_EQ(static_cast<int>(marked.size()), c.marked) << c.hero;
        // The total alone would not show the order: three locks without the monolith would also
        // make 3.
        for (int i = 0; i < c.first_list; ++i) EXPECT_TRUE(b.Element(2 + i, 8).hit_marked) << c.hero;
        EXPECT_FALSE(b.Element(6, 6).hit_marked) << c.hero;
        EXPECT_EQ(b.power_phase, 0) << c.hero << ": never a stale phase";
        EXPECT_EQ(b.power_wait, 1000) << c.hero;
        for (const auto& m : marked) {
            const FieldElement& e = b.Element(m.first, m.second);
            EXPECT_TRUE(e.hit_delay1 >= b.target_delay_lo && e.hit_delay1 < b.target_delay_hi);
            EXPECT_EQ(e.hit_phase, 0);
        }
        EndPower();
        b.Cell(6, 6).megamonolith = false;
        b.Cell(6, 6).monolith_level = -1;
    }
}

TEST_F(BoardHeroLaunchTest, ArtemisKeepsFiveChipsAndPerseusBoreasMarkNothing) {
    struct Case {
        // The count is the smaller of fire_num and the free chips less five. Rank 1 wants 4: nine
        // free chips still allow 4, eight allow 3. It is not held at zero: 3 - 5 gives -2, so
        // whatever reads power_targets must accept a negative number.
        int free_chips, rank, targets;
    } cases[] = {{176, 1, 4}, {9, 1, 4}, {8, 1, 3}, {5, 3, 0}, {3, 2, -2}};
    for (const Case& c : cases) {
        FillAndShow();
        int left = c.free_chips;
        for (int i = 0; i < kBoardCells; ++i) {
            // Leaves the first free_chips cells free: with 3, left reads 3, 2, 1 at cells 0 to 2
            // and 0 at cell 3, the first to turn black.
            if (left-- <= 0) b.elements[i].black = true;
        }
        b.StartHeroPower("artemis", 0, c.rank);
        EXPECT_EQ(b.power_targets, c.targets) << c.free_chips;
        EXPECT_TRUE(b.artemis_delay >= 500 && b.artemis_delay < 900);
        EndPower();
    }
    FillAndShow();
    b.StartHeroPower("perseus", 0, 3);
    EXPECT_EQ(b.power_targets, 7);
    // The upper end is exclusive, as in the range checks above, so a fixed fire_time of 400 gives
    // 401.
    EXPECT_EQ(b.target_delay_hi, 401);
    // Nothing can be marked yet, because an aimed power learns its cells only when the player
    // points at a chip.
    EXPECT_TRUE(MarkedCells().empty());
    EndPower();
    b.StartHeroPower("boreas", 0, 2);
    EXPECT_EQ(b.power_targets, 5);
    EXPECT_TRUE(b.aim_marks_shown);
    EXPECT_TRUE(MarkedCells().empty());
}

TEST_F(BoardHeroLaunchTest, ZeusGathersAColourUnderAGemAndPairsTheRest) {
    Put(5, 3, K::kGem);
    b.StartHeroPower("zeus", 0, 2);  // 175 free chips x 40 % / 2 = 35 moves
    int group = 0;
    std::vector<int> random_pairs(40, 0);
    for (const FieldElement& e : b.elements) {
        if (!e.hit_marked) continue;
        EXPECT_TRUE(e.power_picked);
        // Pair numbers from 200 up belong to the gathering under the gem; random pairs are
        // numbered from 0.
        if (e.zeus_pair >= 200) {
            ++group;
        } else {
            ++random_pairs[e.zeus_pair];
        }
    }
    EXPECT_EQ(group, 6);  // three pairs
    EXPECT_TRUE(b.Element(5, 4).hit_marked);
    EXPECT_EQ(b.Element(5, 4).zeus_pair, 200);
    EXPECT_FALSE(b.Element(5, 5).hit_marked && b.Element(5, 5).zeus_pair >= 200);  // never the cell below
    // 35 moves less the three gathering pairs leave 32 random ones, numbered 0 to 31, with two
    // chips each.
    EXPECT_EQ(b.power_targets, 32);
    for (int n = 0; n < 32; ++n) EXPECT_EQ(random_pairs[n], 2) << n;
    // fire_move_pause is not picked by rank: rank 2 still takes its last number, 80, as the
    // maximum.
    EXPECT_EQ(b.move_pause_max, 80.0f);
}

TEST_F(BoardHeroLaunchTest, ZeusWithOneFreeChipMakesNoPair) {
    for (FieldElement& e : b.elements) e.black = true;
    b.Element(4, 4).black = false;
    // A move needs two chips, so the single free one must not stay marked as half of a pair.
    b.StartHeroPower("zeus", 0, 3);
    EXPECT_TRUE(MarkedCells().empty());
}

TEST_F(BoardHeroLaunchTest, ApolloAndTheDestroyerFollowTheOpenTasks) {
    // No open task: keys first (through a neighbour), then chests, then
    // tile chips, then any chip.
    Put(4, 4, K::kKey);
    b.Cell(10, 2).tile_layers = 1;
    // Rank 1 has three targets: the key's neighbour, the tile chip and, with no chest on the
    // board, one chip of free choice.
    b.StartHeroPower("apollo", 0, 1);
    auto marked = MarkedCells();
    ASSERT_EQ(marked.size(), 3u);
    EXPECT_TRUE(b.Element(4, 5).hit_marked);  // below the key
    EXPECT_FALSE(b.Element(4, 4).hit_marked);
    EXPECT_TRUE(b.Element(10, 2).hit_marked);
    EndPower();

    // An open stone task leads before a chip task.
    OpenTask(0, TaskKind::kChip, Skin(1));
    // The stone task stands in the later slot, so slot order would serve the chip task first, and
    // its many chips could use up all five targets.
    OpenTask(1, TaskKind::kStone, 0);
    Put(7, 3, K::kStone);
    b.Element(7, 4).black = true;  // the chip below refuses: down-right next
    b.ChooseDestroyerTargets();
    EXPECT_FALSE(b.Element(7, 4).hit_marked);
    EXPECT_FALSE(b.Element(7, 3).hit_marked);
    EXPECT_TRUE(b.Element(8, 4).hit_marked);  // down-right of an odd column
    marked = MarkedCells();
    EXPECT_EQ(marked.size(), 5u);
    for (const auto& m : marked) {
        // (8, 4) was taken for the stone, whatever its own kind; the other four have to serve the
        // chip task.
        if (m.first == 8 && m.second == 4) continue;
        EXPECT_EQ(b.Element(m.first, m.second).kind, 1) << m.first << "," << m.second;
    }
    EXPECT_EQ(b.power_wait, 2000);
}

TEST_F(BoardHeroLaunchTest, TheSearchEndsWhenEveryCategoryIsUsedUp) {
    // A search that went on until it had five targets would never return from this call.
    for (FieldElement& e : b.elements) e.black = true;
    b.Element(3, 3).black = false;
    b.ChooseDestroyerTargets();  // five wanted, one to be had
    EXPECT_EQ(MarkedCells().size(), 1u);
}

TEST_F(BoardHeroLaunchTest, TheDestroyerShakesFiresAndHandsTheBoardBack) {
    b.destroyer_x = 300;
    b.destroyer_y = 300;
    b.ChooseDestroyerTargets();
    // Enters the firing state by hand, with position and targets already set; board_state -1 lets
    // the hand-back to 1 be seen.
    b.destroyer_state = 2;
    b.board_state = -1;
    const auto targets = MarkedCells();
    ASSERT_EQ(targets.size(), 5u);
    int frames = 0;
    while (b.destroyer_state == 2 && frames < 1000) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(b.destroyer_state, 0);
    EXPECT_EQ(b.board_state, 1);
    EXPECT_FALSE(b.flashes_held);
    // Read in the very frame of the hand-back, before a refill can put new chips into the hit
    // cells.
    for (const auto& t : targets) EXPECT_FALSE(b.Cell(t.first, t.second).has_element);
    // The last hit comes within 1500 ms and the fire's flight; then 2000 ms.
    EXPECT_GT(frames * kFrameMs, 2000);
    EXPECT_EQ(Sounds("g_hero_apollo_fire_expl"), 5);
}

TEST_F(BoardHeroLaunchTest, PowerHitsByKindFormAndLock) {
    struct Case {
        const char* name;
        int kind, form, lock;
        bool leaves;  // the element leaves its cell
        int lock_after;
    } cases[] = {
        {"a chip, destroyer", 0, PowerHitForm::kDestroyer, 0, true, 0},
        {"a chip, boreas", 0, PowerHitForm::kBoreas, 0, true, 0},
        {"a time bonus", K::kTimeBonus, PowerHitForm::kApollo, 0, true, 0},
        {"a points bonus", K::kPoints, PowerHitForm::kPerseus, 0, true, 0},
        {"a coin", K::kCoin, PowerHitForm::kPerseus, 0, true, 0},
        {"a chest stays", K::kChest, PowerHitForm::kApollo, 0, false, 0},
        {"a locked chip", 0, PowerHitForm::kApollo, 2, false, 1},
        {"a bomb", K::kBomb, PowerHitForm::kDestroyer, 0, true, 0},
    };
    for (const Case& c : cases) {
        FillAndShow();
        Put(6, 6, c.kind);
        b.Cell(6, 6).lock_level = c.lock;
        b.board_state = -1;
        b.PowerHit(6, 6, c.form);
        // A lock takes the hit in the chip's place: level 2 drops to 1 and the chip stays in its
        // cell.
        EXPECT_EQ(!b.Cell(6, 6).has_element, c.leaves) << c.name;
        EXPECT_EQ(b.Cell(6, 6).lock_level, c.lock_after) << c.name;
        if (c.kind == K::kBomb) {
            EXPECT_EQ(b.board_state, 0) << c.name;
            EXPECT_EQ(b.Element(6, 7).hit_time[0], 1) << c.name;  // the blast of a bomb without a hit
        }
        b.Cell(6, 6).lock_level = 0;
    }
}

TEST_F(BoardHeroLaunchTest, TheColumnShakeStopsAtADoorAndMarksFallsByForm) {
    Put(4, 2, K::kDoor);
    b.ShakeColumn(4, 5, true);
    // The shake goes up from the hit cell (4, 5) through rows 4 and 3 and ends at the door in row
    // 2, so row 1 stays at rest. The last argument decides whether the chips are also marked as
    // falling.
    EXPECT_TRUE(b.Element(4, 4).falling);
    EXPECT_TRUE(b.Element(4, 3).bounce_on_land);
    EXPECT_FALSE(b.Element(4, 1).falling);
    b.ShakeColumn(9, 5, false);
    EXPECT_FALSE(b.Element(9, 4).falling);
}

}  // namespace
