/*
 * Works out how long a speech balloon stays up, builds it from the script's window layouts, and
 * keeps it off the panels and the other balloons. BalloonKeepClear gathers the rectangles for a
 * request, and BuildBalloon tries the four corners against them. The box it gives back is measured
 * from the speaker, so it has to be moved by the speaker's current position before it is compared
 * with anything on the screen. CloseBalloonsUnderLaterPanels makes the same comparison afterwards,
 * for panels that came up once the balloon was open.
 */
#include "game/city/city_balloon.h"

#include <algorithm>
#include <cmath>

#include <boost/format.hpp>

#include "engine/tern_image_node.h"
#include "engine/tern_log.h"
#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "game/city/city_guide.h"
#include "game/city/city_map.h"
#include "game/city/city_men.h"
#include "game/city/map_flags.h"
#include "game/city/map_screen_link.h"
#include "game/profiles/game_scripts.h"
#include "game/shell/drawn_box.h"
#include "game/shell/hit_shapes.h"
#include "game/shell/screen_table.h"

namespace game {

using namespace tern_engine;

// The order ul, ur, dr, dl must match kAcross, kUpDown and kFacing, which hold indexes into this
// list. The last number starts at 2 because entry 1 of a layout's face list is the name suffix and
// entries 2 to 5 are the positions.
const BalloonCorner kGuideCorners[4] = {
    {"ul", 15, -25, 2},
    {"ur", -15, -25, 3},
    {"dr", 0, -45, 4},
    {"dl", 0, -45, 5},
};
const BalloonCorner kManCorners[4] = {
    {"ul", 15, -19, 2},
    {"ur", -15, -19, 3},
    {"dr", 0, -39, 4},
    {"dl", 0, -39, 5},
};

namespace {

const float kScreenWidth = 1024, kScreenHeight = 768;

// The corners by index (ul, ur, dr, dl): across the screen, up or down, and
// the one facing it.
const int kAcross[4] = {1, 0, 3, 2};
// From dr (2), for example, across is dl (3), up or down is ur (1) and facing is ul (0).
const int kUpDown[4] = {3, 2, 1, 0};
const int kFacing[4] = {2, 3, 0, 1};

// Fails only when the value is not a table, and then leaves the pair as it was.
bool ReadPair(const Lua::StackValue& value, int out[2]) {
    if (!value.IsTable()) return false;
    out[0] = value.GetIndex(1).ToInt();
    out[1] = value.GetIndex(2).ToInt();
    return true;
}

SceneRect Moved(const SceneRect& box, float x, float y) { return {box.x1 + x, box.y1 + y, box.x2 + x, box.y2 + y}; }

// The picture of a back placed at the corner's offset; a back that is no
// picture takes no room.
SceneRect BackBox(const NodePtr& back, const BalloonCorner& corner) {
    // The box starts with no area at the corner's offset, and HasRoom lets such a box through.
    SceneRect box{static_cast<float>(corner.back_x), static_cast<float>(corner.back_y)};
    box.x2 = box.x1, box.y2 = box.y1;
    if (!back || back->GetType() != kImageNodeType) return box;
    const Sprite& sprite = static_cast<const ImageNode&>(*back).GetSprite();
    float hot_x = 0, hot_y = 0;
    sprite.GetHotSpot(&hot_x, &hot_y);
    const NodeTransform& t = back->GetLocal();
    // The hot spot is the point of the picture that lands on the node's position, so the left and
    // top edges lie before it. At offset (15, -25), unscaled, a 200 by 100 picture with its hot
    // spot at (10, 20) covers x 5 to 205 and y -45 to 55.
    box.x1 -= hot_x * t.hscale, box.y1 -= hot_y * t.vscale;
    box.x2 = box.x1 + sprite.GetWidth() * t.hscale, box.y2 = box.y1 + sprite.GetHeight() * t.vscale;
    return box;
}

bool HasRoom(const BalloonRequest& r, const SceneRect& box) {
    if (box.x2 <= box.x1 || box.y2 <= box.y1) return true;
    const SceneRect at = Moved(box, static_cast<float>(r.x), static_cast<float>(r.y));
    // Touching the edge still counts as whole: a box ending at x 1024 fits, one starting at -1
    // does not.
    if (at.x1 < 0 || at.y1 < 0 || at.x2 > kScreenWidth || at.y2 > kScreenHeight) return false;
    for (const SceneRect& other : r.keep_clear) {
        if (Overlap(at, other)) return false;
    }
    return true;
}

// The building standing at a point of the map, by the shared layout of the
// city's pictures (each look's picture stands on its foot).
bool BuildingAt(float x, float y, SceneRect* out) {
    Lua::State* lua = Lua::GetEngineState();
    if (!lua) return false;
    Lua::StackValue layout = lua->GetGlobal("city_layout"), sizes = lua->GetGlobal("city_look_size");
    if (!layout.IsTable() || !sizes.IsTable()) return false;
    // The first building in layout order that holds the point wins, even where pictures overlap.
    for (int i = 1; i <= layout.Length(); ++i) {
        Lua::StackValue b = layout.GetIndex(i);
        Lua::StackValue size = sizes.GetField(b.GetIndex(4).ToString());
        if (!size.IsTable()) continue;
        const float fx = b.GetIndex(2).ToFloat(), fy = b.GetIndex(3).ToFloat();
        const float w = size.GetIndex(1).ToFloat(), h = size.GetIndex(2).ToFloat();
        // The foot is the middle of the bottom edge. A 100 by 80 picture with its foot at (400,
        // 300) covers x 350 to 450 and y 220 to 300, the right and bottom edges excluded.
        const SceneRect r{fx - w / 2, fy - h, fx + w / 2, fy};
        if (x >= r.x1 && x < r.x2 && y >= r.y1 && y < r.y2) {
            *out = r;
            return true;
        }
    }
    return false;
}

// What the running reel's arrow points at: the building a little past its
// tip. The arrow's picture points down before it is turned.
void AddPointedBuilding(const NodePtr& arrow, std::vector<SceneRect>* panels) {
    if (!arrow) return;
    std::vector<NodePtr> nodes{arrow};
    arrow->CollectDescendants(nodes, true);
    for (const NodePtr& node : nodes) {
        if (node->GetType() != kImageNodeType) continue;
        const ImageNode& picture = static_cast<const ImageNode&>(*node);
        const NodeTransform& w = node->GetWorld();
        // Half the drawn height leads from the node's position to the tip, and 8 pixels more step
        // past it: an unscaled picture 60 high reaches 38 pixels.
        const float reach = picture.GetSprite().GetHeight() * w.vscale / 2 + 8;
        SceneRect building;
        // At angle 0 the step is (0, 1), straight down the screen; a quarter turn makes it (-1,
        // 0), to the left.
        if (BuildingAt(w.x - std::sin(w.angle) * reach, w.y + std::cos(w.angle) * reach, &building))
            panels->push_back(building);
    }
}

// The running reel's note as drawn, when one is shown.
bool ShownReelNote(SceneRect* note) { return MapScreen.reel_window && DrawnBox(MapScreen.reel_window(), note); }

// The running reel's arrow and what it points at, when shown.
void AddReelArrow(std::vector<SceneRect>* panels) {
    if (!MapScreen.reel_arrow) return;
    const NodePtr arrow = MapScreen.reel_arrow();
    SceneRect box;
    // An arrow that is not drawn reserves neither its own box nor the building.
    if (!DrawnBox(arrow, &box)) return;
    panels->push_back(box);
    AddPointedBuilding(arrow, panels);
}

}  // namespace

// A time other than 0 and -1 is returned unchanged, without the limits. The default that replaces
// a 0 may itself be -1, so it is put in place before the test for -1.
int BalloonDisplayTime(const std::string& text, int time_ms, bool* warned) {
    const CityMapSettings& s = CityMap.settings;
    int time = time_ms == 0 ? s.man_dtext_time_default : time_ms;
    if (time != -1) return time;
    const long long length = static_cast<long long>(text.size());
    long long t = s.def_edip_dtext_time_max;
    if (s.def_edip_dtext_len_max > 0) {
        // The time grows in proportion to the length. If 200 characters stand for 10000 ms, a line
        // of 50 gets 2500 ms, which the two limits below may still change. The product is taken in
        // long long so that a long text does not overflow an int.
        t = length * s.def_edip_dtext_time_max / s.def_edip_dtext_len_max;
    } else if (warned && !*warned) {
        *warned = true;
        Log(LOG_WARNING, "city_balloon", __LINE__,
            "m_common: def_edip_dtext_len_max is not above 0; a line takes the longest time");
    }
    if (t < s.def_edip_dtext_time_min) t = s.def_edip_dtext_time_min;
    if (t > s.def_edip_dtext_time_max) t = s.def_edip_dtext_time_max;
    return static_cast<int>(t);
}

// An empty return also covers the case where no corner had room, so a caller must look at no_room
// before using the holder. The holder is made last: a return that names a lacking entry comes
// before it is set.
std::string BuildBalloon(const BalloonRequest& r, BalloonParts* out) {
    NodeFactory& factory = NodeFactory::Instance();
    Lua::StackValue swin = GameScript.GetGlobal("m_man_swin");
    if (!swin.IsTable()) return "the table";
    const int sizes = CityMap.settings.swin_max_sizes < 1 ? 1 : CityMap.settings.swin_max_sizes;
    Lua::StackValue layout = swin;
    // Sizes are tried from the highest number down, and the first whose text node needs no more
    // than max_lines is kept. If none fits, the loop ends with size 1 and its values stay in use.
    // A text node that could not be made counts as 0 lines.
    for (int size = sizes; size >= 1; --size) {
        out->window = (boost::format("swin_%1%_s%2%") % r.wtype % size).str();
        layout = swin.GetField(out->window);
        if (!layout.IsTable()) return out->window;
        out->text_node = layout.GetField("text_node").ToString();
        out->max_lines = layout.GetField("max_lines").ToInt();
        out->text = CreateTextNode(out->text_node);
        if (out->text) out->text->SetText(r.text);
        const int lines = out->text ? out->text->GetLineCount() : 0;
        if (lines <= out->max_lines) break;
    }
    out->title_pos[0] = out->title_pos[1] = 0;
    out->title_node = layout.GetField("title_node").ToString();
    const bool has_title = !out->title_node.empty();
    out->title = CreateTextNode(has_title ? out->title_node : "nt_empty");
    if (has_title && out->title) out->title->SetText(r.title);
    out->face_pos[0] = out->face_pos[1] = 0;
    Lua::StackValue face = layout.GetField("face");
    const bool has_face = face.IsTable() && face.Length() > 0;
    if (has_face) {
        out->face_name = r.face_prefix + face.GetIndex(1).ToString();
        out->face = factory.CreateNode(out->face_name);
    } else {
        out->face = factory.CreateNode("empty");
    }

    // The speaker's own corner first, then the others, until one has room.
    const int own = r.x < 512 ? (r.y < r.y_limit ? 0 : 3) : (r.y < r.y_limit ? 1 : 2);
    const std::string back_prefix = layout.GetField("back_node").ToString();
    int corner = -1;
    // A speaker at (600, 400) with a limit of 150 belongs to dr, so the order is dr, dl, ur, ul.
    // The back is made anew for each corner because its picture, and so its box, depends on the
    // corner's name.
    for (const int k : {own, kAcross[own], kUpDown[own], kFacing[own]}) {
        NodePtr back = factory.CreateNode(back_prefix + "_" + r.corners[k].name);
        if (!back) back = factory.CreateNode("empty");
        const SceneRect box = BackBox(back, r.corners[k]);
        if (!HasRoom(r, box)) continue;
        corner = k;
        out->back = back;
        out->box = box;
        break;
    }
    out->no_room = corner < 0;
    if (out->no_room) return std::string();
    const BalloonCorner& rule = r.corners[corner];
    out->corner = rule.name;
    out->back_name = back_prefix + "_" + rule.name;
    out->back_pos[0] = rule.back_x;
    out->back_pos[1] = rule.back_y;
    Lua::StackValue text_dpos = layout.GetField("text_dpos");
    if (!text_dpos.IsTable() || !ReadPair(text_dpos.GetField(rule.name), out->text_pos))
        return out->window + ".text_dpos." + rule.name;
    if (has_face && !ReadPair(face.GetIndex(rule.face_entry), out->face_pos))
        return out->window + ".face corner " + rule.name;
    if (has_title) {
        Lua::StackValue title_dpos = layout.GetField("title_dpos");
        if (!title_dpos.IsTable() || !ReadPair(title_dpos.GetField(rule.name), out->title_pos))
            return out->window + ".title_dpos." + rule.name;
    }

    if (out->back) {
        // The back is placed relative to the holder, and the face, title and text relative to the
        // back, as its children.
        out->back->SetPosition(static_cast<float>(out->back_pos[0]), static_cast<float>(out->back_pos[1]), true);
        const std::pair<NodePtr, const int*> parts[3] = {
            {out->face, out->face_pos},
            {out->title, out->title_pos},
            {out->text, out->text_pos},
        };
        for (const auto& part : parts) {
            if (!part.first) continue;
            part.first->SetPosition(static_cast<float>(part.second[0]), static_cast<float>(part.second[1]), true);
            out->back->AddChild(part.first, r.register_parts);
        }
    }
    out->holder = factory.CreateNode("empty");
    if (out->holder) {
        if (out->back) out->holder->AddChild(out->back, r.register_parts);
        out->holder->StartFX("m_man_dtext_app");
    }
    return std::string();
}

std::vector<SceneRect> CityPanelsShown() {
    std::vector<SceneRect> panels;
    const auto add = [&panels](const char* group, const char* name) {
        for (const SceneRect& box : ShapeBoxes(group, name)) panels.push_back(box);
    };
    // The view takes the menu's and the map's panels away while it is up.
    if (IsScreenActive(Screen::kView)) {
        add("a31_view", "main");
    } else {
        // The menu and the map are tested separately, so the panels of both are added when both
        // are active.
        if (IsScreenActive(Screen::kMainMenu)) {
            add("a2_mainmenu", "all_interface");
            add("a2_mainmenu", "logo");
        }
        if (IsScreenActive(Screen::kMap) && MapScreen.panels_shown) {
            for (const SceneRect& box : MapScreen.panels_shown()) panels.push_back(box);
        }
    }
    SceneRect note;
    if (ShownReelNote(&note)) panels.push_back(note);
    AddReelArrow(&panels);
    return panels;
}

void CloseBalloonsUnderLaterPanels() {
    const std::vector<SceneRect> panels = CityPanelsShown();
    if (panels.empty()) return;
    // The stored box is relative to its owner, so the owner's position now, not the one at
    // opening, decides whether it is covered.
    const auto under = [&panels](const SceneRect& box, const hgeVector& at) {
        for (const SceneRect& r : panels) {
            if (Overlap(Moved(box, at.x, at.y), r)) return true;
        }
        return false;
    };
    // Closed as when a line runs out: the speaker's words go on, and the
    // next line opens where there is room.
    if (CityGuide.balloon_open && under(CityGuide.balloon_box, CityGuide.Position()))
        CityGuide.ShowBalloon("empty", "full", -1);
    for (int i = 0; i < CityMen.count; ++i) {
        CityMan& man = CityManArray[i];
        if (man.live && man.balloon_shown && under(man.balloon_box, man.Position())) man.ShowBalloon("empty", "full", -1);
    }
}

std::vector<SceneRect> BalloonKeepClear(const void* speaker) {
    std::vector<SceneRect> clear = CityPanelsShown();
    // The speaker is told apart by address, which works for the guide and for a man alike. Leaving
    // out their own balloon matters because the one still shown would otherwise block its
    // successor.
    if (speaker != &CityGuide && CityGuide.balloon_open) {
        const hgeVector at = CityGuide.Position();
        clear.push_back(Moved(CityGuide.balloon_box, at.x, at.y));
    }
    for (int i = 0; i < CityMen.count; ++i) {
        const CityMan& man = CityManArray[i];
        if (speaker == &man || !man.live || !man.balloon_shown) continue;
        const hgeVector at = man.Position();
        clear.push_back(Moved(man.balloon_box, at.x, at.y));
    }
    return clear;
}

}  // namespace game
