#include "game/minigames/picture_game.h"

#include "game/shell/screen_table.h"

namespace game {

PictureGameModule PictureGame;
bool MiniGameCovered = false;

void PictureGameModule::Open(const std::string& variant) { ScreenOn(32); }
void PictureGameModule::Close() { ScreenOff(32); }
void PictureGameModule::Input() {}
void PictureGameModule::Update() {}
void PictureGameModule::Render() {}

}  // namespace game
