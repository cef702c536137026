// The in-level interface's root: it loads the layout for the level's mode,
// starts and ends the level, and hands the frame to its panels. For now it
// has no panels of its own to show: the level starts at once, and once the
// required tasks are done (or a puzzle has no moves) and the board rests,
// the level is won (or failed), the board vanishes and the level screen
// reopens on the level the player's progress points to.
#pragma once

#include "game/shell/node_pool.h"

namespace game {

class LevelInterfaceModule {
public:
    static constexpr int kEffectsLayer = 100;

    // Before the board opens: clears the level's flags and figures.
    void LoadLayout();
    // The level's start: the board appears and play begins.
    void BeginLevel();
    void Input();
    void Update();
    void Render();
    void UpdateLevelEnd();
    void BeginFail();
    // The level screen closes.
    void Clear();

    // Effects drawn above the board (hero flights, explosions).
    KeyedNodePool effects;

    enum EndPhase { kPlaying, kBoardVanishing, kRestartAsked };
    EndPhase end_phase = kPlaying;
    bool level_begun = false;
};

extern LevelInterfaceModule LevelInterface;

// The tasks were completed by a debug chord in this level.
extern bool LevelCheated;

}  // namespace game
