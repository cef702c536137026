// A golden scene driven by the scene registry: layers 0 and 1 drawn over a
// clear colour each frame, the picture taken after a set number of frames.
#pragma once

#include <cstdint>
#include <string>

#include "engine/tern_node.h"
#include "engine/tern_scene_registry.h"
#include "tests/golden/fixed_clock_hge.h"

namespace golden {

struct RegistryScene {
    FixedClockHge* hge = nullptr;
    std::string shot_path;
    tern_engine::NodePtr root;
    uint32_t clear_color = 0xFF000000;
    int frames_before_shot = 1;
    int frames = 0;
    bool shot_taken = false;
};

inline RegistryScene g_registry_scene;

inline bool RegistrySceneFrame() {
    g_registry_scene.hge->StartFrame();
    tern_engine::SceneRegistry::Instance().Update();
    ++g_registry_scene.frames;
    return g_registry_scene.shot_taken;
}

inline bool RegistrySceneRender() {
    RegistryScene& s = g_registry_scene;
    if (!s.hge->Gfx_BeginScene(0)) return false;
    s.hge->Gfx_Clear(s.clear_color);
    tern_engine::SceneRegistry::Instance().RenderLayer(0);
    tern_engine::SceneRegistry::Instance().RenderLayer(1);
    if (s.frames >= s.frames_before_shot && !s.shot_taken) {
        s.hge->System_Snapshot(s.shot_path.c_str());
        s.shot_taken = true;
    }
    s.hge->Gfx_EndScene();
    return false;
}

}  // namespace golden
