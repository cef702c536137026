/*
 * Joins the campaign player to the recording HGE, one turn per frame: BeforeFrame hands over the
 * log lines gained since the last turn, then lets the player act. Snapshots of CurrentProfile,
 * taken inside the player's callbacks, keep where it stood. AfterRun belongs after the game has
 * returned, and reads the remaining lines before the ending is judged.
 */
#include "tests/campaign/campaign_road.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "game/level/level_flow.h"
#include "game/profiles/player_profile.h"

namespace campaign {

namespace {

bool Trace() { return std::getenv("CAMPAIGN_TRACE") != nullptr; }

int RestoredBuildings() {
    int n = 0;
    for (bool b : game::CurrentProfile.is_map_build) n += b;
    return n;
}

}  // namespace

bool Progress::operator==(const Progress& o) const {
    return chapter == o.chapter && level_common == o.level_common && level_num == o.level_num && gold == o.gold &&
           buildings == o.buildings && play_lap == o.play_lap && level_type == o.level_type && game_won == o.game_won;
}

// Tests search this text and compare it across starts, so wording and order matter. Only the
// chapter is shifted: 2 prints as "chapter 3".
std::string Progress::Text() const {
    std::ostringstream out;
    out << "chapter " << chapter + 1 << ", " << level_type << " " << level_num << " (level_common " << level_common
        << "), gold " << gold << ", " << buildings << " buildings, lap " << play_lap << (game_won ? ", won" : "");
    return out.str();
}

Progress Progress::Now() {
    const game::PlayerProfile& p = game::CurrentProfile;
    Progress now;
    now.chapter = p.chapter;
    now.level_common = p.level_common;
    now.level_num = p.level_num;
    now.level_type = p.level_type;
    now.gold = p.gold;
    now.buildings = RestoredBuildings();
    now.play_lap = p.play_lap;
    now.game_won = p.is_game_win;
    return now;
}

// The callbacks hold `this`, so a road must stay where it was built.
CampaignRoad::CampaignRoad(platform::FakeHge* fake, RoadPlan plan)
    : fake_(fake), hands_(fake), player_(&hands_, plan) {
    player_.on_first_map = [this] { first_map = Progress::Now(); };
    player_.on_leaving = [this] { at_quit = Progress::Now(); };
    player_.on_win = [](const std::string& line) {
        if (Trace()) std::printf("won: %s\n", line.c_str());
    };
    player_.where = [] { return "the game's record: " + Progress::Now().Text() + ", level " + game::CurrentLevelName; };
}

// read_ is kept between calls, so no line is given to the player twice.
void CampaignRoad::Read() {
    for (; read_ < fake_->log_lines.size() && !player_.done; ++read_) {
        if (Trace()) std::printf("%s\n", fake_->log_lines[read_].c_str());
        player_.Read(fake_->log_lines[read_]);
    }
}

void CampaignRoad::BeforeFrame() {
    if (player_.done) return;
    Read();
    // Rounds to the nearest millisecond: a delta of 1/60 counts as 17, where truncation alone
    // would give 16.
    player_.Step(static_cast<int>(fake_->frame_delta * 1000.0f + 0.5f));
    if (player_.done) fake_->stop = true;
}

void CampaignRoad::AfterRun() {
    Read();
    player_.Ended();
}

}  // namespace campaign
