// Screen::kHeroGallery: the heroes gallery, one page per hero in a ring. An
// open hero shows its portrait, name and story; a hero not yet open its dark
// silhouette, a common title and a hint. Next and prev turn the page (the old
// page fades out while the new one comes in, and further turns wait the second
// that takes); back or Escape returns to the main menu.
#pragma once

#include <string>

namespace game {

void A19_Open();
void A19_Close();
void A19_Input();
void A19_Update();
void A19_Render();
void A19_OnNext();
void A19_OnPrev();

// For tests: the hero shown, whether a turn runs, and the picture names of
// the shown and the leaving page.
int A19Hero();
bool A19Turning();
const std::string& A19PictureName();
const std::string& A19LeavingPictureName();
const std::string& A19TextName();
const std::string& A19Title();

}  // namespace game
