/*
 * Runs the events of the Apollo scene on the small level and checks how long they take, what they
 * release and in which order the scene draws. An event is started with ActivateHidden and then
 * advances with the frames until event_running drops. The other cases push the limits: one very
 * long frame, hiddens without a script, rows that name absent parts, more flights than there are
 * records, and a crowded window.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/game/ispy_fixture.h"

using namespace game;

namespace {

class IspySceneTest : public testing_support::IspyTest {
protected:
    // Hidden 1 of the small level, renamed and made plain, activated in play.
    int RunEvent(const std::string& name, const std::string& extra = "") {
        // The order of the three pieces matters. The extra Lua runs after the rename and may
        // rename the hidden again, and the need is written last from hidden_1.name, so it follows
        // whichever name won.
        Play("hidden_1.name = '" + name + "' " + extra + " item_2.need[1] = { 'hidden', hidden_1.name }");
        game.ActivateHidden(0);
        int ms = 0;
        // If activation resolves the hidden at once, the loop isn't entered and the result is 0.
        while (game.event_running && ms < 20000) {
            Frame(10);
            ms += 10;
        }
        return ms;
    }
};

TEST_F(IspySceneTest, EachApolloScriptRunsToItsEnd) {
    // The event ends in the first frame after 100 ms plus the script's delays.
    struct Case { const char* name; int ms; };
    for (const Case& c : {Case{"slot", 4100}, Case{"girl", 1100}, Case{"sheep", 1100}, Case{"raven", 1400},
                          Case{"lira", 2600}, Case{"bush", 2500}, Case{"stone", 1500}}) {
        SCOPED_TRACE(c.name);
        const int ms = RunEvent(c.name);
        EXPECT_GT(ms, c.ms);
        // Each step may end a little late within its frame, so up to three frames are allowed:
        // 1110 to 1130 for the girl.
        EXPECT_LE(ms, c.ms + 30);
        EXPECT_TRUE(game.hiddens[0].done);
        // The parts the hidden held back can now be taken.
        EXPECT_TRUE(game.slots[1].parts[0].scene_node->IsVisible());
        game.Leave();
    }
    const SceneDef& def = kApolloScene;
    RunEvent("slot");
    EXPECT_TRUE(game.apollo.Node(def, "w_apollo_statue_full")->IsVisible());
    EXPECT_TRUE(game.apollo.Node(def, "w_apollo_stone_lira")->IsVisible());
    EXPECT_FALSE(game.apollo.Node(def, "w_apollo_crow_fly_2")->IsVisible());
    // The count runs on through the whole test: one play from the loop's first case and one from
    // the run just above.
    EXPECT_EQ(Sounds("w_apollo_slot"), 2);
}

TEST_F(IspySceneTest, OneLongFrameRunsTheWholeChain) {
    Play("hidden_1.name = 'girl'");
    game.ActivateHidden(0);
    // The script needs 1100 ms, so time left over from one step must carry into the next, or the
    // chain would stop partway.
    Frame(5000);
    EXPECT_FALSE(game.event_running);
    EXPECT_TRUE(game.hiddens[0].done);
}

TEST_F(IspySceneTest, UnscriptedHiddenIsResolvedAtOnce) {
    for (const char* extra : {"hidden_1.name = 'ghost'", "hero_name = 'nobody'"}) {
        SCOPED_TRACE(extra);
        // The extra text replaces "stone" with a name that has no script in the first case; in the
        // second the hero has no scene at all.
        const int ms = RunEvent("stone", extra);
        EXPECT_EQ(ms, 0);
        EXPECT_TRUE(game.hiddens[0].done);
        EXPECT_TRUE(game.slots[1].parts[0].scene_node->IsVisible());
        game.Leave();
    }
    EXPECT_EQ(CountLogLines("has no event in the scene"), 2);
}

TEST_F(IspySceneTest, RowsAndScriptsNamingMissingPartsAreSkipped) {
    // "slot" starts an effect on item 2 part 1, which this level lacks.
    const int ms = RunEvent("slot", "item_2 = { name = 'none', num_parts = 0, need = {} }");
    // The step that lacks its target is passed over, but the delays around it still count.
    EXPECT_GT(ms, 4100);
    EXPECT_TRUE(game.hiddens[0].done);
}

TEST_F(IspySceneTest, ApolloDrawOrderMatchesItsGoldenList) {
    LoadLevel();
    std::ostringstream out;
    const SceneDef& def = kApolloScene;
    for (size_t r = 0; r < def.rows.size(); ++r) {
        const SceneRow& row = def.rows[r];
        switch (row.kind) {
            // Scene rows and nodes are numbered separately, hence the way through row_node.
            case SceneRow::kNode: out << game.apollo.nodes[game.apollo.row_node[r]]->GetId() << "\n"; break;
            case SceneRow::kPart: out << "item " << row.a << " part " << row.b << "\n"; break;
            case SceneRow::kCover: out << "hidden " << row.a << " cover\n"; break;
            case SceneRow::kClouds: out << "clouds\n"; break;
            case SceneRow::kScroll: out << "scrolling layer\n"; break;
        }
    }
    std::ifstream golden(DataDir() + "apollo_draw_order.txt");
    std::stringstream expected;
    expected << golden.rdbuf();
    if (expected.str() != out.str()) std::ofstream("apollo_draw_order.actual.txt") << out.str();
    EXPECT_EQ(out.str(), expected.str());
}

TEST_F(IspySceneTest, BusyFlightsAndAFullTrailPoolLoseNoPart) {
    Play(R"lua(
item_3 = { name = "many", num_parts = 20, need = {} }
for i = 1, 20 do item_3.need[i] = { "", "" } end
item_4 = { name = "one", num_parts = 1, need = { { "", "" } } }
)lua");
    for (int m = 0; m < 20; ++m) game.TakePart(2, m);
    // 20 parts are enough to occupy the whole set of flight records.
    for (const IspyFlight& f : game.flights) EXPECT_TRUE(f.active);
    // The item has a single part, so landing without a flight makes it full within this call.
    game.TakePart(3, 0);  // no record is free: it lands at once
    EXPECT_TRUE(game.slots[3].full);
    // The trail pool is full: the parts still fly and land.
    for (int i = 0; i < KeyedNodePool::kCapacity; ++i) game.effect_pool.AddByName("filler", "");
    Frames(60);
    EXPECT_TRUE(game.slots[2].full);
    for (const IspyFlight& f : game.flights) EXPECT_FALSE(f.active);
}

TEST_F(IspySceneTest, AnOpenWindowListsEveryPartItHolds) {
    Play(R"lua(
item_3 = { name = "many", num_parts = 12, need = {} }
for i = 1, 12 do item_3.need[i] = { "win", "box" } end
)lua");
    game.OpenWindow(0);
    // The 12 new parts and the second part of the wreath, which the level already keeps in this
    // window.
    EXPECT_EQ(game.window_part_count, 13);
    EXPECT_EQ(game.windows[0].root->GetChildCount(), 1 + 13 + 1);  // back, parts, frame (no close button here)
}

}  // namespace
