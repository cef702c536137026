// The SDL / OpenGL implementation: its pure rules without a display, then
// the whole interface on SDL's offscreen video driver with Mesa's software
// OpenGL (skipped where no such context can be made).
#include <algorithm>
#include <GL/gl.h>
#include <SDL.h>
#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <chrono>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/gl_snapshot.h"
#include "platform/gl_textures.h"
#include "platform/hge.h"
#include "platform/render/gl_renderer.h"
#include "platform/sdl_cursor.h"
#include "platform/sdl_frame_clock.h"
#include "platform/sdl_hge.h"
#include "platform/sdl_input_queue.h"
#include "platform/sdl_keymap.h"
#include "platform/sdl_letterbox.h"
#include "tests/platform/x11_window_pixels.h"

namespace platform {
namespace {

// ---- keys -----------------------------------------------------------------

TEST(SdlKeymap, MapsKeysToWindowsCodes) {
    struct Case {
        SDL_Scancode sc;
        SDL_Keycode sym;
        int vk;
    } cases[] = {
        {SDL_SCANCODE_A, SDLK_a, 'A'},
        {SDL_SCANCODE_Z, SDLK_z, 'Z'},
        {SDL_SCANCODE_Q, SDLK_a, 'A'},  // AZERTY: the key that types "a"
        {SDL_SCANCODE_1, SDLK_AMPERSAND, '1'},  // digits by position on any layout
        {SDL_SCANCODE_0, SDLK_0, '0'},
        {SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, 16},
        {SDL_SCANCODE_RSHIFT, SDLK_RSHIFT, 16},
        {SDL_SCANCODE_LCTRL, SDLK_LCTRL, 17},
        {SDL_SCANCODE_RCTRL, SDLK_RCTRL, 17},
        {SDL_SCANCODE_LALT, SDLK_LALT, 18},
        {SDL_SCANCODE_RALT, SDLK_MODE, 18},
        {SDL_SCANCODE_RETURN, SDLK_RETURN, 13},
        {SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, 13},
        {SDL_SCANCODE_KP_0, SDLK_KP_0, 96},
        {SDL_SCANCODE_KP_9, SDLK_KP_9, 105},
        {SDL_SCANCODE_KP_1, SDLK_END, 97},  // num lock off
        {SDL_SCANCODE_KP_MULTIPLY, SDLK_KP_MULTIPLY, 106},
        {SDL_SCANCODE_KP_PLUS, SDLK_KP_PLUS, 107},
        {SDL_SCANCODE_KP_MINUS, SDLK_KP_MINUS, 109},
        {SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD, 110},
        {SDL_SCANCODE_KP_DIVIDE, SDLK_KP_DIVIDE, 111},
        {SDL_SCANCODE_F1, SDLK_F1, 112},
        {SDL_SCANCODE_F12, SDLK_F12, 123},
        {SDL_SCANCODE_SEMICOLON, SDLK_SEMICOLON, 186},
        {SDL_SCANCODE_EQUALS, SDLK_EQUALS, 187},
        {SDL_SCANCODE_COMMA, SDLK_COMMA, 188},
        {SDL_SCANCODE_MINUS, SDLK_MINUS, 189},
        {SDL_SCANCODE_PERIOD, SDLK_PERIOD, 190},
        {SDL_SCANCODE_SLASH, SDLK_SLASH, 191},
        {SDL_SCANCODE_GRAVE, SDLK_BACKQUOTE, 192},
        {SDL_SCANCODE_LEFTBRACKET, SDLK_LEFTBRACKET, 219},
        {SDL_SCANCODE_BACKSLASH, SDLK_BACKSLASH, 220},
        {SDL_SCANCODE_RIGHTBRACKET, SDLK_RIGHTBRACKET, 221},
        {SDL_SCANCODE_APOSTROPHE, SDLK_QUOTE, 222},
        {SDL_SCANCODE_SEMICOLON, SDLK_m, 'M'},  // AZERTY M sits where US has ';'
        {SDL_SCANCODE_LEFT, SDLK_LEFT, 37},
        {SDL_SCANCODE_UP, SDLK_UP, 38},
        {SDL_SCANCODE_RIGHT, SDLK_RIGHT, 39},
        {SDL_SCANCODE_DOWN, SDLK_DOWN, 40},
        {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 27},
        {SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, 8},
        {SDL_SCANCODE_TAB, SDLK_TAB, 9},
        {SDL_SCANCODE_SPACE, SDLK_SPACE, 32},
        {SDL_SCANCODE_DELETE, SDLK_DELETE, 46},
        {SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN, 34},
        {SDL_SCANCODE_MUTE, SDLK_MUTE, 0},
        {SDL_SCANCODE_UNKNOWN, SDLK_UNKNOWN, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VirtualKeyFromSdl(c.sc, c.sym), c.vk) << SDL_GetScancodeName(c.sc);
    }
}

// ---- typed characters -----------------------------------------------------

TEST(TypedChar, TakesTheFirstBmpCodePoint) {
    struct Case {
        const char* text;
        int chr;
    } cases[] = {
        {"a", 'a'},
        {"ab", 'a'},
        {"\xC3\xA9", 0xE9},           // é
        {"\xE2\x82\xAC", 0x20AC},     // €
        {"\xEF\xBF\xBD", 0xFFFD},
        {"\xF0\x9F\x98\x80", 0},      // outside the BMP
        {"", 0},
        {"\t", 0},                    // control characters come from the key
        {"\x7F", 0},
        {"\xC3", 0},                  // truncated
        {"\xC0\xAF", 0},              // overlong
        {"\xED\xA0\x80", 0},          // an encoded surrogate
        {"\xFF", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(FirstTypedChar(c.text), c.chr) << c.text;
    EXPECT_EQ(FirstTypedChar(nullptr), 0);
}

std::vector<hgeInputEvent> Drain(InputQueue& q) {
    std::vector<hgeInputEvent> out;
    hgeInputEvent e;
    while (q.Pop(&e)) out.push_back(e);
    return out;
}

TEST(InputQueue, KeyPressTakesTheCharacterOfTheTextThatFollows) {
    InputQueue q;
    q.KeyDown('E', 1, 2);
    q.Text("\xC3\xA9");
    q.KeyDown('E', 1, 2);  // auto-repeat: an event of its own
    q.Text("\xC3\xA9");
    q.KeyDown(HGEK_SHIFT, 1, 2);  // no text follows
    q.KeyDown('X', 1, 2);
    q.Text("\xF0\x9F\x98\x80");  // outside the BMP: dropped
    q.KeyUp('X', 1, 2);
    q.Text("z");                 // no key press just before it
    auto ev = Drain(q);
    ASSERT_EQ(ev.size(), 5u);
    EXPECT_EQ(ev[0].type, INPUT_KEYDOWN);
    EXPECT_EQ(ev[0].chr, 0xE9);
    EXPECT_EQ(ev[0].x, 1);
    EXPECT_EQ(ev[0].y, 2);
    EXPECT_EQ(ev[1].chr, 0xE9);
    EXPECT_EQ(ev[2].key, HGEK_SHIFT);
    EXPECT_EQ(ev[2].chr, 0);
    EXPECT_EQ(ev[3].chr, 0);
    EXPECT_EQ(ev[4].type, INPUT_KEYUP);
    EXPECT_EQ(ev[4].chr, 0);
}

TEST(InputQueue, ControlKeysCarryTheirWindowsCharacters) {
    InputQueue q;
    const int keys[] = {HGEK_BACKSPACE, HGEK_TAB, HGEK_ENTER, HGEK_ESCAPE, HGEK_DELETE};
    const int chars[] = {8, 9, 13, 27, 0};
    for (int key : keys) {
        q.KeyDown(key, 0, 0);
        q.Text("\t");  // whatever text an input method adds does not replace it
    }
    auto ev = Drain(q);
    ASSERT_EQ(ev.size(), 5u);
    for (size_t i = 0; i < ev.size(); ++i) EXPECT_EQ(ev[i].chr, chars[i]) << keys[i];
}

TEST(InputQueue, FrameStartDropsUnreadEventsAndMovesCollapse) {
    InputQueue q;
    q.KeyDown('A', 0, 0);
    q.Clear();
    q.MouseMove(1, 1);
    q.MouseMove(5, 6);
    q.MouseButton(true, HGEK_LBUTTON, 5, 6);
    q.MouseMove(7, 8);
    q.Wheel(0, 7, 8);  // nothing turned
    q.Wheel(-2, 7, 8);
    auto ev = Drain(q);
    ASSERT_EQ(ev.size(), 4u);
    EXPECT_EQ(ev[0].type, INPUT_MOUSEMOVE);
    EXPECT_EQ(ev[0].x, 5);
    EXPECT_EQ(ev[0].y, 6);
    EXPECT_EQ(ev[1].type, INPUT_MBUTTONDOWN);
    EXPECT_EQ(ev[1].key, HGEK_LBUTTON);
    EXPECT_EQ(ev[2].type, INPUT_MOUSEMOVE);
    EXPECT_EQ(ev[3].type, INPUT_MOUSEWHEEL);
    EXPECT_EQ(ev[3].wheel, -2);
}

// ---- letterbox and mouse --------------------------------------------------

TEST(Letterbox, KeepsTheAspectAndCentres) {
    struct Case {
        int w, h;
        ViewRect view;
    } cases[] = {
        {1024, 768, {0, 0, 1024, 768}},     // windowed: no bars
        {1280, 1024, {0, 32, 1280, 960}},   // taller: bars above and below
        {1920, 1080, {240, 0, 1440, 1080}}, // wider: bars left and right
        {2048, 1536, {0, 0, 2048, 1536}},
        {0, 768, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        ViewRect r = FitLetterbox(c.w, c.h, 1024, 768);
        EXPECT_EQ(r.x, c.view.x) << c.w << "x" << c.h;
        EXPECT_EQ(r.y, c.view.y) << c.w << "x" << c.h;
        EXPECT_EQ(r.w, c.view.w) << c.w << "x" << c.h;
        EXPECT_EQ(r.h, c.view.h) << c.w << "x" << c.h;
    }
}

TEST(Letterbox, MapsWindowPixelsBackToLogicalOnes) {
    const ViewRect full = FitLetterbox(1280, 1024, 1024, 768);  // (0, 32) 1280 x 960
    struct Case {
        ViewRect view;
        float wx, wy, x, y;
    } cases[] = {
        {{0, 0, 1024, 768}, 100, 200, 100, 200},
        {full, 640, 512, 512, 384},
        {full, 0, 32, 0, 0},
        {full, 640, 10, 512, 0},      // over the top bar: the picture's edge
        {full, 1279, 1020, 1023, 767},   // clamped to the last pixel
        {full, -50, 2000, 0, 767},
    };
    for (const Case& c : cases) {
        float x = -1, y = -1;
        WindowToLogical(c.view, 1024, 768, c.wx, c.wy, &x, &y);
        EXPECT_NEAR(x, c.x, 0.01f) << c.wx << "," << c.wy;
        EXPECT_NEAR(y, c.y, 0.01f) << c.wx << "," << c.wy;
    }
}

// ---- textures without a GL context ----------------------------------------

std::vector<unsigned char> EncodePng(int w, int h, const std::vector<unsigned char>& rgba) {
    std::vector<unsigned char> png;
    stbi_write_png_to_func(
        [](void* ctx, void* data, int size) {
            auto* out = static_cast<std::vector<unsigned char>*>(ctx);
            auto* bytes = static_cast<unsigned char*>(data);
            out->insert(out->end(), bytes, bytes + size);
        },
        &png, w, h, 4, rgba.data(), w * 4);
    return png;
}

// A picture's surface is its own side where that is a power of two, else
// one clear texel more: what a filter or the repeat wrap reads past it.
TEST(TextureStore, PicturesSitTopLeftWithOneClearTexelPastThem) {
    struct Side {
        int image, surface;
    } sides[] = {{1, 1}, {2, 2}, {3, 4}, {5, 6}, {64, 64}, {65, 66}, {700, 701}, {1023, 1024}, {1024, 1024}};
    for (const Side& c : sides) EXPECT_EQ(PictureSurfaceSize(c.image), c.surface) << c.image;

    TextureStore store;
    // 5 x 3: red, green, blue, white, half-transparent black, then grey rows.
    std::vector<unsigned char> rgba(5 * 3 * 4, 0x80);
    const unsigned char first_row[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255,
                                       255, 255, 255, 255, 0, 0, 0, 128};
    std::copy(std::begin(first_row), std::end(first_row), rgba.begin());
    auto png = EncodePng(5, 3, rgba);
    hgeTextureInfo info;
    HTEXTURE tex = store.LoadFromMemory(png.data(), png.size(), &info);
    ASSERT_NE(tex, 0u);
    EXPECT_EQ(info.surface_width, 6);
    EXPECT_EQ(info.surface_height, 4);
    EXPECT_EQ(info.image_width, 5);
    EXPECT_EQ(info.image_height, 3);
    EXPECT_EQ(store.Width(tex, false), 6);
    EXPECT_EQ(store.Height(tex, false), 4);
    EXPECT_EQ(store.Width(tex, true), 5);
    EXPECT_EQ(store.Height(tex, true), 3);

    const uint32_t* px = store.Lock(tex, true, 0, 0, 0, 0);
    ASSERT_NE(px, nullptr);
    EXPECT_EQ(px[0], 0xFFFF0000u);
    EXPECT_EQ(px[1], 0xFF00FF00u);
    EXPECT_EQ(px[2], 0xFF0000FFu);
    EXPECT_EQ(px[3], 0xFFFFFFFFu);
    EXPECT_EQ(px[4], 0x80000000u);
    EXPECT_EQ(px[6 + 1], 0x80808080u);  // second row starts a surface width on
    for (int y = 0; y < 4; ++y) EXPECT_EQ(px[y * 6 + 5], 0u) << "padding right";
    for (int x = 0; x < 6; ++x) EXPECT_EQ(px[3 * 6 + x], 0u) << "padding below";
    store.Unlock(tex);

    const unsigned char junk[] = {1, 2, 3, 4, 5};
    EXPECT_EQ(store.LoadFromMemory(junk, sizeof junk, &info), 0u);
    EXPECT_EQ(store.LoadFromMemory(nullptr, 10, &info), 0u);

    // Decoded only when first used: a file cut after its header makes a
    // texture of the size it announces, transparent black.
    HTEXTURE cut = store.LoadFromMemory(png.data(), 40, &info);
    ASSERT_NE(cut, 0u);
    EXPECT_EQ(store.Width(cut, true), 5);
    const uint32_t* blank = store.Lock(cut, true, 0, 0, 0, 0);
    ASSERT_NE(blank, nullptr);
    EXPECT_TRUE(std::all_of(blank, blank + 6 * 4, [](uint32_t p) { return p == 0; }));
    store.Unlock(cut);
}

// A decode ahead on a worker gives exactly the pixels of a decode on first
// use, also for a file cut after its header; freeing a texture whose decode
// still runs waits for it; a texture without a file to decode is left alone.
TEST(TextureStore, DecodeAheadGivesWhatADecodeOnUseGives) {
    std::vector<unsigned char> rgba(37 * 23 * 4);
    for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<unsigned char>(i * 29 + 3);
    const auto png = EncodePng(37, 23, rgba);
    for (const size_t size : {png.size(), size_t(40)}) {
        TextureStore store;
        const HTEXTURE on_use = store.LoadFromMemory(png.data(), size, nullptr);
        const HTEXTURE ahead = store.LoadFromMemory(png.data(), size, nullptr);
        const HTEXTURE freed = store.LoadFromMemory(png.data(), size, nullptr);
        store.DecodeAhead(ahead);
        store.DecodeAhead(ahead);
        store.DecodeAhead(freed);
        store.Free(freed);
        const uint32_t* a = store.Lock(on_use, true, 0, 0, 0, 0);
        const uint32_t* b = store.Lock(ahead, true, 0, 0, 0, 0);
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(std::equal(a, a + 38 * 24, b)) << "file of " << size << " bytes";
        EXPECT_EQ(a[0] != 0, size == png.size());
    }
    TextureStore store;
    const HTEXTURE made = store.Create(4, 4);
    uint32_t* px = store.Lock(made, false, 0, 0, 0, 0);
    px[5] = 0xFF123456;
    store.Unlock(made);
    store.DecodeAhead(made);
    store.DecodeAhead(made + 9);
    EXPECT_EQ(store.Lock(made, true, 0, 0, 0, 0)[5], 0xFF123456u);
}

TEST(TextureStore, CreateFollowsTheSameRule) {
    TextureStore store;
    struct Case {
        int w, h, surface_w, surface_h;
    } cases[] = {{30, 30, 32, 32}, {1, 1, 1, 1}, {64, 65, 64, 128}, {1000, 3, 1024, 4}};
    for (const Case& c : cases) {
        HTEXTURE tex = store.Create(c.w, c.h);
        ASSERT_NE(tex, 0u);
        EXPECT_EQ(store.Width(tex, false), c.surface_w);
        EXPECT_EQ(store.Height(tex, false), c.surface_h);
        EXPECT_EQ(store.Width(tex, true), c.w);
        EXPECT_EQ(store.Height(tex, true), c.h);
    }
    EXPECT_EQ(store.Create(0, 10), 0u);
    EXPECT_EQ(store.Create(10, -1), 0u);
    EXPECT_EQ(store.Create(kMaxTextureSize + 1, 1), 0u);
}

TEST(TextureStore, LocksTheCpuCopyByRectangle) {
    TextureStore store;
    HTEXTURE tex = store.Create(10, 6);  // 16 x 8
    uint32_t* all = store.Lock(tex, false, 0, 0, 0, 0);
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all[16 * 8 - 1], 0u);  // made empty
    EXPECT_EQ(store.Lock(tex, true, 0, 0, 0, 0), nullptr) << "already locked";
    store.Unlock(tex);

    uint32_t* rect = store.Lock(tex, false, 3, 2, 4, 4);
    ASSERT_NE(rect, nullptr);
    rect[0] = 0xFF112233;
    rect[16 + 1] = 0xFF445566;  // one row down, pitch = surface width
    store.Unlock(tex);
    const uint32_t* px = store.Lock(tex, true, 0, 0, 0, 0);
    EXPECT_EQ(px[2 * 16 + 3], 0xFF112233u);
    EXPECT_EQ(px[3 * 16 + 4], 0xFF445566u);
    store.Unlock(tex);

    EXPECT_EQ(store.Lock(tex, true, 14, 0, 4, 1), nullptr) << "past the right edge";
    EXPECT_EQ(store.Lock(tex, true, -1, 0, 2, 2), nullptr);
    EXPECT_EQ(store.Lock(tex, true, 0, 7, 1, 2), nullptr) << "past the bottom";
    EXPECT_EQ(store.Lock(tex + 100, true, 0, 0, 0, 0), nullptr) << "unknown texture";

    store.Free(tex);
    EXPECT_EQ(store.Width(tex, false), 0);
    EXPECT_EQ(store.Lock(tex, true, 0, 0, 0, 0), nullptr);
}

// ---- pointers, snapshot names, frame timing -------------------------------

TEST(SystemCursor, MapsIdcNumbers) {
    struct Case {
        int idc;
        SDL_SystemCursor cursor;
    } cases[] = {
        {32512, SDL_SYSTEM_CURSOR_ARROW},     {32513, SDL_SYSTEM_CURSOR_IBEAM},
        {32514, SDL_SYSTEM_CURSOR_WAIT},      {32515, SDL_SYSTEM_CURSOR_CROSSHAIR},
        {32516, SDL_SYSTEM_CURSOR_ARROW},     {32642, SDL_SYSTEM_CURSOR_SIZENWSE},
        {32643, SDL_SYSTEM_CURSOR_SIZENESW},  {32644, SDL_SYSTEM_CURSOR_SIZEWE},
        {32645, SDL_SYSTEM_CURSOR_SIZENS},    {32646, SDL_SYSTEM_CURSOR_SIZEALL},
        {32648, SDL_SYSTEM_CURSOR_NO},        {32649, SDL_SYSTEM_CURSOR_HAND},
        {32650, SDL_SYSTEM_CURSOR_WAITARROW}, {32651, SDL_SYSTEM_CURSOR_ARROW},
        {12345, SDL_SYSTEM_CURSOR_ARROW},
    };
    for (const Case& c : cases) EXPECT_EQ(SystemCursorForIdc(c.idc), c.cursor) << c.idc;
}

TEST(SnapshotName, TakesTheFirstFreeNumber) {
    std::set<std::string> taken;
    auto exists = [&](const std::string& name) { return taken.count(name) != 0; };
    EXPECT_EQ(NextSnapshotName(exists), "shot001.png");
    taken = {"shot001.png", "shot002.png", "shot004.png"};
    EXPECT_EQ(NextSnapshotName(exists), "shot003.png");
    taken.clear();
    for (int i = 1; i <= 999; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "shot%03d.png", i);
        taken.insert(name);
    }
    EXPECT_EQ(NextSnapshotName(exists), "shot1000.png");
}

TEST(FrameClock, MeasuresDeltaAndFramesPerSecond) {
    FrameClock clock;
    EXPECT_EQ(clock.StartFrame(5.0), 0.0f);
    EXPECT_NEAR(clock.StartFrame(5.02), 0.02f, 1e-5);
    EXPECT_EQ(clock.Fps(), 0) << "no whole second yet";
    FrameClock steady;
    for (int i = 0; i <= 120; ++i) steady.StartFrame(i / 60.0);
    EXPECT_EQ(steady.Fps(), 60);
}

TEST(FrameClock, WaitsOutTheCapWithoutRushingAfterAStall) {
    FrameClock clock;
    clock.StartFrame(0);
    EXPECT_NEAR(clock.WaitBeforeNextFrame(0.001, 0), 1 / 60.0 - 0.001, 1e-9) << "0 = 60 fps";
    clock.StartFrame(1 / 60.0 + 0.002);  // overslept by 2 ms
    // The deadline steps by 1/60 s from the last one, so the rate stays 60.
    EXPECT_NEAR(clock.WaitBeforeNextFrame(1 / 60.0 + 0.003, 0), 2 / 60.0 - (1 / 60.0 + 0.003), 1e-9);
    FrameClock stalled;
    stalled.StartFrame(0);
    EXPECT_EQ(stalled.WaitBeforeNextFrame(2.0, 60), 0.0);
    EXPECT_NEAR(stalled.WaitBeforeNextFrame(2.001, 60), 1 / 60.0 - 0.001, 1e-9)
        << "after a stall the pace restarts from now";
}

// ---- the whole interface on the offscreen driver --------------------------

class SdlHgeOffscreen : public ::testing::Test {
protected:
    void SetUp() override {
        const char* old = std::getenv("SDL_VIDEODRIVER");
        had_driver_ = old != nullptr;
        if (old) old_driver_ = old;
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        hge_ = CreateSdlHge();
        current_ = hge_;
        frames_ = renders_ = exits_ = 0;
        hge_->System_SetState(HGE_WINDOWED, true);
        hge_->System_SetState(HGE_TITLE, "sdl_hge_test");
    }
    void TearDown() override {
        hge_->System_Shutdown();
        hge_->Release();
        current_ = nullptr;
        if (had_driver_) {
            setenv("SDL_VIDEODRIVER", old_driver_.c_str(), 1);
        } else {
            unsetenv("SDL_VIDEODRIVER");
        }
    }
    static void Fill(HTEXTURE tex, uint32_t argb) {
        uint32_t* p = current_->Texture_Lock(tex, false);
        ASSERT_NE(p, nullptr);
        int n = current_->Texture_GetWidth(tex) * current_->Texture_GetHeight(tex);
        for (int i = 0; i < n; ++i) p[i] = argb;
        current_->Texture_Unlock(tex);
    }
    static void Rect(float x, float y, float w, float h, uint32_t col, HTEXTURE tex, int blend) {
        TexturedRect(x, y, w, h, 0, 0, 1, 1, col, tex, blend);
    }
    // A rectangle showing the texels from (u0, v0) to (u1, v1): u0 > u1
    // mirrors it.
    static void TexturedRect(float x, float y, float w, float h, float u0, float v0, float u1, float v1, uint32_t col,
                             HTEXTURE tex, int blend) {
        hgeQuad q;
        q.tex = tex;
        q.blend = blend;
        const float xs[] = {x, x + w, x + w, x}, ys[] = {y, y, y + h, y + h};
        const float us[] = {u0, u1, u1, u0}, vs[] = {v0, v0, v1, v1};
        for (int i = 0; i < 4; ++i) {
            q.v[i].x = xs[i];
            q.v[i].y = ys[i];
            q.v[i].tx = us[i];
            q.v[i].ty = vs[i];
            q.v[i].col = col;
        }
        current_->Gfx_RenderQuad(&q);
    }
    struct Image {
        int w = 0, h = 0;
        std::vector<unsigned char> rgb;
        const unsigned char* At(int x, int y) const { return &rgb[(size_t(y) * w + x) * 3]; }
    };
    static Image LoadPng(const std::string& path) {
        Image img;
        int n = 0;
        unsigned char* data = stbi_load(path.c_str(), &img.w, &img.h, &n, 3);
        if (data) {
            img.rgb.assign(data, data + size_t(img.w) * img.h * 3);
            stbi_image_free(data);
        }
        return img;
    }
    // A file of this test's own: ctest runs the window tests side by side
    // in one directory.
    static std::string OwnFile(const std::string& name) {
        return std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" + name;
    }
    // Saves the frame being drawn, ends it and reads the picture back.
    static Image ShotOfFrame(const std::string& name) {
        const std::string path = OwnFile(name);
        std::remove(path.c_str());
        current_->System_Snapshot(path.c_str());
        current_->Gfx_EndScene();
        Image img = LoadPng(path);
        std::remove(path.c_str());
        return img;
    }
    // Reads back the frame just shown.
    Image ShotOfShownFrame(const std::string& name) {
        const std::string path = OwnFile(name);
        std::remove(path.c_str());
        hge_->System_Snapshot(path.c_str());
        Image img = LoadPng(path);
        std::remove(path.c_str());
        return img;
    }
    // The renderer's options: the reference path (nothing left out, every
    // frame painted whole, every quad filtered as asked) or the usual one,
    // with fragments counted.
    static void UseReference(bool reference) {
        render::RenderOptions options;
        options.cull = options.compare_frames = options.nearest_when_exact = options.plain_where_flat = !reference;
        options.count_fragments = true;
        RendererOf(current_)->SetOptions(options);
    }
    // Every frame painted whole, however like the one before.
    static void PaintWhole() {
        render::RenderOptions options = RendererOf(current_)->Options();
        options.compare_frames = false;
        RendererOf(current_)->SetOptions(options);
    }
    static const render::RenderStats& Stats() { return RendererOf(current_)->LastFrameStats(); }
    // A level's background in miniature: still layers under and over a
    // band of fog that drifts across the whole width, a sprite moving on
    // top, a picture rewritten on the way, then a cover fading in over it
    // all (the comparison pauses, and frames are painted whole). Once the
    // still layers have held, repaints and frames painted whole draw them
    // from the layer cache (the first frames after, a few cells of it, the
    // others plainly); every frame is that of painting it whole. Cleared,
    // each frame starts with a clear of its own rather than from black.
    void ExpectStillLayersFromTheCacheAsDrawnOverAgain(bool cleared) {
        const HTEXTURE hill = hge_->Texture_Create(32, 32);
        Fill(hill, 0xA0306020);
        const int kRewritten = render::LayerCache::kFramesHeld + 8;
        const int kCovered = kRewritten + render::LayerCache::kFramesHeld + 8;
        auto scene = [&](int t) {
            if (cleared) hge_->Gfx_Clear(0xFF385068);
            // Nothing opaque: a layer drawn twice would show.
            Rect(0, 0, 1024, 768, 0xC0204060, 0, BLEND_DEFAULT);
            Rect(0, 200, 1024, 568, 0xC0608020, 0, BLEND_DEFAULT);
            Rect(-300.0f + 23 * t, 300, 1024, 120, 0x80C0C0C0, 0, BLEND_DEFAULT);  // the fog
            Rect(0, 350, 1024, 418, 0xFFFFFFFF, hill, BLEND_DEFAULT);
            Rect(100, 50, 200, 100, 0x80FFFF00, 0, BLEND_DEFAULT | BLEND_ALPHAADD);
            Rect(500.0f + 5 * t, 600, 40, 40, 0xFFFF0000, 0, BLEND_DEFAULT);  // the sprite
            if (t >= kCovered) Rect(0, 0, 1024, 768, uint32_t(0x20 + 0x10 * (t - kCovered)) << 24 | 0xE0E8F0, 0, BLEND_DEFAULT);
        };
        const std::vector<int> looked_at = {render::LayerCache::kFramesHeldFirst + 2,
                                            render::LayerCache::kFramesHeldFirst + 3,
                                            render::LayerCache::kFramesHeld + 4,
                                            kRewritten,
                                            kRewritten + 1,
                                            kRewritten + render::LayerCache::kFramesHeld + 4,
                                            kCovered + 3,
                                            kCovered + 6};
        std::vector<Image> painted;
        uint64_t redrawn = 0;
        UseReference(false);
        for (int t = 0; t <= looked_at.back(); ++t) {
            if (t == kRewritten) Fill(hill, 0xA0802060);
            ASSERT_TRUE(hge_->Gfx_BeginScene());
            scene(t);
            hge_->Gfx_EndScene();
            redrawn += Stats().cells_redrawn;
            if (std::find(looked_at.begin(), looked_at.end(), t) != looked_at.end()) {
                // The clear is a layer more in every cell: more cells settle
                // at once, and the fog's wait their turn in the spread redraw.
                if (!cleared || t >= render::LayerCache::kFramesHeld) {
                    EXPECT_GT(Stats().parts_from_cache, 0u) << "frame " << t << " is drawn over the cache";
                }
                if (t >= kCovered + 2) {
                    EXPECT_EQ(Stats().frames_painted_whole, 1u) << "frame " << t << " is not compared";
                }
                painted.push_back(ShotOfShownFrame("cached.png"));
            }
        }
        EXPECT_GT(redrawn, 0u);
        Fill(hill, 0xA0306020);
        UseReference(true);
        for (size_t i = 0; i < looked_at.size(); ++i) {
            const int t = looked_at[i];
            if (t == kRewritten) Fill(hill, 0xA0802060);
            ASSERT_TRUE(hge_->Gfx_BeginScene());
            scene(t);
            hge_->Gfx_EndScene();
            const Image whole = ShotOfShownFrame("whole.png");
            ASSERT_EQ(painted[i].rgb.size(), whole.rgb.size());
            ASSERT_FALSE(whole.rgb.empty());
            size_t differ = 0;
            for (size_t k = 0; k < whole.rgb.size(); ++k) differ += painted[i].rgb[k] != whole.rgb[k];
            EXPECT_EQ(differ, 0u) << "frame " << t;
        }
    }
    static void PushKey(SDL_Scancode sc, SDL_Keycode sym, Uint16 mod) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.state = SDL_PRESSED;
        e.key.keysym.scancode = sc;
        e.key.keysym.sym = sym;
        e.key.keysym.mod = mod;
        SDL_PushEvent(&e);
    }

    static HGE* current_;
    static int frames_, renders_, exits_;
    HGE* hge_ = nullptr;
    bool had_driver_ = false;
    std::string old_driver_;
};
HGE* SdlHgeOffscreen::current_ = nullptr;
int SdlHgeOffscreen::frames_ = 0;
int SdlHgeOffscreen::renders_ = 0;
int SdlHgeOffscreen::exits_ = 0;

// With the window up. The texture is made before it, to be uploaded later.
class SdlHgeWindow : public SdlHgeOffscreen {
protected:
    void SetUp() override {
        SdlHgeOffscreen::SetUp();
        early_texture_ = hge_->Texture_Create(1, 1);
        Fill(early_texture_, 0xFF804020);
        hge_->System_SetState(HGE_SCREENWIDTH, 0);  // 0 means the default size
        hge_->System_SetState(HGE_SCREENBPP, 0);
        if (!hge_->System_Initiate()) {
            GTEST_SKIP() << "no offscreen OpenGL here: " << hge_->System_GetErrorMessage();
        }
    }
    HTEXTURE early_texture_ = 0;
};

TEST_F(SdlHgeOffscreen, WorksBeforeInitiateAndFailsCleanlyWithoutVideo) {
    // Textures and the clock need no window.
    HTEXTURE tex = hge_->Texture_Create(3, 3);
    ASSERT_NE(tex, 0u);
    Fill(tex, 0xFF010203);
    EXPECT_EQ(hge_->Texture_Lock(tex, true)[3], 0xFF010203u);
    hge_->Texture_Unlock(tex);
    EXPECT_GE(hge_->Timer_GetTime(), 0.0f);
    EXPECT_FALSE(hge_->Gfx_BeginScene());
    hge_->Gfx_RenderQuad(nullptr);
    EXPECT_FALSE(hge_->System_Start());
    EXPECT_STRNE(hge_->System_GetErrorMessage(), "");

    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    int w = 0, h = 0;
    hge_->System_GetWorkArea(&w, &h);
    EXPECT_EQ(w, 1024);
    EXPECT_EQ(h, 768);
    EXPECT_FALSE(hge_->System_Initiate());
    EXPECT_NE(std::string(hge_->System_GetErrorMessage()).find("no-such-driver"), std::string::npos)
        << hge_->System_GetErrorMessage();
    EXPECT_EQ(hge_->System_GetState(HGE_HWND), nullptr);
}

TEST_F(SdlHgeWindow, DrawsEveryBlendModeAndSavesTheFrame) {
    const HTEXTURE texel = early_texture_;
    EXPECT_NE(hge_->System_GetState(HGE_HWND), nullptr);
    EXPECT_EQ(hge_->System_GetState(HGE_SCREENWIDTH), 1024);

    ASSERT_TRUE(hge_->Gfx_BeginScene());
    hge_->Gfx_Clear(0xFF808080);
    Rect(0, 0, 10, 10, 0xFF102030, 0, BLEND_DEFAULT);     // untextured
    Rect(20, 0, 10, 10, 0xFF102030, 0, BLEND_COLORADD | BLEND_ALPHABLEND);  // no texel to add
    for (int b = 0; b < 8; ++b) Rect(b * 10.0f, 20, 10, 10, 0x80204060, texel, b);
    // Rewritten after the window is up: the new pixels reach the GPU, and
    // quads queued before the lock keep the old ones.
    Fill(texel, 0xFF00FF00);
    Rect(0, 40, 10, 10, 0xFFFFFFFF, texel, BLEND_DEFAULT);
    Rect(1014, 758, 10, 10, 0xFFFFFF00, 0, BLEND_DEFAULT);  // the far corner
    const std::string path = OwnFile("sdl_hge_test_shot.png");
    std::remove(path.c_str());
    hge_->System_Snapshot(path.c_str());
    hge_->Gfx_EndScene();

    Image img = LoadPng(path);
    ASSERT_EQ(img.w, 1024);
    ASSERT_EQ(img.h, 768);
    auto expect_px = [&](int x, int y, int r, int g, int b, const char* what) {
        const unsigned char* p = img.At(x, y);
        EXPECT_NEAR(p[0], r, 3) << what;
        EXPECT_NEAR(p[1], g, 3) << what;
        EXPECT_NEAR(p[2], b, 3) << what;
    };
    expect_px(5, 5, 0x10, 0x20, 0x30, "untextured");
    expect_px(25, 5, 0x10, 0x20, 0x30, "untextured, colour add");
    // Texel (128,64,32), vertex (32,64,96) at alpha 128/255, over grey 128.
    const int expected[4][3] = {
        {136, 136, 134},  // multiply, alpha add: dst + tex*vtx*a
        {208, 192, 192},  // add, alpha add: dst + (tex+vtx)*a
        {72, 72, 70},     // multiply, alpha blend
        {144, 128, 128},  // add, alpha blend
    };
    for (int b = 0; b < 8; ++b) {
        const int* e = expected[b & 3];
        std::string what = "blend " + std::to_string(b);
        expect_px(b * 10 + 5, 25, e[0], e[1], e[2], what.c_str());
    }
    expect_px(5, 45, 0, 255, 0, "texture rewritten after upload");
    expect_px(1020, 764, 255, 255, 0, "bottom-right corner");
    expect_px(500, 400, 128, 128, 128, "cleared");
    std::remove(path.c_str());
}

// Quads of one texture gathered into one run must not pass over a quad of
// another that they overlap: the picture is that of drawing them in turn.
TEST_F(SdlHgeWindow, RunsGatherOnlyQuadsThatOverlapNothingBetween) {
    const HTEXTURE red = hge_->Texture_Create(1, 1), green = hge_->Texture_Create(1, 1),
                   blue = hge_->Texture_Create(1, 1);
    Fill(red, 0xFFFF0000);
    Fill(green, 0xFF00FF00);
    Fill(blue, 0xFF0000FF);
    ASSERT_TRUE(hge_->Gfx_BeginScene());
    // A clear between them: the later quad is drawn after it.
    Rect(60, 0, 10, 10, 0xFFFFFFFF, red, BLEND_DEFAULT);
    hge_->Gfx_Clear(0xFF0000FF);
    Rect(80, 0, 10, 10, 0xFFFFFFFF, red, BLEND_DEFAULT);
    // Apart: the second red quad may join the first.
    Rect(0, 0, 10, 10, 0xFFFFFFFF, red, BLEND_DEFAULT);
    Rect(20, 0, 10, 10, 0xFFFFFFFF, green, BLEND_DEFAULT);
    Rect(40, 0, 10, 10, 0xFFFFFFFF, red, BLEND_DEFAULT);
    // Over the green one: the red quad stays on top of it.
    Rect(0, 20, 10, 10, 0xFFFFFFFF, red, BLEND_DEFAULT);
    Rect(5, 20, 10, 10, 0xFFFFFFFF, green, BLEND_DEFAULT);
    Rect(12, 20, 10, 10, 0xFFFFFFFF, red, BLEND_DEFAULT);
    // A run spread wide, a long blue bar across its gap, then a red quad
    // in the bar's middle, far from either end of it.
    Rect(0, 60, 10, 10, 0xFFFFFFFF, red, BLEND_DEFAULT);
    Rect(900, 60, 10, 10, 0xFFFFFFFF, red, BLEND_DEFAULT);
    Rect(100, 60, 700, 10, 0xFFFFFFFF, blue, BLEND_DEFAULT);
    Rect(450, 60, 10, 10, 0xFFFFFFFF, red, BLEND_DEFAULT);
    Image img = ShotOfFrame("sdl_hge_test_runs.png");
    ASSERT_EQ(img.w, 1024);
    struct Case {
        int x, y, r, g, b;
        const char* what;
    } cases[] = {
        {65, 5, 0, 0, 255, "cleared over by the later clear"},
        {85, 5, 255, 0, 0, "drawn after the clear"},
        {45, 5, 255, 0, 0, "gathered with the first red"},
        {25, 5, 0, 255, 0, "between them"},
        {13, 25, 255, 0, 0, "red over green"},
        {8, 25, 0, 255, 0, "green over the first red"},
        {455, 65, 255, 0, 0, "red over the middle of a long bar"},
        {300, 65, 0, 0, 255, "the bar"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(img.At(c.x, c.y)[0], c.r) << c.what;
        EXPECT_EQ(img.At(c.x, c.y)[1], c.g) << c.what;
        EXPECT_EQ(img.At(c.x, c.y)[2], c.b) << c.what;
    }
}

// Parts of quads that change no pixel are left out of a frame: the picture
// is that of the reference path, bar a rounding step, and fewer fragments
// are drawn.
TEST_F(SdlHgeWindow, LeavesOutOnlyWhatChangesNoPixel) {
    // A ridge: clear above, opaque below, with a slope between.
    const HTEXTURE ridge = hge_->Texture_Create(64, 64);
    uint32_t* p = hge_->Texture_Lock(ridge, false);
    ASSERT_NE(p, nullptr);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) p[y * 64 + x] = y + x / 8 < 32 ? 0x00FFFFFF : 0xFF2040C0;
    }
    hge_->Texture_Unlock(ridge);
    auto frame = [&](bool whole) {
        UseReference(whole);
        EXPECT_TRUE(hge_->Gfx_BeginScene());
        Rect(0, 0, 1024, 768, 0xFF00FF00, 0, BLEND_DEFAULT);
        Rect(100, 100, 824, 568, 0x80FF0000, 0, BLEND_DEFAULT);
        Rect(0, 200, 1024, 512, 0xFFFFFFFF, ridge, BLEND_DEFAULT);
        Rect(0, 600, 512, 168, 0x80FFFFFF, ridge, BLEND_DEFAULT);  // half alpha: hides nothing
        Rect(300, 0, 200, 100, 0x00FFFFFF, 0, BLEND_DEFAULT);      // no alpha: changes nothing
        Image img = ShotOfFrame(whole ? "sdl_hge_test_whole.png" : "sdl_hge_test_cut.png");
        return std::make_pair(img, Stats());
    };
    // The whole frame first: the ridge's coverage is read when it reaches the GPU.
    const auto whole = frame(true), cut = frame(false);
    EXPECT_EQ(whole.second.quads_cut + whole.second.quads_left_out, 0u);
    EXPECT_GE(cut.second.quads_cut, 2u) << "the green ground and the ridge's own clear top";
    EXPECT_EQ(cut.second.quads_left_out, 1u) << "the quad of no alpha";
    ASSERT_EQ(whole.first.rgb.size(), cut.first.rgb.size());
    int worst = 0;
    for (size_t i = 0; i < whole.first.rgb.size(); ++i) worst = std::max(worst, std::abs(whole.first.rgb[i] - cut.first.rgb[i]));
    EXPECT_LE(worst, 1);
    EXPECT_EQ(whole.first.At(512, 690)[2], 0xC0) << "the ridge's opaque part";
    EXPECT_NEAR(whole.first.At(512, 150)[1], 0x7F, 1) << "red at half over green";
    EXPECT_LT(cut.second.fragments, whole.second.fragments * 0.8)
        << cut.second.fragments << " fragments against " << whole.second.fragments;
}

// A fade's black panel, under a picture and over it as the fade begins,
// and copies of it beyond the view: over what only black has drawn it
// changes nothing, and is left out there; the picture is the reference
// path's exactly, the panel over the pictures still darkening every pixel
// of them, also those a picture at a fraction of a pixel touches.
TEST_F(SdlHgeWindow, BlackOverTheFramesBlackStartIsLeftOutAndChangesNoPixel) {
    // As the game's: an opaque rim, an inside of alpha 224, a line of 64.
    const HTEXTURE panel = hge_->Texture_Create(256, 128);
    uint32_t* p = hge_->Texture_Lock(panel, false);
    ASSERT_NE(p, nullptr);
    for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 256; ++x) {
            const bool rim = x < 4 || y < 4 || x >= 252 || y >= 124;
            p[y * 256 + x] = rim ? 0xFFC8A040 : (y == 6 || y == 7) && x >= 6 && x < 250 ? 0x40182840 : 0xE0182840;
        }
    }
    hge_->Texture_Unlock(panel);
    const HTEXTURE picture = hge_->Texture_Create(64, 32);
    p = hge_->Texture_Lock(picture, false);
    ASSERT_NE(p, nullptr);
    uint32_t seed = 777;
    for (int i = 0; i < 64 * 32; ++i) {
        seed = seed * 1664525u + 1013904223u;
        p[i] = seed | 0xFF000000;
    }
    hge_->Texture_Unlock(picture);
    auto frame = [&](bool reference) {
        UseReference(reference);
        PaintWhole();
        EXPECT_TRUE(hge_->Gfx_BeginScene());
        Rect(0, 0, 1024, 768, 0xFF000000, panel, BLEND_DEFAULT);
        Rect(192, 224, 640, 320, 0xFFFFFFFF, picture, BLEND_DEFAULT);
        Rect(700.5f, 40.25f, 100, 50, 0xFFFFFFFF, picture, BLEND_DEFAULT);
        Rect(0, 0, 1024, 768, 0xFF000000, panel, BLEND_DEFAULT);
        Rect(-256, 0, 256, 768, 0xFFFFFFFF, panel, BLEND_DEFAULT);
        Rect(0, 768, 1024, 128, 0xFF000000, panel, BLEND_DEFAULT);
        hge_->Gfx_EndScene();
        const render::RenderStats stats = Stats();
        return std::make_pair(ShotOfShownFrame(reference ? "whole.png" : "cut.png"), stats);
    };
    const auto whole = frame(true), cut = frame(false);
    EXPECT_EQ(whole.second.quads_cut + whole.second.quads_left_out, 0u);
    EXPECT_GE(cut.second.quads_left_out, 3u) << "the panel under the pictures, the copies beyond the view";
    ASSERT_FALSE(whole.first.rgb.empty());
    ASSERT_EQ(whole.first.rgb.size(), cut.first.rgb.size());
    size_t differ = 0;
    for (size_t i = 0; i < whole.first.rgb.size(); ++i) differ += whole.first.rgb[i] != cut.first.rgb[i];
    EXPECT_EQ(differ, 0u);
    EXPECT_LT(cut.second.fragments, whole.second.fragments * 0.35)
        << cut.second.fragments << " fragments against " << whole.second.fragments;
}

// Pictures laid texel for pixel are drawn with the nearest texel, and show
// exactly what the linear filter shows: a picture of noise (every texel
// and alpha its own) and a part of it, at whole pixels all over the view,
// in each blend; stretched, at half a pixel or turned, they keep the
// linear filter.
TEST_F(SdlHgeWindow, PicturesLaidTexelForPixelLookAsTheLinearFilterDrawsThem) {
    const HTEXTURE noise = hge_->Texture_Create(128, 64);
    uint32_t* p = hge_->Texture_Lock(noise, false);
    ASSERT_NE(p, nullptr);
    uint32_t seed = 12345;
    for (int i = 0; i < 128 * 64; ++i) {
        seed = seed * 1664525u + 1013904223u;
        p[i] = seed;
    }
    hge_->Texture_Unlock(noise);
    auto quad = [&](float x, float y, float w, float h, float u0, float v0, float u1, float v1, int blend) {
        TexturedRect(x, y, w, h, u0, v0, u1, v1, 0xFFFFFFFF, noise, blend);
    };
    auto frame = [&](bool reference) {
        UseReference(reference);
        PaintWhole();
        EXPECT_TRUE(hge_->Gfx_BeginScene());
        hge_->Gfx_Clear(0xFF406080);
        for (int b = 0; b < 4; ++b) {
            for (int i = 0; i < 6; ++i) {
                const float x = float(7 + 171 * i), y = float(3 + 190 * b);
                quad(x, y, 128, 64, 0, 0, 1, 1, b);                                        // whole
                quad(x + 17, y + 71, 37, 29, 5 / 128.0f, 9 / 64.0f, 42 / 128.0f, 38 / 64.0f, b);  // a part
                quad(x + 60, y + 71, 100, 50, 0, 0, 1, 1, b);                              // stretched
                quad(x + 0.5f, y + 110, 64, 32, 0, 0, 0.5f, 0.5f, b);                      // at half a pixel
            }
        }
        hge_->Gfx_EndScene();
        const render::RenderStats stats = Stats();
        const std::string path = OwnFile(reference ? "linear.png" : "nearest.png");
        std::remove(path.c_str());
        hge_->System_Snapshot(path.c_str());
        Image img = LoadPng(path);
        std::remove(path.c_str());
        return std::make_pair(img, stats);
    };
    // A context's first frame keeps the linear filter (one shader variant
    // fewer for the driver to compile before anything is shown). Frames of
    // the usual path are painted whole: one drawn as the frame before it
    // would be compared with it, found the same and not painted.
    const auto first = frame(false), linear = frame(true), nearest = frame(false);
    EXPECT_EQ(first.second.quads_nearest, 0u);
    EXPECT_EQ(linear.second.quads_nearest, 0u);
    EXPECT_EQ(nearest.second.quads_nearest, 4u * 6 * 2) << "the whole pictures and their parts";
    ASSERT_FALSE(linear.first.rgb.empty());
    for (const auto* other : {&first, &nearest}) {
        ASSERT_EQ(linear.first.rgb.size(), other->first.rgb.size());
        size_t differ = 0;
        for (size_t i = 0; i < linear.first.rgb.size(); ++i) differ += linear.first.rgb[i] != other->first.rgb[i];
        EXPECT_EQ(differ, 0u) << (other == &first ? "first frame" : "nearest");
    }
}

// Stretched panels (a border of noise, a glint, an inside of one colour)
// are drawn untextured where their pixels read the inside alone, and show
// what the linear filter shows: over the screen as the clouds
// between screens lie, stretched a little and a lot, at fractions of a
// pixel, mirrored, in each colour's alpha and each blend.
TEST_F(SdlHgeWindow, StretchedPanelsDrawnUntexturedWhereFlatLookAsTheLinearFilterDrawsThem) {
    uint32_t seed = 4321;
    auto panel = [&](uint32_t inside) {
        const HTEXTURE tex = hge_->Texture_Create(128, 64);
        uint32_t* p = hge_->Texture_Lock(tex, false);
        EXPECT_NE(p, nullptr);
        for (int y = 0; p && y < 64; ++y) {
            for (int x = 0; x < 128; ++x) {
                seed = seed * 1664525u + 1013904223u;
                const bool border = x < 4 || y < 4 || x >= 124 || y >= 60;
                p[y * 128 + x] = border ? seed : (x == 5 || y == 5) ? 0x40FFFFFF : inside;
            }
        }
        hge_->Texture_Unlock(tex);
        return tex;
    };
    const HTEXTURE panels[] = {panel(0xFFE8DCC0), panel(0xC0183040)};
    auto quad = [&](HTEXTURE tex, float x, float y, float w, float h, bool mirrored, uint32_t col, int blend) {
        TexturedRect(x, y, w, h, mirrored ? 1 : 0, 0, mirrored ? 0 : 1, 1, col, tex, blend);
    };
    auto frame = [&](bool reference) {
        UseReference(reference);
        PaintWhole();
        EXPECT_TRUE(hge_->Gfx_BeginScene());
        hge_->Gfx_Clear(0xFF406080);
        Rect(0, 0, 1024, 768, 0xFFFFFFFF, panels[1], BLEND_DEFAULT);
        for (int b = 0; b < 4; ++b) {
            for (int i = 0; i < 2; ++i) {
                const float x = float(3 + 200 * b) + 0.37f * i, y = float(11 + 380 * i) + 0.61f * b;
                const uint32_t col = i ? 0x80C8D7FF : 0xE7FFFFFF;
                quad(panels[i], x, y, 400, 340, b == 1, col, b);
                quad(panels[1 - i], x + 20, y + 20, 330.5f, 280, i == 1, col ^ 0x3F204010, b);
            }
        }
        for (uint32_t alpha : {0x19u, 0x80u, 0xFFu}) quad(panels[0], 0, 0, 1024, 768, false, (alpha << 24) | 0xC8D7FF, BLEND_DEFAULT);
        hge_->Gfx_EndScene();
        const render::RenderStats stats = Stats();
        return std::make_pair(ShotOfShownFrame(reference ? "textured.png" : "flat.png"), stats);
    };
    // A context's first frame draws every quad with its texture.
    const auto first = frame(false), flat = frame(false), textured = frame(true);
    EXPECT_EQ(first.second.quads_flat, 0u);
    EXPECT_EQ(textured.second.quads_flat, 0u);
    EXPECT_EQ(flat.second.quads_flat, 1u + 2 * 2 * 2 + 3) << "the whole screen's, those of the two blends that modulate, the clouds";
    ASSERT_FALSE(textured.first.rgb.empty());
    ASSERT_EQ(textured.first.rgb.size(), flat.first.rgb.size());
    size_t differ = 0;
    int most = 0;
    for (size_t i = 0; i < textured.first.rgb.size(); ++i) {
        const int d = std::abs(int(textured.first.rgb[i]) - int(flat.first.rgb[i]));
        differ += d != 0;
        most = std::max(most, d);
    }
    // The pieces around the flat part take texture coordinates interpolated
    // at their new edges: a pixel beside one may land a rounding step away.
    EXPECT_LE(most, 1);
    EXPECT_LT(differ, textured.first.rgb.size() / 10000);
}

// A picture rewritten in part once it is on the GPU is drawn as its new
// texels: what was clear and is now opaque is not culled away, and the
// colour of its one-coloured inside is the new one.
TEST_F(SdlHgeWindow, APictureRewrittenInPartDrawsItsNewTexels) {
    const HTEXTURE tex = hge_->Texture_Create(64, 64);
    uint32_t* p = hge_->Texture_Lock(tex, false);
    ASSERT_NE(p, nullptr);
    for (int i = 0; i < 64 * 64; ++i) p[i] = (i % 64) < 16 ? 0u : 0xFFC03020u;
    hge_->Texture_Unlock(tex);
    auto frame = [&](bool reference) {
        UseReference(reference);
        EXPECT_TRUE(hge_->Gfx_BeginScene());
        hge_->Gfx_Clear(0xFF204080);
        Rect(100, 100, 512, 512, 0xFFFFFFFF, tex, BLEND_DEFAULT);
        hge_->Gfx_EndScene();
        return ShotOfShownFrame(reference ? "whole.png" : "usual.png");
    };
    frame(false);
    p = hge_->Texture_Lock(tex, false, 0, 0, 64, 64);
    ASSERT_NE(p, nullptr);
    for (int i = 0; i < 64 * 64; ++i) p[i] = (i % 64) < 16 ? 0xFF10E010u : 0xFF3070F0u;
    hge_->Texture_Unlock(tex);
    const Image usual = frame(false), whole = frame(true);
    ASSERT_FALSE(whole.rgb.empty());
    EXPECT_EQ(whole.At(120, 300)[1], 0xE0) << "the new texels";
    ASSERT_EQ(usual.rgb.size(), whole.rgb.size());
    size_t differ = 0;
    for (size_t i = 0; i < whole.rgb.size(); ++i) differ += usual.rgb[i] != whole.rgb[i];
    EXPECT_EQ(differ, 0u);
}

// A frame that differs from the one before in a few places is painted
// only there, over what that one left, and shows what painting it whole
// shows: quads moved, turned, recoloured and drawn in another order, and a
// picture rewritten under a quad that did not change.
TEST_F(SdlHgeWindow, PaintsOnlyWhatChangedAndShowsWhatTheWholeFrameShows) {
    const HTEXTURE pic = hge_->Texture_Create(32, 32);
    Fill(pic, 0xFF3080C0);
    auto scene = [&](int t) {
        Rect(0, 0, 1024, 768, 0xFF204060, 0, BLEND_DEFAULT);
        Rect(0, 400, 1024, 368, 0xC0608020, 0, BLEND_DEFAULT);
        Rect(600, 100, 64, 64, 0xFFFFFFFF, pic, BLEND_DEFAULT);  // its picture is rewritten at t 2
        Rect(100.0f + 37 * t, 300, 80, 80, 0x80FF0000, 0, BLEND_DEFAULT);  // moves
        Rect(800, 500, 60, 60, t == 1 ? 0xFF00FF00 : 0xFF0000FF, 0, BLEND_DEFAULT);  // recoloured
        // Two overlapping quads that change places at t 3.
        const bool swapped = t >= 3;
        Rect(300, 600, 100, 100, swapped ? 0xFFFFFF00 : 0xFF00FFFF, 0, BLEND_DEFAULT);
        Rect(350, 650, 100, 100, swapped ? 0xFF00FFFF : 0xFFFFFF00, 0, BLEND_DEFAULT);
        hgeQuad q;  // turned a little each frame
        q.tex = 0;
        q.blend = BLEND_DEFAULT | BLEND_ALPHAADD;
        const float a = 0.05f * t, cx = 200, cy = 150;
        const float dx[] = {-40, 40, 40, -40}, dy[] = {-20, -20, 20, 20};
        for (int i = 0; i < 4; ++i) {
            q.v[i].x = cx + dx[i] * std::cos(a) - dy[i] * std::sin(a);
            q.v[i].y = cy + dx[i] * std::sin(a) + dy[i] * std::cos(a);
            q.v[i].col = 0x80FFFFFF;
        }
        current_->Gfx_RenderQuad(&q);
    };
    for (int t = 0; t < 5; ++t) {
        if (t == 2) Fill(pic, 0xFFC08030);
        UseReference(false);
        ASSERT_TRUE(hge_->Gfx_BeginScene());
        scene(t);
        hge_->Gfx_EndScene();
        const render::RenderStats painted_stats = Stats();
        const Image painted = ShotOfShownFrame("sdl_hge_test_painted.png");
        // The same frame on the reference path.
        UseReference(true);
        ASSERT_TRUE(hge_->Gfx_BeginScene());
        scene(t);
        hge_->Gfx_EndScene();
        const render::RenderStats whole_stats = Stats();
        const Image whole = ShotOfShownFrame("sdl_hge_test_whole.png");
        EXPECT_EQ(whole_stats.frames_painted_whole, 1u);
        ASSERT_EQ(painted.w, 1024);
        ASSERT_EQ(painted.rgb.size(), whole.rgb.size());
        size_t differ = 0;
        for (size_t i = 0; i < whole.rgb.size(); ++i) differ += painted.rgb[i] != whole.rgb[i];
        EXPECT_EQ(differ, 0u) << "frame " << t;
        if (t > 0) {
            EXPECT_EQ(painted_stats.frames_painted_whole, 0u) << "frame " << t;
            EXPECT_GT(painted_stats.rects_repainted, 0u) << "frame " << t;
            EXPECT_LT(painted_stats.fragments, whole_stats.fragments / 4) << "frame " << t;
        }
        // The whole frame repaints what the painted one was compared with.
        if (t == 2) {
            EXPECT_EQ(whole.At(620, 120)[0], 0xC0) << "the rewritten picture";
        }
    }
}

// A turning picture that is clear but for a spot in its middle is painted
// again only around the spot, and the frame is that of painting it whole.
TEST_F(SdlHgeWindow, ATurningPictureIsPaintedAgainOnlyWhereItShows) {
    const HTEXTURE ground = hge_->Texture_Create(32, 32), spot = hge_->Texture_Create(64, 64);
    Fill(ground, 0xFF305070);
    uint32_t* p = hge_->Texture_Lock(spot, false);
    ASSERT_NE(p, nullptr);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) p[y * 64 + x] = (x / 8 == 4 && y / 8 == 4) ? 0xFFE0C040 : 0x00FFFFFF;
    }
    hge_->Texture_Unlock(spot);
    auto frame = [&](int t, bool whole) {
        UseReference(whole);
        EXPECT_TRUE(hge_->Gfx_BeginScene());
        Rect(0, 0, 1024, 768, 0xFFFFFFFF, ground, BLEND_DEFAULT);
        hgeQuad q;
        q.tex = spot;
        q.blend = BLEND_DEFAULT;
        const float a = 0.03f * t, us[] = {0, 1, 1, 0}, vs[] = {0, 0, 1, 1};
        for (int i = 0; i < 4; ++i) {
            const float dx = (us[i] - 0.5f) * 512, dy = (vs[i] - 0.5f) * 512;
            q.v[i].x = 512 + dx * std::cos(a) - dy * std::sin(a);
            q.v[i].y = 384 + dx * std::sin(a) + dy * std::cos(a);
            q.v[i].tx = us[i], q.v[i].ty = vs[i];
            q.v[i].col = 0xFFFFFFFF;
        }
        current_->Gfx_RenderQuad(&q);
        hge_->Gfx_EndScene();
        const render::RenderStats stats = Stats();
        const std::string path = OwnFile(whole ? "whole.png" : "painted.png");
        std::remove(path.c_str());
        hge_->System_Snapshot(path.c_str());
        Image img = LoadPng(path);
        std::remove(path.c_str());
        return std::make_pair(img, stats);
    };
    frame(0, false);
    for (int t = 1; t < 4; ++t) {
        const auto painted = frame(t, false);
        const auto whole = frame(t, true);
        ASSERT_EQ(painted.first.rgb.size(), whole.first.rgb.size());
        ASSERT_FALSE(painted.first.rgb.empty());
        EXPECT_TRUE(painted.first.rgb == whole.first.rgb) << "frame " << t;
        EXPECT_EQ(whole.first.At(544, 416)[0], 0xE0) << "the spot";
        // Its bounds alone would paint half a million fragments again.
        EXPECT_EQ(painted.second.frames_painted_whole, 0u) << "frame " << t;
        EXPECT_LT(painted.second.fragments, 60000u) << "frame " << t;
        // The whole frame's own next frame compares with it.
        frame(t, false);
    }
}

// Still layers drawn from the layer cache, into a framebuffer of our own.
TEST_F(SdlHgeWindow, StillLayersDrawnFromTheCacheLookAsDrawnOverAgain) {
    ExpectStillLayersFromTheCacheAsDrawnOverAgain(false);
}

// The same, each frame starting with a clear of its own.
TEST_F(SdlHgeWindow, StillLayersOverTheFramesOwnClearDrawnFromTheCacheLookAsDrawnOverAgain) {
    ExpectStillLayersFromTheCacheAsDrawnOverAgain(true);
}

// Still layers over a band of fog that drifts across the whole width (a
// board and its panels over a level's background): once held they are
// drawn from the top picture of the layer cache, blended into it first and
// laid over the rest after, which rounds anew. A pixel may differ by one
// step from drawing the layers in turn, never more.
TEST_F(SdlHgeWindow, StillLayersOverAMovingOneFromTheCacheDifferByARoundingStepAtMost) {
    const HTEXTURE hill = hge_->Texture_Create(32, 32);
    Fill(hill, 0xA0306020);
    auto scene = [&](int t) {
        Rect(0, 0, 1024, 768, 0xC0204060, 0, BLEND_DEFAULT);
        Rect(-300.0f + 23 * t, 300, 1024, 120, 0x80C0C0C0, 0, BLEND_DEFAULT);  // the fog
        Rect(0, 280, 1024, 488, 0xFFFFFFFF, hill, BLEND_DEFAULT);
        Rect(200, 250, 600, 450, 0xB0503010, 0, BLEND_DEFAULT);                // the board
        Rect(300, 320, 200, 80, 0x60FFFF00, 0, BLEND_DEFAULT | BLEND_ALPHAADD);  // a glow
        Rect(37, 301, 90, 77, 0x7F10E0F0, 0, BLEND_DEFAULT);                   // a panel
        Rect(900, 40.0f + 3 * t, 40, 40, 0xFFFF0000, 0, BLEND_DEFAULT);          // a sprite
    };
    const std::vector<int> looked_at = {render::LayerCache::kFramesHeld + 4, 2 * render::LayerCache::kFramesHeld + 4};
    std::vector<Image> painted;
    UseReference(false);
    for (int t = 0; t <= looked_at.back(); ++t) {
        ASSERT_TRUE(hge_->Gfx_BeginScene());
        scene(t);
        hge_->Gfx_EndScene();
        if (std::find(looked_at.begin(), looked_at.end(), t) != looked_at.end()) {
            EXPECT_GT(Stats().parts_from_cache, 0u) << "frame " << t;
            painted.push_back(ShotOfShownFrame("cached.png"));
        }
    }
    UseReference(true);
    for (size_t i = 0; i < looked_at.size(); ++i) {
        ASSERT_TRUE(hge_->Gfx_BeginScene());
        scene(looked_at[i]);
        hge_->Gfx_EndScene();
        const Image whole = ShotOfShownFrame("whole.png");
        ASSERT_EQ(painted[i].rgb.size(), whole.rgb.size());
        ASSERT_FALSE(whole.rgb.empty());
        int most = 0;
        size_t differ = 0;
        for (size_t k = 0; k < whole.rgb.size(); ++k) {
            const int d = std::abs(int(painted[i].rgb[k]) - int(whole.rgb[k]));
            most = std::max(most, d);
            differ += d != 0;
        }
        EXPECT_LE(most, 1) << "frame " << looked_at[i] << ", " << differ << " values differ";
    }
}

// A screen-wide layer that steps now and then (a band of waves) changes
// one frame wholly; the frames after it are compared again at once and
// painted only where they differ.
TEST_F(SdlHgeWindow, AFrameThatChangedWhollyOnceDoesNotStopTheComparison) {
    UseReference(false);
    const HTEXTURE waves = hge_->Texture_Create(64, 64);
    Fill(waves, 0xFF2060A0);
    auto frame = [&](float shift) {
        EXPECT_TRUE(hge_->Gfx_BeginScene());
        Rect(shift, 0, 1024, 768, 0xFFFFFFFF, waves, BLEND_DEFAULT);
        hge_->Gfx_EndScene();
        return Stats();
    };
    const uint64_t screen = 1024 * 768;
    frame(0);
    frame(0);
    const render::RenderStats stepped = frame(1), after = frame(1);
    EXPECT_EQ(stepped.frames_painted_whole, 1u) << "the layer stepped: the frame is painted whole";
    EXPECT_GE(stepped.fragments, screen * 9 / 10);
    EXPECT_EQ(after.frames_painted_whole, 0u) << "the frame after it is compared";
    EXPECT_LT(after.fragments, screen / 100) << "and is as it was";
    // Every frame changing wholly is a storm of sprites: the comparison
    // stops for a while, and each frame is painted whole.
    for (int i = 2; i < 6; ++i) EXPECT_EQ(frame(float(i)).frames_painted_whole, 1u) << "frame " << i;
    const render::RenderStats same = frame(5);
    EXPECT_EQ(same.frames_painted_whole, 1u) << "not compared";
    EXPECT_GE(same.fragments, screen * 9 / 10);
}

// A picture drawn once keeps only the driver's copy of its pixels; a lock
// reads them back, exactly, and a write after that reaches the screen.
TEST_F(SdlHgeWindow, PictureReadsItsPixelsBackAfterUpload) {
    std::vector<unsigned char> rgba(3 * 2 * 4);
    for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<unsigned char>(i * 37 + 5);
    const auto png = EncodePng(3, 2, rgba);
    const HTEXTURE tex = hge_->Texture_LoadFromMemory(png.data(), png.size(), nullptr);
    ASSERT_NE(tex, 0u);
    std::vector<uint32_t> before(4 * 2);
    const uint32_t* px = hge_->Texture_Lock(tex, true);
    ASSERT_NE(px, nullptr);
    std::copy(px, px + before.size(), before.begin());
    hge_->Texture_Unlock(tex);

    const HTEXTURE drawn = hge_->Texture_LoadFromMemory(png.data(), png.size(), nullptr);
    ASSERT_TRUE(hge_->Gfx_BeginScene());
    Rect(0, 0, 40, 40, 0xFFFFFFFF, drawn, BLEND_DEFAULT);
    hge_->Gfx_EndScene();
    px = hge_->Texture_Lock(drawn, false);
    ASSERT_NE(px, nullptr);
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(px[i], before[i]) << "texel " << i;
    std::fill(const_cast<uint32_t*>(px), const_cast<uint32_t*>(px) + before.size(), 0xFF00FF00u);
    hge_->Texture_Unlock(drawn);

    ASSERT_TRUE(hge_->Gfx_BeginScene());
    hge_->Gfx_Clear(0xFF000000);
    Rect(0, 0, 40, 40, 0xFFFFFFFF, drawn, BLEND_DEFAULT);
    Image img = ShotOfFrame("sdl_hge_test_readback.png");
    ASSERT_EQ(img.w, 1024);
    EXPECT_EQ(img.At(5, 5)[1], 255) << "the written texels are drawn";
    EXPECT_EQ(img.At(5, 5)[0], 0);
}

// A large picture left undrawn, or evicted at a change of screen, gives its
// GL texture up; drawn or locked again, it has its file's pixels.
TEST_F(SdlHgeWindow, PictureLeftUndrawnComesBackWhole) {
    const int side = 256;
    std::vector<unsigned char> rgba(size_t(side) * side * 4);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            unsigned char* p = &rgba[(size_t(y) * side + x) * 4];
            p[0] = x < side / 2 ? 255 : 0, p[1] = static_cast<unsigned char>(y), p[2] = x < side / 2 ? 0 : 255;
            p[3] = 255;
        }
    }
    const auto png = EncodePng(side, side, rgba);
    const HTEXTURE tex = hge_->Texture_LoadFromMemory(png.data(), png.size(), nullptr);
    ASSERT_NE(tex, 0u);
    auto draw = [&](const std::string& shot) {
        EXPECT_TRUE(hge_->Gfx_BeginScene());
        hge_->Gfx_Clear(0xFF000000);
        Rect(0, 0, side, side, 0xFFFFFFFF, tex, BLEND_DEFAULT);
        return ShotOfFrame(shot);
    };
    const Image first = draw("sdl_hge_test_rest_1.png");
    for (int i = 0; i < TextureStore::kEvictFrames + 60; ++i) {
        ASSERT_TRUE(hge_->Gfx_BeginScene());
        hge_->Gfx_Clear(0xFF000000);
        hge_->Gfx_EndScene();
    }
    const Image again = draw("sdl_hge_test_rest_2.png");
    ASSERT_EQ(again.w, first.w);
    EXPECT_TRUE(again.rgb == first.rgb) << "the picture drawn again differs";
    EXPECT_EQ(again.At(10, 100)[0], 255);
    EXPECT_EQ(again.At(200, 100)[2], 255);

    // Evicted at once, even with a quad of it queued in the scene.
    ASSERT_TRUE(hge_->Gfx_BeginScene());
    hge_->Gfx_Clear(0xFF000000);
    Rect(0, 0, side, side, 0xFFFFFFFF, tex, BLEND_DEFAULT);
    hge_->Texture_Evict(tex);
    EXPECT_TRUE(ShotOfFrame("sdl_hge_test_rest_3.png").rgb == first.rgb) << "the quad queued before the eviction";
    hge_->Texture_Evict(tex);
    EXPECT_TRUE(draw("sdl_hge_test_rest_4.png").rgb == first.rgb) << "the picture drawn after the eviction";

    for (int i = 0; i < TextureStore::kEvictFrames + 60; ++i) {
        ASSERT_TRUE(hge_->Gfx_BeginScene());
        hge_->Gfx_EndScene();
    }
    const uint32_t* px = hge_->Texture_Lock(tex, true);
    ASSERT_NE(px, nullptr);
    EXPECT_EQ(px[100 * side + 10], 0xFFFF6400u);
    EXPECT_EQ(px[100 * side + 200], 0xFF0064FFu);
    hge_->Texture_Unlock(tex);
}

// At a change of screen a picture of any size may be evicted and comes
// back whole from its file, drawn or readied again; left idle, only a large
// one goes by itself (a small one costs more to decode again than it
// holds). A picture that was written has no file to come back from and
// stays. What the store lets go by itself (a CPU copy once on the GPU, an
// idle picture) is told, for the caller to hand back.
TEST_F(SdlHgeWindow, PicturesOfAnySizeEvictedComeBackFromTheirFiles) {
    struct Case {
        int side;
        bool goes_when_idle;
    };
    for (const Case c : {Case{256, true}, Case{64, false}, Case{8, false}}) {
        std::vector<unsigned char> rgba(size_t(c.side) * c.side * 4);
        for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<unsigned char>(i % 4 == 3 ? 255 : i * 7 + 3);
        const auto png = EncodePng(c.side, c.side, rgba);
        TextureStore store;
        store.AttachContext();
        const HTEXTURE tex = store.LoadFromMemory(png.data(), png.size(), nullptr);
        const HTEXTURE written = store.LoadFromMemory(png.data(), png.size(), nullptr);
        ASSERT_TRUE(store.Bind(tex, false)) << c.side;
        ASSERT_TRUE(store.Bind(written, false)) << c.side;
        std::vector<uint32_t> decoded(size_t(c.side) * c.side);
        uint32_t* px = store.Lock(written, false, 0, 0, 0, 0);
        ASSERT_NE(px, nullptr) << c.side;
        std::copy(px, px + decoded.size(), decoded.begin());
        store.Unlock(written);
        const size_t bytes = decoded.size() * sizeof(uint32_t);
        EXPECT_EQ(store.TakeBytesLetGo(), 2 * bytes) << c.side << ": both CPU copies, once on the GPU";

        bool idle_evicted = false;
        for (int i = 0; i < TextureStore::kEvictFrames + 60; ++i) idle_evicted |= store.EvictIdle();
        EXPECT_EQ(idle_evicted, c.goes_when_idle) << c.side;
        EXPECT_EQ(store.TakeBytesLetGo(), c.goes_when_idle ? bytes : 0u) << c.side << ": the GL texture idle evicted";
        ASSERT_TRUE(store.Bind(tex, false)) << c.side;
        EXPECT_TRUE(store.Evict(tex)) << c.side;
        EXPECT_FALSE(store.Evict(tex)) << c.side << ": already gone";
        EXPECT_FALSE(store.Evict(written)) << c.side;
        EXPECT_TRUE(store.Ready(tex)) << c.side << ": left for its next draw";
        EXPECT_EQ(store.BytesHeld(tex), 0u) << c.side;
        // Asked back (its screen shown again), it is on the GPU before a draw.
        for (int i = 0; i < 2000 && !store.Ready(tex, true); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_EQ(store.BytesHeld(tex), decoded.size() * sizeof(uint32_t)) << c.side << ": readied again";
        ASSERT_TRUE(store.Bind(tex, false)) << c.side;
        px = store.Lock(tex, true, 0, 0, 0, 0);
        ASSERT_NE(px, nullptr) << c.side;
        EXPECT_TRUE(std::equal(decoded.begin(), decoded.end(), px)) << c.side << ": drawn again after the eviction";
        store.Unlock(tex);
        store.Free(tex);
        store.Free(written);
        store.DetachContext();
    }
}

// A large picture readied ahead decodes on a worker and is uploaded by the
// call that finds it decoded; a small one at once. Either draws as a
// picture decoded on its first draw does, and a readied large one keeps
// its file: evicted, it comes back whole, and readying leaves it alone.
// Large is measured on the picture rounded up to powers of two (200 x 200
// is large on its 201 x 201 surface).
TEST_F(SdlHgeWindow, PicturesReadiedAheadDrawAsPicturesDecodedOnUse) {
    for (const int side : {256, 200, 16}) {
        std::vector<unsigned char> rgba(size_t(side) * side * 4);
        for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<unsigned char>(i % 4 == 3 ? 255 : i * 13 + 1);
        const auto png = EncodePng(side, side, rgba);
        const HTEXTURE on_use = hge_->Texture_LoadFromMemory(png.data(), png.size(), nullptr);
        const HTEXTURE readied = hge_->Texture_LoadFromMemory(png.data(), png.size(), nullptr);
        ASSERT_NE(readied, 0u);
        const bool large = size_t(SurfaceSize(side)) * SurfaceSize(side) >= TextureStore::kEvictTexels;
        EXPECT_EQ(hge_->Texture_Ready(readied), !large) << side;
        for (int i = 0; i < 2000 && !hge_->Texture_Ready(readied); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(hge_->Texture_Ready(readied)) << side;
        auto draw = [&](HTEXTURE tex, const std::string& shot) {
            EXPECT_TRUE(hge_->Gfx_BeginScene());
            hge_->Gfx_Clear(0xFF000000);
            Rect(0, 0, side, side, 0xFFFFFFFF, tex, BLEND_DEFAULT);
            return ShotOfFrame(shot);
        };
        const Image expected = draw(on_use, "sdl_hge_test_ready_on_use.png");
        EXPECT_TRUE(draw(readied, "sdl_hge_test_ready_ahead.png").rgb == expected.rgb) << side;
        if (!large) continue;
        for (int i = 0; i < TextureStore::kEvictFrames + 60; ++i) {
            ASSERT_TRUE(hge_->Gfx_BeginScene());
            hge_->Gfx_EndScene();
        }
        EXPECT_TRUE(hge_->Texture_Ready(readied)) << "an evicted picture waits for its next draw";
        EXPECT_TRUE(draw(readied, "sdl_hge_test_ready_again.png").rgb == expected.rgb) << "evicted and drawn again";
    }
}

// The real window on an X display, where SDL_HGE_TEST_X11=1 asks for it
// (ctest starts it in a virtual display of its own): what the X server
// shows in it against what each frame drew.
class SdlHgeX11Window : public SdlHgeOffscreen {
protected:
    void SetUp() override {
        SdlHgeOffscreen::SetUp();
        const char* on = std::getenv("SDL_HGE_TEST_X11");
        if (!on || std::string(on) != "1" || !std::getenv("DISPLAY")) GTEST_SKIP() << "no X display asked for";
        setenv("SDL_VIDEODRIVER", "x11", 1);
        if (!hge_->System_Initiate()) GTEST_SKIP() << "no OpenGL window: " << hge_->System_GetErrorMessage();
    }
    Image Shown() {
        Image img;
        if (ReadShownPixels(static_cast<SDL_Window*>(hge_->System_GetState(HGE_HWND)), 1024, 768, &img.rgb)) {
            img.w = 1024, img.h = 768;
        }
        return img;
    }
    // The frame just shown, as the game's own snapshot reads it.
    Image Snapshot() {
        const std::string path = OwnFile("shot.png");
        std::remove(path.c_str());
        hge_->System_Snapshot(path.c_str());
        Image img = LoadPng(path);
        std::remove(path.c_str());
        return img;
    }
    static size_t Differ(const Image& a, const Image& b) {
        if (a.rgb.size() != b.rgb.size() || a.rgb.empty()) return size_t(-1);
        size_t n = 0;
        for (size_t i = 0; i < a.rgb.size(); i += 3) {
            n += a.rgb[i] != b.rgb[i] || a.rgb[i + 1] != b.rgb[i + 1] || a.rgb[i + 2] != b.rgb[i + 2];
        }
        return n;
    }
};

// Frames that change in a few places are drawn only there; the window shows
// each one whole, as a frame drawn whole shows it.
TEST_F(SdlHgeX11Window, ShowsEachFrameWholeWhenOnlyPartsChanged) {
    UseReference(false);
    auto scene = [&](int t) {
        Rect(0, 0, 1024, 768, 0xFF204060, 0, BLEND_DEFAULT);
        Rect(0, 400, 1024, 368, 0xC0608020, 0, BLEND_DEFAULT);
        Rect(100.0f + 37 * t, 300, 80, 80, 0x80FF0000, 0, BLEND_DEFAULT);           // moves
        Rect(800, 500, 60, 60, t % 2 ? 0xFF00FF00 : 0xFF0000FF, 0, BLEND_DEFAULT);  // recoloured
        if (t == 2) Rect(10, 10, 40, 700, 0xFFFFFFFF, 0, BLEND_DEFAULT);            // there for one frame
        Rect(0, 740 - 3.0f * t, 1024, 20, 0x60FFFFFF, 0, BLEND_DEFAULT);            // a band that steps
    };
    for (int t = 0; t < 5; ++t) {
        ASSERT_TRUE(hge_->Gfx_BeginScene());
        scene(t);
        hge_->Gfx_EndScene();
        const Image painted = Snapshot(), shown = Shown();
        const render::RenderStats painted_stats = Stats();
        // The same frame on the reference path.
        UseReference(true);
        ASSERT_TRUE(hge_->Gfx_BeginScene());
        scene(t);
        hge_->Gfx_EndScene();
        UseReference(false);
        const Image whole = Snapshot(), shown_whole = Shown();
        if (t > 0) {
            EXPECT_EQ(painted_stats.frames_painted_whole, 0u) << "frame " << t;
        }
        EXPECT_EQ(Differ(painted, whole), 0u) << "frame " << t;
        EXPECT_EQ(Differ(shown, painted), 0u) << "frame " << t;
        EXPECT_EQ(Differ(shown_whole, whole), 0u) << "frame " << t;
    }
}

// Still layers drawn from the layer cache, into the kept back buffer (a
// name of its own: its files share a folder with the test above).
TEST_F(SdlHgeX11Window, StillLayersDrawnFromTheCacheIntoTheWindowLookAsDrawnOverAgain) {
    ExpectStillLayersFromTheCacheAsDrawnOverAgain(false);
}

// Full screen as shown is what the X server does with the window: on a
// bare X server (no window manager) a window asked to cover the display
// keeps its size, though SDL reports it as large as the display.
TEST_F(SdlHgeX11Window, FullScreenShownIsWhatTheWindowCovers) {
    auto* window = static_cast<SDL_Window*>(hge_->System_GetState(HGE_HWND));
    for (bool windowed : {false, true}) {
        hge_->System_SetState(HGE_WINDOWED, windowed);
        for (int i = 0; i < 10; ++i) {  // the X server may resize the window a little later
            ASSERT_TRUE(hge_->Gfx_BeginScene());
            hge_->Gfx_EndScene();
            SDL_Delay(20);
        }
        EXPECT_EQ(hge_->System_GetState(HGE_FULLSCREENSHOWN), CoversItsScreen(window)) << "windowed " << windowed;
    }
}

// In the game's loop a frame is handed to the driver and shown later. One
// the driver has drawn by the time the next frame starts is on screen
// before the game works out that frame, not after.
TEST_F(SdlHgeX11Window, AFrameDrawnByTheNextOneIsShownBeforeTheGameWorksItOut) {
    static const uint32_t kColours[] = {0xFF102030, 0xFF405060, 0xFF708090, 0xFFA0B0C0, 0xFFD0E0F0};
    static std::vector<uint32_t> seen;  // a frame's work: what the window showed as it began
    static std::function<uint32_t()> shown_pixel;
    seen.clear();
    frames_ = 0;
    shown_pixel = [this] {
        std::vector<unsigned char> rgb;
        auto* window = static_cast<SDL_Window*>(hge_->System_GetState(HGE_HWND));
        if (!ReadShownPixels(window, 1, 1, &rgb)) return 0u;
        return 0xFF000000u | uint32_t(rgb[0]) << 16 | uint32_t(rgb[1]) << 8 | rgb[2];
    };
    hge_->System_SetState(HGE_FRAMEFUNC, [] {
        if (frames_ > 0) seen.push_back(shown_pixel());
        return ++frames_ > 4;
    });
    hge_->System_SetState(HGE_RENDERFUNC, [] {
        current_->Gfx_BeginScene();
        current_->Gfx_Clear(kColours[frames_ - 1]);
        current_->Gfx_EndScene();
        glFinish();  // the driver has drawn it well before the next frame
        return false;
    });
    EXPECT_TRUE(hge_->System_Start());
    ASSERT_EQ(seen.size(), 4u);
    for (size_t k = 0; k < seen.size(); ++k) {
        EXPECT_EQ(seen[k], kColours[k]) << "as frame " << k + 2 << " began";
    }
}

TEST_F(SdlHgeWindow, LoopRunsCallbacksCapsTheRateAndStopsOnQuit) {
    hge_->System_SetState(HGE_FRAMEFUNC, [] {
        ++frames_;
        if (frames_ == 30) {
            SDL_Event e{};
            e.type = SDL_QUIT;
            SDL_PushEvent(&e);  // what closing the window or SIGTERM gives
        }
        return frames_ >= 1000;
    });
    hge_->System_SetState(HGE_RENDERFUNC, [] {
        ++renders_;
        current_->Gfx_BeginScene();
        current_->Gfx_EndScene();
        return false;
    });
    hge_->System_SetState(HGE_EXITFUNC, [] { return ++exits_ >= 1; });
    float start = hge_->Timer_GetTime();
    EXPECT_TRUE(hge_->System_Start());
    float seconds = hge_->Timer_GetTime() - start;
    EXPECT_EQ(exits_, 1);
    EXPECT_EQ(frames_, 31) << "the frame in which the quit arrived still runs";
    EXPECT_EQ(renders_, 31);
    EXPECT_GE(seconds, 30 / 60.0f - 0.02f) << "never faster than 60 frames a second";
    EXPECT_GT(hge_->Timer_GetDelta(), 0.0f);
}

TEST_F(SdlHgeWindow, DeliversKeysAndKeepsAltEnterForItself) {
    static std::vector<hgeInputEvent> events;
    static bool enter_held = false, enter_held_after_focus = true;
    static int focus_losses = 0;
    events.clear();
    focus_losses = 0;
    hge_->System_SetState(HGE_FULLSCREENSWITCHFUNC, [] { return false; });
    hge_->System_SetState(HGE_FOCUSLOSTFUNC, [] { return ++focus_losses > 0; });
    hge_->System_SetState(HGE_FRAMEFUNC, [] {
        ++frames_;
        if (frames_ == 1) {
            PushKey(SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, KMOD_NONE);
            PushKey(SDL_SCANCODE_E, SDLK_e, KMOD_NONE);
            SDL_Event text{};
            text.type = SDL_TEXTINPUT;
            std::snprintf(text.text.text, sizeof text.text.text, "%s", "\xC3\xA9");
            SDL_PushEvent(&text);
            PushKey(SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LALT);  // refused by the game
        }
        if (frames_ == 2) {
            enter_held = current_->Input_GetKeyState(HGEK_ENTER);
            SDL_Event focus{};
            focus.type = SDL_WINDOWEVENT;
            focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
            SDL_PushEvent(&focus);
        }
        if (frames_ == 3) enter_held_after_focus = current_->Input_GetKeyState(HGEK_ENTER);
        hgeInputEvent e;
        while (current_->Input_GetEvent(&e)) events.push_back(e);
        return frames_ >= 3;
    });
    EXPECT_TRUE(hge_->System_Start());
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].type, INPUT_KEYDOWN);
    EXPECT_EQ(events[0].key, HGEK_ENTER);
    EXPECT_EQ(events[0].chr, 13);
    EXPECT_EQ(events[1].key, 'E');
    EXPECT_EQ(events[1].chr, 0xE9);
    EXPECT_TRUE(enter_held);
    EXPECT_TRUE(hge_->System_GetState(HGE_WINDOWED)) << "the switch was forbidden";
    // Losing the focus lets go of both held keys.
    EXPECT_EQ(focus_losses, 1);
    EXPECT_EQ(events[2].type, INPUT_KEYUP);
    EXPECT_EQ(events[3].type, INPUT_KEYUP);
    EXPECT_FALSE(enter_held_after_focus);
}

TEST_F(SdlHgeWindow, APressLetGoWithinOneFrameIsSeenDownForThatFrame) {
    static bool seen[4][2];
    hge_->System_SetState(HGE_FRAMEFUNC, [] {
        ++frames_;
        seen[frames_][0] = current_->Input_GetKeyState(HGEK_LBUTTON);
        seen[frames_][1] = current_->Input_GetKeyState('E');
        if (frames_ == 1) {
            // A key stroke and a click both over before the next frame looks.
            PushKey(SDL_SCANCODE_E, SDLK_e, KMOD_NONE);
            SDL_Event up{};
            up.type = SDL_KEYUP;
            up.key.keysym.scancode = SDL_SCANCODE_E;
            up.key.keysym.sym = SDLK_e;
            SDL_PushEvent(&up);
            for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
                SDL_Event e{};
                e.type = type;
                e.button.button = SDL_BUTTON_LEFT;
                SDL_PushEvent(&e);
            }
        }
        return frames_ >= 3;
    });
    EXPECT_TRUE(hge_->System_Start());
    EXPECT_FALSE(seen[1][0] || seen[1][1]);
    EXPECT_TRUE(seen[2][0]) << "the click";
    EXPECT_TRUE(seen[2][1]) << "the key";
    EXPECT_FALSE(seen[3][0] || seen[3][1]) << "and let go at the next frame";
}

// On a slow frame a click and the move after it arrive together: the frame
// that sees the button go down, and the one that sees it let go, read the
// pointer where it clicked, and only the frame after reads where it went.
TEST_F(SdlHgeWindow, AClickIsReadWhereItHappenedNotWhereThePointerWentOn) {
    struct Seen { bool down; float x, y; };
    static Seen seen[6];
    hge_->System_SetState(HGE_FRAMEFUNC, [] {
        ++frames_;
        Seen& s = seen[frames_];
        s.down = current_->Input_GetKeyState(HGEK_LBUTTON);
        current_->Input_GetMousePos(&s.x, &s.y);
        if (frames_ == 1) {
            SDL_Event e{};
            for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
                e = SDL_Event{};
                e.type = type;
                e.button.button = SDL_BUTTON_LEFT;
                e.button.x = 100;
                e.button.y = 120;
                SDL_PushEvent(&e);
            }
            e = SDL_Event{};
            e.type = SDL_MOUSEMOTION;
            e.motion.x = 300;
            e.motion.y = 320;
            SDL_PushEvent(&e);
        }
        return frames_ >= 4;
    });
    EXPECT_TRUE(hge_->System_Start());
    EXPECT_TRUE(seen[2].down);
    EXPECT_FALSE(seen[3].down);
    EXPECT_EQ(seen[2].x, seen[3].x);
    EXPECT_EQ(seen[2].y, seen[3].y);
    EXPECT_LT(seen[3].x, seen[4].x) << "the move is read once the click is over";
    EXPECT_LT(seen[3].y, seen[4].y);
}

}  // namespace
}  // namespace platform
