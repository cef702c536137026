// The heroes panel: up to three heroes that help in a board level, one per
// hero slot (hero_slot.h). The board hands it every colour chip it removes;
// chips of a hero's colour fly to that hero and charge it; a charged hero
// is clicked to start its power on the board. The panel owns the slots and
// their shared hover hints and passes each call to its built slots in order.
#pragma once

#include <string>

#include "game/interface/hero_slot.h"
#include "game/shell/cover_node.h"

namespace game {

class HeroPanelModule {
public:
    static constexpr int kSlots = 3;

    // The hints and the three slots of the current level (levels_hero). A
    // level or a hero without its tables logs one Error and leaves those
    // slots empty.
    void LoadLevelHeroes();
    void Input();
    void Update();
    void Render();
    void Show();
    void Hide();
    // No heroes: those of a level that closed neither collect its chips nor
    // keep its nodes.
    void Clear() { *this = HeroPanelModule(); }
    // True when a hero took the chip: the first built slot of that colour
    // below rank 3 (also when its twenty flights are all in the air).
    bool CollectChip(int colour, float x, float y);
    void FireArmedHero();
    void SetTarget(float x, float y);
    // The shown place of the armed or firing hero; (0, 0) while none is.
    void GetActiveHeroPos(float* x, float* y) const;
    bool IsChipFlying() const;
    // A hero is armed or firing.
    bool IsHeroBusy() const;

    bool loaded = false;
    std::string slot_hero_names[kSlots];
    HeroSlot slots[kSlots];
    CoverNodeSet hints;
};

extern HeroPanelModule HeroPanel;

}  // namespace game
