/*
 * Runs the engine from start to shut-down around one HGE interface. The setters fill a single
 * shared state record, which StartEngine reads to pick the storage folder, take the instance lock,
 * load settings and scripts, and open the window. RunMainLoop then hands control to HGE, which
 * comes back through the file-local callbacks; these do the engine's per-frame work, call the
 * game's functions and add up the time spent. ShutdownEngine saves, frees and logs in a fixed
 * order and gives the lock up last. Several getters also work without an HGE and answer with null,
 * zero or the configured value.
 */
#include "engine/tern_core.h"

#include <cmath>
#include <exception>
#include <filesystem>
#include <thread>

#include "engine/tern_config.h"
#include "engine/tern_cursor.h"
#include "engine/tern_fnt.h"
#include "engine/tern_fx_modules.h"
#include "engine/tern_gui_factory.h"
#include "engine/tern_input.h"
#include "engine/tern_log.h"
#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_ps_manager.h"
#include "engine/tern_resource_manager.h"
#include "engine/tern_sound.h"
#include "engine/tern_text_node.h"
#include "engine/tern_texture.h"
#include "platform/os.h"

namespace tern_engine {

namespace {

// ResetEngineForTests goes back to the defaults written here. The HGE pointer is owned by the
// core: it has to be released before the record is overwritten, since dropping the record frees
// nothing.
struct CoreState {
    HGE* hge = nullptr;
    std::string storage_dir;
    std::u16string exe_dir;
    std::string window_title = "\"Tern\" engine";
    std::string game_name = "tern_engine";
    std::string engine_version = "0.1";
    std::string engine_script = "tern_engine.lua";
    GameFunc frame_func = nullptr;
    GameFunc render_func = nullptr;
    GameFunc focus_lost_func = nullptr;
    GameFunc focus_gain_func = nullptr;
    GameFunc exit_func = nullptr;
    GameFunc fullscreen_switch_func = nullptr;
    std::function<void()> window_opening_work;
    bool exit_requested = false;
    bool other_copy_runs = false;  // then the storage folder is not ours to write
    bool app_active = true;
    bool local_storage = false;
    bool zbuffer = false;
    uint16_t icon_id = 0;
    int frame_count = 0;
    int update_ms_total = 0;
    int render_ms_total = 0;
};

// Built on first use, so the setters work before StartEngine has run.
CoreState& Core() {
    static CoreState core;
    return core;
}

// Kept outside CoreState: assigning a fresh CoreState leaves the lock held, so ResetEngineForTests
// has to release it separately.
platform::InstanceLock& InstanceLock() {
    static platform::InstanceLock lock;
    return lock;
}

bool OnFrame() {
    CoreState& c = Core();
    // HGE_DONTSUSPEND keeps frames coming without focus; the sleep holds them to about 20 a
    // second. It stands before the clock is read, so it does not count as update time.
    if (!c.app_active) platform::SleepMs(50);
    const uint32_t start = platform::GetTickMs();
    // Input, cursor and sound slides are brought up to date before the game's frame function,
    // which therefore works with this frame's state.
    UpdateInput();
    UpdateCursor();
    UpdateSoundSlides();
    Gui::SetButtonCovered(false);
    // A switch HGE made by itself is seen here and saved at exit.
    EngineConfig.fullscreen = !c.hge->System_GetState(HGE_WINDOWED);
    if (c.frame_func) c.frame_func();
    c.update_ms_total += static_cast<int>(platform::GetTickMs() - start);
    ++c.frame_count;
    // True makes HGE leave its loop, so an exit asked for during the game's function takes effect
    // at the end of this same update.
    return c.exit_requested;
}

bool OnRender() {
    CoreState& c = Core();
    const uint32_t start = platform::GetTickMs();
    c.hge->Gfx_BeginScene();
    if (c.render_func) c.render_func();
    c.hge->Gfx_EndScene();
    c.render_ms_total += static_cast<int>(platform::GetTickMs() - start);
    return false;
}

bool OnFocusLost() {
    // The engine's own state changes first, so the game's function already finds the sound paused
    // and IsAppActive false. Its return value is dropped.
    PauseSound();
    Core().app_active = false;
    if (Core().focus_lost_func) Core().focus_lost_func();
    return false;
}

bool OnFocusGain() {
    ResumeSound();
    Core().app_active = true;
    if (Core().focus_gain_func) Core().focus_gain_func();
    return false;
}

bool OnGfxRestore() { return true; }

// HGE goes on with closing on true; a game function that returns false keeps the program running.
bool OnExit() { return Core().exit_func ? Core().exit_func() : true; }

bool OnFullscreenSwitchQuery() {
    return Core().fullscreen_switch_func ? Core().fullscreen_switch_func() : true;
}

// Opens the window at the configured size. config.lua is the user's to
// edit: a size the screen cannot take falls back to the one the game asked
// for, which is also what is saved at exit.
bool InitiateWindow(HGE* hge, int fallback_width, int fallback_height) {
    // A width or height of zero or less skips the first System_Initiate altogether. If the failed
    // size was already the fallback, a second try would only repeat it, so the function gives up
    // at once.
    const int width = EngineConfig.screen_width, height = EngineConfig.screen_heigth;
    const bool is_fallback = width == fallback_width && height == fallback_height;
    if (width > 0 && height > 0 && hge->System_Initiate()) return true;
    if (is_fallback) return false;
    LogFormat(LOG_ERROR, "tern_core", __LINE__,
              boost::format("can't open a window of %1% x %2% (%3%): %4% x %5% used") % width % height %
                  (width > 0 && height > 0 ? hge->System_GetErrorMessage() : "no such size") % fallback_width %
                  fallback_height);
    // EngineConfig changes together with the HGE states because SetFullscreen centres the window
    // by these fields.
    EngineConfig.screen_width = fallback_width;
    EngineConfig.screen_heigth = fallback_height;
    hge->System_SetState(HGE_SCREENWIDTH, fallback_width);
    hge->System_SetState(HGE_SCREENHEIGHT, fallback_height);
    return hge->System_Initiate();
}

// What every engine start registers and loads once the texture table is
// read.
void LoadEngineModules() {
    // Shared by StartEngine and LoadEngineData, so that both end with the same set registered;
    // each calls InitTextures before this.
    RegisterFXModules();
    RegisterEmitterShapes();
    RegisterAffectors();
    ParticleSystemManager::LoadTemplates();
    SetWordWrapMode(1);
}

const char* const kUserDataFallback = "./userdata";

std::string UserDataFallback() {
    // Made here, so that settings are never silently lost when no per-user
    // folder exists.
    platform::MakeDir(kUserDataFallback);
    return kUserDataFallback;
}

}  // namespace

// StartEngine refuses to run without a frame function, so this one must be set first. The other
// callbacks may stay null, and the wrappers above then use a default.
void SetFrameFunc(GameFunc f) { Core().frame_func = f; }
void SetRenderFunc(GameFunc f) { Core().render_func = f; }
void SetFocusLostFunc(GameFunc f) { Core().focus_lost_func = f; }
void SetFocusGainFunc(GameFunc f) { Core().focus_gain_func = f; }
void SetExitFunc(GameFunc f) { Core().exit_func = f; }
void SetFullscreenSwitchFunc(GameFunc f) { Core().fullscreen_switch_func = f; }
// Read once, when StartEngine chooses the storage folder; a later change has no effect on a
// running engine. The same holds for the icon id and the game name in the lock.
void SetLocalStorage(bool local) { Core().local_storage = local; }
void SetIconId(uint16_t id) { Core().icon_id = id; }
void SetGameName(const std::string& name) { Core().game_name = name; }
void SetWindowOpeningWork(std::function<void()> work) { Core().window_opening_work = std::move(work); }

std::string ChooseStorageDir(const std::string& data_home, const std::string& game_name, bool local) {
    // A local store and an unknown data home end in the same place, the fallback under the working
    // folder.
    if (local || data_home.empty()) return UserDataFallback();
    if (!platform::MakeDirs(data_home)) return UserDataFallback();
    std::string path = data_home + "/Quillfen";
    platform::MakeDir(path);  // a failure shows at the next level
    path += "/" + game_name;
    // Only Failed leads to the fallback, so other results, such as a folder that is already there,
    // keep the per-user path.
    if (platform::MakeDir(path) == platform::MakeDirResult::Failed) return UserDataFallback();
    return path;
}

// The frame rate counts only time spent in the two callbacks, not sleeps or waits between them.
// With 200 frames, 600 ms of updates and 1400 ms of rendering, the averages are 3 ms and 7 ms and
// the rate is 200 * 1000 / 2000 = 100. Both divisors are tested, since frames shorter than the
// clock's step can add up to 0 ms.
FrameAverages ComputeFrameAverages(int frame_count, int update_ms_total, int render_ms_total) {
    FrameAverages a{0, 0, 0};
    if (frame_count > 0) {
        a.update_ms = static_cast<float>(update_ms_total) / static_cast<float>(frame_count);
        a.render_ms = static_cast<float>(render_ms_total) / static_cast<float>(frame_count);
    }
    const int total_ms = update_ms_total + render_ms_total;
    if (total_ms > 0) a.fps = static_cast<float>(frame_count) * 1000.0f / static_cast<float>(total_ms);
    return a;
}

// A false return leaves what was set up so far in place, the HGE interface included;
// ShutdownEngine is what releases it.
bool StartEngine(void* parent) {
    CoreState& c = Core();
    c.hge = hgeCreate(HGE_VERSION);
    if (!c.hge) {
        platform::ShowErrorBox("Can't create hge", "");
        return false;
    }
    // Chosen before the lock, which is taken for this folder and game name.
    c.storage_dir = ChooseStorageDir(platform::UserDataHome(), c.game_name, c.local_storage);
    c.exe_dir = platform::FromUtf8(platform::ExecutableDir());
    // The lock comes before the log and the settings are touched, so that a
    // second copy leaves the running one's files alone.
    switch (InstanceLock().Acquire(c.storage_dir, c.game_name)) {
        case platform::InstanceLock::Acquired:
            break;
        case platform::InstanceLock::HeldElsewhere:
            // Set before returning, because ShutdownEngine goes by it to leave the settings file
            // and the log alone.
            c.other_copy_runs = true;
            platform::AskRunningInstanceToRaise(c.storage_dir, c.game_name);
            return false;
        case platform::InstanceLock::Unavailable:
            // A read-only folder must not keep the game from starting.
            break;
    }
    SetLogFile(c.storage_dir + "/game.log");
    // The size the game put into EngineConfig, or the default, must be copied before LoadConfig
    // overwrites it; InitiateWindow falls back to it.
    const int asked_width = EngineConfig.screen_width, asked_height = EngineConfig.screen_heigth;
    LoadConfig();

    Lua::State* lua = Lua::GetEngineState();
    std::string version, copyright;
    if (lua->DoFile("tern_title.lua") == 0) {
        Lua::StackValue title = lua->GetGlobal("TITLE");
        if (title.IsTable()) {
            Lua::ReadString(c.window_title, title["title"]);
            Lua::ReadString(copyright, title["copyright"]);
            Lua::ReadString(version, title["version"]);
        }
    }

    WriteLogLine((boost::format("%1% v.%2%\npowered by tern_engine v.%3%\n%4%") % c.window_title % version %
                  c.engine_version % copyright).str());

    if (!c.frame_func) {
        Log(LOG_CRITICAL, "tern_core", 248, "frame function not set");
        return false;
    }
    if (lua->DoFile(c.engine_script) != 0) {
        Log(LOG_CRITICAL, "tern_core", 254, "can't load engine config file");
        return false;
    }
    Log(LOG_DEBUG, "tern_core", 258, "storage dir : " + c.storage_dir);

    if (parent) c.hge->System_SetState(HGE_HWNDPARENT, parent);
    c.hge->System_SetState(HGE_TITLE, c.window_title.c_str());
    // An id of 5 gives icon5.png in the program's folder; 0 means no icon is set.
    if (c.icon_id != 0) {
        const std::string icon = platform::ToUtf8(c.exe_dir) + "icon" + std::to_string(c.icon_id) + ".png";
        c.hge->System_SetState(HGE_ICON, icon.c_str());
    }
    // The callbacks and the display states all go in before InitiateWindow, which opens the window
    // from them.
    c.hge->System_SetState(HGE_FRAMEFUNC, OnFrame);
    c.hge->System_SetState(HGE_RENDERFUNC, OnRender);
    c.hge->System_SetState(HGE_FOCUSLOSTFUNC, OnFocusLost);
    c.hge->System_SetState(HGE_FOCUSGAINFUNC, OnFocusGain);
    c.hge->System_SetState(HGE_GFXRESTOREFUNC, OnGfxRestore);
    c.hge->System_SetState(HGE_EXITFUNC, OnExit);
    c.hge->System_SetState(HGE_FULLSCREENSWITCHFUNC, OnFullscreenSwitchQuery);
    c.hge->System_SetState(HGE_SCREENWIDTH, EngineConfig.screen_width);
    c.hge->System_SetState(HGE_SCREENHEIGHT, EngineConfig.screen_heigth);
    c.hge->System_SetState(HGE_SCREENBPP, EngineConfig.screen_bpp);
    c.hge->System_SetState(HGE_FULLSCREENWIDTH, EngineConfig.fullscreen_width);
    c.hge->System_SetState(HGE_FULLSCREENHEIGHT, EngineConfig.fullscreen_height);
    // HGE keeps the opposite flag, so the value is inverted here, in OnFrame and in SetFullscreen.
    c.hge->System_SetState(HGE_WINDOWED, !EngineConfig.fullscreen);
    c.hge->System_SetState(HGE_HIDEMOUSE, false);
    c.hge->System_SetState(HGE_ZBUFFER, c.zbuffer);
    c.hge->System_SetState(HGE_USESOUND, false);
    c.hge->System_SetState(HGE_SHOWSPLASH, false);
    c.hge->System_SetState(HGE_DONTSUSPEND, true);

    // Textures need no window: the first screen's pictures are read now and
    // decode on a worker while the window opens.
    InitTextures();
    LoadStartupTextures();
    // An exception that leaves a thread's function ends the process, so the worker stores it here
    // and the main thread throws it again. The join makes reading it free of a race.
    std::exception_ptr work_failure;
    std::thread work;
    if (c.window_opening_work) {
        work = std::thread([&c, &work_failure] {
            try {
                c.window_opening_work();
            } catch (...) {
                work_failure = std::current_exception();
            }
        });
    }
    const bool window_opened = InitiateWindow(c.hge, asked_width, asked_height);
    // Joined before any return below: the worker refers to a local of this function, and
    // destroying a joinable std::thread calls std::terminate.
    if (work.joinable()) work.join();
    // Comes before the window test, so when both went wrong the worker's exception is what the
    // caller sees.
    if (work_failure) std::rethrow_exception(work_failure);
    if (!window_opened) {
        platform::ShowErrorBox(c.hge->System_GetErrorMessage(), "Error");
        return false;
    }

    InitCursors();
    InitSound();
    // Group 0 takes the sound volume and group 1 the music volume, once InitSound has run.
    SetGroupVolume(0, EngineConfig.sound_volume);
    SetGroupVolume(1, EngineConfig.music_volume);
    LoadEngineModules();
    return true;
}

bool LoadEngineData() {
    CoreState& c = Core();
    // The slash makes the folder a plain prefix, to which file names can be appended directly.
    c.exe_dir = platform::FromUtf8(std::filesystem::current_path().string() + "/");
    if (Lua::GetEngineState()->DoFile(c.engine_script) != 0) return false;
    InitTextures();
    LoadEngineModules();
    return true;
}

bool AnotherCopyRuns() { return Core().other_copy_runs; }

// Stays in System_Start until the loop ends. False also when no HGE was created.
bool RunMainLoop() { return Core().hge && Core().hge->System_Start(); }

void ShutdownEngine() {
    CoreState& c = Core();
    // When another copy holds the folder, nothing is saved or logged, and only the Lua state, the
    // HGE interface and the lock are let go.
    if (c.hge && !c.other_copy_runs) {
        SaveConfig();
        ParticleSystemManager::Clear();
        // The audio thread stops before anything it could read goes; fonts
        // and resources go while HGE can still free their textures.
        ShutdownSound();
        ReleaseFonts();
        NodeFactory::Instance().ForgetLoadedNodes();
        ClearResources();
        // Logged after the services have stopped but before System_Shutdown and the release of the
        // lock, while the log is still this copy's to write.
        const FrameAverages a = ComputeFrameAverages(c.frame_count, c.update_ms_total, c.render_ms_total);
        LogFormat(LOG_NOTICE, "tern_core", 343, boost::format("average update time: %1%") % a.update_ms);
        LogFormat(LOG_NOTICE, "tern_core", 344, boost::format("average render time: %1%") % a.render_ms);
        LogFormat(LOG_NOTICE, "tern_core", 345, boost::format("average FPS: %1%") % a.fps);
        c.hge->System_Shutdown();
    }
    Lua::GetEngineState()->Close();
    if (c.hge) c.hge->Release();
    // With the pointer null, the getters below return their fallback values instead of reaching a
    // released interface.
    c.hge = nullptr;
    // Last: until every file above is written, no second copy may start.
    InstanceLock().Release();
}

// Only raises a flag that OnFrame returns; nothing stops inside the call.
void RequestExit() { Core().exit_requested = true; }

HGE* GetHge() { return Core().hge; }
const std::string& GetStorageDir() { return Core().storage_dir; }
const std::u16string& GetExeDir() { return Core().exe_dir; }
void* GetWindowHandle() { return Core().hge ? Core().hge->System_GetState(HGE_HWND) : nullptr; }
bool IsZBufferEnabled() { return Core().zbuffer; }
bool IsAppActive() { return Core().app_active; }

bool IsFullscreenShown() {
    CoreState& c = Core();
    return c.hge ? c.hge->System_GetState(HGE_FULLSCREENSHOWN) : EngineConfig.fullscreen;
}

float GetFrameDelta() { return Core().hge ? Core().hge->Timer_GetDelta() : 0.0f; }

// The fraction is cut off: 0.0167 s gives 16, and a delta under a millisecond gives 0.
int GetFrameDeltaMs() { return static_cast<int>(GetFrameDelta() * 1000.0f); }

int GetTimeMs() { return Core().hge ? static_cast<int>(Core().hge->Timer_GetTime() * 1000.0f) : 0; }

// The wish is stored even without an HGE. While the loop runs, OnFrame replaces it with the state
// HGE reports.
void SetFullscreen(bool full) {
    CoreState& c = Core();
    EngineConfig.fullscreen = full;
    if (!c.hge) return;
    c.hge->System_SetState(HGE_WINDOWED, !full);
    int work_w = 0, work_h = 0;
    c.hge->System_GetWorkArea(&work_w, &work_h);
    if (!full) {
        // Centres the window in the work area: 800 x 600 in 1920 x 1040 goes to 560, 220.
        c.hge->System_SetWindowPos((work_w - EngineConfig.screen_width) / 2,
                                   (work_h - EngineConfig.screen_heigth) / 2);
    }
}

void TakeSnapshot(const std::string& name) {
    // An empty name is passed as null, which leaves the choice of file name to HGE.
    if (Core().hge) Core().hge->System_Snapshot(name.empty() ? nullptr : name.c_str());
}

// The interface is released before the assignment overwrites the pointer to it.
void ResetEngineForTests() {
    NodeFactory::Instance().ForgetLoadedNodes();
    CoreState& c = Core();
    if (c.hge) c.hge->Release();
    InstanceLock().Release();
    c = CoreState();
}

// The core takes the interface over: ResetEngineForTests or ShutdownEngine will release it.
void AttachHgeForTests(HGE* hge, const std::string& storage_dir) {
    Core().hge = hge;
    Core().storage_dir = storage_dir;
    Core().exe_dir = platform::FromUtf8(platform::ExecutableDir());
}

}  // namespace tern_engine
