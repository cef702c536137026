// Builds the demo scene of the game data by name, runs it through the scene
// registry for a fixed number of frames of a fixed length in the real
// window, and saves the last picture as a PNG for an exact comparison.
//
// usage: golden_node_scene <game folder> <output png>
// The game folder holds the descriptors and the generated textures.
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/tern_core.h"
#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_random.h"
#include "engine/tern_resource_manager.h"
#include "engine/tern_scene_registry.h"
#include "engine/tern_texture.h"
#include "game/shell/bomb_node.h"

using namespace tern_engine;

namespace {

const int kWidth = 512, kHeight = 384;
const float kFrameDelta = 0.025f;  // 25 ms, whatever the machine's pace
const int kFramesBeforeShot = 20;  // half a second: the counter is mid-fade

// The real interface with a clock that steps by a fixed delta, so the
// animation reaches the same state on every run.
class FixedClockHge : public HGE {
public:
    explicit FixedClockHge(HGE* real) : real_(real) {}
    void StartFrame() { time_ += kFrameDelta; }

    void Release() override { real_->Release(); }
    bool System_Initiate() override { return real_->System_Initiate(); }
    void System_Shutdown() override { real_->System_Shutdown(); }
    bool System_Start() override { return real_->System_Start(); }
    const char* System_GetErrorMessage() override { return real_->System_GetErrorMessage(); }
    void System_Log(const char* text) override { real_->System_Log(text); }
    void System_Snapshot(const char* filename) override { real_->System_Snapshot(filename); }
    void System_SetState(hgeBoolState s, bool v) override { real_->System_SetState(s, v); }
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
    float Timer_GetTime() override { return time_; }
    float Timer_GetDelta() override { return kFrameDelta; }
    int Timer_GetFPS() override { return static_cast<int>(1.0f / kFrameDelta); }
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
    float time_ = 0;
};

struct Scene {
    FixedClockHge* hge = nullptr;
    std::string shot_path;
    NodePtr root;
    int frames = 0;
    bool shot_taken = false;
} g_scene;

bool Frame() {
    g_scene.hge->StartFrame();
    SceneRegistry::Instance().Update();
    ++g_scene.frames;
    return g_scene.shot_taken;
}

bool Render() {
    HGE* hge = g_scene.hge;
    if (!hge->Gfx_BeginScene(0)) return false;
    hge->Gfx_Clear(0xFF283040);
    SceneRegistry::Instance().RenderLayer(0);
    SceneRegistry::Instance().RenderLayer(1);
    if (g_scene.frames >= kFramesBeforeShot && !g_scene.shot_taken) {
        hge->System_Snapshot(g_scene.shot_path.c_str());
        g_scene.shot_taken = true;
    }
    hge->Gfx_EndScene();
    return false;
}

// The descriptor files the scene needs, with the texture files made
// absolute: they are looked up beside the program, which this is not.
bool LoadData(const std::string& game_dir) {
    Lua::State* lua = Lua::GetEngineState();
    const char* const files[] = {"textures", "images", "fx", "fx_scene", "counter", "nodes"};
    for (const char* name : files) {
        if (lua->DoFile(game_dir + "/descriptors/" + name + ".lua") != 0) return false;
    }
    const std::string fix =
        "for _, t in pairs(TEXTURES) do t.file = [[" + game_dir + "/]] .. (string.gsub(t.file, '\\\\', '/')) end";
    if (lua->DoString(fix) != 0) return false;
    InitTextures();
    NodeFactory::Instance().Register(game::kBombNodeType, game::CreateBombNode);
    SetRandomState(20240601);
    g_scene.root = NodeFactory::Instance().CreateNode("demo_scene");
    SceneRegistry::Instance().Add(g_scene.root, true, true);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <game folder> <output png>\n", argv[0]);
        return 2;
    }
    const std::string game_dir = std::filesystem::absolute(argv[1]).string();
    g_scene.shot_path = argv[2];
    HGE* real = hgeCreate(HGE_VERSION);
    if (!real) return 1;
    FixedClockHge hge(real);
    g_scene.hge = &hge;
    AttachHgeForTests(&hge, std::filesystem::current_path().string());
    hge.System_SetState(HGE_LOGFILE, "node_scene.log");
    hge.System_SetState(HGE_TITLE, "node scene");
    hge.System_SetState(HGE_WINDOWED, true);
    hge.System_SetState(HGE_SCREENWIDTH, kWidth);
    hge.System_SetState(HGE_SCREENHEIGHT, kHeight);
    hge.System_SetState(HGE_HIDEMOUSE, true);
    hge.System_SetState(HGE_FRAMEFUNC, Frame);
    hge.System_SetState(HGE_RENDERFUNC, Render);
    if (!hge.System_Initiate()) {
        std::fprintf(stderr, "cannot open the window: %s\n", hge.System_GetErrorMessage());
        hge.Release();
        return 1;
    }
    int result = 1;
    try {
        if (LoadData(game_dir) && hge.System_Start() && g_scene.shot_taken) result = 0;
    } catch (const Lua::Error&) {
        std::fprintf(stderr, "broken scene data: %s\n", Lua::LastErrorContext().c_str());
    }
    SceneRegistry::Instance().Clear();
    g_scene.root.reset();
    ClearResources();
    hge.System_Shutdown();
    hge.Release();
    return result;
}
