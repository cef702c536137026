/*
 * Shows a page of text blocks over the city map and holds the map still meanwhile. Opening builds
 * new nodes, starts their effects, then sets the cover flag and disables the city; input, update
 * and render work on those shared nodes. The flags g_appearing and g_closing gate the input, and a
 * close ends in the update, where the cover and the city are released once the screen node's
 * effect is done.
 */
#include "game/screens/a43_map_help.h"

#include <string>

#include "engine/tern_gui_button.h"
#include "engine/tern_gui_factory.h"
#include "engine/tern_node_factory.h"
#include "game/city/city_map.h"
#include "game/city/map_flags.h"
#include "game/profiles/player_profile.h"
#include "game/screens/a3_map.h"
#include "game/screens/dialog_frame.h"
#include "game/shell/key_sets.h"
#include "game/shell/screen_table.h"

namespace game {

using namespace tern_engine;

namespace {

const int kBlocks = 5;

NodePtr g_screen;
std::shared_ptr<Gui::Button> g_ok;  // the way back in sight; any click closes too
NodePtr g_blocks[kBlocks];
std::string g_block_names[kBlocks];
bool g_appearing = false;
bool g_closing = false;

void MakeBlock(int i, const std::string& name, bool with_fx) {
    g_block_names[i] = name;
    g_blocks[i] = NodeFactory::Instance().CreateNode(name);
    if (with_fx) StartWindowFx(g_blocks[i], "a43_block_app");
}

}  // namespace

const char* A43BlockName(int i) { return g_block_names[i].c_str(); }

void A43_Open(Gui::Button*) {
    ScreenOn(Screen::kMapHelp);
    g_screen = NodeFactory::Instance().CreateNode("a43_screen");
    StartWindowFx(g_screen, "a43_app");
    g_ok = CreateButton("a43_ok");
    if (g_ok) g_screen->AddChild(g_ok, false);
    MakeBlock(0, CurrentProfile.chapter == kLastChapter || MapDanger ? "a43_text_11" : "a43_text_1", true);
    MakeBlock(1, "a43_text_2", true);
    MakeBlock(2, "a43_text_3", true);
    MakeBlock(3, "a43_text_4", true);
    if (MapBuyHidden) {
        // The empty node still takes the slot, so a block left from an earlier opening is not
        // drawn again.
        MakeBlock(4, "empty", false);
    } else {
        MakeBlock(4, "a43_text_5", true);
    }
    g_appearing = true;
    g_closing = false;
    MapScreenCovered = true;
    CityMap.DisableInteraction();
}

void A43_Input() {
    // Neither the button nor the keys act until the opening effect ends, and a close under way
    // cannot be started over from here.
    if (g_appearing || g_closing) return;
    if (g_ok) g_ok->HandleMouse();
    if (KeyEscape.WasReleased() || KeyGoOn.WasReleased()) A43_CloseAnimation();
}

void A43_CloseAnimation() {
    g_closing = true;
    StartWindowFx(g_screen, "a43_dis");
    for (const NodePtr& block : g_blocks) StartWindowFx(block, "a43_block_dis");
}

void A43_Update() {
    if (g_appearing && WindowFxDone(g_screen)) g_appearing = false;
    // The screen node's effect alone decides the end; the blocks' effects are not waited for.
    if (g_closing && WindowFxDone(g_screen)) {
        g_closing = false;
        MapScreenCovered = false;
        CityMap.EnableInteraction();
        ScreenOff(Screen::kMapHelp);
    }
}

void A43_Render() {
    if (g_screen) UpdateAndRenderNode(g_screen);
    for (const NodePtr& block : g_blocks) {
        if (block) UpdateAndRenderNode(block);
    }
}

}  // namespace game
