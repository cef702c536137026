// A man's life on the map from frame to frame: the timers of his icon and
// balloon, the general status icon he shows now and then, his drawing into
// the map's depth-sorted queue, and the pointer: a hover text after a
// short rest, and a click that logs, answers by his type and plays his
// sound.
#include <boost/format.hpp>

#include "engine/tern_config.h"
#include "engine/tern_core.h"
#include "engine/tern_input.h"
#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_sound.h"
#include "game/city/city_crash.h"
#include "game/city/city_guide.h"
#include "game/city/city_man.h"
#include "game/city/city_map.h"
#include "game/city/city_neighbours.h"
#include "game/city/map_flags.h"
#include "game/profiles/game_scripts.h"
#include "game/profiles/gameplay_log.h"
#include "game/shell/cursor_name.h"
#include "game/shell/draw_queue.h"
#include "game/shell/hit_shapes.h"
#include "game/shell/key_sets.h"
#include "game/shell/random_geometry.h"
#include "game/shell/screen_table.h"

namespace game {

using namespace tern_engine;

namespace {

const int kIconScript = 3;  // m_man_icons

// A field of a table as a string; empty when either is missing.
std::string StringField(const Lua::StackValue& table, const std::string& key) {
    return table.IsTable() ? table.GetField(key).ToString() : std::string();
}

// Looks a key up in texts.man_status. If either table is absent the result is an empty string,
// because StringField tests what it is handed.
std::string StatusText(const std::string& key) {
    Lua::StackValue texts = Lua::GetEngineState()->GetGlobal("texts");
    return StringField(texts.IsTable() ? texts.GetField("man_status") : texts, key);
}

// Men that never react to the pointer.
bool IgnoresPointer(const std::string& name) {
    return name == "man_yard_m_sim_boat_1" || name == "man_stadium_bbe_1" || name == "man_stadium_bbe_2";
}

}  // namespace

// Runs the icon and balloon timers before the tests for halted and waiting_choice, so they also
// run for a man who stands still. The quest is stepped last.
void CityMan::Update() {
    const int dt = GetFrameDeltaMs();
    // Worked out before the quest is stepped, so if StepAction or ChooseQuest changes the quest
    // below, Input sees the old value until the next Update.
    free = quest == "q_free";
    if (icon_shown) {
        icon_elapsed += dt;
        if (icon_elapsed > icon_time) ShowIcon(0, "empty", 0);
    }
    // During qa_dtext StepAction advances this same timer and turns the lines; counting here as
    // well would make them pass twice as fast.
    if (balloon_shown && action_kind != "qa_dtext") {
        balloon_elapsed += dt;
        if (balloon_elapsed > balloon_time) ShowBalloon("empty", "full", -1);
    }
    // An action that still has icon rolls left holds the general icon back, even between its
    // rolls. The map is asked for leave after the chance has come up.
    if (!balloon_shown && !has_dtext && !icon_shown && !action_icon) {
        if (TickChance(general_icon_chance, 0) && CityMap.CanShowManIcon())
            ShowIcon(1, general_icon, general_icon_time);
    }
    if (halted) return;
    if (waiting_choice) {
        ChooseQuest();
        // A quest chosen here takes its first step on the next frame.
        return;
    }
    StepAction();
}

// Swaps icons through two slots, so the old one can fade out in its slot while the new one appears
// in the other. Kind 0 is an action's icon and kind 1 the general one; Input uses this to match
// the click text to the icon. The name "empty" takes the same path but clears icon_shown.
void CityMan::ShowIcon(int kind, const std::string& icon, int time_ms) {
    icon_shown = icon != "empty";
    icon_kind = kind;
    icon_name = icon;
    icon_node_name = StringField(MapScripts[kIconScript].GetGlobal("m_man_icons"), icon);
    icon_time = time_ms;
    icon_elapsed = 0;
    if (icon_main) {
        // Both slots are added again below, so the children are detached first. The node replaced
        // in the reused slot, two icons old by then, is thereby dropped from the tree.
        icon_main->RemoveAllChildren(false);
        icon_main->StartFX("nofx");
    }
    if (icon_nodes[icon_slot]) icon_nodes[icon_slot]->StartFX("m_man_icon_dis");
    icon_slot = 1 - icon_slot;
    icon_nodes[icon_slot] = NodeFactory::Instance().CreateNode(icon_node_name);
    if (icon_nodes[icon_slot]) icon_nodes[icon_slot]->StartFX("m_man_icon_app");
    if (!icon_main) return;
    for (const NodePtr& node : icon_nodes) {
        if (node) icon_main->AddChild(node, true);
    }
}

// With no_sicon above 0 the man keeps his present icon and chance, and his mood is fixed: good for
// 1, bad for a higher value. The text is taken either way. The mood selects the face in
// ShowBalloon.
void CityMan::SetGeneralStatus(const std::string& icon, int chance, const std::string& text, bool good) {
    if (no_sicon <= 0) {
        general_icon = icon;
        general_icon_chance = chance;
        mood_good = good;
    } else {
        mood_good = no_sicon == 1;
    }
    general_text = text;
}

void CityMan::PushLikeMan(const NodePtr& node) {
    if (!node) return;
    if (fixed_layer) {
        SceneDrawQueue.PushAtLayer(node, layer);
    } else {
        SceneDrawQueue.PushByY(node);
    }
}

// Queues the man and what belongs to him for drawing, and sets his facing and, on walks, his
// position. qa_nodraw leaves at once, so his icon, shadow and free node are not queued either.
void CityMan::RenderAction() {
    if (action_kind == "qa_nodraw") return;
    int alpha = 255;
    const auto face_dirx = [this]() {
        // dirx is an x position to look towards, and -1 keeps the present facing. A man at x 350
        // with dirx 400 gets facing 1, the "_r" body.
        if (dirx != -1) facing = dirx < Position().x ? 0 : 1;
    };
    if (action_kind == "qa_pause" || action_kind == "qa_freenode" || action_kind == "qa_dtext") {
        PushLikeMan(body[facing]);
    } else if (action_kind == "qa_move" || action_kind == "qa_goto" || action_kind == "qa_rndrect") {
        alpha = static_cast<int>(motion.GetAlpha());
        // The facing is settled before the body is picked, so the position goes to the body that
        // Position will read from now on.
        facing = CityGuideModule::FacingFor(motion.GetDirection());
        if (const NodePtr& b = body[facing]) {
            b->SetColor(1, 1, 1, alpha / 255.0f);
            b->SetPosition(motion.GetX(), motion.GetY(), true);
        }
        PushLikeMan(body[facing]);
    } else if (action_kind == "qa_stayanim_time") {
        face_dirx();
        PushLikeMan(body[facing]);
    } else if (action_kind == "qa_stayfx_time") {
        alpha = static_cast<int>(motion.GetAlpha());
        face_dirx();
        if (const NodePtr& b = body[facing]) b->SetColor(1, 1, 1, alpha / 255.0f);
        PushLikeMan(body[facing]);
    }
    // The other body keeps up, so that a turn does not jump.
    const hgeVector at = Position();
    if (const NodePtr& other = body[1 - facing]) other->SetPosition(at.x, at.y, true);

    // Modes 0, 1 and 2 mean bottom, sorted by Y and top; from 1000 up the rest is a layer, so 1005
    // is layer 5. Other values leave the node undrawn.
    if (free_node) {
        if (free_node_mode == 0) {
            SceneDrawQueue.PushBottom(free_node);
        } else if (free_node_mode == 1) {
            SceneDrawQueue.PushByY(free_node);
        } else if (free_node_mode == 2) {
            SceneDrawQueue.PushTop(free_node);
        } else if (free_node_mode >= 1000) {
            SceneDrawQueue.PushAtLayer(free_node, free_node_mode - 1000);
        }
    }
    if (quest != "q_free") {
        if (icon_root) {
            icon_root->SetPosition(at.x, at.y, true);
            icon_root->SetColor(1, 1, 1, alpha / 255.0f);
            PushLikeMan(icon_root);
        }
        if (shadow) {
            // One unit less in y than the body, so that the two don't tie in the Y sort.
            shadow->SetPosition(at.x, at.y - 1, true);
            shadow->SetColor(1, 1, 1, alpha / 255.0f);
            PushLikeMan(shadow);
        }
    }
    // The balloon is drawn by CityMen.RenderBalloons, over the whole scene.
    if (balloon_root) balloon_root->SetPosition(at.x, at.y, true);
}

void CityMan::Render() {
    RenderAction();
    if (cover_root) {
        const hgeVector mouse = GetMousePos();
        cover_root->SetPosition(mouse.x, mouse.y, true);
    }
}

void CityMan::Input() {
    // Leaves the hover state untouched, so a hover text that is up stays as it is and its timers
    // wait until input is handled again.
    if (MapDanger || (IsScreenActive(Screen::kMainMenu) && CityCrash.IsAnyActive())) return;
    const hgeVector at = Position();
    // The first man to find the pointer on his shape sets hover_taken, which shuts out those asked
    // after him. A man with a balloon up doesn't count as pointed at, so a click that opens one
    // also ends the hover.
    const bool pointed = !free && action_kind != "qa_nodraw" && action_kind != "qa_dtext" && !balloon_shown &&
                         !CityMap.hover_taken && !IgnoresPointer(name) &&
                         IsMouseInShape("map", "man", static_cast<int>(at.x), static_cast<int>(at.y));
    if (pointed) {
        CityMap.hover_taken = true;
        CityMap.click_taken = true;
        SetCursorName("cursor_hand");
        if (name != "any_object_that_no_click" && KeyClick.WasReleased()) {
            WriteGameplayLog((boost::format("+++ CLICK MAN: name = %1% +++") % display_name).str());
            if (type == "horse_m_2") {
                StopQuest();
                // The weight of 101 makes StepAction free the slot when the quest ends; otherwise
                // each click would leave one of the 30 slots taken.
                AddQuest("q_stable_click", 101);
                ChooseQuest();
            } else if (type != "sheep_m_1" && type != "horse_m_1") {
                std::string key = general_text;
                // The text should fit the icon in view: an action's icon selects the action's
                // text, and a general icon selects the general text whatever the roll gave. With
                // no icon, the action's chance decides, with the general text as the fallback.
                if (action_status) {
                    if (icon_shown && icon_kind == 0) {
                        key = action_status_text;
                    } else if (RandomInRange(0, 100) < action_status_chance) {
                        key = action_status_text;
                    }
                }
                if (icon_shown && icon_kind == 1) key = general_text;
                const CityMapSettings& s = CityMap.settings;
                // The key has to be chosen before this call, because ShowBalloon removes the icon
                // and so clears icon_shown.
                ShowBalloon(StatusText(key), s.man_click_mode_dtext_wtype, s.man_click_mode_time);
            }
            PlaySound(snd_click, -1000);
        }
        if (!cover_hover) {
            cover_hover = true;
            cover_waited = false;
            cover_elapsed = 0;
        }
        if (!cover_waited) {
            cover_elapsed += GetFrameDeltaMs();
            // The text comes up once per hover, after the pointer has been on the man for over 500
            // ms; cover_waited then stops the count.
            if (cover_elapsed > kCoverRestMs) {
                cover_waited = true;
                // The side is chosen by the half of the screen the pointer is in, and kept, so
                // that the fade-out plays on the same node even if the pointer has since crossed
                // the middle.
                cover_side = GetMousePos().x >= EngineConfig.screen_width / 2 ? 1 : 0;
                if (cover_nodes[cover_side]) cover_nodes[cover_side]->StartFX("m_covertext_app");
                PlaySound("city_covertext_app", -1000);
                cover_shown = true;
            }
        }
    } else {
        cover_elapsed = 0;
        if (cover_hover) {
            cover_hover = false;
            if (cover_waited && cover_nodes[cover_side]) cover_nodes[cover_side]->StartFX("m_covertext_dis");
            cover_hide.Start(kCoverHideMs);
        }
    }
    // cover_shown outlasts the hover by the 250 ms of cover_hide. The countdown is updated just
    // while the pointer is off the man.
    if (!cover_hover && cover_shown && cover_hide.Update()) cover_shown = false;
}

}  // namespace game
