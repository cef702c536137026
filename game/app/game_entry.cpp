#include "game/app/game_entry.h"

#include "engine/tern_config.h"
#include "engine/tern_core.h"
#include "engine/tern_later_descriptors.h"
#include "engine/tern_log.h"
#include "engine/tern_lua.h"
#include "engine/tern_texture.h"
#include "game/app/app_callbacks.h"
#include "game/app/frame_dispatch.h"
#include "game/app/start_game.h"
#include "game/profiles/game_scripts.h"
#include "game/screens/a13_intro.h"
#include "platform/os.h"

namespace game {

using namespace tern_engine;

namespace {

const int kGameWidth = 1024;
const int kGameHeight = 768;
// The exit code of a run that could not start, broke on its own data, or
// could not save the players' files at the end.
const int kExitFailed = 1;

// Data of the wrong shape raises Lua::Error; the game ends with a message
// instead of vanishing.
void ReportDataError() {
    const std::string& problem = StartGameProblem();
    const std::string what = "broken game data: " + (problem.empty() ? Lua::LastErrorContext() : problem);
    Log(LOG_CRITICAL, "game_entry", __LINE__, what);
    platform::ShowErrorBox(what, "Error");
}

// The windowed mode needs a full-screen work area of at least 1024 x 768.
bool WorkAreaAllowsWindow(int width, int height) { return width >= kGameWidth && height >= kGameHeight; }

}  // namespace

int RunGame() {
    platform::CatchCloseSignals();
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
    EngineConfig.screen_width = kGameWidth;
    EngineConfig.screen_heigth = kGameHeight;

    // The desktop is asked before the engine starts; the interface made here
    // is the one the engine shares.
    HGE* hge = hgeCreate(HGE_VERSION);
    WindowedModePossible = true;
    if (hge) {
        int work_w = 0, work_h = 0;
        hge->System_GetWorkArea(&work_w, &work_h);
        WindowedModePossible = WorkAreaAllowsWindow(work_w, work_h);
    }
    // Defaults only: config.lua is read over them.
    EngineConfig.fullscreen = true;
    EngineConfig.sound_volume = 50;
    EngineConfig.music_volume = 50;

    // The start-up screen's logos come up first, the first one decoded
    // while the window opens, as the game's own scripts run; the other
    // screens' descriptors load under its loading bar.
    DeferDescriptors();
    SetStartupTextures({A13FirstLogoTexture()});
    SetWindowOpeningWork(RunGameScriptsAhead);
    int code = 0;
    try {
        if (StartEngine(nullptr)) {
            if (!WindowedModePossible) SetFullscreen(true);
            if (!StartGame()) RequestExit();
            RunMainLoop();
        } else if (!AnotherCopyRuns()) {
            code = kExitFailed;  // the engine's data or the window failed; the log says which
        }
    } catch (const Lua::Error&) {
        ReportDataError();
        code = kExitFailed;
    }
    // Players are saved only when the game had started completely.
    if (!SaveGameAtExit()) code = kExitFailed;
    CloseGameScripts();
    ShutdownEngine();
    if (hge) hge->Release();
    return code;
}

}  // namespace game
