/*
 * Checks that what the game tells its log can be read back as events. The tests tell events and
 * places, then parse the log lines written since a mark and compare them with what went in. The
 * mark is a position in the log, so counts keep growing until it is moved. The memory of places
 * already told outlives a test, so it is emptied before and after each one.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/tern_config.h"
#include "engine/tern_log.h"
#include "game/shell/game_events.h"
#include "tests/game/shell_fixture.h"
#include "tests/game/told_events.h"

using namespace game;

namespace {

class GameEventsTest : public testing_support::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        StartEngineOnFake();
        ForgetPlaces();
    }
    void TearDown() override {
        ForgetPlaces();
        ShellTest::TearDown();
    }

    // Parses the log afresh from the mark at every call, so a result holds all events since
    // Mark(), not just those since the previous Told().
    std::vector<EventLine> Told() const { return testing_support::ToldEvents(LogLines(), from_); }
    void Mark() { from_ = LogLines().size(); }

private:
    size_t from_ = 0;
};

TEST_F(GameEventsTest, EveryEventHasOneNameThatReadsBack) {
    std::set<std::string> names;
    for (Event e : kAllEvents) {
        const std::string name = EventName(e);
        ASSERT_FALSE(name.empty());
        EXPECT_EQ(name.find_first_not_of("abcdefghijklmnopqrstuvwxyz_"), std::string::npos) << name;
        EXPECT_TRUE(names.insert(name).second) << name << " twice";
        Event back;
        ASSERT_TRUE(EventOfName(name, &back)) << name;
        EXPECT_EQ(back, e) << name;
    }
    // An event left out of the list could be told but never read.
    EXPECT_EQ(kAllEvents.size(), static_cast<size_t>(Event::kNameText) + 1);
    Event none;
    EXPECT_FALSE(EventOfName("screen", &none));
    EXPECT_FALSE(EventOfName("", &none));
}

TEST_F(GameEventsTest, LinesReadBackAsTold) {
    struct Case {
        Event event;
        std::vector<std::string> arguments;
    };
    // The awkward texts must survive whole: "Ida Maria " keeps its trailing space, and "a. | at b"
    // contains the very mark that ends a line's text, so the reader may not cut at its first
    // occurrence.
    const Case cases[] = {
        {Event::kBoardReady, {}},
        {Event::kLevelBegun, {"ch_01_level_03", "timed", "0", "level_basic", "3"}},
        {Event::kReelStep, {"reel_welcome", "12", "win_ok", "-1", "-"}},
        // The last argument of these may hold spaces: a part's number, a
        // typed name, an event's name.
        {Event::kIspy, {"part_taken", "sun_disc 1"}},
        {Event::kNameText, {"Ida Maria "}},
        {Event::kNameText, {"a. | at b"}},
        {Event::kGuide, {"event", "olive tree"}},
    };
    for (const Case& c : cases) {
        Mark();
        TellEvent(c.event, c.arguments);
        const std::vector<EventLine> told = Told();
        ASSERT_EQ(told.size(), 1u) << EventName(c.event);
        EXPECT_EQ(told[0].event, c.event);
        EXPECT_EQ(told[0].arguments, c.arguments) << EventName(c.event);
    }
    // Mark() ran in each turn, so this is the last case, whose two arguments have the indexes 0
    // and 1.
    EXPECT_EQ(Told()[0].Argument(2), "") << "past the last argument";
}

TEST_F(GameEventsTest, OtherLinesAreNoEvents) {
    EventLine e;
    // In order: a level other than Debug, a word that merely starts with "event", an unknown name,
    // a line without the closing ". | at" part, and an empty line.
    for (const std::string line : {
             "00:00:01:0000 | Notice    | event screen_on map. | at a21:40",
             "00:00:01:0000 | Debug     | eventually. | at x:1",
             "00:00:01:0000 | Debug     | event no_such_event map. | at x:1",
             "00:00:01:0000 | Debug     | event screen_on map",
             "",
         }) {
        EXPECT_FALSE(ReadEvent(line, &e)) << line;
    }
    EXPECT_TRUE(IsCriticalLine("00:00:01:0000 | Critical  | out of memory. | at x:1"));
    // Only the level column counts; the word in the message text does not.
    EXPECT_FALSE(IsCriticalLine("00:00:01:0000 | Error     | Critical. | at x:1"));
}

TEST_F(GameEventsTest, NothingBelowTheConfiguredLevel) {
    Mark();
    tern_engine::EngineConfig.log_level = tern_engine::LOG_NOTICE;
    TellEvent(Event::kBoardReady);
    TellPlace("a3_play", SceneRect{1, 2, 3, 4});
    tern_engine::EngineConfig.log_level = tern_engine::LOG_DEBUG;
    EXPECT_TRUE(Told().empty());
    TellPlace("a3_play", SceneRect{1, 2, 3, 4});
    EXPECT_EQ(Told().size(), 1u) << "a place not told while the log was quiet is told later";
}

// A place is told in whole pixels, once for each box and owner; a new start
// tells every place again.
TEST_F(GameEventsTest, PlacesAreToldWhenNewOrMoved) {
    int window_a = 0, window_b = 0;
    Mark();
    // Left and top round down, right and bottom round up: 100.4, 200.6, 180.2, 240.0 become 100
    // 200 181 240.
    TellPlace("a10_yes", SceneRect{100.4f, 200.6f, 180.2f, 240.0f}, &window_a);
    TellPlace("a10_yes", SceneRect{100.4f, 200.6f, 180.2f, 240.0f}, &window_a);
    TellPlace("a10_yes", SceneRect{100.1f, 200.9f, 180.8f, 239.5f}, &window_a);  // the same whole pixels
    std::vector<EventLine> told = Told();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].event, Event::kPlace);
    EXPECT_EQ(told[0].ArgumentsFrom(0), "a10_yes 100 200 181 240");

    TellPlace("a10_yes", SceneRect{101.5f, 200.6f, 181.2f, 240.0f}, &window_a);  // moved
    // The box equals the one before, so only the changed owner makes this a new line.
    TellPlace("a10_yes", SceneRect{101.5f, 200.6f, 181.2f, 240.0f}, &window_b);  // a window made anew
    TellPlace("a10_no", SceneRect{101.5f, 200.6f, 181.2f, 240.0f}, &window_b);
    told = Told();
    ASSERT_EQ(told.size(), 4u);
    EXPECT_EQ(told[1].ArgumentsFrom(0), "a10_yes 101 200 182 240");
    EXPECT_EQ(told[3].Argument(0), "a10_no");

    ForgetPlaces();
    TellPlace("a10_no", SceneRect{101.5f, 200.6f, 181.2f, 240.0f}, &window_b);
    EXPECT_EQ(Told().size(), 5u);

    // Elements of one descriptor side by side, each taking its mouse step
    // every frame: each is told once, not again at every turn.
    Mark();
    // Six calls give two lines; remembering just the last box under each name would give six, as
    // the two owners take turns.
    for (int frame = 0; frame < 3; ++frame) {
        TellPlace("gui_demo_knob", SceneRect{560, 258, 584, 290}, &window_a);
        TellPlace("gui_demo_knob", SceneRect{560, 294, 584, 326}, &window_b);
    }
    EXPECT_EQ(Told().size(), 2u);
}

}  // namespace
