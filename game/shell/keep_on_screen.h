// Hover hints and labels follow the mouse; near an edge of the screen they
// are moved in, as little as it takes, so that they stay whole on it.
#pragma once

namespace game {

// The margin kept between such a thing and the screen's edge.
const float kScreenMargin = 4;

// Where to put the origin of something that reaches from `at + low` to
// `at + high` along one axis of a screen `size` long: `at` itself when it
// fits, else the nearest place that leaves the margin on both sides (the low
// side first when it cannot fit at all).
float KeepOnScreen(float at, float low, float high, float size);

}  // namespace game
