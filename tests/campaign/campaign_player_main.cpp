// The campaign player in the real window, beside the running game: reads
// the game's log as it is written and plays through xdotool. Prints a line
// per level won; ends as its plan says.
//
// usage: campaign_player <game.log> <window x> <window y> <game's pid>
//            (--quit-after-wins N [--after-a-purchase] | --quit-at-chapter C | --new-lap | --final-comic) [--resume-at C:L]
// C is a chapter counted from 0, L a level_common. Exit status 0 when the
// plan was met, 1 with the reason where the road stopped.
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

#include "tests/campaign/campaign_player.h"
#include "tests/campaign/xdotool_hands.h"

namespace {

const int kStepMs = 50;
// The real window waits for a loaded machine: five minutes without a step
// of the road count as stuck.
const int kStallMs = 5 * 60 * 1000;

// The complete lines the file has gained since the last call.
class LogTail {
public:
    explicit LogTail(const std::string& path) : path_(path) {}
    template <class F>
    void ReadNew(F each) {
        std::ifstream in(path_, std::ios::binary);
        if (!in) return;
        in.seekg(0, std::ios::end);
        const std::streamoff size = in.tellg();
        if (size < offset_) offset_ = 0;  // a new log, begun again
        if (size == offset_) return;
        in.seekg(offset_);
        std::string chunk(static_cast<size_t>(size - offset_), '\0');
        in.read(&chunk[0], static_cast<std::streamsize>(chunk.size()));
        offset_ = size;
        partial_ += chunk;
        size_t start = 0;
        for (size_t nl = partial_.find('\n'); nl != std::string::npos; nl = partial_.find('\n', start)) {
            each(partial_.substr(start, nl - start));
            start = nl + 1;
        }
        partial_.erase(0, start);
    }

private:
    std::string path_;
    std::streamoff offset_ = 0;
    std::string partial_;
};

int Usage(const char* program) {
    std::fprintf(stderr,
                 "usage: %s <game.log> <window x> <window y> <game's pid> (--quit-after-wins N [--after-a-purchase] | "
                 "--quit-at-chapter C | --new-lap | --final-comic) [--resume-at C:L]\n",
                 program);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 6) return Usage(argv[0]);
    const std::string log = argv[1];
    const int game_pid = std::atoi(argv[4]);
    campaign::RoadPlan plan;
    plan.stall_ms = kStallMs;
    int resume_chapter = -1, resume_common = -1;
    for (int i = 5; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--quit-after-wins" && i + 1 < argc) {
            plan.quit_after_wins = std::atoi(argv[++i]);
        } else if (a == "--after-a-purchase") {
            plan.leave_after_purchase = true;
        } else if (a == "--quit-at-chapter" && i + 1 < argc) {
            plan.quit_at_chapter = std::atoi(argv[++i]);
        } else if (a == "--new-lap") {
            plan.to_new_lap = true;
        } else if (a == "--final-comic") {
        } else if (a == "--resume-at" && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%d:%d", &resume_chapter, &resume_common) != 2) return Usage(argv[0]);
        } else {
            return Usage(argv[0]);
        }
    }

    campaign::XdotoolHands hands(std::atoi(argv[2]), std::atoi(argv[3]), game_pid);
    campaign::CampaignPlayer player(&hands, plan);
    int wins = 0;
    player.on_win = [&wins](const std::string& line) { std::printf("won %d: %s\n", ++wins, line.c_str()); };
    player.on_first_map = [&] {
        const campaign::MapPlace& at = player.first_map;
        std::printf("first map: chapter %d, %s %d (level_common %d)\n", at.chapter + 1, at.group.c_str(),
                    at.level_num, at.level_common);
        if (resume_chapter >= 0 && (at.chapter != resume_chapter || at.level_common != resume_common)) {
            player.failure = "this start did not go on where the last one left: chapter " +
                             std::to_string(resume_chapter + 1) + ", level_common " + std::to_string(resume_common);
            player.done = true;
        }
    };
    player.on_leaving = [] { std::printf("leaving\n"); };
    std::fflush(stdout);

    LogTail tail(log);
    auto last = std::chrono::steady_clock::now();
    while (!player.done) {
        tail.ReadNew([&](const std::string& line) { player.Read(line); });
        const auto now = std::chrono::steady_clock::now();
        const int ms = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(now - last).count());
        last = now;
        if (kill(game_pid, 0) != 0) {
            player.Ended();
            break;
        }
        player.Step(ms);
        std::fflush(stdout);
        std::this_thread::sleep_for(std::chrono::milliseconds(kStepMs));
    }
    if (!player.failure.empty()) {
        std::printf("FAIL: %s\n", player.failure.c_str());
        return 1;
    }
    return 0;
}
