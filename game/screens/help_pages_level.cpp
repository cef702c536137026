/*
 * Accepts a level name and does nothing with it.
 */
#include "game/screens/help_pages_level.h"

namespace game {

void A44_OpenPagesForLevel(const std::string& level_name) { (void)level_name; }

}  // namespace game
