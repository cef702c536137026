#include "game/city/save_points.h"

namespace game {

void ApplySavePoint(const std::string& name) {}

}  // namespace game
