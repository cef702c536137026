// The built game folder loaded as the game itself loads it (the game's own
// start-up, with every generated picture at hand), on the recording HGE,
// and the game's state reset around each test. A level is chosen by its
// name, as hero mode chooses its castle levels.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/tern_core.h"
#include "engine/tern_input.h"
#include "engine/tern_lua.h"
#include "engine/tern_resource_manager.h"
#include "engine/tern_scene_registry.h"
#include "game/app/frame_dispatch.h"
#include "game/app/reset_game_state.h"
#include "game/app/start_game.h"
#include "game/interface/level_interface.h"
#include "game/level/board.h"
#include "game/level/level_flow.h"
#include "game/profiles/game_scripts.h"
#include "game/profiles/level_position.h"
#include "game/profiles/player_profile.h"
#include "game/shell/key_sets.h"
#include "tests/support/engine_fixture.h"

namespace testing_support {

class DemoGameTest : public EngineTest {
protected:
    void SetUp() override {
        using namespace tern_engine;
        ResetResourceManagerForTests();
        EngineTest::SetUp();
        AttachFake();
        work_dir_ = std::filesystem::current_path();
        std::filesystem::current_path(DEMO_GAME_DIR);
        game::ResetGameState();
        ASSERT_TRUE(LoadEngineData());
        // Every picture at hand, whichever screen would load it.
        Lua::StackValue textures = Lua::GetEngineState()->GetGlobal("TEXTURES");
        std::set<std::string> groups;
        for (const std::string& name : textures.Keys()) groups.insert(textures[name]["group"].ToString());
        for (const std::string& group : groups) LoadResourceGroup(group);
        ASSERT_NO_THROW(game::LoadGameData());
    }
    void TearDown() override {
        using namespace tern_engine;
        game::ResetGameState();
        ClearResources();
        ResetResourceManagerForTests();
        std::filesystem::current_path(work_dir_);
        Lua::GetEngineState()->DoString("TEXTURES = nil IMAGES = nil NODES = nil FX = nil SOUNDS = nil GUI = nil");
        // The demo's scripts would otherwise stay for the tests that follow.
        game::CloseGameScripts();
        EngineTest::TearDown();
    }

    // Every level of the demo by name, in order.
    std::vector<std::string> DemoLevels() const {
        std::vector<std::string> names = game::GameScript.GetGlobal("levels_mode").Keys();
        std::sort(names.begin(), names.end());
        return names;
    }
    // The castle levels of hero mode, by name.
    std::set<std::string> CastleLevels() const {
        std::set<std::string> names;
        tern_engine::Lua::StackValue pack = game::GameScript.GetGlobal("a18_extra");
        for (const std::string& key : pack.Keys()) {
            if (!pack[key].IsTable()) continue;
            const std::string level = pack[key]["level"].ToString();
            if (!level.empty()) names.insert(level);
        }
        return names;
    }
    // Chooses the level by its name, played in the castle or not; the mode,
    // its gold and the rest of the level flow's state follow.
    void ChooseByName(const std::string& name, bool castle) {
        game::CastleFlag = true;
        game::CastleLevelName = name;
        game::ChooseLevel();
        game::CastleFlag = castle;
    }

    // Sets the player at the level's step of the first chapter that plays
    // it; false when no chapter does.
    bool PlacePlayer(const std::string& name) {
        tern_engine::Lua::StackValue chapters = game::GameScript.GetGlobal("levels_levels");
        for (int c = 1; c <= game::kChapterCount; ++c) {
            tern_engine::Lua::StackValue chapter = chapters["chapter_" + std::to_string(c)];
            int common = 0;
            for (const char* group : game::kLevelGroups) {
                tern_engine::Lua::StackValue list = chapter[group];
                for (int i = 1; list.IsTable() && i <= list.Length(); ++i, ++common) {
                    if (list[i][1].ToString() != name) continue;
                    game::CurrentProfile.chapter = c - 1;
                    game::CurrentProfile.level_type = group;
                    game::CurrentProfile.level_num = i - 1;
                    game::CurrentProfile.level_common = common;
                    return true;
                }
            }
        }
        return false;
    }

    // One frame of the game's loop on the recording HGE, drawn.
    void Frame(int ms = 40) {
        fake->frame_delta = static_cast<float>(ms) / 1000.0f;
        fake->StepFrame();
        tern_engine::UpdateInput();
        game::UpdateFrame();
        fake->Gfx_BeginScene(0);
        game::RenderFrame();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // A left click: down for a frame, then let go.
    void Click() {
        fake->SetKeyDown(HGEK_LBUTTON, true);
        Frame();
        fake->SetKeyDown(HGEK_LBUTTON, false);
        Frame();
    }

    std::filesystem::path work_dir_;
};

}  // namespace testing_support
