// Loading one man from his table of m_man.lua: his look, his start area,
// his live condition, the nodes he draws with, and a first reset that
// reads his quests and starts the first one. A few men are known by name:
// those drawn at a fixed layer of the draw queue and those without shadow.
#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "game/city/city_man.h"
#include "game/city/city_map.h"
#include "game/profiles/game_scripts.h"
#include "game/shell/random_geometry.h"

namespace game {

using namespace tern_engine;

namespace {

const int kManScript = 1;  // m_man

// Pairs a man's exact name with the draw queue layer he keeps; Load copies the number into his
// layer.
struct FixedLayer {
    const char* name;
    int layer;
};

const FixedLayer kFixedLayers[] = {
    {"man_tower_sim_spear_1", 766},   {"man_tower_sim_spear_2", 766},   {"man_wind_sim_look_1", 340},
    {"man_wind_sim_look_2", 340},     {"man_wind_sim_look_3", 340},     {"man_stadium_sim_spec_1", 323},
    {"man_stadium_sim_spec_3", 323},  {"man_stadium_sim_spec_8", 323},  {"man_stadium_sim_spec_10", 323},
    {"man_stadium_sim_spec_11", 323}, {"man_stadium_sim_spec_12", 323}, {"man_stadium_sim_spec_14", 323},
    {"man_stadium_sim_spec_13", 324}, {"man_stadium_cue_1", 421},       {"man_stadium_cue_2", 421},
};

// Tries stem1 up to stem followed by last and compares whole names. With last 5,
// man_theatre_sim_spec_5 matches, but man_theatre_sim_spec_6 and man_theatre_sim_spec_05 do not.
bool HasNumberedName(const std::string& name, const char* stem, int last) {
    for (int n = 1; n <= last; ++n) {
        if (name == stem + std::to_string(n)) return true;
    }
    return false;
}

bool HasNoShadow(const std::string& name) {
    return HasNumberedName(name, "man_stadium_sim_spec_", 23) || HasNumberedName(name, "man_theatre_sim_spec_", 5) ||
           name == "man_yard_m_sim_boat_1" || name == "man_stadium_bbe_1" || name == "man_stadium_bbe_2";
}

// Goes by the type read from the man's table. A type not named here, the empty one included, gets
// the man's shadow, so a new animal needs its own line.
const char* ShadowFor(const std::string& type) {
    if (type == "sheep_m_1") return "m_sheep_shadow";
    if (type == "horse_m_1" || type == "horse_m_2") return "m_horse_shadow";
    return "m_man_shadow";
}

}  // namespace

// Fills the record from the Lua table whose global name is table_name. Lua errors are not caught
// here; CityMenModule::Load catches them and stops its list at this man.
void CityMan::Load(const std::string& table_name) {
    NodeFactory& factory = NodeFactory::Instance();
    name = table_name;
    // Stays false until Refresh, called through Reset at the end, has checked the man's condition
    // against the buildings.
    live = false;
    free = false;
    Lua::StackValue table = MapScripts[kManScript].GetGlobal(name);
    int n = table.GetField("name").ToInt();
    // Keeps the index into man_names between 1 and 63: 0 becomes 1 and 70 becomes 63.
    if (n < 1) n = 1;
    if (n > 63) n = 63;
    Lua::StackValue names = Lua::GetEngineState()->GetGlobal("texts").GetField("man_names");
    display_name = names.GetIndex(n).ToString();
    type = table.GetField("type").ToString();
    stype = table.GetField("stype").ToString();
    face_node = table.GetField("face_node").ToString();
    snd_click = table.GetField("snd_click").ToString();
    no_sicon = table.GetField("no_sicon").ToInt();
    start_rect = SceneRect();
    ReadLuaRect(start_rect, table.GetField("start_rect"));
    // This point only places the body nodes created below. Reset draws a second one from the same
    // rectangle and moves them there. The casts drop fractions, so an edge at 10.7 counts as 10.
    const float x = static_cast<float>(RandomInRange(static_cast<int>(start_rect.x1), static_cast<int>(start_rect.x2)));
    const float y = static_cast<float>(RandomInRange(static_cast<int>(start_rect.y1), static_cast<int>(start_rect.y2)));
    fixed_layer = false;
    layer = 0;
    for (const FixedLayer& f : kFixedLayers) {
        if (name == f.name) {
            fixed_layer = true;
            layer = f.layer;
        }
    }
    // One condition at most is read: a building name and the built state it must have. An empty
    // name gives a count of 0, and Refresh then finds the man live.
    Lua::StackValue term = table.GetField("active_term");
    term_build[0] = term.GetIndex(1).ToString();
    term_state[0] = term.GetIndex(2).ToBool();
    term_count = term_build[0].empty() ? 0 : 1;
    loaded_term_count = term_count;
    for (NodePtr& b : body) {
        b = GetCounterNode("empty_anim");
        if (b) b->SetPosition(x, y, true);
    }
    body_node_name[0] = body_node_name[1] = "empty_anim";
    // A man without shadow still gets a node, the empty one, so shadow is filled the same way for
    // everybody.
    shadow = factory.CreateNode(HasNoShadow(name) ? "empty" : ShadowFor(type));
    icon_slot = 0;
    icon_shown = false;
    icon_kind = 0;
    icon_root = factory.CreateNode("empty");
    icon_main = factory.CreateNode("m_man_icon_main");
    if (icon_root && icon_main) icon_root->AddChild(icon_main, true);
    for (NodePtr& icon : icon_nodes) icon = factory.CreateNode("empty");
    action_icon = false;
    general_icon = "empty";
    general_icon_chance = 100;
    // Needs the settings already read, which is why CityMapModule::Load calls ReadSettings before
    // it loads the men.
    general_icon_time = CityMap.settings.man_icon_general_time;
    general_text = "empty";
    action_status = false;
    balloon_shown = false;
    balloon_slot = 0;
    balloon_root = factory.CreateNode("m_man_dtext_main");
    for (NodePtr& slot : balloon_slots) slot = factory.CreateNode("empty");
    has_dtext = false;
    cover_hover = cover_waited = cover_shown = false;
    cover_elapsed = cover_side = 0;
    cover_nodes[0] = CreateTextNode("nt_m_covertext_default_left");
    cover_nodes[1] = CreateTextNode("nt_m_covertext_default_right");
    cover_root = factory.CreateNode("empty");
    // Both texts carry the same name and hang from one root. The effect started here is the one
    // Refresh starts again when it clears cover_shown.
    for (auto& text : cover_nodes) {
        if (!text) continue;
        text->SetText(display_name);
        if (cover_root) cover_root->AddChild(text, true);
        text->StartFX("noalpha");
    }
    // StopQuest, reached through Reset below, tests this before it looks at the quest's weight and
    // slot, so a man just loaded gives up no slot.
    quest_running = false;
    action_kind.clear();
    facing = 0;
    halted = waiting_choice = false;
    // Must stay last: it uses the name, the start area, the condition count and the nodes set
    // above, and it may already start a quest before Load returns.
    Reset();
}

// Only facing 1 reads the second body node; any other value reads the first. If that node could
// not be made, the answer is the point 0, 0.
hgeVector CityMan::Position() const {
    const NodePtr& b = body[facing == 1 ? 1 : 0];
    return b ? b->GetPosition() : hgeVector(0, 0);
}

// Moves both body nodes, so Position gives the same point whichever way the man faces afterwards.
void CityMan::PlaceAt(float x, float y) {
    for (const NodePtr& b : body) {
        if (b) b->SetPosition(x, y, true);
    }
}

}  // namespace game
