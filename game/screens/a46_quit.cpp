#include "game/screens/a46_quit.h"

#include "engine/tern_core.h"
#include "game/level/level_flow.h"
#include "game/screens/dialog_frame.h"
#include "game/shell/key_sets.h"
#include "game/shell/screen_table.h"

namespace game {

using namespace tern_engine;

namespace {

NodePtr g_window, g_shadow;
std::shared_ptr<Gui::Element> g_element;
bool g_appearing = false;
bool g_closing = false;
unsigned char g_saved_modal = 0;

}  // namespace

// Without a window the screen would act unseen: an Escape meant for
// another screen must not end the program.
void A46_Input() {
    if (!g_window || g_appearing || g_closing) return;
    if (KeyEscape.WasReleased()) {
        RequestExit();
        return;
    }
    if (g_element) g_element->HandleMouse();
}

void A46_Update() {
    if (!g_window || (!g_appearing && !g_closing)) return;
    if (!WindowFxDone(g_window)) return;
    g_appearing = false;
    if (!g_closing) return;
    g_closing = false;
    ModalState = g_saved_modal;
    LevelInputBlocked = false;
    ScreenOff(Screen::kQuit);
}

void A46_Render() {
    if (!g_window) return;
    if (g_saved_modal == 0 && g_shadow) UpdateAndRenderNode(g_shadow);
    UpdateAndRenderNode(g_window);
}

}  // namespace game
