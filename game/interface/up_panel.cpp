// The upper panel: a plate that slides in over the board and, when the
// debug switch gamefield_up_panel is on, a line with the chapter, the level
// within it (or the castle trial) and the mode's title.
#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "game/interface/view_panel.h"
#include "game/level/level_flow.h"
#include "game/profiles/game_scripts.h"
#include "game/profiles/player_profile.h"
#include "game/shell/text_format.h"

namespace game {

using namespace tern_engine;

UpPanelModule UpPanel;

namespace {

std::string ModeTitle(const std::string& mode) {
    if (mode == "normal" || mode == "bonus" || mode == "puzzle" || mode == "crash") {
        return ScreenText("g_int_common", mode + "_mode");
    }
    return std::string();
}

}  // namespace

bool UpPanelModule::Load() {
    loaded = true;
    NodeFactory& factory = NodeFactory::Instance();
    main = factory.CreateNode("g_int_up_main");
    back = factory.CreateNode("g_int_up_back");
    text = CreateTextNode("nt_g_int_up_text");
    // A castle level is one of hero mode's trials, not a step of the story.
    if (CastleFlag) {
        text->SetText(FormatScreenText("g_int_common", "castle_up_text",
                                       {std::to_string(CastleLevelIndex + 1), ModeTitle(CurrentLevelMode)}));
    } else {
        text->SetText(FormatScreenText("g_int_common", "up_text",
                                       {std::to_string(CurrentProfile.chapter + 1),
                                        std::to_string(static_cast<long long>(CurrentProfile.level_common) + 1),
                                        ModeTitle(CurrentLevelMode)}));
    }
    Lua::StackValue debug = GameScript.GetGlobal("debug");
    if (debug.IsTable() && debug["gamefield_up_panel"].ToBool()) {
        main->AddChild(back, false);
        main->AddChild(text, false);
    }
    return true;
}

void UpPanelModule::Render() {
    if (loaded && main) UpdateAndRenderNode(main);
}

// The slides run on their descriptors' own paths.
void UpPanelModule::Show() {
    if (main) main->StartFX("g_int_up_show");
}
void UpPanelModule::Hide() {
    if (main) main->StartFX("g_int_up_hide");
}

}  // namespace game
