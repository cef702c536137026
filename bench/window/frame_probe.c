/* Preloaded into an SDL2 + GL program (LD_PRELOAD) to watch its frames from
   outside, without changing it:
   - FRAME_PROBE_EXIT=1: the process ends right after its first presented
     frame (the swap or copy to the window handed on, the driver finished): start-up time from
     exec to the first frame on screen, the same way for any program. With
     FRAME_PROBE_SHOWN_AT=<file>, the wall clock (CLOCK_REALTIME, seconds) of
     that moment is written there first: a process's end (its threads and
     memory taken down) comes after its first frame and is no part of it.
   - FRAME_PROBE_OUT=<file>: every second a line is appended with the
     frames presented, the draw calls and the process CPU time a frame over
     that second, and the resident memory:
       frames=<n> draw_calls_per_frame=<f> cpu_ms_per_frame=<f> rss_mb=<f>
     and, with FRAME_PROBE_FILL=1, fill_screens_per_frame=<f>: the fragments
     that passed a frame (an occlusion query around each frame), in screens
     of 1024 x 768. The blended fragments a software renderer paints are
     most of a frame's cost there.
   - FRAME_PROBE_FRAMES=<file>: a line for every presented frame, written as
     it goes out, for figures over any stretch of frames (bench/play.sh):
       <wall ms> <process CPU ms> <fragments> <resident MB>
     both times counted from the probe's first frame; the fragments are of
     the frame before (read a frame late, as above), -1 when not counted;
     the resident memory is read every 16th frame. */
#define _GNU_SOURCE
#include <GL/gl.h>
#include <GL/glext.h>
#include <SDL.h>
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

static long g_frames, g_draw_calls;
static double g_fill_samples;
static long g_fill_frames;
static double g_last_wall = -1, g_last_cpu;
static FILE* g_frames_out;
static double g_first_wall = -1, g_first_cpu;
static long g_last_fill = -1; /* fragments of the last frame read, or -1 */

static double WallSeconds(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

static double CpuSeconds(void) {
    struct rusage u;
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}

static double ResidentMb(void) {
    long pages = 0, resident = 0;
    FILE* f = fopen("/proc/self/statm", "r");
    if (!f) return 0;
    if (fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    fclose(f);
    return resident * (double)sysconf(_SC_PAGESIZE) / (1024.0 * 1024.0);
}

static void Report(void) {
    const char* out = getenv("FRAME_PROBE_OUT");
    if (!out) return;
    const double wall = WallSeconds(), cpu = CpuSeconds();
    if (g_last_wall < 0) {
        g_last_wall = wall, g_last_cpu = cpu, g_frames = 0, g_draw_calls = 0;
        return;
    }
    if (wall - g_last_wall < 1.0) return;
    FILE* f = fopen(out, "a");
    if (f) {
        fprintf(f, "frames=%ld draw_calls_per_frame=%.1f cpu_ms_per_frame=%.2f rss_mb=%.1f", g_frames,
                (double)g_draw_calls / g_frames, (cpu - g_last_cpu) * 1000 / g_frames, ResidentMb());
        if (g_fill_frames) fprintf(f, " fill_screens_per_frame=%.2f", g_fill_samples / g_fill_frames / (1024.0 * 768.0));
        fputc('\n', f);
        fclose(f);
    }
    g_last_wall = wall, g_last_cpu = cpu, g_frames = 0, g_draw_calls = 0;
    g_fill_samples = 0, g_fill_frames = 0;
}

/* One query a frame, from just after a swap to just before the next. Two
   query objects take turns and a frame's count is read a frame later, when
   the driver has long finished it, so that counting does not wait on the
   rasteriser. */
typedef void (*GenQueries)(GLsizei, GLuint*);
typedef void (*QueryEdge)(GLenum, GLuint);
typedef void (*QueryEnd)(GLenum);
typedef void (*QueryResult)(GLuint, GLenum, GLuint*);
static struct {
    int state; /* 0 not tried, 1 counting, -1 unavailable */
    GenQueries gen;
    QueryEdge begin;
    QueryEnd end;
    QueryResult result;
    GLuint ids[2];
    int current, pending;
} g_fill;

static void FillFrameEnd(void) {
    if (g_fill.state != 1) return;
    g_fill.end(GL_SAMPLES_PASSED);
    g_fill.pending |= 1 << g_fill.current;
}

static void FillFrameStart(void) {
    if (g_fill.state == 0) {
        const char* on = getenv("FRAME_PROBE_FILL");
        g_fill.state = -1;
        if (!on || on[0] != '1') return;
        g_fill.gen = (GenQueries)SDL_GL_GetProcAddress("glGenQueries");
        g_fill.begin = (QueryEdge)SDL_GL_GetProcAddress("glBeginQuery");
        g_fill.end = (QueryEnd)SDL_GL_GetProcAddress("glEndQuery");
        g_fill.result = (QueryResult)SDL_GL_GetProcAddress("glGetQueryObjectuiv");
        if (!g_fill.gen || !g_fill.begin || !g_fill.end || !g_fill.result) return;
        g_fill.gen(2, g_fill.ids);
        g_fill.state = 1;
    }
    if (g_fill.state != 1) return;
    g_fill.current ^= 1;
    if (g_fill.pending & (1 << g_fill.current)) {
        GLuint samples = 0;
        g_fill.result(g_fill.ids[g_fill.current], GL_QUERY_RESULT, &samples);
        g_fill_samples += samples;
        g_last_fill = (long)samples;
        ++g_fill_frames;
        g_fill.pending &= ~(1 << g_fill.current);
    }
    g_fill.begin(GL_SAMPLES_PASSED, g_fill.ids[g_fill.current]);
}

/* One line a frame, flushed at once so that a script counting the file's
   lines knows how many frames are out. */
static void LogFrame(void) {
    static int tried;
    if (!tried) {
        const char* path = getenv("FRAME_PROBE_FRAMES");
        tried = 1;
        if (path && *path) g_frames_out = fopen(path, "a");
    }
    if (!g_frames_out) return;
    static long n;
    static double rss;
    const double wall = WallSeconds(), cpu = CpuSeconds();
    if (g_first_wall < 0) g_first_wall = wall, g_first_cpu = cpu;
    if (n++ % 16 == 0) rss = ResidentMb();
    fprintf(g_frames_out, "%.3f %.3f %ld %.1f\n", (wall - g_first_wall) * 1000, (cpu - g_first_cpu) * 1000, g_last_fill,
            rss);
    fflush(g_frames_out);
    g_last_fill = -1;
}

static void WriteShownAt(void) {
    const char* path = getenv("FRAME_PROBE_SHOWN_AT");
    if (!path || !*path) return;
    struct timespec t;
    clock_gettime(CLOCK_REALTIME, &t);
    FILE* f = fopen(path, "w");
    if (!f) return;
    fprintf(f, "%ld.%09ld\n", (long)t.tv_sec, t.tv_nsec);
    fclose(f);
}

static void FrameShown(void) {
    if (getenv("FRAME_PROBE_EXIT")) {
        glFinish();
        WriteShownAt();
        _exit(0);
    }
    ++g_frames;
    Report();
    FillFrameStart();
    LogFrame();
}

void SDL_GL_SwapWindow(SDL_Window* window) {
    typedef void (*Swap)(SDL_Window*);
    static Swap real;
    if (!real) real = (Swap)dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
    FillFrameEnd();
    if (real) real(window);
    FrameShown();
}

/* A program may show its frames by copying parts of the back buffer to the
   window instead (GLX_MESA_copy_sub_buffer), one or several copies a frame;
   it finds the copy through SDL. A copy is a new frame's when something was
   drawn since the last one, or when it comes more than kSameFrameMs after
   it (a frame that changed nothing still copies a pixel). */
typedef void (*CopySubBuffer)(void*, unsigned long, int, int, int, int);
static CopySubBuffer g_copy_sub_buffer;
static long g_draws_total, g_draws_at_last_copy = -1;
static double g_last_copy;
static const double kSameFrameMs = 4;

static void CountedCopySubBuffer(void* display, unsigned long drawable, int x, int y, int w, int h) {
    const double now = WallSeconds();
    const int new_frame = g_draws_total != g_draws_at_last_copy || (now - g_last_copy) * 1000 > kSameFrameMs;
    if (new_frame) FillFrameEnd();
    g_copy_sub_buffer(display, drawable, x, y, w, h);
    g_last_copy = WallSeconds();
    if (new_frame) FrameShown();
    g_draws_at_last_copy = g_draws_total;
}

void* SDL_GL_GetProcAddress(const char* name) {
    typedef void* (*Lookup)(const char*);
    static Lookup real;
    if (!real) real = (Lookup)dlsym(RTLD_NEXT, "SDL_GL_GetProcAddress");
    void* found = real ? real(name) : NULL;
    if (found && name && strcmp(name, "glXCopySubBufferMESA") == 0) {
        g_copy_sub_buffer = (CopySubBuffer)found;
        return (void*)CountedCopySubBuffer;
    }
    return found;
}

void glDrawArrays(GLenum mode, GLint first, GLsizei count) {
    typedef void (*Draw)(GLenum, GLint, GLsizei);
    static Draw real;
    if (!real) real = (Draw)dlsym(RTLD_NEXT, "glDrawArrays");
    ++g_draw_calls, ++g_draws_total;
    if (real) real(mode, first, count);
}

void glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
    typedef void (*Draw)(GLenum, GLsizei, GLenum, const void*);
    static Draw real;
    if (!real) real = (Draw)dlsym(RTLD_NEXT, "glDrawElements");
    ++g_draw_calls, ++g_draws_total;
    if (real) real(mode, count, type, indices);
}
