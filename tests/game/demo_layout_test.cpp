// The shipped demo as the player sees it: the game folder with its scripts
// and generated pictures, drawn on the recording HGE and measured from the
// quads drawn. Every board cell of every demo level lies clear of the
// panels of its level's layout; no restored building stands under the
// map's slots and plaques; a tip's window leaves uncovered what its arrow
// names, and the map's play hint leaves its button uncovered; the picture
// game's loose parts start whole on the screen and apart; the town's speech
// balloons open apart, whole on the screen and clear of its panels, and
// close under a reel's note that comes later. Every window of the front end
// (the questions, the pause, options, players, level start, failed and
// results windows, the trophies, the helps, every tip) keeps its buttons and
// words inside its frame's lines and apart, its title in its band, the words
// of a button on it, and no empty band taller than its line; the level's
// round buttons lie clear of its counters.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/tern_fnt.h"
#include "engine/tern_fx_modules.h"
#include "engine/tern_gui_factory.h"
#include "engine/tern_image_node.h"
#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_ps_manager.h"
#include "engine/tern_resource_manager.h"
#include "engine/tern_scene_registry.h"
#include "engine/tern_text_node.h"
#include "engine/tern_texture.h"
#include "game/city/city_balloon.h"
#include "game/city/city_buildings.h"
#include "game/city/city_crash.h"
#include "game/city/city_guide.h"
#include "game/city/city_map.h"
#include "game/city/city_men.h"
#include "game/city/map_screen_link.h"
#include "game/interface/level_interface.h"
#include "game/interface/level_stats.h"
#include "game/interface/task_panel.h"
#include "game/interface/tip_queue.h"
#include "game/level/board.h"
#include "game/level/level_flow.h"
#include "game/profiles/game_scripts.h"
#include "game/profiles/player_profile.h"
#include "game/screens/a30_reel.h"
#include "game/screens/a3_map.h"
#include "game/screens/a3_shop.h"
#include "game/screens/a8_tips.h"
#include "game/shell/cover_node.h"
#include "game/shell/drawn_box.h"
#include "game/shell/hit_shapes.h"
#include "game/shell/screen_table.h"
#include "tests/game/city_fixture.h"
#include "tests/game/demo_game_fixture.h"
#include "tests/support/engine_fixture.h"

using namespace game;
using namespace tern_engine;

namespace {

struct Rect {
    float left, top, right, bottom;
    bool Empty() const { return right <= left || bottom <= top; }
    bool Overlaps(const Rect& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
    bool Holds(float x, float y) const { return x >= left && x < right && y >= top && y < bottom; }
};

std::ostream& operator<<(std::ostream& out, const Rect& r) {
    return out << "(" << r.left << "," << r.top << ")-(" << r.right << "," << r.bottom << ")";
}

// A board cell is a hexagon with its corners left and right: 72 px from
// corner to corner, 62 px from edge to edge.
const float kHexHalfWidth = 36, kHexHalfHeight = 31, kHexEdgeHalf = 18;

bool HexOverlaps(float cx, float cy, const Rect& r) {
    const float top = std::max(r.top, cy - kHexHalfHeight), bottom = std::min(r.bottom, cy + kHexHalfHeight);
    if (top >= bottom) return false;
    // The hexagon is widest at its middle row: the rectangle's row nearest to it.
    const float dy = std::fabs(std::clamp(cy, top, bottom) - cy);
    const float half = kHexHalfWidth - (kHexHalfWidth - kHexEdgeHalf) * dy / kHexHalfHeight;
    return r.left < cx + half && cx - half < r.right;
}

bool CircleOverlaps(float cx, float cy, float radius, const Rect& r) {
    const float dx = cx - std::clamp(cx, r.left, r.right), dy = cy - std::clamp(cy, r.top, r.bottom);
    return dx * dx + dy * dy < radius * radius;
}

class DemoLayoutTest : public testing_support::DemoGameTest {
protected:
    // The rectangles of the quads drawn since the last scene began, without
    // those drawn fully transparent.
    std::vector<Rect> DrawnRects() const {
        std::vector<Rect> rects;
        for (const hgeQuad& q : fake->quads) {
            bool seen = false;
            for (const hgeVertex& v : q.v) seen = seen || (v.col >> 24) != 0;
            const Rect r = QuadRect(q);
            if (seen && !r.Empty()) rects.push_back(r);
        }
        return rects;
    }
    // The screen rectangle a quad spans.
    static Rect QuadRect(const hgeQuad& q) {
        Rect r{1e9f, 1e9f, -1e9f, -1e9f};
        for (const hgeVertex& v : q.v) {
            r.left = std::min(r.left, v.x), r.right = std::max(r.right, v.x);
            r.top = std::min(r.top, v.y), r.bottom = std::max(r.bottom, v.y);
        }
        return r;
    }
    static Rect Bounds(const std::vector<Rect>& rects) {
        Rect all{1e9f, 1e9f, -1e9f, -1e9f};
        for (const Rect& r : rects) {
            all.left = std::min(all.left, r.left), all.top = std::min(all.top, r.top);
            all.right = std::max(all.right, r.right), all.bottom = std::max(all.bottom, r.bottom);
        }
        return all;
    }
    // A node built by name and drawn once its own effects have run out.
    Rect DrawnNode(const std::string& name, float x, float y) {
        NodePtr node = NodeFactory::Instance().CreateNode(name);
        node->SetPosition(x, y, true);
        fake->frame_delta = 0.05f;
        for (int i = 0; i < 40; ++i) {
            fake->StepFrame();
            UpdateAndRenderNode(node);
        }
        fake->Gfx_BeginScene(0);
        UpdateAndRenderNode(node);
        return Bounds(DrawnRects());
    }

    // The panels and plates of the in-level interface for the current mode,
    // once they have come in and the start banner has gone.
    std::vector<Rect> InterfacePanels() {
        LevelInterface.LoadLayout();
        TaskPanel.LoadLevelTasks();
        LevelInterface.ShowStartBanner();
        fake->frame_delta = 0.02f;
        for (int i = 0; i < 250; ++i) {
            fake->StepFrame();
            SceneRegistry::Instance().Update();
            LevelCalls.Update(-1.0f);
            LevelInterface.Update();
            LevelStats.MarkFieldReady();
            LevelInterface.UpdateLevelEnd();
            LevelInterface.Render();
        }
        fake->Gfx_BeginScene(0);
        LevelInterface.Render();
        std::vector<Rect> rects = DrawnRects();
        interface_quads_ = fake->quads;
        LevelInterface.Clear();
        SceneRegistry::Instance().Clear();
        return rects;
    }

    // Chooses the level as the castle does, by its name, and opens its
    // board; false for a level played without one.
    bool OpenLevel(const std::string& name) {
        CastleFlag = true;
        CastleLevelName = name;
        CurrentProfile = PlayerProfile();
        ChooseLevel();
        CastleFlag = name.find("castle") != std::string::npos;
        if (!IsBoardMode(CurrentLevelMode)) return false;
        Board.Open();
        return true;
    }

    std::vector<hgeQuad> interface_quads_;  // as the last InterfacePanels drew them
};

TEST_F(DemoLayoutTest, EveryBoardCellLiesClearOfItsLevelsPanels) {
    int boards = 0;
    for (const std::string& name : DemoLevels()) {
        SCOPED_TRACE(name);
        if (!OpenLevel(name)) continue;
        if (!IsBoardMode(CurrentLevelMode)) continue;
        ++boards;
        std::vector<std::pair<float, float>> cells;
        for (const FieldCell& c : Board.cells) {
            if (c.exists) cells.emplace_back(static_cast<float>(c.x), static_cast<float>(c.y));
        }
        ASSERT_GT(cells.size(), 40u);
        Board.ClearPools();
        // A level is played timed or relaxed, as the player chose: both layouts.
        for (bool timed : {true, false}) {
            LevelTimed = timed;
            const std::vector<Rect> panels = InterfacePanels();
            ASSERT_GT(panels.size(), 10u) << "timed " << timed;
            for (const auto& [x, y] : cells) {
                for (const Rect& r : panels) {
                    EXPECT_FALSE(HexOverlaps(x, y, r)) << "timed " << timed << ": the cell at (" << x << "," << y
                                                       << ") lies under " << r;
                }
            }
        }
    }
    EXPECT_GT(boards, 20);
}

TEST_F(DemoLayoutTest, NoRestoredBuildingStandsUnderTheMapsSlotsAndPlaques) {
    // The map's own areas (buttons, counter, the column of buy slots) as the
    // hit shapes that keep clicks off the city.
    Lua::StackValue zones = IntersectScript.GetGlobal("a3_map")["all_interface_info"]["rect"];
    std::vector<Rect> plates;
    for (int i = 1; i <= zones.Length(); ++i) {
        Lua::StackValue z = zones[i];
        const float x = z[1].ToFloat(), y = z[2].ToFloat(), w = z[3].ToFloat(), h = z[4].ToFloat();
        plates.push_back({x, y, x + w, y + h});
    }
    // The buy slots as drawn.
    Lua::StackValue slots = GameScript.GetGlobal("a3_map")["buy_slot_pos"];
    for (int i = 1; i <= slots.Length(); ++i) {
        plates.push_back(DrawnNode("a3_buy_icon_back", slots[i][1].ToFloat(), slots[i][2].ToFloat()));
    }
    ASSERT_EQ(plates.size(), 9u);
    Lua::State layout;
    ASSERT_EQ(layout.DoFile("config_shared/city_layout.lua"), 0);
    Lua::StackValue builds = layout.GetGlobal("city_layout");
    Lua::StackValue sizes = layout.GetGlobal("city_look_size");
    ASSERT_EQ(builds.Length(), 36);
    for (int i = 1; i <= builds.Length(); ++i) {
        Lua::StackValue b = builds[i];
        Lua::StackValue size = sizes[b[4].ToString()];
        const float x = b[2].ToFloat(), y = b[3].ToFloat(), w = size[1].ToFloat(), h = size[2].ToFloat();
        const Rect drawn{x - w / 2, y - h, x + w / 2, y};
        for (const Rect& p : plates) EXPECT_FALSE(drawn.Overlaps(p)) << b[1].ToString() << " " << drawn << " under " << p;
    }
}

TEST_F(DemoLayoutTest, TipWindowsLeaveWhatTheirArrowsNameUncovered) {
    Lua::StackValue tips = GameScript.GetGlobal("a8_tips");
    Lua::StackValue style = tips["common"]["win"]["parchment"];
    const Rect card = DrawnNode(style["win_node"].ToString(), 0, 0);
    ASSERT_GT(card.right - card.left, 200) << card;
    // The window of a one-arrow tip (the coin's) for a point, as the tips
    // window places it.
    auto window_at = [&](float x, float y) {
        A8_ShowAt(Tip::kCoin, x, y);
        const float wx = A8_State().win_x, wy = A8_State().win_y;
        ScreenOff(Screen::kTips);
        return Rect{wx + card.left, wy + card.top, wx + card.right, wy + card.bottom};
    };
    const Rect screen{0, 0, 1024, 768};
    auto on_screen = [&](const Rect& r) {
        return r.left >= screen.left && r.top >= screen.top && r.right <= screen.right && r.bottom <= screen.bottom;
    };
    // The task tips point above a slot's shown place (the plate hangs from
    // it): the window leaves the point and the whole plate free.
    const Rect plate = DrawnNode("g_int_task_main", 0, 0);
    for (int s = 1; s <= 4; ++s) {
        Lua::StackValue pos = GameScript.GetGlobal("g_interface")["pos_task_slot_show_" + std::to_string(s)];
        const float x = pos[1].ToFloat(), y = pos[2].ToFloat();
        const Rect win = window_at(x, y - 65);
        EXPECT_FALSE(win.Holds(x, y - 65)) << "slot " << s << ": " << win;
        EXPECT_FALSE(win.Overlaps({x + plate.left, y + plate.top, x + plate.right, y + plate.bottom}))
            << "slot " << s << ": " << win;
        EXPECT_TRUE(on_screen(win)) << "slot " << s << ": " << win;
    }
    // The board tips point at a cell of the board: any cell of a demo level,
    // the window clear of the cell and of the level's panels.
    for (const std::string& name : DemoLevels()) {
        if (!OpenLevel(name)) continue;
        LevelTimed = true;
        const std::vector<Rect> panels = InterfacePanels();
        for (const FieldCell& c : Board.cells) {
            if (!c.exists) continue;
            const Rect win = window_at(static_cast<float>(c.x), static_cast<float>(c.y));
            EXPECT_FALSE(HexOverlaps(static_cast<float>(c.x), static_cast<float>(c.y), win))
                << name << " (" << c.x << "," << c.y << "): " << win;
            EXPECT_TRUE(on_screen(win)) << name << " (" << c.x << "," << c.y << "): " << win;
            for (const Rect& p : panels) EXPECT_FALSE(win.Overlaps(p)) << name << " (" << c.x << "," << c.y << "): " << win << " over " << p;
        }
        Board.ClearPools();
    }
    // Tips with arrows of their own leave their points free.
    for (const std::string& name : tips.Keys()) {
        Lua::StackValue tip = tips[name];
        if (!tip.IsTable() || tip["arrow_mode"].ToInt() != 2) continue;
        const float x = tip["pos_win"][1].ToFloat(), y = tip["pos_win"][2].ToFloat();
        const Rect win{x + card.left, y + card.top, x + card.right, y + card.bottom};
        Lua::StackValue points = tip["pos_arrows"];
        for (int i = 1; i <= points.Length(); ++i) {
            EXPECT_FALSE(win.Holds(points[i][1].ToFloat(), points[i][2].ToFloat())) << name << " arrow " << i;
        }
    }
}

// Every tip a demo level can show, as the level shows it, over the level's
// own board and panels, timed and relaxed: the window (its card and owl)
// stands whole on the screen and clear of the level's panels; a tip that
// speaks of something on the board points its arrow at one and leaves it
// uncovered, and where the board holds only one, covers none.
TEST_F(DemoLayoutTest, EveryTipOverItsLevelsBoardPointsAtWhatItExplainsAndCoversNone) {
    Lua::StackValue tips = GameScript.GetGlobal("a8_tips");
    TipQueue.LoadSettings();
    int shown = 0, pointed = 0;
    for (const std::string& name : DemoLevels()) {
        for (bool timed : {true, false}) {
            LevelTimed = timed;
            if (!OpenLevel(name)) break;
            const std::vector<Rect> panels = InterfacePanels();
            const std::string mode = CurrentLevelMode;
            for (int i = 0; i < kTipCount; ++i) {
                const Tip t = static_cast<Tip>(i);
                if (IsIspyTip(t)) continue;
                const char* level = TipLevelName(t);
                float fx = 0, fy = 0;
                const bool subject = TipQueue.HasSubject(t) && TipQueue.FindSubject(t, fx, fy);
                const bool here = level ? name == level
                                        : (t == Tip::kPuzzleInfo || t == Tip::kPuzzleTurns) ? mode == "puzzle"
                                        : t == Tip::kTimer ? mode != "puzzle" && mode != "bonus"
                                        : t == Tip::kTasksReminder ? mode == "normal"
                                        : TipQueue.HasSubject(t) && subject;
                // The golden tiles' tips have a test of their own.
                const bool tiles = t == Tip::kGoldTiles || t == Tip::kTilesLittle1 || t == Tip::kTilesLittle2;
                if (!here || tiles) continue;
                SCOPED_TRACE(name + (timed ? ", timed: " : ", relaxed: ") + TipName(t));
                if (TipQueue.HasSubject(t)) ASSERT_TRUE(subject) << "the level's board holds what its tip speaks of";
                // As the level shows it: the task plates in place, the board ready.
                LevelInterface.LoadLayout();
                TaskPanel.LoadLevelTasks();
                LevelStats.MarkFieldReady();
                TipQueue.Clear();
                TipQueue.count = 1;
                TipQueue.tip[0] = t;
                TipQueue.context[0] = TipQueueModule::kLevelContext;
                TipQueue.x[0] = TipQueue.y[0] = TipQueueModule::kNoPoint;
                ASSERT_TRUE(TipQueue.ShowFront());
                ASSERT_TRUE(A8_IsShowing(t));
                const A8State& st = A8_State();
                Lua::StackValue style = tips["common"]["win"][tips[TipName(t)]["win_name"].ToString()];
                const Rect card = DrawnNode(style["win_node"].ToString(), st.win_x, st.win_y);
                const Rect owl = DrawnNode(tips[TipName(t)]["mentor_node"].ToString(),
                                           st.win_x + style["mentor_pos"][1].ToFloat(),
                                           st.win_y + style["mentor_pos"][2].ToFloat());
                ++shown;
                for (const Rect& w : {card, owl}) {
                    EXPECT_TRUE(w.left >= 0 && w.top >= 0 && w.right <= 1024 && w.bottom <= 768) << w;
                    for (const Rect& p : panels) EXPECT_FALSE(w.Overlaps(p)) << "the window " << w << " over " << p;
                }
                if (TipQueue.HasSubject(t)) {
                    ++pointed;
                    ASSERT_GE(st.arrow_count, 1) << "a tip that speaks of the board points at it";
                    int things = 0;
                    for (int k = 0; k < kBoardCells; ++k) things += TipQueue.IsSubjectCell(t, k);
                    bool at_subject = false;
                    for (int k = 0; k < kBoardCells; ++k) {
                        if (!TipQueue.IsSubjectCell(t, k)) continue;
                        const FieldCell& c = Board.cells[k];
                        const float cx = static_cast<float>(c.x), cy = static_cast<float>(c.y);
                        const bool pointed = st.arrow_x[0] == cx && st.arrow_y[0] == cy;
                        at_subject = at_subject || pointed;
                        if (!pointed && things > 1) continue;
                        for (const Rect& w : {card, owl}) {
                            EXPECT_FALSE(HexOverlaps(cx, cy, w)) << "the window " << w << " covers (" << cx << "," << cy << ")";
                        }
                    }
                    EXPECT_TRUE(at_subject) << "the arrow points at (" << st.arrow_x[0] << "," << st.arrow_y[0] << ")";
                }
                ScreenOff(Screen::kTips);
                LevelInterface.Clear();
                SceneRegistry::Instance().Clear();
            }
            Board.ClearPools();
        }
    }
    EXPECT_GT(shown, 40);
    EXPECT_GT(pointed, 20);
}

TEST_F(DemoLayoutTest, ThePlayHintLeavesThePlayButtonUncovered) {
    Lua::StackValue hint = CoverNodeScript.GetGlobal("covernodes")["a3_map"];
    const std::string style_name = !hint["play"]["win"].IsNil() ? hint["play"]["win"].ToString()
                                                                  : hint["default_win"].ToString();
    Lua::StackValue style = CoverNodeScript.GetGlobal("windows")[style_name];
    Lua::StackValue circle = IntersectScript.GetGlobal("a3_map")["button_play"]["circ"][1];
    const float bx = circle[1].ToFloat(), by = circle[2].ToFloat(), radius = circle[3].ToFloat();
    // The window follows the mouse at the hot spot of the mouse's quarter of
    // the screen: wherever on the button the mouse rests.
    const char* quarters[] = {"left_up", "right_up", "right_down", "left_down"};
    Rect windows[4];
    for (int q = 0; q < 4; ++q) {
        Lua::StackValue spot = style["hotspot"][quarters[q]];
        windows[q] = DrawnNode(style["node"][quarters[q]].ToString(), spot[1].ToFloat(), spot[2].ToFloat());
        ASSERT_GT(windows[q].right - windows[q].left, 100) << windows[q];
    }
    for (float x = bx - radius; x <= bx + radius; x += 4) {
        for (float y = by - radius; y <= by + radius; y += 4) {
            if ((x - bx) * (x - bx) + (y - by) * (y - by) > radius * radius) continue;
            const Rect& w = windows[x < 512 ? (y < 384 ? 0 : 3) : (y < 384 ? 1 : 2)];
            const Rect win{x + w.left, y + w.top, x + w.right, y + w.bottom};
            EXPECT_FALSE(CircleOverlaps(bx, by, radius, win)) << "mouse at (" << x << "," << y << "): " << win;
            EXPECT_GE(win.top, 0) << "mouse at (" << x << "," << y << ")";
        }
    }
}

TEST_F(DemoLayoutTest, LoosePicturePartsLieWholeOnScreenAndApart) {
    for (int picture = 1; picture <= 8; ++picture) {
        Lua::StackValue game = GameScript.GetGlobal("p_crash_" + std::to_string(picture));
        SCOPED_TRACE(picture);
        ASSERT_TRUE(game.IsTable());
        const std::string prefix = game["prist_name"].ToString();
        std::vector<Rect> parts;
        for (int n = 1; n <= game["num_parts"].ToInt(); ++n) {
            Lua::StackValue start = game["parts_info"]["part_" + std::to_string(n)]["start_pos"];
            char node[64];
            std::snprintf(node, sizeof node, "%spart_%02d", prefix.c_str(), n);
            parts.push_back(DrawnNode(node, start[1].ToFloat(), start[2].ToFloat()));
            const Rect& r = parts.back();
            ASSERT_GT(r.right - r.left, 100) << node;
            EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= 1024 && r.bottom <= 768) << node << " " << r;
            for (size_t k = 0; k + 1 < parts.size(); ++k) {
                EXPECT_FALSE(r.Overlaps(parts[k])) << node << " " << r << " over part " << k + 1 << " " << parts[k];
            }
        }
    }
}

// The map's buttons, its back button in the shop included, and its buy
// slots lie clear of its gold counter, coin and figures, which stays shown
// with each of them.
TEST_F(DemoLayoutTest, TheMapsButtonsLieClearOfItsGoldCounter) {
    Lua::StackValue gui = Lua::GetEngineState()->GetGlobal("GUI");
    std::vector<Rect> counter{DrawnNode("a3_gold_main", 0, 0)};
    std::shared_ptr<TextNode> figures = CreateTextNode("nt_a3_gold_num");
    ASSERT_TRUE(figures);
    figures->SetText("88888");
    fake->Gfx_BeginScene(0);
    UpdateAndRenderNode(figures);
    counter.push_back(Bounds(DrawnRects()));
    ASSERT_GT(counter[0].right - counter[0].left, 100) << counter[0];
    std::vector<std::pair<std::string, Rect>> buttons;
    for (const std::string& name : gui.Keys()) {
        if (name.rfind("a3_", 0) != 0 || gui[name]["normal_visual"].IsNil()) continue;
        Lua::StackValue at = gui[name]["node_data"];
        buttons.emplace_back(name, DrawnNode(gui[name]["normal_visual"].ToString(), at["x"].ToFloat(),
                                             at["y"].ToFloat()));
    }
    Lua::StackValue slots = GameScript.GetGlobal("a3_map")["buy_slot_pos"];
    for (int i = 1; i <= slots.Length(); ++i) {
        buttons.emplace_back("slot " + std::to_string(i),
                             DrawnNode("a3_buy_icon_back", slots[i][1].ToFloat(), slots[i][2].ToFloat()));
    }
    ASSERT_GE(buttons.size(), 9u);
    for (const auto& [name, r] : buttons) {
        for (const Rect& c : counter) EXPECT_FALSE(r.Overlaps(c)) << name << " " << r << " over the counter " << c;
    }
}

// A speaker of the town (the guide or a man) standing at a place.
struct Speaker {
    const char* who;
    NodePtr* bodies;
    NodePtr* balloon_root;
    std::function<void(const char*)> say;
    std::function<bool()> open;
    std::function<SceneRect()> box;
};

// The town's speakers: two men in the middle of a spoken text (so that
// neither closes the other's balloon) and the guide, with the guide's face.
class CityBalloonsTest : public DemoLayoutTest {
protected:
    void SetUp() override {
        DemoLayoutTest::SetUp();
        CityMap.settings.swin_max_sizes = GameScript.GetGlobal("m_man_swin")["swin_max_sizes"].ToInt();
        NodeFactory& factory = NodeFactory::Instance();
        CityMen.count = 2;
        for (int i = 0; i < 2; ++i) {
            CityMan& man = CityManArray[i];
            man.live = true;
            man.name = "man_" + std::to_string(i);
            man.display_name = "Townsman";
            man.face_node = "edip";
            man.mood_good = true;
            man.action_kind = "qa_dtext";
            for (NodePtr& body : man.body) body = factory.CreateNode("empty");
            man.balloon_root = factory.CreateNode("m_man_dtext_main");
        }
        CityGuide.display_name = "Guide";
        CityGuide.face_node = "edip";
        for (NodePtr& sprite : CityGuide.sprite) sprite = factory.CreateNode("empty");
        CityGuide.balloon_root = factory.CreateNode("m_edip_dtext_main");
        kept_reel_window_ = MapScreen.reel_window;
        kept_reel_arrow_ = MapScreen.reel_arrow;
    }
    void TearDown() override {
        MapScreen.reel_window = kept_reel_window_;
        MapScreen.reel_arrow = kept_reel_arrow_;
        reel_note.reset();
        reel_arrow.reset();
        ScreenOff(Screen::kMap);
        for (int i = 0; i < 2; ++i) CityManArray[i] = CityMan();
        CityMen.count = 0;
        CityGuide.balloon_open = false;
        CityGuide.balloon_root.reset();
        for (NodePtr& sprite : CityGuide.sprite) sprite.reset();
        for (NodePtr& holder : CityGuide.balloon_holders) holder.reset();
        CityMap.settings = CityMapSettings();
        DemoLayoutTest::TearDown();
    }

    static Speaker Man(int i) {
        CityMan& m = CityManArray[i];
        return Speaker{"a man", m.body, &m.balloon_root, [&m](const char* text) { m.ShowBalloon(text, "full", -1); },
                       [&m]() { return m.balloon_shown; }, [&m]() { return m.balloon_box; }};
    }
    static Speaker Guide() {
        return Speaker{"the guide", CityGuide.sprite, &CityGuide.balloon_root,
                       [](const char* text) { CityGuide.ShowBalloon(text, "full", -1); },
                       []() { return CityGuide.balloon_open; }, []() { return CityGuide.balloon_box; }};
    }
    static void Place(const Speaker& s, float x, float y) {
        for (int i = 0; i < 2; ++i) s.bodies[i]->SetPosition(x, y, true);
        (*s.balloon_root)->SetPosition(x, y, true);
    }
    static Rect Drawn(const Speaker& s) {
        const SceneRect b = s.box();
        const hgeVector at = s.bodies[0]->GetPosition();
        return Rect{b.x1 + at.x, b.y1 + at.y, b.x2 + at.x, b.y2 + at.y};
    }

    decltype(MapScreen.reel_window) kept_reel_window_ = nullptr;
    decltype(MapScreen.reel_arrow) kept_reel_arrow_ = nullptr;
    // What the map's reel shows while a test sets it.
    static inline NodePtr reel_note, reel_arrow;
    // The longest line takes the largest balloon.
    static constexpr const char* kLine = "The harbour wind smells of salt and bread today, and the nets are full.";
};

TEST_F(CityBalloonsTest, OpenApartWholeAndClearOfThePanels) {
    const Speaker guide = Guide();
    const auto man = &CityBalloonsTest::Man;
    const auto place = &CityBalloonsTest::Place;
    const auto drawn = &CityBalloonsTest::Drawn;
    const char* line = kLine;
    const Speaker pairs[2][2] = {{guide, man(0)}, {man(0), man(1)}};
    for (Screen screen : {Screen::kMainMenu, Screen::kMap}) {
        ScreenOn(screen);
        std::vector<Rect> panels;
        for (const SceneRect& p : CityPanelsShown()) panels.push_back({p.x1, p.y1, p.x2, p.y2});
        ASSERT_GE(panels.size(), 4u) << ScreenName(screen);
        int tries = 0, both = 0;
        for (const auto& pair : pairs) {
            for (float x1 = 48; x1 < 1024; x1 += 128) {
                for (float y1 = 40; y1 < 768; y1 += 112) {
                    place(pair[0], x1, y1);
                    pair[0].say(line);
                    for (float x2 = 48; x2 < 1024; x2 += 128) {
                        for (float y2 = 40; y2 < 768; y2 += 112) {
                            place(pair[1], x2, y2);
                            pair[1].say(line);
                            ++tries;
                            std::vector<Rect> shown;
                            for (const Speaker& s : pair) {
                                if (!s.open()) continue;
                                const Rect r = drawn(s);
                                EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= 1024 && r.bottom <= 768)
                                    << ScreenName(screen) << ": " << s.who << " " << r;
                                for (const Rect& p : panels) {
                                    EXPECT_FALSE(r.Overlaps(p)) << ScreenName(screen) << ": " << s.who << " " << r
                                                                << " under " << p;
                                }
                                shown.push_back(r);
                            }
                            if (shown.size() == 2) {
                                ++both;
                                EXPECT_FALSE(shown[0].Overlaps(shown[1]))
                                    << ScreenName(screen) << ": " << shown[0] << " over " << shown[1];
                            }
                            pair[1].say("empty");
                        }
                    }
                    pair[0].say("empty");
                }
            }
        }
        // The rule keeps them apart by their corners, not by keeping them
        // closed: even beside the main menu's large panels (where about one
        // pair in eight of the largest balloons opens) many pairs show.
        EXPECT_GT(both, tries / 10) << ScreenName(screen) << ": " << both << " of " << tries;
        ScreenOff(screen);
    }
}

// Every note of every reel with its arrow: a balloon of either kind, the
// guide's or a man's, opens clear of the arrow and of the building at its
// tip, and shows whole inside the box it keeps clear of others.
TEST_F(CityBalloonsTest, OpenClearOfTheReelsArrowsAndTheBuildingsTheyPointAt) {
    Lua::State layout;
    ASSERT_EQ(layout.DoFile("config_shared/city_layout.lua"), 0);
    Lua::StackValue builds = layout.GetGlobal("city_layout"), sizes = layout.GetGlobal("city_look_size");
    auto building_at = [&](float x, float y, Rect* out) {
        for (int i = 1; i <= builds.Length(); ++i) {
            Lua::StackValue b = builds[i], size = sizes[b[4].ToString()];
            const float fx = b[2].ToFloat(), fy = b[3].ToFloat(), w = size[1].ToFloat(), h = size[2].ToFloat();
            const Rect r{fx - w / 2, fy - h, fx + w / 2, fy};
            if (r.Holds(x, y)) return *out = r, true;
        }
        return false;
    };
    // A node as drawn once its own effects have run out, kept.
    auto settled = [&](const std::string& name, float x, float y, Rect* drawn) {
        NodePtr node = NodeFactory::Instance().CreateNode(name);
        node->SetPosition(x, y, true);
        fake->frame_delta = 0.05f;
        for (int i = 0; i < 20; ++i) {
            fake->StepFrame();
            UpdateAndRenderNode(node);
        }
        fake->Gfx_BeginScene(0);
        UpdateAndRenderNode(node);
        *drawn = Bounds(DrawnRects());
        return node;
    };
    struct Voice {
        Speaker speaker;
        const char* kind;
    };
    const Voice voices[] = {{Guide(), "full"}, {Man(0), "full"}, {Man(0), "click"}};
    auto say = [](const Voice& v, const char* text) {
        if (v.speaker.bodies == CityGuide.sprite) CityGuide.ShowBalloon(text, v.kind, -1);
        else CityManArray[0].ShowBalloon(text, v.kind, -1);
    };
    MapScreen.reel_window = [] { return reel_note; };
    MapScreen.reel_arrow = [] { return reel_arrow; };
    ScreenOn(Screen::kMap);
    Lua::StackValue reels = GameScript.GetGlobal("a30_reel");
    int arrows = 0, pointed = 0;
    for (const std::string& name : reels.Keys()) {
        Lua::StackValue actions = reels[name]["actions"];
        for (int i = 1; i <= actions.Length(); ++i) {
            Lua::StackValue a = actions[i];
            if (a["arrow_name"].IsNil()) continue;
            SCOPED_TRACE(name + " action " + std::to_string(i - 1));
            ++arrows;
            Rect note, arrow, target{0, 0, 0, 0};
            reel_note = settled(a["win_node"].ToString(), a["pos"][1].ToFloat(), a["pos"][2].ToFloat(), &note);
            const std::string arrow_name = a["arrow_name"].ToString();
            reel_arrow = settled(arrow_name, a["arrow_pos"][1].ToFloat(), a["arrow_pos"][2].ToFloat(), &arrow);
            ASSERT_FALSE(arrow.Empty()) << arrow_name;
            const bool down = arrow_name.find("down") != std::string::npos;
            const float tip_x = down ? a["arrow_pos"][1].ToFloat() : arrow.left - 8;
            const float tip_y = down ? arrow.bottom + 8 : a["arrow_pos"][2].ToFloat();
            if (building_at(tip_x, tip_y, &target)) ++pointed;
            for (const Voice& v : voices) {
                for (float x = 48; x < 1024; x += 64) {
                    for (float y = 40; y < 768; y += 56) {
                        Place(v.speaker, x, y);
                        say(v, kLine);
                        if (v.speaker.open()) {
                            const Rect r = Drawn(v.speaker);
                            EXPECT_FALSE(r.Overlaps(arrow)) << v.speaker.who << " at (" << x << "," << y << ") "
                                                            << r << " over the arrow " << arrow;
                            EXPECT_FALSE(r.Overlaps(target)) << v.speaker.who << " at (" << x << "," << y << ") "
                                                             << r << " over the building " << target;
                        }
                        say(v, "empty");
                    }
                }
            }
        }
    }
    EXPECT_GT(arrows, 5);
    EXPECT_GT(pointed, 0);
}

// Every line the guide and the townsfolk are given takes the balloon it
// fills: the smallest whose lines hold it, none standing half empty.
TEST_F(CityBalloonsTest, EveryLineOfTheDataTakesTheBalloonItFills) {
    std::vector<std::string> lines;
    std::function<void(const Lua::StackValue&)> collect = [&](const Lua::StackValue& v) {
        if (v.Type() == 4) lines.push_back(v.ToString());  // a string
        if (!v.IsTable()) return;
        for (const std::string& key : v.Keys()) collect(v[key]);
        for (int i = 1; i <= v.Length(); ++i) collect(v[i]);
    };
    Lua::StackValue texts = Lua::GetEngineState()->GetGlobal("texts");
    collect(texts["man_edip"]);
    collect(texts["man_status"]);
    ASSERT_GT(lines.size(), 100u);
    const int largest = GameScript.GetGlobal("m_man_swin")["swin_full_s1"]["max_lines"].ToInt();
    int shown = 0;
    for (const std::string& line : lines) {
        if (line == "empty") continue;
        // The guide's balloon, and a man's of either kind.
        Place(Guide(), 400, 400);
        CityGuide.ShowBalloon(line, "full", -1);
        if (CityGuide.balloon_open) {
            const int used = CityGuide.balloon_text_nodes[CityGuide.balloon_cur]->GetLineCount();
            if (used <= largest) {
                EXPECT_EQ(used, CityGuide.balloon_max_lines) << "the guide's \"" << line << "\"";
                ++shown;
            }
        }
        CityGuide.ShowBalloon("empty", "full", -1);
        CityMan& man = CityManArray[0];
        Place(Man(0), 400, 400);
        for (const char* kind : {"full", "click"}) {
            man.ShowBalloon(line, kind, -1);
            if (man.balloon_shown) {
                const int used = man.balloon_text_nodes[man.balloon_slot]->GetLineCount();
                if (used <= largest) {
                    EXPECT_EQ(used, man.balloon_max_lines) << "a man's " << kind << " \"" << line << "\"";
                    ++shown;
                }
            }
            man.ShowBalloon("empty", kind, -1);
        }
    }
    EXPECT_GT(shown, 2 * static_cast<int>(lines.size()));
}

// A first session's reel puts a note where a balloon already stands: the
// balloon under it closes, one clear of it stays.
TEST_F(CityBalloonsTest, AReelNoteThatComesLaterClosesTheBalloonsItCovers) {
    const Speaker guide = Guide(), man = Man(0);
    Place(guide, 300, 300);
    guide.say(kLine);
    Place(man, 800, 600);
    man.say(kLine);
    ASSERT_TRUE(guide.open() && man.open());
    const Rect under = Drawn(guide);
    reel_note = NodeFactory::Instance().CreateNode("a30_note");
    ASSERT_TRUE(reel_note);
    reel_note->SetPosition((under.left + under.right) / 2, (under.top + under.bottom) / 2, true);
    UpdateAndRenderNode(reel_note);
    MapScreen.reel_window = [] { return reel_note; };
    SceneRect drawn_note;
    for (const SceneRect& p : CityPanelsShown()) drawn_note = p;
    const Rect note_rect{drawn_note.x1, drawn_note.y1, drawn_note.x2, drawn_note.y2};
    ASSERT_TRUE(note_rect.Overlaps(under)) << note_rect << " " << under;
    ASSERT_FALSE(note_rect.Overlaps(Drawn(man))) << note_rect << " " << Drawn(man);

    CloseBalloonsUnderLaterPanels();
    EXPECT_FALSE(guide.open());
    EXPECT_TRUE(man.open());
    // Once closed, the next line keeps clear of the note or stays closed.
    guide.say(kLine);
    if (guide.open()) {
        EXPECT_FALSE(Drawn(guide).Overlaps(note_rect)) << Drawn(guide);
    }
}

// The map screen over the demo's city scripts and buildings (the town's
// own life left out), with every chapter's shop.
class DemoMapTest : public CityBalloonsTest {
protected:
    void SetUp() override {
        CityBalloonsTest::SetUp();
        for (int i = 0; i < kMapScriptCount; ++i) {
            MapScripts[i].Close();
            ASSERT_EQ(MapScripts[i].DoFile(std::string("config_gamedata/m_map/") + kMapScriptNames[i] + ".lua"), 0);
        }
        CityBuildings.Load();
        SetSavePointSeam(&seam_);
        ASSERT_EQ(city_layout_.DoFile("config_shared/city_layout.lua"), 0);
    }
    void TearDown() override {
        A3_Close();
        if (A30Running()) A30_Finish();
        CityCrash.Reset();
        SetSavePointSeam(nullptr);
        MapShopState = 0;
        MapScreenCovered = MapInteractionSuspended = MapReelRunning = MapDanger = MapBuyHidden = false;
        MapAllowedButton.clear();
        PendingReelSet = false;
        for (int i = 0; i < kMapScriptCount; ++i) MapScripts[i].Close();
        CityBalloonsTest::TearDown();
    }
    // One frame of the map screen alone, with a reel running over it, drawn.
    void MapFrame(float x, float y) {
        fake->SetMousePos(x, y);
        fake->frame_delta = 0.04f;
        fake->StepFrame();
        UpdateInput();
        if (IsScreenActive(Screen::kReel)) A30_Input();
        A3_Input();
        if (IsScreenActive(Screen::kReel)) A30_Update();
        CityCrash.Update();
        A3_Update();
        fake->Gfx_BeginScene(0);
        A3_Render();
        if (IsScreenActive(Screen::kReel)) A30_Render();
    }
    // Where the map points the player now: its reminder, where shown, sits
    // on a group that is out; a reel's arrow, where shown, has at its tip a
    // panel of the map that is shown, a building or the olive tree. Empty
    // when it all is there, else what is not.
    std::string PointsAtWhatIsThere() {
        if (A3ReminderShown()) {
            const int slot = A3ReminderSlot();
            if (slot >= 0 && (MapBuyHidden || !A3GroupOut("buy") || MapBuySlots[slot].restored)) {
                return "the reminder marks slot " + std::to_string(slot + 1) + ", which is not shown";
            }
            if (slot < 0 && !A3GroupOut("play")) return "the reminder marks Play, which is not shown";
        }
        if (!A30WindowShown() || !A30Arrow()) return "";
        std::vector<NodePtr> nodes{A30Arrow()};
        A30Arrow()->CollectDescendants(nodes, true);
        for (const NodePtr& node : nodes) {
            if (node->GetType() != kImageNodeType) continue;
            const NodeTransform& w = node->GetWorld();
            // The arrow's picture points down before it is turned.
            const float reach = static_cast<const ImageNode&>(*node).GetSprite().GetHeight() * w.vscale / 2 + 8;
            const float x = w.x - std::sin(w.angle) * reach, y = w.y + std::cos(w.angle) * reach;
            std::ostringstream why;
            why << "the reel " << A30ReelName() << " action " << A30ActionIndex() << " points at (" << x << "," << y
                << "), where ";
            // A buy slot or Play, at its place: shown only with its group.
            for (int n = 0; n < kShopSlots; ++n) {
                const hgeVector at = MapBuySlots[n].pos;
                if (std::hypot(x - at.x, y - at.y) > 42) continue;
                if (MapBuyHidden || !A3GroupOut("buy")) return why.str() + "slot " + std::to_string(n + 1) + " is hidden";
                return "";
            }
            if (std::hypot(x - 930, y - 668) <= 58) return A3GroupOut("play") ? "" : why.str() + "Play is hidden";
            std::vector<SceneRect> there = A3PanelsShown();
            for (const SceneRect& r : ShapeBoxes("map", "olive")) there.push_back(r);
            Lua::StackValue builds = city_layout_.GetGlobal("city_layout"), sizes = city_layout_.GetGlobal("city_look_size");
            for (int i = 1; i <= builds.Length(); ++i) {
                Lua::StackValue b = builds[i], size = sizes[b[4].ToString()];
                const float fx = b[2].ToFloat(), fy = b[3].ToFloat(), w = size[1].ToFloat(), h = size[2].ToFloat();
                there.push_back({fx - w / 2, fy - h, fx + w / 2, fy});
            }
            for (const SceneRect& r : there) {
                if (x >= r.x1 && x < r.x2 && y >= r.y1 && y < r.y2) return "";
            }
            return why.str() + "nothing is shown";
        }
        return "";
    }

    testing_support::RecordingSeam seam_;
    Lua::State city_layout_;
    // Every place a speaker's balloon opens, over a grid of the screen: it
    // keeps clear of the panels shown.
    void BalloonsKeepClear(const std::vector<Rect>& panels, int* opened) {
        for (const Speaker& s : {Guide(), Man(0)}) {
            for (float x = 48; x < 1024; x += 160) {
                for (float y = 40; y < 768; y += 140) {
                    Place(s, x, y);
                    s.say(kLine);
                    if (s.open()) {
                        ++*opened;
                        for (const Rect& p : panels) {
                            EXPECT_FALSE(Drawn(s).Overlaps(p)) << s.who << " at (" << x << "," << y << ") "
                                                               << Drawn(s) << " over " << p;
                        }
                    }
                    s.say("empty");
                }
            }
        }
    }
};

TEST_F(DemoMapTest, EveryShopsPlaquesAndButtonsKeepTheBalloonsAway) {
    const float far_x = 1000, far_y = 400;  // off every slot and button
    int plaques = 0, opened = 0, closed = 0;
    for (int c = 0; c < kLastChapter; ++c) {
        CurrentProfile = PlayerProfile();
        CurrentProfile.chapter = c;
        CurrentProfile.level_num = 1;
        CurrentProfile.gold = CurrentProfile.gold_draw = 1000000;
        A3_Open();
        for (int i = 0; i < 40; ++i) MapFrame(far_x, far_y);
        for (int n = 0; n < kShopSlots; ++n) {
            SCOPED_TRACE("chapter " + std::to_string(c + 1) + ", slot " + std::to_string(n + 1));
            const hgeVector slot = MapBuySlots[n].pos;
            for (int i = 0; i < 10; ++i) MapFrame(slot.x, slot.y);
            ASSERT_TRUE(MapBuySlots[n].panel_showing);
            SceneRect drawn;
            ASSERT_TRUE(DrawnBox(MapBuySlots[n].panel, &drawn));
            const Rect plaque{drawn.x1, drawn.y1, drawn.x2, drawn.y2};
            std::vector<Rect> panels;
            for (const SceneRect& p : CityPanelsShown()) panels.push_back({p.x1, p.y1, p.x2, p.y2});
            EXPECT_TRUE(std::any_of(panels.begin(), panels.end(), [&](const Rect& p) {
                return p.left == plaque.left && p.top == plaque.top && p.right == plaque.right && p.bottom == plaque.bottom;
            })) << "the price plaque " << plaque << " is among the panels the balloons keep clear of";
            panels.push_back(plaque);
            BalloonsKeepClear(panels, &opened);
            ++plaques;
            // A balloon that opened before the plaque came closes under it.
            for (int i = 0; i < 20; ++i) MapFrame(far_x, far_y);
            ASSERT_FALSE(MapBuySlots[n].panel_showing);
            const Speaker guide = Guide();
            for (float x = 48; x < 1024 && !guide.open(); x += 32) {
                for (float y = 40; y < 768 && !guide.open(); y += 28) {
                    Place(guide, x, y);
                    guide.say(kLine);
                    if (guide.open() && !Drawn(guide).Overlaps(plaque)) guide.say("empty");
                }
            }
            ASSERT_TRUE(guide.open()) << "a balloon can open where the plaque comes";
            for (int i = 0; i < 3; ++i) MapFrame(slot.x, slot.y);
            CloseBalloonsUnderLaterPanels();
            EXPECT_FALSE(guide.open()) << "the plaque came over the balloon " << Drawn(guide);
            closed += !guide.open();
            guide.say("empty");
            // The shop of this slot's building, its buttons come to rest.
            MapFrame(slot.x, slot.y);
            fake->SetKeyDown(HGEK_LBUTTON, true);
            MapFrame(slot.x, slot.y);
            fake->SetKeyDown(HGEK_LBUTTON, false);
            MapFrame(slot.x, slot.y);
            ASSERT_EQ(MapShopState, 1);
            for (int i = 0; i < 100 && A3ShopFlying(); ++i) MapFrame(far_x, far_y);
            panels.clear();
            for (const SceneRect& p : CityPanelsShown()) panels.push_back({p.x1, p.y1, p.x2, p.y2});
            for (const MapShopButton& b : MapShopButtons) {
                ASSERT_TRUE(DrawnBox(b.main, &drawn));
                panels.push_back({drawn.x1, drawn.y1, drawn.x2, drawn.y2});
            }
            BalloonsKeepClear(panels, &opened);
            A3_CloseShop();
            for (int i = 0; i < 60 && MapShopState == 1; ++i) MapFrame(far_x, far_y);
            ASSERT_EQ(MapShopState, 0);
        }
        A3_Close();
    }
    EXPECT_EQ(plaques, 4 * kLastChapter);
    EXPECT_EQ(closed, plaques);
    EXPECT_GT(opened, plaques * 20) << "balloons open beside the plaques and buttons";
}

// What the map points at is there, in every state of every chapter: its
// reminder (the town calm or in danger, the danger beginning or passing on
// the open map, the slots affordable or not, in the chapter's basic, extra
// and final levels, and after the shop is shut for the chapter's end), and
// the arrow of every reel, each run in the state the game starts it in.
TEST_F(DemoMapTest, WhatTheMapPointsAtIsThere) {
    const float far_x = 1000, far_y = 400;
    auto settle = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            MapFrame(far_x, far_y);
            const std::string wrong = PointsAtWhatIsThere();
            if (!wrong.empty()) return wrong;
        }
        return std::string();
    };
    int states = 0, waiting = 0;
    for (int c = 0; c < kChapterCount; ++c) {
        for (const char* type : {"level_basic", "level_extra", "level_final"}) {
            for (int gold : {0, 1000000}) {
                for (int danger = 0; danger < 3; ++danger) {  // none, at the opening, beginning on the open map
                    SCOPED_TRACE("chapter " + std::to_string(c + 1) + ", " + type + ", gold " + std::to_string(gold) +
                                 ", danger " + std::to_string(danger));
                    // The chapter's prices fixed when its gold was low.
                    CurrentProfile = PlayerProfile();
                    CurrentProfile.chapter = c;
                    CurrentProfile.level_type = type;
                    CurrentProfile.level_num = 1;
                    CityCrash.Reset();
                    A3_Open();
                    A3_Close();
                    CurrentProfile.gold = CurrentProfile.gold_draw = gold;
                    if (danger == 1) CityCrash.QueueCommand("crash_1_start", "", 1000000);
                    A3_Open();
                    EXPECT_EQ(settle(40), "");
                    if (danger == 2) {
                        CityCrash.QueueCommand("crash_1_start", "", 1000000);
                        EXPECT_EQ(settle(40), "") << "as the danger begins";
                    }
                    // Play waiting for a purchase says why with a reel that
                    // points at the slot to restore.
                    if (A3PlayDisabled()) {
                        MapFrame(930, 668);
                        EXPECT_TRUE(A30Running());
                        EXPECT_EQ(settle(20), "") << "the reel of the waiting Play";
                        if (A30Running()) A30_Finish();
                        ++waiting;
                    }
                    if (danger > 0) {
                        CityCrash.Reset();
                        EXPECT_EQ(settle(40), "") << "once the danger has passed";
                    }
                    if (std::string(type) == "level_final") {
                        A3_HideShopLater();
                        EXPECT_EQ(settle(100), "") << "the shop shut for the chapter's end";
                    }
                    A3_Close();
                    ++states;
                }
            }
        }
    }
    // The reels: each the way the game starts it, every window answered.
    SetReelActionHandler("new_player", [](const ReelAction&) { A30_Continue(); });
    struct ReelCase {
        const char* reel;
        int chapter;
        const char* type;
        int restored;  // the chapter's first buildings restored
    };
    const ReelCase reels[] = {
        {"reel_welcome", 0, "level_basic", 0}, {"firstbuild", 0, "level_basic", 1}, {"olive_ready", 1, "level_basic", 0},
        {"button_play_forb_1", 0, "level_extra", 0}, {"button_play_forb_2", 0, "level_extra", 1},
        {"button_play_forb_3", 2, "level_extra", 2}, {"button_play_forb_4", 4, "level_extra", 3},
    };
    for (const ReelCase& r : reels) {
        SCOPED_TRACE(r.reel);
        CurrentProfile = PlayerProfile();
        CurrentProfile.chapter = r.chapter;
        CurrentProfile.level_type = r.type;
        CurrentProfile.level_num = std::string(r.reel) == "olive_ready" ? 0 : 1;
        CurrentProfile.gold = CurrentProfile.gold_draw = 500;
        Lua::StackValue open = GameScript.GetGlobal("levels_levels")["chapter_" + std::to_string(r.chapter + 1)]["build_open"];
        for (int n = 1; n <= r.restored; ++n) CurrentProfile.is_map_build[CityBuildings.FindIndex(open[n].ToString())] = true;
        CityBuildings.Load();
        const bool waits = std::string(r.reel).rfind("button_play_forb_", 0) == 0;
        if (waits) {  // the chapter's prices fixed when its gold was low, the gold grown since
            CurrentProfile.gold = CurrentProfile.gold_draw = 0;
            A3_Open();
            A3_Close();
            CurrentProfile.gold = CurrentProfile.gold_draw = 1000000;
        }
        PendingReelSet = !waits;
        PendingReelName = r.reel;
        A3_Open();
        if (waits) {
            EXPECT_EQ(settle(40), "");
            ASSERT_TRUE(A3PlayDisabled()) << "Play waits for the building still to restore";
            MapFrame(930, 668);  // the mouse on the waiting Play starts the reel
        }
        ASSERT_EQ(A30ReelName(), r.reel);
        int windows = 0;
        for (int frame = 0; frame < 2000 && A30Running(); ++frame) {
            const ReelAction& a = A30Action(A30ActionIndex());
            MapFrame(far_x, far_y);
            const std::string wrong = PointsAtWhatIsThere();
            EXPECT_EQ(wrong, "");
            if (!wrong.empty()) break;
            if (!A30WindowShown() || A30WindowClosing() || frame % 25 != 24) continue;
            ++windows;
            if (a.type == "win_yes_no") {
                A30_OnYes(nullptr);
            } else if (a.wait == -1) {
                fake->SetKeyDown(HGEK_LBUTTON, true);
                MapFrame(far_x, far_y);
                fake->SetKeyDown(HGEK_LBUTTON, false);
            } else if (a.wait == -2) {
                A30_Continue();
            }
        }
        EXPECT_GT(windows, 0);
        if (A30Running()) A30_Finish();
        A3_Close();
        for (bool& built : CurrentProfile.is_map_build) built = false;
        CityBuildings.Load();
    }
    SetReelActionHandler("new_player", nullptr);
    EXPECT_EQ(states, kChapterCount * 3 * 2 * 3);
    EXPECT_GT(waiting, 5);
}

// Every chapter's shop: the three variant buttons of each of its buildings,
// with their price tags, stand whole on the screen and clear of the back
// button, the gold counter and the building they preview, in every look.
TEST_F(DemoLayoutTest, EveryShopsButtonsLeaveTheBackButtonCounterAndPreviewFree) {
    Lua::State builds;
    ASSERT_EQ(builds.DoFile("config_gamedata/m_map/m_builds.lua"), 0);
    Lua::StackValue gui = Lua::GetEngineState()->GetGlobal("GUI");
    Lua::StackValue back_at = gui["a3_back"]["node_data"];
    const Rect back = DrawnNode(gui["a3_back"]["normal_visual"].ToString(), back_at["x"].ToFloat(), back_at["y"].ToFloat());
    const Rect counter = DrawnNode("a3_gold_main", 0, 0);
    ASSERT_GT(back.right - back.left, 30) << back;
    const Rect button = DrawnNode("a3_shop_back", 0, 0);
    ASSERT_GT(button.bottom - button.top, 90) << "the medallion and its price tag: " << button;
    Lua::StackValue step = GameScript.GetGlobal("a3_map")["shop_buttons_dpos"];
    Lua::StackValue chapters = GameScript.GetGlobal("levels_levels");
    int shops = 0;
    for (int c = 1; c < kChapterCount; ++c) {
        Lua::StackValue open = chapters["chapter_" + std::to_string(c)]["build_open"];
        for (int n = 1; n <= open.Length(); ++n, ++shops) {
            const std::string name = open[n].ToString();
            SCOPED_TRACE("chapter " + std::to_string(c) + ", " + name);
            Lua::StackValue b = builds.GetGlobal(name);
            std::vector<Rect> looks;
            for (int v = 1; v <= 3; ++v) {
                Lua::StackValue look = b["gra_build_" + std::to_string(v)];
                for (int i = 1; i <= look.Length(); ++i) {
                    const std::string node = look[i][1].ToString();
                    if (node.find("_base") != std::string::npos || node.find("_spot") != std::string::npos ||
                        node.find("_glow") != std::string::npos) {
                        continue;  // the shadow on the ground and the lights about its foot
                    }
                    Lua::StackValue at = Lua::GetEngineState()->GetGlobal("NODES")[node]["node_data"];
                    looks.push_back(DrawnNode(node, at["x"].ToFloat(), at["y"].ToFloat()));
                }
            }
            ASSERT_GE(looks.size(), 3u);
            for (int k = 0; k < kShopVariants; ++k) {
                const float x = b["shop_pos"][1].ToFloat() + k * step[1].ToFloat();
                const float y = b["shop_pos"][2].ToFloat() + k * step[2].ToFloat();
                const Rect r{x + button.left, y + button.top, x + button.right, y + button.bottom};
                EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= 1024 && r.bottom <= 768) << "button " << k << " " << r;
                EXPECT_FALSE(r.Overlaps(back)) << "button " << k << " " << r << " over the back button " << back;
                EXPECT_FALSE(r.Overlaps(counter)) << "button " << k << " " << r << " over the counter " << counter;
                for (const Rect& l : looks) EXPECT_FALSE(r.Overlaps(l)) << "button " << k << " " << r << " over " << l;
            }
        }
    }
    EXPECT_EQ(shops, 28);
}

}  // namespace

namespace {

// ---- the windows of the front end, measured as drawn ----

// Where a window picture's frame lines lie, in the picture's own pixels (as
// tools/make_assets draws it): inside `inner` no frame line runs, and the
// header band, where the picture draws one, holds the title.
struct FramePicture {
    const char* texture;
    float inset_x, inset_y;           // from each edge to the inner area
    float header_top, header_bottom;  // 0, 0 when the picture draws no band
    float header_left = 0, header_right = 0;  // a ribbon narrower than the inner area
};
const FramePicture kFramePictures[] = {
    {"front_question_card", 34, 34, 34, 75},  // the gold line under the title at 76
    {"front_win_medium", 36, 36, 0, 0},       // marble frames: the inner gold line at 34
    {"front_win_medium_2", 36, 36, 0, 0},
    {"front_win_light_small_2", 36, 36, 0, 0},
    {"front_menu_panel", 36, 36, 0, 0},
    {"front_scroll", 58, 44, 0, 0},  // the scroll's line at 56 across, 42 down
    {"players_win_huge", 40, 40, 40, 85},  // the gold line under the title at 86
    {"hero_message", 14, 14, 18, 58, 70, 366},   // a bronze rim, the title's red ribbon
    {"hero_message_short", 14, 14, 18, 58, 70, 366},
    {"a8_tip_card", 30, 30, 0, 0},               // the tips' card: its gold line at 28
    {"hero_scroll", 34, 40, 46, 90, 60, 420},    // the choice scroll: rolls, the title's ribbon
};
// Pictures drawn with a window that are no part of it: the screen's shade.
const char* const kShadePictures[] = {"front_shadow"};
// Pictures a button or a plate draws, on which its words stand.
const char* const kPlatePictures[] = {"front_plaque", "front_plaque_cover", "front_plaque_pressed", "players_slot",
                                      "players_slot_cover", "players_slot_pressed"};

// A window as its module puts it together: the frame node, its content as a
// child and its menu (or single buttons) as the last children.
struct WindowCase {
    std::string what, frame, content;
    std::vector<std::string> elements;
    bool shown_by_code = false;  // the frame starts unseen until its window's code shows it
};

class DemoWindowsTest : public DemoLayoutTest {
protected:
    void SetUp() override {
        DemoLayoutTest::SetUp();
        // The demo's own fonts, not those another test registered.
        ResetFontsForTests();
        Lua::StackValue fonts = Lua::GetEngineState()->GetGlobal("FONTS");
        for (const std::string& name : fonts.Keys()) {
            FontPtr font = LoadFont(name);
            ASSERT_TRUE(font) << name;
            font_lines_[font->GetSprite().GetTexture()->GetHandle()] = static_cast<float>(font->GetFh());
        }
    }
    // The part of a quad that shows: the bounds of its texels of any weight,
    // taken back to the screen.
    Rect Visible(const hgeQuad& q) const {
        Rect screen{1e9f, 1e9f, -1e9f, -1e9f}, tex{1e9f, 1e9f, -1e9f, -1e9f};
        for (const hgeVertex& v : q.v) {
            screen.left = std::min(screen.left, v.x), screen.right = std::max(screen.right, v.x);
            screen.top = std::min(screen.top, v.y), screen.bottom = std::max(screen.bottom, v.y);
            tex.left = std::min(tex.left, v.tx), tex.right = std::max(tex.right, v.tx);
            tex.top = std::min(tex.top, v.ty), tex.bottom = std::max(tex.bottom, v.ty);
        }
        const int w = fake->Texture_GetWidth(q.tex, false), h = fake->Texture_GetHeight(q.tex, false);
        const uint32_t* pixels = fake->Texture_Lock(q.tex, true, 0, 0, 0, 0);
        if (!pixels || w == 0 || h == 0) return screen;
        const int x0 = static_cast<int>(std::lround(tex.left * w)), x1 = static_cast<int>(std::lround(tex.right * w));
        const int y0 = static_cast<int>(std::lround(tex.top * h)), y1 = static_cast<int>(std::lround(tex.bottom * h));
        int l = x1, t = y1, r = x0, b = y0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                if ((pixels[static_cast<size_t>(y) * w + x] >> 24) < 128) continue;  // not a soft shadow
                l = std::min(l, x), r = std::max(r, x + 1), t = std::min(t, y), b = std::max(b, y + 1);
            }
        }
        if (r <= l) return Rect{0, 0, 0, 0};
        const float sx = (screen.right - screen.left) / std::max(1, x1 - x0);
        const float sy = (screen.bottom - screen.top) / std::max(1, y1 - y0);
        return Rect{screen.left + (l - x0) * sx, screen.top + (t - y0) * sy, screen.left + (r - x0) * sx,
                    screen.top + (b - y0) * sy};
    }
    std::string TextureName(HTEXTURE tex) const {
        Lua::StackValue textures = Lua::GetEngineState()->GetGlobal("TEXTURES");
        for (const std::string& name : textures.Keys()) {
            TextureRef t = GetTexture(name);
            if (t && t->GetHandle() == tex) return name;
        }
        return "";
    }

    // What a window draws, once its effects have run out.
    struct Drawn {
        Rect frame{0, 0, 0, 0}, inner{0, 0, 0, 0}, header{0, 0, 0, 0};
        std::vector<std::pair<Rect, float>> texts;  // a line of words and its font's line height
        std::vector<Rect> plates, pictures;          // plates and buttons; every other picture
    };
    Drawn DrawWindow(const WindowCase& c) {
        NodeFactory& factory = NodeFactory::Instance();
        NodePtr frame = factory.CreateNode(c.frame);
        EXPECT_TRUE(frame) << c.frame;
        if (!frame) return Drawn();
        if (c.shown_by_code) frame->StartFX("nofx");
        if (!c.content.empty()) frame->AddChild(factory.CreateNode(c.content), false);
        for (const std::string& e : c.elements) {
            // A text node with its words after '=', a node, or a button or menu.
            const size_t eq = e.find('=');
            if (eq != std::string::npos) {
                std::shared_ptr<TextNode> text = CreateTextNode(e.substr(0, eq));
                EXPECT_TRUE(text) << e;
                if (text) text->SetText(e.substr(eq + 1)), frame->AddChild(text, false);
                continue;
            }
            // A node placed by its window's code: "name@x,y".
            const size_t at = e.find('@');
            if (at != std::string::npos) {
                NodePtr node = factory.CreateNode(e.substr(0, at));
                EXPECT_TRUE(node) << e;
                float x = 0, y = 0;
                std::sscanf(e.c_str() + at + 1, "%f,%f", &x, &y);
                if (node) node->SetPosition(x, y, true), frame->AddChild(node, false);
                continue;
            }
            Lua::StackValue nodes = Lua::GetEngineState()->GetGlobal("NODES");
            if (!nodes[e].IsNil()) {
                frame->AddChild(factory.CreateNode(e), false);
                continue;
            }
            Gui::ElementPtr element = GuiFactory::Instance().CreateElement(e);
            EXPECT_TRUE(element) << e;
            if (element) frame->AddChild(element, false);
        }
        fake->frame_delta = 0.05f;
        for (int i = 0; i < 40; ++i) {
            fake->StepFrame();
            UpdateAndRenderNode(frame);
        }
        fake->Gfx_BeginScene(0);
        UpdateAndRenderNode(frame);
        Drawn d;
        std::vector<std::pair<Rect, float>> glyphs;
        std::vector<hgeQuad> passes;
        for (const hgeQuad& q : fake->quads) {
            bool seen = false;
            for (const hgeVertex& v : q.v) seen = seen || (v.col >> 24) != 0;
            if (!seen) continue;
            const Rect r = Visible(q);
            if (r.Empty()) continue;
            if (font_lines_.count(q.tex)) {
                // A text drawn again a few pixels off (its shadow or outline)
                // is the same text.
                const bool again = std::any_of(passes.begin(), passes.end(), [&](const hgeQuad& o) {
                    return o.tex == q.tex && std::fabs(o.v[0].tx - q.v[0].tx) < 1e-4f &&
                           std::fabs(o.v[0].ty - q.v[0].ty) < 1e-4f && std::fabs(o.v[0].x - q.v[0].x) <= 4 &&
                           std::fabs(o.v[0].y - q.v[0].y) <= 4;
                });
                passes.push_back(q);
                if (!again) glyphs.emplace_back(r, font_lines_[q.tex]);
                continue;
            }
            const std::string name = TextureName(q.tex);
            bool framed = false;
            for (const FramePicture& p : kFramePictures) {
                if (name != p.texture || framed || !d.frame.Empty()) continue;
                framed = true;
                const Rect all = QuadRect(q);
                const float sx = (all.right - all.left) / fake->Texture_GetWidth(q.tex, true);
                const float sy = (all.bottom - all.top) / fake->Texture_GetHeight(q.tex, true);
                d.frame = all;
                d.inner = {all.left + p.inset_x * sx, all.top + p.inset_y * sy, all.right - p.inset_x * sx,
                           all.bottom - p.inset_y * sy};
                if (p.header_bottom > 0) {
                    d.header = {d.inner.left, all.top + p.header_top * sy, d.inner.right, all.top + p.header_bottom * sy};
                }
                if (p.header_right > 0) d.header.left = all.left + p.header_left * sx, d.header.right = all.left + p.header_right * sx;
            }
            if (framed || std::any_of(std::begin(kShadePictures), std::end(kShadePictures),
                                      [&](const char* p) { return name == p; })) {
                continue;
            }
            const bool plate = std::any_of(std::begin(kPlatePictures), std::end(kPlatePictures),
                                           [&](const char* p) { return name == p; });
            (plate ? d.plates : d.pictures).push_back(r);
        }
        // Glyphs side by side on one row make a line of words: each next to
        // the last, not over it (a glyph over another is another text's).
        std::sort(glyphs.begin(), glyphs.end(), [](const auto& a, const auto& b) { return a.first.left < b.first.left; });
        for (const auto& [g, line] : glyphs) {
            bool joined = false;
            for (auto& [t, l] : d.texts) {
                const float mid = (g.top + g.bottom) / 2;
                if (l == line && mid > t.top - line / 4 && mid < t.bottom + line / 4 && g.left - t.right < line &&
                    g.left >= t.right - line / 4) {
                    t = Bounds({t, g});
                    joined = true;
                    break;
                }
            }
            if (!joined) d.texts.emplace_back(g, line);
        }
        return d;
    }

    void TearDown() override {
        ResetFontsForTests();
        DemoLayoutTest::TearDown();
    }

    std::map<HTEXTURE, float> font_lines_;
};

const std::vector<WindowCase>& FrontWindows() {
    static const std::vector<WindowCase> cases = {
        {"exit question", "win_medium", "a10_win", {"a10_zeus_normal", "a10_exit"}},
        {"leave-the-level question", "win_medium", "a22_win", {"a10_zeus_normal", "a10_exit"}},
        {"abort question", "win_light_small_2", "a14_win", {"a14_abort"}},
        {"delete question", "win_light_small_2", "a17_win",
         {"nt_a17_question=Annabel leaves the list.\nThis cannot be undone.", "a17_player_delete"}},
        {"new player question", "win_light_small_2", "a48_win", {"a48_player_new"}},
        {"play style", "win_light_small_2", "a20_win", {"a20_dif"}},
        {"player name", "win_light_small_2", "a16_add_win", {"a16_player_add"}},
        {"player name, taken", "win_light_small_2", "a16_add_win", {"a16_player_add", "nt_a16_add_wrong"}},
        {"player rename", "win_light_small_2", "a16_rename_win", {"a16_player_rename"}},
        {"colour quality", "win_light_small_2", "a11_win_restart", {"a11_restart"}},
        {"a new game", "a11_win_continue_newgame", "", {"a11_continue_newgame"}},
        {"playing now", "win_light_small_2", "a11_win_player_active_delete", {"a11_player_active_delete"}},
        {"play style changed", "win_light_small_2", "a11_win_change_dif", {"a11_change_dif"}},
        {"level won", "win_light_small_2", "a11_win_extra_level_done", {"a11_extra_level_done"}},
        {"leave the picture", "win_light_small_2", "a11_win_p_menu", {"a11_p_menu"}},
        {"a new lap", "win_light_small_2", "a11_win_newlap", {"a11_newlap"}},
        {"restart the level", "win_light_small_2", "a11_win_gamerestart", {"a11_gamerestart"}},
        {"hero mode closed", "win_light_small_2", "a11_win_extraforb", {"a11_extraforb"}},
        {"pause, timed", "win_pause", "a4_win", {"a4_ingame_normal_timed"}},
        {"pause, relaxed", "win_pause", "a4_win", {"a4_ingame_normal_relax"}},
        {"pause, puzzle", "win_pause", "a4_win", {"a4_ingame_puzzle"}},
        {"pause, hidden objects", "win_pause_short", "a4_win_short", {"a4_ingame_med"}},
        {"options", "win_options", "a5_win", {"a5_options"}},
        {"options, no window", "win_options", "a5_win", {"a5_options_no_windowed_mode"}},
        {"players", "win_huge_2", "a9_win", {"a9_slot_1", "a9_slot_2", "a9_slot_3", "a9_slot_4", "a9_slot_5",
                                             "a9_slot_6", "a9_add", "a9_rename", "a9_delete", "a9_ok", "a9_cancel"}},
        {"level failed", "win_medium_2", "a36_win_normal",
         {"nt_a36_normal_skip=Skips left: 3", "a36_normal_menu", "a36_normal_restart", "a36_normal_skip"}},
        {"level failed, puzzle", "win_medium_2", "a36_win_puzzle", {"a36_med_menu", "a36_med_restart"}},
        {"level failed, hidden objects", "win_medium_2", "a36_win_med", {"a36_med_menu", "a36_med_restart"}},
        {"level start", "a35_win_normal", "",
         {"a35_logo_normal", "nt_a35_level=Chapter 1, level 2", "nt_a35_task_text_1=Remove 25 green chips",
          "nt_a35_task_text_2=Collect 10 gems", "nt_a35_task_text_3=Break 12 tiles",
          "nt_a35_task_text_4=Score 5000 points", "nt_a35_continue=Click to begin"}},
        {"new trophy", "win_light_small_2", "",
         {"nt_a25_title_trophy_window=New trophy!", "nt_a25_info_trophy_desc=Gem finder: collect gems.",
          "a25_info_star_e_1", "a25_info_star_e_2", "a25_info_star_e_3", "a25_info_star_f_1", "a37_ok"}},
        {"new trophy, long", "win_light_small_2", "",
         {"nt_a25_title_trophy_window=New trophy!",
          "nt_a25_info_trophy_desc2=Chip collector: remove chips, thousands of them, level after level, in every "
          "chapter of the story.",
          "a25_info_star_e_1", "a25_info_star_e_2", "a25_info_star_e_3", "a25_info_star_f_1", "a37_ok"}},
        {"trophy over a level", "a25_info_back_6", "", {}},
        {"hero mode open", "a2_castle_tip_block", "", {"nt_a2_castle_tip_text"}},
        {"map help", "a43_screen", "", {"a43_text_1", "a43_text_2", "a43_text_3", "a43_text_4", "a43_text_5", "a43_ok"}},
        {"hero mode help", "a18_tip_win_1", "", {"a18_tip_text", "a18_tip_con"}},
        {"the player on the main menu", "a2_player", "", {"a2_nt_player=Welcome, Tester!", "a2_change"}},
        {"upgrade choice", "a27_scrool", "",
         {"a27_slot_empty@-100,-10", "a27_slot_empty@100,-10", "a27_slot_select@-100,-10", "a18_upgrade_select_text",
          "a27_ok"}},
        {"the smith's first words", "a18_heromode_win_first_back", "a18_heromode_win_first_data", {}, true},
        {"the smith's welcome back", "a18_heromode_win_first_back", "a18_heromode_win_start_data", {}, true},
        {"the hero gallery", "a19_panel", "",
         {"nt_a19_hero_title=Athena", "nt_a19_hero_text_athena_open", "a19_next", "a19_prev"}},
        {"the hero gallery, a story untold", "a19_panel", "",
         {"nt_a19_hero_title=A story still untold", "nt_a19_hero_text_boreas_close", "a19_next", "a19_prev"}},
        {"level results", "a7_scrool", "a7_bonus_cover",
         {"a7_icon_normal_gold", "a7_icon_normal_score", "a7_icon_normal_total", "nt_a7_normal_gold=120",
          "nt_a7_normal_score=80", "nt_a7_normal_total=250", "a7_ok_normal"}},
    };
    return cases;
}

// Every window of the front end as drawn: its buttons and words lie inside
// the frame's lines and words apart from other words, its title inside its
// header band (or above the rest where the picture draws none), the words on
// a button or plate inside it, and no empty band across the window is taller
// than its own line.
TEST_F(DemoWindowsTest, ContentLiesInsideTheFrameUnderTheTitleAndWithoutEmptyBands) {
    std::vector<WindowCase> cases = FrontWindows();
    // The game help with each of its pages.
    Lua::StackValue tabs = Lua::GetEngineState()->GetGlobal("game_help_tabs");
    ASSERT_TRUE(tabs.IsTable());
    for (int t = 1; t <= tabs.Length(); ++t) {
        for (int i = 1; i <= tabs[t].Length(); ++i) {
            const std::string page = tabs[t][i][1].ToString();
            cases.push_back({"game help, " + page, "win_scrool_2_dark", "a44_win_logo",
                             {"a44_mode_1", "a44_mode_2", "a44_mode_3", "a44_pic_" + page, "nt_a44_title_" + page,
                              "nt_a44_text_" + page, "a44_prev", "nt_a44_counter=Page 1 of 4", "a44_next", "a44_ok"}});
        }
    }
    // Every tip on its card, with the owl where its style places him.
    Lua::StackValue tips = GameScript.GetGlobal("a8_tips");
    for (const std::string& name : tips.Keys()) {
        if (!tips[name].IsTable() || tips[name]["data_node"].IsNil()) continue;
        Lua::StackValue style = tips["common"]["win"][tips[name]["win_name"].ToString()];
        char owl[64];
        std::snprintf(owl, sizeof owl, "a8_mentor_owl@%g,%g", style["mentor_pos"][1].ToFloat(),
                      style["mentor_pos"][2].ToFloat());
        WindowCase tip{"tip " + name, style["win_node"].ToString(), "", {owl, tips[name]["data_node"].ToString()}};
        if (tips[name]["close_mode"].ToInt() == 0) tip.elements.push_back("a8_ok");
        cases.push_back(tip);
    }
    cases.push_back({"game help, no pages", "win_scrool_2_dark", "a44_win_logo",
                     {"a44_mode_1", "a44_mode_2", "a44_mode_3", "nt_a44_no_pages", "a44_prev", "a44_next", "a44_ok"}});
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Drawn d = DrawWindow(c);
        ASSERT_FALSE(d.inner.Empty()) << "no frame picture drawn";
        ASSERT_FALSE(d.texts.empty());
        auto inside = [](const Rect& in, const Rect& r) {
            return r.left >= in.left - 0.5f && r.top >= in.top - 0.5f && r.right <= in.right + 0.5f &&
                   r.bottom <= in.bottom + 0.5f;
        };
        for (const Rect& p : d.plates) EXPECT_TRUE(inside(d.inner, p)) << "a button " << p << " across the frame " << d.inner;
        // A button keeps clear of the frame's line and of the pictures
        // beside it (a tick box above it), not sitting on them.
        const float kClear = 4;
        for (const Rect& p : d.plates) {
            EXPECT_TRUE(p.left >= d.inner.left + kClear && p.top >= d.inner.top + kClear &&
                        p.right <= d.inner.right - kClear && p.bottom <= d.inner.bottom - kClear)
                << "a button " << p << " on the frame's line " << d.inner;
            for (const Rect& q : d.pictures) {
                const Rect near{q.left - kClear, q.top - kClear, q.right + kClear, q.bottom + kClear};
                EXPECT_FALSE(p.Overlaps(near)) << "a button " << p << " on a picture " << q;
            }
        }
        for (const Rect& p : d.pictures) EXPECT_TRUE(inside(d.inner, p)) << "a picture " << p << " across the frame " << d.inner;
        // The window's own words (not a button's label): their largest
        // line is the window's line; a title is in a larger font than the
        // smallest, the topmost line of it.
        float line = 0, body = 1e9f;
        const Rect* title = nullptr;
        for (const auto& [t, l] : d.texts) {
            EXPECT_TRUE(inside(d.inner, t)) << "words " << t << " across the frame " << d.inner;
            // Words stand apart from other words.
            for (const auto& [o, ol] : d.texts) {
                if (&o < &t) EXPECT_FALSE(o.Overlaps(t)) << "words " << t << " over words " << o;
            }
            // Words on a button or plate stand wholly on it.
            bool labelled = false;
            for (const Rect& p : d.plates) {
                if (p.Holds((t.left + t.right) / 2, (t.top + t.bottom) / 2)) {
                    labelled = true;
                    EXPECT_TRUE(inside(p, t)) << "words " << t << " off their plate " << p;
                }
            }
            if (labelled) continue;
            body = std::min(body, l);
            if (l > line || (l == line && title && t.top < title->top)) line = l, title = &t;
        }
        ASSERT_TRUE(title) << "no words of the window's own";
        if (line <= body) title = nullptr;
        // The title: inside the band drawn for it and centred on it (under
        // the band's ornament), or above all the rest.
        if (!title) {
            EXPECT_TRUE(d.header.Empty()) << "a band drawn for a title, and none";
        } else if (!d.header.Empty()) {
            EXPECT_TRUE(inside(d.header, *title)) << "the title " << *title << " off its band " << d.header;
            EXPECT_NEAR((title->left + title->right) / 2, (d.header.left + d.header.right) / 2, 6)
                << "the title " << *title << " off the middle of its band " << d.header;
        } else {
            for (const auto& [t, l] : d.texts) {
                if (&t != title) EXPECT_GE(t.top, title->bottom) << "words " << t << " above the title " << *title;
            }
            for (const Rect& p : d.plates) EXPECT_GE(p.top, title->bottom) << "a button " << p << " above the title";
        }
        // Down the window, every band is filled within a line's height.
        std::vector<std::pair<float, float>> rows;
        if (!d.header.Empty()) rows.emplace_back(d.header.top, d.header.bottom);
        for (const auto& [t, l] : d.texts) rows.emplace_back(t.top, t.bottom);
        for (const Rect& p : d.plates) rows.emplace_back(p.top, p.bottom);
        for (const Rect& p : d.pictures) rows.emplace_back(p.top, p.bottom);
        rows.emplace_back(d.inner.bottom, d.inner.bottom);
        std::sort(rows.begin(), rows.end());
        float filled = d.inner.top;
        for (const auto& [top, bottom] : rows) {
            EXPECT_LE(top - filled, line) << "an empty band " << filled << " to " << top << ", taller than a line of "
                                          << line;
            filled = std::max(filled, bottom);
        }
    }
}
// The words and icons on the panels' plates stand inside one field of their
// plate, never on the line between two: the score and gold plate has two
// fields, the castle's laurels plate one. In every mode of the board levels
// and in the castle, timed and relaxed.
TEST_F(DemoWindowsTest, ThePanelsWordsAndIconsStandInsideOneFieldOfTheirPlate) {
    struct Field {
        float left, top, right, bottom;  // in the plate picture's pixels, as tools/make_assets draws them
    };
    const std::map<std::string, std::vector<Field>> fields = {
        {"g_int_score_plate", {{12, 12, 208, 52}, {12, 58, 208, 98}}},
        {"g_int_coin_plate", {{12, 12, 208, 98}}},
    };
    std::set<std::string> kinds;
    int checked = 0;
    for (const std::string& name : DemoLevels()) {
        if (!OpenLevel(name)) continue;
        if (!kinds.insert(CurrentLevelMode + (CastleFlag ? " castle" : "")).second) {
            Board.ClearPools();
            continue;
        }
        Board.ClearPools();
        for (bool timed : {true, false}) {
            SCOPED_TRACE(name + (timed ? ", timed" : ", relaxed"));
            LevelTimed = timed;
            InterfacePanels();
            std::vector<std::pair<Rect, std::vector<Rect>>> plates;
            for (const hgeQuad& q : interface_quads_) {
                auto f = fields.find(TextureName(q.tex));
                if (f == fields.end()) continue;
                const Rect at = QuadRect(q);
                const float sx = (at.right - at.left) / fake->Texture_GetWidth(q.tex, true);
                const float sy = (at.bottom - at.top) / fake->Texture_GetHeight(q.tex, true);
                std::vector<Rect> inner;
                for (const Field& r : f->second) {
                    inner.push_back({at.left + r.left * sx, at.top + r.top * sy, at.left + r.right * sx,
                                     at.top + r.bottom * sy});
                }
                plates.emplace_back(at, inner);
            }
            for (const hgeQuad& q : interface_quads_) {
                const std::string picture = TextureName(q.tex);
                if (!font_lines_.count(q.tex) && picture != "g_int_icons") continue;
                const Rect r = Visible(q);
                if (r.Empty()) continue;
                for (const auto& [plate, inner] : plates) {
                    if (!plate.Holds((r.left + r.right) / 2, (r.top + r.bottom) / 2)) continue;
                    ++checked;
                    const bool in_one = std::any_of(inner.begin(), inner.end(), [&](const Rect& f) {
                        return r.left >= f.left - 1 && r.top >= f.top - 1 && r.right <= f.right + 1 &&
                               r.bottom <= f.bottom + 1;
                    });
                    EXPECT_TRUE(in_one) << (picture.empty() ? "a letter" : picture) << " " << r
                                        << " across the fields of its plate " << plate;
                }
            }
        }
    }
    EXPECT_TRUE(kinds.count("normal castle")) << "the castle trials are among the levels";
    EXPECT_GT(checked, 20);
}

// In every mode of the board levels, timed and relaxed, the interface's
// round buttons (menu, help, view) lie clear of its counters and plates: the
// score and gold plate, the task plates, the clock's tube and filling, the
// plate over the clock and the level's name plate.
TEST_F(DemoWindowsTest, TheLevelsButtonsLieClearOfItsCounters) {
    const std::set<std::string> counters = {"g_int_score_plate", "g_int_coin_plate", "g_int_task_plate",
                                            "g_int_task_done",   "g_int_tube",       "g_int_fill",
                                            "g_int_ranks",       "g_side_up_plate"};
    int checked = 0;
    std::set<std::string> modes;
    for (const std::string& name : DemoLevels()) {
        if (!OpenLevel(name) || !modes.insert(CurrentLevelMode).second) continue;
        Board.ClearPools();
        for (bool timed : {true, false}) {
            SCOPED_TRACE(name + (timed ? ", timed" : ", relaxed"));
            LevelTimed = timed;
            InterfacePanels();
            std::vector<std::pair<std::string, Rect>> buttons, plates;
            for (const hgeQuad& q : interface_quads_) {
                const std::string picture = TextureName(q.tex);
                const Rect r = Visible(q);
                if (r.Empty()) continue;
                if (picture.rfind("front_round", 0) == 0) buttons.emplace_back(picture, r);
                if (counters.count(picture)) plates.emplace_back(picture, r);
            }
            ASSERT_GE(buttons.size(), 2u);
            ASSERT_GE(plates.size(), 2u);
            for (const auto& [b, br] : buttons) {
                for (const auto& [p, pr] : plates) EXPECT_FALSE(br.Overlaps(pr)) << b << " " << br << " over " << p << " " << pr;
            }
            ++checked;
        }
    }
    EXPECT_GE(checked, 6) << "the board modes, timed and relaxed";
}
}  // namespace
