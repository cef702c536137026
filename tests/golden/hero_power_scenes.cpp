// Runs the eight heroes' powers one after another, at rank 2, on the demo
// level "level_1_02_normal" in the real window, under a fixed random seed
// and a fixed frame time: each is launched as the heroes panel does, and
// Perseus and Boreas are aimed and fired with the mouse, moved and pressed
// through the window system as a player's would be. Two pictures per hero:
// <hero>_mid.png while the power works on its targets and
// <hero>_refilled.png once it has ended and the board rests refilled.
//
// Synthetic input reaches the window after a number of frames that depends
// on the machine, so while the program waits for it the board and the
// clock stand still: every picture shows the same state on every run.
//
// usage: golden_hero_power_scenes <game folder> <picture folder>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/tern_core.h"
#include "engine/tern_input.h"
#include "engine/tern_lua.h"
#include "engine/tern_random.h"
#include "engine/tern_resource_manager.h"
#include "engine/tern_scene_registry.h"
#include "game/interface/level_stats.h"
#include "game/interface/task_panel.h"
#include "game/interface/timer_panel.h"
#include "game/interface/view_panel.h"
#include "game/level/board.h"
#include "game/level/level_flow.h"
#include "game/profiles/game_scripts.h"
#include "game/shell/key_sets.h"
#include "tests/golden/fixed_clock_hge.h"
#include "tests/golden/game_folder.h"
#include "tests/golden/scene_window.h"
#include "tests/golden/synthetic_input.h"

using namespace tern_engine;

namespace {

const int kWidth = 1024, kHeight = 768;
const float kFrameDelta = 0.025f;
const char kLevel[] = "level_1_02_normal";
const int kHeroes = 8;
const char* const kHeroNames[kHeroes] = {"zeus", "perseus", "apollo", "poseidon", "heracles", "boreas", "artemis", "athena"};
// Frames from the launch (or, for an aimed hero, from the firing) to the
// picture of the power at work.
const int kMidFrames[kHeroes] = {20, 14, 30, 40, 50, 20, 40, 30};
// Where the aimed powers are fired: the first of these cells that holds a
// free colour chip when the power is launched.
const int kAimCells[][2] = {{9, 4}, {9, 3}, {8, 4}, {10, 4}, {8, 3}, {10, 3}};
// Frames a rested board is left before its picture: the last landings end.
const int kRestFrames = 12;
const int kFrameLimit = 4000;  // a power that never ends fails the run

enum class Step { kSettle, kLaunch, kMoving, kPressing, kReleasing, kFired, kLeaving, kRunning, kResting, kDone };

struct Run {
    golden::FixedClockHge* hge = nullptr;
    std::string folder;
    Step step = Step::kSettle;
    int hero = 0;
    int frames_in_step = 0;
    int board_frames = 0;
    bool stepped = false;     // the board moved on in this frame
    std::string shot;         // the picture to take in this frame's drawing
    bool failed = false;
    bool finished = false;    // every picture taken
    float aim_x = 0, aim_y = 0;
};
Run g;

bool Fail(const std::string& why) {
    std::fprintf(stderr, "%s (hero %s)\n", why.c_str(), kHeroNames[g.hero]);
    g.failed = true;
    return true;
}

bool AnyFalling() {
    for (int i = 0; i < game::kBoardCells; ++i) {
        if (game::Board.cells[i].exists && game::Board.elements[i].falling) return true;
    }
    return false;
}

bool BoardRests() {
    const game::BoardModule& b = game::Board;
    return !b.hero_running && b.IsResting() && !b.refill_pending && !AnyFalling();
}

bool Aimed() { return g.hero == 1 || g.hero == 5; }

void GoTo(Step step) {
    g.step = step;
    g.frames_in_step = 0;
}

// One frame of the level as its screen runs the board.
void StepBoard() {
    g.hge->StartFrame();
    game::Board.Input();
    game::LevelCalls.Update(-1.0f);
    game::Board.Update();
    SceneRegistry::Instance().Update();
    g.stepped = true;
    ++g.board_frames;
}

bool MouseAt(float x, float y) {
    const hgeVector m = GetMousePos();
    return std::fabs(m.x - x) < 0.5f && std::fabs(m.y - y) < 0.5f;
}

// Moves the script on; false while it waits for input still on its way.
bool Advance() {
    game::BoardModule& b = game::Board;
    switch (g.step) {
    case Step::kSettle:
        if (BoardRests()) GoTo(Step::kLaunch);
        return true;
    case Step::kLaunch: {
        b.StartHeroPower(kHeroNames[g.hero], 0, 2);
        if (!b.hero_running) return Fail("the power did not start");
        if (!Aimed()) {
            GoTo(Step::kRunning);
            return true;
        }
        const game::FieldCell* aim = nullptr;
        for (const auto& cell : kAimCells) {
            const game::FieldCell& c = b.Cell(cell[0], cell[1]);
            const game::FieldElement& e = b.Element(cell[0], cell[1]);
            if (!aim && c.has_element && e.present && !e.black && e.kind >= 0 && e.kind <= game::ElementKind::kLastColour &&
                c.lock_level <= 0 && c.monolith_level < 0) {
                aim = &c;
            }
        }
        if (!aim) return Fail("no free colour chip to aim at");
        const game::FieldCell& c = *aim;
        g.aim_x = static_cast<float>(c.x);
        g.aim_y = static_cast<float>(c.y + 10);  // Perseus: the lower half
        if (!MoveMouse(static_cast<int>(g.aim_x), static_cast<int>(g.aim_y))) return Fail("cannot move the mouse");
        GoTo(Step::kMoving);
        return false;
    }
    case Step::kMoving:
        if (!MouseAt(g.aim_x, g.aim_y)) return false;
        if (!SetLeftButton(true)) return Fail("cannot press the mouse button");
        GoTo(Step::kPressing);
        return true;  // the preview under the mouse
    case Step::kPressing:
        if (!IsKeyDown(HGEK_LBUTTON)) return false;
        if (!SetLeftButton(false)) return Fail("cannot let go of the mouse button");
        GoTo(Step::kReleasing);
        return true;  // the preview hides while the button is held
    case Step::kReleasing:
        if (IsKeyDown(HGEK_LBUTTON)) return false;
        GoTo(Step::kFired);
        return true;  // the release fires the power
    case Step::kFired:
        if (b.power_phase != 1) return Fail("the aimed power did not fire");
        if (!MoveMouse(2, 2)) return Fail("cannot move the mouse");
        GoTo(Step::kLeaving);
        return false;
    case Step::kLeaving:
        if (!MouseAt(2, 2)) return false;
        GoTo(Step::kRunning);
        return true;
    case Step::kRunning:
        if (g.frames_in_step == kMidFrames[g.hero]) {
            if (!b.hero_running) return Fail("the power ended before its picture");
            g.shot = std::string(kHeroNames[g.hero]) + "_mid";
        }
        if (g.frames_in_step > kMidFrames[g.hero] && BoardRests()) GoTo(Step::kResting);
        return true;
    case Step::kResting:
        if (!BoardRests()) {
            GoTo(Step::kRunning);
            g.frames_in_step = kMidFrames[g.hero] + 1;
            return true;
        }
        if (g.frames_in_step == kRestFrames) {
            g.shot = std::string(kHeroNames[g.hero]) + "_refilled";
            ++g.hero;
            GoTo(g.hero == kHeroes ? Step::kDone : Step::kLaunch);
            return true;
        }
        return true;
    case Step::kDone:
        g.finished = true;
        return false;
    }
    return false;
}

bool Frame() {
    g.stepped = false;
    g.shot.clear();
    UpdateInput();
    const Step before = g.step;
    if (Advance() && !g.failed) StepBoard();
    if (g.step == before) ++g.frames_in_step;
    if (g.board_frames > kFrameLimit) Fail("the powers ran past the frame limit");
    return g.failed || g.finished;
}

bool Render() {
    if (!g.hge->Gfx_BeginScene(0)) return false;
    g.hge->Gfx_Clear(0xFF1C2430);
    // Drawing moves nodes on as well: a frame in which the board stood
    // still draws nothing (it is never a picture's frame).
    if (g.stepped) game::Board.Render();
    if (!g.shot.empty()) g.hge->System_Snapshot((g.folder + "/" + g.shot + ".png").c_str());
    g.hge->Gfx_EndScene();
    return false;
}

bool LoadLevel() {
    if (!golden::LoadGameFolder(std::filesystem::current_path().string())) return false;
    // Artemis's interface tuning turns every chip but five into a coin:
    // a few, so that the later pictures still show chips.
    if (game::GameScript.DoString("g_heroes.artemis.fire_num = { 4, 6, 9 }") != 0) return false;
    LoadResourceGroup("100");
    game::CurrentLevelName = kLevel;
    game::CurrentLevelMode = "normal";
    game::HintDelay = 7000;
    game::ViewPanel.board_hidden = false;
    game::TimerPanel.BeginLevel();
    game::LevelStats.Reset();
    if (game::LevelLua.DoFile("config_gamedata/levels/" + std::string(kLevel) + ".lua") != 0) return false;
    SetRandomState(20261214);
    game::Board.Open();
    game::Board.StartAppearance();
    game::Board.wave_time = 1 << 30;
    game::Board.StepAppearance();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <game folder> <picture folder>\n", argv[0]);
        return 2;
    }
    g.folder = std::filesystem::absolute(argv[2]).string();
    std::filesystem::current_path(argv[1]);
    HGE* real = hgeCreate(HGE_VERSION);
    if (!real) return 1;
    golden::FixedClockHge hge(real, kFrameDelta);
    g.hge = &hge;
    if (!golden::OpenSceneWindow(&hge, "hero_power_scenes", kWidth, kHeight, Frame, Render)) {
        hge.Release();
        return 1;
    }
    const int result = golden::RunScene(&hge, LoadLevel, g.finished) && !g.failed ? 0 : 1;
    game::Board.ClearPools();
    SceneRegistry::Instance().Clear();
    ClearResources();
    hge.System_Shutdown();
    hge.Release();
    return result;
}
