/*
 * Gives the trophy book's popup two empty steps: building and rendering do nothing.
 */
#include "game/screens/trophy_book.h"

namespace game {

void TrophyBookModule::BuildPopup() {}
void TrophyBookModule::RenderPopup() {}

}  // namespace game
