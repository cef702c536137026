// Two background behaviours of the city scene. At random intervals one of
// 22 buildings plays its click event as if clicked, avoiding the last
// three picks, and never while the city is busy. Up to 20 voices play
// again after random pauses, and the river and wind loops alternate
// between random playing times and silences.
#include "engine/tern_core.h"
#include "engine/tern_lua.h"
#include "engine/tern_sound.h"
#include "game/city/city_buildings.h"
#include "game/city/city_map.h"
#include "game/city/city_neighbours.h"
#include "game/city/map_flags.h"
#include "game/profiles/game_scripts.h"
#include "game/profiles/player_profile.h"
#include "game/shell/random_geometry.h"
#include "game/shell/screen_table.h"

namespace game {

using namespace tern_engine;

namespace {

// Everything here runs on pairs of elapsed and due times in ms: a frame adds its length to the
// elapsed time, and once that passes the due time the action happens and a new due time is drawn.
// LoadAmbience fills the ranges and first due times from the script's m_common table, so it has to
// run before either update. CloseAmbience silences the loops and sets their clocks for the next
// opening.
const char* const kRiver = "m_ambient_river_loop";
const char* const kWind = "m_ambient_wind_loop";

// Reads a two-number range, with Lua's indexes 1 and 2 going to 0 and 1. If common isn't a table,
// or the key doesn't hold one, both ends become 0.
void ReadPair(const Lua::StackValue& common, const char* key, int out[2]) {
    Lua::StackValue pair = common.IsTable() ? common.GetField(key) : common;
    out[0] = pair.IsTable() ? pair.GetIndex(1).ToInt() : 0;
    out[1] = pair.IsTable() ? pair.GetIndex(2).ToInt() : 0;
}

int Draw(const int pair[2]) { return RandomInRange(pair[0], pair[1]); }

// Keeps three of the voices quiet while the profile is in chapter 0 with level_common below 2.
bool HeldBack(const std::string& name) {
    if (CurrentProfile.chapter != 0 || CurrentProfile.level_common >= 2) return false;
    return name == "m_ambient_voices_1" || name == "m_ambient_voices_2" || name == "m_ambient_voices_3";
}

}  // namespace

void CityMapModule::LoadAmbience() {
    AmbientSounds& a = ambient_sounds;
    a = AmbientSounds();
    Lua::StackValue common = GameScript.GetGlobal("m_common");
    if (common.IsTable()) {
        a.count = common.GetField("num_ambient_sounds").ToInt();
        // The count comes from the script, so it is limited to the size of the arrays, and a
        // negative value becomes 0.
        if (a.count > AmbientSounds::kMaxVoices) a.count = AmbientSounds::kMaxVoices;
        if (a.count < 0) a.count = 0;
        Lua::StackValue names = common.GetField("ambient_sound_name");
        Lua::StackValue times = common.GetField("ambient_sound_time");
        for (int i = 0; i < a.count; ++i) {
            a.name[i] = names.IsTable() ? names.GetIndex(i + 1).ToString() : std::string();
            Lua::StackValue t = times.IsTable() ? times.GetIndex(i + 1) : times;
            a.min_ms[i] = t.IsTable() ? t.GetIndex(1).ToInt() : 0;
            a.max_ms[i] = t.IsTable() ? t.GetIndex(2).ToInt() : 0;
            a.due_ms[i] = RandomInRange(a.min_ms[i], a.max_ms[i]);
            // The elapsed time starts at random too, so the voices don't all begin with a full
            // pause. With a range of 1000 to 5000, due 4000 and elapsed 1000 leave 3000 ms to
            // wait, while due 2000 and elapsed 3000 play on the first update.
            a.elapsed_ms[i] = RandomInRange(a.min_ms[i], a.max_ms[i]);
        }
    }
    ReadPair(common, "ambient_sound_river_play_time", a.river_play);
    ReadPair(common, "ambient_sound_river_stop_time", a.river_stop);
    ReadPair(common, "ambient_sound_wind_play_time", a.wind_play);
    ReadPair(common, "ambient_sound_wind_stop_time", a.wind_stop);
    a.river_playing = true;
    a.river_due_ms = Draw(a.river_play);
    a.river_elapsed_ms = 0;
    a.wind_playing = false;
    a.wind_due_ms = Draw(a.wind_stop);
    a.wind_elapsed_ms = 0;
    int acbe[2];
    ReadPair(common, "acbe_time", acbe);
    auto_events_allowed = true;
    auto_event_min_ms = acbe[0];
    auto_event_max_ms = acbe[1];
    auto_event_elapsed_ms = 0;
    auto_event_due_ms = RandomInRange(auto_event_min_ms, auto_event_max_ms);
    // No list position is -1, so the first picks are never refused.
    for (int& r : auto_event_recent) r = -1;
    auto_event_write = 0;
}

// Fills out with the names allowed now and returns how many there are. Seventeen entries have rule
// 0, so there are always more choices than the three recent ones to avoid.
int CityMapModule::AutoEventCandidates(const char* out[22]) const {
    struct Candidate {
        const char* name;
        int rule;  // 0 always, 1 only restored, 2 only not restored
    };
    static const Candidate kCandidates[22] = {
        {"build_yard", 0},      {"build_sheep", 0},      {"build_paladium", 0}, {"build_hospital", 0},
        {"build_bridge", 0},    {"build_forum", 1},      {"build_academy", 0},  {"build_garden", 0},
        {"build_sathene", 0},   {"build_port", 0},       {"build_wall", 1},     {"build_stadium", 0},
        {"build_wind", 0},      {"build_lighthouse", 2}, {"build_mill", 2},     {"build_ztemple", 0},
        {"build_theatre", 0},   {"build_szeus", 0},      {"build_stable", 0},   {"build_philosofy", 0},
        {"build_pottery", 2},   {"build_parfenon", 0},
    };
    int n = 0;
    for (const Candidate& c : kCandidates) {
        const bool built = c.rule == 0 ? false : CityBuildings.IsBuilt(c.name);
        if (c.rule == 0 || (c.rule == 1 && built) || (c.rule == 2 && !built)) out[n++] = c.name;
    }
    return n;
}

void CityMapModule::UpdateAutoEvents() {
    // While any of these holds, the clock stands still but isn't reset, so the wait goes on from
    // where it stopped.
    auto_events_allowed = !(CityBuildings.IsAnyEventRunning() || CityCrash.IsAnyActive() || MapReelRunning ||
                            MapDanger || (IsScreenActive(Screen::kMap) && (MapShopState == 1 || MapBuildAppearing)));
    if (!auto_events_allowed) return;
    auto_event_elapsed_ms += GetFrameDeltaMs();
    if (auto_event_elapsed_ms <= auto_event_due_ms) return;
    auto_event_elapsed_ms = 0;
    auto_event_due_ms = RandomInRange(auto_event_min_ms, auto_event_max_ms);
    const char* list[22];
    const int n = AutoEventCandidates(list);
    int r = RandomInRange(0, n);
    // Redraws up to nine times to avoid the last three picks, then takes whatever came last, so
    // the loop always ends.
    for (int draws = 1; draws < 10; ++draws) {
        if (r != auto_event_recent[0] && r != auto_event_recent[1] && r != auto_event_recent[2]) break;
        r = RandomInRange(0, n);
    }
    auto_event_recent[auto_event_write] = r;
    // The three recent picks form a ring: the write position goes 0, 1, 2, 0, and each new pick
    // replaces the oldest.
    auto_event_write = (auto_event_write + 1) % 3;
    CityBuildings.FireAutoEvent(list[r]);
}

void CityMapModule::UpdateAmbience() {
    AmbientSounds& a = ambient_sounds;
    const int dt = GetFrameDeltaMs();
    const bool disaster = CityCrash.IsAnyActive();
    for (int i = 0; i < a.count; ++i) {
        // Skipped voices don't gain time either, so after a disaster each goes on with the rest of
        // its pause and they don't all sound at once. The river and wind below keep running.
        if (disaster || HeldBack(a.name[i])) continue;
        a.elapsed_ms[i] += dt;
        if (a.elapsed_ms[i] > a.due_ms[i]) {
            PlaySound(a.name[i], -1000);
            a.elapsed_ms[i] = 0;
            a.due_ms[i] = RandomInRange(a.min_ms[i], a.max_ms[i]);
        }
    }
    a.river_elapsed_ms += dt;
    if (a.river_elapsed_ms > a.river_due_ms) {
        // One due time serves both states: it is drawn from the stop range when the loop falls
        // silent and from the play range when it starts.
        if (a.river_playing) {
            StopSound(kRiver, 2000);
            a.river_playing = false;
            a.river_due_ms = Draw(a.river_stop);
        } else {
            PlaySoundEx(kRiver, -1000, 70, -1000);
            a.river_playing = true;
            a.river_due_ms = Draw(a.river_play);
        }
        a.river_elapsed_ms = 0;
    }
    a.wind_elapsed_ms += dt;
    if (a.wind_elapsed_ms > a.wind_due_ms) {
        if (a.wind_playing) {
            StopSound(kWind, 2000);
            a.wind_playing = false;
            a.wind_due_ms = Draw(a.wind_stop);
        } else {
            PlaySound(kWind, 2000);
            a.wind_playing = true;
            a.wind_due_ms = Draw(a.wind_play);
        }
        a.wind_elapsed_ms = 0;
    }
}

// Clearing both playing flags makes the next change of each loop a start and not a stop. The
// clocks of the voices are left as they are.
void CityMapModule::CloseAmbience() {
    AmbientSounds& a = ambient_sounds;
    StopSound(kRiver, -1000);
    StopSound(kWind, -1000);
    a.river_playing = false;
    a.wind_playing = false;
    // The river plays again on the first update after reopening; the wind
    // waits a whole silence first.
    a.river_due_ms = Draw(a.river_stop);
    // With elapsed equal to due, any frame time above 0 passes the limit: 8000 of 8000 becomes
    // 8016 after a 16 ms frame.
    a.river_elapsed_ms = a.river_due_ms;
    a.wind_due_ms = Draw(a.wind_stop);
    a.wind_elapsed_ms = 0;
}

}  // namespace game
