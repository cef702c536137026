// The scenes of Zeus, Perseus, Poseidon and Heracles on the small level,
// renamed per case: their draw orders, their scripts' timings, holders,
// and the few nodes with a behaviour of their own.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/tern_fx.h"
#include "tests/game/ispy_fixture.h"

using namespace game;

namespace {

// Each test loads the small level with a hero's name written into it, fires hidden 1 through
// ActivateHidden and reads the outcome from the scene block of that hero. Leave closes a case
// before the next one loads, but the fixture and its sound log live through the whole test.
class IspyHeroScenesTest : public testing_support::IspyTest {
protected:
    // Hidden 1 of the small level made the hero's `name` and activated in
    // play; frames of 10 ms run until the event ends. Returns when the
    // hidden's parts were released and when the event ended.
    std::pair<int, int> RunEvent(const std::string& hero, const std::string& name) {
        // The first part of item 2 waits for hidden 1 by name, so the rename must be repeated in
        // its need. With the old name "stone" left there, the link would find hidden 3, which has
        // the same name, and this event would not release the part.
        Play("hero_name = '" + hero + "' hidden_1.name = '" + name + "' item_2.need[1] = { 'hidden', '" + name + "' }");
        game.ActivateHidden(0);
        int ms = 0, released = -1;
        // The cap turns a script that doesn't end into a failed time check instead of a hanging
        // test. The longest script in the table below ends at 7000 ms.
        while (game.event_running && ms < 20000) {
            Frame(10);
            ms += 10;
            // Checked after the frame and before the loop condition, so a release in the same
            // frame as the end is still recorded. Poseidon's chest does that: both times come out
            // as 110. If the hidden isn't resolved, released stays -1 and fails the lower bound of
            // the caller.
            if (released < 0 && game.hiddens[0].done) released = ms;
        }
        return {released, ms};
    }
    SceneBlock& Block(const std::string& hero) { return *game.BlockOf(hero); }
    // Looks a node up by its row name in the scene definition, not by its current id, so a holder
    // is still found after its content was swapped. The definition is dereferenced unchecked: the
    // hero must have a scene.
    tern_engine::NodePtr Node(const std::string& hero, const char* name) {
        return Block(hero).Node(*FindSceneDef(hero), name);
    }
};

// Prints the rows of each scene as text, one line per row, and compares the text with a stored
// list. A changed order, a renamed node or a lost row all show up as a difference.
TEST_F(IspyHeroScenesTest, DrawOrdersMatchTheirGoldenLists) {
    for (const char* hero : {"zeus", "perseus", "poseidon", "heracles"}) {
        SCOPED_TRACE(hero);
        LoadLevel("small_level.lua", std::string("hero_name = '") + hero + "'");
        const SceneDef& def = *FindSceneDef(hero);
        const SceneBlock& block = Block(hero);
        std::ostringstream out;
        for (size_t r = 0; r < def.rows.size(); ++r) {
            const SceneRow& row = def.rows[r];
            switch (row.kind) {
                case SceneRow::kNode:
                    // Holders all carry the id "empty" at this point, so the row name goes in
                    // front to tell them apart in the list.
                    if (IsSceneHolder(row.node)) out << row.node << ": ";
                    // Only some rows own a node, so row numbers and node numbers differ; row_node
                    // maps the one to the other.
                    out << block.nodes[block.row_node[r]]->GetId() << "\n";
                    break;
                case SceneRow::kPart: out << "item " << row.a << " part " << row.b << "\n"; break;
                case SceneRow::kCover: out << "hidden " << row.a << " cover\n"; break;
                case SceneRow::kClouds: out << "clouds\n"; break;
                case SceneRow::kScroll: out << "scrolling layer\n"; break;
            }
        }
        std::ifstream golden(DataDir() + hero + "_draw_order.txt");
        std::stringstream expected;
        expected << golden.rdbuf();
        // On a mismatch the new list is written to the working directory, ready to be compared
        // with the golden one. A golden file that can't be opened reads as empty and ends up here
        // too.
        if (expected.str() != out.str()) std::ofstream(std::string(hero) + "_draw_order.actual.txt") << out.str();
        EXPECT_EQ(out.str(), expected.str());
        game.Leave();
    }
}

TEST_F(IspyHeroScenesTest, EachScriptReleasesAndEndsAfterItsDelays) {
    // From activation: 100 ms, then the delays of the steps before the one
    // that releases the parts, and of all steps before the last.
    struct Case {
        const char* hero;
        const char* hidden;
        // Nominal times in ms since activation. A value of 1600 means that the 10 ms frames report
        // 1610, the first frame past it.
        int released, ended;
        const char* sound;  // played `plays` times by the event
        int plays;
    };
    const Case cases[] = {
        {"zeus", "pattern", 1600, 2600, "w_zeus_pattern_place", 1},
        {"zeus", "cloto", 4000, 4200, "w_zeus_cloto", 1},
        {"zeus", "femida", 1200, 1800, "w_zeus_femida_weights", 1},
        {"zeus", "gefest", 5900, 7000, "w_zeus_gefest", 2},
        {"zeus", "seal", 100, 3100, "w_zeus_seal", 1},
        {"zeus", "pillar", 100, 1100, "w_zeus_pillar_move", 1},
        {"zeus", "fall", 100, 1600, "w_zeus_fall_move", 1},
        {"perseus", "grai", 2200, 2500, "w_perseus_grai", 1},
        {"perseus", "aid", 2600, 3100, "w_perseus_aid", 1},
        {"perseus", "germes", 1600, 2100, "w_perseus_germes", 1},
        {"perseus", "aphrodite", 2600, 2900, "w_perseus_aphrodite", 1},
        {"perseus", "medusa", 100, 2200, "w_perseus_medusa", 1},
        {"perseus", "pillar", 600, 900, "w_perseus_pillar", 1},
        {"perseus", "stone", 400, 900, "w_perseus_stone", 1},
        {"perseus", "scum1", 300, 600, "w_perseus_scum", 1},
        {"perseus", "scum2", 300, 600, "w_perseus_scum", 1},
        {"perseus", "scum3", 300, 600, "w_perseus_scum", 1},
        {"poseidon", "octopus", 1100, 1400, "w_poseidon_octopus_cage", 1},
        {"poseidon", "fish", 700, 1000, "w_poseidon_fish_fire", 1},
        {"poseidon", "statue", 2300, 2600, "w_poseidon_statue_fire", 1},
        {"poseidon", "mermaid", 2200, 2500, "w_poseidon_mermaid_app", 2},
        {"poseidon", "chest", 100, 100, "w_poseidon_chest_open", 1},
        {"poseidon", "plant1", 400, 700, "w_poseidon_plant", 0},
        {"poseidon", "plant2", 400, 700, "w_poseidon_plant", 0},
        {"poseidon", "shell", 200, 500, "w_poseidon_shell_open", 1},
        {"poseidon", "eye", 670, 970, "w_poseidon_eye", 1},
        {"heracles", "cup", 1100, 1800, "w_heracles_cup", 1},
        {"heracles", "pot", 1100, 1800, "w_heracles_pot", 1},
        {"heracles", "statue", 2500, 2800, "w_heracles_statue", 1},
        {"heracles", "obelisk", 2500, 2800, "w_heracles_obelisk", 1},
        {"heracles", "slot", 100, 3300, "w_heracles_slot", 1},
        {"heracles", "hole", 1600, 1900, "w_heracles_hole", 1},
        {"heracles", "twig", 300, 600, "w_heracles_twig", 1},
        {"heracles", "jug1", 200, 700, "w_heracles_jug1", 1},
        {"heracles", "jug2", 200, 1200, "w_heracles_jug2", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hero) + " " + c.hidden);
        // The log keeps the sounds of earlier cases, so only the increase counts. The three scum
        // cases share one sound: without the subtraction the second would see 2 plays and the
        // third 3.
        const int before = Sounds(c.sound);
        const std::pair<int, int> at = RunEvent(c.hero, c.hidden);
        // The first frame past each delay, one 10 ms frame per step at most.
        EXPECT_GT(at.first, c.released);
        // Times are multiples of 10, so together with the lower bound exactly one value passes:
        // for the eye's 670 that is 680.
        EXPECT_LE(at.first, c.released + 10);
        EXPECT_GT(at.second, c.ended);
        EXPECT_LE(at.second, c.ended + 10);
        EXPECT_TRUE(game.hiddens[0].done);
        // This is the part that RunEvent tied to the renamed hidden; it becomes visible only if
        // the release reached the link by name.
        EXPECT_TRUE(game.slots[1].parts[0].scene_node->IsVisible());
        EXPECT_EQ(Sounds(c.sound) - before, c.plays);
        game.Leave();
    }
}

// Compares id and visibility of a single node before activation and after the end of the script.
// Several rows can test the same event, each on a freshly loaded level.
TEST_F(IspyHeroScenesTest, EventsLeaveTheirNodesShownHiddenOrSwapped) {
    // A holder draws "empty" until its event puts the new node in its place.
    struct Case {
        const char* hero;
        const char* hidden;
        const char* node;
        const char* id_after;  // nullptr: the node keeps its id
        bool visible_before, visible_after;
    };
    const Case cases[] = {
        {"zeus", "cloto", "holder 1", "w_zeus_cloto_2", true, true},
        {"zeus", "cloto", "w_zeus_cloto_1", nullptr, true, false},
        {"zeus", "pillar", "holder 2", "w_zeus_fx_pillar_move", true, true},
        {"zeus", "fall", "holder 3", "w_zeus_fx_fall_destroy", true, true},
        {"zeus", "fall", "w_zeus_fall", nullptr, true, false},
        {"zeus", "gefest", "w_zeus_gefest_1", nullptr, true, false},
        {"zeus", "gefest", "w_zeus_gefest_2", nullptr, false, true},
        {"zeus", "seal", "w_zeus_seal", nullptr, false, true},
        {"perseus", "aid", "holder 1", "w_perseus_break_fog_1", false, true},
        {"perseus", "aid", "holder 2", "w_perseus_break_fog_2", false, true},
        {"perseus", "aid", "w_perseus_stone", nullptr, false, true},
        {"perseus", "pillar", "holder 3", "w_perseus_pillar_break_destroy", true, true},
        {"perseus", "germes", "w_perseus_germes_scepter", nullptr, false, true},
        {"poseidon", "mermaid", "w_poseidon_chest_close", nullptr, false, true},
        {"poseidon", "eye", "w_poseidon_ship_eye_1", nullptr, true, false},
        {"poseidon", "statue", "w_poseidon_hatch_destroy", nullptr, false, true},
        {"heracles", "slot", "holder 1", "w_heracles_fx_slot", true, true},
        {"heracles", "jug1", "holder 2", "w_heracles_fx_jug1", true, true},
        {"heracles", "jug2", "holder 3", "w_heracles_fx_jug2", true, true},
        {"heracles", "pot", "w_heracles_gold_hole", nullptr, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hero) + " " + c.hidden + " " + c.node);
        // Item 2 is not linked to the new name here, since only scene nodes are examined and not
        // the release of parts.
        Play(std::string("hero_name = '") + c.hero + "' hidden_1.name = '" + c.hidden + "'");
        // The id is kept as a string because the event may put another node in this place.
        const std::string id_before = Node(c.hero, c.node)->GetId();
        // Guards the table itself: a plain node has its row name as id, while a holder must start
        // out as "empty", or a swap could not be told from the initial state.
        EXPECT_EQ(id_before, IsSceneHolder(c.node) ? "empty" : c.node);
        EXPECT_EQ(Node(c.hero, c.node)->IsVisible(), c.visible_before);
        game.ActivateHidden(0);
        // 8000 ms in steps of 10, longer than the slowest script, which is gefest with 7000. A new
        // script that runs longer needs more frames here.
        Frames(800, 10);
        ASSERT_FALSE(game.event_running);
        // The node is fetched again rather than kept from before: after a swap the holder's row
        // leads to a different node.
        EXPECT_EQ(Node(c.hero, c.node)->GetId(), c.id_after ? c.id_after : id_before);
        EXPECT_EQ(Node(c.hero, c.node)->IsVisible(), c.visible_after);
        game.Leave();
    }
}

TEST_F(IspyHeroScenesTest, PerseusHandsMoveTogetherAndTheTremorStaysInPlace) {
    // The test needs an effect that is still running after 500 ms, and the fixture's own end after
    // 100. The nonzero pos makes the two position checks at the end meaningful.
    ASSERT_EQ(tern_engine::Lua::GetEngineState()->DoString(R"lua(
FX.w_perseus_back_tremor = { stopflags = 1, lifetime = 2000, pos = { 40, 30, 80, 60 }, motion = { type = 1 },
                             velocity = { type = 1, param = 0, data = { 0, 50, 50 } } }
)lua"), 0);
    Play("hero_name = 'perseus' hidden_1.name = 'aid'");
    const tern_engine::NodePtr first = Node("perseus", "w_perseus_aid_hand_1");
    // The second hand hangs below the first as its only child, so moving the first carries it
    // along.
    ASSERT_EQ(first->GetChildCount(), 1);
    EXPECT_EQ(first->GetChild(0), Node("perseus", "w_perseus_aid_hand_2"));
    game.ActivateHidden(0);
    Frames(50, 10);  // past the second step
    // The shaking effect sits on the back node itself. Its coordinates must read 0, 0 although the
    // definition names 40, 30.
    const std::shared_ptr<tern_engine::FX>& tremor = Node("perseus", "w_perseus_back")->GetFX();
    ASSERT_TRUE(tremor);
    EXPECT_FALSE(tremor->IsFinished());
    EXPECT_FLOAT_EQ(tremor->GetX(), 0);
    EXPECT_FLOAT_EQ(tremor->GetY(), 0);
}

// An inactive node doesn't advance its effect. The test uses this to show that the eye is frozen
// before the script and runs once the script has switched it on.
TEST_F(IspyHeroScenesTest, PoseidonEyeStandsStillUntilItsScript) {
    Play("hero_name = 'poseidon' hidden_1.name = 'eye'");
    const tern_engine::NodePtr eye = Node("poseidon", "w_poseidon_ship_eye_anim");
    EXPECT_FALSE(eye->IsVisible());
    EXPECT_FALSE(eye->IsActive());
    eye->StartFX("w_poseidon_eye_blink");  // the fixture's FX end after 100 ms
    // 300 ms is three times the life of the effect, so it would be finished by now if the node
    // were being updated.
    Frames(30, 10);
    EXPECT_FALSE(eye->GetFX()->IsFinished());
    game.ActivateHidden(0);
    // The script ends in the frame at 980 ms, just inside these 1000 ms. The effect started
    // earlier must have run out by then, which proves that the node was updated after its
    // activation.
    Frames(100, 10);
    EXPECT_FALSE(game.event_running);
    EXPECT_TRUE(eye->IsVisible());
    EXPECT_TRUE(eye->IsActive());
    EXPECT_TRUE(eye->GetFX()->IsFinished());
}

}  // namespace
