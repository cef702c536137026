// The demo GUI of the game data in the real window, driven by input made
// up through the window system: the mouse goes to the dialog's OK button,
// two letters are typed into the name field, and the button is clicked.
// The program checks that the click handler ran, that the typed text
// arrived, that the hand cursor is up and that the data named nothing
// missing, then saves the picture of the button under the mouse for an
// exact comparison.
//
// usage: golden_gui_scene <game folder> <output png>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/tern_config.h"
#include "engine/tern_core.h"
#include "engine/tern_cursor.h"
#include "engine/tern_gui_button.h"
#include "engine/tern_gui_checkbox.h"
#include "engine/tern_gui_edit.h"
#include "engine/tern_gui_factory.h"
#include "engine/tern_gui_menu.h"
#include "engine/tern_gui_slider.h"
#include "engine/tern_input.h"
#include "engine/tern_lua.h"
#include "engine/tern_resource_manager.h"
#include "engine/tern_scene_registry.h"
#include "engine/tern_sound.h"
#include "engine/tern_texture.h"
#include "tests/golden/synthetic_input.h"

using namespace tern_engine;

namespace {

const int kWidth = 640, kHeight = 480;
const char* const kTyped = "Ab";
// Longer than every cover effect, so the picture holds still at the end.
const float kSettleSeconds = 0.6f;
const float kTimeoutSeconds = 20.0f;
const int kTopLayer = 10000;

enum class Step { kWarmUp, kMoving, kTyping, kPressing, kReleasing, kSettling, kShot, kDone };

struct Scene {
    HGE* hge = nullptr;
    std::string shot_path;
    std::shared_ptr<Gui::Menu> menu;
    std::shared_ptr<Gui::Button> ok;
    std::shared_ptr<Gui::Edit> name;
    hgeVector ok_at;
    std::string cursor_shown;
    Step step = Step::kWarmUp;
    int frames = 0;
    size_t typed = 0;
    float settle_from = 0;
    bool clicked = false;
    bool failed = false;
} g;

void Fail(const char* why) {
    std::fprintf(stderr, "%s\n", why);
    g.failed = true;
}

// Moves the script on when what the last step asked for has arrived.
void Advance() {
    switch (g.step) {
    case Step::kWarmUp:
        if (g.frames < 5) return;
        if (!MoveMouse(static_cast<int>(g.ok_at.x), static_cast<int>(g.ok_at.y))) return Fail("cannot move the mouse");
        g.step = Step::kMoving;
        return;
    case Step::kMoving:
        if (g.ok->IsCovered()) g.step = Step::kTyping;
        return;
    case Step::kTyping:
        // One letter a frame: a frame takes one typed character.
        if (g.typed < std::char_traits<char>::length(kTyped)) {
            if (g.name->GetText().size() == g.typed && !TypeLetter(kTyped[g.typed++])) Fail("cannot type");
            return;
        }
        if (g.name->GetText() != kTyped) return;
        if (!SetLeftButton(true)) return Fail("cannot press the mouse button");
        g.step = Step::kPressing;
        return;
    case Step::kPressing:
        if (!IsKeyDown(HGEK_LBUTTON)) return;
        if (!SetLeftButton(false)) return Fail("cannot let go of the mouse button");
        g.step = Step::kReleasing;
        return;
    case Step::kReleasing:
        if (!g.clicked) return;
        g.settle_from = g.hge->Timer_GetTime();
        g.step = Step::kSettling;
        return;
    case Step::kSettling:
        if (g.hge->Timer_GetTime() - g.settle_from >= kSettleSeconds) g.step = Step::kShot;
        return;
    case Step::kShot:
    case Step::kDone:
        return;
    }
}

// The engine's frame step, the dialog's input, and the game's choice of
// cursor over buttons, in the order the game runs them.
bool Frame() {
    UpdateInput();
    UpdateCursor();
    Gui::SetButtonCovered(false);
    g.menu->HandleMouse();
    const std::string wanted = Gui::IsButtonCovered() ? "cursor_hand" : "cursor_menu";
    if (wanted != g.cursor_shown) {
        PushCursor(wanted);
        g.cursor_shown = wanted;
    }
    Advance();
    SceneRegistry::Instance().Update();
    ++g.frames;
    if (g.hge->Timer_GetTime() > kTimeoutSeconds) Fail("the script did not finish in time");
    return g.step == Step::kDone || g.failed;
}

bool Render() {
    HGE* hge = g.hge;
    if (!hge->Gfx_BeginScene(0)) return false;
    hge->Gfx_Clear(0xFF202830);
    SceneRegistry::Instance().RenderLayer(0);
    SceneRegistry::Instance().RenderLayer(kTopLayer);
    if (g.step == Step::kShot) {
        hge->System_Snapshot(g.shot_path.c_str());
        g.step = Step::kDone;
    }
    hge->Gfx_EndScene();
    return false;
}

// The descriptor files the dialog needs, with the texture and sound files
// made absolute: they are looked up beside the program and in the working
// folder, neither of which is the game folder here.
bool LoadData(const std::string& game_dir) {
    Lua::State* lua = Lua::GetEngineState();
    const char* const files[] = {"textures", "textures_text", "images", "images_text", "cursor",
                                 "sounds",   "nodes",         "nodes_text", "fx",    "gui",
                                 "nodes_gui", "fx_gui"};
    if (lua->DoString("FONTS = {}") != 0) return false;
    for (const char* name : files) {
        if (lua->DoFile(game_dir + "/descriptors/" + name + ".lua") != 0) return false;
    }
    if (lua->DoFile(game_dir + "/descriptors/fonts_generated.lua") != 0) return false;
    const std::string fix =
        "local function here(path) return [[" + game_dir + "/]] .. (string.gsub(path, '\\\\', '/')) end "
        "for _, t in pairs(TEXTURES) do t.file = here(t.file) end "
        "for _, s in pairs(SOUNDS) do s[1] = here(s[1]) end";
    if (lua->DoString(fix) != 0) return false;
    InitTextures();
    InitSound();
    InitCursors();
    EngineConfig.custom_cursor = true;  // drawn at the top layer, so the picture shows it
    PushCursor("cursor_menu");
    g.cursor_shown = "cursor_menu";

    g.menu = std::static_pointer_cast<Gui::Menu>(
        GuiFactory::Instance().CreateElementOfType(Gui::kMenuType, "gui_demo_menu"));
    if (!g.menu) return false;
    g.ok = std::dynamic_pointer_cast<Gui::Button>(g.menu->GetElement("ok"));
    g.name = std::dynamic_pointer_cast<Gui::Edit>(g.menu->GetElement("name"));
    if (!g.ok || !g.name) return false;
    g.ok->SetOnClick([](Gui::Button*) { g.clicked = true; });
    // Stored options shown as a screen shows them: a filled track, a ticked box.
    auto volume = std::dynamic_pointer_cast<Gui::Slider>(g.menu->GetElement("volume"));
    auto fullscreen = std::dynamic_pointer_cast<Gui::CheckBox>(g.menu->GetElement("fullscreen"));
    if (!volume || !fullscreen) return false;
    volume->SetValue(60);
    fullscreen->SetChecked(true);
    // The demo is laid out for the game's 1024 x 768; this window is smaller.
    g.menu->SetPosition(kWidth / 2, kHeight / 2, false);
    g.ok_at = g.menu->GetPosition() + g.ok->GetPosition();
    SceneRegistry::Instance().Add(g.menu, true, true);
    return true;
}

int CountLines(const std::string& path, const std::string& needle) {
    std::ifstream in(path);
    int n = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.find(needle) != std::string::npos) {
            std::fprintf(stderr, "%s\n", line.c_str());
            ++n;
        }
    }
    return n;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <game folder> <output png>\n", argv[0]);
        return 2;
    }
    const std::string game_dir = std::filesystem::absolute(argv[1]).string();
    const std::string log_path = std::filesystem::absolute("gui_scene.log").string();
    g.shot_path = std::filesystem::absolute(argv[2]).string();
    HGE* hge = hgeCreate(HGE_VERSION);
    if (!hge) return 1;
    g.hge = hge;
    AttachHgeForTests(hge, std::filesystem::current_path().string());
    hge->System_SetState(HGE_LOGFILE, log_path.c_str());
    hge->System_SetState(HGE_TITLE, "gui scene");
    hge->System_SetState(HGE_WINDOWED, true);
    hge->System_SetState(HGE_SCREENWIDTH, kWidth);
    hge->System_SetState(HGE_SCREENHEIGHT, kHeight);
    hge->System_SetState(HGE_FPS, 60);
    hge->System_SetState(HGE_FRAMEFUNC, Frame);
    hge->System_SetState(HGE_RENDERFUNC, Render);
    if (!hge->System_Initiate()) {
        std::fprintf(stderr, "cannot open the window: %s\n", hge->System_GetErrorMessage());
        hge->Release();
        return 1;
    }
    bool ran = false;
    try {
        ran = LoadData(game_dir) && hge->System_Start();
    } catch (const Lua::Error&) {
        std::fprintf(stderr, "broken gui data: %s\n", Lua::LastErrorContext().c_str());
    }
    int result = 0;
    if (!ran || g.failed || g.step != Step::kDone) {
        std::fprintf(stderr, "the script stopped before its picture\n");
        result = 1;
    }
    if (!g.clicked) std::fprintf(stderr, "the click handler did not run\n"), result = 1;
    if (g.name && g.name->GetText() != kTyped) std::fprintf(stderr, "the typed text did not arrive\n"), result = 1;
    if (g.cursor_shown != "cursor_hand") std::fprintf(stderr, "no hand cursor over the button\n"), result = 1;
    if (CountLines(log_path, "not found") != 0) result = 1;

    SceneRegistry::Instance().Clear();
    g = Scene();
    ResetSoundForTests();
    ClearResources();
    hge->System_Shutdown();
    hge->Release();
    return result;
}
