#include "game/city/city_guide.h"

#include <boost/format.hpp>

#include "engine/tern_core.h"
#include "engine/tern_input.h"
#include "engine/tern_log.h"
#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "game/city/map_flags.h"
#include "game/city/map_screen_link.h"
#include "game/profiles/game_scripts.h"
#include "game/shell/draw_queue.h"
#include "game/shell/random_geometry.h"
#include "game/shell/screen_table.h"

namespace game {

using namespace tern_engine;

CityGuideModule CityGuide;

namespace {

const int kGuideScript = 0;  // m_edip

Lua::StackValue Global(const char* name) { return MapScripts[kGuideScript].GetGlobal(name); }

Lua::StackValue Field(const Lua::StackValue& table, const std::string& key) {
    return table.IsTable() ? table.GetField(key) : table;
}

// A list of quest names, each weighing 10; more than 50 are cut with a warning.
void ReadQuestList(WeightedQuestList& list, const char* global) {
    for (bool& used : list.used) used = false;
    Lua::StackValue names = Global(global);
    if (!names.IsTable()) return;
    int n = names.Length();
    if (n > WeightedQuestList::kMax) {
        LogFormat(LOG_WARNING, "city_guide", __LINE__,
                  boost::format("m_edip: %1% names %2% quests, only %3% are read") % global % n %
                      WeightedQuestList::kMax);
        n = WeightedQuestList::kMax;
    }
    for (int i = 0; i < n; ++i) {
        list.used[i] = true;
        list.names[i] = names.GetIndex(i + 1).ToString();
        list.weights[i] = 10;
    }
}

}  // namespace

// texts.man_edip[group] into `out`: at most 50 variants of at most 5 lines,
// longer lists cut with a warning. A missing group reads as empty.
template <int N>
void ReadEdipTexts(EdipTexts<N>& out, const std::string& group) {
    out.count = 0;
    Lua::StackValue texts = Lua::GetEngineState()->GetGlobal("texts");
    Lua::StackValue variants = Field(Field(texts, "man_edip"), group);
    if (group.empty() || !variants.IsTable()) return;
    int n = variants.Length();
    const int cap = N < 50 ? N : 50;
    if (n > cap) {
        LogFormat(LOG_WARNING, "city_guide", __LINE__,
                  boost::format("texts.man_edip.%1% has %2% variants, only %3% are read") % group % n % cap);
        n = cap;
    }
    out.count = n;
    for (int v = 0; v < n; ++v) {
        Lua::StackValue lines = variants.GetIndex(v + 1);
        int m = lines.IsTable() ? lines.Length() : 0;
        if (m > 5) {
            LogFormat(LOG_WARNING, "city_guide", __LINE__,
                      boost::format("texts.man_edip.%1% variant %2% has %3% lines, only 5 are read") % group %
                          (v + 1) % m);
            m = 5;
        }
        out.lines[v] = m;
        for (int l = 0; l < m; ++l) out.text[v][l] = lines.GetIndex(l + 1).ToString();
    }
}
template void ReadEdipTexts<50>(EdipTexts<50>&, const std::string&);

hgeVector CityGuideModule::Position() const {
    const NodePtr& s = sprite[facing == 1 ? 1 : 0];
    return s ? s->GetPosition() : hgeVector(0, 0);
}

void CityGuideModule::Load() {
    NodeFactory& factory = NodeFactory::Instance();
    Lua::StackValue texts = Lua::GetEngineState()->GetGlobal("texts");
    Lua::StackValue names = Field(texts, "man_names");
    if (!names.IsTable() || !Field(texts, "man_edip").IsTable())
        Log(LOG_ERROR, "city_guide", __LINE__, "texts.man_names or texts.man_edip is missing");
    display_name = names.IsTable() ? names.GetIndex(Global("name").ToInt()).ToString() : std::string();
    type = Global("type").ToString();
    face_node = Global("face_node").ToString();
    snd_click = Global("snd_click").ToString();
    Lua::StackValue rects = Global("default_qa_minrect_dest_rect");
    minrect_count = rects.IsTable() ? rects.Length() : 0;
    if (minrect_count > kMinRects) {
        LogFormat(LOG_WARNING, "city_guide", __LINE__,
                  boost::format("m_edip: default_qa_minrect_dest_rect has %1% rectangles, only %2% are read") %
                      minrect_count % kMinRects);
        minrect_count = kMinRects;
    }
    for (int i = 0; i < minrect_count; ++i) {
        Lua::StackValue r = rects.GetIndex(i + 1);
        if (r.IsTable()) ReadLuaRect(minrect_rects[i], r);
    }
    start_rect = SceneRect();
    Lua::StackValue start = Global("start_rect");
    if (start.IsTable()) ReadLuaRect(start_rect, start);
    const float x = static_cast<float>(RandomInRange(static_cast<int>(start_rect.x1), static_cast<int>(start_rect.x2)));
    const float y = static_cast<float>(RandomInRange(static_cast<int>(start_rect.y1), static_cast<int>(start_rect.y2)));
    for (int k = 0; k < 2; ++k) {
        sprite[k] = GetCounterNode("empty_anim");
        sprite_names[k] = "empty_anim";
        if (sprite[k]) sprite[k]->SetPosition(x, y, true);
    }
    shadow = factory.CreateNode("m_edip_shadow");
    balloon_open = false;
    balloon_cur = 0;
    balloon_root = factory.CreateNode("m_edip_dtext_main");
    for (auto& holder : balloon_holders) holder = factory.CreateNode("empty");
    hover_on = cover_shown = false;
    hover_elapsed = cover_side = 0;
    cover_text[0] = CreateTextNode("nt_m_covertext_default_left");
    cover_text[1] = CreateTextNode("nt_m_covertext_default_right");
    cover_root = factory.CreateNode("empty");
    for (auto& text : cover_text) {
        if (!text) continue;
        text->SetText(display_name);
        if (cover_root) cover_root->AddChild(text, false);
        text->StartFX("noalpha");
    }
    idle_time = Global("idle_time").ToInt();
    quest_for_temp = Global("quest_for_temp").ToString();
    quest_for_restore = Global("quest_for_restore").ToString();
    ReadQuestList(menu_list, "quests_for_menu");
    ReadQuestList(idle_list, "quests_for_idle");
    ReadQuestList(click_list, "quests_for_click");
    ReadQuestList(monolog_list, "quests_for_monolog");
    ReadQuestList(build_list, "quests_for_build");
    ReadQuestList(point_list, "quests_for_point");
    quests_for_treasure = Global("quests_for_treasure").ToString();
    quests_for_bvariant = Global("quests_for_bvariant").ToString();
    ReadEdipTexts(default_idle_texts, Global("default_idle").ToString());
    ReadEdipTexts(default_click_texts, Global("default_click").ToString());
    // Each name of the list replaces what the one before gave.
    const std::pair<const char*, EdipTextGroup*> lists[2] = {{"default_menu", &default_menu_texts},
                                                             {"default_monolog", &default_monolog_texts}};
    for (const auto& pair : lists) {
        pair.second->count = 0;
        Lua::StackValue list = Global(pair.first);
        for (int i = 1; list.IsTable() && i <= list.Length(); ++i) ReadEdipTexts(*pair.second, list.GetIndex(i).ToString());
    }
    Lua::StackValue ver = Global("default_ver_behavior");
    Lua::StackValue menu_ver = Global("default_menu_ver");
    if (!ver.IsTable() || !menu_ver.IsTable())
        Log(LOG_ERROR, "city_guide", __LINE__, "m_edip: default_ver_behavior or default_menu_ver is missing");
    const char* keys[4] = {"active", "monolog", "build", "idle"};
    for (int k = 0; k < 4; ++k) default_ver[k] = Field(ver, keys[k]).ToInt();
    menu_ver_active = Field(menu_ver, "active").ToInt();
    menu_ver_monolog = Field(menu_ver, "monolog").ToInt();
    Lua::StackValue active = Global("default_active");
    default_active_count = active.IsTable() ? active.Length() : 0;
    if (default_active_count > WeightedQuestList::kMax) {
        LogFormat(LOG_WARNING, "city_guide", __LINE__,
                  boost::format("m_edip: default_active has %1% names, only %2% are read") % default_active_count %
                      WeightedQuestList::kMax);
        default_active_count = WeightedQuestList::kMax;
    }
    for (int i = 0; i < default_active_count; ++i) default_active[i] = active.GetIndex(i + 1).ToString();
    at_home = false;
    facing = 0;
    click_pool.count = 0;
    last_event.clear();
    last_text.clear();
    last_applied.clear();
    warned_len_max = false;
    loaded = true;
    Reset();
}

void CityGuideModule::Reset() {
    ver_active = ver_monolog = ver_build = ver_build_good = ver_build_bad = ver_idle = 0;
    ver_temp = 10;
    ShowBalloon("empty", "", 0);
    ShowBalloon("empty", "", 0);
    hover_on = cover_shown = false;
    hover_elapsed = cover_side = 0;
    for (auto& text : cover_text) {
        if (text) text->StartFX("noalpha");
    }
    at_home = false;
    idle_expired = false;
    idle_elapsed = 0;
    menu_open = menu_over_map = false;
    extra_layer = 0;
    NodeFactory& factory = NodeFactory::Instance();
    extra_node = factory.CreateNode("empty");
    home_shown = false;
    top_node = factory.CreateNode("empty");
    for (auto& ring : recent_picks) ring[0] = ring[1] = ring[2] = -1;
    StopQuest();
    ChooseNext();
}

void CityGuideModule::Update() {
    if (!idle_expired) {
        const bool stands_still = IsScreenActive(Screen::kMap) && MapBuildAppearing;
        if (MapScreen.is_play_enabled() && !stands_still) {
            idle_elapsed += GetFrameDeltaMs();
            if (idle_elapsed > idle_time) idle_expired = true;
        }
    }
    menu_open = IsScreenActive(Screen::kMainMenu);
    menu_over_map = IsScreenActive(Screen::kMainMenu) && !IsScreenActive(Screen::kView);
    StepAction();
}

void CityGuideModule::Render() {
    RenderAction();
    if (cover_root) {
        const hgeVector mouse = GetMousePos();
        cover_root->SetPosition(mouse.x, mouse.y, true);
    }
}

int CityGuideModule::FacingFor(float direction_radians) {
    const float d = direction_radians * 57.295647f;
    return ((d > 90 && d < 270) || (d < -90 && d > -270)) ? 0 : 1;
}

void CityGuideModule::RenderAction() {
    if (action_kind == "qa_nodraw") return;
    int alpha = 255;
    const auto current = [this]() { return sprite[facing == 1 ? 1 : 0]; };
    const auto face_dirx = [this, &current]() {
        if (dirx > 0 && current()) facing = dirx >= current()->GetPosition().x ? 1 : 0;
    };
    const bool walking = action_kind == "qa_move" || action_kind == "qa_goto" || action_kind == "qa_minrect" ||
                         action_kind == "qa_rndrect";
    if (action_kind == "qa_pause" || action_kind == "qa_freenode" || action_kind == "qa_dtext") {
        if (current()) SceneDrawQueue.PushByY(current());
    } else if (walking) {
        alpha = static_cast<int>(mover.GetAlpha());
        facing = FacingFor(mover.GetDirection());
        if (NodePtr s = current()) {
            s->SetColor(1, 1, 1, alpha / 255.0f);
            s->SetPosition(mover.GetX(), mover.GetY(), true);
            SceneDrawQueue.PushByY(s);
        }
    } else if (action_kind == "qa_stayanim_time") {
        face_dirx();
        if (current()) SceneDrawQueue.PushByY(current());
    } else if (action_kind == "qa_stayfx_time") {
        alpha = static_cast<int>(mover.GetAlpha());
        face_dirx();
        if (NodePtr s = current()) {
            s->SetColor(1, 1, 1, alpha / 255.0f);
            SceneDrawQueue.PushByY(s);
        }
    }
    if (extra_node) {
        if (extra_layer == 0) {
            SceneDrawQueue.PushBottom(extra_node);
        } else if (extra_layer == 1) {
            SceneDrawQueue.PushByY(extra_node);
        } else if (extra_layer == 2) {
            SceneDrawQueue.PushTop(extra_node);
        } else if (extra_layer >= 1000) {
            SceneDrawQueue.PushAtLayer(extra_node, extra_layer - 1000);
        }
    }
    const hgeVector at = current() ? current()->GetPosition() : hgeVector(0, 0);
    if (action_kind != "qa_home" && shadow) {
        shadow->SetPosition(at.x, at.y - 1, true);
        shadow->SetColor(1, 1, 1, alpha / 255.0f);
        SceneDrawQueue.PushByY(shadow);
    }
    if (top_node) SceneDrawQueue.PushTop(top_node);
    if (balloon_root) balloon_root->SetPosition(at.x, at.y, true);
    if (NodePtr other = sprite[facing == 1 ? 0 : 1]) other->SetPosition(at.x, at.y, true);
}

void CityGuideModule::RenderBalloon() {
    if (balloon_root) UpdateAndRenderNode(balloon_root);
}

void CityGuideModule::RenderCoverText() {
    if (cover_root) UpdateAndRenderNode(cover_root);
}

int CityGuideModule::PickWeightedQuest() {
    int sum = 0;
    for (int i = 0; i < WeightedQuestList::kMax; ++i) {
        if (pick_used[i]) sum += pick_weights[i];
    }
    const int r = RandomInRange(0, sum);
    int running = 0;
    for (int i = 0; i < WeightedQuestList::kMax; ++i) {
        if (!pick_used[i]) continue;
        running += pick_weights[i];
        if (r < running) return i;
    }
    return -1;
}

bool CityGuideModule::IsNotRecentPick(int category, int index) const {
    if (category < 0 || category >= kRings) return true;
    const int* ring = recent_picks[category];
    return ring[0] != index && ring[1] != index && ring[2] != index;
}

void CityGuideModule::ClearPointQuests() {
    for (bool& used : point_slots.used) used = false;
}

}  // namespace game
