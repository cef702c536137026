// The octopus scene: algae, three octopus parts, a ship, waves, bubbles and
// a light flash, and an eye that changes between two images and winks. Its
// own per-frame update times the changes and the winks with two countdowns.
// The two eye images and the eye light hang in holder nodes, so a wink can
// act on whichever eye is shown while the change goes on inside.
#pragma once

#include "game/backgrounds/background_kind.h"
#include "game/shell/countdown.h"

namespace game {

class OctopusBackground : public BackgroundKind {
public:
    bool Build(int scenario) override;
    void Update() override;
    void Render() override;

    int OpenEye() const { return open_eye_; }
    const Countdown& ChangeCountdown() const { return change_; }
    const Countdown& WinkCountdown() const { return wink_; }
    const SceneNode& Eye(int i) const { return oct_eye_[i]; }  // 0..2
    const SceneNode& EyeLight() const { return oct_eye_light_; }
    const SceneNode& Holder(int i) const { return holder_[i]; }  // 0..2

private:
    SceneNode back_, earth_, flash_1_, alga_[6], oct_[3], oct_eye_[3], oct_eye_light_, ship_, wave_[2], bubbles_1_;
    SceneNode bubbles_stream_[2];
    SceneNode holder_[3];
    Countdown change_;
    int open_eye_ = 0;  // 0 while the first eye is shown, 1 while the second is
    Countdown wink_;
};

extern OctopusBackground OctopusScene;

}  // namespace game
