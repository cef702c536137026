// Fly-ins: what the board and the task slots earn reaches the timer panel
// either as a number that rises from where it was earned (added at once) or
// as a flight that carries it to the panel, landed by the panel's update.
// Where an amount comes from (its FlySource) means something different for
// each operation:
//
//   code  AddScore            AddGold                   AddTime              ShowPrizeText
//   0     chest               chest                     task prize           chest
//   1     task prize          task prize                hero power           task prize
//   2     monolith            monolith                  board                monolith
//   3     no text             flight without sprite     chest                nothing
//   4     no text             tile                      monolith             nothing
//   5     board               gem (laurel in castle,    flight w/o sprite    nothing
//                             crash part in crash)
//   6     no text             coin                      flight w/o sprite    nothing
//   7     no text             gold bunch                flight w/o sprite    nothing
//   8     no text             phoenix                   flight w/o sprite    nothing
#include <algorithm>
#include <boost/format.hpp>

#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_sound.h"
#include "game/interface/level_interface.h"
#include "game/interface/level_stats.h"
#include "game/interface/lua_guard.h"
#include "game/interface/timer_panel.h"
#include "game/level/level_flow.h"
#include "game/profiles/game_scripts.h"
#include "game/shell/random_geometry.h"
#include "game/shell/text_format.h"

namespace game {

using namespace tern_engine;

namespace {

Lua::StackValue Interface() { return GameScript.GetGlobal("g_interface"); }

// The shift from a chest's own position to where its prize text rises. Score, gold, time and coin
// texts all use it, so a chest's prizes appear at the same place whatever they are.
hgeVector ChestOffset() {
    hgeVector d;
    Lua::ReadVector(d, Interface()["dpos_chest_prize_text"]);
    return d;
}

void Sound(const std::string& name) { PlaySound(name, -1000); }

// The pool is asked by id, since a slot number alone does not say which effect is in it. An effect
// that is not in the pool, or a node without a running FX, is left alone.
void SetPauseOf(int id, float p) {
    const int slot = LevelInterface.effects.Find(id);
    if (slot < 0) return;
    NodePtr node = LevelInterface.effects.NodeInSlot(slot);
    if (node && node->GetFX()) node->GetFX()->SetPause(100000, p);
}

}  // namespace

// Gives the first factor up to the near length, the second from the far length on, and a straight
// line between them. With lengths 100 and 300 and factors 1 and 2, a flight of 200 pixels gets 1 +
// 100 * 1 / 200 = 1.5.
float TimerPanelModule::SpeedFactor(int d) {
    Lua::StackValue gi = Interface();
    Lua::StackValue len = gi["tile_fly_pause_len"];
    Lua::StackValue k = gi["tile_fly_pause_k"];
    const double l1 = len[1].ToFloat(), l2 = len[2].ToFloat();
    const double k1 = k[1].ToFloat(), k2 = k[2].ToFloat();
    // In this order, so that with L1 >= L2 the far factor wins.
    double p = k1;
    // The division is reached only when d lies strictly between the lengths, so l2 - l1 is above
    // zero here even if the data holds equal or swapped lengths.
    if (d > l1 && d < l2) p = k1 + (d - l1) * (k2 - k1) / (l2 - l1);
    if (d >= l2) p = k2;
    return static_cast<float>(p);
}

// Only hands AddScoreNow to GuardLua with the operation's name for its label. AddGold, AddTime,
// ShowPrizeText and AddCrashPart are split the same way, so work that reads script tables belongs
// in the Now methods and calls from outside go through these.
void TimerPanelModule::AddScore(FlySource source, int amount, float x, float y) {
    GuardLua("AddScore", [&] { AddScoreNow(source, amount, x, y); });
}

void TimerPanelModule::AddGold(FlySource source, int amount, float x, float y, int extra) {
    GuardLua("AddGold", [&] { AddGoldNow(source, amount, x, y, extra); });
}

void TimerPanelModule::AddTime(FlySource source, int amount, float x, float y, int extra) {
    GuardLua("AddTime", [&] { AddTimeNow(source, amount, x, y, extra); });
}

void TimerPanelModule::ShowPrizeText(FlySource source, int amount, float x, float y, int spare) {
    GuardLua("ShowPrizeText", [&] { ShowPrizeTextNow(source, amount, x, y, spare); });
}

void TimerPanelModule::AddCrashPart(int part, float x, float y) {
    GuardLua("AddCrashPart", [&] { AddCrashPartNow(part, x, y); });
}

// Writes the amount into the shared template and hands that node to the effects pool. The format
// must be a PrizeText value, as it indexes prize_texts unchecked. A missing template drops only
// the text: callers that count an amount do so before coming here.
void TimerPanelModule::RiseText(const TextPtr& tmpl, int format, int amount, const std::string& fx, float x,
                                float y) {
    if (!tmpl) return;
    tmpl->SetText(FormatText(prize_texts[format], {std::to_string(amount)}));
    LevelInterface.effects.AddNodeMoving(tmpl, fx, x, y, 0, 0);
}

void TimerPanelModule::AddScoreNow(FlySource source, int amount, float x, float y) {
    if (CastleFlag || CurrentLevelMode == "crash") return;
    // Counted before the switch, so a source without a text still scores: source 3 adds its amount
    // and shows nothing. The number on the panel is not changed here; the amount waits in
    // score_pending.
    score_pending += amount;
    switch (source) {
        case 5: RiseText(score_fly_template, kScoreGamefield, amount, "g_int_score_add_gamefield", x - 6, y - 12); break;
        case 1: RiseText(prize_text_template, kScoreTask, amount, "g_int_score_add_task", x, y); break;
        case 0: {
            const hgeVector d = ChestOffset();
            RiseText(prize_text_template, kScoreBox, amount, "g_int_score_add_box", x + d.x, y + d.y);
            break;
        }
        case 2: RiseText(prize_text_template, kScoreMonolith, amount, "g_int_score_add_monolith", x, y); break;
        default: break;
    }
}

// Splits by level first, then by source. Prizes of sources 0 to 2 are counted at once and only
// show a text; the others take a flight slot that holds the amount until it lands. For sources 4
// to 8 the script sets the amount and the argument is not used.
void TimerPanelModule::AddGoldNow(FlySource source, int amount, float x, float y, int extra) {
    int slot = -1;
    for (int i = 0; i < kGoldFlights && slot < 0; ++i) {
        if (!gold_fly_used[i]) slot = i;
    }
    if (slot < 0) return;
    KeyedNodePool& effects = LevelInterface.effects;
    // A coin that only falls for show: it takes no flight slot and adds no gold. Crash and castle
    // levels use it because coins pay nothing there.
    const auto coin_falls = [&] {
        const std::string fx = (boost::format("padenie_free_el_%1%") % RandomInRange(0, 8)).str();
        effects.AddByNameMoving("g_int_gold_add_coin2", fx, x, y, 0, 0);
    };
    // A crash level earns no gold. For a gem, extra is the index of a picture part, and
    // AddCrashPart finds a slot of its own among the crash flights, so the gold slot found above
    // stays free.
    if (CurrentLevelMode == "crash") {
        if (source == 5) AddCrashPart(extra, x, y);
        if (source == 6) coin_falls();
        return;
    }
    if (CastleFlag) {
        if (source == 5) {
            gold_fly_used[slot] = true;
            gold_fly_source[slot] = 5;
            gold_fly_stage[slot] = 0;
            // Counts as one whatever amount was passed, and is not entered in LevelStats here as
            // ordinary gold is.
            gold_fly_amount[slot] = 1;
            // The panel holds this node itself rather than giving it to the effects pool. StartFX
            // has to come before Restart, because the start and end points are given to the FX
            // that it sets up.
            gold_fly_node[slot] = NodeFactory::Instance().CreateNode("g_laureal_fly");
            gold_fly_node[slot]->StartFX("g_int_gold_add_gem_gf_start");
            if (gold_fly_node[slot]->GetFX()) gold_fly_node[slot]->GetFX()->Restart(x, y, gold_pos.x, gold_pos.y);
            Sound("g_gem_collect");
        }
        if (source == 6) coin_falls();
        return;
    }
    // Nothing flies for these, so the gold goes to the pending count and the level's statistics
    // right away and the slot is left unused.
    if (source == 0 || source == 1 || source == 2) {
        gold_pending += amount;
        LevelStats.AddGold(amount);
        if (source == 1) {
            RiseText(prize_text_template, kGoldTask, amount, "g_int_score_add_task", x, y);
        } else if (source == 0) {
            const hgeVector d = ChestOffset();
            effects.AddByNameAt("sunduk_prize_effect1", "", x + d.x, y + d.y);
            RiseText(prize_text_template, kGoldBox, amount, "g_int_score_add_box", x + d.x, y + d.y);
        } else {
            RiseText(prize_text_template, kGoldMonolith, amount, "g_int_score_add_monolith", x, y);
        }
        return;
    }
    // From here on the amount belongs to the slot. gold_pending is not touched, so the panel's
    // number cannot run ahead of the flight that carries the gold.
    gold_fly_used[slot] = true;
    gold_fly_amount[slot] = amount;
    gold_fly_source[slot] = source;
    gold_fly_stage[slot] = 0;
    // -1 means no effect in the pool. It stays so for a gem, whose node is kept in gold_fly_node,
    // and for source 3, which has no sprite at all.
    gold_fly_effect_id[slot] = -1;
    Lua::StackValue gi = Interface();
    const char* node = nullptr;
    const char* fx = nullptr;
    const char* sound = nullptr;
    switch (source) {
        case 4: gold_fly_amount[slot] = gi["gold_tile"].ToInt(); node = "g_int_gold_add_tile"; fx = node; sound = "g_tile_collect"; break;
        // Here extra picks the sprite: 3 gives g_int_gold_add_gem_03. The node local stays null,
        // so the pool launch after the switch is skipped for gems.
        case 5: {
            gold_fly_amount[slot] = gi["gold_gem"].ToInt();
            gold_fly_node[slot] =
                NodeFactory::Instance().CreateNode((boost::format("g_int_gold_add_gem_0%1%") % extra).str());
            gold_fly_node[slot]->StartFX("g_int_gold_add_gem_gf_start");
            if (gold_fly_node[slot]->GetFX()) gold_fly_node[slot]->GetFX()->Restart(x, y, gold_pos.x, gold_pos.y);
            sound = "g_gem_collect";
            break;
        }
        case 6: gold_fly_amount[slot] = gi["gold_coin"].ToInt(); node = "g_int_gold_add_coin3"; fx = "g_int_gold_add_gf"; break;
        case 7: gold_fly_amount[slot] = gi["gold_bunch"].ToInt(); node = "g_int_gold_add_bunch"; fx = "g_int_gold_add_gf"; break;
        case 8:
            gold_fly_amount[slot] = gi["gold_phoenix"].ToInt();
            node = "g_int_gold_add_phoenix";
            fx = "g_int_gold_add_phoenix_gf";
            sound = "g_phoenix_collect";
            break;
        default: break;
    }
    if (node) {
        gold_fly_effect_id[slot] = effects.AddByNameMoving(node, fx, x, y, gold_pos.x, gold_pos.y);
        // The pause factor follows the distance to the gold counter, so near and far flights can
        // be paced differently by the script.
        SetPauseOf(gold_fly_effect_id[slot], SpeedFactor(IntDistanceF(x, y, gold_pos.x, gold_pos.y)));
    }
    if (sound) Sound(sound);
    // The statistics count the gold when the flight starts, not when it lands. This must follow
    // the switch, which may have replaced the amount with the script's figure.
    LevelStats.AddGold(gold_fly_amount[slot]);
}

// The meaning of amount depends on the source: milliseconds for the prizes 0, 3 and 4, an index
// into the hero's script table for 1, and unused for 2, where the script gives the time.
void TimerPanelModule::AddTimeNow(FlySource source, int amount, float x, float y, int extra) {
    (void)extra;
    const std::string& mode = CurrentLevelMode;
    if (mode == "puzzle") return;
    // Without a clock there is nothing to add time to, so chest and monolith prizes become 1000
    // points. Their codes change on the way, 3 to 0 and 4 to 2, because AddScore numbers the same
    // places differently. In a crash level AddScore takes no points.
    if (!LevelTimed && (mode == "normal" || mode == "crash")) {
        if (source == 3) AddScore(0, 1000, x, y);
        if (source == 4) AddScore(2, 1000, x, y);
        return;
    }
    int slot = -1;
    for (int i = 0; i < kTimeFlights && slot < 0; ++i) {
        if (!time_fly_used[i]) slot = i;
    }
    if (slot < 0) return;
    // These prizes start filling the clock at once through ShowTimeAdded and need no flight. The
    // text shows whole seconds, cut down: 15500 ms reads as 15.
    if (source == 0 || source == 3 || source == 4) {
        ShowTimeAdded(amount);
        const int seconds = amount / 1000;
        if (source == 0) {
            RiseText(prize_text_template, kTimeTask, seconds, "g_int_score_add_task", x, y);
        } else if (source == 3) {
            const hgeVector d = ChestOffset();
            RiseText(prize_text_template, kTimeBox, seconds, "g_int_score_add_box", x + d.x, y + d.y);
        } else {
            RiseText(prize_text_template, kTimeMonolith, seconds, "g_int_score_add_monolith", x, y);
        }
        return;
    }
    time_fly_used[slot] = true;
    time_fly_amount[slot] = amount;
    time_fly_source[slot] = source;
    time_fly_effect_id[slot] = -1;
    KeyedNodePool& effects = LevelInterface.effects;
    if (source == 1) {
        Lua::StackValue artemis = GameScript.GetGlobal("g_heroes")["artemis"];
        // The passed amount is only an index into fire_num; the entry found there replaces it as
        // the time carried. The flight starts from the hero's scripted position, so x and y play
        // no part.
        time_fly_amount[slot] = artemis["fire_num"][amount].ToInt();
        hgeVector start;
        Lua::ReadVector(start, artemis["pos_start"]);
        time_fly_effect_id[slot] = effects.AddByNameMoving("g_hero_odysseus_fire_fly", "g_hero_odysseus_fire_fly",
                                                           start.x, start.y, time_pos.x, time_pos.y);
    } else if (source == 2) {
        time_fly_amount[slot] = Interface()["time_gamefield"].ToInt();
        time_fly_effect_id[slot] =
            effects.AddByNameMoving("g_int_time_add_other", "g_int_add_time_gf", x, y, time_pos.x, time_pos.y);
        SetPauseOf(time_fly_effect_id[slot], SpeedFactor(IntDistanceF(x, y, gold_pos.x, gold_pos.y)));
    }
}

// Leaves time_left alone: it sets time_to_add and time_adding, from which the added time is to be
// fed into the clock. Puzzle levels and levels without a clock get neither the time nor the text
// and sound.
void TimerPanelModule::ShowTimeAdded(int ms) {
    if (CurrentLevelMode == "puzzle" || !LevelTimed) return;
    time_adding = true;
    time_to_add = static_cast<float>(ms);
    if (time_add_text) {
        time_add_text->SetText(FormatText(ScreenText("g_int_common", "time_add"), {std::to_string(ms / 1000)}));
        time_add_text->StartFX("nt_g_int_time_add");
        LevelInterface.messages.Add(time_add_text);
    }
    if (time_add) {
        time_add2 = NodeFactory::Instance().CreateNode("g_int_timer_time_add2");
        time_add->AddChild(time_add2, true);
        time_add->StartFX("g_int_timer_time_add_time");
        time_add_shown = true;
    }
    Sound("g_timer_add_time");
}

// Shows the coin text only and changes no counter, so the caller has to count the coins itself.
// Sources above 2 show nothing.
void TimerPanelModule::ShowPrizeTextNow(FlySource source, int amount, float x, float y, int spare) {
    (void)spare;
    if (source == 1) {
        RiseText(prize_text_template, kCoinsTask, amount, "g_int_score_add_task", x, y);
    } else if (source == 0) {
        const hgeVector d = ChestOffset();
        LevelInterface.effects.AddByNameAt("sunduk_prize_effect1", "", x + d.x, y + d.y);
        RiseText(prize_text_template, kCoinsBox, amount, "g_int_score_add_box", x + d.x, y + d.y);
    } else if (source == 2) {
        RiseText(prize_text_template, kCoinsMonolith, amount, "g_int_score_add_monolith", x, y);
    }
}

// The source codes here are not those of the table above: 0 is the one shown, and it uses the task
// prize's text and effect. No counter changes.
void TimerPanelModule::AddManPrize(int source, int amount, float x, float y) {
    if (CastleFlag || source != 0) return;
    RiseText(prize_text_template, kManTask, amount, "g_int_score_add_task", x, y);
}

void TimerPanelModule::AddCombo(int combo, float x, float y) {
    if (CastleFlag || CurrentLevelMode == "crash") return;
    if (combo_text_template) {
        combo_text_template->SetText(FormatText(prize_texts[kCombo], {std::to_string(combo)}));
        LevelInterface.effects.AddNodeMoving(combo_text_template, "g_int_add_combo", x, y + 12, 0, 0);
    }
    // Picks one of four sounds, 0 to 3, and holds the last for long chains: a combo of 2 plays
    // g_combo_1, while 4 and 10 both play g_combo_3.
    const int n = std::max(0, std::min(combo - 1, 3));
    Sound((boost::format("g_combo_%1%") % n).str());
}

// Takes one turn, then moves the bar's target, the plate and the end check in that order, as each
// reads the new count. With a bar of 200 and 7 of 10 turns left the target is 140. The product is
// made in long long so that large figures do not overflow.
void TimerPanelModule::UsePuzzleTurn() {
    Sound("g_puzzle_turn");
    // The floor at zero also lets the debug chord in Input set the count to 0 and call this to run
    // the end of the puzzle.
    puzzle_turns_left = std::max(0, puzzle_turns_left - 1);
    // Zero turns give an empty bar rather than a division by zero.
    puzzle_bar_target =
        puzzle_turns > 0 ? static_cast<float>(static_cast<long long>(bar_height) * puzzle_turns_left / puzzle_turns) : 0;
    RefreshRank();
    // Play stops at once, while the end itself waits for the countdown.
    if (puzzle_turns_left == 0) {
        puzzle_end_countdown.Start(200);
        LevelInPlay = false;
    }
    LevelInterface.effects.AddByName("g_int_puzzle_turn", "");
}

// Parts are numbered from zero here and from one in the script tables, hence part + 1 below. An
// index outside the level's parts, or a part without a node, is ignored before any slot is taken.
void TimerPanelModule::AddCrashPartNow(int part, float x, float y) {
    if (part < 0 || part >= crash_part_count || !crash_part_nodes[part]) return;
    int slot = -1;
    for (int i = 0; i < kCrashFlights && slot < 0; ++i) {
        if (!crash_fly_used[i]) slot = i;
    }
    if (slot < 0) return;
    Lua::StackValue entry = GameScript.GetGlobal("levels_crash")[CurrentLevelName];
    const std::string main_name = entry["int_fcpart_main_node"][part + 1].ToString();
    const std::string shadow_name = entry["int_fcpart_shadow_node"][part + 1].ToString();
    crash_fly_used[slot] = true;
    crash_fly_part[slot] = part;
    crash_fly_stage[slot] = 0;
    const hgeVector a = crash_cover_node->GetPosition();
    const hgeVector b = main_node->GetPosition();
    const hgeVector c = crash_part_nodes[part]->GetPosition();
    // The part sits inside the cover and the cover inside the main node, so their positions add up
    // to the place on screen. Main (10, 20), cover (5, 5) and part (3, 1) give (18, 26). Moving
    // the part to another parent would need this sum changed too.
    crash_fly_target[slot] = hgeVector(a.x + b.x + c.x, a.y + b.y + c.y);
    crash_fly_main[slot] = NodeFactory::Instance().CreateNode(main_name);
    crash_fly_shadow[slot] = NodeFactory::Instance().CreateNode(shadow_name);
    // Both nodes get the same effect and the same path, so that the shadow keeps to its part.
    for (const NodePtr& n : {crash_fly_main[slot], crash_fly_shadow[slot]}) {
        n->StartFX("g_int_gold_add_gem_gf_start");
        if (n->GetFX()) n->GetFX()->Restart(x, y, crash_fly_target[slot].x, crash_fly_target[slot].y);
    }
    Sound("g_crash_collect");
}

}  // namespace game
