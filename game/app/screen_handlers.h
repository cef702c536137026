// The per-frame handlers of every numbered screen, and the fixed orders in
// which the dispatchers call them. The orders decide who sees input first,
// who updates after whom, and which screen is drawn over which.
#pragma once

#include <vector>

#include "game/shell/screen_table.h"

namespace game {

typedef void (*ScreenHandler)();

struct ScreenHandlerSet {
    ScreenHandler input = nullptr;
    ScreenHandler update = nullptr;
    ScreenHandler render = nullptr;
};

// By screen number; screens without a module have no handlers. Tests may
// put their own handlers in and restore the table afterwards.
extern ScreenHandlerSet ScreenHandlers[kScreenCount];

// Screens that take the input alone while their input flag is set, first
// match first.
extern const std::vector<int> kExclusiveInputScreens;
extern const std::vector<int> kInputOrder;
extern const std::vector<int> kUpdateOrder;
// Back to front.
extern const std::vector<int> kRenderOrder;

}  // namespace game
