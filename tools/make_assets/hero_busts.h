// The heroes' busts: head, hair, neck and shoulders with what marks each
// hero (Zeus's white beard, Perseus's winged helmet, Apollo's laurel,
// Poseidon's crown, Heracles's lion mane, Boreas's windswept hair, Artemis's
// crescent, Athena's crested helmet). The gallery's portraits and the faces
// of the level's hero slots are painted with it, so a hero looks the same in
// both.
#pragma once

#include <cstdint>

#include "tools/make_assets/image_writer.h"

namespace assets {

// The heroes in the game's order: zeus, perseus, apollo, poseidon,
// heracles, boreas, artemis, athena.
struct HeroLook {
    const char* name;
    uint32_t robe, robe_dark, hair;
};
extern const HeroLook kHeroLooks[8];

// Paints hero `hero`'s bust with the head's centre at (cx, cy); at scale 1
// the head is 80 x 96 pixels. A closed bust is a dark silhouette.
void HeroBust(Image& img, int hero, float cx, float cy, float scale, bool closed);

}  // namespace assets
