// When freed storage should go back to the system: readings of the
// allocator's free bytes, step by step.
#include "platform/render/freed_storage_watch.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace render {
namespace {

constexpr size_t kMB = size_t(1) << 20;
constexpr size_t kMark = FreedStorageWatch::kReadingsReturnAbove;
constexpr size_t kLetGoMark = FreedStorageWatch::kReturnAbove;

struct Step {
    bool returned;  // Returned(free) rather than ShouldReturn(free)
    size_t free;
    bool should_return;
};

TEST(FreedStorageWatch, ReturnsWhatWasFreedAndNotTakenAgain) {
    struct Case {
        const char* what;
        std::vector<Step> steps;
    };
    const std::vector<Case> cases = {
        {"the frames' churn stays below the mark",
         {{false, 40 * kMB, false}, {false, 40 * kMB + kMark, false}, {false, 41 * kMB, false}}},
        {"board play's churn: the free bytes of a few readings apart",
         {{false, 2 * kMB, false}, {false, 17 * kMB, false}, {false, 5 * kMB, false}, {false, 16 * kMB, false}}},
        {"a screen's worth freed",
         {{false, 40 * kMB, false}, {false, 40 * kMB + kMark + 1, true}}},
        {"counted from the lowest reading: allocated, then freed",
         {{false, 40 * kMB, false}, {false, 10 * kMB, false}, {false, 10 * kMB + kMark + 1, true}}},
        {"counted anew once returned: the holes stay free, and count no more",
         {{false, 40 * kMB, false},
          {false, 41 * kMB + kMark, true},
          {true, 41 * kMB + kMark, false},
          {false, 41 * kMB + 2 * kMark, false},
          {false, 41 * kMB + 2 * kMark + 1, true}}},
    };
    for (const Case& c : cases) {
        FreedStorageWatch watch;
        for (size_t i = 0; i < c.steps.size(); ++i) {
            const Step& s = c.steps[i];
            if (s.returned) {
                watch.Returned(s.free);
            } else {
                EXPECT_EQ(watch.ShouldReturn(s.free), s.should_return) << c.what << ", step " << i;
            }
        }
    }
}

// Pictures let go at a change of screen send the storage back at the end of
// that frame once they reach the mark, whatever the readings say; what went
// back counts no more.
TEST(FreedStorageWatch, ReturnsAtOnceWhenPicturesWorthTheMarkWent) {
    FreedStorageWatch watch;
    EXPECT_FALSE(watch.ShouldReturn(40 * kMB));
    watch.LetGo(kLetGoMark / 2);
    EXPECT_FALSE(watch.ShouldReturnNow()) << "half the mark";
    watch.LetGo(kLetGoMark / 2);
    EXPECT_TRUE(watch.ShouldReturnNow()) << "the mark, in two pictures";
    watch.Returned(40 * kMB);
    EXPECT_FALSE(watch.ShouldReturnNow()) << "counted anew once returned";
    EXPECT_FALSE(watch.ShouldReturn(40 * kMB));
}

}  // namespace
}  // namespace render
}  // namespace platform
