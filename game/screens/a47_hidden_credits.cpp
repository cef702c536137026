/*
 * Shows a scroll with a build line and a randomly chosen text picture, and blocks the scenery view
 * and the city while it is up. Opening builds all nodes anew, saves the modal state and sets the
 * blocks. The button and the keys merely start the closing effect; the update sees it finish and
 * calls Close, which undoes the blocks and turns the screen off.
 */
#include "game/screens/a47_hidden_credits.h"

#include <cstdio>
#include <cstring>

#include <boost/format.hpp>

#include "engine/tern_gui_factory.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_sound.h"
#include "engine/tern_text_node.h"
#include "game/city/city_map.h"
#include "game/screens/a31_view.h"
#include "game/screens/dialog_frame.h"
#include "game/shell/key_sets.h"
#include "game/shell/random_geometry.h"
#include "game/shell/screen_table.h"

namespace game {

using namespace tern_engine;

namespace {

NodePtr g_window, g_logo, g_shadow;
ButtonPtr g_ok;
bool g_appearing = false;
int g_appear_step = 0;
bool g_closing = false;
unsigned char g_saved_modal = 0;
int g_picture = -1;

void Close() {
    ViewCovered = false;
    ModalState = g_saved_modal;
    g_closing = false;
    CityMap.EnableInteraction();
    ScreenOff(Screen::kHiddenCredits);
}

}  // namespace

std::string FormatBuildLine(const std::string& date, const std::string& time) {
    static const char kMonths[] = "JanFebMarAprMayJunJulAugSepOctNovDec";
    int month = 0;
    // Month names lie three characters apart, so "Mar" matches at offset 6 with m at 2 and gives
    // month 3. An unknown name, or a date under three characters, leaves month 0.
    for (int m = 0; m < 12 && date.size() >= 3; ++m) {
        if (date.compare(0, 3, kMonths + m * 3, 3) == 0) month = m + 1;
    }
    int day = 0, year = 0;
    // The compiler pads a one-digit day with a space, which the number format skips. A date under
    // 11 characters leaves day and year at 0.
    if (date.size() >= 11) std::sscanf(date.c_str() + 4, "%d %d", &day, &year);
    const std::string hour_minute = time.size() >= 5 ? time.substr(0, 5) : std::string("00:00");
    char line[64];
    // The remainders keep an overlong year or day within its column, and the size given to
    // snprintf keeps the line inside the buffer.
    std::snprintf(line, sizeof line, "%04d-%02d-%02d, %s :-)", year % 10000, month, day % 100, hour_minute.c_str());
    return line;
}

// The compiler fills in both values when it compiles this source file, so the line stays the same
// if a later build does not recompile it.
std::string A47BuildLine() { return FormatBuildLine(__DATE__, __TIME__); }

void A47_Open() {
    ScreenOn(Screen::kHiddenCredits);
    g_appear_step = 0;
    NodeFactory& nodes = NodeFactory::Instance();
    g_window = nodes.CreateNode("win_scrool_1_light");
    g_window->AddChild(nodes.CreateNode("a47_win"), false);
    g_logo = nodes.CreateNode("a12_win_logo");
    g_shadow = nodes.CreateNode("windows_shadow");
    g_window->AddChild(g_logo, false);
    StartWindowFx(g_logo, "a35_logo_app");
    std::shared_ptr<TextNode> build = CreateTextNode("nt_a47_text_1");
    if (build) build->SetText(A47BuildLine());
    g_picture = RandomInRange(0, kHiddenPictures);
    // The same number picks the text node's descriptor and the picture, so each picture needs its
    // own descriptor.
    std::shared_ptr<TextNode> picture = CreateTextNode((boost::format("nt_a47_text_2_%1%") % g_picture).str());
    if (picture) picture->SetText(A47Picture(g_picture));
    if (build) g_window->AddChild(build, false);
    if (picture) g_window->AddChild(picture, false);
    g_ok = CreateButton("a47_ok");
    BindClick(g_ok, [](Gui::Button*) { A47_CloseAnimation(); });
    if (g_ok) g_window->AddChild(g_ok, false);
    StartWindowFx(g_window, "win_scrool_app_norm");
    g_appearing = true;
    g_closing = false;
    // Must be read before the next line overwrites it; Close puts it back, and A47_Render draws
    // the shadow only if it was 0.
    g_saved_modal = ModalState;
    ModalState = 1;
    PlaySound("win_scrool_app", -1000);
    ViewCovered = true;
    CityMap.DisableInteraction();
    PlaySound("w_boreas_slot3", -1000);
}

void A47_Input() {
    if (g_appearing || g_closing) return;
    if (KeyEscape.WasReleased() || KeyEnter.WasReleased()) {
        A47_CloseAnimation();
        return;
    }
    if (g_ok) g_ok->HandleMouse();
}

void A47_Update() {
    // Returns after Close so that the opening steps do not run for a screen just turned off.
    if (g_closing && WindowFxDone(g_window)) {
        Close();
        return;
    }
    StepScrollAppear(Screen::kHiddenCredits, g_window, g_appearing, g_appear_step);
}

void A47_Render() {
    if (g_saved_modal == 0 && g_shadow) UpdateAndRenderNode(g_shadow);
    if (g_window) UpdateAndRenderNode(g_window);
}

void A47_CloseAnimation() {
    g_closing = true;
    StartScrollClose(g_window, g_shadow, g_logo);
}

int A47PictureShown() { return g_picture; }
bool A47Appearing() { return g_appearing; }

}  // namespace game
