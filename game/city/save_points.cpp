/*
 * Applies a named save point to the city. ApplySavePoint resets the city, has ReadPlan turn the
 * point's Lua tables into a SavePointPlan, and only then carries the plan out. Calls into the
 * city, the screens and the engine's loading go through the current SavePointSeam, whose default
 * methods forward to the real objects and which can be swapped; the scripts and the player profile
 * are used directly. The name "restored" applies the profile's own point again, without its men,
 * crash commands or reel.
 */
#include "game/city/save_points.h"

#include <boost/format.hpp>

#include "engine/tern_log.h"
#include "engine/tern_lua.h"
#include "engine/tern_resource_manager.h"
#include "engine/tern_sound.h"
#include "game/city/city_buildings.h"
#include "game/city/city_map.h"
#include "game/city/city_neighbours.h"
#include "game/city/map_screen_link.h"
#include "game/profiles/game_scripts.h"
#include "game/profiles/player_profile.h"
#include "game/shell/screen_table.h"
#include "platform/os.h"

namespace game {

using namespace tern_engine;

// The name as it was asked for, even when "default" is applied in its place; "restored" leaves it
// unchanged.
std::string LastSavePointName;
// A reel named by a save point stays pending in these two when the map screen is not active at
// that moment.
bool PendingReelSet = false;
std::string PendingReelName;

namespace {

const int kMainScript = 5;  // m_event_main
const int kManScript = 7;   // m_event_man
// Entries beyond these two limits are dropped without a log line.
const int kMaxCommands = 20;
const int kMaxNames = 100;

SavePointSeam DefaultSeam;
// Never null, because SetSavePointSeam turns null into the default. The seam is not owned, so a
// replacement must outlive its use.
SavePointSeam* Seam = &DefaultSeam;

struct CrashCommand {
    std::string name, command;
    int tout = 0;
};

struct ManCommand {
    std::string mode, quest;
    std::vector<std::string> names;
    int ver = 0;
    bool is_restart = false;
};

// Everything a save point does, read before anything is called, so that a
// call that applies another save point finds nothing half-done.
struct SavePointPlan {
    std::string remember, man, edip, status, reel;
    // Stays true when the point has no effect entry, so such a point still clears the crash
    // module.
    bool drop_all = true;
    std::vector<CrashCommand> commands;
    std::vector<std::pair<std::string, int>> chances;  // not yet built, with bue_ver[k]
    bool tutorial = false;
    std::vector<ManCommand> man_commands;
};

std::string OrFallback(const std::string& value, const std::string& fallback) {
    return value.empty() ? fallback : value;
}

// Gets the point really applied: a tutorial name whose table is missing has already become
// "default" and does not count.
bool IsTutorial(const std::string& name) {
    return name == "ch_01_level_01" || name == "ch_01_level_01_2" || name == "ch_01_level_01_3" ||
           name == "ch_01_level_02" || name == "build_house1";
}

void ReadManCommands(const std::string& table_name, std::vector<ManCommand>& out) {
    Lua::State& script = MapScripts[kManScript];
    Lua::StackValue table = script.GetGlobal(table_name);
    // An unknown table name falls back to the script's "default"; without that either, the point
    // gives the men no commands.
    if (!table.IsTable()) table = script.GetGlobal("default");
    if (!table.IsTable()) return;
    const int count = table.Length();
    for (int i = 1; i <= count; ++i) {
        Lua::StackValue entry = table.GetIndex(i);
        if (!entry.IsTable()) continue;
        ManCommand c;
        c.mode = entry.GetField("mode").ToString();
        Lua::StackValue names = entry.GetField("name");
        if (names.IsTable()) {
            const int n = std::min(names.Length(), kMaxNames);
            for (int k = 1; k <= n; ++k) c.names.push_back(names.GetIndex(k).ToString());
        }
        c.quest = entry.GetField("quest").ToString();
        c.ver = entry.GetField("ver").ToInt();
        // Read only for the start modes, the ones where RunManCommand looks at it; elsewhere it
        // stays false.
        if (c.mode == "start_normal" || c.mode == "start_all" || c.mode == "start_except")
            c.is_restart = entry.GetField("is_restart").ToBool();
        out.push_back(c);
    }
}

// Throws Lua::Error on a broken save point.
void ReadPlan(const std::string& point, bool restoring, SavePointPlan& plan) {
    Lua::StackValue table = MapScripts[kMainScript].GetGlobal(point);
    Lua::StackValue events = table.GetField("events");
    // A point may name another one to be stored in the profile; without such a field it stores
    // itself.
    plan.remember = OrFallback(table.GetField("save_point").ToString(), point);
    plan.man = events.GetField("man").ToString();
    plan.edip = OrFallback(events.GetField("edip").ToString(), point);
    plan.status = OrFallback(events.GetField("status").ToString(), point);
    // No fallback here: an empty reel means that the point starts none.
    plan.reel = events.GetField("reel").ToString();
    Lua::StackValue effect = table.GetField("effect");
    // Only the first entry of the effect list is used.
    Lua::StackValue first = effect.IsTable() ? effect.GetIndex(1) : effect;
    if (first.IsTable()) {
        plan.drop_all = first.GetField("del_all_old").ToBool();
        Lua::StackValue eff = first.GetField("eff");
        if (eff.IsTable()) {
            const int n = std::min(eff.Length(), kMaxCommands);
            for (int k = 1; k <= n; ++k) {
                Lua::StackValue c = eff.GetIndex(k);
                if (!c.IsTable()) continue;
                plan.commands.push_back({c.GetField("name").ToString(), c.GetField("command").ToString(),
                                         c.GetField("tout").ToInt()});
            }
        }
    }
    // The profile counts chapters from 0, the script from 1: chapter 0 reads "chapter_1". A number
    // out of range is thrown as a Lua error, so that ApplySavePoint handles it like a broken
    // script.
    const int chapter = CurrentProfile.chapter + 1;
    if (chapter < 1 || chapter > kChapterCount) throw Lua::Error();
    Lua::StackValue open = GameScript.GetGlobal("levels_levels")
                               .GetField((boost::format("chapter_%1%") % chapter).str())
                               .GetField("build_open");
    Lua::StackValue bue = GameScript.GetGlobal("m_common").GetField("bue_ver");
    int kept = 0;
    for (int k = 1; k <= 4; ++k) {
        const std::string building = open.GetIndex(k).ToString();
        if (Seam->IsBuilt(building)) continue;
        // The chances go by position among the unbuilt buildings, not by place in the list: if
        // only the first of four is built, the second gets bue_ver[1], the third bue_ver[2] and
        // the fourth bue_ver[3].
        ++kept;
        plan.chances.push_back({building, bue.IsTable() ? bue.GetIndex(kept).ToInt() : 0});
    }
    plan.tutorial = IsTutorial(point);
    if (!restoring) ReadManCommands(OrFallback(plan.man, "default"), plan.man_commands);
}

// Carries out one command by its mode. The names are the men concerned in the "normal" and
// "set_live" modes, the men left out in the "except" modes, and unused in the "all" modes. An
// unknown mode does nothing.
void RunManCommand(const ManCommand& c) {
    auto listed = [&c](const std::string& man) {
        for (const std::string& n : c.names) {
            if (n == man) return true;
        }
        return false;
    };
    if (c.mode == "start_normal") {
        for (const std::string& man : c.names) {
            Seam->AddQuestToMan(man, c.quest, c.ver);
            if (c.is_restart) Seam->RestartLiveMan(man);
        }
    } else if (c.mode == "start_all") {
        Seam->AddQuestToAll(c.quest, c.ver);
        if (c.is_restart) Seam->RestartAll();
    } else if (c.mode == "start_except") {
        // The list is fetched once before the loop, so restarting a man does not disturb the
        // iteration.
        for (const std::string& man : Seam->LiveMen()) {
            if (listed(man)) continue;
            Seam->AddQuestToMan(man, c.quest, c.ver);
            if (c.is_restart) Seam->ManStopAndChoose(man);
        }
    } else if (c.mode == "stop_normal") {
        for (const std::string& man : c.names) Seam->RestartMan(man);
    } else if (c.mode == "stop_all") {
        Seam->RestartAll();
    } else if (c.mode == "stop_except") {
        for (const std::string& man : Seam->LiveMen()) {
            if (!listed(man)) Seam->ManStopAndChoose(man);
        }
    } else if (c.mode == "set_live_yes" || c.mode == "set_live_no") {
        for (const std::string& man : c.names) Seam->SetManLive(man, c.mode == "set_live_yes");
    }
}

}  // namespace

void SetSavePointSeam(SavePointSeam* seam) { Seam = seam ? seam : &DefaultSeam; }

void ApplySavePoint(const std::string& name) {
    const bool restoring = name == "restored";
    // A copy is needed: StepMapLoading passes CurrentProfile.save_point itself as the name, so the
    // assignment to the profile further down changes name as well. After that assignment only
    // point and restoring may be relied on.
    std::string point = restoring ? CurrentProfile.save_point : name;
    if (!restoring) LastSavePointName = name;
    Seam->ResetCity();
    if (!MapScripts[kMainScript].GetGlobal(point).IsTable()) point = "default";
    SavePointPlan plan;
    try {
        ReadPlan(point, restoring, plan);
    } catch (const Lua::Error&) {
        LogFormat(LOG_ERROR, "save_points", __LINE__,
                  boost::format("save point [%1%] (applied as [%2%]) cannot be read: %3%; the city stays reset") %
                      name % point % Lua::LastErrorContext());
        // At this point only the city reset and LastSavePointName have taken effect; the profile,
        // the event chances and any pending reel are as before.
        return;
    }
    CurrentProfile.save_point = plan.remember;
    if (!restoring && !plan.reel.empty()) {
        PendingReelSet = true;
        PendingReelName = plan.reel;
    }
    Seam->ClearEventChances();
    for (const auto& chance : plan.chances) Seam->SetEventChance(chance.first, chance.second);
    // Tutorial points end with no event chances, whatever was set just above.
    if (plan.tutorial) Seam->ClearEventChances();
    if (!restoring) {
        for (const ManCommand& c : plan.man_commands) RunManCommand(c);
        // The reset must come before the queueing, so that it falls on what earlier points left
        // and not on this point's own commands.
        if (plan.drop_all) Seam->ResetCrash();
        for (const CrashCommand& c : plan.commands) Seam->QueueCrashCommand(c.name, c.command, c.tout);
    }
    Seam->ApplyGuideEvent(plan.edip);
    Seam->ApplyGeneralStatus(plan.status);
    if (!restoring && Seam->IsMapScreenActive() && PendingReelSet) Seam->StartReel(PendingReelName);
}

// The defaults: the real city and engine.
void SavePointSeam::ResetCity() { CityMap.Reset(); }
bool SavePointSeam::IsBuilt(const std::string& building) { return CityBuildings.IsBuilt(building); }
void SavePointSeam::ClearEventChances() { CityBuildings.ClearEventChances(); }
void SavePointSeam::SetEventChance(const std::string& building, int chance) {
    CityBuildings.SetEventChance(building, chance);
}
// Returns copies of the names, so the caller's list stays valid while the men change.
std::vector<std::string> SavePointSeam::LiveMen() {
    std::vector<std::string> names;
    for (int i = 0; i < CityMen.count; ++i) {
        if (CityManArray[i].live) names.push_back(CityManArray[i].name);
    }
    return names;
}
void SavePointSeam::AddQuestToMan(const std::string& man, const std::string& quest, int ver) {
    CityMen.AddQuestToMan(man, quest, ver);
}
void SavePointSeam::RestartLiveMan(const std::string& man) { CityMen.RestartLiveMan(man); }
void SavePointSeam::AddQuestToAll(const std::string& quest, int ver) { CityMen.AddQuestToAll(quest, ver); }
void SavePointSeam::RestartAll() { CityMen.RestartAll(); }
// By default the same call as RestartLiveMan; only a replaced seam can tell the two apart.
void SavePointSeam::ManStopAndChoose(const std::string& man) { CityMen.RestartLiveMan(man); }
void SavePointSeam::RestartMan(const std::string& man) { CityMen.RestartMan(man); }
void SavePointSeam::SetManLive(const std::string& man, bool live) { CityMen.SetManLive(man, live); }
void SavePointSeam::ResetCrash() { CityCrash.Reset(); }
void SavePointSeam::QueueCrashCommand(const std::string& name, const std::string& command, int tout) {
    CityCrash.QueueCommand(name, command, tout);
}
void SavePointSeam::ApplyGuideEvent(const std::string& name) { CityGuide.ApplyEvent(name); }
void SavePointSeam::ApplyGeneralStatus(const std::string& name) { CityMap.ApplyGeneralStatus(name); }
bool SavePointSeam::IsMapScreenActive() { return IsScreenActive(Screen::kMap); }
// The slot is a plain function pointer that starts as null, so it must be filled before a reel can
// start.
void SavePointSeam::StartReel(const std::string& reel) { MapScreen.start_reel(reel); }
bool SavePointSeam::LoadResourceGroupWithin(const std::string& group, double ms) {
    // The qualifier is required: without it the name would find this method first and call itself
    // without end. The sound group below needs it for the same reason.
    return tern_engine::LoadResourceGroupWithin(group, ms);
}
bool SavePointSeam::LoadSoundGroupWithin(int group, double ms) { return tern_engine::LoadSoundGroupWithin(group, ms); }
void SavePointSeam::LoadCity() { CityMap.Load(); }
void SavePointSeam::Sleep(int ms) { platform::SleepMs(ms); }

// Callers should fetch the seam anew for each use, as StepMapLoading does, since a kept reference
// would miss a later swap.
SavePointSeam& CurrentSavePointSeam() { return *Seam; }

}  // namespace game
