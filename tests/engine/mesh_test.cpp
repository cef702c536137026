/*
 * Loads distortion meshes from inline Lua descriptors and checks the grid, the drawn quads and the
 * modules that bend the grid. A descriptor gives image, rows, columns and an optional algorithm; a
 * module's Update moves its clock on and rewrites the mesh's vertices, and Render turns them into
 * quads through the node's world transform and colour. Textures, images and registered types are
 * global state, so SetUp prepares them before a mesh is loaded and TearDown clears the tables.
 * Vertex calls take the column first, then the row.
 */
#include <gtest/gtest.h>

#include <stb/stb_image_write.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/tern_fx_modules.h"
#include "engine/tern_lua.h"
#include "engine/tern_mesh_modules.h"
#include "engine/tern_mesh_node.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_resource_manager.h"
#include "engine/tern_texture.h"
#include "tests/support/engine_fixture.h"

using namespace tern_engine;

namespace {

const float kPi = 3.1415927f;

class MeshTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ResetResourceManagerForTests();
        AttachFake();
        // A descriptor's algorithm is found by name and its node type by number, so both
        // registrations come before the first Load.
        RegisterMeshModules(GetMeshModuleRegistry());
        NodeFactory::Instance().Register(kDistortionMeshNodeType, CreateDistortionMeshNode);
        // A 200 x 100 picture; its surface may be larger.
        std::vector<unsigned char> rgba(200 * 100 * 4, 255);
        ASSERT_TRUE(stbi_write_png((scratch + "/pic.png").c_str(), 200, 100, 4, rgba.data(), 200 * 4));
        // part leaves out blend_mode and is a 100 x 50 cut at (20, 10) of the picture, which lets
        // the tests tell defaults and texture offsets from those of the full picture.
        ASSERT_EQ(Lua::GetEngineState()->DoString(
                      "TEXTURES = { pic = { file = '" + scratch + "/pic.png' } }"
                      "IMAGES = { pic = { tex = 'pic', hot_spot = { 0, 0 }, texture_bounded = true, blend_mode = 3 },"
                      "           part = { tex = 'pic', hot_spot = { 0, 0 }, x = 20, y = 10, w = 100, h = 50 } }"),
                  0);
        InitTextures();
    }
    void TearDown() override {
        ResetResourceManagerForTests();
        Lua::GetEngineState()->DoString("TEXTURES = nil; IMAGES = nil; NODES = nil");
        EngineTest::TearDown();
    }

    // A mesh node from an inline NODES-style descriptor.
    std::shared_ptr<DistortionMeshNode> Load(const std::string& keys, float x = 0, float y = 0) {
        const std::string d = "MESH_UNDER_TEST = { type = 5; " + keys + "; node_data = { x = " + std::to_string(x) +
                              ", y = " + std::to_string(y) + ", hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }";
        EXPECT_EQ(Lua::GetEngineState()->DoString(d), 0) << d;
        NodePtr node = NodeFactory::Instance().LoadNode(Lua::GetEngineState()->GetGlobal("MESH_UNDER_TEST"));
        return std::dynamic_pointer_cast<DistortionMeshNode>(node);
    }

    std::vector<hgeQuad> Draw(const NodePtr& node) {
        fake->quads.clear();
        node->UpdateWorld(true);
        node->Render(true);
        return fake->quads;
    }

    ModulePtr Module(const std::string& table) {
        EXPECT_EQ(Lua::GetEngineState()->DoString("MODULE_UNDER_TEST = " + table), 0) << table;
        // Gives null for a name that is not a mesh module, which the callers test for.
        return CreateMeshModule(Lua::GetEngineState()->GetGlobal("MODULE_UNDER_TEST"));
    }

    // Largest distance of a handled vertex from its undistorted place.
    static float MaxShift(const DistortionMeshNode& mesh) {
        float worst = 0;
        for (int r = 0; r < mesh.GetRows(); ++r) {
            for (int c = 0; c < mesh.GetColumns(); ++c) {
                const hgeVertex& v = mesh.GetVertex(c, r);
                // Column c, row r rests at (c x cell width, r x cell height) in the mesh's own
                // coordinates, before the world transform.
                worst = std::max(worst, std::hypot(v.x - c * mesh.GetCellWidth(), v.y - r * mesh.GetCellHeight()));
            }
        }
        return worst;
    }
};

TEST_F(MeshTest, GridSizeGivesCellsAndQuads) {
    struct Case {
        int rows, columns;
        // Cells divide the 200 x 100 picture by one less than the vertex counts: 3 rows and 5
        // columns give 200 / 4 by 100 / 2, so 50 x 50, and 2 x 4 = 8 quads.
        float cell_w, cell_h;
        size_t quads;
    } cases[] = {
        {2, 2, 200, 100, 1},
        {3, 5, 50, 50, 8},
        {5, 3, 100, 25, 8},
        {1, 5, 100, 100, 0},  // fewer than 2: an empty grid that draws nothing
        {4, 0, 100, 100, 0},
        {-3, -7, 100, 100, 0},
        {100000, 100000, 100, 100, 0},  // refused, not allocated
    };
    for (const Case& c : cases) {
        auto mesh = Load("image = 'pic'; rows = " + std::to_string(c.rows) + "; columns = " + std::to_string(c.columns));
        ASSERT_TRUE(mesh);
        EXPECT_FLOAT_EQ(mesh->GetCellWidth(), c.cell_w) << c.rows << " x " << c.columns;
        EXPECT_FLOAT_EQ(mesh->GetCellHeight(), c.cell_h) << c.rows << " x " << c.columns;
        EXPECT_EQ(Draw(mesh).size(), c.quads) << c.rows << " x " << c.columns;
        // Whatever the grid, edits stay inside it.
        mesh->SetVertexOffset(-1, 0, 5, 5, 0);
        // Rows run from 0 to rows - 1, so c.rows is the first index past the end.
        mesh->SetVertexOffset(0, c.rows, 5, 5, 0);
        mesh->SetVertexColor(c.columns, 0, ColorRGBA(1, 0, 0, 1));
        mesh->SetVertexColor(0, -1, ColorRGBA(1, 0, 0, 1));
    }
    EXPECT_EQ(CountLogLines("mesh grid 100000 x 100000 is too large"), 1);
}

TEST_F(MeshTest, ATwoByTwoMeshIsTheImageRectangle) {
    auto mesh = Load("image = 'part'; rows = 2; columns = 2", 30, 40);
    const std::vector<hgeQuad> quads = Draw(mesh);
    ASSERT_EQ(quads.size(), 1u);
    const hgeQuad& q = quads[0];
    const TextureRef tex = GetTexture("pic");
    ASSERT_TRUE(tex && tex->IsLoaded());
    // Texture coordinates are fractions of the surface, which may be larger than the picture, so
    // they are multiplied by its size to get texels.
    const float sw = static_cast<float>(tex->GetSurfaceWidth()), sh = static_cast<float>(tex->GetSurfaceHeight());
    // Position x and y, then texel x and y, clockwise from the top left: the node's place (30, 40)
    // plus 100 x 50, and the cut from (20, 10) to (120, 60).
    const float expect[4][4] = {{30, 40, 20, 10}, {130, 40, 120, 10}, {130, 90, 120, 60}, {30, 90, 20, 60}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(q.v[i].x, expect[i][0]) << i;
        EXPECT_FLOAT_EQ(q.v[i].y, expect[i][1]) << i;
        EXPECT_FLOAT_EQ(q.v[i].tx * sw, expect[i][2]) << i;
        EXPECT_FLOAT_EQ(q.v[i].ty * sh, expect[i][3]) << i;
        EXPECT_EQ(q.v[i].col, 0xFFFFFFFFu);
    }
    EXPECT_EQ(q.tex, tex->GetHandle());
    EXPECT_EQ(q.blend, 0) << "the sprite's blend mode (missing: 0)";
    EXPECT_EQ(Load("image = 'pic'; rows = 2; columns = 2")->GetBlendMode(), 3);
}

TEST_F(MeshTest, WorldTransformTurnsScalesAndTintsTheMesh) {
    auto mesh = Load("image = 'pic'; rows = 2; columns = 2", 10, 20);
    // Column 1, row 1 is the bottom right corner, drawn as v[2].
    mesh->SetVertexColor(1, 1, ColorRGBA(1, 0.5f, 0, 1));
    NodeTransform t = mesh->GetLocal();
    t.angle = kPi / 2;
    t.hscale = 2;
    t.color.a = 0.5f;
    mesh->SetNodeData(t);
    const hgeQuad q = Draw(mesh).at(0);
    // Turned a quarter about the node's origin, the image's top-left corner.
    EXPECT_NEAR(q.v[0].x, 10, 1e-3);
    EXPECT_NEAR(q.v[0].y, 20, 1e-3);
    EXPECT_NEAR(q.v[1].x, 10, 1e-3);
    // The top right corner (200, 0) becomes (400, 0) by hscale and (0, 400) by the quarter turn,
    // then moves by the node's (10, 20).
    EXPECT_NEAR(q.v[1].y, 20 + 400, 1e-3) << "width 200, doubled";
    // The bottom left corner (0, 100) is not stretched, as vscale is 1, and turns to (-100, 0).
    EXPECT_NEAR(q.v[3].x, 10 - 100, 1e-3);
    EXPECT_EQ(q.v[0].col, 0x7FFFFFFFu) << "half alpha";
    // In ARGB order the node's alpha 0.5 gives 127 = 0x7F, and the vertex's green 0.5 gives the
    // same; its blue 0 stays 0.
    EXPECT_EQ(q.v[2].col, 0x7FFF7F00u) << "tints included";

    auto bare = std::make_shared<DistortionMeshNode>();
    bare->SetGrid(3, 3);
    EXPECT_TRUE(Draw(bare).empty()) << "no picture: nothing, not a white grid";
    auto lost = Load("image = 'nowhere'; rows = 3; columns = 3");
    EXPECT_TRUE(Draw(lost).empty());
    EXPECT_EQ(CountLogLines("mesh image [nowhere] not found"), 1);
}

TEST_F(MeshTest, VertexOffsetModes) {
    auto mesh = Load("image = 'pic'; rows = 3; columns = 5");
    // Mode 0 adds to the resting place: 50 x 50 cells put column 1, row 2 at (50, 100), so (3, 4)
    // gives (53, 104).
    mesh->SetVertexOffset(1, 2, 3, 4, 0);
    EXPECT_FLOAT_EQ(mesh->GetVertex(1, 2).x, 53);
    EXPECT_FLOAT_EQ(mesh->GetVertex(1, 2).y, 104);
    mesh->SetVertexOffset(4, 0, 0, 0, 1);
    EXPECT_FLOAT_EQ(mesh->GetVertex(4, 0).x, 100) << "mode 1: the mesh centre";
    EXPECT_FLOAT_EQ(mesh->GetVertex(4, 0).y, 50);
    mesh->SetVertexOffset(0, 0, 7, 8, 2);
    EXPECT_FLOAT_EQ(mesh->GetVertex(0, 0).x, 7);
    EXPECT_FLOAT_EQ(mesh->GetVertex(0, 0).y, 8);
    mesh->SetGrid(3, 5);
    EXPECT_FLOAT_EQ(mesh->GetVertex(0, 0).x, 0) << "a new grid forgets the offsets";
}

TEST_F(MeshTest, EnvelopeFadesInAndOut) {
    CFXMeshTwistModule m;
    m.amplitude = 10;
    m.fade_in_time = 2;
    m.fade_out_start = 3;
    m.fade_out_time = 1;
    const float times[] = {0, 1, 2, 2.5f, 3.5f, 4, 9};
    // The amplitude is scaled by the fades: 10 x 1 / 2 = 5 at 1 s, full from 2 s, then 10 x (4 -
    // 3.5) / 1 = 5 at 3.5 s, and 0 once the fade-out ends at 4 s.
    const float expected[] = {0, 5, 10, 10, 5, 0, 0};
    float t = 0;
    for (size_t i = 0; i < 7; ++i) {
        // With no mesh Update still moves the clock, and it takes the time passed, not the time
        // reached.
        m.Update(nullptr, times[i] - t);
        t = times[i];
        EXPECT_NEAR(m.Envelope(), expected[i], 1e-4) << "time " << t;
    }
    m.ResetTime();
    EXPECT_EQ(m.Envelope(), 0) << "the fade-in starts again";
}

TEST_F(MeshTest, ModulesShapeOnlyTheVerticesInsideTheirBorder) {
    auto mesh = Load("image = 'pic'; rows = 5; columns = 5; algorithm = { name = 'wave', amplitude = 10, frequency = 5,"
                     " velocity = 100, darkness = 0.5, border = 1 }");
    ASSERT_TRUE(mesh->GetModule());
    mesh->GetModule()->Update(mesh.get(), 0.2f);
    int moved = 0, shaded = 0;
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 5; ++c) {
            const hgeVertex& v = mesh->GetVertex(c, r);
            // border = 1 leaves out the outer ring, so 3 x 3 = 9 of the 25 vertices are handled.
            const bool inner = r > 0 && r < 4 && c > 0 && c < 4;
            // Compared exactly: a vertex outside the border must not be touched at all, not just
            // moved by little.
            const bool at_rest = v.x == c * 50.0f && v.y == r * 25.0f;
            moved += !at_rest;
            shaded += v.col != 0xFFFFFFFFu;
            if (!inner) {
                EXPECT_TRUE(at_rest && v.col == 0xFFFFFFFFu) << c << ", " << r;
            }
        }
    }
    // Eight of nine leaves room for one vertex that happens to be where its wave is zero.
    EXPECT_GE(moved, 8);
    EXPECT_GE(shaded, 8);

    // A negative border handles every vertex and reaches nothing outside.
    auto all = Load("image = 'pic'; rows = 3; columns = 3; algorithm = { name = 'flag', amplitude = 10,"
                    " frequency = 2, velocity = 50, border = -4 }");
    all->GetModule()->Update(all.get(), 0.3f);
    EXPECT_NE(all->GetVertex(0, 0).x, 0);
}

TEST_F(MeshTest, TwistAtTimeZeroAndRectOnTheDiagonalsLeaveVerticesInPlace) {
    auto twist = Load("image = 'pic'; rows = 6; columns = 6; algorithm = { name = 'twist', amplitude = 2,"
                      " frequency = 5, twist = 0.01 }");
    twist->GetModule()->Update(twist.get(), 0);
    EXPECT_LT(MaxShift(*twist), 1e-3f) << "sin(frequency x 0) = 0: the identity";
    twist->GetModule()->Update(twist.get(), 0.1f);
    EXPECT_GT(MaxShift(*twist), 1);
    // The clock adds up to pi / 5, where sin(5 x pi / 5) = sin(pi) = 0. The tolerance is wider
    // than at time 0 because pi is not exact in a float.
    twist->GetModule()->Update(twist.get(), kPi / 5 - 0.1f);
    EXPECT_LT(MaxShift(*twist), 1e-2f) << "again at sin = 0";

    // On a square index grid the diagonals run through the corners.
    auto rect = Load("image = 'pic'; rows = 5; columns = 5; algorithm = { name = 'rect', amplitude = 0.4,"
                     " frequency = 7 }");
    rect->GetModule()->Update(rect.get(), 0.05f);
    for (int i = 0; i < 5; ++i) {
        const hgeVertex& a = rect->GetVertex(i, i);
        const hgeVertex& b = rect->GetVertex(4 - i, i);
        EXPECT_NEAR(a.x, i * 50.0f, 1e-3);
        EXPECT_NEAR(a.y, i * 25.0f, 1e-3);
        EXPECT_NEAR(b.x, (4 - i) * 50.0f, 1e-3);
        EXPECT_NEAR(b.y, i * 25.0f, 1e-3);
    }
    // Column 2, row 0 is the middle of the top edge and rests at y 0.
    EXPECT_GT(std::fabs(rect->GetVertex(2, 0).y - 0), 1) << "the middle lines move most";
}

TEST_F(MeshTest, FadedOutModulesRestEverythingWhite) {
    for (const char* name : {"wave", "flag"}) {
        auto mesh = Load(std::string("image = 'pic'; rows = 4; columns = 4; algorithm = { name = '") + name +
                         "', amplitude = 10, frequency = 3, velocity = 0, darkness = 0.4, border = 0,"
                         " fade_out_start = 3, fade_out_time = 1 }");
        mesh->GetModule()->Update(mesh.get(), 1);
        EXPECT_GT(MaxShift(*mesh), 0.1f) << name << ": velocity 0 still moves, without dividing by it";
        // The clock stands at 1 + 3.5 = 4.5 s, past the end of the fade-out at 3 + 1 = 4 s. The
        // module must still write the vertices then, or they would keep their last bend.
        mesh->GetModule()->Update(mesh.get(), 3.5f);
        EXPECT_EQ(MaxShift(*mesh), 0) << name;
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 4; ++c) EXPECT_EQ(mesh->GetVertex(c, r).col, 0xFFFFFFFFu) << name;
        }
    }
}

TEST_F(MeshTest, ParametersConvertUnitsAndSavedTextsReadBack) {
    CFXMeshFlagModule flag;
    EXPECT_EQ(flag.GetParamNames(),
              (std::vector<std::string>{"amplitude", "frequency", "velocity", "dark_coef", "border", "angle",
                                        "fade_in_time", "fade_out_start", "fade_out_time"}));
    // The parameter is text in milliseconds while the field is in seconds: 500 is stored as 0.5
    // and read back as 500.
    flag.SetParam("fade_in_time", "500");
    EXPECT_FLOAT_EQ(flag.fade_in_time, 0.5f);
    EXPECT_EQ(flag.GetParam("fade_in_time"), "500.000000");
    // Text that is no number leaves the old value.
    flag.SetParam("fade_in_time", "soon");
    EXPECT_FLOAT_EQ(flag.fade_in_time, 0.5f);
    // Degrees as a parameter, radians in the field and in the saved Lua, where 90 appears as
    // 1.5708.
    flag.SetParam("angle", "90");
    EXPECT_FLOAT_EQ(flag.angle, kPi / 2);
    EXPECT_EQ(flag.GetParam("angle"), "90");
    flag.SetParam("border", "2");
    flag.SetParam("dark_coef", "0.3");
    // The saved keys are those the descriptors use, which can differ from the parameter names:
    // dark_coef is saved as darkness.
    EXPECT_EQ(flag.SaveToLua(),
              "{ name = \"flag\", amplitude = 10, frequency = 5, velocity = 200, darkness = 0.3, border = 2,"
              " angle = 1.5708, fade_in_time = 0.5, fade_out_start = -1, fade_out_time = -1 }");

    // -1 is the default of the fade times and means no fade.
    EXPECT_EQ(CFXMeshWaveModule().SaveToLua(),
              "{ name = \"wave\", amplitude = 10, frequency = 5, velocity = 100, darkness = 0.1, border = 1,"
              " fade_in_time = -1, fade_out_start = -1, fade_out_time = -1 }");
    EXPECT_EQ(CFXMeshTwistModule().GetParamNames()[2], "twist_coef");

    const char* const tables[] = {
        "{ name = 'wave', amplitude = 3, frequency = 2, velocity = 50, darkness = 0.25, border = 2, fade_in_time = 1 }",
        "{ name = 'rect', amplitude = 0.5, frequency = 4, border = 1, fade_out_start = 2, fade_out_time = 0.5 }",
        "{ name = 'twist', amplitude = 1.5, frequency = 3, twist = 0.004, border = 0 }",
        "{ name = 'flag', amplitude = 8, frequency = 6, velocity = 120, darkness = 0.2, border = 0, angle = 0.75 }",
    };
    for (const char* table : tables) {
        const ModulePtr m = Module(table);
        ASSERT_TRUE(m) << table;
        const std::string saved = m->SaveToLua();
        const ModulePtr back = Module(saved);
        ASSERT_TRUE(back) << saved;
        // Saved text is compared with saved text, since saving also writes the keys that the table
        // leaves out.
        EXPECT_EQ(back->SaveToLua(), saved);
        EXPECT_EQ(back->GetName(), m->GetName());
    }
    EXPECT_FALSE(Module("{ name = 'ripple' }"));
    EXPECT_FALSE(Module("{ name = 'move' }")) << "a text module is no mesh module";
}

TEST_F(MeshTest, AnUnknownAlgorithmDrawsTheImageFlatAndClonesCarryTheModule) {
    auto flat = Load("image = 'pic'; rows = 3; columns = 3; algorithm = { name = 'ripple' }");
    EXPECT_FALSE(flat->GetModule());
    EXPECT_EQ(Draw(flat).size(), 4u);

    auto mesh = Load("image = 'pic'; rows = 4; columns = 4; algorithm = { name = 'twist', amplitude = 2,"
                     " frequency = 1, twist = 0.01 }");
    // The delta is set before the step, so that the node's Update then sees half a second.
    fake->frame_delta = 0.5f;
    fake->StepFrame();
    mesh->Update(true);
    auto clone = std::dynamic_pointer_cast<DistortionMeshNode>(mesh->CloneTree(true));
    ASSERT_TRUE(clone && clone->GetModule());
    // A shared module would have its clock moved by both meshes.
    EXPECT_NE(clone->GetModule(), mesh->GetModule());
    EXPECT_FLOAT_EQ(clone->GetModule()->GetTime(), 0.5f) << "the clock goes on from the source's";
    // The bent vertices come along too, so the clone has its shape before its own first Update.
    EXPECT_EQ(clone->GetVertex(3, 3).x, mesh->GetVertex(3, 3).x);
    EXPECT_EQ(Draw(clone).size(), 9u);
}

}  // namespace
