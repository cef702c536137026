// A millisecond timer advanced by the frame time: the game's usual way to wait.
#pragma once

namespace game {

struct Countdown {
    bool running = false;
    int elapsed_ms = 0;
    int duration_ms = 0;
    bool finished = false;  // set only when it ran out or was finished

    void Reset();
    void Start(int duration);
    // Starts with a duration from a up to but not including b.
    void StartRandom(int a, int b);
    // Starts again with the same duration.
    void Restart();
    void Finish();
    // Moves to the end without stopping: the next update finishes it.
    void JumpToEnd();
    // Adds the frame's milliseconds. True once it has run past its duration,
    // and on every update while it is not running.
    bool Update();
};

}  // namespace game
