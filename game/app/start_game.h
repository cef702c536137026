// Game start-up after the engine is up, and the saves at exit.
#pragma once

#include <string>

namespace game {

// Runs the game and city-map scripts, reads the switches and counts, loads
// trophies, options and players, binds the keys, builds the border nodes
// and opens the start-up screen. Always true. A data table the scripts lack
// raises tern_engine::Lua::Error, after a Critical line naming it.
bool StartGame();

// What the player files get at exit; only after a complete start. False
// when a file could not be written (the player is told, unless they were
// told of that cause in the game already).
bool SaveGameAtExit();
bool GameStarted();

// What start-up missed when it raised Lua::Error (empty otherwise).
const std::string& StartGameProblem();

// The play log's start line for a local time; weekday 0 is Sunday.
std::string FormatStartLine(int year, int month, int day, int weekday, int hour, int minute, int second);

}  // namespace game
