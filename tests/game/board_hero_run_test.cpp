/*
 * Runs hero powers frame by frame and checks aiming, timing and what the hit cells turn into.
 * Perseus and Boreas wait in phase 0 after the launch until the mouse is released over a chip; the
 * other heroes go to work without an aim. Where exact cells and times matter, a test launches
 * first and then puts its own targets and delays over the launch's random ones. The end of a power
 * shows in hero_running, and the board may still need frames after that to come to rest.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/tern_fx.h"
#include "tests/game/board_play_fixture.h"

using namespace game;
namespace K = ElementKind;

namespace {

// Aiming Perseus and Boreas, and every hero's power run frame by frame
// under a 15 ms frame, on a full board of resting chips.
class BoardHeroRunTest : public testing_support::BoardPlayTest {
protected:
    void SetUp() override {
        BoardPlayTest::SetUp();
        // Shakes are told apart by their angle; Apollo's fire ends by itself.
        RunEngine(R"lua(
FX.Droj_ot_Geroya = { stopflags = 0, lifetime = 0, pos = { 0, 0, 0, 0 }, angle = { type = 1, param = 0, data = { 0, 7, 7 } } }
NODES.g_hero_apollo_fire = { id = "g_hero_apollo_fire", fx = "burst", die_with_fx_stop = true,
                             node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
)lua");
        // The times expected below come from here: perseus' fire_pause of 300, for example, turns
        // up as hit_delay2 of its targets.
        RunGame(R"lua(
g_heroes = {
    zeus = { fire_num = { 20, 40, 60 }, fire_pause = { 100, 200 }, fire_move_pause = { 5, 20, 80 }, fire_lasttimeout = 600 },
    perseus = { fire_time = 400, fire_pause = 300, fire_lasttimeout = 800 },
    apollo = { fire_num = { 3, 5, 8 }, fire_pause = 400, fire_timeout = { 300, 900 }, fire_lasttimeout = 1200 },
    poseidon = { fire_num = { 2, 2, 2 }, fire_pause = 500, fire_timeout = { 800, 1400 }, fire_lasttimeout = 1000 },
    heracles = { fire_num = { 3, 3, 3 }, fire_pause = 400, fire_timeout = { 300, 900 }, fire_lasttimeout = 1000 },
    boreas = { fire_num = { 3, 5, 7 }, fire_pause = 250, fire_timeout = { 200, 500 }, fire_lasttimeout = 900 },
    artemis = { fire_num = { 4, 5, 9 }, fire_timeout = { 500, 900 }, fire_lasttimeout = 800 },
    athena = { fire_num = { 3, 3, 3 }, fire_pause = 400, fire_timeout = { 300, 800 }, fire_lasttimeout = 1000 },
}
)lua");
        OpenLevel();
        FillAndShow();
        // 3 is the state the board returns to at rest, so each power starts as it would in play.
        b.board_state = 3;
    }

    static bool Shaking(const NodePtr& node) {
        // SetUp fixes the angle track of the shake effect at 7, so reading 7 here identifies it. A
        // missing node or a node without an effect counts as not shaking.
        return node && node->GetFX() && node->GetFX()->GetTrackValue(tern_engine::FX::kAngle) == 7;
    }
    std::vector<std::pair<int, int>> Aimed() {
        std::vector<std::pair<int, int>> cells;
        for (int y = 0; y < kBoardRows; ++y) {
            for (int x = 0; x < kBoardColumns; ++x) {
                if (b.Element(x, y).aim_marked) cells.push_back({x, y});
            }
        }
        return cells;
    }
    int ShakingCount() {
        int n = 0;
        for (int i = 0; i < kBoardCells; ++i) {
            // Asks the node only where the cell really holds a present element, so that nodes left
            // over in emptied cells are not counted.
            n += b.cells[i].has_element && b.elements[i].present && Shaking(b.elements[i].node) ? 1 : 0;
        }
        return n;
    }
    // Frames until the power ends; -1 when it runs past the limit.
    int RunPower(int limit = 2000) {
        for (int i = 0; i < limit; ++i) {
            Frame();
            // The frame in which the power ends is counted too, so success is at least 1 and
            // callers can test for more than 0.
            if (!b.hero_running) return i + 1;
        }
        return -1;
    }
    // Replaces the targets of a launch by exactly these cells, so it has to come after
    // StartHeroPower and before the first frame. Timers and phases restart at 0, which makes
    // delay1 count from the next frame; for Apollo, delay2 is the pause between the shake and the
    // shot. Aim marks and power_targets are left as they are.
    void OnlyTargets(std::initializer_list<std::pair<int, int>> cells, int delay1, int delay2) {
        for (FieldElement& e : b.elements) e.hit_marked = e.power_picked = false;
        for (const auto& c : cells) {
            FieldElement& e = b.Element(c.first, c.second);
            e.hit_marked = true;
            e.hit_timer = 0;
            e.hit_phase = 0;
            e.hit_delay1 = delay1;
            e.hit_delay2 = delay2;
        }
    }
};

TEST_F(BoardHeroRunTest, PerseusPatternsFollowTheRankAndTheMouseHalf) {
    // (5, 5) is an odd column: up (5,4), up-right (6,5), down-right (6,6),
    // down (5,6), down-left (4,6), up-left (4,5).
    struct Case {
        int targets;
        // With four targets the mouse half picks the three neighbours: the lower half takes up,
        // down-left and down-right, the upper half up-left, up-right and down.
        bool below;
        // Listed by row and then by column, as Aimed returns them, because whole vectors are
        // compared.
        std::vector<std::pair<int, int>> aimed;
    } cases[] = {
        {1, false, {{5, 5}}},
        {4, true, {{5, 4}, {5, 5}, {4, 6}, {6, 6}}},
        {4, false, {{4, 5}, {5, 5}, {6, 5}, {5, 6}}},
        {7, false, {{5, 4}, {4, 5}, {5, 5}, {6, 5}, {5, 6}, {6, 6}}},
    };
    for (const Case& c : cases) {
        FillAndShow();
        // Only in the last case, since (4, 6) also belongs to the lower four-cell pattern and must
        // stay free there. The chip and its six neighbours less this one make six aimed cells.
        b.Element(4, 6).black = c.targets == 7;  // a black chip is left out
        b.power_targets = c.targets;
        b.mouse_below = c.below;
        b.ShowPerseusTarget(5, 5);
        EXPECT_EQ(Aimed(), c.aimed) << c.targets << " " << c.below;
        // Equal counts also show that no shake is left over from the aim of the case before.
        EXPECT_EQ(ShakingCount(), static_cast<int>(c.aimed.size()));
        EXPECT_EQ(Id(b.Element(5, 5).aim_node), "hercules_sbit");
    }
    // A locked neighbour shows its selected lock instead of shaking; a
    // monolith neighbour is left out.
    FillAndShow();
    b.Cell(6, 5).lock_level = 2;
    b.Cell(5, 6).monolith_level = 0;
    b.power_targets = 7;
    b.ShowPerseusTarget(5, 5);
    EXPECT_TRUE(b.Element(6, 5).aim_marked);
    EXPECT_FALSE(Shaking(b.Element(6, 5).node));
    // Lock pictures are numbered from 0, so level 2 shows number 1.
    EXPECT_EQ(Id(b.Cell(6, 5).lock_node), "zamok_select_1");
    EXPECT_FALSE(b.Element(5, 6).aim_marked);
    // Aiming elsewhere leaves no old mark or shake; the cancel redraws the
    // lock and ends the power.
    b.ShowPerseusTarget(10, 2);
    EXPECT_FALSE(b.Element(5, 5).aim_marked);
    EXPECT_FALSE(Shaking(b.Element(5, 5).node));
    // This test aims without a launch, so the flag is set by hand to give the cancel something to
    // end.
    b.hero_running = true;
    b.ClearHeroTarget();
    EXPECT_TRUE(Aimed().empty());
    EXPECT_EQ(ShakingCount(), 0);
    EXPECT_EQ(Id(b.Cell(6, 5).lock_node), "zamok_1");
    EXPECT_FALSE(b.hero_running);
    EXPECT_FALSE(b.aim_marks_shown);
}

TEST_F(BoardHeroRunTest, BoreasTakesTheNearestChipsOfItsKindRingByRing) {
    // Kind = (x + 2y) % 3: around (5, 5) (kind 0) the nearest kind-0 chips.
    b.Cell(8, 5).lock_level = 1;      // kind (8 + 10) % 3 = 0, locked
    b.Element(2, 5).black = true;     // kind 0, black
    b.Cell(5, 8).monolith_level = 0;  // kind 0, in a monolith
    // Only 37 cells lie within three steps of (5, 5), fewer than the forty targets, so the search
    // has to go past the three unfit chips above and would take them if it did not check.
    b.power_targets = 40;
    b.ShowBoreasTarget(5, 5);
    const auto aimed = Aimed();
    EXPECT_EQ(aimed.size(), 40u);
    for (const auto& a : aimed) EXPECT_EQ(b.Element(a.first, a.second).kind, 0);
    EXPECT_FALSE(b.Element(8, 5).aim_marked);
    EXPECT_FALSE(b.Element(2, 5).aim_marked);
    EXPECT_FALSE(b.Element(5, 8).aim_marked);
    // Fewer targets: only chips of the nearest rings.
    b.power_targets = 3;
    b.ShowBoreasTarget(5, 5);
    // wave_step still holds the ring in which the search reached a cell, so a chip taken from too
    // far out shows up here.
    for (const auto& a : Aimed()) EXPECT_LE(b.Cell(a.first, a.second).wave_step, 2) << a.first << "," << a.second;
    EXPECT_EQ(Aimed().size(), 3u);
}

TEST_F(BoardHeroRunTest, AimingPreviewsHidesWhileHeldAndFiresOnRelease) {
    b.StartHeroPower("perseus", 0, 2);
    ASSERT_EQ(b.power_targets, 4);
    // Released over nothing: nothing fires, the power stays armed.
    fake->SetMousePos(2, 2);
    // Press and release get a frame each, so that the board sees one after the other.
    Button(true);
    Frame();
    Button(false);
    Frame();
    EXPECT_EQ(b.power_phase, 0);
    EXPECT_TRUE(b.hero_running);
    // Hovering the lower half of a chip previews its pattern.
    const FieldCell& c = b.Cell(6, 3);
    // Screen y grows downwards: 10 more than the cell's own y lands in its lower half.
    fake->SetMousePos(static_cast<float>(c.x), static_cast<float>(c.y + 10));
    Frame();
    EXPECT_TRUE(b.mouse_below);
    EXPECT_EQ(Aimed().size(), 4u);
    EXPECT_TRUE(b.aim_marks_shown);
    // Holding the button hides it; the release previews again and fires.
    Button(true);
    Frame();
    EXPECT_TRUE(Aimed().empty());
    Button(false);
    Frame();
    EXPECT_EQ(b.power_phase, 1);
    EXPECT_FALSE(b.aim_marks_shown);
    // The marks outlive the preview: from now on they name the cells to be hit.
    EXPECT_EQ(Aimed().size(), 4u);
    for (const auto& a : Aimed()) EXPECT_EQ(b.Element(a.first, a.second).hit_delay2, 300);
    EXPECT_EQ(b.fireball_x, static_cast<float>(c.x));
    EXPECT_FALSE(b.fireball_exploded);
    EXPECT_FALSE(b.pool_hero.IsDone(b.fireball_id));
    EXPECT_EQ(Sounds("g_hero_perseus_fire_fly_2"), 1);
}

TEST_F(BoardHeroRunTest, ApolloShakesFiresAndHitsEachTargetInTurn) {
    b.StartHeroPower("apollo", 0, 1);
    OnlyTargets({{2, 2}, {6, 4}, {9, 7}}, 0, 300);
    b.Element(2, 2).hit_delay1 = 200;
    b.Element(6, 4).hit_delay1 = 400;
    b.Element(9, 7).hit_delay1 = 600;
    int shake_ms[3] = {-1, -1, -1}, hit_ms[3] = {-1, -1, -1};
    const std::pair<int, int> cells[3] = {{2, 2}, {6, 4}, {9, 7}};
    int closing_ms = -1;
    for (int f = 1; f < 400 && b.hero_running; ++f) {
        Frame();
        for (int i = 0; i < 3; ++i) {
            const FieldElement& e = b.Element(cells[i].first, cells[i].second);
            // A phase of 1 or more means the shake has begun; the hit is seen by the target losing
            // its mark. Only the first frame of each is kept, with -1 for not seen yet.
            if (shake_ms[i] < 0 && e.hit_phase >= 1) shake_ms[i] = f * kFrameMs;
            if (hit_ms[i] < 0 && !e.hit_marked) hit_ms[i] = f * kFrameMs;
        }
        if (closing_ms < 0 && b.power_phase == 1) closing_ms = f * kFrameMs;
    }
    EXPECT_FALSE(b.hero_running);
    // Time moves in 15 ms frames, so a delay is met at the first multiple of 15 that reaches it:
    // 200 at frame 14 (210 ms), 400 at frame 27 (405 ms), 600 exactly at frame 40.
    EXPECT_EQ(shake_ms[0], 210);
    EXPECT_EQ(shake_ms[1], 405);
    EXPECT_EQ(shake_ms[2], 600);
    for (int i = 0; i < 3; ++i) EXPECT_GT(hit_ms[i], shake_ms[i] + 300) << i;  // after the fire node went
    // The closing phase begins in the same frame as the last hit, which belongs to the target with
    // the longest delay.
    EXPECT_EQ(closing_ms, hit_ms[2]);
    EXPECT_EQ(Sounds("g_hero_apollo_fire_expl"), 3);
    for (const auto& c : cells) EXPECT_TRUE(b.Cell(c.first, c.second).has_element) << "refilled";
}

TEST_F(BoardHeroRunTest, AimedLockedTargetsAreStruckAgainUntilTheyGo) {
    for (const char* hero : {"perseus", "boreas"}) {
        FillAndShow();
        // One strike takes one lock level, so the power has to come back to this cell at least
        // once before the lock is at 0.
        b.Cell(6, 6).lock_level = 2;
        b.StartHeroPower(hero, 0, 1);
        const FieldCell& c = b.Cell(6, 6);
        const std::string name = hero;
        if (name == "boreas") {
            // Boreas aims only at unlocked chips; aim, then lock it.
            b.Cell(6, 6).lock_level = 0;
            b.ShowBoreasTarget(6, 6);
            b.Cell(6, 6).lock_level = 2;
            b.aim_marks_shown = true;
            fake->SetMousePos(2, 2);  // off the board: the release keeps the aim
            for (auto& a : Aimed()) {
                // Does by hand what a release over a chip would do: delays set, timer and phase at
                // 0, then power_phase 1 to start the firing.
                FieldElement& e = b.Element(a.first, a.second);
                e.hit_delay1 = 100;
                e.hit_delay2 = 100;
                e.hit_timer = e.hit_phase = 0;
            }
            b.power_phase = 1;
        } else {
            fake->SetMousePos(static_cast<float>(c.x), static_cast<float>(c.y - 5));
            Frame();
            Button(true);
            Frame();
            Button(false);
            Frame();
            ASSERT_EQ(b.power_phase, 1) << hero;
        }
        const int frames = RunPower();
        EXPECT_GT(frames, 0) << hero;
        EXPECT_EQ(b.Cell(6, 6).lock_level, 0) << hero;
        EXPECT_TRUE(Aimed().empty()) << hero;
        EXPECT_EQ(ShakingCount(), 0) << hero;
        // The ring numbers of Boreas' search have to be gone with the power; -1 means not reached.
        for (const FieldCell& cell : b.cells) EXPECT_EQ(cell.wave_step, -1);
    }
}

TEST_F(BoardHeroRunTest, EveryHeroRunsToItsEndAndRefills) {
    // These pieces give Poseidon and Heracles something to work on. The board is not filled anew
    // between heroes, so each finds what the earlier ones left.
    Put(3, 9, K::kStone);
    Put(11, 9, K::kStone);
    b.Cell(7, 7).monolith_level = 1;
    b.Cell(9, 2).lock_level = 1;
    const char* names[] = {"zeus", "perseus", "apollo", "poseidon", "heracles", "boreas", "artemis", "athena"};
    for (const char* name : names) {
        b.StartHeroPower(name, 0, 2);
        const std::string hero = name;
        // Without a click these two would stay in phase 0 and RunPower would reach its limit and
        // return -1.
        if (hero == "perseus" || hero == "boreas") {
            MouseAt(4, 4);
            Frame();
            Button(true);
            Frame();
            Button(false);
        }
        const int frames = RunPower();
        EXPECT_GT(frames, 0) << name;
        EXPECT_FALSE(b.flashes_held) << name;
        int marked = 0;
        for (int i = 0; i < kBoardCells; ++i) {
            // A mark left behind could pass for a target of the next hero, who runs on the same
            // board.
            if (b.elements[i].hit_marked || b.elements[i].aim_marked || b.elements[i].power_picked) ++marked;
        }
        EXPECT_EQ(marked, 0) << name;
        // Chips may still be falling when the power ends, and the next launch should find the
        // board at rest.
        RunUntilResting();
        EXPECT_EQ(b.board_state, 3) << name;
    }
    // Both 0 and -1 pass: one strike brings level 1 down to 0, and a later one may remove the
    // monolith.
    EXPECT_LE(b.Cell(7, 7).monolith_level, 0);
    EXPECT_EQ(b.Cell(9, 2).lock_level, 0);
}

TEST_F(BoardHeroRunTest, ZeusSwapsAPairInFlightAtItsPace) {
    struct Pace {
        int distance;
        float factor;
    } paces[] = {{54, 1.08f}, {300, 2.0f}, {20, 0.5f}};
    // The factor stays between the last two arguments, 0.5 and 2: a distance of 54 falls inside
    // and gives 1.08, 300 is held at 2 and 20 is raised to 0.5.
    for (const Pace& p : paces) EXPECT_FLOAT_EQ(ZeusPaceFactor(p.distance, 100, 0.5f, 2), p.factor) << p.distance;

    b.StartHeroPower("zeus", 0, 1);
    // The launch numbers its own pairs from 0, so they must go first, or other chips would share
    // number 3 with the pair set below.
    for (FieldElement& e : b.elements) e.hit_marked = e.power_picked = false;
    Put(2, 2, 0);
    Put(8, 6, 1);
    for (auto xy : {std::make_pair(2, 2), std::make_pair(8, 6), std::make_pair(12, 1)}) {
        FieldElement& e = b.Element(xy.first, xy.second);
        e.hit_marked = e.power_picked = true;
        e.zeus_pair = xy.first == 12 ? 5 : 3;  // (12, 1) has no partner
        e.hit_timer = e.hit_phase = 0;
        e.hit_delay1 = 30;
        e.hit_delay2 = 30;
    }
    const int kind_lone = b.Element(12, 1).kind;
    bool seen_in_air = false;
    for (int f = 0; f < 400 && b.hero_running; ++f) {
        Frame();
        // Both cells must be empty in one and the same frame. The final kinds alone would also fit
        // a swap without any flight.
        seen_in_air = seen_in_air || (!b.Cell(2, 2).has_element && !b.Cell(8, 6).has_element);
    }
    EXPECT_TRUE(seen_in_air);
    EXPECT_FALSE(b.hero_running);
    EXPECT_EQ(b.Element(2, 2).kind, 1);
    EXPECT_EQ(b.Element(2, 2).skin, Skin(1));
    EXPECT_EQ(b.Element(8, 6).kind, 0);
    EXPECT_TRUE(b.Cell(2, 2).has_element && b.Cell(8, 6).has_element);
    // The node is checked as well, since kind and skin could be right while the old picture
    // stayed.
    EXPECT_EQ(Id(b.Element(2, 2).node), "element_0_" + std::to_string(Skin(1)));
    EXPECT_EQ(b.Element(12, 1).kind, kind_lone);
    // Without a partner the chip keeps its kind, yet its pick has to be dropped like the others.
    EXPECT_FALSE(b.Element(12, 1).power_picked);
}

TEST_F(BoardHeroRunTest, HeraclesAthenaAndPoseidonWorkOnTheirTargets) {
    // Heracles: a level-1 monolith drops to 0, a level-0 one goes and shows
    // its contents, a lock loses a level.
    b.Cell(3, 3).monolith_level = 1;
    b.Cell(5, 3).monolith_level = 0;
    b.Cell(5, 3).map_code = 81;  // a time bonus inside
    b.Cell(7, 3).lock_level = 2;
    b.StartHeroPower("heracles", 0, 1);
    OnlyTargets({{3, 3}, {5, 3}, {7, 3}}, 20, 0);
    RunPower();
    EXPECT_EQ(b.Cell(3, 3).monolith_level, 0);
    EXPECT_EQ(b.Cell(5, 3).monolith_level, -1);
    EXPECT_EQ(b.Element(5, 3).kind, K::kTimeBonus);
    EXPECT_EQ(b.Cell(7, 3).lock_level, 1);
    EXPECT_EQ(Id(b.Cell(7, 3).lock_node), "zamok_0");

    // Athena: a stone, a black chip and a monolith all become fresh bombs.
    Put(2, 6, K::kStone);
    b.Element(4, 6).black = true;
    // Athena clears level 2 in a single hit, whereas Heracles takes one level at a time.
    b.Cell(6, 6).monolith_level = 2;
    // Later totals are compared with this start value. Of Athena's three targets only the stone
    // counts, giving one more; Poseidon's stone then makes it two.
    const int stones = TaskPanel.Total(TaskKind::kStone);
    b.StartHeroPower("athena", 0, 1);
    OnlyTargets({{2, 6}, {4, 6}, {6, 6}}, 20, 0);
    RunPower();
    for (int x : {2, 4, 6}) {
        EXPECT_EQ(b.Element(x, 6).kind, K::kBomb) << x;
        EXPECT_FALSE(b.Element(x, 6).fired);
        EXPECT_FALSE(b.Element(x, 6).black);
    }
    EXPECT_EQ(b.Cell(6, 6).monolith_level, -1);
    EXPECT_EQ(TaskPanel.Total(TaskKind::kStone), stones + 1);

    // Poseidon: a stone is smashed and counted.
    Put(9, 9, K::kStone);
    b.StartHeroPower("poseidon", 0, 1);
    OnlyTargets({{9, 9}}, 20, 0);
    RunPower();
    EXPECT_EQ(TaskPanel.Total(TaskKind::kStone), stones + 2);
    EXPECT_NE(b.Element(9, 9).kind, K::kStone);
}

TEST_F(BoardHeroRunTest, ArtemisSendsHerCoinsAfterHerDelay) {
    b.StartHeroPower("artemis", 0, 2);
    // Replaces the random delay drawn at launch. 53 frames make 795 ms, just short of 800, so the
    // coins leave at frame 54, after 810 ms.
    b.artemis_delay = 800;
    int coins_ms = -1;
    for (int f = 1; f < 300 && b.hero_running && coins_ms < 0; ++f) {
        Frame();
        if (b.power_phase == 1) coins_ms = f * kFrameMs;
    }
    EXPECT_EQ(coins_ms, 810);
    EXPECT_GT(RunPower(), 0);
}

// A power hit that sets off a bomb whose blast takes a destroyer: the
// destroyer waits for the power, then both end and the board rests.
TEST_F(BoardHeroRunTest, APowerThatSetsOffADestroyerEndsBoth) {
    Put(6, 6, K::kBomb);
    Put(6, 7, K::kDestroyer);
    b.StartHeroPower("apollo", 0, 1);
    OnlyTargets({{6, 6}, {1, 1}}, 20, 20);
    b.Element(1, 1).hit_delay1 = 900;  // still at work when the bomb goes off
    bool both = false;
    for (int f = 0; f < 2000; ++f) {
        Frame();
        // Gathered over all frames, because the final state cannot show that power and destroyer
        // were once active together.
        both = both || (b.hero_running && b.destroyer_state != 0);
        // Either of the two may finish last and chips may fall after both, so the loop waits for
        // all four conditions.
        if (!b.hero_running && b.destroyer_state == 0 && b.board_state == 3 && !b.AnyFalling()) break;
    }
    EXPECT_TRUE(both);
    EXPECT_FALSE(b.hero_running);
    EXPECT_EQ(b.destroyer_state, 0);
    EXPECT_EQ(b.board_state, 3);
    EXPECT_GT(RunUntilResting(), 0);
}

}  // namespace
