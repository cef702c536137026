// The campaign player (campaign_player.h) in the recording window, in the
// test's process: it reads the log lines the recording HGE keeps before
// every frame and plays through hands that press and let go frame by
// frame. Besides what the player reports, the road keeps where the player
// stood by the game's own record, for the test to compare across starts.
#pragma once

#include <string>
#include <vector>

#include "tests/campaign/campaign_player.h"
#include "tests/campaign/fake_hands.h"

namespace campaign {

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
    // Once the game has ended: it must have ended by the road's own way out.
    void AfterRun();

    const CampaignPlayer& player() const { return player_; }
    Progress first_map;  // at the first map at rest of this start
    Progress at_quit;    // when the player set out to leave

private:
    void Read();

    platform::FakeHge* fake_;
    FakeHands hands_;
    CampaignPlayer player_;
    size_t read_ = 0;
};

}  // namespace campaign
