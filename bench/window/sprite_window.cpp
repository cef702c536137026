// Many moving, turning, alpha-blended sprites (32 x 32 px by default, each
// texture a disc of the sprite's size, of one texture or of several used in
// turn, so that every sprite is a draw call of its own) in a 1024 x 768 window with the frame cap lifted (HGE_FPS set far above any
// reachable rate), drawn either as quads handed straight to the platform
// layer or as image nodes in the SceneRegistry. Prints frames per second,
// CPU time and draw calls per frame. Run it under xvfb-run (see
// bench/window_sprites.sh), never from the test suite.
//
// usage: sprite_window <quads|nodes> <sprites> <seconds> [<px> [<textures>]]
//   With 0 seconds it leaves after its first presented frame (start-up time).
#include <GL/gl.h>
#include <dlfcn.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/tern_core.h"
#include "engine/tern_image_node.h"
#include "engine/tern_lua.h"
#include "engine/tern_resource_manager.h"
#include "engine/tern_scene_registry.h"
#include "engine/tern_texture.h"
#include "platform/hge.h"

using namespace tern_engine;

namespace {

const int kWidth = 1024, kHeight = 768;
// Frame starts measuring only after this long, so start-up work and the first frames stay out of
// the averages.
const float kWarmUpSeconds = 1.0f;

// The two GL wrappers at the end of the program add to this and it is never reset, so Render takes
// the difference across one frame.
long g_draw_calls = 0;

// One sprite: its centre in pixels, speed in pixels per second, angle in radians, spin in radians
// per second, and alpha as an integer up to 255.
struct Mover {
    float x, y, dx, dy, angle, spin;
    uint32_t alpha;
};

// State shared by main and the two callbacks, which take no arguments and so must find it in a
// global.
struct Run {
    HGE* hge = nullptr;
    bool nodes = false;
    int count = 0;
    double seconds = 0;
    int px = 32;
    int texture_count = 1;
    std::vector<Mover> movers;
    // Runs parallel to movers: index i is the same sprite in both. It stays empty in quads mode.
    std::vector<NodePtr> node_list;
    std::vector<TextureRef> textures;
    // Reused for every sprite. MakeScene sets the blend mode and texture coordinates once;
    // DrawQuads overwrites the texture, corners and colour.
    hgeQuad quad;
    std::chrono::steady_clock::time_point start, measure_start;
    double cpu_at_measure = 0;
    long frames = 0, draw_calls = 0;
    bool measuring = false;
    bool presented = false;
} g_run;

// User plus system time of the whole process, all threads together, so it can grow faster than the
// wall clock.
double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}

double Since(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

void Move(Mover& m, float dt) {
    m.x += m.dx * dt;
    m.y += m.dy * dt;
    // The position is not clamped, only the speed is turned round. Because Frame passes the same
    // dt each time, the next step undoes the crossing: 1023.5 at 60 px/s goes to 1024.5, flips,
    // and returns to 1023.5.
    if (m.x < 0 || m.x > kWidth) m.dx = -m.dx;
    if (m.y < 0 || m.y > kHeight) m.dy = -m.dy;
    m.angle += m.spin * dt;
}

// Advances every sprite, then decides whether the run is over; returning true makes HGE leave its
// main loop.
bool Frame() {
    const float dt = 1.0f / 60;  // the same motion whatever the rate
    for (size_t i = 0; i < g_run.movers.size(); ++i) {
        Mover& m = g_run.movers[i];
        Move(m, dt);
        if (g_run.nodes) {
            // Starts from the node's current transform so that only place and angle change.
            NodeTransform t = g_run.node_list[i]->GetLocal();
            t.x = m.x;
            t.y = m.y;
            t.angle = m.angle;
            g_run.node_list[i]->SetNodeData(t);
        }
    }
    if (g_run.nodes) SceneRegistry::Instance().Update();
    const double elapsed = Since(g_run.start);
    // Entered once. The wall clock and the CPU reading are taken together so that both cover the
    // same frames.
    if (!g_run.measuring && elapsed >= kWarmUpSeconds) {
        g_run.measuring = true;
        g_run.measure_start = std::chrono::steady_clock::now();
        g_run.cpu_at_measure = CpuSeconds();
        g_run.frames = 0;
        g_run.draw_calls = 0;
    }
    // A time of zero skips the measurement: the run ends at the first Frame call after Render has
    // set presented.
    if (g_run.seconds <= 0) return g_run.presented;
    // measure_start means nothing until measuring is set, hence the order of the test. Asking for
    // 5 seconds gives a run of about 6, warm-up included.
    return g_run.measuring && Since(g_run.measure_start) >= g_run.seconds;
}

void DrawQuads() {
    hgeQuad& q = g_run.quad;
    const float half = g_run.px * 0.5f;
    const size_t texture_count = g_run.textures.size();
    for (size_t k = 0; k < g_run.movers.size(); ++k) {
        const Mover& m = g_run.movers[k];
        // Textures are taken in turn: with three of them, sprites 0 to 4 use 0, 1, 2, 0, 1.
        q.tex = g_run.textures[k % texture_count]->GetHandle();
        // Cosine and sine already carry half the side, so the corner signs below give pixel
        // offsets. At angle 0 and 32 px, c is 16 and s is 0, which puts corner 0 at (x - 16, y -
        // 16).
        const float c = std::cos(m.angle) * half, s = std::sin(m.angle) * half;
        const float cx[4] = {-1, 1, 1, -1}, cy[4] = {-1, -1, 1, 1};
        for (int i = 0; i < 4; ++i) {
            q.v[i].x = m.x + cx[i] * c - cy[i] * s;
            q.v[i].y = m.y + cx[i] * s + cy[i] * c;
            // Alpha goes in the top byte over white, so the texture keeps its own colours: 0x80
            // gives 0x80FFFFFF.
            q.v[i].col = m.alpha << 24 | 0xFFFFFF;
        }
        g_run.hge->Gfx_RenderQuad(&q);
    }
}

bool Render() {
    const long calls_before = g_draw_calls;
    g_run.hge->Gfx_BeginScene(0);
    g_run.hge->Gfx_Clear(0xFF203040);
    if (g_run.nodes) {
        SceneRegistry::Instance().RenderLayer(0);
    } else {
        DrawQuads();
    }
    g_run.hge->Gfx_EndScene();
    if (g_run.seconds <= 0) {
        // Waits until GL has carried out the frame's commands, so the start-up time includes the
        // drawing itself.
        glFinish();
        g_run.presented = true;
    }
    if (g_run.measuring) {
        ++g_run.frames;
        // Read after Gfx_EndScene, so draw calls issued while the scene is being ended count
        // towards this frame too.
        g_run.draw_calls += g_draw_calls - calls_before;
    }
    return false;
}

void MakeScene() {
    Lua::GetEngineState()->DoString("TEXTURES = {}; IMAGES = {}");
    InitTextures();
    const int px = g_run.px, r = px / 2;
    for (int t = 0; t < g_run.texture_count; ++t) {
        TextureRef texture(CreateResource("texture", "bench_sprite_" + std::to_string(t), "bench"));
        texture->Create(px, px);
        if (uint32_t* p = texture->Lock(false, 0, 0, 0, 0)) {
            for (int y = 0; y < px; ++y) {
                for (int x = 0; x < px; ++x) {
                    const int dx = x - r, dy = y - r;
                    // Opaque inside the radius, fully transparent outside. The test is strict: at
                    // 32 px, on the middle row, column 0 gives 256 < 256 and stays clear, while
                    // column 1 gives 225 and is filled.
                    p[y * px + x] = dx * dx + dy * dy < r * r ? 0xFFFFC040 : 0x00000000;
                }
            }
            texture->Unlock();
        }
        g_run.textures.push_back(texture);
    }
    g_run.quad = hgeQuad();
    g_run.quad.blend = BLEND_DEFAULT;
    // Same corner order as cx and cy in DrawQuads; changing one without the other would twist or
    // mirror the picture.
    const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        g_run.quad.v[i].tx = uv[i][0];
        g_run.quad.v[i].ty = uv[i][1];
    }
    // A fixed seed, and the same draws in both modes, so quads and nodes runs move the same
    // sprites.
    srand(7);
    for (int i = 0; i < g_run.count; ++i) {
        Mover m;
        m.x = float(rand() % kWidth);
        m.y = float(rand() % kHeight);
        m.dx = float(rand() % 200 - 100);
        m.dy = float(rand() % 200 - 100);
        m.angle = float(rand() % 628) / 100;
        m.spin = float(rand() % 400 - 200) / 100;
        // From 128 to 255, so every sprite is at least half opaque.
        m.alpha = 0x80 + rand() % 0x80;
        g_run.movers.push_back(m);
        if (g_run.nodes) {
            auto node = std::make_shared<ImageNode>(Sprite(g_run.textures[size_t(i) % g_run.textures.size()], 0, 0,
                                                           float(px), float(px)));
            // Puts the pivot at the centre, so a node's position and turning match what DrawQuads
            // computes.
            node->GetSprite().SetHotSpot(float(r), float(r));
            node->SetPosition(m.x, m.y, false);
            node->SetColor(1, 1, 1, m.alpha / 255.0f);
            SceneRegistry::Instance().Add(node, true, true);
            g_run.node_list.push_back(node);
        }
    }
}

}  // namespace

// Counts the draw calls: these definitions stand in for the library's
// within this program and hand each call on to it.
extern "C" void glDrawArrays(GLenum mode, GLint first, GLsizei count) {
    typedef void (*Fn)(GLenum, GLint, GLsizei);
    // RTLD_NEXT finds the next definition after this program's own, which is the library's. The
    // lookup is done once, at the first call.
    static const Fn real = reinterpret_cast<Fn>(dlsym(RTLD_NEXT, "glDrawArrays"));
    ++g_draw_calls;
    if (real) real(mode, first, count);
}

// A call counts as one however many indices it draws, so sprites batched together lower the total.
extern "C" void glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
    typedef void (*Fn)(GLenum, GLsizei, GLenum, const void*);
    static const Fn real = reinterpret_cast<Fn>(dlsym(RTLD_NEXT, "glDrawElements"));
    ++g_draw_calls;
    if (real) real(mode, count, type, indices);
}

int main(int argc, char** argv) {
    if (argc < 4 || argc > 6 || (std::strcmp(argv[1], "quads") != 0 && std::strcmp(argv[1], "nodes") != 0)) {
        std::fprintf(stderr, "usage: %s <quads|nodes> <sprites> <seconds> [<px> [<textures>]]\n", argv[0]);
        return 2;
    }
    g_run.nodes = std::strcmp(argv[1], "nodes") == 0;
    g_run.count = std::atoi(argv[2]);
    g_run.seconds = std::atof(argv[3]);
    // At least 2 px, so the radius px / 2 is at least 1 and the disc has a pixel.
    if (argc > 4) g_run.px = std::max(2, std::atoi(argv[4]));
    // At least one, because sprites pick their texture modulo this count.
    if (argc > 5) g_run.texture_count = std::max(1, std::atoi(argv[5]));
    HGE* hge = hgeCreate(HGE_VERSION);
    g_run.hge = hge;
    AttachHgeForTests(hge, std::filesystem::temp_directory_path().string());
    hge->System_SetState(HGE_TITLE, "sprite_window");
    hge->System_SetState(HGE_WINDOWED, true);
    hge->System_SetState(HGE_SCREENWIDTH, kWidth);
    hge->System_SetState(HGE_SCREENHEIGHT, kHeight);
    hge->System_SetState(HGE_FPS, 1000000);  // far above any reachable rate: no cap
    hge->System_SetState(HGE_FRAMEFUNC, Frame);
    hge->System_SetState(HGE_RENDERFUNC, Render);
    if (!hge->System_Initiate()) {
        std::fprintf(stderr, "cannot open the window: %s\n", hge->System_GetErrorMessage());
        return 1;
    }
    // Needs the window from System_Initiate, and runs before the clock starts so that building the
    // scene does not eat into the warm-up.
    MakeScene();
    g_run.start = std::chrono::steady_clock::now();
    hge->System_Start();
    const double wall = Since(g_run.measure_start);
    const double cpu = CpuSeconds() - g_run.cpu_at_measure;
    // Keeps the per-frame divisions from dividing by zero. For example, 1200 frames in 2 seconds
    // print as fps=600.0 and frame_ms=1.667.
    const long frames = g_run.frames > 0 ? g_run.frames : 1;
    if (g_run.seconds > 0) {
        std::printf("%s sprites=%d px=%d textures=%d fps=%.1f frame_ms=%.3f cpu_ms_per_frame=%.3f draw_calls_per_frame=%.1f\n",
                    argv[1], g_run.count, g_run.px, g_run.texture_count, g_run.frames / wall, wall * 1000 / frames, cpu * 1000 / frames,
                    double(g_run.draw_calls) / frames);
    }
    // g_run is a global and outlives main, so its nodes and textures are let go here, before
    // System_Shutdown closes the platform layer.
    g_run.node_list.clear();
    SceneRegistry::Instance().Clear();
    g_run.textures.clear();
    ClearResources();
    hge->System_Shutdown();
    ResetEngineForTests();
    return 0;
}
