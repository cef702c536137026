// The end of a hidden-object level. When every hidden is done the hero's
// medal waits in the scene; clicked, it flies to its frame, a continue text
// waits for a click (or a long timeout), the medal rises and the new-hero
// window takes over and records the win. The last chapter ends instead with
// the final win: the win is recorded at once, the game is marked as ending
// and the final comic follows. Input is off while something moves and on
// while a continue text waits, so a click can only skip a wait.
#include <boost/format.hpp>

#include "engine/tern_fx.h"
#include "engine/tern_sound.h"
#include "game/interface/tip_queue.h"
#include "game/level/level_flow.h"
#include "game/minigames/hidden_object_game.h"
#include "game/profiles/gameplay_log.h"
#include "game/profiles/player_profile.h"
#include "game/profiles/profile_file.h"
#include "game/shell/transitions.h"

namespace game {

using namespace tern_engine;

namespace {

const int kContinueWaitMs = 150000;
const int kMedalRiseMs = 1400;
const int kFinalTextsMs = 3000;
const int kFinalContinueWaitMs = 1000000;

void WriteWinLine(const std::string& hero, int play_time_ms) {
    WriteGameplayLog(
        (boost::format("========== ISPY WIN - %1% (time = %2%) ==========") % hero % MinutesSeconds(play_time_ms)).str());
}

}  // namespace

void HiddenObjectGameModule::EndPlay() {
    if (CurrentProfile.chapter == kLastChapter) {
        FinalWin();
        return;
    }
    ShowMedalPlace();
}

// A won scene has nothing left to teach: the tutorial's tips, which wait
// for the moves they show, would stand over the medal or the final words.
void HiddenObjectGameModule::EndTutorial() {
    if (!tutorial_active) return;
    tutorial_active = false;
    tutorial_timer_running = false;
    tutorial_waiting_tip = false;
    if (TipWindow.is_open()) TipWindow.close();
}

void HiddenObjectGameModule::ShowMedalPlace() {
    EndTutorial();
    medal_place_shown = true;
    medal_place->SetVisible(true);
    medal_place->StartFX("w_med_spy_app");
    medal_place_arrow->SetVisible(true);
    medal_place_arrow->StartFX("w_med_arrow_app");
    // The hint's hover text goes: nothing but the medal reacts now.
    RefreshCoverTexts();
    TellStep("medal_waits", hero_name);
}

void HiddenObjectGameModule::TakeMedal() {
    const hgeVector from = medal_place->GetPosition();
    const hgeVector to = medal_main->GetPosition();
    medal->StartFX("w_med_fly_" + hero_name);
    if (medal->GetFX()) medal->GetFX()->Restart(from.x, from.y, to.x, to.y);
    for (const NodePtr& node : {medal_place, medal_place_arrow, medal_continue_text, medal_main}) {
        node->StartFX("noalpha");
    }
    medal_pool.AddByNameMoving("w_med_fly_trail", "w_med_fly_" + hero_name + "_trail", from.x, from.y, to.x, to.y);
    medal_running = true;
    medal_step = 0;
    continue_shown = false;
    LevelInPlay = false;
    LogLevelEnded("won");
    // The hero-open window records the win once the medal has flown; a
    // close request before then records it at once.
    HoldWin([hero = hero_name] { WinOpeningHero(hero); });
    PlaySound("w_med_spy", -1000);
    WriteWinLine(hero_name, play_time_ms);
}

void HiddenObjectGameModule::FinalWin() {
    EndTutorial();
    final_win_text->StartFX("w_vfinal_win");
    final_continue_text->StartFX("noalpha");
    final_running = true;
    final_timer.Start(kFinalTextsMs);
    final_step = 0;
    continue_shown = false;
    LevelInPlay = false;
    LogLevelEnded("won");
    WinLevel();
    CurrentProfile.level_common = 0;
    CurrentProfile.chapter = kLastChapter;
    CurrentProfile.is_game_ending = true;
    // WinLevel has saved the player before these values: save again, so a
    // crash before the player leaves does not lose the finished game.
    SaveProfile();
    PlaySound("g_level_win_music", -1000);
    PlayMusic("music_ispy_final_2", -1000, -1000);
    WriteWinLine(hero_name, play_time_ms);
}

void HiddenObjectGameModule::UpdateMedal() {
    if (!medal_running) return;
    // A medal without its flight lands at once rather than never.
    if (medal_step == 0 && (!medal->GetFX() || medal->GetFX()->IsFinished())) {
        medal_step = 1;
        medal_continue_text->StartFX("w_med_continue_app");
        medal_main->StartFX("nofx");
        medal->StartFX("nofx");
        medal->SetPosition(0, 0, false);
        if (medal->GetParent() != medal_main.get()) medal_main->AddChild(medal, false);
        ui_pool.AddByName("w_med_fly_blast", "");
        medal_timer.Start(kContinueWaitMs);
        LevelInPlay = true;
        continue_shown = true;
        TellStep("continue_shown", hero_name);
    }
    if (medal_step == 1 && medal_timer.Update()) {
        medal_step = 2;
        medal_main->StartFX("w_med_up");
        medal_continue_text->StartFX("w_med_continue_dis");
        medal_timer.Start(kMedalRiseMs);
        LevelInPlay = false;
        continue_shown = false;
        PlaySound("w_med_flyup", -1000);
    }
    if (medal_step == 2 && medal_timer.Update()) {
        medal_step = 3;
        StartTransition(Transition::kHiddenObjectToHeroOpen);
    }
}

void HiddenObjectGameModule::UpdateFinal() {
    if (!final_running) return;
    if (final_step == 0 && final_timer.Update()) {
        final_step = 1;
        final_continue_text->StartFX("w_vfinal_continue");
        final_timer.Start(kFinalContinueWaitMs);
        LevelInPlay = true;
        continue_shown = true;
        TellStep("continue_shown", hero_name);
    }
    if (final_step == 1 && final_timer.Update()) {
        final_step = 2;
        StartTransition(Transition::kHiddenObjectToFinalComic);
    }
}

}  // namespace game
