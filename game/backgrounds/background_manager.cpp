/*
 * Turns a kind name into a running background. Load runs the kind's file in BackgroundScript,
 * LoadFromScript reads the globals found there, and FindBackgroundKind supplies the object that
 * Update and Render forward to. loaded_ gates Update, Render and Unload, so it is raised only
 * after LoadFromScript has returned normally. A Lua::Error on the way releases the groups loaded
 * so far and leaves the flag down. BackgroundGroupsOf works apart from all this, in a local Lua
 * state.
 */
#include "game/backgrounds/background_manager.h"

#include <boost/format.hpp>
#include <algorithm>

#include "engine/tern_core.h"
#include "engine/tern_log.h"
#include "engine/tern_resource_manager.h"
#include "engine/tern_sound.h"
#include "game/backgrounds/background_kind.h"
#include "game/backgrounds/background_kinds.h"
#include "game/backgrounds/background_script.h"
#include "game/shell/random_geometry.h"
#include "platform/os.h"

namespace game {

using tern_engine::Lua::StackValue;

BackgroundManager LevelBackground;

namespace {

std::string GroupName(int number) { return (boost::format("%1%") % number).str(); }

std::string BackgroundFile(const std::string& kind) { return "config_gamedata\\g_back\\" + kind + ".lua"; }

}  // namespace

std::vector<std::string> BackgroundGroupsOf(const std::string& kind) {
    std::vector<std::string> groups;
    tern_engine::Lua::State script;
    // The tests run left to right, so the file is run only when the name is not empty and the file
    // exists. A DoFile result other than 0 gives the empty list too.
    if (kind.empty() || !platform::FileExists(platform::NormalizePath(BackgroundFile(kind))) || script.DoFile(BackgroundFile(kind)) != 0) {
        return groups;
    }
    const StackValue numbers = script.GetGlobal("tex_num");
    if (!numbers.IsTable()) return groups;
    // The same cap as in LoadFromScript, so both take the same groups: 25 becomes 20, and zero or
    // less yields none.
    const int count = std::min(script.GetGlobal("max_textures").ToInt(), BackgroundManager::kMaxTextureGroups);
    for (int i = 1; i <= count; ++i) groups.push_back(GroupName(numbers.GetIndex(i).ToInt()));
    return groups;
}

void BackgroundManager::Load(const std::string& kind, int scenario) {
    // Releasing comes first because LoadFromScript resets texture_group_count_ and overwrites
    // texture_groups_, which Unload needs to name the old groups.
    if (textures_loaded_) Unload();
    kind_ = kind;
    scenario_ = scenario;
    BackgroundScript.DoFile(BackgroundFile(kind));
    int groups_loaded = 0;
    try {
        LoadFromScript(&groups_loaded);
    } catch (const tern_engine::Lua::Error&) {
        // The groups of this attempt go too, so nothing stays loaded that
        // no unload would release.
        tern_engine::LogFormat(tern_engine::LOG_ERROR, "background_manager", __LINE__,
                               boost::format("background file [%1%] is malformed: %2%") % BackgroundFile(kind) %
                                   tern_engine::Lua::LastErrorContext());
        UnloadGroups(groups_loaded);
        textures_loaded_ = false;
        loaded_ = false;
        scene_ = nullptr;
        return;
    }
    loaded_ = true;
}

void BackgroundManager::LoadFromScript(int* groups_loaded) {
    texture_group_count_ = 0;
    scene_ = nullptr;
    int count = BackgroundScript.GetGlobal("max_textures").ToInt();
    if (count > kMaxTextureGroups) {
        tern_engine::LogFormat(tern_engine::LOG_WARNING, "background_manager", __LINE__,
                               boost::format("max_textures %1% of [%2%] is above %3%; the first %3% are loaded") %
                                   count % kind_ % kMaxTextureGroups);
        count = kMaxTextureGroups;
    }
    if (count > 0) {
        const StackValue numbers = BackgroundScript.GetGlobal("tex_num");
        for (int i = 0; i < count; ++i) {
            texture_groups_[i] = numbers.GetIndex(i + 1).ToInt();
            texture_group_count_ = i + 1;
            // *groups_loaded rises only after this call returns. If reading the third number
            // throws, it stands at 2 and Load releases just those two groups.
            tern_engine::LoadResourceGroup(GroupName(texture_groups_[i]));
            *groups_loaded = i + 1;
        }
    }
    textures_loaded_ = true;

    const StackValue sounds = BackgroundScript.GetGlobal("sounds");
    int sound_count = sounds.GetField("sound_surr_num").ToInt();
    if (sound_count > kMaxSounds) sound_count = kMaxSounds;
    sound_count_ = 0;
    if (sound_count > 0) {
        const StackValue names = sounds.GetField("sound_surr_name");
        const StackValue times = sounds.GetField("sound_surr_time");
        for (int i = 0; i < sound_count; ++i) {
            SurroundSound& s = sounds_[i];
            s.name = names.GetIndex(i + 1).ToString();
            const StackValue pair = times.GetIndex(i + 1);
            s.min_ms = pair.GetIndex(1).ToInt();
            s.max_ms = pair.GetIndex(2).ToInt();
            s.period_ms = RandomInRange(s.min_ms, s.max_ms);
            // The elapsed time starts at random too, so the first play need not wait a whole
            // period. With a range of 5000 to 9000, a period of 8000 and 6000 already elapsed, the
            // sound starts after a little over 2000 ms.
            s.elapsed_ms = RandomInRange(s.min_ms, s.max_ms);
            sound_count_ = i + 1;
        }
    }

    // A name without a kind object is no error: scene_ stays null, and the textures and surround
    // sounds still work without a drawn scene. scene_ is set only after Build returns.
    BackgroundKind* scene = FindBackgroundKind(kind_);
    if (scene) scene->Build(scenario_);
    scene_ = scene;
}

void BackgroundManager::UnloadGroups(int count) {
    for (int i = 0; i < count; ++i) tern_engine::UnloadResourceGroup(GroupName(texture_groups_[i]));
}

void BackgroundManager::Unload() {
    if (!loaded_) return;
    UnloadGroups(texture_group_count_);
    textures_loaded_ = false;
    loaded_ = false;
}

void BackgroundManager::Update() {
    if (!loaded_) return;
    if (scene_) scene_->Update();
    const int frame_ms = tern_engine::GetFrameDeltaMs();
    for (int i = 0; i < sound_count_; ++i) {
        SurroundSound& s = sounds_[i];
        s.elapsed_ms += frame_ms;
        // A new period is drawn after each play, so the gaps keep varying. Time beyond the period
        // is dropped, not carried over.
        if (s.elapsed_ms > s.period_ms) {
            tern_engine::PlaySound(s.name, -1000);
            s.elapsed_ms = 0;
            s.period_ms = RandomInRange(s.min_ms, s.max_ms);
        }
    }
}

void BackgroundManager::Render() {
    if (loaded_ && scene_) scene_->Render();
}

}  // namespace game
