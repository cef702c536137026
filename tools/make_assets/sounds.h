// The demo sounds, synthesised: WAV effects and a looping WAV music, and a
// small ProTracker module for the tracker-music path.
#pragma once

#include <string>

namespace assets {
// Writes them into <game_dir>sounds/; false when a file could not be written.
bool WriteSounds(const std::string& game_dir);
}
