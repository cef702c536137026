/*
 * Walks the help tables of the game script and sets a flag in the current profile for each page
 * tied to a given level. GameScript must have run its script first, and CurrentProfile must
 * already be the player's, since the flags go straight into it.
 */
#include "game/profiles/help_pages_level.h"

#include <boost/format.hpp>

#include "engine/tern_lua.h"
#include "game/profiles/game_scripts.h"
#include "game/profiles/help_pages.h"
#include "game/profiles/player_profile.h"

namespace game {

using namespace tern_engine;

void A44_OpenPagesForLevel(const std::string& level_name) {
    const Lua::StackValue help = GameScript.GetGlobal("a44_gamehelp");
    if (!help.IsTable()) return;
    for (int tab = 1; tab <= 3; ++tab) {
        // Tabs count from 1, giving "mode_1" to "mode_3". A tab that is absent or lacks one of its
        // lists is skipped, and the others are still read.
        const Lua::StackValue mode = help.GetField((boost::format("mode_%1%") % tab).str());
        if (!mode.IsTable()) continue;
        const int pages = mode.GetField("max_pages").ToInt();
        const Lua::StackValue order = mode.GetField("order");
        const Lua::StackValue levels = mode.GetField("open_level");
        if (!order.IsTable() || !levels.IsTable()) continue;
        for (int i = 1; i <= pages; ++i) {
            // `order` and `open_level` run in parallel: entry i of one names the page, entry i of
            // the other its level. The search goes on after a match because several pages may open
            // with the same level.
            if (levels.GetIndex(i).ToString() != level_name) continue;
            CurrentProfile.is_gamehelp[A44_PageNumber(order.GetIndex(i).ToString())] = true;
        }
    }
}

}  // namespace game
