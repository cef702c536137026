/*
 * Asks whether to delete the player picked in the list, and does so on yes. A17_Open builds the
 * question around that player's name; both answers end in A17_CloseAnimation, and A17_Update
 * switches the screen off when the frame reports the closing done. ProfileList.active_num names
 * the player both in the question and in the deletion.
 */
#include "game/screens/a17_delete_player.h"

#include "engine/tern_node_factory.h"
#include "engine/tern_text_node.h"
#include "game/profiles/player_files.h"
#include "game/profiles/profile_list.h"
#include "game/screens/a9_players.h"
#include "game/shell/screen_table.h"
#include "game/shell/text_format.h"

namespace game {

using namespace tern_engine;

namespace {

DialogFrame g_dialog;

}  // namespace

void A17_Open() {
    g_dialog.Begin(Screen::kDeletePlayer, "", "win_light_small_2", "a17_win", "windows_shadow");
    // The question says whom it deletes: the player picked in the list.
    const int slot = ProfileList.active_num;
    // An active_num outside the slots gives an empty name instead of a read past the array.
    const std::string name = slot >= 0 && slot < kPlayerSlots ? ProfileList.name[slot] : std::string();
    std::shared_ptr<TextNode> question = CreateTextNode("nt_a17_question");
    if (question && g_dialog.content) {
        question->SetText(FormatScreenText("a17_delete_player", "question", {name}));
        // As a child of the content node the question is drawn along with the frame.
        g_dialog.content->AddChild(question, false);
    }
    g_dialog.MakeMenu("a17_player_delete");
    BindClick(GetMenuButton(g_dialog.menu, "a17_yes"), A17_OnYes);
    BindClick(GetMenuButton(g_dialog.menu, "a17_no"), A17_OnNo);
    g_dialog.blocking = {&PlayersDialogOpen};
    g_dialog.Show("win_modal_app_norm", "win_small_app");
}

void A17_Input() { g_dialog.Input(A17_CloseAnimation); }

void A17_CloseAnimation() {
    g_dialog.CloseAnimation("win_modal_dis_norm", "windows_shadow_disappear_normal", "win_small_dis");
}

void A17_Update() {
    if (g_dialog.Update()) ScreenOff(Screen::kDeletePlayer);
}

void A17_Render() {
    if (g_dialog.shadow) UpdateAndRenderNode(g_dialog.shadow);
    if (g_dialog.frame) UpdateAndRenderNode(g_dialog.frame);
}

void A17_OnYes(Gui::Button*) {
    if (ProfileList.active_num >= 0 && ProfileList.active_num < kPlayerSlots) {
        // The player's files go with them, so that their number is free
        // for a new player (who never takes a number with files on disk).
        RemovePlayerFiles(ProfileList.slot[ProfileList.active_num]);
        // The files' number was read from this slot just above, so the slot is deleted only after
        // the files.
        DeleteProfileSlot(ProfileList.active_num);
    }
    // The window closes even if no valid slot was picked. The list and its add button are
    // refreshed at once, after the deletion, without waiting for the animation to end.
    A17_CloseAnimation();
    A9_RefreshSlots();
    A9_UpdateAddButton();
}

void A17_OnNo(Gui::Button*) { A17_CloseAnimation(); }

const DialogFrame& A17Dialog() { return g_dialog; }

}  // namespace game
