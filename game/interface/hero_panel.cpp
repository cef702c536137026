#include "game/interface/hero_panel.h"

#include "engine/tern_lua.h"
#include "game/level/level_flow.h"
#include "game/shell/game_scripts.h"

namespace game {

using namespace tern_engine;

HeroPanelModule HeroPanel;

void HeroPanelModule::LoadLevelHeroes() {
    first_hero.clear();
    Lua::StackValue heroes = GameScript.GetGlobal("levels_hero");
    if (!heroes.IsTable()) return;
    Lua::StackValue entry = heroes[CurrentLevelName];
    if (entry.IsTable()) first_hero = entry["hero_1"].ToString();
}

bool HeroPanelModule::CollectChip(int skin, float x, float y) {
    (void)skin; (void)x; (void)y;
    return false;
}

}  // namespace game
