// Draws the text scene of the fixture folder with the game's generated fonts
// through the real window and saves it as a PNG: both fonts, every alignment,
// wrapping and a character the font lacks, each node's origin marked with a
// cross. A test compares the picture with a committed one.
//
// usage: golden_text_scene <game folder> <fixture folder> <output png>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/tern_core.h"
#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_resource_manager.h"
#include "engine/tern_text_node.h"
#include "engine/tern_texture.h"
#include "tests/golden/scene_window.h"

using namespace tern_engine;

namespace {

const int kWidth = 640, kHeight = 400;
const int kFramesBeforeShot = 3;

struct Scene {
    std::string shot_path;
    int frames = 0;
    bool shot_taken = false;
    NodePtr root;
    std::vector<hgeVector> origins;
    SpritePtr mark;
} g_scene;

bool Frame() {
    ++g_scene.frames;
    return g_scene.shot_taken;
}

void DrawCross(const hgeVector& at) {
    g_scene.mark->Render4V(at.x - 4, at.y, at.x + 5, at.y, at.x + 5, at.y + 1, at.x - 4, at.y + 1);
    g_scene.mark->Render4V(at.x, at.y - 4, at.x + 1, at.y - 4, at.x + 1, at.y + 5, at.x, at.y + 5);
}

bool Render() {
    HGE* hge = GetHge();
    if (!hge->Gfx_BeginScene(0)) return false;
    hge->Gfx_Clear(0xFF1C2638);
    for (const hgeVector& at : g_scene.origins) DrawCross(at);
    UpdateAndRenderNode(g_scene.root);
    if (g_scene.frames >= kFramesBeforeShot && !g_scene.shot_taken) {
        hge->System_Snapshot(g_scene.shot_path.c_str());
        g_scene.shot_taken = true;
    }
    hge->Gfx_EndScene();
    return false;
}

// The game's text textures and generated fonts, with the texture files made
// absolute (they are looked up beside the program, which this is not), then
// the scene's text nodes under one root.
bool LoadScene(const std::string& game_dir, const std::string& fixture_dir) {
    Lua::State* lua = Lua::GetEngineState();
    if (lua->DoString("TEXTURES = {}; IMAGES = {}; FONTS = {}") != 0 ||
        lua->DoFile(game_dir + "/descriptors/textures_text.lua") != 0 ||
        lua->DoFile(game_dir + "/descriptors/fonts_generated.lua") != 0 ||
        lua->DoFile(fixture_dir + "/text_scene.lua") != 0) {
        return false;
    }
    const std::string fix =
        "for _, t in pairs(TEXTURES) do t.file = [[" + game_dir + "/]] .. (string.gsub(t.file, '\\\\', '/')) end";
    if (lua->DoString(fix) != 0) return false;
    InitTextures();

    g_scene.root = NodeFactory::Instance().CreatePlainNode();
    Lua::StackValue nodes = lua->GetGlobal("TEXT_SCENE");
    for (int i = 1; i <= nodes.Length(); ++i) {
        NodePtr node = NodeFactory::Instance().LoadNode(nodes[i]);
        g_scene.origins.push_back(node->GetPosition());
        g_scene.root->AddChild(node, false);
    }
    g_scene.mark = std::make_shared<Sprite>(TextureRef(), 0.0f, 0.0f, 1.0f, 1.0f);
    g_scene.mark->SetColor(0xFFE04040);
    return !g_scene.origins.empty();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <game folder> <fixture folder> <output png>\n", argv[0]);
        return 2;
    }
    const std::string game_dir = std::filesystem::absolute(argv[1]).string();
    g_scene.shot_path = argv[3];
    HGE* hge = hgeCreate(HGE_VERSION);
    if (!hge) return 1;
    if (!golden::OpenSceneWindow(hge, "text_scene", kWidth, kHeight, Frame, Render)) {
        hge->Release();
        return 1;
    }
    const int result = golden::RunScene(hge, [&] { return LoadScene(game_dir, argv[2]); }, g_scene.shot_taken) ? 0 : 1;
    g_scene = Scene();
    ClearResources();
    hge->System_Shutdown();
    hge->Release();
    return result;
}
