// The level's background: the animated scene behind the board. When a level
// starts, Load runs the background file of its kind name
// (config_gamedata\g_back\<name>.lua) into BackgroundScript, loads the
// texture groups the file names, schedules up to 20 surround sounds at
// random intervals and has the kind object of that name build its scene for
// the scenario number. Between load and unload the level screen calls
// input, update and render once a frame each; update and render go to the
// kind. Unload releases the texture groups and leaves the kind object as it
// is; a sound that is playing is not stopped.
//
// The backgrounds folder is the floor above the shell: the level
// backgrounds' kinds. It uses the shell, the profiles and the engine.
#pragma once

#include <string>
#include <vector>

namespace game {

class BackgroundKind;

// The texture groups ("3", ...) a background of that kind name loads, read
// from its file in an interpreter of their own, the level's untouched: what
// a screen change readies while it covers the picture. Empty when the file
// is missing or names none.
std::vector<std::string> BackgroundGroupsOf(const std::string& kind);

class BackgroundManager {
public:
    static constexpr int kMaxTextureGroups = 20;
    static constexpr int kMaxSounds = 20;

    // Unloads what was there, then builds the kind's scene for the scenario.
    // A file that breaks the format leaves the manager unloaded (logged);
    // the level then plays over an empty background.
    void Load(const std::string& kind, int scenario);
    // Nothing when not loaded.
    void Unload();
    // No background reacts to input.
    void Input() {}
    // The kind's own step, then the surround sounds.
    void Update();
    void Render();

    bool IsLoaded() const { return loaded_; }
    const std::string& Kind() const { return kind_; }
    int Scenario() const { return scenario_; }
    int TextureGroupCount() const { return texture_group_count_; }
    int TextureGroup(int i) const { return texture_groups_[i]; }
    int SoundCount() const { return sound_count_; }

    struct SurroundSound {
        std::string name;
        int min_ms = 0, max_ms = 0;
        int period_ms = 0, elapsed_ms = 0;
    };
    const SurroundSound& Sound(int i) const { return sounds_[i]; }

private:
    // Steps 4 to 8 of a load; Lua::Error on a malformed file.
    void LoadFromScript(int* groups_loaded);
    void UnloadGroups(int count);

    bool loaded_ = false;
    std::string kind_;
    int scenario_ = 0;
    bool textures_loaded_ = false;
    int texture_group_count_ = 0;
    int texture_groups_[kMaxTextureGroups] = {};
    int sound_count_ = 0;
    SurroundSound sounds_[kMaxSounds];
    BackgroundKind* scene_ = nullptr;
};

// The one background of the level screen.
extern BackgroundManager LevelBackground;

}  // namespace game
