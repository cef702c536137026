// One frame of a registered scene of image nodes in trees of depth 3 (a
// root, 9 children, 90 grandchildren: 100 nodes a tree), every other node
// driven by an FX: registry update, world composition and drawing,
// submitted to the recording fake (at 5,000, 10,000, 20,000 and 50,000
// nodes, to show how the cost a node grows with the scene) and to the real
// OpenGL batcher (10,000 nodes).
//
// Counters: ns_per_node (targets on a quiet machine: at most 120 ns into the
// fake at 10,000 nodes and 130 ns at 20,000, 250 ns into the real batcher),
// state_runs (runs of
// quads sharing texture and blend mode), draw_calls (real batcher only, the
// whole frame's).
// The real variant needs a display: run under xvfb-run.
#include <benchmark/benchmark.h>

#include <GL/gl.h>
#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/tern_core.h"
#include "engine/tern_image_node.h"
#include "engine/tern_lua.h"
#include "engine/tern_resource_manager.h"
#include "engine/tern_scene_registry.h"
#include "engine/tern_texture.h"
#include "platform/fake_hge.h"

using namespace tern_engine;

namespace {

const int kChildren = 9, kGrandchildren = 10;
const int kNodesPerTree = 1 + kChildren + kChildren * kGrandchildren;

long g_draw_calls = 0;

class SceneFixture {
public:
    SceneFixture(HGE* hge, int nodes) {
        AttachHgeForTests(hge, std::filesystem::temp_directory_path().string());
        Lua::GetEngineState()->DoString(
            "TEXTURES = {}; IMAGES = {}; FX = { bench_sway = { pos = { 0, 0, 0, 0 };"
            "  angle = { period = 2; data = { 0, -20, -20, 1000, 20, 20, 2000, -20, -20 } };"
            "  hscale = { period = 1; data = { 0, 1, 1, 500, 1.2, 1.2, 1000, 1, 1 } };"
            "  color_a = { period = 1; data = { 0, 255, 255, 500, 128, 128, 1000, 255, 255 } } } }");
        InitTextures();
        const TextureRef trunk = MakeTexture("bench_trunk");
        const TextureRef leaf = MakeTexture("bench_leaf");
        int n = 0;
        for (int t = 0; t < nodes / kNodesPerTree; ++t) {
            NodePtr root = MakeNode(trunk, (t % 10) * 100.0f + 50, (t / 10 % 10) * 75.0f + 40, 0, n++);
            for (int c = 0; c < kChildren; ++c) {
                NodePtr child = MakeNode(trunk, c * 4.0f - 16, 10, 0, n++);
                // Grandchildren draw above the trunks, so the textures come in two runs.
                for (int g = 0; g < kGrandchildren; ++g) child->AddChild(MakeNode(leaf, g * 3.0f - 15, 8, 1, n++), false);
                root->AddChild(child, false);
            }
            roots_.push_back(root);
            SceneRegistry::Instance().Add(root, true, true);
        }
        SceneRegistry::Instance().Update();  // the first sort
    }
    ~SceneFixture() {
        SceneRegistry::Instance().Clear();
        roots_.clear();
        ResetResourceManagerForTests();
    }

    void Frame() {
        SceneRegistry::Instance().Update();
        SceneRegistry::Instance().RenderLayer(0);
    }

private:
    static TextureRef MakeTexture(const std::string& name) {
        TextureRef texture(CreateResource("texture", name, "bench"));
        texture->Create(32, 32);
        return texture;
    }
    static NodePtr MakeNode(const TextureRef& texture, float x, float y, float z, int n) {
        auto node = std::make_shared<ImageNode>(Sprite(texture, 0, 0, 12, 12));
        node->SetPosition(x, y, false);
        node->SetZ(z);
        if (n % 2 == 0) node->StartFX("bench_sway");
        return node;
    }

    std::vector<NodePtr> roots_;
};

int CountStateRuns(const std::vector<hgeQuad>& quads) {
    int runs = 0;
    for (size_t i = 0; i < quads.size(); ++i) {
        if (i == 0 || quads[i].tex != quads[i - 1].tex || quads[i].blend != quads[i - 1].blend) ++runs;
    }
    return runs;
}

void SetCounters(benchmark::State& state, int nodes, int runs) {
    state.counters["ns_per_node"] = benchmark::Counter(static_cast<double>(state.iterations()) * nodes,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["state_runs"] = runs;
}

void BM_SceneFrameIntoFake(benchmark::State& state) {
    platform::FakeHge::Install();
    HGE* hge = hgeCreate(HGE_VERSION);
    platform::FakeHge* fake = platform::FakeHge::Instance();
    fake->frame_delta = 1.0f / 60;
    fake->StepFrame();
    {
        const int nodes = static_cast<int>(state.range(0));
        SceneFixture scene(hge, nodes);
        fake->quads.reserve(static_cast<size_t>(nodes));
        for (auto _ : state) {
            fake->quads.clear();
            scene.Frame();
        }
        SetCounters(state, nodes, CountStateRuns(fake->quads));
    }
    ResetEngineForTests();
    platform::FakeHge::Uninstall();
}
BENCHMARK(BM_SceneFrameIntoFake)->Arg(5000)->Arg(10000)->Arg(20000)->Arg(50000)->Unit(benchmark::kMicrosecond);

// The batcher records the frame and hands it to the driver in one flush at
// Gfx_EndScene, which (with the swap) is not measured. The window is tiny:
// nearly every quad falls outside it, which keeps the pixel fill of a
// software rasterizer (work a GPU takes off the processor) out of the figure.
void BM_SceneFrameIntoRealBatcher(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    HGE* hge = hgeCreate(HGE_VERSION);
    hge->System_SetState(HGE_WINDOWED, true);
    hge->System_SetState(HGE_SCREENWIDTH, 16);
    hge->System_SetState(HGE_SCREENHEIGHT, 12);
    if (!hge->System_Initiate()) {
        state.SkipWithError(hge->System_GetErrorMessage());
        hge->Release();
        return;
    }
    {
        const int nodes = static_cast<int>(state.range(0));
        SceneFixture scene(hge, nodes);
        long calls = 0;
        for (auto _ : state) {
            g_draw_calls = 0;
            hge->Gfx_BeginScene(0);
            scene.Frame();
            // The last flush and the buffer swap are the driver's, not submission.
            state.PauseTiming();
            hge->Gfx_EndScene();
            calls = g_draw_calls;
            state.ResumeTiming();
        }
        SetCounters(state, nodes, 0);
        state.counters.erase("state_runs");
        state.counters["draw_calls"] = static_cast<double>(calls);
    }
    hge->System_Shutdown();
    ResetEngineForTests();
}
BENCHMARK(BM_SceneFrameIntoRealBatcher)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

// Counts the batcher's draw calls: these definitions stand in for the
// library's within this program and hand each call on to it.
extern "C" void glDrawArrays(GLenum mode, GLint first, GLsizei count) {
    typedef void (*DrawArrays)(GLenum, GLint, GLsizei);
    static const DrawArrays real = reinterpret_cast<DrawArrays>(dlsym(RTLD_NEXT, "glDrawArrays"));
    ++g_draw_calls;
    if (real) real(mode, first, count);
}

extern "C" void glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
    typedef void (*DrawElements)(GLenum, GLsizei, GLenum, const void*);
    static const DrawElements real = reinterpret_cast<DrawElements>(dlsym(RTLD_NEXT, "glDrawElements"));
    ++g_draw_calls;
    if (real) real(mode, count, type, indices);
}
