// One task slot: built for a task at level start, it takes its kind's total
// each frame, draws its progress bar, opens on a click, and once its task
// is done plays a timed completion sequence that ends in the completed look
// and pays the prize.
#include <algorithm>
#include <boost/format.hpp>

#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_sound.h"
#include "game/interface/board_links.h"
#include "game/interface/level_interface.h"
#include "game/interface/level_stats.h"
#include "game/interface/task_panel.h"
#include "game/interface/timer_panel.h"
#include "game/interface/view_panel.h"
#include "game/level/level_flow.h"
#include "game/profiles/game_scripts.h"
#include "game/profiles/player_profile.h"
#include "game/shell/cursor_name.h"
#include "game/shell/heroes.h"
#include "game/shell/hit_shapes.h"
#include "game/shell/text_format.h"

namespace game {

using namespace tern_engine;

namespace {

NodePtr Make(const std::string& name) { return NodeFactory::Instance().CreateNode(name); }

// The format must hold the one placeholder %1%, as boost::format throws when given more arguments
// than it has places.
std::string Fmt(const char* format, int n) { return (boost::format(format) % n).str(); }

void Sound(const char* name) { PlaySound(name, -1000); }

// The names a task kind is shown by: its icon node, the text keys for the "all" and the numbered
// wording, and its hint. An empty string means the slot goes without that part.
struct KindLook {
    std::string icon, desc_all, desc_num, hover;
};

using K = TaskKind;
using P = PrizeKind;

// Maps a kind to its names. `word` builds all four from one stem, so "tile" gives
// "g_int_task_icon_tile", "task_tile_all_desc2" and "task_tile_num_desc2"; `same` serves kinds
// with one wording for both forms.
KindLook LookOf(TaskKind kind, int param, int shown_target) {
    auto same = [](const std::string& icon, const std::string& desc, const std::string& hover) {
        return KindLook{icon, desc, desc, hover};
    };
    auto word = [](const std::string& w) {
        return KindLook{"g_int_task_icon_" + w, "task_" + w + "_all_desc2", "task_" + w + "_num_desc2", w};
    };
    switch (kind) {
        case K::kTile: return word("tile");
        case K::kGem:
            if (CurrentLevelMode == "crash") return same("g_int_task_icon_crash", "task_crash_all_desc2", "crash");
            if (CastleFlag) return same("g_int_task_icon_star", "task_star_all_desc2", "star");
            return word("gem");
        case K::kMonolith: return word("monolith");
        case K::kChest: return word("chest");
        case K::kPhoenix: return word("phoenix");
        case K::kCoin: return same("g_int_task_icon_coin", "task_coin_num_desc2", "coin");
        case K::kStone: return word("stone");
        case K::kBomb: return word("bomb");
        case K::kCombo: return word("combo");
        case K::kScore: return same("g_int_task_icon_score", "task_score_num_desc2", "score");
        case K::kGold: return same("g_int_task_icon_gold", "task_gold_num_desc2", "gold");
        case K::kChip:
            // Parameters count from 0 but the names from 1, so colour 0 uses "chip_1". The totals
            // are still indexed by the plain parameter.
            return same(Fmt("g_int_task_icon_chip_%1%", param + 1), Fmt("task_chip_%1%_num_desc2", param + 1),
                        Fmt("chip_%1%", param + 1));
        case K::kHeroPower: {
            const std::string suffix = NumberFormSuffix(shown_target);
            // The wording depends on the number form of the target. Without a form there is no
            // valid key, so the description stays empty.
            const std::string desc = suffix.empty() ? std::string() : Fmt("task_hero_%1%_num_desc2", param + 1) + suffix;
            return same(Fmt("g_int_task_icon_hero_%1%", param + 1), desc, "hero_" + HeroNameOf(param));
        }
        default: return KindLook();
    }
}

std::string PrizeIconOf(PrizeKind kind) {
    switch (kind) {
        case P::kScore: return "g_int_task_prize_icon_score";
        case P::kGold: return "g_int_task_prize_icon_gold";
        case P::kPhoenix: return "g_int_task_prize_icon_phoenix";
        case P::kTime: return "g_int_task_prize_icon_time";
        case P::kCoin: return "g_int_task_prize_icon_coin";
        case P::kMan: return "g_int_task_prize_icon_man";
        default: return "empty";
    }
}

// Chooses the wording by kind and amount and puts the number in. A kind without a key gives an
// empty text.
std::string PrizeTextOf(PrizeKind kind, int amount) {
    std::string key;
    int n = amount;
    switch (kind) {
        case P::kScore: key = "task_prize_score_num"; break;
        case P::kGold: case P::kPhoenix: key = "task_prize_gold_num"; break;
        // The amount is in milliseconds and the text in whole seconds, rounded down: 15500 shows
        // as 15.
        case P::kTime: key = "task_prize_time_num"; n = amount / 1000; break;
        case P::kCoin: key = amount < TextsFormat.nums_rule_2 ? "task_prize_coin_num_1" : "task_prize_coin_num_2"; break;
        case P::kMan: {
            const std::string suffix = NumberFormSuffix(amount);
            if (!suffix.empty()) key = "task_prize_man_num" + suffix;
            break;
        }
        default: break;
    }
    if (key.empty()) return std::string();
    return FormatText(ScreenText("g_int_task_desc", key), {std::to_string(n)});
}

// Whether the current level pays a prize of this kind: score, gold and the
// coins that turn into gold count neither in the castle nor in a crash
// level, time only in timed play outside a puzzle, inhabitants only in the
// story's basic levels, and a phoenix prize pays nothing.
bool LevelPaysPrize(PrizeKind kind) {
    const bool counts_gold = !CastleFlag && CurrentLevelMode != "crash";
    switch (kind) {
        case P::kScore: case P::kGold: case P::kCoin: return counts_gold;
        case P::kTime: return CurrentLevelMode != "puzzle" && LevelTimed;
        case P::kMan: return !CastleFlag && CurrentProfile.level_type == "level_basic";
        default: return false;
    }
}

hgeVector Vec(const Lua::StackValue& gi, const std::string& key) {
    hgeVector v;
    Lua::ReadVector(v, gi[key]);
    return v;
}

}  // namespace

// The checks run in order and a later one wins where bounds overlap. With bounds of 2 to 4 and 5,
// for example, 1 gives "_1", 3 gives "_2", 7 gives "_3" and 0 gives an empty suffix.
std::string NumberFormSuffix(int n) {
    std::string suffix;
    if (n == 1) suffix = "_1";
    if (TextsFormat.nums_rule_1[0] <= n && n <= TextsFormat.nums_rule_1[1]) suffix = "_2";
    if (n >= TextsFormat.nums_rule_2) suffix = "_3";
    return suffix;
}

// Sets the slot up afresh for one task, as the same slot objects serve level after level. Missing
// layout data can throw Lua::Error out of here; LoadLevelTasks catches it and leaves the slot
// inactive, so the `built` flag set early on does not by itself mean a complete slot.
void TaskSlot::Build(int index_, bool optional_, TaskKind kind_, int target_, bool all_, int param_,
                     PrizeKind prize_kind_, int prize_amount_) {
    index = index_;
    optional = optional_;
    kind = kind_;
    param = param_;
    prize_kind = prize_kind_;
    prize_amount = prize_amount_;
    all = all_;
    target = shown_target = target_;
    current = 0;
    built = true;
    open = done = finished = false;

    // Slots count from 0, but their layout entries and shapes from 1.
    const int n = index + 1;
    Lua::StackValue gi = GameScript.GetGlobal("g_interface");
    hide_pos = Vec(gi, Fmt("pos_task_slot_hide_%1%", n));
    show_pos = Vec(gi, Fmt("pos_task_slot_show_%1%", n));
    open_pos = Vec(gi, Fmt("pos_task_slot_open_%1%", n));
    prize_offset = Vec(gi, "dpos_task_slot_coins");
    effect_offset = Vec(gi, "dpos_task_complete_effect");

    // Starts from an empty set, so keys do not pile up when the slot is built again.
    click_keys = KeySet();
    click_keys.Add(1);
    closed_shape = Fmt("task_slot_%1%", n);
    open_shape = Fmt("task_full_%1%", n);

    main = Make("g_int_task_main");
    cover = Make("g_int_task_cover");
    cover->StartFX("noalpha");
    description_text = CreateTextNode("nt_g_int_task_desc");

    const KindLook look = LookOf(kind, param, shown_target);
    icon = look.icon.empty() ? NodePtr() : Make(look.icon);
    hover_hint = CoverNode();
    if (!look.hover.empty()) {
        // A missing hint is caught here rather than by the caller, so it costs only the hint and
        // not the whole task. The reset then drops whatever Load had read before it failed.
        try {
            hover_hint.Load("g_task", look.hover);
        } catch (const Lua::Error&) {
            hover_hint = CoverNode();
        }
    }
    hover_hint.SetIntersect(closed_shape);

    const std::string entry = all ? look.desc_all : look.desc_num;
    // The "all" wording of most kinds names no number; the kinds that have
    // one wording for both forms name the target there too.
    const std::string text = entry.empty() ? std::string() : ScreenText("g_int_task_desc", entry);
    description = FormatText(text, {std::to_string(shown_target)});
    description_text->SetText(description);

    // An empty node that Update later hangs the completion effect in. Being added first, it keeps
    // that effect behind the children added after it.
    effect_holder = Make("empty");
    main->AddChild(effect_holder, false);
    // The completed look replaces the plate under the words, icon and bar:
    // drawn over them, its green hid them.
    completed_background = Make("g_int_task_back_completed");
    main->AddChild(completed_background, false);
    completed_background->SetVisible(false);
    if (icon) main->AddChild(icon, false);
    main->AddChild(description_text, false);
    main->AddChild(cover, false);

    // Inhabitants are paid as score outside the story's basic levels, and so
    // is time where no clock counts it, as a chest's time is.
    const bool unclocked_time = prize_kind == P::kTime && prize_amount > 0 && !LevelPaysPrize(P::kTime);
    // This must come before prize_shown is worked out, because the replacement is tested again as
    // score. A time prize of 15000 in a puzzle becomes 1000 score and is shown; in a castle level
    // score is not paid either, so no prize appears.
    if ((prize_kind == P::kMan && !LevelPaysPrize(P::kMan)) || unclocked_time) {
        prize_kind = P::kScore;
        prize_amount = 1000;
    }
    // A prize the level would not pay is not promised either.
    prize_shown = DebugSwitches.is_task_prize && prize_amount > 0 && LevelPaysPrize(prize_kind);
    if (prize_shown) {
        prize_icon = Make(PrizeIconOf(prize_kind));
        prize_text = CreateTextNode("nt_g_int_task_prize_num");
        prize_text->SetText(PrizeTextOf(prize_kind, prize_amount));
    } else {
        prize_icon = Make("empty");
        prize_text = CreateTextNode("nt_notext");
    }
    main->AddChild(prize_icon, false);
    main->AddChild(prize_text, false);

    progress = CreateImageNode("g_int_task_progress");
    float x = 0, y = 0, w = 0, h = 0;
    progress->GetSprite().GetTextureRect(&x, &y, &w, &h);
    // Kept as left, top, right and bottom, not as a size: x 10 and width 120 are stored as 10 and
    // 130. Render takes the full width back from the difference.
    progress_rect[0] = x;
    progress_rect[1] = y;
    progress_rect[2] = x + w;
    progress_rect[3] = y + h;
    main->AddChild(progress, false);

    completed_icon = Make("g_int_task_icon_completed");
    completion_effect.reset();

    main->StartFX("nofx");
    // The slot waits at its hidden place until Show slides it in.
    main->SetPosition(hide_pos.x, hide_pos.y, true);
    pressed = false;
}

// Measured from where the slot is now, so prize texts and coins start from the right place whether
// it is open or closed.
hgeVector TaskSlot::PrizePoint() const {
    const hgeVector p = main ? main->GetPosition() : hgeVector();
    return hgeVector(p.x + prize_offset.x, p.y + prize_offset.y);
}

// Until the task is done, takes the total from the panel; afterwards runs the completion sequence.
// Stage 0 waits 1000 before the effect and sound, stage 1 waits 2000 before the completed look and
// the payment, and stage 3 waits 2000 more, or 500 without a prize, before `finished` is set.
// Stage 2 is a detour for coins, which wait for the board.
void TaskSlot::Update() {
    if (!done) {
        if (kind == K::kChip) {
            // The bounds match the sizes of the panel's arrays. With a parameter outside them the
            // progress stays as it was.
            if (param >= 0 && param < 16) current = TaskPanel.colour_totals[param];
        } else if (kind == K::kHeroPower) {
            if (param >= 0 && param < 8) current = TaskPanel.hero_totals[param];
        } else {
            current = TaskPanel.Total(kind);
        }
        // One event can overshoot, so the value is cut back: a total of 12 against a target of 10
        // leaves 10. A target of 0 is met at once.
        if (current >= target) {
            current = target;
            done = true;
            stage = 0;
            step_timer.Start(1000);
            // `done` has to be set before this call, because CheckWin reads it from this slot too.
            if (!optional) TaskPanel.CheckWin();
        }
    }
    if (!done) return;
    // `running` is tested first because this is reached every frame after the task is done, also
    // when the effect timer was not started.
    if (effect_timer.running && effect_timer.Update()) {
        completion_effect = Make("g_int_task_complete_effect");
        effect_holder->AddChild(completion_effect, false);
    }
    if (stage == 0 && step_timer.Update()) {
        const hgeVector p = main->GetPosition();
        LevelInterface.effects.AddByNameAt("g_task_complete_effect", "", p.x + effect_offset.x, p.y + effect_offset.y);
        step_timer.Start(2000);
        stage = 1;
        Sound("g_task_complete");
        // Coins get their effect later, when stage 2 finds the board ready.
        if (prize_shown && prize_kind != P::kCoin) effect_timer.Start(1500);
    }
    if (stage == 1 && step_timer.Update()) {
        completed_background->SetVisible(true);
        completed_background->StartFX("g_int_task_back_completed_app");
        completed_icon = Make("g_int_task_icon_completed");
        main->AddChild(completed_icon, false);
        // Must be set before PayPrize, which moves a coin prize back to stage 2. Set afterwards,
        // it would skip the coins.
        stage = 3;
        if (!prize_shown) {
            step_timer.Start(500);
        } else {
            PayPrize();
            step_timer.Start(2000);
        }
    }
    // A coin prize waits here for as long as the field is not ready, and `finished` waits with it.
    // The step timer is started anew, so the full pause follows the flight of the coins.
    if (stage == 2 && LevelStats.field_ready) {
        effect_timer.Start(10);
        // The sequence goes on first: a board that cannot take the coins
        // must not hold the level's end.
        step_timer.Start(2000);
        stage = 3;
        const hgeVector p = PrizePoint();
        TimerPanel.ShowPrizeText(1, prize_amount, p.x, p.y, 0);
        BoardFlyCoinsToPanel(p.x, p.y, prize_amount);
    }
    // From here on the panel's IsCompleting no longer counts this slot.
    if (stage == 3 && step_timer.Update()) finished = true;
}

// Pays at once at the slot's prize point, by the kind Build settled on, which may be score in
// place of time or inhabitants. Coins are only put off to stage 2, where Update sends them.
void TaskSlot::PayPrize() {
    const hgeVector p = PrizePoint();
    switch (prize_kind) {
        case P::kScore: TimerPanel.AddScore(1, prize_amount, p.x, p.y); break;
        case P::kGold: TimerPanel.AddGold(1, prize_amount, p.x, p.y, 0); break;
        case P::kTime: TimerPanel.AddTime(0, prize_amount, p.x, p.y, 0); break;
        case P::kMan: TimerPanel.AddManPrize(0, prize_amount, p.x, p.y); break;
        case P::kCoin: stage = 2; break;
        default: break;
    }
}

void TaskSlot::Render() {
    if (!built) return;
    const float full = progress_rect[2] - progress_rect[0];
    // A target of 0 (or less) shows a full bar.
    float w = target > 0 ? full * static_cast<float>(current) / static_cast<float>(target) : full;
    // The bar is cut by narrowing its texture from the right. With a full width of 120, a target
    // of 8 and 3 done, it is 45 wide. No progress still draws a width of 1, and the upper limit
    // keeps it within its own texture.
    if (w <= 0) w = 1;
    if (w >= full) w = full;
    if (progress) {
        progress->GetSprite().SetTextureRect(progress_rect[0], progress_rect[1], w, progress_rect[3] - progress_rect[1]);
    }
    if (main) UpdateAndRenderNode(main);
}

// Handles hover, click to open, and closing. Nothing reacts once the level is won or lost, while
// the interface is not quiet, or when the task is done.
void TaskSlot::Input() {
    if (ViewPanel.open || LevelInterface.won || LevelInterface.lost || !LevelInterface.IsQuiet()) return;
    // A running slide blocks input, so a slot cannot be opened or closed halfway through its move.
    if (!main || (main->GetFX() && !main->GetFX()->IsFinished()) || done) return;
    if (!open) {
        hover_hint.Update();
        if (IsMouseInShape("g_int", closed_shape, -10000, -10000)) {
            SetCursorName("cursor_hand");
            // The cover effect and sound play only on entering the shape, not on each frame spent
            // over it.
            if (!hovered) {
                hovered = true;
                cover->StartFX("g_int_task_cover");
                Sound("g_task_cover");
            }
        } else if (hovered) {
            hovered = false;
            cover->StartFX("g_int_task_uncover");
        }
        // Remembers whether the press began over the slot. Pressing elsewhere and releasing over
        // it therefore does not open it.
        if (click_keys.WasPressed()) pressed = hovered;
        if (click_keys.WasReleased()) {
            if (hovered && pressed) {
                Open();
                hover_hint.Hide();
            }
            pressed = false;
        }
        // Leaving here keeps the release that opened the slot from closing it again in the same
        // call.
        return;
    }
    // An open slot closes when the mouse leaves its larger shape or on any release of the click
    // key.
    if (!IsMouseInShape("g_int", open_shape, -10000, -10000) || click_keys.WasReleased()) Close();
}

// The effect is started by name and then restarted with this slot's own end points, so all slots
// can share one effect.
void TaskSlot::Slide(const char* fx, const hgeVector& from, const hgeVector& to) {
    if (!main) return;
    main->StartFX(fx);
    if (main->GetFX()) main->GetFX()->Restart(from.x, from.y, to.x, to.y);
}

void TaskSlot::Show() { Slide("g_int_task_show", hide_pos, show_pos); }
void TaskSlot::Hide() { Slide("g_int_task_hide", show_pos, hide_pos); }

// `hovered` is cleared so that the next hover after closing plays the cover effect and sound
// again.
void TaskSlot::Open() {
    Slide("g_int_task_open", show_pos, open_pos);
    hovered = false;
    if (cover) cover->StartFX("noalpha");
    open = true;
    Sound("g_task_open");
}

void TaskSlot::Close() {
    // Uses the opening effect with its ends swapped.
    Slide("g_int_task_open", open_pos, show_pos);
    hovered = false;
    if (cover) cover->StartFX("noalpha");
    open = false;
    Sound("g_task_close");
}

// Completes the task without waiting for its total, as the cheat keys do. It leaves the same state
// as Update does on reaching the target, so the sequence starts from stage 0 at the next Update.
// The caller sets `current` itself, since Update no longer reads the total once `done` is set.
void TaskSlot::MarkDone() {
    done = true;
    stage = 0;
    step_timer.Start(1000);
    if (!optional) TaskPanel.CheckWin();
}

}  // namespace game
