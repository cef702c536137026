/*
 * Loads the small level, whole or altered by a piece of Lua, and checks the records right after
 * loading and during the first frames. The cases cover links resolved from names to indices,
 * counts cut to the size of the arrays, a broken level that leads back to the main menu, and the
 * start sequence that holds play back. Fields are read straight from the game object, so indices
 * here count from 0 while the Lua names count from 1.
 */
#include <gtest/gtest.h>

#include "engine/tern_text_node.h"
#include "tests/game/ispy_fixture.h"

using namespace game;

namespace {

class IspyLoadTest : public testing_support::IspyTest {};

// Lists direct children only, in child order, so a comparison catches a wrong order as well as a
// missing node.
std::vector<std::string> ChildIds(const NodePtr& node) {
    std::vector<std::string> ids;
    for (int i = 0; i < node->GetChildCount(); ++i) ids.push_back(node->GetChild(i)->GetId());
    return ids;
}

TEST_F(IspyLoadTest, RecordsLinksAndWhatStartsHidden) {
    LoadLevel();
    ASSERT_FALSE(game.load_failed);
    EXPECT_EQ(game.hero_name, "apollo");
    EXPECT_EQ(game.shape_group, "w_t");
    EXPECT_EQ(game.hidden_count, 3);
    EXPECT_EQ(game.window_count, 1);
    // Links by name: the first of two namesakes, an unknown name is none.
    EXPECT_EQ(game.FindHidden("stone"), 0);
    // A need is stored as an index: 0 points at the first hidden, "stone", and -1 means that
    // nothing is waited for.
    EXPECT_EQ(game.hiddens[1].need, 0);
    EXPECT_EQ(game.hiddens[2].need, -1);
    EXPECT_EQ(game.hiddens[1].shape, "apollo_hidden_girl");
    struct Case { int slot, part, hidden, window; bool visible; };
    // A part starts visible only if it waits for neither a hidden nor a window. Item 1 part 2 lies
    // in window 0 and item 2 part 1 behind hidden 0, so both start hidden.
    for (const Case& c : {Case{0, 0, -1, -1, true}, Case{0, 1, -1, 0, false}, Case{1, 0, 0, -1, false},
                          Case{1, 1, -1, -1, true}}) {
        SCOPED_TRACE(testing::Message() << "item " << c.slot + 1 << " part " << c.part + 1);
        const IspyPart& p = game.slots[c.slot].parts[c.part];
        EXPECT_EQ(p.need_hidden, c.hidden);
        EXPECT_EQ(p.need_window, c.window);
        EXPECT_EQ(p.scene_node->IsVisible(), c.visible);
    }
    // Children in their order; the slot counts the parts still missing.
    EXPECT_EQ(ChildIds(game.slots[0].root),
              (std::vector<std::string>{"w_int_slot_done", "w_apollo_part_int_1_1", "w_apollo_part_int_1_2",
                                        "w_apollo_item_1_full", "w_apollo_item_1_full_shadow", "w_int_item_full_light",
                                        "w_int_slot_complete", "nt_w_slot_num"}));
    // Item 1 has two parts and none has landed yet.
    EXPECT_EQ(game.slots[0].count_text->GetText(), u"2");
    EXPECT_EQ(game.panel->GetChildCount(), 1 + 5 + 1);  // the back, five slots, the hint (no menu button here)
    EXPECT_EQ(game.panel->GetPosition(), hgeVector(0, 790));
    EXPECT_TRUE(game.intro_running);
    EXPECT_FALSE(game.menu_shown);
    EXPECT_TRUE(game.hint.ready);
    EXPECT_FALSE(game.apollo.nodes[9]->IsVisible());  // crow_fly_1 waits for its event
    EXPECT_TRUE(game.apollo.nodes[0]->IsVisible());

    // A second level over the first reuses the records.
    LoadLevel("small_level.lua", "num_hiddens = 1 num_wins = 0");
    EXPECT_EQ(game.hidden_count, 1);
    EXPECT_EQ(game.window_count, 0);
    // Only the first record was filled by the second load; this one still holds the name from the
    // first. Code that walks the records must therefore stop at the count.
    EXPECT_EQ(game.hiddens[2].name, "stone");
    // With no windows in the level the window's name finds nothing, so the link becomes -1 and the
    // part lies free from the start.
    EXPECT_EQ(game.slots[0].parts[1].need_window, -1);
    EXPECT_TRUE(game.slots[0].parts[1].scene_node->IsVisible());
}

// The Lua supplies real entries up to the excessive counts, so what is tested is the cut and not a
// missing table. Too many entries cost a log line each for hiddens and sounds, but the level still
// loads.
TEST_F(IspyLoadTest, CountsAboveTheirLimitsAreCut) {
    LoadLevel("small_level.lua", R"lua(
num_hiddens = 25
for i = 4, 25 do _G["hidden_" .. i] = { name = "h" .. i, use_item = "", hint_pos = { 0, 0 }, need = "" } end
num_wins = 0
sounds.sound_surr_num = 30
for i = 2, 30 do sounds.sound_surr_name[i] = "surr" sounds.sound_surr_time[i] = { 1000, 2000 } end
)lua");
    ASSERT_FALSE(game.load_failed);
    EXPECT_EQ(game.hidden_count, kIspyHiddens);
    EXPECT_EQ(game.sound_count, kIspySounds);
    EXPECT_EQ(CountLogLines("has 25 hiddens; the first 20 are used"), 1);
    EXPECT_EQ(CountLogLines("has 30 surround sounds; the first 20 are used"), 1);
}

TEST_F(IspyLoadTest, MalformedLevelGoesBackToTheMainMenu) {
    LevelStarted = true;
    // The two scores differ on purpose: 99 falling back to 5 shows that the profile is restored to
    // its state at the start of the level.
    LevelStartProfile.score = 5;
    CurrentProfile.score = 99;
    LoadLevel("small_level.lua", "item_3 = nil");
    EXPECT_TRUE(game.load_failed);
    EXPECT_EQ(CurrentProfile.score, 5);
    EXPECT_EQ(CountLogLines("level file [small_level.lua] could not be read"), 1);
    Frame();
    EXPECT_TRUE(IsTransitionRunning());
    EXPECT_EQ(GetTransition(), Transition::kLevelAbandonedToMainMenu);
    EXPECT_FALSE(LevelInPlay);
}

TEST_F(IspyLoadTest, StartSequenceHoldsPlayBack) {
    LoadLevel();
    // 12 frames end inside the start sequence and the 10 that follow pass its end; the checks on
    // both sides depend on these counts.
    Frames(12);
    // During the start: the panel has come, but no surround sound or play time.
    EXPECT_EQ(Sounds("w_int_start"), 1);
    EXPECT_TRUE(game.menu_shown);
    EXPECT_FALSE(LevelInPlay);
    EXPECT_EQ(Sounds("surr"), 0);
    EXPECT_EQ(game.play_time_ms, 0);
    Frames(10);
    EXPECT_TRUE(LevelInPlay);
    EXPECT_FALSE(game.intro_running);
    // Its start values already exceed its pause: the sound plays at once.
    EXPECT_EQ(Sounds("surr"), 1);
    EXPECT_GT(game.play_time_ms, 0);
}

}  // namespace
