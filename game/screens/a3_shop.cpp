/*
 * Runs the buy slots and the open shop of the map screen, from setting the prices to marking the
 * building as restored. A click on an affordable slot stores the building, the slot and the point
 * to fly from; the shop's later steps read these. Opening, closing and buying only start
 * animations, and the update and render functions finish them in later frames. MapShopState is 1
 * from the opening until the closing, or the bought building's appearance, has ended. Prices have
 * to be raised before the slots are built, because building copies them into the slots.
 */
#include "game/screens/a3_shop.h"

#include <algorithm>

#include <boost/format.hpp>
#include <vector>

#include "engine/tern_core.h"
#include "engine/tern_fx.h"
#include "engine/tern_log.h"
#include "engine/tern_log_level.h"
#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_sound.h"
#include "game/city/city_buildings.h"
#include "game/city/city_map.h"
#include "game/city/city_neighbours.h"
#include "game/interface/level_stats.h"
#include "game/profiles/game_scripts.h"
#include "game/profiles/player_profile.h"
#include "game/profiles/save_point_name.h"
#include "game/profiles/trophy_book.h"
#include "game/screens/a30_reel.h"
#include "game/screens/a3_map.h"
#include "game/screens/dialog_frame.h"
#include "game/shell/countdown.h"
#include "game/shell/cursor_name.h"
#include "game/shell/drawn_box.h"
#include "game/shell/game_events.h"
#include "game/shell/hit_shapes.h"
#include "game/shell/key_sets.h"
#include "game/shell/random_geometry.h"
#include "game/shell/screen_table.h"
#include "game/shell/text_format.h"

namespace game {

using namespace tern_engine;

// Indexed from 0, while the build_open list, the layout lists and names such as slot_1 count from
// 1.
MapBuySlot MapBuySlots[kShopSlots];
MapShopButton MapShopButtons[kShopVariants];

namespace {

const int kTrophyBuildContract = 11;
const float kFlyPauseMs = 100000;

// Set with g_building by the click in A3_SlotInput and not cleared when the shop closes;
// A3_UpdateAppearance still needs both to mark the bought slot.
int g_slot = 0;
std::string g_building;
// Screen position of the clicked slot: the variants fly out of it, and A3_CloseShop sends them
// back to it.
hgeVector g_fly_origin;
// Set by A3_OpenShop and dropped by A3_RenderShopButtons once the variants have landed;
// A3_ShopInput takes no input in between.
bool g_flying = false;
bool g_closing = false;
// Step of the closing: 0 until the map's groups are called back, then 1 until the shop counts as
// closed. g_phase_ms is the time spent in the current step.
int g_phase = 0;
int g_phase_ms = 0;
Countdown g_gold_delay;
// Stays true for a whole run of the gold counter, so the sound plays once per run and not once per
// step.
bool g_gold_running = false;
int g_gold_step_ms = 0;

Lua::StackValue MapTable() { return GameScript.GetGlobal("a3_map"); }

// A layout position; (0, 0) where the data leaves it out.
hgeVector ReadPos(const std::string& key) {
    hgeVector v;
    Lua::StackValue value = MapTable().GetField(key);
    if (value.IsTable()) ReadVector(v, value);
    return v;
}

// Like ReadPos, but for entry n of a list, counted from 1.
hgeVector ReadListPos(const std::string& key, int n) {
    hgeVector v;
    Lua::StackValue list = MapTable().GetField(key);
    if (list.IsTable() && list.GetIndex(n).IsTable()) ReadVector(v, list.GetIndex(n));
    return v;
}

// The profile counts chapters from 0 and the table names count from 1, so chapter 0 reads
// "chapter_1". Without the levels table the value is returned as it is, so callers test the result
// with IsTable.
Lua::StackValue ChapterTable() {
    Lua::StackValue levels = GameScript.GetGlobal("levels_levels");
    const std::string key = "chapter_" + std::to_string(CurrentProfile.chapter + 1);
    return levels.IsTable() ? levels.GetField(key) : levels;
}

// Name of the n-th building on sale in this chapter, n from 1; an empty string when the chapter
// has no build_open table.
std::string OpenBuilding(int n) {
    Lua::StackValue chapter = ChapterTable();
    Lua::StackValue open = chapter.IsTable() ? chapter.GetField("build_open") : chapter;
    return open.IsTable() ? open.GetIndex(n).ToString() : std::string();
}

NodePtr Create(const std::string& name) { return NodeFactory::Instance().CreateNode(name); }

// Falls back to a blank node, so callers can set and measure text without a null check.
std::shared_ptr<TextNode> Text(const std::string& name) {
    std::shared_ptr<TextNode> node = CreateTextNode(name);
    return node ? node : std::make_shared<TextNode>();
}

// Skips a missing parent or child. A slot built before the buy group exists would therefore stay
// outside the group and not slide with it.
void Adopt(const NodePtr& parent, const NodePtr& child) {
    if (parent && child) parent->AddChild(child, false);
}

void Show(const NodePtr& node, bool on) {
    if (node) node->SetVisible(on);
}

// The FX restarted from where the node is to `to`; without the FX the node
// jumps there.
void MoveWithFx(const NodePtr& node, const std::string& fx, const hgeVector& to) {
    if (!node) return;
    const hgeVector from = node->GetPosition();
    if (!HasFxDescriptor(fx)) {
        StartWindowFx(node, fx);
        node->SetPosition(to.x, to.y, true);
        return;
    }
    node->StartFX(fx);
    node->GetFX()->Restart(from.x, from.y, to.x, to.y);
}

// Like MoveWithFx, but from a given start and with a factor taken from the length of the flight,
// so near and far buildings are treated in proportion.
void Fly(const NodePtr& node, const std::string& fx, const hgeVector& from, const hgeVector& to) {
    if (!node) return;
    if (!HasFxDescriptor(fx)) {
        StartWindowFx(node, fx);
        node->SetPosition(to.x, to.y, true);
        return;
    }
    node->StartFX(fx);
    node->GetFX()->Restart(from.x, from.y, to.x, to.y);
    const float factor =
        ShopFlyFactor(static_cast<float>(IntDistanceF(from.x, from.y, to.x, to.y)),
                      static_cast<float>(MapTable().GetField("fly_nominal_len").ToFloat()));
    node->GetFX()->SetPause(kFlyPauseMs, factor);
}

// With no name set every button takes input; otherwise only the named one does. The slots ask for
// "slot_1" and so on, the variants share the name "buy".
bool Allowed(const std::string& name) { return MapAllowedButton.empty() || MapAllowedButton == name; }

// Slot nodes are children of the buy group, so their own position is relative. Adding the group's
// position keeps the hit shape on the picture while the group slides.
hgeVector SlotScreenPos(const MapBuySlot& s) {
    const NodePtr buy = A3GroupNode("buy");
    const hgeVector base = buy ? buy->GetPosition() : hgeVector();
    const hgeVector own = s.main ? s.main->GetPosition() : hgeVector();
    return hgeVector(base.x + own.x, base.y + own.y);
}

// The counter runs after the player's gold: until it has caught up after a
// purchase it still shows gold that is spent, which must not buy again.
int SpendableGold() { return std::min(CurrentProfile.gold, CurrentProfile.gold_draw); }

// Only the first variant's price decides whether a slot opens; A3_OpenShop checks each variant
// again, so an open shop can still hold some that are too dear. A restored slot counts as
// affordable, which keeps the no-gold cover off it.
bool SlotAffordable(const MapBuySlot& s) { return s.restored || SpendableGold() >= s.cost[0]; }

// Fills slot n, counted from 1, with two separate node trees. The icon tree hangs in the buy group
// and slides with it; the price panel has its own root, which A3_RenderSlotPanels draws.
void BuildSlot(int n) {
    MapBuySlot& s = MapBuySlots[n - 1];
    s.name = OpenBuilding(n);
    s.short_name = CityMap.GetBuildShortName(s.name);
    s.restored = CityBuildings.IsBuilt(s.name);
    for (int k = 0; k < kShopVariants; ++k) s.cost[k] = CityBuildings.GetNeedGold(s.name, k);
    s.affordable = SlotAffordable(s);

    s.main = Create("a3_buy_icon_main");
    s.icon = Create("a3_icon_" + s.short_name + "_v3");
    s.nogold_cover = Create("a3_buy_icon_nogold_cover");
    s.back = Create("a3_buy_icon_back");
    s.shadow = Create("a3_buy_icon_shadow");
    s.cover = Create("a3_buy_icon_cover");
    s.done = Create("a3_buy_icon_done");
    s.done_anim = NodeFactory::Instance().CreateNodeOfType(2, "a3_buy_icon_done_anim");
    s.done_cover = Create("a3_buy_icon_done_cover");
    s.icon->SetPosition(0, 2, true);
    // These hang on the back, so moving the back on hover or press carries them along. The shadow
    // is a child of main and is moved separately.
    for (const NodePtr& child : {s.icon, s.nogold_cover, s.cover, s.done_cover, s.done, s.done_anim}) {
        Adopt(s.back, child);
    }
    Adopt(s.main, s.shadow);
    Adopt(s.main, s.back);
    const hgeVector back_n = ReadPos("slot_back_pos_n"), shadow_n = ReadPos("slot_shadow_pos_n");
    s.back->SetPosition(back_n.x, back_n.y, true);
    s.shadow->SetPosition(shadow_n.x, shadow_n.y, true);
    Show(s.nogold_cover, !s.affordable);
    StartWindowFx(s.cover, "noalpha");
    // The animation is kept for a purchase made while the map is open; A3_UpdateAppearance
    // switches it on. A slot that is already restored shows its done mark from the start.
    s.done_anim->SetVisible(false);
    s.done_anim->SetActive(false);
    if (!s.restored) {
        StartWindowFx(s.done_cover, "noalpha");
        StartWindowFx(s.done, "noalpha");
    }
    s.pos = ReadListPos("buy_slot_pos", n);
    s.main->SetPosition(s.pos.x, s.pos.y, true);
    Adopt(A3GroupNode("buy"), s.main);
    s.hovered = false;
    s.pressed = false;

    s.panel = Create("empty");
    s.panel_back = Create("a3_buy_icon_cover_back");
    s.title = Text("nt_a3_slot_cover_title");
    s.desc = Text("nt_a3_slot_cover_desc_" + s.name);
    s.cost_text = Text("nt_a3_slot_cover_cost");
    s.cost_nogold = Text("nt_a3_slot_cover_cost_nogold");
    s.panel_gold = Create("a3_buy_icon_cover_gold");
    s.panel_nogold_node = Create("n_a3_slot_cover_cost_nogold");
    s.panel_nogold_text = Create("a3_slot_cover_text_nogold");
    Adopt(s.panel_nogold_node, s.cost_nogold);
    for (const NodePtr& child : std::vector<NodePtr>{s.panel_back, s.title, s.desc, s.cost_text, s.panel_gold,
                                                     s.panel_nogold_node, s.panel_nogold_text}) {
        Adopt(s.panel, child);
    }
    // Both cost texts carry the same line, and one of the two is shown. The no-gold message starts
    // under noalpha and gets its effect when a slot that is too dear is clicked.
    Show(s.cost_text, s.affordable);
    Show(s.panel_nogold_node, !s.affordable);
    Show(s.panel_nogold_text, !s.affordable);
    if (!s.affordable) StartWindowFx(s.panel_nogold_text, "noalpha");
    s.panel_pos = ReadListPos("buy_slot_cover_pos", n);
    s.panel->SetPosition(s.panel_pos.x, s.panel_pos.y, true);
    s.title->SetText(ScreenText("build_restored_names", s.name));
    // The layout has offsets for descriptions of one to four lines; with other counts the title
    // and description keep their own positions.
    const int lines = s.desc->GetLineCount();
    if (lines >= 1 && lines <= 4) {
        const hgeVector d = ReadListPos("buy_slot_cover_desc_dpos", lines);
        const hgeVector t = ReadListPos("buy_slot_cover_title_dpos", lines);
        const hgeVector dp = s.desc->GetPosition(), tp = s.title->GetPosition();
        s.desc->SetPosition(dp.x, dp.y + d.y, true);
        s.title->SetPosition(tp.x, tp.y + t.y, true);
    }
    const std::string cost_line =
        FormatScreenText("a3_map", "buy_slot_cover_cost", {std::to_string(s.cost[0]), std::to_string(s.cost[2])});
    s.cost_text->SetText(cost_line);
    s.cost_nogold->SetText(cost_line);
    // The gold picture moves left by half the width of the price plus 5, so it clears longer
    // prices: a text 80 wide moves it by 45.
    const hgeVector gold = s.panel_gold->GetPosition();
    s.panel_gold->SetPosition(gold.x - (s.cost_text->GetTextWidth() / 2 + 5), gold.y, true);
    // Read before the shift, so the normal and the no-gold cost end up at the same place.
    const hgeVector cost = s.cost_text->GetPosition();
    s.cost_text->SetPosition(cost.x + 21, cost.y, true);
    s.panel_nogold_node->SetPosition(cost.x + 21, cost.y, true);
    s.panel_showing = false;

    const hgeVector icon_pos = ReadPos("shop_build_icon_pos");
    // Kept on the slot as patterns: A3_OpenShop puts clones on the buttons, so the same slot can
    // be opened again. Variant 0 uses the picture ending in "_v1".
    for (int k = 0; k < kShopVariants; ++k) {
        s.shop_icons[k] = Create("a3_icon_" + s.short_name + "_v" + std::to_string(k + 1));
        s.shop_icons[k]->SetPosition(icon_pos.x, icon_pos.y, true);
    }
    s.shop_nogold_cover = Create("a3_shop_nogold_cover");
}

// The buttons are shared by all slots. Icon and no-gold cover depend on the slot clicked, so they
// stay empty until A3_OpenShop fills them.
void BuildShopButton(MapShopButton& b) {
    b.main = Create("a3_shop_main");
    b.holder = Create("empty");
    b.back = Create("a3_shop_back");
    b.nogold_back = Create("a3_shop_nogold_back");
    b.shadow = Create("a3_shop_shadow");
    b.cover = Create("a3_shop_cover");
    b.cost_text = Text("nt_a3_shop_cover_cost");
    b.cost_nogold = Text("nt_a3_shop_cover_cost_nogold");
    b.icon.reset();
    b.nogold_cover.reset();
    b.hovered = false;
    b.pressed = false;
}

// Press and let go of a hovered button: the back and shadow follow.
void PressLook(bool& pressed, const NodePtr& back, const NodePtr& shadow, const std::string& prefix,
               const std::string& fx) {
    // The flag lets each change of the key act once; without it the FX would restart in every
    // frame the key is held.
    if (KeyClick.IsDown() && !pressed) {
        pressed = true;
        MoveWithFx(back, fx, ReadPos(prefix + "_back_pos_p"));
        MoveWithFx(shadow, fx, ReadPos(prefix + "_shadow_pos_p"));
    } else if (!KeyClick.IsDown() && pressed) {
        pressed = false;
        MoveWithFx(back, fx, ReadPos(prefix + "_back_pos_n"));
        MoveWithFx(shadow, fx, ReadPos(prefix + "_shadow_pos_n"));
    }
}

}  // namespace

// A quarter of the gold above the nominal sum, rounded up to a full hundred; below 100 it is
// dropped. With 5000 gold and a nominal 4000 the quarter is 250 and the result 300; with 4399 it
// is 99 and the result 0. Less gold than nominal also gives 0.
int ShopSurcharge(int gold, int gold_nominal) {
    int surcharge = (gold - gold_nominal) / 4;
    if (surcharge < 100) return 0;
    if (surcharge % 100 == 0) return surcharge;
    // The search ends below a million; a larger surcharge is returned unrounded.
    for (int m = 100; m < 1000000; m += 100) {
        if (m >= surcharge) return m;
    }
    return surcharge;
}

// Flight length relative to the nominal one: 300 against 600 gives 0.5. Very short flights are
// held at 0.3, and a nominal length of zero or less gives 1.
float ShopFlyFactor(float distance, float nominal_len) {
    const float factor = nominal_len > 0 ? distance / nominal_len : 1.0f;
    return std::max(factor, 0.3f);
}

// Adds the same surcharge to the three prices of each open building, so the steps between the
// variants stay as they were.
void A3_LoadShopSlots() {
    const std::string first = OpenBuilding(1);
    const int index = CityBuildings.FindIndex(first);
    // A price already in the profile for the first building stands for the whole chapter. Without
    // this test a later call would add a surcharge on top of the raised prices.
    if (CurrentProfile.build_need_res_gold[index][0] != 0) return;
    Lua::StackValue chapter = ChapterTable();
    const int nominal = chapter.IsTable() ? chapter.GetField("gold_nominal").ToInt() : 0;
    const int surcharge = ShopSurcharge(CurrentProfile.gold, nominal);
    for (int n = 1; n <= kShopSlots; ++n) {
        const std::string name = OpenBuilding(n);
        CityBuildings.SetNeedGold(name, CityBuildings.GetNeedGold(name, 0) + surcharge,
                                  CityBuildings.GetNeedGold(name, 1) + surcharge,
                                  CityBuildings.GetNeedGold(name, 2) + surcharge);
    }
}

// Resets the running state and builds slots and buttons afresh. The buy group must exist by now,
// and the prices must be final, since the slots keep their own copy.
void A3_BuildShop() {
    g_closing = false;
    g_flying = false;
    g_phase = 0;
    g_phase_ms = 0;
    g_gold_running = false;
    g_gold_step_ms = 0;
    for (int n = 1; n <= kShopSlots; ++n) BuildSlot(n);
    for (MapShopButton& b : MapShopButtons) BuildShopButton(b);
}

// Recomputes which slots can be bought and sets the covers on the icons; A3_RefreshSlotCovers does
// the same for the price panels. Both are needed after the gold or a slot's restored flag changes.
void A3_RefreshSlotIcons() {
    for (MapBuySlot& s : MapBuySlots) {
        s.affordable = true;
        if (!s.restored && SpendableGold() < s.cost[0]) {
            s.affordable = false;
            Show(s.nogold_cover, true);
        } else {
            Show(s.nogold_cover, false);
        }
    }
}

void A3_RefreshSlotCovers() {
    for (MapBuySlot& s : MapBuySlots) {
        if (!s.restored) s.affordable = SpendableGold() >= s.cost[0];
        Show(s.cost_text, s.affordable);
        Show(s.panel_nogold_node, !s.affordable);
        Show(s.panel_nogold_text, !s.affordable);
        if (!s.affordable) StartWindowFx(s.panel_nogold_text, "noalpha");
    }
}

// Expects g_building, g_slot and g_fly_origin to be set by the click. Hides the map's groups,
// dresses the shared buttons for this slot and sends them from the slot to their places by the
// building.
void A3_OpenShop() {
    for (const char* g : {"menu", "view", "play", "buy"}) A3_HideGroup(g);
    // The first house is sold without the back button and without the guide's "bvariant" event.
    const bool first_house = g_building == "build_house1";
    if (!first_house) A3_ShowGroup("back");
    MapShopState = 1;
    for (MapBuySlot& s : MapBuySlots) {
        s.hovered = false;
        StartWindowFx(s.cover, "noalpha");
    }
    g_flying = true;
    const hgeVector p = CityBuildings.GetShopPos(g_building);
    const hgeVector d = ReadPos("shop_buttons_dpos");
    const MapBuySlot& s = MapBuySlots[g_slot];
    for (int k = 0; k < kShopVariants; ++k) {
        MapShopButton& b = MapShopButtons[k];
        // The variants stand in a row from the building's shop position, one step of
        // shop_buttons_dpos apart: variant 2 is two steps from variant 0.
        const hgeVector to(p.x + k * d.x, p.y + k * d.y);
        b.cost = s.cost[k];
        b.affordable = SpendableGold() >= b.cost;
        b.icon = s.shop_icons[k] ? s.shop_icons[k]->CloneTree(true) : Create("empty");
        b.nogold_cover = s.shop_nogold_cover ? s.shop_nogold_cover->CloneTree(true) : Create("empty");
        // The buttons are reused, so the clones and texts of the last opening have to come off
        // before the new ones are added.
        b.main->RemoveAllChildren(false);
        b.holder->RemoveAllChildren(false);
        for (const NodePtr& child : {b.back, b.nogold_back, b.icon, b.nogold_cover, b.cover}) Adopt(b.holder, child);
        b.hovered = false;
        b.pressed = false;
        StartWindowFx(b.cover, "noalpha");
        Show(b.nogold_cover, !b.affordable);
        Show(b.nogold_back, !b.affordable);
        const std::string cost = FormatText("%1%", {std::to_string(b.cost)});
        b.cost_text->SetText(cost);
        b.cost_nogold->SetText(cost);
        Show(b.cost_text, b.affordable);
        Show(b.cost_nogold, !b.affordable);
        Adopt(b.holder, b.cost_text);
        Adopt(b.holder, b.cost_nogold);
        Adopt(b.main, b.shadow);
        Adopt(b.main, b.holder);
        const hgeVector back_n = ReadPos("shop_back_pos_n"), shadow_n = ReadPos("shop_shadow_pos_n");
        // A hover or press in the last opening may have left its own FX on these nodes, so they
        // are set back to rest before the flight.
        b.holder->StartFX("nofx");
        b.shadow->StartFX("nofx");
        b.holder->SetPosition(back_n.x, back_n.y, true);
        b.shadow->SetPosition(shadow_n.x, shadow_n.y, true);
        b.main->SetPosition(g_fly_origin.x, g_fly_origin.y, false);
        Fly(b.main, "a3_shop_button_fly_show", g_fly_origin, to);
    }
    CityMap.DisableInteraction();
    MapInteractionSuspended = true;
    if (!first_house) CityGuide.OnEvent("bvariant", 0);
    PlaySound("a3_buy_fly", -1000);
}

// Starts the flight back and the closing steps. MapShopState stays 1, so the buttons are still
// drawn on their way; A3_UpdateShopClosing ends the shop.
void A3_CloseShop() {
    g_closing = true;
    g_phase = 0;
    g_phase_ms = 0;
    for (MapShopButton& b : MapShopButtons) {
        if (b.main) Fly(b.main, "a3_shop_button_fly_hide", b.main->GetPosition(), g_fly_origin);
    }
    PlaySound("a3_buy_return", -1000);
}

// Only starts the building's appearance; A3_UpdateAppearance does the rest when it is over. The
// other groups have been hidden since the opening, so only back and gold have to go here.
void A3_BuyVariant(int variant) {
    MapBuildAppearing = true;
    CityBuildings.Appear(g_building, variant);
    A3_HideGroup("back");
    A3_HideGroup("gold");
    for (MapShopButton& b : MapShopButtons) StartWindowFx(b.main, "a2_shop_button_dis");
}

// Handles hover, press and click of the slots. A slot that is too dear still opens its price panel
// and answers a click with the no-gold effect, but has no hover or press look.
void A3_SlotInput() {
    for (int i = 0; i < kShopSlots; ++i) {
        MapBuySlot& s = MapBuySlots[i];
        if (!Allowed("slot_" + std::to_string(i + 1)) || s.restored || !s.main) continue;
        const hgeVector at = SlotScreenPos(s);
        TellShapePlace("slot_" + std::to_string(i + 1), "a3_map", "buy_slot", at.x, at.y);
        if (IsMouseInShapeF("a3_map", "buy_slot", at.x, at.y)) {
            SetCursorName("cursor_hand");
            if (s.affordable && A3ReminderSlot() == i) A3_SuppressReminder();
            // Sounds and FX belong to the frame in which the pointer enters; the flag keeps them
            // from restarting while it rests on the slot.
            if (!s.hovered) {
                s.hovered = true;
                if (s.affordable) {
                    PlaySound("menu_cover", -1000);
                    StartWindowFx(s.cover, "a3_slot_cover");
                    MoveWithFx(s.back, "a3_buy_icon_back_cover", ReadPos("slot_back_pos_c"));
                    MoveWithFx(s.shadow, "a3_buy_icon_back_cover", ReadPos("slot_shadow_pos_c"));
                }
                s.panel_showing = true;
                StartWindowFx(s.panel, "a3_slot_cover_app");
                TellEvent(Event::kShopSlot, {std::to_string(i), "pointed"});
                if (!s.affordable) {
                    StartWindowFx(s.panel_gold, "nofx");
                    StartWindowFx(s.panel_nogold_node, "nofx");
                    StartWindowFx(s.panel_nogold_text, "noalpha");
                }
            }
            if (s.affordable) PressLook(s.pressed, s.back, s.shadow, "slot", "a3_buy_icon_back_cover");
            if (KeyClick.WasReleased()) {
                if (s.affordable) {
                    PlaySound("menu_up", -1000);
                    StartWindowFx(s.panel, "a3_slot_cover_dis");
                    g_building = s.name;
                    g_slot = i;
                    // Stored before A3_OpenShop, which reads all three values.
                    g_fly_origin = at;
                    if (IsScreenActive(Screen::kReel)) A30_Continue();
                    A3_OpenShop();
                    // The shop is open now and the buy group is leaving, so the remaining slots
                    // must not react to the same click.
                    return;
                }
                StartWindowFx(s.panel_gold, "a3_slot_cost_nogold_effect");
                StartWindowFx(s.panel_nogold_node, "a3_slot_cost_nogold_effect");
                StartWindowFx(s.panel_nogold_text, "a3_slot_text_nogold_effect");
                PlaySound("a3_buy_click_nomoney", -1000);
                TellEvent(Event::kShopSlot, {std::to_string(i), "too_dear"});
            }
        } else if (s.hovered) {
            s.hovered = false;
            s.pressed = false;
            if (s.affordable) {
                StartWindowFx(s.cover, "a3_slot_uncover");
                MoveWithFx(s.back, "a3_buy_icon_back_cover", ReadPos("slot_back_pos_n"));
                MoveWithFx(s.shadow, "a3_buy_icon_back_cover", ReadPos("slot_shadow_pos_n"));
            }
            StartWindowFx(s.panel, "a3_slot_cover_dis");
        }
    }
}

namespace {

// Where each variant takes its click, by the name a test clicks it by.
void TellVariantPlaces() {
    for (int k = 0; k < kShopVariants; ++k) {
        const MapShopButton& b = MapShopButtons[k];
        if (!b.main) continue;
        const hgeVector at = b.main->GetPosition();
        TellShapePlace("shop_variant_" + std::to_string(k + 1), "a3_map", "shop_slot", at.x, at.y);
    }
}

}  // namespace

// Takes input only once the variants have landed. Pointing at a variant previews it on the
// building even if it is too dear; a click buys an affordable one.
void A3_ShopInput() {
    if (MapShopState != 1 || g_flying) return;
    bool over_button = false;
    // Guards a preview begun earlier in the same pass. Going from variant 2 straight to 0, the
    // loop starts the preview of 0 first; ending the one of 2 afterwards would stop it, as both
    // belong to the same building.
    bool preview_started = false;
    if (Allowed("buy")) {
        TellVariantPlaces();
        for (int k = 0; k < kShopVariants; ++k) {
            MapShopButton& b = MapShopButtons[k];
            if (!b.main) continue;
            const hgeVector at = b.main->GetPosition();
            if (IsMouseInShapeF("a3_map", "shop_slot", at.x, at.y)) {
                over_button = true;
                if (b.affordable) SetCursorName("cursor_hand");
                if (!b.hovered) {
                    b.hovered = true;
                    CityBuildings.ShowDemo(g_building, k);
                    preview_started = true;
                    if (b.affordable) {
                        PlaySound("menu_cover", -1000);
                        StartWindowFx(b.cover, "a3_slot_cover");
                        MoveWithFx(b.holder, "a3_shop_back_cover", ReadPos("shop_back_pos_c"));
                        MoveWithFx(b.shadow, "a3_shop_back_cover", ReadPos("shop_shadow_pos_c"));
                    }
                }
                if (b.affordable) PressLook(b.pressed, b.holder, b.shadow, "shop", "a3_shop_back_cover");
                if (KeyClick.WasReleased() && b.affordable) {
                    PlaySound("menu_up", -1000);
                    // The preview ends before the purchase starts the real appearance on the same
                    // building.
                    CityBuildings.EndDemo(g_building);
                    A3_BuyVariant(k);
                    if (IsScreenActive(Screen::kReel)) A30_Finish();
                    return;
                }
            } else if (b.hovered) {
                b.hovered = false;
                b.pressed = false;
                if (!preview_started) CityBuildings.EndDemo(g_building);
                if (b.affordable) {
                    StartWindowFx(b.cover, "a3_slot_uncover");
                    MoveWithFx(b.holder, "a3_shop_back_cover", ReadPos("shop_back_pos_n"));
                    MoveWithFx(b.shadow, "a3_shop_back_cover", ReadPos("shop_shadow_pos_n"));
                }
            }
        }
    }
    // A click beside the variants closes the shop, except during a reel. A variant that is too
    // dear counts as hit, so clicking it does not close anything.
    if (!MapReelRunning && !over_button && !g_closing && KeyClick.WasReleased()) A3_CloseShop();
}

// Drives the closing in two timed steps and returns true while it runs, including the frame in
// which it ends.
bool A3_UpdateShopClosing() {
    if (!g_closing) return false;
    g_phase_ms += GetFrameDeltaMs();
    if (g_phase == 0) {
        if (g_phase_ms > 10) {
            g_phase_ms = 0;
            g_phase = 1;
            // Gold is not in this list, because opening the shop leaves it on screen; only a
            // purchase hides it.
            for (const char* g : {"menu", "view", "play", "buy"}) A3_ShowGroup(g);
            A3_HideGroup("back");
            PlaySound("menu_show", -1000);
        }
    } else if (g_phase_ms > 1300) {
        // The wait gives the flights and slides time to play. With frames of 16 ms it ends on the
        // 82nd, at 1312 ms.
        g_closing = false;
        MapShopState = 0;
        CityMap.DisableInteraction();
        MapInteractionSuspended = true;
        CityGuide.StopQuest();
        CityGuide.ChooseNext();
    }
    return true;
}

// Finishes a purchase in the first frame after the building has appeared, and does nothing
// otherwise.
void A3_UpdateAppearance() {
    if (!MapBuildAppearing || CityBuildings.IsAppearing(g_building)) return;
    CityBuildings.Restore(g_building);
    MapBuildAppearing = false;
    TellEvent(Event::kBuildingRestored, {g_building});
    A3_StartGoldDelay();
    // Gold comes back too, since A3_BuyVariant hid it.
    for (const char* g : {"menu", "view", "play", "buy", "gold"}) A3_ShowGroup(g);
    PlaySound("menu_show", -1000);
    MapShopState = 0;
    MapBuySlot& s = MapBuySlots[g_slot];
    // Has to be set before the refreshes below, which would otherwise still judge this slot by its
    // price.
    s.restored = true;
    StartWindowFx(s.done_cover, "nofx");
    if (s.done_anim) {
        s.done_anim->SetVisible(true);
        s.done_anim->SetActive(true);
    }
    // What is left is dearer now than the counter, still running, shows.
    A3_RefreshSlotIcons();
    A3_RefreshSlotCovers();
    A3_PlaceReminder();
    A3_UpdatePlayButton();
    // Counted before the check, so the trophy takes this purchase into account.
    AddSaturated(CurrentProfile.stat_build_contract, 1);
    TrophyBook.Check(kTrophyBuildContract);
    if (g_building == kFirstHouseSavePoint) CityMap.ArmPendingSavePoint(kFirstHouseLaterSavePoint);
}

// Holds the counter for 600 ms after a purchase before it starts to run.
void A3_StartGoldDelay() { g_gold_delay.Start(600); }

// Moves the shown gold towards the real sum, up or down, by at most one step per call.
void A3_UpdateGoldCounter() {
    if (g_gold_delay.running && !g_gold_delay.Update()) return;
    int& shown = CurrentProfile.gold_draw;
    const int gold = CurrentProfile.gold;
    if (shown == gold) return;
    if (!g_gold_running) {
        PlaySound(shown > gold ? "a3_gold_change_dec" : "a3_gold_change_inc", -1000);
        g_gold_running = true;
    }
    g_gold_step_ms += GetFrameDeltaMs();
    const int step_time = MapTable().GetField("change_gold_time").ToInt();
    if (g_gold_step_ms > step_time) {
        // The remainder is kept, so the pace does not drift: with a step time of 30 ms, a frame of
        // 40 ms makes one step and carries 10 over.
        g_gold_step_ms -= step_time;
        Lua::StackValue steps = MapTable().GetField("change_gold_num");
        const int gap = std::abs(shown - gold);
        // Wider gaps use a later entry of change_gold_num: 7000 takes the third, exactly 6000 the
        // second, exactly 3000 the first.
        const int entry = gap > 6000 ? 3 : gap > 3000 ? 2 : 1;
        // At least 1, or a zero or missing entry would leave the counter standing for good.
        const int step = std::max(1, steps.IsTable() ? steps.GetIndex(entry).ToInt() : 1);
        // Clamped to the target, so the last step cannot overshoot: 980 with a step of 50 stops at
        // 1000.
        shown = shown < gold ? std::min(gold, shown + step) : std::max(gold, shown - step);
        A3_RefreshGold();
    }
    if (shown == gold) {
        g_gold_running = false;
        // Gold that came in can be spent only once the counter shows it, so the reminder's place
        // is chosen again here.
        A3_PlaceReminder();
    }
}

void A3_RenderSlotPanels() {
    for (MapBuySlot& s : MapBuySlots) {
        if (!s.panel_showing || !s.panel) continue;
        UpdateAndRenderNode(s.panel);
        // Tested after drawing, so the frame in which the FX ends is still shown.
        if (WindowFxDone(s.panel)) s.panel_showing = false;
    }
}

void A3_RenderShopButtons() {
    if (MapShopState != 1) return;
    bool all_done = true;
    for (MapShopButton& b : MapShopButtons) {
        if (!b.main) continue;
        UpdateAndRenderNode(b.main);
        if (!WindowFxDone(b.main)) all_done = false;
    }
    // The landing opens the shop for input. If it is already closing, no opening is told.
    if (g_flying && all_done) {
        g_flying = false;
        // The variants take clicks from here on, where they are told first.
        if (!g_closing) {
            TellVariantPlaces();
            TellEvent(Event::kShopOpen, {g_building});
        }
    }
}

// Appends the boxes to the caller's list. A price panel counts until its FX has ended, even if the
// pointer has left the slot.
void A3AddShopPanels(std::vector<SceneRect>* panels) {
    SceneRect box;
    for (const MapBuySlot& s : MapBuySlots) {
        if (s.panel_showing && DrawnBox(s.panel, &box)) panels->push_back(box);
    }
    if (MapShopState != 1) return;
    for (const MapShopButton& b : MapShopButtons) {
        if (DrawnBox(b.main, &box)) panels->push_back(box);
    }
}

bool A3ShopClosing() { return g_closing; }
bool A3ShopFlying() { return g_flying; }
// Slot and building keep their last values after the shop has closed; until the first click they
// are 0 and an empty name.
int A3ShopSlot() { return g_slot; }
const std::string& A3ShopBuilding() { return g_building; }
// Stays 1 after a finished closing, so it means something only while A3ShopClosing is true.
int A3ShopClosingPhase() { return g_phase; }

// Index from 0, or -1 when nothing can be bought. It relies on the flags of the last refresh and
// does not look at the gold itself.
int A3FirstAffordableSlot() {
    for (int i = 0; i < kShopSlots; ++i) {
        const MapBuySlot& s = MapBuySlots[i];
        // Restored slots are flagged affordable as well, so they have to be ruled out separately.
        if (!s.name.empty() && !s.restored && s.affordable) return i;
    }
    return -1;
}

}  // namespace game
