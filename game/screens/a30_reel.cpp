#include "game/screens/a30_reel.h"

#include "game/shell/screen_table.h"

namespace game {

bool PendingReelSet = false;
std::string PendingReelName;
std::string A30LastRequestedReel;

void A30_Start(const std::string& reel) {
    PendingReelSet = false;
    A30LastRequestedReel = reel;
}
void A30_Continue() {}
void A30_Close() { ScreenOff(30); }
void A30_Input() {}
void A30_Update() {}
void A30_Render() {}

}  // namespace game
