// Whether the city map is in danger (it then plays its danger music).
#pragma once

namespace game {

extern bool MapDanger;

}  // namespace game
