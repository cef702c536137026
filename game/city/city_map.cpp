#include "game/city/city_map.h"

#include "game/shell/screen_table.h"

namespace game {

CityMapModule CityMap;

void CityMapModule::Open() { ScreenOn(29); }
void CityMapModule::Close() { ScreenOff(29); }
void CityMapModule::Restart() {}
void CityMapModule::Input() {}
void CityMapModule::Update() {}
void CityMapModule::Render() {}

}  // namespace game
