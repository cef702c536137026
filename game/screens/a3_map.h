// Screen::kMap: the map screen, the interface over the city scene between
// levels. Six groups slide along the screen's edges (menu with help, view,
// play, gold, the shop's buy slots, and the back button of the open shop);
// a reminder marks the play button or an affordable buy slot; the music
// follows the city's disaster state; a pending mini-game starts after a
// countdown. Reels (scripted tutorials) switch the groups at once and let
// only one element take input.
#pragma once

#include <string>
#include <vector>

#include "engine/tern_node.h"
#include "game/city/map_flags.h"
#include "game/shell/scene_rect.h"

namespace tern_engine {
namespace Gui {
class Button;
}
}  // namespace tern_engine

namespace game {

void A3_Open();
void A3_Close();
void A3_Build();
void A3_Input();
void A3_Update();
void A3_Render();
void A3_ReleaseResources();

void A3_ShowButtons();
void A3_HideButtons();
// Names other than "menu", "view", "play", "gold", "back", "buy" do nothing.
void A3_ShowGroup(const std::string& name);
void A3_HideGroup(const std::string& name);
void A3_ShowAllNow();
void A3_HideAllNow();
void A3_HideGroupNow(const std::string& name);

void A3_PlayMusic(bool danger);
// `immediate`: after 10 ms instead of the table's run_minigame_time.
void A3_StartMiniGameCountdown(bool immediate);
void A3_HideShopLater();
bool A3_IsPlayEnabled();
void A3_PlaceReminder();
void A3_UpdateReminder();
void A3_UpdatePlayButton();
void A3_RefreshGold();

void A3_OnPlay(tern_engine::Gui::Button*);
void A3_OnMenu(tern_engine::Gui::Button*);
void A3_OnView(tern_engine::Gui::Button*);
void A3_OnBack(tern_engine::Gui::Button*);

// The map's own panels now shown, in screen pixels: its buttons and
// counter, the slots' column (or the danger note in its place), a slot's
// price panel and the shop's variant buttons.
std::vector<SceneRect> A3PanelsShown();
// The note that says the town's danger holds the slots back is out.
bool A3DangerNoteShown();
// The reel that says why Play waits, pointing at the buy slot (from 0)
// whose building is still to restore.
std::string A3PlayWaitsReel(int slot);
// The buy slot the reminder sits on; -1 when it is on the play button.
int A3ReminderSlot();
// The input keeps the reminder down for this frame.
void A3_SuppressReminder();
// The group's main node ("buy": "a3_buy_main"); empty for an unknown name.
tern_engine::NodePtr A3GroupNode(const std::string& name);

// For tests.
bool A3PlayDisabled();
bool A3ReminderShown();
bool A3MiniGameCountdownRunning();
bool A3TrophyWaiting();
// The group slid or was placed to its show position last.
bool A3GroupOut(const std::string& name);
// The group's main node's position; (0, 0) for an unknown name.
float A3GroupX(const std::string& name);
float A3GroupY(const std::string& name);

}  // namespace game
