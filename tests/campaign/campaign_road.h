// The campaign played through the game itself on the recording HGE: a
// player who reads the game's Debug log lines and its open screens each
// frame and answers with the clicks, keys and win chords a person would
// give in the real window. Levels are won by the tasks panel's chord (the
// hidden-object game's own chord, the picture game's help), buildings are
// bought as soon as the gold allows, the cheapest way, and every window on
// the way is answered.
//
// A road ends where its plan says, leaving the game as a player does: from
// the map to the main menu, its exit and yes. It fails when the game stands
// still (nothing that moves the road for a minute of game time), when Play
// is held back with nothing to do, when a chapter goes round without end or
// when the game reports a critical error; `failure` then says where, with
// the chapter, level and screens open and the last lines of the log.
#pragma once

#include <string>
#include <vector>

#include "engine/tern_math.h"
#include "game/shell/screen_table.h"
#include "tests/campaign/fake_player.h"

namespace campaign {

struct RoadPlan {
    int quit_after_wins = -1;      // leave on the map once this many levels are won
    int quit_at_chapter = -1;      // leave once the map of this chapter (0-based) is up
    bool to_new_lap = false;       // after the final comic, begin a new lap and leave on its map
    bool close_at_win = false;     // with quit_after_wins: close the window the moment that win is logged
};

// Where a player stands, as the game keeps it.
struct Progress {
    int chapter = -1, level_common = -1, level_num = -1, gold = 0, buildings = 0, play_lap = 0;
    std::string level_type;
    bool game_won = false;
    bool operator==(const Progress& o) const;
    std::string Text() const;
    static Progress Now();
};

class CampaignRoad {
public:
    CampaignRoad(platform::FakeHge* fake, RoadPlan plan);

    // Once before every frame: reads what the game said and acts.
    void BeforeFrame();
    // Once the game has ended: it must have ended by the road's own exit.
    void AfterRun();

    bool done = false;
    std::string failure;
    std::vector<std::string> won;  // one line per level won: chapter, level, mode
    bool final_comic = false;      // the final comic opened
    Progress first_map;            // at the first calm map of this start
    Progress at_quit;              // when the player set out to leave
    std::vector<std::string> told;  // the notices about saved games read and answered, by their keys
    std::vector<int> opened;        // every window opened, in order

private:
    void Read();
    void Note(const std::string& line);
    void Act();
    void Fail(const std::string& why);
    std::string Where() const;
    void Answer(float x, float y);
    bool Opened(game::Screen dialog);
    bool MapCalm() const;
    bool WantsToLeave() const;

    void OnMainMenu();
    void OnMap();
    void OnReel();
    void InLevel();
    void OnPicture();
    tern_engine::hgeVector SlotPlace(int slot) const;
    tern_engine::hgeVector ShopButtonPlace(int variant) const;

    platform::FakeHge* fake_;
    FakePlayer hands_;
    RoadPlan plan_;
    size_t read_ = 0;
    std::vector<std::string> recent_;  // the last lines, for a failure
    int idle_frames_ = 0;
    int pause_ = 0;
    int wins_ = 0;
    int won_chapter_ = -1;
    int wins_in_chapter_ = 0;
    int play_clicks_ = 0;
    int opened_dialog_ = -1;
    bool leaving_ = false;
    bool said_yes_to_exit_ = false;
    bool closed_window_ = false;
    bool seen_map_ = false;
    // What the game said, kept until the road acts on it.
    bool prompt_up_ = false;
    bool comic_close_shown_ = false;
    bool level_begun_ = false;
    bool shop_open_ = false;
    bool results_over_ = false;
    bool trophy_show_over_ = false;
    bool picture_tip_closed_ = false;
    bool picture_help_ready_ = false;
    bool continue_shown_ = false;
};

}  // namespace campaign
