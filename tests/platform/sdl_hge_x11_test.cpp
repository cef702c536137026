// The real window on an X display: what the window shows, read back from
// the X server, against what each frame drew. Runs where
// SDL_HGE_TEST_X11=1 and a display is set (ctest starts it in a virtual
// display of its own); skipped elsewhere.
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/hge.h"
#include "platform/sdl_hge.h"

// Last: Xlib's macros (None, Bool) would clash with the headers above.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace platform {
namespace {

struct Rgb {
    int w = 0, h = 0;
    std::vector<unsigned char> px;
};

class SdlHgeX11Window : public ::testing::Test {
protected:
    void SetUp() override {
        const char* on = std::getenv("SDL_HGE_TEST_X11");
        if (!on || std::string(on) != "1" || !std::getenv("DISPLAY")) GTEST_SKIP() << "no X display asked for";
        setenv("SDL_VIDEODRIVER", "x11", 1);
        hge_ = CreateSdlHge();
        hge_->System_SetState(HGE_WINDOWED, true);
        hge_->System_SetState(HGE_TITLE, "sdl_hge_x11_test");
        if (!hge_->System_Initiate()) GTEST_SKIP() << "no OpenGL window: " << hge_->System_GetErrorMessage();
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        auto* window = static_cast<SDL_Window*>(hge_->System_GetState(HGE_HWND));
        ASSERT_TRUE(window && SDL_GetWindowWMInfo(window, &info));
        ASSERT_EQ(info.subsystem, SDL_SYSWM_X11);
        display_ = info.info.x11.display;
        xwindow_ = info.info.x11.window;
    }
    void TearDown() override {
        if (!hge_) return;
        hge_->System_Shutdown();
        hge_->Release();
        unsetenv("SDL_VIDEODRIVER");
    }
    void Rect(float x, float y, float w, float h, uint32_t col) {
        hgeQuad q{};
        q.tex = 0;
        q.blend = BLEND_DEFAULT;
        const float xs[] = {x, x + w, x + w, x}, ys[] = {y, y, y + h, y + h};
        for (int i = 0; i < 4; ++i) {
            q.v[i].x = xs[i];
            q.v[i].y = ys[i];
            q.v[i].col = col;
        }
        hge_->Gfx_RenderQuad(&q);
    }
    // What the X server shows in the window.
    Rgb Shown() {
        Rgb img;
        XSync(display_, False);
        XImage* x = XGetImage(display_, xwindow_, 0, 0, 1024, 768, AllPlanes, ZPixmap);
        if (!x) return img;
        img.w = 1024, img.h = 768;
        for (int y = 0; y < 768; ++y) {
            for (int i = 0; i < 1024; ++i) {
                const unsigned long p = XGetPixel(x, i, y);
                img.px.push_back((p & x->red_mask) >> 16);
                img.px.push_back((p & x->green_mask) >> 8);
                img.px.push_back(p & x->blue_mask);
            }
        }
        XDestroyImage(x);
        return img;
    }
    // The last frame as the game's own snapshot reads it.
    Rgb Snapshot() {
        const std::string path =
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_shot.png";
        std::remove(path.c_str());
        hge_->System_Snapshot(path.c_str());
        Rgb img;
        int n = 0;
        unsigned char* data = stbi_load(path.c_str(), &img.w, &img.h, &n, 3);
        if (data) {
            img.px.assign(data, data + size_t(img.w) * img.h * 3);
            stbi_image_free(data);
        }
        std::remove(path.c_str());
        return img;
    }
    static size_t Differ(const Rgb& a, const Rgb& b) {
        if (a.px.size() != b.px.size() || a.px.empty()) return size_t(-1);
        size_t n = 0;
        for (size_t i = 0; i < a.px.size(); i += 3) {
            n += a.px[i] != b.px[i] || a.px[i + 1] != b.px[i + 1] || a.px[i + 2] != b.px[i + 2];
        }
        return n;
    }

    HGE* hge_ = nullptr;
    Display* display_ = nullptr;
    Window xwindow_ = 0;
};

// Frames that change in a few places are drawn only there; the window shows
// each one whole, as a frame drawn whole shows it.
TEST_F(SdlHgeX11Window, ShowsEachFrameWholeWhenOnlyPartsChanged) {
    const HTEXTURE spare = hge_->Texture_Create(1, 1);
    auto scene = [&](int t) {
        Rect(0, 0, 1024, 768, 0xFF204060);
        Rect(0, 400, 1024, 368, 0xC0608020);
        Rect(100.0f + 37 * t, 300, 80, 80, 0x80FF0000);                  // moves
        Rect(800, 500, 60, 60, t % 2 ? 0xFF00FF00 : 0xFF0000FF);         // recoloured
        if (t == 2) Rect(10, 10, 40, 700, 0xFFFFFFFF);                    // there for one frame
        Rect(0, 740 - 3.0f * t, 1024, 20, 0x60FFFFFF);                    // a band that steps
    };
    for (int t = 0; t < 5; ++t) {
        ASSERT_TRUE(hge_->Gfx_BeginScene());
        scene(t);
        hge_->Gfx_EndScene();
        const Rgb painted = Snapshot(), shown = Shown();
        // The same frame drawn whole: a texture written within it makes it
        // a frame drawn in parts, and those are drawn whole.
        ASSERT_TRUE(hge_->Gfx_BeginScene());
        uint32_t* p = hge_->Texture_Lock(spare, false);
        ASSERT_NE(p, nullptr);
        p[0] = 0xFF000000u + uint32_t(t);
        hge_->Texture_Unlock(spare);
        scene(t);
        hge_->Gfx_EndScene();
        const Rgb whole = Snapshot(), shown_whole = Shown();
        EXPECT_EQ(Differ(painted, whole), 0u) << "frame " << t;
        EXPECT_EQ(Differ(shown, painted), 0u) << "frame " << t;
        EXPECT_EQ(Differ(shown_whole, whole), 0u) << "frame " << t;
    }
}

}  // namespace
}  // namespace platform
