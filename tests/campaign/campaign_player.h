// The campaign played as a person plays it, from what the game tells of
// itself and nothing else: the player reads the game's events
// (game/shell/game_events.h) line by line from its log, and answers through
// a pair of hands (hands.h) with the clicks, keys and win chords a person
// would give. What it clicks it finds by name: the place of a GUI element
// or of a named spot (a shop slot, the olive tree), as the running game
// tells it. The same player plays in the recording window (campaign_road.h,
// in the test's process) and in the real one (campaign_player_main.cpp,
// beside the game).
//
// Levels are won by the tasks panel's chord (the hidden-object game's own
// chord, the picture game's help); what the map's reminder points at is
// bought, the first variant; every window on the way is answered. A road
// ends where its plan says, leaving the game as a player does: from the map
// to the main menu, its exit and yes (or the window's close button at a
// win). It fails when the game stands still, when Play is held back with
// nothing to do, when a chapter goes round without end or when the game
// reports a critical error; `failure` then says where, with the last lines.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/shell/game_events.h"
#include "tests/campaign/hands.h"

namespace campaign {

struct RoadPlan {
    int quit_after_wins = -1;   // leave on the map once this many levels are won
    int quit_at_chapter = -1;   // leave once the map of this chapter (from 0) is up
    bool to_new_lap = false;    // after the final comic, begin a new lap and leave on its map (else end at it)
    bool close_at_win = false;  // with quit_after_wins: close the window the moment that win is told
    bool leave_after_purchase = false;  // with quit_after_wins: play on until this start has bought something too
    int stall_ms = 60 * 1000;   // time with nothing that moves the road before it counts as stuck
};

// Where the map's event said the player stands.
struct MapPlace {
    int chapter = -1, level_num = -1, level_common = -1;
    std::string group;
};

class CampaignPlayer {
public:
    CampaignPlayer(Hands* hands, RoadPlan plan);

    // A line of the game's log, as written.
    void Read(const std::string& line);
    // One step after the lines of its time: `ms` since the step before, of
    // the game's time or the clock's.
    void Step(int ms);
    // The game has ended: it must have ended by the road's own way out.
    void Ended();

    bool done = false;
    std::string failure;
    std::vector<std::string> won;     // one line per level won: chapter, group and place, level, mode
    bool final_comic = false;         // the final comic opened
    std::vector<std::string> told;    // the notices about saved games read and answered, by their keys
    std::vector<std::string> opened;  // every window opened, by its screen, in order
    MapPlace first_map;               // at the first map at rest of this start

    // Called at the first map at rest of this start, as the player sets out
    // to leave, and at each win (with its line).
    std::function<void()> on_first_map, on_leaving;
    std::function<void(const std::string&)> on_win;
    // What the driver knows besides (where the game stands), for a failure.
    std::function<std::string()> where;

private:
    void Note(const game::EventLine& e);
    void Decide();
    void Fail(const std::string& why);
    // True when the window of the screen is to be answered now: once it has
    // opened, and again now and then while it stays up (an answer it did
    // not take).
    bool Answering(const std::string& screen);
    bool Up(const char* screen) const { return screens_.count(screen) > 0; }
    bool WantsToLeave() const;
    // Clicks the place told last of the names; false while none is known.
    bool ClickPlace(std::initializer_list<const char*> names, int pause_ms = 1000);
    void ClickAnywhere(float x, float y, int pause_ms = 1000);

    void OnMainMenu();
    void OnMap();
    void OnReel();
    void InLevel();
    void OnPicture();

    Hands* hands_;
    RoadPlan plan_;
    std::vector<std::string> recent_;  // the last lines, for a failure
    std::set<std::string> screens_;    // up now
    bool transition_ = false;
    std::string window_;               // the last window that has opened, while it is up
    int answered_ms_ = -1;             // since the player answered it; -1 not yet
    bool first_answer_ = false;        // the answer given now is its first
    struct Place {
        game::SceneRect box;
        long long told = 0;
    };
    std::map<std::string, Place> places_;
    long long events_ = 0;
    int idle_ms_ = 0;
    int pause_ms_ = 0;
    int wins_ = 0;
    int won_chapter_ = -1;
    int wins_in_chapter_ = 0;
    int play_clicks_ = 0;
    bool leaving_ = false;
    bool said_yes_to_exit_ = false;
    bool closed_window_ = false;
    bool new_lap_ = false;
    bool seen_map_ = false;
    // What the game said, kept until the player acts on it.
    bool prompt_up_ = false;
    bool comic_close_shown_ = false;
    bool level_begun_ = false;
    std::vector<std::string> level_;  // level, mode, chapter, group, num of the level begun
    bool shop_open_ = false;
    bool results_over_ = false;
    bool trophy_show_over_ = false;
    bool picture_tip_closed_ = false;
    bool picture_help_ready_ = false;
    bool continue_shown_ = false;
    bool menu_at_rest_ = false;
    bool map_at_rest_ = false;
    MapPlace map_;
    std::string reminder_;
    bool bought_ = false;  // a building was restored in this start
    std::string slot_tried_;
    int shops_without_purchase_ = 0;
    std::string notice_;
    std::vector<std::string> reel_;  // reel, index, action, wait, argument of the step running
    bool reel_window_open_ = false;  // the step's window takes its click
    std::string allowed_;            // the one map element the reel lets through
};

}  // namespace campaign
