// The real interface: one SDL window with an OpenGL 2.1 context, the main
// loop, input translation and the texture and quad services.
#include "platform/sdl_hge.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "platform/gl_drawable_size.h"
#include "platform/gl_snapshot.h"
#include "platform/gl_textures.h"
#include "platform/hge_base.h"
#include "platform/os.h"
#include "platform/render/driver_quirks.h"
#include "platform/render/freed_storage_watch.h"
#include "platform/render/gl_renderer.h"
#include "platform/sdl_cursor.h"
#include "platform/sdl_frame_clock.h"
#include "platform/sdl_input_queue.h"
#include "platform/sdl_keymap.h"
#include "platform/sdl_letterbox.h"
#include "platform/texture_rules.h"

namespace platform {
namespace {

constexpr int kDefaultWidth = 1024;
constexpr int kDefaultHeight = 768;
constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER;

bool IsInteger(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

class SdlHge final : public HgeBase {
public:
    SdlHge() : renderer_(textures_), created_(std::chrono::steady_clock::now()) { render::KeepFreedStorageForReuse(); }
    ~SdlHge() override {
        System_Shutdown();
        ReleaseHeldVideo();
    }

    bool System_Initiate() override;
    void System_Shutdown() override;
    bool System_Start() override;
    void System_Snapshot(const char* filename) override;
    void System_GetWorkArea(int* width, int* height) override;
    void System_SetWindowPos(int x, int y) override;

    float Timer_GetTime() override { return float(Seconds()); }
    float Timer_GetDelta() override { return clock_.Delta(); }
    int Timer_GetFPS() override { return clock_.Fps(); }

    bool Input_GetKeyState(int key) override;
    bool Input_GetEvent(hgeInputEvent* event) override { return input_.Pop(event); }
    void Input_GetMousePos(float* x, float* y) override {
        if (x) *x = mouse_x_;
        if (y) *y = mouse_y_;
    }

    bool Gfx_BeginScene(HTARGET target) override;
    void Gfx_EndScene() override;
    void Gfx_Clear(uint32_t color) override {
        if (in_scene_) renderer_.Clear(color);
    }
    void Gfx_RenderQuad(const hgeQuad* quad) override {
        if (in_scene_ && quad) renderer_.AddQuad(*quad, texture_filter_);
    }

    HTEXTURE Texture_Create(int width, int height) override {
        return textures_.Create(width, height);
    }
    HTEXTURE Texture_LoadFromMemory(const void* data, size_t size, hgeTextureInfo* info) override {
        return textures_.LoadFromMemory(data, size, info);
    }
    void Texture_DecodeAhead(HTEXTURE tex) override { textures_.DecodeAhead(tex); }
    bool Texture_Ready(HTEXTURE tex, bool evicted_too) override { return textures_.Ready(tex, evicted_too); }
    void Texture_Evict(HTEXTURE tex) override {
        renderer_.Flush();  // queued quads would bring it back
        const size_t held = textures_.BytesHeld(tex);
        if (textures_.Evict(tex)) freed_storage_.LetGo(held - textures_.BytesHeld(tex));
    }
    void Texture_Free(HTEXTURE tex) override {
        renderer_.Flush();  // queued quads may still use it
        freed_storage_.LetGo(textures_.BytesHeld(tex));
        textures_.Free(tex);
    }
    int Texture_GetWidth(HTEXTURE tex, bool original) override {
        return textures_.Width(tex, original);
    }
    int Texture_GetHeight(HTEXTURE tex, bool original) override {
        return textures_.Height(tex, original);
    }
    uint32_t* Texture_Lock(HTEXTURE tex, bool read_only, int left, int top, int width,
                           int height) override {
        if (!read_only) renderer_.Flush();  // quads queued before see the old pixels
        return textures_.Lock(tex, read_only, left, top, width, height);
    }
    void Texture_Unlock(HTEXTURE tex) override { textures_.Unlock(tex); }

    GlRenderer& renderer() { return renderer_; }

    void Cursor_SetSystem(int idc) override {
        cursor_idc_ = idc;
        ApplyCursor();
    }

protected:
    void OnWindowedChanged(bool windowed) override;
    bool IsFullscreenShown() override;
    void OnTitleChanged(const std::string& title) override {
        if (window_) SDL_SetWindowTitle(window_, title.c_str());
    }
    void OnHideMouseChanged(bool) override { ApplyCursor(); }

private:
    double Seconds() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - created_).count();
    }
    bool Fail();
    void UpdateWindowPixels();
    void RefreshWindowPixels();
    void ExpectSizeChange();
    bool ApplyWindowMode(bool windowed);
    void SwitchModeByUser();
    void SetWindowIcon();
    // Lets go of the video System_GetWorkArea kept up; the last user of
    // SDL ends it.
    void ReleaseHeldVideo();
    void ApplyCursor();
    void PumpEvents();
    void OnKey(const SDL_KeyboardEvent& key, bool down);
    void ReleaseAllKeys();
    void ReleaseHeldKeys();
    void SetMouse(int window_x, int window_y);
    void SaveShot(std::string name);
    void TakePendingShots();
    void ShowFinishedFrame();
    void PresentFrame();
    void EvictIdleTextures();
    void WatchFreedStorage();
    void ReturnFreedStorage();
    void LogRenderStats();

    TextureStore textures_;
    GlRenderer renderer_;
    // Read once a second: the frames' own churn stays below its mark; told
    // of the textures that go.
    render::FreedStorageWatch freed_storage_;
    int frames_to_storage_watch_ = 60;
    InputQueue input_;
    FrameClock clock_;
    std::chrono::steady_clock::time_point created_;

    bool sdl_ready_ = false;
    // SDL's video, started by System_GetWorkArea before System_Initiate.
    bool video_held_ = false;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    int logical_w_ = kDefaultWidth, logical_h_ = kDefaultHeight;
    bool has_window_pos_ = false;
    int window_x_ = 0, window_y_ = 0;

    bool running_ = false;
    bool quit_requested_ = false;
    bool in_scene_ = false;
    // A frame finished in the loop waits, drawn, to be shown until the next
    // one begins (see the renderer's FrameUnpresented); these shots were
    // asked for before it ended.
    std::vector<std::string> shots_of_unshown_;
    int window_px_w_ = kDefaultWidth, window_px_h_ = kDefaultHeight;  // see UpdateWindowPixels
    ViewRect view_;  // the logical screen in the drawable, as of the last scene
    int drawable_h_ = 0;
    int size_checks_left_ = 0;  // see RefreshWindowPixels
    std::vector<std::string> pending_shots_;
    // AURENFIELD_RENDER_STATS=1 logs the renderer's stats a second at a
    // time; "fragments" counts the fragments too.
    bool log_render_stats_ = false;
    render::RenderStats stats_sum_;
    double stats_since_ = 0;

    std::array<int, SDL_NUM_SCANCODES> key_of_scancode_{};  // the code a held key went down as
    std::array<int, 256> keys_down_{};                      // held keys per code (left + right)
    // Keys and buttons that went down since the last frame: the game reads
    // the state once a frame, and a press let go before it looks (a quick
    // click on a slow frame) still counts as down for that one frame.
    std::array<bool, 256> went_down_{};
    // Mouse buttons as their events left them. SDL's own state runs ahead
    // of the events this frame has taken (see PumpEvents).
    std::array<bool, 256> button_down_{};
    float mouse_x_ = 0, mouse_y_ = 0;

    int cursor_idc_ = 32512;
    std::array<SDL_Cursor*, SDL_NUM_SYSTEM_CURSORS> cursors_{};
};

bool SdlHge::Fail() {
    error_ = SDL_GetError();
    System_Shutdown();
    return false;
}

bool SdlHge::System_Initiate() {
    if (window_) return true;
    // The process catches close signals itself (CatchCloseSignals), for
    // its whole life rather than only while SDL runs.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(kSubsystems) != 0) {
        error_ = SDL_GetError();
        return false;
    }
    sdl_ready_ = true;
    ReleaseHeldVideo();

    int& width = ints_[HGE_SCREENWIDTH];
    int& height = ints_[HGE_SCREENHEIGHT];
    if (width <= 0) width = kDefaultWidth;
    if (height <= 0) height = kDefaultHeight;
    logical_w_ = width;
    logical_h_ = height;

    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL;
    if (!bools_[HGE_WINDOWED]) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    int x = has_window_pos_ ? window_x_ : int(SDL_WINDOWPOS_CENTERED);
    int y = has_window_pos_ ? window_y_ : int(SDL_WINDOWPOS_CENTERED);
    window_ = SDL_CreateWindow(strings_[HGE_TITLE].c_str(), x, y, logical_w_, logical_h_, flags);
    if (!window_) return Fail();
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) return Fail();
    if (SDL_GL_MakeCurrent(window_, context_) != 0) return Fail();
    // Vsync where the driver offers it; the loop caps the rate anyway.
    SDL_GL_SetSwapInterval(1);
    hwnd_ = window_;
    ExpectSizeChange();

    renderer_.SetupContext(window_);
    const char* stats = std::getenv("AURENFIELD_RENDER_STATS");
    log_render_stats_ = stats && *stats && std::string(stats) != "0";
    if (log_render_stats_) {
        render::RenderOptions options = renderer_.Options();
        options.count_fragments = std::string(stats) == "fragments";
        renderer_.SetOptions(options);
        stats_sum_ = render::RenderStats{};
        stats_since_ = Seconds();
    }
    textures_.AttachContext();
    SetWindowIcon();
    ApplyCursor();
    SDL_StartTextInput();
    error_.clear();
    return true;
}

void SdlHge::ReleaseHeldVideo() {
    if (!video_held_) return;
    video_held_ = false;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

void SdlHge::System_Shutdown() {
    if (!sdl_ready_) return;
    if (context_) {
        renderer_.ReleaseContext();
        textures_.DetachContext();
        SDL_GL_DeleteContext(context_);
        context_ = nullptr;
    }
    if (window_) {
        SDL_StopTextInput();
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    hwnd_ = nullptr;
    for (SDL_Cursor*& cursor : cursors_) {
        if (cursor) SDL_FreeCursor(cursor);
        cursor = nullptr;
    }
    SDL_QuitSubSystem(kSubsystems);
    // The last user of SDL also ends what SDL started for itself.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    sdl_ready_ = false;
    in_scene_ = false;
    pending_shots_.clear();
    shots_of_unshown_.clear();
    input_.Clear();
    ReleaseAllKeys();
}

bool SdlHge::System_Start() {
    if (!window_) {
        error_ = "System_Start: the system is not initiated";
        return false;
    }
    if (!funcs_[HGE_FRAMEFUNC]) {
        error_ = "System_Start: no frame function";
        return false;
    }
    running_ = true;
    quit_requested_ = false;
    while (window_) {
        PumpEvents();
        if (TakeRaiseRequest()) {  // another copy of the game asked for us
            SDL_RestoreWindow(window_);
            SDL_RaiseWindow(window_);
        }
        // A frame the driver has drawn goes out as this one starts, on the
        // beat of the frame clock, rather than after the game's work for
        // this one, which would delay it by however long that work takes.
        if (renderer_.FrameUnpresented() && renderer_.FrameDrawn()) ShowFinishedFrame();
        clock_.StartFrame(Seconds());
        if (CallFunc(HGE_FRAMEFUNC, true)) break;
        CallFunc(HGE_RENDERFUNC, false);
        if (quit_requested_) break;
        // Game timers count whole milliseconds: a loop faster than the cap
        // would see frames of 0 ms.
        double wait = clock_.WaitBeforeNextFrame(Seconds(), ints_[HGE_FPS]);
        if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    }
    ShowFinishedFrame();
    running_ = false;
    // Asked for during the last frame: no frame follows, so see System_Snapshot.
    if (renderer_.AnyFramePresented()) TakePendingShots();
    return true;
}

// The window's real size in pixels, which both the picture and the mouse
// follow. GLX knows it best: without a window manager SDL reports a
// full-screen window as the desktop size while the X window keeps its old
// one. SDL's own figure serves elsewhere (Wayland, EGL).
void SdlHge::UpdateWindowPixels() {
    if (!window_) return;
    if (!QueryGlxDrawableSize(&window_px_w_, &window_px_h_)) {
        SDL_GL_GetDrawableSize(window_, &window_px_w_, &window_px_h_);
    }
}

// Asking costs the X server round trips, so the size is asked for only
// after something that may change it, and for some frames after it: the X
// server may resize the window a little later than it reports the change.
void SdlHge::ExpectSizeChange() {
    static const int kFramesToCheck = 30;
    size_checks_left_ = kFramesToCheck;
    UpdateWindowPixels();
}

void SdlHge::RefreshWindowPixels() {
    if (size_checks_left_ <= 0) return;
    --size_checks_left_;
    UpdateWindowPixels();
}

void SdlHge::PumpEvents() {
    input_.Clear();
    went_down_.fill(false);
    RefreshWindowPixels();
    // A close signal asks as the window's close button does.
    while (TakeCloseSignal()) {
        if (CallFunc(HGE_EXITFUNC, true)) quit_requested_ = true;
    }
    SDL_Event e;
    // A frame takes at most one mouse button event, and nothing after it:
    // the game reads the pointer once a frame, so on a slow frame a click
    // followed by a move would otherwise act where the pointer went, not
    // where it clicked. What is left waits for the next frame.
    bool button_taken = false;
    while (!button_taken && SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:  // the window closed
            if (CallFunc(HGE_EXITFUNC, true)) quit_requested_ = true;
            break;
        case SDL_WINDOWEVENT:
            ExpectSizeChange();
            renderer_.ShowWholeNext();
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                ReleaseHeldKeys();
                CallFunc(HGE_FOCUSLOSTFUNC, false);
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                CallFunc(HGE_FOCUSGAINFUNC, false);
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            OnKey(e.key, e.type == SDL_KEYDOWN);
            break;
        case SDL_TEXTINPUT:
            input_.Text(e.text.text);
            break;
        case SDL_MOUSEMOTION:
            SetMouse(e.motion.x, e.motion.y);
            input_.MouseMove(mouse_x_, mouse_y_);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            int key = e.button.button == SDL_BUTTON_LEFT     ? HGEK_LBUTTON
                      : e.button.button == SDL_BUTTON_RIGHT  ? HGEK_RBUTTON
                      : e.button.button == SDL_BUTTON_MIDDLE ? HGEK_MBUTTON
                                                             : 0;
            SetMouse(e.button.x, e.button.y);
            if (!key) break;
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            // A click on the window that lost the focus takes it back, also
            // where no window manager gives it on a click; the game itself
            // stays deaf to input until the focus has come.
            if (down && !(SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS)) {
                SDL_RaiseWindow(window_);
                SDL_SetWindowInputFocus(window_);
            }
            if (down) went_down_[key] = true;
            button_down_[key] = down;
            input_.MouseButton(down, key, mouse_x_, mouse_y_);
            button_taken = true;
            break;
        }
        case SDL_MOUSEWHEEL: {
            int steps = e.wheel.y;
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
            input_.Wheel(steps, mouse_x_, mouse_y_);
            break;
        }
        default:
            break;
        }
    }
}

void SdlHge::OnKey(const SDL_KeyboardEvent& key, bool down) {
    const SDL_Scancode sc = key.keysym.scancode;
    if (sc < 0 || sc >= SDL_NUM_SCANCODES) return;
    if (down) {
        int vk = VirtualKeyFromSdl(sc, key.keysym.sym);
        if (vk == HGEK_ENTER && (key.keysym.mod & KMOD_ALT)) {
            // The platform's own full-screen switch; the game never sees it.
            if (!key.repeat) SwitchModeByUser();
            return;
        }
        if (vk == 0) return;
        if (key_of_scancode_[sc] == 0) {
            key_of_scancode_[sc] = vk;
            ++keys_down_[vk];
        }
        went_down_[vk] = true;
        input_.KeyDown(vk, mouse_x_, mouse_y_);
    } else {
        int vk = key_of_scancode_[sc];  // as it went down, whatever the layout does now
        if (vk == 0) return;
        key_of_scancode_[sc] = 0;
        if (keys_down_[vk] > 0) --keys_down_[vk];
        input_.KeyUp(vk, mouse_x_, mouse_y_);
    }
}

void SdlHge::ReleaseAllKeys() {
    key_of_scancode_.fill(0);
    keys_down_.fill(0);
    went_down_.fill(false);
    button_down_.fill(false);
}

// Keys still down when the focus goes are let go, so that the game never
// waits for a release it cannot get.
void SdlHge::ReleaseHeldKeys() {
    for (int& vk : key_of_scancode_) {
        if (vk) input_.KeyUp(vk, mouse_x_, mouse_y_);
        vk = 0;
    }
    for (int key : {HGEK_LBUTTON, HGEK_RBUTTON, HGEK_MBUTTON}) {
        if (button_down_[key]) input_.MouseButton(false, key, mouse_x_, mouse_y_);
    }
    button_down_.fill(false);
    keys_down_.fill(0);
    went_down_.fill(false);
}

bool SdlHge::Input_GetKeyState(int key) {
    if (key == HGEK_LBUTTON || key == HGEK_RBUTTON || key == HGEK_MBUTTON) {
        if (!sdl_ready_) return false;
        return button_down_[key] || went_down_[key];
    }
    return key > 0 && key < int(keys_down_.size()) && (keys_down_[key] > 0 || went_down_[key]);
}

void SdlHge::SetMouse(int window_x, int window_y) {
    // No high-DPI window is asked for, so window points are pixels.
    ViewRect view = FitLetterbox(window_px_w_, window_px_h_, logical_w_, logical_h_);
    WindowToLogical(view, logical_w_, logical_h_, float(window_x), float(window_y), &mouse_x_,
                    &mouse_y_);
}

bool SdlHge::Gfx_BeginScene(HTARGET target) {
    if (target != 0) {
        error_ = "Gfx_BeginScene: render targets are not supported";
        return false;
    }
    if (!context_ || in_scene_) return false;
    ShowFinishedFrame();
    RefreshWindowPixels();
    view_ = FitLetterbox(window_px_w_, window_px_h_, logical_w_, logical_h_);
    drawable_h_ = window_px_h_;
    renderer_.BeginFrame(window_px_w_, window_px_h_, view_, logical_w_, logical_h_);
    in_scene_ = true;
    return true;
}

void SdlHge::Gfx_EndScene() {
    if (!in_scene_) return;
    in_scene_ = false;
    if (running_) {
        // Shown when the next frame begins: the driver's threads draw this
        // one while the game works out the next (on a software renderer
        // they would otherwise wait for each other). Shots asked for so
        // far are of this frame.
        renderer_.FinishFrame(false);
        for (std::string& name : pending_shots_) shots_of_unshown_.push_back(std::move(name));
        pending_shots_.clear();
        return;
    }
    renderer_.FinishFrame();
    TakePendingShots();
    PresentFrame();
}

void SdlHge::ShowFinishedFrame() {
    if (!renderer_.FrameUnpresented()) return;
    renderer_.ResolveFrame();
    std::vector<std::string> shots;
    shots.swap(shots_of_unshown_);
    for (std::string& name : shots) SaveShot(name);
    PresentFrame();
}

void SdlHge::PresentFrame() {
    renderer_.Present(window_px_w_, window_px_h_);
    EvictIdleTextures();
    WatchFreedStorage();
    if (log_render_stats_) LogRenderStats();
}

void SdlHge::LogRenderStats() {
    stats_sum_ += renderer_.LastFrameStats();
    const double now = Seconds();
    if (now - stats_since_ < 1.0) return;
    System_Log(render::StatsLine(stats_sum_, logical_w_, logical_h_).c_str());
    stats_sum_ = render::RenderStats{};
    stats_since_ = now;
}

void SdlHge::EvictIdleTextures() {
    textures_.EvictIdle();
    freed_storage_.LetGo(textures_.TakeBytesLetGo());
}

void SdlHge::WatchFreedStorage() {
    if (freed_storage_.ShouldReturnNow()) {
        ReturnFreedStorage();
        return;
    }
    if (--frames_to_storage_watch_ > 0) return;
    frames_to_storage_watch_ = 60;
    if (freed_storage_.ShouldReturn(render::FreedStorageBytes())) ReturnFreedStorage();
}

void SdlHge::ReturnFreedStorage() {
    render::ReturnFreedStorage();
    freed_storage_.Returned(render::FreedStorageBytes());
}

void SdlHge::System_Snapshot(const char* filename) {
    std::string name = filename ? filename : "";
    if (!context_) return;
    if (in_scene_) {
        renderer_.Flush();
        SaveShot(name);
    } else if (running_ || !renderer_.AnyFramePresented()) {
        // After a swap the back buffer is undefined (and the front buffer
        // often unreadable): the shot is the next frame, taken before it is
        // shown.
        pending_shots_.push_back(name);
    } else {
        // No frame will follow. Drivers that copy on swap, Mesa's software
        // one among them, still hold the last frame in the back buffer.
        SaveShot(name);
    }
}

void SdlHge::SaveShot(std::string name) {
    if (name.empty()) name = NextSnapshotName([](const std::string& n) { return FileExists(n); });
    if (!SaveViewAsPng(name, view_, drawable_h_)) {
        System_Log(("System_Snapshot: cannot write " + name).c_str());
    }
}

void SdlHge::TakePendingShots() {
    std::vector<std::string> shots;
    shots.swap(pending_shots_);
    for (std::string& name : shots) SaveShot(name);
}

bool SdlHge::ApplyWindowMode(bool windowed) {
    if (SDL_SetWindowFullscreen(window_, windowed ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        error_ = SDL_GetError();
        return false;
    }
    if (windowed) {
        SDL_SetWindowSize(window_, logical_w_, logical_h_);
        int x = has_window_pos_ ? window_x_ : int(SDL_WINDOWPOS_CENTERED);
        int y = has_window_pos_ ? window_y_ : int(SDL_WINDOWPOS_CENTERED);
        SDL_SetWindowPosition(window_, x, y);
    }
    ExpectSizeChange();
    return true;
}

bool SdlHge::IsFullscreenShown() {
    if (!window_) return !bools_[HGE_WINDOWED];
    SDL_Rect display;
    const int index = SDL_GetWindowDisplayIndex(window_);
    if (index < 0 || SDL_GetDisplayBounds(index, &display) != 0) return !bools_[HGE_WINDOWED];
    // The smaller of SDL's size and the real one: without a window manager
    // SDL reports a full-screen window as the display's size while the X
    // window keeps its own (see UpdateWindowPixels).
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    w = std::min(w, window_px_w_), h = std::min(h, window_px_h_);
    return w >= display.w && h >= display.h;
}

void SdlHge::OnWindowedChanged(bool windowed) {
    if (!window_) return;  // takes effect at System_Initiate
    if (!ApplyWindowMode(windowed)) bools_[HGE_WINDOWED] = !windowed;
}

void SdlHge::SwitchModeByUser() {
    if (!CallFunc(HGE_FULLSCREENSWITCHFUNC, true)) return;
    bool windowed = !bools_[HGE_WINDOWED];
    if (ApplyWindowMode(windowed)) bools_[HGE_WINDOWED] = windowed;
}

void SdlHge::SetWindowIcon() {
    const std::string& path = strings_[HGE_ICON];
    if (path.empty() || IsInteger(path)) return;  // a resource id means nothing here
    FILE* f = OpenFile(path, "rb");
    if (!f) return;
    std::vector<unsigned char> file;
    unsigned char chunk[16384];
    for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, f)) > 0;) file.insert(file.end(), chunk, chunk + n);
    std::fclose(f);
    // As every picture: refused from its header when larger than a texture may be.
    DecodedImage image;
    if (!DecodeImage(file.data(), file.size(), &image)) {
        System_Log(("refused the icon picture [" + path + "]: it is no PNG file of a size the game takes").c_str());
        return;
    }
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), image.width, image.height, 32,
                                                           image.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (icon) {
        SDL_SetWindowIcon(window_, icon);
        SDL_FreeSurface(icon);
    }
}

void SdlHge::ApplyCursor() {
    if (!sdl_ready_) return;  // applied at System_Initiate
    if (cursor_idc_ != 0) {
        SDL_SystemCursor id = SystemCursorForIdc(cursor_idc_);
        if (!cursors_[id]) cursors_[id] = SDL_CreateSystemCursor(id);
        if (cursors_[id]) SDL_SetCursor(cursors_[id]);
    }
    // The pointer shows only while the game does not hide it and has a shape.
    bool show = cursor_idc_ != 0 && !bools_[HGE_HIDEMOUSE];
    SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

void SdlHge::System_GetWorkArea(int* width, int* height) {
    int w = kDefaultWidth, h = kDefaultHeight;
    // Counted by SDL, so this works before System_Initiate. The video kept
    // up is the one System_Initiate takes over: asked at start-up, the
    // desktop costs no second connection to the display.
    if (!sdl_ready_ && !video_held_) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // as System_Initiate
    if (sdl_ready_ || video_held_ || SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        if (!sdl_ready_) video_held_ = true;
        SDL_Rect r;
        if (SDL_GetDisplayUsableBounds(0, &r) == 0 && r.w > 0 && r.h > 0) {
            w = r.w;
            h = r.h;
        }
    }
    if (width) *width = w;
    if (height) *height = h;
}

void SdlHge::System_SetWindowPos(int x, int y) {
    has_window_pos_ = true;
    window_x_ = x;
    window_y_ = y;
    if (window_ && bools_[HGE_WINDOWED]) SDL_SetWindowPosition(window_, x, y);
}

}  // namespace

HGE* CreateSdlHge() { return new SdlHge(); }

GlRenderer* RendererOf(HGE* hge) {
    auto* sdl = dynamic_cast<SdlHge*>(hge);
    return sdl ? &sdl->renderer() : nullptr;
}

}  // namespace platform
