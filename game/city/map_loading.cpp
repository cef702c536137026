#include "game/city/map_loading.h"

#include "engine/tern_later_descriptors.h"
#include "engine/tern_time_budget.h"
#include "game/city/city_map.h"
#include "game/city/save_points.h"
#include "game/profiles/player_profile.h"

namespace game {

int MapLoadingProgress = 0;

namespace {

// The step whose share of the later descriptor files is running, and the
// files it leaves to the steps after it.
int g_share_step = -1;
int g_left_after_share = 0;

// Runs files of the step's share, one after another, until the share is
// done or the frame's time for them is spent; true when the share is done.
// The shares split the files evenly over the steps left, but the files
// differ tenfold in what they take: all of a share in one frame held the
// bar for some 45 ms.
bool RunLaterDescriptorShare(int step) {
    if (g_share_step != step) {
        const int steps_left = (30 - step) / 5;
        const int left = tern_engine::LaterDescriptorsLeft();
        g_share_step = step;
        g_left_after_share = left - (left + steps_left - 1) / steps_left;
    }
    const tern_engine::TimeBudget budget(kLoadingMsAFrame);
    while (tern_engine::LaterDescriptorsLeft() > g_left_after_share) {
        tern_engine::LoadLaterDescriptors(1);
        if (budget.Spent()) break;
    }
    return tern_engine::LaterDescriptorsLeft() <= g_left_after_share;
}

}  // namespace

bool StepMapLoading() {
    SavePointSeam& seam = CurrentSavePointSeam();
    const int p = MapLoadingProgress;
    switch (p) {
        case 0:
            g_share_step = -1;
            MapLoadingProgress = 5;
            return true;
        // A group's load may take several calls: the cold disk's reads of
        // the sounds alone held a frame for 40 ms.
        case 30:
            if (seam.LoadResourceGroupWithin("0", kLoadingMsAFrame)) MapLoadingProgress = 35;
            return true;
        case 50:
            if (seam.LoadSoundGroupWithin(0, kLoadingMsAFrame)) MapLoadingProgress = 55;
            return true;
        case 60:
            // The city's pictures are read a step ahead of the city (both in
            // one frame held it for over 30 ms); the step keeps its pause.
            if (!seam.LoadResourceGroupWithin(kCityGroup, kLoadingMsAFrame)) return true;
            MapLoadingProgress = 65;
            break;
        case 70:
            seam.LoadCity();
            ApplySavePoint(CurrentProfile.save_point);
            MapLoadingProgress = 75;
            return true;
        case 100:
            MapLoadingProgress = 110;
            break;
        default:
            if (p < 5 || p > 95 || p % 5 != 0) return true;
            // The descriptors start-up left for later run in equal shares in
            // the steps before 30, whose resource group needs them; a share
            // that takes longer than a frame's time for it goes on in the
            // next frames, the bar waiting at its step without the pause.
            if (p < 30 && !RunLaterDescriptorShare(p)) return true;
            MapLoadingProgress = p + 5;
            break;
    }
    seam.Sleep(10);
    return true;
}

}  // namespace game
