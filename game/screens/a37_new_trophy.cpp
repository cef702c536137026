/*
 * Shows one trophy award in a modal window and steps the trophy room's award sequence on when it
 * closes. A37_Open locks the room, fills the shared dialog frame and starts its appear effect. The
 * ok button and the keys start the closing effect, and A37_Update calls A37_Close once the frame
 * reports that it is over. In between, A37_Update adds the star effect at the point A37_Open
 * noted.
 */
#include "game/screens/a37_new_trophy.h"

#include <string>

#include "engine/tern_gui_factory.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_text_node.h"
#include "game/profiles/player_profile.h"
#include "game/profiles/trophy_book.h"
#include "game/screens/a25_treasures.h"
#include "game/screens/dialog_frame.h"
#include "game/shell/key_sets.h"
#include "game/shell/screen_table.h"
#include "game/shell/text_format.h"

namespace game {

using namespace tern_engine;

namespace {

DialogFrame g_dialog;
int g_kind = 0;
bool g_new = false;
// Where the highest filled star stands, kept from opening until the star effect is placed there.
hgeVector g_star_point;
ButtonPtr g_ok;
NodePtr g_desc, g_star_fx;
bool g_long = false;

NodePtr Create(const std::string& name) { return NodeFactory::Instance().CreateNode(name); }

}  // namespace

void A37_Open(int kind, bool is_new) {
    g_kind = kind;
    g_new = is_new;
    // Drops the effect of an earlier award, so that A37StarEffect is empty until this window has
    // grown.
    g_star_fx.reset();
    TrophyRoomLocked = true;
    TrophyRoomCovers.ShowAll(false);
    g_dialog.Begin(Screen::kNewTrophy, "", "win_light_small_2", "", "windows_shadow");
    const NodePtr& frame = g_dialog.frame;
    g_ok = CreateButton("a37_ok");
    BindClick(g_ok, A37_OnOk);
    NodePtr empty = Create("empty");
    std::shared_ptr<TextNode> title = CreateTextNode("nt_a25_title_trophy_window");
    if (title) title->SetText(ScreenText("a25_treasures", "new_trophy"));
    // The texts are numbered from 1: kind 0 reads "trophy_desc_1".
    const std::string text = ScreenText("a25_treasures", "trophy_desc_" + std::to_string(kind + 1));
    std::shared_ptr<TextNode> desc = CreateTextNode("nt_a25_info_trophy_desc");
    if (desc) desc->SetText(text);
    // The length is known only after the text is laid out, so the first node is built and
    // measured. At three lines or more a second kind of node replaces it with the same text.
    g_long = desc && desc->GetLineCount() >= 3;
    if (g_long) {
        desc = CreateTextNode("nt_a25_info_trophy_desc2");
        if (desc) desc->SetText(text);
    }
    g_desc = desc;
    if (g_ok) frame->AddChild(g_ok, false);
    frame->AddChild(empty, false);
    const int level = TrophyLevel(kind);
    for (int n = 1; n <= 3; ++n) frame->AddChild(Create("a25_info_star_e_" + std::to_string(n)), false);
    // Levels count from 0, so level 0 fills one star and level 2 all three, while -1 fills none.
    // The bound of 3 matches the star nodes. The filled stars are added after the empty ones.
    for (int n = 1; n <= level + 1 && n <= 3; ++n) {
        NodePtr star = Create("a25_info_star_f_" + std::to_string(n));
        frame->AddChild(star, false);
        // Only the highest filled star is animated; those below it simply stand there.
        if (n == level + 1) {
            star->StartFX("a25_info_star_f_app");
            g_star_point = star->GetPosition();
        }
    }
    if (title) frame->AddChild(title, false);
    if (desc) frame->AddChild(desc, false);
    g_dialog.Show("win_modal_app_norm", "a25_win_new");
}

void A37_Input() {
    if (g_dialog.opening || g_dialog.closing) return;
    if (KeyEscape.WasReleased() || KeyEnter.WasReleased()) {
        A37_CloseAnimation();
        return;
    }
    if (g_ok) g_ok->HandleMouse();
}

void A37_OnOk(Gui::Button*) { A37_CloseAnimation(); }

void A37_CloseAnimation() { g_dialog.CloseAnimation("win_modal_dis_norm", "windows_shadow_disappear_normal", ""); }

void A37_Update() {
    // Remembered before the frame's update, which may clear the flag. The difference between the
    // two marks the one frame in which the window has finished growing.
    const bool was_opening = g_dialog.opening;
    if (g_dialog.Update()) {
        A37_Close();
        return;
    }
    // Below level 0 no star was filled, so g_star_point would not belong to this trophy.
    if (was_opening && !g_dialog.opening && g_new && TrophyLevel(g_kind) >= 0) {
        g_star_fx = Create("a25_new_star_fx_2");
        g_star_fx->SetPosition(g_star_point.x, g_star_point.y, true);
        g_dialog.frame->AddChild(g_star_fx, false);
    }
}

// The frame's update has restored the modal state already.
void A37_Close() {
    TrophyRoomLocked = false;
    // The room's award show follows this counter, so it must go up once for each window closed.
    ++TrophyAwardStep;
    ScreenOff(Screen::kNewTrophy);
}

void A37_Render() { g_dialog.Render(); }

NodePtr A37Frame() { return g_dialog.frame; }
NodePtr A37Description() { return g_desc; }
bool A37DescriptionIsLong() { return g_long; }
NodePtr A37StarEffect() { return g_star_fx; }

}  // namespace game
