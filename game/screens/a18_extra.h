// Screen::kExtra: hero mode, the extra game after the story. A pack of 30
// level slots behind locks that open as hero-mode wins add up, a coins counter
// that runs up to the coins earned, and panels to leave, read the help, look
// at the castle (Screen::kCastle) and build its next part once the coins reach
// the price. The smith's windows (a18_hero_window.cpp) run inside this
// screen's input, update and render.
#pragma once

#include <string>

#include "engine/tern_gui_button.h"
#include "engine/tern_node.h"
#include "game/profiles/player_profile.h"

namespace game {

class KeyedNodePool;
class CoverNodeSet;

// Set while a window over hero mode (the castle view, a question, the
// upgrade choice) has the input.
extern bool HeroModeCovered;

const int kHeroSlotCount = kHeroLevels;

struct A18LevelSlot {
    int kind = 0;  // 0 normal, 1 puzzle
    float pos_init[2] = {0, 0};
    std::string level;
    bool locked = false;
    bool hovered = false;
    bool pressed = false;
    bool done = false;
    int need_num = 0;
    tern_engine::NodePtr main, shadow, back, face, lock, cover, lock_dynamic;
};

// `origin`: 0 main menu, 1 a hero-mode level ended, 2 one was abandoned,
// 3 the trophy room.
void A18_Open(int origin);
void A18_Close();
void A18_Input();
void A18_Update();
void A18_Render();
// Plays the level of the slot last clicked (Transition::kExtraToLevel).
void A18_StartLevel();
void A18_ShowButtons(bool fast);
void A18_HideButtons();
void A18_UpdateBuildButton(bool instant);
void A18_UpdateHoverHints();
void A18_UpdateCoinsText();
void A18_ShowHelp();
void A18_OnBack(tern_engine::Gui::Button*);
void A18_OnHelp(tern_engine::Gui::Button*);
void A18_OnBuild(tern_engine::Gui::Button*);
void A18_OnView(tern_engine::Gui::Button*);
// The castle is complete: every upgrade slot is built.
bool CastleComplete();

// The smith's windows: "first", "start" or "upgrade".
void A18_ShowHeroWindow(const std::string& kind);
void A18_StepHeroWindow();
void A18_SkipHeroWindow();
void A18_RenderHeroWindow();
void A18_FinishUpgradeChoice(const std::string& name);
// Clears the smith window's choice flag as hero mode builds.
void A18_ResetHeroWindow();

// Shared within hero mode, and read by tests.
KeyedNodePool& A18Pool();
CoverNodeSet& A18Hints();
const A18LevelSlot& A18Slot(int slot);
int A18Origin();
int A18SelectedSlot();
bool A18ButtonsShowing();
bool A18ButtonsHiding();
bool A18BuildActive();
bool A18BuildFlashOn();
bool A18HelpShown();
bool A18HelpPending();
int A18CoinsNeed();
const std::string& A18CoinsShown();
bool A18HeroWindowActive();
const std::string& A18HeroWindowKind();
int A18HeroWindowState();
bool A18ChoiceOpen();
const std::string& A18ChosenUpgrade();

}  // namespace game
