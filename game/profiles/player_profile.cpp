/*
 * Holds the two shared progress records, adds to totals within range and checks picture names.
 */
#include "game/profiles/player_profile.h"

#include <climits>

namespace game {

PlayerProfile CurrentProfile;
PlayerProfile LevelStartProfile;

// The sum is made in long long, since int overflow is undefined: INT_MAX plus 1 stays INT_MAX.
void AddSaturated(int& total, int n) {
    const long long sum = static_cast<long long>(total) + n;
    if (sum > INT_MAX) {
        total = INT_MAX;
    } else if (sum < INT_MIN) {
        total = INT_MIN;
    } else {
        total = static_cast<int>(sum);
    }
}

std::string PictureName(int n) { return "p_crash_" + std::to_string(n); }

bool IsPictureName(const std::string& name) {
    for (int n = 1; n <= kPictureCount; ++n) {
        if (name == PictureName(n)) return true;
    }
    return false;
}

}  // namespace game
