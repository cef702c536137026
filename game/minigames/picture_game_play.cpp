// The picture screen's frame of play: the tip, the board, the panel
// buttons, the play time and the help charge; then the win and its timed
// stages, and leaving for the map. Time counts only in frames of play: not
// while the dialog covers the screen, the tip is up, a transition runs, or
// after the win.
#include <algorithm>

#include <boost/format.hpp>

#include "engine/tern_core.h"
#include "engine/tern_fx.h"
#include "engine/tern_log.h"
#include "engine/tern_log_level.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_sound.h"
#include "game/city/save_points.h"
#include "game/level/level_flow.h"
#include "game/minigames/picture_game.h"
#include "game/profiles/game_options.h"
#include "game/profiles/gameplay_log.h"
#include "game/profiles/player_profile.h"
#include "game/profiles/profile_file.h"
#include "game/shell/game_events.h"
#include "game/shell/key_sets.h"
#include "game/shell/transitions.h"

namespace game {

using namespace tern_engine;

namespace {

const int kConfirmMode = 10;

std::string TwoDigits(int n) { return (boost::format(n < 10 ? "0%1%" : "%1%") % n).str(); }

// What now takes a click.
void TellReady(const char* what) { TellEvent(Event::kPicture, {what}); }

}  // namespace

void PictureGameModule::Input() {
    if (!active || refused || MiniGameCovered || IsTransitionRunning()) return;
    if (finished) {
        RunWinStages();
        return;
    }
    if (help_used) return;
    if (tip_shown) {
        if (KeyGoOn.WasReleased() || KeyEscape.WasReleased()) {
            tip->StartFX("p_tip_dis");
            tip_shown = false;
            TellReady("tip_closed");
        }
        return;
    }
    if (Playable()) PictureBoard.Input();
    if (panels_shown && !part_taken && !finished) {
        if (KeyEscape.WasReleased()) {
            OpenConfirmWindow(kConfirmMode, 0);
            return;
        }
        if (menu_button) menu_button->HandleMouse();
        if (tip_button) tip_button->HandleMouse();
        if (help.ready && help.button) help.button->HandleMouse();
    }
    // A win, the help or the dialog from this frame's clicks ends play here.
    if (finished || help_used || MiniGameCovered || tip_shown) return;
    play_time_ms += GetFrameDeltaMs();
    ChargeHelp();
}

void PictureGameModule::ChargeHelp() {
    if (help.ready) return;
    help.elapsed_ms += GetFrameDeltaMs();
    if (help.duration_ms <= 0) {
        // No charge time: the help is ready at once, its bar full.
        help.percent = 100;
        help.bar_width = help.full_width;
    } else {
        help.percent = static_cast<float>(help.elapsed_ms) * 100.0f / help.duration_ms;
        help.bar_width = static_cast<int>(help.full_width * help.percent * 0.01f);
        help.bar_width = std::max(2, std::min(help.bar_width, help.full_width));
    }
    const float* r = help.bar_rect;
    help.bar->GetSprite().SetTextureRect(r[0], r[1], static_cast<float>(help.bar_width), r[3], true);
    if (help.elapsed_ms < help.duration_ms) return;
    help.ready = true;
    if (help.button) help.button->SetVisible(true);
    help.bar_back->SetVisible(false);
    help.bar->SetVisible(false);
    effect_pool.AddByName("p_int_help_ready", "p_int_help_ready");
    PlaySound("w_int_hint_active", -1000);
    TellReady("help_ready");
}

void PictureGameModule::OnMenuButton(Gui::Button*) { OpenConfirmWindow(kConfirmMode, 0); }

void PictureGameModule::OnHelpButton(Gui::Button*) {
    help_used = true;
    if (Playable()) PictureBoard.Solve();
    WriteGameplayLog("- solve");
}

void PictureGameModule::Win() {
    finished = true;
    win_stage = 0;
    stage_timer.Start(10);
    const int music = GameOptions.music_volume;
    if (music > 0 && GameOptions.sound_volume > 0) DuckSoundVolume("music_minigame", music / 3, 100, 5000);
    PlaySound("p_finish", -1000);
    TellReady("won");
    // The picture is kept as cleared when the player leaves its win stages;
    // a close request before then keeps it at once.
    HoldWin([variant = variant_name] { KeepClearedPicture(variant); });
    const int s = play_time_ms / 1000;
    WriteGameplayLog((boost::format("========== MINIGAME CRASH WIN - %1%, TIME = %2%:%3% ==========") % variant_name %
                      TwoDigits(s / 60) % TwoDigits(s % 60))
                         .str());
}

void PictureGameModule::RunWinStages() {
    if (win_stage == 0 && stage_timer.Update()) {
        win_stage = 1;
        stage_timer.Start(1000);
        HidePanels();
        if (Playable()) PictureBoard.StartCompletion();
    }
    if (win_stage == 1 && stage_timer.Update()) {
        win_stage = 2;
        stage_timer.Start(3000);
        win_text->StartFX("p_win_text");
    }
    if (win_stage == 2 && stage_timer.Update()) {
        win_stage = 3;
        continue_text->StartFX("p_win_continue");
        TellReady("continue_shown");
    }
    if (win_stage == 3 && KeyGoOn.WasReleased()) {
        if (!hero_mode) {
            Exit();
            return;
        }
        EnterHeroStage();
    }
    if (win_stage == 4 && stage_timer.Update()) win_stage = 5;
    if (win_stage == 5 && KeyGoOn.WasReleased()) win_stage = 6;
    if (win_stage == 6) LeaveHeroStage();
    if (win_stage == 7 && stage_timer.Update()) Exit();
}

void PictureGameModule::EnterHeroStage() {
    win_stage = 4;
    stage_timer.Start(4000);
    hero_figure = NodeFactory::Instance().CreateNode("p_heromode_athena_app");
    effect_pool.AddByName("p_heromode_athena_app_fx", "");
    PlaySound("hero_app", -1000);
    hero_cloud->StartFX("a18_heromode_cloud_app");
    hero_window->StartFX("a18_heromode_win_app");
    continue_text->StartFX("p_win_continue_dis");
    if (PictureBoard.full) PictureBoard.full->StartFX("p_heromode_full_dis");
}

void PictureGameModule::LeaveHeroStage() {
    win_stage = 7;
    stage_timer.Start(3000);
    hero_figure = NodeFactory::Instance().CreateNode("p_heromode_athena_dis");
    effect_pool.AddByName("p_heromode_athena_dis_fx", "");
    PlaySound("hero_dis", -1000);
    hero_cloud->StartFX("a18_heromode_cloud_dis");
    hero_window->StartFX("a18_heromode_win_dis");
}

void PictureGameModule::Exit() {
    if (!RecordHeldWin()) KeepClearedPicture(variant_name);
    StartTransition(Transition::kPictureGameToMap);
}

void KeepClearedPicture(const std::string& variant) {
    CurrentProfile.run_minigame.clear();
    ApplySavePoint(MiniGameSavePoint(variant));
    // The cleared picture is kept, so a restart does not offer it again.
    SaveProfile();
}

}  // namespace game
