// The per-frame handlers of every screen, and the fixed orders in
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

// The screen's handlers. Tests may put their own in and restore the table
// afterwards (SaveScreenHandlers, RestoreScreenHandlers).
ScreenHandlerSet& HandlersOf(Screen screen);
std::vector<ScreenHandlerSet> SaveScreenHandlers();
void RestoreScreenHandlers(const std::vector<ScreenHandlerSet>& saved);

// Screens that take the input alone while their input flag is set, first
// match first.
extern const std::vector<Screen> kExclusiveInputScreens;
extern const std::vector<Screen> kInputOrder;
extern const std::vector<Screen> kUpdateOrder;
// Back to front.
extern const std::vector<Screen> kRenderOrder;

}  // namespace game
