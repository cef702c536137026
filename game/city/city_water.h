// The bottom layer of the city: the river, six groups of dark and light
// patches surfacing on it, and the sea above them. Loaded once with the
// city; drawn first in every frame. Its effects advance while drawn.
#pragma once

#include "engine/tern_node.h"
#include "game/backgrounds/surfacing_group.h"

namespace game {

class CityWaterModule {
public:
    static constexpr int kGroups = 6;
    // The m_common table each group reads; groups 1 and 2, and 3 and 4,
    // share a table and surface independently.
    static const char* const kGroupTables[kGroups];

    void Load();
    void Render();

    tern_engine::NodePtr top_node, river_node, sea_node;
    SurfacingGroup effects[kGroups];
};

extern CityWaterModule CityWater;

}  // namespace game
