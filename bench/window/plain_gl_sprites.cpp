// The reference for sprite_window: the same sprites, moved and drawn by a
// bare SDL2 + OpenGL program that streams every frame's quads into one
// buffer object and draws them with one indexed call (one a sprite when the
// sprites take several textures in turn). Same output line.
//
// The quads go up by the fastest path Mesa's llvmpipe has: the buffer is
// orphaned (data nullptr) and filled with sub-data before the clear. Handing
// the data to glBufferData after the clear ran at about half the rate.
//
// usage: plain_gl_sprites <sprites> <seconds> [<px> [<textures>]]
//   With 0 seconds it leaves after its first presented frame (start-up time).
//   PLAIN_GL_FULLSCREEN=1 opens the window over the whole desktop, as the
//   game does by default, so that start-up is compared window for window.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
#include <SDL.h>
#include <sys/resource.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

const int kWidth = 1024, kHeight = 768;

struct Vertex {
    float x, y, u, v;
    unsigned char rgba[4];
};

struct Mover {
    float x, y, dx, dy, angle, spin;
    unsigned alpha;
};

// The same allocator limits the game's platform layer sets for itself
// (KeepFreedStorageForReuse): without them the driver's per-frame buffer
// storage goes back to the system and is faulted in again every frame, and
// this program would be a lower bar than the game meets.
void KeepFreedStorageForReuse() {
#if defined(__GLIBC__)
    const int kLimit = 32 << 20;
    mallopt(M_MMAP_THRESHOLD, kLimit);
    mallopt(M_TRIM_THRESHOLD, kLimit);
    mallopt(M_ARENA_MAX, 1);
#endif
}

double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 5) {
        std::fprintf(stderr, "usage: %s <sprites> <seconds> [<px> [<textures>]]\n", argv[0]);
        return 2;
    }
    const int count = std::atoi(argv[1]);
    const double seconds = std::atof(argv[2]);
    const int px = argc > 3 ? std::max(2, std::atoi(argv[3])) : 32;
    const int texture_count = argc > 4 ? std::max(1, std::atoi(argv[4])) : 1;
    const int r = px / 2;
    KeepFreedStorageForReuse();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    const char* fullscreen = std::getenv("PLAIN_GL_FULLSCREEN");
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (fullscreen && fullscreen[0] == '1') flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow("plain_gl_sprites", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                                          kHeight, flags);
    if (!window) return 1;
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) return 1;
    SDL_GL_SetSwapInterval(0);

    std::vector<unsigned> pixels(size_t(px) * px);
    for (int y = 0; y < px; ++y) {
        for (int x = 0; x < px; ++x) {
            const int dx = x - r, dy = y - r;
            pixels[size_t(y) * px + x] = dx * dx + dy * dy < r * r ? 0xFF40C0FF : 0;  // RGBA bytes, little-endian
        }
    }
    std::vector<GLuint> textures(static_cast<size_t>(texture_count));
    glGenTextures(texture_count, textures.data());
    for (GLuint tex : textures) {
        glBindTexture(GL_TEXTURE_2D, tex);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, px, px, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glMatrixMode(GL_PROJECTION);
    glOrtho(0, kWidth, kHeight, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);

    std::vector<GLuint> indices(size_t(count) * 6);
    for (int q = 0; q < count; ++q) {
        const GLuint b = GLuint(q * 4), pattern[6] = {0, 1, 3, 1, 2, 3};
        for (int i = 0; i < 6; ++i) indices[size_t(q) * 6 + i] = b + pattern[i];
    }
    GLuint buffers[2];
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(GLuint)), indices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);

    srand(7);
    std::vector<Mover> movers;
    for (int i = 0; i < count; ++i) {
        Mover m;
        m.x = float(rand() % kWidth);
        m.y = float(rand() % kHeight);
        m.dx = float(rand() % 200 - 100);
        m.dy = float(rand() % 200 - 100);
        m.angle = float(rand() % 628) / 100;
        m.spin = float(rand() % 400 - 200) / 100;
        m.alpha = 0x80 + rand() % 0x80;
        movers.push_back(m);
    }
    std::vector<Vertex> vertices(size_t(count) * 4);
    const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const float cx[4] = {-1, 1, 1, -1}, cy[4] = {-1, -1, 1, 1};

    const auto start = std::chrono::steady_clock::now();
    auto measure_start = start;
    double cpu_start = 0;
    long frames = 0, draw_calls = 0;
    bool measuring = false;
    for (;;) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        const float dt = 1.0f / 60;
        for (int i = 0; i < count; ++i) {
            Mover& m = movers[size_t(i)];
            m.x += m.dx * dt;
            m.y += m.dy * dt;
            if (m.x < 0 || m.x > kWidth) m.dx = -m.dx;
            if (m.y < 0 || m.y > kHeight) m.dy = -m.dy;
            m.angle += m.spin * dt;
            const float c = std::cos(m.angle) * r, s = std::sin(m.angle) * r;
            for (int k = 0; k < 4; ++k) {
                Vertex& v = vertices[size_t(i) * 4 + k];
                v.x = m.x + cx[k] * c - cy[k] * s;
                v.y = m.y + cx[k] * s + cy[k] * c;
                v.u = uv[k][0];
                v.v = uv[k][1];
                v.rgba[0] = v.rgba[1] = v.rgba[2] = 255;
                v.rgba[3] = (unsigned char)m.alpha;
            }
        }
        const GLsizeiptr bytes = GLsizeiptr(vertices.size() * sizeof(Vertex));
        glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
        glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, vertices.data());
        glVertexPointer(2, GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
        glTexCoordPointer(2, GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
        glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, rgba)));
        glClearColor(0.125f, 0.19f, 0.25f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        if (texture_count == 1) {
            glDrawElements(GL_TRIANGLES, GLsizei(count * 6), GL_UNSIGNED_INT, nullptr);
        } else {
            for (int q = 0; q < count; ++q) {
                glBindTexture(GL_TEXTURE_2D, textures[size_t(q % texture_count)]);
                glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT,
                               reinterpret_cast<void*>(size_t(q) * 6 * sizeof(GLuint)));
            }
        }
        draw_calls += texture_count == 1 ? 1 : count;
        SDL_GL_SwapWindow(window);
        if (seconds <= 0) {
            glFinish();
            break;
        }
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!measuring && elapsed >= 1.0) {
            measuring = true;
            measure_start = std::chrono::steady_clock::now();
            cpu_start = CpuSeconds();
            frames = 0;
            draw_calls = 0;
            continue;
        }
        if (!measuring) continue;
        ++frames;
        if (std::chrono::duration<double>(std::chrono::steady_clock::now() - measure_start).count() >= seconds) break;
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - measure_start).count();
    const double cpu = CpuSeconds() - cpu_start;
    if (frames > 0) {
        std::printf("plain sprites=%d px=%d textures=%d fps=%.1f frame_ms=%.3f cpu_ms_per_frame=%.3f "
                    "draw_calls_per_frame=%.1f\n",
                    count, px, texture_count, frames / wall, wall * 1000 / frames, cpu * 1000 / frames,
                    double(draw_calls) / frames);
    }
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
