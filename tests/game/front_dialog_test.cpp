// The dialog frame and the two exit questions.
#include <gtest/gtest.h>

#include "engine/tern_core.h"
#include "engine/tern_lua.h"
#include "game/screens/a10_exit.h"
#include "game/screens/a22_exit_in_level.h"
#include "tests/game/front_fixture.h"

using namespace game;

namespace {

// Plays the two exit questions, one over the main menu and one over a level, frame by frame and
// checks what they leave behind. A test opens a question, runs frames until its opening flag
// drops, sends a key, a pointer position or a direct button call, and then looks at the screens,
// the transition and the globals. ModalState, MainMenuCovered and the profile totals are shared by
// all of this, so the order of opening, waiting and answering decides what each check sees.
class FrontDialogTest : public testing_support::FrontTest {
protected:
    // The exit question over the main menu, its appear animation over.
    void OpenExitQuestion() {
        ScreenOn(Screen::kMainMenu);
        // Some tests call this helper twice without closing the first question through its
        // animation, so the flag that A10_Open sets is put back by hand.
        MainMenuCovered = false;
        A10_Open();
        // RunUntil gives up after its frame limit without failing, so an animation that never ends
        // shows in the caller's checks and not as a hang.
        RunUntil([] { return !A10Dialog().opening; });
    }
    // Rests the mouse at x on the buttons' row (yes at 200, no at 400).
    void HoverButton(float x) {
        fake->SetMousePos(x, 100);
        Frame();
        Frame();  // a button learns where it is drawn in its first handled frame
    }
};

TEST_F(FrontDialogTest, ExitQuestionWaitsForItsAnimationsAndClosesOnEscape) {
    ScreenOn(Screen::kMainMenu);
    A10_Open();
    EXPECT_TRUE(IsScreenActive(Screen::kExit));
    EXPECT_TRUE(MainMenuCovered);
    EXPECT_FALSE(CityMap.IsInteractionOn());
    EXPECT_EQ(ModalState, 1);

    Tap(HGEK_ESCAPE);
    EXPECT_FALSE(A10Dialog().closing) << "Escape during the appear animation does nothing";
    RunUntil([] { return !A10Dialog().opening; });

    // The press and the release take one frame each, and the disappear effect lasts longer than
    // both, so the question is closing but still on the screen for the checks below.
    fake->SetKeyDown(HGEK_ESCAPE, true);
    Frame();
    fake->SetKeyDown(HGEK_ESCAPE, false);
    Frame();
    EXPECT_TRUE(A10Dialog().closing);
    EXPECT_TRUE(IsScreenActive(Screen::kExit)) << "it stays while it disappears";
    Tap(HGEK_ESCAPE);  // ignored while closing
    RunUntil([] { return !IsScreenActive(Screen::kExit); });
    EXPECT_FALSE(MainMenuCovered) << "the menu takes input again";
    EXPECT_TRUE(CityMap.IsInteractionOn());
    EXPECT_EQ(ModalState, 0) << "the value from before the opening";
    // Escape answers no: the yes path would have started Transition::kQuit.
    EXPECT_EQ(GetTransition(), Transition::kNone);
}

// Opens the same question twice, first with ModalState 0 and then with 1, and compares the quads
// drawn. Menu and frame are the same both times, so the one missing quad can only be the shadow.
TEST_F(FrontDialogTest, ShadowOnlyOverNoOtherModalWindow) {
    // The shadow carries a picture, so that drawing it shows as a quad.
    ASSERT_EQ(tern_engine::Lua::GetEngineState()->DoString(
                  "NODES.windows_shadow = { type = 1, image = 'bar', node_data = { x = 0, y = 0, hscale = 1, "
                  "vscale = 1, color = { 255, 255, 255, 255 } } }"),
              0);
    OpenExitQuestion();
    fake->StepFrame();
    const size_t with_shadow = fake->quads.size();
    ScreenOff(Screen::kExit);
    // Stands for another modal window that is already up. It must be set before the opening,
    // because A10_Open looks at the value it finds and then keeps it.
    ModalState = 1;
    OpenExitQuestion();
    fake->StepFrame();
    EXPECT_EQ(fake->quads.size() + 1, with_shadow) << "a dialog over another modal window draws no shadow";
    // The dialog remembers the 1 it found, so closing it would give back 1 and leave the window
    // below modal.
    EXPECT_EQ(A10Dialog().saved_modal, 1);
}

TEST_F(FrontDialogTest, FigureFollowsThePointer) {
    OpenExitQuestion();
    // The names of all visible figures are joined, so two figures shown at once would read as
    // "normalyes" and fail, which a check of one figure alone would miss.
    auto shown = [] {
        const ExitFigures& f = A10Figures();
        return std::string(f.normal->IsVisible() ? "normal" : "") + (f.yes->IsVisible() ? "yes" : "") +
               (f.no->IsVisible() ? "no" : "");
    };
    EXPECT_EQ(shown(), "normal");
    HoverButton(200);
    EXPECT_EQ(shown(), "yes");
    HoverButton(400);
    EXPECT_EQ(shown(), "no") << "straight from one button to the other";
    // Both buttons are 100 wide and stand at 200 and 400, so 600 is off the row even if the widths
    // are counted from the left edge.
    HoverButton(600);
    EXPECT_EQ(shown(), "normal");
}

TEST_F(FrontDialogTest, YesFadesOutAndEndsTheProgram) {
    OpenExitQuestion();
    StartTransition(Transition::kMainMenuToMap);
    A10_OnYes(nullptr);
    EXPECT_EQ(GetTransition(), Transition::kMainMenuToMap) << "refused while another transition runs";
    // The first transition has to run out, or the second yes would be refused like the first.
    RunUntil([] { return !IsTransitionRunning(); });

    OpenExitQuestion();
    A10_OnYes(nullptr);
    EXPECT_EQ(GetTransition(), Transition::kQuit);
    bool ended = false;
    // Frame returns true once the program is to end. At 20 ms a frame the loop allows the fade
    // 2000 ms and stops at the first true.
    for (int i = 0; i < 100 && !ended; ++i) ended = Frame(20);
    EXPECT_TRUE(ended);
    EXPECT_TRUE(IsScreenActive(Screen::kExit)) << "the question stays under the fade";
}

TEST_F(FrontDialogTest, MissingMenuOrEffectNeverKeepsTheWindowUp) {
    // Removes both the menu and the disappear effect, so that opening and closing each meet a name
    // that is not there.
    ASSERT_EQ(tern_engine::Lua::GetEngineState()->DoString("GUI.a10_exit = nil; FX.win_cloud_dis_norm = nil"), 0);
    ScreenOn(Screen::kMainMenu);
    A10_Open();
    EXPECT_EQ(CountLogLines("gui element [a10_exit] not found"), 1);
    RunUntil([] { return !A10Dialog().opening; });
    A10_CloseAnimation();
    Frame();
    EXPECT_FALSE(IsScreenActive(Screen::kExit)) << "a missing disappear effect counts as finished";
}

TEST_F(FrontDialogTest, CloseRequestInAndOutOfALevel) {
    EXPECT_TRUE(ConfirmExit()) << "outside a level the program ends at once";

    ScreenOn(Screen::kLevel);
    LevelStarted = true;
    // The two totals differ so that putting the start value back is visible: 900 must survive the
    // question itself, and only an ending game turns it into 400.
    CurrentProfile.gold = 900;
    LevelStartProfile.gold = 400;
    EXPECT_FALSE(ConfirmExit()) << "during a level it asks";
    EXPECT_TRUE(IsScreenActive(Screen::kExitInLevel));
    EXPECT_EQ(CurrentProfile.gold, 900);
    RunUntil([] { return !A22Dialog().opening; });
    // The level gets no input while the question is up, but is drawn.
    static bool level_input, level_drawn;
    // The lambdas below capture nothing and reach these flags only because they are static.
    // Statics also keep their values between runs of the test, so they are cleared here.
    level_input = level_drawn = false;
    HandlersOf(Screen::kLevel).input = [] { level_input = true; };
    HandlersOf(Screen::kLevel).render = [] { level_drawn = true; };
    Frame();
    EXPECT_FALSE(level_input);
    EXPECT_TRUE(level_drawn);

    A22_OnNo(nullptr);
    RunUntil([] { return !IsScreenActive(Screen::kExitInLevel); });
    EXPECT_TRUE(IsScreenActive(Screen::kLevel));
    EXPECT_EQ(ModalState, 0);

    // The question was closed by no, so this request counts as a first one again: it opens the
    // question and refuses the exit.
    EXPECT_FALSE(ConfirmExit());
    EXPECT_TRUE(ConfirmExit()) << "a second request while it is open ends the game";
    EXPECT_EQ(CurrentProfile.gold, 400) << "the level's start totals are put back";
}

TEST_F(FrontDialogTest, InLevelYesEndsWithTheStartTotals) {
    ScreenOn(Screen::kLevel);
    LevelStarted = true;
    CurrentProfile.gold = 900;
    LevelStartProfile.gold = 400;
    A22_Open();
    // Called straight after the opening, without waiting for the animation: the handler itself
    // does not check the opening flag.
    A22_OnYes(nullptr);
    EXPECT_TRUE(Frame()) << "the main loop ends after this frame";
    EXPECT_EQ(CurrentProfile.gold, 400);
    EXPECT_TRUE(IsScreenActive(Screen::kExitInLevel)) << "the question is not closed";
}

TEST_F(FrontDialogTest, LookupsOfMenusAndButtons) {
    MenuPtr menu = FindGuiMenu("a10_exit");
    ASSERT_TRUE(menu);
    EXPECT_NE(FindGuiMenu("a10_exit"), menu) << "a fresh menu at every call";
    EXPECT_TRUE(GetMenuButton(menu, "a10_no"));
    EXPECT_FALSE(GetMenuButton(menu, "nothing"));
    EXPECT_FALSE(GetMenuEdit(menu, "a10_no")) << "a button is no edit field";
    EXPECT_FALSE(FindGuiMenu("a10_yes")) << "a button is no menu";
    // Menus have type 6 and buttons type 1 in the fixture's script, so a name that exists with the
    // wrong type is logged differently from a name that is not found.
    EXPECT_EQ(CountLogLines("gui element [a10_yes] has type 1, required type 6"), 1);
    // An empty menu pointer gives an empty button, so a caller may pass on the result of a failed
    // menu lookup.
    EXPECT_FALSE(GetMenuButton(MenuPtr(), "a10_no"));
}

}  // namespace
