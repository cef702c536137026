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

#include <algorithm>
#include <string>

#include "game/shell/countdown.h"
#include "game/shell/cover_node.h"
#include "game/shell/node_pool.h"

namespace game {

class LevelInterfaceModule {
public:
    static constexpr int kEffectsLayer = 100;

    // The panels and the hover hints, in the order they load.
    static constexpr int kLayoutParts = 6;

    // Before the tasks load: clears the flags, loads the panels and the
    // hints. A panel whose tables are missing logs one Error and stays
    // drawable. Parts built ahead for this very level are kept.
    bool LoadLayout();
    // While a screen change that opens a level covers the picture, one part
    // of that level's layout a call (no level being open, the panels are
    // free, and nothing shows them before it opens); false when none is
    // left to build. The level is the one chosen now, played timed or not
    // as the player plays; LoadLayout builds anew what it finds built for
    // another.
    bool LoadLayoutPartAhead();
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
    // What the panels read when they load: the level, its mode, timed play,
    // its place (a castle's, or the chapter and the count of levels played),
    // the player's longer time.
    struct LayoutKey {
        std::string level, mode;
        bool timed = false, castle = false;
        int place[4] = {};  // castle level, chapter, level_common, supertime
        bool operator==(const LayoutKey& o) const {
            return level == o.level && mode == o.mode && timed == o.timed && castle == o.castle &&
                   std::equal(place, place + 4, o.place);
        }
    };
    static LayoutKey KeyOf(bool timed);
    void LoadLayoutPart(int part);

    LayoutKey ahead_key_;
    int parts_ahead_ = 0;  // the first parts built ahead for ahead_key_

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
