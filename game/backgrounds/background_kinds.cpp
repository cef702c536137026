/*
 * Finds the scene object that draws a background from the background's script name. One fixed
 * table serves both the lookup and the list of names, so a new background needs its entry only
 * there. The table points to the global scene objects and does not own them.
 */
#include "game/backgrounds/background_kinds.h"

#include "game/backgrounds/atlant_background.h"
#include "game/backgrounds/bonus_background.h"
#include "game/backgrounds/cave_background.h"
#include "game/backgrounds/coast_background.h"
#include "game/backgrounds/cyclop_background.h"
#include "game/backgrounds/ehidna_background.h"
#include "game/backgrounds/favn_background.h"
#include "game/backgrounds/hydra_background.h"
#include "game/backgrounds/lab_background.h"
#include "game/backgrounds/meadow_background.h"
#include "game/backgrounds/minotaur_background.h"
#include "game/backgrounds/octopus_background.h"
#include "game/backgrounds/olimp_background.h"
#include "game/backgrounds/pompeii_background.h"
#include "game/backgrounds/poseidon_background.h"
#include "game/backgrounds/sea_boats_background.h"
#include "game/backgrounds/serene_background.h"
#include "game/backgrounds/ship_background.h"
#include "game/backgrounds/stimf_background.h"
#include "game/backgrounds/stix_background.h"
#include "game/backgrounds/vortex_background.h"
#include "game/backgrounds/zeus_background.h"

namespace game {

namespace {

// One script name and the scene that draws it; several names may point to the same scene.
struct KindEntry {
    const char* name;
    BackgroundKind* kind;
};

// Holds 24 names for 22 scenes, since the two sea boats names share one object and so do the two
// Zeus names. Building under one of such a pair therefore replaces what was built under the other.
// The count comes from the array's size and follows added entries by itself.
const KindEntry* Table(int* count) {
    static const KindEntry kTable[] = {
        {"g_back_sea_boats", &SeaBoatsScene}, {"g_back_sea_boats_blue", &SeaBoatsScene},
        {"g_back_atlant", &AtlantScene},      {"g_back_zeus_night", &ZeusScene},
        {"g_back_zeus_day", &ZeusScene},      {"g_back_pompeii", &PompeiiScene},
        {"g_back_meadow", &MeadowScene},      {"g_back_cave", &CaveScene},
        {"g_back_coast", &CoastScene},        {"g_back_lab", &LabScene},
        {"g_back_poseidon", &PoseidonScene},  {"g_back_ship", &ShipScene},
        {"g_back_bonus", &BonusScene},        {"g_back_serene", &SereneScene},
        {"g_back_hydra", &HydraScene},        {"g_back_stimf", &StimfScene},
        {"g_back_cyclop", &CyclopScene},      {"g_back_minotaur", &MinotaurScene},
        {"g_back_stix", &StixScene},          {"g_back_vortex", &VortexScene},
        {"g_back_octopus", &OctopusScene},    {"g_back_olimp", &OlimpScene},
        {"g_back_ehidna", &EhidnaScene},      {"g_back_favn", &FavnScene},
    };
    *count = static_cast<int>(sizeof(kTable) / sizeof(kTable[0]));
    return kTable;
}

}  // namespace

// The match is exact, including case. An unknown name gives nullptr, which the caller has to check
// before using the kind.
BackgroundKind* FindBackgroundKind(const std::string& name) {
    int count = 0;
    const KindEntry* table = Table(&count);
    for (int i = 0; i < count; ++i) {
        if (name == table[i].name) return table[i].kind;
    }
    return nullptr;
}

// Names come in table order, and a shared scene appears once for each of its names.
std::vector<std::string> BackgroundKindNames() {
    int count = 0;
    const KindEntry* table = Table(&count);
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(table[i].name);
    return names;
}

}  // namespace game
