/*
 * Creates the three faces as children of one frame and switches between them by visibility alone,
 * so no node is rebuilt.
 */
#include "game/screens/exit_figures.h"

#include "engine/tern_node_factory.h"

namespace game {

using namespace tern_engine;

void ExitFigures::Build(const NodePtr& frame) {
    NodeFactory& factory = NodeFactory::Instance();
    normal = factory.CreateNode("a10_zeus_normal");
    yes = factory.CreateNode("a10_zeus_yes");
    no = factory.CreateNode("a10_zeus_no");
    frame->AddChild(normal, false);
    frame->AddChild(yes, false);
    frame->AddChild(no, false);
    ShowOnly(0);
}

// A value outside 0 to 2 hides all three faces.
void ExitFigures::ShowOnly(int which) {
    if (normal) normal->SetVisible(which == 0);
    if (yes) yes->SetVisible(which == 1);
    if (no) no->SetVisible(which == 2);
}

}  // namespace game
