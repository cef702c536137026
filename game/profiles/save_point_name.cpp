#include "game/profiles/save_point_name.h"

#include <boost/format.hpp>

#include "engine/tern_lua.h"
#include "game/profiles/game_scripts.h"
#include "game/profiles/player_profile.h"

namespace game {

using namespace tern_engine;

namespace {
const int kMainScript = 5;  // m_event_main
}  // namespace

bool IsSavePoint(const std::string& name) {
    if (name.empty()) return false;
    const Lua::StackValue table = MapScripts[kMainScript].GetGlobal(name);
    return table.IsTable() && table.GetField("events").IsTable();
}

std::string MakeSavePointName() { return SavePointNameOf(CurrentProfile); }

std::string SavePointNameOf(const PlayerProfile& p) {
    // Wide sums: the numbers come from the player's file.
    const std::string chapter = (boost::format("0%1%") % (static_cast<long long>(p.chapter) + 1)).str();
    const long long n = static_cast<long long>(p.level_num) + 1;
    const std::string level = (boost::format(n < 10 ? "0%1%" : "%1%") % n).str();
    if (p.level_type == "level_basic") {
        if (p.level_num == 0 && p.chapter > 0) return (boost::format("ch_0%1%_level_finish") % p.chapter).str();
        return "ch_" + chapter + "_level_" + level;
    }
    if (p.level_type == "level_reserve" && p.level_num == 0) return "ch_" + chapter + "_level_reserve_01";
    if (p.level_type == "level_reserve" || p.level_type == "level_extra") return "ch_" + chapter + "_level_reserve";
    if (p.level_type == "level_final") return "ch_" + chapter + "_level_final";
    return std::string();
}

}  // namespace game
