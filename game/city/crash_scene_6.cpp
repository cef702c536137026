// Disaster 6: fog over the city while fires fly, one at a time, along ten
// paths; they pass under the fog.
#include "game/city/city_crash.h"
#include "game/city/crash_scene_parts.h"
#include "game/shell/random_geometry.h"

namespace game {

using namespace tern_engine;

void CityCrashModule::StartCrash6(int slot) {
    Crash6State& s = crash6;
    s.fog = MakeSceneNode("m_c6_fog", IsOutbreak(slots[slot], 6));
    s.running = true;
    s.launch_next = true;
    pool_549.Clear();  // no fire left from an earlier run
}

void CityCrashModule::LaunchFlyingFire() {
    const int path = RandomInRange(0, 10) + 1;
    const hgeVector from = CommonPoint("c6_fire_pos_start", path);
    const hgeVector to = CommonPoint("c6_fire_pos_end", path);
    crash6.fire_id = pool_549.AddByNameMoving("m_c6_fire", Numbered("m_c6_fire_%1%", path), from.x, from.y, to.x, to.y);
}

void CityCrashModule::UpdateCrash6(int) {
    Crash6State& s = crash6;
    if (s.launch_next) {
        s.launch_next = false;
        LaunchFlyingFire();
    }
    // The update that finds the fire gone arms the next; the one after launches it.
    if (s.running && !s.launch_next && pool_549.IsDone(s.fire_id)) s.launch_next = true;
}

void CityCrashModule::RenderCrash6(int) {
    if (crash6.fog) UpdateAndRenderNode(crash6.fog);
}

void CityCrashModule::DissolveCrash6() {
    StartNodeFx(crash6.fog, "m_c6_fog_dis");
    crash6.running = false;
}

void CityCrashModule::EndCrash6(int slot) { RunSceneEnd(6, slot); }

}  // namespace game
