// Screen::kCity: the living city behind the map screen, the main menu and
// every window over them. It owns what the city's objects share: its node
// pools (the keyed ones drawn above the whole city), the interaction switch
// that dialogs turn off, the per-frame claims on the mouse, its delayed calls,
// the m_common tuning, the builds-done lists, the inhabitants' general status
// and a save point that runs after a delay. Each frame it visits the water,
// the buildings, the olive, the treasures, the guide, the men and the
// disasters in fixed orders.
//
// The city folder is the floor above the level: the city's objects, the
// map's own flags (map_flags.h), the save points applied to the city and
// the map's loading. It uses the floors below; the map screen and its
// reels it reaches through the slots of map_screen_link.h.
#pragma once

#include <string>
#include <vector>

#include "engine/tern_delayed_calls.h"
#include "game/city/city_neighbours.h"
#include "game/shell/countdown.h"
#include "game/shell/node_pool.h"

namespace game {

// The resource group of the city's pictures, loaded with the map.
const char* const kCityGroup = "300";

// The m_common values the city's objects share, read once at Load.
struct CityMapSettings {
    int man_icon_general_time = 0;
    int man_dtext_time_default = 0;
    int man_click_mode_time = 0;
    std::string man_click_mode_dtext_wtype;
    int man_qa_stext_default_ver = 0;
    int build_bquest_ver_time = 0;
    int build_quest_free_time = 0;
    int general_icon_good_num = 0;
    int general_icon_bad_num = 0;
    int general_icon_build_bad_num = 0;
    int general_stext_good_num = 0;
    int general_stext_bad_num = 0;
    int general_stext_build_good_num = 0;
    int general_stext_build_bad_num = 0;
    int def_edip_dtext_time_max = 0;
    int def_edip_dtext_time_min = 0;
    int def_edip_dtext_len_max = 0;
    int swin_max_sizes = 0;
};

// The city's voices and its two loops, each on its own random clock.
struct AmbientSounds {
    static constexpr int kMaxVoices = 20;
    int count = 0;
    std::string name[kMaxVoices];
    int min_ms[kMaxVoices] = {}, max_ms[kMaxVoices] = {}, due_ms[kMaxVoices] = {}, elapsed_ms[kMaxVoices] = {};
    bool river_playing = false;
    int river_due_ms = 0, river_elapsed_ms = 0;
    bool wind_playing = false;
    int wind_due_ms = 0, wind_elapsed_ms = 0;
    int river_play[2] = {}, river_stop[2] = {}, wind_play[2] = {}, wind_stop[2] = {};
};

// One man's general status, as ApplyGeneralStatus hands it to him.
struct GeneralStatus {
    std::string icon, text;
    int veri = 0;
    bool good = true;
};

class CityMapModule {
public:
    static constexpr int kBuildsDoneMax = 10;
    static constexpr int kCountedMax = 4;
    static constexpr int kPendingSavePointMs = 15000;

    void Open();
    void Close();
    // Loads the whole city; the map loading calls it once.
    bool Load();
    // Before a save point is replayed: pools (but layer 20), buildings'
    // tables, men, guide, olive, disasters, treasures, calls, pending save.
    void Reset();
    // New game, new player, change of player, chapter completed.
    void Restart();
    void Input();
    void Update();
    void Render();

    void DisableInteraction() { interactive = false; }
    void EnableInteraction() { interactive = true; }
    bool IsInteractionOn() const { return interactive; }
    bool CanShowManIcon() const { return shown_icon_count < icon_limit; }

    // The building name less "build_" for the 28 restorable buildings;
    // empty for the guide's building, the scenery and any other name.
    static std::string GetBuildShortName(const std::string& name);
    // The current level's status table's builds_done, split into restored
    // and not restored; each count at most four.
    void ReadBuildsDone();
    // The same, the counted names only, for the map screen's reminder.
    void ReadBuildsDone(std::vector<std::string>* restored, std::vector<std::string>* not_restored);
    // The icon limit and every live man's mood from the status table of
    // that name ("default" when it has none).
    void ApplyGeneralStatus(const std::string& name);
    // Arms the save point that runs when its 15 s have passed.
    void ArmPendingSavePoint(const std::string& name);

    // Automatic building events and ambience (city_ambience.cpp).
    void LoadAmbience();
    void UpdateAutoEvents();
    void UpdateAmbience();
    void CloseAmbience();
    // The buildings an automatic event may pick, in list order; the count.
    int AutoEventCandidates(const char* out[22]) const;

    NodePool scene_pool;
    KeyedNodePool layer19_pool, layer20_pool;
    bool interactive = false;
    bool hover_taken = false;
    bool click_taken = false;
    tern_engine::DelayedCallQueue delayed_calls;
    int shown_icon_count = 0;
    int icon_limit = 0;
    CityMapSettings settings;
    int builds_done_count = 0;
    std::string builds_done[kBuildsDoneMax];
    std::string builds_restored[kBuildsDoneMax];
    std::string builds_notrestored[kBuildsDoneMax];
    int notrestored_count = 0;
    int restored_count = 0;
    bool pending_save_point = false;
    Countdown pending_save_point_wait;
    std::string pending_save_point_name;
    // The last statuses handed out, one per man in the men's order.
    std::vector<GeneralStatus> statuses;
    bool auto_events_allowed = true;
    int auto_event_min_ms = 0, auto_event_max_ms = 0, auto_event_elapsed_ms = 0, auto_event_due_ms = 0;
    int auto_event_recent[3] = {-1, -1, -1};
    int auto_event_write = 0;
    AmbientSounds ambient_sounds;
    bool loaded = false;
};

extern CityMapModule CityMap;

}  // namespace game
