// The map screen's building shop. Each chapter offers four buildings in the
// "buy" group's slots; hovering a slot shows a panel with the building's
// name and price range, clicking an affordable one opens the shop: three
// variant buttons fly from the slot to the building, hovering one previews
// that restore variant on the city, clicking an affordable one buys it.
// The displayed gold runs after the player's gold by a counter.
//
// Data gaps never block the screen: a shop button whose fly effect is
// missing counts as arrived, and a fly_nominal_len of 0 or less flies at the
// plain speed instead of dividing by it.
#pragma once

#include <string>
#include <vector>

#include "engine/tern_math.h"
#include "engine/tern_node.h"
#include "engine/tern_text_node.h"
#include "game/shell/scene_rect.h"

namespace game {

const int kShopSlots = 4;
const int kShopVariants = 3;

struct MapBuySlot {
    bool restored = false;
    std::string name, short_name;
    int cost[kShopVariants] = {};
    bool affordable = false;
    tern_engine::NodePtr main, icon, nogold_cover, back, shadow, cover, done, done_anim, done_cover;
    tern_engine::hgeVector pos;
    tern_engine::NodePtr shop_icons[kShopVariants], shop_nogold_cover;
    bool hovered = false, pressed = false, panel_showing = false;
    tern_engine::hgeVector panel_pos;
    tern_engine::NodePtr panel, panel_back, panel_gold, panel_nogold_text, panel_nogold_node;
    std::shared_ptr<tern_engine::TextNode> title, desc, cost_text, cost_nogold;
};

struct MapShopButton {
    int cost = 0;
    bool affordable = false;
    tern_engine::NodePtr main, holder, back, nogold_back, shadow, cover, icon, nogold_cover;
    std::shared_ptr<tern_engine::TextNode> cost_text, cost_nogold;
    bool hovered = false, pressed = false;
};

extern MapBuySlot MapBuySlots[kShopSlots];
extern MapShopButton MapShopButtons[kShopVariants];

// The surcharge over the variants' own costs for a player with `gold`
// against the chapter's nominal gold: a quarter of the excess, none below
// 100, else raised to the next multiple of 100.
int ShopSurcharge(int gold, int gold_nominal);
// The fly-in's time factor for a distance: distance over the nominal
// length, at least 0.3; 1 (at least 0.3) when the nominal length is not positive.
float ShopFlyFactor(float distance, float nominal_len);

// Fixes the chapter's costs once (the first building's first cost in the
// profile being nonzero means they are fixed).
void A3_LoadShopSlots();
// The slots and the shop buttons' nodes; part of the map screen's build.
void A3_BuildShop();
void A3_RefreshSlotIcons();
void A3_RefreshSlotCovers();
void A3_OpenShop();
void A3_CloseShop();
void A3_BuyVariant(int variant);

// Steps of the map screen's input, update and render.
void A3_SlotInput();
void A3_ShopInput();
// The closing phases; true while the shop closes (the update ends there).
bool A3_UpdateShopClosing();
void A3_UpdateAppearance();
void A3_UpdateGoldCounter();
// 600 ms before the counter moves, after a build and after a restore.
void A3_StartGoldDelay();
void A3_RenderSlotPanels();
void A3_RenderShopButtons();

// The price panels now shown, and the variant buttons while the shop is open.
void A3AddShopPanels(std::vector<SceneRect>* panels);

bool A3ShopClosing();
bool A3ShopFlying();
int A3ShopSlot();
const std::string& A3ShopBuilding();
int A3ShopClosingPhase();
// The first slot whose building is not restored and that is affordable; -1 when none.
int A3FirstAffordableSlot();

}  // namespace game
