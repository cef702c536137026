// What the GUI tests share: the recording fake driven frame by frame, a
// small font, looks whose ids tell them apart, effects whose alpha tells
// which one runs, and a menu and a hand cursor.
#pragma once

#include <gtest/gtest.h>

#include <stb/stb_image_write.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/tern_cursor.h"
#include "engine/tern_fnt.h"
#include "engine/tern_gui_factory.h"
#include "engine/tern_input.h"
#include "engine/tern_lua.h"
#include "engine/tern_resource_manager.h"
#include "engine/tern_scene_registry.h"
#include "engine/tern_texture.h"
#include "tests/support/engine_fixture.h"

namespace gui_testing {

using namespace tern_engine;

// The engine's frame step as far as the GUI needs it.
inline bool RefreshFrame() {
    UpdateInput();
    Gui::SetButtonCovered(false);
    return false;
}

// One frame of a mouse script: where the mouse is and which button is held
// (0 for none).
struct MouseFrame {
    float x, y;
    int held;
};

// The font "f": 8 x 10 cells, frame 0 blank with advance 4, so a line
// measures the sum of its advances plus 2.
//   'A' advance 6, 'B' advance 7 (width 8, offset 1), apostrophe 3,
//   double quote 4, '1' 5, a-umlaut 6, '.' 3. No glyph for the space or 'Z'.
//
// Effects: every cover effect raises its holder's alpha from a base of its
// own (11 to 14) by 1 per millisecond; every uncover effect holds a base of
// its own (21 to 24). So a holder's alpha tells which effect runs on it.
class GuiTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ResetResourceManagerForTests();
        ResetFontsForTests();
        AttachFake();
        SceneRegistry::Instance().Clear();
        fake->System_SetState(HGE_FRAMEFUNC, RefreshFrame);
        // The key table outlives a test: two empty refreshes leave no edges.
        UpdateInput();
        UpdateInput();
        std::vector<unsigned char> rgba(64 * 10 * 4, 255);
        ASSERT_TRUE(stbi_write_png((scratch + "/glyphs.png").c_str(), 64, 10, 4, rgba.data(), 64 * 4));
        Run("TEXTURES = { glyphs = { file = '" + scratch + "/glyphs.png' } }"
            "IMAGES = { glyphs = { tex = 'glyphs', hot_spot = {0, 0}, x = 0, y = 0, w = 8, h = 10, frames = 8 },"
            "  bar = { tex = 'glyphs', hot_spot = {0, 0}, x = 8, y = 2, w = 40, h = 6 } }"
            "FONTS = { f = { image = 'glyphs', num_symbols = 8, fw = 8, fh = 10, dh = 2,"
            "  w = { 4, 6, 8, 3, 4, 5, 6, 3 }, k = { 0, 0, 1, 0, 0, 0, 0, 0 },"
            "  char_map = { [65] = 1, [66] = 2, [39] = 3, [34] = 4, [49] = 5, [228] = 6, [46] = 7 } } }"
            "local d = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } }"
            "NODES = {"
            "  label = { type = 4, font = 'f', h_al = 1, text = 'from the node', node_data = d },"
            "  normal_pic = { id = 'normal_pic', node_data = d },"
            "  cover_pic = { id = 'cover_pic', node_data = d },"
            "  pressed_pic = { id = 'pressed_pic', node_data = d },"
            "  back = { id = 'back', node_data = d },"
            "  caret = { id = 'caret', node_data = d },"
            "  bar = { type = 1, image = 'bar', node_data = d } }"
            "local function rise(base) return { pos = { 0, 0, 0, 0 },"
            "  color_a = { type = 1, param = 0, data = { 0, base, base, 100, base + 100, base + 100 } } } end "
            "local function hold(base) return { pos = { 0, 0, 0, 0 },"
            "  color_a = { type = 1, param = 0, data = { 0, base, base, 100, base, base } } } end "
            "FX = { n_cov = rise(11), tn_cov = rise(12), c_cov = rise(13), tc_cov = rise(14),"
            "  n_unc = hold(21), tn_unc = hold(22), c_unc = hold(23), tc_unc = hold(24) }"
            "CURSOR = { menu = { node = 'caret', system_icon = 'arrow' },"
            "  hand = { node = 'caret', system_icon = 'hand' } }"
            // A button centred on its node, 40 x 20, with every look, sound and effect.
            "function button(x, y, extra) local b = { type = 1, width = 40, height = 20,"
            "  node_data = { x = x, y = y, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } },"
            "  cover_sound = 'snd_cover', uncover_sound = 'snd_uncover', down_sound = 'snd_down', up_sound = 'snd_up',"
            "  normal_visual = 'normal_pic', cover_visual = 'cover_pic', pressed_visual = 'pressed_pic',"
            "  normal_text = 'label', cover_text = 'label', pressed_text = 'label',"
            "  fx_normal_cover = 'n_cov', fx_txt_normal_cover = 'tn_cov', fx_cover_cover = 'c_cov',"
            "  fx_txt_cover_cover = 'tc_cov', fx_normal_uncover = 'n_unc', fx_txt_normal_uncover = 'tn_unc',"
            "  fx_cover_uncover = 'c_unc', fx_txt_cover_uncover = 'tc_unc' }"
            "  for k, v in pairs(extra or {}) do b[k] = v end return b end "
            "function part(name, x, y) return { name, { x = x, y = y, hscale = 1, vscale = 1,"
            "  color = { 255, 255, 255, 255 } } } end "
            "GUI = {}");
        InitTextures();
        InitCursors();
        PushCursor("menu");  // as the game does first, so a cover's pop has one to return to
        Gui::SetButtonCovered(false);
    }

    void TearDown() override {
        SceneRegistry::Instance().Clear();
        ResetFontsForTests();
        Run("TEXTURES = nil; IMAGES = nil; FONTS = nil; NODES = nil; FX = nil; CURSOR = nil; GUI = nil;"
            "button = nil; part = nil");
        EngineTest::TearDown();
    }

    void Run(const std::string& lua) { ASSERT_EQ(Lua::GetEngineState()->DoString(lua), 0) << lua; }

    // One frame as the game runs it: input refreshed, the element's mouse
    // step, then its tree updated and composed.
    void Frame(const NodePtr& element, const MouseFrame& m) {
        fake->SetMousePos(m.x, m.y);
        for (int key : {HGEK_LBUTTON, HGEK_RBUTTON, HGEK_MBUTTON}) fake->SetKeyDown(key, key == m.held);
        fake->StepFrame();
        std::static_pointer_cast<Gui::Element>(element)->HandleMouse();
        element->Update(true);
        element->UpdateWorld(true);
    }
    void Frames(const NodePtr& element, const std::vector<MouseFrame>& script) {
        for (const MouseFrame& m : script) Frame(element, m);
    }
    // Settles the mouse on (x, y), presses the left button and lets it go.
    void Click(const NodePtr& element, float x, float y) {
        Frames(element, {{x, y, 0}, {x, y, 0}, {x, y, HGEK_LBUTTON}, {x, y, 0}});
    }

    // GUI[name] as class T, its world composed as the registry does in the
    // frame a screen opens.
    template <class T>
    std::shared_ptr<T> Make(const std::string& name) {
        Gui::ElementPtr element = GuiFactory::Instance().CreateElement(name);
        std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(element);
        EXPECT_TRUE(typed) << name;
        if (typed) typed->UpdateWorld(true);
        return typed;
    }

    // A node's alpha as a 0..255 value.
    static int Alpha(const NodePtr& node) { return static_cast<int>(std::lround(node->GetLocal().color.a * 255)); }
};

}  // namespace gui_testing
