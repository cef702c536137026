// The hydra scene, most of it named by the scenario table: a sky with stars
// (the blinking stars are children of the stars node) and a moon, clouds,
// water with waves, the hydra, tussock and twigs in front, and optional big
// and small stars, light and fog. The scenario number picks one of two
// sets of waves; any other number keeps the waves of an earlier build.
#pragma once

#include <string>

#include "game/backgrounds/background_kind.h"
#include "game/backgrounds/clouds.h"
#include "game/backgrounds/surfacing_group.h"

namespace game {

class HydraBackground : public BackgroundKind {
public:
    static constexpr int kMaxBlinkingStars = 50;
    static constexpr int kMaxHydra = 10;

    bool Build(int scenario) override;
    void Render() override;

    int BlinkingStarCount() const { return blink_count_; }
    int HydraCount() const { return hydra_count_; }
    const SceneNode& Stars() const { return stars_; }
    const SceneNode& Wave(int i) const { return waves_[i]; }
    bool BigStarsLoaded() const { return big_stars_loaded_; }
    bool SmallStarsLoaded() const { return small_stars_loaded_; }
    bool FogLoaded() const { return fog_loaded_; }
    bool LightLoaded() const { return light_loaded_; }

private:
    // An optional effect: loaded only when the scenario names its table.
    template <class Effect>
    static void LoadOptional(const tern_engine::Lua::StackValue& scenario, const char* key, bool* loaded,
                             std::string* table, Effect& effect);

    SceneNode sky_, water_, twigs_, tussock_;
    std::string clouds_table_;
    Clouds clouds_;
    SceneNode stars_;
    bool big_stars_loaded_ = false;
    std::string big_stars_table_;
    SurfacingGroup big_stars_;
    bool small_stars_loaded_ = false;
    std::string small_stars_table_;
    SurfacingGroup small_stars_;
    int blink_count_ = 0;
    SceneNode blink_[kMaxBlinkingStars];
    SceneNode moon_, zarevo_;
    bool fog_loaded_ = false;
    std::string fog_table_;
    Clouds fog_;
    bool light_loaded_ = false;
    std::string light_table_;
    SurfacingGroup light_;
    int hydra_count_ = 0;
    SceneNode hydra_[kMaxHydra];
    SceneNode waves_[4];
};

extern HydraBackground HydraScene;

}  // namespace game
