// Disaster 4: a sandstorm. Darkness, blowing sand and gusts of wind over the
// city, and a wind sound that loops while it lasts.
#include "engine/tern_sound.h"
#include "game/city/city_crash.h"
#include "game/city/crash_scene_parts.h"

namespace game {

using namespace tern_engine;

namespace {
const char* const kWind = "m_c4_wind";
}

void CityCrashModule::StartCrash4(int slot) {
    Crash4State& s = crash4;
    const bool outbreak = IsOutbreak(slots[slot], 4);
    loop_sound.loop_fade_in_ms = outbreak ? 3000 : 500;
    s.darkness = MakeSceneNode("m_c4_darkness", outbreak);
    s.wind = MakeSceneNode(kWind, outbreak);
    s.sand = MakeSceneNode("m_c4_sand", outbreak);
    s.loop_over = false;
    loop_sound.loop_started = false;
    loop_sound.loop_delay.Start(200);
}

void CityCrashModule::UpdateCrash4(int) { StepLoopSound(kWind, crash4.loop_over); }

void CityCrashModule::RenderCrash4(int) {
    const Crash4State& s = crash4;
    for (const NodePtr* node : {&s.sand, &s.darkness, &s.wind}) {
        if (*node) UpdateAndRenderNode(*node);
    }
}

void CityCrashModule::DissolveCrash4() {
    Crash4State& s = crash4;
    StartNodeFx(s.wind, "m_c4_wind_dis");
    StartNodeFx(s.darkness, "m_c4_darkness_dis");
    StartNodeFx(s.sand, "m_c4_sand_dis");
    StopSound(kWind, 5000);
    s.loop_over = true;  // as the storm's rain
}

void CityCrashModule::EndCrash4(int slot) { RunSceneEnd(4, slot); }

void CityCrashModule::StopCrash4Loop(int) { StopLoop(kWind); }

}  // namespace game
