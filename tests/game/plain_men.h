// Plain townsfolk for the tests of the men's neighbours: loaded through
// the real m_man.lua reading, each live and idle.
#pragma once

#include <string>
#include <vector>

#include "engine/tern_lua.h"
#include "game/city/city_men.h"
#include "game/profiles/game_scripts.h"

namespace testing_support {

// Plain men for the tests of their neighbours: table names with no
// building term and the one quest q_idle, live after loading.
inline void LoadPlainMen(const std::vector<std::string>& names) {
    std::string script = "different_man = {}\n";
    for (const std::string& n : names) {
        script += "different_man[#different_man + 1] = '" + n + "'\n" + n +
                  " = { name = 1, type = 'citizen', stype = 'fisher', start_rect = { 100, 100, 101, 101 }, "
                  "active_term = { '', false }, quests = { { 'q_idle', 100 } } }\n";
    }
    game::MapScripts[1].DoString(script);
    game::MapScripts[2].DoString(
        "q_idle = q_idle or { term = { '', false }, actions = { { type = 'qa_pause', ttime = { 1000000, 1000001 } } } }");
    tern_engine::Lua::GetEngineState()->DoString("texts = texts or {} texts.man_names = texts.man_names or { 'Plain' }");
    game::CityMen.Load();
}

// A quest of one long pause for each name, without a building term.
inline void DefinePlainQuests(const std::vector<std::string>& names) {
    for (const std::string& n : names) {
        game::MapScripts[2].DoString(n + " = { term = { '', false }, actions = { { type = 'qa_pause', ttime = { "
                                         "1000000, 1000001 } } } }");
    }
}

// No men, now and at the next map loading.
inline void ClearMen() {
    game::CityMen.count = 0;
    game::MapScripts[1].DoString("different_man = {}");
}

}  // namespace testing_support
