/*
 * Checks a loaded player record field by field and puts values out of range right in place. Each
 * correction goes through ProfileRanges, which logs it and sets the flag that Changed() reports to
 * the caller. Some limits come from the Lua scripts; while those are not loaded, the checks that
 * need them fall back to fixed limits or are left out. The chapter is bounded before the level,
 * and the level before the save point, because each later check relies on the earlier result.
 */
#include "game/profiles/profile_ranges.h"

#include <algorithm>
#include <climits>

#include <boost/format.hpp>

#include "engine/tern_log.h"
#include "engine/tern_lua.h"
#include "game/profiles/level_position.h"
#include "game/profiles/new_player.h"
#include "game/profiles/save_point_name.h"
#include "game/profiles/trophy_book.h"

namespace game {

using namespace tern_engine;

namespace {

const int kTopTrophyLevel = 2;
const int kVolumeTop = 100;
const int kTopDifficulty = 2;  // the timer's bonus time score has three columns
// Variants count from 0, so the highest is one below their number.
const int kTopVariant = kRestoreVariants - 1;

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Keys in warnings count from 1 as the Lua file does: index 0 of "trophy" is shown as "trophy[1]".
std::string Indexed(const char* key, size_t i) { return std::string(key) + "[" + std::to_string(i + 1) + "]"; }

// Bounds each entry by itself, so one bad entry leaves its neighbours alone. The key may already
// carry an index: "map_treasure[2]" gives warnings such as "map_treasure[2][1]".
template <size_t N>
void BoundAll(ProfileRanges& ranges, const char* key, std::array<int, N>& values, int low, int high) {
    for (size_t i = 0; i < N; ++i) values[i] = ranges.Bounded(Indexed(key, i), values[i], low, high);
}

// Totals and counts of things: never below 0.
void Count(ProfileRanges& ranges, const char* key, int& value) { value = ranges.Bounded(key, value, 0, INT_MAX); }

// The castle holds at most a26_castle.max_upgrades upgrades of the game
// script, and never more than the record's fifty parts.
int TopCastleUpgrade() {
    Lua::State* script = ProfileGameScript();
    if (!script) return kCastleParts;
    const Lua::StackValue castle = script->GetGlobal("a26_castle");
    if (!castle.IsTable() || !castle.GetField("max_upgrades").IsNumber()) return kCastleParts;
    // The result always lies in 0..kCastleParts: with fifty parts, a script value of 60 gives 50
    // and -3 gives 0. It serves as the upper bound for Bounded, which needs a top no lower than
    // its bottom of 0.
    return std::max(0, std::min(castle.GetField("max_upgrades").ToInt(), kCastleParts));
}

// A castle part is a table of a26_castle with its nodes; an empty name is
// no part. Not checked without the game script's a26_castle.
void KeepCastlePartsInRange(PlayerProfile& p, ProfileRanges& ranges) {
    Lua::State* script = ProfileGameScript();
    if (!script) return;
    const Lua::StackValue castle = script->GetGlobal("a26_castle");
    if (!castle.IsTable()) return;
    for (size_t i = 0; i < p.castle_name.size(); ++i) {
        std::string& name = p.castle_name[i];
        if (name.empty()) continue;
        const Lua::StackValue part = castle.GetField(name);
        // Only the name is cleared; the entry stays, so the parts after it keep their indexes.
        if (!part.IsTable() || !part.GetField("nodes_big").IsTable()) ranges.Replace(Indexed("castle_name", i), name, "");
    }
}

// The level position against the chapter's level lists of the game script;
// a level counter below 0 starts the chapter again.
void KeepLevelInRange(PlayerProfile& p, ProfileRanges& ranges) {
    // This comes first because the chapter picks the level lists below and goes into the level and
    // save point names.
    p.chapter = ranges.Bounded("chapter", p.chapter, 0, kChapterCount - 1);
    // One below the top, so that the next win and the level shown as
    // level_common + 1 stay numbers.
    p.level_common = ranges.Bounded("level_common", p.level_common, 0, INT_MAX - 1);
    Lua::State* script = ProfileGameScript();
    if (script && ChapterLevels(*script, p.chapter).IsTable()) {
        // Settling works on a copy, so the record still holds the old values when the warnings are
        // written. Only the level's group and number are taken over from the copy.
        PlayerProfile settled = p;
        if (SettleLevelPosition(*script, settled)) {
            if (settled.level_type != p.level_type) ranges.Replace("level_type", p.level_type, settled.level_type);
            if (settled.level_num != p.level_num) ranges.Replace("level_num", p.level_num, settled.level_num);
        }
        return;
    }
    // Without the lists only the group's name and a start at 0 are known.
    if (!IsLevelGroup(p.level_type)) {
        std::string group;
        int num = 0;
        // Group and number are worked out again from the chapter and level_common, both bounded
        // above, so a damaged group name does not cost the player their place.
        LevelPositionFromIndex(p.chapter, p.level_common, group, num);
        ranges.Replace("level_type", p.level_type, group);
        if (num != p.level_num) ranges.Replace("level_num", p.level_num, num);
    }
    // The same room for adding one is left here as for level_common.
    p.level_num = ranges.Bounded("level_num", p.level_num, 0, INT_MAX - 1);
}

// A save point of the city-map script; the current level's own, else
// "default". Not checked while the script is not loaded (no "default").
void KeepSavePointInRange(PlayerProfile& p, ProfileRanges& ranges) {
    if (p.save_point.empty() || IsSavePoint(p.save_point) || !IsSavePoint("default")) return;
    // The name is built from the chapter, group and number, so KeepLevelInRange must have run
    // before. A group without a save point gives an empty name, which IsSavePoint refuses, and
    // "default" is taken.
    const std::string own = SavePointNameOf(p);
    ranges.Replace("save_point", p.save_point, IsSavePoint(own) ? own : "default");
}

// Only trophies 0..11 wait, each once, at most ten.
void KeepTrophyQueueInRange(StoredTrophyQueue& queue, ProfileRanges& ranges) {
    // A count of 3 with the entries 4, 4, 15 ends as the single entry 4 and a count of 1, with
    // warnings for the second and third entries and for the count. A count of 5 with two good
    // entries becomes 2.
    queue.count = ranges.Bounded("trophy_agent_order_num", queue.count, 0, TrophyBookModule::kMaxPending);
    // Entries past the count are cut off without a warning. The count is already bounded, so the
    // new size cannot be negative.
    if (static_cast<int>(queue.kinds.size()) > queue.count) queue.kinds.resize(queue.count);
    std::vector<int> kept;
    for (size_t i = 0; i < queue.kinds.size(); ++i) {
        const int kind = queue.kinds[i];
        const bool trophy = kind >= 0 && kind < kAwardableTrophyKinds;
        // The first of several equal entries stays, and the order of the kept ones does not
        // change.
        if (trophy && std::find(kept.begin(), kept.end(), kind) == kept.end()) {
            kept.push_back(kind);
        } else {
            ranges.Drop(Indexed("trophy_agent_order", i), kind);
        }
    }
    queue.kinds = kept;
    if (queue.count != static_cast<int>(kept.size())) {
        ranges.Replace("trophy_agent_order_num", queue.count, static_cast<int>(kept.size()));
    }
}

}  // namespace

// Both bounds are allowed values; 140 against 0..100 gives 100. The result is only returned, so
// the caller must store it, whereas Replace writes to the field itself.
int ProfileRanges::Bounded(const std::string& key, int value, int low, int high) {
    if (value >= low && value <= high) return value;
    const int sound = value < low ? low : high;
    Warn(key, std::to_string(value), std::to_string(sound));
    return sound;
}

// The warning is written before the assignment because it shows the old value.
void ProfileRanges::Replace(const std::string& key, std::string& value, const std::string& sound) {
    Warn(key, Quoted(value), Quoted(sound));
    value = sound;
}

void ProfileRanges::Replace(const std::string& key, int& value, int sound) {
    Warn(key, std::to_string(value), std::to_string(sound));
    value = sound;
}

// Removes nothing itself: the caller leaves the entry out of its own list.
void ProfileRanges::Drop(const std::string& key, int value) {
    Warn(key, std::to_string(value), "nothing (the entry is dropped)");
}

// Each kind of correction passes through here, so setting the flag in this one place is enough for
// Changed(). A dif of 7 is logged as "dif = 7 is out of range; 2 is used" after the file name.
void ProfileRanges::Warn(const std::string& key, const std::string& from, const std::string& to) {
    changed_ = true;
    LogFormat(LOG_WARNING, "profile_ranges", __LINE__,
              boost::format("%1%: %2% = %3% is out of range; %4% is used") % file_ % key % from % to);
}

void KeepProfileInRange(PlayerProfile& p, GameOptionsRecord& options, StoredTrophyQueue& queue,
                        ProfileRanges& ranges) {
    p.dif = ranges.Bounded("dif", p.dif, 0, kTopDifficulty);
    Count(ranges, "score", p.score);
    Count(ranges, "gold", p.gold);
    Count(ranges, "gold_draw", p.gold_draw);
    p.castle_upgrade = ranges.Bounded("castle_upgrade", p.castle_upgrade, 0, TopCastleUpgrade());
    KeepCastlePartsInRange(p, ranges);
    Count(ranges, "castle_coins", p.castle_coins);
    Count(ranges, "castle_coins_draw", p.castle_coins_draw);
    BoundAll(ranges, "extra_levels", p.extra_levels, 0, 2);
    Count(ranges, "extra_num", p.extra_num);
    p.mainmenu_castle_tip = ranges.Bounded("mainmenu_castle_tip", p.mainmenu_castle_tip, 0, 2);
    // Unlike the counts around it, a trophy may be -1, one below level 0.
    BoundAll(ranges, "trophy", p.trophy, -1, kTopTrophyLevel);
    Count(ranges, "skips", p.skips);
    for (size_t i = 0; i < p.build_need_res_gold.size(); ++i) {
        // The temporary string behind c_str() lives until the call returns, so BoundAll may use
        // the pointer but must not keep it.
        BoundAll(ranges, Indexed("build_need_res_gold", i).c_str(), p.build_need_res_gold[i], 0, INT_MAX);
    }
    BoundAll(ranges, "build_variant", p.build_variant, 0, kTopVariant);
    KeepLevelInRange(p, ranges);
    p.olive = ranges.Bounded("olive", p.olive, 0, kTopOliveLevel);
    // An empty name is valid and passes without a warning; an unknown picture is cleared, as there
    // is no nearest name.
    if (!p.run_minigame.empty() && !IsPictureName(p.run_minigame)) ranges.Replace("run_minigame", p.run_minigame, "");
    // Must stay after KeepLevelInRange, whose settled level supplies the replacement name.
    KeepSavePointInRange(p, ranges);
    options.sound_volume = ranges.Bounded("options_sound_volume", options.sound_volume, 0, kVolumeTop);
    options.music_volume = ranges.Bounded("options_music_volume", options.music_volume, 0, kVolumeTop);
    // Pairs each file key with a pointer to its field, so the loop below corrects the record
    // itself. A further statistic needs its line here to be held at 0 or above.
    const std::pair<const char*, int*> totals[] = {
        {"stat_monoliths", &p.stat_monoliths},
        {"stat_gems", &p.stat_gems},
        {"stat_tiles", &p.stat_tiles},
        {"stat_phoenix", &p.stat_phoenix},
        {"stat_coins", &p.stat_coins},
        {"stat_chips", &p.stat_chips},
        {"stat_heroes", &p.stat_heroes},
        {"stat_bonuslevel_chests", &p.stat_bonuslevel_chests},
        {"stat_rank_hero", &p.stat_rank_hero},
        {"stat_no_zeus", &p.stat_no_zeus},
        {"stat_minigames", &p.stat_minigames},
        {"stat_builds", &p.stat_builds},
        {"stat_mtreasure", &p.stat_mtreasure},
        {"stat_heroopen", &p.stat_heroopen},
        {"stat_castle", &p.stat_castle},
        {"stat_puzzle_completed", &p.stat_puzzle_completed},
        {"stat_level_halftime", &p.stat_level_halftime},
        {"stat_chains", &p.stat_chains},
        {"stat_max_chain", &p.stat_max_chain},
        {"stat_max_combo", &p.stat_max_combo},
        {"stat_gold", &p.stat_gold},
        {"stat_playtime", &p.stat_playtime},
        {"stat_chests", &p.stat_chests},
        {"stat_rank_hero_contract", &p.stat_rank_hero_contract},
        {"stat_zeus_help", &p.stat_zeus_help},
        {"stat_zeus_nohelplevel_contract", &p.stat_zeus_nohelplevel_contract},
        {"stat_build_contract", &p.stat_build_contract},
    };
    for (const auto& total : totals) Count(ranges, total.first, *total.second);
    KeepTrophyQueueInRange(queue, ranges);
    for (size_t c = 0; c < p.map_treasure.size(); ++c) {
        BoundAll(ranges, Indexed("map_treasure", c).c_str(), p.map_treasure[c], 0, 1);
    }
    // A 0 or 1 kept as an int: 3 becomes 1 and -1 becomes 0.
    p.supertime = ranges.Bounded("supertime", p.supertime, 0, 1);
    Count(ranges, "play_lap", p.play_lap);
}

}  // namespace game
