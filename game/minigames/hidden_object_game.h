// The hidden-object game of "med" levels. The player collects the loose
// parts of five items, in the scene and in close-up windows, and uses the
// complete items on the scene's hiddens; each resolved hidden plays a
// scripted scene event that may release further parts. A hint button,
// recharged by time, points at something useful.
//
// One global object with fixed arrays only. The level screen hands it the
// whole level in mode "med": Load at the level start, then Input, Update
// and Render every frame, Leave when the screen closes. Node handles stay
// alive until the next Load replaces them.
//
// The minigames folder is the floor above the city: the hidden-object game
// and the picture game. They use the floors below; the confirmation window
// they reach through a slot, the in-game menu by its number.
#pragma once

#include <memory>
#include <string>

#include "engine/tern_gui_button.h"
#include "engine/tern_image_node.h"
#include "engine/tern_math.h"
#include "engine/tern_node.h"
#include "engine/tern_particle_node.h"
#include "engine/tern_text_node.h"
#include "game/minigames/hidden_object_scene.h"
#include "game/shell/countdown.h"
#include "game/shell/cover_text.h"
#include "game/shell/node_pool.h"

namespace tern_engine {
class CounterNode;
}

namespace game {

using tern_engine::hgeVector;
using tern_engine::NodePtr;

constexpr int kIspyItems = 5;
constexpr int kIspyParts = 20;
constexpr int kIspyHiddens = 20;
constexpr int kIspyWindows = 20;
constexpr int kIspySounds = 20;
constexpr int kIspyRecharges = 10;
// An open window lists every part it can hold.
constexpr int kIspyWindowList = kIspyItems * kIspyParts;
constexpr int kIspyFlights = 20;
// The context of the hidden-object game's tips.
constexpr int kIspyTipContext = 2;

struct IspyPart {
    bool found = false;
    std::string shape;
    NodePtr scene_node, slot_node, fly_node;
    int need_hidden = -1;
    int need_window = -1;
    bool keep_visible = false;
};

struct IspySlot {
    std::string name;
    int part_count = 0;
    IspyPart parts[kIspyParts];
    NodePtr full_node, full_shadow, full_light;
    bool full = false, used = false, hovered = false;
    NodePtr root;
    std::shared_ptr<tern_engine::CounterNode> complete;
    NodePtr done_node;
    std::shared_ptr<tern_engine::TextNode> count_text;
    hgeVector slot_pos;
};

struct IspyHidden {
    std::string name;
    bool done = false, hovered = false;
    std::string use_item;  // "" for a plain click
    std::string shape;
    NodePtr cover;
    int need = -1;
    hgeVector hint_pos;
};

struct IspyWindow {
    std::string name;
    bool done = false, hovered = false;
    NodePtr root, back, frame;
    std::shared_ptr<tern_engine::Gui::Button> close_button;
    hgeVector hint_pos;
    int need = -1;
    hgeVector win_pos;
    std::string shape;
    bool closing = false;
    Countdown close_timer;
};

struct IspyHeld {
    bool active = false;
    int slot = 0;
    NodePtr node;
};

struct IspyHint {
    bool ready = false;
    int hints_used = 0;
    int recharge_ms[kIspyRecharges] = {};
    int recharge_elapsed_ms = 0;
    int recharge_duration_ms = 0;
    float percent = 0;
    int bar_width = 0;
    int bar_full_width = 0;
    float bar_rect[4] = {};
    NodePtr root;
    std::shared_ptr<tern_engine::Gui::Button> button;
    std::shared_ptr<tern_engine::ImageNode> bar_back, bar;
};

struct IspyFlight {
    bool active = false;
    int slot = 0, part = 0;
    NodePtr node;
    int phase = 0;  // 0: the first effect at the scene, 1: on the way to the slot
    hgeVector from, to;
};

class HiddenObjectGameModule {
public:
    std::string hero_name;
    std::string shape_group;  // "w_" + the level's intersect_name
    KeyedNodePool ui_pool, medal_pool, effect_pool, scene_pool;
    std::shared_ptr<tern_engine::Gui::Button> menu_button;
    NodePtr panel, panel_back;
    hgeVector menu_show_pos, menu_hide_pos;
    CoverText cover_texts;
    int play_time_ms = 0;
    bool used_item_flag = false;
    int used_item_slot = 0;
    std::shared_ptr<tern_engine::ParticleSystemNode> cursor_ps;
    hgeVector full_shadow_pos_cover, full_shadow_pos_uncover;
    hgeVector full_object_pos_cover, full_object_pos_uncover;
    bool menu_shown = false;
    bool event_running = false;
    std::string event_name;
    int event_step = 0;
    Countdown event_timer;
    bool intro_running = false;
    Countdown intro_timer;
    int intro_step = 0;
    bool medal_running = false;
    Countdown medal_timer;
    int medal_step = 0;
    bool continue_shown = false;
    IspySlot slots[kIspyItems];
    int hidden_count = 0;
    IspyHidden hiddens[kIspyHiddens];
    int window_count = 0;
    IspyWindow windows[kIspyWindows];
    IspyHeld held;
    IspyHint hint;
    IspyFlight flights[kIspyFlights];
    bool window_open = false;
    int open_window = 0;
    hgeVector open_window_pos;
    int window_part_count = 0;
    int window_part_slot[kIspyWindowList] = {};
    int window_part_index[kIspyWindowList] = {};
    bool window_part_taken[kIspyWindowList] = {};
    bool medal_place_shown = false;
    NodePtr medal_continue_text, medal_place, medal_place_arrow, medal, medal_main;
    bool final_running = false;
    Countdown final_timer;
    int final_step = 0;
    NodePtr final_win_text, final_continue_text;
    int sound_count = 0;
    std::string sound_name[kIspySounds];
    int sound_min_ms[kIspySounds] = {}, sound_max_ms[kIspySounds] = {};
    int sound_wait_ms[kIspySounds] = {}, sound_elapsed_ms[kIspySounds] = {};
    bool hint_flight_running = false;
    Countdown hint_flight_timer;
    int hint_flight_phase = 0;
    hgeVector hint_flight_from, hint_flight_to;
    float hint_flight_factor = 0;
    int spark_min_ms = 0, spark_max_ms = 0, spark_wait_ms = 0, spark_elapsed_ms = 0;
    bool tutorial_active = false;
    bool tutorial_timer_running = false;
    bool tutorial_waiting_tip = false;
    int tutorial_elapsed_ms = 0;
    int tutorial_delay_ms = 0;
    int tutorial_step = 0;
    // The scenes' blocks; only the current scene's is filled, by its Build.
    SceneBlock apollo, ares, artemis, boreas;
    SceneBlock zeus, perseus, poseidon, heracles;

    // Set when the level file could not be read: the half-loaded level is
    // neither updated nor drawn, and the player goes back to the main menu.
    bool load_failed = false;
    bool load_exit_started = false;

    // Level operations (the level screen, mode "med").
    void Load();
    void Input();
    void Update();
    void Render();
    void Leave();

    // Play.
    int FindHidden(const std::string& name) const;
    int FindWindow(const std::string& name) const;
    void RenderPart(int item, int first, int last);
    void TakePart(int slot, int part);
    void LaunchFlight(int slot, int part);
    void LandPart(int flight);
    void PickItem(int slot);
    void ReturnHeldItem();
    void OpenWindow(int window);
    void CloseWindow();
    void FinishWindow();
    void OnWindowClose(tern_engine::Gui::Button* button);
    void ShowMenu();
    void HideMenu();
    void ActivateHidden(int hidden);
    void ShowReleasedParts(const std::string& name);
    void OnHiddenDone(const std::string& name);
    void RefreshCoverTexts();
    void UseHint(tern_engine::Gui::Button* button);

    // The end of play: the medal, or the final win in the last chapter.
    void EndPlay();
    void ShowMedalPlace();
    void TakeMedal();
    void FinalWin();
    void EndTutorial();

    // The scene of hero_name, by the scene dispatch.
    void SceneBuild();
    void SceneRender();
    void SceneStartEvent();
    void SceneUpdateEvents();
    void SceneStop();

    // The block of a scene by its hero name; empty for a scene not built here.
    SceneBlock* BlockOf(const std::string& hero);

private:
    void LoadLevel();
    void LoadPanel();
    void LoadHiddensAndWindows();
    void LoadItems();
    void LoadHint();
    void LoadSoundsAndSparks();
    void UpdateTutorial();
    void UpdateIntro();
    void UpdateFlights();
    void UpdateRecharge();
    void UpdateSurroundSounds();
    void UpdateHintFlight();
    void UpdateMedal();
    void UpdateFinal();
    bool InputWindow();
    void InputMainScene();
    bool InputSlots();
    bool InputParts();
    bool InputHiddens();
    bool InputWindows();
    void InputSparks();
    bool TutorialAllows(int step) const;
    void CloseTutorialTip();
    // What the player did and what now takes a click (Event::kIspy).
    static void TellStep(const char* what, const std::string& name);
    bool NeedMet(int need) const { return need < 0 || (need < hidden_count && hiddens[need].done); }
    hgeVector PanelPos() const;
};

extern HiddenObjectGameModule HiddenObjectGame;

}  // namespace game
