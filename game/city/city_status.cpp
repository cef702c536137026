// The city's builds-done lists, the inhabitants' general status and the
// buildings' short names.
#include <algorithm>

#include <boost/format.hpp>

#include "engine/tern_log.h"
#include "game/city/city_buildings.h"
#include "game/city/city_map.h"
#include "game/city/city_neighbours.h"
#include "game/city/save_points.h"
#include "game/profiles/game_scripts.h"
#include "game/shell/random_geometry.h"

namespace game {

using namespace tern_engine;

namespace {

const int kStatusScript = 9;  // m_event_status

// The status table of that name, else "default"; a non-table when neither exists.
Lua::StackValue StatusTable(const std::string& name) {
    Lua::StackValue table = MapScripts[kStatusScript].GetGlobal(name);
    if (table.IsTable()) return table;
    return MapScripts[kStatusScript].GetGlobal("default");
}

const char* const kShortNamed[] = {
    "build_house1",   "build_house2",  "build_house3",   "build_academy", "build_bridge", "build_forum",
    "build_garden",   "build_hospital", "build_lighthouse", "build_mill",  "build_paladium", "build_parfenon",
    "build_philosofy", "build_port",   "build_pottery",  "build_road",    "build_sathene", "build_sheep",
    "build_stable",   "build_stadium", "build_szeus",    "build_theatre", "build_tower",   "build_wall",
    "build_well",     "build_wind",    "build_yard",     "build_ztemple",
};

}  // namespace

std::string CityMapModule::GetBuildShortName(const std::string& name) {
    for (const char* known : kShortNamed) {
        // The prefix build_ is six characters, so build_mill gives mill; a name not in the list
        // gives an empty string.
        if (name == known) return name.substr(6);
    }
    return std::string();
}

// Reads the list for the present save point and splits it into built and unbuilt, each in list
// order. ApplyGeneralStatus relies on the two counts left here, both to weigh the mood and to
// bound its random picks.
void CityMapModule::ReadBuildsDone() {
    Lua::StackValue table = StatusTable(MakeSavePointName());
    // Cleared before the list is looked up, so a missing table or list leaves both groups empty
    // instead of keeping the last save point's names.
    builds_done_count = 0;
    if (table.IsTable()) {
        Lua::StackValue list = table.GetField("builds_done");
        if (list.IsTable()) {
            int n = list.Length();
            if (n > kBuildsDoneMax) {
                LogFormat(LOG_WARNING, "city_status", __LINE__,
                          boost::format("builds_done of [%1%] lists %2% names, only %3% are read") %
                              MakeSavePointName() % n % kBuildsDoneMax);
                n = kBuildsDoneMax;
            }
            builds_done_count = n;
            for (int i = 0; i < n; ++i) builds_done[i] = list.GetIndex(i + 1).ToString();
        }
    }
    int restored = 0, not_restored = 0;
    for (int i = 0; i < builds_done_count; ++i) {
        if (CityBuildings.IsBuilt(builds_done[i]))
            builds_restored[restored++] = builds_done[i];
        else
            builds_notrestored[not_restored++] = builds_done[i];
    }
    // Names past kCountedMax stay in the arrays but outside the counts, so neither the statuses
    // nor the vector overload see them.
    restored_count = std::min(restored, kCountedMax);
    notrestored_count = std::min(not_restored, kCountedMax);
}

// Refreshes the member arrays as well, then replaces whatever the vectors held; neither pointer
// may be null.
void CityMapModule::ReadBuildsDone(std::vector<std::string>* restored, std::vector<std::string>* not_restored) {
    ReadBuildsDone();
    restored->assign(builds_restored, builds_restored + restored_count);
    not_restored->assign(builds_notrestored, builds_notrestored + notrestored_count);
}

// Gives each live man a mood with a matching text and icon from two random draws: the first
// decides good or bad, the second whether he speaks of a building. The name picks the status table
// only; the buildings come from the current save point through ReadBuildsDone.
void CityMapModule::ApplyGeneralStatus(const std::string& name) {
    Lua::StackValue table = StatusTable(name);
    if (!table.IsTable()) {
        LogFormat(LOG_ERROR, "city_status", __LINE__,
                  boost::format("no status table [%1%] and no \"default\"; the statuses stay") % name);
        return;
    }
    Lua::StackValue icons = table.GetField("icons");
    if (!icons.IsTable()) {
        LogFormat(LOG_ERROR, "city_status", __LINE__,
                  boost::format("status table [%1%] has no icons; the statuses stay") % name);
        return;
    }
    const int maxi = icons.GetField("maxi").ToInt();
    const int veri = icons.GetField("veri").ToInt();
    const int per_bad = icons.GetField("per_bad").ToInt();
    ReadBuildsDone();
    Lua::StackValue common = GameScript.GetGlobal("m_common");
    int bad_per = 0, bad_build_per = 0, good_build_per = 0;
    if (common.IsTable()) {
        Lua::StackValue list = common.GetField("general_status_bad_per");
        // The list is indexed by the number of unrestored buildings, with Lua counting from 1:
        // none reads entry 1, three read entry 4.
        if (list.IsTable()) bad_per = list.GetIndex(notrestored_count + 1).ToInt();
        bad_build_per = common.GetField("general_status_bad_build_per").ToInt();
        good_build_per = common.GetField("general_status_good_build_per").ToInt();
    }
    // A per_bad of 0 or more overrides the common share, so 0 gives every live man a good mood,
    // while -1 keeps the share found above.
    if (per_bad >= 0) bad_per = per_bad;
    icon_limit = maxi;
    const CityMapSettings& s = settings;
    // One entry per man, live or not, so an index into statuses matches the same index in
    // CityManArray; men not live keep a blank entry.
    statuses.assign(CityMen.count, GeneralStatus());
    for (int i = 0; i < CityMen.count; ++i) {
        CityMan& man = CityManArray[i];
        if (!man.live) continue;
        const bool bad = RandomInRange(0, 100) < bad_per;
        const int r2 = RandomInRange(0, 100);
        GeneralStatus& st = statuses[i];
        st.veri = veri;
        st.good = !bad;
        // Without the count test an empty group would be indexed; such a man falls through to a
        // general complaint instead.
        if (bad && r2 < bad_build_per && notrestored_count > 0) {
            // Text and icon are drawn apart, so they mix freely. Names count from 1: t 0 and c 2
            // end in _bad_1 and _bad_3.
            const int t = RandomInRange(0, s.general_stext_build_bad_num);
            const int c = RandomInRange(0, s.general_icon_build_bad_num);
            const std::string& b = builds_notrestored[RandomInRange(0, notrestored_count)];
            st.text = (boost::format("general_%1%_bad_%2%") % b % (t + 1)).str();
            st.icon = (boost::format("icon_%1%_bad_%2%") % b % (c + 1)).str();
        } else if (bad) {
            const int t = RandomInRange(0, s.general_stext_bad_num);
            const int c = RandomInRange(0, s.general_icon_bad_num);
            st.text = (boost::format("general_%1%_bad_%2%") % man.stype % (t + 1)).str();
            st.icon = (boost::format("icon_bad_%1%") % (c + 1)).str();
        } else if (r2 < good_build_per && restored_count > 0) {
            const int t = RandomInRange(0, s.general_stext_build_good_num);
            // Only the text names the building here; the icon comes from the same shared set as
            // the other good moods, hence general_icon_good_num.
            const int c = RandomInRange(0, s.general_icon_good_num);
            const std::string& b = builds_restored[RandomInRange(0, restored_count)];
            st.text = (boost::format("general_%1%_good_%2%") % b % (t + 1)).str();
            st.icon = (boost::format("icon_good_%1%") % (c + 1)).str();
        } else {
            const int t = RandomInRange(0, s.general_stext_good_num);
            const int c = RandomInRange(0, s.general_icon_good_num);
            st.text = (boost::format("general_%1%_good_%2%") % man.stype % (t + 1)).str();
            st.icon = (boost::format("icon_good_%1%") % (c + 1)).str();
        }
        man.SetGeneralStatus(st.icon, st.veri, st.text, st.good);
    }
}

}  // namespace game
