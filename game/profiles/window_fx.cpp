/*
 * Starts effects on window nodes and tells when they have finished.
 */
#include "game/profiles/window_fx.h"

#include "engine/tern_fx.h"
#include "engine/tern_lua.h"

namespace game {

using namespace tern_engine;

bool HasFxDescriptor(const std::string& fx) {
    Lua::StackValue table = Lua::GetEngineState()->GetGlobal("FX");
    return table.IsTable() && table.GetField(fx).IsTable();
}

void StartWindowFx(const NodePtr& node, const std::string& fx) {
    if (!node) return;
    node->StartFX(fx);
    if (!HasFxDescriptor(fx)) node->GetFX()->Stop();
}

// A null node counts as finished, in keeping with StartWindowFx, which does nothing for one.
bool WindowFxDone(const NodePtr& node) { return !node || !node->GetFX() || node->GetFX()->IsFinished(); }

}  // namespace game
