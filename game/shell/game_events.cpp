/*
 * Writes game events as Debug log lines and reads such lines back into an event and its arguments.
 * Both directions share one name table: TellEvent writes the name EventName gives, and ReadEvent
 * finds the event again by comparing against that same function. Places take an extra step, since
 * TellPlace remembers the last box told for each name and owner and passes on only new or changed
 * ones. That memory lasts until ForgetPlaces clears it, and TellGuiPlaces feeds it from the GUI
 * elements' mouse steps.
 */
#include "game/shell/game_events.h"

#include <cmath>
#include <map>
#include <utility>

#include "engine/tern_gui_element.h"
#include "engine/tern_log.h"
#include "engine/tern_log_level.h"

namespace game {

// EventOfName searches this list alone, so an event left out of it could be written but not read
// back.
const std::vector<Event> kAllEvents = {
    Event::kStarted,         Event::kScreenOn,       Event::kScreenOff,        Event::kTransitionStarted,
    Event::kTransitionFinished, Event::kWindowOpen,  Event::kPlace,            Event::kPromptUp,
    Event::kNoticeShown,     Event::kMapOpen,        Event::kMapReminder,      Event::kShopOpen,
    Event::kShopSlot,        Event::kBuildingRestored, Event::kReelStep,       Event::kLevelBegun,
    Event::kLevelEnded,      Event::kBoardReady,     Event::kChain,            Event::kMoveHint,
    Event::kHeroRank,        Event::kHeroFires,      Event::kLevelView,        Event::kResultsCount,
    Event::kComicOpen,       Event::kComicButton,    Event::kComicClosed,      Event::kTrophyShowOver,
    Event::kPicture,         Event::kPicturePart,    Event::kIspy,             Event::kGuide,
    Event::kManBalloon,      Event::kDisasterLifted, Event::kGalleryTurned,    Event::kHiddenPlace,
    Event::kPlayerPicked,    Event::kHeroMode,       Event::kCastlePartBuilt,  Event::kUpgradeChosen,
    Event::kCollapseGroup,   Event::kNameText,
};

namespace {

// ReadEvent looks for this text exactly, padding spaces included, so it must match how the log
// lays out its level column and the "event " that TellEvent puts first.
const char kPrefix[] = "| Debug     | event ";
const char kEnd[] = ". | at ";

// The box last told of each name and owner: elements of one descriptor
// (a row of check boxes) share a name, and each is told once where it stands.
std::map<std::pair<std::string, const void*>, SceneRect>& ToldPlaces() {
    // Built on first use, so it is ready even for a call made while other globals are still being
    // set up.
    static std::map<std::pair<std::string, const void*>, SceneRect> places;
    return places;
}

// The number of arguments an event has at most: the last takes the rest
// of the line, spaces and all.
size_t MostArguments(Event event) {
    // An event whose last argument may hold spaces needs its exact count here. With the default of
    // 16, a hidden-object item of two words would be read as two arguments.
    switch (event) {
        case Event::kIspy: return 2;
        case Event::kGuide: return 2;
        case Event::kNameText: return 1;
        default: return 16;
    }
}

}  // namespace

// These words are the log's format: changing one changes what readers of the log must look for.
// The switch has no default, so a compiler can warn when a new event has no name.
const char* EventName(Event event) {
    switch (event) {
        case Event::kStarted: return "started";
        case Event::kScreenOn: return "screen_on";
        case Event::kScreenOff: return "screen_off";
        case Event::kTransitionStarted: return "transition_started";
        case Event::kTransitionFinished: return "transition_finished";
        case Event::kWindowOpen: return "window_open";
        case Event::kPlace: return "place";
        case Event::kPromptUp: return "prompt_up";
        case Event::kNoticeShown: return "notice_shown";
        case Event::kMapOpen: return "map_open";
        case Event::kMapReminder: return "map_reminder";
        case Event::kShopOpen: return "shop_open";
        case Event::kShopSlot: return "shop_slot";
        case Event::kBuildingRestored: return "building_restored";
        case Event::kReelStep: return "reel_step";
        case Event::kLevelBegun: return "level_begun";
        case Event::kLevelEnded: return "level_ended";
        case Event::kBoardReady: return "board_ready";
        case Event::kChain: return "chain";
        case Event::kMoveHint: return "move_hint";
        case Event::kHeroRank: return "hero_rank";
        case Event::kHeroFires: return "hero_fires";
        case Event::kLevelView: return "level_view";
        case Event::kResultsCount: return "results_count";
        case Event::kComicOpen: return "comic_open";
        case Event::kComicButton: return "comic_button";
        case Event::kComicClosed: return "comic_closed";
        case Event::kTrophyShowOver: return "trophy_show_over";
        case Event::kPicture: return "picture";
        case Event::kPicturePart: return "picture_part";
        case Event::kIspy: return "ispy";
        case Event::kGuide: return "guide";
        case Event::kManBalloon: return "man_balloon";
        case Event::kDisasterLifted: return "disaster_lifted";
        case Event::kGalleryTurned: return "gallery_turned";
        case Event::kHiddenPlace: return "hidden_place";
        case Event::kPlayerPicked: return "player_picked";
        case Event::kHeroMode: return "hero_mode";
        case Event::kCastlePartBuilt: return "castle_part_built";
        case Event::kUpgradeChosen: return "upgrade_chosen";
        case Event::kCollapseGroup: return "collapse_group";
        case Event::kNameText: return "name_text";
    }
    // Reached only by a value that is none of the listed events.
    return "";
}

// Leaves *event untouched when no name matches.
bool EventOfName(const std::string& name, Event* event) {
    for (Event e : kAllEvents) {
        if (name == EventName(e)) {
            *event = e;
            return true;
        }
    }
    return false;
}

void TellEvent(Event event, const std::vector<std::string>& arguments) {
    // Checked first, so that no text is put together when the line would not be written.
    if (!tern_engine::LogEnabled(tern_engine::LOG_DEBUG)) return;
    std::string text = std::string("event ") + EventName(event);
    for (const std::string& a : arguments) text += " " + a;
    tern_engine::Log(tern_engine::LOG_DEBUG, "game_events", __LINE__, text);
}

void TellPlace(const std::string& name, const SceneRect& box, const void* owner) {
    // Returns before the box is remembered, so a place passed while Debug lines are off still
    // counts as new once they are on.
    if (!tern_engine::LogEnabled(tern_engine::LOG_DEBUG)) return;
    // Whole pixels: a box that moves by less is the same place.
    SceneRect whole;
    // Rounds outwards, so the whole box covers the real one: 10.2 to 50.7 becomes 10 to 51, and a
    // shift to 10.4 to 50.9 tells nothing new.
    whole.x1 = std::floor(box.x1);
    whole.y1 = std::floor(box.y1);
    whole.x2 = std::ceil(box.x2);
    whole.y2 = std::ceil(box.y2);
    // The owner serves only as part of the key and is never followed as a pointer.
    const auto key = std::make_pair(name, owner);
    auto told = ToldPlaces().find(key);
    if (told != ToldPlaces().end()) {
        const SceneRect& b = told->second;
        if (b.x1 == whole.x1 && b.y1 == whole.y1 && b.x2 == whole.x2 && b.y2 == whole.y2) return;
    }
    // Adds a new place or overwrites the old box, so a thing that moves away and back is told both
    // times.
    ToldPlaces()[key] = whole;
    auto n = [](float v) { return std::to_string(static_cast<int>(v)); };
    TellEvent(Event::kPlace, {name, n(whole.x1), n(whole.y1), n(whole.x2), n(whole.y2)});
}

void ForgetPlaces() { ToldPlaces().clear(); }

void TellGuiPlaces() {
    // The element itself is the owner, which keeps elements of one descriptor apart. The watcher
    // may report the same box at every step, as TellPlace drops the repeats.
    tern_engine::Gui::Element::SetMouseStepWatcher([](tern_engine::Gui::Element* element) {
        const tern_engine::Rect& r = element->GetHitRect();
        const std::string& name = element->GetDescriptorName();
        // Elements without a name or with an empty hit box are passed over, as there is nothing to
        // click by that name.
        if (r.x2 > r.x1 && r.y2 > r.y1 && !name.empty()) TellPlace(name, SceneRect{r.x1, r.y1, r.x2, r.y2}, element);
    });
}

const std::string& EventLine::Argument(size_t i) const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string kNone;
    return i < arguments.size() ? arguments[i] : kNone;
}

// Gives an empty string when i is past the last argument.
std::string EventLine::ArgumentsFrom(size_t i) const {
    std::string out;
    for (size_t k = i; k < arguments.size(); ++k) out += (k > i ? " " : "") + arguments[k];
    return out;
}

// Cuts the body out between prefix and ending, takes its first word as the event's name and splits
// the rest at single spaces. On false, *out is left as it was.
bool ReadEvent(const std::string& line, EventLine* out) {
    const size_t start = line.find(kPrefix);
    if (start == std::string::npos) return false;
    // The array's size counts its closing zero, which is not part of the text searched for.
    const size_t from = start + sizeof(kPrefix) - 1;
    // Searched from the end of the line, so a typed name that itself holds this text is not cut
    // short.
    const size_t end = line.rfind(kEnd);
    // An ending found before the body starts belongs to something else in the line, and would make
    // the length below wrap round.
    if (end == std::string::npos || end < from) return false;
    const std::string body = line.substr(from, end - from);
    const size_t name_end = body.find(' ');
    Event event;
    if (!EventOfName(body.substr(0, name_end), &event)) return false;
    out->event = event;
    out->arguments.clear();
    // Without a space the body is only a name, and the loop below adds no arguments.
    size_t at = name_end == std::string::npos ? body.size() : name_end + 1;
    const size_t most = MostArguments(event);
    while (at < body.size()) {
        const size_t space = body.find(' ', at);
        // The last allowed argument takes the rest unsplit: "ispy part_taken golden apple" has a
        // limit of 2, so it gives "part_taken" and "golden apple". A limit of 1, as for name_text,
        // takes everything at once.
        if (space == std::string::npos || out->arguments.size() + 1 == most) {
            out->arguments.push_back(body.substr(at));
            break;
        }
        out->arguments.push_back(body.substr(at, space - at));
        at = space + 1;
    }
    return true;
}

// The bar is part of the match, so the bare word in a message does not count.
bool IsCriticalLine(const std::string& line) { return line.find("| Critical ") != std::string::npos; }

}  // namespace game
