// A man's quest: its actions played one after another (walk, stand, wait
// hidden, leave a node behind, speak a page of its text group), ranges of
// actions repeated a drawn number of times, and each action's status icon
// and status text. A fault in the quest's data stops only that man: the
// error is logged with the quest's name and he stands still until he is
// restarted or refreshed.
#include <boost/format.hpp>

#include "engine/tern_core.h"
#include "engine/tern_log.h"
#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "game/city/city_man.h"
#include "game/city/city_map.h"
#include "game/profiles/game_scripts.h"
#include "game/shell/random_geometry.h"

namespace game {

using namespace tern_engine;

namespace {

const int kQuestScript = 2;  // m_quest

Point Corner1(const SceneRect& r) { return Point(r.x1, r.y1); }
Point Corner2(const SceneRect& r) { return Point(r.x2, r.y2); }

bool IsWalk(const std::string& kind) { return kind == "qa_move" || kind == "qa_goto" || kind == "qa_rndrect"; }

// The length is drawn from the first two entries of ttime each time an action begins, so an action
// played again by a repeat gets a new length.
int DrawTtime(const Lua::StackValue& action) {
    Lua::StackValue t = action.GetField("ttime");
    return RandomInRange(t.GetIndex(1).ToInt(), t.GetIndex(2).ToInt());
}

}  // namespace

// Catches Lua::Error alone; other exceptions pass through. The template is declared in the header
// but defined here, so a call from another source file would not find its body.
template <typename Step>
void CityMan::Guarded(const char* what, Step step) {
    try {
        step();
    } catch (const Lua::Error&) {
        LogFormat(LOG_ERROR, "city_men", __LINE__,
                  boost::format("m_quest: quest [%1%] of man [%2%] fails at %3% of action %4% (%5%); he stands "
                                "still until he is restarted") %
                      quest % name % what % action % Lua::LastErrorContext());
        // Update tests this flag after its icon and balloon timers, so a halted man still loses an
        // icon or balloon that has run out, but StepAction is no longer reached. StartQuest clears
        // the flag.
        halted = true;
        waiting_choice = false;
    }
}

// Copies the slot into the current-quest fields before any Lua is read, so that an error line
// names the new quest and action 1. Actions count from 1, as in the Lua table.
void CityMan::StartQuest(int slot) {
    halted = false;
    waiting_choice = false;
    quest_running = true;
    quest = slot_quest[slot];
    quest_slot = slot;
    quest_weight = slot_weight[slot];
    action = 1;
    action_count = 0;
    // BeginAction runs inside this guard too, so a fault in the first action is caught together
    // with faults in the quest's own fields.
    Guarded("the start", [this]() {
        Lua::StackValue q = MapScripts[kQuestScript].GetGlobal(quest);
        action_count = q.GetField("actions").Length();
        const std::string dtext = q.GetField("dtext").ToString();
        if (dtext.empty()) {
            has_dtext = false;
        } else {
            // Set as soon as the quest names a group, even if no pages are found below. While it
            // is set, StepAction rolls no action icons and Update shows no general icon.
            has_dtext = true;
            dtext_page = 0;
            dtext_page_count = 0;
            Lua::StackValue texts = Lua::GetEngineState()->GetGlobal("texts");
            // Each level hands a non-table value on to the next test, which then fails as well. A
            // gap anywhere in texts.man_status thus ends as a quest with 0 pages, not as a field
            // read on something that is not a table.
            Lua::StackValue status = texts.IsTable() ? texts.GetField("man_status") : texts;
            Lua::StackValue group = status.IsTable() ? status.GetField(dtext) : status;
            if (group.IsTable()) dtext_page_count = group.Length();
            if (dtext_page_count > kPages) {
                LogFormat(LOG_WARNING, "city_men", __LINE__,
                          boost::format("texts.man_status.%1% has %2% pages, only %3% are read") % dtext %
                              dtext_page_count % kPages);
                // The cap keeps dtext_lines within its bounds. With 53 pages, 50 are read, and a
                // 51st qa_dtext finds dtext_page at 50, not below the count, and is skipped.
                dtext_page_count = kPages;
            }
            for (int k = 0; k < dtext_page_count; ++k) {
                Lua::StackValue page = group.GetIndex(k + 1);
                int lines = page.IsTable() ? page.Length() : 0;
                if (lines > kLines) {
                    LogFormat(LOG_WARNING, "city_men", __LINE__,
                              boost::format("texts.man_status.%1% page %2% has %3% lines, only %4% are read") %
                                  dtext % (k + 1) % lines % kLines);
                    lines = kLines;
                }
                dtext_line_count[k] = lines;
                for (int l = 0; l < lines; ++l) dtext_lines[k][l] = page.GetIndex(l + 1).ToString();
            }
        }
        quest_stextall = q.GetField("stextall").ToString();
        Lua::StackValue repeats = q.GetField("repeats");
        repeat_count = repeats.IsTable() ? repeats.Length() : 0;
        if (repeat_count > kRepeats) {
            LogFormat(LOG_WARNING, "city_men", __LINE__,
                      boost::format("m_quest: quest [%1%] has %2% repeats, only %3% are read") % quest % repeat_count %
                          kRepeats);
            repeat_count = kRepeats;
        }
        // An entry holds the first action, the last action and the bounds for the number of
        // repeats. The number is drawn once per quest start, not each time the range is reached.
        for (int r = 0; r < repeat_count; ++r) {
            Lua::StackValue entry = repeats.GetIndex(r + 1);
            repeat_from[r] = entry.GetIndex(1).ToInt();
            repeat_to[r] = entry.GetIndex(2).ToInt();
            repeat_min[r] = entry.GetIndex(3).ToInt();
            repeat_max[r] = entry.GetIndex(4).ToInt();
            repeat_times[r] = RandomInRange(repeat_min[r], repeat_max[r]);
        }
        repeating = false;
        repeat_done = 0;
        repeat_index = 0;
        // Comes last because it reads quest_stextall, has_dtext and the page count, which must
        // already belong to this quest.
        BeginAction();
    });
}

// Fetches the left and right body for a pose. Type "horse_m_1" with node "walk" gives
// "m_man_horse_m_1_walk_l" and "m_man_horse_m_1_walk_r". With place false the new bodies are not
// moved, which suits an action whose motion sets the position itself.
void CityMan::SwitchBodies(const std::string& node, bool place) {
    // Read before the loop, because Position takes its answer from the bodies that are about to be
    // replaced.
    const hgeVector p = Position();
    for (int k = 0; k < 2; ++k) {
        body_node_name[k] = "m_man_" + type + "_" + node + (k == 0 ? "_l" : "_r");
        body[k] = GetCounterNode(body_node_name[k]);
        if (place && body[k]) body[k]->SetPosition(p.x, p.y, true);
    }
}

// Sets up the action numbered by the member action, rereading it from Lua, so a repeated action
// draws its times, targets and icon afresh. It has no guard of its own: a caller must run it
// inside Guarded, as StartQuest and StepAction do.
void CityMan::BeginAction() {
    Lua::StackValue a = MapScripts[kQuestScript].GetGlobal(quest).GetField("actions").GetIndex(action);
    action_kind = a.GetField("type").ToString();
    // The man's place before any body is switched; walks start from it and a free node is offset
    // by it.
    const hgeVector p = Position();
    const auto start_motion = [this, &a, &p](const Point& target, bool restart) {
        action_fx = a.GetField("fx").ToString();
        motion.Load(action_fx, -1000, -1000, -1000, -1000);
        if (restart) motion.Restart(p.x, p.y, target.x, target.y);
    };
    if (action_kind == "qa_nodraw" || action_kind == "qa_pause") {
        action_time = DrawTtime(a);
        action_elapsed = 0;
    } else if (action_kind == "qa_move") {
        // With restart false the target is ignored and the motion keeps the path it was loaded
        // with, so the man's present position plays no part.
        start_motion(Point(0, 0), false);
        SwitchBodies(a.GetField("node").ToString(), false);
    } else if (action_kind == "qa_stayanim_time") {
        SwitchBodies(a.GetField("node").ToString(), true);
        anim_time = DrawTtime(a);
        action_elapsed = 0;
        dirx = a.GetField("dirx").ToInt();
    } else if (action_kind == "qa_goto" || action_kind == "qa_stayfx_time") {
        const bool stay = action_kind == "qa_stayfx_time";
        if (stay) SwitchBodies(a.GetField("node").ToString(), true);
        ReadLuaRect(dest_rect, a.GetField("dest_rect"));
        start_motion(RandomOffsetInRect(Corner1(dest_rect), Corner2(dest_rect)), true);
        // A stay is ended by anim_time and not by its motion. RenderAction takes just the alpha
        // from the motion here, so the man fades without leaving his place.
        if (stay) {
            anim_time = DrawTtime(a);
            action_elapsed = 0;
            dirx = a.GetField("dirx").ToInt();
        } else {
            SwitchBodies(a.GetField("node").ToString(), true);
        }
    } else if (action_kind == "qa_rndrect") {
        Lua::StackValue list = a.GetField("dest_rect");
        int n = list.Length();
        if (n > kRects) {
            LogFormat(LOG_WARNING, "city_men", __LINE__,
                      boost::format("m_quest: quest [%1%] action %2% has %3% rectangles, only %4% are read") % quest %
                          action % n % kRects);
            n = kRects;
        }
        for (int i = 0; i < n; ++i) ReadLuaRect(rnd_rects[i], list.GetIndex(i + 1));
        // The draw is made after the cap, so k picks among the rectangles just read. The array
        // counts from 0 while the Lua list counts from 1.
        const int k = RandomInRange(0, n);
        start_motion(RandomPointInRect(Corner1(rnd_rects[k]), Corner2(rnd_rects[k])), true);
        SwitchBodies(a.GetField("node").ToString(), true);
    } else if (action_kind == "qa_freenode") {
        Lua::StackValue f = a.GetField("freenode");
        free_node = NodeFactory::Instance().CreateNode(f.GetIndex(1).ToString());
        free_node_mode = f.GetIndex(2).ToInt();
        // Unless the third entry is true, the node's own position counts as an offset from the
        // man: a node at (10, -5) left by a man at (300, 200) lands at (310, 195). The node stays
        // in free_node after this action and RenderAction goes on drawing it.
        if (!f.GetIndex(3).ToBool() && free_node) {
            const hgeVector own = free_node->GetPosition();
            free_node->SetPosition(own.x + p.x, own.y + p.y, true);
        }
    } else if (action_kind == "qa_dtext") {
        // Each qa_dtext speaks one page, and dtext_page carries over from one such action to the
        // next. With two pages and three qa_dtext actions, the third sets dtext_none and
        // StepAction ends it on its first step.
        if (has_dtext && dtext_page < dtext_page_count) {
            dtext_none = false;
            SwitchBodies(a.GetField("node").ToString(), true);
            dtext_line = 0;
            ShowBalloon(dtext_lines[dtext_page][0], "full", -1);
        } else {
            dtext_none = true;
        }
    }

    const CityMapSettings& s = CityMap.settings;
    Lua::StackValue icon = a.GetField("icon");
    action_icon = icon.IsTable() && icon.Length() > 0;
    if (action_icon) {
        action_icon_name = icon.GetIndex(1).ToString();
        if (action_icon_name == "icon_good_rnd" || action_icon_name == "icon_bad_rnd") {
            const bool good = action_icon_name == "icon_good_rnd";
            // Adding 1 turns a draw counted from 0 into an icon number: a draw of 3 gives
            // "icon_good_4" or "icon_bad_4".
            action_icon_name = (boost::format(good ? "icon_good_%1%" : "icon_bad_%1%") % (RandomInRange(0, 5) + 1)).str();
        }
        action_icon_time = icon.GetIndex(2).ToInt();
        // Zero or an absent number asks for the map's default time, so 0 can't be used to mean no
        // time at all.
        if (action_icon_time == 0) action_icon_time = s.man_icon_general_time;
        action_icon_chance = icon.GetIndex(3).ToInt();
        action_icon_rolls = icon.GetIndex(4).ToInt();
        action_icon_rolled = 0;
        action_icon_elapsed = 0;
    }
    // The action's own text comes first, then the quest's stextall, then none. As with the icon
    // time, a chance of 0 is replaced by the map's default and doesn't mean that the text is kept
    // back.
    Lua::StackValue status = a.GetField("status_text");
    if (status.IsTable() && status.Length() > 0) {
        action_status = true;
        action_status_text = status.GetIndex(1).ToString();
        action_status_chance = status.GetIndex(2).ToInt();
        if (action_status_chance == 0) action_status_chance = s.man_qa_stext_default_ver;
    } else if (!quest_stextall.empty()) {
        action_status = true;
        action_status_text = quest_stextall;
        action_status_chance = 100;
    } else {
        action_status = false;
    }
}

// Times the current action, rolls for its icon and, once it is done, moves to the next one or to a
// new quest. At most one action of a quest ends per call, so even an instant one takes a frame. A
// new action type needs a branch here, in BeginAction and in RenderAction; without one here, done
// stays false and the man remains on that action.
void CityMan::StepAction() {
    Guarded("a step", [this]() {
        const int dt = GetFrameDeltaMs();
        bool done = false;
        if (action_kind == "qa_nodraw") {
            action_elapsed += dt;
            // A negative time means hidden without end. qa_pause has no such rule: there a
            // negative time is over at the first step.
            done = action_time >= 0 && action_elapsed > action_time;
        } else if (action_kind == "qa_pause") {
            action_elapsed += dt;
            done = action_elapsed > action_time;
        } else if (action_kind == "qa_stayanim_time") {
            action_elapsed += dt;
            done = action_elapsed > anim_time;
        } else if (IsWalk(action_kind)) {
            motion.Update(-1);
            done = motion.IsFinished();
        } else if (action_kind == "qa_stayfx_time") {
            motion.Update(-1);
            action_elapsed += dt;
            done = action_elapsed > anim_time;
        } else if (action_kind == "qa_freenode") {
            done = true;
        } else if (action_kind == "qa_dtext") {
            if (dtext_none) {
                done = true;
            } else {
                // Update leaves the balloon timer alone during qa_dtext, so the time is counted
                // just once. The count goes on even if ShowBalloon found no room, which lets an
                // unshown line pass in its normal time.
                balloon_elapsed += dt;
                if (balloon_elapsed > balloon_time) {
                    ++dtext_line;
                    if (dtext_line >= dtext_line_count[dtext_page]) {
                        ++dtext_page;
                        done = true;
                        ShowBalloon("empty", "full", -1);
                    } else {
                        ShowBalloon(dtext_lines[dtext_page][dtext_line], "full", -1);
                    }
                }
            }
        }

        // The wait stands still while an icon or balloon is up. With 3 rolls, the man gets one try
        // after each wait of over 2000 ms; after the third, action_icon goes off and Update may
        // show the general icon again. Since the count is raised before it is compared, a roll
        // number of 0 still gives one try.
        if (action_icon && !balloon_shown && !has_dtext && !icon_shown) {
            action_icon_elapsed += dt;
            if (action_icon_elapsed > kIconRollMs) {
                action_icon_elapsed = 0;
                if (RandomInRange(0, 100) < action_icon_chance) ShowIcon(0, action_icon_name, action_icon_time);
                if (++action_icon_rolled >= action_icon_rolls) action_icon = false;
            }
        }
        if (!done) return;

        // A walk ends where its motion ended, even when its last frame was
        // never drawn.
        if (IsWalk(action_kind)) PlaceAt(motion.GetX(), motion.GetY());
        bool advance = true;
        // The first pass through a range isn't counted. With range 2 to 4 and 2 repeats drawn, the
        // man plays 1, 2, 3, 4, then 2, 3, 4 twice more, and goes on to 5.
        if (repeating && action == repeat_to[repeat_index]) {
            ++repeat_done;
            if (repeat_done == repeat_times[repeat_index]) {
                ++repeat_index;
                repeating = false;
                repeat_done = 0;
            } else {
                action = repeat_from[repeat_index];
                advance = false;
            }
        }
        // Tested after the block above, so that a range ending on the same action as the one just
        // finished starts at once. The ranges must be listed in the order in which their ends are
        // reached, because just the one at repeat_index is compared.
        if (!repeating && repeat_index < repeat_count && action == repeat_to[repeat_index]) {
            repeating = true;
            action = repeat_from[repeat_index];
            repeat_done = 0;
            advance = false;
        }
        if (advance) ++action;
        if (action > action_count) {
            // A weight above 100 marks a quest to be played once, such as the click quest that
            // Input adds with 101. The slot is released before the choice, since StartQuest
            // overwrites quest_slot and quest_weight.
            if (quest_weight > 100) slot_used[quest_slot] = false;
            // Until a quest qualifies he waits here, trying again each frame.
            waiting_choice = true;
            // The flag has to be set before this call. StartQuest clears it, so setting it
            // afterwards would leave a newly started quest waiting and make Update choose again.
            ChooseQuest();
        } else {
            BeginAction();
        }
    });
}

}  // namespace game
