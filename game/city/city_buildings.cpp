/*
 * Passes calls on to the city's buildings, either to the whole set or to one found by name. Load
 * has to come first: it reads the list from the script, makes the array once and sets count, which
 * bounds the loops over buildings. By-name calls mostly go through Find, and an unknown name makes
 * them do nothing or return a neutral value. A building's place in the list is its place in the
 * array and in MapBuildingNames too.
 */
#include "game/city/city_buildings.h"

#include <boost/format.hpp>

#include "engine/tern_log.h"
#include "game/city/map_buildings.h"
#include "game/profiles/game_scripts.h"
#include "game/profiles/player_profile.h"

namespace game {

using namespace tern_engine;

CityBuildingsModule CityBuildings;
std::unique_ptr<CityBuilding[]> CityBuildingArray;

// The count drops to zero before the table is read, so with different_builds missing the other
// loops here do nothing and the array, perhaps still null, is not touched.
void CityBuildingsModule::Load() {
    count = 0;
    Lua::StackValue list = MapScripts[4].GetGlobal("different_builds");
    if (!list.IsTable()) {
        Log(LOG_ERROR, "city_buildings", __LINE__, "m_builds: different_builds is missing");
        return;
    }
    int n = list.Length();
    if (n > kMaxBuildings) {
        LogFormat(LOG_WARNING, "city_buildings", __LINE__,
                  boost::format("m_builds: different_builds has %1% names, only %2% are read") % n % kMaxBuildings);
        n = kMaxBuildings;
    }
    count = n;
    // Kept across loads: a second Load runs Init on the same objects, so pointers from Find stay
    // valid, though the building behind one may get another name.
    if (!CityBuildingArray) CityBuildingArray.reset(new CityBuilding[kMaxBuildings]);
    // Lua counts from 1, so entry i comes from i + 1. The loop runs to the maximum to blank names
    // left by a longer list: with 34 names, entries 34 and 35 become empty.
    for (int i = 0; i < kMaxBuildings; ++i) MapBuildingNames[i] = i < n ? list.GetIndex(i + 1).ToString() : "";
    for (int i = 0; i < count; ++i) CityBuildingArray[i].Init(MapBuildingNames[i], i);
}

void CityBuildingsModule::ReloadAll() {
    for (int i = 0; i < count; ++i) CityBuildingArray[i].Load();
}

void CityBuildingsModule::RefreshAll() {
    for (int i = 0; i < count; ++i) CityBuildingArray[i].RefreshLook();
}

void CityBuildingsModule::Input() {
    for (int i = count - 1; i >= 0; --i) CityBuildingArray[i].Input();
}

void CityBuildingsModule::UpdateEvents() {
    for (int i = 0; i < count; ++i) CityBuildingArray[i].UpdateEvents();
}

void CityBuildingsModule::Render() {
    for (int i = 0; i < count; ++i) CityBuildingArray[i].Render();
}

void CityBuildingsModule::RenderCoverTexts() {
    for (int i = 0; i < count; ++i) CityBuildingArray[i].RenderCoverText();
}

void CityBuildingsModule::ClearEventChances() {
    for (int i = 0; i < count; ++i) CityBuildingArray[i].ClearEventChances();
}

bool CityBuildingsModule::IsAnyEventRunning() const {
    for (int i = 0; i < count; ++i) {
        if (CityBuildingArray[i].CountClickEvents() > 0) return true;
    }
    return false;
}

CityBuilding* CityBuildingsModule::Find(const std::string& name) {
    for (int i = 0; i < count; ++i) {
        if (CityBuildingArray[i].name == name) return &CityBuildingArray[i];
    }
    return nullptr;
}

const CityBuilding* CityBuildingsModule::Find(const std::string& name) const {
    for (int i = 0; i < count; ++i) {
        if (CityBuildingArray[i].name == name) return &CityBuildingArray[i];
    }
    return nullptr;
}

// Find would stop at the first of two buildings sharing a name; this loop goes on, so an unbuilt
// first and a built second still give true.
bool CityBuildingsModule::IsBuilt(const std::string& name) const {
    for (int i = 0; i < count; ++i) {
        if (CityBuildingArray[i].name == name && CityBuildingArray[i].built) return true;
    }
    return false;
}

bool CityBuildingsModule::IsAppearing(const std::string& name) const {
    const CityBuilding* b = Find(name);
    return b && b->IsAppearing();
}

int CityBuildingsModule::FindIndex(const std::string& name) const {
    const CityBuilding* b = Find(name);
    if (b) return b->index;
    if (!name.empty())
        LogFormat(LOG_WARNING, "city_buildings", __LINE__, boost::format("no building named [%1%]") % name);
    return 0;
}

// Zero is returned for an unknown name and for k outside 0 to 2, so a caller cannot tell these
// from a stored zero.
int CityBuildingsModule::GetNeedGold(const std::string& name, int k) const {
    const CityBuilding* b = Find(name);
    return (b && k >= 0 && k <= 2) ? b->need_gold[k] : 0;
}

void CityBuildingsModule::SetNeedGold(const std::string& name, int a, int b, int c) {
    CityBuilding* building = Find(name);
    if (!building) return;
    const int values[3] = {a, b, c};
    for (int k = 0; k < 3; ++k) {
        // The building and the profile each hold a copy, written together so that they agree. The
        // building's index picks the profile row.
        building->need_gold[k] = values[k];
        CurrentProfile.build_need_res_gold[building->index][k] = values[k];
    }
}

hgeVector CityBuildingsModule::GetShopPos(const std::string& name) const {
    const CityBuilding* b = Find(name);
    return b ? b->shop_pos : hgeVector(0, 0);
}

void CityBuildingsModule::Appear(const std::string& name, int variant) {
    if (CityBuilding* b = Find(name)) b->Appear(variant);
}

void CityBuildingsModule::Restore(const std::string& name) {
    if (CityBuilding* b = Find(name)) b->Restore();
}

void CityBuildingsModule::ShowDemo(const std::string& name, int variant) {
    if (CityBuilding* b = Find(name)) b->ShowDemo(variant);
}

void CityBuildingsModule::EndDemo(const std::string& name) {
    if (CityBuilding* b = Find(name)) b->EndDemo();
}

void CityBuildingsModule::SetEventChance(const std::string& name, int chance) {
    if (CityBuilding* b = Find(name)) b->SetEventChance(chance);
}

void CityBuildingsModule::FireAutoEvent(const std::string& name) {
    if (CityBuilding* b = Find(name)) b->Click(true);
}

}  // namespace game
