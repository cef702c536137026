// The in-level interface's root. It loads the panels and the hover hints
// for the level's mode, begins the level (level-start window, or at once
// the start banner in castle levels), runs the start banner and the timed
// start, win and fail sequences, and hands the frame's input, update and
// render to its panels in fixed orders. It also answers whether the
// interface is quiet (nothing moves or counts, the board rests, no tip
// waits), on which the level's end waits. The win and fail sequences are
// in level_end.cpp.
//
// The interface folder shares its floor with the level folder (see
// a1_level.h).
#pragma once

#include <string>

#include "game/shell/countdown.h"
#include "game/shell/cover_node.h"
#include "game/shell/node_pool.h"

namespace game {

class LevelInterfaceModule {
public:
    static constexpr int kEffectsLayer = 100;

    // Before the tasks load: clears the flags, loads the panels and the
    // hints. A panel whose tables are missing logs one Error and stays
    // drawable.
    bool LoadLayout();
    void BeginLevel();
    void ShowStartBanner();
    void Input();
    void Update();
    void UpdateLevelEnd();
    void Render();
    void ShowPanels();
    void HidePanels();
    bool IsQuiet() const;
    bool IsFieldReady() const;
    void BeginWin();
    void BeginFail();
    // The level screen closes.
    void Clear();

    bool starting = false;
    bool winning = false;
    bool failing = false;
    bool lost = false;
    bool won = false;
    NodePool messages;
    KeyedNodePool effects;
    CoverNodeSet hints;
    int phase = 0;
    Countdown countdown;
    // The failure has begun in this level; it begins only once.
    bool fail_begun = false;
    // BeginLevel has run in this level.
    bool level_begun = false;

private:
    void DispatchInput();
    void StepLevelEnd();
    bool HintsShown() const;
    void StepStart();
    void StepFail();
    void StepWin();
    void WinMusic(int delay_ms);
};

extern LevelInterfaceModule LevelInterface;

// The tasks were completed by a debug chord in this level.
extern bool LevelCheated;

// The hover-hint list of the level's layout; empty when none is listed.
std::string HintListName();

// A close request: a level that is won is recorded as won at once (its
// prizes paid, the player saved), whatever stage of its win sequence it
// has reached; true when there was such a win.
bool KeepWonLevel();

// The prizes of a won level from the shown score, gold and time; see
// level_end.cpp. Fills the timer panel's result fields and the player's gold.
void PayOut();
// Points the level-start and level-failed windows at this level and this interface.
void FillLevelWindowLink();

}  // namespace game
