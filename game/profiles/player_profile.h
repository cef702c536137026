// The record of one player's progress. CurrentProfile always holds the
// active player; most of the game reads and writes its fields directly.
//
// The profiles folder is the lowest floor of the game: the player files
// and records (profiles, options, the play log, save-point names, the game
// scripts and what start-up reads from them, the trophy book and its
// queue, the help pages met). It uses the engine only.
#pragma once

#include <array>
#include <string>

namespace game {

const int kCastleParts = 50;
const int kHeroLevels = 30;
const int kTrophyKinds = 12;
const int kTipFlags = 68;  // 67 tips and one spare flag that is only kept
const int kHelpPageFlags = 31;
const int kBuildings = 36;
const int kRestoreVariants = 3;
const int kChapterCount = 8;
const int kLastChapter = kChapterCount - 1;  // counted from 0: its story ends in a hidden-object scene, with no shop
const int kTreasuresPerChapter = 20;
const int kHeroes = 8;
const int kAthena = 7;  // the hero every new player starts with

struct PlayerProfile {
    int uin = 0;
    bool is_play = false;
    int dif = 0;
    bool is_time = false;
    bool is_city_tree = false;
    int score = 0;
    int gold = 0;
    int gold_draw = 0;
    int castle_upgrade = 0;
    std::array<std::string, kCastleParts> castle_name;  // in upgrade order; empty: no part
    int castle_coins = 0;
    int castle_coins_draw = 0;
    std::array<int, kHeroLevels> extra_levels{};  // 0 locked, 1 open, 2 won
    std::array<int, kTrophyKinds> trophy{};       // -1 none, 0..2 stars
    bool is_show_tips = false;
    std::array<bool, kTipFlags> is_tip{};  // the tip may still be shown
    bool is_msg = false;
    std::string msg_name;
    std::array<bool, kHelpPageFlags> is_gamehelp{};
    int skips = 0;
    bool is_game_ending = false;
    bool is_game_win = false;
    std::array<bool, kBuildings> is_map_build{};
    std::array<std::array<int, kRestoreVariants>, kBuildings> build_need_res_gold{};
    std::array<int, kBuildings> build_variant{};
    int mainmenu_castle_tip = 0;
    int chapter = 0;
    int level_common = 0;
    std::string level_type;
    int level_num = 0;
    int olive = 0;
    std::string run_minigame;
    std::string save_point;
    bool is_extra_first_time = false;
    bool is_extra_start_time = false;
    int extra_num = 0;
    std::array<std::array<int, kTreasuresPerChapter>, kChapterCount> map_treasure{};
    std::array<bool, kHeroes> is_hero_open{};
    int supertime = 0;

    // Lifetime totals.
    int stat_chains = 0;
    int stat_max_chain = 0;
    int stat_max_combo = 0;
    int stat_gold = 0;
    int stat_playtime = 0;  // milliseconds
    int stat_chests = 0;
    int stat_rank_hero_contract = 0;
    int stat_zeus_help = 0;
    int stat_zeus_nohelplevel_contract = 0;
    int stat_build_contract = 0;
    int stat_monoliths = 0;
    int stat_gems = 0;
    int stat_tiles = 0;
    int stat_phoenix = 0;
    int stat_coins = 0;
    int stat_chips = 0;
    int stat_heroes = 0;
    int stat_bonuslevel_chests = 0;
    int stat_rank_hero = 0;
    int stat_no_zeus = 0;
    int stat_minigames = 0;
    int stat_builds = 0;
    int stat_mtreasure = 0;
    int stat_heroopen = 0;
    int stat_castle = 0;
    int stat_puzzle_completed = 0;
    int stat_level_halftime = 0;

    int play_lap = 0;
};

// The active player.
extern PlayerProfile CurrentProfile;
// The active player's score and gold when the current level began; a failed
// or abandoned level puts them back.
extern PlayerProfile LevelStartProfile;

// Adds to a lifetime total without passing the int range.
void AddSaturated(int& total, int n);

// The olive tree's top level.
const int kTopOliveLevel = 7;

// The picture game's variants a player may be left in: "p_crash_1" to
// "p_crash_8".
const int kPictureCount = 8;
// The picture numbered n, 1 to kPictureCount.
std::string PictureName(int n);
bool IsPictureName(const std::string& name);

}  // namespace game
