// Play of the hidden-object game: parts found and flown to their slots,
// complete items picked, carried and used, close-up windows, hiddens
// resolved through their scene events, the panel and the hint.
#include <boost/format.hpp>

#include "engine/tern_counter.h"
#include "engine/tern_fx.h"
#include "engine/tern_input.h"
#include "engine/tern_log.h"
#include "engine/tern_log_level.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_sound.h"
#include "game/minigames/hidden_object_game.h"
#include "game/profiles/gameplay_log.h"
#include "game/shell/game_events.h"
#include "game/shell/random_geometry.h"

namespace game {

using namespace tern_engine;

namespace {

// Adds the hover texts of that key; a key covertext.lua lacks is passed
// over rather than failing the frame.
void AddCoverTexts(CoverText& texts, const std::string& key) {
    Lua::StackValue all = CoverTextScript.GetGlobal("covertext");
    if (!all.IsTable() || !all["w_common"].IsTable() || !all["w_common"][key].IsTable()) return;
    texts.LoadEntries(key);
}

// Restart sets the path of the effect just started, so StartFX has to come first. A node that got
// no effect simply does not move.
void StartFxFromTo(const NodePtr& node, const char* fx, const hgeVector& from, const hgeVector& to) {
    node->StartFX(fx);
    if (node->GetFX()) node->GetFX()->Restart(from.x, from.y, to.x, to.y);
}

}  // namespace

void HiddenObjectGameModule::TellStep(const char* what, const std::string& name) {
    TellEvent(Event::kIspy, {what, name});
}

// Item and part numbers count from 1. A first of -1 draws the whole item, a last of -1 draws just
// the part first: for an item of 4 parts, (2, -1, -1) draws parts 1 to 4 and (2, 3, -1) draws part
// 3.
void HiddenObjectGameModule::RenderPart(int item, int first, int last) {
    if (item < 1 || item > kIspyItems) return;
    IspySlot& s = slots[item - 1];
    int from = first, to = last;
    if (first == -1) {
        from = 1;
        to = s.part_count;
    } else if (last == -1) {
        to = first;
    }
    for (int p = from; p <= to; ++p) {
        // A part the level lacks is passed over.
        if (p < 1 || p > s.part_count) continue;
        const IspyPart& part = s.parts[p - 1];
        if (part.found) continue;
        // A part behind a window or a hidden stays out of the scene unless keep_visible is set.
        // For a hidden that ends once it is done; window parts are hung under the window's own
        // root by OpenWindow.
        if (part.need_window != -1 && !part.keep_visible) continue;
        if (part.need_hidden != -1 && !part.keep_visible && !hiddens[part.need_hidden].done) continue;
        UpdateAndRenderNode(part.scene_node);
    }
}

// Slot and part count from 0 here; the told step adds 1 to the part. The found mark has to precede
// LaunchFlight, because with no free flight that call lands the part on the spot and LandPart
// counts found parts.
void HiddenObjectGameModule::TakePart(int slot, int part) {
    IspyPart& p = slots[slot].parts[part];
    p.found = true;
    p.scene_node->SetVisible(false);
    LaunchFlight(slot, part);
    PlaySound("w_spy", -1000);
    TellStep("part_taken", slots[slot].name + " " + std::to_string(part + 1));
}

void HiddenObjectGameModule::LaunchFlight(int slot, int part) {
    int free = -1;
    for (int i = 0; i < kIspyFlights && free < 0; ++i) {
        if (!flights[i].active) free = i;
    }
    IspySlot& s = slots[slot];
    IspyPart& p = s.parts[part];
    if (free < 0) {
        // Every record flies: the part lands at once rather than being lost.
        IspyFlight& f = flights[0];
        // LandPart reads its slot and part from a flight record, so record 0 is lent to it and put
        // back afterwards; without the copy the flight already using it would be dropped.
        const IspyFlight saved = f;
        f.active = true;
        f.slot = slot;
        f.part = part;
        LandPart(0);
        flights[0] = saved;
        return;
    }
    IspyFlight& f = flights[free];
    f.active = true;
    f.slot = slot;
    f.part = part;
    f.phase = 0;
    f.node = NodeFactory::Instance().CreateNode("empty");
    f.node->AddChild(p.fly_node, false);
    f.node->StartFX("w_int_part_fly_1");
    f.from = p.scene_node->GetPosition();
    // slot_node lies relative to its slot's root and the root relative to the panel, so the three
    // positions add up to the flight's end: x values of 10, 200 and 300 give 510.
    f.to = p.slot_node->GetPosition() + s.root->GetPosition() + PanelPos();
    if (f.node->GetFX()) f.node->GetFX()->Restart(f.from.x, f.from.y, f.to.x, f.to.y);
}

// Ends a flight. The slot's counter is worked out again from the found marks instead of being
// stepped down, and the part that completes the item turns the slot full.
void HiddenObjectGameModule::LandPart(int flight) {
    IspyFlight& f = flights[flight];
    const int si = f.slot, pi = f.part;
    // Cleared before the count below, or this part would still pass for one in the air and the
    // last part would not complete the item.
    f.active = false;
    IspySlot& s = slots[si];
    s.parts[pi].slot_node->StartFX("w_ispy_part_int_add");
    int landed = 0;
    for (int m = 0; m < s.part_count; ++m) landed += s.parts[m].found ? 1 : 0;
    // Found parts still on their way do not count as landed. With 5 parts, 3 found and 1 of those
    // flying, landed is 2 and the slot shows 3 to go.
    for (const IspyFlight& other : flights) landed -= (other.active && other.slot == si) ? 1 : 0;
    s.count_text->SetText((boost::format("%1%") % (s.part_count - landed)).str());
    WriteGameplayLog((boost::format("- part(%1%, %2%)") % s.name % pi).str());
    if (landed == s.part_count) {
        s.full = true;
        s.count_text->StartFX("w_ispy_slot_num_dis");
        s.full_node->SetVisible(true);
        s.full_node->StartFX("w_ispy_object_full_app");
        s.full_node->SetPosition(full_object_pos_uncover.x, full_object_pos_uncover.y, true);
        s.full_shadow->SetVisible(true);
        s.full_shadow->StartFX("w_ispy_object_full_app");
        s.full_shadow->SetPosition(full_shadow_pos_uncover.x, full_shadow_pos_uncover.y, true);
        s.full_light->SetVisible(true);
        s.full_light->StartFX("w_ispy_object_full_app");
        RefreshCoverTexts();
        const hgeVector at = PanelPos() + s.root->GetPosition();
        ui_pool.AddByNameMoving("w_int_slot_full_fx", "", at.x, at.y, 0, 0);
        PlaySound("w_ispy_full", -1000);
        WriteGameplayLog((boost::format("--- item (%1%)") % s.name).str());
    }
    PlaySound("w_ispy_placed", -1000);
    if (s.full) TellStep("item_whole", s.name);
}

// Makes a separate node for the carried item; the slot keeps its own nodes and only changes their
// effect, which ReturnHeldItem undoes. The slot counts from 0 but the node names from 1: slot 0 of
// zeus gives w_zeus_item_1_full.
void HiddenObjectGameModule::PickItem(int slot) {
    held.active = true;
    held.slot = slot;
    held.node = NodeFactory::Instance().CreateNode((boost::format("w_%1%_item_%2%_full") % hero_name % (slot + 1)).str());
    const hgeVector mouse = GetMousePos();
    held.node->SetPosition(mouse.x, mouse.y, true);
    slots[slot].full_node->StartFX("noalpha");
    slots[slot].full_shadow->StartFX("noalpha");
    slots[slot].full_light->StartFX("noalpha");
    TellStep("item_in_hand", slots[slot].name);
}

void HiddenObjectGameModule::ReturnHeldItem() {
    IspySlot& s = slots[held.slot];
    held.active = false;
    s.hovered = false;
    s.full_node->StartFX("nofx");
    s.full_node->SetPosition(full_object_pos_uncover.x, full_object_pos_uncover.y, true);
    s.full_shadow->StartFX("nofx");
    s.full_shadow->SetPosition(full_shadow_pos_uncover.x, full_shadow_pos_uncover.y, true);
    s.full_light->StartFX("nofx");
    TellStep("item_back_in_slot", s.name);
}

// Fills the window afresh at each opening, so parts found since the last one no longer appear in
// it. The three window_part arrays run in parallel: entry i gives the slot and the part of the
// i-th part put in, and whether it was taken.
void HiddenObjectGameModule::OpenWindow(int w) {
    IspyWindow& win = windows[w];
    window_open = true;
    cover_texts.Hide();
    win.hovered = win.closing = false;
    open_window = w;
    win.root->RemoveAllChildren(false);
    win.root->AddChild(win.back, false);
    window_part_count = 0;
    for (int k = 0; k < kIspyItems; ++k) {
        for (int m = 0; m < slots[k].part_count; ++m) {
            IspyPart& p = slots[k].parts[m];
            if (p.found || p.need_window != w) continue;
            window_part_slot[window_part_count] = k;
            window_part_index[window_part_count] = m;
            window_part_taken[window_part_count] = false;
            ++window_part_count;
            p.scene_node->SetVisible(true);
            win.root->AddChild(p.scene_node, false);
        }
    }
    win.root->AddChild(win.frame, false);
    if (win.close_button) win.root->AddChild(win.close_button, false);
    win.root->StartFX("w_win_app");
    win.root->SetPosition(win.win_pos.x, win.win_pos.y, true);
    open_window_pos = win.root->GetPosition();
    PlaySound("w_win_open", -1000);
    TellStep("window_open", win.name);
}

void HiddenObjectGameModule::CloseWindow() {
    window_open = false;
    cover_texts.Hide();
    effect_pool.AddNode(windows[open_window].root, "w_win_dis");
    PlaySound("w_win_close", -1000);
    TellStep("window_closed", windows[open_window].name);
}

void HiddenObjectGameModule::FinishWindow() {
    windows[open_window].done = true;
    CloseWindow();
}

void HiddenObjectGameModule::OnWindowClose(Gui::Button*) {
    // A click that comes when the window is shut or already closing is ignored, so the closing
    // effect is not added twice.
    if (window_open && !windows[open_window].closing) CloseWindow();
}

// menu_shown also drives the hint: UpdateRecharge makes no progress while it is false. It changes
// at once, not when the panel arrives, and even without a panel.
void HiddenObjectGameModule::ShowMenu() {
    if (panel) StartFxFromTo(panel, "w_menu_show", menu_hide_pos, menu_show_pos);
    menu_shown = true;
}

void HiddenObjectGameModule::HideMenu() {
    if (panel) StartFxFromTo(panel, "w_menu_hide", menu_show_pos, menu_hide_pos);
    menu_shown = false;
}

// Starts the event of hidden h and spends the carried item if there is one. Whether that item fits
// is not tested here, so it has to be settled before the call.
void HiddenObjectGameModule::ActivateHidden(int h) {
    IspyHidden& hid = hiddens[h];
    if (hid.hovered) {
        hid.cover->StartFX("noalpha");
        hid.hovered = false;
    }
    used_item_flag = held.active;
    used_item_slot = held.slot;
    if (held.active) {
        held.active = false;
        slots[held.slot].hovered = false;
    }
    cover_texts.Hide();
    if (used_item_flag) {
        IspySlot& s = slots[used_item_slot];
        s.used = true;
        s.done_node->SetVisible(true);
        s.done_node->StartFX("w_int_slot_done_app");
        s.full_node->StartFX("noalpha");
        s.full_shadow->StartFX("noalpha");
        s.full_light->StartFX("noalpha");
        s.complete->SetVisible(true);
        s.complete->SetActive(true);
        PlaySound("w_use", -1000);
    }
    // The name and step have to be in place before SceneStartEvent, which finds the script by
    // event_name and, lacking one, ends the event within the call.
    event_running = true;
    event_step = 0;
    event_name = hid.name;
    WriteGameplayLog((boost::format("- hidden (%1%)") % event_name).str());
    TellStep("event_started", event_name);
    SceneStartEvent();
}

void HiddenObjectGameModule::ShowReleasedParts(const std::string& name) {
    int done = 0;
    for (int i = 0; i < hidden_count; ++i) done += hiddens[i].done ? 1 : 0;
    // The count is taken before this hidden is marked, so one short of all means it is the last:
    // with 5 hiddens and 4 done, the panel slides away as the fifth gives its parts.
    if (done == hidden_count - 1) HideMenu();
    const int d = FindHidden(name);
    if (d < 0) return;
    // Marked before the event ends, because RenderPart leaves out parts whose hidden is not done.
    hiddens[d].done = true;
    for (IspySlot& s : slots) {
        for (int m = 0; m < s.part_count; ++m) {
            IspyPart& p = s.parts[m];
            if (p.found || p.need_window != -1 || p.need_hidden != d || p.keep_visible) continue;
            p.scene_node->SetVisible(true);
            p.scene_node->StartFX("w_part_app");
        }
    }
}

// Ends the event and, once no hidden is left open, the play. The mark is set again here for
// scripts that have no kRelease action. medal_place_shown and final_running keep EndPlay from
// being called when the ending is already under way.
void HiddenObjectGameModule::OnHiddenDone(const std::string& name) {
    const int d = FindHidden(name);
    if (d < 0) return;
    event_running = false;
    hiddens[d].done = true;
    TellStep("event_over", name);
    bool all = true;
    for (int i = 0; i < hidden_count; ++i) all = all && hiddens[i].done;
    if (all && !medal_place_shown && !final_running) EndPlay();
    RefreshCoverTexts();
}

// Rebuilds the whole set, so call it after a change to a slot, a hidden or the hint. With hero
// zeus, slot 3 asks for slot_empty_3 until full, then for zeus_slot_3, and for nothing once used.
void HiddenObjectGameModule::RefreshCoverTexts() {
    cover_texts.Clear();
    for (int n = 1; n <= kIspyItems; ++n) {
        const IspySlot& s = slots[n - 1];
        if (s.used) continue;
        AddCoverTexts(cover_texts, s.full ? (boost::format("%1%_slot_%2%") % hero_name % n).str()
                                          : (boost::format("slot_empty_%1%") % n).str());
    }
    for (int i = 0; i < hidden_count; ++i) {
        if (!hiddens[i].done && NeedMet(hiddens[i].need)) {
            AddCoverTexts(cover_texts, (boost::format("%1%_hidden_%2%") % hero_name % hiddens[i].name).str());
        }
    }
    if (!medal_place_shown) AddCoverTexts(cover_texts, hint.ready ? "help_ready" : "help_loading");
}

void HiddenObjectGameModule::UseHint(Gui::Button*) {
    if (medal_running || !hint.ready) return;
    hint.ready = false;
    // Raised before the lookup and held at the last entry: from 0 the first use reads
    // recharge_ms[1], and once the end is reached later hints keep its last time.
    hint.hints_used = std::min(hint.hints_used + 1, kIspyRecharges - 1);
    hint.recharge_duration_ms = hint.recharge_ms[hint.hints_used];
    hint.recharge_elapsed_ms = 0;
    hint.percent = 0;
    hint.bar_width = 0;
    if (hint.button) hint.button->SetVisible(false);
    hint.bar_back->SetVisible(true);
    hint.bar->SetVisible(true);
    RefreshCoverTexts();
    // The first part that can be reached: lying free, in an open window,
    // behind a plain hidden that locks its window, or held back by a plain hidden.
    bool marked = false;
    hgeVector mark;
    for (int k = 0; k < kIspyItems && !marked; ++k) {
        for (int m = 0; m < slots[k].part_count && !marked; ++m) {
            const IspyPart& p = slots[k].parts[m];
            if (p.found) continue;
            if (p.need_window == -1) {
                if (NeedMet(p.need_hidden)) {
                    mark = p.scene_node->GetPosition();
                    marked = true;
                } else {
                    const IspyHidden& q = hiddens[p.need_hidden];
                    if (q.use_item.empty() && NeedMet(q.need)) {
                        mark = q.hint_pos;
                        marked = true;
                    }
                }
            } else {
                const IspyWindow& w = windows[p.need_window];
                if (NeedMet(w.need)) {
                    mark = w.hint_pos;
                    marked = true;
                } else {
                    const IspyHidden& q = hiddens[w.need];
                    if (q.use_item.empty() && NeedMet(q.need)) {
                        mark = q.hint_pos;
                        marked = true;
                    }
                }
            }
        }
    }
    if (marked) {
        ui_pool.AddByNameAt("w_int_help_hidden2", "", mark.x, mark.y);
    } else {
        // With no part to point at, the hint shows which item to use: it takes the first open
        // hidden whose item lies whole and unused in its slot. UpdateHintFlight then runs the
        // flight.
        for (int h = 0; h < hidden_count; ++h) {
            const IspyHidden& q = hiddens[h];
            if (q.done || q.use_item.empty() || !NeedMet(q.need)) continue;
            int slot = -1;
            for (int k = 0; k < kIspyItems && slot < 0; ++k) {
                if (slots[k].name == q.use_item && slots[k].full && !slots[k].used) slot = k;
            }
            if (slot < 0) continue;
            const hgeVector from = slots[slot].root->GetPosition() + PanelPos();
            hint_flight_running = true;
            hint_flight_phase = 0;
            hint_flight_timer.Start(1500);
            hint_flight_from = from;
            hint_flight_to = q.hint_pos;
            // The factors come to distance / 600: a distance of 300 gives about 0.5, one of 600
            // about 1. UpdateHintFlight uses the result as the pace of the flying node.
            hint_flight_factor =
                static_cast<float>(IntDistanceF(from.x, from.y, q.hint_pos.x, q.hint_pos.y)) * 100 * 0.0016666667f * 0.01f;
            ui_pool.AddByNameAt("w_int_help_slot2", "", from.x, from.y);
            break;
        }
    }
    PlaySound("w_int_hint_use", -1000);
    WriteGameplayLog("*** hint used ***");
}

}  // namespace game
