#include "game/screens/trophy_book.h"

namespace game {

TrophyBookModule TrophyBook;

}  // namespace game
