// What every golden scene program does around its own scene: open the real
// window in a known state, then load and run the scene.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/tern_core.h"
#include "engine/tern_lua.h"
#include "platform/hge.h"

namespace golden {

// Hands the engine the interface and opens a window of the given size with
// no pointer, logging to <name>.log in the working folder. False, after
// saying why, when the window cannot open.
inline bool OpenSceneWindow(HGE* hge, const std::string& name, int width, int height, hgeCallback frame,
                            hgeCallback render) {
    tern_engine::AttachHgeForTests(hge, std::filesystem::current_path().string());
    const std::string log = name + ".log";
    hge->System_SetState(HGE_LOGFILE, log.c_str());
    hge->System_SetState(HGE_TITLE, name.c_str());
    hge->System_SetState(HGE_WINDOWED, true);
    hge->System_SetState(HGE_SCREENWIDTH, width);
    hge->System_SetState(HGE_SCREENHEIGHT, height);
    hge->System_SetState(HGE_HIDEMOUSE, true);
    hge->System_SetState(HGE_FRAMEFUNC, frame);
    hge->System_SetState(HGE_RENDERFUNC, render);
    if (hge->System_Initiate()) return true;
    std::fprintf(stderr, "cannot open the window: %s\n", hge->System_GetErrorMessage());
    return false;
}

// Loads the scene and runs the frame loop; true when both worked and the
// frame function took its picture. Broken scene data is reported, not thrown.
template <typename Load>
bool RunScene(HGE* hge, Load load, const bool& shot_taken) {
    try {
        return load() && hge->System_Start() && shot_taken;
    } catch (const tern_engine::Lua::Error&) {
        std::fprintf(stderr, "broken scene data: %s\n", tern_engine::Lua::LastErrorContext().c_str());
        return false;
    }
}

}  // namespace golden
