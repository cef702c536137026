// A scratch storage folder with the profile globals reset around each test.
#pragma once

#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/tern_lua.h"
#include "game/city/map_buildings.h"
#include "game/city/map_flags.h"
#include "game/profiles/game_options.h"
#include "game/profiles/game_scripts.h"
#include "game/profiles/gameplay_log.h"
#include "game/profiles/new_player.h"
#include "game/profiles/player_profile.h"
#include "game/profiles/profile_list.h"
#include "game/profiles/storage_notices.h"
#include "game/profiles/trophy_book.h"
#include "game/app/reset_game_state.h"
#include "tests/support/engine_fixture.h"

namespace testing_support {

class ProfileTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AttachFake();
        ResetGlobals();
    }
    void TearDown() override {
        ResetGlobals();
        EngineTest::TearDown();
    }

    static void ResetGlobals() {
        game::ResetGameState();
        for (std::string& name : game::MapBuildingNames) name.clear();
        // Without the city-map script no save-point name is checked.
        game::MapScripts[5].Close();
    }

    // A game script with the start values of a new player.
    void UseGameScript(const std::string& text) {
        ASSERT_EQ(script.DoString(text), 0);
        game::SetProfileGameScript(&script);
    }

    std::string Stored(const std::string& name) const { return ReadFile(scratch + "/" + name); }
    void Store(const std::string& name, const std::string& text) const { WriteFile(scratch + "/" + name, text); }
    bool IsStored(const std::string& name) const { return std::ifstream(scratch + "/" + name).good(); }

    // A golden file under tests/data/profiles (found beside this header
    // when TEST_DATA_DIR does not reach the test).
    std::string Golden(const std::string& name) const {
        const char* dir = std::getenv("TEST_DATA_DIR");
        std::string data = dir ? dir : std::string(__FILE__);
        if (!dir) data = data.substr(0, data.rfind("/game/")) + "/data";
        const std::string text = ReadFile(data + "/profiles/" + name);
        EXPECT_FALSE(text.empty()) << "golden file " << name << " under " << data;
        return text;
    }

    tern_engine::Lua::State script;
};

}  // namespace testing_support
