// Whether lines of a level reach game.log: those below the configured level
// (EngineConfig.log_level, from config.lua) are not written. A caller that
// builds a message only for the log asks first, so that a quiet level costs
// it nothing.
#pragma once

namespace tern_engine {

bool LogEnabled(int level);

}  // namespace tern_engine
