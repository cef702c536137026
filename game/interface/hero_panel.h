// The heroes panel. For now no hero takes chips and none fires.
#pragma once

namespace game {

class HeroPanelModule {
public:
    // True when a hero took the chip (it flies to the hero); for now never.
    bool CollectChip(int skin, float x, float y);
    void FireArmedHero() {}
    void SetTarget(float x, float y) { (void)x; (void)y; }
    // The firing hero's slot; (0, 0) while none fires.
    void GetActiveHeroPos(float* x, float* y) const { *x = 0; *y = 0; }
};

extern HeroPanelModule HeroPanel;

}  // namespace game
