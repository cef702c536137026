// The frame every disaster scene runs in: its spawners, the four-phase end
// (light and win sound, dissolve, both slots freed), the rain and wind loop
// shared by the storm and the sandstorm, and the helpers of crash_scene_parts.h.
#include <boost/format.hpp>

#include "engine/tern_log.h"
#include "engine/tern_log_level.h"
#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_sound.h"
#include "game/city/city_crash.h"
#include "game/city/crash_scene_parts.h"
#include "game/profiles/game_scripts.h"
#include "game/shell/game_events.h"
#include "game/shell/random_geometry.h"

namespace game {

using namespace tern_engine;

// Ten speed-ups take the bounds down by ten decrements: with (6500, 8500, 1000, 300) an outbreak
// ends at 3500 to 5500 after about ten seconds, the bounds StartCrash2 gives a raging disaster. A
// decrement of 0 leaves them as they are.
void SpawnStream::Init(int min_ms, int max_ms, int step_ms, int decrement_ms) {
    elapsed_ms = 0;
    speedup_elapsed_ms = 0;
    speedups_done = 0;
    speedup_steps = 10;
    interval_min_ms = min_ms;
    interval_max_ms = max_ms;
    speedup_step_ms = step_ms;
    speedup_decrement_ms = decrement_ms;
    interval_ms = RandomInRange(interval_min_ms, interval_max_ms);
}

bool SpawnStream::Step(int dt) {
    if (speedups_done < speedup_steps) {
        speedup_elapsed_ms += dt;
        if (speedup_elapsed_ms > speedup_step_ms) {
            // The excess carries over, so the speed-ups keep their pace whatever the frame length;
            // one frame makes at most one.
            speedup_elapsed_ms -= speedup_step_ms;
            interval_min_ms -= speedup_decrement_ms;
            interval_max_ms -= speedup_decrement_ms;
            ++speedups_done;
        }
    }
    elapsed_ms += dt;
    // An interval already drawn is not shortened by a speed-up; the new bounds count from the next
    // draw. Stop works through this test too, by setting an interval of 1,000,000 ms.
    if (elapsed_ms <= interval_ms) return false;
    elapsed_ms -= interval_ms;
    interval_ms = RandomInRange(interval_min_ms, interval_max_ms);
    return true;
}

bool IsOutbreak(const CrashSlot& slot, int scene) { return CityCrashModule::SceneOf(slot.name, "start") == scene; }

// The format must contain %1%, since boost::format by default throws when it is fed an argument it
// has no place for.
std::string Numbered(const char* format, int n) { return (boost::format(format) % n).str(); }

// The result may be empty when the factory makes no node, so the render methods test each node
// before drawing it.
NodePtr MakeSceneNode(const std::string& name, bool outbreak) {
    NodePtr node = NodeFactory::Instance().CreateNode(name);
    StartNodeFx(node, name + (outbreak ? "_app_s" : "_app_w"));
    return node;
}

void StartNodeFx(const NodePtr& node, const std::string& fx) {
    if (node) node->StartFX(fx);
}

void PlayVariant(const char* format) { PlaySound(Numbered(format, RandomInRange(1, 4)), -1000); }

namespace {

// m_common[key], or nil.
Lua::StackValue CommonList(const char* key) {
    Lua::StackValue common = GameScript.GetGlobal("m_common");
    // A value that is no table is passed on as it is, so callers must test IsTable before they
    // index or measure the result.
    return common.IsTable() ? common.GetField(key) : common;
}

}  // namespace

int CommonListLength(const char* key) {
    Lua::StackValue list = CommonList(key);
    return list.IsTable() ? list.Length() : 0;
}

hgeVector CommonPoint(const char* key, int index) {
    hgeVector out;
    Lua::StackValue list = CommonList(key);
    Lua::StackValue point = list.IsTable() ? list.GetIndex(index) : list;
    if (point.IsTable()) {
        Lua::ReadVector(out, point);
    } else {
        LogFormat(LOG_ERROR, __FILE__, __LINE__, boost::format("m_common.%1% has no point %2%") % key % index);
    }
    return out;
}

// Moves a slot's end forward by at most the phases whose timers have run out. From the end of
// phase 0 the light comes 2 s later, the dissolve 2 s after that and the freeing of the slots
// another 6 s on. Phase 4 matches no test, so OnSceneEnd runs once.
void CityCrashModule::RunSceneEnd(int scene, int slot) {
    CrashSlot& end = slots[slot];
    // The phases are tested in turn, so one long frame can pass several.
    if (end.phase == 0 && end.timer.Update()) {
        end.timer.Start(2000);
        end.phase = 1;
    }
    if (end.phase == 1 && end.timer.Update()) {
        end.timer.Start(2000);
        end.phase = 2;
        pool_552.AddByName(Numbered("m_c%1%_light", scene), "");
        PlaySound("m_crash_win", -1000);
        // For whoever reads the log (the end-to-end runs wait on it).
        TellEvent(Event::kDisasterLifted, {std::to_string(scene)});
    }
    if (end.phase == 2 && end.timer.Update()) {
        end.timer.Start(6000);
        end.phase = 3;
        switch (scene) {
            case 1: DissolveCrash1(); break;
            case 2: DissolveCrash2(); break;
            case 3: DissolveCrash3(); break;
            case 4: DissolveCrash4(); break;
            case 5: DissolveCrash5(); break;
            default: DissolveCrash6(); break;
        }
    }
    if (end.phase == 3 && end.timer.Update()) {
        end.phase = 4;
        end.used = false;
        // A target outside the slot range means there is no second slot to free.
        if (end.target >= 0 && end.target < kSlots) slots[end.target].used = false;
        OnSceneEnd();
    }
}

// Called every update, yet plays the sound once: loop_started blocks it until StopLoop clears the
// flag.
void CityCrashModule::StepLoopSound(const char* sound, bool over) {
    if (over || loop_sound.loop_started) return;
    if (loop_sound.loop_delay.Update()) {
        loop_sound.loop_started = true;
        PlaySound(sound, loop_sound.loop_fade_in_ms);
    }
}

void CityCrashModule::StopLoop(const char* sound) {
    loop_sound.loop_started = false;
    // Arms the delay again, so the next StepLoopSound calls bring the sound back after 200 ms
    // unless the scene has set its loop_over.
    loop_sound.loop_delay.Start(200);
    StopSound(sound, -1000);
}

}  // namespace game
