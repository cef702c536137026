// Screen::kTreasures: the trophy room. Twelve stands show the trophy book's
// trophies with three stars each; hovering a stand shows its description,
// counter, stars and progress bar. On opening the room awards the pending
// trophies one by one: the level rises, the new-trophy window opens, and when
// it closes the stand plays its show (figure, star, flash, sparks) while
// fireworks fly behind. The back button slides in after the last award and
// leaves by the way the room was entered, with that place's music.
#pragma once

#include <string>

#include "engine/tern_gui_button.h"
#include "game/shell/cover_node.h"

namespace game {

// Where the room was opened from: 0 main menu, 1 map, 2 new-hero window,
// 3 won level, 4 running level. It chooses the way back.
extern int TrophyRoomOrigin;
// The new-trophy window covers the room.
extern bool TrophyRoomLocked;
extern bool TrophyAwardRunning;
// 0 to 5; the new-trophy window's close moves it from 1 to 2.
extern int TrophyAwardStep;
extern CoverNodeSet TrophyRoomCovers;

const int kTrophyStands = 12;

void A25_Open(int origin);
void A25_Close();
void A25_Input();
void A25_Update();
void A25_Render();
void A25_OnBack(tern_engine::Gui::Button*);
void A25_Build();
void A25_BuildTrophyCovers();
void A25_AwardNextTrophy();
void A25_RenderStand(const std::string& name);
void A25_ReleaseResources();
void A25_BeginFireworks();
void A25_UpdateFireworks();
void A25_ShowBackButton();
void A25_HideBackButton();

// For tests: the kind being awarded (-1 before the first), the stand names,
// the fireworks in flight, and a stand's node by its part name ("stand",
// "e_1" .. "f_3" figures, "se_1" .. "sf_3" stars).
int A25AwardedKind();
const std::string& A25StandName(int stand);
int A25FireworksInFlight();
bool A25FireworksStarted();
tern_engine::NodePtr A25StandNode(int stand, const std::string& part);
tern_engine::NodePtr A25BackHolder();
// The hover window's bar fill width and numbers text of a stand.
float A25BarWidth(int stand);
std::string A25NumbersText(int stand);

}  // namespace game
