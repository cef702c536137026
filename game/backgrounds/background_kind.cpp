/*
 * Gives the background kinds their common steps: naming the scenario table, making nodes into
 * handles and drawing them. StartBuild has to run before ScenarioValue, which looks the table up
 * by the stored name on each call.
 */
#include "game/backgrounds/background_kind.h"

#include <boost/format.hpp>

#include "engine/tern_log.h"
#include "engine/tern_node_factory.h"

namespace game {

std::vector<std::string>* BackgroundDrawTrace = nullptr;

void BackgroundKind::StartBuild(int scenario) {
    scenario_ = scenario;
    // Scenario 2 gives the table name scenario_2.
    scenario_table_ = (boost::format("scenario_%1%") % scenario).str();
}

tern_engine::Lua::StackValue BackgroundKind::ScenarioValue() const {
    return BackgroundScript.GetGlobal(scenario_table_);
}

int CountWithin(int count, int most, const char* what) {
    // With most at 8, a count of 12 is logged and gives 8, while -3 gives 0 without a log line.
    if (count > most) {
        tern_engine::LogFormat(tern_engine::LOG_WARNING, "background_kind", __LINE__,
                               boost::format("%1% %2% is above %3%; the first %3% are used") % what % count % most);
        return most;
    }
    return count < 0 ? 0 : count;
}

void CreateSceneNode(SceneNode& handle, const std::string& name) {
    handle.name = name;
    handle.node = tern_engine::NodeFactory::Instance().CreateNode(name);
}

void CreateSceneSeries(SceneNode* handles, int count, const std::string& base) {
    for (int i = 0; i < count; ++i) CreateSceneNode(handles[i], (boost::format("%1%_%2%") % base % (i + 1)).str());
}

void DrawSceneNode(const SceneNode& handle) {
    // Tested before the trace, so the trace lists only nodes that are drawn.
    if (!handle.node) return;
    if (BackgroundDrawTrace) BackgroundDrawTrace->push_back(handle.name);
    tern_engine::UpdateAndRenderNode(handle.node);
}

void DrawSceneNodes(const SceneNode* handles, int count) {
    for (int i = 0; i < count; ++i) DrawSceneNode(handles[i]);
}

}  // namespace game
