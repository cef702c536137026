// Disaster 2: darkness falls over the city, a portal opens beneath it, and
// ghosts in five looks drift out along ten paths, faster and faster as the
// disaster breaks out, steadily once it rages.
#include "engine/tern_core.h"
#include "game/city/city_crash.h"
#include "game/city/crash_scene_parts.h"
#include "game/shell/random_geometry.h"

namespace game {

using namespace tern_engine;

void CityCrashModule::StartCrash2(int slot) {
    Crash2State& s = crash2;
    const bool outbreak = IsOutbreak(slots[slot], 2);
    s.darkness = MakeSceneNode("m_c2_darkness", outbreak);
    s.portal = MakeSceneNode("m_c2_portal", outbreak);
    if (outbreak) {
        s.ghosts.Init(6500, 8500, 1000, 300);
    } else {
        s.ghosts.Init(3500, 5500, 500, 0);
    }
}

void CityCrashModule::LaunchGhost() {
    const int look = RandomInRange(0, 5) + 1;
    const int path = RandomInRange(0, 10) + 1;
    const hgeVector start = CommonPoint("c2_ghost_1_start_pos", path);
    const int id = pool_551.AddByName(Numbered("m_c2_ghost_1_%1%", look), Numbered("m_c2_ghost_1_%1%", path));
    // The path effect runs again from its start towards its own end point.
    // A full pool gives no node to place; the ghost is still heard.
    if (id >= 0) {
        if (const NodePtr ghost = pool_551.NodeInSlot(pool_551.Find(id))) ghost->SetPosition(start.x, start.y, true);
    }
    PlayVariant("m_c2_ghost_1_%1%");
}

void CityCrashModule::UpdateCrash2(int) {
    if (crash2.ghosts.Step(GetFrameDeltaMs())) LaunchGhost();
}

void CityCrashModule::RenderCrash2(int) {
    // The darkness covers the portal.
    if (crash2.portal) UpdateAndRenderNode(crash2.portal);
    if (crash2.darkness) UpdateAndRenderNode(crash2.darkness);
}

void CityCrashModule::DissolveCrash2() {
    StartNodeFx(crash2.portal, "m_c2_portal_dis");
    StartNodeFx(crash2.darkness, "m_c2_darkness_dis");
    crash2.ghosts.Stop();
}

void CityCrashModule::EndCrash2(int slot) { RunSceneEnd(2, slot); }

}  // namespace game
