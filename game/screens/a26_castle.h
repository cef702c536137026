// Screen::kCastle: the hero-mode castle. The parts of every upgrade the player
// has built stand over a sunset sky, layered through the shared draw queue; a
// new upgrade appears with its build effect, and a back button hands the input
// back to hero mode. Hero mode opens, animates and closes this screen.
#pragma once

#include <string>

#include "engine/tern_gui_button.h"
#include "engine/tern_node.h"
#include "game/profiles/player_profile.h"
#include "game/shell/countdown.h"

namespace game {

class DrawQueue;

const int kCastleMaxParts = 20;
const int kCastleMaxDeletes = 10;

// The castle table, one row per upgrade slot of the profile's castle_name.
extern int CastlePartCount[kCastleParts];
extern tern_engine::NodePtr CastlePartNodes[kCastleParts][kCastleMaxParts];
extern int CastlePartModes[kCastleParts][kCastleMaxParts];
extern std::string CastleDeleteNames[kCastleParts][kCastleMaxDeletes];
extern int CastleDeleteCount[kCastleParts];

// While set the view takes no input; hero mode owns it.
extern bool CastleViewLocked;
extern bool CastleBuilding;
extern int CastleBuildPhase;
extern Countdown CastleBuildCountdown;
extern bool CastleBackShown;

// The number of upgrade slots, a26_castle.max_upgrades kept within 0..50.
int CastleUpgradeSlots();

void A26_Open();
void A26_Close();
void A26_ShowCastle();
void A26_HideCastle(bool fast);
void A26_ShowBackButton();
void A26_HideBackButton();
// Builds the upgrade the profile has just counted: its parts appear, the
// upgrades it replaces go for good, and the build sequence starts.
void A26_ApplyUpgrade();
void A26_LoadParts(int slot, bool appear);
void A26_OnBack(tern_engine::Gui::Button*);
void A26_Input();
void A26_Update();
void A26_Render();
// A part by its draw mode: 0 at the bottom, 1 by its height, 2 on top,
// 1000 + k at layer k; any other mode is not drawn.
void PushCastlePart(DrawQueue& queue, const tern_engine::NodePtr& node, int mode);

}  // namespace game
