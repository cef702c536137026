/*
 * Tries the particle affectors on hand-made particles, and once inside a running particle system.
 * An affector is filled in field by field or built by the factory from a Lua table; InitParticles
 * then plays the birth and Apply one frame, and the particle's speed, rotation, scale or colour is
 * compared with values worked out by hand. The later tests turn affectors into Lua text or
 * parameter text and back. The fixture registers the affector kinds before a table is read and
 * fixes the random state, so that draws repeat from run to run.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "engine/tern_affectors.h"
#include "engine/tern_emitter_shapes.h"
#include "engine/tern_factory_lua.h"
#include "engine/tern_lua.h"
#include "engine/tern_ps_manager.h"
#include "engine/tern_random.h"
#include "tests/support/engine_fixture.h"

using namespace tern_engine;

namespace {

class AffectorTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AttachFake();
        RegisterAffectors();
        // A fixed state at the start of each test keeps its draws independent of the tests run
        // before it.
        SetRandomState(11);
    }

    // Builds an affector the way a saved effect does: the table goes into a Lua global, and the
    // factory picks the class by its type key. An unknown type comes back as null, so a test that
    // is not sure of its table checks the pointer first. The check here is an EXPECT because
    // gtest's ASSERT macros cannot be used in a function that returns a value.
    AffectorPtr FromLua(const std::string& table) {
        EXPECT_EQ(Lua::GetEngineState()->DoString("AFFECTOR_UNDER_TEST = " + table), 0) << table;
        return Factory<Affector>::Instance().Create(Lua::GetEngineState()->GetGlobal("AFFECTOR_UNDER_TEST"));
    }
};

Particle Aged(float age, float life) {
    Particle p;
    p.age = age;
    p.life = life;
    return p;
}

// One frame of a single particle, as the system runs it: the affector, then
// the age.
void Step(const Affector& a, Particle& p, float dt) {
    Particle* list[] = {&p};
    // Apply sees the age at the start of the frame. With the age added first, each time window
    // would seem to open and close one frame early.
    a.Apply(list, 1, dt);
    p.age += dt;
}

void Init(const Affector& a, Particle& p) {
    Particle* list[] = {&p};
    a.InitParticles(list, 1);
}

TEST_F(AffectorTest, ForcesActOnlyInsideTheirWindow) {
    LinearForceAffector a;
    a.force = hgeVector(0, 10);
    a.start_time = 0.5f;
    a.end_time = 1;
    // Life 2 s: from age 1 on, until the frame whose end would reach 2.
    struct Case {
        float age, dt;
        bool acts;
    } cases[] = {{0.9f, 0.1f, false}, {1.0f, 0.1f, true}, {1.85f, 0.1f, true}, {1.92f, 0.1f, false}, {1.95f, 0.01f, true}};
    for (const Case& c : cases) {
        // The last two cases show that the end of the frame decides: 1.92 + 0.1 passes 2 and gives
        // no push, while 1.95 + 0.01 begins later, ends at 1.96 and still adds 0.01 x 10 = 0.1.
        Particle p = Aged(c.age, 2);
        Particle* list[] = {&p};
        a.Apply(list, 1, c.dt);
        EXPECT_FLOAT_EQ(p.vy, c.acts ? c.dt * 10 : 0.0f) << "age " << c.age;
    }
}

// The push is dt x force x distance to the power radius_index, with the distance taken as at least
// 10. Index -1 at distance 100 gives 0.1 x 10 / 100 = 0.01, and index 0 leaves the distance out,
// so 50 away still gives 1.
TEST_F(AffectorTest, RadialAndTangentialPushesScaleWithDistance) {
    struct Case {
        float force;
        int radius_index;
        hgeVector at;
        float push;  // along the direction away from the position
    } cases[] = {
        {10, 2, {20, 0}, 400},   // 0.1 s x 10 x 20 x 20
        {10, 2, {0, 5}, 100},    // under 10 counts as 10
        {10, -1, {100, 0}, 0.01f},
        {10, 0, {0, -50}, 1},
        {-10, 0, {50, 0}, -1},  // a pull
        {10, 3, {0, 0}, 0},     // at the position: no direction, no push
    };
    for (const Case& c : cases) {
        RadialForceAffector radial;
        radial.force = c.force;
        radial.radius_index = c.radius_index;
        radial.position = hgeVector(0, 0);
        Particle p = Aged(0, 1);
        p.x = c.at.x, p.y = c.at.y;
        Particle* list[] = {&p};
        radial.Apply(list, 1, 0.1f);
        const float len = c.at.Length();
        // The zero vector for a particle at the position itself avoids dividing by a length of 0,
        // and makes the expected push 0 on both axes.
        const hgeVector away = len > 0 ? c.at / len : hgeVector(0, 0);
        // The allowed error grows with the push, 0.8 or so for a push of 400; the small constant
        // leaves room for rounding where the expected value is 0.
        EXPECT_NEAR(p.vx, away.x * c.push, std::fabs(c.push) * 2e-3f + 1e-6f) << c.radius_index;
        EXPECT_NEAR(p.vy, away.y * c.push, std::fabs(c.push) * 2e-3f + 1e-6f) << c.radius_index;

        TangentialForceAffector around;
        around.force = c.force;
        around.radius_index = c.radius_index;
        Particle q = Aged(0, 1);
        q.x = c.at.x, q.y = c.at.y;
        Particle* qlist[] = {&q};
        around.Apply(qlist, 1, 0.1f);
        // The tangential push has the same size, with the direction turned a quarter: away (1, 0)
        // becomes (0, 1).
        EXPECT_NEAR(q.vx, -away.y * c.push, std::fabs(c.push) * 2e-3f + 1e-6f);
        EXPECT_NEAR(q.vy, away.x * c.push, std::fabs(c.push) * 2e-3f + 1e-6f);
    }
}

TEST_F(AffectorTest, AHugeRadiusIndexEndsAtOnce) {
    RadialForceAffector radial;
    // INT_MIN is the hardest index: its negation does not fit in an int, and 30 to that power is
    // far below the smallest float, so the result has to be exactly 0.
    radial.radius_index = INT_MIN;
    Particle p = Aged(0, 1);
    p.x = 30;
    Particle* list[] = {&p};
    radial.Apply(list, 1, 0.1f);  // would loop for ever as a repeated product
    EXPECT_EQ(p.vx, 0) << "fades to nothing";
}

TEST_F(AffectorTest, DriversMoveFromStartDrawToEndDrawOverTheWindow) {
    // Rotation with start 0: born with a drawn start value, and a speed that
    // reaches the drawn end at the end of the window.
    RotationAffector rot;
    // Equal minimum and maximum leave the draw only one outcome, so the speed can be worked out:
    // (1.3 - 0.3) / 2 s = 0.5, and half a second later the rotation is 0.3 + 0.25 = 0.55.
    rot.start_direction_min = rot.start_direction_max = 0.3f;
    rot.end_direction = rot.end_direction_max = 1.3f;
    Particle p = Aged(0, 2);
    Init(rot, p);
    EXPECT_FLOAT_EQ(p.rotation, 0.3f);
    EXPECT_FLOAT_EQ(p.rotation_speed, 0.5f);
    Step(rot, p, 0.5f);
    EXPECT_FLOAT_EQ(p.rotation, 0.55f);

    // Scale with start 0.5: nothing before age 1; the opening frame sets
    // the speed, the change begins in the next.
    ScaleAffector scale;
    scale.start_time = 0.5f;
    scale.end_scale = scale.end_scale_max = 3;
    Particle q = Aged(0, 2);
    Init(scale, q);
    EXPECT_EQ(q.scale, 1) << "start ranges are not used after birth";
    // The fourth frame runs from 0.9 to 1.2 and so crosses age 1, where the window opens. The
    // speed is then (3 - 1) / 1 s = 2, and the fifth frame brings the scale to 1 + 2 x 0.3 = 1.6.
    for (int i = 0; i < 4; ++i) Step(scale, q, 0.3f);  // ages 0.3 ... 1.2
    EXPECT_EQ(q.scale, 1);
    EXPECT_FLOAT_EQ(q.scale_speed, 2.0f) << "from 1 to 3 over the second half";
    Step(scale, q, 0.3f);
    EXPECT_FLOAT_EQ(q.scale, 1.6f);

    // A window of no length: the start value at birth, and no change.
    ScaleAffector still;
    // The speed is a change divided by the window's length, which is 0 here; the expected 0 shows
    // that this case is handled apart.
    still.end_time = 0;
    still.start_scale_min = still.start_scale_max = 2;
    Particle r = Aged(0, 1);
    Init(still, r);
    EXPECT_EQ(r.scale_speed, 0);
    Step(still, r, 0.1f);
    EXPECT_EQ(r.scale, 2);
}

TEST_F(AffectorTest, ColourDrawsChannelsInOrderAndEndsOnTheEndColour) {
    const AffectorPtr a = FromLua(
        "{ type = 'color'; position = { 0, 0 }; start_color_min = { 255, 255, 0, 0 };"
        "  start_color_max = { 255, 255, 255, 0 }; end_color = { 0, 0, 0, 255 } }");
    const ColorAffector& c = static_cast<const ColorAffector&>(*a);
    EXPECT_FLOAT_EQ(c.end_color_max.b, 1) << "a missing end_color_max is end_color";

    SetRandomState(5);
    // Repeats the affector's own draws from the same random state. Alpha and red can only come out
    // as 1, but they are drawn too, so that green is the third draw here as it is in the affector.
    const float a0 = RandomFloat(1, 1), r0 = RandomFloat(1, 1), g0 = RandomFloat(0, 1);
    SetRandomState(5);
    Particle p = Aged(0, 1);
    Init(*a, p);
    EXPECT_FLOAT_EQ(p.a, a0);
    EXPECT_FLOAT_EQ(p.r, r0);
    EXPECT_FLOAT_EQ(p.g, g0) << "the draws go a, r, g, b";
    // Ten frames of 0.099 s end at 0.99, just inside the life of 1 s, so the last frame still
    // counts. Blue has then gone 99% of the way from 0 to 1, and green has 1% of its first value
    // left.
    for (int i = 0; i < 10; ++i) Step(*a, p, 0.099f);
    EXPECT_NEAR(p.b, 0.99f, 1e-4);
    EXPECT_NEAR(p.g, g0 * 0.01f, 1e-4);
}

TEST_F(AffectorTest, DisabledAffectorsAreSkippedBySystems) {
    auto t = std::make_shared<ParticleSystemTemplate>();
    auto force = std::make_shared<LinearForceAffector>();
    force->enabled = false;
    t->AddAffector(force);
    auto e = std::make_shared<PointEmitter>();
    e->emission_rate = 10;
    t->AddEmitter(e);
    ParticleSystem s;
    s.SetTemplate(t);
    s.Restart();
    // One second at 10 particles a second gives the ten live ones. In the next update an enabled
    // default force, (0, 10), could add 0.1 x 10 = 1 to vy, far more than the tolerance below.
    s.Update(1);
    ASSERT_EQ(s.GetLiveCount(), 10);
    s.Update(0.1f);
    const float speed = std::hypot(s.GetParticle(0).vx, s.GetParticle(0).vy);
    EXPECT_NEAR(speed, 50, 1e-3) << "the emitter's speed, untouched";
}

TEST_F(AffectorTest, DefaultLinearForceSavesTheExactText) {
    EXPECT_EQ(LinearForceAffector().SaveToLua(),
              "{ type = \"linear_force\";position = { 0.000, 0.000 };start_time = 0.000;end_time = 1.000;"
              "force = { 0.000, 10.000 };}");
}

TEST_F(AffectorTest, EveryKindReadsBackWhatItSaved) {
    const char* const tables[] = {
        "{ type = 'linear_force'; position = { 1, 2 }; start_time = 0.25; end_time = 0.75; force = { -3, 4.5 } }",
        "{ type = 'radial_force'; position = { 10, -20 }; force = -35.5; radius_index = -2 }",
        "{ type = 'tangential_force'; position = { 0, 5 }; start_time = 0.1; force = 12; radius_index = 1 }",
        "{ type = 'rotation'; position = { 0, 0 }; start_direction_min = -1; start_direction_max = 1;"
        "  end_direction = 3.25; end_direction_max = 6 }",
        "{ type = 'scale'; position = { 0, 0 }; start_scale_min = 0.5; start_scale_max = 0.75; end_scale = 2 }",
        "{ type = 'color'; position = { 0, 0 }; start_color_min = { 255, 10, 20, 30 };"
        "  start_color_max = { 200, 40, 50, 60 }; end_color = { 0, 70, 80, 90 }; end_color_max = { 5, 100, 110, 120 } }",
    };
    for (const char* table : tables) {
        const AffectorPtr a = FromLua(table);
        ASSERT_TRUE(a) << table;
        // The first saved text is the reference, not the table: saving fills in the keys a table
        // left out. Reading that text and saving again, or saving a clone, must then give the same
        // characters.
        const std::string saved = a->SaveToLua();
        const AffectorPtr back = FromLua(saved);
        ASSERT_TRUE(back) << saved;
        EXPECT_EQ(back->GetTypeName(), a->GetTypeName());
        EXPECT_EQ(back->SaveToLua(), saved);
        EXPECT_EQ(a->Clone()->SaveToLua(), saved);
    }
    const AffectorPtr scale = FromLua(tables[4]);
    EXPECT_NE(scale->SaveToLua().find("end_scale = 2.000;end_scale_max = 2.000;"), std::string::npos);
    // Channels are held from 0 to 1 and written as 0 to 255, so 10 must survive the division and
    // come back as 10.
    EXPECT_NE(FromLua(tables[5])->SaveToLua().find("start_color_min = { 255, 10, 20, 30 };"), std::string::npos);
}

TEST_F(AffectorTest, MissingRequiredKeysRaiseAndMissingNumbersReadZero) {
    // Each table lacks a key that holds a table of its own: position, force and end_color in turn.
    // The Lua text itself is valid, so DoString succeeds and the error comes from Create.
    const char* const broken[] = {
        "{ type = 'scale' }",
        "{ type = 'linear_force'; position = { 0, 0 } }",
        "{ type = 'color'; position = { 0, 0 }; start_color_min = { 1, 1, 1, 1 }; start_color_max = { 1, 1, 1, 1 } }",
    };
    for (const char* table : broken) {
        EXPECT_EQ(Lua::GetEngineState()->DoString(std::string("BROKEN = ") + table), 0);
        EXPECT_THROW(Factory<Affector>::Instance().Create(Lua::GetEngineState()->GetGlobal("BROKEN")), Lua::Error)
            << table;
    }
    const AffectorPtr radial = FromLua("{ type = 'radial_force'; position = { 0, 0 } }");
    EXPECT_EQ(radial->GetParam("force"), "0.000000");
    EXPECT_FALSE(FromLua("{ type = 'gravity'; position = { 0, 0 } }"));
    EXPECT_EQ(CountLogLines("Factory::Create : unknown product type [gravity]"), 1);
}

TEST_F(AffectorTest, ParametersReadAndWriteText) {
    // Direction and power are another view of the force vector, which starts as (0, 10). A new
    // power keeps the direction and gives (0, 5); direction 0 then turns that length onto the x
    // axis.
    LinearForceAffector linear;
    EXPECT_EQ(linear.GetParamNames(), (std::vector<std::string>{"direction", "power"}));
    linear.SetParam("power", "5");
    EXPECT_NEAR(linear.force.x, 0, 1e-5);
    EXPECT_NEAR(linear.force.y, 5, 1e-5);
    linear.SetParam("direction", "0");
    EXPECT_NEAR(linear.force.x, 5, 1e-5);
    EXPECT_NEAR(linear.force.y, 0, 1e-5);
    linear.SetParam("power", "strong");
    EXPECT_NEAR(linear.force.x, 5, 1e-5) << "text that does not parse changes nothing";
    EXPECT_EQ(linear.GetParam("power"), "5.000000");

    RadialForceAffector radial;
    radial.SetParam("radius_index", "-3");
    radial.SetParam("radius_index", "many");
    EXPECT_EQ(radial.GetParam("radius_index"), "-3");

    ColorAffector color;
    const std::vector<std::string> names = color.GetParamNames();
    // Four colours of four channels each, in the order a, r, g, b: index 6 is 4 + 2, the green of
    // the second colour. As parameters the channels run from 0 to 1, not to 255, and an unknown
    // name reads as empty text.
    ASSERT_EQ(names.size(), 16u);
    EXPECT_EQ(names.front(), "start_color_min_a");
    EXPECT_EQ(names[6], "start_color_max_g");
    EXPECT_EQ(names.back(), "end_color_max_b");
    color.SetParam("end_color_max_g", "0.25");
    EXPECT_EQ(color.end_color_max.g, 0.25f);
    EXPECT_EQ(color.GetParam("end_color_max_g"), "0.250000");
    EXPECT_EQ(color.GetParam("end_color_max_x"), "");

    ScaleAffector scale;
    scale.SetParam("end_scale_max", "4");
    EXPECT_EQ(scale.GetParam("end_scale_max"), "4.000000");
    RotationAffector rotation;
    EXPECT_EQ(rotation.GetParam("end_direction"), "12.000000");
}

}  // namespace
