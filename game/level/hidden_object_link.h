// A "med" level plays the hidden-object game, which lies above the level:
// the top floor fills these slots before main.
#pragma once

namespace game {

struct HiddenObjectLink {
    void (*load)() = nullptr;
    void (*input)() = nullptr;
    void (*update)() = nullptr;
    void (*render)() = nullptr;
    void (*leave)() = nullptr;
};

extern HiddenObjectLink HiddenObjectLevel;

}  // namespace game
