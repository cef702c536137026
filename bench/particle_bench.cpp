// Twenty particle systems kept full (500 particles each, two affectors),
// each frame updated and drawn into the real OpenGL batcher. Each system
// has its own sprite texture, so a system whose particles share sprite and
// blend mode should cost one draw call.
//
// Two measures:
// - Submission: update, drawing and the batcher's AddQuad are timed; the
//   batches go to OpenGL, and the driver finishes them, outside the timing
//   (one batcher per texture, so none is flushed mid-frame). This is the
//   engine's cost per particle.
// - WithDraw: the same with the OpenGL draw calls timed too; on a machine
//   without a GPU that is Mesa's software renderer at work.
//
// Counters: time_per_particle (per live particle per frame),
// draw_calls_per_frame, live_particles. Needs an OpenGL context: an X
// display (e.g. under xvfb-run) or SDL's offscreen driver with Mesa.
#include <benchmark/benchmark.h>

#include <GL/gl.h>
#include <SDL.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/tern_core.h"
#include "engine/tern_factory_lua.h"
#include "engine/tern_lua.h"
#include "engine/tern_ps_manager.h"
#include "engine/tern_random.h"
#include "engine/tern_resource_manager.h"
#include "engine/tern_texture.h"
#include "platform/fake_hge.h"
#include "platform/render/gl_renderer.h"
#include "platform/gl_textures.h"

using namespace tern_engine;

namespace {

const int kSystems = 20;
const float kFrame = 1.0f / 60;
// A tiny view: the rasteriser has next to nothing to fill.
const int kViewW = 64, kViewH = 48;
const platform::ViewRect kView{0, 0, kViewW, kViewH};

// The engine's interface with quads and textures going to real batchers and
// the real texture store. Counts the draw calls by the batcher's own rule:
// a new batch on a change of texture or blend, or when one is full.
class BatcherHge : public platform::FakeHge {
public:
    explicit BatcherHge(bool batcher_per_texture) : per_texture_(batcher_per_texture) {}

    void Gfx_RenderQuad(const hgeQuad* q) override {
        const int blend = q->blend & (BLEND_COLORADD | BLEND_ALPHABLEND);
        if (batched_ == 0 || q->tex != tex_ || blend != blend_ || batched_ == kMaxBatchQuads) {
            ++draw_calls;
            batched_ = 0;
            current_ = &Batcher(q->tex);
        }
        tex_ = q->tex;
        blend_ = blend;
        ++batched_;
        current_->AddQuad(*q, false);
    }
    void BeginFrame() {
        for (auto& b : batchers_) b.second->BeginFrame(kViewW, kViewH, kView, 1024, 768);
        batched_ = 0;
    }
    void EndFrame() {
        for (auto& b : batchers_) b.second->Flush();
    }
    void Finish() {
        for (auto& b : batchers_) b.second->SetupContext();  // drops what is queued
        glFinish();
    }

    HTEXTURE Texture_Create(int w, int h) override { return store.Create(w, h); }
    HTEXTURE Texture_LoadFromMemory(const void* data, size_t size, hgeTextureInfo* info) override {
        return store.LoadFromMemory(data, size, info);
    }
    void Texture_Free(HTEXTURE tex) override { store.Free(tex); }
    int Texture_GetWidth(HTEXTURE tex, bool original) override { return store.Width(tex, original); }
    int Texture_GetHeight(HTEXTURE tex, bool original) override { return store.Height(tex, original); }
    uint32_t* Texture_Lock(HTEXTURE tex, bool read_only, int left, int top, int w, int h) override {
        return store.Lock(tex, read_only, left, top, w, h);
    }
    void Texture_Unlock(HTEXTURE tex) override { store.Unlock(tex); }

    platform::TextureStore store;
    long long draw_calls = 0;

private:
    static constexpr int kMaxBatchQuads = 2048;

    platform::GlRenderer& Batcher(HTEXTURE tex) {
        std::unique_ptr<platform::GlRenderer>& b = batchers_[per_texture_ ? tex : 0];
        if (!b) {
            b.reset(new platform::GlRenderer(store));
            b->SetupContext();
            b->BeginFrame(kViewW, kViewH, kView, 1024, 768);
        }
        return *b;
    }

    bool per_texture_;
    std::map<HTEXTURE, std::unique_ptr<platform::GlRenderer>> batchers_;
    platform::GlRenderer* current_ = nullptr;
    HTEXTURE tex_ = 0;
    int blend_ = 0;
    int batched_ = 0;
};

// A hidden window with an OpenGL 2.1 context, as the game's window makes it.
struct GlContext {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;

    bool Open() {
        if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
        window = SDL_CreateWindow("particle bench", 0, 0, kViewW, kViewH, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!window) return false;
        context = SDL_GL_CreateContext(window);
        return context && SDL_GL_MakeCurrent(window, context) == 0;
    }
    ~GlContext() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

// Sprite i: a 32 x 32 soft square on a texture of its own.
void MakeSprites() {
    Lua::GetEngineState()->DoString("TEXTURES = {} IMAGES = {}");
    InitTextures();
    for (int i = 0; i < kSystems; ++i) {
        const std::string tex = "bench_tex_" + std::to_string(i);
        TextureRef t(CreateResource("texture", tex, "bench"));
        t->Create(32, 32);
        if (uint32_t* p = t->Lock(false, 0, 0, 0, 0)) {
            for (int k = 0; k < 32 * 32; ++k) p[k] = 0x80FFFFFFu;
            t->Unlock();
        }
        Lua::GetEngineState()->DoString("IMAGES.bench_" + std::to_string(i) + " = { tex = '" + tex +
                                        "', hot_spot = { 16, 16 }, x = 0, y = 0, w = 32, h = 32 }");
    }
}

// Two emitters sharing the system's sprite, asking for far more than the
// pool holds, and two affectors.
std::shared_ptr<ParticleSystemTemplate> MakeTemplate(int i, const char* first, const char* second) {
    auto t = std::make_shared<ParticleSystemTemplate>();
    for (int e = 0; e < 2; ++e) {
        EmitterPtr emitter = Factory<Emitter>::Instance().Create(e ? "ellipse" : "point");
        emitter->duration = -1;
        emitter->width = emitter->height = 40;
        emitter->emission_rate = 1500;
        emitter->time_to_live_min = 1.5f;
        emitter->time_to_live_max = 2.5f;
        emitter->SetSprite("bench_" + std::to_string(i));
        emitter->GetSprite()->SetBlendMode(BLEND_DEFAULT);
        t->AddEmitter(emitter);
    }
    t->AddAffector(Factory<Affector>::Instance().Create(first));
    t->AddAffector(Factory<Affector>::Instance().Create(second));
    return t;
}

void RunFullSystems(benchmark::State& state, const char* first, const char* second, bool time_the_draws) {
    GlContext gl;
    if (!gl.Open()) {
        state.SkipWithError("no OpenGL context (run with a display or SDL's offscreen driver)");
        return;
    }
    BatcherHge hge(!time_the_draws);
    AttachHgeForTests(&hge, ".");
    hge.store.AttachContext();
    SetRandomState(12345);
    RegisterEmitterShapes();
    RegisterAffectors();
    MakeSprites();

    std::vector<std::unique_ptr<ParticleSystem>> systems;
    for (int i = 0; i < kSystems; ++i) {
        systems.emplace_back(new ParticleSystem());
        systems.back()->SetTemplate(MakeTemplate(i, first, second));
        systems.back()->Restart();
        for (int warm = 0; warm < 30; ++warm) systems.back()->Update(kFrame);
    }
    long long particles = 0;
    hge.draw_calls = 0;
    for (auto _ : state) {
        if (!time_the_draws) state.PauseTiming();
        hge.BeginFrame();
        if (!time_the_draws) state.ResumeTiming();
        for (int i = 0; i < kSystems; ++i) {
            ParticleSystem& s = *systems[i];
            s.Update(kFrame);
            particles += s.GetLiveCount();
            s.Render(40.0f * i + 100, 384, 0, 1, 1, 1, 1, 1, 1);
        }
        if (!time_the_draws) {
            state.PauseTiming();
            hge.EndFrame();
            // The driver finishes the frame here, not in its worker threads
            // during the next timed frame.
            glFinish();
            state.ResumeTiming();
        } else {
            hge.EndFrame();
        }
    }
    hge.Finish();
    const double frames = static_cast<double>(state.iterations());
    state.counters["live_particles"] = benchmark::Counter(static_cast<double>(particles) / frames);
    state.counters["time_per_particle"] =
        benchmark::Counter(static_cast<double>(particles), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["draw_calls_per_frame"] = benchmark::Counter(static_cast<double>(hge.draw_calls) / frames);

    systems.clear();
    hge.store.DetachContext();
    ClearResources();
    ResetResourceManagerForTests();
    AttachHgeForTests(nullptr, ".");  // the interface is ours, not the core's to release
}

void BM_Particles_Submission_ForceAndColour(benchmark::State& state) {
    RunFullSystems(state, "linear_force", "color", false);
}
void BM_Particles_Submission_RotationAndScale(benchmark::State& state) {
    RunFullSystems(state, "rotation", "scale", false);
}
void BM_Particles_WithDraw_ForceAndColour(benchmark::State& state) {
    RunFullSystems(state, "linear_force", "color", true);
}

BENCHMARK(BM_Particles_Submission_ForceAndColour)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Particles_Submission_RotationAndScale)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Particles_WithDraw_ForceAndColour)->Unit(benchmark::kMicrosecond);

}  // namespace
