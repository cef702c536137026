// The whole demo campaign, played through the game itself on the recording
// HGE with a fixed frame time, from a fresh home to the final comic and on
// into a new lap: every start of the game is a process of its own, and the
// player leaves twice on the way (in the middle of the first chapter and at
// the start of the third), each time through the main menu's exit, and finds
// their place again at the next start.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "tests/campaign/road_process.h"
#include "tests/support/engine_fixture.h"

namespace {

class CampaignTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        campaign::LinkGameFolder(scratch);
        // The Debug lines the player reads.
        WriteFile(scratch + "/home/Quillfen/Aurenfield 3/config.lua",
                  "CONFIG = {\nscreen_width = 1024;\nscreen_heigth = 768;\nscreen_bpp = 32;\nfullscreen = 1;\n"
                  "custom_cursor = 0;\nsound_volume = 50;\nmusic_volume = 50;\nlog_level = 0;\n};\n");
    }

    // Starts the game in a process of its own and plays it by the plan; a
    // start that ends with a failure status failed.
    campaign::RoadRun Play(const campaign::RoadPlan& plan) {
        campaign::RoadRun start =
            campaign::PlayInProcess(plan, scratch + "/start_" + std::to_string(++starts_) + ".txt");
        if (start.failure.empty() && start.code != 0) start.failure = "the game ended with " + std::to_string(start.code);
        for (const std::string& w : start.won) all_won_.push_back(w);
        return start;
    }

    std::vector<std::string> all_won_;

private:
    int starts_ = 0;
};

TEST_F(CampaignTest, PlaysFromAFreshHomeToTheFinalComicAndANewLap) {
    // 1. A new player: the intro, the greeting, the first levels; leaving in the middle of chapter 1.
    campaign::RoadPlan first;
    first.quit_after_wins = 3;
    const campaign::RoadRun one = Play(first);
    ASSERT_EQ(one.failure, "") << "first start";
    ASSERT_EQ(one.won.size(), 3u);

    // 2. Back at the same place; on to the map of chapter 3, and leaving there.
    campaign::RoadPlan second;
    second.quit_at_chapter = 2;
    const campaign::RoadRun two = Play(second);
    ASSERT_EQ(two.failure, "") << "second start";
    EXPECT_EQ(two.first_map, one.at_quit) << "the progress of the first start was not kept";
    EXPECT_NE(two.at_quit.find("chapter 3, level_basic 0 "), std::string::npos) << two.at_quit;

    // 3. Back at the chapter's start; to the end of the story, and a new lap.
    campaign::RoadPlan third;
    third.to_new_lap = true;
    const campaign::RoadRun three = Play(third);
    ASSERT_EQ(three.failure, "") << "third start";
    EXPECT_EQ(three.first_map, two.at_quit) << "the progress of the second start was not kept";
    EXPECT_TRUE(three.final_comic);
    EXPECT_NE(three.at_quit.find("chapter 1, level_basic 0 (level_common 0)"), std::string::npos) << three.at_quit;
    EXPECT_NE(three.at_quit.find("lap 1"), std::string::npos) << three.at_quit;

    // Every chapter and every mode on the way; the last level won ends the story.
    std::set<std::string> chapters, modes;
    for (const std::string& w : all_won_) {
        chapters.insert(w.substr(0, w.find(',')));
        modes.insert(w.substr(w.rfind('(')));
    }
    EXPECT_EQ(chapters.size(), 8u);
    EXPECT_EQ(modes, (std::set<std::string>{"(bonus)", "(crash)", "(med)", "(normal)", "(puzzle)"}));
    std::ostringstream road;
    for (const std::string& w : all_won_) road << "  " << w << "\n";
    EXPECT_NE(all_won_.back().find("chapter 8"), std::string::npos) << road.str();
    std::printf("%zu levels won:\n%s", all_won_.size(), road.str().c_str());
}

}  // namespace
