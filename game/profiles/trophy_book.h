// The trophy book: twelve trophies of three levels each. A level is reached
// when a counter of the player's profile reaches a threshold of the game
// data; the trophy then waits in a queue (kept in the player's file) until
// the trophy room awards it. Reaching a level of one of the eight board
// trophies during a level also shows a short popup over the board.
#pragma once

#include <functional>

#include "engine/tern_node.h"

namespace game {

// Kinds 0 to 11 are trophies; 12 to 17 have thresholds and nothing else.
const int kTrophyKindCount = 18;
const int kAwardableTrophyKinds = 12;
const int kPopupTrophyKinds = 8;

// The profile's level of a trophy kind 0..11, held to -1 (none) .. 2 (three
// stars): the screens index their three figures and stars by it.
int TrophyLevel(int kind);

class TrophyBookModule {
public:
    static constexpr int kMaxPending = 10;

    // At start-up, after the game scripts: empty queue, popup nodes, the
    // thresholds of a25_treasures (a missing list raises Lua::Error).
    void Load();
    // The popup's nodes; again at every board level's start.
    void BuildPopup();
    // A reporter's counter has grown: queues the kind when its next level
    // is reached (kinds 0 to 7 also show the popup).
    void Check(int kind);
    void ShowPopup(int kind);
    // Over the level, after everything else of it; readies the faces'
    // pictures, so that they stay on the device while the level runs.
    void RenderPopup();

    bool HasPending() const { return pending_count > 0; }
    // The oldest pending kind, -1 when none.
    int PopPending();
    void ClearPending() { pending_count = 0; }
    // The queue as read from a player's file: at most ten entries, only
    // kinds 0 to 11, each once.
    void RestorePending(const int* kinds, int count);
    // Fills progress_counter and progress_target for kinds 0 to 11.
    void GetProgress(int kind);

    int Threshold(int kind, int level) const { return thresholds[kind][level]; }
    bool IsPopupShown() const { return popup_shown; }
    const tern_engine::NodePtr& PopupFrame() const { return popup_frame; }

    // The current level's own counts for kinds 8 (no Zeus) and 9 (half
    // time), kept by the level statistics; 0 while unset.
    std::function<int()> level_no_zeus_count;
    std::function<int()> level_halftime_count;

    int pending[kMaxPending] = {};  // trophy kinds, oldest first
    int pending_count = 0;
    bool popup_shown = false;
    tern_engine::NodePtr popup_frame;
    tern_engine::NodePtr popup_faces[kAwardableTrophyKinds];
    tern_engine::NodePtr popup_content;
    int progress_counter = 0;
    int progress_target = 0;
    int thresholds[kTrophyKindCount][3] = {};

private:
    bool IsPending(int kind) const;
    int Counter(int kind, bool with_level) const;
};

extern TrophyBookModule TrophyBook;

}  // namespace game
