// The guide's choices and answers on the recording HGE: a small m_edip with
// one quest per list, edip events, a status table naming four buildings
// and texts for them. Random draws are scripted where a choice depends on them.
#include <gtest/gtest.h>

#include <string>

#include "engine/tern_input.h"
#include "game/city/city_map.h"
#include "game/profiles/gameplay_log.h"
#include "tests/game/city_life_fixture.h"

namespace {

using namespace game;

// Feeds the guide small Lua tables and then checks which behaviour, quest and words he picks. An
// event sets his weights, lists, text pools and point quests; ChooseNext takes waiting point
// quests first and otherwise draws a behaviour by weight, then its quest and words. Buildings
// marked as restored or ruined shift those weights and decide the words. Since the choices are
// random, tests script the draws in the order in which the code asks for them. The last tests
// drive him by mouse and by frame time.
const char* kGuideExtras = R"lua(
snd_click = "m_edip_click"
quests_for_menu = { "q_menu" }
quests_for_idle = { "q_idle" }
quests_for_click = { "q_click" }
quests_for_monolog = { "q_monolog" }
quests_for_build = { "q_build" }
quests_for_point = { "q_point" }
quests_for_treasure = "q_treasure"
quests_for_bvariant = "q_bvariant"
default_active = { "grp_b" }
grp_a = { { "q_a1", 10 }, { "q_a2", 30 } }
grp_b = { { "q_b1", 5 } }
keys_mono = { "m1", "m2" }
keys_many = {}
for i = 1, 5 do keys_many[i] = "many" end
)lua";

// Nearly all quests are one pause of about 1000 seconds, so none of them ends by itself and
// quest_key still shows what was chosen. q_walk is the exception, a real walk followed by a long
// stay.
const char* kQuests = R"lua(
for _, n in ipairs({ "q_menu", "q_idle", "q_click", "q_monolog", "q_build", "q_point", "q_treasure", "q_bvariant",
                     "q_a1", "q_a2", "q_b1", "q_p1", "qe_welcome", "qe_click_olive_monolog_fast",
                     "qe_click_olive_watering_fast", "qe_click_fromhome_fast", "qe_click_tohome_rest_fast",
                     "qe_instantdtext" }) do
    _G[n] = { actions = { { type = "qa_pause", ttime = { 1000000, 1000001 } } } }
end
qe_pause500 = { actions = { { type = "qa_pause", ttime = { 500, 501 } } } }
q_walk = { actions = { { type = "qa_goto", dest_rect = { 400, 200, 401, 201 }, fx = "t_walk", node = "walk" },
                       { type = "qa_stayanim_time", node = "stand", ttime = { 1000000, 1000001 } } } }
)lua";

// ev_full mixes good names with bad ones: "nothing" matches no group or list, menu is empty, and
// the second point entry has words but no quest name. ver gives no temp weight, which therefore
// becomes 0.
const char* kEvents = R"lua(
ev_full = { ver = { { active = 1, monolog = 2, build = 10, idle = 4 } }, active = { "grp_a", "nothing", "grp_b" },
            monolog = "keys_mono", menu = "", idle = "nothing", click = "keys_mono",
            point = { { "q_p1", "pt" }, { "", "pt" } } }
ev_bare = {}
ev_missing_key = { point = { { "q_p1", "no_such_key" } } }
ev_many = { monolog = "keys_many" }
)lua";

// A text is a list of variants, and each variant is a list of lines: m1 is one variant of two
// lines, m2 two variants of one line. build_mill has no words at all, which the tests for missing
// texts need. "many" has 50 variants and is listed five times in keys_many.
const char* kTexts = R"lua(
local w = texts.man_edip
w.m1 = { { "m1 a", "m1 b" } }
w.m2 = { { "m2" }, { "m2 second" } }
w.pt = { { "point words" } }
w.mon_treasure_first = { { "first", "treasure" }, { "other" } }
w.build_yard_good = { { "yard good" } }
w.build_forum_bad = { { "forum bad" } }
w.build_wind_b_click = { { "wind built" } }
w.build_wind_u_click = { { "wind ruined 1" }, { "wind ruined 2" } }
w.build_yard_restored = { { "up it goes" } }
w.six = { { "1", "2", "3", "4", "5", "6" } }
w.many = {}
for i = 1, 50 do w.many[i] = { "v" .. i } end
FX.t_walk = { stopflags = 2, restarts = 0, lifetime = 0, pos = { -1000, -1000, -1000, -1000 },
              motion = { type = 1 }, velocity = { type = 1, param = 0, data = { 0, 55, 55 } } }
)lua";

class GuideBehaviourTest : public testing_support::CityLifeTest {
protected:
    void SetUp() override {
        CityLifeTest::SetUp();
        // Each kind of table has its own script: lists in 0, quests in 2, events in 6 and the
        // status in 9. The texts go to the engine's Lua state instead.
        ASSERT_EQ(MapScripts[0].DoString(kGuideExtras), 0);
        ASSERT_EQ(MapScripts[2].DoString(kQuests), 0);
        ASSERT_EQ(MapScripts[6].DoString(kEvents), 0);
        ASSERT_EQ(tern_engine::Lua::GetEngineState()->DoString(kTexts), 0);
        // The status of the current save point talks about four buildings.
        ASSERT_EQ(MapScripts[9].DoString("ch_01_level_01 = { builds_done = { 'build_yard', 'build_forum', "
                                         "'build_wind', 'build_mill' }, icons = { maxi = 2, veri = 5, per_bad = 0 } }"),
                  0);
        // Buildings and scripts are ready before Load, so nothing it reads is left over from
        // another test.
        SetBuilt({});
        CityGuide.Load();
    }
    void SetBuilt(const std::vector<std::string>& names) {
        // All four are cleared first, so the list given is the whole state and not an addition to
        // it. A building outside these four would stay restored after the next call.
        for (const char* b : {"build_yard", "build_forum", "build_wind", "build_mill"}) B(b).built = false;
        for (const std::string& b : names) B(b).built = true;
    }
    void Weights(int active, int monolog, int good, int bad, int temp, int idle) {
        // Overwrites what ApplyEvent worked out, so it has to be called after it.
        CityGuide.ver_active = active, CityGuide.ver_monolog = monolog, CityGuide.ver_build_good = good;
        CityGuide.ver_build_bad = bad, CityGuide.ver_temp = temp, CityGuide.ver_idle = idle;
    }
    // Joins the lines with "|". "-" means that the guide has no words of his own, while an empty
    // string means that own words are on but hold no line. The idle case below depends on the
    // difference.
    std::string OwnText() const {
        std::string s;
        for (int l = 0; l < CityGuide.own_text_count; ++l) s += (l ? "|" : "") + CityGuide.own_text_lines[l];
        return CityGuide.own_texts ? s : "-";
    }
};

TEST_F(GuideBehaviourTest, TheWeightedWalkOverTheBehaviours) {
    CityGuide.ApplyEvent("ev_full");
    // Waiting point quests come before the weighted choice, so they have to go before the draws
    // can be tested.
    CityGuide.ClearPointQuests();
    SetBuilt({"build_yard"});
    struct Case {
        std::vector<int> draws;  // the behaviour's, then its quest's and words'
        bool idle_expired;
        const char* behaviour;
        const char* quest;
        const char* text;
    };
    // Weights: active 1, monolog 2, good 3, bad 3 (of 10 split over the
    // restored yard and three ruins, 10 * 1 / 4 and 10 * 3 / 4), temp 1, idle 4.
    Weights(1, 2, 3, 3, 1, 4);
    // The weights add up to 14 and the behaviours take their shares in order: active 0, monolog 1
    // to 2, good 3 to 5, bad 6 to 8, temp 9, idle 10 to 13. Each first draw is the lowest number
    // of its share. In the monolog case the last draw, 2, takes the third of the pooled variants
    // (m1, then both of m2), which is "m2 second".
    const Case cases[] = {
        {{0, 0}, false, "active", "q_a1", "-"},
        {{1, 0, 2}, false, "monolog", "q_monolog", "m2 second"},
        {{3, 0}, false, "build good", "q_build", "yard good"},
        {{6, 0, 0}, false, "build bad", "q_build", "forum bad"},
        {{9}, false, "temp", "qe_temp", "-"},
        {{10, 0}, true, "idle", "q_idle", ""},  // the idle pool was given a list that does not exist
    };
    for (const Case& c : cases) {
        // Written for each case, so one case cannot pass its state on to the next.
        CityGuide.idle_expired = c.idle_expired;
        ScriptRandomDraws(c.draws);
        CityGuide.ChooseNext();
        EXPECT_EQ(CityGuide.behaviour, c.behaviour) << c.draws[0];
        EXPECT_EQ(CityGuide.quest_name, c.quest) << c.draws[0];
        EXPECT_EQ(OwnText(), c.text) << c.draws[0];
        EXPECT_EQ(CityGuide.quest_key, c.quest) << "the quest starts";
    }
    ScriptRandomDraws({});
    Weights(0, 0, 0, 0, 0, 0);
    // Gives the guide a known last quest, which must come back when no behaviour has any weight.
    CityGuide.RunQuest("q_click");
    CityGuide.ChooseNext();
    EXPECT_EQ(CityGuide.quest_key, "q_click") << "all weights 0: the last quest starts again";
    EXPECT_FALSE(CityGuide.quest_chosen);
}

TEST_F(GuideBehaviourTest, BuildBehavioursWeighNothingWithoutTheirBuildings) {
    CityGuide.ApplyEvent("ev_full");
    CityGuide.ClearPointQuests();
    // Set after ApplyEvent, which would otherwise put its own weights back.
    Weights(0, 0, 5, 5, 0, 0);
    SetBuilt({});  // nothing restored: only "build bad" can be drawn
    // 0 and 4 are the two ends of a total of 5. If "build good" still counted, its share would be
    // 0 to 4 and both draws would land there.
    for (int r : {0, 4}) {
        ScriptRandomDraws({r, 0, 0, 0});
        CityGuide.ChooseNext();
        EXPECT_EQ(CityGuide.behaviour, "build bad") << r;
    }
    // A building named without words: an error line and no own text, the quest still runs.
    SetBuilt({});
    // Leaves the mill as the only building to talk about, and there is no build_mill_bad text for
    // it.
    ASSERT_EQ(MapScripts[9].DoString("ch_01_level_01.builds_done = { 'build_mill' }"), 0);
    // The log may already hold such lines, so only the rise by one counts.
    const int errors = CountLogLines("texts.man_edip [build_mill_bad] not found");
    CityGuide.ChooseNext();
    EXPECT_EQ(CountLogLines("texts.man_edip [build_mill_bad] not found"), errors + 1);
    EXPECT_EQ(CityGuide.quest_key, "q_build");
    EXPECT_FALSE(CityGuide.own_texts);
}

TEST_F(GuideBehaviourTest, TheMenuChoice) {
    CityGuide.menu_open = true;
    // A waiting point quest is placed by hand. It must still be waiting after the choice, since
    // the menu passes it over.
    CityGuide.point_slots.used[0] = true;
    CityGuide.point_slots.weights[0] = 101;
    CityGuide.point_slots.names[0] = "q_p1";
    CityGuide.menu_ver_active = 5;
    CityGuide.menu_ver_monolog = 6;
    CityGuide.ver_temp = 10;
    ScriptRandomDraws({0});
    CityGuide.ChooseNext();
    EXPECT_EQ(CityGuide.quest_name, "qe_temp") << "with a temp weight the temp quest always wins";
    EXPECT_TRUE(CityGuide.point_slots.used[0]) << "no point quest in the menu";
    CityGuide.ApplyEvent("ev_full");  // temp 0; the menu pool is the default group's copy
    EXPECT_EQ(CityGuide.menu_pool.count, CityGuide.default_menu_texts.count);
    // Set again, so the choice does not depend on what applying an event does to the flag.
    CityGuide.menu_open = true;
    // With a menu weight of 5 for active, draws 0 to 4 belong to it and 5 is the first that falls
    // to monolog. The two draws test both sides of that border.
    ScriptRandomDraws({4, 0});
    CityGuide.ChooseNext();
    EXPECT_EQ(CityGuide.behaviour, "menu active");
    EXPECT_EQ(CityGuide.quest_name, "q_a1");
    ScriptRandomDraws({5, 0});
    CityGuide.ChooseNext();
    EXPECT_EQ(CityGuide.behaviour, "menu monolog");
    EXPECT_EQ(CityGuide.quest_name, "q_menu");
    EXPECT_EQ(OwnText(), "d");
}

TEST_F(GuideBehaviourTest, AnEventSetsWeightsListsPoolsAndPointSlots) {
    SetBuilt({"build_yard", "build_forum", "build_wind"});
    CityGuide.ApplyEvent("ev_full");
    EXPECT_EQ(CityGuide.ver_temp, 0);
    // Whole-number division drops the rest: 30 / 4 gives 7 and 10 / 4 gives 2, so the two shares
    // add up to 9 and not to 10.
    EXPECT_EQ(CityGuide.ver_build_good, 7) << "10 * 3 / 4";
    EXPECT_EQ(CityGuide.ver_build_bad, 2) << "10 * 1 / 4";
    // grp_a fills entries 0 and 1, the missing group takes no place, and so grp_b follows directly
    // in entry 2 and entry 3 stays unused.
    EXPECT_EQ(CityGuide.active_list.names[2], "q_b1") << "groups in order; a missing group adds nothing";
    EXPECT_EQ(CityGuide.active_list.weights[1], 30);
    EXPECT_FALSE(CityGuide.active_list.used[3]);
    // m1 gives one variant and m2 two. The pool holds the variants of all its keys one after the
    // other.
    EXPECT_EQ(CityGuide.monolog_pool.count, 3);
    EXPECT_EQ(CityGuide.monolog_pool.text[0][1], "m1 b");
    EXPECT_EQ(CityGuide.idle_pool.count, 0) << "a list that is not there fills nothing";
    EXPECT_EQ(CityGuide.click_pool.count, 3);
    // The point quests run after a short pause, in list order, then the weighted choice.
    std::vector<std::string> quests{CityGuide.quest_key};
    // The pause was started by ApplyEvent itself. The two choices here use up the two point
    // entries.
    for (int i = 0; i < 2; ++i) {
        CityGuide.ChooseNext();
        quests.push_back(CityGuide.quest_key + ":" + OwnText());
    }
    // The second entry has an empty quest name, so its quest comes from quests_for_point, but its
    // words still come from "pt".
    EXPECT_EQ(quests, (std::vector<std::string>{"qe_pause500", "q_p1:point words", "q_point:point words"}));
    CityGuide.ChooseNext();
    EXPECT_NE(CityGuide.behaviour, "point");

    const struct {
        std::vector<std::string> built;
        // The two ends of the split: with nothing restored the whole 10 goes to "bad", with all
        // four restored it goes to "good".
        int good, bad;
    } splits[] = {{{}, 0, 10}, {{"build_yard", "build_forum", "build_wind", "build_mill"}, 10, 0}};
    for (const auto& s : splits) {
        SetBuilt(s.built);
        // The split is worked out when an event is applied, so the event has to be applied again
        // after each change of the buildings.
        CityGuide.ApplyEvent("ev_full");
        EXPECT_EQ(CityGuide.ver_build_good, s.good);
        EXPECT_EQ(CityGuide.ver_build_bad, s.bad);
    }

    CityGuide.ApplyEvent("ev_bare");
    EXPECT_EQ(CityGuide.ver_active, 1) << "the defaults";
    // ev_bare names no groups, so the list is filled from default_active, which holds just grp_b.
    EXPECT_EQ(CityGuide.active_list.names[0], "q_b1");
    EXPECT_EQ(CityGuide.monolog_pool.count, CityGuide.default_monolog_texts.count);
    CityGuide.ApplyEvent("ev_many");
    // Five keys of 50 variants would make 250. What goes beyond 199 is left out.
    EXPECT_EQ(CityGuide.monolog_pool.count, 199) << "250 variants saturate the pool";
    const std::string quest = CityGuide.quest_key;
    // An unknown event must not disturb the quest that is running.
    CityGuide.ApplyEvent("no_such_event");
    EXPECT_EQ(CityGuide.quest_key, quest);
    const int errors = CountLogLines("texts.man_edip [no_such_key] not found");
    CityGuide.ApplyEvent("ev_missing_key");
    EXPECT_EQ(CountLogLines("texts.man_edip [no_such_key] not found"), errors + 1);
    // The point entry has a quest but its words were not found, so it is marked as having none of
    // its own.
    EXPECT_FALSE(CityGuide.point_own_texts[0]);
}

TEST_F(GuideBehaviourTest, ResetLeavesTheTemporaryQuest) {
    CityGuide.ApplyEvent("ev_full");
    CityGuide.ClearPointQuests();
    // ev_full had set the temp weight to 0, so the temp quest can only come back through Reset.
    CityGuide.Reset();
    // Repeated to show that the temp quest stays the choice and is not used up by the first pick.
    for (int i = 0; i < 3; ++i) {
        CityGuide.ChooseNext();
        EXPECT_EQ(CityGuide.behaviour, "temp");
        EXPECT_EQ(CityGuide.quest_key, "qe_temp");
    }
    EXPECT_EQ(CityGuide.recent_picks[9][0], -1);
}

TEST_F(GuideBehaviourTest, EventsAsATable) {
    struct Case {
        const char* event;
        int built;
        bool at_home;
        std::vector<int> draws;
        const char* quest;  // empty: the running quest goes on
        const char* text;
    };
    // "olive" chooses between two quests by one draw, and build_edip chooses by whether he is at
    // home. For the ruined windmill the first draw picks the quest and the second the words, so 0
    // and 1 give the second variant. Rows with an empty quest are events he must ignore.
    const Case cases[] = {
        {"welcome", 0, false, {}, "qe_welcome", "-"},
        {"olive", 0, false, {0}, "qe_click_olive_monolog_fast", "-"},
        {"olive", 0, false, {1}, "qe_click_olive_watering_fast", "-"},
        {"bvariant", 0, false, {}, "q_bvariant", "-"},
        {"treasure_first", 0, false, {}, "q_treasure", "first|treasure"},
        {"treasure", 0, false, {}, "", ""},
        {"build_edip", 0, true, {}, "qe_click_fromhome_fast", "-"},
        {"build_edip", 0, false, {}, "qe_click_tohome_rest_fast", "-"},
        {"build_wind", 1, false, {}, "q_click", "wind built"},
        {"build_wind", 0, false, {0, 1}, "q_click", "wind ruined 2"},
        {"build_mill", 1, false, {}, "", ""},  // no click words
        {"build_tree1", 0, false, {}, "", ""},
        {"anything", 0, false, {}, "", ""},
    };
    for (const Case& c : cases) {
        // A known quest runs before every event, so an ignored event shows as q_idle still being
        // there.
        CityGuide.RunQuest("q_idle");
        CityGuide.at_home = c.at_home;
        ScriptRandomDraws(c.draws);
        CityGuide.OnEvent(c.event, c.built);
        const std::string expected = *c.quest ? c.quest : "q_idle";
        EXPECT_EQ(CityGuide.quest_key, expected) << c.event;
        // Words are compared only where a quest was started. An ignored event makes no promise
        // about them.
        if (*c.quest) EXPECT_EQ(OwnText(), c.text) << c.event;
    }
    ScriptRandomDraws({});
    CityGuide.ShowInstantText("missing_restored");
    EXPECT_EQ(CityGuide.quest_key, "q_idle") << "no words, nothing happens";
    CityGuide.ShowInstantText("build_yard_restored");
    EXPECT_EQ(CityGuide.quest_key, "qe_instantdtext");
    EXPECT_EQ(OwnText(), "up it goes");
    CityGuide.ShowInstantText("six");
    // "six" has six lines, so the last one is dropped and the other five are kept.
    EXPECT_EQ(CityGuide.own_text_count, 5) << "longer words are cut to five lines";
}

TEST_F(GuideBehaviourTest, HoverAndClick) {
    // The click is checked in the log file further down, so the log has to be on.
    SetGameplayLogOn(true);
    CityGuide.ApplyEvent("ev_full");
    CityGuide.ClearPointQuests();
    CityGuide.RunQuest("q_idle");
    // All his sprites are moved together, so the place does not depend on which of them is shown.
    for (const auto& s : CityGuide.sprite) s->SetPosition(700, 300, true);
    // The shape lies around his position: at 700, 300 it covers x 690 to 710 and y 260 to 302, so
    // the mouse at 702, 280 is inside.
    ASSERT_EQ(IntersectScript.DoString("map.man = { nr = 1, sx = 0, sy = 0, rect = { { -10, -40, 20, 42 } } }"), 0);
    fake->SetMousePos(702, 280);
    // Five frames of 100 ms reach exactly 500, which is not enough yet. The frame of 20 ms after
    // the loop makes it 520.
    for (int t = 0; t < 500; t += 100) {
        SetFrameMs(100);
        // Input sets this flag when he is hovered and does nothing when it is already set, so each
        // frame has to start with it cleared.
        CityMap.hover_taken = false;
        CityGuide.Input();
        EXPECT_TRUE(CityMap.hover_taken);
        EXPECT_FALSE(CityGuide.cover_shown) << "500 ms are not more than 500";
    }
    SetFrameMs(20);
    CityMap.hover_taken = false;  // as the city's input starts every frame
    CityGuide.Input();
    EXPECT_TRUE(CityGuide.cover_shown);
    EXPECT_EQ(CityGuide.cover_side, 1) << "the mouse is in the right half";
    fake->SetMousePos(10, 10);
    SetFrameMs(20);
    CityMap.hover_taken = false;
    CityGuide.Input();
    EXPECT_FALSE(CityGuide.hover_on);

    // A click: quest from the click list, words from the click pool, log line and sound.
    const int sounds = Asked("sound", "m_edip_click");
    fake->SetMousePos(702, 280);
    Tap(HGEK_LBUTTON);
    // The click list has a single quest, so the first draw is 0. The second takes the third
    // variant of the click pool, filled from m1 and m2.
    ScriptRandomDraws({0, 2});
    CityMap.hover_taken = false;
    CityGuide.Input();
    EXPECT_EQ(CityGuide.quest_key, "q_click");
    EXPECT_EQ(OwnText(), "m2 second");
    EXPECT_EQ(Asked("sound", "m_edip_click"), sounds + 1);
    EXPECT_NE(ReadFile(Storage() + "/gameplay.log").find("+++ CLICK EDIP: +++"), std::string::npos);

    // Not while he rests at home, not while he is not drawn, not under another's hover.
    const struct {
        bool at_home;
        const char* kind;
        bool taken;
    } blocked[] = {{true, "qa_pause", false}, {false, "qa_nodraw", false}, {false, "qa_pause", true}};
    // Each case breaks just one condition and leaves the other two in order, with the mouse still
    // on him, so a failure points to the condition that was missed.
    for (const auto& b : blocked) {
        CityGuide.at_home = b.at_home;
        CityGuide.action_kind = b.kind;
        CityMap.hover_taken = b.taken;
        // Cleared first, because the hover from the click above would otherwise still be on.
        CityGuide.hover_on = false;
        CityGuide.Input();
        EXPECT_FALSE(CityGuide.hover_on) << b.kind;
    }
}

TEST_F(GuideBehaviourTest, AWalkEndsAtItsEndPointAfterALongFrame) {
    CityGuide.RunQuest("q_walk");
    CityGuide.RenderAction();
    // A short frame gets the walk going before the long one, so the long frame meets him on his
    // way.
    SetFrameMs(20);
    CityGuide.StepAction();
    CityGuide.RenderAction();
    // The stay that follows lasts about 1000000 ms, so the rest of this frame cannot end it as
    // well.
    SetFrameMs(30000);  // one long frame takes him all the way
    CityGuide.StepAction();
    // The next action must have begun. Otherwise the position checks would look at a walk that is
    // still going on.
    ASSERT_EQ(CityGuide.action_kind, "qa_stayanim_time");
    // dest_rect is one unit wide and high from 400, 200, which fixes the end point. However long
    // the frame, he must stop there and not go past it.
    EXPECT_EQ(CityGuide.Position().x, 400);
    EXPECT_EQ(CityGuide.Position().y, 200);
}

}  // namespace
