/*
 * Makes and draws the layers of water under the city. Load creates the three nodes and fills the
 * groups from the m_common script table. Render then draws from the bottom up, river, patches, sea
 * and top node, passing over a node that could not be made.
 */
#include "game/city/city_water.h"

#include <boost/format.hpp>

#include "engine/tern_log.h"
#include "engine/tern_node_factory.h"
#include "game/profiles/game_scripts.h"

namespace game {

using namespace tern_engine;

CityWaterModule CityWater;

const char* const CityWaterModule::kGroupTables[kGroups] = {
    "effects_river_vdark_1", "effects_river_vdark_1",  "effects_river_vdark_2",
    "effects_river_vdark_2", "effects_river_vlight_1", "effects_river_vlight_2",
};

void CityWaterModule::Load() {
    NodeFactory& factory = NodeFactory::Instance();
    top_node = factory.CreateNode("empty");
    river_node = factory.CreateNode("m_back_river_main");
    sea_node = factory.CreateNode("m_back_sea_main");
    Lua::StackValue common = GameScript.GetGlobal("m_common");
    for (int i = 0; i < kGroups; ++i) {
        // Without m_common the groups stay empty, while the river and sea made above still draw.
        if (!common.IsTable()) break;
        Lua::StackValue table = common.GetField(kGroupTables[i]);
        if (!table.IsTable()) continue;  // the group stays empty and draws nothing
        // The error is caught per group, so one faulty table does not keep the later groups from
        // loading.
        try {
            effects[i].Load(table);
        } catch (const Lua::Error&) {
            LogFormat(LOG_ERROR, "city_water", __LINE__, boost::format("%1%: %2%") % kGroupTables[i] % Lua::LastErrorContext());
        }
    }
}

void CityWaterModule::Render() {
    if (river_node) UpdateAndRenderNode(river_node);
    for (SurfacingGroup& group : effects) group.Render();
    if (sea_node) UpdateAndRenderNode(sea_node);
    if (top_node) UpdateAndRenderNode(top_node);
}

}  // namespace game
