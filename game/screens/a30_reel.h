// Screen::kReel: the reel runner. A reel is a named list of scripted actions
// (a30_reel[name].actions in the game script) that stages the tutorial and
// the story beats over the city map: it shows and hides the map's groups,
// lets one map element take input, starts quests, schedules a mini-game or
// a save point, asks for a new player and shows small windows with an arrow.
// Each action may wait a time, a click (-1) or an event (-2); yes and no
// answers jump to other actions.
//
// Broken data never ends the program: an unknown reel, or a window without
// its positions, is logged as one Error naming the reel and ends it at once;
// a window without effects counts as closed.
#pragma once

#include <functional>
#include <string>

#include "engine/tern_gui_button.h"
#include "engine/tern_input.h"
#include "engine/tern_math.h"
#include "game/city/save_points.h"

namespace game {

const int kMaxReelActions = 100;

// One action of a reel. Fields that an action's type does not read keep what
// an earlier reel left in that entry.
struct ReelAction {
    std::string type, data;
    int wait = 0;  // ms; -1 a click, -2 an event
    std::string man_name, win_node, arrow_name, ok_name, yes_name, no_name;
    tern_engine::hgeVector pos, arrow_pos;
    int yes_goto = 0, no_goto = 0;
};

// The keys that end a click wait (the left mouse button).
extern tern_engine::KeySet ReelClickKeys;

// What an action type does, by its name. The runner knows every type
// ("new_player" opens the player-name window); a caller may replace one.
// An empty handler restores the runner's own.
typedef std::function<void(const ReelAction&)> ReelActionHandler;
void SetReelActionHandler(const std::string& type, const ReelActionHandler& handler);

void A30_Start(const std::string& name);
void A30_Load(const std::string& name);
void A30_RunAction();
void A30_Step();
void A30_Input();
void A30_Update();
void A30_Render();
// Ends a wait for an event (-2).
void A30_Continue();
void A30_OnYes(tern_engine::Gui::Button*);
void A30_OnNo(tern_engine::Gui::Button*);
void A30_Finish();
// Only switches Screen::kReel off.
void A30_Close();

// For tests and the map screen.
bool A30Running();
const std::string& A30ReelName();
int A30ActionIndex();
int A30ActionCount();
const ReelAction& A30Action(int index);
bool A30WindowShown();
bool A30WindowClosing();
tern_engine::NodePtr A30Window();
tern_engine::NodePtr A30Arrow();

}  // namespace game
