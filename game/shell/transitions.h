// Screen transitions: every change between the main screens goes through
// one. A start animation covers the picture, the screens are switched behind
// it, and an end animation uncovers it again. A change is named by where it
// leads; only one transition runs at a time.
#pragma once

#include <string>
#include <vector>

#include "engine/tern_node.h"

namespace game {

// Every change by its name; the numbers are the transitions' codes.
enum class Transition {
    kNone = -1,                     // no transition runs
    kStartUpFadeIn = 0,             // the start-up screen fades in
    kStartUpLoad = 1,               // ... and loads, without logos
    kLogosEnd = 2,                  // the start-up logos end, the loading bar comes
    kStartUpToMainMenu = 3,
    kStartUpToIntroComic = 4,
    kStartUpToLevel = 5,
    kQuit = 6,
    kMainMenuToTreasures = 7,
    kMainMenuToMap = 8,
    kMainMenuToNewGame = 9,         // the map of a story begun anew
    kMainMenuToExtra = 10,
    kMainMenuToOlive = 11,
    kMainMenuToHeroGallery = 12,
    kMapToTreasures = 13,
    kMapToMainMenu = 14,
    kMapToPictureGame = 15,
    kMapToOlive = 16,
    kMapToOliveUpgrade = 17,
    kMapToLevel = 18,
    kLevelAbandonedToMainMenu = 19,
    kLevelAbandonedToExtra = 20,
    kComicToMap = 21,
    kMainMenuToFinalComic = 22,
    kTreasuresToMainMenu = 23,
    kTreasuresToMap = 24,
    kTreasuresToMapAnew = 25,       // the map opened again
    kTreasuresToLevel = 26,
    kTreasuresToInGameMenu = 27,    // the level with its in-game menu
    kTreasuresToExtra = 28,
    kCastleToMainMenu = 29,
    kLevelOverToMap = 30,
    kLevelOverToTreasures = 31,
    kLevelFailedToMainMenu = 32,
    kLevelEndToExtra = 33,
    kRestartLevel = 34,
    kLevelToTreasures = 35,
    kNewPlayerToIntroComic = 36,
    kHiddenObjectToHeroOpen = 37,
    kHeroOpenToMap = 38,
    kHeroOpenToTreasures = 39,
    kExtraToMainMenu = 40,
    kExtraToLevel = 41,
    kPictureGameToMainMenu = 42,
    kPictureGameToMap = 43,
    kOliveToMap = 44,
    kOliveToMainMenu = 45,
    kComicToMainMenu = 46,
    kHiddenObjectToFinalComic = 47,
    kWinLevelAtOnce = 48,           // the testers' chord on the map
    kFinishChapterAtOnce = 49,      // the same for the whole chapter
    kHeroGalleryToMainMenu = 50,
    kChangePlayer = 51,
};

const int kTransitionCount = 52;  // codes 0 to 51

// The transition's code, as the log and its overlays' tables count them.
inline int TransitionCode(Transition t) { return static_cast<int>(t); }

// The transition's name in lower case with underscores ("main_menu_to_map"),
// as the game's events name transitions.
const char* TransitionName(Transition transition);

// Ignored while a transition runs, and for kNone.
void StartTransition(Transition transition);
// Once a frame, after input and before the screens update: ends a phase
// whose animation has finished.
void StepTransition();
// Once a frame, above every screen: the covering animation.
void RenderTransition();
// No transition runs; start-up only.
bool ResetTransition();
bool IsTransitionRunning();
// Screens get no input while this is true.
bool IsTransitionStarting();
// The running transition, kNone when none runs.
Transition GetTransition();

// What a transition does behind its start animation (screens closed and
// opened, a level loaded, the music changed): filled at start-up by the
// floor that knows every screen; the start-up's fades, which have no start
// phase, switch at once. Without it a transition only covers and uncovers.
extern void (*TransitionSwitch)(Transition transition);

// The resource groups whose pictures the screens a transition opens will
// show although no node holds them yet (a level's, whose nodes the switch
// makes): read and readied while the picture is covered. Filled at start-up
// like TransitionSwitch; without it, only the pictures held are readied.
extern std::vector<std::string> (*TransitionGroupsAhead)(Transition transition);

// The resource groups of a screen that a transition covers for a long
// while but keeps (the city's, behind a level): their pictures' device
// copies go at the switch, held or not (see EvictTexturesOfGroups). Filled
// at start-up like TransitionSwitch.
extern std::vector<std::string> (*TransitionGroupsCovered)(Transition transition);

// The groups of such a screen that a transition shows again: their held
// pictures are readied while the picture is covered, evicted or not.
// Filled at start-up like TransitionSwitch.
extern std::vector<std::string> (*TransitionGroupsShownAgain)(Transition transition);

// One part of what the switch of a transition will make (a level's
// panels), built while the picture is covered, a part a frame; false when
// none is left. Filled at start-up like TransitionSwitch.
extern bool (*TransitionPartAhead)(Transition transition);

// The covering node of the current phase (kept after the transition ends).
const tern_engine::NodePtr& GetTransitionOverlay();

// The start overlay's descriptor name; the start-up's fades have no start
// phase and name their end overlay.
std::string StartOverlayName(Transition transition);
// The end overlay's descriptor name; empty when the transition has none.
std::string EndOverlayName(Transition transition);

}  // namespace game
