// The credits scroll, the scenery view and the map help's opening, driven
// frame by frame through the shell on the recording HGE.
#include <gtest/gtest.h>

#include <string>

#include "engine/tern_fx.h"
#include "game/city/map_flags.h"
#include "game/profiles/game_scripts.h"
#include "game/profiles/player_profile.h"
#include "game/screens/a12_credits.h"
#include "game/screens/a19_hero_gallery.h"
#include "game/screens/a31_view.h"
#include "game/screens/a43_map_help.h"
#include "game/screens/a5_options.h"
#include "game/shell/screen_table.h"
#include "game/shell/transitions.h"
#include "tests/game/front_fixture.h"

using namespace game;

namespace {

// Five credits lines that run 1000 px down in a second; panel slides at
// 1000 px/s; a vanish of 100 ms.
const char* kScenesScript = R"lua(
local function plain() return { node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } } end
for _, n in ipairs({ "win_scrool_1_dark", "a12_win_logo", "a12_win", "a31_main", "a43_screen", "a43_text_1", "a43_text_2",
                     "a43_text_3", "a43_text_4", "a43_text_5", "a43_text_11" }) do NODES[n] = plain() end
texts.a12_credits = { strings = { "a", "b", "c", "d", "e" } }
for i = 1, 5 do NODES["nt_a12_string_" .. i] = { type = 4, font = "", text = "line " .. i, node_data = plain().node_data } end
FX.a12_string = { stopflags = 1, restarts = 0, lifetime = 1000, pos = { 0, 0, 0, 1000 }, motion = { type = 1 },
                  velocity = { type = 1, param = 0, data = { 0, 1000, 1000 } } }
local function slide() return { stopflags = 2, restarts = 0, lifetime = 0, pos = { 0, 0, 0, 0 }, motion = { type = 1 },
                                velocity = { type = 1, param = 0, data = { 0, 1000, 1000 } } } end
FX.a31_show, FX.a31_hide = slide(), slide()
FX.a31_vanish = { stopflags = 1, restarts = 0, lifetime = 100, pos = { 0, 0, 0, 0 } }
local function button(name, x, y)
    return { type = 1, name = name, width = 60, height = 40, node_data = { x = x, y = y, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
end
GUI.a12_ok = button("a12_ok", 0, 0)
GUI.a19_next = button("a19_next", 800, 560)
GUI.a19_prev = button("a19_prev", 500, 560)
GUI.a19_back = button("a19_back", 60, 700)
texts.hero_names = { num = { "Zeus", "Perseus", "Apollo", "Poseidon", "Heracles", "Boreas", "Artemis", "Athena" },
                     closed = "Not met yet" }
GUI.a31_back = button("a31_back", 0, 0)
)lua";

// Timings in the tests follow from the script: lines and panels move 1000 px a second, and frames
// are mostly 20 ms, so one frame is 20 px.
class FrontScenesTest : public testing_support::FrontTest {
protected:
    void SetUp() override {
        FrontTest::SetUp();
        ASSERT_EQ(tern_engine::Lua::GetEngineState()->DoString(kScenesScript), 0);
        // The pause between credits lines is in seconds. The panel's two positions are 100 px
        // apart, so a slide takes about a tenth of a second.
        ASSERT_EQ(GameScript.DoString("a12_credits = { string_pause = 2 }\n"
                                      "a31_view = { panel_show_pos = { 900, 700 }, panel_hide_pos = { 900, 800 } }"),
                  0);
        // The rectangle is left, top, width and height: x 850 to 950 and y 650 to 750, around the
        // panel's shown position of (900, 700).
        ASSERT_EQ(IntersectScript.DoString("a31_view = { main = { nr = 1, sx = 0, sy = 0, rect = { { 850, 650, 100, 100 } } } }"), 0);
        // Both flags are globals that stop a screen from taking input, so a value left by another
        // test would make these ones fail.
        OptionsDialogOpen = false;
        ViewCovered = false;
    }
    void TearDown() override {
        // Some tests end with their screen still up, the gallery for one, so all four are switched
        // off whether active or not.
        for (Screen screen : {Screen::kCredits, Screen::kHeroGallery, Screen::kView, Screen::kMapHelp}) ScreenOff(screen);
        OptionsDialogOpen = false;
        FrontTest::TearDown();
    }
    // How far the line has moved from its start. At 1000 px a second the value equals the
    // milliseconds it has been running, up to 1000.
    float LineY(int i) { return A12LineFx(i).GetY(); }
};

TEST_F(FrontScenesTest, CreditsLinesStartApartAndAllStartAgainOnceDone) {
    ModalState = 1;  // over the options window
    A12_Open();
    EXPECT_TRUE(OptionsDialogOpen) << "the options window takes no input under the credits";
    ASSERT_EQ(A12LineCount(), 5);
    RunFrames(25, 20);  // 0.5 s
    // The tolerance of 30 px allows for about a frame and a half.
    EXPECT_NEAR(LineY(0), 500, 30);
    EXPECT_FLOAT_EQ(LineY(1), 0) << "the second line waits for its two seconds";
    RunFrames(100, 20);  // 2.5 s
    EXPECT_FALSE(A12LineRunning(0));
    EXPECT_NEAR(LineY(1), 500, 30);
    EXPECT_FLOAT_EQ(LineY(2), 0);
    RunFrames(300, 20);  // 8.5 s: the last line is half way
    EXPECT_NEAR(LineY(4), 500, 30);
    EXPECT_FALSE(A12LineRunning(3));
    RunFrames(30, 20);  // past 9 s: all done once, so all start again
    EXPECT_TRUE(A12LineRunning(0));
    EXPECT_LT(LineY(0), 200) << "the first line runs again from its start";
    EXPECT_FLOAT_EQ(LineY(1), 0);
}

TEST_F(FrontScenesTest, CreditsTakeNoInputWhileUnrollingAndGiveBackTheOptionsWhenClosed) {
    // Starts from 1 rather than 0, so that a closing which simply cleared the value would be
    // noticed.
    ModalState = 1;
    A12_Open();
    Tap(HGEK_ESCAPE);
    RunFrames(2, 20);
    EXPECT_TRUE(IsScreenActive(Screen::kCredits)) << "escape during the first stage does nothing";
    RunUntil([] { return !A12Opening(); });
    // The early Escape is dropped, not kept for later: the credits are still up once the unrolling
    // is over.
    EXPECT_TRUE(IsScreenActive(Screen::kCredits));
    Tap(HGEK_ESCAPE);
    RunUntil([] { return !IsScreenActive(Screen::kCredits); });
    EXPECT_FALSE(IsScreenActive(Screen::kCredits));
    EXPECT_FALSE(OptionsDialogOpen);
    EXPECT_EQ(ModalState, 1) << "the value from before";
}

TEST_F(FrontScenesTest, ViewPanelStaysInSightAndTakesTheClickAllOver) {
    // The mouse is put away from the panel before opening, so the panel can't be staying in sight
    // because the mouse is over it.
    fake->SetMousePos(300, 300);
    A31_Open(0, 0);
    EXPECT_TRUE(MainMenuCovered);
    EXPECT_TRUE(A31PanelShown()) << "the first slide starts at once";
    // Four seconds are many times the length of a slide, so a panel about to leave would have gone
    // by now.
    RunFrames(200, 20);
    EXPECT_TRUE(A31PanelShown()) << "at rest away from the panel it stays in";
    // A click beside the panel is no way back; one on its word (away from
    // its arrow button) is.
    fake->SetMousePos(700, 700);
    Tap(HGEK_LBUTTON);
    // A few frames give a wrongly accepted click the time to show.
    RunFrames(3, 20);
    EXPECT_FALSE(A31Vanishing());
    // This point is 10 px inside the left edge of the panel's rectangle, while the 700 used before
    // lies well outside it.
    fake->SetMousePos(860, 700);
    Tap(HGEK_LBUTTON);
    EXPECT_TRUE(A31Vanishing());
    RunUntil([] { return !IsScreenActive(Screen::kView); });
    EXPECT_FALSE(IsScreenActive(Screen::kView));
    EXPECT_FALSE(MainMenuCovered) << "the main menu comes back";
    // Escape leaves too.
    A31_Open(0, 0);
    RunFrames(40, 20);
    Tap(HGEK_ESCAPE);
    EXPECT_TRUE(A31Vanishing());
    RunUntil([] { return !IsScreenActive(Screen::kView); });
}

// Opened with 1 and 1 the view covers the map instead of the main menu and has no panel, so moving
// the mouse is the way out tried here.
TEST_F(FrontScenesTest, ViewOpenedByIdleTimeEndsOnTheFirstMovement) {
    fake->SetMousePos(300, 300);
    A31_Open(1, 1);
    EXPECT_TRUE(MapScreenCovered);
    EXPECT_FALSE(A31PanelShown()) << "no panel";
    // One pixel each way is too little to count as a movement, so a slight shake of the mouse
    // doesn't end the view.
    fake->SetMousePos(301, 301);
    RunFrames(3, 20);
    EXPECT_TRUE(IsScreenActive(Screen::kView));
    ViewCovered = true;
    // This move of 39 px each way would be large enough, so only the cover can be what holds the
    // view open.
    fake->SetMousePos(340, 340);
    RunFrames(3, 20);
    EXPECT_FALSE(A31Vanishing()) << "covered, the view ignores the mouse";
    ViewCovered = false;
    // A new move after uncovering, since the last one was made while the view was not listening.
    fake->SetMousePos(360, 360);
    RunUntil([] { return !IsScreenActive(Screen::kView); });
    EXPECT_FALSE(IsScreenActive(Screen::kView));
    EXPECT_FALSE(MapScreenCovered);
    EXPECT_TRUE(CityMap.IsInteractionOn());
}

// The first block is the other text in chapter 7 even without danger, and in chapter 3 only with
// it. The last block depends on the buy group alone: hidden gives the name empty. The block at
// index 2 is the same in all four cases.
TEST_F(FrontScenesTest, MapHelpBlocksFollowTheChapterTheDangerAndTheBuyGroup) {
    struct Case {
        int chapter;
        bool danger, buy_hidden;
        const char* first;
        const char* last;
    } cases[] = {
        {2, false, false, "a43_text_1", "a43_text_5"},
        {7, false, true, "a43_text_11", "empty"},
        {3, true, false, "a43_text_11", "a43_text_5"},
        {3, false, true, "a43_text_1", "empty"},
    };
    for (const Case& c : cases) {
        CurrentProfile.chapter = c.chapter;
        MapDanger = c.danger;
        MapBuyHidden = c.buy_hidden;
        A43_Open(nullptr);
        EXPECT_STREQ(A43BlockName(0), c.first);
        EXPECT_STREQ(A43BlockName(4), c.last);
        EXPECT_STREQ(A43BlockName(2), "a43_text_3");
        EXPECT_TRUE(MapScreenCovered);
        EXPECT_FALSE(CityMap.IsInteractionOn());
        Tap(HGEK_LBUTTON);
        EXPECT_TRUE(IsScreenActive(Screen::kMapHelp)) << "no click while it appears";
        // 200 ms are enough for the help to finish appearing, after which the same click closes
        // it.
        RunFrames(10, 20);
        Tap(HGEK_LBUTTON);
        RunUntil([] { return !IsScreenActive(Screen::kMapHelp); });
        EXPECT_FALSE(IsScreenActive(Screen::kMapHelp));
        EXPECT_FALSE(MapScreenCovered);
        EXPECT_TRUE(CityMap.IsInteractionOn());
    }
}

// With heroes 1 and 7 open, the turns pass from an open page to a closed one and back. Picture
// names show the state: hero or heroclosed, then the name, and the picture that leaves has the
// name it came in with plus _dis.
TEST_F(FrontScenesTest, GalleryTurnsItsRingAndLocksTurnsWhileAPageComesIn) {
    CurrentProfile.is_hero_open.fill(false);
    CurrentProfile.is_hero_open[7] = true;
    CurrentProfile.is_hero_open[1] = true;
    A19_Open();
    EXPECT_EQ(A19Hero(), 7);
    EXPECT_EQ(A19PictureName(), "a19_hero_athena_appm") << "the first page is shown without a turn";
    EXPECT_EQ(A19Title(), "Athena");
    EXPECT_FALSE(A19Turning());

    A19_OnNext();
    EXPECT_EQ(A19Hero(), 0) << "next from the last hero goes round to the first";
    EXPECT_EQ(A19PictureName(), "a19_heroclosed_zeus_app");
    EXPECT_EQ(A19LeavingPictureName(), "a19_hero_athena_appm_dis");
    EXPECT_EQ(A19TextName(), "nt_a19_hero_text_zeus_close");
    EXPECT_EQ(A19Title(), "Not met yet");
    EXPECT_TRUE(A19Turning());
    // A click on the next button, unlike the direct call above, goes through the input and meets
    // the lock.
    ClickAt(800, 560);
    EXPECT_EQ(A19Hero(), 0) << "no turn while a page comes in";
    RunFrames(60, 20);
    EXPECT_FALSE(A19Turning());
    ClickAt(800, 560);
    EXPECT_EQ(A19Hero(), 1);
    EXPECT_EQ(A19PictureName(), "a19_hero_perseus_app");
    EXPECT_EQ(A19LeavingPictureName(), "a19_heroclosed_zeus_app_dis");
    EXPECT_EQ(A19TextName(), "nt_a19_hero_text_perseus_open");
    RunFrames(60, 20);
    // The lock holds back the mouse, not the handlers: two direct calls in a row both count, from
    // 1 to 0 and from 0 round to 7.
    A19_OnPrev();
    A19_OnPrev();
    EXPECT_EQ(A19Hero(), 7) << "prev from the first hero goes round to the last";
    // The calls just above have left a page coming in, so this Escape arrives in the middle of a
    // turn.
    Tap(HGEK_ESCAPE);
    EXPECT_TRUE(IsTransitionRunning()) << "escape leaves also while a page turns";
}

}  // namespace
