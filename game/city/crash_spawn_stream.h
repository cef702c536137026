// A timed spawner for the disaster scenes: one spawn at a random interval
// between two bounds, and in a disaster's outbreak ten speed-ups that bring
// the bounds down to where a raging disaster keeps them.
#pragma once

namespace game {

struct SpawnStream {
    static constexpr int kStopped = 1000000;

    int elapsed_ms = 0;
    int interval_ms = 0;
    int interval_min_ms = 0;
    int interval_max_ms = 0;  // exclusive
    int speedup_elapsed_ms = 0;
    int speedup_step_ms = 0;
    int speedup_decrement_ms = 0;
    int speedup_steps = 10;
    int speedups_done = 0;

    // From the start: nothing elapsed, no speed-up made, a first interval drawn.
    void Init(int min_ms, int max_ms, int step_ms, int decrement_ms);
    // One frame of dt ms; true when this frame spawns (at most once).
    bool Step(int dt);
    // No further spawn for the rest of a scene.
    void Stop() { interval_ms = kStopped; }
};

}  // namespace game
