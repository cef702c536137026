/*
 * Shows the heroes one at a time on a page that turns to the next or previous one, wrapping at
 * both ends. Texts, titles and pictures are kept in pairs: ShowHero swaps GallerySlot, fills that
 * side with the new hero and lets the other side fade out. While a turn runs, input leaves next
 * and previous alone, and A19_Update ends the turn when its countdown is over. A19_Open must run
 * first, since it creates the panel and both sides.
 */
#include "game/screens/a19_hero_gallery.h"

#include "engine/tern_gui_factory.h"
#include "engine/tern_log.h"
#include "engine/tern_log_level.h"
#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_resource_manager.h"
#include "engine/tern_sound.h"
#include "engine/tern_text_node.h"
#include "game/profiles/player_profile.h"
#include "game/screens/dialog_frame.h"
#include "game/shell/countdown.h"
#include "game/shell/game_events.h"
#include "game/shell/heroes.h"
#include "game/shell/key_sets.h"
#include "game/shell/node_pool.h"
#include "game/shell/screen_table.h"
#include "game/shell/transitions.h"

namespace game {

using namespace tern_engine;

namespace {

const int kHeroCount = 8;
// How long next and previous stay blocked after a turn begins. The effects are started by name and
// do not receive this value.
const int kTurnMs = 1000;

int GalleryHero = 0;
// The side, 0 or 1, that holds the current hero. The other holds the one leaving.
int GallerySlot = 0;
bool GalleryTurning = false;
Countdown GalleryTurnCountdown;
std::string GalleryPictureName, GalleryLeavingName, GalleryTextName, GalleryTitle;
NodePtr GallerySky, GalleryCover, GalleryPanel;
NodePtr GalleryBackNode, GalleryNextNode, GalleryPrevNode;
ButtonPtr GalleryBackButton, GalleryNextButton, GalleryPrevButton;
std::shared_ptr<TextNode> GalleryTexts[2], GalleryTitles[2];
NodePtr GalleryPictures[2];
KeyedNodePool GalleryPool;

NodePtr Create(const std::string& name) { return NodeFactory::Instance().CreateNode(name); }

void MakeButton(NodePtr& holder, ButtonPtr& button, const char* node, const char* name,
                void (*handler)(Gui::Button*)) {
    holder = Create(node);
    button = CreateButton(name);
    BindClick(button, handler);
    if (button) holder->AddChild(button, true);
}

void Turn(const NodePtr& node, const char* fx) { StartWindowFx(node, fx); }

// Puts GalleryHero on the other side of the pair. With `animate` the old side is sent out and the
// turn is timed; without it the new page simply stands there, as at opening.
void ShowHero(bool animate) {
    // Taken before the name is overwritten below, because the leaving picture is named after it.
    const std::string old_name = GalleryPictureName;
    const std::string hero = HeroNameOf(GalleryHero);
    GallerySlot = 1 - GallerySlot;
    const int slot = GallerySlot;
    const bool open = CurrentProfile.is_hero_open[GalleryHero];

    // This side still holds the text from two pages ago, which must leave the panel before its
    // pointer is replaced.
    if (GalleryTexts[slot]) GalleryPanel->RemoveChild(GalleryTexts[slot], false);
    GalleryTextName = "nt_a19_hero_text_" + hero + (open ? "_open" : "_close");
    GalleryTexts[slot] = CreateTextNode(GalleryTextName);
    if (GalleryTexts[slot]) GalleryPanel->AddChild(GalleryTexts[slot], true);

    const Lua::StackValue names = Lua::GetEngineState()->GetGlobal("texts").GetField("hero_names");
    // Lua counts from 1, so hero 0 reads entry 1. Heroes not yet open share one title.
    const std::string title = open ? names.GetField("num").GetIndex(GalleryHero + 1).ToString()
                                   : names.GetField("closed").ToString();
    GalleryTitle = title;
    if (GalleryTitles[slot]) GalleryTitles[slot]->SetText(title);

    GalleryPictureName = (open ? "a19_hero_" : "a19_heroclosed_") + hero + (animate ? "_app" : "_appm");
    GalleryPictures[slot] = Create(GalleryPictureName);
    if (!animate) {
        GalleryTurning = false;
        return;
    }
    GalleryTurning = true;
    GalleryTurnCountdown.Start(kTurnMs);
    const int other = 1 - slot;
    Turn(GalleryTexts[other], "a19_text_dis");
    Turn(GalleryTitles[other], "a19_text_dis");
    Turn(GalleryTexts[slot], "a19_text_app");
    Turn(GalleryTitles[slot], "a19_text_app");
    // The suffix is added to the full old name, so a picture ending in _app leaves as one ending
    // in _app_dis, and the unanimated first one as _appm_dis.
    GalleryLeavingName = old_name + "_dis";
    GalleryPictures[other] = Create(GalleryLeavingName);
}

void Draw(const NodePtr& node) {
    if (node) UpdateAndRenderNode(node);
}

}  // namespace

int A19Hero() { return GalleryHero; }
bool A19Turning() { return GalleryTurning; }
const std::string& A19PictureName() { return GalleryPictureName; }
const std::string& A19LeavingPictureName() { return GalleryLeavingName; }
const std::string& A19TextName() { return GalleryTextName; }
const std::string& A19Title() { return GalleryTitle; }

void A19_Open() {
    ScreenOn(Screen::kHeroGallery);
    PlayMusic("music_hero", -1000, -1000);
    // The gallery opens on the last hero, so the first press of next wraps round to hero 0.
    GalleryHero = kHeroCount - 1;
    GallerySky = Create("sky_main");
    GalleryCover = Create("a6_cover");
    MakeButton(GalleryBackNode, GalleryBackButton, "a19_button_back", "a19_back", [](Gui::Button*) { StartTransition(Transition::kHeroGalleryToMainMenu); });
    MakeButton(GalleryNextNode, GalleryNextButton, "a19_button_next", "a19_next", [](Gui::Button*) { A19_OnNext(); });
    MakeButton(GalleryPrevNode, GalleryPrevButton, "a19_button_prev", "a19_prev", [](Gui::Button*) { A19_OnPrev(); });
    GalleryPool.Reset(50);
    GalleryPanel = Create("a19_panel");
    for (int i = 0; i < 2; ++i) {
        GalleryTexts[i] = CreateTextNode("nt_empty");
        GalleryTitles[i] = CreateTextNode("nt_a19_hero_title");
    }
    // ShowHero swaps sides before filling, so the first hero lands on side 1 and side 0 keeps its
    // empty picture until the first turn.
    GallerySlot = 0;
    GalleryPanel->AddChild(GalleryNextNode, true);
    GalleryPanel->AddChild(GalleryPrevNode, true);
    for (const auto& text : GalleryTexts) {
        if (text) GalleryPanel->AddChild(text, true);
    }
    for (const auto& title : GalleryTitles) {
        if (title) GalleryPanel->AddChild(title, true);
    }
    for (NodePtr& picture : GalleryPictures) picture = Create("empty");
    GalleryPictureName.clear();
    GalleryLeavingName.clear();
    ShowHero(false);
}

void A19_OnNext() {
    GalleryHero = (GalleryHero + 1) % kHeroCount;
    ShowHero(true);
}

void A19_OnPrev() {
    // Adding kHeroCount before the remainder keeps the index from going negative: from hero 0 it
    // gives 7 % 8, which is 7, where -1 % 8 would be -1.
    GalleryHero = (GalleryHero + kHeroCount - 1) % kHeroCount;
    ShowHero(true);
}

void A19_Input() {
    if (KeyEscape.WasReleased()) {
        StartTransition(Transition::kHeroGalleryToMainMenu);
        return;
    }
    if (GalleryBackButton) GalleryBackButton->HandleMouse();
    // Back works during a turn, next and previous do not. Another turn now would overwrite the
    // side that is still fading out.
    if (GalleryTurning) return;
    if (GalleryPrevButton) GalleryPrevButton->HandleMouse();
    if (GalleryNextButton) GalleryNextButton->HandleMouse();
}

void A19_Update() {
    // The countdown is consulted only while a turn is running, so the event is sent once for each
    // finished turn.
    if (!GalleryTurning || !GalleryTurnCountdown.Update()) return;
    GalleryTurning = false;
    // The page takes next and previous again.
    TellEvent(Event::kGalleryTurned, {std::to_string(GalleryHero)});
}

// Both pictures are drawn, so the leaving and the arriving hero overlap during a turn. The cover
// and the panel come after them and lie on top.
void A19_Render() {
    Draw(GallerySky);
    Draw(GalleryPictures[0]);
    Draw(GalleryPictures[1]);
    Draw(GalleryCover);
    Draw(GalleryPanel);
    Draw(GalleryBackNode);
    GalleryPool.Render();
}

void A19_Close() {
    GalleryPool.Clear();
    UnloadResourceGroup("450");
    UnloadResourceGroup("6");
    ScreenOff(Screen::kHeroGallery);
}

}  // namespace game
