/*
 * Brings the game from an opened engine to its first screen, and saves the players at the end. The
 * scripts may run early through RunGameScriptsAhead; StartGame then loads the data, reading
 * settings out of those scripts, and goes on to the trophies, the players, the cursor and the
 * volumes before it opens the intro. Later steps rest on earlier ones: the settings decide whether
 * the play log is on, and the loaded options give the cursor and the volumes. Broken data leaves
 * by Lua::Error, and the started flag then keeps SaveGameAtExit from writing anything.
 */
#include "game/app/start_game.h"

#include <boost/format.hpp>

#include "engine/tern_cursor.h"
#include "engine/tern_log.h"
#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_random.h"
#include "engine/tern_sound.h"
#include "game/city/map_loading.h"
#include "game/interface/tip_queue.h"
#include "game/profiles/game_options.h"
#include "game/profiles/game_scripts.h"
#include "game/profiles/gameplay_log.h"
#include "game/profiles/new_player.h"
#include "game/profiles/player_profile.h"
#include "game/profiles/profile_file.h"
#include "game/profiles/profile_list.h"
#include "game/profiles/storage_notices.h"
#include "game/profiles/trophy_book.h"
#include "game/screens/a13_intro.h"
#include "game/screens/a21_storage_notice.h"
#include "game/shell/bomb_node.h"
#include "game/shell/border_nodes.h"
#include "game/shell/cover_node.h"
#include "game/shell/cover_text.h"
#include "game/shell/game_events.h"
#include "game/shell/hit_shapes.h"
#include "game/shell/cursor_name.h"
#include "game/shell/key_sets.h"
#include "game/shell/screen_table.h"
#include "game/shell/tick.h"
#include "game/shell/transitions.h"
#include "platform/os.h"

namespace game {

using namespace tern_engine;

namespace {

// Becomes true only near the end of StartGame. A Lua::Error on the way leaves it false, so
// half-loaded players are not written over the saved ones at exit.
bool g_started = false;
// Tells LoadGameData that the scripts have already run, so that they do not run twice in one
// start.
bool g_scripts_run_ahead = false;
// Names the missing table for the error box in RunGame. While it is empty, the box shows Lua's
// last error context instead.
std::string g_problem;

// Pads to two digits for the clock: 7 gives "07" and 12 gives "12".
std::string TwoDigits(int v) { return (boost::format(v < 10 ? "0%1%" : "%1%") % v).str(); }

// A table the game cannot start without. When it is missing the read below
// raises Lua::Error; the Critical line says which table it was.
Lua::StackValue RequiredTable(Lua::State& state, const std::string& name, const char* script) {
    Lua::StackValue table = state.GetGlobal(name);
    if (!table.IsTable()) {
        g_problem = (boost::format("the table [%1%] is missing from %2%") % name % script).str();
        Log(LOG_CRITICAL, "start_game", __LINE__, g_problem);
    }
    return table;
}

// The folder of the map scripts comes from the engine's own Lua state, so that state must already
// hold dir_gamedata.
void RunScripts() {
    const std::string dir_gamedata = Lua::GetEngineState()->GetGlobal("dir_gamedata").ToString();
    GameScript.DoFile("tern_game.lua");
    for (int i = 0; i < kMapScriptCount; ++i) {
        MapScripts[i].DoFile(dir_gamedata + "\\m_map\\" + kMapScriptNames[i] + ".lua");
    }
}

// Both ways to the scripts, the early run and LoadGameData's own, come through here, so a script
// added here is covered by both.
void RunOwnScripts() {
    LoadIntersects();
    LoadCoverTexts();
    LoadCoverNodes();
    RunScripts();
}

// Copies what the game needs from the Lua tables into plain globals, so the scripts must have run
// before.
void ReadSettings() {
    CastleMaxUpgrades = RequiredTable(GameScript, "a26_castle", "tern_game.lua")["max_upgrades"].ToInt();
    // The profile keeps 50 castle slots.
    if (CastleMaxUpgrades < 0 || CastleMaxUpgrades > kCastleParts) {
        // With 50 slots, a setting of 60 is kept at 50 and one of -1 at 0.
        const int kept = CastleMaxUpgrades < 0 ? 0 : kCastleParts;
        Log(LOG_WARNING, "start_game", __LINE__,
            (boost::format("a26_castle.max_upgrades %1% is kept at %2%") % CastleMaxUpgrades % kept).str());
        // Assigned after the log line, which still has to show the value from the script.
        CastleMaxUpgrades = kept;
    }
    Lua::StackValue debug = RequiredTable(GameScript, "debug", "tern_game.lua");
    DebugSwitches.is_gamelog = debug["is_gamelog"].ToBool();
    DebugSwitches.is_bonus_level_collapse = debug["is_bonus_level_collapse"].ToBool();
    DebugSwitches.is_collapse_coins = debug["is_collapse_coins"].ToBool();
    DebugSwitches.is_task_prize = debug["is_task_prize"].ToBool();
    DebugSwitches.is_cheats = debug["is_cheats"].ToBool();
    DebugSwitches.is_dbg_timer = debug["is_dbg_timer"].ToBool();
    DebugSwitches.is_show_fps = debug["is_show_fps"].ToBool();

    Lua::StackValue format = RequiredTable(*Lua::GetEngineState(), "texts_format", "tern_engine.lua");
    // Lua counts these lists from 1 and the arrays here count from 0, so entry 1 goes to index 0.
    TextsFormat.nums_rule_1[0] = format["nums_rule_1"][1].ToInt();
    TextsFormat.nums_rule_1[1] = format["nums_rule_1"][2].ToInt();
    TextsFormat.nums_rule_2 = format["nums_rule_2"][1].ToInt();

    // Chapters are numbered from 1 in the script: chapter_1 fills ChapterLevelCounts[0]. A missing
    // chapter table stops the start like any other required table.
    for (int c = 1; c <= kChapterCount; ++c) {
        const std::string name = (boost::format("chapter_%1%") % c).str();
        Lua::StackValue levels = RequiredTable(GameScript, name, "tern_game.lua")["levels_levels"];
        ChapterLevelCounts[c - 1].num_levels_basic = levels["num_levels_basic"].ToInt();
        ChapterLevelCounts[c - 1].num_levels_reserve = levels["num_levels_reserve"].ToInt();
        ChapterLevelCounts[c - 1].num_levels_extra = levels["num_levels_extra"].ToInt();
    }
}

// Needs ReadSettings first, since is_gamelog switches the play log. The default options are set
// before LoadOptions runs, and temporary profiles are removed before active_num is tested, so the
// test sees the list as it stands after the removal.
void LoadPlayers() {
    ForgetStorageNotices();
    SetProfileGameScript(&GameScript);
    SetGameplayLogOn(DebugSwitches.is_gamelog);
    SetDefaultOptions();
    LoadOptions();
    LoadProfiles();
    RemoveTemporaryProfiles();
    // The temporary player plays until a name is typed.
    if (ProfileList.active_num < 0) MakeTemporaryPlayerAtStartup();
}

void SetCursor() {
    SetSystemCursor(GameOptions.is_cursor_system, true, kArrowCursorId);
    PushCursor("cursor_menu");
    // Both names are set to the cursor just pushed, so the first frame does not push the same one
    // again.
    CursorWanted = CursorShown = "cursor_menu";
}

}  // namespace

// Month 3, day 5, weekday 2 and the time 9:04:07 give "March 5 Tuesday 09:04:07" after the year.
// Months count from 1 and weekdays from 0 for Sunday; a value out of range leaves its name empty
// instead of reading past the array.
std::string FormatStartLine(int year, int month, int day, int weekday, int hour, int minute, int second) {
    static const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                          "July",    "August",   "September", "October", "November", "December"};
    static const char* const kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    const char* month_name = month >= 1 && month <= 12 ? kMonths[month - 1] : "";
    const char* day_name = weekday >= 0 && weekday <= 6 ? kDays[weekday] : "";
    return "\n\n\nSTART GAME ( " + (boost::format("%1%") % year).str() + " " + month_name + " " +
           (boost::format("%1%") % day).str() + " " + day_name + " " + TwoDigits(hour) + ":" + TwoDigits(minute) +
           ":" + TwoDigits(second) + " )\n\n";
}

void LoadGameData() {
    g_problem.clear();
    NodeFactory::Instance().Register(kBombNodeType, CreateBombNode);
    ResetScreens();
    ResetTick();
    if (!g_scripts_run_ahead) RunOwnScripts();
    // Cleared after one use, so a further LoadGameData in the same process runs the scripts
    // afresh.
    g_scripts_run_ahead = false;
    ReadSettings();
    BindKeys();
    TipQueue.LoadSettings();
    LoadBorderNodes();
    ForgetPlaces();
    TellGuiPlaces();
}

void RunGameScriptsAhead() {
    RunOwnScripts();
    // Set only once all scripts have run; an error thrown on the way leaves it as it was.
    g_scripts_run_ahead = true;
}

// RunGame calls this after SaveGameAtExit, because the profiles hold a pointer to GameScript from
// LoadPlayers, and before the engine shuts down.
void CloseGameScripts() {
    GameScript.Close();
    for (Lua::State& script : MapScripts) script.Close();
    IntersectScript.Close();
    CoverNodeScript.Close();
    CoverTextScript.Close();
}

// Returns true whenever it returns at all; broken data leaves it by Lua::Error, which RunGame
// catches.
bool StartGame() {
    MapLoadingProgress = 0;
    g_started = false;
    SeedRandom(0);
    SetSoundTuning(1500, 1500, true);
    LoadGameData();
    TrophyBook.Load();
    LoadPlayers();
    SetCursor();
    SetGroupVolume(0, GameOptions.sound_volume);
    SetGroupVolume(1, GameOptions.music_volume);
    ResetTransition();
    const platform::LocalTime t = platform::GetLocalTime();
    // Written only after LoadPlayers, which switches the play log on or off.
    WriteGameplayLog(FormatStartLine(t.year, t.month, t.day, t.weekday, t.hour, t.minute, t.second));
    // Set before the event is told and the intro opened, so code reached from either already finds
    // GameStarted() true.
    g_started = true;
    TellEvent(Event::kStarted);
    A13_Open();
    return true;
}

bool GameStarted() { return g_started; }
const std::string& StartGameProblem() { return g_problem; }

bool SaveGameAtExit() {
    // A game that never started has nothing to save, which does not count as a failed save.
    if (!g_started) return true;
    RemoveTemporaryProfiles(true);
    bool saved = SaveOptions();
    // The save call stands left of &&, so it runs even when an earlier one failed. If the options
    // cannot be written, the list and the profile are still tried, and the result is false.
    saved = SaveProfileList() && saved;
    saved = SaveProfile() && saved;
    // The game's own windows show no more: a failure the player has not
    // been told of this session is told in the system's message box.
    StorageNotice notice;
    // The notice is taken only when an untold failure exists, and the box is shown only when
    // TakeStorageNotice has filled it.
    if (SaveFailureUntold() && TakeStorageNotice(&notice)) {
        platform::ShowErrorBox(StorageNoticeText(notice), StorageNoticeTitle(notice));
    }
    return saved;
}

}  // namespace game
