// Draws a fixed sprite scene through the real window and saves it as a PNG:
// every blend-flag combination with corner colours, flips, rotation, scaling,
// a stretched quad, frames of a strip, the missing-art marker and a sprite
// whose file is missing. A test compares the picture with a committed one.
//
// usage: golden_sprite_scene <fixture folder> <output png>
// The working folder receives the fixture's pictures and the log.
#include <stb/stb_image_write.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/tern_core.h"
#include "engine/tern_lua.h"
#include "engine/tern_resource_manager.h"
#include "engine/tern_sprite.h"
#include "engine/tern_texture.h"
#include "tests/golden/scene_window.h"

using namespace tern_engine;

namespace {

const int kWidth = 512, kHeight = 384;
const int kFramesBeforeShot = 3;

struct Scene {
    std::string shot_path;
    int frames = 0;
    bool shot_taken = false;
    SpritePtr checker, strip, picture, picture_flipped, picture_centred, marker, absent, band;
} g_scene;

bool WritePicture(const std::string& path, int w, int h, uint32_t (*pixel)(int x, int y)) {
    std::vector<unsigned char> rgba(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const uint32_t p = pixel(x, y);
            unsigned char* out = &rgba[(static_cast<size_t>(y) * w + x) * 4];
            out[0] = p >> 16 & 0xFF, out[1] = p >> 8 & 0xFF, out[2] = p & 0xFF, out[3] = p >> 24;
        }
    }
    return stbi_write_png(path.c_str(), w, h, 4, rgba.data(), w * 4) != 0;
}

// Opaque white and half-transparent orange squares.
uint32_t Checker(int x, int y) { return (x / 8 + y / 8) % 2 ? 0x80FF8000 : 0xFFFFFFFF; }

// Six numbered-by-width bars on coloured cells, from (32, 0); the rest transparent.
uint32_t Strip(int x, int y) {
    const int slot = x / 32 + (y / 32) * 4;
    const int frame = slot - 1;
    if (frame < 0 || frame > 5) return 0;
    const uint32_t tones[6] = {0xFFC03030, 0xFFC0A030, 0xFF30A040, 0xFF3080C0, 0xFF8040C0, 0xFFC040A0};
    const int cx = x % 32, cy = y % 32;
    if (cx == 0 || cy == 0 || cx == 31 || cy == 31) return 0xFF000000;
    if (cy >= 12 && cy < 20 && cx >= 4 && cx < 4 + (frame + 1) * 4) return 0xFFFFFFFF;
    return tones[frame];
}

// A sky gradient over green ground, with a dark corner mark at the top left
// so that flips show.
uint32_t Picture(int x, int y) {
    if (x < 12 && y < 12) return 0xFF101010;
    if (y >= 45) return 0xFF3C7A2C;
    return 0xFF000000 | static_cast<uint32_t>(0x40 + y * 2) << 16 | static_cast<uint32_t>(0x80 + x) << 8 | 0xE0;
}

bool Frame() {
    ++g_scene.frames;
    return g_scene.shot_taken;
}

void DrawBlendRow() {
    // Eight cells, one per blend-flag combination, each over a band of colour
    // so that multiply, add and the two alpha modes look different.
    for (int blend = 0; blend < 8; ++blend) {
        const float x = 16.0f + blend * 60.0f;
        g_scene.band->Render4V(x, 16, x + 56, 16, x + 56, 112, x, 112);
        g_scene.checker->SetBlendMode(blend);
        g_scene.checker->RenderEx(x + 28, 64, 0, 1.5f);
    }
}

void DrawPictureRow() {
    g_scene.picture->RenderEx(16, 132, 0);
    g_scene.picture_flipped->RenderEx(132, 132, 0);
    g_scene.picture_centred->RenderEx(300, 162, 0.5235988f, 0.8f);     // 30 degrees, smaller
    g_scene.picture_centred->RenderEx(430, 162, 0, 0.7f, 1.2f);        // its own vertical scale
    g_scene.picture->Render4V(20, 220, 150, 206, 170, 270, 8, 262);    // stretched to four corners
}

void DrawFrameRow() {
    for (int frame = 0; frame < 8; ++frame) {  // 6 and 7 wrap to 0 and 1
        g_scene.strip->SetFrame(frame);
        g_scene.strip->RenderEx(190.0f + frame * 36.0f, 220, 0);
    }
    g_scene.strip->SetFrame(2);
    g_scene.strip->RenderEx(190, 262, 0, 2.0f);  // twice as large, both ways
    g_scene.marker->RenderEx(270, 270, 0);
    g_scene.absent->RenderEx(340, 270, 0);
}

bool Render() {
    HGE* hge = GetHge();
    if (!hge->Gfx_BeginScene()) return false;
    hge->Gfx_Clear(0xFF303848);
    DrawBlendRow();
    DrawPictureRow();
    DrawFrameRow();
    if (g_scene.frames >= kFramesBeforeShot && !g_scene.shot_taken) {
        hge->System_Snapshot(g_scene.shot_path.c_str());
        g_scene.shot_taken = true;
    }
    hge->Gfx_EndScene();
    return false;
}

bool LoadScene(const std::string& fixture_dir) {
    const std::string here = std::filesystem::current_path().string() + "/";
    if (!WritePicture(here + "checker.png", 32, 32, Checker) || !WritePicture(here + "strip.png", 128, 64, Strip) ||
        !WritePicture(here + "picture.png", 100, 60, Picture)) {
        std::fprintf(stderr, "cannot write the scene's pictures\n");
        return false;
    }
    Lua::State* lua = Lua::GetEngineState();
    if (lua->DoString("scene_dir = [[" + here + "]]") != 0 || lua->DoFile(fixture_dir + "/sprite_scene.lua") != 0) {
        std::fprintf(stderr, "cannot run the scene script\n");
        return false;
    }
    InitTextures();
    LoadResourceGroup("scene");

    g_scene.checker = LoadSprite("checker", false);
    g_scene.checker->SetColor(0xFFFF6060, 0);
    g_scene.checker->SetColor(0x80FFFFFF, 1);
    g_scene.checker->SetColor(0xFF60FF60, 2);
    g_scene.checker->SetColor(0xC06060FF, 3);
    g_scene.strip = LoadSprite("strip", false);
    g_scene.picture = LoadSprite("picture", false);
    g_scene.picture_flipped = LoadSprite("picture_flipped", false);
    g_scene.picture_centred = LoadSprite("picture_centred", false);
    g_scene.picture_centred->SetColor(0x80FFFFFF, 1);
    g_scene.picture_centred->SetColor(0xFFFF8080, 3);
    g_scene.marker = LoadSprite("marker", false);
    g_scene.absent = LoadSprite("absent", false);
    g_scene.absent->SetColor(0xFFFF0000, 0);
    g_scene.absent->SetColor(0xFF0000FF, 2);
    // A quad without a picture: its corner colours alone.
    g_scene.band = std::make_shared<Sprite>(TextureRef(), 0.0f, 0.0f, 1.0f, 1.0f);
    g_scene.band->SetColor(0xFF204080, 0);
    g_scene.band->SetColor(0xFF802040, 1);
    g_scene.band->SetColor(0xFF40A060, 2);
    g_scene.band->SetColor(0xFF000000, 3);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <fixture folder> <output png>\n", argv[0]);
        return 2;
    }
    g_scene.shot_path = argv[2];
    HGE* hge = hgeCreate(HGE_VERSION);
    if (!hge) return 1;
    if (!golden::OpenSceneWindow(hge, "sprite_scene", kWidth, kHeight, Frame, Render)) {
        hge->Release();
        return 1;
    }
    const int result = golden::RunScene(hge, [&] { return LoadScene(argv[1]); }, g_scene.shot_taken) ? 0 : 1;
    g_scene = Scene();
    ClearResources();
    hge->System_Shutdown();
    hge->Release();
    return result;
}
