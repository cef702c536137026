/*
 * Creates the border nodes and the frame rate text, keeps them in file-level variables and draws
 * them on request. The draw functions skip empty pointers, so calling them before LoadBorderNodes
 * draws nothing. RenderFrameRate also stores the rate it read, and LastFrameRate returns that
 * stored number.
 */
#include "game/shell/border_nodes.h"

#include <boost/format.hpp>

#include "engine/tern_core.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_text_node.h"

namespace game {

using namespace tern_engine;

namespace {

struct BorderNodes {
    NodePtr left_source, right_source;  // as made from their descriptors
    NodePtr left, right;                // their copies, the ones drawn
    NodePtr upper, lower;
};

BorderNodes g_borders;
std::shared_ptr<TextNode> g_fps_text;
NodePtr g_fps_node;
int g_fps = 0;

void Draw(const NodePtr& node) {
    if (node) UpdateAndRenderNode(node);
}

}  // namespace

void LoadBorderNodes() {
    NodeFactory& factory = NodeFactory::Instance();
    g_borders.left_source = factory.CreateNode("wide_border_stone2_l");
    g_borders.right_source = factory.CreateNode("wide_border_stone2_r");
    g_borders.left = g_borders.left_source->CloneTree(true);
    g_borders.right = g_borders.right_source->CloneTree(true);
    g_borders.upper = factory.CreateNode("wide_upborder_black_u");
    g_borders.lower = factory.CreateNode("wide_upborder_black_d");
    g_fps_text = CreateTextNode("nt_global_fps");
    // The same text node under the base pointer type, which is what drawing and GetFrameRateNode
    // take.
    g_fps_node = g_fps_text;
}

void RenderBorderNodes() {
    Draw(g_borders.left);
    Draw(g_borders.right);
    Draw(g_borders.upper);
    Draw(g_borders.lower);
}

void RenderFrameRate() {
    HGE* hge = GetHge();
    // Without an engine interface the last stored rate stays, 0 at first. It is stored even when
    // there is no text to draw.
    if (hge) g_fps = hge->Timer_GetFPS();
    if (!g_fps_text) return;
    g_fps_text->SetText((boost::format("%1%") % g_fps).str());
    UpdateAndRenderNode(g_fps_node);
}

int LastFrameRate() { return g_fps; }
const NodePtr& GetFrameRateNode() { return g_fps_node; }

}  // namespace game
