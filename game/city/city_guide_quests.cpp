// The guide's quests: a quest table of m_quest.lua is a list of actions
// played one after another, with ranges that jump back a drawn number of
// times and texts spoken by its qa_dtext actions. When the last action is
// done the guide chooses his next quest in the same step, so he is never
// without one.
#include <boost/format.hpp>

#include "engine/tern_core.h"
#include "engine/tern_log.h"
#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "game/city/city_guide.h"
#include "game/profiles/game_scripts.h"
#include "game/shell/random_geometry.h"

namespace game {

using namespace tern_engine;

namespace {

const int kQuestScript = 2;  // m_quest

Point Corner1(const SceneRect& r) { return Point(r.x1, r.y1); }
Point Corner2(const SceneRect& r) { return Point(r.x2, r.y2); }

}  // namespace

template <int N>
void ReadEdipTexts(EdipTexts<N>& out, const std::string& group);

// Starts a quest that speaks its own dtext, dropping any own text chosen before. StopQuest has to
// come before StartQuest, which already begins the first action.
void CityGuideModule::RunQuest(const std::string& quest) {
    StopQuest();
    quest_chosen = true;
    quest_name = quest;
    own_texts = false;
    StartQuest();
}

// Steps from the quest to its actions and on to the entry at action_index, which counts from 1 as
// Lua does. `out` holds each stage in turn, so it is an action only when the result is true.
bool CityGuideModule::ActionTable(Lua::StackValue* out) {
    Lua::StackValue quest = MapScripts[kQuestScript].GetGlobal(quest_key);
    *out = quest;
    if (!quest.IsTable()) return false;
    *out = quest.GetField("actions");
    if (!out->IsTable()) return false;
    *out = out->GetIndex(action_index);
    return out->IsTable();
}

// Loads everything the quest needs in one go: the words, the repeat ranges and the number of
// actions. BeginAction then sets up the first action, and StepAction carries on from there frame
// by frame.
void CityGuideModule::StartQuest() {
    quest_key = quest_name;
    action_index = 1;
    action_count = 0;
    Lua::StackValue quest = MapScripts[kQuestScript].GetGlobal(quest_key);
    if (!quest.IsTable()) {
        LogFormat(LOG_ERROR, "city_guide", __LINE__, boost::format("quest [%1%] not found") % quest_key);
    }
    Lua::StackValue actions = quest.IsTable() ? quest.GetField("actions") : quest;
    if (actions.IsTable()) action_count = actions.Length();
    // The number of speaking actions decides how variants are used. With exactly one, a random
    // variant is drawn; with several, they start at variant 0 and StepAction moves to the next
    // after each speech, so the variants form one conversation in order.
    int dtext_actions = 0;
    for (int i = 1; i <= action_count; ++i) {
        Lua::StackValue action = actions.GetIndex(i);
        if (action.IsTable() && action.GetField("type").ToString() == "qa_dtext") ++dtext_actions;
    }
    const std::string dtext = quest.IsTable() ? quest.GetField("dtext").ToString() : std::string();
    // Own text counts as a single variant. In a quest with two qa_dtext actions the first speaks
    // it and the second finds variant 1 out of range and passes in silence.
    if (own_texts) {
        has_dtext = true;
        dtext_variant = 0;
        dtext_variant_count = 1;
        dtext_line_count[0] = own_text_count < kLines ? (own_text_count < 0 ? 0 : own_text_count) : kLines;
        for (int l = 0; l < dtext_line_count[0]; ++l) dtext_lines[0][l] = own_text_lines[l];
    } else if (dtext.empty()) {
        has_dtext = false;
    } else {
        has_dtext = true;
        dtext_variant = 0;
        EdipTextGroup group;
        ReadEdipTexts(group, dtext);
        dtext_variant_count = group.count;
        for (int v = 0; v < group.count; ++v) {
            dtext_line_count[v] = group.lines[v];
            for (int l = 0; l < group.lines[v]; ++l) dtext_lines[v][l] = group.text[v][l];
        }
        if (dtext_actions == 1) dtext_variant = RandomInRange(0, dtext_variant_count);
    }
    repeat_count = 0;
    Lua::StackValue repeats = quest.IsTable() ? quest.GetField("repeats") : quest;
    if (repeats.IsTable()) {
        repeat_count = repeats.Length();
        if (repeat_count > kRepeats) {
            LogFormat(LOG_WARNING, "city_guide", __LINE__,
                      boost::format("quest [%1%] has %2% repeats, only %3% are read") % quest_key % repeat_count %
                          kRepeats);
            repeat_count = kRepeats;
        }
    }
    for (int i = 0; i < repeat_count; ++i) {
        Lua::StackValue entry = repeats.GetIndex(i + 1);
        const bool ok = entry.IsTable();
        repeat_from[i] = ok ? entry.GetIndex(1).ToInt() : 0;
        repeat_to[i] = ok ? entry.GetIndex(2).ToInt() : 0;
        repeat_min[i] = ok ? entry.GetIndex(3).ToInt() : 0;
        repeat_max[i] = ok ? entry.GetIndex(4).ToInt() : 0;
        // The count is drawn once here and holds for the whole quest. Entries are taken strictly
        // in turn, so they must be listed in the order in which their ranges end.
        repeat_times[i] = RandomInRange(repeat_min[i], repeat_max[i]);
    }
    repeating = false;
    repeat_done = 0;
    repeat_entry = 0;
    BeginAction();
}

// Makes the left and right sprite of a pose, named like m_man_<type>_<node>_l and _r, and puts
// both where he stands now. The position is read before the loop replaces either sprite, so the
// change of pose does not move him.
void CityGuideModule::MakeSprites(const std::string& node) {
    const hgeVector at = Position();
    for (int k = 0; k < 2; ++k) {
        sprite_names[k] = "m_man_" + type + "_" + node + (k == 0 ? "_l" : "_r");
        sprite[k] = GetCounterNode(sprite_names[k]);
        if (sprite[k]) sprite[k]->SetPosition(at.x, at.y, true);
    }
}

// Uses action_fx, so that must be set first; Restart, where an action has a target, comes after.
void CityGuideModule::LoadMover() { mover.Load(action_fx, -1000, -1000, -1000, -1000); }

// Up to 10 rectangles from the action's dest_rect list, else the guide's
// defaults; 0 when neither gives any.
int CityGuideModule::ReadDestRects(const Lua::StackValue& action) {
    Lua::StackValue list = action.GetField("dest_rect");
    int n = list.IsTable() ? list.Length() : 0;
    if (n > kMinRects) n = kMinRects;
    if (n >= 1) {
        for (int i = 0; i < n; ++i) {
            // Reset first, so an entry that is not a table leaves a default rectangle and not one
            // from an earlier action.
            dest_rects[i] = SceneRect();
            Lua::StackValue r = list.GetIndex(i + 1);
            if (r.IsTable()) ReadLuaRect(dest_rects[i], r);
        }
        return n;
    }
    for (int i = 0; i < minrect_count; ++i) dest_rects[i] = minrect_rects[i];
    return minrect_count;
}

// Sets up the action at action_index according to its type; StepAction then decides when it is
// done. What is set here must match what StepAction reads for the same type, such as action_time
// for pauses and stay_time for stays.
void CityGuideModule::BeginAction() {
    action_broken = false;
    Lua::StackValue a = MapScripts[kQuestScript].GetGlobal(quest_key);
    if (!ActionTable(&a)) {
        // An empty kind matches no branch of StepAction, so nothing ends it until another quest is
        // started.
        action_kind.clear();
        return;
    }
    action_kind = a.GetField("type").ToString();
    const auto missing = [this](const char* key) {
        LogFormat(LOG_ERROR, "city_guide", __LINE__,
                  boost::format("quest [%1%] action %2% (%3%): %4% is missing") % quest_key % action_index %
                      action_kind % key);
        // Data that is missing does not hold the quest up: StepAction sees the flag and moves on
        // at its next step.
        action_broken = true;
    };
    const auto draw_ttime = [&a, &missing]() {
        Lua::StackValue t = a.GetField("ttime");
        if (!t.IsTable()) {
            missing("ttime");
            return 0;
        }
        return RandomInRange(t.GetIndex(1).ToInt(), t.GetIndex(2).ToInt());
    };
    const auto read_dest = [&a, &missing, this]() {
        Lua::StackValue r = a.GetField("dest_rect");
        if (!r.IsTable()) {
            missing("dest_rect");
            return false;
        }
        ReadLuaRect(dest_rect, r);
        return true;
    };
    const hgeVector at = Position();
    // Both only wait. They differ in Input, which ignores the pointer during qa_nodraw.
    if (action_kind == "qa_nodraw" || action_kind == "qa_pause") {
        action_time = draw_ttime();
        action_elapsed = 0;
    } else if (action_kind == "qa_move") {
        action_fx = a.GetField("fx").ToString();
        LoadMover();
        MakeSprites(a.GetField("node").ToString());
    } else if (action_kind == "qa_stayanim_time") {
        MakeSprites(a.GetField("node").ToString());
        stay_time = draw_ttime();
        if (stay_time >= kStayCap) stay_time = kStayCapped;
        action_elapsed = 0;
        dirx = a.GetField("dirx").ToInt();
    } else if (action_kind == "qa_goto" || action_kind == "qa_stayfx_time") {
        // The two types share a motion to a point in dest_rect but end differently: qa_goto when
        // the mover has finished, qa_stayfx_time when stay_time has run out, wherever the motion
        // is by then.
        const bool stay = action_kind == "qa_stayfx_time";
        if (stay) MakeSprites(a.GetField("node").ToString());
        if (read_dest()) {
            action_fx = a.GetField("fx").ToString();
            LoadMover();
            const Point target = RandomOffsetInRect(Corner1(dest_rect), Corner2(dest_rect));
            mover.Restart(at.x, at.y, target.x, target.y);
        }
        if (!stay) MakeSprites(a.GetField("node").ToString());
        if (stay) {
            stay_time = draw_ttime();
            action_elapsed = 0;
            dirx = a.GetField("dirx").ToInt();
        }
    } else if (action_kind == "qa_freenode") {
        Lua::StackValue free = a.GetField("freenode");
        if (!free.IsTable()) {
            missing("freenode");
            return;
        }
        extra_node = NodeFactory::Instance().CreateNode(free.GetIndex(1).ToString());
        extra_layer = free.GetIndex(2).ToInt();
        if (extra_node) {
            // The node's own position serves as an offset from the guide: a node made at (10, -20)
            // with him at (300, 200) goes to (310, 180).
            const hgeVector own = extra_node->GetPosition();
            extra_node->SetPosition(own.x + at.x, own.y + at.y, true);
        }
    } else if (action_kind == "qa_home") {
        action_time = draw_ttime();
        is_zzz = a.GetField("is_zzz").ToBool();
        action_elapsed = 0;
        // top_node may still carry the last home picture and its m_edip_home_zzz_dis effect, so
        // both are cleared before the new picture is added.
        if (top_node) {
            top_node->RemoveAllChildren(false);
            top_node->StartFX("nofx");
        }
        home_node = NodeFactory::Instance().CreateNode(is_zzz ? "m_edip_home_zzz" : "m_edip_home_rest");
        home_shown = true;
        if (top_node && home_node) top_node->AddChild(home_node, false);
        at_home = true;
    } else if (action_kind == "qa_minrect") {
        const int n = ReadDestRects(a);
        already_there = false;
        int best = 5000;
        Point target(0, 0);
        // Looks for the nearest point of the rectangles. A result below -500 on both axes is taken
        // to mean that he is already inside one, which ends the search. Otherwise nearest points
        // at distances 80 and 30 make the second the target, and a distance under 5 counts as
        // having arrived.
        for (int i = 0; i < n; ++i) {
            const Point p = ClampPointToRect(at, Corner1(dest_rects[i]), Corner2(dest_rects[i]));
            if (p.x < -500 && p.y < -500) {
                already_there = true;
                target = at;
                best = 0;
                break;
            }
            const int d = IntDistanceF(at.x, at.y, p.x, p.y);
            if (d < best) {
                best = d;
                target = p;
            }
        }
        if (best < 5) already_there = true;
        if (n < 1) {
            missing("any rectangle");
            return;
        }
        action_fx = a.GetField("fx").ToString();
        LoadMover();
        mover.Restart(at.x, at.y, target.x, target.y);
        // When he is already there the action ends at the next step, so he keeps the sprites he
        // has instead of flashing a walking pose.
        if (!already_there) MakeSprites(a.GetField("node").ToString());
    } else if (action_kind == "qa_rndrect") {
        const int n = ReadDestRects(a);
        already_there = false;
        if (n < 1) {
            missing("any rectangle");
            return;
        }
        const int max_distance = behaviour == "point" ? 50 : 500;
        Point target(0, 0);
        // Tries up to ten points for one within max_distance and keeps the tenth even if it is too
        // far. In a point quest a draw 120 away is rejected and one 40 away taken; otherwise both
        // would pass.
        for (int draw = 0; draw < 10; ++draw) {
            const int r = RandomInRange(0, n);
            target = RandomPointInRect(Corner1(dest_rects[r]), Corner2(dest_rects[r]));
            if (IntDistanceF(at.x, at.y, target.x, target.y) < max_distance) break;
        }
        action_fx = a.GetField("fx").ToString();
        LoadMover();
        mover.Restart(at.x, at.y, target.x, target.y);
        MakeSprites(a.GetField("node").ToString());
    } else if (action_kind == "qa_dtext") {
        // Checks the variant as well as its lines, because StepAction raises dtext_variant after
        // each speech and it may have passed the last one. A silent action is marked done and ends
        // at the next step.
        const bool speaks = has_dtext && dtext_variant >= 0 && dtext_variant < dtext_variant_count &&
                            dtext_line_count[dtext_variant] > 0;
        if (speaks) {
            dtext_done = false;
            MakeSprites(a.GetField("node").ToString());
            dtext_line = 0;
            ShowBalloon(dtext_lines[dtext_variant][0], "full", -1);
        } else {
            dtext_done = true;
        }
    }
}

// Advances the current action by one frame and, when it is done, settles the guide's position,
// leaves home, works out the next index and begins that action or the next quest. At most one
// action ends per call.
void CityGuideModule::StepAction() {
    const int dt = GetFrameDeltaMs();
    bool done = false;
    if (action_kind == "qa_nodraw" || action_kind == "qa_pause" || action_kind == "qa_home") {
        action_elapsed += dt;
        // The comparison is strict, so a time of 0 ends at the first frame that has any length.
        done = action_elapsed > action_time;
    } else if (action_kind == "qa_stayanim_time") {
        action_elapsed += dt;
        done = action_elapsed > stay_time;
    } else if (action_kind == "qa_move" || action_kind == "qa_goto" || action_kind == "qa_rndrect") {
        mover.Update(-1);
        done = mover.IsFinished();
    } else if (action_kind == "qa_stayfx_time") {
        mover.Update(-1);
        action_elapsed += dt;
        done = action_elapsed > stay_time;
    } else if (action_kind == "qa_freenode") {
        done = true;
    } else if (action_kind == "qa_minrect") {
        if (already_there) {
            done = true;
        } else {
            mover.Update(-1);
            done = mover.IsFinished();
        }
    }
    // An action that does not speak closes a balloon left open. The empty line clears
    // balloon_open, so this happens once and not every frame.
    if (action_kind != "qa_dtext") {
        if (balloon_open) ShowBalloon("empty", "full", -1);
    } else if (dtext_done) {
        done = true;
    } else {
        balloon_elapsed += dt;
        // ShowBalloon restarts balloon_elapsed and sets balloon_time for each line, even for one
        // that found no room, so the lines keep their pace whether or not they are seen.
        if (balloon_elapsed > balloon_time) {
            ++dtext_line;
            if (dtext_line < dtext_line_count[dtext_variant]) {
                ShowBalloon(dtext_lines[dtext_variant][dtext_line], "full", -1);
            } else {
                ++dtext_variant;
                ShowBalloon("empty", "full", -1);
                done = true;
            }
        }
    }
    if (action_broken && !action_kind.empty()) done = true;
    if (!done) return;
    // A walk ends where its motion ended, even when its last step was one
    // long frame that was never drawn.
    const bool walked = action_kind == "qa_move" || action_kind == "qa_goto" || action_kind == "qa_rndrect" ||
                        (action_kind == "qa_minrect" && !already_there);
    // A broken walk may never have loaded the mover, which would then still hold an earlier
    // motion; using its position would make him jump.
    if (walked && !action_broken) {
        for (const NodePtr& s : sprite) {
            if (s) s->SetPosition(mover.GetX(), mover.GetY(), true);
        }
    }
    // Home is left before the next action begins, because that may be another qa_home, which sets
    // both flags anew.
    at_home = false;
    if (home_shown) {
        home_shown = false;
        if (top_node) top_node->StartFX("m_edip_home_zzz_dis");
    }
    bool advance = true;
    // The count is of jumps back, so a range plays once more than its count. Actions 1 to 4 with
    // the range 2 to 3 and a count of 2 run as 1, 2, 3, 2, 3, 2, 3, 4. When the count is reached
    // the next entry comes into force and the index moves on.
    if (repeating && action_index == repeat_to[repeat_entry]) {
        ++repeat_done;
        if (repeat_done >= repeat_times[repeat_entry]) {
            ++repeat_entry;
            repeating = false;
            repeat_done = 0;
        } else {
            action_index = repeat_from[repeat_entry];
            advance = false;
        }
    }
    // A loop, because several entries may end at the same action: once one is used up or skipped,
    // the next is tried at once. An entry 2 to 3 followed by one 1 to 3 first repeats the short
    // range and then jumps back to 1, after which the short range is no longer repeated.
    while (advance && !repeating && repeat_entry < repeat_count && action_index == repeat_to[repeat_entry]) {
        if (repeat_times[repeat_entry] > 0) {
            repeating = true;
            action_index = repeat_from[repeat_entry];
            repeat_done = 0;
            advance = false;
        } else {
            // A count drawn as 0 or less plays the range once instead of for
            // ever; the next entry is then in force.
            ++repeat_entry;
        }
    }
    if (advance) ++action_index;
    // ChooseNext starts the new quest and sets up its first action within this call, and that
    // action is first advanced at the next step.
    if (action_index > action_count) {
        ChooseNext();
    } else {
        BeginAction();
    }
}

}  // namespace game
