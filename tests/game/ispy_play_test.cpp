/*
 * Plays the small level through simulated mouse and keys and follows an item from its scattered
 * parts to its use on a hidden. A press takes a part, the part flies to its slot, the last landing
 * completes the item, and the complete item can be picked up and used. Further cases cover
 * windows, the hint and its recharge, Escape, and the tutorial's limits on input. Many checks
 * depend on frame counts; a frame without an argument lasts 20 ms.
 */
#include <gtest/gtest.h>

#include "engine/tern_text_node.h"
#include "tests/game/ispy_fixture.h"

using namespace game;

namespace {

class IspyPlayTest : public testing_support::IspyTest {
protected:
    // Runs one frame with the button down and lets go afterwards, so the game sees the release
    // only in the next frame. Two presses in a row need a Frame between them, or the button would
    // seem to be held.
    void Press(float x, float y) {
        fake->SetMousePos(x, y);
        fake->SetKeyDown(HGEK_LBUTTON, true);
        Frame();
        fake->SetKeyDown(HGEK_LBUTTON, false);
    }
    void Tap(int key) {
        fake->SetKeyDown(key, true);
        Frame();
        fake->SetKeyDown(key, false);
        Frame();
    }
    // 60 frames make 1200 ms, enough for parts in flight to land.
    void Settle() { Frames(60); }
    // Item 1 whole: its free part, then its part in the window.
    void CompleteWreath() {
        Press(100, 400);
        // Lets the game notice the released button before the next click.
        Frame();
        Click(500, 400);
        // Takes the part lying in the window that the previous click opened. As the last one there
        // it also starts the closing of the window, which Settle waits out together with the
        // flight.
        Click(450, 300);
        Settle();
        // A failed ASSERT leaves only this helper; the test that called it goes on with the
        // failure recorded.
        ASSERT_TRUE(game.slots[0].full);
    }
    // The last pool node of that name, or empty.
    static NodePtr PoolNode(const KeyedNodePool& pool, const std::string& name) {
        NodePtr found;
        for (int s = 0; s < KeyedNodePool::kCapacity; ++s) {
            NodePtr n = pool.NodeInSlot(s);
            // Slots may be empty, and a node may sit in one without being registered; such nodes
            // don't count as shown.
            if (n && n->GetId() == name && n->IsRegistered()) found = n;
        }
        return found;
    }
    // The line of the last log entry that holds the text.
    size_t LastLogIndex(const std::string& needle) {
        // Returns 0 both for a match in the first line and for no match at all, so the result only
        // makes sense when compared with another index.
        const auto lines = LogLines();
        size_t at = 0;
        for (size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].find(needle) != std::string::npos) at = i;
        }
        return at;
    }
};

TEST_F(IspyPlayTest, PartsFlyLandAndCompleteTheItem) {
    Play();
    Press(100, 400);
    const IspyPart& first = game.slots[0].parts[0];
    EXPECT_TRUE(first.found);
    EXPECT_FALSE(first.scene_node->IsVisible());
    EXPECT_TRUE(game.flights[0].active);
    // The slot's place is given relative to the panel, so the panel's position is added to get the
    // target on the screen.
    EXPECT_EQ(game.flights[0].to, hgeVector(250, 55) + game.panel->GetPosition());
    EXPECT_EQ(Sounds("w_spy"), 1);
    Settle();
    EXPECT_FALSE(game.flights[0].active);
    // The number drops from 2 to 1 at the landing, not at the press.
    EXPECT_EQ(game.slots[0].count_text->GetText(), u"1");
    EXPECT_FALSE(game.slots[0].full);
    EXPECT_NE(PlayLog().find("- part(wreath, 0)"), std::string::npos);

    // The window lists its one part; taking it closes the window for good.
    Click(500, 400);
    ASSERT_TRUE(game.window_open);
    EXPECT_EQ(game.window_part_count, 1);
    EXPECT_TRUE(game.slots[0].parts[1].scene_node->IsVisible());
    EXPECT_EQ(Sounds("w_win_open"), 1);
    Click(450, 300);
    EXPECT_TRUE(game.slots[0].parts[1].found);
    EXPECT_TRUE(game.windows[0].closing);
    EXPECT_TRUE(game.window_open);
    // 48 frames are 960 ms, still within the wait; the five after the check bring it to 1060 and
    // past it.
    Frames(48);
    EXPECT_TRUE(game.window_open);  // the whole game waits 1000 ms
    Frames(5);
    EXPECT_FALSE(game.window_open);
    EXPECT_TRUE(game.windows[0].done);
    Settle();
    EXPECT_TRUE(game.slots[0].full);
    EXPECT_TRUE(game.slots[0].full_node->IsVisible());
    // The failed sound lookups in the log serve as a record of order: the sound of the full item
    // must come directly before that of the placed part. If neither were logged, 0 + 1 against 0
    // would still fail.
    EXPECT_EQ(LastLogIndex("sound not found [w_ispy_full]") + 1, LastLogIndex("sound not found [w_ispy_placed]"));
    EXPECT_NE(PlayLog().find("--- item (wreath)"), std::string::npos);
    // A done window never reacts again.
    Click(500, 400);
    EXPECT_FALSE(game.window_open);
    EXPECT_FALSE(game.windows[0].hovered);
}

TEST_F(IspyPlayTest, ItemCompletesOnlyAtTheLandingThatMakesItWhole) {
    Play("item_1.need[2] = { '', '' }");
    // Two presses close together put both parts in the air at once, which is the situation to be
    // tested.
    Press(100, 400);
    Frame();
    Press(450, 300);  // the second part: now lying free at its window-less place
    ASSERT_TRUE(game.slots[0].parts[1].found);
    int frames = 0;
    while (game.flights[0].active && game.flights[1].active && frames++ < 100) Frame();
    // Exactly one flight may be left. If both landed in the same frame, the moment between the
    // landings could not be checked.
    ASSERT_NE(game.flights[0].active, game.flights[1].active);  // one has landed, one still flies
    // Both parts are found but only one has landed, so completion must go by landings and not by
    // the found flags.
    EXPECT_EQ(game.slots[0].count_text->GetText(), u"1");
    EXPECT_FALSE(game.slots[0].full);
    Settle();
    EXPECT_TRUE(game.slots[0].full);
    EXPECT_EQ(Sounds("w_ispy_full"), 1);
}

TEST_F(IspyPlayTest, PickReturnAndUseAnItem) {
    Play();
    CompleteWreath();
    // The girl waits for the stone; the stone is a plain click.
    Click(100, 100);
    ASSERT_TRUE(game.event_running);
    EXPECT_EQ(game.event_name, "stone");
    // 2000 ms, longer than the stone's script.
    Frames(100);
    ASSERT_FALSE(game.event_running);
    EXPECT_TRUE(game.hiddens[0].done);
    EXPECT_TRUE(game.slots[1].parts[0].scene_node->IsVisible());  // released by the stone

    // The full item lies in its slot on the panel; clicking it there puts it in the hand.
    Click(250, 713);
    ASSERT_TRUE(game.held.active);
    EXPECT_EQ(Sounds("w_int_object_fromslot"), 1);
    // Parts cannot be taken and windows not opened with an item in hand.
    Press(200, 400);
    EXPECT_FALSE(game.slots[1].parts[0].found);
    Click(0, 0, HGEK_RBUTTON);
    EXPECT_FALSE(game.held.active);
    EXPECT_EQ(Sounds("w_int_object_toslot"), 1);
    EXPECT_EQ(game.slots[0].full_node->GetPosition(), game.full_object_pos_uncover);

    // Picked up a second time to show that an item put back stays usable. The click after it uses
    // the item on the girl, which is open now that the stone is done.
    Click(250, 713);
    Click(200, 100);
    EXPECT_FALSE(game.held.active);
    EXPECT_TRUE(game.slots[0].used);
    EXPECT_TRUE(game.slots[0].done_node->IsVisible());
    EXPECT_EQ(Sounds("w_use"), 1);
    EXPECT_EQ(game.event_name, "girl");
    EXPECT_NE(PlayLog().find("- hidden (girl)"), std::string::npos);
    // A used slot no longer reacts.
    Frames(100);
    Click(250, 713);
    EXPECT_FALSE(game.held.active);
}

// The hint goes through the items in order and through the parts within each. Item 2 part 2 lies
// free in all three cases, yet the window and the stone are marked before it, because the parts
// they hold come earlier.
TEST_F(IspyPlayTest, HintPointsAtTheFirstReachableThing) {
    struct Case { const char* what; std::vector<std::pair<int, int>> found; hgeVector mark; };
    const Case cases[] = {
        {"a free part", {}, hgeVector(100, 400)},
        {"a part in an open window", {{0, 0}}, hgeVector(400, 50)},
        {"a part held back by a plain hidden", {{0, 0}, {0, 1}}, hgeVector(100, 50)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Play();
        // Setting the flags directly skips flights and landings; the search for a target looks at
        // found alone.
        for (auto f : c.found) game.slots[f.first].parts[f.second].found = true;
        game.UseHint(nullptr);
        NodePtr mark = PoolNode(game.ui_pool, "w_int_help_hidden2");
        ASSERT_TRUE(mark);
        EXPECT_EQ(mark->GetPosition(), c.mark);
        EXPECT_FALSE(game.hint.ready);
        EXPECT_EQ(game.hint.recharge_duration_ms, 1000);
        game.Leave();
    }
    // Nothing to take, but a complete item and its hidden open: the pointer flies.
    Play();
    CompleteWreath();
    // Opens the way to the girl, who waits for the stone. With the remaining parts marked as found
    // too, using the wreath is the only thing left to point at.
    game.hiddens[0].done = true;
    for (IspyPart& p : game.slots[1].parts) p.found = true;
    game.UseHint(nullptr);
    ASSERT_TRUE(game.hint_flight_running);
    EXPECT_EQ(game.hint_flight_from, hgeVector(250, 55) + game.panel->GetPosition());
    EXPECT_EQ(game.hint_flight_to, hgeVector(200, 50));
    Frames(170);
    EXPECT_FALSE(game.hint_flight_running);
    EXPECT_NE(PlayLog().find("*** hint used ***"), std::string::npos);
}

TEST_F(IspyPlayTest, HintRechargesOnlyWithThePanelIn) {
    Play();
    // The recharge time depends on how often the hint was used: entry 1 applies to the first use,
    // entry 2 to the second.
    game.hint.recharge_ms[1] = 10000;
    game.hint.bar_full_width = 120;
    game.UseHint(nullptr);
    Frames(3);
    EXPECT_EQ(game.hint.bar_width, 2);
    Frames(247);
    // 250 frames of 20 ms are 5000 of 10000 ms, so half of the 120 wide bar is filled.
    EXPECT_EQ(game.hint.bar_width, 60);
    game.HideMenu();
    Frames(100);
    // The 2000 ms with the panel away add nothing; the recharge resumes from the same point when
    // it returns.
    EXPECT_EQ(game.hint.bar_width, 60);
    game.ShowMenu();
    Frames(250);
    EXPECT_TRUE(game.hint.ready);
    EXPECT_EQ(Sounds("w_int_hint_active"), 1);
    // No recharge time: ready at the next frame, the bar full.
    game.hint.recharge_ms[2] = 0;
    game.UseHint(nullptr);
    Frame();
    EXPECT_TRUE(game.hint.ready);
    EXPECT_EQ(game.hint.bar_width, 120);
}

// Escape first closes an open window, and with an item in hand it doesn't block the level's input.
// Only with neither does it block the input and send the panel away.
TEST_F(IspyPlayTest, EscapeByPhase) {
    Play();
    Click(500, 400);
    ASSERT_TRUE(game.window_open);
    Tap(HGEK_ESCAPE);
    EXPECT_FALSE(game.window_open);
    EXPECT_FALSE(LevelInputBlocked);
    // Closing the window by Escape doesn't use it up: it opens again here and gives its part.
    CompleteWreath();
    Click(250, 713);
    ASSERT_TRUE(game.held.active);
    Tap(HGEK_ESCAPE);
    EXPECT_FALSE(LevelInputBlocked);
    Click(0, 0, HGEK_RBUTTON);
    Tap(HGEK_ESCAPE);
    EXPECT_TRUE(LevelInputBlocked);
    EXPECT_FALSE(game.menu_shown);
}

TEST_F(IspyPlayTest, APressTakesOnlyTheTopPartAndOpensNothing) {
    // The window's shape lies over a free part: the press takes the part and
    // the same frame opens no window.
    ASSERT_EQ(IntersectScript.DoString("w_t.apollo_win_box.circ[1] = { 300, 400, 30 }"), 0);
    Play();
    Press(300, 400);
    EXPECT_TRUE(game.slots[1].parts[1].found);
    EXPECT_FALSE(game.window_open);
}

// Of these cases only step 2 with no delay running lets a part be taken; a running delay refuses
// the same press.
TEST_F(IspyPlayTest, TutorialAllowsOneActionPerStep) {
    struct Case { int step; bool timer; int item, part; bool taken; };
    for (const Case& c : {Case{2, false, 0, 0, true}, Case{2, true, 0, 0, false}, Case{3, false, 0, 0, false},
                          Case{6, false, 1, 1, false}, Case{7, false, 0, 0, false}}) {
        SCOPED_TRACE(testing::Message() << "step " << c.step << (c.timer ? " counting" : ""));
        Play("item_2.need[1] = { '', '' }");
        game.tutorial_active = true;
        game.tutorial_step = c.step;
        game.tutorial_timer_running = c.timer;
        // Long enough that the delay can't run out during the press and move the tutorial to
        // another step.
        game.tutorial_delay_ms = 1000000;
        const hgeVector at = c.item == 0 ? hgeVector(100, 400) : hgeVector(300, 400);
        Press(at.x, at.y);
        EXPECT_EQ(game.slots[c.item].parts[c.part].found, c.taken);
        game.Leave();
    }
}

TEST_F(IspyPlayTest, TutorialRunsOnItsDelaysWhenTipsAreRefused) {
    CurrentProfile.play_lap = 0;
    LoadLevel("small_level.lua", "hero_name = 'zeus'");
    ASSERT_TRUE(game.tutorial_active);
    int ms = 0;
    while (game.tutorial_active && ms < 20000) {
        // Short frames keep the rounding at each step small, so that the sum of the delays, 10400
        // ms, is met to within 100 ms.
        Frame(10);
        ms += 10;
    }
    EXPECT_GE(ms, 10400);
    EXPECT_LE(ms, 10500);
    CurrentProfile.play_lap = 1;
    LoadLevel("small_level.lua", "hero_name = 'zeus'");
    EXPECT_FALSE(game.tutorial_active);
}

}  // namespace
