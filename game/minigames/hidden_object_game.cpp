// The hidden-object game object, its look-ups, its drawing and leaving.
#include "game/minigames/hidden_object_game.h"

#include "engine/tern_input.h"
#include "engine/tern_resource_manager.h"

namespace game {

using namespace tern_engine;

// Looks up a level's hiddens and windows by name, draws the level and releases its pools and
// resource groups on leaving. Render paints the state of the one global object from back to front:
// scene, open window, panel, flights, medal, held item, cursor effect. Moving a call there changes
// what covers what.
HiddenObjectGameModule HiddenObjectGame;

// Scans in load order, so the first of two equal names wins. The -1 for no match is also the value
// NeedMet reads as nothing to wait for.
int HiddenObjectGameModule::FindHidden(const std::string& name) const {
    for (int i = 0; i < hidden_count; ++i) {
        if (hiddens[i].name == name) return i;
    }
    return -1;
}

int HiddenObjectGameModule::FindWindow(const std::string& name) const {
    for (int i = 0; i < window_count; ++i) {
        if (windows[i].name == name) return i;
    }
    return -1;
}

hgeVector HiddenObjectGameModule::PanelPos() const { return panel ? panel->GetPosition() : hgeVector(); }

void HiddenObjectGameModule::Render() {
    if (load_failed) return;
    SceneRender();
    scene_pool.Render();
    if (window_open && windows[open_window].root) UpdateAndRenderNode(windows[open_window].root);
    if (panel) UpdateAndRenderNode(panel);
    effect_pool.Render();
    for (IspyFlight& f : flights) {
        if (f.active && f.node) UpdateAndRenderNode(f.node);
    }
    if (medal_place_shown) {
        UpdateAndRenderNode(medal_place);
        UpdateAndRenderNode(medal_place_arrow);
    }
    if (medal_running) {
        medal_pool.Render();
        UpdateAndRenderNode(medal);
        UpdateAndRenderNode(medal_main);
        UpdateAndRenderNode(medal_continue_text);
    }
    if (final_running) {
        UpdateAndRenderNode(final_win_text);
        UpdateAndRenderNode(final_continue_text);
    }
    const hgeVector mouse = GetMousePos();
    if (held.active && held.node) {
        // The held item is moved to this frame's mouse position just before it is drawn, and after
        // the panel, so it follows the pointer above the slots.
        held.node->SetPosition(mouse.x, mouse.y, false);
        UpdateAndRenderNode(held.node);
    }
    cover_texts.Render();
    ui_pool.Render();
    if (cursor_ps) {
        cursor_ps->SetPosition(mouse.x, mouse.y, false);
        UpdateAndRenderNode(cursor_ps);
    }
}

void HiddenObjectGameModule::Leave() {
    SceneStop();
    scene_pool.Clear();
    effect_pool.Clear();
    medal_pool.Clear();
    ui_pool.Clear();
    UnloadResourceGroup("21");
    UnloadResourceGroup("490");
}

}  // namespace game
