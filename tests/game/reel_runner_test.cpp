// The reel runner: each action type, the three kinds of wait, yes/no jumps,
// broken and oversized reels, a save point that replaces the running reel,
// and what the end of a reel gives back to the map.
#include <gtest/gtest.h>

#include "game/city/city_neighbours.h"
#include "game/profiles/player_profile.h"
#include "game/screens/a3_map.h"
#include "tests/game/plain_men.h"
#include "tests/game/reel_fixture.h"

using namespace game;

namespace {

class ReelRunnerTest : public testing_support::ReelTest {
protected:
    // The 20 frames of 20 ms give the map 400 ms to settle before a reel starts.
    void OpenMap() {
        A3_Open();
        RunFrames(20, 20);
    }
    // The window has come up (its appear effect has run).
    void SettleWindow() { RunFrames(8, 20); }
};

TEST_F(ReelRunnerTest, EachActionTypeDoesItsPart) {
    // The man_quest case needs both the quest and the man. He is the only one loaded, which is why
    // the check reads CityManArray[0].
    testing_support::DefinePlainQuests({"q_fish"});
    testing_support::LoadPlainMen({"man_fisher"});
    struct Case {
        const char* action;
        std::function<bool()> done;
    };
    // Each check reads the state its action changes. The last type is unknown to the runner: it
    // changes nothing, so the allowed button stays "all", but its wait still holds the reel.
    const Case cases[] = {
        {"type = 'a3_forb', data = 'view'", [] { return MapAllowedButton == "view"; }},
        {"type = 'run_minigame', data = 'p_zeus'", [] { return CurrentProfile.run_minigame == "p_zeus"; }},
        {"type = 'save_point', data = 'ch_02_level_03'", [] { return CurrentProfile.save_point == "ch_02_level_03"; }},
        {"type = 'edip_quest', data = 'q_walk'", [] { return CityGuide.quest_name == "q_walk"; }},
        {"type = 'man_quest', man_name = 'man_fisher', data = 'q_fish'",
         [] { return CityManArray[0].quest == "q_fish"; }},
        {"type = 'a3_int', data = 'fast_hide_all'", [] { return A3GroupX("menu") == -220 || A3GroupY("menu") == -100; }},
        {"type = 'a3_int', data = 'fast_hide_buy'", [] { return A3GroupX("buy") == -300; }},
        {"type = 'something_else'", [] { return MapAllowedButton == "all"; }},
    };
    for (const Case& c : cases) {
        OpenMap();
        // The reel is defined again for each case, with the event wait added to whatever the
        // action does. Without that wait it could end at once and reset the state before the check
        // reads it.
        DefineReel("one", std::string("{ ") + c.action + ", ttime = -2 }");
        A30_Start("one");
        EXPECT_TRUE(c.done()) << c.action;
        EXPECT_TRUE(A30Running()) << c.action << ": the event wait holds the reel";
        // A30_Continue ends the event wait, and the frame after it lets the runner find no further
        // action and finish.
        A30_Continue();
        Frame();
        EXPECT_FALSE(A30Running()) << c.action;
        A3_Close();
    }
    // The sliding commands and their instant forms.
    OpenMap();
    // hide_all needs frames to slide, so 600 ms pass before the position is read. fast_show_all is
    // checked straight after A30_Start with no frame between, which tells the instant form from
    // the sliding one.
    DefineReel("slides", "{ type = 'a3_int', data = 'hide_all', ttime = -2 }");
    A30_Start("slides");
    RunFrames(30, 20);
    EXPECT_NE(A3GroupY("menu"), 0) << "hide_all slid the groups out";
    A30_Continue();
    DefineReel("slides", "{ type = 'a3_int', data = 'fast_show_all', ttime = -2 }");
    A30_Start("slides");
    EXPECT_EQ(A3GroupY("menu"), 0);
    EXPECT_EQ(A3GroupX("buy"), 0);
    testing_support::ClearMen();
}

// The click only starts the window's disappear effect; the jump comes when that effect is over.
// The action index is therefore read twice, at once and after 200 ms, twice the length of the
// effect.
TEST_F(ReelRunnerTest, YesAndNoJumpAfterTheWindowHasClosed) {
    struct Case {
        const char* reel;
        float click_x;
        bool running_after;
        const char* allowed;
    };
    const Case cases[] = {
        {"choice", 440, true, "view"},  // yes: target 2
        {"choice", 560, true, "all"},   // no: target 1, the ok window
        {"yes_ends", 440, false, ""},   // yes target equal to the count ends the reel
        {"yes_ends", 560, false, ""},   // a negative target ends it too
    };
    for (const Case& c : cases) {
        OpenMap();
        A30_Start(c.reel);
        SettleWindow();
        ClickAt(c.click_x, 350);
        EXPECT_TRUE(A30WindowClosing()) << c.reel << " " << c.click_x;
        EXPECT_EQ(A30ActionIndex(), 0) << "nothing jumps while the window goes";
        RunFrames(10, 20);
        EXPECT_EQ(A30Running(), c.running_after) << c.reel << " " << c.click_x;
        EXPECT_EQ(MapAllowedButton, c.allowed) << c.reel << " " << c.click_x;
        // In this table "all" marks the one case that lands on the ok window, so only there are
        // the index and the new window checked.
        if (std::string(c.allowed) == "all") {
            EXPECT_EQ(A30ActionIndex(), 1);
            EXPECT_TRUE(A30WindowShown()) << "the ok window of action 1";
        }
        A3_Close();
    }
}

// The three parts use the same 20 ms frames, so times follow from frame counts. In the timed reel
// 149 frames make 2980 ms, two more pass 3000 ms, and a further six, 120 ms, outlast the 100 ms
// disappear effect.
TEST_F(ReelRunnerTest, WaitsByTimeClickAndEvent) {
    OpenMap();
    A30_Start("timed");
    RunFrames(149, 20);  // 2980 ms
    EXPECT_FALSE(A30WindowClosing());
    RunFrames(2, 20);
    EXPECT_TRUE(A30WindowClosing()) << "the disappear effect starts at 3000 ms";
    EXPECT_EQ(A30ActionIndex(), 0);
    RunFrames(6, 20);
    EXPECT_EQ(A30ActionIndex(), 1) << "the next action follows the disappear effect";

    A3_Close();
    OpenMap();
    A30_Start("click");
    // The click comes 100 ms into the reel, inside the 700 ms guard. The 400 ms after it would be
    // enough for the window to close and the index to move if the click had counted.
    RunFrames(5, 20);
    Tap(HGEK_LBUTTON);
    RunFrames(20, 20);
    EXPECT_EQ(A30ActionIndex(), 0) << "no click counts within 700 ms";
    // Another 600 ms brings the reel to about 1100 ms, well past the guard, before Escape is
    // tried.
    RunFrames(30, 20);
    Tap(HGEK_ESCAPE);
    RunFrames(10, 20);
    EXPECT_EQ(A30ActionIndex(), 1) << "Escape ends a click wait after the guard";
    EXPECT_EQ(A30Action(0).wait, 0) << "an ended wait stays ended";

    A3_Close();
    OpenMap();
    A30_Start("choice");
    SettleWindow();
    ClickAt(560, 350);  // no: to the ok window
    RunFrames(10, 20);
    ASSERT_EQ(A30ActionIndex(), 1);
    // Two seconds put the click far beyond the 700 ms guard, so only the event wait can be the
    // reason it is ignored.
    RunFrames(100, 20);
    Tap(HGEK_LBUTTON);
    RunFrames(10, 20);
    EXPECT_EQ(A30ActionIndex(), 1) << "an event wait ignores plain clicks";
    ClickAt(500, 350);
    RunFrames(10, 20);
    EXPECT_EQ(A30ActionIndex(), 2) << "the ok button ends it";
    EXPECT_EQ(MapAllowedButton, "view");
}

TEST_F(ReelRunnerTest, BrokenOrOversizedReelsEndSafely) {
    struct Case {
        const char* reel;
        int errors;
    };
    // A reel without actions or without an actions list ends quietly. A name not found in
    // a30_reel, or a window without its position, ends with one error in the log.
    const Case cases[] = {{"empty", 0}, {"no_list", 0}, {"missing", 1}, {"no_pos", 1}};
    for (const Case& c : cases) {
        OpenMap();
        const int before = CountLogLines("reel \"" + std::string(c.reel) + "\"");
        A30_Start(c.reel);
        EXPECT_FALSE(A30Running()) << c.reel;
        EXPECT_FALSE(MapReelRunning) << c.reel;
        EXPECT_EQ(MapAllowedButton, "") << c.reel;
        EXPECT_FALSE(IsScreenActive(Screen::kReel)) << c.reel;
        EXPECT_EQ(CountLogLines("reel \"" + std::string(c.reel) + "\""), before + c.errors) << c.reel;
        A3_Close();
    }
    OpenMap();
    A30_Start("long");
    EXPECT_EQ(A30ActionCount(), kMaxReelActions);
    // The actions have no wait, so 110 frames are enough for 100 of them even at one a frame.
    RunFrames(110, 20);
    EXPECT_FALSE(A30Running());
    EXPECT_EQ(CurrentProfile.save_point, "") << "the 100 actions ran, no more";
}

TEST_F(ReelRunnerTest, RunPointStartsTheNewReelInPlaceOfTheOld) {
    // The save point names its own reel, so the run_point action starts after_jump from inside the
    // running reel.
    ASSERT_EQ(MapScripts[5].DoString("default = { events = {} }\n"
                                     "with_reel = { events = { reel = 'after_jump' } }\n"),
              0);
    OpenMap();
    A30_Start("jump");
    // No frame has run yet: run_point and the switch to the new reel both happen within A30_Start.
    EXPECT_EQ(A30ReelName(), "after_jump");
    EXPECT_EQ(MapAllowedButton, "view") << "the old reel's next action never ran";
    // More frames give the replaced reel a chance to show itself. If its second action were still
    // due, the allowed button would turn to "menu".
    RunFrames(5);
    EXPECT_EQ(MapAllowedButton, "view");
}

TEST_F(ReelRunnerTest, FinishGivesTheMapBack) {
    // Both reels hold the same single action, so the different quest at the end comes from the
    // name alone: after firstbuild the guide keeps the reel's q_house, after any other reel it
    // chooses again and takes q_temp.
    for (const char* reel : {"firstbuild", "other"}) {
        CurrentProfile.run_minigame = "p_zeus";
        OpenMap();
        EXPECT_TRUE(A3MiniGameCountdownRunning());
        // The holding reel brings the map into the state a reel leaves it in, with interaction off
        // and the screen covered, so that the second reel's end has something to undo.
        A30_Start("hold");
        MapScreenCovered = true;
        EXPECT_FALSE(CityMap.IsInteractionOn());
        // Only the temporary quest can be chosen when the reel gives the guide back.
        CityGuide.ver_active = CityGuide.ver_monolog = CityGuide.ver_build_good = CityGuide.ver_build_bad = 0;
        // With the other four at 0, this is the only choice left with any weight, which makes the
        // outcome certain.
        CityGuide.ver_temp = 10;
        CityGuide.quest_for_temp = "q_temp";
        CityGuide.ClearPointQuests();
        A30_Start(reel);
        Frame();
        EXPECT_FALSE(A30Running());
        EXPECT_TRUE(CityMap.IsInteractionOn());
        EXPECT_FALSE(MapReelRunning);
        EXPECT_EQ(MapAllowedButton, "");
        EXPECT_FALSE(MapScreenCovered);
        EXPECT_TRUE(A3MiniGameCountdownRunning()) << "the mini-game follows in 10 ms";
        EXPECT_EQ(CityGuide.quest_name, std::string(reel) == "firstbuild" ? "q_house" : "q_temp") << reel;
        A3_Close();
    }
}

TEST_F(ReelRunnerTest, NewPlayerGoesThroughItsHandler) {
    OpenMap();
    DefineReel("named", "{ type = 'new_player', ttime = -2 }, { type = 'a3_forb', data = 'menu', ttime = -2 }");

    int opened = 0;
    // The counter shows that the handler is called once when the action starts and not again in
    // each frame while it waits.
    SetReelActionHandler("new_player", [&](const ReelAction&) { ++opened; });
    A30_Start("named");
    RunFrames(5);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(MapAllowedButton, "all") << "the name window holds the reel";
    A30_Continue();
    Frame();
    EXPECT_EQ(MapAllowedButton, "menu");
}

TEST_F(ReelRunnerTest, OnlyTheAllowedElementTakesInput) {
    OpenMap();
    A30_Start("hold");  // allows "play"
    Tap(HGEK_ESCAPE);
    EXPECT_EQ(GetTransition(), Transition::kNone) << "the menu is not allowed";
    ClickAt(930, 670);
    EXPECT_EQ(GetTransition(), Transition::kMapToLevel) << "the play button is";
    // Starting twice in a row must not add the left button to ReelClickKeys again.
    A30_Start("hold");
    A30_Start("hold");
    EXPECT_EQ(ReelClickKeys.Size(), 1) << "the left button goes in once however often reels start";
}

}  // namespace
