// The front end's art: the start-up backdrop and logos, the town by day,
// marble windows with gold rims, bronze buttons in their normal, cover and
// pressed looks, the loading bar, the exit figure, trophy and mode emblems.
#pragma once

#include <string>

namespace assets {
bool WriteFrontArt(const std::string& game_dir);
}
