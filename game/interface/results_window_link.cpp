/*
 * Defines the link to the results window and the payout flag.
 */
#include "game/interface/results_window_link.h"

namespace game {

ResultsWindowLink ResultsWindow;
bool ResultsReady = false;

}  // namespace game
