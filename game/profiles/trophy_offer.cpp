/*
 * Hands the kind to TrophyBook.Check, which decides whether to queue it.
 */
#include "game/profiles/trophy_offer.h"

#include "game/profiles/trophy_book.h"

namespace game {

void OfferTrophy(int kind) { TrophyBook.Check(kind); }

}  // namespace game
