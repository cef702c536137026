/*
 * Plain functions that pass each call on to the guide, the olive tree or the disasters.
 */
#include "game/city/city_neighbours.h"

namespace game {

void EdipOnEvent(const std::string& event, int value) { CityGuide.OnEvent(event, value); }
void OliveSetReady() { CityOlive.SetReady(); }
bool IsAnyCrashActive() { return CityCrash.IsAnyActive(); }

}  // namespace game
