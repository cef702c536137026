// The trophy book: thresholds, the queue and its popup, progress, and the
// queue read back from a player's file.
#include <gtest/gtest.h>

#include "tests/game/front_fixture.h"

using namespace game;

namespace {

class TrophyBookTest : public testing_support::FrontTest {
protected:
    // Load comes after the base SetUp, which provides the script with the lists. A trophy level of
    // -1 means none is held; 0 to 2 index the three thresholds.
    void SetUp() override {
        FrontTest::SetUp();
        // Every list is { 10, 50, 100 } in the fixture's game script.
        TrophyBook.Load();
        CurrentProfile.trophy.fill(-1);
    }
};

TEST_F(TrophyBookTest, CheckQueuesTheNextLevelOnce) {
    struct Case {
        const char* what;
        int kind;
        int level;    // held before
        int counter;  // the kind's total
        bool queued;
        bool popup;
    };
    // The threshold compared is the one after the level held: with -1 it is 10, with 0 it is 50,
    // with 1 it is 100. A total of 60 at level -1 passes two of them but queues the kind once.
    const Case cases[] = {
        {"below the first threshold", 0, -1, 9, false, false},
        {"at the first threshold", 0, -1, 10, true, true},
        {"past two thresholds: once, for the next level", 1, -1, 60, true, true},
        {"level 0 needs the second threshold", 2, 0, 49, false, false},
        {"level 1 reached the third", 3, 1, 100, true, true},
        {"the top level is never queued again", 4, 2, 100000, false, false},
        {"kinds 8 to 11 have no popup", 10, -1, 10, true, false},
        {"kinds 12 to 17 are never queued", 14, -1, 100000, false, false},
        {"unknown kinds neither", 40, -1, 100000, false, false},
    };
    for (const Case& c : cases) {
        // The book is shared by all cases, so the queue and the popup of the previous case are
        // cleared first; otherwise its popup could pass for this one's.
        TrophyBook.ClearPending();
        TrophyBook.BuildPopup();
        TrophyBook.popup_shown = false;
        CurrentProfile = PlayerProfile();
        CurrentProfile.trophy.fill(-1);
        // The table also has kinds that own no level, such as 40, which must not be used as an
        // index.
        if (c.kind < kAwardableTrophyKinds) CurrentProfile.trophy[c.kind] = c.level;
        // Six totals get the same value, so a case needs one counter and need not name the total
        // its kind reads.
        CurrentProfile.stat_monoliths = CurrentProfile.stat_gems = CurrentProfile.stat_tiles = c.counter;
        CurrentProfile.stat_phoenix = CurrentProfile.stat_coins = CurrentProfile.stat_mtreasure = c.counter;
        TrophyBook.Check(c.kind);
        EXPECT_EQ(TrophyBook.HasPending(), c.queued) << c.what;
        EXPECT_EQ(TrophyBook.IsPopupShown(), c.popup) << c.what;
        TrophyBook.Check(c.kind);
        EXPECT_EQ(TrophyBook.pending_count, c.queued ? 1 : 0) << c.what << ": no kind is queued twice";
    }
}

TEST_F(TrophyBookTest, LevelCountsJoinTheTotalsOfKindsEightAndNine) {
    // One short of the first threshold: 9 alone queues nothing, and the 1 from the hook makes 10.
    CurrentProfile.stat_level_halftime = 9;
    TrophyBook.Check(9);
    EXPECT_FALSE(TrophyBook.HasPending());
    TrophyBook.level_halftime_count = [] { return 1; };
    TrophyBook.Check(9);
    EXPECT_TRUE(TrophyBook.HasPending()) << "the level being won counts";
    TrophyBook.GetProgress(9);
    EXPECT_EQ(TrophyBook.progress_counter, 9) << "progress shows the profile total alone";
    // The book outlives this test, so a hook left in place could add to the totals of later tests.
    TrophyBook.level_halftime_count = nullptr;
}

TEST_F(TrophyBookTest, FullQueueDropsTheReport) {
    // Fills all ten places directly, without going through Check and its thresholds.
    for (int kind = 0; kind < 10; ++kind) TrophyBook.pending[TrophyBook.pending_count++] = kind;
    CurrentProfile.stat_mtreasure = 100;
    TrophyBook.Check(10);
    EXPECT_EQ(TrophyBook.pending_count, 10);
    EXPECT_EQ(TrophyBook.PopPending(), 0) << "oldest first";
    EXPECT_EQ(TrophyBook.PopPending(), 1);
    // Two pops left eight entries. The total of 100 still meets the threshold, so a dropped report
    // is not lost: a later Check finds it due again and appends it.
    TrophyBook.Check(10);
    EXPECT_EQ(TrophyBook.pending[TrophyBook.pending_count - 1], 10) << "the next report tries again";
    while (TrophyBook.HasPending()) TrophyBook.PopPending();
    // Popping an empty queue returns -1, which is no valid kind, and must not take the count below
    // zero.
    EXPECT_EQ(TrophyBook.PopPending(), -1);
    EXPECT_EQ(TrophyBook.pending_count, 0);
}

TEST_F(TrophyBookTest, ProgressTargetsTheNextLevel) {
    // The target is the threshold after the level held, so level 0 aims at 50. The top level has
    // no next one and keeps the last, 100.
    const int levels[] = {-1, 0, 1, 2};
    const int targets[] = {10, 50, 100, 100};
    CurrentProfile.stat_chips = 33;
    for (int i = 0; i < 4; ++i) {
        CurrentProfile.trophy[5] = levels[i];
        TrophyBook.GetProgress(5);
        EXPECT_EQ(TrophyBook.progress_counter, 33);
        EXPECT_EQ(TrophyBook.progress_target, targets[i]) << levels[i];
    }
}

TEST_F(TrophyBookTest, QueueFromAFileIsBounded) {
    struct Case {
        std::vector<int> kinds;
        std::vector<int> kept;
    };
    // Repeated kinds and kinds outside the range that can be queued are skipped without ending the
    // read, so 4 survives after -1, 12 and 99. Twelve valid kinds are cut to the first ten, the
    // queue's size.
    const Case cases[] = {
        {{3, 3, 5}, {3, 5}},
        {{-1, 12, 99, 4}, {4}},
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        // Restoring replaces the queue rather than adding to it; each case would otherwise still
        // hold the kinds of the one before.
        TrophyBook.RestorePending(c.kinds.data(), static_cast<int>(c.kinds.size()));
        EXPECT_EQ(std::vector<int>(TrophyBook.pending, TrophyBook.pending + TrophyBook.pending_count), c.kept);
    }
    // With a negative count the null pointer must not be read, and the queue ends up empty.
    TrophyBook.RestorePending(nullptr, -5);
    EXPECT_EQ(TrophyBook.pending_count, 0);
}

TEST_F(TrophyBookTest, PopupEndsWithItsEffect) {
    CurrentProfile.stat_gems = 10;
    TrophyBook.Check(1);
    ASSERT_TRUE(TrophyBook.IsPopupShown());
    EXPECT_EQ(TrophyBook.PopupFrame()->GetChildCount(), 1) << "the face of the kind";
    // The popup has 20 frames of 20 ms, 0.4 seconds, to end. The limit makes a popup that never
    // ends fail the check below instead of hanging the test.
    for (int i = 0; i < 20 && TrophyBook.IsPopupShown(); ++i) {
        fake->frame_delta = 0.02f;
        fake->StepFrame();
        TrophyBook.RenderPopup();
    }
    EXPECT_FALSE(TrophyBook.IsPopupShown());
    // The face goes when the popup ends, so it cannot pile up under the next one.
    EXPECT_EQ(TrophyBook.PopupFrame()->GetChildCount(), 0);
}

}  // namespace
