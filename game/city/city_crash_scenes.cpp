// The six disaster scenes in their least form: each shows one node of its
// own ("m_c1_fog" ... "m_c6_fog") that appears as the disaster breaks out
// ("_app_s") or as it already rages ("_app_w"), and each ends the way every
// scene ends: two seconds after its end command the light ("m_cN_light")
// and the win sound, two more and the node dissolves, six more and both
// slots are free and the map's music calms down. Their storms, spawners and
// loops come later under these same names.
#include <boost/format.hpp>

#include "engine/tern_node_factory.h"
#include "engine/tern_sound.h"
#include "game/city/city_crash.h"

namespace game {

using namespace tern_engine;

namespace {

std::string SceneNode(int scene) { return (boost::format("m_c%1%_fog") % scene).str(); }

}  // namespace

void CityCrashModule::StartScene(int scene, int slot) {
    const bool outbreak = SceneOf(slots[slot].name, "start") == scene;
    const std::string name = SceneNode(scene);
    scene_node[scene - 1] = NodeFactory::Instance().CreateNode(name);
    if (scene_node[scene - 1]) scene_node[scene - 1]->StartFX(name + (outbreak ? "_app_s" : "_app_w"));
}

void CityCrashModule::RenderScene(int scene) {
    if (scene_node[scene - 1]) UpdateAndRenderNode(scene_node[scene - 1]);
}

void CityCrashModule::RunSceneEnd(int scene, int slot) {
    CrashSlot& end = slots[slot];
    if (end.phase == 0 && end.timer.Update()) {
        end.timer.Start(2000);
        end.phase = 1;
    }
    if (end.phase == 1 && end.timer.Update()) {
        end.timer.Start(2000);
        end.phase = 2;
        pool_552.AddByName((boost::format("m_c%1%_light") % scene).str(), "");
        PlaySound("m_crash_win", -1000);
    }
    if (end.phase == 2 && end.timer.Update()) {
        end.timer.Start(6000);
        end.phase = 3;
        if (scene_node[scene - 1]) scene_node[scene - 1]->StartFX(SceneNode(scene) + "_dis");
        if (scene == 3) StopSound("m_c3_rain", 5000);
        if (scene == 4) StopSound("m_c4_wind", 5000);
    }
    if (end.phase == 3 && end.timer.Update()) {
        end.phase = 4;
        end.used = false;
        if (end.target >= 0 && end.target < kSlots) slots[end.target].used = false;
        OnSceneEnd();
    }
}

void CityCrashModule::StopCrash3Loop(int) {
    loop_sound.loop_started = false;
    loop_sound.loop_delay.Start(200);
    StopSound("m_c3_rain", -1000);
}

void CityCrashModule::StopCrash4Loop(int) {
    loop_sound.loop_started = false;
    loop_sound.loop_delay.Start(200);
    StopSound("m_c4_wind", -1000);
}

void CityCrashModule::StartCrash1(int slot) { StartScene(1, slot); }
void CityCrashModule::StartCrash2(int slot) { StartScene(2, slot); }
void CityCrashModule::StartCrash3(int slot) { StartScene(3, slot); }
void CityCrashModule::StartCrash4(int slot) { StartScene(4, slot); }
void CityCrashModule::StartCrash5(int slot) { StartScene(5, slot); }
void CityCrashModule::StartCrash6(int slot) { StartScene(6, slot); }
void CityCrashModule::UpdateCrash1(int) {}
void CityCrashModule::UpdateCrash2(int) {}
void CityCrashModule::UpdateCrash3(int) {}
void CityCrashModule::UpdateCrash4(int) {}
void CityCrashModule::UpdateCrash5(int) {}
void CityCrashModule::UpdateCrash6(int) {}
void CityCrashModule::EndCrash1(int slot) { RunSceneEnd(1, slot); }
void CityCrashModule::EndCrash2(int slot) { RunSceneEnd(2, slot); }
void CityCrashModule::EndCrash3(int slot) { RunSceneEnd(3, slot); }
void CityCrashModule::EndCrash4(int slot) { RunSceneEnd(4, slot); }
void CityCrashModule::EndCrash5(int slot) { RunSceneEnd(5, slot); }
void CityCrashModule::EndCrash6(int slot) { RunSceneEnd(6, slot); }
void CityCrashModule::RenderCrash1(int) { RenderScene(1); }
void CityCrashModule::RenderCrash2(int) { RenderScene(2); }
void CityCrashModule::RenderCrash3(int) { RenderScene(3); }
void CityCrashModule::RenderCrash4(int) { RenderScene(4); }
void CityCrashModule::RenderCrash5(int) { RenderScene(5); }
void CityCrashModule::RenderCrash6(int) { RenderScene(6); }

}  // namespace game
