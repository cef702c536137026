// The hidden-object game of "med" levels. For now only the hero of the
// running scene.
#pragma once

#include <string>

namespace game {

class HiddenObjectGameModule {
public:
    std::string hero_name;  // the hero the scene opens when won
};

extern HiddenObjectGameModule HiddenObjectGame;

}  // namespace game
