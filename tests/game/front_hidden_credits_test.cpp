// The hidden credits: the build line, the picture drawn at random, and the
// bytes the window holds while it is up; the quit window's empty handlers.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "engine/tern_lua.h"
#include "game/screens/a31_view.h"
#include "game/screens/a46_quit.h"
#include "game/screens/a47_hidden_credits.h"
#include "game/shell/random_geometry.h"
#include "tests/game/front_fixture.h"

using namespace game;

namespace {

// Checks the hidden credits in three parts: the build line as plain text, the stored pictures by
// their line counts and widths, and the window itself from a scripted random draw to its closing.
// Opening covers the view, stops the city's interaction and raises ModalState, and closing must
// undo all three. The last test runs frames on the quit screen, which has nothing to handle.
class FrontHiddenCreditsTest : public testing_support::FrontTest {
protected:
    void SetUp() override {
        FrontTest::SetUp();
        ASSERT_EQ(tern_engine::Lua::GetEngineState()->DoString(
                      "GUI.a47_ok = { type = 1, name = 'a47_ok', width = 80, height = 40,"
                      " node_data = { x = 500, y = 600, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }"),
                  0);
        ViewCovered = false;
    }
};

TEST_F(FrontHiddenCreditsTest, BuildLineHasTheFixedShape) {
    // The input has the form of the compiler's __DATE__ and __TIME__. These pad a one-digit day
    // with a space, so "Mar  3 2027" must become 03, and the seconds are dropped.
    EXPECT_EQ(FormatBuildLine("Dec 14 2026", "18:05:59"), "2026-12-14, 18:05 :-)");
    EXPECT_EQ(FormatBuildLine("Mar  3 2027", "07:00:00"), "2027-03-03, 07:00 :-)");
    EXPECT_TRUE(std::regex_match(A47BuildLine(), std::regex(R"(\d{4}-\d\d-\d\d, \d\d:\d\d :-\))")));
}

TEST_F(FrontHiddenCreditsTest, PicturesKeepTheirShapes) {
    // One entry for each picture, in index order. Were kHiddenPictures raised without new numbers
    // here, the added entries would be 0 and the checks below would fail for them.
    const int lines[kHiddenPictures] = {12, 20, 21, 20, 20, 25, 21, 18};
    const size_t widest[kHiddenPictures] = {41, 52, 41, 41, 46, 60, 58, 50};
    for (int i = 0; i < kHiddenPictures; ++i) {
        SCOPED_TRACE(i);
        const std::string picture = A47Picture(i);
        ASSERT_FALSE(picture.empty());
        // The closing newline ends the last line and getline adds no empty one after it, so the
        // count below equals the number of newlines.
        EXPECT_EQ(picture.back(), '\n');
        std::istringstream in(picture);
        std::string line;
        int count = 0;
        size_t width = 0;
        while (std::getline(in, line)) ++count, width = std::max(width, line.size());
        EXPECT_EQ(count, lines[i]);
        EXPECT_EQ(width, widest[i]);
    }
}

TEST_F(FrontHiddenCreditsTest, EachOpeningDrawsAPictureAndClosingGivesTheCityBack) {
    // Picture 5 comes twice in a row, so a repeat is allowed, and 0 is the lowest index. The 0
    // also picks the other way out: that round closes by the button, the other two by Escape.
    for (int drawn : {5, 5, 0}) {
        SCOPED_TRACE(drawn);
        // The draw is scripted before the opening, because A47_Open picks the picture at once.
        ScriptRandomDraws({drawn});
        A47_Open();
        EXPECT_EQ(A47PictureShown(), drawn);
        EXPECT_TRUE(ViewCovered);
        EXPECT_FALSE(CityMap.IsInteractionOn());
        EXPECT_EQ(ModalState, 1);
        Tap(HGEK_ESCAPE);
        EXPECT_TRUE(IsScreenActive(Screen::kHiddenCredits)) << "no input while appearing";
        RunUntil([] { return !A47Appearing(); });
        if (drawn == 0) {
            ClickAt(500, 600);
        } else {
            Tap(HGEK_ESCAPE);
        }
        RunUntil([] { return !IsScreenActive(Screen::kHiddenCredits); });
        EXPECT_FALSE(IsScreenActive(Screen::kHiddenCredits));
        EXPECT_FALSE(ViewCovered);
        EXPECT_TRUE(CityMap.IsInteractionOn());
        EXPECT_EQ(ModalState, 0);
    }
}

TEST_F(FrontHiddenCreditsTest, TheEmptyQuitWindowIgnoresEscape) {
    ScreenOn(Screen::kQuit);
    fake->SetKeyDown(HGEK_ESCAPE, true);
    // Frame returns true when the program is to end, so false is checked both in the frame of the
    // press and in the frame of the release.
    EXPECT_FALSE(Frame());
    fake->SetKeyDown(HGEK_ESCAPE, false);
    EXPECT_FALSE(Frame()) << "Escape must not end the program through an empty window";
    EXPECT_TRUE(IsScreenActive(Screen::kQuit));
    ScreenOff(Screen::kQuit);
}

}  // namespace
