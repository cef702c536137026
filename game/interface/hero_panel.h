// The heroes panel. For now no hero takes chips and none fires: it has no
// nodes, holds no chip in flight and is never busy.
#pragma once

#include <string>

#include "game/shell/cover_node.h"

namespace game {

class HeroPanelModule {
public:
    // Reads the level's heroes; for now only the first hero's name.
    void LoadLevelHeroes();
    void Input() {}
    void Update() {}
    void Render() {}
    void Show() {}
    void Hide() {}
    void Clear() {}
    // True when a hero took the chip (it flies to the hero); for now never.
    bool CollectChip(int skin, float x, float y);
    void FireArmedHero() {}
    void SetTarget(float x, float y) { (void)x; (void)y; }
    // The firing hero's slot; (0, 0) while none fires.
    void GetActiveHeroPos(float* x, float* y) const { *x = 0; *y = 0; }
    // A collected chip is still flying to its hero.
    bool IsChipFlying() const { return false; }
    // A hero power is armed or firing.
    bool IsHeroBusy() const { return false; }

    // The heroes' hover hints.
    CoverNodeSet hints;
    // The name of the level's first hero ("" when none).
    std::string first_hero;
};

extern HeroPanelModule HeroPanel;

}  // namespace game
