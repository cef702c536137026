// A picture of a choice shows the choice: each variant button of every
// chapter's shop shows the look that variant builds on the map, not one of
// the others. Pictures are compared by their colours, as a player tells the
// looks apart (a red, a gold or a bronze roof).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "engine/tern_node_factory.h"
#include "game/profiles/player_profile.h"
#include "game/screens/a3_shop.h"
#include "tests/game/demo_game_fixture.h"

using namespace game;
using namespace tern_engine;

namespace {

class DemoShopIconsTest : public testing_support::DemoGameTest {
protected:
    // The share of each colour (8 levels a channel) among the opaque texels
    // of the largest picture a node draws.
    std::map<int, double> Colours(const std::string& node_name) {
        NodePtr node = NodeFactory::Instance().CreateNode(node_name);
        EXPECT_TRUE(node) << node_name;
        std::map<int, double> share;
        if (!node) return share;
        fake->Gfx_BeginScene(0);
        UpdateAndRenderNode(node);
        const hgeQuad* main = nullptr;
        float area = -1;
        for (const hgeQuad& q : fake->quads) {
            const float a = std::fabs((q.v[2].x - q.v[0].x) * (q.v[2].y - q.v[0].y));
            if (a > area) area = a, main = &q;
        }
        if (!main) return share;
        const uint32_t* pixels = fake->Texture_Lock(main->tex, true, 0, 0, 0, 0);
        const int w = fake->Texture_GetWidth(main->tex, false), h = fake->Texture_GetHeight(main->tex, false);
        double total = 0;
        for (int i = 0; pixels && i < w * h; ++i) {
            const uint32_t p = pixels[i];
            if ((p >> 24) < 250) continue;
            share[((p >> 21) & 7) << 6 | ((p >> 13) & 7) << 3 | ((p >> 5) & 7)] += 1;
            total += 1;
        }
        for (auto& entry : share) entry.second /= total;
        return share;
    }
    // What sets each of three pictures apart: its share of each colour
    // above the least the three have of it (the marble, frame and ground
    // they share tell nothing).
    static void KeepOwnColours(std::map<int, double> (&pictures)[kShopVariants]) {
        std::map<int, double> least = pictures[0];
        for (auto& [colour, part] : least) {
            for (const auto& other : pictures) {
                const auto it = other.find(colour);
                part = std::min(part, it == other.end() ? 0.0 : it->second);
            }
        }
        for (auto& picture : pictures) {
            for (auto& [colour, part] : picture) {
                const auto it = least.find(colour);
                if (it != least.end()) part -= it->second;
            }
        }
    }
    static double Alike(const std::map<int, double>& a, const std::map<int, double>& b) {
        double common = 0;
        for (const auto& [colour, part] : a) {
            const auto other = b.find(colour);
            if (other != b.end()) common += std::min(part, other->second);
        }
        return common;
    }
};

TEST_F(DemoShopIconsTest, EachVariantsButtonShowsTheLookItBuilds) {
    Lua::StackValue chapters = GameScript.GetGlobal("levels_levels");
    int buttons = 0;
    for (int c = 1; c < kChapterCount; ++c) {
        Lua::StackValue open = chapters["chapter_" + std::to_string(c)]["build_open"];
        for (int n = 1; n <= open.Length(); ++n) {
            const std::string short_name = open[n].ToString().substr(6);  // after "build_"
            std::map<int, double> looks[kShopVariants], icons[kShopVariants];
            for (int v = 0; v < kShopVariants; ++v) {
                looks[v] = Colours("m_b_" + short_name + "_b" + std::to_string(v + 1));
                icons[v] = Colours("a3_icon_" + short_name + "_v" + std::to_string(v + 1));
            }
            KeepOwnColours(looks);
            KeepOwnColours(icons);
            for (int v = 0; v < kShopVariants; ++v, ++buttons) {
                const std::string icon = "a3_icon_" + short_name + "_v" + std::to_string(v + 1);
                for (int other = 0; other < kShopVariants; ++other) {
                    if (other == v) continue;
                    EXPECT_GT(Alike(icons[v], looks[v]), Alike(icons[v], looks[other]))
                        << icon << " looks more like variant " << other + 1 << " than the variant " << v + 1
                        << " it builds";
                }
            }
        }
    }
    EXPECT_EQ(buttons, 3 * 4 * (kChapterCount - 1));
}

}  // namespace
