// Screen::kHiddenCredits: the hidden credits, opened by the main menu's three
// hidden places clicked in turn. A scroll with the credits, the build's date
// and time and one of eight pictures drawn in characters, drawn at random at
// each opening. While it is up the scenery view counts as covered and the city
// takes no clicks; Escape or its button rolls it up.
#pragma once

#include <string>

#include "engine/tern_node.h"

namespace game {

const int kHiddenPictures = 8;

void A47_Open();
void A47_Input();
void A47_Update();
void A47_Render();
void A47_CloseAnimation();

// "YYYY-MM-DD, HH:MM " and a smiley: when this program was built.
std::string A47BuildLine();
// "YYYY-MM-DD, HH:MM :-)" from the compiler's __DATE__ and __TIME__.
std::string FormatBuildLine(const std::string& date, const std::string& time);
// Picture 0 to 7, line by line, each line ending in a line feed.
const char* A47Picture(int i);

// For tests: the picture shown, -1 before the first opening.
int A47PictureShown();
bool A47Appearing();

}  // namespace game
