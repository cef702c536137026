/*
 * Asks for a player's name, in two modes that share one frame, one field and one check. A16_Open
 * picks the slot to name and builds the window; the buttons and the field's Enter lead to
 * A16_Finish, which checks the text, stores it in g_slot and starts the closing. A16_Update waits
 * for the frame to finish and calls Close, which opens the difficulty window in mode 0 and frees
 * the players window in mode 1. A16_Input also tells the field's text whenever it has changed.
 */
#include "game/screens/a16_player_name.h"

#include <boost/format.hpp>

#include "engine/tern_node_factory.h"
#include "engine/tern_sound.h"
#include "game/profiles/gameplay_log.h"
#include "game/profiles/new_player.h"
#include "game/profiles/profile_file.h"
#include "game/profiles/profile_list.h"
#include "game/screens/a20_difficulty.h"
#include "game/screens/a9_players.h"
#include "game/shell/game_events.h"
#include "game/shell/screen_table.h"
#include "game/shell/text_format.h"

namespace game {

using namespace tern_engine;

namespace {

const char16_t kEnter = 13;
const int kNameChars = Gui::Edit::kLetters | Gui::Edit::kDigits | Gui::Edit::kSpace;

DialogFrame g_dialog;
NodePtr g_wrong;
EditPtr g_field;
std::string g_told_text;  // the field's text as last told
int g_mode = 0;
// The slot being named, or -1 if there is none; A16_Finish then stores nothing.
int g_slot = -1;
// Set by the first key other than Enter since the window opened.
bool g_first_key = false;
bool g_created = false;

// A16_Open fills the field with this text and A16_OnEditChar compares against it, so both must
// take it from here.
std::string DefaultName() { return ScreenText("a16_player_add", "player_default"); }

// Starts the closing without a sound, which A16_Finish plays itself.
void StartClose() {
    g_dialog.closing = true;
    StartWindowFx(g_dialog.frame, "win_modal_dis_norm");
    StartWindowFx(g_dialog.shadow, "windows_shadow_disappear_normal");
}

void Close() {
    // ModalState is back already (the frame's close, or never changed).
    if (g_mode == 0) {
        const int active = ActiveSlotIndex();
        const std::string name = active >= 0 ? ProfileList.name[active] : std::string();
        WriteGameplayLog((boost::format("\n\n********** NEW PLAYER - %1% **********\n\n") % name).str());
        A20_Open();
    } else {
        PlayersDialogOpen = false;
    }
    ScreenOff(Screen::kPlayerName);
}

}  // namespace

// The slot's own name is passed over: keeping "Hero" in slot 2 gives 0, while "Hero" in another
// live slot gives 1. Slots that are not live do not hold a name back.
int A16_CheckName(const std::string& name, int own_slot) {
    // The reserved name would make the player a temporary one, removed at
    // the next exit: it counts as taken.
    if (IsTemporaryPlayerName(name)) return 1;
    for (int i = 0; i < kPlayerSlots; ++i) {
        if (i != own_slot && ProfileList.is_live[i] && ProfileList.name[i] == name) return 1;
    }
    // The search finds nothing in an empty string either, so "" and "   " both give 2.
    if (name.find_first_not_of(' ') == std::string::npos) return 2;
    return 0;
}

void A16_Open(int mode) {
    ScreenOn(Screen::kPlayerName);
    g_first_key = false;
    g_created = false;
    g_mode = mode;
    std::string text;
    if (mode == 0) {
        g_slot = -1;
        for (int i = 0; i < kPlayerSlots && g_slot < 0; ++i) {
            if (ProfileList.is_live[i] && IsTemporaryPlayerName(ProfileList.name[i])) g_slot = i;
        }
        // Close reads g_mode, which is why it is set before this point. Mode 0 then goes on to the
        // difficulty window without a name having been asked.
        if (g_slot < 0) {
            WriteGameplayLog("ERROR: (A16_Open) no temp profile");
            Close();
            return;
        }
        text = DefaultName();
    } else {
        g_slot = ActiveSlotIndex();
        if (g_slot >= 0) text = ProfileList.name[g_slot];
    }
    g_dialog.Begin(Screen::kPlayerName, "", "win_light_small_2", mode == 0 ? "a16_add_win" : "a16_rename_win",
                   "windows_shadow");
    // Drops the text of an earlier mode 0 window, as mode 1 has none.
    g_wrong.reset();
    if (mode == 0) {
        g_wrong = NodeFactory::Instance().CreateNode("nt_a16_add_wrong");
        g_dialog.frame->AddChild(g_wrong, false);
        // Hidden until A16_Finish refuses a name as taken.
        g_wrong->SetVisible(false);
    }
    g_dialog.MakeMenu(mode == 0 ? "a16_player_add" : "a16_player_rename");
    if (mode == 0) {
        BindClick(GetMenuButton(g_dialog.menu, "a16_add_ok"), A16_OnOk);
    } else {
        BindClick(GetMenuButton(g_dialog.menu, "a16_rename_ok"), A16_OnOk);
        BindClick(GetMenuButton(g_dialog.menu, "a16_rename_cancel"), A16_OnCancel);
    }
    g_field = GetMenuEdit(g_dialog.menu, "a16_name");
    // Read before the starting text goes in, so the first A16_Input that sees a different text
    // tells it.
    g_told_text = g_field ? g_field->GetText() : std::string();
    if (g_field) {
        g_field->SetOnEnter(A16_OnEditEnter);
        g_field->SetOnChar(A16_OnEditChar);
    }
    g_dialog.Show("win_modal_app_norm", "");
    if (mode == 1) PlayersDialogOpen = true;
    if (g_field) {
        g_field->SetText(text);
        g_field->SetAllowedChars(kNameChars);
    }
    PlaySound("win_small_app", -1000);
}

bool A16_OnEditChar(Gui::Edit* edit, const std::string& text, char16_t character) {
    // The first typed key clears the untouched default name, so that typing replaces it. Enter is
    // left out, which lets the default be accepted as it stands; once the flag is set, a text
    // equal to the default is kept.
    if (!g_first_key && character != kEnter) {
        g_first_key = true;
        if (edit && text == DefaultName()) edit->SetText("");
    }
    return true;
}

void A16_OnEditEnter(Gui::Edit*, const std::string& text) {
    // Enter is a key taken too: a test that presses it sees it taken.
    TellEvent(Event::kNameText, {text});
    PlaySound("menu_up", -1000);
    A16_Finish(false);
}

void A16_OnOk(Gui::Button*) { A16_Finish(false); }
void A16_OnCancel(Gui::Button*) { A16_Finish(true); }

void A16_Input() {
    if (g_dialog.opening || g_dialog.closing) return;
    if (g_mode == 1) {
        g_dialog.Input([] { A16_Finish(true); });
    } else if (g_dialog.menu) {
        g_dialog.menu->HandleMouse();
    }
    // Each key taken: a test types the next one once it is told the text.
    const std::string text = g_field ? g_field->GetText() : std::string();
    if (text != g_told_text) {
        g_told_text = text;
        TellEvent(Event::kNameText, {text});
    }
}

void A16_Finish(bool cancel) {
    const std::string name = g_field ? g_field->GetText() : std::string();
    const int check = A16_CheckName(name, g_slot);
    // The slot is tested too: with g_slot at -1 the name check can still give 0, and the index
    // would be out of range.
    const bool valid = check == 0 && !cancel && g_slot >= 0;
    if (g_mode == 0) {
        if (valid) {
            ProfileList.name[g_slot] = name;
            ProfileList.active_num = g_slot;
            SaveProfile();
            // The number wraps: after kUinLimit - 1 comes 0.
            ProfileList.next_uin = (ProfileList.next_uin + 1) % kUinLimit;
            // The name goes to disk at once: a list that still called the
            // player temporary would have them removed at the next start.
            SaveProfileList();
            g_created = true;
            StartClose();
        } else if (check == 1 && g_wrong) {
            g_wrong->SetVisible(true);
            StartWindowFx(g_wrong, "a16_wrong_app");
        }
    } else {
        // A rename closes the window whatever the check says; a refused or cancelled name leaves
        // the old one. The list is refreshed after the name is stored, so that it can show the new
        // one.
        StartClose();
        if (valid) ProfileList.name[g_slot] = name;
        A9_RefreshSlots();
    }
    PlaySound("win_small_dis", -1000);
}

void A16_Update() {
    if (g_dialog.Update()) Close();
}

void A16_Render() {
    if (g_dialog.shadow) UpdateAndRenderNode(g_dialog.shadow);
    if (g_dialog.frame) UpdateAndRenderNode(g_dialog.frame);
}

const DialogFrame& A16Dialog() { return g_dialog; }
NodePtr A16WrongText() { return g_wrong; }
EditPtr A16NameField() { return g_field; }
bool A16Created() { return g_created; }

}  // namespace game
