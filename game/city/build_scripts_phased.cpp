// The building scripts that change course while they run: the shipyard's
// boat, repair, fall and shine, and the fireworks of the forum and the
// windmill. Each frame the slot's step runs after its time has advanced,
// also in the frame in which that time switched it off.
#include <boost/format.hpp>

#include "engine/tern_node_factory.h"
#include "engine/tern_sound.h"
#include "game/city/city_building.h"
#include "game/city/city_map.h"
#include "game/shell/random_geometry.h"

namespace game {

using namespace tern_engine;

namespace {

std::string Numbered(const char* format, int n) { return (boost::format(format) % n).str(); }

// Rockets of one building: launched on the slot's timer, tracked in the
// pool, bursting where they were last seen once the pool drops them.
struct Fireworks {
    int places;
    int* ids;
    int* count;
    bool* flying;
    hgeVector* pos;
    int gap_min, gap_max;
    bool wind;
};

void StepFireworks(const Fireworks& f, int& phase, Countdown& timer) {
    KeyedNodePool& pool = CityMap.layer19_pool;
    // Two overlapping runs share the count: none launches beyond the places.
    if (phase == 0 && *f.count < f.places && timer.Update()) {
        timer.Start(RandomInRange(f.gap_min, f.gap_max));
        const int k = *f.count;
        f.flying[k] = true;
        const int number = f.wind ? RandomInRange(0, 3) + 1 : k + 1;
        f.ids[k] = pool.AddByName(Numbered(f.wind ? "m_fx_wind_firework_%1%" : "m_fx_forum_firework_%1%", number), "");
        PlaySound(Numbered("m_celeb_fw_trail_%1%", RandomInRange(0, 5) + 1), -1000);
        if (++*f.count >= f.places) phase = 1;
    }
    for (int k = 0; k < f.places; ++k) {
        if (!f.flying[k]) continue;
        if (pool.IsDone(f.ids[k])) {
            f.flying[k] = false;
            const int burst = f.wind ? RandomInRange(0, 4) + 1 : k + 1;
            pool.AddByNameMoving(Numbered("m_fx_forum_fireexpl_%1%", burst), "", f.pos[k].x, f.pos[k].y, f.pos[k].x,
                                 f.pos[k].y);
            PlaySound(Numbered("m_celeb_fw_fire_%1%", RandomInRange(0, 5) + 1), -1000);
        } else if (NodePtr node = pool.NodeInSlot(pool.Find(f.ids[k]))) {
            f.pos[k] = node->GetPosition();
        }
    }
}

}  // namespace

void CityBuilding::StepPhasedScript(int i) {
    BuildScriptSlots& s = script_slots;
    const std::string& event = s.script_event[i];
    int& phase = s.script_phase[i];
    Countdown& timer = s.script_timer[i];
    NodePtr* nodes = s.script_nodes[i];
    NodeFactory& factory = NodeFactory::Instance();
    const auto look_node = [this](int n) { return n < look.count ? look.nodes[n] : NodePtr(); };
    if (name == "build_yard") {
        if (event == "cue_boat") {
            if (phase == 0 && timer.Update()) {
                phase = 1;
                timer.Start(1600);
                nodes[0] = factory.CreateNode("m_b_yard_u_boat_app");
            }
            if (phase == 1 && timer.Update()) {
                if (NodePtr n = look_node(1)) n->SetVisible(true);
                s.script_active[i] = false;
            }
        } else if (event == "cue_repair") {
            if (phase == 0 && timer.Update()) {
                phase = 1;
                nodes[1] = factory.CreateNode("m_fx_yard_u_octopus");
            }
        } else if (event == "cbe_fall") {
            if (phase == 0 && timer.Update()) {
                if (nodes[0]) nodes[0]->StartFX("noalpha");
                if (NodePtr n = look_node(5)) n->SetVisible(true);
            }
        } else if (event == "cbe_shine") {
            if (phase == 0 && timer.Update()) {
                phase = 1;
                timer.Start(3000);
                nodes[1] = factory.CreateNode("m_fx_yard_b_shine_shine");
            }
            if (phase == 1 && timer.Update()) {
                phase = 2;
                nodes[2] = factory.CreateNode("m_fx_yard_b_shine_fishes");
            }
        }
    } else if (name == "build_forum" && event == "cbe_main") {
        BuildScriptState& st = script_state;
        StepFireworks({4, st.forum_rocket_id, &st.forum_rocket_count, st.forum_rocket_flying, st.forum_rocket_pos, 200,
                       400, false},
                      phase, timer);
    } else if (name == "build_wind" && event == "cbe_main") {
        BuildScriptState& st = script_state;
        StepFireworks({10, st.wind_rocket_id, &st.wind_rocket_count, st.wind_rocket_flying, st.wind_rocket_pos, 400,
                       900, true},
                      phase, timer);
    }
}

}  // namespace game
