/*
 * Fills a player record with the values a new game or a new lap begins with, some of them read
 * from the game script, and looks after the player who plays until a name is typed. InitProfile
 * and ResetProfile work on CurrentProfile through FillStartValues, which can also be given another
 * record. The start-up and clean-up functions change ProfileList first and then reset, load or
 * save, since loading and saving find the player's file through the active slot.
 */
#include "game/profiles/new_player.h"

#include <vector>

#include "engine/tern_log.h"
#include "engine/tern_lua.h"
#include "game/profiles/help_pages.h"
#include "game/profiles/player_files.h"
#include "game/profiles/player_profile.h"
#include "game/profiles/profile_file.h"
#include "game/profiles/profile_list.h"
#include "game/profiles/save_point_name.h"
#include "game/profiles/trophy_book.h"

namespace game {

using namespace tern_engine;

const char kTemporaryPlayerName[] = "f2483298";

namespace {

// Only the pointer is kept, and FillStartValues reads through it on each call, so the script must
// outlive those calls.
Lua::State* g_game_script = nullptr;

struct StartTuning {
    int init_gold = 0;
    int init_skips = 0;
    std::vector<std::string> open_pages;  // help pages met from the start
};

// A missing m_common is logged, while a missing a44_gamehelp or open_pages just leaves the list of
// pages empty.
StartTuning ReadStartTuning() {
    StartTuning tuning;
    if (!g_game_script) return tuning;
    const Lua::StackValue common = g_game_script->GetGlobal("m_common");
    if (common.IsTable()) {
        tuning.init_gold = common["init_gold"].ToInt();
        tuning.init_skips = common["init_skips"].ToInt();
    } else {
        Log(LOG_WARNING, "new_player", __LINE__, "the game script has no table m_common: a new player starts with nothing");
    }
    const Lua::StackValue help = g_game_script->GetGlobal("a44_gamehelp");
    if (help.IsTable()) {
        const Lua::StackValue pages = help["open_pages"];
        if (pages.IsTable()) {
            for (int i = 1; i <= pages.Length(); ++i) tuning.open_pages.push_back(pages[i].ToString());
        }
    }
    return tuning;
}

int FirstFreeSlot() {
    for (int i = 0; i < kPlayerSlots; ++i) {
        if (!ProfileList.is_live[i]) return i;
    }
    return -1;
}

}  // namespace

bool IsTemporaryPlayerName(const std::string& name) { return name == kTemporaryPlayerName; }

void (*ClearMapDanger)() = nullptr;

void SetProfileGameScript(Lua::State* script) { g_game_script = script; }
Lua::State* ProfileGameScript() { return g_game_script; }

// The danger state and the trophy queue live outside the record, so they are cleared here and not
// in FillStartValues, which LoadProfile runs on a local copy.
void InitProfile(bool full) {
    if (ClearMapDanger) ClearMapDanger();
    TrophyBook.ClearPending();
    FillStartValues(CurrentProfile, full);
}

void FillStartValues(PlayerProfile& p, bool full) {
    const StartTuning tuning = ReadStartTuning();

    p.is_play = false;
    p.dif = 1;
    p.is_time = true;
    p.is_city_tree = false;
    p.score = 0;
    p.gold = tuning.init_gold;
    p.gold_draw = p.gold;
    p.is_tip.fill(true);
    p.is_msg = false;
    p.msg_name.clear();
    p.skips = tuning.init_skips;
    p.is_map_build.fill(false);
    p.is_game_ending = false;
    p.is_game_win = false;
    for (auto& gold : p.build_need_res_gold) gold.fill(0);
    p.build_variant.fill(0);
    p.chapter = 0;
    p.level_type = "level_basic";
    p.level_common = 0;
    p.level_num = 0;
    p.olive = 0;
    p.run_minigame.clear();
    p.save_point = kNewPlayerSavePoint;
    p.stat_rank_hero_contract = 0;
    p.stat_zeus_nohelplevel_contract = 0;
    for (auto& chapter : p.map_treasure) chapter.fill(0);
    p.supertime = 0;
    // A new lap ends here: a field set above this line is wiped at each lap, one set below it
    // outlasts the lap.
    if (!full) return;

    p.castle_upgrade = 0;
    p.castle_coins = 0;
    p.castle_coins_draw = 0;
    for (std::string& part : p.castle_name) part.clear();
    p.extra_levels.fill(0);
    p.extra_levels[0] = 1;
    p.trophy.fill(-1);
    p.is_gamehelp.fill(false);
    for (const std::string& page : tuning.open_pages) p.is_gamehelp[A44_PageNumber(page)] = true;
    p.is_extra_first_time = true;
    p.is_extra_start_time = true;
    p.extra_num = 0;
    p.mainmenu_castle_tip = 0;
    p.is_show_tips = true;
    p.is_hero_open.fill(false);
    p.is_hero_open[kAthena] = true;
    p.play_lap = 0;
    p.stat_chains = 0;
    p.stat_max_chain = 0;
    p.stat_max_combo = 0;
    p.stat_gold = 0;
    p.stat_playtime = 0;
    p.stat_chests = 0;
    p.stat_zeus_help = 0;
    p.stat_build_contract = 0;
    p.stat_monoliths = 0;
    p.stat_gems = 0;
    p.stat_tiles = 0;
    p.stat_phoenix = 0;
    p.stat_coins = 0;
    p.stat_chips = 0;
    p.stat_heroes = 0;
    p.stat_bonuslevel_chests = 0;
    p.stat_rank_hero = 0;
    p.stat_no_zeus = 0;
    p.stat_minigames = 0;
    p.stat_builds = 0;
    p.stat_mtreasure = 0;
    p.stat_heroopen = 0;
    p.stat_castle = 0;
    p.stat_puzzle_completed = 0;
    p.stat_level_halftime = 0;
}

void ResetProfile() {
    // The number is only looked up; next_uin is raised by the caller, as
    // MakeTemporaryPlayerAtStartup does after saving.
    CurrentProfile.uin = ProfileList.next_uin;
    InitProfile(true);
}

void RemoveTemporaryProfiles(bool at_exit) {
    bool removed = false;
    for (int i = 0; i < kPlayerSlots; ++i) {
        if (ProfileList.is_live[i] && IsTemporaryPlayerName(ProfileList.name[i])) {
            // At exit the slot is known to be unnamed; a temporary player
            // the list on disk still holds at start-up may be one whose
            // name never reached the disk, and their file stays.
            if (at_exit) RemovePlayerFiles(ProfileList.slot[i]);
            // RemovePlayerFiles needs the number, so the slot is cleared after it. The other
            // players keep their places.
            ProfileList.is_live[i] = false;
            ProfileList.name[i].clear();
            ProfileList.slot[i] = 0;
            removed = true;
        }
    }
    const int active = ProfileList.active_num;
    // The upper bound is tested first, so a too large active_num never indexes is_live. A negative
    // one already means no active player and is left.
    if (active >= 0 && (active >= kPlayerSlots || !ProfileList.is_live[active])) {
        ProfileList.active_num = FirstLiveSlot();
    }
    if (removed) {
        // The start values go in first because LoadProfile leaves CurrentProfile as it is when no
        // slot is active.
        ResetProfile();
        LoadProfile();
    }
}

void MakeTemporaryPlayerAtStartup() {
    if (ActiveSlotIndex() >= 0) return;
    const int index = FirstFreeSlot();
    const int number = index < 0 ? -1 : FreeFileNumber();
    // Files on disk hold every free number, and the list knows no player:
    // the files are players the list lost.
    if (number < 0 && FirstLiveSlot() < 0) BringBackLostPlayers({});
    // The number is not asked for again after players came back, so that case ends here too, with
    // the active slot BringBackLostPlayers chose.
    if (number < 0 || index < 0) {
        // Six players and none active (an edited list), or no number whose
        // files are free: play as the first player rather than overwrite
        // anyone's slot or file.
        if (ActiveSlotIndex() < 0) ProfileList.active_num = FirstLiveSlot();
        LoadProfile();
        return;
    }
    ProfileList.slot[index] = number;
    ProfileList.is_live[index] = true;
    ProfileList.name[index] = kTemporaryPlayerName;
    // The slot must be filled and active before SaveProfile, which takes the file name from it:
    // index 2 with number 4 writes profile_4.lua.
    ProfileList.active_num = index;
    ResetProfile();
    SaveProfile();
    // Raised only after ResetProfile has taken the old value; the remainder brings kUinLimit - 1
    // back to 0.
    ProfileList.next_uin = (ProfileList.next_uin + 1) % kUinLimit;
}

}  // namespace game
