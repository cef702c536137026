#include "game/profiles/player_profile.h"

namespace game {

PlayerProfile CurrentProfile;
PlayerProfile LevelStartProfile;

}  // namespace game
