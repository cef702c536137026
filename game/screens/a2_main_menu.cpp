/*
 * Runs the main menu that slides in over the city. A2_Open builds nodes and buttons from the
 * a2_mainmenu script table and starts the slides; after that A2_Input, A2_Update and A2_Render
 * work each frame on the file-level state below. Button handlers leave by starting a transition or
 * opening another window. The castle tip is a small state machine shared by input, which takes its
 * click, and update, which times it. City interaction is switched off while the tip is up or the
 * mouse is over the interface, and is handed back afterwards.
 */
#include "game/screens/a2_main_menu.h"

#include <boost/format.hpp>
#include <cstdlib>
#include <string>

#include "engine/tern_core.h"
#include "engine/tern_fx.h"
#include "engine/tern_gui_factory.h"
#include "engine/tern_input.h"
#include "engine/tern_log.h"
#include "engine/tern_log_level.h"
#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_resource_manager.h"
#include "engine/tern_scene_registry.h"
#include "engine/tern_sound.h"
#include "engine/tern_text_node.h"
#include "game/city/city_map.h"
#include "game/level/level_flow.h"
#include "game/profiles/game_scripts.h"
#include "game/profiles/player_profile.h"
#include "game/profiles/profile_list.h"
#include "game/screens/a10_exit.h"
#include "game/screens/a11_confirm.h"
#include "game/screens/a31_view.h"
#include "game/screens/a47_hidden_credits.h"
#include "game/screens/a5_options.h"
#include "game/screens/a9_players.h"
#include "game/screens/dialog_frame.h"
#include "game/shell/countdown.h"
#include "game/shell/game_events.h"
#include "game/shell/hit_shapes.h"
#include "game/shell/key_sets.h"
#include "game/shell/random_geometry.h"
#include "game/shell/screen_table.h"
#include "game/shell/text_format.h"
#include "game/shell/transitions.h"

namespace game {

using namespace tern_engine;

bool MainMenuCovered = false;

namespace {

const int kSparkCascades = 4;

// One sliding group: its node, where it hides and where it shows.
struct Group {
    // Builds the script keys and the node name: "main" reads main_show_pos and main_hide_pos and
    // creates the node a2_main.
    const char* name;  // "main", "player", "exit", "view"
    NodePtr node;
    hgeVector show, hide;
};

// The order is fixed: A2_Build attaches children by index, and the effect lists in A2_Show and
// A2_Hide use the same indexes.
Group g_groups[4] = {{"main", {}, {}, {}}, {"player", {}, {}, {}}, {"exit", {}, {}, {}}, {"view", {}, {}, {}}};
NodePtr g_logo;

ButtonPtr g_player, g_play, g_options, g_treasures, g_heroes, g_view, g_exit, g_change;
std::shared_ptr<TextNode> g_player_text;
std::string g_player_name;

// g_hilight is only a template that gets cloned; the holder carries the clone in use and is the
// node attached to the main group.
NodePtr g_hilight, g_hilight_holder;
int g_blink_count = 0;

// The first index is one of the two sparks of a cascade, the second the cascade.
NodePtr g_sparks[2][kSparkCascades];
int g_spark_pause[kSparkCascades] = {};
int g_spark_min = 0, g_spark_max = 0;
int g_spark_interval = 2000;
int g_spark_timer = 0;

Countdown g_blink;

bool g_tip_shown = false;
// 0 waits unseen, 1 appears, 2 waits for a click, 3 has been clicked, 4 disappears. A2_Input makes
// the step from 2 to 3, UpdateCastleTip the others.
int g_tip_state = 0;
Countdown g_tip_wait;
NodePtr g_tip_screen, g_tip_block;

// Places of the hidden pattern clicked so far, 0 to 2; the third click sets it back to 0.
int g_pattern = 0;
// True while the menu itself has switched city interaction off because of the mouse, so that
// A2_Input calls disable and enable once per crossing and not on every frame.
bool g_menu_took_interaction = false;
int g_idle_ms = 0;
int g_idle_limit = 0;
hgeVector g_last_mouse;

Lua::StackValue MenuTable() { return GameScript.GetGlobal("a2_mainmenu"); }

hgeVector ReadPos(const Lua::StackValue& table, const std::string& key) {
    hgeVector v;
    ReadVector(v, table.GetField(key));
    return v;
}

NodePtr Create(const std::string& name) { return NodeFactory::Instance().CreateNode(name); }

void Adopt(const NodePtr& parent, const NodePtr& child) {
    if (parent && child) parent->AddChild(child, false);
}

void Draw(const NodePtr& node) {
    if (node) UpdateAndRenderNode(node);
}

void HandleMouse(const ButtonPtr& button) {
    if (button) button->HandleMouse();
}

// The effect must be started first, because Restart then gives that effect its end points. A node
// left without an effect stays where it is.
void Slide(Group& group, const std::string& fx, const hgeVector& from, const hgeVector& to) {
    if (!group.node) return;
    StartWindowFx(group.node, fx);
    if (group.node->GetFX()) group.node->GetFX()->Restart(from.x, from.y, to.x, to.y);
}

// A won game is tested first, so it wins over is_game_ending. Only the way to the map slides the
// menu out here.
void OnPlay(Gui::Button*) {
    if (CurrentProfile.is_game_win) {
        A11_Open(11, 0);
    } else if (CurrentProfile.is_game_ending) {
        StartTransition(Transition::kMainMenuToFinalComic);
    } else {
        A2_Hide();
        StartTransition(Transition::kMainMenuToMap);
    }
}

void OnPlayer(Gui::Button*) { StartTransition(Transition::kMainMenuToHeroGallery); }
void OnTreasures(Gui::Button*) { StartTransition(Transition::kMainMenuToTreasures); }
void OnHeroes(Gui::Button*) { StartTransition(Transition::kMainMenuToExtra); }
void OnView(Gui::Button*) { A31_Open(0, 0); }

void OnOptions(Gui::Button*) {
    A5_Open();
    A2_Hide();
}

void OnExit(Gui::Button*) {
    A2_Hide();
    A10_Open();
}

void OnChangePlayer(Gui::Button*) {
    A9_Open(0);
    A2_Hide();
}

ButtonPtr MakeButton(const std::string& name, void (*handler)(Gui::Button*)) {
    ButtonPtr b = CreateButton(name);
    BindClick(b, handler);
    return b;
}

void BindButtons() {
    g_player = MakeButton("a2_player", OnPlayer);
    g_play = MakeButton("a2_play", OnPlay);
    g_options = MakeButton("a2_options", OnOptions);
    g_treasures = MakeButton("a2_treasures", OnTreasures);
    g_heroes = MakeButton("a2_heroes", OnHeroes);
    g_view = MakeButton("a2_view", OnView);
    g_exit = MakeButton("a2_exit", OnExit);
    g_change = MakeButton("a2_change", OnChangePlayer);
    A2_UpdatePlayerText();
}

// Swaps the old clone for a new one, so the holder has a single highlight however often the button
// blinks.
void FreshHighlight() {
    if (!g_hilight_holder || !g_hilight) return;
    g_hilight_holder->RemoveAllChildren(false);
    g_hilight_holder->AddChild(g_hilight->CloneTree(true), false);
    ++g_blink_count;
}

// Runs once per profile: the value 1 asks for the tip and is set to 2 here, so the next build
// skips it. Interaction stays off until UpdateCastleTip has finished state 4.
void BuildCastleTip() {
    g_tip_shown = false;
    if (CurrentProfile.mainmenu_castle_tip != 1) return;
    CurrentProfile.mainmenu_castle_tip = 2;
    g_tip_shown = true;
    CityMap.DisableInteraction();
    g_tip_state = 0;
    g_tip_wait.Start(1000);
    g_tip_screen = Create("a2_castle_tip_screen");
    g_tip_block = Create("a2_castle_tip_block");
    Adopt(g_tip_block, Create("nt_a2_castle_tip_text"));
    StartWindowFx(g_tip_screen, "noalpha");
    StartWindowFx(g_tip_block, "noalpha");
}

// The tip stays unseen for 1000 ms, appears over 2000 ms, waits for a click without limit, then
// disappears over 500 ms before the city gets its interaction back.
void UpdateCastleTip() {
    if (!g_tip_shown) return;
    if (g_tip_state == 0 && g_tip_wait.Update()) {
        g_tip_state = 1;
        g_tip_wait.Start(2000);
        StartWindowFx(g_tip_screen, "a43_app");
        StartWindowFx(g_tip_block, "a43_block_app");
    }
    if (g_tip_state == 1 && g_tip_wait.Update()) g_tip_state = 2;
    if (g_tip_state == 3) {
        g_tip_state = 4;
        g_tip_wait.Start(500);
        StartWindowFx(g_tip_screen, "a43_dis");
        StartWindowFx(g_tip_block, "a43_block_dis");
    }
    if (g_tip_state == 4 && g_tip_wait.Update()) {
        g_tip_shown = false;
        CityMap.EnableInteraction();
    }
}

void UpdateSparks() {
    g_spark_timer += GetFrameDeltaMs();
    // The comparison is strict: with an interval of 2000 and frames of 16 ms, the sum 2000 does
    // not fire and 2016 does. The timer then restarts from 0, so the extra 16 ms are dropped.
    if (g_spark_timer <= g_spark_interval) return;
    g_spark_interval = RandomInRange(g_spark_min, g_spark_max);
    g_spark_timer = 0;
    for (int i = 0; i < kSparkCascades; ++i) {
        for (int k = 0; k < 2; ++k) {
            const NodePtr& spark = g_sparks[k][i];
            if (!spark) continue;
            StartWindowFx(spark, "a2_main_cascade_spark");
            // Both sparks of a cascade get the same pause; a script value of 2 is passed on as
            // 2000.
            spark->GetFX()->SetPause(g_spark_pause[i] * 1000.0f, 0);
        }
    }
}

bool InShape(const char* name) { return IsMouseInShape("a2_mainmenu", name, kNoPlacement, kNoPlacement); }

// The menu takes a click once nothing covers it and its groups have slid
// in (the castle tip, while up, takes it first): told each time it comes to
// rest.
bool g_rest_told = false;
void TellAtRest() {
    bool rest = !MainMenuCovered && !IsTransitionRunning() && (!g_tip_shown || g_tip_state == 2);
    // The logo is not one of the groups, so its slide does not hold the event back.
    for (const Group& g : g_groups) rest = rest && WindowFxDone(g.node);
    if (rest && !g_rest_told) TellWindowOpen(Screen::kMainMenu);
    // Keeping this frame's result makes the event fire only on the change from moving or covered
    // to rest.
    g_rest_told = rest;
}

// Each step of the hidden pattern.
void TellHiddenPlace(int place) { TellEvent(Event::kHiddenPlace, {std::to_string(place)}); }

// True when the click belonged to the pattern and the input ends here.
bool HiddenPattern() {
    // Frames without a click leave the progress as it is, so there is no time limit between the
    // places.
    if (!KeyMenuClick.WasReleased()) return false;
    if (g_pattern == 0 && InShape("al_place_1")) {
        g_pattern = 1;
        TellHiddenPlace(1);
        return true;
    }
    if (g_pattern == 1 && InShape("al_place_2")) {
        g_pattern = 2;
        TellHiddenPlace(2);
        return true;
    }
    if (g_pattern == 2 && InShape("al_place_3")) {
        g_pattern = 0;
        TellHiddenPlace(3);
        A47_Open();
        return true;
    }
    // A wrong click drops the progress and goes on to the buttons. It is not tried again as a
    // first step: after place 1, a second click on place 1 gives 0, and place 1 must be clicked
    // once more to begin.
    g_pattern = 0;
    return false;
}

// Called at the end of A2_Input, so time does not add up while the menu is covered, in a
// transition or showing the tip. Only mouse movement resets it here; a click without movement does
// not.
void WatchIdle() {
    g_idle_ms += GetFrameDeltaMs();
    const hgeVector mouse = GetMousePos();
    // The cast cuts off fractions, so a move of 1.9 counts as 1 and is still idle, while a move of
    // 2 on either axis resets the time.
    if (std::abs(static_cast<int>(mouse.x - g_last_mouse.x)) > 1 ||
        std::abs(static_cast<int>(mouse.y - g_last_mouse.y)) > 1) {
        g_idle_ms = 0;
    }
    // A screen opened without its table (no idle time) never opens the view by itself.
    if (g_idle_limit > 0 && g_idle_ms > g_idle_limit) {
        // Cleared before the view opens, otherwise the next counted frame would open it again.
        g_idle_ms = 0;
        A31_Open(0, 1);
    }
    g_last_mouse = mouse;
}

}  // namespace

// The build must come before A2_Show, which needs the nodes and positions, and before the
// interaction check, which needs to know whether the tip is up.
void A2_Open(bool from_start_up) {
    ScreenOn(Screen::kMainMenu);
    g_rest_told = false;
    g_pattern = 0;
    A2_Build();
    if (from_start_up) {
        EdipOnEvent("welcome", 0);
    } else {
        PlayMusic("music_menu", -1000, -1000);
    }
    MainMenuCovered = false;
    A2_Show();
    // With the tip up, UpdateCastleTip gives the interaction back when the tip has gone.
    if (!g_tip_shown) CityMap.EnableInteraction();
    g_menu_took_interaction = false;
    CastleFlag = false;
    g_last_mouse = GetMousePos();
    g_idle_limit = MenuTable().GetField("idle_time").ToInt();
    g_idle_ms = 0;
}

void A2_Build() {
    LoadResourceGroup("2");
    const Lua::StackValue table = MenuTable();
    for (Group& g : g_groups) {
        g.show = ReadPos(table, std::string(g.name) + "_show_pos");
        g.hide = ReadPos(table, std::string(g.name) + "_hide_pos");
        g.node = Create(std::string("a2_") + g.name);
        // Each group starts at its hidden place, which is where A2_Show begins the slide.
        g.node->SetPosition(g.hide.x, g.hide.y, false);
    }
    g_logo = Create("a2_logo");
    const Lua::StackValue pauses = table.GetField("cascade_spark_pause");
    for (int i = 0; i < kSparkCascades; ++i) {
        // Lua lists count from 1, so cascade 0 reads entry 1 and cascade 3 reads entry 4.
        g_spark_pause[i] = pauses.GetIndex(i + 1).ToInt();
        for (int k = 0; k < 2; ++k) {
            // The pair index comes first in the name: k = 1 and i = 3 give
            // a2_main_cascade_spark_1_3.
            g_sparks[k][i] = Create((boost::format("a2_main_cascade_spark_%1%_%2%") % k % i).str());
            StartWindowFx(g_sparks[k][i], "noalpha");
        }
    }
    const Lua::StackValue times = table.GetField("cascade_spark_time");
    g_spark_min = times.GetIndex(1).ToInt();
    g_spark_max = times.GetIndex(2).ToInt();
    g_spark_interval = 2000;
    g_spark_timer = 0;
    g_player_text = CreateTextNode("a2_nt_player");
    g_hilight = Create("a2_play_hilight");
    g_hilight_holder = Create("a2_play_hilight_main");
    NodePtr first = g_hilight->CloneTree(true);
    // The first clone is invisible, so no highlight shows until the first blink replaces it.
    first->SetVisible(false);
    g_hilight_holder->AddChild(first, false);
    g_blink_count = 0;
    // Needs g_player_text, created above, because binding ends by writing the player text. It must
    // also come before the buttons are attached below, since Adopt skips null nodes.
    BindButtons();

    // A2_Render draws just the groups and the logo, so a button, text or spark is seen, and
    // slides, only as a child of its group.
    const NodePtr& main = g_groups[0].node;
    for (const ButtonPtr& b : {g_player, g_options, g_treasures, g_heroes, g_play}) Adopt(main, b);
    Adopt(main, g_hilight_holder);
    for (int i = 0; i < kSparkCascades; ++i) {
        Adopt(main, g_sparks[0][i]);
        Adopt(main, g_sparks[1][i]);
    }
    Adopt(g_groups[1].node, g_player_text);
    Adopt(g_groups[1].node, g_change);
    Adopt(g_groups[2].node, g_exit);
    Adopt(g_groups[3].node, g_view);

    const char* blink_key = CurrentProfile.is_play ? "play_blink_pause_2" : "play_blink_pause_1";
    g_blink.Start(table.GetField(blink_key).ToInt());
    BuildCastleTip();
}

// A negative slot index means no active player: the text then offers to create one, and
// g_player_name keeps its earlier value.
void A2_UpdatePlayerText() {
    const int active = ActiveSlotIndex();
    std::string text;
    if (active >= 0) {
        g_player_name = ProfileList.name[active];
        text = FormatScreenText("a2_mainmenu", "player_change", {g_player_name});
    } else {
        text = ScreenText("a2_mainmenu", "player_create");
    }
    if (g_player_text) g_player_text->SetText(text);
}

// Sets the holder and not the clone, so the choice outlasts the clones that FreshHighlight swaps.
void A2_ShowPlayHighlight(bool show) {
    if (g_hilight_holder) g_hilight_holder->SetVisible(show);
}

// The slides run between the two fixed places, not from where a group is now, so a call in the
// middle of a slide makes the group jump.
void A2_Show() {
    static const char* const kFx[] = {"a2_show_main", "a2_show_player", "a2_show_exit", "a2_show_view"};
    for (int i = 0; i < 4; ++i) Slide(g_groups[i], kFx[i], g_groups[i].hide, g_groups[i].show);
    StartWindowFx(g_logo, "a2_show_logo");
    PlaySound("menu_show", -1000);
}

// Starts the slides and returns at once; the nodes stay alive and are still drawn. MainMenuCovered
// is not changed here.
void A2_Hide() {
    static const char* const kFx[] = {"a2_hide_main", "a2_hide_player", "a2_hide_exit", "a2_hide_view"};
    for (int i = 0; i < 4; ++i) Slide(g_groups[i], kFx[i], g_groups[i].show, g_groups[i].hide);
    StartWindowFx(g_logo, "a2_hide_logo");
    PlaySound("menu_hide", -1000);
}

void A2_StartPlay(int mode) {
    if (mode == 0) {
        A2_Hide();
        StartTransition(Transition::kMainMenuToMap);
    } else if (mode == 1) {
        StartTransition(Transition::kMainMenuToNewGame);
    }
}

void A2_Input() {
    // Must run before the return below, so that being covered or in a transition clears the rest
    // flag and the event can be told again later.
    TellAtRest();
    if (MainMenuCovered || IsTransitionRunning()) return;
    // Comes before the tip, so a click on the pattern's next place is used up even while the tip
    // is showing.
    if (HiddenPattern()) return;
    if (g_tip_shown) {
        // Clicks before state 2 are swallowed without effect, so the tip cannot be dismissed while
        // it is still appearing.
        if (g_tip_state == 2 && KeyClick.WasReleased()) g_tip_state = 3;
        return;
    }
    if (KeyEscape.WasReleased()) {
        A2_Hide();
        A10_Open();
        return;
    }
    const bool over_interface = InShape("all_interface");
    if (over_interface && !g_menu_took_interaction) {
        CityMap.DisableInteraction();
        g_menu_took_interaction = true;
    } else if (!over_interface && g_menu_took_interaction) {
        CityMap.EnableInteraction();
        g_menu_took_interaction = false;
    }
    for (const ButtonPtr& b : {g_player, g_play, g_options, g_treasures, g_heroes, g_exit, g_view, g_change}) {
        HandleMouse(b);
    }
    WatchIdle();
}

void A2_Update() {
    UpdateCastleTip();
    // A won game never updates the blink countdown, so its play button gets no new highlight.
    if (!CurrentProfile.is_game_win && g_blink.Update()) {
        g_blink.Restart();
        FreshHighlight();
    }
    UpdateSparks();
}

void A2_Render() {
    for (const Group& g : g_groups) Draw(g.node);
    Draw(g_logo);
    // Drawn last so that the tip lies over the groups and the logo.
    if (g_tip_shown) {
        Draw(g_tip_screen);
        Draw(g_tip_block);
    }
}

void A2_ReleaseResources() {
    UnloadResourceGroup("2");
    // The scene registry is kept only when the running transition leads to the map; any other way
    // out clears it.
    if (GetTransition() != Transition::kMainMenuToMap) SceneRegistry::Instance().Clear();
}

void A2_Close() {
    A2_ReleaseResources();
    ScreenOff(Screen::kMainMenu);
}

// Reads 0 after the full pattern as well as before its first click.
int A2HiddenPatternCount() { return g_pattern; }
bool A2CastleTipShown() { return g_tip_shown; }
int A2CastleTipState() { return g_tip_state; }
int A2IdleMs() { return g_idle_ms; }
int A2BlinkCount() { return g_blink_count; }

}  // namespace game
