/*
 * Pushes a span back inside the screen, high side first, so the low side wins.
 */
#include "game/shell/keep_on_screen.h"

namespace game {

float KeepOnScreen(float at, float low, float high, float size) {
    if (at + high > size - kScreenMargin) at = size - kScreenMargin - high;
    if (at + low < kScreenMargin) at = kScreenMargin - low;
    return at;
}

}  // namespace game
