/*
 * Stands in for the engine in tests: input and time come from the test's script, and what the game
 * draws or logs is kept in public fields. System_Start drives the loop, and StepFrame runs one
 * frame of it: time advances, queued events are delivered, then the frame and render functions
 * run. Textures live in ordinary memory, so their pixels can be read and written without a device.
 */
#include "platform/fake_hge.h"

#include "platform/texture_rules.h"

namespace platform {

namespace {
// Does not own the fake: Uninstall merely forgets it, and a newer one replaces it.
FakeHge* g_last = nullptr;

HGE* MakeFake() {
    g_last = new FakeHge();
    return g_last;
}
}  // namespace

FakeHge::FakeHge() { hwnd_ = this; }

void FakeHge::Install() { SetHgeFactory(MakeFake); }
void FakeHge::Uninstall() {
    SetHgeFactory(nullptr);
    g_last = nullptr;
}
FakeHge* FakeHge::Instance() { return g_last; }

void FakeHge::SetKeyDown(int key, bool down) {
    if (down) {
        keys_down_.insert(key);
    } else {
        keys_down_.erase(key);
    }
}

// The event carries the mouse position of this moment, not of the frame that reads it. The held
// keys stay as they are; SetKeyDown changes those.
void FakeHge::TypeKey(int key, int chr) {
    hgeInputEvent e;
    e.type = INPUT_KEYDOWN;
    e.key = key;
    e.chr = chr;
    e.x = mouse_x_;
    e.y = mouse_y_;
    pending_events_.push_back(e);
}

bool FakeHge::System_Initiate() {
    if (initiate_fails) {
        error_ = "fake initiation refused";
        return false;
    }
    // A side of exactly max_window_side still passes.
    if (ints_[HGE_SCREENWIDTH] > max_window_side || ints_[HGE_SCREENHEIGHT] > max_window_side) {
        error_ = "Window is too large.";
        return false;
    }
    initiated_ = true;
    return true;
}

bool FakeHge::StepFrame() {
    delta_ = frame_delta;
    time_ += frame_delta;
    // Events typed while the frame function runs go to pending_events_, so they survive the clear
    // below and arrive in the next frame.
    events_.insert(events_.end(), pending_events_.begin(), pending_events_.end());
    pending_events_.clear();
    bool done = CallFunc(HGE_FRAMEFUNC, true);
    events_.clear();  // what the frame did not take is gone, as with a real queue
    ++frames_run;
    // The last frame is counted but not rendered, so `quads` still shows the scene before it.
    if (!done) CallFunc(HGE_RENDERFUNC, false);
    return done;
}

void FakeHge::RequestClose() {
    if (CallFunc(HGE_EXITFUNC, true)) stop = true;
}

bool FakeHge::System_Start() {
    // Needs a successful System_Initiate and a frame function, or no frame runs at all.
    if (!initiated_ || !funcs_[HGE_FRAMEFUNC]) return false;
    for (int i = 0; i < max_frames && !stop; ++i) {
        if (before_frame) before_frame();
        // before_frame may have set `stop`, so it is tested again before the frame runs.
        if (stop || StepFrame()) break;
    }
    return true;
}

void FakeHge::System_Log(const char* text) {
    // Recorded only while a log file is set; the base class gets the text in either case.
    if (!LogFile().empty() && text) log_lines.emplace_back(text);
    HgeBase::System_Log(text);
}

void FakeHge::System_Snapshot(const char* filename) {
    snapshots.emplace_back(filename ? filename : "");
}

void FakeHge::System_GetWorkArea(int* width, int* height) {
    *width = work_width;
    *height = work_height;
}

bool FakeHge::Input_GetEvent(hgeInputEvent* event) {
    if (events_.empty()) return false;
    *event = events_.front();
    events_.pop_front();
    return true;
}

void FakeHge::Input_GetMousePos(float* x, float* y) {
    *x = mouse_x_;
    *y = mouse_y_;
}

bool FakeHge::Gfx_BeginScene(HTARGET) {
    // Each scene starts an empty list, so a test sees only the quads of the latest one.
    quads.clear();
    ++scenes;
    return true;
}

HTEXTURE FakeHge::Texture_Create(int width, int height) {
    if (width <= 0 || height <= 0) return 0;
    Texture t;
    t.info.image_width = width;
    t.info.image_height = height;
    t.info.surface_width = SurfaceSize(width);
    t.info.surface_height = SurfaceSize(height);
    t.pixels.assign(static_cast<size_t>(t.info.surface_width) * t.info.surface_height, 0);
    // Handles count up from 1 and are not reused after a free, which leaves 0 to mean failure.
    textures_[next_texture_] = std::move(t);
    return next_texture_++;
}

HTEXTURE FakeHge::Texture_LoadFromMemory(const void* data, size_t size, hgeTextureInfo* info) {
    int width = 0, height = 0;
    if (!ReadImageSize(data, size, &width, &height)) return 0;
    HTEXTURE tex = Texture_Create(width, height);
    Texture& t = textures_[tex];
    // Texture_Create sized the surface by the rule for blank textures. Loaded pictures have their
    // own rule, so the surface size and the pixels are set again before decoding.
    t.info.surface_width = PictureSurfaceSize(width);
    t.info.surface_height = PictureSurfaceSize(height);
    t.pixels.assign(static_cast<size_t>(t.info.surface_width) * t.info.surface_height, 0);
    // A picture whose size can be read may still fail to decode; its entry is then removed, so
    // TextureCount does not count it.
    if (!DecodeIntoSurface(data, size, width, height, t.info.surface_width, t.pixels.data())) {
        textures_.erase(tex);
        return 0;
    }
    if (info) *info = t.info;
    return tex;
}

int FakeHge::Texture_GetWidth(HTEXTURE tex, bool original) {
    auto it = textures_.find(tex);
    if (it == textures_.end()) return 0;
    return original ? it->second.info.image_width : it->second.info.surface_width;
}

int FakeHge::Texture_GetHeight(HTEXTURE tex, bool original) {
    auto it = textures_.find(tex);
    if (it == textures_.end()) return 0;
    return original ? it->second.info.image_height : it->second.info.surface_height;
}

uint32_t* FakeHge::Texture_Lock(HTEXTURE tex, bool, int left, int top, int, int) {
    auto it = textures_.find(tex);
    if (it == textures_.end()) return nullptr;
    // Rows are surface_width apart, not image_width: on a surface 64 wide, top 2 and left 3 give
    // pixel 2 * 64 + 3 = 131. The caller writes straight into the stored pixels, so unlocking has
    // nothing to copy back.
    return it->second.pixels.data() + static_cast<size_t>(top) * it->second.info.surface_width + left;
}

}  // namespace platform
