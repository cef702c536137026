// The game's events: what it tells whoever follows it through its log (the
// unit tests, the end-to-end runs, the campaign player), each as a Debug
// line of one fixed form,
//
//     event <name>[ <argument> ...]
//
// between the line's level and its closing ". | at ...". Arguments are words
// without spaces, but the last of an event may hold spaces (a typed name, a
// hidden-object item). Nothing else in the log is for tests to rely on: this
// list is the game's whole word to them, so a change here is a change a
// reviewer sees. An event is told only while the log takes Debug lines.
#pragma once

#include <string>
#include <vector>

#include "game/shell/scene_rect.h"

namespace game {

enum class Event {
    kStarted,             // the data is loaded and the first screen opens
    kScreenOn,            // <screen>: switched on
    kScreenOff,           // <screen>: switched off
    kTransitionStarted,   // <transition>
    kTransitionFinished,  // <transition>: the picture is uncovered
    kWindowOpen,          // <screen>: its window (or the map, at rest) takes input
    kPlace,               // <name> <x1> <y1> <x2> <y2>: the box of a thing the player clicks by that name
    kPromptUp,            // the start-up prompt takes a click
    kNoticeShown,         // <key>: a notice about the saved games
    kMapOpen,             // <chapter> <group> <num> <common>: where the player stands as the map opens
    kMapReminder,         // <slot_N|play>: what the map's reminder points at
    kShopOpen,            // <building>: the shop's variants, for a slot clicked
    kShopSlot,            // <n> <pointed|too_dear>
    kBuildingRestored,    // <building>
    kReelStep,            // <reel> <index> <action> <wait> <argument>: an action begins; its wait in ms,
                          // -1 a click, -2 an event; the button that answers its window or the map
                          // element it lets through ("-": none)
    kLevelBegun,          // <level> <mode> <chapter> <group> <num>: the level takes moves
    kLevelEnded,          // <level> <won|failed>
    kBoardReady,          // the board has come to rest and takes a chain
    kChain,               // <length>: a cell joined the chain
    kMoveHint,            // the board shows a move
    kHeroRank,            // <hero> <rank>
    kHeroFires,           // <hero>
    kLevelView,           // <open|closed>: the level's scenery view
    kResultsCount,        // <begun|counted|skipped>
    kComicOpen,           // <comic>
    kComicButton,         // <comic> <close_button|skip_hint> <shown|hidden>
    kComicClosed,         // <comic>
    kTrophyShowOver,      // the trophy room's award show has ended
    kPicture,             // <tip_closed|help_ready|won|continue_shown>: the picture game's steps
    kPicturePart,         // <what> <n>: a part of the picture picked, placed ...
    kIspy,                // <what> <name>: the hidden-object game's steps (part_taken, window_open ...)
    kGuide,               // <event <name>|balloon_shown|no_room>: the city guide
    kManBalloon,          // <man> <shown|no_room>
    kDisasterLifted,      // <scene>
    kGalleryTurned,       // <hero number>
    kHiddenPlace,         // <place>: a hidden place of the main menu clicked
    kPlayerPicked,        // <slot>
    kHeroMode,            // <buttons_in|build_lit>
    kCastlePartBuilt,
    kUpgradeChosen,       // <offer>
    kCollapseGroup,       // <shakes|rests|taken> <cells>
    kNameText,            // <text>: the name field's text after a key
};

// Every event, in the order above.
extern const std::vector<Event> kAllEvents;

// The name the log writes ("screen_on").
const char* EventName(Event event);
// The event of a name; false for a name that is none.
bool EventOfName(const std::string& name, Event* event);

// Writes the event's line when the log takes Debug lines.
void TellEvent(Event event, const std::vector<std::string>& arguments = {});
// A place (kPlace), told when it is new for its owner or has moved since it
// was last told for it (a window opened anew makes its buttons anew; a row
// of elements of one descriptor tells each once).
void TellPlace(const std::string& name, const SceneRect& box, const void* owner = nullptr);
// Forgets the places told, so that each is told again (a new start).
void ForgetPlaces();
// From now on every GUI element tells its place, under the name of its
// descriptor, as it takes the mouse (through the elements' mouse-step
// watcher).
void TellGuiPlaces();

// An event read back from a log line.
struct EventLine {
    Event event = Event::kStarted;
    std::vector<std::string> arguments;
    // The argument, or "" past the last.
    const std::string& Argument(size_t i) const;
    // The arguments from the i-th on, joined by spaces.
    std::string ArgumentsFrom(size_t i) const;
};

// The event a log line tells; false for any other line.
bool ReadEvent(const std::string& line, EventLine* event);

// The log line of a Critical failure (of any source, not an event).
bool IsCriticalLine(const std::string& line);

}  // namespace game
