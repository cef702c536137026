// Disaster 5: fog over the city while sirens in three streams fly across the
// map from either side, each heard a little after it sets off.
#include "engine/tern_core.h"
#include "engine/tern_sound.h"
#include "game/city/city_crash.h"
#include "game/city/city_map.h"
#include "game/city/crash_scene_parts.h"
#include "game/shell/random_geometry.h"

namespace game {

using namespace tern_engine;

void CityCrashModule::StartCrash5(int slot) {
    Crash5State& s = crash5;
    s.fog = MakeSceneNode("m_c5_fog", IsOutbreak(slots[slot], 5));
    for (SpawnStream& stream : s.sirens) stream.Init(4000, 7000, 500, 0);
}

void CityCrashModule::LaunchSiren(int n) {
    const bool rightwards = RandomInRange(0, 2) == 0;
    const float y = static_cast<float>(RandomInRange(80, 520));
    const float from_x = rightwards ? -60.0f : 1130.0f, to_x = rightwards ? 1130.0f : -120.0f;
    const std::string node = Numbered(rightwards ? "m_c5_siren_%1%_r" : "m_c5_siren_%1%_l", n + 1);
    // Stream 1 draws over stream 2 and stream 2 over stream 3.
    KeyedNodePool* pools[3] = {&pool_555, &pool_554, &pool_553};
    pools[n]->AddByNameMoving(node, Numbered("m_c5_siren_fly_%1%", n + 1), from_x, y, to_x, y);
    const std::string sound = Numbered("m_c5_siren_%1%", RandomInRange(1, 4));
    CityMap.delayed_calls.Add([sound]() { PlaySound(sound, -1000); }, RandomInRange(500, 3000));
}

void CityCrashModule::UpdateCrash5(int) {
    const int dt = GetFrameDeltaMs();
    for (int n = 0; n < 3; ++n) {
        if (crash5.sirens[n].Step(dt)) LaunchSiren(n);
    }
}

void CityCrashModule::RenderCrash5(int) {
    if (crash5.fog) UpdateAndRenderNode(crash5.fog);
}

void CityCrashModule::DissolveCrash5() {
    StartNodeFx(crash5.fog, "m_c5_fog_dis");
    for (SpawnStream& stream : crash5.sirens) stream.Stop();
}

void CityCrashModule::EndCrash5(int slot) { RunSceneEnd(5, slot); }

}  // namespace game
