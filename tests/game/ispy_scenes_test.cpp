/*
 * Plays the ares, artemis and boreas hidden-object scenes and checks their draw order, event
 * timing, holders, timers, sounds and pooled effects, then runs the demo levels on their own data.
 * Most tests enter through PlayAs, which names hidden 1 and makes item 2 part 1 wait for it. They
 * then fire that hidden with ActivateHidden(0) and step frames by hand, so time is only what the
 * test adds up. Results are read from the scene's block, whose nodes are found by row or by name.
 * The loops that activate hiddens call Leave after each case, before the next scene is entered.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/game/ispy_fixture.h"
#include "tests/support/demo_data.h"

using namespace game;

namespace {

// The step of the timing test. Its tolerance is this value times the number of steps, so a larger
// frame also loosens the upper bounds.
const int kFrameMs = 5;

class IspyScenesTest : public testing_support::IspyTest {
protected:
    // The small level in `hero`'s scene, its hidden 1 renamed `name` and
    // holding back item 2 part 1, in play.
    void PlayAs(const std::string& hero, const std::string& name) {
        // The order inside the string matters: hidden_1.name is set before item_2.need[1] reads
        // it, so the item waits for the new name and not for the level's old one.
        Play("hero_name = '" + hero + "' hidden_1.name = '" + name +
             "' item_2.need[1] = { 'hidden', hidden_1.name } effectc_clouds = effectc_clouds_1"
             " effectc_fog = effectc_clouds_1 effectw_sky = { node = 'w_boreas_sky', start_pos = { 0, 0 }, vel = 1, dir = 1 }");
    }
    // Dereferences the result without a check, so hero has to be one that BlockOf knows.
    SceneBlock& Block(const std::string& hero) { return *game.BlockOf(hero); }
    // A file that cannot be opened yields an empty string, so a missing golden list shows up as a
    // failed comparison and not as a read error.
    static std::string ReadData(const std::string& name) {
        std::ifstream in(DataDir() + name);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The scene's draw order as text, one row a line.
    std::string DrawOrder(const SceneDef& def, const SceneBlock& block) {
        // Walks the rows in order and prints what each one draws. Node rows go through
        // row_node[r], the index into block.nodes, and print the id of the node that is really
        // there, so a wrong link changes the text.
        std::ostringstream out;
        for (size_t r = 0; r < def.rows.size(); ++r) {
            const SceneRow& row = def.rows[r];
            switch (row.kind) {
                case SceneRow::kNode:
                    // A leading '=' marks a holder, whose node is replaced during play. It is
                    // printed by its name in the definition, without the '=': "=w_ares_lava" gives
                    // "holder of w_ares_lava", whatever the holder contains at the time.
                    if (row.node[0] == '=') {
                        out << "holder of " << row.node + 1 << "\n";
                    } else {
                        out << block.nodes[block.row_node[r]]->GetId() << "\n";
                    }
                    break;
                case SceneRow::kPart: out << "item " << row.a << " part " << row.b << "\n"; break;
                case SceneRow::kCover: out << "hidden " << row.a << " cover\n"; break;
                case SceneRow::kClouds: out << "clouds\n"; break;
                case SceneRow::kFog: out << "fog\n"; break;
                case SceneRow::kScroll: out << "sky layer\n"; break;
            }
        }
        return out.str();
    }
};

TEST_F(IspyScenesTest, DrawOrdersMatchTheirGoldenLists) {
    for (const SceneDef* def : {&kAresScene, &kArtemisScene, &kBoreasScene}) {
        SCOPED_TRACE(def->hero);
        PlayAs(def->hero, "none");
        const std::string actual = DrawOrder(*def, Block(def->hero));
        const std::string golden = std::string(def->hero) + "_draw_order.txt";
        // On a mismatch the real text is saved in the working directory, for example as
        // ares_draw_order.txt.actual, so that it can be compared with the golden list.
        if (actual != ReadData(golden)) std::ofstream(golden + ".actual") << actual;
        EXPECT_EQ(actual, ReadData(golden));
        // The printed text alone does not prove that holder rows are linked, because they print
        // from the definition. This checks that every node row has an index.
        for (size_t r = 0; r < def->rows.size(); ++r) {
            if (def->rows[r].kind == SceneRow::kNode) {
                EXPECT_GE(Block(def->hero).row_node[r], 0) << def->rows[r].node;
            }
        }
        game.Leave();
    }
}

TEST_F(IspyScenesTest, EveryScriptReleasesAndEndsOnTime) {
    // The ideal times in ms from the hidden's activation: the first step
    // after 100 ms, each later one after the delay before it. Each step
    // runs in the first frame past its time, so it may come one frame late.
    struct Case { const char* hero; const char* hidden; int release, end, steps; };
    // Traced for cerber with 4 steps of at most one 5 ms frame each: the part must appear after
    // 3500 and by 3520 ms, and the event must end after 4500 and by 4520 ms. Where release and end
    // are equal, as for hole, both happen in the last step.
    const Case cases[] = {
        {"ares", "fobos", 1100, 1400, 3},     {"ares", "cerber", 3500, 4500, 4},
        {"ares", "demos", 1100, 1400, 3},     {"ares", "fire", 2800, 5300, 4},
        {"ares", "ares", 100, 2100, 2},       {"ares", "stone", 100, 400, 2},
        {"ares", "fabric", 100, 400, 2},      {"artemis", "hunters", 100, 3400, 3},
        {"artemis", "hole", 1800, 1800, 2},   {"artemis", "disk", 4100, 4100, 3},
        {"artemis", "favn", 3300, 3300, 7},   {"artemis", "statue", 1600, 4600, 3},
        {"artemis", "jug", 100, 300, 2},      {"artemis", "stone", 100, 1900, 3},
        {"artemis", "twig", 100, 3100, 2},    {"boreas", "bush", 2600, 3100, 3},
        {"boreas", "debris", 4300, 4500, 4},  {"boreas", "slot1", 2600, 2900, 4},
        {"boreas", "slot2", 3600, 3900, 4},   {"boreas", "slot3", 100, 3600, 3},
        {"boreas", "statue", 600, 1100, 3},   {"boreas", "shrub", 1600, 1900, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hero) + " " + c.hidden);
        PlayAs(c.hero, c.hidden);
        // Item 2 part 1, counted from 0 here. It has to start hidden, or the loop would take the
        // first frame for the release.
        const NodePtr& held_back = game.slots[1].parts[0].scene_node;
        ASSERT_FALSE(held_back->IsVisible());
        game.ActivateHidden(0);
        int ms = 0, released = -1;
        // The cap stops an event that never ends. At 10000 ms it lies far above the longest
        // allowed end, 5300 + 4 * 5 = 5320, so such an event fails the upper bound below.
        while (game.event_running && ms < 10000) {
            Frame(kFrameMs);
            ms += kFrameMs;
            // Keeps only the first frame in which the part is visible. The look comes after Frame,
            // so a release in the event's final frame is still seen; with no release the value
            // stays -1 and fails the next check.
            if (released < 0 && held_back->IsVisible()) released = ms;
        }
        EXPECT_GT(released, c.release);
        EXPECT_LE(released, c.release + kFrameMs * c.steps);
        EXPECT_GT(ms, c.end);
        EXPECT_LE(ms, c.end + kFrameMs * c.steps);
        EXPECT_TRUE(game.hiddens[0].done);
        game.Leave();
    }
}

TEST_F(IspyScenesTest, HoldersDrawEmptyUntilTheirEventFillsThem) {
    struct Case { const char* hero; const char* hidden; std::vector<const char*> filled; };
    // The names are those of the nodes expected after the event; the holder of each is looked up
    // with '=' in front.
    const Case cases[] = {
        {"artemis", "favn",
         {"w_artemis_favn_pool1", "w_artemis_favn_pool2", "w_artemis_favn_pool3", "w_artemis_favn_stream1",
          "w_artemis_favn_stream2", "w_artemis_favn_stream3"}},
        {"artemis", "stone", {"w_artemis_stone1_fly1_dust", "w_artemis_stone1_fly2_dust"}},
        {"boreas", "shrub", {"w_boreas_fx_lizard"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hidden);
        PlayAs(c.hero, c.hidden);
        const SceneDef& def = *FindSceneDef(c.hero);
        // Before the event each holder must contain the node with the id "empty", so its row has
        // something to draw.
        for (const char* name : c.filled) EXPECT_EQ(Block(c.hero).Node(def, std::string("=") + name)->GetId(), "empty");
        game.ActivateHidden(0);
        // Two long frames have to carry the whole event through, even the seven steps of favn.
        Frame(5000);
        Frame(5000);
        EXPECT_FALSE(game.event_running);
        for (const char* name : c.filled) {
            const NodePtr node = Block(c.hero).Node(def, std::string("=") + name);
            EXPECT_EQ(node->GetId(), name);
            // The row of the holder now draws the new node.
            bool drawn = false;
            for (size_t r = 0; r < def.rows.size(); ++r) {
                // Compares node handles and not ids, so a second node with the same id that no row
                // draws does not pass.
                drawn = drawn || (def.rows[r].kind == SceneRow::kNode && Block(c.hero).nodes[Block(c.hero).row_node[r]] == node);
            }
            EXPECT_TRUE(drawn) << name;
        }
        game.Leave();
    }
}

TEST_F(IspyScenesTest, AresFlaresTakeTurnsOnceTheStartIsOver) {
    // Loads the level directly and not through PlayAs, because the start sequence itself has to be
    // watched frame by frame.
    LoadLevel("small_level.lua", "hero_name = 'ares'");
    const SceneDef& def = kAresScene;
    SceneBlock& block = game.ares;
    // No timer counts during the start sequence.
    while (game.intro_running) {
        Frame();
        EXPECT_EQ(block.timers[0].elapsed_ms, 0);
        EXPECT_EQ(block.timers[1].elapsed_ms, 0);
    }
    const int holder = block.IndexOf(def, "=w_ares_lava");
    const int first_model = block.IndexOf(def, "w_ares_fx_lava_1");
    EXPECT_EQ(block.nodes[holder]->GetId(), "empty");
    int ms = 0, last_change = 0, changes = 0;
    // The first gap is measured from here. That works because the timers were still at 0 in the
    // last frame of the start sequence.
    NodePtr shown = block.nodes[holder];
    while (ms < 60000) {
        Frame(20);
        ms += 20;
        // A changed handle counts as a change even when the same model is copied twice in a row,
        // because each copy is a new node.
        if (block.nodes[holder] == shown) continue;
        shown = block.nodes[holder];
        // A new copy of one of the models, never a model itself.
        EXPECT_EQ(shown->GetId().rfind("w_ares_fx_lava_", 0), 0u) << shown->GetId();
        // Relies on the 20 models lying one after another in block.nodes, starting at
        // w_ares_fx_lava_1.
        for (int m = 0; m < 20; ++m) EXPECT_NE(shown, block.nodes[first_model + m]);
        EXPECT_GT(ms - last_change, 3000);
        EXPECT_LE(ms - last_change, 5000 + 20);
        last_change = ms;
        ++changes;
    }
    // Time moves in steps of 20 ms and a gap must exceed 3000, so the shortest is 3020 ms. At most
    // 19 of those fit into 60000 ms, which keeps the count under the upper limit.
    EXPECT_GE(changes, 12);
    EXPECT_LE(changes, 20);
}

TEST_F(IspyScenesTest, OnlyTheWaterfallAndTheWindLoopFromTheirBuild) {
    // All three scenes are entered before anything is counted, so the artemis waterfall must still
    // count once after boreas has been built.
    for (const char* hero : {"ares", "artemis", "boreas"}) PlayAs(hero, "none");
    EXPECT_EQ(Sounds("w_artemis_waterfall"), 1);
    EXPECT_EQ(Sounds("w_boreas_wind_loop"), 1);
}

TEST_F(IspyScenesTest, BoreasSlotsAddWindAndLightningToTheSceneEffects) {
    PlayAs("boreas", "slot1");
    game.ActivateHidden(0);
    Frame(200);
    int winds = 0, lightnings = 0;
    // Looks through the whole shared pool, where a slot may be empty. The comparisons are added as
    // 0 or 1, and rfind with position 0 tests for a prefix.
    for (int s = 0; s < KeyedNodePool::kCapacity; ++s) {
        const NodePtr n = game.scene_pool.NodeInSlot(s);
        if (!n) continue;
        winds += n->GetId() == "w_boreas_wind_fast";
        lightnings += n->GetId().rfind("w_boreas_lightning_", 0) == 0;
    }
    EXPECT_EQ(winds, 1);
    EXPECT_EQ(lightnings, 2);
    // The scene's own handles of these stay hidden.
    EXPECT_FALSE(game.boreas.Node(kBoreasScene, "w_boreas_wind_fast")->IsVisible());
}

TEST_F(IspyScenesTest, DemoLevelsPlayEveryEventWithTheShippedData) {
    // The shipped pictures' descriptors over the test's stand-ins: every
    // node, effect and picture a demo level and its scene name exists.
    const std::string data = testing_support::DemoDataDir() + "/";
    // The descriptors fill global tables, so these must exist before dofile runs. The path stands
    // in [[ ]] because Lua reads no escapes there, which keeps backslashes in a directory name
    // intact.
    ASSERT_EQ(tern_engine::Lua::GetEngineState()->DoString(
                  "TEXTURES = {} IMAGES = {} NODES = {} PS = {} CURSOR = {} GUI = { a3_menu = {}, a3_help = {}, "
                  "a2_exit = {} } FX = { bg_cloud_slow = { stopflags = 0, lifetime = 0, pos = { 0, 0, 0, 0 } } } "
                  "for _, n in ipairs({ 'hidden_object', 'hidden_object_end', 'hidden_object_ares', "
                  "'hidden_object_artemis', 'hidden_object_boreas' }) do dofile([[" + data +
                  "descriptors/]] .. n .. '.lua') end"),
              0);
    for (const char* hero : {"ares", "artemis", "boreas"}) {
        SCOPED_TRACE(hero);
        // The log keeps growing over the three heroes; only lines added from here on belong to
        // this one.
        const size_t before = LogLines().size();
        LoadLevel("../../../data/config_gamedata/levels/level_med_" + std::string(hero) + ".lua");
        ASSERT_FALSE(game.load_failed);
        Frames(200);
        for (int h = 0; h < game.hidden_count; ++h) {
            game.ActivateHidden(h);
            // 300 times 20 is 6000 ms, longer than the slowest event in the timing test, which
            // ends at about 5300 ms.
            Frames(300, 20);
            EXPECT_TRUE(game.hiddens[h].done) << game.hiddens[h].name;
        }
        EXPECT_TRUE(game.medal_place_shown);
        const std::vector<std::string> lines = LogLines();
        // The panel's buttons, fonts and sounds are not loaded here; the
        // scene's and the medal's own names must all be found.
        for (size_t i = before; i < lines.size(); ++i) {
            // Only lines that report something not found or mention a type are looked at. Among
            // them, one that contains the hero's name, "med_" or "vfinal" fails the test.
            const std::string& l = lines[i];
            if (l.find("] not found") == std::string::npos && l.find("type") == std::string::npos) continue;
            for (const char* own : {hero, "med_", "vfinal"}) EXPECT_EQ(l.find(own), std::string::npos) << l;
        }
        game.Leave();
    }
}

}  // namespace
