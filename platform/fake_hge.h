// A recording HGE for tests: no window, no device. It keeps every quad and
// log line, takes scripted key, mouse and character input, and steps time by
// a fixed frame delta.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/hge_base.h"

namespace platform {

class FakeHge : public HgeBase {
public:
    FakeHge();

    // Makes hgeCreate hand out a new FakeHge (see Instance()).
    static void Install();
    static void Uninstall();
    // The fake hgeCreate made last; null when none.
    static FakeHge* Instance();

    // ---- script --------------------------------------------------------
    float frame_delta = 0.016f;  // seconds per frame
    int max_frames = 1000;       // System_Start stops after this many
    bool initiate_fails = false;
    int max_window_side = 16384;  // a larger screen size fails System_Initiate, as on X11
    int work_width = 1280, work_height = 1024;
    // Whether the window covers its display: as asked (-1), or not (0) as a
    // desktop without a window manager keeps a window, or (1) always.
    int fullscreen_shown = -1;

    void SetKeyDown(int key, bool down);
    // Queues a key-down event with its character for the next frame.
    void TypeKey(int key, int chr);
    void SetMousePos(float x, float y) { mouse_x_ = x, mouse_y_ = y; }
    void SetTime(float seconds) { time_ = seconds; }
    // Runs one frame as System_Start would; returns the frame function's result.
    bool StepFrame();
    // The window's close button: the exit function decides, and the loop
    // ends before the next frame when it lets the window close.
    void RequestClose();
    // Called before each frame System_Start runs: a test that plays the
    // whole game feeds its input here. Setting `stop` ends the loop before
    // the next frame, as if the frame function had asked to end.
    std::function<void()> before_frame;
    bool stop = false;

    // ---- record --------------------------------------------------------
    std::vector<std::string> log_lines;
    std::vector<hgeQuad> quads;  // of the current scene (cleared at BeginScene)
    std::vector<std::string> snapshots;
    int frames_run = 0;
    int scenes = 0;
    int system_cursor = -1;
    std::pair<int, int> window_pos{-1, -1};
    // Each Texture_DecodeAhead, with whether the window was up by then.
    std::vector<std::pair<HTEXTURE, bool>> decodes_ahead;
    // Each Texture_Ready, and those of them asked back if evicted.
    std::vector<HTEXTURE> readied;
    std::vector<HTEXTURE> readied_evicted_too;
    // Each Texture_Evict.
    std::vector<HTEXTURE> evicted;

    // ---- HGE -----------------------------------------------------------
    bool System_Initiate() override;
    void System_Shutdown() override { initiated_ = false; }
    bool System_Start() override;
    void System_Log(const char* text) override;
    void System_Snapshot(const char* filename) override;
    void System_GetWorkArea(int* width, int* height) override;
    void System_SetWindowPos(int x, int y) override { window_pos = {x, y}; }
    bool IsFullscreenShown() override {
        return fullscreen_shown < 0 ? HgeBase::IsFullscreenShown() : fullscreen_shown != 0;
    }

    float Timer_GetTime() override { return time_; }
    float Timer_GetDelta() override { return delta_; }
    int Timer_GetFPS() override { return delta_ > 0 ? static_cast<int>(1.0f / delta_) : 0; }

    bool Input_GetKeyState(int key) override { return keys_down_.count(key) != 0; }
    bool Input_GetEvent(hgeInputEvent* event) override;
    void Input_GetMousePos(float* x, float* y) override;

    bool Gfx_BeginScene(HTARGET target) override;
    void Gfx_EndScene() override {}
    void Gfx_Clear(uint32_t color) override {}
    void Gfx_RenderQuad(const hgeQuad* quad) override { quads.push_back(*quad); }

    HTEXTURE Texture_Create(int width, int height) override;
    HTEXTURE Texture_LoadFromMemory(const void* data, size_t size, hgeTextureInfo* info) override;
    // Decoded when loaded already: only recorded.
    void Texture_DecodeAhead(HTEXTURE tex) override { decodes_ahead.push_back({tex, initiated_}); }
    // Ready from the start: only recorded.
    bool Texture_Ready(HTEXTURE tex, bool evicted_too) override {
        readied.push_back(tex);
        if (evicted_too) readied_evicted_too.push_back(tex);
        return true;
    }
    // Nothing to let go: the pixels are all a recording keeps. Only recorded.
    void Texture_Evict(HTEXTURE tex) override { evicted.push_back(tex); }
    void Texture_Free(HTEXTURE tex) override { textures_.erase(tex); }
    int Texture_GetWidth(HTEXTURE tex, bool original) override;
    int Texture_GetHeight(HTEXTURE tex, bool original) override;
    uint32_t* Texture_Lock(HTEXTURE tex, bool read_only, int left, int top, int width,
                           int height) override;
    void Texture_Unlock(HTEXTURE tex) override {}
    size_t TextureCount() const { return textures_.size(); }

    void Cursor_SetSystem(int idc) override { system_cursor = idc; }

private:
    struct Texture {
        hgeTextureInfo info;
        std::vector<uint32_t> pixels;
    };

    bool initiated_ = false;
    float time_ = 0, delta_ = 0;
    float mouse_x_ = 0, mouse_y_ = 0;
    std::set<int> keys_down_;
    std::deque<hgeInputEvent> pending_events_, events_;
    std::map<HTEXTURE, Texture> textures_;
    HTEXTURE next_texture_ = 1;
};

}  // namespace platform
