// Start values of a new player, a new lap of the story, and the temporary
// player that plays until a name is typed.
#pragma once

#include <string>

namespace tern_engine {
namespace Lua {
class State;
}
}  // namespace tern_engine

namespace game {

struct PlayerProfile;

// The name of the temporary player. It is reserved: every live slot of that
// name is removed at start-up and at exit, so no player may choose it.
extern const char kTemporaryPlayerName[];
bool IsTemporaryPlayerName(const std::string& name);

// The game script holding m_common and a44_gamehelp, run at start-up; with
// none every start value read from it is 0 or empty.
void SetProfileGameScript(tern_engine::Lua::State* script);
// That script; null when none is set.
tern_engine::Lua::State* ProfileGameScript();

// Start values in CurrentProfile: `full` for a new player; otherwise a new
// lap for a player who has won, keeping hero mode, trophies, opened heroes
// and statistics. Leaves uin and the options alone; empties the trophy queue
// and the map's danger state.
void InitProfile(bool full);
// The same start values in any record, and nothing else.
void FillStartValues(PlayerProfile& profile, bool full);
// The city map keeps its danger state above the profiles; the top floor
// fills this slot before main.
extern void (*ClearMapDanger)();

// A new player: uin from the player list, then the full start values.
void ResetProfile();

// Frees every live slot of the temporary player in place. When any went,
// the active slot moves to the lowest live one (or none) and its progress
// is loaded over new start values. At exit, when the player is known never
// to have been named, their progress file and its backup are deleted too,
// so that their number is free again.
void RemoveTemporaryProfiles(bool at_exit = false);

// Start-up with no active slot: the temporary player takes the first free
// slot and the lowest file number whose files are both absent (never
// another player's), gets the start values and is saved; next_uin goes up.
// When every slot holds a player, or every number has files, the first
// player becomes active instead (the files on disk brought back into the
// list first when it names nobody).
void MakeTemporaryPlayerAtStartup();

}  // namespace game
