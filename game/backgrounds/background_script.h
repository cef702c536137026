// The Lua state every background file runs in, one after another. It is
// never reset: a global that a file does not assign keeps the value an
// earlier file gave it, so each background file sets everything its kind
// reads.
#pragma once

#include "engine/tern_lua.h"

namespace game {

extern tern_engine::Lua::State BackgroundScript;

}  // namespace game
