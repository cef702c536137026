/*
 * Checks how the Lua table PS becomes particle system templates, and how lookups and factories
 * behave when data is missing or wrong. The template tests run a script, load from it, and read
 * back counts, type names and settings. Bad data is reported and passed over without stopping the
 * load, so log lines are counted as well. Emitters and affectors are created by type name through
 * factories, which the setup fills before anything is loaded.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/tern_emitter_shapes.h"
#include "engine/tern_factory_lua.h"
#include "engine/tern_lua.h"
#include "engine/tern_ps_manager.h"
#include "tests/support/engine_fixture.h"

using namespace tern_engine;

namespace {

class ParticleTemplateTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AttachFake();
        RegisterEmitterShapes();
        RegisterAffectors();
    }
    void TearDown() override {
        // The manager is static, so templates left in it would be found by the next test.
        ParticleSystemManager::Clear();
        EngineTest::TearDown();
    }

    void LoadPS(const std::string& script) {
        // DoString returns 0 on success. A failed ASSERT leaves only this helper: nothing is
        // loaded, but the calling test goes on.
        ASSERT_EQ(Lua::GetEngineState()->DoString(script), 0) << script;
        ParticleSystemManager::LoadTemplates();
    }

    // "{ type = 'point'; position = { 0, 0 } }", n times, comma separated.
    static std::string Entries(const std::string& type, int n) {
        std::string s;
        // The x position counts up from 0, so a test can tell which entries were kept. Lua allows
        // the comma after the last entry.
        for (int i = 0; i < n; ++i) s += "{ type = '" + type + "'; position = { " + std::to_string(i) + ", 0 } },";
        return s;
    }
};

TEST_F(ParticleTemplateTest, EntriesBecomeTemplatesWithTheirSettings) {
    LoadPS(
        "PS = {"
        "  plain = { emitters = { { type = 'point', position = { 0, 0 } } } },"
        "  tuned = { move_particles = 1, rotation_type = 'two', scaling_type = 2.7,"
        "            emitters = { { type = 'line', position = { 0, 0 }, p1 = { 0, 0 }, p2 = { 9, 0 } },"
        "                         { type = 'rect', position = { 0, 0 } } },"
        "            affectors = { { type = 'scale', position = { 0, 0 } } } },"
        "  empty = { emitters = {} },"
        "}");
    const ParticleSystemTemplatePtr plain = ParticleSystemManager::GetTemplate("plain");
    ASSERT_EQ(plain->GetEmitterCount(), 1);
    EXPECT_EQ(plain->GetEmitter(0)->GetTypeName(), "point");
    EXPECT_EQ(plain->GetAffectorCount(), 0);
    // These are the defaults for settings the table leaves out. They differ: scaling type 3 acts
    // on sprites and offsets when drawn, while rotation type 0 ignores the system's turn.
    EXPECT_EQ(plain->scaling_type, 3);
    EXPECT_EQ(plain->rotation_type, 0);
    EXPECT_FALSE(plain->move_particles);

    const ParticleSystemTemplatePtr tuned = ParticleSystemManager::GetTemplate("tuned");
    // The number 1 counts as true here, 'two' leaves the default of 0 in place, and 2.7 becomes 2
    // and not 3.
    EXPECT_TRUE(tuned->move_particles);
    EXPECT_EQ(tuned->rotation_type, 0) << "a string is ignored";
    EXPECT_EQ(tuned->scaling_type, 2) << "truncated";
    ASSERT_EQ(tuned->GetEmitterCount(), 2);
    EXPECT_EQ(tuned->GetEmitter(1)->GetTypeName(), "rect");
    EXPECT_EQ(tuned->GetAffector(0)->GetTypeName(), "scale");

    // An empty emitter list makes a valid template that is loaded without a warning, unlike an
    // unknown name, which gets the default.
    auto system = ParticleSystemManager::CreateSystem("empty");
    system->Restart();
    EXPECT_FALSE(system->AnyEmitterActive());
    // Compares pointers: the system refers to the manager's template and holds no copy of it.
    EXPECT_EQ(system->GetTemplate(), ParticleSystemManager::GetTemplate("empty"));
    EXPECT_EQ(CountLogLines("Warning"), 0);
}

TEST_F(ParticleTemplateTest, UnknownNamesFallBackToTheEmptyDefaultEachTimeWithAWarning) {
    LoadPS("PS = {}");
    auto a = ParticleSystemManager::CreateSystem("ghost");
    auto b = ParticleSystemManager::CreateSystem("ghost");
    EXPECT_EQ(CountLogLines("| Warning   | particle system template [ghost] not exist. using default"), 2);
    ASSERT_TRUE(a->GetTemplate());
    // Both systems hold the same default object, so a change to it would show in both.
    EXPECT_EQ(a->GetTemplate(), b->GetTemplate());
    EXPECT_EQ(a->GetTemplate()->GetEmitterCount(), 0);

    auto t = ParticleSystemManager::NewTemplate();
    EXPECT_TRUE(ParticleSystemManager::AddTemplate("mine", t));
    // A name already in use gives false, and the rejected template is not what later lookups
    // return, so callers need to look at the result.
    EXPECT_FALSE(ParticleSystemManager::AddTemplate("mine", ParticleSystemManager::NewTemplate()));
    EXPECT_EQ(ParticleSystemManager::GetTemplate("mine"), t) << "the first stays";
    EXPECT_EQ(CountLogLines("particle system template [mine] already exist"), 1);
}

TEST_F(ParticleTemplateTest, BrokenDataIsLoggedAndSkippedNotFatal) {
    LoadPS(
        "PS = {"
        "  odd = { emitters = { { type = 'spiral', position = { 0, 0 } }, { type = 'point', position = { 0, 0 } } },"
        "          affectors = { { type = 'wind', position = { 0, 0 } }, { type = 'color', position = { 0, 0 },"
        "            start_color_min = { 255, 255, 255, 255 }, start_color_max = { 255, 255, 255, 255 },"
        "            end_color = { 0, 0, 0, 0 } } } },"
        "  many = { emitters = { " + Entries("point", 23) + " }, affectors = { " + Entries("scale", 21) + " } },"
        "  shapeless = { emitters = { { type = 'rect' } } },"
        "  scalar = 5,"
        "  fine = { emitters = { { type = 'point', position = { 0, 0 } } } },"
        "}");
    const ParticleSystemTemplatePtr odd = ParticleSystemManager::GetTemplate("odd");
    // An unknown type leaves no gap: 'point' moves up to index 0, and the rest of the template is
    // kept.
    ASSERT_EQ(odd->GetEmitterCount(), 1);
    EXPECT_EQ(odd->GetEmitter(0)->GetTypeName(), "point");
    ASSERT_EQ(odd->GetAffectorCount(), 1);
    EXPECT_EQ(odd->GetAffector(0)->GetTypeName(), "color");
    EXPECT_EQ(CountLogLines("| Error     | Factory::Create : unknown product type [spiral]"), 1);
    EXPECT_EQ(CountLogLines("Factory::Create : unknown product type [wind]"), 1);

    const ParticleSystemTemplatePtr many = ParticleSystemManager::GetTemplate("many");
    EXPECT_EQ(many->GetEmitterCount(), kMaxEmitters);
    // Entries sets x to the entry's number, so index 19 must hold 19; entries 20 to 22 are cut off
    // the end.
    EXPECT_EQ(many->GetEmitter(kMaxEmitters - 1)->position.x, kMaxEmitters - 1) << "the first twenty, in order";
    EXPECT_EQ(many->GetAffectorCount(), kMaxAffectors);
    EXPECT_EQ(CountLogLines("particle system template [many] has 23 emitters; only the first 20 are used"), 1);
    EXPECT_EQ(CountLogLines("particle system template [many] has 21 affectors; only the first 20 are used"), 1);

    // A missing position, or a value that is no table, costs the whole template, whereas an
    // unknown type costs one entry.
    EXPECT_EQ(CountLogLines("particle system template [shapeless] is malformed"), 1);
    EXPECT_EQ(CountLogLines("particle system template [scalar] is malformed"), 1);
    EXPECT_EQ(ParticleSystemManager::GetTemplate("fine")->GetEmitterCount(), 1) << "loading went on";
    // Called for its log line alone: the malformed template was not stored, so the lookup falls
    // back and warns.
    ParticleSystemManager::GetTemplate("shapeless");
    EXPECT_EQ(CountLogLines("template [shapeless] not exist"), 1);
}

TEST_F(ParticleTemplateTest, AMissingPSTableIsAnErrorNotACrash) {
    // Assigning nil removes the global, as if no script had defined it. The default template does
    // not come from the table and is still handed out.
    LoadPS("PS = nil");
    EXPECT_EQ(CountLogLines("| Error     | particle system table [PS] not found"), 1);
    auto system = ParticleSystemManager::CreateSystem("anything");
    ASSERT_TRUE(system->GetTemplate());
    EXPECT_EQ(system->GetTemplate()->GetEmitterCount(), 0);
}

TEST_F(ParticleTemplateTest, FactoryRegistrationReplacesAndUnknownNamesGiveNothing) {
    Factory<Emitter>& f = Factory<Emitter>::Instance();
    EXPECT_EQ(f.Create("ellipse_border")->GetTypeName(), "ellipse_border");
    EXPECT_FALSE(f.Create("Point")) << "names are case-sensitive";
    EXPECT_EQ(CountLogLines("unknown product type [Point]"), 1);
    // Register returns a reference to the creator kept under that name, so the assignment replaces
    // the earlier one.
    f.Register("point") = [] { return EmitterPtr(std::make_shared<RectEmitter>()); };
    EXPECT_EQ(f.Create("point")->GetTypeName(), "rect");
    // The factory is a shared instance and the replacement would stay in force, so registering
    // again both tests the overwrite and puts the point emitter back.
    RegisterEmitterShapes();
    EXPECT_EQ(f.Create("point")->GetTypeName(), "point");
}

}  // namespace
