/*
 * Shows an octopus whose eye switches between two images and winks, each on its own countdown.
 * Build hangs the eyes and their light in holders and starts both countdowns; Update restarts a
 * countdown when it runs out and starts the matching effects. Render then draws the holders in
 * place of the eyes inside them.
 */
#include "game/backgrounds/octopus_background.h"

namespace game {

OctopusBackground OctopusScene;

namespace {

const int kChangeMin = 1000, kChangeMax = 4000;
const int kWinkMin = 2000, kWinkMax = 6000;

void StartFx(const SceneNode& handle, const char* fx) {
    if (handle.node) handle.node->StartFX(fx);
}

}  // namespace

bool OctopusBackground::Build(int scenario) {
    StartBuild(scenario);
    CreateSceneNode(back_, "gb21_back");
    CreateSceneNode(earth_, "gb21_earth");
    CreateSceneNode(flash_1_, "gb21_flash_1");
    CreateSceneSeries(alga_, 6, "gb21_alga");
    CreateSceneSeries(oct_, 3, "gb21_oct");
    CreateSceneSeries(oct_eye_, 3, "gb21_oct_eye");
    CreateSceneNode(oct_eye_light_, "gb21_oct_eye_light");
    CreateSceneNode(ship_, "gb21_ship");
    CreateSceneSeries(wave_, 2, "gb21_wave");
    CreateSceneNode(bubbles_1_, "gb21_bubbles_1");
    CreateSceneSeries(bubbles_stream_, 2, "gb21_bubbles_stream");
    for (SceneNode& holder : holder_) CreateSceneNode(holder, "empty");
    // Eye image 2, the one for the wink, gets no holder and is drawn by itself.
    holder_[0].node->AddChild(oct_eye_[0].node, true);
    holder_[1].node->AddChild(oct_eye_[1].node, true);
    holder_[2].node->AddChild(oct_eye_light_.node, true);
    change_.StartRandom(kChangeMin, kChangeMax);
    open_eye_ = 0;
    // Eye 0 is the one shown at first, so the other eye and the wink image start with "noalpha".
    StartFx(oct_eye_[1], "noalpha");
    wink_.StartRandom(kWinkMin, kWinkMax);
    StartFx(oct_eye_[2], "noalpha");
    return true;
}

void OctopusBackground::Update() {
    if (change_.Update()) {
        change_.StartRandom(kChangeMin, kChangeMax);
        // With open_eye_ at 0, hide is 0 and open_eye_ becomes 1: eye 0 gets the disappearing
        // effect and eye 1 the appearing one.
        const int hide = open_eye_ == 0 ? 0 : 1;
        open_eye_ = 1 - open_eye_;
        StartFx(oct_eye_[hide], "gb21_oct_eye_change_dis");
        StartFx(oct_eye_[1 - hide], "gb21_oct_eye_change_app");
    }
    if (wink_.Update()) {
        wink_.StartRandom(kWinkMin, kWinkMax);
        StartFx(oct_eye_[2], "gb21_oct_eye_wink_app");
        // Both holders get the effect, so the wink need not know which eye is open.
        StartFx(holder_[0], "gb21_oct_eye_wink_dis");
        StartFx(holder_[1], "gb21_oct_eye_wink_dis");
        StartFx(oct_eye_light_, "gb21_oct_eye_wink_dis");
    }
}

void OctopusBackground::Render() {
    DrawSceneNode(back_);
    DrawSceneNode(flash_1_);
    DrawSceneNode(ship_);
    DrawSceneNode(oct_[2]);
    // Algae 3 to 5 lie behind the eyes, 0 to 2 in front of everything.
    DrawSceneNodes(alga_ + 3, 3);
    DrawSceneNode(oct_[1]);
    DrawSceneNodes(holder_, 3);
    DrawSceneNode(oct_eye_[2]);
    DrawSceneNode(earth_);
    DrawSceneNode(bubbles_stream_[1]);
    DrawSceneNode(oct_[0]);
    DrawSceneNodes(wave_, 2);
    DrawSceneNode(bubbles_1_);
    DrawSceneNode(bubbles_stream_[0]);
    DrawSceneNodes(alga_, 3);
}

}  // namespace game
