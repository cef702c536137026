/*
 * Exercises a particle system directly, without nodes: templates are built in code, run with
 * Update at chosen time steps and drawn with Render into the fake device. An update removes
 * particles whose life was already over, moves and ages the others, and puts newborns behind them,
 * which are moved and aged by the same step. Positions are stored relative to the system and are
 * combined with its place in Render; its turn and scale act at birth, at drawing or not at all,
 * depending on the template.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/tern_affectors.h"
#include "engine/tern_emitter_shapes.h"
#include "engine/tern_lua.h"
#include "engine/tern_particle_system.h"
#include "engine/tern_ps_manager.h"
#include "engine/tern_random.h"
#include "tests/support/engine_fixture.h"

using namespace tern_engine;

namespace {

// In radians; a positive turn takes +x to +y.
const float kQuarterTurn = 1.5707964f;

class ParticleSystemTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AttachFake();
        SetRandomState(3);
        // A 10 x 10 sprite centred on its hot spot, without a picture.
        ASSERT_EQ(Lua::GetEngineState()->DoString(
                      "IMAGES = { dot = { hot_spot = { 5, 5 }, x = 0, y = 0, w = 10, h = 10, blend_mode = 2 } }"),
                  0);
    }

    // A still emitter: born where it stands, not moving, living long.
    static std::shared_ptr<PointEmitter> StillEmitter(float x, float rate, const char* sprite = "dot") {
        auto e = std::make_shared<PointEmitter>();
        e->position = hgeVector(x, 0);
        e->emission_rate = rate;
        // A duration of -1 has no end. With no speed and a life of 100 s, a particle keeps the x
        // of its emitter, which lets CountAt tell the emitters apart.
        e->duration = -1;
        e->velocity_min = e->velocity_max = 0;
        e->time_to_live_min = e->time_to_live_max = 100;
        e->SetSprite(sprite);
        return e;
    }

    static std::shared_ptr<ParticleSystem> Running(const ParticleSystemTemplatePtr& t) {
        auto s = std::make_shared<ParticleSystem>();
        s->SetTemplate(t);
        s->Restart();
        return s;
    }

    // Compares floats exactly, so it suits only particles that have not moved since birth, such as
    // those of StillEmitter.
    int CountAt(const ParticleSystem& s, float x) {
        int n = 0;
        for (int i = 0; i < s.GetLiveCount(); ++i) n += s.GetParticle(i).x == x;
        return n;
    }
};

TEST_F(ParticleSystemTest, ABusyPoolSharesWhatIsFreeByOneRatio) {
    auto t = std::make_shared<ParticleSystemTemplate>();
    auto filler = StillEmitter(0, 490);
    filler->duration = 0.5f;  // one frame's worth
    t->AddEmitter(filler);
    auto a = StillEmitter(1, 8), b = StillEmitter(2, 7);
    a->start_time = b->start_time = 0.5f;  // from the second frame on
    t->AddEmitter(a);
    t->AddEmitter(b);
    auto s = Running(t);
    // Start and duration are judged per update, not within it: the filler gives all 490 although
    // its half second ends midway, and a and b, due at 0.5, give nothing yet.
    s->Update(1);
    ASSERT_EQ(s->GetLiveCount(), 490);
    s->Update(1);  // free 10, requests 8 and 7
    // The pool holds 500, so the ratio is 10 / 15 = 0.667. The shares 8 * 0.667 = 5.3 and 7 *
    // 0.667 = 4.7 are cut to 5 and 4, which leaves one place unused.
    EXPECT_EQ(CountAt(*s, 1), 5);
    EXPECT_EQ(CountAt(*s, 2), 4);
    EXPECT_EQ(s->GetLiveCount(), 499);
    // A rate of 8 over 1 s leaves no new fraction, so a carry that grew here would mean that
    // refused births had been added to it.
    const float carry = s->GetEmitterState(1).carry;
    s->Update(1);  // free 1: 8 and 7 scale to 0 and 0
    EXPECT_EQ(s->GetLiveCount(), 499);
    EXPECT_EQ(s->GetEmitterState(1).carry, carry) << "the cut particles are lost, not owed";

    auto flood = std::make_shared<ParticleSystemTemplate>();
    for (int i = 0; i < kMaxEmitters; ++i) flood->AddEmitter(StillEmitter(static_cast<float>(i), 499));
    auto full = Running(flood);
    for (int i = 0; i < 3; ++i) {
        full->Update(0.9f);
        EXPECT_LE(full->GetLiveCount(), kParticlePoolSize);
    }
    // Cutting to whole numbers costs each emitter less than one particle, so 20 emitters leave at
    // most 20 of the 500 places empty. With lives of 100 s none is freed in between.
    EXPECT_GE(full->GetLiveCount(), kParticlePoolSize - kMaxEmitters);
}

TEST_F(ParticleSystemTest, AParticleIsDrawnOnceMoreAfterItsLifeThenRemoved) {
    auto t = std::make_shared<ParticleSystemTemplate>();
    auto e = StillEmitter(0, 1);
    e->time_to_live_min = e->time_to_live_max = 2;
    // Emission ends with the first update, so no newborn can hide the removal.
    e->duration = 1;
    t->AddEmitter(e);
    auto s = Running(t);
    s->Update(1);  // born, and one second older
    ASSERT_EQ(s->GetLiveCount(), 1);
    // Expiry is tested before ageing: this update sees age 1 of 2 and keeps the particle, the next
    // sees 2 of 2 and removes it.
    s->Update(1);  // age reaches its life of 2
    EXPECT_EQ(s->GetLiveCount(), 1);
    fake->quads.clear();
    s->Render(0, 0, 0, 1, 1, 1, 1, 1, 1);
    EXPECT_EQ(fake->quads.size(), 1u) << "still drawn in the frame its life ends";
    s->Update(1);
    EXPECT_EQ(s->GetLiveCount(), 0);
}

TEST_F(ParticleSystemTest, SurvivorsKeepBirthOrderAndNewbornsFollow) {
    auto t = std::make_shared<ParticleSystemTemplate>();
    auto e = StillEmitter(0, 1);
    t->AddEmitter(e);
    auto s = Running(t);
    // Ages tell the particles apart; give every other one a short life.
    for (int i = 0; i < 6; ++i) {
        s->Update(1);
        // The last index is the particle just born. Those of odd i pass their life of 1.5 in the
        // next update and are removed by the one after it.
        s->GetParticle(s->GetLiveCount() - 1).life = i % 2 ? 1.5f : 100;
    }
    s->Update(1);
    // After the loop the ages were 6, 4, 2 and 1, the births of i = 1 and i = 3 being gone. The
    // last update added 1 to each and one newborn.
    std::vector<float> ages;
    for (int i = 0; i < s->GetLiveCount(); ++i) ages.push_back(s->GetParticle(i).age);
    // Oldest first, the newborn last; the one whose life ended in this very
    // update (age 2 of 1.5) stays until the next.
    EXPECT_EQ(ages, (std::vector<float>{7, 5, 3, 2, 1}));
}

TEST_F(ParticleSystemTest, OwnerTransformActsByRotationAndScalingType) {
    struct Case {
        int rotation_type, scaling_type;
        // The particle is born at offset (10, 0) and flies 7 pixels along +x
        // in its first second. Its own offset after that second ...
        float stored_x, stored_y;
        // ... where a system at (100, 100), turned a quarter and scaled by 2,
        // draws it, and the drawn sprite's width.
        float x, y, size;
    } cases[] = {
        {0, 0, 17, 0, 117, 100, 10},
        {1, 1, 7, 20, 107, 120, 10},  // turned and scaled at birth, into the stored offset
        {2, 2, 17, 0, 117, 100, 20},  // sprites only
        {3, 3, 17, 0, 100, 134, 20},  // sprites and offsets, when drawn
    };
    for (const Case& c : cases) {
        auto t = std::make_shared<ParticleSystemTemplate>();
        auto e = StillEmitter(10, 1);
        e->velocity_min = e->velocity_max = 7;  // along +x, whatever the turn
        e->spread = 0;
        t->AddEmitter(e);
        t->rotation_type = c.rotation_type;
        t->scaling_type = c.scaling_type;
        auto s = Running(t);
        // Needed before Update, because type 1 uses it at birth: (10, 0) turns to (0, 10), doubles
        // to (0, 20), and the flight then adds 7 to x. Type 3 keeps (17, 0) stored and Render
        // makes (0, 34) of it.
        s->SetTransform(kQuarterTurn, 2, 2);
        s->Update(1);
        ASSERT_EQ(s->GetLiveCount(), 1);
        const Particle& p = s->GetParticle(0);
        EXPECT_NEAR(p.x, c.stored_x, 1e-3) << c.rotation_type;
        EXPECT_NEAR(p.y, c.stored_y, 1e-3) << c.rotation_type;
        EXPECT_NEAR(p.vx, 7, 1e-4) << "velocities are never turned";
        fake->quads.clear();
        s->Render(100, 100, kQuarterTurn, 2, 2, 1, 1, 1, 1);
        ASSERT_EQ(fake->quads.size(), 1u);
        const hgeQuad& q = fake->quads[0];
        // Corners 0 and 2 are opposite and the hot spot is the sprite's centre, so their midpoint
        // is the drawn position.
        const float cx = (q.v[0].x + q.v[2].x) / 2, cy = (q.v[0].y + q.v[2].y) / 2;
        EXPECT_NEAR(cx, c.x, 1e-3) << c.rotation_type;
        EXPECT_NEAR(cy, c.y, 1e-3) << c.rotation_type;
        const float side = std::hypot(q.v[1].x - q.v[0].x, q.v[1].y - q.v[0].y);
        EXPECT_NEAR(side, c.size, 1e-3) << c.scaling_type;
        // The edge from corner 0 to corner 1 lies along x on an unturned sprite; a quarter turn
        // lays it along y, and the x difference vanishes.
        const bool turned = std::fabs(q.v[1].x - q.v[0].x) < 1e-3f;
        EXPECT_EQ(turned, c.rotation_type >= 2) << "sprites turn with rotation types 2 and 3";
    }
}

TEST_F(ParticleSystemTest, MovingTheSystemLeavesFlyingParticlesInPlaceUnlessTheyFollow) {
    for (bool follow : {false, true}) {
        auto t = std::make_shared<ParticleSystemTemplate>();
        t->AddEmitter(StillEmitter(0, 3));
        t->move_particles = follow;
        auto s = Running(t);
        s->SetPosition(50, 50);
        s->Update(1);
        s->SetPosition(60, 50);
        // Offsets are relative to the system, so going from 50 to 60 takes 10 off a particle that
        // stays where it was in the world, while one that follows keeps its 0.
        for (int i = 0; i < s->GetLiveCount(); ++i) {
            EXPECT_EQ(s->GetParticle(i).x, follow ? 0 : -10) << follow;
        }
        s->Update(1);
        EXPECT_EQ(s->GetParticle(s->GetLiveCount() - 1).x, 0) << "newborns start at the new place";
    }
}

TEST_F(ParticleSystemTest, ParticlesWithoutASpriteLiveButAreNotDrawn) {
    auto t = std::make_shared<ParticleSystemTemplate>();
    t->AddEmitter(StillEmitter(0, 5, "not_an_image"));
    t->AddEmitter(StillEmitter(0, 2));
    auto s = Running(t);
    s->Update(1);
    // Births without an image still take up places in the pool: 5 + 2 = 7 live, of which 2 are
    // drawn.
    EXPECT_EQ(s->GetLiveCount(), 7);
    fake->quads.clear();
    s->Render(0, 0, 0, 1, 1, 1, 1, 1, 1);
    EXPECT_EQ(fake->quads.size(), 2u) << "no white squares for a missing image";
}

TEST_F(ParticleSystemTest, DrawnColourIsSystemTimesParticle) {
    auto t = std::make_shared<ParticleSystemTemplate>();
    t->AddEmitter(StillEmitter(0, 1));
    auto s = Running(t);
    s->Update(1);
    Particle& p = s->GetParticle(0);
    p.a = 0.5f, p.r = 1, p.g = 0.2f, p.b = 0;
    fake->quads.clear();
    s->Render(0, 0, 0, 1, 1, 0.5f, 1, 1, 1);
    ASSERT_EQ(fake->quads.size(), 1u);
    // Packed as alpha, red, green, blue. The 0.5 given to Render acts on red: 1 * 0.5 * 255 =
    // 127.5 is cut to 0x7F. Alpha gets the same value from the particle's own 0.5, and green is
    // 0.2 * 255 = 51, or 0x33.
    for (const hgeVertex& v : fake->quads[0].v) EXPECT_EQ(v.col, 0x7F7F3300u);
    p.r = 1.5f;  // beyond the range: held at full, not spilled into alpha
    fake->quads.clear();
    s->Render(0, 0, 0, 1, 1, 1, 1, 1, 1);
    EXPECT_EQ(fake->quads[0].v[0].col, 0x7FFF3300u);
}

TEST_F(ParticleSystemTest, RestartStopAndActivity) {
    auto t = std::make_shared<ParticleSystemTemplate>();
    auto e = StillEmitter(0, 10);
    e->duration = 1;
    t->AddEmitter(e);
    auto s = Running(t);
    EXPECT_TRUE(s->AnyEmitterActive());
    s->Update(0.5f);
    EXPECT_EQ(s->GetLiveCount(), 5);
    s->Stop(false);
    EXPECT_FALSE(s->AnyEmitterActive());
    // Half of the 1 s duration was left, so without the stop five more would be born here.
    s->Update(0.5f);
    EXPECT_EQ(s->GetLiveCount(), 5) << "in flight, but no more born";
    s->Stop(true);
    EXPECT_EQ(s->GetLiveCount(), 0);
    s->Restart();
    EXPECT_TRUE(s->AnyEmitterActive());
    s->Update(0.5f);
    EXPECT_EQ(s->GetLiveCount(), 5);

    // Covers a system with no template at all, then one whose template has no emitters.
    ParticleSystem empty;
    EXPECT_FALSE(empty.AnyEmitterActive());
    empty.Update(1);
    empty.Render(0, 0, 0, 1, 1, 1, 1, 1, 1);
    EXPECT_EQ(empty.GetLiveCount(), 0);
    empty.SetTemplate(std::make_shared<ParticleSystemTemplate>());
    empty.Restart();
    EXPECT_FALSE(empty.AnyEmitterActive()) << "no emitters: never active";
}

TEST_F(ParticleSystemTest, ACopyShowsTheSameParticlesThenRunsOnItsOwn) {
    auto t = std::make_shared<ParticleSystemTemplate>();
    auto e = StillEmitter(0, 4);
    // Random speeds and lives make every particle different, so matching values show that the
    // records were copied and not produced by running the effect afresh.
    e->velocity_min = 10, e->velocity_max = 30;
    e->time_to_live_min = 1, e->time_to_live_max = 3;
    t->AddEmitter(e);
    t->AddAffector(std::make_shared<LinearForceAffector>());
    auto s = Running(t);
    for (int i = 0; i < 5; ++i) s->Update(0.5f);
    ParticleSystem copy(*s);
    ASSERT_EQ(copy.GetLiveCount(), s->GetLiveCount());
    for (int i = 0; i < copy.GetLiveCount(); ++i) {
        EXPECT_EQ(copy.GetParticle(i).x, s->GetParticle(i).x);
        EXPECT_EQ(copy.GetParticle(i).age, s->GetParticle(i).age);
        EXPECT_NE(&copy.GetParticle(i), &s->GetParticle(i)) << "records of its own";
    }
    const float before = s->GetParticle(0).x;
    copy.Update(0.5f);
    EXPECT_EQ(s->GetParticle(0).x, before);
}

}  // namespace
