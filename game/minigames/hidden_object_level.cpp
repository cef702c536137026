#include "game/minigames/hidden_object_game.h"

namespace game {

void HiddenObjectGameModule::Load() {}
void HiddenObjectGameModule::Input() {}
void HiddenObjectGameModule::Update() {}
void HiddenObjectGameModule::Render() {}
void HiddenObjectGameModule::Leave() {}

}  // namespace game
