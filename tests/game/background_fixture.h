// Level backgrounds on the recording HGE without a started engine: a small
// descriptor set of image nodes without pictures (so each quad's size is the
// sprite's own), effects of fixed length, a seeded generator, a steppable
// frame time and a clean BackgroundScript.
#pragma once

#include <string>
#include <vector>

#include "engine/tern_lua.h"
#include "engine/tern_random.h"
#include "game/backgrounds/background_kind.h"
#include "game/backgrounds/background_manager.h"
#include "game/backgrounds/background_script.h"
#include "game/shell/tick.h"
#include "tests/support/engine_fixture.h"

namespace testing_support {

// Run on the engine's Lua state, this text assigns seven globals, the same seven that TearDown
// sets back to nil. The three dots measure 4, 6 and 8 pixels, so the size of a recorded quad tells
// which of dot_1, dot_2 and dot_3 drew it.
inline const char* BackgroundDescriptors() {
    return R"lua(
TEXTURES = {} SOUNDS = {} PS = {} COUNTER = {}
local white = { 255, 255, 255, 255 }
IMAGES = {
    band = { tex = "", x = 0, y = 0, w = 100, h = 50, hot_spot = { 0, 0 } },
    puff = { tex = "", x = 10, y = 20, w = 40, h = 20, hot_spot = { 20, 10 } },
    dot4 = { tex = "", x = 0, y = 0, w = 4, h = 4, hot_spot = { 0, 0 } },
    dot6 = { tex = "", x = 0, y = 0, w = 6, h = 6, hot_spot = { 0, 0 } },
    dot8 = { tex = "", x = 0, y = 0, w = 8, h = 8, hot_spot = { 0, 0 } },
}
local function image(name, x, y) return { type = 1, image = name, node_data = { x = x or 0, y = y or 0, hscale = 1, vscale = 1, color = white } } end
NODES = { band = image("band"), puff = image("puff"), dot_1 = image("dot4"), dot_2 = image("dot6"), dot_3 = image("dot8"),
          empty = { node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = white } } }
-- A line at 100 pixels a second that ends on arrival; a still effect; two
-- parent motions along x.
FX = {
    nofx = { stopflags = 1, restarts = 0, lifetime = 0, pos = { 0, 0, 0, 0 } },
    noalpha = { stopflags = 0, restarts = 0, lifetime = 0, pos = { 0, 0, 0, 0 }, color_a = { type = 1, param = 0, data = { 0, 0, 0 } } },
    line = { stopflags = 2, restarts = 0, lifetime = 0, pos = { 0, 0, 0, 0 }, motion = { type = 1 },
             velocity = { type = 1, param = 0, data = { 0, 100, 100 } } },
    line_1 = { stopflags = 2, restarts = 0, lifetime = 0, pos = { 0, 0, 0, 0 }, motion = { type = 1 },
               velocity = { type = 1, param = 0, data = { 0, 100, 100 } } },
    forever_1 = { stopflags = 0, restarts = 0, lifetime = 0, pos = { 0, 0, 0, 0 } },
    parent_1 = { stopflags = 2, restarts = 0, lifetime = 0, pos = { 30, 5, 30, 5 }, motion = { type = 1 },
                 velocity = { type = 1, param = 0, data = { 0, 100, 100 } } },
}
)lua";
}

class BackgroundTest : public EngineTest {
protected:
    // The descriptors go into the engine's Lua state and the cleaning script into the separate one
    // of BackgroundScript, whose globals outlive a test. The fixed seed makes a test's random
    // draws repeat from run to run.
    void SetUp() override {
        EngineTest::SetUp();
        AttachFake();
        RunEngine(BackgroundDescriptors());
        tern_engine::SetRandomState(20261214u);
        game::ResetTick();
        // The state is never reset by the game; the tests start from a clean one.
        RunBackground(
            "for k in pairs(_G) do if type(k) == 'string' and (k:match('^effect') or k:match('^scenario_') or "
            "k == 'max_textures' or k == 'tex_num' or k == 'sounds' or k == 'border_color' or k:match('^test_')) "
            "then _G[k] = nil end end");
    }

    // The background is unloaded while its descriptors and the engine state are still there; the
    // base fixture's TearDown comes last. The trace pointer is cleared because a test may have
    // aimed it at a local vector.
    void TearDown() override {
        game::LevelBackground.Unload();
        game::BackgroundDrawTrace = nullptr;
        RunEngine("NODES = nil IMAGES = nil FX = nil TEXTURES = nil SOUNDS = nil PS = nil COUNTER = nil");
        EngineTest::TearDown();
    }

    // A Lua error fails the test and prints the script, but ASSERT leaves only this helper: the
    // calling test goes on. In SetUp such a failure keeps the test body from running.
    void RunEngine(const std::string& lua) { ASSERT_EQ(tern_engine::Lua::GetEngineState()->DoString(lua), 0) << lua; }
    void RunBackground(const std::string& lua) { ASSERT_EQ(game::BackgroundScript.DoString(lua), 0) << lua; }
    tern_engine::Lua::StackValue Table(const std::string& global) { return game::BackgroundScript.GetGlobal(global); }

    // One frame of `ms` milliseconds: the clock and the 33 ms tick, no drawing.
    void Step(int ms) {
        // The extra half millisecond guards against float rounding: 25 becomes 0.0255 s, which is
        // still 25 when cut to whole milliseconds, while 0.025 s could end up just below and be
        // cut to 24.
        fake->frame_delta = (static_cast<float>(ms) + 0.5f) / 1000.0f;
        fake->StepFrame();
        game::UpdateTick();
        // Quads recorded so far are dropped, so a later check sees only what is drawn after the
        // step.
        fake->quads.clear();
    }

    // The file is named after the kind, the same name a test then hands to Load. Writing a kind
    // again replaces its file.
    void WriteBackgroundFile(const std::string& kind, const std::string& lua) {
        WriteFile(scratch + "/config_gamedata/g_back/" + kind + ".lua", lua);
    }
};

}  // namespace testing_support
