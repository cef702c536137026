// Loading a "med" level: the level file's hiddens, windows, items and
// sounds (in LevelLua) and the common tuning levels_med_levels (in the game
// script) become the game's records and nodes; then the scene is built and
// the start sequence begins. Need links are resolved by name once the
// hiddens and windows they name exist.
#include <boost/format.hpp>

#include "engine/tern_counter.h"
#include "engine/tern_fx.h"
#include "engine/tern_gui_factory.h"
#include "engine/tern_log.h"
#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "game/level/level_flow.h"
#include "game/minigames/hidden_object_game.h"
#include "game/profiles/game_scripts.h"
#include "game/profiles/player_profile.h"
#include "game/shell/random_geometry.h"
#include "game/shell/screen_table.h"

namespace game {

using namespace tern_engine;

namespace {

// Builds the records and nodes of one level from the Lua tables. Load wraps LoadLevel and turns a
// Lua error into the load_failed state, which Input and Render test first. LoadLevel calls its
// helpers in an order that matters: the panel comes first because slots and hint are attached to
// it, then hiddens and windows, then the items whose needs are looked up among them, and the scene
// near the end. The records are fixed arrays reused from level to level, so what a level relies on
// has to be set again here.
NodePtr Make(const std::string& name) { return NodeFactory::Instance().CreateNode(name); }
// The arguments must match the placeholders in number, since boost::format throws on too many or
// too few.
std::string Fmt(const char* f, const std::string& a, const std::string& b) { return (boost::format(f) % a % b).str(); }
std::string Fmt(const char* f, const std::string& a, int b) { return (boost::format(f) % a % b).str(); }
std::string Fmt(const char* f, const std::string& a, int b, int c) { return (boost::format(f) % a % b % c).str(); }

hgeVector Vec(const Lua::StackValue& v) {
    hgeVector out;
    Lua::ReadVector(out, v);
    return out;
}

// A count above its fixed limit is cut to it, with a Warning.
int Limited(int count, int limit, const char* what) {
    if (count > limit) {
        LogFormat(LOG_WARNING, "hidden_object", __LINE__,
                  boost::format("level [%1%] has %2% %3%; the first %4% are used") % CurrentLevelName % count % what %
                      limit);
        return limit;
    }
    // A negative count becomes 0 without a Warning, so the loops over it do not run. With a limit
    // of 20, a count of 25 gives 20 and -1 gives 0.
    return count < 0 ? 0 : count;
}

}  // namespace

void HiddenObjectGameModule::Load() {
    // Cleared before the attempt, so a failed earlier level does not keep this one from being
    // drawn or played.
    load_failed = false;
    load_exit_started = false;
    try {
        LoadLevel();
    } catch (const Lua::Error&) {
        // A malformed level file: the level is dropped and the player goes
        // back to the main menu (Update starts the way out).
        LogFormat(LOG_ERROR, "hidden_object", __LINE__,
                  boost::format("level file [%1%.lua] could not be read: %2%") % CurrentLevelName %
                      Lua::LastErrorContext());
        load_failed = true;
        // LoadLevel may have stopped before its own resets, even at its first line, so flags of
        // the previous level could still be set. They are cleared here to leave no intro, event,
        // window or held item running.
        intro_running = false;
        event_running = false;
        window_open = false;
        held.active = false;
        RestoreLevelStartTotals();
    }
}

void HiddenObjectGameModule::LoadLevel() {
    hero_name = LevelLua.GetGlobal("hero_name").ToString();
    shape_group = "w_" + LevelLua.GetGlobal("intersect_name").ToString();
    scene_pool.Reset(89);
    effect_pool.Reset(90);
    medal_pool.Reset(91);
    ui_pool.Reset(92);
    // Must run before LoadItems and LoadHint, which add their nodes to the panel created here.
    LoadPanel();
    medal_running = continue_shown = final_running = window_open = event_running = false;
    play_time_ms = 0;
    // Must run before LoadItems, because the parts name hiddens and windows that FindHidden and
    // FindWindow have to find.
    LoadHiddensAndWindows();
    LoadItems();
    held.active = false;
    // An empty node stands in until an item is picked, so the handle does not keep a node of the
    // previous level.
    held.node = Make("empty");
    for (IspyFlight& f : flights) f.active = false;
    LoadHint();
    // Caught here on its own; passed on, the same error would reach Load and drop the whole level.
    try {
        cover_texts.Load("w_common");
    } catch (const Lua::Error&) {
        // Hover texts only explain; the level plays without them.
        LogFormat(LOG_WARNING, "hidden_object", __LINE__, boost::format("covertext.lua has no group [w_common]"));
    }
    RefreshCoverTexts();
    medal_place_shown = false;
    medal_place = Make("w_" + hero_name + "_med_place");
    medal = Make("w_med_" + hero_name);
    medal_continue_text = Make("nt_w_med_continue");
    medal_main = Make("w_med_main");
    medal_place_arrow = Make("w_" + hero_name + "_med_place_arrow");
    // The medal's place and arrow exist from the start but stay hidden, and Render leaves them out
    // until medal_place_shown is set.
    medal_place->SetVisible(false);
    medal_place_arrow->SetVisible(false);
    final_win_text = Make("nt_w_vfinal_win");
    final_continue_text = Make("nt_w_vfinal_continue");
    LoadSoundsAndSparks();
    // Built once the pools, hiddens, windows, items and hint of this level are in place.
    SceneBuild();
    intro_running = true;
    intro_step = 0;
    // Lua arrays count from 1, so this is the time of the first start step, which matches
    // intro_step 0.
    intro_timer.Start(GameScript.GetGlobal("levels_med_levels")["start_step_time"][1].ToInt());
    menu_shown = false;
    tutorial_active = tutorial_timer_running = tutorial_waiting_tip = false;
    tutorial_elapsed_ms = tutorial_delay_ms = tutorial_step = 0;
    // The tutorial belongs to one level and to play lap 0 only. It starts with its timer running,
    // so TutorialAllows refuses all steps until that flag is cleared.
    if (hero_name == "zeus" && CurrentProfile.play_lap == 0) {
        tutorial_active = true;
        tutorial_timer_running = true;
        tutorial_delay_ms = 3000;
    }
}

void HiddenObjectGameModule::LoadPanel() {
    Lua::StackValue med = GameScript.GetGlobal("levels_med_levels");
    menu_show_pos = Vec(med["menu_show_pos"]);
    menu_hide_pos = Vec(med["menu_hide_pos"]);
    menu_button = CreateButton("w_menu");
    // CreateButton's result is tested before use here and below, so a level can run without a menu
    // button.
    if (menu_button) menu_button->SetOnClick([](Gui::Button*) { OpenScreen(Screen::kInGameMenu); });
    panel = Make("empty");
    panel_back = Make("w_int_back");
    panel_back->SetPosition(0, 0, true);
    panel->AddChild(panel_back, false);
    if (menu_button) panel->AddChild(menu_button, false);
    // The panel starts at its hidden position, in line with menu_shown being false after the load.
    panel->SetPosition(menu_hide_pos.x, menu_hide_pos.y, true);
}

void HiddenObjectGameModule::LoadHiddensAndWindows() {
    // Set before any need is resolved, because FindHidden searches only the first hidden_count
    // records.
    hidden_count = Limited(LevelLua.GetGlobal("num_hiddens").ToInt(), kIspyHiddens, "hiddens");
    // The needs are kept as text in this first pass, since a hidden may need one listed after it.
    // If hidden_1 needs hidden_3, a look-up inside the loop would still see the previous level's
    // name in record 3.
    std::string needs[kIspyHiddens];
    for (int k = 0; k < hidden_count; ++k) {
        // Lua names count from 1 and the records from 0, so hidden_1 fills hiddens[0].
        Lua::StackValue t = LevelLua.GetGlobal((boost::format("hidden_%1%") % (k + 1)).str());
        IspyHidden& h = hiddens[k];
        h.name = t["name"].ToString();
        h.done = h.hovered = false;
        h.use_item = t["use_item"].ToString();
        h.shape = Fmt("%1%_hidden_%2%", hero_name, h.name);
        h.cover = Make(Fmt("w_%1%_hidden_%2%_cover", hero_name, h.name));
        // The cover starts in its unhovered look; InputHiddens switches to "w_hidden_cover" and
        // back as the mouse enters and leaves.
        h.cover->StartFX("noalpha");
        h.hint_pos = Vec(t["hint_pos"]);
        needs[k] = t["need"].ToString();
    }
    // An empty need becomes -1, which NeedMet takes as met from the start.
    for (int k = 0; k < hidden_count; ++k) hiddens[k].need = needs[k].empty() ? -1 : FindHidden(needs[k]);
    cursor_ps = GetParticleSystemNode("w_win_cover_ps");
    cursor_ps->Restart();
    window_count = Limited(LevelLua.GetGlobal("num_wins").ToInt(), kIspyWindows, "close-up windows");
    for (int k = 0; k < window_count; ++k) {
        Lua::StackValue t = LevelLua.GetGlobal((boost::format("win_%1%") % (k + 1)).str());
        IspyWindow& w = windows[k];
        w.name = t["name"].ToString();
        w.done = w.hovered = false;
        w.root = Make("empty");
        w.back = Make(Fmt("w_%1%_win_%2%_back", hero_name, w.name));
        w.frame = Make("w_win_int");
        w.close_button = CreateButton("w_winclose");
        if (w.close_button) w.close_button->SetOnClick([this](Gui::Button* b) { OnWindowClose(b); });
        w.hint_pos = Vec(t["hint_pos"]);
        w.win_pos = Vec(t["win_pos"]);
        w.shape = Fmt("%1%_win_%2%", hero_name, w.name);
        // Nodes in the window are placed relative to this root. InputWindow adds its position to a
        // part's own when the part is taken.
        w.root->SetPosition(w.win_pos.x, w.win_pos.y, true);
        const std::string need = t["need"].ToString();
        // Can be resolved at once, unlike the needs of the hiddens, because a window waits only
        // for a hidden and those are complete by now.
        w.need = need.empty() ? -1 : FindHidden(need);
    }
}

void HiddenObjectGameModule::LoadItems() {
    Lua::StackValue med = GameScript.GetGlobal("levels_med_levels");
    full_shadow_pos_cover = Vec(med["slot_item_full_shadow_pos_cover"]);
    full_shadow_pos_uncover = Vec(med["slot_item_full_shadow_pos_uncover"]);
    full_object_pos_cover = Vec(med["slot_item_full_object_pos_cover"]);
    full_object_pos_uncover = Vec(med["slot_item_full_object_pos_uncover"]);
    for (int n = 1; n <= kIspyItems; ++n) {
        Lua::StackValue t = LevelLua.GetGlobal((boost::format("item_%1%") % n).str());
        IspySlot& s = slots[n - 1];
        s.name = t["name"].ToString();
        s.full_node = Make(Fmt("w_%1%_item_%2%_full", hero_name, n));
        s.full_node->SetPosition(full_object_pos_uncover.x, full_object_pos_uncover.y, true);
        s.full_shadow = Make(Fmt("w_%1%_item_%2%_full_shadow", hero_name, n));
        s.full_shadow->SetPosition(full_shadow_pos_uncover.x, full_shadow_pos_uncover.y, true);
        s.full_light = Make("w_int_item_full_light");
        s.full = s.used = s.hovered = false;
        s.root = Make("empty");
        s.complete = GetCounterNode("w_int_slot_complete");
        s.done_node = Make("w_int_slot_done");
        s.count_text = CreateTextNode("nt_w_slot_num");
        s.slot_pos = Vec(med["slot_pos"][n]);
        // The limited count bounds the loops over the parts, here and in InputParts, so records
        // past it are not touched.
        s.part_count = Limited(t["num_parts"].ToInt(), kIspyParts, "parts in an item");
        s.root->SetPosition(s.slot_pos.x, s.slot_pos.y, true);
        s.done_node->SetVisible(false);
        s.root->AddChild(s.done_node, false);
        for (int m = 1; m <= s.part_count; ++m) {
            IspyPart& p = s.parts[m - 1];
            p.found = false;
            // Item and part numbers in names count from 1: for hero "zeus", item 2 and part 3 give
            // "zeus_part_2_3", kept in slots[1].parts[2].
            p.shape = Fmt("%1%_part_%2%_%3%", hero_name, n, m);
            p.scene_node = Make(Fmt("w_%1%_part_spy_%2%_%3%", hero_name, n, m));
            p.slot_node = Make(Fmt("w_%1%_part_int_%2%_%3%", hero_name, n, m));
            // A second node made from the same name as slot_node, so the part in flight can move
            // while the one in the slot stays in place.
            p.fly_node = Make(Fmt("w_%1%_part_int_%2%_%3%", hero_name, n, m));
            p.fly_node->SetPosition(0, 0, true);
            // The flying copy shows the part whole, not the slot's waiting look.
            p.fly_node->StartFX("nofx");
            // Each need is a pair of kind and name. A kind other than "win" or "hidden" leaves
            // both links at -1, and the part can be taken from the start.
            Lua::StackValue need = t["need"][m];
            const std::string kind = need[1].ToString(), name = need[2].ToString();
            // Both links are reset first because the record may still hold those of the previous
            // level.
            p.need_hidden = p.need_window = -1;
            if (kind == "win") p.need_window = FindWindow(name);
            if (kind == "hidden") p.need_hidden = FindHidden(name);
            // These second parts stay in view although they wait for something. Being visible does
            // not make them ready: InputParts still tests the need.
            p.keep_visible = hero_name == "poseidon" && (s.name == "weapon" || s.name == "cage") && m == 2;
            // A part that waits for a window or a hidden is kept out of sight at first.
            if ((p.need_window != -1 || p.need_hidden != -1) && !p.keep_visible) p.scene_node->SetVisible(false);
            s.root->AddChild(p.slot_node, false);
        }
        // The complete item's nodes are already children of the slot but hidden, since no part has
        // been found yet.
        s.full_node->SetVisible(false);
        s.full_shadow->SetVisible(false);
        s.full_light->SetVisible(false);
        s.root->AddChild(s.full_node, false);
        s.root->AddChild(s.full_shadow, false);
        s.root->AddChild(s.full_light, false);
        s.complete->SetVisible(false);
        s.complete->SetActive(false);
        s.root->AddChild(s.complete, false);
        // The counter starts at the item's full number of parts.
        s.count_text->SetText((boost::format("%1%") % s.part_count).str());
        s.root->AddChild(s.count_text, false);
        // Attached to the panel, so the slots move with it when the menu is shown or hidden.
        panel->AddChild(s.root, false);
    }
}

void HiddenObjectGameModule::LoadHint() {
    hint.root = Make("empty");
    hint.hints_used = 0;
    // The first hint is available at once; the recharge counters below therefore start at zero.
    hint.ready = true;
    Lua::StackValue times = GameScript.GetGlobal("levels_med_levels")["help_loading_time"];
    // The table must supply kIspyRecharges times; entry 1 in Lua goes to recharge_ms[0].
    for (int k = 0; k < kIspyRecharges; ++k) hint.recharge_ms[k] = times[k + 1].ToInt();
    hint.recharge_elapsed_ms = 0;
    hint.percent = 0;
    hint.bar_width = 0;
    hint.button = CreateButton("w_help");
    if (hint.button) hint.button->SetOnClick([this](Gui::Button* b) { UseHint(b); });
    hint.bar_back = CreateImageNode("w_button_help_loading_1");
    hint.bar = CreateImageNode("w_button_help_loading_2");
    // The rectangle is read as x, y, width and height, so index 2 is the width of the full bar. It
    // is kept apart from bar_width, which starts at 0.
    hint.bar->GetSprite().GetTextureRect(&hint.bar_rect[0], &hint.bar_rect[1], &hint.bar_rect[2], &hint.bar_rect[3]);
    hint.bar_full_width = static_cast<int>(hint.bar_rect[2]);
    if (hint.button) hint.root->AddChild(hint.button, false);
    hint.root->AddChild(hint.bar_back, false);
    hint.root->AddChild(hint.bar, false);
    // Both bar images stay hidden at first because the hint starts ready.
    hint.bar_back->SetVisible(false);
    hint.bar->SetVisible(false);
    panel->AddChild(hint.root, false);
}

void HiddenObjectGameModule::LoadSoundsAndSparks() {
    Lua::StackValue sounds = LevelLua.GetGlobal("sounds");
    sound_count = Limited(sounds["sound_surr_num"].ToInt(), kIspySounds, "surround sounds");
    for (int k = 1; k <= sound_count; ++k) {
        sound_name[k - 1] = sounds["sound_surr_name"][k].ToString();
        Lua::StackValue range = sounds["sound_surr_time"][k];
        sound_min_ms[k - 1] = range[1].ToInt();
        sound_max_ms[k - 1] = range[2].ToInt();
        sound_wait_ms[k - 1] = RandomInRange(sound_min_ms[k - 1], sound_max_ms[k - 1]);
        // The elapsed time also starts at a random point of the range, so sounds with equal ranges
        // do not run in step. With a range of 4000 to 9000, a wait of 8000 and an elapsed time of
        // 5000 leave 3000 to go.
        sound_elapsed_ms[k - 1] = RandomInRange(sound_min_ms[k - 1], sound_max_ms[k - 1]);
    }
    Lua::StackValue spark = GameScript.GetGlobal("levels_med_levels")["spark_time"];
    spark_min_ms = spark[1].ToInt();
    spark_max_ms = spark[2].ToInt();
    // This is only the first wait; InputSparks draws a new one from the same range each time it
    // runs out.
    spark_wait_ms = RandomInRange(spark_min_ms, spark_max_ms);
    spark_elapsed_ms = 0;
    // A hint flight left running by the previous level is ended here, as LoadLevel's own flag
    // resets do not include it.
    hint_flight_running = false;
}

}  // namespace game
