/*
 * Builds the clickable treasures from the levels_treasure script table and the profile, and pays
 * out on a click. Init fills the slots from the front for the current chapter and level, and Reset
 * repeats that once the level differs. A click in Input sets a flag in the profile by the slot's
 * chapter and index, and Init reads the same flags, so a found treasure stays away. Init also
 * shows or hides the hint man, whom Input restarts after a find.
 */
#include "game/city/city_treasures.h"

#include <boost/format.hpp>

#include "engine/tern_input.h"
#include "engine/tern_log.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_sound.h"
#include "game/city/city_map.h"
#include "game/city/city_neighbours.h"
#include "game/interface/level_stats.h"
#include "game/profiles/game_scripts.h"
#include "game/profiles/gameplay_log.h"
#include "game/profiles/player_profile.h"
#include "game/profiles/trophy_book.h"
#include "game/shell/cursor_name.h"
#include "game/shell/draw_queue.h"
#include "game/shell/hit_shapes.h"
#include "game/shell/key_sets.h"
#include "game/shell/random_geometry.h"
#include "game/shell/text_format.h"

namespace game {

using namespace tern_engine;

CityTreasuresModule CityTreasures;

namespace {

const char kHintMan[] = "man_norm_m_sim_mtreasure";

// The list's length, cut to `limit` with a Warning.
int CappedLength(const Lua::StackValue& list, int limit, const std::string& what) {
    // Anything that is not a table counts as empty, so callers may pass a missing chapter list.
    const int length = list.IsTable() ? list.Length() : 0;
    if (length <= limit) return length;
    LogFormat(LOG_WARNING, "city_treasures", __LINE__,
              boost::format("%1% has %2% entries, only %3% are read") % what % length % limit);
    return limit;
}

}  // namespace

void CityTreasuresModule::Load() {
    // Until this is set, Input and Render do nothing and Reset runs Init whatever the level.
    loaded = true;
    for (Slot& s : slot) s.visible = false;
    Init();
}

void CityTreasuresModule::Init() {
    PlayerProfile& p = CurrentProfile;
    Lua::StackValue table = GameScript.GetGlobal("levels_treasure");
    const bool has_table = table.IsTable();
    if (has_table) {
        Lua::StackValue gold = table.GetField("gold");
        Lua::StackValue list = gold.IsTable() ? gold.GetIndex(p.chapter + 1) : gold;
        const std::string what = (boost::format("levels_treasure.gold[%1%]") % (p.chapter + 1)).str();
        gold_count = CappedLength(list, kGoldMax, what);
        for (int i = 0; i < gold_count; ++i) gold_amounts[i] = list.GetIndex(i + 1).ToInt();
    }
    level = p.level_common;
    // The loop below touches only the slots it fills, so older treasures would stay on show
    // without this.
    for (Slot& s : slot) s.visible = false;
    found_text = CreateTextNode("nt_m_treasure_found");
    found_format = ScreenText("map_other", "treasure_found");

    int first = -1;
    // The profile keeps found flags for eight chapters only; any other
    // chapter shows nothing.
    if (has_table && p.chapter >= 0 && p.chapter < kChapterCount) {
        const std::string name = (boost::format("chapter_%1%") % (p.chapter + 1)).str();
        Lua::StackValue list = table.GetField(name);
        const int length = CappedLength(list, kTreasuresPerChapter, "levels_treasure." + name);
        int k = 0;
        // Here e follows the script list and k the slots. If only entries 1 and 3 qualify they
        // take slots 0 and 1, yet keep index 0 and 2, which ties the profile flag to the list
        // position.
        for (int e = 1; e <= length; ++e) {
            Lua::StackValue entry = list.GetIndex(e);
            if (!entry.IsTable()) continue;
            Lua::StackValue range = entry.GetField("level_num");
            const int from = range.IsTable() ? range.GetIndex(1).ToInt() : 0;
            const int to = range.IsTable() ? range.GetIndex(2).ToInt() : 0;
            // Both ends count: a range of 3 to 5 shows at 3, 4 and 5. An entry without a range
            // gets 0 to 0 and shows at level 0 alone.
            if (p.map_treasure[p.chapter][e - 1] != 0 || level < from || level > to) continue;
            if (first == -1) first = k;
            Slot& s = slot[k];
            s.visible = true;
            Lua::StackValue pos = entry.GetField("pos");
            s.pos = pos.IsTable() ? hgeVector(static_cast<float>(pos.GetIndex(1).ToFloat()),
                                              static_cast<float>(pos.GetIndex(2).ToFloat()))
                                  : hgeVector(0, 0);
            s.node_name = entry.GetField("node").ToString();
            s.node = NodeFactory::Instance().CreateNode(s.node_name);
            if (s.node) s.node->SetPosition(s.pos.x, s.pos.y, true);
            s.level_from = from;
            s.level_to = to;
            s.taken = false;
            // Drawn once as the treasure appears, so the click pays a sum already settled; another
            // Init draws anew.
            s.gold = gold_amounts[RandomInRange(0, gold_count)];
            s.chapter = p.chapter;
            s.index = e - 1;
            ++k;
        }
    }

    if (first != -1 && p.stat_mtreasure == 0) {
        CityMen.SetManLive(kHintMan, true);
        CityMen.PlaceMan(kHintMan, slot[first].pos.x + 30.0f, slot[first].pos.y);
    } else {
        // He goes also when no treasure is on show, not just after the first find.
        CityMen.SetManLive(kHintMan, false);
    }
}

// While the level is unchanged the slots keep their gold and taken marks.
void CityTreasuresModule::Reset() {
    if (loaded && level == CurrentProfile.level_common) return;
    Init();
}

void CityTreasuresModule::Input() {
    // The claim is tested once, so overlapping treasures share one click.
    if (!loaded || CityCrash.IsAnyActive() || CityMap.hover_taken) return;
    PlayerProfile& p = CurrentProfile;
    for (Slot& s : slot) {
        // A taken slot stays visible so that Render keeps drawing its node through the dissolve
        // effect; it only stops answering the mouse.
        if (!s.visible || s.taken) continue;
        const int x = static_cast<int>(s.pos.x);
        const int y = static_cast<int>(s.pos.y);
        if (!IsMouseInShape("map", "m_treasure_1", x, y - 7)) continue;
        SetCursorName("cursor_hand");
        CityMap.hover_taken = true;
        if (!KeyClick.WasReleased()) continue;
        WriteGameplayLog("+++ CLICK TREASURE +++");
        s.taken = true;
        AddSaturated(p.gold, s.gold);
        if (s.node) s.node->StartFX("m_treasure_dis");
        PlaySound("m_treasure_found", -1000);
        if (found_text) {
            found_text->SetText(FormatText(found_format, {std::to_string(s.gold)}));
            found_text->SetPosition(static_cast<float>(x), static_cast<float>(y) - 40.0f, true);
            CityMap.layer19_pool.AddNode(found_text, "m_treasure_found_text");
        }
        if (s.chapter >= 0 && s.chapter < kChapterCount && s.index >= 0 && s.index < kTreasuresPerChapter)
            p.map_treasure[s.chapter][s.index] = 1;
        // The event is chosen before the count goes up; the other way round treasure_first would
        // not be sent.
        CityGuide.OnEvent(p.stat_mtreasure == 0 ? "treasure_first" : "treasure", 0);
        AddSaturated(p.stat_mtreasure, 1);
        TrophyBook.Check(10);
        CityMen.AddQuestToMan(kHintMan, "q_norm_m_sim_mtreasure_dis", 101);
        CityMen.RestartMan(kHintMan);
    }
}

void CityTreasuresModule::Render() {
    if (!loaded) return;
    for (const Slot& s : slot) {
        if (s.visible && s.node) SceneDrawQueue.PushByY(s.node);
    }
}

}  // namespace game
