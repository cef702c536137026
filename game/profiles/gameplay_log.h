// The play log gameplay.log: one entry per notable event of play, appended
// while the game script's debug switch is_gamelog is on.
#pragma once

#include <string>

namespace game {

// Set at start-up from debug.is_gamelog.
void SetGameplayLogOn(bool on);

// Appends the text and a newline; does nothing while the switch is off. A
// log that cannot be opened is skipped (one Warning per run).
void WriteGameplayLog(const std::string& text);

}  // namespace game
