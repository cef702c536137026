// The real interface with a clock that steps by a fixed delta each frame, so
// an animated scene reaches the same state on every run and machine.
#pragma once

#include "platform/hge.h"

namespace golden {

// Wraps a real HGE and passes every call on to it, except the three timer queries, which are
// answered from a counter of its own. The program's frame function calls StartFrame once at the
// start of each frame, and whatever then asks for time or delta gets values that don't depend on
// how long the frame really took. Drawing, textures, input and system states remain those of the
// real interface.
class FixedClockHge : public HGE {
public:
    // The pointer is kept, not copied, so the real interface must stay alive as long as this one
    // is used. The delta must not be zero, since the frame rate is found by dividing by it.
    FixedClockHge(HGE* real, float frame_delta) : real_(real), delta_(frame_delta) {}
    // Call it before anything reads the clock in a frame. The first frame then sees one delta, not
    // 0, and with 0.025 the 160th sees about four seconds. A second call in one frame would make
    // the time run ahead of the delta.
    void StartFrame() { time_ += delta_; }

    // Releases the real interface but not this object, which may live on the stack; no forwarded
    // call may follow.
    void Release() override { real_->Release(); }
    bool System_Initiate() override { return real_->System_Initiate(); }
    void System_Shutdown() override { real_->System_Shutdown(); }
    bool System_Start() override { return real_->System_Start(); }
    const char* System_GetErrorMessage() override { return real_->System_GetErrorMessage(); }
    void System_Log(const char* text) override { real_->System_Log(text); }
    void System_Snapshot(const char* filename) override { real_->System_Snapshot(filename); }
    void System_SetState(hgeBoolState s, bool v) override { real_->System_SetState(s, v); }
    // The real interface calls the callback directly and knows nothing of this clock, so the frame
    // callback has to call StartFrame itself.
    void System_SetState(hgeFuncState s, hgeCallback v) override { real_->System_SetState(s, v); }
    void System_SetState(hgeHwndState s, void* v) override { real_->System_SetState(s, v); }
    void System_SetState(hgeIntState s, int v) override { real_->System_SetState(s, v); }
    void System_SetState(hgeStringState s, const char* v) override { real_->System_SetState(s, v); }
    bool System_GetState(hgeBoolState s) override { return real_->System_GetState(s); }
    hgeCallback System_GetState(hgeFuncState s) override { return real_->System_GetState(s); }
    void* System_GetState(hgeHwndState s) override { return real_->System_GetState(s); }
    int System_GetState(hgeIntState s) override { return real_->System_GetState(s); }
    const char* System_GetState(hgeStringState s) override { return real_->System_GetState(s); }
    void System_GetWorkArea(int* w, int* h) override { real_->System_GetWorkArea(w, h); }
    void System_SetWindowPos(int x, int y) override { real_->System_SetWindowPos(x, y); }
    // Stays the same within a frame, however often it is read.
    float Timer_GetTime() override { return time_; }
    float Timer_GetDelta() override { return delta_; }
    // The cast drops the fraction: a delta of 0.03 gives 33.
    int Timer_GetFPS() override { return static_cast<int>(1.0f / delta_); }
    // Keys, events and the pointer come from the real window, so only time is fixed here.
    bool Input_GetKeyState(int key) override { return real_->Input_GetKeyState(key); }
    bool Input_GetEvent(hgeInputEvent* e) override { return real_->Input_GetEvent(e); }
    void Input_GetMousePos(float* x, float* y) override { real_->Input_GetMousePos(x, y); }
    bool Gfx_BeginScene(HTARGET target) override { return real_->Gfx_BeginScene(target); }
    void Gfx_EndScene() override { real_->Gfx_EndScene(); }
    void Gfx_Clear(uint32_t color) override { real_->Gfx_Clear(color); }
    void Gfx_RenderQuad(const hgeQuad* quad) override { real_->Gfx_RenderQuad(quad); }
    HTEXTURE Texture_Create(int w, int h) override { return real_->Texture_Create(w, h); }
    HTEXTURE Texture_LoadFromMemory(const void* data, size_t size, hgeTextureInfo* info) override {
        return real_->Texture_LoadFromMemory(data, size, info);
    }
    void Texture_DecodeAhead(HTEXTURE tex) override { real_->Texture_DecodeAhead(tex); }
    bool Texture_Ready(HTEXTURE tex, bool evicted_too) override { return real_->Texture_Ready(tex, evicted_too); }
    void Texture_Evict(HTEXTURE tex) override { real_->Texture_Evict(tex); }
    void Texture_Free(HTEXTURE tex) override { real_->Texture_Free(tex); }
    int Texture_GetWidth(HTEXTURE tex, bool original) override { return real_->Texture_GetWidth(tex, original); }
    int Texture_GetHeight(HTEXTURE tex, bool original) override { return real_->Texture_GetHeight(tex, original); }
    uint32_t* Texture_Lock(HTEXTURE tex, bool read_only, int left, int top, int w, int h) override {
        return real_->Texture_Lock(tex, read_only, left, top, w, h);
    }
    void Texture_Unlock(HTEXTURE tex) override { real_->Texture_Unlock(tex); }
    void Cursor_SetSystem(int idc) override { real_->Cursor_SetSystem(idc); }

private:
    HGE* real_;
    float delta_;
    // Seconds since the start, changed by StartFrame alone.
    float time_ = 0;
};

}  // namespace golden
