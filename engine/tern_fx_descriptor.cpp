/*
 * Turns FX descriptor tables into plain data that many effects can share, and keeps the results by
 * name. FindFXDescriptor answers from the cache while the script generation is unchanged;
 * otherwise it fetches the table from Lua and passes it to ReadFXDescriptor, which also works
 * alone on a table without a name. Both return shared pointers to const data, so a holder keeps
 * its entry alive after the cache is cleared.
 */
#include "engine/tern_fx_descriptor.h"

#include <unordered_map>

#include "engine/tern_fx.h"
#include "engine/tern_random.h"

namespace tern_engine {

namespace {

// Puts the generator back however the reading ends: the draws belong to
// each FX the descriptor is applied to, not to the reading.
class KeepRandomState {
public:
    KeepRandomState() : state_(GetRandomState()) {}
    ~KeepRandomState() { SetRandomState(state_); }

private:
    uint32_t state_;
};

struct Cache {
    unsigned long generation = 0;
    std::unordered_map<std::string, std::shared_ptr<const FXDescriptor>> entries;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

}  // namespace

std::shared_ptr<const FXDescriptor> ReadFXDescriptor(const Lua::StackValue& d) {
    static_assert(FXDescriptor::kChannels == FX::kChannelCount, "one track per channel");
    // Has to stand before the reads: loading a motion may draw, as RadialMotion does, and the
    // destructor undoes that even when an exception leaves the function.
    KeepRandomState keep;
    auto out = std::make_shared<FXDescriptor>();
    out->stop_flags = d.GetField("stopflags").ToInt();
    out->restarts = d.GetField("restarts").ToInt();
    // Milliseconds in Lua, seconds from here on: 1500 becomes 1.5.
    out->lifetime = static_cast<float>(d.GetField("lifetime").ToFloat()) * 0.001f;

    const Lua::StackValue pos = d.GetField("pos");
    for (int i = 0; i < 4; ++i) out->points[i] = static_cast<float>(pos.GetIndex(i + 1).ToFloat());

    const Lua::StackValue motion = d.GetField("motion");
    if (motion.IsTable()) {
        out->has_motion = true;
        out->motion = CreateFXMotion(GetFXMotionRegistry(), motion);
    }

    for (int i = 0; i < FX::kChannelCount; ++i) out->tracks[i].Read(d.GetField(FX::kChannelKeys[i]));

    const Lua::StackValue modules = d.GetField("additional_modules");
    if (modules.IsTable()) {
        const int n = modules.Length();
        for (int i = 1; i <= n; ++i) {
            const Lua::StackValue entry = modules.GetIndex(i);
            // Skipped entries leave no gap, so later modules move up compared with the Lua list.
            if (!entry.IsTable()) continue;
            std::string name;
            Lua::ReadString(name, entry.GetField("name"));
            FXTrack track;
            track.Read(entry.GetField("func"));
            out->modules.emplace_back(name, track);
        }
    }
    return out;
}

std::shared_ptr<const FXDescriptor> FindFXDescriptor(const std::string& name) {
    Cache& cache = TheCache();
    if (cache.generation != Lua::ScriptGeneration()) {
        cache.entries.clear();
        cache.generation = Lua::ScriptGeneration();
    }
    auto it = cache.entries.find(name);
    if (it != cache.entries.end()) return it->second;
    const Lua::StackValue d = Lua::GetEngineState()->GetGlobal("FX").GetField(name);
    // A missing name is not cached, so the next lookup asks Lua again.
    if (!d.IsTable()) return nullptr;
    std::shared_ptr<const FXDescriptor> read = ReadFXDescriptor(d);
    cache.entries.emplace(name, read);
    return read;
}

}  // namespace tern_engine
