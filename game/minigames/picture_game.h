// Screen::kPictureGame: the picture-reassembly game. It shows the player's
// pending picture on the board (picture_board.h), with a menu panel (menu and
// tip buttons) and a help panel whose bar fills with play time until its
// button may solve the picture. It times the play, runs a timed win that waits
// for clicks (with Athena's scene for the last two pictures), then applies the
// save point "minigame_" + picture and goes back to the map.
//
// One global object. Transition::kMapToPictureGame opens it with the profile's
// pending picture; Transition::kPictureGameToMainMenu and
// Transition::kPictureGameToMap close it. Only the names "p_crash_1" to
// "p_crash_8" with a table in the game script are played: the profile is a
// file the player can edit, so any other value is dropped and the screen
// leaves for the map at once.
#pragma once

#include <memory>
#include <string>

#include "engine/tern_delayed_calls.h"
#include "engine/tern_gui_button.h"
#include "engine/tern_image_node.h"
#include "engine/tern_math.h"
#include "engine/tern_node.h"
#include "game/minigames/picture_board.h"
#include "game/shell/countdown.h"
#include "game/shell/node_pool.h"

namespace game {

// The help charge: a bar that fills with play time, then the help button.
struct PictureHelp {
    bool ready = false;
    int elapsed_ms = 0;
    int duration_ms = 0;
    float percent = 0;
    int bar_width = 0;
    int full_width = 0;
    float bar_rect[4] = {};
    NodePtr holder;
    std::shared_ptr<tern_engine::Gui::Button> button;
    std::shared_ptr<tern_engine::ImageNode> bar_back, bar;
};

class PictureGameModule {
public:
    bool active = false;
    std::string variant_name;
    hgeVector menu_hide_pos, menu_show_pos, help_hide_pos, help_show_pos;
    bool panels_shown = false;
    bool help_used = false;
    KeyedNodePool effect_pool, completion_pool;
    bool tip_shown = false;
    NodePtr tip;
    NodePtr help_panel;
    PictureHelp help;
    NodePtr back;
    NodePtr menu_panel;
    std::shared_ptr<tern_engine::Gui::Button> menu_button, tip_button;
    bool finished = false;
    int win_stage = 0;
    Countdown stage_timer;
    NodePtr win_text, continue_text;
    bool part_taken = false;
    int play_time_ms = 0;
    bool hero_mode = false;
    NodePtr hero_cloud, hero_figure, hero_window, hero_data;
    tern_engine::DelayedCallQueue calls;
    // Set when Open refused the picture: the screen only waits to leave.
    bool refused = false;
    bool leave_started = false;

    // `variant`: the profile's pending picture.
    void Open(const std::string& variant);
    void Close();
    void Input();
    void Update();
    void Render();
    void Win();
    void Exit();
    void ShowPanels();
    void HidePanels();
    void ShowTip(tern_engine::Gui::Button* pressed);
    void OnMenuButton(tern_engine::Gui::Button* pressed);
    void OnHelpButton(tern_engine::Gui::Button* pressed);

    // Whether the board plays this picture: one of the eight names.
    bool Playable() const;

private:
    void Refuse();
    void Build();
    void BuildMenuPanel();
    void BuildHelpPanel();
    void BuildHeroScene();
    void ChargeHelp();
    void RunWinStages();
    void EnterHeroStage();
    void LeaveHeroStage();
};

extern PictureGameModule PictureGame;

// A cleared picture in the profile: no picture waits any more, the city
// takes the picture's save point, and the player is saved.
void KeepClearedPicture(const std::string& variant);

// Set while the question whether to leave the mini-game covers it: the
// screen's pause.
extern bool MiniGameCovered;

// The confirmation window (Screen::kConfirm), which lies above the mini-games:
// the top floor fills the slot before main.
extern void (*OpenConfirmWindow)(int mode, int argument);


}  // namespace game
