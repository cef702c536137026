/*
 * Runs an engine script that puts some of its descriptor files off, then has the rest loaded in
 * portions. The deferral has to be asked for before the script runs; the first textures and
 * templates are then registered, and LoadLaterDescriptors works off the remaining files by count,
 * registering their tables after the last one. The script and the later files share the Lua
 * globals TEXTURES, PS and ran, where ran records which files have run.
 */
#include <gtest/gtest.h>

#include "engine/tern_later_descriptors.h"
#include "engine/tern_lua.h"
#include "engine/tern_ps_manager.h"
#include "engine/tern_resource_manager.h"
#include "engine/tern_texture.h"
#include "tests/support/engine_fixture.h"

using namespace tern_engine;

namespace {

class LaterDescriptorsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ResetResourceManagerForTests();
        AttachFake();
    }
    void TearDown() override {
        ResetResourceManagerForTests();
        ParticleSystemManager::Clear();
        // These globals live in the engine's shared Lua state, so the next test would see them if
        // they were left.
        Lua::GetEngineState()->DoString(
            "defer_descriptors = nil; descriptors_later = nil; TEXTURES = nil; PS = nil; ran = nil");
        EngineTest::TearDown();
    }
};

}  // namespace

// An engine script that leaves three files for later, the middle one
// broken: they run in order, in the shares asked for, and only once the
// last has run do their textures and particle templates exist.
TEST_F(LaterDescriptorsTest, RunInOrderAndRegisterTheirTablesAtTheEnd) {
    WriteFile(scratch + "/first.lua",
              "TEXTURES = { early = { file = 'early.png' } }; PS = {}; ran = ''\n"
              "local later = { 'later_1.lua', 'broken.lua', 'later_2.lua' }\n"
              "if defer_descriptors then descriptors_later = later else\n"
              "  for _, f in ipairs(later) do dofile(f) end end\n");
    WriteFile(scratch + "/later_1.lua", "TEXTURES.late = { file = 'late.png', group = 'g' }; ran = ran .. '1'");
    // An expression cut short does not compile, so nothing of this file runs and ran gets no mark
    // from it.
    WriteFile(scratch + "/broken.lua", "ran = ran .. ");
    WriteFile(scratch + "/later_2.lua", "PS.late_sparks = {}; ran = ran .. '2'");
    // The script looks at defer_descriptors while it runs; without the flag it would run the three
    // files itself.
    DeferDescriptors();
    ASSERT_EQ(0, Lua::GetEngineState()->DoFile("first.lua"));
    InitTextures();
    ParticleSystemManager::LoadTemplates();
    EXPECT_TRUE(HasResource("early"));
    EXPECT_EQ(3, LaterDescriptorsLeft());

    // Takes later_1.lua and broken.lua: a file that fails uses up its turn and is not tried again.
    LoadLaterDescriptors(2);
    EXPECT_EQ(1, LaterDescriptorsLeft());
    EXPECT_EQ("1", Lua::GetEngineState()->GetGlobal("ran").ToString());
    EXPECT_FALSE(HasResource("late")) << "tables are read once the last file has run";
    EXPECT_EQ(1, CountLogLines("descriptor file broken.lua did not run"));

    LoadLaterDescriptors(5);
    EXPECT_EQ(0, LaterDescriptorsLeft());
    EXPECT_EQ("12", Lua::GetEngineState()->GetGlobal("ran").ToString());
    ASSERT_TRUE(HasResource("late"));
    EXPECT_EQ("g", GetResource("late")->GetGroup());
    ParticleSystemManager::GetTemplate("late_sparks");
    EXPECT_EQ(0, CountLogLines("[late_sparks] not exist")) << "the later template exists";

    LoadLaterDescriptors(1);  // nothing left: nothing runs again
    EXPECT_EQ("12", Lua::GetEngineState()->GetGlobal("ran").ToString());
}
