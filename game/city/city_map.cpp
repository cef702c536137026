/*
 * Builds the city, starts it over and drives its frames. Load reads the shared settings first,
 * since the objects loaded after it use them, and buildings come before men, whose conditions ask
 * what is built. Input, Update and Render then visit the objects in fixed orders, with mouse
 * claims passed along within one Input. Load, Reset and Restart each end with no delayed call and
 * no pending save point.
 */
#include "game/city/city_map.h"

#include <boost/format.hpp>

#include "engine/tern_input.h"
#include "engine/tern_log.h"
#include "engine/tern_resource_manager.h"
#include "engine/tern_sound.h"
#include "game/city/city_balloon.h"
#include "game/city/city_buildings.h"
#include "game/city/city_neighbours.h"
#include "game/city/city_water.h"
#include "game/city/save_points.h"
#include "game/profiles/game_scripts.h"
#include "game/shell/draw_queue.h"
#include "game/shell/key_sets.h"
#include "game/shell/screen_table.h"

namespace game {

using namespace tern_engine;

CityMapModule CityMap;

void CityMapModule::Open() { ScreenOn(Screen::kCity); }

// Empties the three pools and ends the sounds, but asks no building, man or other object to
// unload.
void CityMapModule::Close() {
    ScreenOff(Screen::kCity);
    scene_pool.Clear();
    layer19_pool.Clear();
    layer20_pool.Clear();
    CloseAmbience();
    CityCrash.StopLoopSounds();
}

namespace {

// Starts from a fresh record, so nothing from an earlier load survives. Without m_common its
// values stay at 0 and the wording type stays empty.
void ReadSettings(CityMapSettings& s) {
    s = CityMapSettings();
    Lua::StackValue common = GameScript.GetGlobal("m_common");
    if (common.IsTable()) {
        auto num = [&common](const char* key) { return common.GetField(key).ToInt(); };
        s.man_icon_general_time = num("man_icon_general_time");
        s.man_dtext_time_default = num("man_dtext_time_default");
        s.man_click_mode_time = num("man_click_mode_time");
        s.man_click_mode_dtext_wtype = common.GetField("man_click_mode_dtext_wtype").ToString();
        s.man_qa_stext_default_ver = num("man_qa_stext_default_ver");
        s.build_bquest_ver_time = num("build_bquest_ver_time");
        s.build_quest_free_time = num("build_quest_free_time");
        s.general_icon_good_num = num("general_icon_good_num");
        s.general_icon_bad_num = num("general_icon_bad_num");
        s.general_icon_build_bad_num = num("general_icon_build_bad_num");
        s.general_stext_good_num = num("general_stext_good_num");
        s.general_stext_bad_num = num("general_stext_bad_num");
        s.general_stext_build_good_num = num("general_stext_build_good_num");
        s.general_stext_build_bad_num = num("general_stext_build_bad_num");
        s.def_edip_dtext_time_max = num("def_edip_dtext_time_max");
        s.def_edip_dtext_time_min = num("def_edip_dtext_time_min");
        s.def_edip_dtext_len_max = num("def_edip_dtext_len_max");
    }
    Lua::StackValue swin = GameScript.GetGlobal("m_man_swin");
    if (!swin.IsTable()) return;
    s.swin_max_sizes = swin.GetField("swin_max_sizes").ToInt();
    // A size below 1 in the table is raised to 1 with a warning, so 0 or -2 both end as 1.
    if (s.swin_max_sizes < 1) {
        LogFormat(LOG_WARNING, "city_map", __LINE__,
                  boost::format("m_man_swin: swin_max_sizes is %1%; balloons take size 1") % s.swin_max_sizes);
        s.swin_max_sizes = 1;
    }
}

}  // namespace

bool CityMapModule::Load() {
    LoadResourceGroup(kCityGroup);
    interactive = true;
    layer19_pool.Reset(19);
    layer20_pool.Reset(20);
    ReadSettings(settings);
    shown_icon_count = 0;
    // While the men load, CanShowManIcon compares 0 with 0 and says no. ApplyGeneralStatus sets
    // the limit further down.
    icon_limit = 0;
    hover_taken = false;
    CityWater.Load();
    CityBuildings.Load();
    CityMen.Load();
    CityGuide.Load();
    CityOlive.Load();
    CityCrash.Init();
    CityTreasures.Load();
    // Comes after the men because it hands a mood to each live one.
    ApplyGeneralStatus("default");
    pending_save_point = false;
    // Cleared after the objects have loaded, so a call they queued while loading is dropped too.
    delayed_calls.Clear();
    LoadAmbience();
    loaded = true;
    return true;
}

// The men are only refreshed: live and slots are worked out again, but they keep their places and
// choose no quest. Buildings go first because the men's conditions ask for their state.
void CityMapModule::Reset() {
    scene_pool.Clear();
    layer19_pool.Clear();
    CityBuildings.ReloadAll();
    CityMen.RefreshAll();
    CityGuide.Reset();
    CityOlive.Reset();
    CityCrash.Clear();
    CityTreasures.Reset();
    delayed_calls.Clear();
    pending_save_point = false;
}

// Goes further than Reset: layer 20 is emptied too, and each man gets a new place in his start
// area and a new choice of quest.
void CityMapModule::Restart() {
    scene_pool.Clear();
    layer19_pool.Clear();
    layer20_pool.Clear();
    CityBuildings.RefreshAll();
    CityMen.ResetAll();
    CityGuide.Restart();
    CityOlive.RefreshLook();
    CityCrash.Reset();
    CityTreasures.Init();
    delayed_calls.Clear();
    pending_save_point = false;
}

// There is room for one save point. A second call before the wait is over replaces the name, and
// only the later one is applied.
void CityMapModule::ArmPendingSavePoint(const std::string& name) {
    pending_save_point = true;
    pending_save_point_wait.Start(kPendingSavePointMs);
    pending_save_point_name = name;
}

void CityMapModule::Input() {
    // Both claims last for one Input and must be cleared before the first object sees the mouse.
    hover_taken = false;
    click_taken = false;
    if (interactive) {
        CityTreasures.Input();
        CityGuide.Input();
        CityMen.Input();
    }
    // The olive stands between two tests of interactive because it gets its input even when
    // interaction is off, yet keeps its turn before the buildings.
    CityOlive.Input();
    if (interactive) {
        CityBuildings.Input();
        // Must follow all the Input calls: only a click that none of them claimed closes the men's
        // balloons.
        if (!click_taken && KeyClick.WasReleased()) CityMen.CloseBalloonsExcept("");
    }
}

void CityMapModule::Update() {
    CityMen.Update();
    CityGuide.Update();
    CloseBalloonsUnderLaterPanels();
    CityBuildings.UpdateEvents();
    CityCrash.Update();
    // Counted after the men's update; CanShowManIcon works with this number until the next Update.
    shown_icon_count = CityMen.CountShownIcons();
    delayed_calls.Update(-1.0f);
    // The wait is advanced only while a save point is armed, since the flag is tested first.
    if (pending_save_point && pending_save_point_wait.Update()) {
        pending_save_point = false;
        // The flag is cleared and the name copied before the call, so a save point that arms
        // another one keeps that new request and does not change the string in use.
        const std::string name = pending_save_point_name;
        ApplySavePoint(name);
        // Automatic events and ambience are skipped for this one frame.
        return;
    }
    UpdateAutoEvents();
    UpdateAmbience();
}

void CityMapModule::Render() {
    CityWater.Render();
    CityMen.Render();
    CityGuide.Render();
    CityBuildings.Render();
    CityOlive.Render();
    CityTreasures.Render();
    // Draws what has been queued so far, so the disasters, cover texts and pools below come on top
    // of it.
    SceneDrawQueue.Flush();
    CityCrash.Render();
    if (interactive) {
        CityMen.RenderCoverTexts();
        CityBuildings.RenderCoverTexts();
        CityGuide.RenderCoverText();
        CityOlive.RenderCoverText();
    }
    scene_pool.Render();
    layer19_pool.Render();
    layer20_pool.Render();
    // What the townsfolk and the guide say is read over everything else of
    // the city: labels, sparkles and building effects.
    CityMen.RenderBalloons();
    CityGuide.RenderBalloon();
}

}  // namespace game
