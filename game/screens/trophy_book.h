// The trophy book's queue of trophies reached in play and not yet awarded.
// The player's progress file keeps the queue from one run to the next.
#pragma once

namespace game {

class TrophyBookModule {
public:
    static constexpr int kMaxPending = 10;

    bool HasPending() const { return pending_count > 0; }
    void ClearPending() { pending_count = 0; }
    // The in-level popup (trophy_popup.cpp); for now it has nothing to show.
    void BuildPopup();
    void RenderPopup();

    int pending[kMaxPending] = {};  // trophy kinds, oldest first
    int pending_count = 0;
};

extern TrophyBookModule TrophyBook;

}  // namespace game
