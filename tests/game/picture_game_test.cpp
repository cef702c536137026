/*
 * Plays the picture puzzle through real frames: loading a picture, lifting, carrying and dropping
 * parts, charging the help, winning, and leaving for the map or the main menu. The board holds the
 * parts and their stacking order, and the screen around it keeps the play time, help, tip and win
 * stages. Tests steer with the mouse and frames, and sometimes set a counter just below a limit so
 * that one frame crosses it. Results are read from the modules, the effect pools, the running
 * transition and the logs. A picture must be opened or loaded before the board is used.
 */
#include <gtest/gtest.h>

#include "engine/tern_config.h"
#include "game/city/save_points.h"
#include "game/profiles/player_profile.h"
#include "game/screens/a11_confirm.h"
#include "tests/game/picture_fixture.h"

using namespace game;

namespace {

class PictureGameTest : public testing_support::PictureTest {};

TEST_F(PictureGameTest, LoadNamesPartsWithTwoDigitsAndCutsOverlongPictures) {
    // The numbers in the positions follow the part number, so a part read from the wrong key would
    // show in its place.
    RunGame(R"lua(
p_crash_2 = { prist_name = "p_x_", back_pos = { 10, 20 }, num_parts = 22, parts_info = {} }
for n = 1, 22 do p_crash_2.parts_info["part_" .. n] = { start_pos = { n, 2 * n }, place_pos = { 3 * n, 4 } } end
)lua");
    // Load alone fills the board; the screen is not opened, so no frames run here.
    board.Load("p_crash_2");
    EXPECT_EQ(board.part_count, kPictureParts);
    EXPECT_EQ(CountLogLines("picture [p_crash_2] has 22 parts; the first 20 are used"), 1);
    // Indexes count from 0 and names from 1. Parts 9 and 10 are checked because the leading zero
    // ends between them.
    EXPECT_EQ(board.parts[8].part->GetId(), "p_x_part_09");
    EXPECT_EQ(board.parts[9].part->GetId(), "p_x_part_10");
    EXPECT_EQ(board.parts[9].shadow->GetId(), "p_x_shadow_10");
    EXPECT_EQ(board.parts[9].place->GetId(), "p_x_place_10");
    EXPECT_EQ(board.PartNodeName("put_", 8), "p_x_put_09");
    // Index 9 is part 10: the start is (10, 2 * 10) and the place (3 * 10, 4).
    EXPECT_EQ(board.parts[9].root->GetPosition(), hgeVector(10, 20)) << "read from the key part_10";
    EXPECT_EQ(board.parts[9].place->GetPosition(), hgeVector(30, 4));
    EXPECT_EQ(board.z_count, 20);
    EXPECT_EQ(board.z_order[0], 0) << "part 1 on top";
    EXPECT_FALSE(board.full->IsVisible());
    EXPECT_EQ(board.full->GetPosition(), hgeVector(10, 20));
}

TEST_F(PictureGameTest, OnlyTheTopmostPartUnderTheMouseIsLiftedAndTaken) {
    Open();
    board.parts[1].hovered = true;  // lifted in an earlier frame
    fake->SetMousePos(315, 500);    // over parts 1 and 2
    Frame(20);
    EXPECT_TRUE(board.parts[0].hovered);
    EXPECT_FALSE(board.parts[1].hovered) << "the lower part is lowered in the same frame";
    EXPECT_EQ(CursorWanted, "cursor_hand");
    // 365 is 65 from part 1's centre at 300 and 35 from part 2's at 330, so with a radius of 40 it
    // hits part 2 alone.
    fake->SetMousePos(365, 500);  // over part 2 only
    Frame(20);
    EXPECT_FALSE(board.parts[0].hovered);
    EXPECT_TRUE(board.parts[1].hovered);

    // Both parts are under the mouse again, and the upper one is taken. It leaves the stacking
    // order, so two indexes remain, in their old order.
    Press(315, 500);
    EXPECT_TRUE(board.holding);
    EXPECT_EQ(board.held_part, 0);
    EXPECT_TRUE(board.release_pending);
    EXPECT_TRUE(screen.part_taken);
    EXPECT_EQ(Sounds("p_take_piece"), 1);
    ASSERT_EQ(board.z_count, 2);
    EXPECT_EQ(board.z_order[0], 1);
    EXPECT_EQ(board.z_order[1], 2);
    // The press set release_pending and this release clears it, so that one click picks a part up
    // and a second one puts it down.
    Release();
    EXPECT_TRUE(board.holding) << "the release of the taking click does not drop";
    EXPECT_FALSE(board.release_pending);
    fake->SetMousePos(600, 650);  // carried over part 3: it is not lifted
    Frame(20);
    EXPECT_FALSE(board.parts[2].hovered);
    EXPECT_TRUE(board.parts[1].hovered) << "one loose part may keep its earlier lift";
    EXPECT_EQ(board.parts[0].root->GetPosition(), hgeVector(600, 650)) << "the held part follows the mouse";
}

TEST_F(PictureGameTest, DropsPlaceWithinTheDistanceAndReturnOtherwise) {
    struct Case {
        float x, y;
        bool placed;
        hgeVector rest;  // where a returned part lies
    };
    // The place of part 1 is (100, 100) and the limit is 40, itself excluded. A drop at x 139 is
    // 39 away and fits, x 140 is exactly 40 away and returns, and (128, 128) is about 39.6 away
    // and fits, so the distance is the straight line and not the sum of both axes. The last drop
    // is outside the screen, and the part comes to rest on its edge.
    const Case cases[] = {
        {139, 100, true, {}},          {140, 100, false, {140, 100}}, {128, 128, true, {}},
        {1200, -30, false, {static_cast<float>(tern_engine::EngineConfig.screen_width), 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "drop at " << c.x << ", " << c.y);
        // The log runs on over the cases, so the sounds are counted as differences.
        const int placed_before = Sounds("p_place_piece"), returned_before = Sounds("p_return_piece");
        Open();
        // The mouse still stands where the last case dropped its part. One frame in the empty
        // corner lets the picture start with nothing hovered.
        fake->SetMousePos(0, 0);
        Frame(20);
        Drag(300, 500, c.x, c.y);
        EXPECT_FALSE(board.holding);
        EXPECT_FALSE(screen.part_taken);
        EXPECT_EQ(board.parts[0].placed, c.placed);
        if (c.placed) {
            // Placing starts the effect named after the part and takes the part out of the
            // stacking order, leaving two; a returned part goes back in as the first of three.
            EXPECT_TRUE(PoolNode(screen.effect_pool, "p_t_put_01"));
            EXPECT_EQ(board.z_count, 2);
        } else {
            EXPECT_EQ(board.parts[0].root->GetPosition(), c.rest);
            ASSERT_EQ(board.z_count, 3);
            EXPECT_EQ(board.z_order[0], 0) << "a returned part lies on top";
            EXPECT_FALSE(board.parts[0].hovered);
        }
        EXPECT_EQ(Sounds("p_place_piece") - placed_before, c.placed ? 1 : 0);
        EXPECT_EQ(Sounds("p_return_piece") - returned_before, c.placed ? 0 : 1);
        // The next case opens the picture anew, with part 1 back at its start.
        screen.Close();
    }
}

TEST_F(PictureGameTest, LastPartWinsAndTheStagesLeaveForTheMap) {
    Open();
    Drag(300, 500, 100, 100);
    Drag(330, 500, 700, 300);
    // 65400 ms is 1 minute and 5 seconds. The last drag adds 100 ms at most, so the logged time
    // stays 01:05. It is set before that drag because the log line is written at the win.
    screen.play_time_ms = 65400;
    Drag(600, 650, 800, 500);
    ASSERT_TRUE(screen.finished);
    EXPECT_FALSE(board.holding);
    EXPECT_FALSE(screen.part_taken);
    EXPECT_NE(PlayLog().find("MINIGAME CRASH WIN - p_crash_1, TIME = 01:05"), std::string::npos);
    EXPECT_EQ(Sounds("p_finish"), 1);

    Frame(20);  // stage 0 ends after 10 ms
    EXPECT_EQ(screen.win_stage, 1);
    EXPECT_FALSE(screen.panels_shown);
    EXPECT_TRUE(board.full->IsVisible());
    // The completion effects come one after the other: the first with stage 1, the second once
    // stage 2 is reached.
    EXPECT_TRUE(PoolNode(screen.completion_pool, "p_t_complete_1"));
    EXPECT_FALSE(PoolNode(screen.completion_pool, "p_t_complete_2"));
    RunFrames(51);
    EXPECT_TRUE(PoolNode(screen.completion_pool, "p_t_complete_2"));
    EXPECT_EQ(screen.win_stage, 2);
    RunFrames(151);
    EXPECT_EQ(screen.win_stage, 3);
    // Stage 3 waits for a click; without one the screen stays.
    EXPECT_EQ(GetTransition(), Transition::kNone);
    Press(500, 500);
    Release();
    EXPECT_EQ(GetTransition(), Transition::kPictureGameToMap);
    // The pending picture is cleared on the way out, and the save point carries its name, so the
    // name must be read before it is cleared.
    EXPECT_EQ(CurrentProfile.run_minigame, "");
    EXPECT_EQ(LastSavePointName, "minigame_p_crash_1");
    // The screens change during the transition, so they are checked after it has ended.
    RunUntil([] { return !IsTransitionRunning(); });
    EXPECT_FALSE(IsScreenActive(Screen::kPictureGame));
    EXPECT_TRUE(IsScreenActive(Screen::kMap));
}

TEST_F(PictureGameTest, HelpChargesInPlayFramesOnlyThenSolves) {
    Open();
    EXPECT_EQ(screen.help.duration_ms, 10000) << "the shared time when the picture gives none";
    EXPECT_EQ(screen.help.full_width, 300);
    EXPECT_FALSE(screen.help.button->IsVisible());
    // After 1 of 10000 ms the share of 300 texels is far below one texel, which brings out the
    // lower limit of 2.
    screen.help.elapsed_ms = 0;
    Frame(1);
    EXPECT_EQ(screen.help.bar_width, 2) << "never narrower than 2 texels";
    const int charged = screen.help.elapsed_ms, played = screen.play_time_ms;
    // The two pauses are tested apart: first the game is covered, then the cover is lifted while
    // the tip is up, so the second ten frames are held by the tip alone.
    MiniGameCovered = true;
    RunFrames(10);
    screen.ShowTip(nullptr);
    MiniGameCovered = false;
    RunFrames(10);
    EXPECT_EQ(screen.help.elapsed_ms, charged) << "no charge while covered or while the tip is up";
    EXPECT_EQ(screen.play_time_ms, played);
    // A click on an empty place puts the tip away and lets the charging go on.
    Press(600, 100);
    Release();
    EXPECT_FALSE(screen.tip_shown);
    // 4980 ms plus the frame's 20 make 5000 of 10000, and half of 300 texels is 150. The same step
    // further down reaches exactly 10000, which is enough to be ready.
    screen.help.elapsed_ms = 5000 - 20;
    Frame(20);
    EXPECT_EQ(screen.help.bar_width, 150);
    screen.help.elapsed_ms = 10000 - 20;
    Frame(20);
    EXPECT_TRUE(screen.help.ready);
    EXPECT_TRUE(screen.help.button->IsVisible());
    EXPECT_FALSE(screen.help.bar->IsVisible());
    EXPECT_TRUE(PoolNode(screen.effect_pool, "p_int_help_ready"));
    EXPECT_EQ(Sounds("w_int_hint_active"), 1);

    // The help button, shown in place of the bar. The mouse rests on it for a frame before the
    // press.
    fake->SetMousePos(900, 50);
    Frame(20);
    Press(900, 50);
    Release();
    EXPECT_TRUE(screen.help_used);
    EXPECT_TRUE(screen.finished);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(board.parts[i].placed);
    // Solving places the remaining parts, so none is left to take, and the normal win follows.
    EXPECT_EQ(board.z_count, 0);
    const std::string log = PlayLog();
    const size_t win = log.find("MINIGAME CRASH WIN - p_crash_1");
    ASSERT_NE(win, std::string::npos);
    EXPECT_NE(log.find("- solve", win), std::string::npos) << "after the win line";
}

TEST_F(PictureGameTest, NoChargeTimeMakesTheHelpReadyAtOnce) {
    // With the shared time gone and the picture's own time negative, there is nothing to wait for:
    // the help starts ready with a full bar.
    RunGame("p_common.def_help_time = nil p_crash_1.help_time = -5");
    Open();
    EXPECT_TRUE(screen.help.ready);
    EXPECT_EQ(screen.help.bar_width, screen.help.full_width);
}

TEST_F(PictureGameTest, StartTipHidesOnTheFirstReleaseWithoutTouchingTheBoard) {
    RunGame("p_crash_1.is_start_show_tip = true");
    Open();
    EXPECT_TRUE(screen.tip_shown);
    // The 25 frames run by Open don't count as play while the tip is up.
    EXPECT_EQ(screen.play_time_ms, 0);
    // The click is right on part 1, yet it is used up by the tip and takes nothing.
    Press(300, 500);
    Release();
    EXPECT_FALSE(screen.tip_shown);
    EXPECT_FALSE(board.holding);
    EXPECT_EQ(Sounds("p_take_piece"), 0);
}

TEST_F(PictureGameTest, HeroPictureBringsAthenaAndTwoClicksLeave) {
    Open("p_crash_7");
    ASSERT_TRUE(screen.hero_mode);
    EXPECT_EQ(screen.hero_data->GetId(), "p_heromode_win_crash7_data");
    // Solves the board directly, without the help button.
    board.Solve();
    // The plain win above reaches stage 3 after 203 frames, so 210 are enough.
    RunFrames(210);
    ASSERT_EQ(screen.win_stage, 3);
    Press(500, 500);
    Release();
    // In hero mode the first click brings the figure instead of starting the way to the map.
    EXPECT_EQ(screen.win_stage, 4);
    EXPECT_EQ(GetTransition(), Transition::kNone);
    EXPECT_EQ(screen.hero_figure->GetId(), "p_heromode_athena_app");
    EXPECT_TRUE(PoolNode(screen.effect_pool, "p_heromode_athena_app_fx"));
    EXPECT_EQ(Sounds("hero_app"), 1);
    Press(500, 500);
    Release();
    EXPECT_EQ(screen.win_stage, 4) << "no click counts before 4000 ms";
    // These frames pass the waiting time, so the same click that was ignored before now sends the
    // figure away.
    RunFrames(200);
    Press(500, 500);
    Release();
    EXPECT_EQ(screen.win_stage, 7);
    EXPECT_EQ(screen.hero_figure->GetId(), "p_heromode_athena_dis");
    EXPECT_EQ(Sounds("hero_dis"), 1);
    // 148 frames are too few and 3 more are enough, which pins the length of the figure's exit.
    RunFrames(148);
    EXPECT_EQ(GetTransition(), Transition::kNone);
    RunFrames(3);
    EXPECT_EQ(GetTransition(), Transition::kPictureGameToMap);
    EXPECT_EQ(LastSavePointName, "minigame_p_crash_7");
}

TEST_F(PictureGameTest, MenuDialogPausesAndConfirmingLeavesThePictureSet) {
    Open();
    // Part 1 is now held, and Escape must do nothing until it is put down.
    Press(300, 500);
    Release();
    Tap(HGEK_ESCAPE);
    EXPECT_FALSE(MiniGameCovered) << "no dialog while a part is held";
    // The point lies over part 3, but the click that drops one part doesn't take another.
    Press(600, 650);  // the next click drops part 1
    Release();
    EXPECT_FALSE(board.holding);
    fake->SetMousePos(600, 100);
    Tap(HGEK_ESCAPE);
    ASSERT_TRUE(MiniGameCovered);
    EXPECT_EQ(A11Mode(), 10);
    // Read once the dialog is up, so that frames before it don't count in the comparison.
    const int played = screen.play_time_ms;
    RunUntil([] { return !A11Dialog().opening; });
    EXPECT_EQ(screen.play_time_ms, played) << "no play time while the dialog is open";
    // The yes button of the dialog that the fixture defines.
    ClickAt(300, 300);
    RunUntil([] { return !IsScreenActive(Screen::kConfirm); });
    EXPECT_EQ(GetTransition(), Transition::kPictureGameToMainMenu);
    EXPECT_NE(PlayLog().find("##### ABORT MINIGAME #####"), std::string::npos);
    // Unlike a win, leaving through the menu keeps the pending picture and writes no save point
    // for it.
    EXPECT_EQ(CurrentProfile.run_minigame, "p_crash_1");
    EXPECT_NE(LastSavePointName, "minigame_p_crash_1");
}

TEST_F(PictureGameTest, PendingValueOutsideTheEightPicturesIsDroppedAndTheMapReturns) {
    // The name must match a known picture exactly: a number outside the set, a trailing line break
    // or a path in front of a good name are refused alike.
    for (const char* name : {"p_zeus", "p_crash_9", "p_crash_4", "p_crash_1\n", "../p_crash_1"}) {
        SCOPED_TRACE(name);
        const int dropped_before = CountLogLines("the pending mini-game is dropped");
        CurrentProfile.run_minigame = name;
        StartTransition(Transition::kMapToPictureGame);
        // Both conditions are needed, because the map can be active while the transition is still
        // running.
        RunUntil([] { return IsScreenActive(Screen::kMap) && !IsTransitionRunning(); });
        EXPECT_FALSE(IsScreenActive(Screen::kPictureGame));
        EXPECT_EQ(CurrentProfile.run_minigame, "");
        EXPECT_EQ(CountLogLines("the pending mini-game is dropped") - dropped_before, 1);
        EXPECT_FALSE(board.loaded && board.variant_name == name) << "no table indexed";
        // Puts transition and screens back, so that the next name starts from the same state.
        ResetTransition();
        ResetScreens();
    }
}

}  // namespace
