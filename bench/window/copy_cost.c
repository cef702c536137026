/* What a copy of part of the back buffer to the window costs
   (GLX_MESA_copy_sub_buffer, how the game shows a frame on a software
   renderer): one copy of each size, and many small copies, timed from the
   call to its return, rounds of every case in turn. A copy waits for the X
   server to take the pixels, so the figures are of the program and its
   server together; bench/copy_cost.sh pins both to the same cores. The
   smallest copies give what a copy costs of its own, the largest what a
   pixel costs: their ratio stands behind the renderer's kPixelsACopyCosts
   (platform/render/shown_rects.h). */
#include <GL/gl.h>
#include <GL/glx.h>
#include <SDL.h>
#include <stdio.h>
#include <time.h>

typedef void (*CopySubBuffer)(Display*, GLXDrawable, int, int, int, int);

static double Seconds(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec + (double)t.tv_nsec * 1e-9;
}

int main(void) {
    enum { kW = 1024, kH = 768, kRounds = 300 };
    static const struct {
        const char* name;
        int copies, w, h;
    } kCases[] = {
        {"whole", 1, kW, kH}, {"half", 1, kW / 2, kH / 2}, {"quarter", 1, kW / 4, kH / 4},
        {"64px", 1, 64, 64},  {"16x64px", 16, 64, 64},    {"1px", 1, 1, 1},
        {"8x1px", 8, 1, 1},
    };
    enum { kCaseCount = sizeof kCases / sizeof kCases[0] };
    double total[kCaseCount] = {0};
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("copy cost", 0, 0, kW, kH, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) return 1;
    CopySubBuffer copy = (CopySubBuffer)SDL_GL_GetProcAddress("glXCopySubBufferMESA");
    if (!copy) {
        fprintf(stderr, "no GLX_MESA_copy_sub_buffer\n");
        return 1;
    }
    Display* display = glXGetCurrentDisplay();
    GLXDrawable drawable = glXGetCurrentDrawable();
    for (int round = 0; round < kRounds; ++round) {
        for (int c = 0; c < kCaseCount; ++c) {
            /* A new picture, finished: the first copy of a frame waits for
               the driver, which is no part of a copy's cost. */
            glClearColor((float)(round % 7) / 7, (float)(c % 5) / 5, 0.5f, 1);
            glClear(GL_COLOR_BUFFER_BIT);
            glFinish();
            copy(display, drawable, 0, 0, 1, 1);
            const double start = Seconds();
            for (int i = 0; i < kCases[c].copies; ++i) {
                copy(display, drawable, (i * 97) % (kW - kCases[c].w + 1), (i * 61) % (kH - kCases[c].h + 1), kCases[c].w,
                     kCases[c].h);
            }
            total[c] += Seconds() - start;
        }
    }
    for (int c = 0; c < kCaseCount; ++c) {
        printf("case=%s copies=%d pixels_each=%d ms=%.3f\n", kCases[c].name, kCases[c].copies, kCases[c].w * kCases[c].h,
               total[c] / kRounds * 1e3);
    }
    /* Eight copies of a pixel each give a copy's own cost; the whole
       window less one of them, its pixels'. */
    const double per_copy = total[6] / 8 / kRounds, per_pixel = (total[0] / kRounds - per_copy) / ((double)kW * kH);
    printf("pixels_a_copy_costs=%.0f\n", per_pixel > 0 ? per_copy / per_pixel : 0);
    return 0;
}
