#include "game/backgrounds/stimf_background.h"

namespace game {

StimfBackground StimfScene;

}  // namespace game
