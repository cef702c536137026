// Building the timer panel for the level's mode and layout, and the panel's
// slides, rank plate and debug chords.
#include <boost/format.hpp>
#include <cmath>
#include <climits>

#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "game/interface/level_stats.h"
#include "game/interface/timer_panel.h"
#include "game/interface/view_panel.h"
#include "game/level/level_flow.h"
#include "game/profiles/game_scripts.h"
#include "game/profiles/player_profile.h"
#include "game/shell/key_sets.h"
#include "game/shell/random_geometry.h"
#include "game/shell/text_format.h"

namespace game {

using namespace tern_engine;

// Construction only sets defaults and binds the alias references to their fields. The nodes stay
// null until Load, which is why Show, Hide and RefreshRank check before using them.
TimerPanelModule TimerPanel;

namespace {

NodePtr Make(const std::string& name) { return NodeFactory::Instance().CreateNode(name); }

void Fx(const NodePtr& node, const char* fx) {
    if (node) node->StartFX(fx);
}

// Accepts a null node, so LoadNumbers can switch plates without testing each one.
void SetShown(const NodePtr& node, bool on) {
    if (node) node->SetVisible(on);
}

hgeVector Vec(const Lua::StackValue& table, const char* key) {
    hgeVector v;
    Lua::ReadVector(v, table[key]);
    return v;
}

// The order must match the PrizeText enum, because LoadNodes stores the text of key i in
// prize_texts[i] and RiseText picks it by enum value: index 8 is gold_task here and kGoldTask
// there. A new text needs an entry at the same place in both, and a larger kPrizeTexts.
const char* const kPrizeTextKeys[TimerPanelModule::kPrizeTexts] = {
    "score_famefield", "score_task",  "score_box",   "score_monolith", "score_bonustime", "coins_task",
    "coins_box",       "coins_monolith", "gold_task", "gold_box",      "gold_monolith",   "man_task",
    "time_task",       "time_box",    "time_monolith", "combo",
};

}  // namespace

std::string NumberText(int n) { return FormatText("%1%", {std::to_string(n)}); }

int TruncToInt(double v) {
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(v);
}

// The nodes must come first: LoadNumbers sets texts, visibility and positions on them, and marks
// the panel loaded. The result is true in every case that returns.
bool TimerPanelModule::Load() {
    build_started = true;
    loaded = false;
    LoadNodes();
    LoadNumbers();
    return true;
}

// Makes the nodes for the level's mode and hangs them under main_node. Nothing is placed or chosen
// by mode here beyond the relaxed look and the crash picture; LoadNumbers does the rest.
void TimerPanelModule::LoadNodes() {
    const std::string& mode = CurrentLevelMode;
    main_node = Make("g_int_timer_main");
    back_notime2 = Make("empty");
    // Relaxed means a level without a clock. Puzzle and bonus levels are left out, so they keep
    // the full bar and glass even when LevelTimed is off.
    const bool relaxed = !LevelTimed && mode != "puzzle" && mode != "bonus";
    // Parts the relaxed panel lacks become empty nodes instead of null pointers, so the child
    // lists below are the same for both looks.
    const auto pick = [relaxed](const char* timed, const char* relax) { return Make(relaxed ? relax : timed); };
    back_node = pick("g_int_timer_back", "g_int_timer_back_notime");
    if (relaxed) back_notime2 = Make("g_int_timer_back_notime2");
    glass_1 = pick("g_int_timer_glass_1", "empty");
    glass_2 = pick("g_int_timer_glass_2", "empty");
    separator_master_1 = pick("g_int_timer_separator_master_1_m", "empty");
    separator_expert_1 = pick("g_int_timer_separator_expert_1_m", "empty");
    separator_master_2 = pick("g_int_timer_separator_master_2_m", "empty");
    separator_expert_2 = pick("g_int_timer_separator_expert_2_m", "empty");
    fill_back = pick("g_int_timer_fill_back", "empty");
    // The active fill gets a holder of its own, so effects can be started on the holder while the
    // fill image inside is moved to show the level of the bar.
    fill_holder = Make("noimage");
    fill_active = CreateImageNode(relaxed ? "g_int_timer_fill_active_notime" : "g_int_timer_fill_active");
    fill_holder->AddChild(fill_active, false);
    fill_warning = CreateImageNode(relaxed ? "g_int_timer_fill_warning_notime" : "g_int_timer_fill_warning");
    rank_empty = pick("g_int_timer_rank_empty", "empty");
    rank_notime = pick("g_int_timer_rank_notime", "empty");
    for (int i = 0; i < kRanks; ++i) {
        rank_nodes[i] = Make(relaxed ? std::string("empty") : (boost::format("g_int_timer_rank_%1%") % (i + 1)).str());
    }
    fill_zaslonka = pick("g_int_timer_fill_zaslonka", "g_int_timer_fill_zaslonka_notime");
    fill_up = pick("g_int_timer_fill_up", "empty");
    fill_up2 = pick("g_int_timer_fill_up2", "empty");
    Lua::StackValue gi = GameScript.GetGlobal("g_interface");
    bubble_count = 0;
    // Clamped because the count indexes the fixed bubbles array: 25 in the data gives 20, and a
    // negative number gives none. A relaxed panel has no bubbles.
    if (!relaxed) bubble_count = std::max(0, std::min(gi["num_timer_bubbles"].ToInt(), kMaxBubbles));

    rank_puzzle_text = CreateTextNode("nt_g_int_timer_rank_puzzle");
    spare_node_1 = Make("empty");
    gold_icon = Make("empty");
    score_text = CreateTextNode("nt_g_int_score");
    gold_text = CreateTextNode("nt_g_int_gold");
    time_add_text = CreateTextNode("nt_g_int_time_add");
    coins_text = CreateTextNode("nt_g_int_coins");
    failed = Make("g_int_timer_failed");
    failed_1 = Make("g_int_timer_failed_1");
    failed_2 = Make("g_int_timer_failed_2");
    time_add = Make("g_int_timer_time_add");
    time_add2 = Make("g_int_timer_time_add2");
    time_add_shown = false;
    warning_light = Make("g_int_timer_warning_light");
    steam = GetParticleSystemNode("g_timer_steam");
    bubble_ps = GetParticleSystemNode("g_timer_bubble");
    bubble2_ps = GetParticleSystemNode("g_timer_bubble2");
    puzzle_cover = Make("g_int_puzzle_cover");
    classic_cover = Make("g_int_classic_cover");
    coins_cover = Make("g_int_coins_cover");
    crash_cover = Make("g_int_crash_cover");
    crash_count_text = CreateTextNode("nt_g_int_crash_count");

    Lua::StackValue times = gi["timer_bubbles_time"];
    // Script arrays start at one, so [1] is the lower limit and [2] the upper one.
    bubble_delay_min = times[1].ToInt();
    bubble_delay_max = times[2].ToInt();
    bubble_delay = RandomInRange(bubble_delay_min, bubble_delay_max);
    bubble_ms = 0;
    Lua::StackValue start_x = gi["bubble_start_x"];
    bubble_x_min = start_x[1].ToInt();
    bubble_x_max = start_x[2].ToInt();
    bubble_start_y = gi["bubble_start_y"].ToInt();
    bubble_end_y = gi["bubble_end_y"].ToInt();
    // Clears all slots, not just those in use, since the level before may have had more bubbles
    // than this one.
    for (int i = 0; i < kMaxBubbles; ++i) bubbles[i].reset();
    for (int i = 0; i < bubble_count; ++i) {
        bubbles[i] = Make((boost::format("g_int_timer_bubble_%1%") % (i + 1)).str());
        bubbles[i]->SetVisible(false);
    }
    bubble_explode = GetParticleSystemNode("g_int_timer_bubble_explode");
    bubble_explode->Restart();

    // An empty node stands in outside crash levels, because the child list below adds the cover in
    // every mode.
    crash_cover_node = Make("empty");
    for (NodePtr& n : crash_part_nodes) n.reset();
    crash_part_count = 0;
    if (mode == "crash") {
        crash_parts_placed = 0;
        Lua::StackValue entry = GameScript.GetGlobal("levels_crash")[CurrentLevelName];
        // AddCrashPartNow checks a part against this count only, so the clamp is also what keeps
        // its index inside crash_part_nodes.
        crash_part_count = std::max(0, std::min(entry["num_parts"].ToInt(), kMaxCrashParts));
        crash_cover_node = Make(entry["int_cover_node"].ToString());
        Lua::StackValue parts = entry["int_part_node"];
        for (int i = 0; i < crash_part_count; ++i) {
            crash_part_nodes[i] = Make(parts[i + 1].ToString());
            crash_cover_node->AddChild(crash_part_nodes[i], false);
            // No part is placed yet, so each starts under the same noalpha effect that RefreshRank
            // gives to the plates it does not choose.
            crash_part_nodes[i]->StartFX("noalpha");
        }
    }
    // The flag alone decides whether a slot is free; a new flight writes its own part, stage,
    // target and nodes, so the old ones need no clearing.
    for (bool& used : crash_fly_used) used = false;

    for (const NodePtr& child :
         {fill_back, back_node, back_notime2, separator_master_2, separator_expert_2, warning_light, fill_holder,
          NodePtr(steam), NodePtr(fill_warning)}) {
        main_node->AddChild(child, false);
    }
    // Added between the two fixed lists because their number varies. They come after the fills and
    // before the upper fill pieces and the glass.
    for (int i = 0; i < bubble_count; ++i) main_node->AddChild(bubbles[i], false);
    for (const NodePtr& child :
         {NodePtr(bubble_ps), fill_up, fill_up2, NodePtr(bubble2_ps), NodePtr(bubble_explode), fill_zaslonka, glass_2,
          failed, time_add, glass_1, separator_master_1, separator_expert_1, rank_empty, rank_notime, puzzle_cover,
          classic_cover, NodePtr(rank_puzzle_text), rank_nodes[0], rank_nodes[1], rank_nodes[2], spare_node_1,
          gold_icon, NodePtr(score_text), NodePtr(gold_text), coins_cover, crash_cover, crash_cover_node,
          NodePtr(coins_text), NodePtr(crash_count_text)}) {
        main_node->AddChild(child, false);
    }

    fill_warning->SetColor(0, 0, 0, 0);
    fill_holder->StartFX("noalpha");
    warning_light->SetVisible(false);
    steam->Restart();
    bubble_ps->Restart();
    bubble2_ps->Restart();
    for (const NodePtr& s : {separator_master_1, separator_expert_1, separator_master_2, separator_expert_2}) {
        s->SetVisible(false);
    }

    score_fly_template = CreateTextNode("nt_g_int_score_gamefield");
    prize_text_template = CreateTextNode("nt_g_int_task_prize");
    bonustime_text_template = CreateTextNode("nt_g_int_score_bonustime");
    combo_text_template = CreateTextNode("nt_g_int_combo");
    // The formats are read once per load, so a later change in the screen texts shows only after
    // the next Load.
    for (int i = 0; i < kPrizeTexts; ++i) prize_texts[i] = ScreenText("g_int_common", kPrizeTextKeys[i]);
}

// Reads the level's figures and resets all that one level could leave to the next. Visibility is
// settled in layers: special plates off, then the mode's own choice, then the castle's.
// RefreshRank comes after the rank and the turns are set, as it shows them.
void TimerPanelModule::LoadNumbers() {
    const std::string& mode = CurrentLevelMode;
    Lua::StackValue gi = GameScript.GetGlobal("g_interface");
    Lua::StackValue timer = GameScript.GetGlobal("levels_timer")[CurrentLevelName];
    if (!timer.IsTable()) timer.GetField("ttime");  // the level's entry must exist
    loaded = true;
    double time = timer["ttime"].ToInt();
    // ttime is in seconds for clock levels and a number of turns for puzzles, so only the first is
    // scaled: 90 becomes 90000 ms, while 15 turns stay 15. Working in double keeps a large value
    // from overflowing before TruncToInt clamps it.
    if (mode != "puzzle") time *= 1000;
    // Stretches turns as well as time, and the fraction is cut off afterwards: with a factor of
    // 1.5, 15 turns become 22.
    if (CurrentProfile.supertime == 1) time = gi["supertime"].ToFloat() * time;
    level_time = TruncToInt(time);
    level_time_start = level_time;
    clock_step_ms = 0;
    time_left = static_cast<float>(level_time);
    remaining_ms = level_time;
    // Filled in every mode, but a count of turns only in a puzzle; elsewhere it holds the level's
    // milliseconds.
    puzzle_turns = puzzle_turns_left = level_time;
    warning_on = false;
    rising = false;
    rise_value = 0;
    rank = -1;
    Vec(gi, "timer_mastertime_init_pos");
    Vec(gi, "timer_experttime_init_pos");
    bar_pos = Vec(gi, "timer_back_pos");

    warning_time = gi[mode == "bonus" ? "timer_warning_time_bonus" : "timer_warning_time"].ToInt();
    bar_height = gi["timer_height"].ToInt();
    bar_fill = static_cast<float>(bar_height);
    dark_k = static_cast<float>(gi["fill_active_dark_k"].ToFloat());
    dark_per = static_cast<float>(gi["fill_active_dark_per"].ToFloat());
    // The rate is the level's time divided by the rise time, so a long level and a short one fill
    // the bar in the same time: 90000 over 1500 gives 60.
    const double rise_time = gi["timer_rise_time"].ToFloat();
    // With no rise time the bar stands full at once.
    rise_rate = rise_time > 0 ? static_cast<float>(level_time / rise_time) : static_cast<float>(INT_MAX);
    warning_sound_time = gi["timer_warning_sound_time"].ToInt();
    // Switched off first, so that the blocks below need only turn on what their mode shows.
    SetShown(coins_cover, false);
    SetShown(coins_text, false);
    SetShown(crash_cover, false);
    SetShown(crash_cover_node, false);
    SetShown(crash_count_text, false);

    full_bar = false;
    if (mode == "normal") {
        timer["rank_master_per"].ToInt();
        timer["rank_expert_per"].ToInt();
        // Only a normal level starts with a rank. The other modes keep -1, for which RefreshRank
        // falls back to the empty plate.
        rank = 0;
        Lua::StackValue prize = timer["rank_prize_gold"];
        for (int i = 1; i <= 3; ++i) prize[i].ToInt();
        // With no clock to drain it, the bar simply stands full.
        full_bar = !LevelTimed;
        SetShown(classic_cover, true);
        SetShown(puzzle_cover, false);
        SetShown(coins_cover, false);
    }
    if (mode == "crash") {
        full_bar = !LevelTimed;
        SetShown(classic_cover, false);
        SetShown(puzzle_cover, false);
        SetShown(coins_cover, false);
        SetShown(crash_cover, true);
        SetShown(crash_cover_node, true);
        SetShown(crash_count_text, true);
        RefreshCrashCount();
        // AddScoreNow and AddGoldNow count neither in a crash level, so the numbers would stay at
        // zero.
        SetShown(score_text, false);
        SetShown(gold_text, false);
    }
    if (mode == "bonus") {
        full_bar = false;
        SetShown(classic_cover, true);
        SetShown(puzzle_cover, false);
        SetShown(coins_cover, false);
    }
    if (mode == "puzzle") {
        full_bar = false;
        // Both start at full height. UsePuzzleTurn lowers only the target, which leaves the shown
        // bar to follow it in steps timed by the period below.
        puzzle_bar = puzzle_bar_target = static_cast<float>(bar_height);
        puzzle_bar_ms = 0;
        puzzle_bar_period = gi["timer_puzzle_time"].ToInt();
        SetShown(classic_cover, false);
        SetShown(puzzle_cover, true);
        SetShown(coins_cover, false);
        fill_holder->StartFX("nofx");
    }
    // A castle level counts the castle's coins, and its plate says so in
    // every mode: the puzzle's plate would name score and gold beside them.
    if (CastleFlag) {
        // Has to come after the mode blocks, because it undoes the covers and numbers they have
        // just shown.
        SetShown(coins_cover, true);
        SetShown(coins_text, true);
        SetShown(classic_cover, false);
        SetShown(puzzle_cover, false);
        SetShown(score_text, false);
        SetShown(gold_text, false);
    }
    if (full_bar) {
        fill_holder->StartFX("nofx");
        // Put in its final place now, since a full bar has no rise to bring it there.
        fill_active->SetPosition(bar_pos.x, bar_pos.y, true);
    }

    // Clears the start, summary and fail sequences along with the clock, so none carries over from
    // the level before. The clock then stands still until it is started.
    clock_running = start_active = summary_active = fail_active = false;
    warning_notice_shown = CurrentLevelName == "bonus";
    green_per = gi["timer_green_per"].ToInt();
    red_per = gi["timer_red_per"].ToInt();
    green_mult = static_cast<float>(gi["timer_green_mult"].ToFloat());
    red_mult = static_cast<float>(gi["timer_red_mult"].ToFloat());
    // These are also the end points of the flights: AddGoldNow aims at gold_pos and AddTimeNow at
    // time_pos.
    score_pos = Vec(gi, "timer_pos_score");
    gold_pos = Vec(gi, "timer_pos_gold");
    coins_pos = Vec(gi, "timer_pos_coins");
    time_pos = Vec(gi, "timer_pos_time");
    time_adding = false;
    time_add_rate = static_cast<float>(gi["timer_add_time_k"].ToFloat());

    RefreshRank();

    pos_show = Vec(gi, "timer_pos_show");
    pos_hide = Vec(gi, "timer_pos_hide");
    // The panel waits at its hidden position until Show slides it in.
    main_node->SetPosition(pos_hide.x, pos_hide.y, true);

    // The shown numbers and their texts are reset together, as the texts are not derived from the
    // numbers on their own.
    gold_shown = score_shown = coins_shown = 0;
    score_text->SetText(NumberText(0));
    gold_text->SetText(NumberText(0));
    coins_text->SetText(NumberText(0));

    // Amounts still waiting to be counted are dropped here, so they cannot run into the new
    // level's numbers.
    score_pending = score_count_ms = 0;
    score_count_period = gi["need_num_score_time"].ToInt();
    score_count_step = gi["need_num_score_d"].ToInt();
    gold_pending = gold_count_ms = 0;
    gold_count_period = gi["need_num_gold_time"].ToInt();
    gold_count_step = gi["need_num_gold_d"].ToInt();

    drain_active = false;
    const int dif = CurrentProfile.dif;
    // Difficulties 0, 1 and 2 read columns 1, 2 and 3 of the script's array. A value outside that
    // range uses column 2, so a bad profile still finds a column.
    const int column = dif >= 0 && dif <= 2 ? dif + 1 : 2;
    bonus_time_score = static_cast<float>(gi["bonus_time_score"][column].ToFloat());
    bonus_time_score_d = gi["bonus_time_score_d"].ToInt();
    bonus_nominal_time = static_cast<float>(gi["bonus_nominal_time"].ToFloat());

    for (int i = 0; i < kGoldFlights; ++i) {
        // Gem and laurel flights keep their nodes in the panel, so the node is released along with
        // the slot; time flights hold none and need only the flag cleared.
        gold_fly_used[i] = false;
        gold_fly_node[i].reset();
    }
    for (bool& used : time_fly_used) used = false;
    gold_sound_recent = false;
    paused = false;
    summary_effect_id = -1;

    debug_timer_text = CreateTextNode("nt_g_dbg_timer");
    play_time_ms = 0;
}

// Passes the placed count first and the total second, which the text format has to match. It only
// reads crash_parts_placed, so the caller must change that before calling.
void TimerPanelModule::RefreshCrashCount() {
    if (!crash_count_text) return;
    crash_count_text->SetText(FormatText(ScreenText("g_int_common", "crash_parts"),
                                         {std::to_string(crash_parts_placed), std::to_string(crash_part_count)}));
}

// Picks one plate for the mode and hides the others. It keeps no state of its own, so it can be
// called again whenever the rank or the turns change.
void TimerPanelModule::RefreshRank() {
    if (!loaded && !build_started) return;
    const std::string& mode = CurrentLevelMode;
    NodePtr plates[] = {rank_empty, rank_notime, NodePtr(rank_puzzle_text), rank_nodes[0], rank_nodes[1],
                        rank_nodes[2]};
    // Plates are compared by pointer: all but the chosen one are hidden before it gets its effect.
    // A new plate must be added to the list above, or it would stay visible beside the others.
    auto only = [&](const NodePtr& shown, const char* fx) {
        for (const NodePtr& p : plates) {
            if (p && p != shown) p->StartFX("noalpha");
        }
        if (shown) shown->StartFX(fx);
    };
    if (mode == "puzzle") {
        if (rank_puzzle_text) rank_puzzle_text->SetText(NumberText(std::max(0, puzzle_turns_left)));
        only(rank_puzzle_text, "nofx");
        return;
    }
    if (mode != "normal" && mode != "bonus" && mode != "crash") return;
    // The relaxed plate says there is no hurry: only where no clock runs.
    // A castle level has no rank.
    if ((mode == "normal" || mode == "crash") && !LevelTimed) {
        only(rank_notime, "nofx");
    } else if (rank >= 0 && rank < kRanks && !CastleFlag) {
        // Reached in any mode past the check above when the rank is 0 to 2. A castle level goes to
        // the empty plate even though a normal one starts at rank 0.
        only(rank_nodes[rank], "g_int_rank_change_text_app");
    } else {
        only(rank_empty, "g_int_rank_change_text_app");
    }
}

void TimerPanelModule::Show() {
    if (!main_node) return;
    main_node->StartFX("g_int_timer_show");
    // StartFX sets up the effect first; Restart then gives it the path from the hidden to the
    // shown position. Hide uses the same two steps with the ends swapped.
    if (main_node->GetFX()) main_node->GetFX()->Restart(pos_hide.x, pos_hide.y, pos_show.x, pos_show.y);
}

void TimerPanelModule::Hide() {
    if (!main_node) return;
    main_node->StartFX("g_int_timer_hide");
    if (main_node->GetFX()) main_node->GetFX()->Restart(pos_show.x, pos_show.y, pos_hide.x, pos_hide.y);
}

void TimerPanelModule::ShowAtStart() {
    Show();
    start_active = true;
    // The phase is shared with the fail sequence, so each start has to set it back to zero.
    sequence_phase = 0;
}

// Only arms the sequence; the panel does not move in this call. The zero countdown leaves no wait
// before the first phase.
void TimerPanelModule::BeginFailHide() {
    fail_active = true;
    sequence_phase = 0;
    sequence_countdown.Start(0);
}

// Debug chords only: they need the cheats switch on and the view panel closed. The clock chords
// work in the three clock modes and the turn chord in puzzles, while the gold and score chords
// work in every mode.
void TimerPanelModule::Input() {
    if (ViewPanel.open || !DebugSwitches.is_cheats) return;
    const std::string& mode = CurrentLevelMode;
    const bool clock_mode = mode == "normal" || mode == "bonus" || mode == "crash";
    if (mode == "bonus" && ChordReleased(KeyA, KeyRight)) {
        clock_running = true;
        time_left = 0;
    }
    if (clock_mode && ChordReleased(KeyA, KeyLeft)) {
        clock_running = true;
        time_left = 0;
    }
    if (clock_mode && ChordReleased(KeyT, KeyLeft)) {
        clock_running = true;
        time_left -= 30000;
    }
    if (clock_mode && ChordReleased(KeyT, KeyRight)) {
        // Uses the same two fields as ShowTimeAdded, so the time flows in the usual way but
        // without the text, the flash and the sound.
        time_adding = true;
        time_to_add = 30000;
    }
    if (mode == "puzzle" && ChordReleased(KeyA, KeyLeft)) {
        // UsePuzzleTurn cannot go below zero, so this runs its whole last-turn path: empty bar,
        // new plate, countdown and the end of play.
        puzzle_turns_left = 0;
        UsePuzzleTurn();
    }
    // Adding goes through the pending count as earned gold does. Taking away skips it and changes
    // the profile, the shown number and the text directly, so the three have to be kept in step
    // here. The score chords below work alike.
    if (ChordReleased(KeyG, KeyRight)) gold_pending += 1000;
    if (ChordReleased(KeyG, KeyLeft)) {
        AddSaturated(CurrentProfile.gold, -1000);
        gold_shown -= 1000;
        if (gold_text) gold_text->SetText(NumberText(gold_shown));
    }
    if (ChordReleased(KeyS, KeyRight)) score_pending += 1000;
    if (ChordReleased(KeyS, KeyLeft)) {
        AddSaturated(CurrentProfile.score, -1000);
        score_shown -= 1000;
        if (score_text) score_text->SetText(NumberText(score_shown));
    }
}

}  // namespace game
