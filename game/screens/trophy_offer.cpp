#include "game/screens/trophy_offer.h"

#include "game/screens/trophy_book.h"

namespace game {

void OfferTrophy(int kind) { TrophyBook.Check(kind); }

}  // namespace game
