// One building of the city map: unrestored, or restored in one of three
// variants. Everything it knows about itself comes from its table build_X
// in m_builds.lua, the engine's texts and the player's profile. It shows a
// hover text after the mouse rests on it, starts scripted events on clicks
// and on its own clock, and plays the appear animation of a restore.
// Reached only through the buildings manager (city_buildings.h).
#pragma once

#include <string>
#include <vector>

#include "engine/tern_lua.h"
#include "engine/tern_math.h"
#include "engine/tern_node.h"
#include "engine/tern_text_node.h"
#include "game/shell/countdown.h"

namespace game {

// The nodes of one look, each with the code of where it is drawn: 0 the
// bottom layer, 1 the layer of its y, 2 the top layer, 1000 or more layer
// (code - 1000); any other code is never drawn. A code of 10000 or more in
// the table loses 10000 and marks the node as playing no effect.
struct BuildLook {
    static constexpr int kMaxNodes = 30;
    int count = 0;
    std::string names[kMaxNodes];
    int codes[kMaxNodes] = {};
    tern_engine::NodePtr nodes[kMaxNodes];
    bool no_fx[kMaxNodes] = {};
};

struct RandomEventList {
    static constexpr int kMax = 10;
    bool flags[kMax] = {};
    std::string names[kMax];
    int chances[kMax] = {};
};

struct ClickGroupList {
    static constexpr int kMaxGroups = 15;
    static constexpr int kMaxEvents = 10;
    int count = 0;
    std::string shape[kMaxGroups];
    int size[kMaxGroups] = {};
    std::string names[kMaxGroups][kMaxEvents];
    int chances[kMaxGroups][kMaxEvents] = {};
};

struct BuildEventSlot {
    static constexpr int kMaxMen = 50;
    bool used = false;
    std::string name;
    int chance = 0, time_ms = 0, group = 0, kind = 0, man_count = 0;
    // man_count of each: a map's thirty slots of each of its buildings would
    // hold a hundred strings each, megabytes for the few men events name.
    std::vector<std::string> man_name;
    std::vector<std::string> quest_name;
};

struct RunningBuildEvent {
    bool running = false, by_click = false;
    std::string name;
    int chance = 0, group = 0, time_ms = 0, elapsed_ms = 0, kind = 0, slot = 0;
};

// The ten script slots of a building: each plays the script of one event,
// holding the nodes it made until it ends (build_scripts.cpp).
struct BuildScriptSlots {
    static constexpr int kSlots = 10;
    static constexpr int kNodes = 30;
    bool script_active[kSlots] = {};
    std::string script_event[kSlots];
    int script_phase[kSlots] = {};
    bool script_timed[kSlots] = {};
    int script_duration_ms[kSlots] = {};
    int script_elapsed_ms[kSlots] = {};
    Countdown script_timer[kSlots];
    tern_engine::NodePtr script_nodes[kSlots][kNodes];
};

// What the scripts remember between events, until the next look rebuild.
struct BuildScriptState {
    int forum_click_toggle[4] = {1, 1, 1, 1};
    bool pillar_state[4] = {true, true, true, true};
    int forum_rocket_id[4] = {};
    int forum_rocket_count = 0;
    bool forum_rocket_flying[4] = {};
    tern_engine::hgeVector forum_rocket_pos[4];
    bool house_light_on[19] = {};
    int yard_click_toggle_built = 0;
    int yard_click_toggle_unbuilt = 0;
    bool wind_rocket_flying[10] = {};
    int wind_rocket_id[10] = {};
    int wind_rocket_count = 0;
    tern_engine::hgeVector wind_rocket_pos[10];
    int lighthouse_step = 1;
    int academy_flag_shown = 1;
    int szeus_click_toggle = 0;
    int well_fountain_shown[5] = {};
    int hospital_griffin_shown = 0;
    int ztemple_harpy_shown = 0;
    int mill_fan_step = 1;
    int pottery_smoke_shown = 1;

    // The values after a look rebuild; the rockets are left alone.
    void ResetForLook();
};

// The chance-list rule shared by the city's scripted choices: the lowest
// value strictly between 100 and 199 wins (first on ties); failing that the
// first value of exactly 100; failing that a weighted draw over the values.
// Returns the chosen index, or -1 with nothing flagged or a zero sum.
int ChooseByChance(const bool* flags, const int* chances, int count);

class CityBuilding {
public:
    static constexpr int kSlots = 30;
    static constexpr int kRunning = 20;
    static constexpr int kCandidates = 100;
    static constexpr int kGroups = ClickGroupList::kMaxGroups;
    static constexpr int kBlocked = 10;
    static constexpr int kAppearMs = 5500;
    static constexpr int kConstructMs = 4000;
    static constexpr int kCoverRestMs = 500;
    static constexpr int kCoverHideMs = 250;

    void Init(const std::string& name, int index);
    void RefreshLook();
    void ReloadLook();
    void Load();
    void RegisterEvent(const std::string& name, int chance, int group);
    void Appear(int variant);
    void Restore();
    bool IsAppearing() const { return appearing; }
    void ShowDemo(int variant);
    void EndDemo() { demo = false; }
    void Input();
    void Click(bool is_auto);
    void UpdateEvents();
    void StepRunningEvents();
    int ChooseCandidate();
    void StartEvent(const std::string& name, bool by_click);
    void ChooseClickEvent(int group);
    // Event scripts (build_scripts.cpp, build_scripts_phased.cpp).
    void RunEventScript(const std::string& event);
    void RunEventEffects();
    void RenderEventScripts();
    void SwitchScriptsOff();
    void Render();
    void RenderCoverText();
    int CountClickEvents() const;
    void ClearEventChances();
    void SetEventChance(int chance);

    bool built = false;
    std::string name, short_name;
    int index = 0;
    std::string restored_text, unrestored_text;
    int need_gold[3] = {};
    std::string shape_built, shape_unbuilt, construct_node_name;
    int variant = 0;
    tern_engine::hgeVector shop_pos{0, 0};
    bool hovered = false, cover_shown = false;
    int hover_ms = 0, cover_side = 0;
    tern_engine::NodePtr cover_root;
    std::shared_ptr<tern_engine::TextNode> cover_text[2];
    Countdown cover_hide;
    bool cover_visible = false;
    BuildLook look;
    bool demo = false;
    int demo_variant = 0;
    BuildLook demo_look;
    RandomEventList random_unbuilt, random_built;
    ClickGroupList click_unbuilt, click_built;
    BuildEventSlot slots[kSlots];
    RunningBuildEvent running[kRunning];
    bool clickable = true, random_allowed = true;
    bool group_enabled[kGroups] = {};
    int blocked_count = 0;
    std::string blocked_names[kBlocked];
    int random_ms = 0;
    bool appearing = false;
    int appear_duration_ms = kAppearMs, appear_elapsed_ms = 0;
    int candidate_count = 0;
    bool candidate_flags[kCandidates] = {};
    std::string candidate_names[kCandidates];
    int candidate_chances[kCandidates] = {};
    bool construct_pending = false;
    Countdown construct_timer;
    BuildScriptSlots script_slots;
    BuildScriptState script_state;

private:
    tern_engine::Lua::StackValue Table() const;
    void BuildLookFrom(BuildLook& out, const std::string& list_name);
    void ReadRandomList(RandomEventList& list, const std::string& key);
    void ReadClickGroups(ClickGroupList& list, const std::string& key);
    void PushLook(const BuildLook& what);
    void StepPhasedScript(int slot);
};

}  // namespace game
