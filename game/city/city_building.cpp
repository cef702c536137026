/*
 * Runs one building of the city map: its look, the prices of its variants, its cover text under
 * the mouse, and the events that play on it at random or by click. Load reads the building's
 * script table and registers its events in slots; ChooseCandidate picks one, StartEvent copies its
 * slot into a running entry, and UpdateEvents works out from the running entries what is blocked.
 * Restoring takes two steps: Appear shows the new look, then Restore writes it to the profile and
 * pays. Click goes by the flags the last UpdateEvents left.
 */
#include "game/city/city_building.h"

#include <boost/format.hpp>

#include "engine/tern_config.h"
#include "engine/tern_core.h"
#include "engine/tern_input.h"
#include "engine/tern_log.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_sound.h"
#include "game/city/city_buildings.h"
#include "game/city/city_map.h"
#include "game/city/city_neighbours.h"
#include "game/city/map_flags.h"
#include "game/city/map_screen_link.h"
#include "game/city/save_points.h"
#include "game/profiles/game_scripts.h"
#include "game/profiles/gameplay_log.h"
#include "game/profiles/player_profile.h"
#include "game/profiles/profile_file.h"
#include "game/shell/cursor_name.h"
#include "game/shell/draw_queue.h"
#include "game/shell/hit_shapes.h"
#include "game/shell/key_sets.h"
#include "game/shell/random_geometry.h"
#include "game/shell/screen_table.h"

namespace game {

using namespace tern_engine;

namespace {

const int kGuideScript = 0;   // m_edip
const int kBuildsScript = 4;  // m_builds

// Entries beyond a list's limit are not read; the data is told once per list.
int Limited(int length, int limit, const std::string& building, const std::string& what) {
    if (length <= limit) return length;
    LogFormat(LOG_WARNING, "city_building", __LINE__,
              boost::format("%1%: %2% has %3% entries, only %4% are read") % building % what % length % limit);
    return limit;
}

// While the last save point is one of these, Click turns down every building but build_edip.
bool IsTutorialSavePoint(const std::string& name) {
    return name == "ch_01_level_01" || name == "ch_01_level_01_2" || name == "ch_01_level_01_3" ||
           name == "ch_01_level_02" || name == "build_house1";
}

}  // namespace

// Chances fall into three tiers. Among the flagged entries the lowest chance from 101 to 198 wins,
// the earlier one on a tie; without one, the first entry of exactly 100 wins; otherwise the
// chances, those of 199 and more included, are weights in a draw. {30, 150, 120, 100} gives index
// 2 and {30, 100} gives index 1. With nothing flagged, or weights that add up to 0, the answer is
// -1.
int ChooseByChance(const bool* flags, const int* chances, int count) {
    int best = -1;
    for (int i = 0; i < count; ++i) {
        if (!flags[i] || chances[i] <= 100 || chances[i] >= 199) continue;
        if (best < 0 || chances[i] < chances[best]) best = i;
    }
    if (best >= 0) return best;
    for (int i = 0; i < count; ++i) {
        if (flags[i] && chances[i] == 100) return i;
    }
    int sum = 0;
    for (int i = 0; i < count; ++i) {
        if (flags[i]) sum += chances[i];
    }
    if (sum <= 0) return -1;
    // With weights 30 and 70 the sum is 100; a draw of 45 is not below 30 but is below 30 + 70, so
    // index 1 is taken. An entry of weight 0 does not raise the running sum and so cannot win.
    const int r = RandomInRange(0, sum);
    int running_sum = 0;
    for (int i = 0; i < count; ++i) {
        if (!flags[i]) continue;
        running_sum += chances[i];
        if (r < running_sum) return i;
    }
    return -1;
}

// The lookup is repeated on every call, under the building's name in m_builds. The result may not
// be a table, which is why the readers test IsTable before they go on.
Lua::StackValue CityBuilding::Table() const { return MapScripts[kBuildsScript].GetGlobal(name); }

// The name and index come first, since the table lookup and the profile arrays depend on them. The
// cover texts and their nodes must also be ready before the RefreshLook at the end, because the
// Load it reaches writes the fitting text into them.
void CityBuilding::Init(const std::string& building_name, int building_index) {
    name = building_name;
    index = building_index;
    Lua::StackValue texts = Lua::GetEngineState()->GetGlobal("texts");
    if (texts.IsTable()) {
        Lua::StackValue restored = texts.GetField("build_restored_names");
        Lua::StackValue unrestored = texts.GetField("build_notrestored_names");
        if (restored.IsTable()) restored_text = restored.GetField(name).ToString();
        if (unrestored.IsTable()) unrestored_text = unrestored.GetField(name).ToString();
    }
    NodeFactory& factory = NodeFactory::Instance();
    cover_text[0] = CreateTextNode("nt_m_covertext_default_left");
    cover_text[1] = CreateTextNode("nt_m_covertext_default_right");
    cover_root = factory.CreateNode("empty");
    for (auto& text : cover_text) {
        if (cover_root && text) cover_root->AddChild(text, true);
    }
    Lua::StackValue table = Table();
    if (table.IsTable()) {
        shape_built = table.GetField("intersect_b").ToString();
        shape_unbuilt = table.GetField("intersect_u").ToString();
        Lua::StackValue pos = table.GetField("shop_pos");
        if (pos.IsTable()) ReadVector(shop_pos, pos);
    }
    appear_duration_ms = kAppearMs;
    short_name = CityMapModule::GetBuildShortName(name);
    construct_node_name = "m_b_construct_" + short_name;
    RefreshLook();
}

// Takes the state from the profile, so calling it between Appear and Restore would bring back the
// old look: Appear changes only the members, and the profile learns of the building in Restore.
void CityBuilding::RefreshLook() {
    built = CurrentProfile.is_map_build[index];
    variant = CurrentProfile.build_variant[index];
    ReloadLook();
    script_state.ResetForLook();
}

// The count is set to 0 before the checks, so an empty name or a list that is missing leaves a
// look that draws nothing. Nodes beyond the new count may remain from the last look, so readers
// must stop at the count.
void CityBuilding::BuildLookFrom(BuildLook& out, const std::string& list_name) {
    out.count = 0;
    Lua::StackValue table = Table();
    if (list_name.empty() || !table.IsTable()) return;
    Lua::StackValue list = table.GetField(list_name);
    if (!list.IsTable()) return;
    out.count = Limited(list.Length(), BuildLook::kMaxNodes, name, list_name);
    for (int i = 0; i < out.count; ++i) {
        Lua::StackValue entry = list.GetIndex(i + 1);
        int code = entry.IsTable() ? entry.GetIndex(2).ToInt() : 0;
        out.names[i] = entry.IsTable() ? entry.GetIndex(1).ToString() : std::string();
        // One number carries two things: 10000 added to it excludes the node from the appearing
        // and preview effects, and the rest tells PushLook where to draw. So 11005 becomes no_fx
        // with code 1005, which is layer 5.
        out.no_fx[i] = code >= 10000;
        if (code >= 10000) code -= 10000;
        out.codes[i] = code;
        out.nodes[i] = NodeFactory::Instance().CreateNode(out.names[i]);
    }
}

// Variants count from 0 and the script's lists from 1: variant 0 reads gra_build_1. A variant
// outside 0 to 2 gives an empty name, and BuildLookFrom then makes an empty look.
static std::string LookListName(bool built, int variant) {
    if (!built) return "gra_unbuild";
    if (variant < 0 || variant > 2) return std::string();
    return "gra_build_" + std::to_string(variant + 1);
}

// Both built and variant must be set beforehand, as they choose the cover text in Load and the
// list of nodes.
void CityBuilding::ReloadLook() {
    SwitchScriptsOff();
    Load();
    BuildLookFrom(look, LookListName(built, variant));
}

// An entry that is not a table leaves its place unflagged, and ChooseByChance passes over it. The
// events are registered under group 0.
void CityBuilding::ReadRandomList(RandomEventList& list, const std::string& key) {
    list = RandomEventList();
    Lua::StackValue table = Table();
    if (!table.IsTable()) return;
    Lua::StackValue source = table.GetField(key);
    if (!source.IsTable()) return;
    const int n = Limited(source.Length(), RandomEventList::kMax, name, key);
    for (int i = 0; i < n; ++i) {
        Lua::StackValue entry = source.GetIndex(i + 1);
        if (!entry.IsTable()) continue;
        list.flags[i] = true;
        list.names[i] = entry.GetIndex(1).ToString();
        list.chances[i] = entry.GetIndex(2).ToInt();
        RegisterEvent(list.names[i], list.chances[i], 0);
    }
}

// A malformed group still counts, so that index k stays the script's entry k + 1. The same k goes
// into the slot, and a running event of kind 2 uses it to switch off the group it came from.
void CityBuilding::ReadClickGroups(ClickGroupList& list, const std::string& key) {
    list = ClickGroupList();
    Lua::StackValue table = Table();
    if (!table.IsTable()) return;
    Lua::StackValue source = table.GetField(key);
    if (!source.IsTable()) return;
    list.count = Limited(source.Length(), ClickGroupList::kMaxGroups, name, key);
    for (int k = 0; k < list.count; ++k) {
        Lua::StackValue group = source.GetIndex(k + 1);
        if (!group.IsTable()) continue;
        list.shape[k] = group.GetField("intersect").ToString();
        Lua::StackValue events = group.GetField("table");
        if (!events.IsTable()) continue;
        list.size[k] = Limited(events.Length(), ClickGroupList::kMaxEvents, name, key + " group");
        for (int m = 0; m < list.size[k]; ++m) {
            Lua::StackValue entry = events.GetIndex(m + 1);
            if (!entry.IsTable()) continue;
            list.names[k][m] = entry.GetIndex(1).ToString();
            list.chances[k][m] = entry.GetIndex(2).ToInt();
            RegisterEvent(list.names[k][m], list.chances[k][m], k);
        }
    }
}

void CityBuilding::Load() {
    Lua::StackValue table = Table();
    for (int k = 0; k < 3; ++k) {
        need_gold[k] = 0;
        if (table.IsTable()) {
            Lua::StackValue cost = table.GetField("cost_gold");
            if (cost.IsTable()) need_gold[k] = cost.GetIndex(k + 1).ToInt();
        }
    }
    // Prices kept in the profile replace the script's, all three together, as soon as the first of
    // them is not 0. With a first price of 0 the script's cost_gold stands.
    if (CurrentProfile.build_need_res_gold[index][0] != 0) {
        for (int k = 0; k < 3; ++k) need_gold[k] = CurrentProfile.build_need_res_gold[index][k];
    }
    hovered = false;
    cover_shown = false;
    hover_ms = 0;
    cover_side = 0;
    for (auto& text : cover_text) {
        if (!text) continue;
        text->StartFX("noalpha");
        text->SetText(built ? restored_text : unrestored_text);
    }
    cover_visible = false;
    appearing = false;
    // The slots have to be freed before the four lists are read, since reading registers events in
    // them. The lists for both states are registered at once, whatever the building's state.
    for (auto& slot : slots) slot.used = false;
    for (auto& entry : running) entry.running = false;
    ReadRandomList(random_unbuilt, "buevent_table");
    ReadRandomList(random_built, "bbevent_table");
    ReadClickGroups(click_unbuilt, "cuevent_table");
    ReadClickGroups(click_built, "cbevent_table");
    clickable = true;
    random_allowed = true;
    for (bool& enabled : group_enabled) enabled = true;
    blocked_count = 0;
    random_ms = 0;
    demo = false;
    construct_pending = false;
}

// Takes the first unused slot; when none is left the event is dropped, and StartEvent will not
// find it. An event listed twice gets two slots, but StartEvent uses the first, so the chance and
// group registered first apply.
void CityBuilding::RegisterEvent(const std::string& event, int chance, int group) {
    for (BuildEventSlot& slot : slots) {
        if (slot.used) continue;
        slot = BuildEventSlot();
        slot.used = true;
        slot.name = event;
        slot.chance = chance;
        slot.group = group;
        // The name "free" stands for nothing happening, so it needs no data of its own. Its chance
        // still counts in the draw.
        if (event == "free") return;
        Lua::StackValue table = Table();
        // When the building has no table, that value is passed on, so the one test below covers
        // both cases.
        Lua::StackValue data = table.IsTable() ? table.GetField(event) : table;
        if (!data.IsTable()) {
            LogFormat(LOG_WARNING, "city_building", __LINE__,
                      boost::format("%1%: event [%2%] has no table") % name % event);
            return;
        }
        slot.time_ms = data.GetField("time").ToInt();
        slot.kind = data.GetField("forbidden").ToInt();
        Lua::StackValue men = data.GetField("man");
        if (men.IsTable()) {
            slot.man_count = Limited(men.Length(), BuildEventSlot::kMaxMen, name, event + ".man");
            slot.man_name.resize(slot.man_count);
            slot.quest_name.resize(slot.man_count);
            for (int i = 0; i < slot.man_count; ++i) {
                Lua::StackValue man = men.GetIndex(i + 1);
                if (!man.IsTable()) continue;
                slot.man_name[i] = man.GetIndex(1).ToString();
                slot.quest_name[i] = man.GetIndex(2).ToString();
            }
        }
        return;
    }
}

// Shows the building as built without touching the profile or the gold. The order matters:
// ReloadLook needs the new built and variant, and the Load inside it clears appearing and
// construct_pending, so both are set after it.
void CityBuilding::Appear(int new_variant) {
    built = true;
    variant = new_variant;
    ReloadLook();
    CityMap.layer19_pool.AddByName(construct_node_name, "");
    construct_timer.Start(kConstructMs);
    construct_pending = true;
    for (int i = 0; i < look.count; ++i) {
        if (!look.no_fx[i] && look.nodes[i]) look.nodes[i]->StartFX("m_build_app");
    }
    CityGuide.RunQuest(MapScripts[kGuideScript].GetGlobal("quest_for_restore").ToString());
    CityMap.DisableInteraction();
    PlaySound("m_build_app", -1000);
    SwitchScriptsOff();
    appearing = true;
    appear_elapsed_ms = 0;
}

// Makes the variant set by Appear permanent: the profile is marked, the price taken and the guide
// moved on. Both ways out save the profile.
void CityBuilding::Restore() {
    CurrentProfile.is_map_build[index] = true;
    CurrentProfile.build_variant[index] = variant;
    // A variant outside the three prices costs nothing, which also keeps the index within
    // need_gold.
    const int cost = (variant >= 0 && variant <= 2) ? need_gold[variant] : 0;
    CurrentProfile.gold -= cost;
    WriteGameplayLog(
        (boost::format("+++ BUILD RESTORED: name = %1%, variant = %2%, cost = %3%, common_gold = %4% +++") % name %
         variant % cost % CurrentProfile.gold)
            .str());
    CityGuide.StopQuest();
    CityGuide.ChooseNext();
    // The profile counts chapters from 0 and the script from 1, so chapter 0 looks up chapter_1.
    const std::string chapter_key = (boost::format("chapter_%1%") % (CurrentProfile.chapter + 1)).str();
    bool all_open_built = true;
    Lua::StackValue levels = GameScript.GetGlobal("levels_levels");
    Lua::StackValue chapter = levels.IsTable() ? levels.GetField(chapter_key) : levels;
    Lua::StackValue open = chapter.IsTable() ? chapter.GetField("build_open") : chapter;
    if (!open.IsTable()) all_open_built = false;
    // The first four names of the chapter's build_open list must all be built; a missing list
    // counts as not complete.
    for (int k = 1; k <= 4 && all_open_built; ++k) {
        if (!CityBuildings.IsBuilt(open.GetIndex(k).ToString())) all_open_built = false;
    }
    // The chapter's last building leads to the final level, and the early return skips the usual
    // save point and the guide's text about the restored building.
    if (all_open_built) {
        CurrentProfile.level_type = "level_final";
        CurrentProfile.level_num = 0;
        ApplySavePoint(MakeSavePointName());
        MapScreen.hide_shop_later();
        SaveProfile();
        return;
    }
    ApplySavePoint(name == kFirstHouseSavePoint ? name : std::string("restored"));
    CityGuide.ClearPointQuests();
    CityGuide.ShowInstantText(name + "_restored");
    // The gold is spent: the building is kept at once, not at the next win
    // or at exit, which a crash or a power cut would never reach.
    SaveProfile();
}

// Uses a look of its own, so the real one and the built and variant members stay untouched. Load
// ends the preview by clearing the flag. A variant outside 0 to 2 previews as nothing, because
// Render draws the preview in place of the building.
void CityBuilding::ShowDemo(int preview_variant) {
    demo = true;
    demo_variant = preview_variant;
    BuildLookFrom(demo_look, (preview_variant >= 0 && preview_variant <= 2) ? LookListName(true, preview_variant)
                                                                             : std::string());
    for (int i = 0; i < demo_look.count; ++i) {
        if (!demo_look.no_fx[i] && demo_look.nodes[i]) demo_look.nodes[i]->StartFX("m_build_demo");
    }
}

// Nothing is handled while the building appears. Otherwise the mouse drives two things: clicks,
// which MapDanger holds back, and the cover text, which it does not.
void CityBuilding::Input() {
    if (IsScreenActive(Screen::kMainMenu) && CityCrash.IsAnyActive()) return;
    if (appearing) return;
    const std::string& shape = built ? shape_built : shape_unbuilt;
    // hover_taken is shared by the buildings: the first one found under the mouse claims it, and
    // those asked later in the same pass act as if the mouse were elsewhere.
    const bool under = !CityMap.hover_taken && IsMouseInShape("map", shape, -10000, -10000);
    if (under) {
        CityMap.hover_taken = true;
        if (!MapDanger) Click(false);
        if (!hovered) {
            hovered = true;
            cover_shown = false;
            hover_ms = 0;
        }
        if (!cover_shown) {
            hover_ms += GetFrameDeltaMs();
            // The rest time is summed from frame times and starts again at 0 whenever the mouse
            // leaves. The side is fixed when the text comes up, so crossing the middle of the
            // screen does not swap it.
            if (hover_ms > kCoverRestMs) {
                cover_shown = true;
                cover_side = GetMousePos().x >= EngineConfig.screen_width / 2 ? 1 : 0;
                if (cover_text[cover_side]) cover_text[cover_side]->StartFX("m_covertext_app");
                PlaySound("city_covertext_app", -1000);
                cover_visible = true;
            }
        }
    } else {
        hover_ms = 0;
        if (hovered) {
            hovered = false;
            if (cover_shown && cover_text[cover_side]) cover_text[cover_side]->StartFX("m_covertext_dis");
            // The text stays visible until this timer ends, so that its disappearing effect can be
            // seen.
            cover_hide.Start(kCoverHideMs);
        }
    }
    // A mouse that comes back stops the countdown from being polled, and the cover stays visible.
    if (!hovered && cover_visible && cover_hide.Update()) cover_visible = false;
}

// Runs on every frame the mouse is over the building, so the hand cursor is renewed each time
// while the event waits for the key's release. An automatic click needs neither the mouse nor the
// key and takes group 0.
void CityBuilding::Click(bool is_auto) {
    const ClickGroupList& list = built ? click_built : click_unbuilt;
    int group = -1;
    if (is_auto) {
        if (list.count > 0) group = 0;
    } else {
        for (int k = 0; k < list.count; ++k) {
            if (IsMouseInShape("map", list.shape[k], -10000, -10000)) {
                group = k;
                break;
            }
        }
    }
    const bool found = group >= 0;
    // Group 0 stands in for a miss so that group_enabled is not read at -1; found still remembers
    // the miss.
    if (!found) group = 0;
    // build_edip passes over all these checks, so even a click outside its shapes goes on with
    // group 0.
    if (name != "build_edip") {
        if (IsTutorialSavePoint(LastSavePointName) || name == "any_object_that_no_click" || !clickable ||
            !group_enabled[group] || !found)
            return;
    }
    if (is_auto) {
        WriteGameplayLog((boost::format("+++ AUTO CBE BUILD: name = %1%, pos = %2% +++") % name % group).str());
        CityGuide.OnEvent(name, built ? 1 : 0);
        ChooseClickEvent(group);
        return;
    }
    SetCursorName("cursor_hand");
    if (KeyClick.WasReleased()) {
        WriteGameplayLog((boost::format("+++ CLICK BUILD: name = %1%, pos = %2% +++") % name % group).str());
        CityGuide.OnEvent(name, built ? 1 : 0);
        ChooseClickEvent(group);
    }
}

void CityBuilding::ChooseClickEvent(int group) {
    // A few buildings alternate between the first two events of a group.
    int* toggle = nullptr;
    // Toggles live in script_state, which RefreshLook resets. The forum keeps one for each of its
    // first four groups, so their turns do not mix.
    if (name == "build_yard" && !built && group == 0) toggle = &script_state.yard_click_toggle_unbuilt;
    if (name == "build_yard" && built && group == 1) toggle = &script_state.yard_click_toggle_built;
    if (name == "build_forum" && !built && group >= 0 && group <= 3) toggle = &script_state.forum_click_toggle[group];
    if (name == "build_szeus" && !built) toggle = &script_state.szeus_click_toggle;
    int override_index = -1;
    // Starting from 0, the clicks take index 1, then 0, then 1 again. This index replaces the
    // drawn one below, so neither chances nor blocked names affect it.
    if (toggle) {
        override_index = *toggle == 0 ? 1 : 0;
        *toggle = override_index;
    }
    const ClickGroupList& list = built ? click_built : click_unbuilt;
    candidate_count = 0;
    if (group < 0 || group >= list.count) return;
    candidate_count = list.size[group];
    for (int m = 0; m < candidate_count; ++m) {
        candidate_flags[m] = true;
        candidate_names[m] = list.names[group][m];
        candidate_chances[m] = list.chances[group][m];
    }
    int chosen = ChooseCandidate();
    if (override_index >= 0) chosen = override_index;
    // A toggle beyond a short group starts nothing rather than a stale name.
    if (chosen >= 0 && chosen < candidate_count) StartEvent(candidate_names[chosen], true);
}

// While the building appears, only the appearance and the construction timer advance; running
// events stand still. Afterwards the blocking flags are rebuilt from nothing each frame, so a
// block lifts by itself once its event has ended.
void CityBuilding::UpdateEvents() {
    const int dt = GetFrameDeltaMs();
    if (appearing) {
        appear_elapsed_ms += dt;
        if (appear_elapsed_ms > appear_duration_ms) appearing = false;
        // The timer is polled only during the appearance, so kConstructMs has to fit within
        // appear_duration_ms for the second node to be added.
        if (construct_pending && construct_timer.Update()) {
            construct_pending = false;
            CityMap.layer20_pool.AddByName(construct_node_name + "_2", "");
        }
        return;
    }
    clickable = true;
    random_allowed = true;
    for (bool& enabled : group_enabled) enabled = true;
    blocked_count = 0;
    for (const RunningBuildEvent& entry : running) {
        if (!entry.running) continue;
        // Kind 1 keeps the event itself from being picked again while it runs, 2 closes its click
        // group, 3 stops random events, 4 stops clicks and 5 stops both.
        switch (entry.kind) {
            case 1:
                blocked_names[blocked_count] = entry.name;
                if (++blocked_count >= kBlocked) blocked_count = kBlocked - 1;
                break;
            case 2:
                if (entry.group >= 0 && entry.group < kGroups) group_enabled[entry.group] = false;
                break;
            case 3:
                random_allowed = false;
                break;
            case 4:
                clickable = false;
                break;
            case 5:
                random_allowed = false;
                clickable = false;
                break;
            default:
                break;
        }
    }
    // Time spent blocked is not counted, but what was gathered before is kept, so the wait resumes
    // where it stopped.
    if (random_allowed && !MapDanger) {
        random_ms += dt;
        if (random_ms > CityMap.settings.build_bquest_ver_time) {
            random_ms = 0;
            const RandomEventList& list = built ? random_built : random_unbuilt;
            // The whole fixed-size list is copied, and unused places stay out through their flags.
            // Working on copies matters because ChooseCandidate clears flags for blocked names,
            // which must not last beyond this choice.
            candidate_count = RandomEventList::kMax;
            for (int i = 0; i < candidate_count; ++i) {
                candidate_flags[i] = list.flags[i];
                candidate_names[i] = list.names[i];
                candidate_chances[i] = list.chances[i];
            }
            const int chosen = ChooseCandidate();
            if (chosen >= 0) StartEvent(candidate_names[chosen], false);
        }
    }
    // An event started just above is stepped in the same frame, so its time already includes this
    // frame.
    StepRunningEvents();
    RunEventEffects();
}

void CityBuilding::StepRunningEvents() {
    const int dt = GetFrameDeltaMs();
    for (RunningBuildEvent& entry : running) {
        if (!entry.running) continue;
        entry.elapsed_ms += dt;
        if (entry.elapsed_ms <= entry.time_ms) continue;
        entry.running = false;
        // A chance above 100 marks an event that plays once. Its slot is freed and its name
        // unflagged in both random lists, so among those from 101 to 198 the next lowest gets its
        // turn. Load makes them available again.
        if (entry.chance > 100) {
            slots[entry.slot].used = false;
            for (RandomEventList* list : {&random_unbuilt, &random_built}) {
                for (int i = 0; i < RandomEventList::kMax; ++i) {
                    if (list->names[i] == entry.name) list->flags[i] = false;
                }
            }
        }
    }
}

// Blocked names are struck out by name, not by place, so duplicates of a running event fall out
// together.
int CityBuilding::ChooseCandidate() {
    for (int i = 0; i < candidate_count; ++i) {
        for (int b = 0; b < blocked_count; ++b) {
            if (candidate_names[i] == blocked_names[b]) candidate_flags[i] = false;
        }
    }
    return ChooseByChance(candidate_flags, candidate_chances, candidate_count);
}

// Needs both a registered slot and a free running entry; without either the request is dropped.
// The entry copies what it needs from the slot, because the slot may be freed before the entry is
// used again.
void CityBuilding::StartEvent(const std::string& event, bool by_click) {
    if (event == "free") return;
    int slot = -1;
    for (int i = 0; i < kSlots && slot < 0; ++i) {
        if (slots[i].used && slots[i].name == event) slot = i;
    }
    int free_entry = -1;
    for (int i = 0; i < kRunning && free_entry < 0; ++i) {
        if (!running[i].running) free_entry = i;
    }
    if (slot < 0 || free_entry < 0) return;
    const BuildEventSlot& s = slots[slot];
    RunningBuildEvent& entry = running[free_entry];
    entry.running = true;
    entry.by_click = by_click;
    entry.name = event;
    entry.chance = s.chance;
    entry.group = s.group;
    entry.time_ms = s.time_ms;
    entry.elapsed_ms = 0;
    entry.kind = s.kind;
    entry.slot = slot;
    bool boat_seen = false;
    for (int i = 0; i < s.man_count; ++i) {
        // Normally only a free man gets the quest. Once this boat has come up in the list, it and
        // the men after it get theirs even when busy, so the order of the script's list matters.
        if (s.man_name[i] == "man_yard_m_sim_boat_1") boat_seen = true;
        if (CityMen.IsManFree(s.man_name[i]) || boat_seen) {
            CityMen.AddQuestToMan(s.man_name[i], s.quest_name[i], 101);
            CityMen.RestartLiveMan(s.man_name[i]);
        }
    }
    RunEventScript(event);
}

// Only queues the nodes. Code 0 goes to the bottom, 1 is sorted by y, 2 goes on top, and 1000 or
// more names a layer, so 1019 is layer 19. Codes from 3 to 999 draw nothing.
void CityBuilding::PushLook(const BuildLook& what) {
    for (int i = 0; i < what.count; ++i) {
        const NodePtr& node = what.nodes[i];
        if (!node) continue;
        const int code = what.codes[i];
        if (code == 0) {
            SceneDrawQueue.PushBottom(node);
        } else if (code == 1) {
            SceneDrawQueue.PushByY(node);
        } else if (code == 2) {
            SceneDrawQueue.PushTop(node);
        } else if (code >= 1000) {
            SceneDrawQueue.PushAtLayer(node, code - 1000);
        }
    }
}

// A preview replaces everything, event scripts included. The cover follows the mouse even while
// hidden, so it is in place when it comes up; it is drawn separately by RenderCoverText.
void CityBuilding::Render() {
    if (demo) {
        PushLook(demo_look);
        return;
    }
    PushLook(look);
    RenderEventScripts();
    if (cover_root) {
        const hgeVector mouse = GetMousePos();
        cover_root->SetPosition(mouse.x, mouse.y, true);
    }
}

void CityBuilding::RenderCoverText() {
    if (cover_visible && cover_root) UpdateAndRenderNode(cover_root);
}

int CityBuilding::CountClickEvents() const {
    int n = 0;
    for (const RunningBuildEvent& entry : running) {
        if (entry.running && entry.by_click) ++n;
    }
    return n;
}

// Only the unbuilt list changes, and "free" keeps its chance, so the next draws there give nothing
// but "free" or no event. The flags stay set, which lets SetEventChance find the same events
// again.
void CityBuilding::ClearEventChances() {
    for (int i = 0; i < RandomEventList::kMax; ++i) {
        if (random_unbuilt.flags[i] && random_unbuilt.names[i] != "free") random_unbuilt.chances[i] = 0;
    }
}

// Shares the chance out evenly among the unbuilt events other than "free", dropping the remainder:
// 100 over three events gives 33 each. For a single event it stays 100, which ChooseByChance takes
// ahead of the weighted draw. The chances held in the slots do not change, so whether an event
// plays once still depends on its script value.
void CityBuilding::SetEventChance(int chance) {
    int n = 0;
    for (int i = 0; i < RandomEventList::kMax; ++i) {
        if (random_unbuilt.flags[i] && random_unbuilt.names[i] != "free") ++n;
    }
    if (n == 0) return;
    for (int i = 0; i < RandomEventList::kMax; ++i) {
        if (random_unbuilt.flags[i] && random_unbuilt.names[i] != "free") random_unbuilt.chances[i] = chance / n;
    }
}

}  // namespace game
