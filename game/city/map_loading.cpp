#include "game/city/map_loading.h"

#include "engine/tern_later_descriptors.h"
#include "game/city/save_points.h"
#include "game/profiles/player_profile.h"

namespace game {

int MapLoadingProgress = 0;


bool StepMapLoading() {
    SavePointSeam& seam = CurrentSavePointSeam();
    const int p = MapLoadingProgress;
    switch (p) {
        case 0:
            MapLoadingProgress = 5;
            return true;
        case 30:
            seam.LoadResourceGroup("0");
            MapLoadingProgress = 35;
            return true;
        case 50:
            seam.LoadSoundGroup(0);
            MapLoadingProgress = 55;
            return true;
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
            // the steps before 30, whose resource group needs them.
            if (p < 30) {
                const int steps_left = (30 - p) / 5;
                const int left = tern_engine::LaterDescriptorsLeft();
                tern_engine::LoadLaterDescriptors((left + steps_left - 1) / steps_left);
            }
            MapLoadingProgress = p + 5;
            break;
    }
    seam.Sleep(10);
    return true;
}

}  // namespace game
