// The guide's speech balloon: one line at a time beside him, the largest
// layout of m_man_swin that holds the line, a corner chosen by where he
// stands, and two buffers so that each new line cross-fades with the one
// before. The balloon root follows the guide; the city draws it over
// everything else on the map.
#include <boost/format.hpp>

#include "engine/tern_log.h"
#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_sound.h"
#include "game/city/city_guide.h"
#include "game/city/city_map.h"
#include "game/shell/game_scripts.h"

namespace game {

using namespace tern_engine;

namespace {

struct CornerRule {
    const char* name;
    int back_x, back_y;
    int face_entry;
};

const CornerRule kCorners[4] = {
    {"ul", 15, -25, 2},
    {"ur", -15, -25, 3},
    {"dr", 0, -45, 4},
    {"dl", 0, -45, 5},
};

bool ReadPair(const Lua::StackValue& value, int out[2]) {
    if (!value.IsTable()) return false;
    out[0] = value.GetIndex(1).ToInt();
    out[1] = value.GetIndex(2).ToInt();
    return true;
}

}  // namespace

void CityGuideModule::ShowBalloon(const std::string& text, const std::string& kind, int time) {
    balloon_open = true;
    const auto put_holders_back = [this]() {
        if (!balloon_root) return;
        for (auto& holder : balloon_holders) {
            if (holder) balloon_root->AddChild(holder, false);
        }
    };
    if (balloon_root) balloon_root->RemoveAllChildren(false);
    if (balloon_holders[balloon_cur]) balloon_holders[balloon_cur]->StartFX("m_man_dtext_dis");
    balloon_cur = 1 - balloon_cur;
    NodeFactory& factory = NodeFactory::Instance();
    if (text == "empty") {
        balloon_open = false;
        balloon_holders[balloon_cur] = factory.CreateNode("empty");
        if (balloon_holders[balloon_cur]) balloon_holders[balloon_cur]->StartFX("m_man_dtext_app_fast");
        put_holders_back();
        return;
    }
    balloon_text = text;
    balloon_kind = kind;
    const CityMapSettings& s = CityMap.settings;
    balloon_time = time;
    if (time == 0) balloon_time = s.man_dtext_time_default;
    if (balloon_time == -1) {
        const long long length = static_cast<long long>(balloon_text.size());
        long long t = s.def_edip_dtext_time_max;
        if (s.def_edip_dtext_len_max > 0) {
            t = length * s.def_edip_dtext_time_max / s.def_edip_dtext_len_max;
        } else if (!warned_len_max) {
            warned_len_max = true;
            Log(LOG_WARNING, "city_guide", __LINE__,
                "m_common: def_edip_dtext_len_max is not above 0; a line takes the longest time");
        }
        if (t < s.def_edip_dtext_time_min) t = s.def_edip_dtext_time_min;
        if (t > s.def_edip_dtext_time_max) t = s.def_edip_dtext_time_max;
        balloon_time = static_cast<int>(t);
    }
    balloon_elapsed = 0;

    // A layout the data lacks leaves the balloon closed.
    const auto fail = [this, &put_holders_back](const std::string& what) {
        LogFormat(LOG_ERROR, "city_guide", __LINE__,
                  boost::format("m_man_swin: %1% is missing; the balloon stays closed") % what);
        balloon_open = false;
        put_holders_back();
    };
    Lua::StackValue swin = GameScript.GetGlobal("m_man_swin");
    if (!swin.IsTable()) return fail("the table");
    const int sizes = s.swin_max_sizes < 1 ? 1 : s.swin_max_sizes;
    const int cur = balloon_cur;
    Lua::StackValue layout = swin;
    for (int size = sizes; size >= 1; --size) {
        balloon_layout = (boost::format("swin_%1%_s%2%") % kind % size).str();
        layout = swin.GetField(balloon_layout);
        if (!layout.IsTable()) return fail(balloon_layout);
        balloon_text_name = layout.GetField("text_node").ToString();
        balloon_max_lines = layout.GetField("max_lines").ToInt();
        balloon_text_nodes[cur] = CreateTextNode(balloon_text_name);
        if (balloon_text_nodes[cur]) balloon_text_nodes[cur]->SetText(balloon_text);
        const int lines = balloon_text_nodes[cur] ? balloon_text_nodes[cur]->GetLineCount() : 0;
        if (lines <= balloon_max_lines) break;
    }
    balloon_title_pos[0] = balloon_title_pos[1] = 0;
    balloon_title_name = layout.GetField("title_node").ToString();
    const bool has_title = !balloon_title_name.empty();
    balloon_title_nodes[cur] = CreateTextNode(has_title ? balloon_title_name : "nt_empty");
    if (has_title && balloon_title_nodes[cur]) balloon_title_nodes[cur]->SetText(display_name);
    balloon_face_pos[0] = balloon_face_pos[1] = 0;
    Lua::StackValue face = layout.GetField("face");
    const bool has_face = face.IsTable() && face.Length() > 0;
    if (has_face) {
        balloon_face_name = "m_man_face_" + face_node + "_good_" + face.GetIndex(1).ToString();
        balloon_face_nodes[cur] = factory.CreateNode(balloon_face_name);
    } else {
        balloon_face_nodes[cur] = factory.CreateNode("empty");
    }
    balloon_back_name = layout.GetField("back_node").ToString();

    const hgeVector at = Position();
    const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
    const int limit = menu_over_map ? 280 : 150;
    const int corner = x < 512 ? (y < limit ? 0 : 3) : (y < limit ? 1 : 2);
    const CornerRule& rule = kCorners[corner];
    balloon_corner = rule.name;
    balloon_back_name += std::string("_") + rule.name;
    balloon_back_pos[0] = rule.back_x;
    balloon_back_pos[1] = rule.back_y;
    Lua::StackValue text_dpos = layout.GetField("text_dpos");
    if (!text_dpos.IsTable() || !ReadPair(text_dpos.GetField(rule.name), balloon_text_pos))
        return fail(balloon_layout + ".text_dpos." + rule.name);
    if (has_face && !ReadPair(face.GetIndex(rule.face_entry), balloon_face_pos))
        return fail(balloon_layout + ".face corner " + rule.name);
    if (has_title) {
        Lua::StackValue title_dpos = layout.GetField("title_dpos");
        if (!title_dpos.IsTable() || !ReadPair(title_dpos.GetField(rule.name), balloon_title_pos))
            return fail(balloon_layout + ".title_dpos." + rule.name);
    }

    NodePtr back = factory.CreateNode(balloon_back_name);
    if (!back) back = factory.CreateNode("empty");
    balloon_back_nodes[cur] = back;
    if (back) {
        back->SetPosition(static_cast<float>(balloon_back_pos[0]), static_cast<float>(balloon_back_pos[1]), true);
        const std::pair<NodePtr, const int*> parts[3] = {
            {balloon_face_nodes[cur], balloon_face_pos},
            {balloon_title_nodes[cur], balloon_title_pos},
            {balloon_text_nodes[cur], balloon_text_pos},
        };
        for (const auto& part : parts) {
            if (!part.first) continue;
            part.first->SetPosition(static_cast<float>(part.second[0]), static_cast<float>(part.second[1]), true);
            back->AddChild(part.first, false);
        }
    }
    balloon_holders[cur] = factory.CreateNode("empty");
    if (balloon_holders[cur]) {
        if (back) balloon_holders[cur]->AddChild(back, false);
        balloon_holders[cur]->StartFX("m_man_dtext_app");
    }
    put_holders_back();
    PlaySound("m_edip_monolog", -1000);
}

void CityGuideModule::StopQuest() {
    at_home = false;
    if (home_shown) {
        home_shown = false;
        if (top_node) top_node->StartFX("m_edip_home_zzz_dis");
    }
    if (balloon_open) ShowBalloon("empty", "", 0);
}

}  // namespace game
