// The disaster sequencer on the recording HGE: its queue and slots, the
// shared end of a scene, the danger music, the pools' layers and order, and
// the olive fireworks' rockets. The scenes' nodes have no descriptors here,
// so the log tells which scene was asked to start.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/city/city_crash.h"
#include "game/city/map_flags.h"
#include "game/screens/a3_map.h"
#include "game/shell/screen_table.h"
#include "game/shell/tick.h"
#include "tests/game/city_life_fixture.h"

namespace {

using namespace game;

// Checks the crash sequencer by queueing scene names, moving time on by hand and reading its
// queue, slots, pools and the log of nodes and sounds asked for. The sequencer and the danger flag
// are globals, so the fixture initialises them before each test and puts them back afterwards. A
// command passes from the queue into a slot, and an end command also holds the index of the slot
// it will finish. The tests therefore depend on the exact order of the calls, because that order
// decides which slot each scene gets.
class CrashTest : public testing_support::CityLifeTest {
protected:
    void SetUp() override {
        CityLifeTest::SetUp();
        // Twenty start points with x from 101 to 120 and y 500. The rocket test checks its rockets
        // against exactly these ranges.
        ASSERT_EQ(GameScript.DoString(R"lua(
m_common.olive_fw_start_pos = {}
for i = 1, 20 do m_common.olive_fw_start_pos[i] = { 100 + i, 500 } end
)lua"),
                  0);
        // These tables go to the engine's Lua state, not to GameScript. With rocket_life unset a
        // trail gets a lifetime of 100000, and the rocket test, which plays 800 * 40 = 32000 ms,
        // counts on no trail burning out by itself.
        ASSERT_EQ(tern_engine::Lua::GetEngineState()->DoString(R"lua(
for n = 1, 5 do
    NODES["m_firework_trail_" .. n] = NODES.m_node
    NODES["m_firework_expl_" .. n] = NODES.m_node
    FX["m_firework_trail_" .. n] = { stopflags = 1, restarts = 0, lifetime = rocket_life or 100000,
                                     pos = { -1000, -1000, -1000, -1000 } }
end
)lua"),
                  0);
        CityCrash.Init();
        MapDanger = false;
    }
    void TearDown() override {
        // Some tests switch the map screen on. Left on, it would change the music checks that
        // start with the screen off.
        ScreenOff(Screen::kMap);
        CityCrash.Init();
        CityLifeTest::TearDown();
    }
    // One frame of the sequencer.
    void Step(int ms) {
        // The frame time has to be set before Update, which takes no time argument.
        SetFrameMs(ms);
        CityCrash.Update();
        CityCrash.Render();
    }
    // Gives one word per slot in slot order, "-" for a free one, each followed by a space. That is
    // why the expected strings end in a space.
    std::string SlotNames() const {
        std::string s;
        for (const CrashSlot& slot : CityCrash.slots) s += (slot.used ? slot.name : "-") + " ";
        return s;
    }
};

TEST_F(CrashTest, CommandsWaitForTheirTimeThenTakeTheFirstFreeSlot) {
    const int started = Asked("node", "m_c2_darkness");
    CityCrash.QueueCommand("crash_2_work", "any text", 0);
    EXPECT_EQ(Asked("node", "m_c2_darkness"), started + 1) << "a timeout of 0 starts in the same call";
    // The first command has already left the queue for slot 0, so this one waits in queue entry 0.
    CityCrash.QueueCommand("crash_1_start", "", 100);
    EXPECT_TRUE(CityCrash.command_used[0]);
    EXPECT_TRUE(CityCrash.command_danger[0]);
    Step(60);
    Step(40);
    EXPECT_TRUE(CityCrash.command_used[0]) << "100 ms are not more than 100";
    // 60 + 40 + 1 = 101 ms, the first total above the 100 that was asked for.
    Step(1);
    EXPECT_EQ(SlotNames(), "crash_2_work crash_1_start - - - - - - - - ");

    // Ten slots busy: a due command waits in the queue and runs when one frees.
    for (int i = 0; i < 8; ++i) CityCrash.QueueCommand("something", "", 0);
    // Two crash scenes and eight fillers hold all ten slots, so even a timeout of 0 cannot start
    // this one.
    CityCrash.QueueCommand("crash_3_start", "", 0);
    EXPECT_TRUE(CityCrash.command_used[0]) << "no slot: it stays queued";
    // Freed by hand, slot 5 is the only place the waiting command can go on the next frame.
    CityCrash.slots[5].used = false;
    Step(10);
    EXPECT_EQ(CityCrash.slots[5].name, "crash_3_start");
    EXPECT_FALSE(CityCrash.command_used[0]);
    // Ten queued: the eleventh is dropped.
    for (int i = 0; i < 11; ++i) CityCrash.QueueCommand("later_" + std::to_string(i), "", 100000);
    // Entries 0 to 9 take later_0 to later_9. The long timeout keeps them all queued, so no entry
    // comes free for later_10.
    EXPECT_EQ(CityCrash.command_name[9], "later_9");
    Step(10);
    EXPECT_EQ(CityCrash.slots[2].name, "something") << "an unknown name keeps its slot, idle";
    CityCrash.Reset();
    EXPECT_EQ(SlotNames(), "- - - - - - - - - - ");
    EXPECT_FALSE(CityCrash.command_used[9]);
}

TEST_F(CrashTest, TheDangerFlagAndTheMusic) {
    struct Case {
        const char* name;
        bool danger;
    };
    // The cases sit on the edges of the rule: number 6 counts as danger and 7 does not, and _start
    // and _work count while _end and a bare number do not.
    const Case cases[] = {{"crash_1_start", true}, {"crash_6_work", true}, {"crash_1_end", false},
                          {"olive_fireworks", false}, {"crash_7_start", false}, {"crash_1", false}};
    for (const Case& c : cases) {
        // Without this, a dangerous scene from the case before would still make IsAnyActive true.
        CityCrash.Reset();
        CityCrash.QueueCommand(c.name, "", 5000);
        EXPECT_EQ(CityCrash.IsAnyActive(), c.danger) << c.name << " while it waits";
        Step(5001);
        EXPECT_EQ(CityCrash.IsAnyActive(), c.danger && std::string(c.name) != "crash_1_end") << c.name;
    }
    CityCrash.Reset();
    CityCrash.QueueCommand("crash_1_start", "", 0);
    EXPECT_FALSE(MapDanger) << "the map screen is off: the music stays";
    CityCrash.OnSceneEnd();
    EXPECT_FALSE(MapDanger);
    ScreenOn(Screen::kMap);
    CityCrash.QueueCommand("crash_4_start", "", 0);
    EXPECT_TRUE(MapDanger);
    CityCrash.OnSceneEnd();
    EXPECT_FALSE(MapDanger);
}

TEST_F(CrashTest, AnEndFinishesTheFirstSceneOfItsNumber) {
    // The fillers push the scene to slot 4, so a target left at 0 could not pass for the right
    // one.
    for (int i = 0; i < 4; ++i) CityCrash.QueueCommand("filler", "", 0);
    CityCrash.QueueCommand("crash_3_start", "", 0);  // slot 4
    CityCrash.QueueCommand("filler", "", 0);
    CityCrash.QueueCommand("crash_3_work", "", 0);  // slot 6
    CityCrash.QueueCommand("crash_3_end", "", 0);   // slot 7
    EXPECT_EQ(CityCrash.slots[7].target, 4);
    CityCrash.QueueCommand("crash_5_end", "", 0);
    EXPECT_FALSE(CityCrash.slots[8].used) << "nothing of scene 5 runs: the end is dropped";

    ScreenOn(Screen::kMap);
    MapDanger = true;
    const int wins = Asked("sound", "m_crash_win"), lights = Asked("node", "m_c3_light");
    Step(20);  // phase 0 ends after 10 ms
    EXPECT_EQ(CityCrash.slots[7].phase, 1);
    // Twenty frames of 100 ms, from t = 20 to t = 1920, give phase 1 its 2000 ms.
    for (int t = 20; t < 2020; t += 100) Step(100);
    EXPECT_EQ(Asked("sound", "m_crash_win"), wins + 1) << "the light and the win sound after 2 s";
    EXPECT_EQ(Asked("node", "m_c3_light"), lights + 1);
    EXPECT_EQ(CityCrash.slots[7].phase, 2);
    for (int t = 0; t < 8000; t += 100) Step(100);
    EXPECT_FALSE(CityCrash.slots[7].used);
    EXPECT_FALSE(CityCrash.slots[4].used);
    EXPECT_TRUE(CityCrash.slots[6].used) << "the second scene of the number goes on";
    EXPECT_FALSE(MapDanger) << "the music calms down";
    // Calm music does not mean that no scene runs: slot 6 still holds crash_3_work.
    EXPECT_TRUE(CityCrash.IsAnyActive());

    // One long frame passes every phase of an end.
    CityCrash.QueueCommand("crash_3_end", "", 0);
    // The three phases took at most 20 + 2000 + 8000 ms above, so 20000 ms covers them all. This
    // end sits in slot 4, the first free one, and so comes before its target in slot 6.
    Step(20000);
    EXPECT_FALSE(CityCrash.slots[6].used);
    // The fillers still hold their slots, but their names do not count as danger.
    EXPECT_FALSE(CityCrash.IsAnyActive());
}

TEST_F(CrashTest, PoolsAtTheirLayersAndTheLoopStops) {
    EXPECT_EQ(CityCrash.pool_549.GetLayer(), 549);
    EXPECT_EQ(CityCrash.pool_551.GetLayer(), 551);
    EXPECT_EQ(CityCrash.pool_555.GetLayer(), 555);
    EXPECT_EQ(CityCrash.pool_554.GetLayer(), 554);
    EXPECT_EQ(CityCrash.pool_553.GetLayer(), 553);
    EXPECT_EQ(CityCrash.pool_552.GetLayer(), 552);
    CityCrash.QueueCommand("crash_3_work", "", 0);
    CityCrash.QueueCommand("crash_4_start", "", 0);
    CityCrash.QueueCommand("crash_1_start", "", 0);
    // Set by hand, so the check does not depend on when a scene starts its loop.
    CityCrash.loop_sound.loop_started = true;
    CityCrash.StopLoopSounds();
    EXPECT_FALSE(CityCrash.loop_sound.loop_started) << "the loops start again when the map is back";
    EXPECT_EQ(CityCrash.loop_sound.loop_delay.duration_ms, 200);
    EXPECT_TRUE(CityCrash.slots[0].used) << "closing the map stops only the loops";
    // Unlike Reset, which empties queue and slots in the first test, Clear must not end running
    // scenes.
    CityCrash.Clear();
    EXPECT_EQ(CityCrash.loop_sound.loop_fade_in_ms, 500);
    EXPECT_TRUE(CityCrash.slots[0].used) << "a clear leaves the slots";
}

TEST_F(CrashTest, AtMostTenRocketsFlyAndEachBurstsWhereItsTrailEnded) {
    CityCrash.QueueCommand("olive_fireworks", "", 0);
    EXPECT_FALSE(CityCrash.IsAnyActive());
    int most = 0;
    // The highest count over all 800 frames is kept, so going above ten in a single frame would
    // show.
    for (int f = 0; f < 800; ++f) {
        Step(40);  // every frame is a tick frame
        int flying = 0;
        for (bool r : CityCrash.rocket_flying) flying += r ? 1 : 0;
        most = std::max(most, flying);
    }
    EXPECT_EQ(most, 10);
    for (int r = 0; r < CityCrash.kRockets; ++r) {
        EXPECT_GE(CityCrash.rocket_start[r][0], 101) << r;
        EXPECT_LE(CityCrash.rocket_start[r][0], 120) << r;
        EXPECT_EQ(CityCrash.rocket_start[r][1], 500) << r;
    }
    // A trail that burns out leaves a burst at its last point.
    const int bursts = Asked("sound", "m_celeb_fw_fire_1") + Asked("sound", "m_celeb_fw_fire_2") +
                       Asked("sound", "m_celeb_fw_fire_3") + Asked("sound", "m_celeb_fw_fire_4") +
                       Asked("sound", "m_celeb_fw_fire_5");
    EXPECT_EQ(bursts, 0);
    const int id = CityCrash.rocket_id[0];
    const int slot = CityCrash.pool_551.Find(id);
    // The slot is used as an index next, so a failed search has to stop the test here.
    ASSERT_GE(slot, 0);
    // Holding the trail's node lets the search at the end tell it from the burst's node.
    const NodePtr trail = CityCrash.pool_551.NodeInSlot(slot);
    // The point lies far from the start points, whose x ends at 120 and whose y is 500, so a node
    // found there must come from this trail.
    trail->SetPosition(300, 200, true);
    // This frame copies the trail's position into rocket_at. Once the node is removed, that copy
    // is what the burst can go by.
    Step(40);
    EXPECT_EQ(CityCrash.rocket_at[0][0], 300);
    // Removing the node by its id has the effect of a trail that has burnt out.
    CityCrash.pool_551.Remove(id);
    Step(40);
    int after = 0;
    for (int n = 1; n <= 5; ++n) after += Asked("sound", "m_celeb_fw_fire_" + std::to_string(n));
    EXPECT_GE(after, 1);
    bool burst_there = false;
    for (int s = 0; s < KeyedNodePool::kCapacity; ++s) {
        NodePtr node = CityCrash.pool_551.NodeInSlot(s);
        if (node && node != trail && node->GetPosition().x == 300 && node->GetPosition().y == 200) burst_there = true;
    }
    EXPECT_TRUE(burst_there);
}

}  // namespace
