// Least form: the trophy book's thresholds are not read yet, so no kind is
// reached in play.
#include "game/screens/trophy_offer.h"

namespace game {

void OfferTrophy(int kind) { (void)kind; }

}  // namespace game
