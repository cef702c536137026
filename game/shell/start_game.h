// Game start-up after the engine is up, and the saves at exit.
#pragma once

#include <string>

namespace game {

// Runs the game scripts, reads the switches and counts, loads options and
// players and sets the game going. Data of the wrong shape raises
// tern_engine::Lua::Error.
bool StartGame();

// What the player files get at exit; only after a complete start.
void SaveGameAtExit();
bool GameStarted();

// The play log's start line for a local time.
std::string FormatStartLine(int year, int month, int day, int weekday, int hour, int minute, int second);

}  // namespace game
