// The values of a player's progress file that the game uses as indexes,
// counts, levels or names, held to what the game and its loaded data allow.
// A player may edit the file, and it may come from another version of the
// game; a value out of range would crash a screen, end the game or stick.
// Each such value becomes the nearest sound one (or the new player's value
// where none is near), with one Warning naming the file, the key and both
// values; the caller then saves the file with the sound values.
#pragma once

#include <string>
#include <vector>

#include "game/profiles/game_options.h"
#include "game/profiles/player_profile.h"

namespace game {

class ProfileRanges {
public:
    explicit ProfileRanges(std::string file) : file_(std::move(file)) {}

    // The value, or the nearer bound when it lies outside low..high.
    int Bounded(const std::string& key, int value, int low, int high);
    // Replaces a value the caller found out of range.
    void Replace(const std::string& key, std::string& value, const std::string& sound);
    void Replace(const std::string& key, int& value, int sound);
    // An array entry that is left out.
    void Drop(const std::string& key, int value);

    // True once any value was replaced.
    bool Changed() const { return changed_; }

private:
    void Warn(const std::string& key, const std::string& from, const std::string& to);

    std::string file_;
    bool changed_ = false;
};

// The trophy queue as the file lists it: its count and its entries.
struct StoredTrophyQueue {
    int count = 0;
    std::vector<int> kinds;
};

// Holds every checked field of a loaded record, the player's options and
// the trophy queue in range. The queue comes back with at most ten
// entries, each a trophy kind 0..11, each once.
void KeepProfileInRange(PlayerProfile& profile, GameOptionsRecord& options, StoredTrophyQueue& queue,
                        ProfileRanges& ranges);

}  // namespace game
