/*
 * Hands control to RunGame and returns its result as the exit code.
 */
#include "game/shell/game_entry.h"

int main() { return game::RunGame(); }
