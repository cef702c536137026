/*
 * Plays the city's crash scenes and the fireworks from named commands. A command waits in a queue
 * for its timeout, then moves into a free slot, whose name decides on each frame which handler
 * steps and draws it. A start or work name runs one of six scenes, an end name acts on the slot of
 * a running scene, and the fireworks launch rockets into a shared pool. The danger flag travels
 * with the command from queue to slot.
 */
#include "game/city/city_crash.h"

#include <boost/format.hpp>

#include "engine/tern_core.h"
#include "engine/tern_lua.h"
#include "engine/tern_sound.h"
#include "game/city/map_screen_link.h"
#include "game/profiles/game_scripts.h"
#include "game/shell/random_geometry.h"
#include "game/shell/screen_table.h"

namespace game {

using namespace tern_engine;

CityCrashModule CityCrash;

namespace {

using SceneOp = void (CityCrashModule::*)(int);
// This table and the three after it are indexed by scene number minus one, so scene 3 uses entry 2
// in each. Their rows must stay in the same order, or a scene would start with one handler and be
// updated by another's.
const SceneOp kStartOps[CityCrashModule::kScenes] = {
    &CityCrashModule::StartCrash1, &CityCrashModule::StartCrash2, &CityCrashModule::StartCrash3,
    &CityCrashModule::StartCrash4, &CityCrashModule::StartCrash5, &CityCrashModule::StartCrash6};
const SceneOp kUpdateOps[CityCrashModule::kScenes] = {
    &CityCrashModule::UpdateCrash1, &CityCrashModule::UpdateCrash2, &CityCrashModule::UpdateCrash3,
    &CityCrashModule::UpdateCrash4, &CityCrashModule::UpdateCrash5, &CityCrashModule::UpdateCrash6};
const SceneOp kEndOps[CityCrashModule::kScenes] = {
    &CityCrashModule::EndCrash1, &CityCrashModule::EndCrash2, &CityCrashModule::EndCrash3,
    &CityCrashModule::EndCrash4, &CityCrashModule::EndCrash5, &CityCrashModule::EndCrash6};
const SceneOp kRenderOps[CityCrashModule::kScenes] = {
    &CityCrashModule::RenderCrash1, &CityCrashModule::RenderCrash2, &CityCrashModule::RenderCrash3,
    &CityCrashModule::RenderCrash4, &CityCrashModule::RenderCrash5, &CityCrashModule::RenderCrash6};

const int kEndStartMs = 10;
const char* const kFireworks = "olive_fireworks";

// 1 to 6 for the scene of a start or work name, else 0.
int SceneSlotNumber(const std::string& name) {
    const int n = CityCrashModule::SceneOf(name, "start");
    return n > 0 ? n : CityCrashModule::SceneOf(name, "work");
}

}  // namespace

// The whole name must match: for the kind "end", crash_3_end gives 3, while crash_7_end gives 0.
// Zero means no match, so callers test for it before subtracting one to index a table.
int CityCrashModule::SceneOf(const std::string& name, const char* kind) {
    for (int n = 1; n <= kScenes; ++n) {
        if (name == "crash_" + std::to_string(n) + "_" + kind) return n;
    }
    return 0;
}

void CityCrashModule::QueueCommand(const std::string& name, const std::string& command, int timeout_ms) {
    int i = 0;
    while (i < kCommands && command_used[i]) ++i;
    if (i == kCommands) return;  // a full queue drops the command
    command_used[i] = true;
    command_name[i] = name;
    command_text[i] = command;
    command_timeout[i] = timeout_ms;
    command_elapsed[i] = 0;
    command_danger[i] = IsSceneName(name);
    // The music changes when the command is queued, not when its scene starts, so it already plays
    // during the timeout. A command dropped by a full queue has returned before this and changes
    // nothing.
    if (command_danger[i] && IsScreenActive(Screen::kMap)) MapScreen.play_music(true);
    // A zero timeout starts within this call instead of on a later update. If no slot is free the
    // command stays queued, and UpdateQueue tries it again.
    if (timeout_ms == 0) RunCommand(i);
}

// Only the loop's bookkeeping goes back to its starting values here; stopping the sounds of
// running scenes is the work of StopLoopSounds.
void CityCrashModule::ResetLoopSound() {
    loop_sound.loop_started = false;
    loop_sound.loop_fade_in_ms = 500;
    loop_sound.loop_delay.Start(200);
}

void CityCrashModule::Reset() {
    // The slots that would stop the rain and wind are about to go.
    StopLoopSounds();
    for (bool& used : command_used) used = false;
    for (CrashSlot& slot : slots) slot.used = false;
    // A rocket still marked as flying after its trail has left pool_551 would look burnt out to
    // UpdateFireworks and set off a burst, so the marks go together with the pools.
    for (bool& flying : rocket_flying) flying = false;
    Clear();
}

void CityCrashModule::Init() {
    for (bool& used : command_used) used = false;
    for (CrashSlot& slot : slots) slot = CrashSlot();
    for (bool& flying : rocket_flying) flying = false;
    pool_549.Reset(549);
    pool_551.Reset(551);
    pool_555.Reset(555);
    pool_554.Reset(554);
    pool_553.Reset(553);
    pool_552.Reset(552);
    Clear();
}

void CityCrashModule::Clear() {
    pool_549.Clear();
    pool_551.Clear();
    pool_555.Clear();
    pool_554.Clear();
    pool_553.Clear();
    pool_552.Clear();
    ResetLoopSound();
}

// Looks at the queue as well as the slots, so a dangerous command counts from the moment it is
// queued, through its timeout, until its slot is released.
bool CityCrashModule::IsAnyActive() const {
    for (int i = 0; i < kCommands; ++i) {
        if (command_used[i] && command_danger[i]) return true;
    }
    for (const CrashSlot& slot : slots) {
        if (slot.used && slot.danger) return true;
    }
    return false;
}

void CityCrashModule::OnSceneEnd() {
    if (IsScreenActive(Screen::kMap)) MapScreen.play_music(false);
}

// The queue goes first, so a command that gets its slot in this frame also has its first slot
// update in this frame.
void CityCrashModule::Update() {
    UpdateQueue();
    UpdateSlots();
}

void CityCrashModule::UpdateQueue() {
    const int dt = GetFrameDeltaMs();
    for (int i = 0; i < kCommands; ++i) {
        if (!command_used[i]) continue;
        command_elapsed[i] += dt;
        // The test is strict: with a timeout of 100 and frames of 20 ms, the fifth frame reaches
        // 100 and still waits, and the sixth, at 120, runs the command.
        if (command_elapsed[i] > command_timeout[i]) RunCommand(i);
    }
}

void CityCrashModule::RunCommand(int index) {
    int s = 0;
    while (s < kSlots && slots[s].used) ++s;
    if (s == kSlots) return;  // all busy: the command waits for the next frame
    CrashSlot& slot = slots[s];
    slot.used = true;
    slot.name = command_name[index];
    slot.danger = command_danger[index];
    // The slot has its own copy of the name and flag by now, so the queue entry can be freed
    // before the start handler runs.
    command_used[index] = false;
    const int scene = SceneSlotNumber(slot.name);
    if (scene > 0) {
        (this->*kStartOps[scene - 1])(s);
        return;
    }
    const int ending = SceneOf(slot.name, "end");
    if (ending > 0) {
        slot.phase = 0;
        slot.timer.Start(kEndStartMs);
        slot.target = -1;
        // Finds the first slot playing the scene to be ended: crash_3_end in slot 5 with
        // crash_3_work in slot 2 gets target 2. It cannot pick itself, because SceneSlotNumber
        // gives 0 for an end name.
        for (int t = 0; t < kSlots; ++t) {
            if (slots[t].used && SceneSlotNumber(slots[t].name) == ending) {
                slot.target = t;
                break;
            }
        }
        if (slot.target < 0) slot.used = false;  // nothing of that number runs
        return;
    }
    if (slot.name == kFireworks) {
        slot.phase = 0;
        slot.timer.Start(kEndStartMs);
    }
    // Any other name keeps its slot, idle, until a reset.
}

void CityCrashModule::UpdateSlots() {
    for (int s = 0; s < kSlots; ++s) {
        if (!slots[s].used) continue;
        const std::string& name = slots[s].name;
        const int scene = SceneSlotNumber(name);
        const int ending = SceneOf(name, "end");
        if (scene > 0) {
            (this->*kUpdateOps[scene - 1])(s);
        } else if (ending > 0) {
            (this->*kEndOps[ending - 1])(s);
        } else if (name == kFireworks) {
            UpdateFireworks(s);
        }
    }
}

void CityCrashModule::Render() {
    pool_549.Render();
    RenderScenes();
    pool_553.Render();
    pool_554.Render();
    pool_555.Render();
    pool_551.Render();
    pool_552.Render();
}

void CityCrashModule::RenderScenes() {
    for (int s = 0; s < kSlots; ++s) {
        if (!slots[s].used) continue;
        const int scene = SceneSlotNumber(slots[s].name);
        // End commands and fireworks have scene number 0 and draw nothing here; the rockets appear
        // through pool_551 in Render.
        if (scene > 0) (this->*kRenderOps[scene - 1])(s);
    }
}

void CityCrashModule::StopLoopSounds() {
    for (int s = 0; s < kSlots; ++s) {
        if (!slots[s].used) continue;
        const int scene = SceneSlotNumber(slots[s].name);
        if (scene == 3) StopCrash3Loop(s);
        if (scene == 4) StopCrash4Loop(s);
    }
}

// Phase 0 waits for the short start timer, phase 1 launches and follows rockets. Nothing here
// frees the slot, so launching goes on until other code releases it, as Reset does. The rocket
// arrays belong to the module, so two fireworks slots would share the same ten rockets.
void CityCrashModule::UpdateFireworks(int s) {
    CrashSlot& slot = slots[s];
    if (slot.phase == 0) {
        if (slot.timer.Update()) slot.phase = 1;
        return;
    }
    if (TickChance(10, 0)) LaunchRocket();
    for (int r = 0; r < kRockets; ++r) {
        if (!rocket_flying[r]) continue;
        const int at = pool_551.Find(rocket_id[r]);
        if (at < 0) {
            // The trail has burnt out: the burst shows where it ended.
            rocket_flying[r] = false;
            pool_551.AddByNameAt(rocket_explosion[r], "", rocket_at[r][0], rocket_at[r][1]);
            PlaySound((boost::format("m_celeb_fw_fire_%1%") % (RandomInRange(0, 5) + 1)).str(), -1000);
        } else if (NodePtr node = pool_551.NodeInSlot(at)) {
            // The position is noted on each frame while the trail exists, because once it is gone
            // from the pool there is no node left to ask where the burst belongs.
            const hgeVector p = node->GetPosition();
            rocket_at[r][0] = p.x;
            rocket_at[r][1] = p.y;
        }
    }
}

void CityCrashModule::LaunchRocket() {
    int r = 0;
    while (r < kRockets && rocket_flying[r]) ++r;
    if (r == kRockets) return;  // all ten in flight
    rocket_flying[r] = true;
    const int a = RandomInRange(0, 5), b = RandomInRange(0, 5), c = RandomInRange(0, 5);
    const int d = RandomInRange(0, kStartPoints);
    rocket_trail_node[r] = (boost::format("m_firework_trail_%1%") % (a + 1)).str();
    rocket_trail_fx[r] = (boost::format("m_firework_trail_%1%") % (b + 1)).str();
    rocket_explosion[r] = (boost::format("m_firework_expl_%1%") % (c + 1)).str();
    Lua::StackValue common = GameScript.GetGlobal("m_common");
    // A missing table is passed down as the non-table value it is, so each later check fails too
    // and the rocket starts at 0, 0.
    Lua::StackValue points = common.IsTable() ? common.GetField("olive_fw_start_pos") : common;
    Lua::StackValue point = points.IsTable() ? points.GetIndex(d + 1) : points;
    const bool ok = point.IsTable();
    rocket_start[r][0] = ok ? static_cast<float>(point.GetIndex(1).ToFloat()) : 0.0f;
    rocket_start[r][1] = ok ? static_cast<float>(point.GetIndex(2).ToFloat()) : 0.0f;
    // Seeded with the start point so that a trail gone before its first position reading bursts
    // there, not where an earlier rocket in this entry ended.
    rocket_at[r][0] = rocket_start[r][0];
    rocket_at[r][1] = rocket_start[r][1];
    rocket_id[r] = pool_551.AddByNameMoving(rocket_trail_node[r], rocket_trail_fx[r], rocket_start[r][0],
                                            rocket_start[r][1], 0, 0);
    PlaySound((boost::format("m_celeb_fw_trail_%1%") % (RandomInRange(0, 5) + 1)).str(), -1000);
}

}  // namespace game
