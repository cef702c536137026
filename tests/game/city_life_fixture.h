// The living city on the recording HGE: buildings whose looks are long
// enough for their scenes, the ambience tuning, the guide's script, quests
// and words, and balloon layouts. Descriptors are left out on purpose: the
// engine logs every node, effect and sound it cannot find by name, so the
// log records what a scene asked for.
#pragma once

#include <string>

#include "game/shell/draw_queue.h"
#include "game/shell/random_geometry.h"
#include "tests/game/city_fixture.h"

namespace testing_support {

// look(n) makes n identical nodes. b() takes the cuevent groups, the cbevent groups, the node
// count of the unbuilt look and that of each built look, so build_yard has two nodes unbuilt and
// six built. Tests index into these looks, so a changed count can change which effects start. The
// time of 100 given to each event is not the length of its scene.
inline const char* LifeBuildsScript() {
    return R"lua(
local function look(n) local t = {} for i = 1, n do t[i] = { "m_node", 1 } end return t end
local function b(cue, cbe, u, bn)
    local t = { cost_gold = { 1, 2, 3 }, intersect_u = "", intersect_b = "", gra_unbuild = look(u),
                gra_build_1 = look(bn), gra_build_2 = look(bn), gra_build_3 = look(bn) }
    for key, list in pairs({ cuevent_table = cue, cbevent_table = cbe }) do
        t[key] = {}
        for k, names in ipairs(list) do
            local g = {}
            for i, n in ipairs(names) do g[i] = { n, 50 } t[n] = { time = 100, forbidden = 0, man = {} } end
            t[key][k] = { intersect = "", table = g }
        end
    end
    return t
end
different_builds = { "build_yard", "build_forum", "build_wind", "build_house1", "build_lighthouse", "build_mill",
                     "build_academy", "build_garden", "build_port", "build_river", "build_wall", "build_stable",
                     "build_parfenon" }
build_yard = b({ { "cue_boat", "cue_repair" }, { "cue_seefish" } }, { { "cbe_shine" }, { "cbe_fall", "cbe_shine" } }, 2, 6)
build_forum = b({ { "cue_pillar1_destroy", "cue_pillar1_restore" }, { "cue_pillar2_destroy" } }, { { "cbe_main" } }, 9, 13)
build_wind = b({}, { { "cbe_main" } }, 1, 1)
build_house1 = b({}, { { "cbe_house11_light" } }, 1, 10)
build_lighthouse = b({ { "cue_main" } }, { { "cbe_main" } }, 1, 4)
build_mill = b({}, { { "cbe_main" } }, 1, 7)
build_academy = b({ { "cue_main" } }, { { "cbe_flag" } }, 5, 1)
build_garden = b({ { "cue_main" } }, {}, 9, 1)
build_port = b({}, { { "bbe_ship_2" } }, 1, 4)
build_river = b({ { "cue_river_1" } }, {}, 1, 1)
build_wall = b({ { "cue_debris" } }, {}, 1, 1)
build_stable = b({ { "cue_rear" } }, {}, 1, 1)
build_parfenon = b({}, { { "cbe_main" } }, 1, 1)
)lua";
}

// Each corner has its own x, so a test can tell which one was read: at(10, 20) gives 10 for ul, 9
// for ur, 8 for dr and 7 for dl. The face positions do the same with 1 to 4. Size 2 holds one line
// and size 1 three, so four lines fit neither. m_common is only extended here and must already
// exist.
inline const char* LifeGameScript() {
    return R"lua(
m_common.man_dtext_time_default = 3000
m_common.def_edip_dtext_time_max = 5000
m_common.def_edip_dtext_time_min = 2000
m_common.def_edip_dtext_len_max = 60
m_common.acbe_time = { 1000, 1001 }
m_common.num_ambient_sounds = 2
m_common.ambient_sound_name = { "m_ambient_voices_1", "m_ambient_bells" }
m_common.ambient_sound_time = { { 0, 0 }, { 0, 0 } }
for _, k in ipairs({ "river_play", "river_stop", "wind_play", "wind_stop" }) do
    m_common["ambient_sound_" .. k .. "_time"] = { 5000, 5001 }
end
local function at(x, y) return { ul = { x, y }, ur = { x - 1, y }, dr = { x - 2, y }, dl = { x - 3, y } } end
m_man_swin = {
    swin_max_sizes = 2,
    swin_full_s2 = { text_node = "nt_line", max_lines = 1, title_node = "", back_node = "m_back_small", face = {},
                     text_dpos = at(10, 20) },
    swin_full_s1 = { text_node = "nt_line", max_lines = 3, title_node = "nt_line", back_node = "m_back_big",
                     face = { "big", { 1, 1 }, { 2, 2 }, { 3, 3 }, { 4, 4 } }, text_dpos = at(30, 40),
                     title_dpos = at(5, 6) },
}
)lua";
}

// start_rect pins the guide at (100, 200) for the distance checks. Both fallback quests are
// qe_temp, so a test can recognise the end of its own quest by that key.
inline const char* LifeGuideScript() {
    return R"lua(
name = 1
type = "edip"
face_node = "edip"
start_rect = { 100, 200, 101, 201 }
idle_time = 1000
quest_for_temp = "qe_temp"
quest_for_restore = "qe_temp"
default_qa_minrect_dest_rect = { { 0, 0, 10, 10 } }
quests_for_click = { "qe_a", "qe_b" }
default_menu = { "group_a", "group_b" }
default_ver_behavior = { active = 1, monolog = 2, build = 3, idle = 4 }
default_menu_ver = { active = 5, monolog = 6 }
)lua";
}

// A repeat row names the first and last action, then the range for the number of extra rounds: {
// 2, 3, 2, 3 } runs actions 2 and 3 once and then twice more. qe_temp pauses too long to end
// within a test, while a pause of 0 to 1 ms ends in a single step.
inline const char* LifeQuestScript() {
    return R"lua(
qe_temp = { actions = { { type = "qa_pause", ttime = { 1000000, 1000001 } } } }
local function pauses(n) local t = {} for i = 1, n do t[i] = { type = "qa_pause", ttime = { 0, 1 } } end return t end
q_twice = { actions = pauses(4), repeats = { { 2, 3, 2, 3 } } }
q_zero = { actions = pauses(4), repeats = { { 2, 3, 0, 0 } } }
q_chain = { actions = pauses(3), repeats = { { 1, 2, 1, 2 }, { 2, 2, 1, 2 } } }
q_texts = { dtext = "three", actions = { { type = "qa_dtext", node = "talk" }, { type = "qa_dtext", node = "talk" },
                                         { type = "qa_pause", ttime = { 1000000, 1000001 } } } }
q_stay = { actions = { { type = "qa_stayanim_time", node = "stand", ttime = { 9000000, 9000001 } } } }
q_pause3000 = { actions = { { type = "qa_pause", ttime = { 3000, 3001 } } } }
q_no_ttime = { actions = { { type = "qa_pause" } } }
q_inside = { actions = { { type = "qa_minrect", dest_rect = { { 90, 190, 110, 210 } }, node = "walk" } } }
q_near = { actions = { { type = "qa_minrect", dest_rect = { { 0, 0, 97, 300 } }, node = "walk" } } }
q_far = { actions = { { type = "qa_minrect", dest_rect = { { 0, 0, 50, 300 } }, node = "walk" } } }
q_norect = { actions = { { type = "qa_rndrect", node = "walk" } } }
)lua";
}

// The first variant of three has two lines, so a change of line can be told from a change of
// variant. nt_line borrows node_data from m_node, which must already be defined.
inline const char* LifeTextsScript() {
    return R"lua(
texts.man_names = { "Menon" }
texts.man_edip = {
    three = { { "v0 a", "v0 b" }, { "v1" }, { "v2" } },
    group_a = { { "a" }, { "b" }, { "c" } },
    group_b = { { "d" } },
}
NODES.nt_line = { type = 4, font = "", text = "", node_data = NODES.m_node.node_data }
)lua";
}

class CityLifeTest : public CityTest {
protected:
    // The base runs first because the scripts extend existing tables, and CityMap.Load() follows
    // them because it reads what they define. A failed ASSERT stops the setup, and gtest then
    // skips the test body.
    void SetUp() override {
        CityTest::SetUp();
        ASSERT_EQ(game::MapScripts[4].DoString(LifeBuildsScript()), 0);
        ASSERT_EQ(game::GameScript.DoString(LifeGameScript()), 0);
        ASSERT_EQ(game::MapScripts[0].DoString(LifeGuideScript()), 0);
        ASSERT_EQ(game::MapScripts[2].DoString(LifeQuestScript()), 0);
        ASSERT_EQ(tern_engine::Lua::GetEngineState()->DoString(LifeTextsScript()), 0);
        game::CityMap.Load();
        game::SceneDrawQueue.Flush();
    }
    // These globals outlive the fixture, so scripted draws, a disaster or men left by one test
    // would reach the next.
    void TearDown() override {
        game::ScriptRandomDraws({});
        game::CityCrash.Reset();
        game::CityMen.count = 0;
        CityTest::TearDown();
    }
    // The result of Find() is used unchecked, so the name must be one of the loaded buildings.
    game::CityBuilding& B(const std::string& name) { return *game::CityBuildings.Find(name); }
    // Sets the frame time that the city's steps then read.
    void SetFrameMs(int ms) { Frame(ms); }
    // Counts over the whole log so far, which is why tests compare the number before and after a
    // step. Only names without a descriptor show up, and a kind other than fx or sound counts as a
    // node.
    int Asked(const std::string& what, const std::string& name) {
        if (what == "fx") return CountLogLines("fx descriptor [" + name + "] not found");
        if (what == "sound") return CountLogLines("sound not found [" + name + "]");
        return CountLogLines("node [" + name + "] not found");
    }
};

}  // namespace testing_support
