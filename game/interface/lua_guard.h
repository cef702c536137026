// Data errors met during a level frame end the operation that met them,
// with one Error line naming what was read, instead of leaving the frame.
#pragma once

#include <boost/format.hpp>

#include "engine/tern_log.h"
#include "engine/tern_lua.h"

namespace game {

template <typename F>
void GuardLua(const char* what, F f) {
    try {
        f();
    } catch (const tern_engine::Lua::Error&) {
        tern_engine::LogFormat(tern_engine::LOG_ERROR, "level_interface", __LINE__,
                               boost::format("%1% stopped on missing data: %2%") % what %
                                   tern_engine::Lua::LastErrorContext());
    }
}

}  // namespace game
