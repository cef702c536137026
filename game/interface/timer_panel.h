// The timer, score and gold panel beside the board: the level's clock as a
// bar in a glass tube, the score and the gold (coins in castle levels), the
// rank plate, the turns of a puzzle level and the missing parts of a crash
// level. Every score, gold and time fly-in lands here; the panel holds the
// clock and the counters, counts earned amounts into the shown numbers in
// steps, and at the end of a won level counts the summary that fills the
// results window. Load and drawing are in timer_panel_load.cpp and
// timer_panel_render.cpp, the fly-ins in timer_panel_flyins.cpp, the frame
// in timer_panel_update.cpp and the summary in timer_panel_summary.cpp.
#pragma once

#include <memory>
#include <string>

#include "engine/tern_fx.h"
#include "engine/tern_image_node.h"
#include "engine/tern_math.h"
#include "engine/tern_node.h"
#include "engine/tern_particle_node.h"
#include "engine/tern_text_node.h"
#include "game/interface/level_stats.h"
#include "game/shell/countdown.h"

namespace game {

using tern_engine::hgeVector;
using tern_engine::NodePtr;
using ImagePtr = std::shared_ptr<tern_engine::ImageNode>;
using TextPtr = std::shared_ptr<tern_engine::TextNode>;
using ParticlesPtr = std::shared_ptr<tern_engine::ParticleSystemNode>;

// Where a fly-in comes from; the meaning depends on the operation (score,
// gold, time or prize text), see timer_panel_flyins.cpp.
using FlySource = int;

class TimerPanelModule {
public:
    static constexpr int kGoldFlights = 50;
    static constexpr int kTimeFlights = 20;
    static constexpr int kCrashFlights = 20;
    static constexpr int kMaxCrashParts = 20;
    static constexpr int kMaxBubbles = 20;
    static constexpr int kRanks = 3;
    static constexpr int kPrizeTexts = 16;

    bool Load();
    void Input();
    void Update();
    void Render();
    void Show();
    void Hide();
    void ShowAtStart();
    void BeginFailHide();
    void BeginSummary();
    void EndResultCount();
    void AddCrashPart(int part, float x, float y);
    void RefreshRank();
    // The crash plate's count of parts placed in the picture.
    void RefreshCrashCount();
    void StartClock() { clock_running = true; }
    void StopClock() { clock_running = false; }
    void Clear() {}

    // Fly-ins.
    void AddScore(FlySource source, int amount, float x, float y);
    void AddGold(FlySource source, int amount, float x, float y, int extra);
    void AddTime(FlySource source, int amount, float x, float y, int extra);
    void ShowPrizeText(FlySource source, int amount, float x, float y, int spare);
    void AddManPrize(int source, int amount, float x, float y);
    void AddCombo(int combo, float x, float y);
    void ShowTimeAdded(int ms);
    void UsePuzzleTurn();

    // The speed factor of a flight over d pixels (tile_fly_pause_len/_k).
    static float SpeedFactor(int d);

    // Clock and rank.
    int level_time = 0;
    float time_left = 0;
    bool time_adding = false;
    float time_add_rate = 0;
    float time_to_add = 0;
    int rank = -1;

    // Gold fly-ins.
    bool gold_fly_used[kGoldFlights] = {};
    int gold_fly_amount[kGoldFlights] = {};
    int gold_fly_source[kGoldFlights] = {};
    int gold_fly_effect_id[kGoldFlights] = {};
    NodePtr gold_fly_node[kGoldFlights];
    int gold_fly_stage[kGoldFlights] = {};

    // Time fly-ins.
    bool time_fly_used[kTimeFlights] = {};
    int time_fly_amount[kTimeFlights] = {};
    int time_fly_source[kTimeFlights] = {};
    int time_fly_effect_id[kTimeFlights] = {};

    // Score, gold and puzzle counters.
    int score_pending = 0;
    int score_count_ms = 0;
    int score_count_period = 0;
    int score_count_step = 0;
    int gold_pending = 0;
    int gold_count_ms = 0;
    int gold_count_period = 0;
    int gold_count_step = 0;
    int puzzle_turns_left = 0;
    int puzzle_turns = 0;

    // Sequences and the level summary.
    bool start_active = false;
    bool summary_active = false;
    bool fail_active = false;
    int sequence_phase = 0;
    Countdown sequence_countdown;
    bool drain_active = false;
    float drain_time_left = 0;
    float drain_converted = 0;
    float drain_paid = 0;
    float bonus_time_score = 0;
    // Gold per step: the data's whole number, a fraction once a level's
    // time prize is aimed at a set amount.
    double bonus_time_score_d = 0;
    float drain_rate = 0;
    float bonus_nominal_time = 0;
    Countdown puzzle_end_countdown;

    // Shown values, pause and positions.
    int gold_shown = 0;
    int score_shown = 0;
    int coins_shown = 0;
    bool gold_sound_recent = false;
    int gold_sound_ms = 0;
    // The clock is held: a hero fires, a tip window is up, the window lost focus.
    bool paused = false;
    hgeVector pos_show;
    hgeVector pos_hide;

    // Crash parts.
    int crash_part_count = 0;
    int crash_parts_placed = 0;
    TextPtr crash_count_text;
    NodePtr crash_cover_node;
    NodePtr crash_cover;
    NodePtr crash_part_nodes[kMaxCrashParts];
    bool crash_fly_used[kCrashFlights] = {};
    int crash_fly_part[kCrashFlights] = {};
    int crash_fly_stage[kCrashFlights] = {};
    NodePtr crash_fly_main[kCrashFlights];
    NodePtr crash_fly_shadow[kCrashFlights];
    hgeVector crash_fly_target[kCrashFlights];
    int crash_fly_main_id[kCrashFlights] = {};
    int crash_fly_shadow_id[kCrashFlights] = {};

    // Texts, results, summary.
    TextPtr score_text;
    TextPtr gold_text;
    int result_gold = 0;
    int result_score_gold = 0;
    int result_time_gold = 0;
    int result_chest_gold = 0;
    int result_total = 0;
    int summary_effect_id = -1;
    TextPtr summary_gold_text;
    TextPtr summary_score_text;
    TextPtr summary_time_text;
    int summary_count_ms = 0;
    int summary_count_period = 0;
    int summary_gold_step = 1;
    int summary_gold_counted = 0;
    int summary_score_step = 1;
    int summary_score_left = 0;
    int summary_time_gold = 0;
    double summary_time_counted = 0;
    hgeVector pos_ls_normal_gold_start, pos_ls_normal_gold_end, pos_ls_normal_score_start,
        pos_ls_normal_score_end, pos_ls_normal_time_end, pos_ls_notime_gold_end, pos_ls_notime_score_end;
    TextPtr debug_timer_text;
    int play_time_ms = 0;
    int level_time_start = 0;
    bool build_started = false;
    bool loaded = false;
    bool clock_running = false;

    // Bar, warning and bubbles.
    int warning_time = 0;
    int warning_sound_ms = 0;
    tern_engine::FX warning_fx;
    int warning_sound_time = 0;
    bool warning_on = false;
    int bar_height = 0;
    int clock_step_ms = 0;
    int green_per = 0, red_per = 0;
    float green_mult = 1, red_mult = 1;
    hgeVector bar_pos;
    float rise_rate = 0;
    bool warning_notice_shown = false;
    bool rising = false;
    float rise_value = 0;
    hgeVector score_pos, gold_pos, time_pos, coins_pos;
    float dark_k = 0;
    float dark_per = 0;
    float puzzle_bar = 0;
    float puzzle_bar_target = 0;
    int puzzle_bar_ms = 0;
    int puzzle_bar_period = 0;
    int bubble_count = 0;
    int bubble_delay_min = 0, bubble_delay_max = 0;
    int bubble_delay = 0;
    int bubble_ms = 0;
    int bubble_x_min = 0, bubble_x_max = 0;
    int bubble_start_y = 0, bubble_end_y = 0;
    float bar_fill = 0;

    // Nodes.
    NodePtr main_node, back_node, glass_1, glass_2;
    NodePtr separator_master_1, separator_expert_1, separator_master_2, separator_expert_2;
    NodePtr fill_back;
    ImagePtr fill_active;
    NodePtr fill_holder;
    ImagePtr fill_warning;
    NodePtr warning_light, puzzle_cover, classic_cover, fill_up, fill_up2, rank_empty, rank_notime;
    TextPtr rank_puzzle_text;
    NodePtr rank_nodes[kRanks];
    NodePtr spare_node_1, gold_icon;
    TextPtr coins_text;
    NodePtr coins_cover;
    TextPtr time_add_text;
    NodePtr bubbles[kMaxBubbles];
    ParticlesPtr bubble_explode;
    NodePtr back_notime2;
    ParticlesPtr steam, bubble_ps, bubble2_ps;
    TextPtr score_fly_template, prize_text_template, combo_text_template, bonustime_text_template;
    std::string prize_texts[kPrizeTexts];
    NodePtr failed, failed_1, failed_2;
    NodePtr time_add, time_add2;
    bool time_add_shown = false;
    NodePtr fill_zaslonka;
    bool full_bar = false;

    // The figures the level flow's play-log lines read, kept under the
    // names it uses.
    int& pending_score = score_pending;
    int& pending_gold = gold_pending;
    int& hero_coins = coins_shown;
    int& time_used_ms = play_time_ms;
    int& time_limit_ms = level_time_start;
    int remaining_ms = 0;  // time_left in whole ms, refreshed each update
    // The level's figures back to nothing, the clock's hold kept.
    void BeginLevel() {
        score_pending = gold_pending = 0;
        score_shown = gold_shown = coins_shown = 0;
        result_gold = result_score_gold = result_time_gold = result_chest_gold = result_total = 0;
        puzzle_turns_left = puzzle_turns = 0;
        remaining_ms = 0;
    }
    int& puzzle_moves_left = puzzle_turns_left;
    int& puzzle_move_limit = puzzle_turns;
    int& gold_collected = result_gold;
    int& level_score = score_shown;
    int& score_gold = result_score_gold;
    int& time_gold = result_time_gold;
    int& level_gold_total = result_total;
    int& chests_opened = LevelStats.bonuslevel_chests;

private:
    void AddScoreNow(FlySource source, int amount, float x, float y);
    void AddGoldNow(FlySource source, int amount, float x, float y, int extra);
    void AddTimeNow(FlySource source, int amount, float x, float y, int extra);
    void ShowPrizeTextNow(FlySource source, int amount, float x, float y, int spare);
    void AddCrashPartNow(int part, float x, float y);
    void LoadNodes();
    void LoadNumbers();
    void UpdateFlights(int ms);
    void CountScore(int ms);
    void CountGold(int ms);
    bool UpdateSequences(int ms);
    void UpdateSummary(int ms);
    void UpdateClock(int ms);
    void UpdateBubbles(int ms);
    void WarningOn();
    void WarningOff();
    void RiseText(const TextPtr& tmpl, int format, int amount, const std::string& fx, float x, float y);
    void RenderBar();
};

extern TimerPanelModule TimerPanel;

// The index of each prize text format in prize_texts.
enum PrizeText {
    kScoreGamefield, kScoreTask, kScoreBox, kScoreMonolith, kScoreBonustime,
    kCoinsTask, kCoinsBox, kCoinsMonolith, kGoldTask, kGoldBox, kGoldMonolith,
    kManTask, kTimeTask, kTimeBox, kTimeMonolith, kCombo,
};

// "%1%" of a number; the shown counters all use it.
std::string NumberText(int n);
// A float turned into an int, 0 for NaN and clamped to the int range.
int TruncToInt(double v);

}  // namespace game
