/*
 * Keeps one boat crossing the water by swapping in a clone of a template whenever the current
 * clone's effect ends. Build makes the templates and starts a loaded crossing; Update then
 * alternates between empty and loaded, with loaded_ telling which kind is under way. The templates
 * themselves are not drawn.
 */
#include "game/backgrounds/stix_background.h"

#include <boost/format.hpp>

#include "engine/tern_fx.h"
#include "engine/tern_log.h"
#include "game/shell/random_geometry.h"

namespace game {

StixBackground StixScene;

namespace {

void CopyBoat(SceneNode& current, const SceneNode& source) {
    current.name = source.name;
    current.node = source.node->CloneTree(true);
}

}  // namespace

void StixBackground::StartLoadedCrossing() {
    // The result is used directly as an index, so the upper end counts as excluded: five boats
    // give 0 to 4.
    CopyBoat(current_, loaded_templates_[RandomInRange(0, kLoadedBoats)]);
    loaded_ = true;
}

bool StixBackground::Build(int scenario) {
    StartBuild(scenario);
    CreateSceneNode(back_, "gb19_back");
    CreateSceneNode(water_, "gb19_water");
    CreateSceneSeries(stones_, 2, "gb19_stone");
    CreateSceneNode(empty_template_, "gb19_ship_empty");
    CreateSceneSeries(loaded_templates_, kLoadedBoats, "gb19_ship_full");
    stuck_logged_ = false;
    // Must follow the creation of the templates, since it clones one of them.
    StartLoadedCrossing();
    LoadSceneEffect(fog_1_, "effectc_fog_1");
    LoadSceneEffect(fog_2_, "effectc_fog_2");
    return true;
}

void StixBackground::Update() {
    // There is no boat before the first Build.
    if (!current_.node) return;
    const auto& fx = current_.node->GetFX();
    if (!fx) {
        if (!stuck_logged_) {
            tern_engine::LogFormat(tern_engine::LOG_WARNING, "stix_background", __LINE__,
                                   boost::format("boat [%1%] has no effect; it stays") % current_.name);
            stuck_logged_ = true;
        }
        return;
    }
    if (!fx->IsFinished()) return;
    // Here loaded_ still describes the crossing that has just ended, so true means the empty boat
    // is next.
    if (loaded_) {
        CopyBoat(current_, empty_template_);
        loaded_ = false;
    } else {
        StartLoadedCrossing();
    }
}

void StixBackground::Render() {
    DrawSceneNode(back_);
    DrawSceneNode(water_);
    DrawSceneNode(current_);
    DrawSceneEffect(fog_1_, "effectc_fog_1");
    DrawSceneNodes(stones_, 2);
    DrawSceneEffect(fog_2_, "effectc_fog_2");
}

}  // namespace game
