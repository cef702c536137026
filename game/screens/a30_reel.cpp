/*
 * Plays one named reel at a time over the city map. A30_Start takes over the map's input, A30_Load
 * reads the script's actions into a fixed array, and A30_RunAction performs the current one
 * through a handler chosen by its type. A30_Step, run each frame by A30_Update, waits the action
 * out, closes its window and goes on to the next or the answered action. Clicks and buttons do not
 * advance the reel themselves: they set the current entry's wait to 0, and the next step sees it.
 * A30_Finish gives the map back.
 */
#include "game/screens/a30_reel.h"
#include "game/screens/a16_player_name.h"

#include <map>

#include "engine/tern_core.h"
#include "engine/tern_gui_factory.h"
#include "engine/tern_log.h"
#include "engine/tern_log_level.h"
#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_sound.h"
#include "game/city/city_map.h"
#include "game/city/city_neighbours.h"
#include "game/city/save_points.h"
#include "game/profiles/game_scripts.h"
#include "game/profiles/player_profile.h"
#include "game/screens/a3_map.h"
#include "game/screens/dialog_frame.h"
#include "game/shell/game_events.h"
#include "game/shell/key_sets.h"
#include "game/shell/screen_table.h"
#include "platform/hge.h"

namespace game {

using namespace tern_engine;

KeySet ReelClickKeys;

namespace {

// A click wait ignores clicks and keys until more than this time has been counted, so a click
// meant for something earlier does not close a new window.
const int kClickGuardMs = 700;

// The entries are also working state: ending a wait overwrites the entry's wait with 0, and the
// next ReadReel fills it again from the script.
ReelAction g_actions[kMaxReelActions];
bool g_running = false;
std::string g_name;
int g_count = 0;
int g_index = 0;
int g_wait_elapsed = 0;
int g_guard_elapsed = 0;
int g_answer = -1;  // -1 none, 0 yes, 1 no
// Set when the wait is over and the closing effects have started; it keeps A30_Step from starting
// them again on every frame.
bool g_window_closing = false;
bool g_window_told = false;  // its window has told that it takes its click

NodePtr g_window, g_content, g_arrow;
ButtonPtr g_ok, g_yes, g_no;

// A static inside the function is built on first use, so a handler can be registered even during
// another file's static initialisation.
std::map<std::string, ReelActionHandler>& Replaced() {
    static std::map<std::string, ReelActionHandler> handlers;
    return handlers;
}

bool IsWindowType(const std::string& type) { return type == "win_empty" || type == "win_ok" || type == "win_yes_no"; }

bool ReadsData(const std::string& type) {
    return IsWindowType(type) || type == "a3_forb" || type == "a3_int" || type == "run_minigame" ||
           type == "save_point" || type == "run_point" || type == "edip_quest" || type == "man_quest";
}

ReelAction& Current() { return g_actions[g_index]; }

void LogBroken(const std::string& name, const std::string& why) {
    Log(LOG_ERROR, __FILE__, __LINE__, "reel \"" + name + "\": " + why + "; the reel ends");
}

// Reads the reel into the action arrays; false (logged) when it cannot run.
bool ReadReel(const std::string& name) {
    // Stays 0 until all actions have been read, so a reel that fails halfway has no actions to
    // run.
    g_count = 0;
    try {
        Lua::StackValue reels = GameScript.GetGlobal("a30_reel");
        if (!reels.IsTable() || !reels.GetField(name).IsTable()) {
            LogBroken(name, "no such reel in a30_reel");
            return false;
        }
        Lua::StackValue list = reels.GetField(name).GetField("actions");
        // A reel without an action list is not an error: it counts as empty, and A30_Load ends it
        // without a log entry.
        if (!list.IsTable()) return true;
        int count = list.Length();
        // Actions past the hundredth are dropped without a log entry.
        if (count > kMaxReelActions) count = kMaxReelActions;
        for (int i = 0; i < count; ++i) {
            Lua::StackValue t = list.GetIndex(i + 1);
            ReelAction& a = g_actions[i];
            a.type = t.GetField("type").ToString();
            if (ReadsData(a.type)) a.data = t.GetField("data").ToString();
            a.wait = t.GetField("ttime").ToInt();
            if (a.type == "man_quest") a.man_name = t.GetField("man_name").ToString();
            if (IsWindowType(a.type)) {
                a.win_node = t.GetField("win_node").ToString();
                a.arrow_name = t.GetField("arrow_name").ToString();
                // Checked while reading, so a bad window in action 5 stops the reel before action
                // 1 has run. The logged number counts from 1, like the script's list.
                if (!t.GetField("pos").IsTable() || !t.GetField("arrow_pos").IsTable()) {
                    LogBroken(name, "action " + std::to_string(i + 1) + " has no pos or arrow_pos");
                    return false;
                }
                ReadVector(a.pos, t.GetField("pos"));
                ReadVector(a.arrow_pos, t.GetField("arrow_pos"));
            }
            if (a.type == "win_ok") a.ok_name = t.GetField("ok_name").ToString();
            if (a.type == "win_yes_no") {
                // Jump targets count from 0, unlike the Lua list: yes_goto = 2 goes to
                // g_actions[2], the third action in the script.
                a.yes_goto = t.GetField("yes_goto").ToInt();
                a.no_goto = t.GetField("no_goto").ToInt();
                a.yes_name = t.GetField("yes_name").ToString();
                a.no_name = t.GetField("no_name").ToString();
            }
        }
        g_count = count;
    } catch (const Lua::Error&) {
        LogBroken(name, "unreadable actions");
        g_count = 0;
        return false;
    }
    return true;
}

// The content and the buttons become children of the window and move with it; the arrow is a node
// of its own with its own position and effect.
void ShowWindow(const ReelAction& a) {
    NodeFactory& factory = NodeFactory::Instance();
    g_content = factory.CreateNode(a.data);
    g_window = factory.CreateNode(a.win_node);
    g_window->AddChild(g_content, false);
    g_ok.reset();
    g_yes.reset();
    g_no.reset();
    if (a.type == "win_ok") {
        g_ok = CreateButton(a.ok_name);
        // The OK button ends only an event wait (-2), because A30_Continue leaves other waits
        // alone.
        BindClick(g_ok, [](Gui::Button*) { A30_Continue(); });
        if (g_ok) g_window->AddChild(g_ok, false);
    } else if (a.type == "win_yes_no") {
        g_yes = CreateButton(a.yes_name);
        g_no = CreateButton(a.no_name);
        BindClick(g_yes, A30_OnYes);
        BindClick(g_no, A30_OnNo);
        if (g_yes) g_window->AddChild(g_yes, false);
        if (g_no) g_window->AddChild(g_no, false);
    }
    g_window->SetPosition(a.pos.x, a.pos.y, true);
    StartWindowFx(g_window, "a30_win_app");
    g_arrow = factory.CreateNode(a.arrow_name);
    g_arrow->SetPosition(a.arrow_pos.x, a.arrow_pos.y, true);
    StartWindowFx(g_arrow, "a30_arrow_app");
    // Only a new window restarts the guard time; other actions leave it running on.
    g_guard_elapsed = 0;
    g_window_told = false;
    PlaySound("m_reel", -1000);
}

// Unknown commands do nothing.
void MapCommand(const std::string& command) {
    if (command == "show_all") {
        A3_ShowButtons();
    } else if (command == "hide_all") {
        A3_HideButtons();
    } else if (command == "fast_show_all") {
        A3_ShowAllNow();
    } else if (command == "fast_hide_all") {
        A3_HideAllNow();
    } else if (command == "fast_hide_buy") {
        A3_HideGroupNow("buy");
    }
}

// The name window asks for the new player's name and then the play style;
// the play-style window continues the reel when it closes.
void NewPlayerDefault(const ReelAction&) { A16_Open(0); }

// The runner's own handlers, by type.
const std::map<std::string, ReelActionHandler>& OwnHandlers() {
    static const std::map<std::string, ReelActionHandler> handlers = {
        {"a3_forb", [](const ReelAction& a) { MapAllowedButton = a.data; }},
        {"a3_int", [](const ReelAction& a) { MapCommand(a.data); }},
        {"run_minigame", [](const ReelAction& a) { CurrentProfile.run_minigame = a.data; }},
        {"save_point", [](const ReelAction& a) { CurrentProfile.save_point = a.data; }},
        {"run_point", [](const ReelAction& a) { ApplySavePoint(a.data); }},
        {"edip_quest", [](const ReelAction& a) { CityGuide.RunQuest(a.data); }},
        {"man_quest",
         [](const ReelAction& a) {
             CityMen.AddQuestToMan(a.man_name, a.data, 101);
             CityMen.RestartLiveMan(a.man_name);
         }},
        {"new_player", NewPlayerDefault},
        {"win_empty", ShowWindow},
        {"win_ok", ShowWindow},
        {"win_yes_no", ShowWindow},
    };
    return handlers;
}

// Touches only a wait of -2. Pressing Yes in a window with a timed wait records the answer, but
// the window still stays for its full time.
void EndWait() {
    if (g_running && g_index < g_count && Current().wait == -2) Current().wait = 0;
}

// What a step's event names beside its action: the button that answers its
// window, or the one map element it lets through; "-" for none.
std::string StepArgument(const ReelAction& action) {
    std::string argument;
    if (action.type == "win_ok") argument = action.ok_name;
    if (action.type == "win_yes_no") argument = action.yes_name;
    if (action.type == "a3_forb") argument = action.data;
    return argument.empty() ? "-" : argument;
}

}  // namespace

void SetReelActionHandler(const std::string& type, const ReelActionHandler& handler) {
    if (handler) {
        // Takes effect the next time an action of this type runs, since the handler is looked up
        // for each action.
        Replaced()[type] = handler;
    } else {
        Replaced().erase(type);
    }
}

// The map state must be set before A30_Load, which runs the first action at once: an a3_forb
// action then replaces "all", and an empty or broken reel is finished, and the state undone,
// before this returns.
void A30_Start(const std::string& name) {
    ScreenOn(Screen::kReel);
    PendingReelSet = false;
    CityMap.DisableInteraction();
    // The key set outlives the reel, so the check keeps later starts from adding the button twice.
    if (!ReelClickKeys.Has(HGEK_LBUTTON)) ReelClickKeys.Add(HGEK_LBUTTON);
    MapReelRunning = true;
    MapAllowedButton = "all";
    A30_Load(name);
}

void A30_Load(const std::string& name) {
    g_running = true;
    g_name = name;
    g_index = 0;
    g_window.reset();
    g_arrow.reset();
    if (!ReadReel(name) || g_count == 0) {
        A30_Finish();
        return;
    }
    A30_RunAction();
}

// The wait, closing and answer state is cleared before the handler runs, so nothing from the
// previous action carries over.
void A30_RunAction() {
    g_wait_elapsed = 0;
    g_window_closing = false;
    g_answer = -1;
    // A copy, so the handler's argument stays unchanged even if the handler loads another reel
    // into the array.
    const ReelAction action = Current();
    TellEvent(Event::kReelStep, {g_name, std::to_string(g_index), action.type, std::to_string(action.wait),
                                 StepArgument(action)});
    auto replaced = Replaced().find(action.type);
    if (replaced != Replaced().end()) {
        replaced->second(action);
        return;
    }
    // An action of unknown type has no effect of its own; it only waits its time and the reel goes
    // on.
    auto own = OwnHandlers().find(action.type);
    if (own != OwnHandlers().end()) own->second(action);
}

void A30_Step() {
    if (!g_running || !IsScreenActive(Screen::kReel) || g_index >= g_count) return;
    ReelAction& a = Current();
    // Negative waits stand still here until A30_Input or EndWait turns them into 0, which the next
    // step passes at once.
    if (a.wait < 0) return;
    g_wait_elapsed += GetFrameDeltaMs();
    if (g_wait_elapsed < a.wait) return;
    if (IsWindowType(a.type)) {
        // A window closes over several frames: the first pass starts the effects, and later passes
        // return until the window's effect is done. Only then does the reel move on.
        if (!g_window_closing) {
            g_window_closing = true;
            StartWindowFx(g_window, "a30_win_dis");
            StartWindowFx(g_arrow, "a30_arrow_dis");
            return;
        }
        if (!WindowFxDone(g_window)) return;
    }
    const int next = g_answer == 0 ? a.yes_goto : g_answer == 1 ? a.no_goto : g_index + 1;
    // A jump out of range ends the reel just like passing the last action: with 5 actions, both 5
    // and -1 finish it.
    if (next < 0 || next >= g_count) {
        A30_Finish();
        return;
    }
    g_index = next;
    A30_RunAction();
}

void A30_Input() {
    if (!g_running || g_index >= g_count) return;
    ReelAction& a = Current();
    if (a.wait == -1) {
        g_guard_elapsed += GetFrameDeltaMs();
        if (g_guard_elapsed > kClickGuardMs &&
            (ReelClickKeys.WasReleased() || KeyEscape.WasReleased() || KeyEnter.WasReleased())) {
            // Only marks the wait as over; A30_Step does the closing. If Enter also clicks OK
            // below, A30_Continue finds 0 instead of -2 and changes nothing.
            a.wait = 0;
        }
    }
    // Told once per window, when it has finished appearing and is not yet closing.
    if (IsWindowType(a.type) && g_window && !g_window_told && !g_window_closing && WindowFxDone(g_window)) {
        g_window_told = true;
        // A click anywhere ends a click wait: the player's is on the note.
        TellPlace("reel_note", SceneRect{a.pos.x - 1, a.pos.y - 1, a.pos.x + 1, a.pos.y + 1}, g_window.get());
        TellWindowOpen(Screen::kReel);
    }
    if (a.type == "win_ok" && g_ok) {
        if (KeyEnter.WasReleased()) {
            g_ok->Click();
            return;
        }
        g_ok->HandleMouse();
    } else if (a.type == "win_yes_no") {
        // Enter stands for Yes; No can be chosen only with the mouse.
        if (KeyEnter.WasReleased() && g_yes) {
            g_yes->Click();
            return;
        }
        if (g_yes) g_yes->HandleMouse();
        if (g_no) g_no->HandleMouse();
    }
}

void A30_Update() { A30_Step(); }

void A30_Render() {
    // g_window keeps the last window after its action has ended, so the type check is what stops
    // it from being drawn during later actions.
    if (!g_running || g_index >= g_count || !IsWindowType(Current().type)) return;
    if (g_window) UpdateAndRenderNode(g_window);
    if (g_arrow) UpdateAndRenderNode(g_arrow);
}

void A30_Continue() { EndWait(); }

// Only stores the answer; A30_Step reads it after the window has closed and picks the jump.
void A30_OnYes(Gui::Button*) {
    g_answer = 0;
    EndWait();
}

void A30_OnNo(Gui::Button*) {
    g_answer = 1;
    EndWait();
}

// Undoes what A30_Start set on the map. The name, index and count stay readable afterwards.
void A30_Finish() {
    g_running = false;
    ScreenOff(Screen::kReel);
    CityMap.EnableInteraction();
    MapReelRunning = false;
    MapAllowedButton.clear();
    MapScreenCovered = false;
    A3_StartMiniGameCountdown(true);
    // After the firstbuild reel the guide's quest is left as it is; other reels stop it and let
    // the guide choose the next.
    if (g_name != "firstbuild") {
        CityGuide.StopQuest();
        CityGuide.ChooseNext();
    }
}

// The reel still counts as running, but A30_Step does not advance while the screen is off.
void A30_Close() { ScreenOff(Screen::kReel); }

bool A30Running() { return g_running; }
const std::string& A30ReelName() { return g_name; }
int A30ActionIndex() { return g_index; }
int A30ActionCount() { return g_count; }
// An index outside 0 to 99 gives entry 0, so the reference is always valid. Entries past the
// reel's count can hold data from an earlier reel.
const ReelAction& A30Action(int index) { return g_actions[index < 0 || index >= kMaxReelActions ? 0 : index]; }
bool A30WindowShown() { return g_running && g_index < g_count && IsWindowType(Current().type) && g_window != nullptr; }
bool A30WindowClosing() { return g_window_closing; }
NodePtr A30Window() { return g_window; }
NodePtr A30Arrow() { return g_arrow; }

}  // namespace game
