/*
 * Defines the interpreter in which BackgroundManager runs files and reads globals.
 */
#include "game/backgrounds/background_script.h"

namespace game {

tern_engine::Lua::State BackgroundScript;

}  // namespace game
