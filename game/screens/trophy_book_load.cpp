/*
 * Passes the start-up call on to one method of the shared trophy book.
 */
#include "game/screens/trophy_book_load.h"

#include "game/screens/trophy_book.h"

namespace game {

void LoadTrophyBook() { TrophyBook.ClearPending(); }

}  // namespace game
