// One start of the game, played on a road, in a process of its own: the
// child runs the whole program on the recording HGE (every start is a
// fresh process, as a player's is) and writes what the road saw to a
// report file, which the test's process reads back.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/campaign/campaign_road.h"

namespace campaign {

struct RoadRun {
    std::string failure;  // empty when the road went as planned
    bool skipped = false;  // `prepare` could not make the start's setting (`failure` says why)
    int code = -1;         // the program's exit code
    std::vector<std::string> won;     // CampaignPlayer::won
    std::vector<std::string> told;    // CampaignPlayer::told
    std::vector<std::string> opened;  // CampaignPlayer::opened
    bool final_comic = false;
    std::string first_map, at_quit;  // Progress::Text() at the first calm map and on leaving
    int gold_at_quit = -1;
};

// The built game folder in `dir`, as the game reads it from its working
// folder: links to its files, with the testers' win chords switched on.
void LinkGameFolder(const std::string& dir);

// `prepare` runs first in the child (false: the start is skipped), `after`
// once the program has ended; `report` is the file the two processes share.
RoadRun PlayInProcess(const RoadPlan& plan, const std::string& report,
                      const std::function<bool(std::string* why)>& prepare = nullptr,
                      const std::function<void()>& after = nullptr);

}  // namespace campaign
