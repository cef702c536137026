// Game start-up after the engine is up, and the saves at exit.
#pragma once

#include <string>

namespace game {

// The game's data, once the engine's is loaded (StartEngine, or
// tern_engine::LoadEngineData for a program on an HGE of its own): the
// game's node types, the toolkit (screen table, tick, hit shapes, hover
// texts, cover nodes), the game and city-map scripts with the switches,
// number forms and counts read from them, the key bindings, the tips'
// settings and the border nodes; from then on the GUI elements tell their
// places (game_events.h). The game, every test that plays the demo
// and every golden program load the data through this one function. A data
// table the scripts lack raises tern_engine::Lua::Error, after a Critical
// line naming it.
void LoadGameData();

// The scripts LoadGameData runs, each in an interpreter of its own (the hit
// shapes', the hover texts', the cover nodes', tern_game.lua and the city
// map's), run ahead: the game runs them while the window opens
// (tern_engine::SetWindowOpeningWork), and the next LoadGameData takes
// them as run instead of running them again.
void RunGameScriptsAhead();

// Closes the interpreters LoadGameData ran the scripts in: before the
// engine shuts down, not in the undefined order of static destruction.
void CloseGameScripts();

// Loads the game's data, then the trophies, options and players, sets the
// cursor and the volumes and opens the start-up screen. Always true; a data
// table the scripts lack raises tern_engine::Lua::Error.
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
