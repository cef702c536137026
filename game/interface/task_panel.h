// The level's tasks: up to four goals read from levels_task when a level
// starts, each shown by a task slot (icon, description, progress bar,
// prize). The board, the timer panel and the heroes report task events
// with a TaskKind and an amount; the panel keeps running totals, feeds the
// level statistics, and sets the root's `won` when every required task is
// done.
#pragma once

#include <string>

#include "engine/tern_input.h"
#include "game/interface/task_kinds.h"
#include "game/interface/timer_panel.h"
#include "game/shell/countdown.h"
#include "game/shell/cover_node.h"

namespace game {

const int kTaskSlots = 4;

class TaskSlot {
public:
    void Build(int index, bool optional, TaskKind kind, int target, bool all, int param, PrizeKind prize_kind,
               int prize_amount);
    void Update();
    void Render();
    void Input();
    void Show();
    void Hide();
    void Open();
    void Close();
    void MarkDone();

    bool finished = false;
    bool done = false;
    Countdown step_timer;
    Countdown effect_timer;
    int stage = 0;
    bool optional = false;
    int index = 0;
    TaskKind kind = TaskKind();
    int shown_target = 0;
    int param = 0;
    PrizeKind prize_kind = PrizeKind::kNone;
    int prize_amount = 0;
    // The prize is shown and paid: prizes are on, and this level pays its kind.
    bool prize_shown = false;
    bool all = false;
    int target = 0;
    int current = 0;
    CoverNode hover_hint;
    hgeVector hide_pos, show_pos, open_pos, prize_offset, effect_offset;
    std::string description;
    NodePtr icon;
    bool built = false;
    bool hovered = false;
    bool open = false;
    tern_engine::KeySet click_keys;
    std::string closed_shape, open_shape;
    float progress_rect[4] = {0, 0, 0, 0};
    bool pressed = false;
    NodePtr main, cover;
    TextPtr description_text;
    NodePtr prize_icon;
    TextPtr prize_text;
    ImagePtr progress;
    NodePtr completed_background, completed_icon, effect_holder, completion_effect;

private:
    void Slide(const char* fx, const hgeVector& from, const hgeVector& to);
    hgeVector PrizePoint() const;
    void PayPrize();
};

class TaskPanelModule {
public:
    bool LoadLevelTasks();
    void OnEvent(TaskKind kind, int amount, int extra);
    bool HasOpenTask(TaskKind kind, int extra) const;
    int GetRemaining(TaskKind kind, int extra) const;
    bool AreRequiredDone() const;
    bool IsCompleting() const;
    void CheckWin();
    void CompleteMonolithTasks();
    void ResetCovers();
    void Input();
    void Update();
    void Render();
    void Show();
    void Hide();

    // The running total of a kind; 0 for chips and hero powers, which
    // count by colour and by hero.
    int Total(TaskKind kind) const;

    bool loaded = false;
    bool active[kTaskSlots] = {};
    TaskSlot slots[kTaskSlots];
    // Totals of the kinds counted as a whole, in the order of their numbers.
    int totals[11] = {};
    int colour_totals[16] = {};
    int hero_totals[8] = {};
    int task_count = 0;
};

extern TaskPanelModule TaskPanel;

// The suffix "_1", "_2" or "_3" of a number form by the texts_format bounds
// ("" when no bound holds).
std::string NumberFormSuffix(int n);

}  // namespace game
