// The guide's speech balloon: one line at a time beside him, the largest
// layout of m_man_swin that holds the line, a corner chosen by where he
// stands, and two buffers so that each new line cross-fades with the one
// before. The balloon root follows the guide; the city draws it over
// everything else on the map. It keeps clear of the balloons shown and the
// panels over the city, and stays closed when it has no room.
#include <boost/format.hpp>

#include "engine/tern_log.h"
#include "engine/tern_log_level.h"
#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_sound.h"
#include "game/city/city_balloon.h"
#include "game/city/city_guide.h"
#include "game/city/city_map.h"
#include "game/profiles/game_scripts.h"
#include "game/shell/game_events.h"

namespace game {

using namespace tern_engine;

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
    balloon_time = BalloonDisplayTime(balloon_text, time, &warned_len_max);
    balloon_elapsed = 0;

    const hgeVector at = Position();
    BalloonRequest request;
    request.text = balloon_text;
    request.wtype = kind;
    request.title = display_name;
    request.face_prefix = "m_man_face_" + face_node + "_good_";
    request.x = static_cast<int>(at.x);
    request.y = static_cast<int>(at.y);
    request.y_limit = menu_over_map ? 280 : 150;
    request.corners = kGuideCorners;
    request.register_parts = false;
    request.keep_clear = BalloonKeepClear(this);
    BalloonParts parts;
    const std::string missing = BuildBalloon(request, &parts);
    // A layout the data lacks leaves the balloon closed.
    if (!missing.empty()) {
        LogFormat(LOG_ERROR, "city_guide", __LINE__,
                  boost::format("m_man_swin: %1% is missing; the balloon stays closed") % missing);
        balloon_open = false;
        put_holders_back();
        return;
    }
    // With no room the line passes unshown, as if it had been said.
    if (parts.no_room) {
        TellEvent(Event::kGuide, {"no_room"});
        balloon_open = false;
        balloon_holders[balloon_cur] = factory.CreateNode("empty");
        put_holders_back();
        return;
    }
    const int cur = balloon_cur;
    balloon_box = parts.box;
    balloon_layout = parts.window;
    balloon_text_name = parts.text_node;
    balloon_max_lines = parts.max_lines;
    balloon_title_name = parts.title_node;
    balloon_face_name = parts.face_name;
    balloon_back_name = parts.back_name;
    balloon_corner = parts.corner;
    for (int k = 0; k < 2; ++k) {
        balloon_face_pos[k] = parts.face_pos[k];
        balloon_back_pos[k] = parts.back_pos[k];
        balloon_text_pos[k] = parts.text_pos[k];
        balloon_title_pos[k] = parts.title_pos[k];
    }
    balloon_text_nodes[cur] = parts.text;
    balloon_title_nodes[cur] = parts.title;
    balloon_face_nodes[cur] = parts.face;
    balloon_back_nodes[cur] = parts.back;
    balloon_holders[cur] = parts.holder;
    put_holders_back();
    PlaySound("m_edip_monolog", -1000);
    TellEvent(Event::kGuide, {"balloon_shown"});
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
