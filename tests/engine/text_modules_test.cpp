/*
 * Builds text animation modules from Lua tables and checks the letter transforms, parameters,
 * saved text and clones they yield. A table is stored in the global M and handed to
 * CreateTextModule, which picks the module by its name key. Update advances the module's clock,
 * and LetterTransform then gives a letter's offset and scale from that clock and the letter's
 * index. Most checks therefore need no text node and pass null to Update.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/tern_fx_modules.h"
#include "engine/tern_lua.h"
#include "engine/tern_text_modules.h"
#include "engine/tern_text_node.h"

using namespace tern_engine;

namespace {

const float kPi = 3.1415927f;

class TextModuleTest : public ::testing::Test {
protected:
    // Runs before each test, so registration has to bear being repeated; a registry keeps the
    // first creator of a name.
    void SetUp() override { RegisterFXModules(); }
    void TearDown() override { Lua::GetEngineState()->DoString("M = nil"); }

    // The text module a Lua table constructor describes.
    static ModulePtr Create(const std::string& table) {
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value. M keeps the table until the next call, which lets a test use it again.
        EXPECT_EQ(Lua::GetEngineState()->DoString("M = " + table), 0) << table;
        return CreateTextModule(Lua::GetEngineState()->GetGlobal("M"));
    }
    // Letter i's transform at time t of a fresh module.
    static NodeTransform At(const std::string& table, float t, int i) {
        // A fresh module starts at time 0, so a single Update by t makes t the absolute time. The
        // table must name a registered module, because an unknown name yields a null pointer.
        ModulePtr m = Create(table);
        m->Update(nullptr, t);
        return dynamic_cast<CFXTextModule&>(*m).LetterTransform(i);
    }
};

}  // namespace

TEST_F(TextModuleTest, NamesFindTheirModuleInTheTextRegistryOnly) {
    for (const char* name : {"move", "zoom", "wave"}) {
        ModulePtr m = Create(std::string("{ name = '") + name + "' }");
        ASSERT_TRUE(m) << name;
        EXPECT_EQ(m->GetName(), name);
        EXPECT_TRUE(dynamic_cast<CFXTextModule*>(m.get())) << name;
        EXPECT_FLOAT_EQ(m->GetTime(), 0);
        EXPECT_FALSE(m->IsFinished());
    }
    EXPECT_FALSE(Create("{ name = 'spin' }"));
    EXPECT_FALSE(Create("{ }"));
    // M still holds the empty table from the Create call above.
    EXPECT_FALSE(CreateMeshModule(Lua::GetEngineState()->GetGlobal("M")));
    Lua::GetEngineState()->DoString("M = { name = 'move' }");
    EXPECT_FALSE(CreateMeshModule(Lua::GetEngineState()->GetGlobal("M"))) << "text modules are not mesh modules";

    // A name registered twice keeps its first creator.
    ModuleRegistry registry;
    registry.Register("x", [] { return ModulePtr(std::make_shared<CFXTextZoomModule>()); });
    registry.Register("x", [] { return ModulePtr(std::make_shared<CFXTextWaveModule>()); });
    EXPECT_EQ(registry.Find("x")()->GetName(), "zoom");
    EXPECT_EQ(registry.Find("y"), nullptr);
}

// The distance divided by the velocity gives each letter's travel time, and letter i starts i *
// delay later. For the first table 300 / 200 is 1.5 s; at 1.5 s letter 1 has moved for 1.3 s, or
// 260 pixels, and stands at -40. With mode 1 letters leave their place instead: (30, -40) is 50
// pixels long, so at 0.25 s letter 1 has moved for 0.05 s, or 5 pixels, to (3, -4).
TEST_F(TextModuleTest, MoveSlidesLettersOneAfterAnother) {
    // The defaults: from 300 pixels above, 0.2 s apart, at 200 pixels per second.
    const std::string in = "{ name = 'move', dx = 0, dy = -300, delay = 0.2, velocity = 200 }";
    const std::string out = "{ name = 'move', dx = 30, dy = -40, mode = 1, delay = 0.2, velocity = 100 }";
    // A missing velocity key counts as no speed, not as the 200 of a default-constructed module.
    const std::string still = "{ name = 'move', dx = 0, dy = -300 }";  // no velocity: never starts
    struct Case {
        const std::string* table;
        float time;
        int letter;
        float x, y;
    } cases[] = {
        {&in, 0, 0, 0, -300},      {&in, 0.75f, 0, 0, -150}, {&in, 1.5f, 0, 0, 0},  {&in, 9, 0, 0, 0},
        {&in, 0.1f, 1, 0, -300},   {&in, 1.5f, 1, 0, -40},   {&in, 1.7f, 1, 0, 0},
        {&out, 0, 0, 0, 0},        {&out, 0.25f, 0, 15, -20}, {&out, 0.25f, 1, 3, -4}, {&out, 5, 1, 30, -40},
        {&still, 5, 0, 0, -300},
    };
    for (const Case& c : cases) {
        const NodeTransform t = At(*c.table, c.time, c.letter);
        SCOPED_TRACE(*c.table + " at " + std::to_string(c.time) + " letter " + std::to_string(c.letter));
        EXPECT_NEAR(t.x, c.x, 1e-3);
        EXPECT_NEAR(t.y, c.y, 1e-3);
        EXPECT_EQ(t.hscale, 1);
        EXPECT_EQ(t.angle, 0);
    }
}

// The scale is 1 + (scale - 1) * sin(elapsed * velocity), where elapsed leaves out the letter's
// delay, and it holds only for the first half wave. At the peak that is 1 + 2 * 1 = 3. The last
// case guards the stop: 6.5 s after its start the sine is positive again, and a repeating swell
// would show about 1.43 instead of 1.
TEST_F(TextModuleTest, ZoomSwellsEachLetterOnceAfterItsDelay) {
    const std::string zoom = "{ name = 'zoom', scale = 3, velocity = 1, delay = 0.5 }";
    struct Case {
        float time;
        int letter;
        float scale;
    } cases[] = {
        {0, 0, 1},
        {kPi / 2, 0, 3},  // the peak
        {kPi / 2, 1, std::sin(kPi / 2 - 0.5f) * 2 + 1},
        {0.5f, 1, 1},
        {0.5f + 3.1f, 1, std::sin(3.1f) * 2 + 1},
        {0.5f + kPi, 1, 1},  // back to its size from here on
        {7, 1, 1},
    };
    for (const Case& c : cases) {
        const NodeTransform t = At(zoom, c.time, c.letter);
        EXPECT_NEAR(t.hscale, c.scale, 1e-5) << "at " << c.time << " letter " << c.letter;
        EXPECT_EQ(t.vscale, t.hscale);
        EXPECT_EQ(t.y, 0);
    }
    // Without a scale the letter shrinks to nothing and back.
    EXPECT_NEAR(At("{ name = 'zoom', velocity = 1 }", kPi / 2, 0).hscale, 0, 1e-6);
}

TEST_F(TextModuleTest, WaveBobsLettersWithAPhasePerLetter) {
    const std::string wave = "{ name = 'wave', amplitude = 10, frequency = 2, velocity = 0.5 }";
    EXPECT_NEAR(At(wave, 0, 0).y, 0, 1e-5);
    EXPECT_NEAR(At(wave, 0.25f, 0).y, 10 * std::sin(0.5f), 1e-4);
    // Time contributes 0.25 * 2 = 0.5 to the angle, and with these parameters letter 1 runs 1
    // radian ahead of letter 0, giving 1.5.
    EXPECT_NEAR(At(wave, 0.25f, 1).y, 10 * std::sin(1.5f), 1e-4);
    EXPECT_EQ(At(wave, 0.25f, 1).x, 0);
    EXPECT_EQ(At(wave, 0.25f, 1).hscale, 1);

    // With no letters the clock still runs.
    TextNode empty;
    ModulePtr m = Create(wave);
    m->Update(&empty, 0.5f);
    m->Update(&empty, 0.25f);
    EXPECT_FLOAT_EQ(m->GetTime(), 0.75f);
    m->ResetTime();
    EXPECT_FLOAT_EQ(m->GetTime(), 0);
}

// Parameter names differ from the Lua keys: delta_x here is dx in a table. Numbers read back with
// six decimals, while mode is a whole number and is checked on its own below.
TEST_F(TextModuleTest, ParametersReadAndWriteAsText) {
    struct Case {
        const char* name;
        std::vector<std::string> params;
    } cases[] = {
        {"move", {"delta_x", "delta_y", "velocity", "delay", "mode"}},
        {"zoom", {"scale", "delay", "velocity"}},
        {"wave", {"amplitude", "frequency", "velocity"}},
    };
    for (const Case& c : cases) {
        ModulePtr m = Create(std::string("{ name = '") + c.name + "' }");
        EXPECT_EQ(m->GetParamNames(), c.params) << c.name;
        for (const std::string& p : c.params) {
            if (p == "mode") continue;
            m->SetParam(p, "12.5");
            EXPECT_EQ(m->GetParam(p), "12.500000") << c.name << "." << p;
        }
        EXPECT_EQ(m->GetParam("dx"), "") << "Lua keys are not parameter names";
        // SetParam reports nothing for an unknown name, so unchanged saved text is the evidence
        // that no field was touched.
        const std::string before = m->SaveToLua();
        m->SetParam("dx", "3");
        EXPECT_EQ(m->SaveToLua(), before);
    }
    ModulePtr move = Create("{ name = 'move', mode = 2 }");
    EXPECT_EQ(move->GetParam("mode"), "2");
    // Text that is not a number leaves the old value in place, while leading white space is
    // accepted.
    move->SetParam("mode", "fast");
    EXPECT_EQ(move->GetParam("mode"), "2");
    move->SetParam("mode", " 7");
    EXPECT_EQ(move->GetParam("mode"), "7");
}

TEST_F(TextModuleTest, ModulesWriteThemselvesAsLuaTheyReadBack) {
    EXPECT_EQ(CFXTextMoveModule().SaveToLua(),
              "{ name = \"move\", dx = 0, dy = -300, mode = 0, delay = 0.2, velocity = 200 }");
    EXPECT_EQ(CFXTextZoomModule().SaveToLua(), "{ name = \"zoom\", scale = 3, velocity = 1, delay = 0.5 }");
    EXPECT_EQ(CFXTextWaveModule().SaveToLua(), "{ name = \"wave\", amplitude = 10, frequency = 5, velocity = 200 }");

    for (const char* table : {"{ name = 'move', dx = 12.345678, dy = -0.5, mode = 3, delay = 0.125, velocity = 1e7 }",
                              "{ name = 'zoom', scale = 1.75, velocity = 2.5, delay = 0.0001 }",
                              "{ name = 'wave', amplitude = -4, frequency = 0.333333333, velocity = 60 }"}) {
        ModulePtr m = Create(table);
        // Moves the clock away from 0 to show that the time is not part of the saved text.
        m->Update(nullptr, 1.5f);
        const std::string text = m->SaveToLua();
        ModulePtr again = Create(text);
        ASSERT_TRUE(again) << text;
        // The second text is compared with the first, not with the source table, since writing
        // rounds: 0.333333333 is already shortened in the first text, and from then on the text
        // must stay the same.
        EXPECT_EQ(again->SaveToLua(), text);
        EXPECT_FLOAT_EQ(again->GetTime(), 0);
    }
    EXPECT_EQ(Create("{ name = 'move', dx = 12.345678, mode = 3 }")->GetParam("delta_x"), "12.345678");
    // GetParam prints six decimals but the saved text holds six significant digits, so 12.345678
    // is written as 12.3457 and comes back as 12.345700.
    EXPECT_EQ(Create(Create("{ name = 'move', dx = 12.345678 }")->SaveToLua())->GetParam("delta_x"), "12.345700")
        << "six significant digits";
}

TEST_F(TextModuleTest, ClonesCopyEverythingAndRunOnTheirOwn) {
    ModulePtr m = Create("{ name = 'move', dx = 5, dy = 6, mode = 1, delay = 0.3, velocity = 7 }");
    m->Update(nullptr, 0.4f);
    ModulePtr copy = m->Clone();
    EXPECT_NE(copy, m);
    EXPECT_EQ(copy->SaveToLua(), m->SaveToLua());
    // A clone takes over the running clock, unlike a module read back from its saved text, which
    // starts at 0.
    EXPECT_FLOAT_EQ(copy->GetTime(), 0.4f);
    // Only the copy advances, to 1.4 s; the source staying at 0.4 s shows that the two share no
    // clock.
    copy->Update(nullptr, 1);
    EXPECT_FLOAT_EQ(m->GetTime(), 0.4f);
}
