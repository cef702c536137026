// The buildings manager: the 36 buildings of the city in the order of
// different_builds (m_builds.lua), which is also the layout of the profile's
// per-building arrays, so that order never changes once profiles exist. The
// only way into the buildings: whole-set operations for the city scene and
// by-name queries for the map screen, the save points and the level flow.
#pragma once

#include <memory>
#include <string>

#include "engine/tern_math.h"
#include "game/city/city_building.h"

namespace game {

class CityBuildingsModule {
public:
    static constexpr int kMaxBuildings = 36;

    void Load();
    void ReloadAll();
    void RefreshAll();
    // From the last building to the first: where shapes overlap, the later
    // building takes the mouse.
    void Input();
    void UpdateEvents();
    void Render();
    void RenderCoverTexts();
    void ClearEventChances();
    bool IsAnyEventRunning() const;

    // True for any built building of that name.
    bool IsBuilt(const std::string& name) const;
    bool IsAppearing(const std::string& name) const;
    // 0 when no building has that name (the same as the first building);
    // a non-empty unknown name is logged as a warning.
    int FindIndex(const std::string& name) const;
    int GetNeedGold(const std::string& name, int k) const;
    int GetNeedGoldVariant3(const std::string& name) const { return GetNeedGold(name, 2); }
    void SetNeedGold(const std::string& name, int a, int b, int c);
    tern_engine::hgeVector GetShopPos(const std::string& name) const;
    void Appear(const std::string& name, int variant);
    void Restore(const std::string& name);
    void ShowDemo(const std::string& name, int variant);
    void EndDemo(const std::string& name);
    void SetEventChance(const std::string& name, int chance);
    void FireAutoEvent(const std::string& name);

    // The first building of that name, or null.
    CityBuilding* Find(const std::string& name);
    const CityBuilding* Find(const std::string& name) const;

    int count = 0;
};

extern CityBuildingsModule CityBuildings;
// Made by the first Load: with all their event slots the buildings take
// megabytes of fresh memory that nothing before the city needs. Every other
// use reads only the first `count` of them, none before a Load.
extern std::unique_ptr<CityBuilding[]> CityBuildingArray;

}  // namespace game
