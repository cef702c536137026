#include "game/city/map_buildings.h"

#include "game/profiles/player_profile.h"

namespace game {

std::string MapBuildingNames[kMapBuildingCount];

namespace {

int IndexOrMinus(const std::string& name) {
    if (name.empty()) return -1;
    for (int i = 0; i < kMapBuildingCount; ++i) {
        if (MapBuildingNames[i] == name) return i;
    }
    return -1;
}

}  // namespace

int FindBuildingIndex(const std::string& name) {
    const int i = IndexOrMinus(name);
    return i < 0 ? 0 : i;
}

bool IsBuildingBuilt(const std::string& name) {
    const int i = IndexOrMinus(name);
    return i >= 0 && CurrentProfile.is_map_build[i];
}

int GetBuildingNeedGold(const std::string& name, int k) {
    const int i = IndexOrMinus(name);
    if (i < 0 || k < 0 || k > 2) return 0;
    return CurrentProfile.build_need_res_gold[i][k];
}

}  // namespace game
