/*
 * Shows one tip window with its mentor, text, decoration and arrows, all described by the tip's
 * entry in the script table a8_tips. A8_Open reads the entry, builds the node tree and places it
 * by the entry's arrow mode: at a fixed spot, beside a point, or at a fixed spot with several
 * arrows. It also pauses the timer panel, which runs again only when the closing ends. A8_Update
 * moves the tip from appearing to shown and from closing to gone, while A8_Input and
 * A8_CloseAnimation only ask for the closing. The state they share is in g, which A8_State exposes
 * for reading.
 */
#include "game/screens/a8_tips.h"

#include <boost/format.hpp>

#include "engine/tern_config.h"
#include "engine/tern_core.h"
#include "engine/tern_gui_factory.h"
#include "engine/tern_input.h"
#include "engine/tern_log.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_resource_manager.h"
#include "engine/tern_sound.h"
#include "game/city/city_map.h"
#include "game/interface/timer_panel.h"
#include "game/interface/tip_queue.h"
#include "game/level/board.h"
#include "game/level/level_flow.h"
#include "game/profiles/game_scripts.h"
#include "game/profiles/player_profile.h"
#include "game/screens/dialog_frame.h"
#include "game/shell/drawn_box.h"
#include "game/shell/key_sets.h"
#include "game/shell/screen_table.h"

namespace game {

using namespace tern_engine;

namespace {

// Size of g_arrows, so an index given to MakeArrow must stay below it.
const int kMaxArrows = 10;
const int kLeftButton = 1;

A8State g;
bool g_close_by_click = false;
int g_close_by_click_ms = 0;
// g_decoration is a template that stays out of the window; what is seen is g_clone, a copy that
// hangs under g_holder.
NodePtr g_window, g_mentor, g_content, g_decoration, g_holder, g_clone;
std::string g_decoration_fx;
ButtonPtr g_ok;
NodePtr g_arrows[kMaxArrows];
// Separate sets for press and release, so that a click counts only as a press followed by a
// release.
KeySet g_press_keys, g_release_keys;

// Indexed by the region from A8_ArrowRegion. Regions start at 1, so entry 0 is only a filler.
const char* const kRegionArrows[9] = {"",           "a8_arrow2_lu", "a8_arrow2_l", "a8_arrow2_ld", "a8_arrow2_ru",
                                      "a8_arrow2_r", "a8_arrow2_rd", "a8_arrow2_u", "a8_arrow2_d"};

// Reads a Lua pair such as {340, 200}. If the value is not a table the outputs keep what they
// held, so callers set their defaults first.
bool ReadPoint(const Lua::StackValue& v, float& px, float& py) {
    if (!v.IsTable()) return false;
    px = static_cast<float>(v.GetIndex(1).ToFloat());
    py = static_cast<float>(v.GetIndex(2).ToFloat());
    return true;
}

// The position goes into the state even when the window node could not be created.
void PlaceWindow(float px, float py) {
    g.win_x = px;
    g.win_y = py;
    if (g_window) g_window->SetPosition(px, py, true);
}

void MakeArrow(int i, const std::string& name, float px, float py) {
    g.arrow_names[i] = name;
    g.arrow_x[i] = px;
    g.arrow_y[i] = py;
    g_arrows[i] = NodeFactory::Instance().CreateNode(name);
    if (g_arrows[i]) g_arrows[i]->SetPosition(px, py, true);
}

// A board cell as a box: the hexagon's corners left and right.
SceneRect CellBox(const FieldCell& c) {
    // A cell centred at (400, 300) gives the box from (364, 269) to (436, 331).
    const float x = static_cast<float>(c.x), y = static_cast<float>(c.y);
    return {x - 36, y - 31, x + 36, y + 31};
}

// The board's cell at a point, or one that exists nowhere (a point off the
// board takes no room of its own).
FieldCell PointCell(float x, float y) {
    for (const FieldCell& c : Board.cells) {
        // The match is exact after dropping the fraction: (400.6, 300.2) finds the cell at (400,
        // 300), but a point elsewhere inside that hexagon finds none.
        if (c.exists && c.x == static_cast<int>(x) && c.y == static_cast<int>(y)) return c;
    }
    FieldCell none;
    none.x = -10000;
    none.y = -10000;
    return none;
}

// The regions whose offsets may place the window for a point: the left
// third holds the task plates, whose arrows come down onto a plate; the
// rest holds the board.
std::vector<int> RegionsBeside(int own) {
    // The point's own region goes first, so it is tried first and wins a tie. Region 2 gives 2, 1,
    // 3; region 5 gives 5, 4, 6, 7, 8.
    std::vector<int> regions{own};
    const int first = own <= 3 ? 1 : 4, last = own <= 3 ? 3 : 8;
    for (int r = first; r <= last; ++r) {
        if (r != own) regions.push_back(r);
    }
    return regions;
}

// The window of a level tip for a point: at the offset of the point's
// region, or, where that window would cover the point's cell or more of
// what the tip speaks of, at the first other offset that covers less of it
// and never the point. A level tip's window stays in one of the rooms the
// level's panels leave (a8_tips.common.board_rooms), moved into it on the
// side its offset puts it, so that the arrow still points from the window
// to the point. Returns the region taken, whose arrow that is.
int PlaceByPoint(float ax, float ay, const Lua::StackValue& style, const Lua::StackValue& rooms_data) {
    const int own = A8_ArrowRegion(ax, ay);
    if (!g_window) return own;
    const bool level_tip = g.tip != Tip::kNone && !IsIspyTip(g.tip);
    std::vector<SceneRect> rooms;
    for (int i = 1; level_tip && rooms_data.IsTable() && i <= rooms_data.Length(); ++i) {
        SceneRect r;
        ReadLuaRect(r, rooms_data.GetIndex(i));
        rooms.push_back(r);
    }
    // One boundless room lets tips without rooms take the same path: nothing has to be moved, and
    // only the point and the subject decide.
    if (rooms.empty()) rooms.push_back({-1e9f, -1e9f, 1e9f, 1e9f});
    const SceneRect point = CellBox(PointCell(ax, ay));
    std::vector<SceneRect> subject;
    // Boxes of the cells the tip speaks of; covering them is allowed but counts against a
    // position, while covering the point rules it out.
    if (level_tip && TipQueueModule::HasSubject(g.tip)) {
        for (int k = 0; k < kBoardCells; ++k) {
            if (TipQueue.IsSubjectCell(g.tip, k)) subject.push_back(CellBox(Board.cells[k]));
        }
    }
    Lua::StackValue offsets = style.GetField("arrow_dpos");
    auto offset = [&offsets](int region, float& dx, float& dy) {
        dx = dy = 0;
        if (offsets.IsTable()) ReadPoint(offsets.GetIndex(region), dx, dy);
    };
    // Tells whether a moved offset still lies on its original side of the point. An offset of -200
    // moved by 50 becomes -150 and passes; moved by 250 it becomes 50 and fails. An offset of 0
    // has no side to keep.
    auto same_side = [](float d, float moved) { return d == 0 || (d < 0 ? moved < 0 : moved > 0); };
    // A covered sum of -1 means that no position has been accepted yet.
    int best_region = own, best_covered = -1;
    float best_x = 0, best_y = 0;
    for (int region : RegionsBeside(own)) {
        float dx = 0, dy = 0;
        offset(region, dx, dy);
        // The window is really moved to each candidate place, because its drawn box can be
        // measured only there. The final PlaceWindow call sets the chosen position.
        PlaceWindow(ax + dx, ay + dy);
        g_window->UpdateWorld(true);
        SceneRect at;
        if (!DrawnBox(g_window, &at)) return own;
        for (const SceneRect& room : rooms) {
            // Moved back into the room by what it reaches past each side.
            const float mx = at.x1 < room.x1 ? room.x1 - at.x1 : at.x2 > room.x2 ? room.x2 - at.x2 : 0;
            // A box from y 500 to 800 in a room ending at 768 gets my = -32 and so runs from 468
            // to 768.
            const float my = at.y1 < room.y1 ? room.y1 - at.y1 : at.y2 > room.y2 ? room.y2 - at.y2 : 0;
            const SceneRect box{at.x1 + mx, at.y1 + my, at.x2 + mx, at.y2 + my};
            // A window larger than the room still sticks out on the far side after the move, so
            // this room cannot hold it.
            if (box.x1 < room.x1 || box.x2 > room.x2 || box.y1 < room.y1 || box.y2 > room.y2) continue;
            if (!same_side(dx, dx + mx) || !same_side(dy, dy + my) || Overlap(box, point)) continue;
            int covered = 0;
            for (const SceneRect& r : subject) covered += Overlap(box, r);
            // Strictly less, so the earlier region and the earlier room keep their place on equal
            // cover.
            if (best_covered < 0 || covered < best_covered) {
                best_region = region, best_covered = covered;
                best_x = ax + dx + mx, best_y = ay + dy + my;
            }
        }
        // Nothing can be better than covering none of the subject, so the remaining regions need
        // no measuring.
        if (best_covered == 0) break;
    }
    if (best_covered < 0) {  // no room beside the point: the region's own offset, as it is
        float dx = 0, dy = 0;
        offset(own, dx, dy);
        best_x = ax + dx, best_y = ay + dy;
    }
    PlaceWindow(best_x, best_y);
    return best_region;
}

// Swaps the visible copy for a fresh one from the template, so the decoration starts over from its
// untouched state. With no template the holder just stays empty.
void CloneDecoration() {
    if (!g_holder) return;
    if (g_clone) g_holder->RemoveChild(g_clone, false);
    g_clone = g_decoration ? g_decoration->CloneTree(true) : nullptr;
    if (g_clone) g_holder->AddChild(g_clone, false);
}

}  // namespace

const A8State& A8_State() { return g; }

// Maps a screen point to a region from 1 to 8: 1 to 3 down the left third, 4 to 6 down the right
// third, 7 and 8 for the upper and lower middle. On a 1024 by 768 screen the columns change at x
// 341 and 682, so (100, 300) lies in region 2. The middle splits at y 334.
int A8_ArrowRegion(float fx, float fy) {
    const int w = EngineConfig.screen_width, h = EngineConfig.screen_heigth;
    const int px = static_cast<int>(fx), py = static_cast<int>(fy);
    int region;
    if (px < w / 3)
        region = py < h / 3 ? 1 : (py < 2 * (h / 3) ? 2 : 3);
    else if (px >= 2 * (w / 3))
        region = py < h / 3 ? 4 : (py < 2 * (h / 3) ? 5 : 6);
    else
        region = py < h / 2 - 50 ? 7 : 8;
    // Four boxes about the centre; a later match wins.
    if (px >= 340 && px < 512 && py >= 354 && py < 384) region = 1;
    // The four boxes are given in fixed pixels, unlike the thirds above. At 1024 by 768 the point
    // (400, 360) is first put in region 8, and the box before this one then makes it region 1.
    if (px >= 512 && px < 684 && py >= 354 && py < 384) region = 4;
    if (px >= 340 && px < 512 && py >= 384 && py < 414) region = 3;
    if (px >= 512 && px < 684 && py >= 384 && py < 414) region = 6;
    return region;
}

// The given point is used only by arrow mode 1; the other modes take their positions from the
// script entry.
void A8_Open(Tip tip, bool has_point, float px, float py) {
    ScreenOn(Screen::kTips);
    g_press_keys = KeySet();
    g_release_keys = KeySet();
    g_press_keys.Add(kLeftButton);
    g_release_keys.Add(kLeftButton);
    g.tip = tip;
    // A release closes the tip only after a press seen since this opening, so the click that
    // brought the tip up cannot also dismiss it.
    g.armed = false;
    g.name = TipName(tip);
    g.decoration_loops = 0;

    Lua::StackValue tips = GameScript.GetGlobal("a8_tips");
    Lua::StackValue entry = tips.GetField(g.name);
    g.is_show_always = entry.GetField("is_show_always").ToBool();
    const std::string win_name = entry.GetField("win_name").ToString();
    const std::string mentor_node = entry.GetField("mentor_node").ToString();
    g.close_mode = entry.GetField("close_mode").ToInt();
    const std::string data_node = entry.GetField("data_node").ToString();
    Lua::StackValue add = entry.GetField("add_node");
    // add_node holds the decoration's node name and its effect. Without the table both stay empty,
    // and the decoration loop in A8_Update stays off.
    const std::string decoration = add.IsTable() ? add.GetIndex(1).ToString() : "";
    g_decoration_fx = add.IsTable() ? add.GetIndex(2).ToString() : "";
    g.has_decoration_fx = !g_decoration_fx.empty();

    Lua::StackValue common = tips.GetField("common");
    // Window styles are shared between tips: the entry only names one, and the style gives the
    // window node, mentor position, ok button and arrow offsets.
    Lua::StackValue style = common.GetField("win").GetField(win_name);
    NodeFactory& factory = NodeFactory::Instance();
    g_mentor = factory.CreateNode(mentor_node);
    float mx = 0, my = 0;
    if (g_mentor && ReadPoint(style.GetField("mentor_pos"), mx, my)) g_mentor->SetPosition(mx, my, true);
    const std::string win_node = style.GetField("win_node").ToString();
    const std::string button_ok = style.GetField("button_ok").ToString();
    g_window = factory.CreateNode(win_node);
    if (g_window && g_mentor) g_window->AddChild(g_mentor, false);

    g_decoration = factory.CreateNode(decoration);
    g_holder = factory.CreateNode("empty");
    // Drops the clone of the previous tip first, as it belongs to the old holder and
    // CloneDecoration would try to remove it from the new one.
    g_clone = nullptr;
    CloneDecoration();
    if (g.has_decoration_fx && g_holder) g_holder->StartFX(g_decoration_fx);
    if (g_window && g_holder) g_window->AddChild(g_holder, false);

    g_content = factory.CreateNode(data_node);
    if (g_window && g_content) g_window->AddChild(g_content, false);

    // An unknown mode places like mode 0, and no arrow of an earlier tip is kept.
    g.arrow_mode = entry.GetField("arrow_mode").ToInt();
    if (g.arrow_mode < 0 || g.arrow_mode > 2) {
        LogFormat(LOG_WARNING, "a8_tips", __LINE__,
                  boost::format("tip [%1%]: arrow_mode %2% is not 0, 1 or 2") % g.name % g.arrow_mode);
        g.arrow_mode = 0;
    }
    g.arrow_count = 0;
    for (NodePtr& a : g_arrows) a = nullptr;
    float wx = 0, wy = 0;
    Lua::StackValue arrows = entry.GetField("pos_arrows");
    if (g.arrow_mode == 0) {
        ReadPoint(entry.GetField("pos_win"), wx, wy);
        PlaceWindow(wx, wy);
    } else if (g.arrow_mode == 1) {
        float ax = px, ay = py;
        // Without a point from the caller the first entry of pos_arrows serves as the point.
        if (!has_point) ReadPoint(arrows.GetIndex(1), ax, ay);
        const int region = PlaceByPoint(ax, ay, style, common.GetField("board_rooms"));
        // The arrow stands on the point itself, and its picture follows the region whose offset
        // was really used, which may differ from the point's own.
        MakeArrow(0, kRegionArrows[region], ax, ay);
        g.arrow_count = 1;
    } else {
        int n = arrows.IsTable() ? arrows.Length() : 0;
        // With 12 entries the warning is logged and the first 10 are shown.
        if (n > kMaxArrows) {
            LogFormat(LOG_WARNING, "a8_tips", __LINE__,
                      boost::format("tip [%1%]: %2% arrows, only %3% are shown") % g.name % n % kMaxArrows);
            n = kMaxArrows;
        }
        Lua::StackValue names = entry.GetField("arrow_node");
        for (int i = 0; i < n; ++i) {
            float ax = 0, ay = 0;
            ReadPoint(arrows.GetIndex(i + 1), ax, ay);
            // Lua counts from 1, so arrow i takes entry i + 1 of both lists, which must therefore
            // run in the same order.
            MakeArrow(i, names.IsTable() ? names.GetIndex(i + 1).ToString() : "", ax, ay);
        }
        g.arrow_count = n;
        ReadPoint(entry.GetField("pos_win"), wx, wy);
        PlaceWindow(wx, wy);
    }
    for (int i = 0; i < g.arrow_count; ++i) StartWindowFx(g_arrows[i], "a8_arrow_app");

    g_close_by_click = common.GetField("is_close_by_click").ToBool();
    g_close_by_click_ms = common.GetField("close_by_click_time").ToInt();
    g.shown_ms = 0;
    g_ok = nullptr;
    // Only mode 0 gets an ok button. A8_Input ignores the other modes, so such a tip stays until
    // A8_CloseAnimation is called from elsewhere.
    if (g.close_mode == 0) {
        g_ok = std::dynamic_pointer_cast<Gui::Button>(
            GuiFactory::Instance().CreateElementOfType(Gui::kButtonType, button_ok));
        BindClick(g_ok, [](Gui::Button*) { A8_CloseAnimation(); });
        if (g_window && g_ok) g_window->AddChild(g_ok, false);
    }
    g.has_button = g_ok != nullptr;
    g.appearing = true;
    g.closing = false;
    PlaySound("a8_tip", -1000);
    CityMap.DisableInteraction();
    // Drops what the player had begun on the board, in the way that suits the level mode, before
    // the tip takes over.
    if (IsScreenActive(Screen::kLevel)) {
        if (CurrentLevelMode == "bonus")
            Board.ResetChipAnimations();
        else
            Board.DeselectAll();
    }
    TimerPanel.paused = true;
}

void A8_Show(Tip tip) { A8_Open(tip, false, 0, 0); }
void A8_ShowAt(Tip tip, float px, float py) { A8_Open(tip, true, px, py); }
bool A8_IsOpen() { return IsScreenActive(Screen::kTips); }
bool A8_IsShowing(Tip tip) { return IsScreenActive(Screen::kTips) && g.tip == tip; }

// Input is taken only by a mode 0 tip that stands still, neither appearing nor closing.
void A8_Input() {
    if (g.appearing || g.closing || g.close_mode != 0) return;
    if (KeyEscape.WasReleased() || KeyEnter.WasReleased()) {
        A8_CloseAnimation();
        return;
    }
    if (g_ok) g_ok->HandleMouse();
    // The button may have started the closing just above. The time must also be exceeded, not
    // merely reached: with a limit of 2000 ms, a click at exactly 2000 is still ignored.
    if (g.closing || !g_close_by_click || g.shown_ms <= g_close_by_click_ms) return;
    if (g_press_keys.WasPressed()) g.armed = true;
    if (g.armed && g_release_keys.WasReleased()) A8_CloseAnimation();
}

void A8_Update() {
    if (g.appearing || g.closing) {
        // The same window effect test serves both phases; the two flags tell which one has ended.
        if (WindowFxDone(g_window)) {
            if (g.appearing) {
                g.appearing = false;
                TellWindowOpen(Screen::kTips);  // the tip takes its button from now on
            } else {
                g.closing = false;
                A8_UnloadResources();
                // The flag is cleared when the closing ends, not when the tip opens. Tips marked
                // is_show_always keep theirs, and the range test protects the array from an index
                // outside it.
                if (!g.is_show_always && TipIndex(g.tip) >= 0 && TipIndex(g.tip) < kTipFlags) {
                    CurrentProfile.is_tip[TipIndex(g.tip)] = false;
                }
                ScreenOff(Screen::kTips);
                TimerPanel.paused = false;
                // The tip is gone, so the time count and the decoration loop below must not run
                // for it.
                return;
            }
        }
    }
    // Counts from the opening, so the time spent appearing is part of the wait before a click may
    // close the tip.
    g.shown_ms += GetFrameDeltaMs();
    // Repeats the decoration: when the holder's effect ends, the holder leaves the window, gets a
    // fresh clone, restarts the effect and is attached again.
    if (g.has_decoration_fx && g_holder && WindowFxDone(g_holder)) {
        if (g_window) g_window->RemoveChild(g_holder, false);
        CloneDecoration();
        g_holder->StartFX(g_decoration_fx);
        if (g_window) g_window->AddChild(g_holder, false);
        ++g.decoration_loops;
    }
}

void A8_Render() {
    if (g_window) UpdateAndRenderNode(g_window);
    // Arrows are not children of the window, so they are drawn after it and lie over it.
    for (int i = 0; i < g.arrow_count; ++i) {
        if (g_arrows[i]) UpdateAndRenderNode(g_arrows[i]);
    }
}

// Only starts the closing effects. The unloading, the profile flag and the timer follow in
// A8_Update once the window's effect is done.
void A8_CloseAnimation() {
    g.closing = true;
    StartWindowFx(g_window, "win_tip_dis");
    for (int i = 0; i < g.arrow_count; ++i) StartWindowFx(g_arrows[i], "a8_arrow_dis");
}

void A8_UnloadResources() { UnloadResourceGroup("8"); }

}  // namespace game
