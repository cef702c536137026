/*
 * Runs the map screen's interface: button groups that slide in and out, the reminder, the Play
 * button's waiting state, and the timers that lead to other screens. A3_Open resets the shared Map
 * flags, builds the nodes and slides the groups in. Each frame A3_Input deals with keys and mouse
 * unless something covers or moves the map, A3_Update follows danger and countdowns, and A3_Render
 * draws. MapShopState selects which groups are in use, and MapBuyHidden ties the buy slots to the
 * reminder and the Play button.
 */
#include "game/screens/a3_map.h"

#include <cstdlib>
#include <vector>

#include "engine/tern_color.h"
#include "engine/tern_core.h"
#include "engine/tern_fx.h"
#include "engine/tern_gui_factory.h"
#include "engine/tern_input.h"
#include "engine/tern_log.h"
#include "engine/tern_log_level.h"
#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_resource_manager.h"
#include "engine/tern_scene_registry.h"
#include "engine/tern_sound.h"
#include "engine/tern_text_node.h"
#include "game/city/city_map.h"
#include "game/city/map_buildings.h"
#include "game/city/save_points.h"
#include "game/level/level_flow.h"
#include "game/profiles/game_scripts.h"
#include "game/profiles/player_profile.h"
#include "game/profiles/trophy_book.h"
#include "game/screens/a30_reel.h"
#include "game/screens/a31_view.h"
#include "game/screens/a3_shop.h"
#include "game/screens/a43_map_help.h"
#include "game/screens/dialog_frame.h"
#include "game/shell/countdown.h"
#include "game/shell/cover_node.h"
#include "game/shell/game_events.h"
#include "game/shell/hit_shapes.h"
#include "game/shell/key_sets.h"
#include "game/shell/screen_table.h"
#include "game/shell/text_format.h"
#include "game/shell/transitions.h"

namespace game {

using namespace tern_engine;

namespace {

// One sliding piece of the interface. Its name is also the key: it forms the node name, the
// script's position fields and the names of the slide effects.
struct Group {
    const char* name;
    NodePtr node;
    hgeVector show, hide;
    bool out = false;  // its last slide or placing was to its show position
};

// In the order of the table of the screen's groups.
enum { kMenu, kView, kPlay, kGold, kBack, kBuy, kGroupCount };
// The entries must stand in the order of the enum above, since the code reaches them both by index
// and by name.
Group g_groups[kGroupCount] = {{"menu", {}, {}, {}}, {"view", {}, {}, {}}, {"play", {}, {}, {}},
                               {"gold", {}, {}, {}}, {"back", {}, {}, {}}, {"buy", {}, {}, {}}};
// The note that stands in the buy slots' place while the town's danger
// holds them back, and says so. It slides as the buy group does, from its
// positions with its effects, and is no group of the screen's table.
Group g_danger_note = {"buy", {}, {}, {}};

ButtonPtr g_menu, g_help, g_view, g_play, g_back;
std::shared_ptr<TextNode> g_gold_text;

// The templates are never shown themselves. Each placing of the reminder hangs up a fresh clone.
NodePtr g_reminder_play_template, g_reminder_slot_template, g_reminder_play;
NodePtr g_reminder_slots[kShopSlots];
bool g_reminder_shown = false;
// Together with g_reminder_slot this tells A3_UpdateReminder which node to fade.
int g_reminder_place = 0;  // 0 the play button, 1 a buy slot
int g_reminder_slot = 0;
// Set while the mouse is on what the reminder points at. A3_Input clears it each frame it is not
// busy, so it has to be set anew to last.
bool g_reminder_suppressed = false;
bool g_danger_followed = false;  // the danger the slots last followed

ColorRGBA g_play_active, g_play_noactive;
bool g_play_disabled = false;
// Keeps the explaining reel to one start for each time the mouse comes onto the waiting Play
// button.
bool g_play_hovered_disabled = false;
// True only if the latest A3_Input got as far as the working Play button.
bool g_play_enabled_frame = false;

Countdown g_minigame;
Countdown g_shop_hide;
bool g_shop_hide_pending = false;
Countdown g_trophy_wait;
bool g_trophy_waiting = false;

int g_run_minigame_time = 0;
int g_idle_limit = 0;
int g_idle_ms = 0;
hgeVector g_last_mouse;

CoverNodeSet g_hints;

Lua::StackValue MapTable() { return GameScript.GetGlobal("a3_map"); }

hgeVector ReadPos(const std::string& key) {
    hgeVector v;
    ReadVector(v, MapTable().GetField(key));
    return v;
}

NodePtr Create(const std::string& name) { return NodeFactory::Instance().CreateNode(name); }

void Adopt(const NodePtr& parent, const NodePtr& child) {
    if (parent && child) parent->AddChild(child, false);
}

void Draw(const NodePtr& node) {
    if (node) UpdateAndRenderNode(node);
}

// Gives null for an unknown name. The danger note bears the name "buy" too but is not in the
// array, so a search for "buy" finds the slots' group.
Group* FindGroup(const std::string& name) {
    for (Group& g : g_groups) {
        if (name == g.name) return &g;
    }
    return nullptr;
}

// Creates the group's node with its children and leaves it at the hide position, ready for the
// first slide. For "menu" it uses the node "a3_menu_main" and the fields "menu_hide_pos" and
// "menu_show_pos".
void BuildGroup(Group& g, const std::vector<NodePtr>& children) {
    const std::string name = g.name;
    g.node = Create("a3_" + name + "_main");
    for (const NodePtr& child : children) Adopt(g.node, child);
    g.hide = ReadPos(name + "_hide_pos");
    g.node->SetPosition(g.hide.x, g.hide.y, false);
    g.show = ReadPos(name + "_show_pos");
}

void SlideGroup(Group& g, bool show) {
    // Records where the group is heading and not where it is: it changes as the slide starts.
    g.out = show;
    if (!g.node) return;
    // Taken before the new effect starts, so a group turned back halfway slides from where it is.
    const hgeVector from = g.node->GetPosition();
    const hgeVector to = show ? g.show : g.hide;
    StartWindowFx(g.node, std::string(show ? "a3_show_" : "a3_hide_") + g.name);
    if (g.node->GetFX()) g.node->GetFX()->Restart(from.x, from.y, to.x, to.y);
}

void PlaceNow(Group& g, bool show) {
    g.out = show;
    if (!g.node) return;
    const hgeVector to = show ? g.show : g.hide;
    // A slide still running has to be replaced first, or it would go on moving the node away from
    // the position set next.
    g.node->StartFX("nofx");
    g.node->SetPosition(to.x, to.y, true);
}

// The groups of the current shop state.
std::vector<Group*> StateGroups(bool with_buy_last) {
    // In shop state 1 just the back button and the gold counter are out; all other states use the
    // normal groups.
    if (MapShopState == 1) return {&g_groups[kBack], &g_groups[kGold]};
    if (with_buy_last) return {&g_groups[kMenu], &g_groups[kView], &g_groups[kPlay], &g_groups[kGold], &g_groups[kBuy]};
    return {&g_groups[kMenu], &g_groups[kView], &g_groups[kPlay], &g_groups[kBuy], &g_groups[kGold]};
}

// The map's own areas: its buttons and counter, and the slots' column while
// the slots or the danger note stand in it.
const char* InterfaceShape() {
    return MapBuyHidden && !g_danger_note.out ? "all_interface_info_nobuy" : "all_interface_info";
}

// With no name set each button passes; otherwise only the button of that name takes input.
bool Allowed(const char* element) { return MapAllowedButton.empty() || MapAllowedButton == element; }

bool InShape(const char* name) { return IsMouseInShape("a3_map", name, kNoPlacement, kNoPlacement); }

void HandleMouse(const ButtonPtr& button) {
    if (button) button->HandleMouse();
}

void SetPlayColor(const ColorRGBA& c) {
    if (g_play) g_play->SetColor(c.r, c.g, c.b, c.a);
}

// Handles Play in both its states. Working, it passes the mouse on to the button. Waiting, it
// ignores clicks and starts a reel that points at the first building in the slots not built yet.
void PlayButtonInput() {
    const bool over = InShape("button_play");
    // The reminder has done its work once the mouse is on Play. If it sits on a slot, hovering
    // over Play leaves it alone.
    if (g_reminder_place == 0 && over) g_reminder_suppressed = true;
    if (g_play_disabled) {
        if (!over) {
            // Leaving the button arms the reel for the next visit.
            g_play_hovered_disabled = false;
            return;
        }
        if (g_play_hovered_disabled) return;
        g_play_hovered_disabled = true;
        for (int slot = 0; slot < kShopSlots; ++slot) {
            if (!IsBuildingBuilt(MapBuySlots[slot].name)) {
                A30_Start(A3PlayWaitsReel(slot));
                break;
            }
        }
        return;
    }
    g_play_enabled_frame = true;
    HandleMouse(g_play);
}

// The map takes its buttons once nothing covers or moves it, no reel or
// shop runs and its groups have slid in: told each time it comes to rest.
bool g_rest_told = false;
void TellAtRest(bool busy) {
    bool rest = !busy && !MapReelRunning && MapShopState == 0;
    // A busy map is never at rest; otherwise the menu and Play groups stand for the rest of the
    // interface.
    for (int g : {kMenu, kPlay}) rest = rest && WindowFxDone(g_groups[g].node);
    // Told on the change to rest only. Any unrest clears g_rest_told below, so the next rest is
    // told again.
    if (rest && !g_rest_told) TellWindowOpen(Screen::kMap);
    g_rest_told = rest;
}

// Adds up frame times until the script's idle time is passed, then opens the view over the map in
// the form that the first movement ends. With a limit of 60000, the view opens in the first frame
// whose sum is above 60000.
void WatchIdle() {
    g_idle_ms += GetFrameDeltaMs();
    const hgeVector mouse = GetMousePos();
    // Compared with the frame before and cut to whole pixels, so a jitter of one pixel does not
    // count as movement.
    if (std::abs(static_cast<int>(mouse.x - g_last_mouse.x)) > 1 ||
        std::abs(static_cast<int>(mouse.y - g_last_mouse.y)) > 1) {
        g_idle_ms = 0;
    }
    // A screen opened without its table (no idle time) never opens the view by itself.
    if (g_idle_limit > 0 && g_idle_ms > g_idle_limit) {
        // Without this the view would open again as soon as the map took input after it.
        g_idle_ms = 0;
        A31_Open(1, 1);
    }
    g_last_mouse = mouse;
}

// The rules that let the buy group slide in, but the town's danger.
bool ShopHasSlots() {
    // The last chapter has no slots. A final level has none either, unless a delayed hide is
    // pending, which lets the slots stay out for the moment.
    return CurrentProfile.chapter < kLastChapter &&
           !(CurrentProfile.level_type == "level_final" && !g_shop_hide_pending);
}

// What the map points at follows whether the slots are kept hidden: the
// reminder then sits on Play, and Play never waits for a purchase the
// player cannot make.
void SetBuyHidden(bool hidden) {
    // An unchanged value does nothing, so the reminder is not placed and told of again for no
    // reason.
    if (MapBuyHidden == hidden) return;
    // Must come before the two calls, as both read MapBuyHidden.
    MapBuyHidden = hidden;
    A3_PlaceReminder();
    A3_UpdatePlayButton();
}

void SlideDangerNote(bool show) {
    // Tested first so that a note already in place does not slide or start its effect again.
    if (g_danger_note.out != show) SlideGroup(g_danger_note, show);
}

// The slots follow the town's danger while the normal groups are out:
// held back as a disaster begins, back once it has passed (as far as the
// other rules let them). At other times the next show of the groups
// applies the rules.
void FollowTheDanger() {
    // The Play group stands for all normal groups here, since they are shown and hidden together.
    const bool groups_out = MapShopState == 0 && g_groups[kPlay].out && !A3ShopClosing() && !MapBuildAppearing;
    if (!groups_out || MapReelRunning) return;
    if (MapDanger && !MapBuyHidden) {
        A3_HideGroup("buy");
        SetBuyHidden(true);
        // This has to follow A3_HideGroup, which sends the note away with the slots. Where the
        // slots would not be out anyway, no note appears.
        SlideDangerNote(ShopHasSlots());
    } else if (!MapDanger && MapBuyHidden && !g_shop_hide_pending) {
        // A3_ShowGroup checks the rules again, sends the note away and clears MapBuyHidden if the
        // slots may return.
        A3_ShowGroup("buy");
    }
}

// Leads to the trophy room when a trophy is pending and the map is free. The first free frame
// starts a wait of one second, during which g_trophy_waiting keeps A3_Input from taking anything;
// then the transition starts.
void UpdatePendingTrophy() {
    const bool may = !MapReelRunning && !IsTransitionRunning() && !MapScreenCovered && !A3ShopClosing() &&
                     !MapBuildAppearing && TrophyBook.HasPending();
    if (!may) return;
    if (!g_trophy_waiting) {
        g_trophy_waiting = true;
        g_trophy_wait.Start(1000);
    } else if (g_trophy_wait.Update()) {
        g_trophy_waiting = false;
        StartTransition(Transition::kMapToTreasures);
    }
}

}  // namespace

void A3_Open() {
    ScreenOn(Screen::kMap);
    g_rest_told = false;
    CurrentProfile.is_play = true;
    MapScreenCovered = false;
    MapShopState = 0;
    MapAllowedButton.clear();
    CastleFlag = false;
    MapInteractionSuspended = false;
    MapReelRunning = false;
    MapDanger = false;
    g_run_minigame_time = MapTable().GetField("run_minigame_time").ToInt();
    g_trophy_waiting = false;
    g_shop_hide_pending = false;
    MapBuyHidden = false;
    // Has to come before A3_PlayMusic below, which leaves the music alone while this countdown
    // runs.
    g_minigame.Reset();
    CurrentProfile.stat_build_contract = 0;
    A3_PlayMusic(IsAnyCrashActive());
    // A danger already there at opening is taken as followed. A3_ShowButtons applies it to the
    // slots, so the first update has nothing to change.
    g_danger_followed = MapDanger;
    // The groups must be built before A3_ShowButtons slides them in.
    A3_Build();
    A3_ShowButtons();
    CityMap.EnableInteraction();
    // A pending reel goes before the mini-game: with both waiting, the countdown is not started
    // here.
    if (PendingReelSet) {
        A30_Start(PendingReelName);
    } else if (!CurrentProfile.run_minigame.empty()) {
        g_minigame.Start(g_run_minigame_time);
    }
    if (CurrentProfile.chapter > 0 && CurrentProfile.level_type == "level_basic" && CurrentProfile.level_num == 0) {
        OliveSetReady();
    }
    const PlayerProfile& p = CurrentProfile;
    TellEvent(Event::kMapOpen, {std::to_string(p.chapter), p.level_type, std::to_string(p.level_num),
                                std::to_string(p.level_common)});
}

void A3_Close() {
    A3_ReleaseResources();
    // On the way to the main menu the registered scenes stay; every other way out clears them.
    if (GetTransition() != Transition::kMapToMainMenu) SceneRegistry::Instance().Clear();
    ScreenOff(Screen::kMap);
}

void A3_ReleaseResources() {
    for (const char* group : {"3", "501", "502", "503", "504", "505", "506", "507", "508", "509"}) {
        UnloadResourceGroup(group);
    }
}

// Makes all nodes anew in their hidden places. The order counts: the Play colours are read before
// A3_UpdatePlayButton uses them, and the reminder is placed last, when the slots and the Play
// group exist.
void A3_Build() {
    A3_LoadShopSlots();
    // Lets go of clones left from an earlier visit before the slots get new ones.
    for (NodePtr& r : g_reminder_slots) r.reset();
    g_reminder_play_template = Create("a3_reminder_play");
    g_reminder_slot_template = Create("a3_reminder_slot");

    g_view = CreateButton("a3_view");
    BindClick(g_view, A3_OnView);
    BuildGroup(g_groups[kView], {g_view});

    g_menu = CreateButton("a3_menu");
    g_help = CreateButton("a3_help");
    BindClick(g_menu, A3_OnMenu);
    BindClick(g_help, A43_Open);
    BuildGroup(g_groups[kMenu], {g_menu, g_help});

    g_gold_text = CreateTextNode("nt_a3_gold_num");
    BuildGroup(g_groups[kGold], {g_gold_text});

    ReadColor(g_play_active, MapTable().GetField("color_button_play_active"));
    ReadColor(g_play_noactive, MapTable().GetField("color_button_play_noactive"));

    g_play = CreateButton("a3_play");
    BindClick(g_play, A3_OnPlay);
    g_reminder_play = g_reminder_play_template->CloneTree(true);
    // Starts hidden; A3_PlaceReminder decides whether Play or a slot gets the reminder.
    g_reminder_play->SetVisible(false);
    BuildGroup(g_groups[kPlay], {g_play, g_reminder_play});
    A3_UpdatePlayButton();

    g_back = CreateButton("a3_back");
    BindClick(g_back, A3_OnBack);
    BuildGroup(g_groups[kBack], {g_back});

    BuildGroup(g_groups[kBuy], {});
    // Named "buy", the note gets a node of the same kind and the same positions as the slots, so
    // it stands exactly in their place.
    BuildGroup(g_danger_note, {Create("a3_danger_note")});
    // BuildGroup puts the nodes at their hide positions but leaves this flag alone, so a value
    // from the last visit would be wrong.
    for (Group& g : g_groups) g.out = false;
    g_danger_note.out = false;
    A3_BuildShop();
    for (int i = 0; i < kShopSlots; ++i) {
        g_reminder_slots[i] = g_reminder_slot_template->CloneTree(true);
        g_reminder_slots[i]->SetVisible(false);
        // As a child of the slot's back node the reminder moves along with the slot.
        Adopt(MapBuySlots[i].back, g_reminder_slots[i]);
    }
    g_hints.LoadManager("a3_map_info");
    A3_RefreshGold();
    // Starts the idle count from the present mouse position, so that an old position does not pass
    // for movement.
    g_last_mouse = GetMousePos();
    g_idle_limit = MapTable().GetField("idle_time").ToInt();
    g_idle_ms = 0;
    A3_PlaceReminder();
    A3_StartGoldDelay();
}

// Slides a group in. The buy group alone has conditions: with slots allowed and no danger it comes
// in, with danger the note comes instead, and where the chapter or level has no slots neither
// does.
void A3_ShowGroup(const std::string& name) {
    Group* g = FindGroup(name);
    if (!g) return;
    if (g == &g_groups[kBuy]) {
        const bool may = ShopHasSlots() && !MapDanger;
        // Held back by the danger alone, the slots leave a note in their place.
        SlideDangerNote(!may && ShopHasSlots());
        // Set before the return, so that the reminder and Play follow also when the slots stay
        // away.
        SetBuyHidden(!may);
        if (!may) return;
    }
    SlideGroup(*g, true);
}

// Slides a group out without touching MapBuyHidden: slots sent away with the rest of the interface
// do not count as held back.
void A3_HideGroup(const std::string& name) {
    Group* g = FindGroup(name);
    if (g) SlideGroup(*g, false);
    if (g == &g_groups[kBuy]) SlideDangerNote(false);
}

void A3_ShowButtons() {
    for (Group* g : StateGroups(false)) A3_ShowGroup(g->name);
    PlaySound("menu_show", -1000);
}

void A3_HideButtons() {
    for (Group* g : StateGroups(false)) A3_HideGroup(g->name);
    PlaySound("menu_hide", -1000);
}

// Puts the groups in place without sliding. Unlike A3_ShowButtons it does not ask the rules for
// the buy group: the slots go out, the note goes in and MapBuyHidden is cleared.
void A3_ShowAllNow() {
    for (Group* g : StateGroups(true)) PlaceNow(*g, true);
    if (MapShopState == 0) {
        PlaceNow(g_danger_note, false);
        SetBuyHidden(false);
    }
    PlaySound("menu_show", -1000);
}

void A3_HideAllNow() {
    for (Group* g : StateGroups(true)) PlaceNow(*g, false);
    if (MapShopState == 0) PlaceNow(g_danger_note, false);
}

void A3_HideGroupNow(const std::string& name) {
    Group* g = FindGroup(name);
    if (g) PlaceNow(*g, false);
    if (g == &g_groups[kBuy]) PlaceNow(g_danger_note, false);
}

void A3_PlayMusic(bool danger) {
    // Stored before the return, so the danger is known even while the countdown keeps the music
    // from changing.
    MapDanger = danger;
    if (g_minigame.running) return;
    PlayMusic(danger ? "music_map_danger" : "music_map", -1000, -1000);
}

void A3_StartMiniGameCountdown(bool immediate) {
    if (CurrentProfile.run_minigame.empty()) return;
    // The immediate start still goes through the countdown, with 10 in place of the script's time,
    // so A3_Update is the one place that starts the transition.
    g_minigame.Start(immediate ? 10 : g_run_minigame_time);
}

void A3_HideShopLater() {
    g_shop_hide_pending = true;
    // Two seconds, after which A3_Update sends the slots away.
    g_shop_hide.Start(2000);
}

bool A3_IsPlayEnabled() { return g_play_enabled_frame; }

// Moves the reminder to the first slot the player can afford, or to Play if there is none. The
// clone at the new place is made afresh, so it starts in its template's state, and the choice is
// told as an event: slot 2 gives "slot_3".
void A3_PlaceReminder() {
    if (g_reminder_play) g_reminder_play->SetVisible(false);
    for (const NodePtr& r : g_reminder_slots) {
        if (r) r->SetVisible(false);
    }
    // Slots kept hidden take no reminder: it goes on Play.
    const int slot = MapBuyHidden ? -1 : A3FirstAffordableSlot();
    if (slot >= 0 && MapBuySlots[slot].back && g_reminder_slot_template) {
        NodePtr& r = g_reminder_slots[slot];
        // The old clone must leave its parent first, or two reminders would hang on the same slot.
        if (r) MapBuySlots[slot].back->RemoveChild(r, false);
        r = g_reminder_slot_template->CloneTree(true);
        Adopt(MapBuySlots[slot].back, r);
        g_reminder_place = 1;
        g_reminder_slot = slot;
        // A fresh clone is visible. If it should not be, A3_UpdateReminder sees this flag and
        // fades it out.
        g_reminder_shown = true;
        TellEvent(Event::kMapReminder, {"slot_" + std::to_string(slot + 1)});
        return;
    }
    const NodePtr& holder = g_groups[kPlay].node;
    if (holder && g_reminder_play) holder->RemoveChild(g_reminder_play, false);
    g_reminder_play = g_reminder_play_template ? g_reminder_play_template->CloneTree(true) : NodePtr();
    Adopt(holder, g_reminder_play);
    g_reminder_place = 0;
    g_reminder_shown = true;
    TellEvent(Event::kMapReminder, {"play"});
}

// Fades the reminder when what is wanted and what is shown differ, so each effect starts once. A
// closing shop hides it even if it is wanted, and it comes back when the closing is over.
void A3_UpdateReminder() {
    const bool wanted = !g_reminder_suppressed && !MapReelRunning && !MapScreenCovered && MapShopState != 1 &&
                        !MapBuildAppearing && !g_minigame.running;
    const NodePtr& current = g_reminder_place == 1 ? g_reminder_slots[g_reminder_slot] : g_reminder_play;
    if ((A3ShopClosing() || !wanted) && g_reminder_shown) {
        g_reminder_shown = false;
        StartWindowFx(current, "a3_reminder_hide");
    } else if (wanted && !g_reminder_shown) {
        g_reminder_shown = true;
        StartWindowFx(current, "a3_reminder_show");
    }
}

// In the extra levels Play waits while the gold covers every ruin still
// standing: the player restores them and the chapter's final opens. It
// never waits where the shop cannot sell what it waits for (the last
// chapter has no shop, or its slots are kept hidden) or where no ruin is
// left: that would leave the player nothing to do.
void A3_UpdatePlayButton() {
    // The working state is set first, so each early return below leaves Play usable.
    SetPlayColor(g_play_active);
    g_play_disabled = false;
    g_play_hovered_disabled = false;
    if (CurrentProfile.level_type != "level_extra" || CurrentProfile.chapter >= kLastChapter || MapBuyHidden) return;
    std::vector<std::string> done, not_done;
    CityMap.ReadBuildsDone(&done, &not_done);
    if (not_done.empty()) return;
    int sum = 0;
    // Adds up what all remaining ruins cost. With two at 300 and 450, Play waits from 750 gold on;
    // at 749 the player cannot restore them all and may play for more.
    for (const std::string& name : not_done) sum += GetBuildingNeedGold(name, 2);
    if (CurrentProfile.gold >= sum) {
        SetPlayColor(g_play_noactive);
        g_play_disabled = true;
    }
}

void A3_RefreshGold() {
    // The counter shows gold_draw, which is a separate value from the gold that
    // A3_UpdatePlayButton reckons with.
    if (g_gold_text) g_gold_text->SetText(FormatText("%1%", {std::to_string(CurrentProfile.gold_draw)}));
    A3_RefreshSlotIcons();
    A3_RefreshSlotCovers();
}

void A3_Input() {
    // Cleared before any return, so a busy frame never leaves Play marked as enabled.
    g_play_enabled_frame = false;
    const bool busy = IsTransitionRunning() || MapScreenCovered || g_minigame.running || g_trophy_waiting ||
                      A3ShopClosing() || MapBuildAppearing;
    // Called before the busy return, because a busy frame has to clear the rest state for the next
    // rest to be told.
    TellAtRest(busy);
    if (busy) return;
    g_reminder_suppressed = false;
    // Winning a level or a chapter at once is for testers only.
    if (DebugSwitches.is_cheats) {
        if (KeyShift.IsDown() && KeyA.IsDown() && KeyRight.WasReleased()) {
            StartTransition(Transition::kWinLevelAtOnce);
            return;
        }
        if (KeyShift.IsDown() && KeyS.IsDown() && KeyRight.WasReleased()) {
            StartTransition(Transition::kFinishChapterAtOnce);
            return;
        }
    }
    if (!MapReelRunning && MapShopState == 0) {
        const bool inside = InShape(InterfaceShape());
        // The city below stops taking the mouse while it is over the interface, so one click does
        // not hit both. MapInteractionSuspended makes each switch happen only when the mouse
        // crosses the edge.
        if (inside && !MapInteractionSuspended) {
            CityMap.DisableInteraction();
            MapInteractionSuspended = true;
        } else if (!inside && MapInteractionSuspended) {
            CityMap.EnableInteraction();
            MapInteractionSuspended = false;
        }
    }
    if (MapShopState == 0) {
        if (Allowed("menu")) {
            if (KeyEscape.WasReleased()) {
                A3_HideButtons();
                StartTransition(Transition::kMapToMainMenu);
                return;
            }
            HandleMouse(g_menu);
        }
        if (Allowed("view")) HandleMouse(g_view);
        if (Allowed("help")) HandleMouse(g_help);
        if (Allowed("play")) PlayButtonInput();
        A3_SlotInput();
        // The state is read again because a button or slot handled above may have changed it in
        // this frame.
        if (MapAllowedButton.empty() && MapShopState == 0) g_hints.Update();
    }
    // A separate test and not an else, so a shop opened just above can take input in the same
    // frame. Nothing is taken while A3ShopFlying holds.
    if (MapShopState == 1 && !A3ShopFlying()) {
        if (Allowed("back")) {
            // Escape leaves the shop as its back button does.
            if (KeyEscape.WasReleased() && !A3ShopClosing()) {
                A3_OnBack(nullptr);
                return;
            }
            HandleMouse(g_back);
        }
        A3_ShopInput();
    }
    // Idle time counts only on the plain map, not in the shop or during a reel.
    if (!MapReelRunning && MapShopState == 0) WatchIdle();
}

void A3_Update() {
    // While the countdown runs, the rest of the update stands still, so no trophy, danger or shop
    // step can come between it and the picture game.
    if (g_minigame.running) {
        if (g_minigame.Update()) StartTransition(Transition::kMapToPictureGame);
        return;
    }
    UpdatePendingTrophy();
    const bool crash = IsAnyCrashActive();
    if (crash && !MapDanger) {
        A3_PlayMusic(true);
    } else if (!crash && MapDanger) {
        A3_PlayMusic(false);
    }
    // The danger also ends with its scene (the city calls A3_PlayMusic).
    if (MapDanger != g_danger_followed) {
        g_danger_followed = MapDanger;
        FollowTheDanger();
    }
    if (g_shop_hide_pending && g_shop_hide.Update()) {
        // Moves the reminder and Play off the slots before these slide away.
        SetBuyHidden(true);
        A3_HideGroup("buy");
    }
    // While this returns true, the appearance and the gold counter wait.
    if (A3_UpdateShopClosing()) return;
    A3_UpdateAppearance();
    A3_UpdateGoldCounter();
}

void A3_Render() {
    A3_UpdateReminder();
    // What is drawn later lies on top: the slots cover the menu and view groups, and the back
    // button covers the slots. The note and the hints follow.
    for (int g : {kPlay, kGold, kMenu, kView, kBuy, kBack}) Draw(g_groups[g].node);
    Draw(g_danger_note.node);
    g_hints.Render();
    A3_RenderSlotPanels();
    A3_RenderShopButtons();
}

void A3_OnPlay(Gui::Button*) {
    CurrentProfile.stat_build_contract = 0;
    // A reel still running is ended before the level takes over.
    if (IsScreenActive(Screen::kReel)) A30_Close();
    StartTransition(Transition::kMapToLevel);
    g_hints.HideAll();
    if (CityMap.pending_save_point) {
        // Cleared before it is applied, so the save point is used once.
        CityMap.pending_save_point = false;
        ApplySavePoint(CityMap.pending_save_point_name);
    }
}

void A3_OnMenu(Gui::Button*) {
    A3_HideButtons();
    StartTransition(Transition::kMapToMainMenu);
}

void A3_OnView(Gui::Button*) { A31_Open(1, 0); }

void A3_OnBack(Gui::Button*) { A3_CloseShop(); }

// The boxes follow the same shape the input uses, so the slots' column is included only while
// slots or note stand there.
std::vector<SceneRect> A3PanelsShown() {
    std::vector<SceneRect> panels = ShapeBoxes("a3_map", InterfaceShape());
    A3AddShopPanels(&panels);
    return panels;
}

bool A3DangerNoteShown() { return g_danger_note.out; }

// The reels are numbered from 1: slot 0 gives "button_play_forb_1".
std::string A3PlayWaitsReel(int slot) { return "button_play_forb_" + std::to_string(slot + 1); }

bool A3PlayDisabled() { return g_play_disabled; }
bool A3ReminderShown() { return g_reminder_shown; }
int A3ReminderSlot() { return g_reminder_place == 1 ? g_reminder_slot : -1; }
void A3_SuppressReminder() { g_reminder_suppressed = true; }
NodePtr A3GroupNode(const std::string& name) {
    const Group* g = FindGroup(name);
    return g ? g->node : NodePtr();
}
bool A3MiniGameCountdownRunning() { return g_minigame.running; }
bool A3TrophyWaiting() { return g_trophy_waiting; }

// True from the start of the slide in, not just when the group has arrived.
bool A3GroupOut(const std::string& name) {
    const Group* g = FindGroup(name);
    return g && g->out;
}

float A3GroupX(const std::string& name) {
    const Group* g = FindGroup(name);
    // An unknown group or one without a node gives 0, which can't be told from a real position of
    // 0.
    return g && g->node ? g->node->GetPosition().x : 0;
}

float A3GroupY(const std::string& name) {
    const Group* g = FindGroup(name);
    return g && g->node ? g->node->GetPosition().y : 0;
}

}  // namespace game
