#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/tern_fx.h"
#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "game/shell/transitions.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/demo_data.h"

using namespace tern_engine;

namespace {

// The shipped game data beside the tests' own data folder.
class ShellDemoDataTest : public testing_support::EngineTest {};

TEST_F(ShellDemoDataTest, EveryTransitionOverlayHasAnEffectThatFinishes) {
    AttachFake();
    Lua::State* lua = Lua::GetEngineState();
    ASSERT_EQ(lua->DoString("NODES = {} FX = {}"), 0);
    ASSERT_EQ(lua->DoFile(testing_support::DemoDataDir() + "/descriptors/fx_shell.lua"), 0);
    ASSERT_EQ(lua->DoFile(testing_support::DemoDataDir() + "/descriptors/nodes_shell.lua"), 0);

    std::vector<std::string> names;
    for (int code = 0; code < game::kTransitionCount; ++code) {
        const game::Transition t = static_cast<game::Transition>(code);
        for (const std::string& name : {game::StartOverlayName(t), game::EndOverlayName(t)}) {
            if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
        }
    }
    EXPECT_EQ(names.size(), 8u);
    for (const std::string& name : names) {
        NodePtr overlay = NodeFactory::Instance().CreateNode(name);
        ASSERT_TRUE(overlay->GetFX()) << name;
        int ms = 0;
        while (!overlay->GetFX()->IsFinished() && ms < 5000) {
            overlay->GetFX()->Update(0.05f);
            ms += 50;
        }
        EXPECT_TRUE(overlay->GetFX()->IsFinished()) << name << " runs for ever";
        EXPECT_GT(ms, 0) << name;
    }
    for (const char* name : {"wide_border_stone2_l", "wide_border_stone2_r", "wide_upborder_black_u",
                             "wide_upborder_black_d", "nt_global_fps", "noimage"}) {
        EXPECT_TRUE(lua->GetGlobal("NODES")[name].IsTable()) << name;
    }
}

// Every group of hover hints and hover texts names the sounds its hints
// come and go with, and those sounds exist: a group without them once made
// the in-level hints play a sound named by nothing.
TEST_F(ShellDemoDataTest, EveryHoverGroupNamesSoundsThatExist) {
    AttachFake();
    Lua::State* lua = Lua::GetEngineState();
    const std::string dir = testing_support::DemoDataDir() + "/";
    ASSERT_EQ(lua->DoString("TEXTURES = {} IMAGES = {} NODES = {} FX = {} GUI = {} PS = {}"), 0);
    // The descriptor files of the sounds the hints may use; sounds.lua
    // makes the table.
    for (const char* name : {"sounds", "front_sounds", "board_sounds", "interface_fx"}) {
        ASSERT_EQ(lua->DoFile(dir + "descriptors/" + name + ".lua"), 0) << name;
    }
    ASSERT_EQ(lua->DoFile(dir + "config_shared/covernode.lua"), 0);
    ASSERT_EQ(lua->DoFile(dir + "config_shared/covertext.lua"), 0);
    ASSERT_EQ(lua->DoString(R"lua(
local missing = {}
for _, list in ipairs({ covernodes, covertext }) do
    for group, g in pairs(list) do
        for _, key in ipairs({ "sound_app_name", "sound_dis_name" }) do
            if not SOUNDS[g[key] or ""] then missing[#missing + 1] = group .. "." .. key end
        end
    end
end
table.sort(missing)
hover_sound_gaps = table.concat(missing, " ")
)lua"),
              0);
    EXPECT_EQ(lua->GetGlobal("hover_sound_gaps").ToString(), "");
}

}  // namespace
