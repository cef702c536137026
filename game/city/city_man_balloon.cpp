// A man's speech balloon: two slots under one root, so that a new balloon
// comes up while the old one fades out; closing twice in a row empties
// both at once. At most one man speaks at a time, apart from men in the
// middle of a spoken text; a new balloon keeps clear of those shown.
#include <boost/format.hpp>

#include "engine/tern_log.h"
#include "engine/tern_log_level.h"
#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "game/city/city_balloon.h"
#include "game/city/city_man.h"
#include "game/city/city_men.h"
#include "game/shell/game_events.h"

namespace game {

using namespace tern_engine;

namespace {

bool warned_len_max = false;

}  // namespace

void CityMan::ShowBalloon(const std::string& text, const std::string& wtype, int time_ms) {
    NodeFactory& factory = NodeFactory::Instance();
    const auto put_slots_back = [this]() {
        if (!balloon_root) return;
        for (const NodePtr& slot : balloon_slots) {
            if (slot) balloon_root->AddChild(slot, true);
        }
    };
    balloon_shown = true;
    if (text == "empty") {
        balloon_shown = false;
        if (balloon_root) balloon_root->RemoveAllChildren(false);
        if (balloon_slots[balloon_slot]) balloon_slots[balloon_slot]->StartFX("m_man_dtext_dis");
        balloon_slot = 1 - balloon_slot;
        balloon_slots[balloon_slot] = factory.CreateNode("empty");
        if (balloon_slots[balloon_slot]) balloon_slots[balloon_slot]->StartFX("m_man_dtext_app_fast");
        put_slots_back();
        return;
    }
    if (icon_shown) ShowIcon(0, "empty", 0);
    CityMen.CloseBalloonsExcept(name);
    if (balloon_root) balloon_root->RemoveAllChildren(false);
    if (balloon_slots[balloon_slot]) balloon_slots[balloon_slot]->StartFX("m_man_dtext_dis");
    balloon_slot = 1 - balloon_slot;
    if (balloon_slots[balloon_slot]) balloon_slots[balloon_slot]->RemoveAllChildren(false);
    balloon_text = text;
    balloon_wtype = wtype;
    balloon_time = BalloonDisplayTime(text, time_ms, &warned_len_max);
    balloon_elapsed = 0;

    const hgeVector at = Position();
    BalloonRequest request;
    request.text = text;
    request.wtype = wtype;
    request.title = display_name;
    request.face_prefix = "m_man_face_" + face_node + (mood_good ? "_good_" : "_bad_");
    request.x = static_cast<int>(at.x);
    request.y = static_cast<int>(at.y);
    request.corners = kManCorners;
    request.keep_clear = BalloonKeepClear(this);
    BalloonParts parts;
    std::string missing;
    try {
        missing = BuildBalloon(request, &parts);
    } catch (const Lua::Error&) {
        missing = Lua::LastErrorContext();
    }
    if (!missing.empty()) {
        LogFormat(LOG_ERROR, "city_men", __LINE__,
                  boost::format("m_man_swin: %1% is missing; man [%2%] shows no balloon") % missing % name);
        balloon_shown = false;
        put_slots_back();
        return;
    }
    // With no room the line passes unshown, as if it had been said.
    if (parts.no_room) {
        TellEvent(Event::kManBalloon, {name, "no_room"});
        balloon_shown = false;
        put_slots_back();
        return;
    }
    const int cur = balloon_slot;
    balloon_box = parts.box;
    balloon_window = parts.window;
    balloon_text_node = parts.text_node;
    balloon_max_lines = parts.max_lines;
    balloon_title_node = parts.title_node;
    balloon_face_name = parts.face_name;
    balloon_back_name = parts.back_name;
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
    balloon_slots[cur] = parts.holder;
    put_slots_back();
    TellEvent(Event::kManBalloon, {name, "shown"});
}

}  // namespace game
