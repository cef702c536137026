// The city's disasters and the olive fireworks. Save points never start a
// disaster themselves: they queue named commands, each with a delay, and
// when its delay has run out a command moves into one of ten slots, where
// the six disaster scenes (crash_scene_1.cpp ... crash_scene_6.cpp, their
// shared end in crash_scene_frame.cpp) or the fireworks run it.
// While a disaster waits or runs the city takes no clicks and the map plays
// its danger music. Nothing of this is saved: replaying the save points
// queues the commands again.
#pragma once

#include <string>

#include "engine/tern_math.h"
#include "game/city/crash_spawn_stream.h"
#include "game/shell/countdown.h"
#include "game/shell/node_pool.h"

namespace game {

// One running command: a disaster scene, an end that finishes one, or the fireworks.
struct CrashSlot {
    bool used = false;
    std::string name;
    bool danger = false;
    int phase = 0;
    int target = -1;  // the scene slot an end finishes
    Countdown timer;
};

// The rain and wind loops of scenes 3 and 4 share one start delay and fade-in.
struct LoopSoundState {
    bool loop_started = false;
    int loop_fade_in_ms = 500;
    Countdown loop_delay;
};

// Scene 1: fog, three asteroid streams, vast asteroids striking impact
// points, and up to eight fires that fire strikes light one by one.
struct Crash1State {
    static constexpr int kFires = 8;
    static constexpr int kVast = 20;
    static constexpr int kImpacts = 100;
    tern_engine::NodePtr fog;
    tern_engine::NodePtr fires[kFires];
    int fires_shown = 0;
    SpawnStream streams[3];
    Countdown fire_timer;
    int fires_scheduled = 0;
    int pending_fire = -1;  // a scheduled fire whose vast asteroid has not left
    bool vast_used[kVast] = {};
    int vast_id[kVast] = {};
    tern_engine::hgeVector vast_target[kVast];
    bool vast_lights_fire[kVast] = {};
    int vast_elapsed_ms = 0;
    int vast_interval_ms = 0;
    int vast_interval_min_ms = 4000;
    int vast_interval_max_ms = 6000;
    int impact_count = 0;
    tern_engine::hgeVector impacts[kImpacts];
};

// Scene 2: darkness over a portal, and ghosts on ten paths.
struct Crash2State {
    tern_engine::NodePtr darkness, portal;
    SpawnStream ghosts;
};

// Scene 3: the storm, with lightning and thunder at random intervals.
struct Crash3State {
    tern_engine::NodePtr cloud, water, ripples, rain;
    tern_engine::NodePtr lightning;           // the copy being shown
    tern_engine::NodePtr lightning_template;  // never drawn itself
    int thunder_interval_min_ms = 3000;
    int thunder_interval_max_ms = 7000;
    Countdown thunder_timer;
    bool loop_over = false;  // the end has stopped the rain: it stays silent
};

// Scene 4: the sandstorm.
struct Crash4State {
    tern_engine::NodePtr darkness, wind, sand;
    bool loop_over = false;  // the end has stopped the wind: it stays silent
};

// Scene 5: fog and three streams of sirens crossing the map.
struct Crash5State {
    tern_engine::NodePtr fog;
    SpawnStream sirens[3];
};

// Scene 6: fog and one flying fire at a time on ten paths.
struct Crash6State {
    tern_engine::NodePtr fog;
    bool running = false;
    bool launch_next = false;
    int fire_id = -1;
};

class CityCrashModule {
public:
    static constexpr int kCommands = 10;
    static constexpr int kSlots = 10;
    static constexpr int kRockets = 10;
    static constexpr int kScenes = 6;
    static constexpr int kStartPoints = 20;

    // Takes the first free queue entry (a full queue drops the command); a
    // timeout of 0 runs it at once.
    void QueueCommand(const std::string& name, const std::string& command, int timeout_ms);
    // Stops the rain and wind of running storms, drops every queued command
    // and running slot, then clears.
    void Reset();
    // At the city's load: frees everything and gives the pools their layers.
    void Init();
    // Empties the six pools and resets the loop sounds; the slots go on.
    void Clear();
    void Update();
    void Render();
    // The map closes: the rain and wind loops stop.
    void StopLoopSounds();
    // A disaster queued or running.
    bool IsAnyActive() const;
    // A scene has ended: the map's music calms down when the map is on.
    void OnSceneEnd();

    void UpdateQueue();
    void RunCommand(int index);
    void UpdateSlots();
    void RenderScenes();

    // The scenes, each given the index of the slot it runs in (an end the
    // index of the end slot, whose target is the scene's slot).
    void StartCrash1(int slot);
    void StartCrash2(int slot);
    void StartCrash3(int slot);
    void StartCrash4(int slot);
    void StartCrash5(int slot);
    void StartCrash6(int slot);
    void UpdateCrash1(int slot);
    void UpdateCrash2(int slot);
    void UpdateCrash3(int slot);
    void UpdateCrash4(int slot);
    void UpdateCrash5(int slot);
    void UpdateCrash6(int slot);
    void EndCrash1(int slot);
    void EndCrash2(int slot);
    void EndCrash3(int slot);
    void EndCrash4(int slot);
    void EndCrash5(int slot);
    void EndCrash6(int slot);
    void RenderCrash1(int slot);
    void RenderCrash2(int slot);
    void RenderCrash3(int slot);
    void RenderCrash4(int slot);
    void RenderCrash5(int slot);
    void RenderCrash6(int slot);
    void StopCrash3Loop(int slot);
    void StopCrash4Loop(int slot);

    // The scene number N of a "crash_N_<kind>" name, or 0.
    static int SceneOf(const std::string& name, const char* kind);
    static bool IsSceneName(const std::string& name) {
        return SceneOf(name, "start") > 0 || SceneOf(name, "work") > 0;
    }

    // The queue, as parallel arrays.
    bool command_used[kCommands] = {};
    std::string command_name[kCommands];
    std::string command_text[kCommands];
    int command_timeout[kCommands] = {};
    int command_elapsed[kCommands] = {};
    bool command_danger[kCommands] = {};

    CrashSlot slots[kSlots];

    // At the layers 549, 551, 555, 554, 553 and 552.
    KeyedNodePool pool_549, pool_551, pool_555, pool_554, pool_553, pool_552;

    // The fireworks' rockets, as parallel arrays.
    bool rocket_flying[kRockets] = {};
    int rocket_id[kRockets] = {};
    std::string rocket_trail_node[kRockets], rocket_trail_fx[kRockets], rocket_explosion[kRockets];
    float rocket_start[kRockets][2] = {};
    float rocket_at[kRockets][2] = {};

    LoopSoundState loop_sound;

    Crash1State crash1;
    Crash2State crash2;
    Crash3State crash3;
    Crash4State crash4;
    Crash5State crash5;
    Crash6State crash6;

private:
    void ResetLoopSound();
    void UpdateFireworks(int slot);
    void LaunchRocket();
    // The end every scene shares: light and win sound, dissolve, both slots freed.
    void RunSceneEnd(int scene, int slot);
    // What each scene does as it dissolves (the end's phase 2).
    void DissolveCrash1();
    void DissolveCrash2();
    void DissolveCrash3();
    void DissolveCrash4();
    void DissolveCrash5();
    void DissolveCrash6();
    // Starts the rain or wind once its delay has run out after a start or
    // after the map came back.
    void StepLoopSound(const char* sound, bool over);
    // The loop stop of scenes 3 and 4 as the map closes.
    void StopLoop(const char* sound);
    void LaunchAsteroid(int stream);
    void LaunchVast();
    void LaunchGhost();
    void LaunchSiren(int stream);
    void LaunchFlyingFire();
};

extern CityCrashModule CityCrash;

}  // namespace game
