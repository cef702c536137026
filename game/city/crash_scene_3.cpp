// Disaster 3: a storm. A cloud over the city, water rising with ripples,
// rain, and lightning with thunder at random intervals; the rain sound loops
// while the storm lasts.
#include "engine/tern_node_factory.h"
#include "engine/tern_sound.h"
#include "game/city/city_crash.h"
#include "game/city/crash_scene_parts.h"
#include "game/shell/random_geometry.h"

namespace game {

using namespace tern_engine;

namespace {
const char* const kRain = "m_c3_rain";
}

void CityCrashModule::StartCrash3(int slot) {
    Crash3State& s = crash3;
    const bool outbreak = IsOutbreak(slots[slot], 3);
    s.thunder_timer.Start(outbreak ? 1500 : 2000);
    loop_sound.loop_fade_in_ms = outbreak ? 3000 : 500;
    s.thunder_interval_min_ms = 3000;
    s.thunder_interval_max_ms = 7000;
    s.cloud = MakeSceneNode("m_c3_cloud", outbreak);
    s.water = MakeSceneNode("m_c3_water", outbreak);
    s.ripples = MakeSceneNode("m_c3_ripples", outbreak);
    s.rain = MakeSceneNode(kRain, outbreak);
    s.lightning_template = NodeFactory::Instance().CreateNode("m_c3_lightning");
    s.lightning = NodeFactory::Instance().CreateNode("empty");
    s.loop_over = false;
    loop_sound.loop_started = false;
    loop_sound.loop_delay.Start(200);
}

void CityCrashModule::UpdateCrash3(int) {
    Crash3State& s = crash3;
    StepLoopSound(kRain, s.loop_over);
    if (s.thunder_timer.Update()) {
        s.thunder_timer.Start(RandomInRange(s.thunder_interval_min_ms, s.thunder_interval_max_ms));
        // A fresh copy flashes from its beginning; the one before goes at once.
        if (s.lightning_template) s.lightning = s.lightning_template->CloneTree(true);
        PlayVariant("m_c3_thunder_%1%");
    }
}

void CityCrashModule::RenderCrash3(int) {
    // The cloud covers the rain; the lightning comes last.
    const Crash3State& s = crash3;
    for (const NodePtr* node : {&s.water, &s.ripples, &s.rain, &s.cloud, &s.lightning}) {
        if (*node) UpdateAndRenderNode(*node);
    }
}

void CityCrashModule::DissolveCrash3() {
    Crash3State& s = crash3;
    StartNodeFx(s.cloud, "m_c3_cloud_dis");
    StartNodeFx(s.water, "m_c3_water_dis");
    StartNodeFx(s.ripples, "m_c3_ripples_dis");
    StartNodeFx(s.rain, "m_c3_rain_dis");
    s.thunder_timer.Start(100000);  // no thunder for the rest of the end
    StopSound(kRain, 5000);
    // Stopped for good: a map closed and opened again must not bring it back.
    s.loop_over = true;
}

void CityCrashModule::EndCrash3(int slot) { RunSceneEnd(3, slot); }

void CityCrashModule::StopCrash3Loop(int) { StopLoop(kRain); }

}  // namespace game
