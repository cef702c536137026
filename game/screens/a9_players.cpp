/*
 * Builds the players window and steps it frame by frame. A9_Open creates the nodes and notes the
 * modal state and the player it starts from; A9_Input then passes keys and mouse on while no
 * animation runs. Picking a slot only moves ProfileList.active_num, and a profile is read when the
 * window is confirmed or cancelled. A9_CloseAnimation starts the exit effect, and A9_Update calls
 * A9_Close once that effect has ended. The handles and flags are shared by the whole file, so one
 * window exists at a time.
 */
#include "game/screens/a9_players.h"

#include <string>

#include <boost/format.hpp>

#include "engine/tern_color.h"
#include "engine/tern_gui_factory.h"
#include "engine/tern_log.h"
#include "engine/tern_log_level.h"
#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_sound.h"
#include "game/city/city_map.h"
#include "game/profiles/game_scripts.h"
#include "game/profiles/new_player.h"
#include "game/profiles/player_files.h"
#include "game/profiles/player_profile.h"
#include "game/profiles/profile_file.h"
#include "game/profiles/profile_list.h"
#include "game/screens/a11_confirm.h"
#include "game/screens/a16_player_name.h"
#include "game/screens/a17_delete_player.h"
#include "game/screens/a2_main_menu.h"
#include "game/screens/a48_new_player_prompt.h"
#include "game/screens/dialog_frame.h"
#include "game/shell/game_events.h"
#include "game/shell/key_sets.h"
#include "game/shell/screen_table.h"
#include "game/shell/transitions.h"

namespace game {

using namespace tern_engine;

bool PlayersDialogOpen = false;

namespace {

NodePtr g_window, g_shadow, g_light;
ButtonPtr g_ok, g_cancel, g_add, g_rename, g_delete;
ButtonPtr g_slots[kPlayerSlots];
// White stands in for both colours when the scripts have no a3_map table.
ColorRGBA g_add_active_color{1, 1, 1, 1}, g_add_noactive_color{1, 1, 1, 1};
bool g_add_active = false;
bool g_appearing = false;
bool g_closing = false;
// The node handles stay set after a close, so this flag, not an empty handle, tells whether the
// window is up.
bool g_up = false;  // between open and close
unsigned char g_saved_modal = 0;
// The id of the loaded profile; A9_Close compares it to see whether the player has changed.
int g_uin_at_open = -1;
// The id held by the active slot at opening, used to find that slot again whatever is picked
// later.
int g_slot_uin_at_open = -1;

// The range test comes first because active_num indexes is_live.
bool SlotPicked() {
    const int active = ProfileList.active_num;
    return active >= 0 && active < kPlayerSlots && ProfileList.is_live[active];
}

// g_window must exist before the call. A missing button comes back empty and is not added to the
// window.
ButtonPtr AddButton(const std::string& name, void (*handler)(Gui::Button*)) {
    ButtonPtr button = CreateButton(name);
    if (!button) return button;
    BindClick(button, handler);
    g_window->AddChild(button, false);
    return button;
}

// The picked slot back to the player of the opening, when that slot still
// lives.
void PickSlotOfOpening() {
    for (int i = 0; i < kPlayerSlots; ++i) {
        if (ProfileList.is_live[i] && ProfileList.slot[i] == g_slot_uin_at_open) {
            ProfileList.active_num = i;
            return;
        }
    }
}

// Ok and cancel with no slot picked (the picked player was deleted) still
// end on a player who has a slot: the one of the opening. That player is
// in memory already, and reading their file again would lose what a save
// that failed could not keep.
void LoadPickedAndClose() {
    if (!SlotPicked()) PickSlotOfOpening();
    // Tested again because the player of the opening may have no live slot left; the window then
    // closes without loading. If the opening id was 3 and the picked slot holds 5, 5 is loaded; if
    // it holds 3, nothing is read.
    if (SlotPicked() && ProfileList.slot[ProfileList.active_num] != g_slot_uin_at_open) LoadProfile();
    A9_CloseAnimation();
}

void HandleMouse(const ButtonPtr& button) {
    if (button) button->HandleMouse();
}

}  // namespace

// With no live slot picked, the light is parked far off the screen instead of being hidden. Slots
// that are not live get an empty text, which wipes the name of a deleted player.
bool A9_RefreshSlots() {
    const int active = ProfileList.active_num;
    if (g_light) {
        if (SlotPicked() && g_slots[active]) {
            const hgeVector at = g_slots[active]->GetPosition();
            g_light->SetPosition(at.x, at.y, false);
        } else {
            g_light->SetPosition(-5000, -5000, false);
        }
    }
    for (int i = 0; i < kPlayerSlots; ++i) {
        if (g_slots[i]) g_slots[i]->SetText(ProfileList.is_live[i] ? ProfileList.name[i] : std::string());
    }
    return true;
}

// Must run again whenever a slot is filled or freed, since A9_Input and A9_OnAdd rely on the flag
// set here. With six slots, five live players leave it on and six turn it off.
void A9_UpdateAddButton() {
    int live = 0;
    for (bool is_live : ProfileList.is_live) live += is_live ? 1 : 0;
    g_add_active = live < kPlayerSlots;
    const ColorRGBA& c = g_add_active ? g_add_active_color : g_add_noactive_color;
    if (g_add) g_add->SetColor(c.r, c.g, c.b, c.a);
}

void A9_Open(int) {
    if (ProfileList.active_num < 0) return;
    ScreenOn(Screen::kPlayers);
    const Lua::StackValue map = GameScript.GetGlobal("a3_map");
    if (map.IsTable()) {
        ReadColor(g_add_noactive_color, map.GetField("color_button_play_noactive"));
        ReadColor(g_add_active_color, map.GetField("color_button_play_active"));
    }
    NodeFactory& factory = NodeFactory::Instance();
    g_window = factory.CreateNode("win_huge_2");
    g_window->AddChild(factory.CreateNode("a9_win"), false);
    g_shadow = factory.CreateNode("windows_shadow");
    g_ok = AddButton("a9_ok", A9_OnConfirm);
    g_cancel = AddButton("a9_cancel", A9_OnCancel);
    g_add = AddButton("a9_add", A9_OnAdd);
    g_rename = AddButton("a9_rename", A9_OnRename);
    g_delete = AddButton("a9_delete", A9_OnDelete);
    for (int i = 0; i < kPlayerSlots; ++i) {
        g_slots[i] = CreateButton((boost::format("a9_slot_%1%") % (i + 1)).str());
        if (!g_slots[i]) continue;
        // The index is captured by value, so each button keeps its own slot number after the loop
        // has moved on.
        g_slots[i]->SetOnClick([i](Gui::Button*) { A9_OnSlot(i); });
        g_window->AddChild(g_slots[i], false);
    }
    g_light = factory.CreateNode("a9_light");
    BringBackPlayersHoldingEveryFreeNumber();
    A9_RefreshSlots();
    g_window->AddChild(g_light, false);
    StartWindowFx(g_window, "win_cloud_app_norm");
    A9_UpdateAddButton();
    SaveProfile();
    // Read before ModalState is set to 1 below; otherwise the close would write back this window's
    // own 1.
    g_saved_modal = ModalState;
    g_uin_at_open = CurrentProfile.uin;
    g_slot_uin_at_open = ProfileList.slot[ProfileList.active_num];
    g_appearing = true;
    g_closing = false;
    g_up = true;
    // A value left set from an earlier dialog would keep A9_Input from taking any input.
    PlayersDialogOpen = false;
    ModalState = 1;
    MainMenuCovered = true;
    PlaySound("win_normal_app", -1000);
    CityMap.DisableInteraction();
}

// Checks the range but not whether the slot is live; A9_Input keeps the mouse off empty slots. The
// event carries the index from zero, so a9_slot_1 reports "0".
void A9_OnSlot(int index) {
    if (index < 0 || index >= kPlayerSlots) return;
    ProfileList.active_num = index;
    A9_RefreshSlots();
    TellEvent(Event::kPlayerPicked, {std::to_string(index)});
}

void A9_OnAdd(Gui::Button*) {
    if (g_add_active) A48_Open();
}

void A9_OnRename(Gui::Button*) {
    if (SlotPicked()) A16_Open(1);
}

// The player of the opening gets a different question from the other players, whose profile is not
// the one in memory.
void A9_OnDelete(Gui::Button*) {
    if (!SlotPicked()) return;
    if (ProfileList.slot[ProfileList.active_num] == g_slot_uin_at_open) {
        A11_Open(7, 0);
    } else {
        A17_Open();
    }
}

void A9_OnConfirm(Gui::Button*) { LoadPickedAndClose(); }

// Going back to the opening slot first makes its id equal the noted one, so nothing is loaded. If
// that slot no longer lives, the current pick stands and is loaded like a confirmed one.
void A9_OnCancel(Gui::Button*) {
    PickSlotOfOpening();
    LoadPickedAndClose();
}

// Escape and Enter each return at once, so no button is handled in a frame that has already begun
// the close.
void A9_Input() {
    if (PlayersDialogOpen || g_appearing || g_closing) return;
    if (KeyEscape.WasReleased()) {
        A9_OnCancel();
        return;
    }
    if (KeyEnter.WasReleased()) {
        A9_OnConfirm(nullptr);
        return;
    }
    HandleMouse(g_ok);
    HandleMouse(g_cancel);
    if (g_add_active) HandleMouse(g_add);
    HandleMouse(g_rename);
    HandleMouse(g_delete);
    for (int i = 0; i < kPlayerSlots; ++i) {
        // Empty slots and the slot already picked take no clicks.
        if (ProfileList.is_live[i] && i != ProfileList.active_num) HandleMouse(g_slots[i]);
    }
}

void A9_Update() {
    if (!g_appearing && !g_closing) return;
    if (!WindowFxDone(g_window)) return;
    // A close begun during the appear effect must not announce the window as open.
    if (g_appearing && !g_closing) TellWindowOpen(Screen::kPlayers);
    g_appearing = false;
    if (g_closing) {
        g_closing = false;
        A9_Close();
    }
}

// Setting g_closing stops input until A9_Update sees the window's effect finish.
void A9_CloseAnimation() {
    g_closing = true;
    StartWindowFx(g_window, "win_cloud_dis_norm");
    StartWindowFx(g_shadow, "windows_shadow_disappear_normal");
    PlaySound("win_normal_dis", -1000);
}

void A9_Render() {
    if (g_saved_modal == 0 && g_shadow) UpdateAndRenderNode(g_shadow);
    if (g_window) UpdateAndRenderNode(g_window);
}

// Runs at the end of the close effect or directly from a transition. Only the first call after an
// opening undoes the modal state, the menu cover and the map lock; a later one just switches the
// screen off, so it cannot overwrite the modal state of a window opened since.
void A9_Close() {
    if (!g_up) {
        ScreenOff(Screen::kPlayers);
        return;
    }
    g_up = false;
    g_appearing = g_closing = false;
    ModalState = g_saved_modal;
    MainMenuCovered = false;
    CityMap.EnableInteraction();
    A2_UpdatePlayerText();
    SaveProfileList();
    const int active = ActiveSlotIndex();
    // A player who still has a temporary name does not start the switch, even when the loaded id
    // has changed.
    if (CurrentProfile.uin != g_uin_at_open && active >= 0 && !IsTemporaryPlayerName(ProfileList.name[active]))
        StartTransition(Transition::kChangePlayer);
    if (IsScreenActive(Screen::kMainMenu)) A2_Show();
    A2_ShowPlayHighlight(!CurrentProfile.is_play);
    ScreenOff(Screen::kPlayers);
}

bool A9AddActive() { return g_add_active; }
bool A9Appearing() { return g_appearing; }
bool A9Closing() { return g_closing; }
NodePtr A9Light() { return g_light; }

// Looks a button up by its node name, with slots numbered from 1; an unknown name gives an empty
// pointer.
NodePtr A9Button(const char* name) {
    const std::string n = name;
    if (n == "a9_ok") return g_ok;
    if (n == "a9_cancel") return g_cancel;
    if (n == "a9_add") return g_add;
    if (n == "a9_rename") return g_rename;
    if (n == "a9_delete") return g_delete;
    for (int i = 0; i < kPlayerSlots; ++i) {
        if (n == (boost::format("a9_slot_%1%") % (i + 1)).str()) return g_slots[i];
    }
    return NodePtr();
}

}  // namespace game
