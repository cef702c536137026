#include "game/city/city_balloon.h"

#include <boost/format.hpp>

#include "engine/tern_log.h"
#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "game/city/city_map.h"
#include "game/shell/game_scripts.h"

namespace game {

using namespace tern_engine;

namespace {

bool ReadPair(const Lua::StackValue& value, int out[2]) {
    if (!value.IsTable()) return false;
    out[0] = value.GetIndex(1).ToInt();
    out[1] = value.GetIndex(2).ToInt();
    return true;
}

}  // namespace

int BalloonDisplayTime(const std::string& text, int time_ms, bool* warned) {
    const CityMapSettings& s = CityMap.settings;
    int time = time_ms == 0 ? s.man_dtext_time_default : time_ms;
    if (time != -1) return time;
    const long long length = static_cast<long long>(text.size());
    long long t = s.def_edip_dtext_time_max;
    if (s.def_edip_dtext_len_max > 0) {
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

std::string BuildBalloon(const BalloonRequest& r, BalloonParts* out) {
    NodeFactory& factory = NodeFactory::Instance();
    Lua::StackValue swin = GameScript.GetGlobal("m_man_swin");
    if (!swin.IsTable()) return "the table";
    const int sizes = CityMap.settings.swin_max_sizes < 1 ? 1 : CityMap.settings.swin_max_sizes;
    Lua::StackValue layout = swin;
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

    const int corner = r.x < 512 ? (r.y < r.y_limit ? 0 : 3) : (r.y < r.y_limit ? 1 : 2);
    const BalloonCorner& rule = r.corners[corner];
    out->corner = rule.name;
    out->back_name = layout.GetField("back_node").ToString() + "_" + rule.name;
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

    out->back = factory.CreateNode(out->back_name);
    if (!out->back) out->back = factory.CreateNode("empty");
    if (out->back) {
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

}  // namespace game
