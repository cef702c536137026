#include "game/profiles/save_point_name.h"

#include "game/profiles/player_profile.h"

namespace game {

std::string MakeSavePointName() { return CurrentProfile.save_point; }

}  // namespace game
