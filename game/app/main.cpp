/*
 * Hands control straight to RunGame and returns its result as the exit code of the process.
 */
#include "game/app/game_entry.h"

int main() { return game::RunGame(); }
