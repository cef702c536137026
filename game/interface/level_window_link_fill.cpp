// Gives the level-start and level-failed windows what they show of the
// current level (name, mode, gold, tasks) and what they call back (the
// start banner, the win bought with gold).
#include "game/interface/level_interface.h"
#include "game/interface/level_window_link.h"
#include "game/interface/task_panel.h"
#include "game/level/level_flow.h"

namespace game {

namespace {

// The i-th task the panel holds, or null.
const TaskSlot* ActiveSlot(int i) {
    int seen = 0;
    for (int k = 0; k < kTaskSlots; ++k) {
        if (!TaskPanel.active[k]) continue;
        if (seen++ == i) return &TaskPanel.slots[k];
    }
    return nullptr;
}

}  // namespace

void FillLevelWindowLink() {
    LevelWindows.level_name = [] { return CurrentLevelName; };
    LevelWindows.level_mode = [] { return CurrentLevelMode; };
    LevelWindows.level_gold_value = [] { return LevelGold; };
    LevelWindows.task_count = [] {
        int n = 0;
        for (bool a : TaskPanel.active) n += a ? 1 : 0;
        return n;
    };
    LevelWindows.task_text = [](int i) {
        const TaskSlot* s = ActiveSlot(i);
        return s ? s->description : std::string();
    };
    LevelWindows.task_icon = [](int i) {
        const TaskSlot* s = ActiveSlot(i);
        return s && s->icon ? s->icon->CloneTree(true) : tern_engine::NodePtr();
    };
    LevelWindows.show_start_banner = [] { LevelInterface.ShowStartBanner(); };
    LevelWindows.win_level = [] { WinLevel(); };
}

}  // namespace game
