// An entry of the Lua table FX as plain data, read without drawing any
// random value: FX::Load applies it and makes the draws a load makes.
// Each name is read from Lua once and kept, since the board makes the same
// falls and flights by the hundred; the kept entries go whenever a script
// runs (Lua::ScriptGeneration), as any script may change the table.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/tern_fx_motion.h"
#include "engine/tern_fx_track.h"
#include "engine/tern_lua.h"

namespace tern_engine {

struct FXDescriptor {
    static const int kChannels = 9;  // FX::kChannelCount

    int stop_flags = 0;
    int restarts = 0;
    float lifetime = 0;  // seconds
    float points[4] = {0, 0, 0, 0};
    // A motion table was given; `motion` is empty for an unknown type.
    bool has_motion = false;
    std::shared_ptr<const FXMotion> motion;  // loaded; copies draw again
    FXTrack tracks[kChannels];               // as read, nothing drawn
    std::vector<std::pair<std::string, FXTrack>> modules;  // in list order
};

// Reads a descriptor table. Lua::Error when it has no pos table. The
// random generator is left as it was.
std::shared_ptr<const FXDescriptor> ReadFXDescriptor(const Lua::StackValue& descriptor);
// FX[name], read once per script generation; empty when it is no table.
std::shared_ptr<const FXDescriptor> FindFXDescriptor(const std::string& name);

}  // namespace tern_engine
