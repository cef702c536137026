// What the guide does next and how he answers the player. When a quest ends
// he chooses a behaviour (a point quest first, else a weighted draw over
// acting, talking, the buildings, the temporary quest and idling; only the
// menu's own draw while the main menu is open) and the quest and words that
// go with it. A save point's edip event sets those weights, lists and word
// pools; game events, clicks on him and on the buildings, and a restored
// building start a quest at once without changing his behaviour.
#include <boost/format.hpp>
#include <vector>

#include "engine/tern_config.h"
#include "engine/tern_core.h"
#include "engine/tern_input.h"
#include "engine/tern_log.h"
#include "engine/tern_log_level.h"
#include "engine/tern_lua.h"
#include "engine/tern_sound.h"
#include "game/city/city_guide.h"
#include "game/city/city_map.h"
#include "game/profiles/game_scripts.h"
#include "game/profiles/gameplay_log.h"
#include "game/shell/cursor_name.h"
#include "game/shell/game_events.h"
#include "game/shell/hit_shapes.h"
#include "game/shell/key_sets.h"
#include "game/shell/random_geometry.h"

namespace game {

using namespace tern_engine;

namespace {

// Both numbers index MapScripts: quest groups and the pools' key lists are read from kGuideScript,
// the tables that ApplyEvent applies from kEventScript.
const int kGuideScript = 0;   // m_edip
const int kEventScript = 6;   // m_event_edip
const int kPoolMax = 199;     // a pool's count saturates here
// ChoosePointQuest takes only weights strictly between these two bounds, so a slot can play with a
// weight from 101 to 198.
const int kPointFirst = 100;  // point slots weigh 101, 102, ... in list order
const int kPointLast = 199;

// Rings of the recent-pick rule, by what they hold.
enum Ring { kRingActive = 0, kRingMonolog = 1, kRingBuildGood = 2, kRingBuildBad = 3, kRingIdle = 4,
            kRingMenu = 6, kRingClick = 7, kRingBuildClick = 9 };

// Each name is also the stem of a text key: OnEvent turns build_river into build_river_b_click or
// build_river_u_click. A name added here has no effect until texts.man_edip holds variants under
// such a key.
const char* const kBuildingEvents[] = {
    "build_river",  "build_sea",      "build_stadium", "build_bridge",   "build_well",     "build_academy",
    "build_forum",  "build_garden",   "build_hospital", "build_lighthouse", "build_paladium", "build_mill",
    "build_parfenon", "build_philosofy", "build_port",  "build_pottery",  "build_sathene",  "build_sheep",
    "build_stable", "build_szeus",    "build_theatre", "build_tower",    "build_wall",     "build_wind",
    "build_yard",   "build_ztemple",  "build_house1",  "build_house2",   "build_house3"};

// Hands a value that is not a table back unchanged, so lookups can be chained without a test at
// each step: if texts is nil, the nil passes through both calls in EdipVariants and the caller's
// IsTable rejects it.
Lua::StackValue Field(const Lua::StackValue& table, const std::string& key) {
    return table.IsTable() ? table.GetField(key) : table;
}

// texts.man_edip[key]; nil when the key is empty or has no entry.
Lua::StackValue EdipVariants(const std::string& key) {
    Lua::StackValue texts = Lua::GetEngineState()->GetGlobal("texts");
    Lua::StackValue edip = Field(texts, "man_edip");
    return Field(edip, key);
}

// The number of variants of a key, at most 50; 0 for a missing key.
int VariantCount(const std::string& key) {
    Lua::StackValue variants = EdipVariants(key);
    if (!variants.IsTable()) return 0;
    const int n = variants.Length();
    return n > CityGuideModule::kVariants ? CityGuideModule::kVariants : n;
}

// Variant `index` (from 0) of a key into `lines`, at most 5 of them; longer
// ones are cut with a warning. The count of lines taken.
int ReadVariant(const Lua::StackValue& variants, const std::string& key, int index, std::string* lines) {
    // Callers count variants from 0 and Lua from 1, hence the + 1. A variant that is not a table
    // gives 0 lines. Only the first n strings are written, so whatever `lines` held beyond them
    // stays and the returned count must be respected.
    Lua::StackValue variant = variants.IsTable() ? variants.GetIndex(index + 1) : variants;
    int n = variant.IsTable() ? variant.Length() : 0;
    if (n > CityGuideModule::kLines) {
        LogFormat(LOG_WARNING, "city_guide", __LINE__,
                  boost::format("texts.man_edip.%1% variant %2% has %3% lines, only %4% are spoken") % key %
                      (index + 1) % n % CityGuideModule::kLines);
        n = CityGuideModule::kLines;
    }
    for (int l = 0; l < n; ++l) lines[l] = variant.GetIndex(l + 1).ToString();
    return n;
}

bool IsBuildingEvent(const std::string& event) {
    for (const char* name : kBuildingEvents) {
        if (event == name) return true;
    }
    return false;
}

}  // namespace

template <int N>
void ReadEdipTexts(EdipTexts<N>& out, const std::string& group);

// Copies the list into pick_used and pick_weights, the shared arrays for PickWeightedQuest, which
// takes no arguments; they must be filled before the draw and are overwritten by the next call. A
// ring of 0 or more sends the draw through PickAvoidingRecent, while -1 draws once with no memory.
// If nothing can be drawn the answer is the quest name qe_temp.
std::string CityGuideModule::DrawQuest(const WeightedQuestList& list, int ring) {
    for (int i = 0; i < WeightedQuestList::kMax; ++i) {
        pick_used[i] = list.used[i];
        pick_weights[i] = list.weights[i];
    }
    const int index = ring < 0 ? PickWeightedQuest() : PickAvoidingRecent(ring, [this]() { return PickWeightedQuest(); });
    return index < 0 ? std::string("qe_temp") : list.names[index];
}

// Draws one variant of the pool and copies its lines to own_text_lines, which StartQuest speaks
// when own_texts is set. The count is cleared first, so an empty pool leaves no words of an
// earlier quest behind; the quest still runs and its qa_dtext actions pass in silence.
template <int N>
void CityGuideModule::TakeFromPool(const EdipTexts<N>& pool, int ring) {
    const int v = PickAvoidingRecent(ring, [&pool]() { return RandomInRange(0, pool.count); });
    own_text_count = 0;
    if (pool.count <= 0 || v < 0 || v >= N) return;  // an empty pool speaks nothing
    own_text_count = pool.lines[v] < kLines ? pool.lines[v] : kLines;
    for (int l = 0; l < own_text_count; ++l) own_text_lines[l] = pool.text[v][l];
}

// Loads one chosen variant as the own text. On a missing key it returns false with no lines, and
// callers that hand the result on as own_texts thereby fall back to the dtext of the quest itself.
bool CityGuideModule::TakeVariant(const std::string& key, int variant) {
    Lua::StackValue variants = EdipVariants(key);
    if (!variants.IsTable()) {
        LogFormat(LOG_ERROR, "city_guide", __LINE__, boost::format("texts.man_edip [%1%] not found") % key);
        own_text_count = 0;
        return false;
    }
    own_text_count = ReadVariant(variants, key, variant, own_text_lines);
    return true;
}

// Picks a building from the restored or the unrestored list, then a variant of its text, for
// example the name build_mill gives the key build_mill_good. The chosen list must not be empty;
// ChooseWeighted ensures this by setting the weight of an empty list to 0. Good and bad texts keep
// separate rings.
bool CityGuideModule::TakeBuildText(bool good) {
    CityMap.ReadBuildsDone();
    const int count = good ? CityMap.restored_count : CityMap.notrestored_count;
    const std::string* names = good ? CityMap.builds_restored : CityMap.builds_notrestored;
    const std::string key = names[RandomInRange(0, count)] + (good ? "_good" : "_bad");
    const int n = VariantCount(key);
    const int v = PickAvoidingRecent(good ? kRingBuildGood : kRingBuildBad, [n]() { return RandomInRange(0, n); });
    return TakeVariant(key, v);
}

// StepAction calls this after the last action of a quest. If neither chooser settles on a quest,
// quest_name, own_texts and the own lines keep their values, so the same quest starts again with
// the same words. An empty name starts nothing.
void CityGuideModule::ChooseNext() {
    quest_chosen = false;
    if (menu_open) {
        ChooseInMenu();
    } else if (!ChoosePointQuest()) {
        ChooseWeighted();
    }
    if (!quest_name.empty()) StartQuest();
}

// Takes the used slot of lowest weight, which is the earliest in the event's list, and clears its
// used flag so that it plays once per ApplyEvent. With slots weighing 101, 102 and 103 and the
// first already played, 102 is next. False means no point is left and the weighted draw follows.
bool CityGuideModule::ChoosePointQuest() {
    int best = -1;
    for (int i = 0; i < WeightedQuestList::kMax; ++i) {
        const int w = point_slots.weights[i];
        if (!point_slots.used[i] || w <= kPointFirst || w >= kPointLast) continue;
        if (best < 0 || w < point_slots.weights[best]) best = i;
    }
    if (best < 0) return false;
    point_slots.used[best] = false;
    behaviour = "point";
    quest_chosen = true;
    quest_name = point_slots.names[best];
    own_texts = point_own_texts[best];
    if (own_texts) {
        own_text_count = point_own_text_count[best];
        for (int l = 0; l < own_text_count && l < kLines; ++l) own_text_lines[l] = point_own_text_lines[best][l];
    }
    return true;
}

void CityGuideModule::ChooseWeighted() {
    // A building behaviour weighs nothing while there is no building to talk about.
    int good = ver_build_good, bad = ver_build_bad;
    // The lists are read again because buildings may have changed since SplitBuildWeight set the
    // two weights; a stale weight would let TakeBuildText draw from an empty list.
    if (good > 0 || bad > 0) {
        CityMap.ReadBuildsDone();
        if (CityMap.restored_count <= 0) good = 0;
        if (CityMap.notrestored_count <= 0) bad = 0;
    }
    // Idling takes part only once idle_expired is set; until then its share goes to the others
    // because the total shrinks.
    const int idle = idle_expired ? ver_idle : 0;
    const int weights[6] = {ver_active, ver_monolog, good, bad, ver_temp, idle};
    int total = 0;
    for (int w : weights) total += w;
    const int r = RandomInRange(0, total);
    int sum = 0, taken = -1;
    // Walks the running sum until it passes r. With weights 50, 20, 10, 0, 0, 20 and r = 72 the
    // sums are 50, 70, 80, so entry 2, a good building, is taken. A weight of 0 adds nothing to
    // the sum and can never be the one that passes r.
    for (int k = 0; k < 6 && taken < 0; ++k) {
        sum += weights[k];
        if (r < sum) taken = k;
    }
    if (taken < 0) return;  // all weights 0: the last quest starts again
    quest_chosen = true;
    // Cleared for the active and temporary quests, which speak their own dtext; the other cases
    // set it again below.
    own_texts = false;
    switch (taken) {
        case 0:
            behaviour = "active";
            quest_name = DrawQuest(active_list, kRingActive);
            break;
        case 1:
            behaviour = "monolog";
            quest_name = DrawQuest(monolog_list, -1);
            own_texts = true;
            TakeFromPool(monolog_pool, kRingMonolog);
            break;
        case 2:
        case 3:
            behaviour = taken == 2 ? "build good" : "build bad";
            quest_name = DrawQuest(build_list, -1);
            own_texts = TakeBuildText(taken == 2);
            break;
        case 4:
            behaviour = "temp";
            quest_name = quest_for_temp;
            break;
        default:
            behaviour = "idle";
            quest_name = DrawQuest(idle_list, -1);
            own_texts = true;
            TakeFromPool(idle_pool, kRingIdle);
            break;
    }
}

void CityGuideModule::ChooseInMenu() {
    const int total = menu_ver_active + menu_ver_monolog + ver_temp;
    int r = RandomInRange(0, total);
    // With weights 30, 50 and 1 the total is 81 and r becomes 80, which fails both tests below (30
    // and 80) and lands in the last branch. That branch leaves behaviour as it was.
    if (ver_temp > 0) r = total - 1;  // the temporary quest always wins
    if (r < menu_ver_active) {
        behaviour = "menu active";
        quest_chosen = true;
        quest_name = DrawQuest(active_list, kRingActive);
        own_texts = false;
    } else if (r < menu_ver_active + menu_ver_monolog) {
        behaviour = "menu monolog";
        quest_chosen = true;
        quest_name = DrawQuest(menu_list, -1);
        own_texts = true;
        TakeFromPool(menu_pool, kRingMenu);
    } else if (r < total) {
        quest_chosen = true;
        quest_name = quest_for_temp;
        own_texts = false;
    }
}

// Applies one event table: weights first, then the active list, the four pools and the point
// slots. A name with no table changes nothing but last_applied. Any real event cancels the
// temporary quest by setting ver_temp to 0, and parts the event leaves out take the defaults.
void CityGuideModule::ApplyEvent(const std::string& name) {
    last_applied = name;
    Lua::StackValue event = MapScripts[kEventScript].GetGlobal(name);
    if (!event.IsTable()) return;
    ver_temp = 0;
    Lua::StackValue ver = event.GetField("ver");
    if (ver.IsTable() && ver.Length() > 0) {
        Lua::StackValue v = ver.GetIndex(1);
        ver_active = Field(v, "active").ToInt();
        ver_monolog = Field(v, "monolog").ToInt();
        ver_build = Field(v, "build").ToInt();
        ver_idle = Field(v, "idle").ToInt();
    } else {
        ver_active = default_ver[0];
        ver_monolog = default_ver[1];
        ver_build = default_ver[2];
        ver_idle = default_ver[3];
    }
    // Must follow the block above, since it divides the ver_build just set.
    SplitBuildWeight();
    FillActiveList(event.GetField("active"));
    const std::pair<const char*, std::pair<EdipTextPool*, const EdipTextGroup*>> pools[4] = {
        {"monolog", {&monolog_pool, &default_monolog_texts}},
        {"menu", {&menu_pool, &default_menu_texts}},
        {"idle", {&idle_pool, &default_idle_texts}},
        {"click", {&click_pool, &default_click_texts}},
    };
    // An event without a list name for a pool gives an empty string, which FillPool answers with
    // the default texts.
    for (const auto& p : pools) FillPool(*p.second.first, *p.second.second, event.GetField(p.first).ToString());
    const int n = FillPointSlots(event.GetField("point"));
    // The short quest interrupts what he is doing, so the points come up as soon as it ends and
    // ChooseNext runs with the menu closed, not after the rest of a long quest.
    if (n > 0) RunQuest("qe_pause500");
}

// Shares ver_build between good and bad in proportion to the buildings on each side. With
// ver_build 40, 3 restored, 2 unrestored and 5 in all, the shares are 24 and 16. The division
// drops fractions, so the two may add up to slightly less than ver_build. When one side is empty
// the other takes the whole weight.
void CityGuideModule::SplitBuildWeight() {
    CityMap.ReadBuildsDone();
    const int g = CityMap.restored_count, b = CityMap.notrestored_count, n = CityMap.builds_done_count;
    if (g == 0 && b == 0) {
        ver_build_good = ver_build_bad = 0;
    } else if (g == 0) {
        ver_build_good = 0;
        ver_build_bad = ver_build;
    } else if (b == 0) {
        ver_build_good = ver_build;
        ver_build_bad = 0;
    } else {
        ver_build_good = ver_build * g / n;
        ver_build_bad = ver_build * b / n;
    }
}

// Flattens the named groups into one list of quests and weights. Clearing the used flags is enough
// to empty the list, because DrawQuest passes them on with the weights; old names may remain in
// unused slots.
void CityGuideModule::FillActiveList(const Lua::StackValue& groups) {
    std::vector<std::string> names;
    if (groups.IsTable() && groups.Length() > 0) {
        for (int i = 1; i <= groups.Length(); ++i) names.push_back(groups.GetIndex(i).ToString());
    } else {
        names.assign(default_active, default_active + default_active_count);
    }
    for (bool& used : active_list.used) used = false;
    int slot = 0;
    for (const std::string& group : names) {
        Lua::StackValue list = MapScripts[kGuideScript].GetGlobal(group);
        for (int i = 1; list.IsTable() && i <= list.Length(); ++i) {
            Lua::StackValue entry = list.GetIndex(i);
            active_list.used[slot] = true;
            active_list.names[slot] = entry.IsTable() ? entry.GetIndex(1).ToString() : std::string();
            active_list.weights[slot] = entry.IsTable() ? entry.GetIndex(2).ToInt() : 0;
            if (slot < WeightedQuestList::kMax - 1) ++slot;  // later entries overwrite the last slot
        }
    }
}

// Gathers every variant of every key in the list into one flat pool, so a key with more variants
// is drawn more often. Keys without a table are skipped, and filling stops at kPoolMax, which
// keeps the index within the pool. The defaults are used only for an empty name; a named list that
// has no entries leaves the pool empty.
void CityGuideModule::FillPool(EdipTextPool& pool, const EdipTextGroup& fallback, const std::string& list_name) {
    pool.count = 0;
    if (list_name.empty()) {
        pool.count = fallback.count;
        for (int v = 0; v < fallback.count; ++v) {
            pool.lines[v] = fallback.lines[v];
            for (int l = 0; l < fallback.lines[v]; ++l) pool.text[v][l] = fallback.text[v][l];
        }
        return;
    }
    Lua::StackValue keys = MapScripts[kGuideScript].GetGlobal(list_name);
    for (int i = 1; keys.IsTable() && i <= keys.Length(); ++i) {
        const std::string key = keys.GetIndex(i).ToString();
        Lua::StackValue variants = EdipVariants(key);
        for (int v = 0; variants.IsTable() && v < variants.Length(); ++v) {
            if (pool.count >= kPoolMax) return;
            pool.lines[pool.count] = ReadVariant(variants, key, v, pool.text[pool.count]);
            ++pool.count;
        }
    }
}

// Each entry is a quest name and a text key, either of which may be empty: no quest name draws one
// from point_list, no key leaves the quest its own dtext. The words are drawn here and kept per
// slot, because other quests may overwrite the own text before the point's turn comes.
int CityGuideModule::FillPointSlots(const Lua::StackValue& points) {
    for (bool& used : point_slots.used) used = false;
    int n = points.IsTable() ? points.Length() : 0;
    if (n > WeightedQuestList::kMax) n = WeightedQuestList::kMax;
    for (int i = 1; i <= n; ++i) {
        Lua::StackValue entry = points.GetIndex(i);
        const std::string quest = entry.IsTable() ? entry.GetIndex(1).ToString() : std::string();
        const std::string key = entry.IsTable() ? entry.GetIndex(2).ToString() : std::string();
        const int s = i - 1;
        point_slots.used[s] = true;
        point_slots.weights[s] = kPointFirst + i;
        point_own_texts[s] = false;
        point_own_text_count[s] = 0;
        if (!key.empty()) {
            Lua::StackValue variants = EdipVariants(key);
            if (variants.IsTable()) {
                point_own_texts[s] = true;
                const int v = RandomInRange(0, VariantCount(key));
                point_own_text_count[s] = ReadVariant(variants, key, v, point_own_text_lines[s]);
            } else {
                LogFormat(LOG_ERROR, "city_guide", __LINE__,
                          boost::format("texts.man_edip [%1%] not found") % key);
            }
        }
        point_slots.names[s] = quest.empty() ? DrawQuest(point_list, -1) : quest;
    }
    return n;
}

// Like RunQuest, but can carry own text. Stopping comes first: StartQuest begins the first action
// at once, and a StopQuest after it would close the balloon or home that this action has just
// opened.
void CityGuideModule::StartWith(const std::string& quest, bool own) {
    StopQuest();
    quest_chosen = true;
    quest_name = quest;
    own_texts = own;
    StartQuest();
}

// Answers a game event by replacing the running quest. Events not named here are recorded and
// reported but leave him at what he was doing.
void CityGuideModule::OnEvent(const std::string& event, int built) {
    last_event = event;
    TellEvent(Event::kGuide, {"event", event});
    if (event == "welcome") {
        StartWith("qe_welcome", false);
    } else if (event == "olive") {
        StartWith(RandomInRange(0, 2) == 0 ? "qe_click_olive_monolog_fast" : "qe_click_olive_watering_fast", false);
    } else if (event == "bvariant") {
        StartWith(quests_for_bvariant, false);
    } else if (event == "treasure_first") {
        // The words are read before the quest stops: StopQuest leaves the own text alone.
        const bool own = TakeVariant("mon_treasure_first", 0);
        StartWith(quests_for_treasure, own);
    } else if (event == "build_edip") {
        // The argument is worked out before StartWith runs, so at_home still tells where he is;
        // StopQuest clears it.
        StartWith(at_home ? "qe_click_fromhome_fast" : "qe_click_tohome_rest_fast", false);
    } else if (IsBuildingEvent(event)) {
        const std::string key = event + (built ? "_b_click" : "_u_click");
        const int n = VariantCount(key);
        // A building with no text for its state returns before anything is stopped, so the current
        // quest goes on undisturbed.
        if (n == 0) return;
        const std::string quest = DrawQuest(click_list, -1);
        const int v = PickAvoidingRecent(kRingBuildClick, [n]() { return RandomInRange(0, n); });
        TakeVariant(key, v);
        StartWith(quest, true);
    }
}

// Speaks a random variant of the key at once through qe_instantdtext. The variants are drawn
// without a ring, so the same one may come twice running, and an unknown key leaves the current
// quest alone.
void CityGuideModule::ShowInstantText(const std::string& key) {
    last_text = key;
    const int n = VariantCount(key);
    if (n == 0) return;
    const int v = RandomInRange(0, n);
    TakeVariant(key, v);
    StartWith("qe_instantdtext", true);
}

// Handles the pointer over the guide for one frame. He cannot be pointed at while undrawn, at
// home, or when something else has already claimed the pointer through hover_taken; he claims it
// himself in turn.
void CityGuideModule::Input() {
    const hgeVector at = Position();
    const bool pointed = action_kind != "qa_nodraw" && !at_home && !CityMap.hover_taken &&
                         IsMouseInShape("map", "man", static_cast<int>(at.x), static_cast<int>(at.y));
    if (!pointed) {
        hover_elapsed = 0;
        if (hover_on) {
            hover_on = false;
            // Only a cover text that has appeared is faded out; if the pointer left before the
            // rest time was over there is nothing to hide.
            if (cover_shown && cover_text[cover_side]) cover_text[cover_side]->StartFX("m_covertext_dis");
        }
        return;
    }
    CityMap.hover_taken = true;
    SetCursorName("cursor_hand");
    if (KeyClick.WasReleased()) {
        WriteGameplayLog("+++ CLICK EDIP: +++");
        const std::string quest = DrawQuest(click_list, -1);
        TakeFromPool(click_pool, kRingClick);
        StartWith(quest, true);
        PlaySound(snd_click, -1000);
    }
    if (!hover_on) {
        hover_on = true;
        cover_shown = false;
        hover_elapsed = 0;
    }
    // The cover text waits until the pointer has rested on him longer than kCoverRestMs, then
    // appears once per visit. The side follows the half of the screen: at a width of 1024, x = 600
    // gives side 1 and x = 500 side 0.
    if (!cover_shown) {
        hover_elapsed += GetFrameDeltaMs();
        if (hover_elapsed > kCoverRestMs) {
            cover_shown = true;
            cover_side = GetMousePos().x >= EngineConfig.screen_width / 2 ? 1 : 0;
            if (cover_text[cover_side]) cover_text[cover_side]->StartFX("m_covertext_app");
            PlaySound("city_covertext_app", -1000);
        }
    }
}

}  // namespace game
