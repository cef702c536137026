// The city map on the recording HGE: the front end's fixture with a small
// building script of its own, the city's tuning, status tables, hit shapes
// and a recorder of every call that saving and loading make outside.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "game/city/city_buildings.h"
#include "game/city/city_map.h"
#include "game/city/city_neighbours.h"
#include "game/city/save_points.h"
#include "game/profiles/game_scripts.h"
#include "tests/game/front_fixture.h"
#include "tests/game/plain_men.h"

namespace testing_support {

// Records the calls as lines, in order.
class RecordingSeam : public game::SavePointSeam {
public:
    // One line per call: the method's name, then its arguments with spaces between, such as
    // "SetEventChance build_big 50".
    std::vector<std::string> calls;
    // The names IsBuilt says yes to. It starts empty, so each building counts as a ruin until a
    // test adds it.
    std::vector<std::string> built;
    std::vector<std::string> live = {"man_a", "man_b", "man_c"};
    bool map_screen = false;

    void Add(const std::string& line) { calls.push_back(line); }
    void ResetCity() override { Add("ResetCity"); }
    // The plain questions, this one, LiveMen and IsMapScreenActive, answer from the fields and add
    // no line, so a test that compares the whole list sees only actions and loads.
    bool IsBuilt(const std::string& b) override {
        for (const std::string& n : built) {
            if (n == b) return true;
        }
        return false;
    }
    void ClearEventChances() override { Add("ClearEventChances"); }
    void SetEventChance(const std::string& b, int c) override { Add("SetEventChance " + b + " " + std::to_string(c)); }
    // Returns a copy, so a caller can walk it while the test's own list changes.
    std::vector<std::string> LiveMen() override { return live; }
    void AddQuestToMan(const std::string& m, const std::string& q, int v) override {
        Add("AddQuestToMan " + m + " " + q + " " + std::to_string(v));
    }
    void RestartLiveMan(const std::string& m) override { Add("RestartLiveMan " + m); }
    void AddQuestToAll(const std::string& q, int v) override { Add("AddQuestToAll " + q + " " + std::to_string(v)); }
    void RestartAll() override { Add("RestartAll"); }
    void ManStopAndChoose(const std::string& m) override { Add("ManStopAndChoose " + m); }
    void RestartMan(const std::string& m) override { Add("RestartMan " + m); }
    void SetManLive(const std::string& m, bool l) override { Add("SetManLive " + m + (l ? " 1" : " 0")); }
    void ResetCrash() override { Add("ResetCrash"); }
    // An empty command text leaves two spaces in a row, as in "QueueCrashCommand crash_1_start
    // 0". Expected lines must have them too.
    void QueueCrashCommand(const std::string& n, const std::string& c, int t) override {
        Add("QueueCrashCommand " + n + " " + c + " " + std::to_string(t));
    }
    void ApplyGuideEvent(const std::string& n) override { Add("ApplyGuideEvent " + n); }
    void ApplyGeneralStatus(const std::string& n) override { Add("ApplyGeneralStatus " + n); }
    bool IsMapScreenActive() override { return map_screen; }
    void StartReel(const std::string& r) override { Add("StartReel " + r); }
    // A group load takes this many calls (each recorded) before it is done.
    int group_load_calls = 1;
    // Counts how often this very line has been recorded, the new one included, and says done at
    // each multiple of group_load_calls. With 3, calls one and two give false and the third true.
    // Different groups count apart, clearing calls starts the count again, and group_load_calls
    // must not be 0.
    bool GroupLoadDone(const std::string& line) {
        Add(line);
        return std::count(calls.begin(), calls.end(), line) % group_load_calls == 0;
    }
    // The time limit is ignored, so the number of calls alone decides when a load is done and the
    // result does not hang on the machine's speed.
    bool LoadResourceGroupWithin(const std::string& g, double) override { return GroupLoadDone("LoadResourceGroup " + g); }
    bool LoadSoundGroupWithin(int g, double) override { return GroupLoadDone("LoadSoundGroup " + std::to_string(g)); }
    void LoadCity() override { Add("LoadCity"); }
    // Only noted, so tests do not really wait.
    void Sleep(int ms) override { Add("Sleep " + std::to_string(ms)); }

    // The calls that contain `part`.
    std::vector<std::string> With(const std::string& part) const {
        // Matches anywhere in the line, arguments included: "man_a" finds every call about him,
        // and "Restart" finds RestartLiveMan, RestartAll and RestartMan alike. The order of the
        // calls is kept.
        std::vector<std::string> out;
        for (const std::string& c : calls) {
            if (c.find(part) != std::string::npos) out.push_back(c);
        }
        return out;
    }
};

// Two plain buildings with one look node each, and "build_big" with every
// list filled: looks with every layer-code form, random lists, two click
// groups and events of every restriction kind.
inline const char* CityBuildsScript() {
    // The names here tie several tables together. The intersect names refer to the map table that
    // SetUp loads, and the event names in the lists refer to the sub-tables of build_big. The mill
    // has one shape for both states, so its hit area does not change when it is restored. "free"
    // has a number but no sub-table, and ev_stop is in no list, so a test has to name it itself.
    return R"lua(
different_builds = { "build_house1", "build_mill", "build_big" }
build_house1 = { cost_gold = { 10, 20, 30 }, intersect_u = "house_u", intersect_b = "house_b", shop_pos = { 5, 6 },
                 gra_unbuild = { { "m_node", 1 } }, gra_build_1 = { { "m_node", 1 } } }
build_mill = { cost_gold = { 1, 2, 3 }, intersect_u = "mill_u", intersect_b = "mill_u",
               gra_unbuild = { { "m_node", 1 } } }
build_big = {
    cost_gold = { 100, 200, 300 }, intersect_u = "big_u", intersect_b = "big_b",
    gra_unbuild = { { "m_node", 0 }, { "m_node", 1 }, { "m_node", 2 }, { "m_node", 1005 }, { "m_node", 11005 },
                    { "m_node", 5 } },
    gra_build_1 = { { "m_node", 10001 }, { "m_node", 1 } },
    gra_build_2 = { { "m_node", 1 } },
    gra_build_3 = { { "m_node", 1 } },
    buevent_table = { { "ev_block", 50 }, { "ev_once", 150 }, { "free", 30 } },
    bbevent_table = { { "ev_block", 10 } },
    cuevent_table = {
        { intersect = "big_left", table = { { "ev_group", 100 } } },
        { intersect = "big_right", table = { { "ev_click", 100 } } },
    },
    ev_block = { time = 500, forbidden = 1, man = { { "man_a", "q_a" } } },
    ev_once = { time = 100, forbidden = 0, man = {} },
    ev_group = { time = 1000, forbidden = 2, man = {} },
    ev_click = { time = 1000, forbidden = 4, man = { { "man_a", "q_click" }, { "man_b", "q_click" } } },
    ev_stop = { time = 1000, forbidden = 3, man = {} },
}
)lua";
}

inline const char* CityGameScript() {
    // The "or {}" forms keep tables that an earlier script has filled and replace just the fields
    // named here. All eight chapters open the same four buildings, none of which is defined in
    // CityBuildsScript.
    return R"lua(
m_common = m_common or {}
m_common.build_bquest_ver_time = 1000
m_common.general_status_bad_per = { 0, 100, 100, 100, 100 }
m_common.general_status_bad_build_per = 100
m_common.general_status_good_build_per = 100
m_common.general_icon_good_num = 2
m_common.general_stext_good_num = 2
m_common.bue_ver = { 60, 40, 30, 20 }
levels_levels = levels_levels or {}
for c = 1, 8 do
    levels_levels["chapter_" .. c] = levels_levels["chapter_" .. c] or {}
    levels_levels["chapter_" .. c].build_open = { "build_a", "build_b", "build_c", "build_d" }
end
)lua";
}

class CityTest : public FrontTest {
protected:
    // A derived fixture must call this first and then add its own tables, because the base fixture
    // and the map have to be there before anything is changed.
    void SetUp() override {
        FrontTest::SetUp();
        // The nodes and effects share one Lua table under several names, so changing a field
        // through one name changes it for all of them.
        ASSERT_EQ(tern_engine::Lua::GetEngineState()->DoString(R"lua(
NODES.m_node = { node_data = { x = 0, y = 100, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
NODES.m_b_construct_house1 = NODES.m_node
NODES.m_b_construct_house1_2 = NODES.m_node
for _, n in ipairs({ "m_back_river_main", "m_back_sea_main" }) do NODES[n] = NODES.m_node end
NODES.nt_m_covertext_default_left = { type = 4, font = "", text = "", node_data = NODES.m_node.node_data }
NODES.nt_m_covertext_default_right = NODES.nt_m_covertext_default_left
FX.m_covertext_app = { stopflags = 1, restarts = 0, lifetime = 100, pos = { 0, 0, 0, 0 } }
FX.m_covertext_dis = FX.m_covertext_app
FX.m_build_app = FX.m_covertext_app
texts.build_restored_names = { build_house1 = "House" }
texts.build_notrestored_names = { build_house1 = "Ruined house" }
)lua"),
                  0);
        ASSERT_EQ(game::MapScripts[4].DoString(CityBuildsScript()), 0);
        ASSERT_EQ(game::GameScript.DoString(CityGameScript()), 0);
        // Only "default" is written. A test that needs a status for one save point adds an entry
        // under that point's name to the same script.
        ASSERT_EQ(game::MapScripts[9].DoString(
                      "default = { builds_done = {}, icons = { maxi = 2, veri = 5, per_bad = 0 } }"),
                  0);
        // A rect is x, y, width, height. The house covers x 0 to 100 and the mill 50 to 150, so
        // both lie under a mouse between 50 and 100. big_left and big_right split big_u at x 400.
        ASSERT_EQ(game::IntersectScript.DoString(R"lua(
map = {
    house_u = { nr = 1, sx = 0, sy = 0, rect = { { 0, 0, 100, 100 } } },
    mill_u = { nr = 1, sx = 0, sy = 0, rect = { { 50, 0, 100, 100 } } },
    big_u = { nr = 1, sx = 0, sy = 0, rect = { { 300, 300, 200, 100 } } },
    big_left = { nr = 1, sx = 0, sy = 0, rect = { { 300, 300, 100, 100 } } },
    big_right = { nr = 1, sx = 0, sy = 0, rect = { { 400, 300, 100, 100 } } },
}
)lua"),
                  0);
        game::CurrentProfile.save_point = "ch_01_level_01";
        game::LastSavePointName = "ch_01_level_03";
        game::CityMen.count = 0;
        // Comes after the scripts, the save point and the emptied list of men, so the map loads
        // from these and not from what the last test left in the globals.
        game::CityMap.Load();
        // Outside every shape above, the furthest of which ends at 500, 400, so no building is
        // hovered at the start.
        fake->SetMousePos(900, 700);
    }

    void TearDown() override {
        // The seam is held by pointer, and a seam that lived inside the test body is gone by now.
        game::SetSavePointSeam(nullptr);
        ClearMen();
        game::CityBuildings.count = 0;
        game::LastSavePointName.clear();
        // The base goes last, the reverse of SetUp, because the city's globals are cleared while
        // the front end is still up.
        FrontTest::TearDown();
    }

    // Needs the loaded map: Find gives a pointer that is dereferenced at once, so build_big must
    // stay in different_builds.
    game::CityBuilding& Big() { return *game::CityBuildings.Find("build_big"); }
};

}  // namespace testing_support
