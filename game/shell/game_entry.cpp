#include "game/shell/game_entry.h"

#include "engine/tern_config.h"
#include "engine/tern_core.h"
#include "engine/tern_log.h"
#include "engine/tern_lua.h"
#include "game/shell/frame_dispatch.h"
#include "game/shell/start_game.h"
#include "game/shell/tick.h"
#include "platform/os.h"

namespace game {

bool WindowedModePossible = false;
bool AppInactive = false;

using namespace tern_engine;

bool ConfirmExit() { return true; }

bool PauseOnFocusLost() {
    AppInactive = true;
    return true;
}

bool ResumeOnFocusGained() {
    AppInactive = false;
    return true;
}

bool CanSwitchFullscreen() { return WindowedModePossible; }

namespace {

void InitToolkit() { ResetTick(); }

// Data of the wrong shape raises Lua::Error, which nothing below catches.
void ReportDataError() {
    const std::string what = "broken game data: " + Lua::LastErrorContext();
    Log(LOG_CRITICAL, "game_entry", __LINE__, what);
    platform::ShowErrorBox(what, "Error");
}

}  // namespace

int RunGame() {
    platform::InitLocale();
    SetFrameFunc(UpdateFrame);
    SetRenderFunc(RenderFrame);
    SetFocusLostFunc(PauseOnFocusLost);
    SetFocusGainFunc(ResumeOnFocusGained);
    SetExitFunc(ConfirmExit);
    SetFullscreenSwitchFunc(CanSwitchFullscreen);
    SetLocalStorage(false);
    SetGameName("Aurenfield 3");
    SetIconId(101);

    SetDefaultConfig();
    EngineConfig.screen_width = 1024;
    EngineConfig.screen_heigth = 768;

    // The desktop is asked before the engine starts; the interface made here
    // is the one the engine shares.
    HGE* hge = hgeCreate(HGE_VERSION);
    WindowedModePossible = true;
    if (hge) {
        int work_w = 0, work_h = 0;
        hge->System_GetWorkArea(&work_w, &work_h);
        if (work_w < 1024 || work_h < 768) WindowedModePossible = false;
    }
    EngineConfig.fullscreen = true;
    EngineConfig.sound_volume = 50;
    EngineConfig.music_volume = 50;

    try {
        if (StartEngine(nullptr)) {
            if (!WindowedModePossible) SetFullscreen(true);
            InitToolkit();
            if (!StartGame()) RequestExit();
            RunMainLoop();
        }
    } catch (const Lua::Error&) {
        ReportDataError();
    }
    // Players are saved only when the game had started completely.
    SaveGameAtExit();
    ShutdownEngine();
    if (hge) hge->Release();
    return 0;
}

}  // namespace game
