// The game's options. options.lua keeps them, and every player's progress
// file carries its own copy of the volumes and the cursor choice.
#pragma once

#include <string>

namespace game {

struct GameOptionsRecord {
    int sound_volume = 50;  // 0..100
    int music_volume = 50;  // 0..100
    float mouse_sensitivity = 2.0f;  // one of kMouseSensitivities
    bool is_cursor_system = true;
};

extern GameOptionsRecord GameOptions;

// The option values of a new player.
void SetDefaultOptions();

// The sensitivities offered; options.lua stores the index from 1.
const int kMouseSensitivityCount = 10;
extern const float kMouseSensitivities[kMouseSensitivityCount];

// Reads options.lua over GameOptions, keeping values that are missing or out
// of range (the cursor choice is always taken; missing means off).
void LoadOptions();
// False, with the failure noted for the player, when it was not written.
bool SaveOptions();
std::string FormatOptionsFile(const GameOptionsRecord& options);

}  // namespace game
