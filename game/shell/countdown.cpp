/*
 * Counts frame milliseconds up to a duration and keeps running out apart from being stopped or
 * never started.
 */
#include "game/shell/countdown.h"

#include "engine/tern_core.h"
#include "game/shell/random_geometry.h"

namespace game {

void Countdown::Reset() { *this = Countdown(); }

void Countdown::Start(int duration) {
    finished = false;
    elapsed_ms = 0;
    running = true;
    duration_ms = duration;
}

void Countdown::StartRandom(int a, int b) { Start(RandomInRange(a, b)); }

void Countdown::Restart() {
    running = true;
    finished = false;
    elapsed_ms = 0;
}

void Countdown::Finish() {
    running = false;
    finished = true;
    elapsed_ms = duration_ms;
}

void Countdown::JumpToEnd() { elapsed_ms = duration_ms; }

bool Countdown::Update() {
    if (!running) return true;
    elapsed_ms += tern_engine::GetFrameDeltaMs();
    // Reaching the duration is not enough: with 100 ms, a total of 100 still runs and 101
    // finishes.
    if (elapsed_ms <= duration_ms) return false;
    running = false;
    finished = true;
    return true;
}

}  // namespace game
