/*
 * Plays a fixed scene for a newly opened hero, then waits for the player to go back. A6_Open
 * stores the hero's name, loads the resources and lets Build create the nodes, many of whose names
 * are put together from that name. From then on A6_Update polls a single countdown, and each time
 * it ends Step starts the next stage's effects and sets the next wait. While g_appearing is set
 * A6_Input returns at once. The last step clears it and brings in the back button, after which
 * Leave can start the transition.
 */
#include "game/screens/a6_hero_open.h"

#include "engine/tern_fx.h"
#include "engine/tern_gui_factory.h"
#include "engine/tern_log.h"
#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_resource_manager.h"
#include "engine/tern_sound.h"
#include "engine/tern_text_node.h"
#include "game/interface/level_stats.h"
#include "game/level/level_flow.h"
#include "game/profiles/game_scripts.h"
#include "game/profiles/player_profile.h"
#include "game/profiles/trophy_book.h"
#include "game/screens/dialog_frame.h"
#include "game/shell/countdown.h"
#include "game/shell/heroes.h"
#include "game/shell/key_sets.h"
#include "game/shell/node_pool.h"
#include "game/shell/screen_table.h"
#include "game/shell/transitions.h"

namespace game {

using namespace tern_engine;

namespace {

const int kEffectLayer = 50;

std::string g_hero;
NodePtr g_sky, g_cover, g_medallion, g_figure, g_back_holder, g_panel;
std::shared_ptr<TextNode> g_win_con;
ButtonPtr g_back;
// Both ends of the back button's slide: Build parks the holder at the hide position,
// ShowBackButton sends it to the show position.
hgeVector g_back_show, g_back_hide;
std::string g_text;
KeyedNodePool g_effects;
bool g_appearing = false;
int g_step = 0;
Countdown g_timer;

NodePtr Create(const std::string& name) { return NodeFactory::Instance().CreateNode(name); }

hgeVector ReadPos(const Lua::StackValue& table, const char* key) {
    hgeVector v;
    if (table.IsTable()) ReadVector(v, table.GetField(key));
    return v;
}

// The trophy book is asked on leaving, not on opening, so a trophy that became pending while the
// scene ran still counts.
void Leave() {
    StartTransition(TrophyBook.HasPending() ? Transition::kHeroOpenToTreasures : Transition::kHeroOpenToMap);
}

void ShowBackButton() {
    if (!g_back_holder) return;
    const hgeVector from = g_back_holder->GetPosition();
    StartWindowFx(g_back_holder, "a31_show");
    // The effect is restarted with explicit end points, from where the holder stands now to the
    // show position read from the script.
    if (g_back_holder->GetFX()) g_back_holder->GetFX()->Restart(from.x, from.y, g_back_show.x, g_back_show.y);
}

void Build() {
    g_sky = Create("sky_main");
    g_cover = Create("a6_cover");
    // For the hero "zeus" this asks for "a6_mede_zeus"; the figure, the effects and the story's
    // key "win_text_zeus" are named the same way.
    g_medallion = Create("a6_mede_" + g_hero);
    StartWindowFx(g_medallion, "a6_med_app");
    g_back_holder = Create("a6_button_back");
    const Lua::StackValue table = GameScript.GetGlobal("a6_heroopen");
    g_back_show = ReadPos(table, "button_back_show_pos");
    g_back_hide = ReadPos(table, "button_back_hide_pos");
    g_back = CreateButton("a6_ok");
    BindClick(g_back, A6_OnBack);
    if (g_back) g_back_holder->AddChild(g_back, false);
    g_back_holder->SetPosition(g_back_hide.x, g_back_hide.y, true);
    g_effects.Reset(kEffectLayer);
    g_panel = Create("a6_panel");
    std::shared_ptr<TextNode> text = CreateTextNode("nt_a49_hero_win_text");
    std::shared_ptr<TextNode> second = CreateTextNode("nt_a49_hero_win_text");
    g_win_con = CreateTextNode("nt_a49_hero_win_con");
    for (const NodePtr& child : {NodePtr(text), NodePtr(second), NodePtr(g_win_con)}) {
        if (child) g_panel->AddChild(child, false);
    }
    StartWindowFx(g_panel, "noalpha");
    // A value that is not a table is handed down the chain unchanged, so the one test at the end
    // catches a gap at either level.
    const Lua::StackValue texts = Lua::GetEngineState()->GetGlobal("texts");
    const Lua::StackValue own = texts.IsTable() ? texts.GetField("a6_heroopen") : texts;
    const Lua::StackValue list = own.IsTable() ? own.GetField("win_text_" + g_hero) : own;
    // With no text for the hero the panel stays without a story.
    g_text = list.IsTable() && list.Length() > 0 ? list.GetIndex(1).ToString() : std::string();
    if (text) text->SetText(g_text);
    g_figure = Create("a6_hero_" + g_hero + "_app");
    StartWindowFx(g_figure, "noalpha");
    g_appearing = true;
    g_step = 0;
    // One millisecond, so that the sequence begins from A6_Update and not inside Build.
    g_timer.Start(1);
}

// Each case plays its stage and sets the wait before the next. The waits add up to 1 + 500 + 4000
// + 3500 + 2000 = 10001 ms.
void Step() {
    switch (g_step) {
        case 0:
            g_step = 1;
            g_timer.Start(500);
            break;
        case 1:
            g_effects.AddByName("a6_mede_" + g_hero + "_fx", "");
            PlaySound("a6_med_effect", -1000);
            g_step = 2;
            g_timer.Start(4000);
            break;
        case 2:
            g_figure = Create("a6_hero_" + g_hero + "_app");
            g_effects.AddByName("a6_heroapp_" + g_hero, "");
            PlaySound("hero_app", -1000);
            g_step = 3;
            g_timer.Start(3500);
            break;
        case 3:
            StartWindowFx(g_panel, "a49_hero_win_app");
            PlaySound("win_scrool_app", -1000);
            StartWindowFx(g_win_con, "noalpha");
            // Step 7 has no case of its own, so the next call lands in the default branch, which
            // ends the sequence and leaves g_step at 7.
            g_step = 7;
            g_timer.Start(2000);
            break;
        default:
            g_appearing = false;
            ShowBackButton();
            TellWindowOpen(Screen::kHeroOpen);
            break;
    }
}

}  // namespace

void A6_Open(const std::string& hero) {
    ScreenOn(Screen::kHeroOpen);
    g_hero = hero;
    LoadResourceGroup("6");
    PlayMusic("music_hero", -1000, -1000);
    Build();
    // The hero is opened before the win is saved: both reach the disk together.
    WinOpeningHero(hero);
}

void A6_Update() {
    if (g_appearing && g_timer.Update()) Step();
}

void A6_Input() {
    if (g_appearing) return;
    if (KeyEscape.WasReleased() || KeyEnter.WasReleased()) {
        Leave();
        // Without this return the button could start a second transition in the same frame.
        return;
    }
    if (g_back) g_back->HandleMouse();
}

void A6_OnBack(Gui::Button*) { Leave(); }

void A6_Render() {
    // Drawing order is depth: the effects come over the sky, figure and medallion, but under the
    // cover, panel and button.
    for (const NodePtr& node : {g_sky, g_figure, g_medallion}) {
        if (node) UpdateAndRenderNode(node);
    }
    g_effects.Render();
    for (const NodePtr& node : {g_cover, g_panel, g_back_holder}) {
        if (node) UpdateAndRenderNode(node);
    }
}

void A6_Close() {
    g_effects.Clear();
    UnloadResourceGroup("450");
    UnloadResourceGroup("490");
    UnloadResourceGroup("6");
    // Stops a sequence cut short by the closing, since A6_Update steps only while this is set.
    g_appearing = false;
    ScreenOff(Screen::kHeroOpen);
}

int A6Step() { return g_step; }
bool A6Appearing() { return g_appearing; }
std::string A6PanelText() { return g_text; }

}  // namespace game
