/*
 * Shows waiting storage notices one at a time in a small window. A21_OpenWhenDue takes a notice
 * into g_notice and builds the window from that notice's key; input and update then drive g_dialog
 * until it has closed. Switching the screen off is what lets a later call take the next notice.
 */
#include "game/screens/a21_storage_notice.h"

#include "engine/tern_log.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_text_node.h"
#include "game/shell/game_events.h"
#include "game/shell/screen_table.h"
#include "game/shell/text_format.h"
#include "game/shell/transitions.h"

namespace game {

using namespace tern_engine;

namespace {

const char kTexts[] = "a21_storage_notice";

DialogFrame g_dialog;
StorageNotice g_notice = StorageNotice::SaveFailed;

// Where the text node cannot be made, the window opens without that text.
void AddText(const std::string& node, const std::string& words) {
    std::shared_ptr<TextNode> text = CreateTextNode(node);
    if (!text) return;
    text->SetText(words);
    g_dialog.frame->AddChild(text, false);
}

}  // namespace

std::string StorageNoticeTitle(StorageNotice notice) {
    return ScreenText(kTexts, std::string(StorageNoticeKey(notice)) + "_title");
}

std::string StorageNoticeText(StorageNotice notice) { return ScreenText(kTexts, StorageNoticeKey(notice)); }

void A21_OpenWhenDue() {
    // Tested before TakeStorageNotice, so that no notice is taken while it could not be shown and
    // g_notice keeps matching the open window.
    if (IsScreenActive(Screen::kStorageNotice) || IsScreenActive(Screen::kIntro) || IsTransitionRunning()) return;
    if (!TakeStorageNotice(&g_notice)) return;
    Log(LOG_NOTICE, "a21_storage_notice", __LINE__, std::string("the player is told: ") + StorageNoticeKey(g_notice));
    TellEvent(Event::kNoticeShown, {StorageNoticeKey(g_notice)});
    g_dialog.Begin(Screen::kStorageNotice, "", "win_light_small_2", "", "windows_shadow");
    AddText("nt_a21_title", StorageNoticeTitle(g_notice));
    AddText("nt_a21_text", StorageNoticeText(g_notice));
    g_dialog.MakeMenu("a21_notice");
    BindClick(GetMenuButton(g_dialog.menu, "a21_ok"), A21_OnOk);
    g_dialog.Show("win_modal_app_norm", "win_small_app");
}

void A21_Input() { g_dialog.Input(A21_CloseAnimation); }

void A21_CloseAnimation() {
    // A second call while the window is closing would start the animations over.
    if (g_dialog.closing) return;
    g_dialog.CloseAnimation("win_modal_dis_norm", "windows_shadow_disappear_normal", "win_small_dis");
}

void A21_Update() {
    if (g_dialog.Update()) ScreenOff(Screen::kStorageNotice);
}

void A21_Render() { g_dialog.Render(); }

void A21_OnOk(Gui::Button*) { A21_CloseAnimation(); }

const DialogFrame& A21Dialog() { return g_dialog; }
StorageNotice A21Notice() { return g_notice; }

}  // namespace game
