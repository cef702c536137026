/*
 * Draws the olive tree and turns the mouse into hover text, sparkles and clicks on it. Load makes
 * the lasting nodes, then RefreshLook puts in the picture for the level and Reset clears the hover
 * and picks the hint; Upgrade goes through the same two. Input competes for CityMap.hover_taken
 * with the rest of the map, and Render and RenderCoverText draw what it leaves behind.
 */
#include "game/city/city_olive.h"

#include <algorithm>

#include <boost/format.hpp>

#include "engine/tern_config.h"
#include "engine/tern_core.h"
#include "engine/tern_input.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_sound.h"
#include "game/city/city_map.h"
#include "game/city/city_neighbours.h"
#include "game/city/map_flags.h"
#include "game/city/map_screen_link.h"
#include "game/profiles/gameplay_log.h"
#include "game/profiles/player_profile.h"
#include "game/shell/cursor_name.h"
#include "game/shell/draw_queue.h"
#include "game/shell/hit_shapes.h"
#include "game/shell/key_sets.h"
#include "game/shell/screen_table.h"
#include "game/shell/text_format.h"
#include "game/shell/transitions.h"

namespace game {

using namespace tern_engine;

CityOliveModule CityOlive;

int CityOliveModule::Level() { return std::max(0, std::min(CurrentProfile.olive, kTopLevel)); }

void CityOliveModule::Load() {
    NodeFactory& factory = NodeFactory::Instance();
    main = factory.CreateNode("m_olive_main");
    cover_text[0] = CreateTextNode("nt_m_covertext_default_left");
    cover_text[1] = CreateTextNode("nt_m_covertext_default_right");
    cover_root = factory.CreateNode("empty");
    for (auto& text : cover_text) {
        if (cover_root && text) cover_root->AddChild(text, true);
    }
    mousecover = GetParticleSystemNode("m_olive_mousecover");
    RefreshLook();
}

void CityOliveModule::RefreshLook() {
    // Levels count from 0 and picture names from 1, so level 0 asks for m_olive_tree_1.
    tree = NodeFactory::Instance().CreateNode((boost::format("m_olive_tree_%1%") % (Level() + 1)).str());
    if (main) {
        main->RemoveAllChildren(false);
        if (tree) main->AddChild(tree, true);
    }
    effect = NodeFactory::Instance().CreateNode("empty");
    Reset();
}

void CityOliveModule::Reset() {
    hovered = cover_shown = false;
    hover_ms = cover_side = 0;
    const std::string text = ScreenText("map_other", "olive");
    for (auto& node : cover_text) {
        if (!node) continue;
        node->StartFX("noalpha");
        node->SetText(text);
    }
    if (mousecover) mousecover->Restart();
    mousecover_stopped = false;
    NodeFactory& factory = NodeFactory::Instance();
    // The empty node replaces a hint from an earlier Reset when the condition below fails. The
    // hint's name takes the level as it is, so level 2 gives m_olive_upgrade_1_2 beside the
    // picture m_olive_tree_3.
    effect = factory.CreateNode("empty");
    const PlayerProfile& p = CurrentProfile;
    // The hint stands beside the tree between chapters only.
    if (p.level_common == 0 && p.chapter > 0 && !p.is_game_win && !p.is_game_ending)
        effect = factory.CreateNode((boost::format("m_olive_upgrade_1_%1%") % Level()).str());
}

void CityOliveModule::Input() {
    // A return at one of these checks leaves the hover fields as they are, so a rest already being
    // timed goes on from its old value.
    if (!CityMap.interactive && !IsScreenActive(Screen::kReel)) return;
    if (MapReelRunning && MapAllowedButton != "olive") return;
    if (MapDanger) return;
    if (IsScreenActive(Screen::kMainMenu) && CityCrash.IsAnyActive()) return;
    const bool ready = CurrentProfile.is_city_tree;
    TellShapePlace("olive", "map", "olive", kNoPlacement, kNoPlacement);
    if (IsMouseInShape("map", "olive", kNoPlacement, kNoPlacement) && !CityMap.hover_taken) {
        CityMap.hover_taken = true;
        SetCursorName(ready ? "cursor_olive" : "cursor_hand");
        if (KeyClick.WasReleased()) {
            WriteGameplayLog("+++ CLICK OLIVE +++");
            // Readiness is tested first, so even a reel that points at the tree does not move on
            // until the tree is ready.
            if (!ready) {
                CityGuide.OnEvent("olive", 0);
            } else if (MapReelRunning && MapAllowedButton == "olive") {
                MapScreen.continue_reel();
                MapScreen.hide_buttons();
                StartTransition(Transition::kMapToOliveUpgrade);
            } else if (IsScreenActive(Screen::kMainMenu)) {
                StartTransition(Transition::kMainMenuToOlive);
            } else {
                MapScreen.hide_buttons();
                StartTransition(Transition::kMapToOlive);
            }
        }
        if (!hovered) {
            if (ready && mousecover) {
                mousecover->Stop(false);
                // Remembered so that leaving the tree restarts the sparkles only if a hover
                // stopped them.
                mousecover_stopped = true;
            }
            hovered = true;
            cover_shown = false;
            hover_ms = 0;
        }
        if (!cover_shown) {
            hover_ms += GetFrameDeltaMs();
            // Frames of 16 ms bring the text up on the 32nd, at 512 ms, since 500 itself is not
            // enough.
            if (hover_ms > kCoverRestMs) {
                cover_shown = true;
                // The side is fixed once per showing, so the text that came up is the one
                // dismissed later, even if the mouse has crossed the middle. On a screen 1024
                // wide, x 512 takes the right text and 511 the left.
                cover_side = GetMousePos().x >= EngineConfig.screen_width / 2 ? 1 : 0;
                if (cover_text[cover_side]) cover_text[cover_side]->StartFX("m_covertext_app");
                PlaySound("city_covertext_app", -1000);
            }
        }
        return;
    }
    // Reached when the mouse is off the tree or something else has claimed it this frame, so
    // hovering behind another object counts as leaving.
    hover_ms = 0;
    if (hovered) {
        hovered = false;
        if (cover_shown && cover_text[cover_side]) cover_text[cover_side]->StartFX("m_covertext_dis");
    }
    if (mousecover_stopped) {
        if (mousecover) mousecover->Restart();
        mousecover_stopped = false;
    }
}

void CityOliveModule::Render() {
    if (main) SceneDrawQueue.PushByY(main);
    if (effect) SceneDrawQueue.PushTop(effect);
    const hgeVector mouse = GetMousePos();
    if (mousecover) {
        mousecover->SetPosition(mouse.x, mouse.y, true);
        SceneDrawQueue.PushTop(mousecover);
    }
    // The hover text is placed here but drawn by RenderCoverText, which has to run after this in
    // the frame or the text lags behind the mouse.
    if (cover_root) cover_root->SetPosition(mouse.x, mouse.y, true);
}

void CityOliveModule::RenderCoverText() {
    if (cover_root) UpdateAndRenderNode(cover_root);
}

void CityOliveModule::Upgrade() {
    CurrentProfile.olive = std::min(Level() + 1, kTopLevel);
    RefreshLook();
}

void CityOliveModule::SetReady() { CurrentProfile.is_city_tree = true; }

}  // namespace game
