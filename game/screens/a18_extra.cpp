#include "game/screens/a18_extra.h"

#include <boost/format.hpp>

#include "game/level/level_flow.h"
#include "game/shell/game_scripts.h"
#include "game/shell/screen_table.h"
#include "game/shell/transitions.h"

namespace game {

using namespace tern_engine;

bool HeroModeCovered = false;

namespace {

int g_selected_slot = 0;

// level_01 ... level_30.
std::string SlotId(int slot) {
    const int n = slot + 1;
    return (boost::format(n < 10 ? "level_0%1%" : "level_%1%") % n).str();
}

}  // namespace

void A18_Open(int origin) {
    ScreenOn(18);
    HeroModeCovered = false;
}
void A18_Close() { ScreenOff(18); }
void A18_Input() {}
// For now hero mode leaves for the main menu as soon as no transition runs.
void A18_Update() {
    if (!IsTransitionRunning()) StartTransition(40);
}
void A18_Render() {}

void A18_StartLevel() {
    Lua::StackValue table = GameScript.GetGlobal("a18_extra");
    CastleLevelName.clear();
    if (table.IsTable()) {
        Lua::StackValue slot = table.GetField(SlotId(g_selected_slot));
        if (slot.IsTable()) CastleLevelName = slot.GetField("level").ToString();
    }
    CastleFlag = true;
    CastleLevelIndex = g_selected_slot;
    StartTransition(41);
}

}  // namespace game
