// The scenery view of the shipped demo, opened from the main menu and from
// the map, shows its way back without hovering: its Back panel is drawn
// while the mouse rests far from it, for as long as the view lasts, and a
// click anywhere on what it draws (its word as well as its arrow) leaves
// the view for the screen it came from.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/tern_input.h"
#include "game/app/frame_dispatch.h"
#include "game/screens/a2_main_menu.h"
#include "game/screens/a31_view.h"
#include "game/screens/a3_map.h"
#include "game/screens/dialog_frame.h"
#include "game/shell/screen_table.h"
#include "game/shell/transitions.h"
#include "tests/game/demo_game_fixture.h"

using namespace game;
using namespace tern_engine;

namespace {

struct Area {
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
    bool Empty() const { return right <= left || bottom <= top; }
};

class DemoWayBackTest : public testing_support::DemoGameTest {
protected:
    void TearDown() override {
        for (int s = 0; s < kScreenCount; ++s) ScreenOff(s);
        MainMenuCovered = MapScreenCovered = ViewCovered = false;
        ModalState = 0;
        DemoGameTest::TearDown();
    }
    void Frame() {
        fake->frame_delta = 0.04f;
        fake->StepFrame();
        UpdateInput();
        UpdateFrame();
        fake->Gfx_BeginScene(0);
        RenderFrame();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // What the view itself draws, seen (not fully transparent).
    Area ViewDrawn() {
        fake->Gfx_BeginScene(0);
        A31_Render();
        Area a;
        for (const hgeQuad& q : fake->quads) {
            bool seen = false;
            for (const hgeVertex& v : q.v) seen = seen || (v.col >> 24) != 0;
            if (!seen) continue;
            for (const hgeVertex& v : q.v) {
                a.left = std::min(a.left, v.x), a.right = std::max(a.right, v.x);
                a.top = std::min(a.top, v.y), a.bottom = std::max(a.bottom, v.y);
            }
        }
        return a;
    }
    // Opens the view as its button does and lets it rest with the mouse far
    // from its panel, for longer than a player looks at the city.
    void OpenAndRest(int target) {
        fake->SetMousePos(300, 300);
        Frame();
        A31_Open(target, 0);
        Frames(10);
        fake->SetMousePos(320, 310);  // a small move, then stillness
        Frames(250);
    }
};

TEST_F(DemoWayBackTest, TheViewsBackPanelStaysInSightAndTakesTheClickAllOver) {
    for (int target : {0, 1}) {
        const std::string from = target == 0 ? "from the main menu" : "from the map";
        SCOPED_TRACE(from);
        OpenAndRest(target);
        const Area panel = ViewDrawn();
        ASSERT_FALSE(panel.Empty()) << "the way back is drawn without hovering";
        EXPECT_TRUE(panel.left >= 0 && panel.top >= 0 && panel.right <= 1024 && panel.bottom <= 768)
            << "whole on the screen";
        // Every point of the drawn panel, a little inside its edges, leaves.
        const float inset = 12;
        int clicks = 0;
        for (float x = panel.left + inset; x <= panel.right - inset; x += (panel.right - panel.left - 2 * inset) / 4) {
            for (float y = panel.top + inset; y <= panel.bottom - inset;
                 y += (panel.bottom - panel.top - 2 * inset) / 2) {
                if (!IsScreenActive(31)) OpenAndRest(target);
                fake->SetMousePos(x, y);
                Frames(2);
                fake->SetKeyDown(HGEK_LBUTTON, true);
                Frame();
                fake->SetKeyDown(HGEK_LBUTTON, false);
                for (int i = 0; i < 100 && IsScreenActive(31); ++i) Frame();
                EXPECT_FALSE(IsScreenActive(31)) << "a click at (" << x << "," << y << ") on the panel "
                                                 << panel.left << "," << panel.top << "-" << panel.right << ","
                                                 << panel.bottom << " leaves the view";
                ++clicks;
            }
        }
        EXPECT_GE(clicks, 9);
        for (int s = 0; s < kScreenCount; ++s) ScreenOff(s);
        MainMenuCovered = MapScreenCovered = false;
    }
}

}  // namespace
