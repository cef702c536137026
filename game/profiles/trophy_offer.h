// Play offers a trophy kind to the trophy book each time one of the
// counters that kind compares has grown.
#pragma once

namespace game {

void OfferTrophy(int kind);

}  // namespace game
