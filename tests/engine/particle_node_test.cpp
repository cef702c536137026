/*
 * Checks how a particle node drives its particle system through the update and drawing passes. The
 * fixture registers the factories, loads Lua tables of images, effects and nodes, and then steps
 * nodes frame by frame against a fake device that records the quads drawn. A restart, including
 * the one a new node starts with, takes effect at a drawing and not at an update, so the first
 * frame of a fresh node shows nothing and the tests count from there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_particle_node.h"
#include "engine/tern_ps_manager.h"
#include "engine/tern_random.h"
#include "tests/support/engine_fixture.h"

using namespace tern_engine;

namespace {

class ParticleNodeTest : public testing_support::EngineTest {
protected:
    // The factories must be filled and the Lua tables must exist before LoadTemplates, which
    // creates emitters by type name. The random state is fixed so that the directions of the
    // particles repeat from run to run.
    void SetUp() override {
        EngineTest::SetUp();
        AttachFake();
        SetRandomState(9);
        RegisterEmitterShapes();
        RegisterAffectors();
        NodeFactory::Instance().Register(kParticleSystemNodeType, CreateParticleSystemNode);
        // At a rate of 4 a second, a quarter-second frame gives birth to one particle, so frame
        // counts translate directly into live counts.
        fake->frame_delta = 0.25f;
        ASSERT_EQ(Lua::GetEngineState()->DoString(R"(
            IMAGES = { dot = { hot_spot = { 0, 0 }, x = 0, y = 0, w = 4, h = 4, blend_mode = 2 } }
            local function emitter(duration)
                return { type = 'point', position = { 0, 0 }, duration = duration, emission_rate = 4,
                         time_to_live_min = 1, time_to_live_max = 1, velocity_min = 50, velocity_max = 50,
                         spread = 6.28, sprite = 'dot' }
            end
            PS = {
                burst = { emitters = { emitter(1) } },
                endless = { emitters = { emitter(-1) } },
            }
            local white = { 255, 255, 255, 255 }
            local function node(ps, extra)
                local d = { type = 3, ps_file = ps, node_data = { x = 40, y = 30, hscale = 1, vscale = 1, color = white } }
                for k, v in pairs(extra or {}) do d[k] = v end
                return d
            end
            NODES = {
                burst = node('burst'),
                endless = node('endless'),
                burst_dies = node('burst', { die_with_ps_stop = true }),
                endless_dies = node('endless', { die_with_ps_stop = true }),
                endless_lingers = node('endless', { live_until_all_particles_die = true }),
                nothing = node('no_such_effect', { die_with_ps_stop = true }),
            }
        )"),
                  0);
        ParticleSystemManager::LoadTemplates();
    }
    void TearDown() override {
        // The templates are held by the static manager, not by the fixture, so they would
        // otherwise outlast the test.
        ParticleSystemManager::Clear();
        EngineTest::TearDown();
    }

    // The cast gives null for any other kind of node. That is reported with the name but null is
    // still returned, because a gtest ASSERT cannot be used in a function that returns a value.
    std::shared_ptr<ParticleSystemNode> Make(const std::string& name) {
        auto node = std::dynamic_pointer_cast<ParticleSystemNode>(NodeFactory::Instance().CreateNode(name));
        EXPECT_TRUE(node) << name;
        return node;
    }

    // One frame as the engine runs an unregistered tree.
    int Frame(const NodePtr& node) {
        fake->StepFrame();
        // Cleared before the drawing, so the count covers this frame alone and the quads stay
        // readable for the caller.
        fake->quads.clear();
        UpdateAndRenderNode(node);
        return static_cast<int>(fake->quads.size());
    }
};

TEST_F(ParticleNodeTest, LoadsItsTemplateAndStartsAtTheFirstDrawing) {
    auto node = Make("burst");
    EXPECT_EQ(node->GetType(), kParticleSystemNodeType);
    ASSERT_TRUE(node->GetSystem());
    EXPECT_TRUE(node->IsRestartPending());
    EXPECT_EQ(Frame(node), 0) << "the update before the first drawing is thrown away";
    EXPECT_EQ(node->GetSystem()->GetLiveCount(), 0);
    EXPECT_EQ(node->GetSystem()->GetX(), 40);
    EXPECT_EQ(Frame(node), 1);
    // Born at the node's place and a quarter second on at 50 pixels a second.
    const hgeQuad& q = fake->quads[0];
    // The direction is random, so only the distance is checked: 50 * 0.25 = 12.5. The hot spot is
    // { 0, 0 }, which puts corner 0 on the particle itself.
    EXPECT_NEAR(std::hypot(q.v[0].x - 40, q.v[0].y - 30), 12.5f, 1e-3);
    EXPECT_EQ(Frame(node), 2);
}

TEST_F(ParticleNodeTest, DieWithStopWaitsForEmittersAndParticles) {
    auto node = Make("burst_dies");
    int frames = 0;
    while (node->IsAlive() && frames < 100) {
        Frame(node);
        ++frames;
    }
    // One run of 1 s, particles of 1 s: gone a little after 2 s.
    EXPECT_GE(frames, 8);
    // Frame 1 restarts, frames 2 to 5 emit, the last particle reaches its life of 1 s in frame 8
    // and is removed in frame 9. The limit of 100 in the loop keeps a node that never dies from
    // hanging the test.
    EXPECT_LE(frames, 12);

    auto endless = Make("endless_dies");
    for (int i = 0; i < 40; ++i) Frame(endless);
    EXPECT_TRUE(endless->IsAlive()) << "an endless emitter never finishes";

    auto nothing = Make("nothing");
    EXPECT_EQ(CountLogLines("template [no_such_effect] not exist"), 1);
    Frame(nothing);
    EXPECT_FALSE(nothing->IsAlive()) << "the default template has nothing to wait for";
}

TEST_F(ParticleNodeTest, KillLetsParticlesFinishOnlyWhenAsked) {
    auto lingering = Make("endless_lingers");
    for (int i = 0; i < 6; ++i) Frame(lingering);
    ASSERT_GT(lingering->GetSystem()->GetLiveCount(), 0);
    // With live_until_all_particles_die set, this stops the emitters but leaves the node alive.
    // Particles live four frames and one more update removes the last, which fits within six.
    lingering->Die();
    EXPECT_TRUE(lingering->IsAlive());
    EXPECT_FALSE(lingering->GetSystem()->AnyEmitterActive());
    int frames = 0;
    while (lingering->IsAlive() && frames < 100) {
        Frame(lingering);
        ++frames;
    }
    EXPECT_LE(frames, 6) << "dies once its last particle is gone";

    auto plain = Make("burst");
    Frame(plain);
    plain->Kill();
    EXPECT_FALSE(plain->IsAlive());
}

TEST_F(ParticleNodeTest, RestartAndStopFromGameCode) {
    auto node = Make("endless");
    for (int i = 0; i < 4; ++i) Frame(node);
    const int before = node->GetSystem()->GetLiveCount();
    ASSERT_GT(before, 0);
    EXPECT_TRUE(node->Restart());
    EXPECT_TRUE(node->Restart());
    // The passes are called one by one to look at the system between update and drawing. The four
    // frames above left 3 particles, since the first only restarted; this update makes them 4
    // although a restart is pending.
    node->Update(true);
    EXPECT_GT(node->GetSystem()->GetLiveCount(), before) << "the restart waits for the drawing";
    node->UpdateWorld(true);
    RenderNodeTree(node);
    EXPECT_EQ(node->GetSystem()->GetLiveCount(), 0) << "one restart at the drawing";
    EXPECT_FALSE(node->IsRestartPending());

    for (int i = 0; i < 4; ++i) Frame(node);
    node->Restart();
    // The argument decides about particles in flight: false lets them run out, true removes them
    // at once.
    node->Stop(false);
    EXPECT_FALSE(node->IsRestartPending()) << "a stop cancels a pending restart";
    const int flying = node->GetSystem()->GetLiveCount();
    Frame(node);
    EXPECT_LE(node->GetSystem()->GetLiveCount(), flying) << "no more born";
    node->Stop(true);
    EXPECT_EQ(node->GetSystem()->GetLiveCount(), 0);

    // A node that was given no effect has nothing to restart, and the other calls must simply
    // return.
    ParticleSystemNode bare;
    EXPECT_FALSE(bare.Restart());
    bare.Stop(true);
    bare.OnUpdate();
    bare.OnRender();
}

TEST_F(ParticleNodeTest, AnInvisibleNodeRunsButWaitsToBePlacedAndRestarted) {
    auto node = Make("burst");
    node->SetVisible(false);
    // A pending restart is used up by a drawing, so hidden frames leave it pending however many
    // pass.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Frame(node), 0);
    EXPECT_TRUE(node->IsRestartPending());
    node->SetVisible(true);
    Frame(node);
    EXPECT_FALSE(node->IsRestartPending());
}

TEST_F(ParticleNodeTest, ACloneShowsTheSameParticlesAndRunsOnItsOwn) {
    auto node = Make("endless");
    for (int i = 0; i < 5; ++i) Frame(node);
    const NodePtr copy = node->CloneTree(true);
    auto clone = std::dynamic_pointer_cast<ParticleSystemNode>(copy);
    ASSERT_TRUE(clone);
    // Two nodes sharing one system would advance it twice a frame, and stopping one would stop the
    // other.
    ASSERT_NE(clone->GetSystem(), node->GetSystem());
    ASSERT_EQ(clone->GetSystem()->GetLiveCount(), node->GetSystem()->GetLiveCount());
    for (int i = 0; i < node->GetSystem()->GetLiveCount(); ++i) {
        EXPECT_EQ(clone->GetSystem()->GetParticle(i).x, node->GetSystem()->GetParticle(i).x);
    }
    node->Stop(true);
    EXPECT_GT(clone->GetSystem()->GetLiveCount(), 0);
}

}  // namespace
