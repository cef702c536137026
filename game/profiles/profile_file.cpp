/*
 * Turns a player's record, the sound and cursor options and the waiting trophies into the Lua text
 * of a progress file, and back. Saving formats the globals and writes them under the active slot's
 * file number. Loading reads into local copies, fills values that can't be read from the backup or
 * a new player's start values, brings them into range and only then sets the globals; if anything
 * was mended, the file is saved again. ProfileFileKeys, ReadProfile and FormatProfileFile must
 * agree on the keys, so a new field needs an entry in all three.
 */
#include "game/profiles/profile_file.h"

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

#include "engine/tern_log.h"
#include "engine/tern_lua.h"
#include "engine/tern_lua_writers.h"
#include "game/profiles/map_building_names.h"
#include "game/profiles/new_player.h"
#include "game/profiles/profile_list.h"
#include "game/profiles/profile_ranges.h"
#include "game/profiles/storage_file.h"
#include "game/profiles/storage_notices.h"

namespace game {

using namespace tern_engine;

// MapBuildings walks both arrays with one index, so with different counts it could run past the
// end of the names.
static_assert(kBuildings == kMapBuildingCount, "the profile keeps one entry per city building");

namespace {

// ---- writing ---------------------------------------------------------------

std::string IntLine(const char* key, int value) { return std::string(key) + " = " + std::to_string(value) + ";\n"; }

// Bool scalars are written as numbers, bool array elements as words.
std::string FlagLine(const char* key, bool value) { return IntLine(key, value ? 1 : 0); }

std::string StringLine(const char* key, const std::string& value) {
    return std::string(key) + " = " + QuoteLuaString(value) + ";\n";
}

// Takes arrays and vectors alike, with format turning one item into text. Commas stand only
// between items: 1, 0 and 2 under extra_levels become "extra_levels = { 1,0,2 };".
template <typename Container, typename Format>
std::string ListLine(const char* key, const Container& items, Format format) {
    std::string line = std::string(key) + " = { ";
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0) line += ",";
        line += format(items[i]);
    }
    return line + " };\n";
}

std::string Number(int v) { return std::to_string(v); }
std::string Word(bool v) { return v ? "true" : "false"; }

std::string NeedGoldLine(const PlayerProfile& p) {
    std::string line = "build_need_res_gold = { ";
    for (int i = 0; i < kBuildings; ++i) {
        const auto& gold = p.build_need_res_gold[i];
        if (i > 0) line += ", ";
        // The three amounts are written out by hand and must follow kRestoreVariants, since
        // IntTable reads that many per building. Amounts 0, 150 and 300 give "{0,150,300}".
        line += "{" + Number(gold[0]) + "," + Number(gold[1]) + "," + Number(gold[2]) + "}";
    }
    return line + " };\n";
}

// Every number and every group is followed by a comma.
std::string TreasureLine(const PlayerProfile& p) {
    std::string line = "map_treasure = { ";
    for (const auto& chapter : p.map_treasure) {
        line += "{";
        // Lua allows a comma after a table's last entry, so the last number needs no special case:
        // a chapter ending in 1 and 0 ends as "1,0,}, ".
        for (int found : chapter) line += Number(found) + ",";
        line += "}, ";
    }
    return line + "};\n";
}

// ---- reading ---------------------------------------------------------------

// The keys in the order in which the file holds and the reader reads them.
const std::vector<std::string>& ProfileFileKeys() {
    // Built on the first call and shared after that, by the full read and by the look into the
    // backup. It names trophy_agent_order too, although the file holds that key only while
    // trophies are waiting.
    static const std::vector<std::string> keys = {
        "uin", "is_play", "dif", "is_time", "is_city_tree", "score", "gold", "gold_draw", "castle_upgrade",
        "castle_coins", "castle_coins_draw", "castle_name", "extra_levels", "is_extra_first_time",
        "is_extra_start_time", "extra_num", "mainmenu_castle_tip", "trophy", "is_show_tips", "is_tip", "is_msg",
        "msg_name", "is_gamehelp", "skips", "is_game_ending", "is_game_win", "is_map_build",
        "build_need_res_gold", "build_variant", "chapter", "level_common", "level_type", "level_num", "olive",
        "run_minigame", "save_point", "options_sound_volume", "options_music_volume", "options_is_cursor_system",
        "stat_monoliths", "stat_gems", "stat_tiles", "stat_phoenix", "stat_coins", "stat_chips", "stat_heroes",
        "stat_bonuslevel_chests", "stat_rank_hero", "stat_no_zeus", "stat_minigames", "stat_builds",
        "stat_mtreasure", "stat_heroopen", "stat_castle", "stat_puzzle_completed", "stat_level_halftime",
        "stat_chains", "stat_max_chain", "stat_max_combo", "stat_gold", "stat_playtime", "stat_chests",
        "stat_rank_hero_contract", "stat_zeus_help", "stat_zeus_nohelplevel_contract", "stat_build_contract",
        "trophy_agent_order_num", "trophy_agent_order", "map_treasure", "is_hero_open", "supertime", "play_lap",
    };
    return keys;
}

// The buildings that are scenery: never restored, whatever the file says.
bool IsSceneryBuilding(const std::string& name) {
    static const char* const kScenery[] = {"build_landscape", "build_river", "build_sea",   "build_tree1",
                                           "build_tree2",     "build_tree3", "build_tree4", "build_edip"};
    // The whole name must match. An empty name matches nothing, which is the case for every
    // building until the city map is loaded.
    for (const char* s : kScenery) {
        if (name == s) return true;
    }
    return false;
}

// Reads a progress file's values into a record. A value of the wrong type
// leaves the record's value as it was and is noted by its key, so that it
// can be taken from the backup or left at a new player's; an array the
// file lacks altogether makes the file one of the wrong shape (Lua::Error).
// With `only`, just those keys are read, and a missing array is one more
// value that cannot be read.
class ProfileReader {
public:
    // Neither argument is copied, so both must outlive the reader. With a null set all keys are
    // read.
    explicit ProfileReader(Lua::State& lua, const std::set<std::string>* only = nullptr) : lua_(lua), only_(only) {}

    // StoredInt raises its error before the assignment, so out keeps what it had. Flag and Text
    // work the same way.
    void Int(const char* key, int& out) {
        Take(key, [&] { out = StoredInt(lua_.GetGlobal(key), key); });
    }
    void Flag(const char* key, bool& out) {
        Take(key, [&] { out = StoredFlag(lua_.GetGlobal(key), key); });
    }
    // Texts are held to the length a record's text may have.
    void Text(const char* key, std::string& out) {
        Take(key, [&] { out = StoredText(lua_.GetGlobal(key), key); });
    }

    // The array is built in v and copied over only once all N entries were read. One bad entry
    // keeps the whole old array: if the last of 12 trophies can't be read, the first 11 are not
    // taken either. Flags, Texts and IntTable keep this rule.
    template <size_t N>
    void Ints(const char* key, std::array<int, N>& out) {
        TakeArray(key, [&](const Lua::StackValue& list) {
            std::array<int, N> v;
            for (size_t i = 0; i < N; ++i) v[i] = StoredInt(list.GetIndex(static_cast<int>(i) + 1), key);
            out = v;
        });
    }
    template <size_t N>
    void Flags(const char* key, std::array<bool, N>& out) {
        TakeArray(key, [&](const Lua::StackValue& list) {
            std::array<bool, N> v;
            for (size_t i = 0; i < N; ++i) v[i] = StoredFlag(list.GetIndex(static_cast<int>(i) + 1), key);
            out = v;
        });
    }
    template <size_t N>
    void Texts(const char* key, std::array<std::string, N>& out) {
        TakeArray(key, [&](const Lua::StackValue& list) {
            std::array<std::string, N> v;
            for (size_t i = 0; i < N; ++i) v[i] = StoredText(list.GetIndex(static_cast<int>(i) + 1), key);
            out = v;
        });
    }
    // A bad number in one row drops the whole table, so for map_treasure the finds of all 8
    // chapters go together.
    template <size_t N, size_t M>
    void IntTable(const char* key, std::array<std::array<int, M>, N>& out) {
        TakeArray(key, [&](const Lua::StackValue& rows) {
            std::array<std::array<int, M>, N> v;
            for (size_t i = 0; i < N; ++i) {
                const Lua::StackValue row = rows.GetIndex(static_cast<int>(i) + 1);
                for (size_t k = 0; k < M; ++k) v[i][k] = StoredInt(row.GetIndex(static_cast<int>(k) + 1), key);
            }
            out = v;
        });
    }

    void MapBuildings(std::array<bool, kBuildings>& out) {
        TakeArray("is_map_build", [&](const Lua::StackValue& list) {
            std::array<bool, kBuildings> v;
            for (int i = 0; i < kBuildings; ++i) {
                // The flag is read even for scenery, so an entry of the wrong type still makes the
                // array unreadable. The city map has to be loaded before this, as its names decide
                // which flags are held at false.
                const bool built = StoredFlag(list.GetIndex(i + 1), "is_map_build");
                v[i] = IsSceneryBuilding(MapBuildingNames[i]) ? false : built;
            }
            out = v;
        });
    }

    // The count as written, and no more entries than the queue holds or
    // the list gives; the count and its list are one value.
    void TrophyQueue(StoredTrophyQueue& out) {
        // Take is used and not TakeArray because a file without the list is normal:
        // FormatProfileFile leaves it out when no trophy waits. A bad kind is noted under the
        // count's key, so the repair asks the backup for both together.
        Take("trophy_agent_order_num", [&] {
            StoredTrophyQueue queue;
            queue.count = StoredInt(lua_.GetGlobal("trophy_agent_order_num"), "trophy_agent_order_num");
            // The cap keeps a huge count from reading more than kMaxPending entries; a zero or
            // negative count never touches the list.
            const int wanted = std::min(queue.count, TrophyBookModule::kMaxPending);
            if (wanted > 0) {
                const Lua::StackValue list = lua_.GetGlobal("trophy_agent_order");
                // With a count of 3 and a list of 2, two kinds are read while queue.count stays 3.
                const int n = std::min(wanted, list.Length());
                for (int i = 0; i < n; ++i) {
                    queue.kinds.push_back(StoredInt(list.GetIndex(i + 1), "trophy_agent_order"));
                }
            }
            out = queue;
        });
    }

    // The keys whose values could not be read, in the file's order, each
    // with what was wrong.
    const std::vector<std::pair<std::string, std::string>>& Unreadable() const { return unreadable_; }

private:
    bool Wanted(const char* key) const { return !only_ || only_->count(key) != 0; }

    // Turns a Lua::Error into a note, so that the keys after it are still read. The error's
    // context is taken at once, before another failure can replace it.
    void Take(const char* key, const std::function<void()>& read) {
        if (!Wanted(key)) return;
        try {
            read();
        } catch (const Lua::Error&) {
            unreadable_.emplace_back(key, Lua::LastErrorContext());
        }
    }

    void TakeArray(const char* key, const std::function<void(const Lua::StackValue&)>& read) {
        if (!Wanted(key)) return;
        // The check stands outside Take, so the error for a missing array is not caught there: it
        // leaves ReadProfile and fails the whole file. With a set of wanted keys the nil goes on
        // to read, and the failure is noted for that key alone.
        const Lua::StackValue list = lua_.GetGlobal(key);
        if (list.IsNil() && !only_) Lua::RaiseDataError(std::string(key) + " is missing");
        Take(key, [&] { read(list); });
    }

    Lua::State& lua_;
    const std::set<std::string>* only_;
    std::vector<std::pair<std::string, std::string>> unreadable_;
};

// Serves both the full read and the repair from the backup, where the reader's key set makes the
// other calls do nothing. Values are found by key, so the order of calls only decides the order of
// Unreadable().
void ReadProfile(ProfileReader& r, PlayerProfile& p, GameOptionsRecord& options, StoredTrophyQueue& trophies) {
    r.Int("uin", p.uin);
    r.Flag("is_play", p.is_play);
    r.Int("dif", p.dif);
    r.Flag("is_time", p.is_time);
    r.Flag("is_city_tree", p.is_city_tree);
    r.Int("score", p.score);
    r.Int("gold", p.gold);
    r.Int("gold_draw", p.gold_draw);
    r.Int("castle_upgrade", p.castle_upgrade);
    r.Int("castle_coins", p.castle_coins);
    r.Int("castle_coins_draw", p.castle_coins_draw);
    r.Texts("castle_name", p.castle_name);
    r.Ints("extra_levels", p.extra_levels);
    r.Flag("is_extra_first_time", p.is_extra_first_time);
    r.Flag("is_extra_start_time", p.is_extra_start_time);
    r.Int("extra_num", p.extra_num);
    r.Int("mainmenu_castle_tip", p.mainmenu_castle_tip);
    r.Ints("trophy", p.trophy);
    r.Flag("is_show_tips", p.is_show_tips);
    r.Flags("is_tip", p.is_tip);
    r.Flag("is_msg", p.is_msg);
    r.Text("msg_name", p.msg_name);
    r.Flags("is_gamehelp", p.is_gamehelp);
    r.Int("skips", p.skips);
    r.Flag("is_game_ending", p.is_game_ending);
    r.Flag("is_game_win", p.is_game_win);
    r.MapBuildings(p.is_map_build);
    r.IntTable("build_need_res_gold", p.build_need_res_gold);
    r.Ints("build_variant", p.build_variant);
    r.Int("chapter", p.chapter);
    r.Int("level_common", p.level_common);
    r.Text("level_type", p.level_type);
    r.Int("level_num", p.level_num);
    r.Int("olive", p.olive);
    r.Text("run_minigame", p.run_minigame);
    r.Text("save_point", p.save_point);
    // The options are stored with each player, so loading another player changes the sound and
    // cursor settings too.
    r.Int("options_sound_volume", options.sound_volume);
    r.Int("options_music_volume", options.music_volume);
    r.Flag("options_is_cursor_system", options.is_cursor_system);
    r.Int("stat_monoliths", p.stat_monoliths);
    r.Int("stat_gems", p.stat_gems);
    r.Int("stat_tiles", p.stat_tiles);
    r.Int("stat_phoenix", p.stat_phoenix);
    r.Int("stat_coins", p.stat_coins);
    r.Int("stat_chips", p.stat_chips);
    r.Int("stat_heroes", p.stat_heroes);
    r.Int("stat_bonuslevel_chests", p.stat_bonuslevel_chests);
    r.Int("stat_rank_hero", p.stat_rank_hero);
    r.Int("stat_no_zeus", p.stat_no_zeus);
    r.Int("stat_minigames", p.stat_minigames);
    r.Int("stat_builds", p.stat_builds);
    r.Int("stat_mtreasure", p.stat_mtreasure);
    r.Int("stat_heroopen", p.stat_heroopen);
    r.Int("stat_castle", p.stat_castle);
    r.Int("stat_puzzle_completed", p.stat_puzzle_completed);
    r.Int("stat_level_halftime", p.stat_level_halftime);
    r.Int("stat_chains", p.stat_chains);
    r.Int("stat_max_chain", p.stat_max_chain);
    r.Int("stat_max_combo", p.stat_max_combo);
    r.Int("stat_gold", p.stat_gold);
    r.Int("stat_playtime", p.stat_playtime);
    r.Int("stat_chests", p.stat_chests);
    r.Int("stat_rank_hero_contract", p.stat_rank_hero_contract);
    r.Int("stat_zeus_help", p.stat_zeus_help);
    r.Int("stat_zeus_nohelplevel_contract", p.stat_zeus_nohelplevel_contract);
    r.Int("stat_build_contract", p.stat_build_contract);
    r.TrophyQueue(trophies);
    r.IntTable("map_treasure", p.map_treasure);
    r.Flags("is_hero_open", p.is_hero_open);
    r.Int("supertime", p.supertime);
    r.Int("play_lap", p.play_lap);
}

}  // namespace

// Takes the file number kept in ProfileList.slot, not the place in the list: the player in place 0
// may own profile_3.lua.
std::string ProfileFileName(int slot_number) { return "profile_" + std::to_string(slot_number) + ".lua"; }

// Builds the whole text in memory from its arguments alone and writes nothing to disk.
std::string FormatProfileFile(const PlayerProfile& p, const GameOptionsRecord& options,
                              const TrophyBookModule& trophies) {
    std::string text;
    text += IntLine("uin", p.uin);
    text += FlagLine("is_play", p.is_play);
    text += IntLine("dif", p.dif);
    text += FlagLine("is_time", p.is_time);
    text += FlagLine("is_city_tree", p.is_city_tree);
    text += IntLine("score", p.score);
    text += IntLine("gold", p.gold);
    text += IntLine("gold_draw", p.gold_draw);
    text += IntLine("castle_upgrade", p.castle_upgrade);
    text += IntLine("castle_coins", p.castle_coins);
    text += IntLine("castle_coins_draw", p.castle_coins_draw);
    // Empty parts are written as empty strings, so each name keeps its place and Texts finds all
    // kCastleParts entries.
    text += ListLine("castle_name", p.castle_name, QuoteLuaString);
    text += ListLine("extra_levels", p.extra_levels, Number);
    text += FlagLine("is_extra_first_time", p.is_extra_first_time);
    text += FlagLine("is_extra_start_time", p.is_extra_start_time);
    text += IntLine("extra_num", p.extra_num);
    text += IntLine("mainmenu_castle_tip", p.mainmenu_castle_tip);
    text += ListLine("trophy", p.trophy, Number);
    text += FlagLine("is_show_tips", p.is_show_tips);
    text += ListLine("is_tip", p.is_tip, Word);
    text += FlagLine("is_msg", p.is_msg);
    text += StringLine("msg_name", p.msg_name);
    text += ListLine("is_gamehelp", p.is_gamehelp, Word);
    text += IntLine("skips", p.skips);
    text += FlagLine("is_game_ending", p.is_game_ending);
    text += FlagLine("is_game_win", p.is_game_win);
    text += ListLine("is_map_build", p.is_map_build, Word);
    text += NeedGoldLine(p);
    text += ListLine("build_variant", p.build_variant, Number);
    text += IntLine("chapter", p.chapter);
    text += IntLine("level_common", p.level_common);
    text += StringLine("level_type", p.level_type);
    text += IntLine("level_num", p.level_num);
    text += IntLine("olive", p.olive);
    text += StringLine("run_minigame", p.run_minigame);
    text += StringLine("save_point", p.save_point);
    text += IntLine("options_sound_volume", options.sound_volume);
    text += IntLine("options_music_volume", options.music_volume);
    text += FlagLine("options_is_cursor_system", options.is_cursor_system);
    text += IntLine("stat_monoliths", p.stat_monoliths);
    text += IntLine("stat_gems", p.stat_gems);
    text += IntLine("stat_tiles", p.stat_tiles);
    text += IntLine("stat_phoenix", p.stat_phoenix);
    text += IntLine("stat_coins", p.stat_coins);
    text += IntLine("stat_chips", p.stat_chips);
    text += IntLine("stat_heroes", p.stat_heroes);
    text += IntLine("stat_bonuslevel_chests", p.stat_bonuslevel_chests);
    text += IntLine("stat_rank_hero", p.stat_rank_hero);
    text += IntLine("stat_no_zeus", p.stat_no_zeus);
    text += IntLine("stat_minigames", p.stat_minigames);
    text += IntLine("stat_builds", p.stat_builds);
    text += IntLine("stat_mtreasure", p.stat_mtreasure);
    text += IntLine("stat_heroopen", p.stat_heroopen);
    text += IntLine("stat_castle", p.stat_castle);
    text += IntLine("stat_puzzle_completed", p.stat_puzzle_completed);
    text += IntLine("stat_level_halftime", p.stat_level_halftime);
    text += IntLine("stat_chains", p.stat_chains);
    text += IntLine("stat_max_chain", p.stat_max_chain);
    text += IntLine("stat_max_combo", p.stat_max_combo);
    text += IntLine("stat_gold", p.stat_gold);
    text += IntLine("stat_playtime", p.stat_playtime);
    text += IntLine("stat_chests", p.stat_chests);
    text += IntLine("stat_rank_hero_contract", p.stat_rank_hero_contract);
    text += IntLine("stat_zeus_help", p.stat_zeus_help);
    text += IntLine("stat_zeus_nohelplevel_contract", p.stat_zeus_nohelplevel_contract);
    text += IntLine("stat_build_contract", p.stat_build_contract);
    // The count sizes the copy from the pending array below, so it is held between 0 and
    // kMaxPending; a negative one would make an invalid range.
    const int pending = std::max(0, std::min(trophies.pending_count, TrophyBookModule::kMaxPending));
    text += IntLine("trophy_agent_order_num", pending);
    // With nothing pending the list is left out, and TrophyQueue doesn't ask for it when the count
    // is 0.
    if (pending > 0) {
        const std::vector<int> kinds(trophies.pending, trophies.pending + pending);
        text += ListLine("trophy_agent_order", kinds, Number);
    }
    text += TreasureLine(p);
    text += ListLine("is_hero_open", p.is_hero_open, Word);
    text += IntLine("supertime", p.supertime);
    text += IntLine("play_lap", p.play_lap);
    return text;
}

// With no active player there is nothing to write, which counts as success. Otherwise the result
// of SavePlayerFile is passed on.
bool SaveProfile() {
    const int active = ActiveSlotIndex();
    if (active < 0) return true;
    return SavePlayerFile(ProfileFileName(ProfileList.slot[active]),
                          FormatProfileFile(CurrentProfile, GameOptions, TrophyBook));
}

namespace {

// What a new player has, for every value a file does not give.
void StartRecord(PlayerProfile& profile, GameOptionsRecord& options, StoredTrophyQueue& trophies) {
    // The record is emptied first because FillStartValues leaves uin alone. These values lie under
    // those of the file, so whatever a read leaves out is already a new player's.
    profile = PlayerProfile();
    FillStartValues(profile, true);
    // next_uin is not used up here: a readable uin in the file replaces it.
    profile.uin = ProfileList.next_uin;
    options = GameOptionsRecord();
    trophies = StoredTrophyQueue();
}

// Values of the file that could not be read are taken from its backup
// where the backup's can be read, and keep a new player's otherwise; each
// is named in the log, and the player is told.
void RepairUnreadableValues(const std::string& file, bool from_backup,
                            const std::vector<std::pair<std::string, std::string>>& unreadable,
                            PlayerProfile& profile, GameOptionsRecord& options, StoredTrophyQueue& trophies) {
    // still begins with every bad key and changes only if the backup can be opened, so without one
    // all of them count as reset.
    std::set<std::string> keys;
    for (const auto& value : unreadable) keys.insert(value.first);
    std::set<std::string> still = keys;
    // When the values already came from the backup, there is no second copy to ask.
    if (!from_backup) {
        PeekStorageFile(StoragePath(file) + ".bak", ProfileFileKeys(), [&](Lua::State& lua) {
            // The key set keeps the backup's older values from overwriting the good ones read from
            // the file.
            ProfileReader r(lua, &keys);
            ReadProfile(r, profile, options, trophies);
            // From here still holds only the keys the backup failed on too. If gold and dif were
            // bad and the backup gives gold, dif alone remains: gold is logged as taken from the
            // backup, dif as reset.
            still.clear();
            for (const auto& value : r.Unreadable()) still.insert(value.first);
        });
    }
    for (const auto& value : unreadable) {
        const bool reset = still.count(value.first) != 0;
        LogFormat(LOG_WARNING, "profile_file", __LINE__,
                  boost::format("%1%: %2% can't be read (%3%); %4%") % file % value.first % value.second %
                      (reset ? "a new player's value is used" : "the value of its backup is used"));
        NoteStorage(reset ? StorageNotice::ValuesReset : StorageNotice::FromBackup);
    }
}

}  // namespace

// Returns false only when the file could not be read at all; CurrentProfile then has start values
// and the options stay as they were. Having no active player is not a failure.
bool LoadProfile() {
    const int active = ActiveSlotIndex();
    if (active < 0) return true;
    // Read into copies, so that a file found broken halfway changes nothing.
    PlayerProfile profile;
    GameOptionsRecord options;
    StoredTrophyQueue trophies;
    std::vector<std::pair<std::string, std::string>> unreadable;
    const std::string file = ProfileFileName(ProfileList.slot[active]);
    StorageReadReport report;
    const bool read = ReadStorageFile(file, ProfileFileKeys(), [&](Lua::State& lua) {
        // Done inside the callback, so that if it runs again for the backup, nothing is left of
        // the broken file read before.
        StartRecord(profile, options, trophies);
        ProfileReader r(lua);
        ReadProfile(r, profile, options, trophies);
        unreadable = r.Unreadable();
    }, &report);
    if (!read) {
        ResetProfile();
        NoteStorage(StorageNotice::ProgressUnreadable);
        return false;
    }
    if (report.from_backup) NoteStorage(StorageNotice::FromBackup);
    // Comes before the range check, so that values taken from the backup are held to the ranges
    // too.
    if (!unreadable.empty()) RepairUnreadableValues(file, report.from_backup, unreadable, profile, options, trophies);
    ProfileRanges ranges(file);
    KeepProfileInRange(profile, options, trophies, ranges);
    // The globals change only from here on, after the last step that can reject the file. They
    // must be set before the SaveProfile below, which writes from them and not from the local
    // copies.
    CurrentProfile = profile;
    GameOptions.sound_volume = options.sound_volume;
    GameOptions.music_volume = options.music_volume;
    GameOptions.is_cursor_system = options.is_cursor_system;
    // The length handed over is that of the kinds list, not the count the file stated.
    TrophyBook.RestorePending(trophies.kinds.data(), static_cast<int>(trophies.kinds.size()));
    // The sound values replace the ones that were out of range or could
    // not be read on disk too.
    if (ranges.Changed() || !unreadable.empty()) SaveProfile();
    return true;
}

}  // namespace game
