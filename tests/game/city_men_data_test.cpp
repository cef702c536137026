// The townsfolk's demo data against itself: every name a man, a quest, a
// save point, a building event or a reel uses must lead somewhere. A
// quest naming a missing table, node, effect, icon or text shows nothing,
// hangs or stops the city script; an effect of a walk that never finishes
// keeps its man walking for ever.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/tern_fx.h"
#include "engine/tern_lua.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/demo_data.h"

using namespace tern_engine;

namespace {

// Runs in an interpreter holding the city's descriptors and texts; each city
// script and the game script run into a table of their own, as the game
// gives each its own interpreter. Faults are gathered into `faults`, the
// walks' effects into `walk_fx`.
const char* const kCheck = R"lua(
local function script(path)
    local env = setmetatable({}, { __index = _G })
    local f = assert(loadfile(path))
    setfenv(f, env)
    f()
    return env
end
local game = script("tern_game.lua")
local men = script("config_gamedata/m_map/m_man.lua")
local quests = script("config_gamedata/m_map/m_quest.lua")
local icons = script("config_gamedata/m_map/m_man_icons.lua").m_man_icons or {}
local commands = script("config_gamedata/m_map/m_event_man.lua")
local points = script("config_gamedata/m_map/m_event_main.lua")
local builds = script("config_gamedata/m_map/m_builds.lua")
local common = game.m_common
local status = texts.man_status or {}
faults = {}
walk_fx = {}
local function fault(...) faults[#faults + 1] = string.format(...) end
local function node(name, what) if not NODES[name] then fault("%s: no node %s", what, tostring(name)) end end

-- Fixed names the inhabitants' code uses.
for _, n in ipairs({ "empty", "empty_anim", "m_man_icon_main", "m_man_dtext_main", "nt_empty",
                     "nt_m_covertext_default_left", "nt_m_covertext_default_right", "m_man_shadow", "m_sheep_shadow",
                     "m_horse_shadow" }) do node(n, "fixed") end
for _, n in ipairs({ "noalpha", "nofx", "m_man_dtext_app", "m_man_dtext_dis", "m_man_dtext_app_fast", "m_man_icon_app",
                     "m_man_icon_dis", "m_covertext_app", "m_covertext_dis" }) do
    if not FX[n] then fault("fixed: no effect %s", n) end
end
if not SOUNDS.city_covertext_app then fault("fixed: no sound city_covertext_app") end
local shapes = script("config_shared/intersects.lua")
if not (shapes.map and shapes.map.man) then fault("no hit shape man in the group map") end

-- Balloon layouts: every size of the speech and the click window types.
local swin = game.m_man_swin or {}
local sizes = swin.swin_max_sizes or 0
if sizes < 1 then fault("m_man_swin: swin_max_sizes %d", sizes) end
if (common.def_edip_dtext_len_max or 0) <= 0 then fault("m_common: def_edip_dtext_len_max not above 0") end
local face_suffixes = {}
for _, wtype in ipairs({ "full", common.man_click_mode_dtext_wtype }) do
    for s = 1, sizes do
        local key = "swin_" .. wtype .. "_s" .. s
        local w = swin[key]
        if type(w) ~= "table" then
            fault("m_man_swin: no %s", key)
        else
            local text = NODES[w.text_node]
            if not (text and text.type == 4 and text.max_width) then fault("%s: %s is no wrapping text node", key, tostring(w.text_node)) end
            if (w.max_lines or 0) < 1 then fault("%s: max_lines below 1", key) end
            for _, corner in ipairs({ "ul", "ur", "dr", "dl" }) do
                node(w.back_node .. "_" .. corner, key)
                if type(w.text_dpos) ~= "table" or type(w.text_dpos[corner]) ~= "table" then fault("%s: no text_dpos.%s", key, corner) end
                if (w.title_node or "") ~= "" and (type(w.title_dpos) ~= "table" or type(w.title_dpos[corner]) ~= "table") then
                    fault("%s: no title_dpos.%s", key, corner)
                end
            end
            if (w.title_node or "") ~= "" then node(w.title_node, key) end
            if type(w.face) == "table" and #w.face > 0 then face_suffixes[w.face[1]] = true end
        end
    end
end

-- Icons: every entry leads to a node.
for icon, n in pairs(icons) do if n ~= "empty" then node(n, "icon " .. icon) end end
local function icon(name, what)
    local list = { name }
    if name == "icon_good_rnd" or name == "icon_bad_rnd" then
        list = {}
        for k = 1, 5 do list[k] = string.gsub(name, "rnd", tostring(k)) end
    end
    for _, n in ipairs(list) do if not icons[n] then fault("%s: no icon %s", what, n) end end
end
for k = 1, common.general_icon_good_num or 0 do icon("icon_good_" .. k, "general") end
for k = 1, common.general_icon_bad_num or 0 do icon("icon_bad_" .. k, "general") end

-- The men, and the quests each may come to run.
local quest_men = {}
local types = {}
local function wants(quest, man) quest_men[quest] = quest_men[quest] or {}; quest_men[quest][man] = true end
local names = men.different_man or {}
if #names < 1 or #names > 500 then fault("different_man lists %d men", #names) end
local by_name = {}
for _, name in ipairs(names) do
    local m = men[name]
    by_name[name] = m
    if type(m) ~= "table" then
        fault("%s: no table", name)
    else
        local n = m.name or 0
        if n < 1 or n > 63 or type(texts.man_names[n]) ~= "string" then fault("%s: no display name %d", name, n) end
        types[m.type] = true
        if not SOUNDS[m.snd_click or ""] then fault("%s: no click sound %s", name, tostring(m.snd_click)) end
        for suffix in pairs(face_suffixes) do
            for _, mood in ipairs({ "good", "bad" }) do node("m_man_face_" .. m.face_node .. "_" .. mood .. "_" .. suffix, name) end
        end
        if type(m.start_rect) ~= "table" or #m.start_rect ~= 4 then fault("%s: start_rect is no rectangle", name) end
        if type(m.active_term) ~= "table" then fault("%s: active_term is no table", name) end
        if type(m.quests) ~= "table" or #m.quests > 30 then fault("%s: quests missing or over 30", name) end
        for _, q in ipairs(m.quests or {}) do wants(q[1], name) end
        for _, mood in ipairs({ "good", "bad" }) do
            for k = 1, common["general_stext_" .. mood .. "_num"] or 0 do
                local key = "general_" .. m.stype .. "_" .. mood .. "_" .. k
                if type(status[key]) ~= "string" then fault("%s: no status text %s", name, key) end
            end
        end
    end
end
wants("q_free", "any")
wants("q_stable_click", "any")

-- Save points: known modes on known men, every mode used somewhere, and
-- every man table a save point names exists.
local modes = { start_normal = 0, start_all = 0, start_except = 0, stop_normal = 0, stop_all = 0, stop_except = 0,
                set_live_yes = 0, set_live_no = 0 }
for table_name, list in pairs(commands) do
    if type(list) == "table" and getmetatable(list) == nil then
        for i, c in ipairs(list) do
            local what = table_name .. "[" .. i .. "]"
            if not modes[c.mode] then fault("%s: mode %s", what, tostring(c.mode)) else modes[c.mode] = modes[c.mode] + 1 end
            for _, n in ipairs(c.name or {}) do if not by_name[n] then fault("%s: no man %s", what, n) end end
            if c.quest then
                if c.mode == "start_normal" then
                    for _, n in ipairs(c.name or {}) do wants(c.quest, n) end
                else
                    wants(c.quest, "any")
                end
            end
        end
    end
end
for mode, count in pairs(modes) do if count == 0 then fault("no save point uses %s", mode) end end
for point_name, p in pairs(points) do
    if type(p) == "table" and type(p.events) == "table" and (p.events.man or "") ~= "" and type(commands[p.events.man]) ~= "table" then
        fault("save point %s: no man table %s", point_name, p.events.man)
    end
end

-- Building events and reels name their men's quests too.
for _, b in ipairs(builds.different_builds or {}) do
    for key, event in pairs(builds[b] or {}) do
        if type(event) == "table" and type(event.man) == "table" then
            for _, pair in ipairs(event.man) do
                if not by_name[pair[1]] then fault("%s.%s: no man %s", b, key, tostring(pair[1])) end
                wants(pair[2], pair[1])
            end
        end
    end
end
for reel_name, reel in pairs(a30_reel or {}) do
    for _, a in ipairs(reel.actions or {}) do
        if a.type == "man_quest" then
            if not by_name[a.man_name] then fault("reel %s: no man %s", reel_name, tostring(a.man_name)) end
            wants(a.data, a.man_name)
        end
    end
end

-- The quests themselves.
local kinds = { qa_nodraw = true, qa_pause = true, qa_move = true, qa_stayanim_time = true, qa_goto = true,
                qa_stayfx_time = true, qa_freenode = true, qa_rndrect = true, qa_dtext = true }
local function body(q, n, by)
    for man in pairs(by) do
        local kinds_of = man == "any" and types or { [by_name[man] and by_name[man].type or "?"] = true }
        for t in pairs(kinds_of) do
            for _, side in ipairs({ "_l", "_r" }) do node("m_man_" .. t .. "_" .. n .. side, q) end
        end
    end
end
local function text(key, what) if type(status[key]) ~= "string" then fault("%s: no status text %s", what, tostring(key)) end end
local function rect(r) return type(r) == "table" and #r == 4 end
local walk_seen = {}
for q, by in pairs(quest_men) do
    local t = quests[q]
    if type(t) ~= "table" then
        fault("no quest %s", q)
    else
        if type(t.term) ~= "table" then fault("%s: no term", q) end
        local actions = t.actions or {}
        if #actions < 1 then fault("%s: no actions", q) end
        for r, e in ipairs(t.repeats or {}) do
            if not (e[1] >= 1 and e[1] <= e[2] and e[2] <= #actions and e[3] >= 1 and e[3] <= e[4]) then
                fault("%s: repeat %d {%d, %d, %d, %d} outside its quest of %d actions", q, r, e[1], e[2], e[3], e[4], #actions)
            end
        end
        if #(t.repeats or {}) > 10 then fault("%s: over 10 repeats", q) end
        if (t.stextall or "") ~= "" then text(t.stextall, q) end
        if (t.dtext or "") ~= "" then
            local group = status[t.dtext]
            if type(group) ~= "table" or #group < 1 or #group > 50 then
                fault("%s: text group %s missing or over 50 pages", q, t.dtext)
            else
                for p, page in ipairs(group) do
                    if #page < 1 or #page > 5 then fault("%s: page %d of %s has %d lines", q, p, t.dtext, #page) end
                end
            end
        end
        for i, a in ipairs(actions) do
            local what = q .. "[" .. i .. "]"
            if not kinds[a.type] then fault("%s: kind %s", what, tostring(a.type)) end
            if a.node and a.type ~= "qa_nodraw" and a.type ~= "qa_pause" then body(what, a.node, by) end
            if a.fx then
                if not FX[a.fx] then fault("%s: no effect %s", what, a.fx) end
                if not walk_seen[a.fx] then walk_fx[#walk_fx + 1] = a.fx end
                walk_seen[a.fx] = true
            end
            if a.ttime and not (type(a.ttime) == "table" and #a.ttime == 2) then fault("%s: ttime", what) end
            if (a.type == "qa_goto" or a.type == "qa_stayfx_time") and not rect(a.dest_rect) then fault("%s: dest_rect", what) end
            if a.type == "qa_rndrect" then
                local list = a.dest_rect or {}
                if #list < 1 or #list > 10 then fault("%s: %d rectangles", what, #list) end
                for _, r in ipairs(list) do if not rect(r) then fault("%s: a rectangle is not one", what) end end
            end
            if a.type == "qa_freenode" then node(a.freenode and a.freenode[1], what) end
            if a.icon then
                icon(a.icon[1], what)
                if (t.dtext or "") ~= "" then fault("%s: an icon in a quest that speaks never shows", what) end
            end
            if a.status_text then text(a.status_text[1], what) end
        end
    end
end
)lua";

// Runs with the process's working directory inside the demo data folder, because both the files
// the test loads and the ones kCheck opens are given by relative paths. The directory belongs to
// the whole process and the engine's interpreter is shared too, so TearDown has to put both back,
// or a later test in the same run would start from this one's folder and descriptors.
class CityMenDataTest : public testing_support::EngineTest {
protected:
    // The old directory is remembered before it is changed; the other way round TearDown would
    // return to the demo folder. The base fixture and the fake come first because the second half
    // of the test loads and steps engine effects.
    void SetUp() override {
        EngineTest::SetUp();
        AttachFake();
        work_dir_ = std::filesystem::current_path();
        std::filesystem::current_path(testing_support::DemoDataDir());
    }
    // Runs also when an ASSERT has left the test early, so the directory is restored however far
    // the test came.
    void TearDown() override {
        std::filesystem::current_path(work_dir_);
        // The test fills these six globals in the engine's own interpreter, and setting a global
        // to nil removes it. The interpreter holding the texts and the check is a local of the
        // test and needs no clearing.
        Lua::GetEngineState()->DoString("TEXTURES = nil IMAGES = nil NODES = nil FX = nil SOUNDS = nil COUNTER = nil");
        EngineTest::TearDown();
    }
    // The directory the process was in before SetUp; valid only between SetUp and TearDown.
    std::filesystem::path work_dir_;
};

// Works in two halves. The first runs kCheck over the data and turns each gathered fault into a
// failure; the second takes the effect names kCheck met in quest actions and steps each one until
// it ends. Two interpreters are used: `data` for names and texts, the engine's for the effects
// that are played.
TEST_F(CityMenDataTest, EveryNameTheTownsfolkUseLeadsSomewhere) {
    Lua::State data;
    // kCheck indexes NODES, FX, SOUNDS and texts straight away, so they must be tables before
    // anything is loaded. An index into a missing one would raise a Lua error and end the script
    // with no list of faults.
    ASSERT_EQ(data.DoString("TEXTURES = {} IMAGES = {} NODES = {} FX = {} SOUNDS = {} COUNTER = {} texts = {}"), 0);
    // All five files go into one interpreter, since a man may use a node or sound from any of
    // them. The first file that fails ends the test: checking half the descriptors would report
    // plenty of missing names that are only not loaded.
    for (const char* file : {"descriptors/shared.lua", "descriptors/city.lua", "descriptors/city_life.lua",
                             "descriptors/city_men.lua", "texts/city_men.lua"}) {
        ASSERT_EQ(data.DoFile(file), 0) << file;
    }
    // First gathers which man may run which quest, from the men, save points, building events and
    // reels, then checks those quests; a quest that nothing names is not looked at. Body nodes are
    // checked per man type: a node "walk" for the type "fisher" needs m_man_fisher_walk_l and
    // m_man_fisher_walk_r, and a quest open to "any" needs the pair for every type listed. A
    // result other than 0 means the script itself broke off, for example on a config file that
    // would not open, and not that it found faults.
    ASSERT_EQ(data.DoString(kCheck), 0);
    // A global of this interpreter. The config files cannot overwrite it by a plain assignment, as
    // each runs in an environment that reads through to the globals but keeps what it writes to
    // itself.
    Lua::StackValue faults = data.GetGlobal("faults");
    ASSERT_TRUE(faults.IsTable());
    // Lua lists count from 1, so the length itself is the last index. ADD_FAILURE does not end the
    // test: one run reports all the gathered faults, and the walks are still tried afterwards.
    for (int i = 1; i <= faults.Length(); ++i) ADD_FAILURE() << faults[i].ToString();

    // Each walk finishes on its own, however far it goes.
    Lua::State* engine = Lua::GetEngineState();
    // Effects are loaded by name from the engine's interpreter, not from `data`, so the descriptor
    // tables are set up a second time. No texts are needed here, since nothing in this half reads
    // them.
    ASSERT_EQ(engine->DoString("TEXTURES = {} IMAGES = {} NODES = {} FX = {} SOUNDS = {} COUNTER = {}"), 0);
    ASSERT_EQ(engine->DoFile("descriptors/city_men.lua"), 0);
    // Still read from `data`, where kCheck left it. Each effect is listed once, however many
    // actions use it, in no fixed order because the quests are walked with pairs.
    Lua::StackValue walks = data.GetGlobal("walk_fx");
    // With an empty list the loop below would run no pass and the test would succeed without
    // having checked a single walk.
    ASSERT_GT(walks.Length(), 0);
    for (int i = 1; i <= walks.Length(); ++i) {
        const std::string name = walks[i].ToString();
        if (!engine->GetGlobal("FX")[name].IsTable()) continue;  // reported above
        // A new object for each name, so no time or position of the walk before carries over.
        FX fx;
        fx.Load(name, FX::kDescriptorCoord, FX::kDescriptorCoord, FX::kDescriptorCoord, FX::kDescriptorCoord);
        // The start and target are far apart on purpose: from (0, 0) to (1024, 768) is 1280
        // pixels, the full diagonal. An effect that only ends on a short path would be caught
        // here.
        fx.Restart(0, 0, 1024, 768);
        // Counted in whole milliseconds beside the float step of a tenth of a second, so the limit
        // is reached after exactly 1200 updates. Covering 1280 pixels in those 120 seconds takes
        // about 10.7 pixels a second; a slower walk fails as if it were endless.
        int ms = 0;
        while (!fx.IsFinished() && ms < 120000) {
            fx.Update(0.1f);
            ms += 100;
        }
        // Asks the effect again rather than comparing the time, so a walk that ends on the very
        // last update still passes. EXPECT lets the remaining walks be tried after one has failed.
        EXPECT_TRUE(fx.IsFinished()) << name << " walks for ever";
    }
}

}  // namespace
