/*
 * Runs the window where the player picks one of two castle upgrades. Opening builds the scroll
 * from the script's offers, takes over the modal state and locks the castle view behind it. A
 * click on an offer only moves the selection; OK or Enter starts the closing animation. The update
 * watches the scroll's effect, and when the closing one ends it restores the shared state and
 * hands the chosen key to hero mode.
 */
#include "game/screens/a27_upgrade_choice.h"

#include <boost/format.hpp>

#include "engine/tern_gui_factory.h"
#include "engine/tern_log.h"
#include "engine/tern_log_level.h"
#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_resource_manager.h"
#include "engine/tern_sound.h"
#include "engine/tern_text_node.h"
#include "game/profiles/game_scripts.h"
#include "game/profiles/player_profile.h"
#include "game/screens/a18_extra.h"
#include "game/screens/a26_castle.h"
#include "game/screens/dialog_frame.h"
#include "game/shell/key_sets.h"
#include "game/shell/game_events.h"
#include "game/shell/screen_table.h"

namespace game {

using namespace tern_engine;

namespace {

unsigned char ChoiceSavedModal = 0;
bool ChoiceAppearing = false;
bool ChoiceDisappearing = false;
// Index of the chosen offer, 0 or 1. The first is preselected, so OK always has a choice to pass
// on.
int ChoiceSelected = 0;
std::string ChoiceNames[2];
NodePtr ChoiceShadow, ChoiceScroll;
NodePtr ChoiceSlots[2], ChoiceFrames[2], ChoiceIcons[2];
ButtonPtr ChoiceOk, ChoiceSelect[2];

NodePtr Create(const std::string& name) { return NodeFactory::Instance().CreateNode(name); }

hgeVector ButtonPosition(const ButtonPtr& button) { return button ? button->GetPosition() : hgeVector(0, 0); }

void PlaceAt(const NodePtr& node, const ButtonPtr& button) {
    const hgeVector at = ButtonPosition(button);
    if (node) node->SetPosition(at.x, at.y, true);
}

void Attach(const NodePtr& node) {
    if (node) ChoiceScroll->AddChild(node, true);
}

// index must be 0 or 1, as 1 - index picks the other frame. The event counts from 1, so index 0 is
// reported as "1".
void ShowFrame(int index) {
    ChoiceSelected = index;
    TellEvent(Event::kUpgradeChosen, {std::to_string(index + 1)});
    if (ChoiceFrames[index]) ChoiceFrames[index]->SetVisible(true);
    if (ChoiceFrames[1 - index]) ChoiceFrames[1 - index]->SetVisible(false);
}

void BindButtons() {
    ChoiceOk = CreateButton("a27_ok");
    ChoiceSelect[0] = CreateButton("a27_select_1");
    ChoiceSelect[1] = CreateButton("a27_select_2");
    BindClick(ChoiceOk, A27_OnOk);
    BindClick(ChoiceSelect[0], A27_OnSelect1);
    BindClick(ChoiceSelect[1], A27_OnSelect2);
    // Both hover handlers do nothing; the selection changes by click alone.
    const auto nothing = [](Gui::Element*) {};
    BindCover(ChoiceSelect[0], nothing, nothing);
    BindCover(ChoiceSelect[1], nothing, nothing);
    if (ChoiceOk) ChoiceScroll->AddChild(ChoiceOk, true);
}

// BindButtons has to come after the scroll is created, because it attaches OK to it, and before
// the loop, because slots, frames and icons take their positions from the select buttons.
void Build() {
    ChoiceShadow = Create("windows_shadow");
    ChoiceScroll = Create("a27_scrool");
    BindButtons();
    for (int i = 0; i < 2; ++i) {
        ChoiceSlots[i] = Create("a27_slot_empty");
        ChoiceFrames[i] = Create("a27_slot_select");
        PlaceAt(ChoiceSlots[i], ChoiceSelect[i]);
        PlaceAt(ChoiceFrames[i], ChoiceSelect[i]);
    }
    // Matches the selection of 0 that A27_Open sets before building.
    ChoiceFrames[1]->SetVisible(false);
    Lua::StackValue castle = GameScript.GetGlobal("a26_castle");
    // castle_upgrade counts the upgrades already taken, so the offers come from the next entry: 0
    // reads "upgrade_1", 3 reads "upgrade_4".
    const std::string key = (boost::format("upgrade_%1%") % (CurrentProfile.castle_upgrade + 1)).str();
    Lua::StackValue offers = castle.GetField("upgrades").GetField(key);
    for (int i = 0; i < 2; ++i) {
        // When the script has no offers for this step, both names stay empty, and an empty name is
        // what A27_Close would pass on.
        ChoiceNames[i] = offers.IsTable() ? offers.GetIndex(i + 1).ToString() : std::string();
        Lua::StackValue upgrade = castle.GetField(ChoiceNames[i]);
        ChoiceIcons[i] = Create(upgrade.IsTable() ? upgrade.GetField("node_icon").ToString() : std::string());
        PlaceAt(ChoiceIcons[i], ChoiceSelect[i]);
    }
    NodePtr text = CreateTextNode("a18_upgrade_select_text");
    for (const ButtonPtr& button : ChoiceSelect) Attach(button);
    for (const NodePtr& node : ChoiceSlots) Attach(node);
    for (const NodePtr& node : ChoiceFrames) Attach(node);
    for (const NodePtr& node : ChoiceIcons) Attach(node);
    Attach(text);
    StartWindowFx(ChoiceScroll, "a18_heromode_win2_app");
}

}  // namespace

void A27_Open() {
    ScreenOn(Screen::kUpgradeChoice);
    ChoiceSelected = 0;
    Build();
    ChoiceAppearing = true;
    ChoiceDisappearing = false;
    // Saved before it is overwritten; the other way round, closing would restore 1 instead of the
    // caller's state.
    ChoiceSavedModal = ModalState;
    ModalState = 1;
    PlaySound("win_normal_app", -1000);
    CastleViewLocked = true;
    HeroModeCovered = true;
}

void A27_Input() {
    if (ChoiceAppearing || ChoiceDisappearing) return;
    // No Escape: the choice is to be made. Enter takes it, as OK does.
    if (ChoiceOk && KeyEnter.WasReleased()) {
        ChoiceOk->Click();
        return;
    }
    if (ChoiceOk) ChoiceOk->HandleMouse();
    // Checked again because the OK click just handled may have started the closing. Without this,
    // the same mouse pass could still change the selection.
    if (ChoiceAppearing || ChoiceDisappearing) return;
    for (const ButtonPtr& button : ChoiceSelect) {
        if (button) button->HandleMouse();
    }
}

void A27_OnSelect1(Gui::Button*) { ShowFrame(0); }
void A27_OnSelect2(Gui::Button*) { ShowFrame(1); }
void A27_OnOk(Gui::Button*) { A27_CloseAnimation(); }

// A repeated call is ignored, so the closing effect and sound do not start over.
void A27_CloseAnimation() {
    if (ChoiceDisappearing) return;
    ChoiceDisappearing = true;
    StartWindowFx(ChoiceScroll, "a18_heromode_win2_dis");
    PlaySound("win_normal_dis", -1000);
    StartWindowFx(ChoiceShadow, "windows_shadow_disappear_normal");
}

// One wait serves both animations, as each runs on the scroll. If closing began before the window
// had finished appearing, the window-open event is skipped and both flags are cleared together.
void A27_Update() {
    if (!ChoiceAppearing && !ChoiceDisappearing) return;
    if (!WindowFxDone(ChoiceScroll)) return;
    if (ChoiceAppearing && !ChoiceDisappearing) TellWindowOpen(Screen::kUpgradeChoice);
    ChoiceAppearing = false;
    if (ChoiceDisappearing) {
        ChoiceDisappearing = false;
        A27_Close();
    }
}

void A27_Render() {}

// The modal state and both locks are released before A18_FinishUpgradeChoice runs, so whatever it
// sets in them is not overwritten here.
void A27_Close() {
    UnloadResourceGroup("27");
    ModalState = ChoiceSavedModal;
    CastleViewLocked = false;
    HeroModeCovered = false;
    A18_FinishUpgradeChoice(ChoiceNames[ChoiceSelected]);
    ScreenOff(Screen::kUpgradeChoice);
}

const NodePtr& A27Shadow() { return ChoiceShadow; }
const NodePtr& A27Scroll() { return ChoiceScroll; }
int A27Selected() { return ChoiceSelected; }
// The mask keeps the index within the two offers: 2 reads offer 0 and 3 reads offer 1.
const std::string& A27Offer(int index) { return ChoiceNames[index & 1]; }
bool A27FrameVisible(int index) { return ChoiceFrames[index & 1] && ChoiceFrames[index & 1]->IsVisible(); }
bool A27Animating() { return ChoiceAppearing || ChoiceDisappearing; }

}  // namespace game
