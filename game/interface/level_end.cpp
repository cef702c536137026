// The ends of a level. A won level shows its message, slides the panels
// out, lets the board vanish, pays its prizes and hands over to the results
// window (or, in crash, castle and puzzle levels, straight to the next
// screen); a lost level shows its message, slides the panels out and opens
// the level-failed window.
#include <algorithm>

#include "engine/tern_log.h"
#include "engine/tern_log_level.h"
#include "engine/tern_lua.h"
#include "engine/tern_sound.h"
#include "game/interface/board_links.h"
#include "game/interface/hero_panel.h"
#include "game/interface/level_interface.h"
#include "game/interface/level_stats.h"
#include "game/interface/lua_guard.h"
#include "game/interface/results_window_link.h"
#include "game/interface/task_panel.h"
#include "game/interface/timer_panel.h"
#include "game/interface/view_panel.h"
#include "game/level/board.h"
#include "game/level/level_flow.h"
#include "game/profiles/game_options.h"
#include "game/profiles/game_scripts.h"
#include "game/profiles/player_profile.h"
#include "game/profiles/trophy_book.h"
#include "game/shell/game_events.h"
#include "game/shell/screen_table.h"
#include "game/shell/transitions.h"

namespace game {

using namespace tern_engine;

namespace {

const int kPrizeRows = 6;

bool ResultsVariant() {
    return !CastleFlag && (CurrentLevelMode == "normal" || CurrentLevelMode == "bonus");
}

void SlideOutAllButTimer() {
    MenuPanel.Hide();
    ViewPanel.Hide();
    UpPanel.Hide();
    TaskPanel.Hide();
    HeroPanel.Hide();
}

// The time prize over `remaining` ms; 0 when nothing remains or the
// divisor is 0.
double TimeWorth(double remaining, double divisor) { return divisor > 0 ? remaining / divisor : 0; }

}  // namespace

void LevelInterfaceModule::UpdateLevelEnd() {
    GuardLua("level end", [this] { StepLevelEnd(); });
}

void LevelInterfaceModule::StepLevelEnd() {
    if (!winning && won && IsQuiet()) BeginWin();
    if (!failing && !fail_begun && lost && !won) {
        BeginFail();
        return;
    }
    if (starting) {
        StepStart();
    } else if (failing) {
        StepFail();
    } else if (winning) {
        StepWin();
    }
}

void LevelInterfaceModule::BeginFail() {
    fail_begun = true;
    LevelInPlay = false;
    LogLevelEnded("failed");
    RestoreLevelStartTotals();
    failing = true;
    phase = 0;
    countdown.Start(1500);
    hints.HideAll();
    HeroPanel.hints.HideAll();
    TaskPanel.ResetCovers();
    BoardDeselectAll();
}

void LevelInterfaceModule::StepFail() {
    if (!countdown.Update()) return;
    if (phase == 0) {
        phase = 1;
        const std::string& mode = CurrentLevelMode;
        if (mode == "normal" || mode == "crash") messages.AddByName("nt_g_int_failed_normal");
        if (mode == "puzzle") messages.AddByName("nt_g_int_failed_puzzle");
        messages.AddByName("g_int_timer_failed");
        PlaySound("g_level_failed", -1000);
        countdown.Start(3500);
    } else if (phase == 1) {
        phase = 2;
        MenuPanel.Hide();
        ViewPanel.Hide();
        UpPanel.Hide();
        TimerPanel.BeginFailHide();
        TaskPanel.Hide();
        HeroPanel.Hide();
        Board.StartFailDisappearance();
        countdown.Start(2000);
    } else if (phase == 2) {
        failing = false;
        OpenScreen(Screen::kLevelFailed);
    }
}

void LevelInterfaceModule::BeginWin() {
    LevelInPlay = false;
    LogLevelEnded("won");
    const std::string& mode = CurrentLevelMode;
    const int zeus_help = LevelStats.zeus_help;
    if (mode == "puzzle") LevelStats.CountPuzzleWin();
    if (mode == "normal" && !CastleFlag) {
        if (TimerPanel.rank == 0) {
            LevelStats.CountRankHeroStep();
            LevelStats.AddRankHero(1);
        }
        if (zeus_help == 0) LevelStats.CountZeusNoHelpStep();
    }
    if ((mode == "crash" || mode == "bonus") && zeus_help == 0) LevelStats.CountZeusNoHelpStep();
    if (HeroPanel.slot_hero_names[0] == "zeus" && zeus_help == 0) LevelStats.AddNoZeus(1);
    if (LevelTimed && (mode == "normal" || mode == "crash")) {
        const int left = TruncToInt(TimerPanel.time_left);
        if (TimerPanel.level_time - left < left) LevelStats.CountHalfTimeWin();
    }
    CurrentProfile.supertime = 0;
    // The win sequence records the win at its end; a close request before
    // then records it at once.
    HoldWin([] {
        // Missing payout data must not keep the win from being recorded.
        if (ResultsVariant()) GuardLua("payout", [] { PayOut(); });
        WinLevel();
    });
    winning = true;
    phase = 0;
    countdown.Start(0);
    hints.HideAll();
    HeroPanel.hints.HideAll();
    TaskPanel.ResetCovers();
    BoardDeselectAll();
}

void LevelInterfaceModule::WinMusic(int delay_ms) {
    PlaySound("g_level_win", -1000);
    LevelCalls.Add([] { PlaySound("g_level_win_music", -1000); }, delay_ms);
    const int music = GameOptions.music_volume;
    if (music > 0 && GameOptions.sound_volume > 0) DuckSoundVolume(CurrentLevelMusic, music / 3, 500, 4500);
}

void LevelInterfaceModule::StepWin() {
    // A won puzzle level outside the castle ends like a castle level.
    if (ResultsVariant()) {
        if (phase == 0 && countdown.Update()) {
            phase = 1;
            messages.AddByName("nt_g_int_level_win");
            Board.StartFailDisappearance();
            WinMusic(2000);
            countdown.Start(2500);
        } else if (phase == 1 && countdown.Update()) {
            phase = 2;
            SlideOutAllButTimer();
            OpenScreen(Screen::kLevelResults);
            countdown.Start(700);
        } else if (phase == 2 && countdown.Update()) {
            phase = 3;
            RecordHeldWin();
            TimerPanel.BeginSummary();
            ResultsReady = true;
            // The results window takes a click (the count's skip) from now on.
            TellEvent(Event::kResultsCount, {"begun"});
        } else if (phase == 3 && !IsScreenActive(Screen::kLevelResults)) {
            phase = 4;
            StartTransition(TrophyBook.HasPending() ? Transition::kLevelOverToTreasures : Transition::kLevelOverToMap);
        }
        return;
    }
    if (phase == 0 && countdown.Update()) {
        phase = 1;
        messages.AddByName("nt_g_int_level_win");
        Board.StartFailDisappearance();
        WinMusic(1200);
        countdown.Start(1000);
    } else if (phase == 1 && countdown.Update()) {
        phase = 2;
        TimerPanel.BeginSummary();
        SlideOutAllButTimer();
        countdown.Start(2000);
    } else if (phase == 2 && countdown.Update()) {
        phase = 3;
        RecordHeldWin();
        StartTransition(TrophyBook.HasPending() ? Transition::kLevelOverToTreasures : CastleFlag ? Transition::kLevelEndToExtra : Transition::kLevelOverToMap);
        countdown.Start(100);
    }
}

bool KeepWonLevel() {
    LevelInterfaceModule& root = LevelInterface;
    // The tasks are done but the board has not come to rest for the win
    // sequence: the win is no less certain.
    if (LevelStarted && root.won && !root.lost && !root.winning && !root.failing) root.BeginWin();
    return RecordHeldWin();
}

void PayOut() {
    TimerPanelModule& t = TimerPanel;
    PlayerProfile& p = CurrentProfile;
    AddSaturated(p.score, t.score_pending);
    t.score_shown += t.score_pending;
    t.score_pending = 0;
    if (t.score_text) t.score_text->SetText(NumberText(t.score_shown));
    AddSaturated(p.gold, t.gold_pending);
    t.gold_shown += t.gold_pending;
    t.gold_pending = 0;
    if (t.gold_text) t.gold_text->SetText(NumberText(t.gold_shown));

    const int level_gold = t.gold_shown;
    t.result_gold = level_gold;
    int score_prize = 0;
    Lua::StackValue gi = GameScript.GetGlobal("g_interface");
    Lua::StackValue rows = gi[LevelTimed ? "score_prize_timed_k" : "score_prize_relax_k"];
    long long rest = t.score_shown;
    // A missing row ends the bands.
    for (int i = 1; i <= kPrizeRows && rows.IsTable(); ++i) {
        Lua::StackValue row = rows[i];
        if (!row.IsTable()) break;
        const long long band = row[1].ToInt();
        const double factor = row[2].ToFloat();
        if (rest > band) {
            score_prize += TruncToInt(band * factor);
            rest -= band;
        } else {
            score_prize += TruncToInt(rest * factor);
            rest = 0;
        }
        if (rest <= 0) break;
    }

    // The clock runs on through the win sequence: a negative remainder pays nothing.
    const double remaining = std::max(0.0f, t.time_left);
    const double divisor = t.bonus_time_score;
    const double worth = TimeWorth(remaining, divisor);
    // A bonus level pays its chests where the others pay their time: its
    // results have no line for time, so it pays none.
    int time_prize = LevelTimed && CurrentLevelMode != "bonus" ? TruncToInt(worth * t.bonus_time_score_d) : 0;
    // The first two levels aim their prizes at set amounts. The time prize
    // is paid as aimed; the gold per step of the summary's drain follows it
    // as a fraction, so that the count it shows ends near the prize.
    if (CurrentLevelName == "level_1_01_normal") {
        if (!LevelTimed) {
            score_prize = std::min(std::max(score_prize, 75), 125);
        } else {
            // With no time left there is nothing to pay for.
            time_prize = worth > 0 ? std::min(std::max(time_prize, 60), 100) : 0;
            if (worth > 0) t.bonus_time_score_d = time_prize / worth;
            score_prize = std::min(std::max(score_prize, 15), 25);
        }
    }
    if (CurrentLevelName == "level_1_02_normal") {
        if (!LevelTimed) {
            if (level_gold + score_prize < 650) score_prize = 650 - level_gold;
            if (level_gold + score_prize > 700) score_prize = 700 - level_gold;
        } else {
            const int sum = time_prize + score_prize + level_gold;
            int combined = -1;
            if (sum < 650) combined = 650 - level_gold;
            if ((combined >= 0 ? combined + level_gold : sum) > 700) combined = 700 - level_gold;
            if (combined >= 0) {
                score_prize = combined / 3;
                time_prize = worth > 0 ? combined - combined / 3 : 0;
            }
            if (worth > 0) t.bonus_time_score_d = time_prize / worth;
        }
    }
    t.result_score_gold = score_prize;
    AddSaturated(p.gold, score_prize);
    t.result_time_gold = time_prize;
    AddSaturated(p.gold, t.result_time_gold);
    t.result_chest_gold = 0;
    if (CurrentLevelMode == "bonus") {
        t.result_chest_gold = gi["chest_prize_k"].ToInt() * LevelStats.bonuslevel_chests;
        AddSaturated(p.gold, t.result_chest_gold);
    }
    t.result_total = t.result_chest_gold + t.result_time_gold + score_prize + level_gold;
    if (LevelCheated) {
        p.gold = LevelStartProfile.gold;
        AddSaturated(p.gold, LevelGold);
        t.result_total = LevelGold;
    }
}

}  // namespace game
