// The city's inhabitants and neighbours as the scene, the buildings and the
// save points reach them: the townsfolk, the guide, the disaster
// sequencer, the olive tree and the treasures, each with its own header.
#pragma once

#include <string>
#include <vector>

#include "game/city/city_crash.h"
#include "game/city/city_guide.h"
#include "game/city/city_men.h"
#include "game/city/city_olive.h"
#include "game/city/city_treasures.h"

namespace game {




// Kept for the screens that already call them.
void EdipOnEvent(const std::string& event, int value);
void OliveSetReady();
bool IsAnyCrashActive();

}  // namespace game
