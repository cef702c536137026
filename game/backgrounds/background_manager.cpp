#include "game/backgrounds/background_manager.h"

namespace game {

BackgroundManager LevelBackground;

// For now a background only remembers what was asked for; nothing is drawn.
void BackgroundManager::Load(const std::string& kind, int scenario) {
    Unload();
    kind_ = kind;
    scenario_ = scenario;
    loaded_ = true;
}

void BackgroundManager::Unload() {
    loaded_ = false;
}

void BackgroundManager::Input() {}
void BackgroundManager::Update() {}
void BackgroundManager::Render() {}

}  // namespace game
