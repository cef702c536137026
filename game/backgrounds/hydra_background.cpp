/*
 * Builds a scene that takes most of its node and effect names from the scenario table. Effects
 * that a scenario may leave out go through LoadOptional, which records a flag and the table name,
 * and Render draws them only when the flag is set. The counts read in Build bound the loops in
 * both methods.
 */
#include "game/backgrounds/hydra_background.h"

#include <boost/format.hpp>

#include "engine/tern_log.h"

namespace game {

using tern_engine::Lua::StackValue;

HydraBackground HydraScene;

namespace {

// Both lists keep the same order, since either one fills the same waves_ array, which Render draws
// from index 0 to 3.
const char* const kWavesOfScenario1[4] = {"gb15_waves_1_light", "gb15_waves_1_med", "gb15_waves_1_dark",
                                          "gb15_waves_2_all"};
const char* const kWavesOfScenario2[4] = {"gb15_waves_s2_1_light", "gb15_waves_s2_1_med", "gb15_waves_s2_1_dark",
                                          "gb15_waves_s2_2_all"};

}  // namespace

// The flag is cleared first, so an effect loaded for an earlier scenario is not drawn when this
// one names none. The table name is kept because Render has to pass it again with the effect. As a
// template, one body serves whatever effect type is passed.
template <class Effect>
void HydraBackground::LoadOptional(const StackValue& scenario, const char* key, bool* loaded, std::string* table,
                                   Effect& effect) {
    *loaded = false;
    *table = scenario.GetField(key).ToString();
    if (table->empty()) return;
    *loaded = true;
    LoadSceneEffect(effect, *table);
}

bool HydraBackground::Build(int scenario) {
    StartBuild(scenario);
    const StackValue s = ScenarioValue();
    CreateSceneNode(sky_, "gb15_sky_1");
    CreateSceneNode(water_, s.GetField("water").ToString());
    CreateSceneNode(twigs_, s.GetField("twigs").ToString());
    CreateSceneNode(tussock_, s.GetField("tussock").ToString());
    CreateSceneNode(stars_, s.GetField("stars").ToString());
    LoadOptional(s, "stars_big", &big_stars_loaded_, &big_stars_table_, big_stars_);
    LoadOptional(s, "stars_small", &small_stars_loaded_, &small_stars_table_, small_stars_);

    blink_count_ = CountWithin(s.GetField("stars_blink").GetField("num").ToInt(), kMaxBlinkingStars,
                               "stars_blink.num");
    for (int i = 0; i < blink_count_; ++i) {
        // Names count from 1 while the array counts from 0, so blink_[0] is gb15_star_blink_1.
        CreateSceneNode(blink_[i], (boost::format("gb15_star_blink_%1%") % (i + 1)).str());
        // The blinking stars hang on the star node as children, and Render has no call of its own
        // for them. stars_ must therefore be created before this loop.
        stars_.node->AddChild(blink_[i].node, true);
    }
    CreateSceneNode(moon_, s.GetField("moon").ToString());
    CreateSceneNode(zarevo_, s.GetField("zarevo").ToString());

    const StackValue hydra = s.GetField("hydra");
    hydra_count_ = CountWithin(hydra.GetField("num").ToInt(), kMaxHydra, "hydra.num");
    // The name list is read only when there is something to place, so a scenario with a count of 0
    // needs no list.
    if (hydra_count_ > 0) {
        const StackValue names = hydra.GetField("name");
        for (int i = 0; i < hydra_count_; ++i) CreateSceneNode(hydra_[i], names.GetIndex(i + 1).ToString());
    }

    // The clouds have no flag: their table is loaded and drawn in every scenario, unlike the
    // stars, fog and light effects.
    clouds_table_ = s.GetField("clouds").ToString();
    LoadSceneEffect(clouds_, clouds_table_);
    LoadOptional(s, "fog", &fog_loaded_, &fog_table_, fog_);
    LoadOptional(s, "light", &light_loaded_, &light_table_, light_);

    // The wave names depend on the scenario number itself and not on its table. Only 1 and 2 have
    // a list.
    const char* const* waves = scenario == 1 ? kWavesOfScenario1 : scenario == 2 ? kWavesOfScenario2 : nullptr;
    if (waves) {
        for (int i = 0; i < 4; ++i) CreateSceneNode(waves_[i], waves[i]);
    }
    return true;
}

void HydraBackground::Render() {
    DrawSceneNode(sky_);
    DrawSceneNode(stars_);
    if (big_stars_loaded_) DrawSceneEffect(big_stars_, big_stars_table_);
    if (small_stars_loaded_) DrawSceneEffect(small_stars_, small_stars_table_);
    DrawSceneNode(moon_);
    DrawSceneEffect(clouds_, clouds_table_);
    DrawSceneNode(zarevo_);
    DrawSceneNode(water_);
    DrawSceneNodes(waves_, 4);
    DrawSceneNodes(hydra_, hydra_count_);
    DrawSceneNode(tussock_);
    // The light falls between the tussock and the twigs, and the fog is drawn last, over
    // everything else.
    if (light_loaded_) DrawSceneEffect(light_, light_table_);
    DrawSceneNode(twigs_);
    if (fog_loaded_) DrawSceneEffect(fog_, fog_table_);
}

}  // namespace game
