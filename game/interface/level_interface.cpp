/*
 * Runs the interface of a level from loading to closing. LoadLayout clears the state and builds
 * the panels, BeginLevel starts the level, and ShowStartBanner sets the phase and countdown that
 * StepStart works through until LevelInPlay turns true. The start, win and fail sequences share
 * one phase and one countdown, so only one of them can run at a time. Panels built early by
 * LoadLayoutPartAhead are taken over by LoadLayout if the level's key still matches. Clear puts
 * the state back to that of no level.
 */
#include "game/interface/level_interface.h"

#include <boost/format.hpp>

#include "engine/tern_log.h"
#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_sound.h"
#include "game/interface/hero_panel.h"
#include "game/interface/level_stats.h"
#include "game/interface/lua_guard.h"
#include "game/interface/task_panel.h"
#include "game/interface/timer_panel.h"
#include "game/interface/tip_queue.h"
#include "game/interface/view_panel.h"
#include "game/level/board.h"
#include "game/level/level_flow.h"
#include "game/profiles/game_options.h"
#include "game/profiles/player_profile.h"
#include "game/shell/screen_table.h"

namespace game {

using namespace tern_engine;

LevelInterfaceModule LevelInterface;
// When set, PayOut drops the prizes: the gold becomes the level-start amount plus LevelGold.
bool LevelCheated = false;

// Castle play lists hints only for normal and puzzle, so a castle crash or bonus level gives an
// empty name and LoadLayoutPart leaves the hint set empty.
std::string HintListName() {
    const std::string& mode = CurrentLevelMode;
    if (!CastleFlag) {
        if (mode == "normal") return LevelTimed ? "g_interface_normal_timed" : "g_interface_normal_relax";
        if (mode == "bonus") return "g_interface_bonus";
        if (mode == "puzzle") return "g_interface_puzzle";
        if (mode == "crash") return LevelTimed ? "g_interface_crash_timed" : "g_interface_crash_relax";
        return std::string();
    }
    if (mode == "normal") return LevelTimed ? "g_interface_castle_normal_timed" : "g_interface_castle_normal_relax";
    if (mode == "puzzle") return "g_interface_castle_puzzle";
    return std::string();
}

namespace {

template <typename Load>
void Guarded(const char* panel, Load load) {
    GuardLua(panel, load);
}

void QueueSound(const char* name, int delay_ms) {
    // The closure owns a copy of the name, because it runs after this call has returned.
    const std::string sound = name;
    LevelCalls.Add([sound] { PlaySound(sound, -1000); }, delay_ms);
}

}  // namespace

LevelInterfaceModule::LayoutKey LevelInterfaceModule::KeyOf(bool timed) {
    const PlayerProfile& p = CurrentProfile;
    return LayoutKey{CurrentLevelName, CurrentLevelMode, timed, CastleFlag,
                     {CastleLevelIndex, p.chapter, p.level_common, p.supertime}};
}

void LevelInterfaceModule::LoadLayoutPart(int part) {
    switch (part) {
        case 0: Guarded("menu panel", [] { MenuPanel.Load(); }); break;
        case 1: Guarded("view window", [] { ViewPanel.Load(); }); break;
        case 2: Guarded("upper panel", [] { UpPanel.Load(); }); break;
        case 3: Guarded("timer panel", [] { TimerPanel.Load(); }); break;
        case 4: Guarded("heroes panel", [] { HeroPanel.LoadLevelHeroes(); }); break;
        case 5: {
            // A fresh set goes in first, so that a mode without a list does not keep the last
            // level's hints.
            hints = CoverNodeSet();
            const std::string list = HintListName();
            if (!list.empty()) Guarded("hover hints", [this, &list] { hints.LoadManager(list); });
            break;
        }
        default: break;
    }
}

bool LevelInterfaceModule::LoadLayout() {
    won = lost = starting = winning = failing = false;
    fail_begun = false;
    level_begun = false;
    phase = 0;
    countdown.Reset();
    effects.Reset(kEffectsLayer);
    // With four parts ahead and an equal key, loading resumes at part 4, the heroes panel; a
    // different key starts again from 0. Zeroing parts_ahead_ next makes a second load build
    // everything anew.
    const int kept = ahead_key_ == KeyOf(LevelTimed) ? parts_ahead_ : 0;
    parts_ahead_ = 0;
    for (int part = kept; part < kLayoutParts; ++part) LoadLayoutPart(part);
    LevelStats.Reset();
    return true;
}

bool LevelInterfaceModule::LoadLayoutPartAhead() {
    if (IsScreenActive(Screen::kLevel) || !IsBoardMode(CurrentLevelMode)) return false;
    // Timed play is the player's until the level starts and takes it.
    const LayoutKey key = KeyOf(CurrentProfile.is_time);
    if (!(ahead_key_ == key)) {
        ahead_key_ = key;
        parts_ahead_ = 0;
    }
    if (parts_ahead_ >= kLayoutParts) return false;
    // Loading reads LevelTimed, as HintListName does, so it holds the key's value during the load
    // and is put back afterwards.
    const bool timed = LevelTimed;
    LevelTimed = key.timed;
    // The part counts as built before it loads, so one that fails is not tried again while the key
    // stays the same.
    LoadLayoutPart(parts_ahead_++);
    LevelTimed = timed;
    return parts_ahead_ < kLayoutParts;
}

void LevelInterfaceModule::BeginLevel() {
    // A castle level is begun by its start and again when its screen opens
    // with music; the banner shows once.
    if (level_begun) return;
    level_begun = true;
    FillLevelWindowLink();
    if (CastleFlag) {
        ShowStartBanner();
        return;
    }
    // Phase 0 matches no step of StepStart, so the level waits until ShowStartBanner sets phase 1.
    LevelInPlay = false;
    starting = true;
    phase = 0;
    OpenScreen(Screen::kLevelStart);
}

void LevelInterfaceModule::ShowStartBanner() {
    LevelInPlay = false;
    starting = true;
    phase = 1;
    if (!CastleFlag) {
        // Play begins about 100 + 1700 = 1800 after the banner here, against 500 + 1700 = 2200 in
        // the castle; the last queued sounds, at 1300 and 1200, fall before that.
        countdown.Start(100);
        const int music = GameOptions.music_volume;
        if (music > 0) {
            // A volume of 60 gives 30, but 1 halves to 0 in integers and takes 3 instead.
            const int percent = music / 2 != 0 ? music / 2 : 3;
            DuckSoundVolume(CurrentLevelMusic, percent, 300, 1800);
        }
        QueueSound("g_start_go", 1300);
        effects.AddByName("nt_g_int_level_start_go", "");
        QueueSound("g_start_start", 250);
        return;
    }
    countdown.Start(500);
    const char* title = CurrentLevelMode == "puzzle" ? "nt_g_int_level_start_castle_puzzle"
                                                     : "nt_g_int_level_start_castle_normal";
    std::shared_ptr<TextNode> text = CreateTextNode(title);
    QueueSound("g_start_go", 1200);
    effects.AddNode(text, "");
    effects.AddByName("nt_g_int_level_start_go_castle", "");
    QueueSound("g_start_start", 50);
}

// Input and Render both ask this, so hints are drawn under the same condition as they are updated.
// won and lost hide them as soon as they are set, before the end sequence begins.
bool LevelInterfaceModule::HintsShown() const { return !starting && !won && !lost && !ViewPanel.open; }

void LevelInterfaceModule::Input() {
    // One guard spans the whole chain, so an error thrown in one panel also costs the later panels
    // and the hints their input in this call.
    GuardLua("level input", [this] { DispatchInput(); });
}

void LevelInterfaceModule::DispatchInput() {
    MenuPanel.Input();
    ViewPanel.Input();
    TimerPanel.Input();
    TaskPanel.Input();
    HeroPanel.Input();
    if (HintsShown()) hints.Update();
}

void LevelInterfaceModule::Update() {
    GuardLua("tasks panel", [] { TaskPanel.Update(); });
    GuardLua("timer panel", [] { TimerPanel.Update(); });
    LevelStats.Update();
    HeroPanel.Update();
}

void LevelInterfaceModule::Render() {
    MenuPanel.Render();
    ViewPanel.Render();
    UpPanel.Render();
    TimerPanel.Render();
    TaskPanel.Render();
    HeroPanel.Render();
    effects.Render();
    messages.Render();
    if (HintsShown()) hints.Render();
}

void LevelInterfaceModule::ShowPanels() {
    MenuPanel.Show();
    ViewPanel.Show();
    UpPanel.Show();
    TimerPanel.Show();
    TaskPanel.Show();
    HeroPanel.Show();
}

void LevelInterfaceModule::HidePanels() {
    MenuPanel.Hide();
    ViewPanel.Hide();
    UpPanel.Hide();
    TimerPanel.Hide();
    TaskPanel.Hide();
    HeroPanel.Hide();
}

// StepLevelEnd holds a win back until this is true, while a failure does not wait for it.
// LevelStats.Update clears field_ready, so the answer is false until the board has marked itself
// at rest again in that frame.
bool LevelInterfaceModule::IsQuiet() const {
    if (!LevelStats.field_ready) return false;
    for (bool used : TimerPanel.time_fly_used) {
        if (used) return false;
    }
    if (TimerPanel.time_adding) return false;
    for (bool used : TimerPanel.gold_fly_used) {
        if (used) return false;
    }
    if (TaskPanel.IsCompleting()) return false;
    if (HeroPanel.IsChipFlying() || HeroPanel.IsHeroBusy()) return false;
    if (TipWindow.is_open()) return false;
    return TipQueue.count <= 0;
}

bool LevelInterfaceModule::IsFieldReady() const { return LevelStats.field_ready && !HeroPanel.IsHeroBusy(); }

void LevelInterfaceModule::StepStart() {
    if (phase == 1 && countdown.Update()) {
        phase = 2;
        countdown.Start(1700);
        MenuPanel.Show();
        ViewPanel.Show();
        UpPanel.Show();
        // The timer has its own entry for the start, so ShowPanels cannot stand in for these
        // calls.
        TimerPanel.ShowAtStart();
        TaskPanel.Show();
        HeroPanel.Show();
        Board.StartAppearance();
        BoardVisible = true;
    } else if (phase == 2 && countdown.Update()) {
        // Play opens only after the panels and the board have had their 1700 to come in; dropping
        // starting also lets the hints show.
        starting = false;
        LevelInPlay = true;
        LogLevelBegun();
    }
}

void LevelInterfaceModule::Clear() {
    // A level that closed is neither begun nor won nor lost any more, and
    // the panels it cleared are built for none.
    parts_ahead_ = 0;
    // The same flags as in LoadLayout. That one resets effects but not messages, so the win and
    // fail messages are emptied here.
    won = lost = starting = winning = failing = false;
    fail_begun = false;
    level_begun = false;
    phase = 0;
    countdown.Reset();
    HeroPanel.Clear();
    messages.Clear();
    effects.Clear();
}

}  // namespace game
