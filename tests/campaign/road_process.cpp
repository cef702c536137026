/*
 * Plays one start of the game in a forked child and brings the result back through a text report.
 * The child hooks a CampaignRoad to the frames, runs the game and writes what the road saw; the
 * parent waits, then rebuilds a RoadRun from the file. Writer and reader must agree on the keys,
 * since a line with an unknown key is taken for failure text.
 */
#include "tests/campaign/road_process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/app/game_entry.h"
#include "platform/fake_hge.h"

namespace campaign {

namespace {

// Lines "@<key> <value>"; anything else belongs to the failure.
void WriteReport(std::ofstream& out, const CampaignRoad& road, int code) {
    const CampaignPlayer& player = road.player();
    if (!player.failure.empty()) out << "failure " << player.failure;
    // The leading newline ends the failure's last line, so that @code starts a line of its own.
    out << "\n@code " << code << "\n@first_map " << road.first_map.Text() << "\n@at_quit " << road.at_quit.Text()
        << "\n@gold_at_quit " << road.at_quit.gold << "\n@final_comic " << player.final_comic << "\n";
    for (const std::string& w : player.won) out << "@won " << w << "\n";
    for (const std::string& t : player.told) out << "@told " << t << "\n";
    for (const std::string& d : player.opened) out << "@opened " << d << "\n";
}

// The space after the key is part of the match, so a key cannot match the start of a longer one.
bool Take(const std::string& line, const char* key, std::string* value) {
    const std::string prefix = std::string("@") + key + " ";
    if (line.rfind(prefix, 0) != 0) return false;
    *value = line.substr(prefix.size());
    return true;
}

RoadRun ReadReport(const std::string& report) {
    RoadRun run;
    std::ifstream in(report);
    std::string line, value, failure;
    while (std::getline(in, line)) {
        if (Take(line, "code", &value)) {
            run.code = std::atoi(value.c_str());
        } else if (Take(line, "first_map", &value)) {
            run.first_map = value;
        } else if (Take(line, "at_quit", &value)) {
            run.at_quit = value;
        } else if (Take(line, "gold_at_quit", &value)) {
            run.gold_at_quit = std::atoi(value.c_str());
        } else if (Take(line, "final_comic", &value)) {
            run.final_comic = value == "1";
        } else if (Take(line, "won", &value)) {
            run.won.push_back(value);
        } else if (Take(line, "told", &value)) {
            run.told.push_back(value);
        } else if (Take(line, "opened", &value)) {
            run.opened.push_back(value);
        } else if (Take(line, "skipped", &value)) {
            run.skipped = true;
            run.failure = value;
        } else {
            failure += line + "\n";
        }
    }
    // A failure can span several lines, so they were gathered first. Without the 8 characters of
    // "failure " in front, as with the lone empty line of a road that did not fail, run.failure is
    // left as it is.
    if (failure.rfind("failure ", 0) == 0) run.failure = failure.substr(8);
    return run;
}

}  // namespace

void LinkGameFolder(const std::string& dir) {
    namespace fs = std::filesystem;
    for (const auto& entry : fs::directory_iterator(GAME_DIR)) {
        const std::string name = entry.path().filename().string();
        // The script is written as a changed copy; writing through a link would alter the built
        // folder's own file.
        if (name != "tern_game.lua") fs::create_symlink(entry.path(), dir + "/" + name);
    }
    std::ifstream in(std::string(GAME_DIR) + "/tern_game.lua");
    std::stringstream script;
    script << in.rdbuf();
    std::ofstream(dir + "/tern_game.lua") << script.str() << "\ndebug.is_cheats = true\n";
}

RoadRun PlayInProcess(const RoadPlan& plan, const std::string& report,
                      const std::function<bool(std::string* why)>& prepare, const std::function<void()>& after) {
    const pid_t pid = fork();
    if (pid == 0) {
        std::ofstream out(report);
        std::string why;
        if (prepare && !prepare(&why)) {
            out << "@skipped " << why << "\n";
            // _exit runs no destructors, so the report must be closed by hand to reach the disk.
            out.close();
            _exit(0);
        }
        // A reference held across the game's run and let go only after AfterRun has read the
        // fake's log.
        HGE* hold = hgeCreate(HGE_VERSION);
        platform::FakeHge* fake = platform::FakeHge::Instance();
        fake->max_frames = 4000000;
        CampaignRoad road(fake, plan);
        fake->before_frame = [&] { road.BeforeFrame(); };
        const int code = game::RunGame();
        road.AfterRun();
        hold->Release();
        if (after) after();
        WriteReport(out, road, code);
        out.close();
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    std::ifstream in(report);
    RoadRun run = ReadReport(report);
    // The child exits with 0 even when the road failed; the game's own code travels in the report.
    // Death by a signal or an unreadable report replaces any failure read.
    if (!WIFEXITED(status) || !in) run.failure = "the game's process ended abnormally";
    return run;
}

}  // namespace campaign
