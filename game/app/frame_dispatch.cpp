#include "game/app/frame_dispatch.h"

#include "engine/tern_core.h"
#include "engine/tern_cursor.h"
#include "engine/tern_gui_factory.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_scene_registry.h"
#include "game/app/app_callbacks.h"
#include "game/app/screen_handlers.h"
#include "game/interface/level_stats.h"
#include "game/profiles/game_scripts.h"
#include "game/screens/a21_storage_notice.h"
#include "game/shell/border_nodes.h"
#include "game/shell/cursor_name.h"
#include "game/shell/key_sets.h"
#include "game/shell/tick.h"
#include "game/shell/transitions.h"

namespace game {

using namespace tern_engine;

namespace {

// The layer of the cursor, drawn over everything else of the scene.
const int kTopSceneLayer = 10000;

void Call(ScreenHandler handler) {
    if (handler) handler();
}

// Over everything while the window has lost the focus: the game waits, and
// says so. Made when the focus goes, dropped when it comes back.
NodePtr g_paused_note;

void RenderPausedNote() {
    if (!AppInactive) {
        g_paused_note.reset();
        return;
    }
    if (!g_paused_note) g_paused_note = NodeFactory::Instance().CreateNode("app_paused");
    if (g_paused_note) UpdateAndRenderNode(g_paused_note);
}

}  // namespace

bool DispatchScreenInput() {
    if (AppInactive) return true;
    if (KeyScreenshot.WasReleased()) TakeSnapshot("");
    if (ChordReleased(KeyF, KeyRight)) DebugSwitches.is_show_fps = !DebugSwitches.is_show_fps;
    if (ChordReleased(KeyZ, KeyRight)) DebugSwitches.is_dbg_timer = !DebugSwitches.is_dbg_timer;
    if (IsTransitionStarting()) return true;
    for (Screen screen : kExclusiveInputScreens) {
        if (IsScreenInputOn(screen)) {
            Call(HandlersOf(screen).input);
            return true;
        }
    }
    // Each flag is read just before its handler, so a handler that switches
    // a later screen changes that screen's input in this very frame.
    for (Screen screen : kInputOrder) {
        if (IsScreenInputOn(screen)) Call(HandlersOf(screen).input);
    }
    return true;
}

bool UpdateFrame() {
    CursorWanted = "cursor_menu";
    DispatchScreenInput();
    LevelStats.AddPlayTime();
    UpdateTick();
    StepTransition();
    for (Screen screen : kUpdateOrder) {
        if (screen == Screen::kComics && AppInactive) continue;
        if (IsScreenUpdateOn(screen)) Call(HandlersOf(screen).update);
    }
    // What the player must know about their saved games comes up over
    // whatever is on the screen.
    A21_OpenWhenDue();
    if (Gui::IsButtonCovered()) CursorWanted = "cursor_hand";
    if (CursorWanted != CursorShown) {
        PushCursor(CursorWanted);
        CursorShown = CursorWanted;
    }
    SceneRegistry::Instance().Update();
    return true;
}

bool RenderFrame() {
    for (Screen screen : kRenderOrder) {
        if (IsScreenRenderOn(screen)) Call(HandlersOf(screen).render);
    }
    RenderTransition();
    RenderPausedNote();
    RenderBorderNodes();
    SceneRegistry::Instance().RenderLayer(kTopSceneLayer);
    if (DebugSwitches.is_show_fps) RenderFrameRate();
    return true;
}

}  // namespace game
