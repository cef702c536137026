// Opening, closing and drawing the picture screen, and its panels.
#include "game/minigames/picture_game.h"

#include <boost/format.hpp>

#include "engine/tern_fx.h"
#include "engine/tern_gui_factory.h"
#include "engine/tern_log.h"
#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_resource_manager.h"
#include "engine/tern_sound.h"
#include "game/profiles/game_scripts.h"
#include "game/profiles/gameplay_log.h"
#include "game/profiles/player_profile.h"
#include "game/shell/screen_table.h"
#include "game/shell/transitions.h"

namespace game {

using namespace tern_engine;

// Sets up the picture screen, draws it in layers and takes it down again. Open resets the state of
// the last visit, checks the requested name and lets Build create the panels, tip, win texts and
// board. A name or table that fails goes through Refuse instead: the screen stays active but draws
// nothing, and Update starts the way back to the map. Update otherwise runs the delayed calls and
// the board's completion show, and Close releases the pools and resource groups.
PictureGameModule PictureGame;
// Must be set before the screen takes input, because Escape and the menu button call straight
// through it.
void (*OpenConfirmWindow)(int mode, int argument) = nullptr;
bool MiniGameCovered = false;

namespace {

NodePtr Make(const std::string& name) { return NodeFactory::Instance().CreateNode(name); }

hgeVector Vec(const Lua::StackValue& v) {
    hgeVector out;
    Lua::ReadVector(out, v);
    return out;
}

// Starts from wherever the panel is now, so a slide begun before the last one ended does not jump.
// The effect has to be started first, since Restart acts on the running one.
void SlideTo(const NodePtr& panel, const char* fx, const hgeVector& to) {
    const hgeVector from = panel->GetPosition();
    panel->StartFX(fx);
    if (panel->GetFX()) panel->GetFX()->Restart(from.x, from.y, to.x, to.y);
}

}  // namespace

// Guards the calls into the board: after a refusal it is false even for a valid name, because the
// board may be only partly loaded.
bool PictureGameModule::Playable() const { return !refused && IsPictureName(variant_name); }

void PictureGameModule::Open(const std::string& variant) {
    ScreenOn(Screen::kPictureGame);
    active = true;
    MiniGameCovered = false;
    help_used = false;
    finished = false;
    refused = false;
    leave_started = false;
    variant_name = variant;
    // Both pools are reset before Build, so nothing added for the last picture is drawn over this
    // one.
    completion_pool.Reset(79);
    effect_pool.Reset(80);
    // A delayed call left from an earlier visit would otherwise run on this one, since Update
    // stops as soon as the screen is inactive.
    calls.Clear();
    // The name comes from the player's profile file: it picks a table of
    // the game script and a save point, so only the eight pictures pass.
    if (!IsPictureName(variant) || !GameScript.GetGlobal(variant).IsTable()) {
        LogFormat(LOG_WARNING, "picture_game", __LINE__,
                  boost::format("no picture [%1%] to play; the pending mini-game is dropped") % variant);
        Refuse();
        return;
    }
    try {
        Build();
    } catch (const Lua::Error&) {
        LogFormat(LOG_ERROR, "picture_game", __LINE__,
                  boost::format("picture [%1%] could not be read: %2%") % variant % Lua::LastErrorContext());
        // Build may have stopped part way, with some nodes new and others missing or left from
        // before. The refused flag keeps Input and Render away from them.
        Refuse();
    }
}

// Clears the pending picture so that the profile no longer asks for it. The active flag stays set,
// because Update must still run to leave the screen.
void PictureGameModule::Refuse() {
    refused = true;
    CurrentProfile.run_minigame.clear();
}

void PictureGameModule::Build() {
    Lua::StackValue table = GameScript.GetGlobal(variant_name);
    Lua::StackValue common = GameScript.GetGlobal("p_common");
    back = Make("p_int_back");
    // The panel positions are read before the panels are built: both builders park their panel at
    // its hidden position, and ShowPanels slides it in from there.
    menu_hide_pos = Vec(common["menu_pos_hide"]);
    menu_show_pos = Vec(common["menu_pos_show"]);
    help_hide_pos = Vec(common["help_pos_hide"]);
    help_show_pos = Vec(common["help_pos_show"]);
    BuildMenuPanel();
    BuildHelpPanel();
    help.duration_ms = common["def_help_time"].ToInt();
    const int own_time = table["help_time"].ToInt();
    // A picture's own time replaces the common one only when positive: with a default of 60000, a
    // help_time of 0 keeps 60000 and 90000 takes its place.
    if (own_time > 0) help.duration_ms = own_time;
    tip_shown = false;
    tip = Make(table["tip_node"].ToString());
    tip->StartFX("noalpha");
    win_text = Make("nt_p_win_text");
    continue_text = Make("nt_p_win_continue");
    win_text->StartFX("noalpha");
    continue_text->StartFX("noalpha");
    // The board keeps its own holding flag, which Load resets; the two must start out equal.
    part_taken = false;
    ShowPanels();
    // With the tip up, Input does not reach the board, and neither play time nor the help charge
    // advances until the tip is closed.
    if (table["is_start_show_tip"].ToBool()) ShowTip(nullptr);
    hero_mode = variant_name == "p_crash_7" || variant_name == "p_crash_8";
    if (hero_mode) BuildHeroScene();
    PlayMusic("music_minigame", 1500, 3000);
    // Queued rather than played at once; Update runs the queue.
    calls.Add([] { PlaySound("p_start", -1000); }, 500);
    WriteGameplayLog((boost::format("\n========== MINIGAME CRASH START - %1% ==========") % variant_name).str());
    play_time_ms = 0;
    PictureBoard.Load(variant_name);
}

void PictureGameModule::BuildMenuPanel() {
    menu_panel = Make("p_int_menu_main");
    menu_button = CreateButton("p_menu");
    tip_button = CreateButton("p_tip");
    // The button may be null, so it is tested here and again wherever Input uses it.
    if (menu_button) {
        menu_button->SetOnClick([this](Gui::Button* b) { OnMenuButton(b); });
        menu_panel->AddChild(menu_button, false);
    }
    if (tip_button) {
        tip_button->SetOnClick([this](Gui::Button* b) { ShowTip(b); });
        menu_panel->AddChild(tip_button, false);
    }
    menu_panel->SetPosition(menu_hide_pos.x, menu_hide_pos.y, true);
}

void PictureGameModule::BuildHelpPanel() {
    help_panel = Make("p_int_help_main");
    help.holder = Make("empty");
    help.holder->RemoveAllChildren(false);
    help.ready = false;
    help.elapsed_ms = 0;
    help.percent = 0;
    help.bar_width = 0;
    help.button = CreateButton("p_help");
    if (help.button) help.button->SetOnClick([this](Gui::Button* b) { OnHelpButton(b); });
    help.bar_back = CreateImageNode("p_int_button_help_loading_1");
    help.bar = CreateImageNode("p_int_button_help_loading_2");
    float* r = help.bar_rect;
    // Keeps the full texture rectangle, because ChargeHelp rebuilds the visible one from it each
    // time and changes only the width. The bar starts at width 2, the same minimum ChargeHelp
    // uses. With a full width of 200, a quarter of the charge shows 50.
    help.bar->GetSprite().GetTextureRect(&r[0], &r[1], &r[2], &r[3]);
    help.bar->GetSprite().SetTextureRect(r[0], r[1], 2, r[3], true);
    help.full_width = static_cast<int>(r[2]);
    if (help.button) {
        help.holder->AddChild(help.button, false);
        // Hidden until the charge is complete; ChargeHelp then shows the button and hides both bar
        // images.
        help.button->SetVisible(false);
    }
    help.holder->AddChild(help.bar_back, false);
    help.holder->AddChild(help.bar, false);
    help_panel->AddChild(help.holder, false);
    help_panel->SetPosition(help_hide_pos.x, help_hide_pos.y, true);
}

// Render does not draw hero_data itself: it comes along as a child of the window. The figure made
// here is replaced by a new node when the hero stage begins and again when it ends.
void PictureGameModule::BuildHeroScene() {
    hero_cloud = Make("a18_heromode_cloud");
    hero_figure = Make("p_heromode_athena_app");
    hero_window = Make("a18_heromode_win_first_back");
    hero_data = Make(variant_name == "p_crash_7" ? "p_heromode_win_crash7_data" : "p_heromode_win_crash8_data");
    hero_window->AddChild(hero_data, false);
}

void PictureGameModule::ShowPanels() {
    SlideTo(menu_panel, "p_menu_show", menu_show_pos);
    SlideTo(help_panel, "p_help_show", help_show_pos);
    // Set at once, not when the slide ends, so the buttons take clicks while the panels are still
    // moving.
    panels_shown = true;
}

void PictureGameModule::HidePanels() {
    SlideTo(menu_panel, "p_menu_hide", menu_hide_pos);
    SlideTo(help_panel, "p_help_hide", help_hide_pos);
    panels_shown = false;
}

// The button argument is not used, which lets Build call this with null to show the tip at the
// start.
void PictureGameModule::ShowTip(Gui::Button*) {
    tip_shown = true;
    tip->StartFX("p_tip_app");
}

void PictureGameModule::Close() {
    ScreenOff(Screen::kPictureGame);
    effect_pool.Clear();
    completion_pool.Clear();
    for (const char* group : {"500", "450", "6"}) UnloadResourceGroup(group);
    active = false;
    // The variant name and the refused flag survive closing, so this still tells whether the board
    // was loaded for this visit.
    if (Playable()) PictureBoard.UnloadGroups();
}

void PictureGameModule::Update() {
    if (!active) return;
    if (refused) {
        // Leave for the map as soon as the transition that opened us is over.
        if (!leave_started && !IsTransitionRunning()) {
            leave_started = true;
            StartTransition(Transition::kPictureGameToMap);
        }
        return;
    }
    calls.Update(-1.0f);
    if (Playable()) PictureBoard.UpdateCompletion();
}

void PictureGameModule::Render() {
    if (!active || refused) return;
    UpdateAndRenderNode(back);
    if (Playable()) PictureBoard.Render();
    UpdateAndRenderNode(menu_panel);
    UpdateAndRenderNode(help_panel);
    UpdateAndRenderNode(tip);
    completion_pool.Render();
    // Build does not reset win_stage, so it can still hold 7 from an earlier hero win. Testing
    // finished first keeps that old value from showing the scene during play.
    const bool hero_shown = finished && hero_mode && win_stage >= 4;
    if (hero_shown) UpdateAndRenderNode(hero_figure);
    // The effects are drawn between the figure and the cloud, so they cover the figure while the
    // cloud and window cover them.
    effect_pool.Render();
    if (hero_shown) {
        UpdateAndRenderNode(hero_cloud);
        UpdateAndRenderNode(hero_window);
    }
    if (finished) {
        // Both texts have carried the "noalpha" effect since Build; RunWinStages starts their own
        // effects at later stages.
        UpdateAndRenderNode(win_text);
        UpdateAndRenderNode(continue_text);
    }
}

}  // namespace game
