/*
 * Loads the city map in small steps: each call does the work due at MapLoadingProgress, moves it
 * on and returns true.
 */
#include "game/profiles/map_loading.h"

#include "engine/tern_resource_manager.h"
#include "engine/tern_sound.h"
#include "game/city/city_map.h"
#include "game/city/save_points.h"
#include "game/profiles/player_profile.h"
#include "platform/os.h"

namespace game {

int MapLoadingProgress = 0;

bool StepMapLoading() {
    const int p = MapLoadingProgress;
    // From 110 on a call changes nothing and does not sleep.
    if (p >= 110) return true;
    switch (p) {
        case 0:
            MapLoadingProgress = 5;
            return true;
        case 30:
            tern_engine::LoadResourceGroup("0");
            MapLoadingProgress = 35;
            return true;
        case 50:
            tern_engine::LoadSoundGroup(0);
            MapLoadingProgress = 55;
            return true;
        case 70:
            CityMap.Load();
            ApplySavePoint("restored");
            MapLoadingProgress = 75;
            return true;
        case 100:
            MapLoadingProgress = 110;
            break;
        default:
            // Steps of 5 land exactly on 30, 50, 70 and 100, so no loading case is passed over.
            MapLoadingProgress = p + 5;
            break;
    }
    platform::SleepMs(10);
    return true;
}

}  // namespace game
