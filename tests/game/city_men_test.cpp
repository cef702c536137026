// The townsfolk: loading, the choice of quests, the actions, balloons,
// drawing and the pointer, and the manager's by-name commands, on the men
// and quests of tests/data/city_men.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/city/city_buildings.h"
#include "game/city/city_crash.h"
#include "game/city/map_flags.h"
#include "game/city/save_points.h"
#include "game/profiles/gameplay_log.h"
#include "game/shell/draw_queue.h"
#include "game/shell/random_geometry.h"
#include "game/shell/screen_table.h"
#include "tests/game/city_men_fixture.h"

namespace {

using namespace game;
using tern_engine::NodePtr;
using testing_support::CityMenTest;

// Works on the men that SetUp has already loaded. The tests address them by index: 0 and 6 are
// both man_walker, 1 is the guard with a fixed layer, 3 the sheep, 4 the horse and 5 the builder,
// who is not live while the mill is in ruins. A change to the order of different_man in the test
// data shifts all of these.
class CityMenLifeTest : public CityMenTest {
protected:
    // Frames of 20 ms until `done`, at most `limit`; the frames it took.
    int Until(const std::function<bool()>& done, int limit = 500) {
        // The condition is asked before each step, so one that already holds costs 0 frames and
        // moves nobody.
        for (int f = 0; f < limit; ++f) {
            if (done()) return f;
            Step(1);
        }
        // The last step has not been looked at yet, hence one more question. -1 means the
        // condition never came true; callers that ignore the result must check the state
        // themselves.
        return done() ? limit : -1;
    }
    // Sets the building's record only. The men keep the terms they have worked out until they are
    // refreshed or given the quest anew. The building must exist, as the result of Find is used
    // unchecked.
    void Built(const std::string& building, bool built) { CityBuildings.Find(building)->built = built; }
    std::string GameplayLog() const { return ReadFile(Storage() + "/gameplay.log"); }
};

// Covers what is read from a man's table, where he is placed, which shadow he asks for, and how
// building terms decide whether he lives and which quests he may run.
TEST_F(CityMenLifeTest, LoadingReadsEachManAndKnowsTheSpecialOnes) {
    // Asked gives a running count and SetUp has loaded the men once already, so the counts are
    // taken here and only the difference made by the next Load is compared.
    const int man_shadows = Asked("node", "m_man_shadow"), sheep = Asked("node", "m_sheep_shadow"),
              horse = Asked("node", "m_horse_shadow");
    // A second load replaces the men of the first: the count is 7 and not 14.
    CityMen.Load();
    ASSERT_EQ(CityMen.count, 7) << "a name listed twice gives two records";
    struct Case {
        int index;
        const char* display_name;
        bool fixed;
        int layer;
    };
    // The third and fifth men show name_1 and the fourth name_63, the two ends of the range, which
    // is where an index outside it lands. Only the guard has a fixed layer; for the others the
    // field stays 0.
    for (const Case& c : {Case{0, "name_2", false, 0}, Case{1, "name_3", true, 766}, Case{2, "name_1", false, 0},
                          Case{3, "name_63", false, 0}, Case{4, "name_1", false, 0}}) {
        EXPECT_EQ(Man(c.index).display_name, c.display_name) << c.index << ": the name index is held in 1..63";
        EXPECT_EQ(Man(c.index).fixed_layer, c.fixed) << c.index;
        EXPECT_EQ(Man(c.index).layer, c.layer) << c.index;
    }
    EXPECT_EQ(Man(0).stype, "fisher");
    EXPECT_EQ(Man(0).snd_click, "snd_hey");
    EXPECT_EQ(Man(1).no_sicon, 1);
    const tern_engine::hgeVector at = Man(0).Position();
    // The place is drawn inside his start area, so only its bounds can be tested: ten columns from
    // 100 and forty rows from 200, the far edges at 110 and 240 excluded.
    EXPECT_TRUE(at.x >= 100 && at.x <= 109 && at.y >= 200 && at.y <= 239) << at.x << "," << at.y;
    EXPECT_EQ(at.x, static_cast<int>(at.x)) << "whole pixels";
    EXPECT_EQ(Man(1).Position().x, 600) << "a one-pixel start area gives its corner";
    EXPECT_EQ(Asked("node", "m_man_shadow") - man_shadows, 4) << "both walkers, the guard and the typeless builder";
    EXPECT_EQ(Asked("node", "m_sheep_shadow") - sheep, 1);
    EXPECT_EQ(Asked("node", "m_horse_shadow") - horse, 1);
    EXPECT_EQ(Man(6).name, "man_walker");
    EXPECT_EQ(CityMen.FindIndex("man_walker"), 0) << "the first of two namesakes";

    // The builder lives only while the mill is restored; his mill term is
    // read once per refresh.
    EXPECT_EQ(Man(5).term_count, 1);
    EXPECT_FALSE(Man(5).live);
    EXPECT_TRUE(Man(0).live) << "an empty building name is no term";
    // The mill drives two opposite terms: his own life needs it restored, this quest needs it in
    // ruins. One change of the building must therefore turn one on and the other off, but only
    // once Refresh reads it.
    EXPECT_TRUE(Man(5).slot_enabled[1]) << "q_when_mill wants the mill in ruins";
    Built("build_mill", true);
    EXPECT_TRUE(Man(5).slot_enabled[1]) << "kept until the next refresh";
    Man(5).Refresh();
    EXPECT_TRUE(Man(5).live);
    EXPECT_FALSE(Man(5).slot_enabled[1]);
    // The building's record is shared, so it is put back after use.
    Built("build_mill", false);
}

// Tries the limits of loading: an empty list, one man too many, a name without a table and one
// quest too many. Each list overwrites different_man in the interpreter that holds m_man.lua, so
// the other men's tables stay there to be named.
TEST_F(CityMenLifeTest, LoadingCutsTooManyMenAndKeepsThoseBeforeAFaultyTable) {
    ASSERT_EQ(MapScripts[1].DoString("different_man = {}"), 0);
    CityMen.Load();
    EXPECT_EQ(CityMen.count, 0);
    EXPECT_EQ(CityMen.CountShownIcons(), 0);
    // FindIndex answers 0 even when there is no man at all, so 0 does not prove a match. Code that
    // must know has to use TryFindIndex, which gives -1.
    EXPECT_EQ(CityMen.FindIndex("man_walker"), 0);
    EXPECT_EQ(CityMen.TryFindIndex("man_walker"), -1);
    // Has no expectation of its own: it shows that the call returns when there is no man to give
    // the quest to.
    CityMen.AddQuestToMan("man_walker", "q_idle", 101);  // nothing to reach

    ASSERT_EQ(MapScripts[1].DoString("different_man = {} for i = 1, 501 do different_man[i] = 'man_sheep' end"), 0);
    CityMen.Load();
    EXPECT_EQ(CityMen.count, 500);
    EXPECT_EQ(CountLogLines("different_man names 501 men, only 500 are loaded"), 1);

    // Loading ends at the faulty entry and does not skip it: man_sheep has a good table and still
    // is not loaded, because he comes after man_missing.
    ASSERT_EQ(MapScripts[1].DoString("different_man = { 'man_walker', 'man_missing', 'man_sheep' }"), 0);
    CityMen.Load();
    EXPECT_EQ(CityMen.count, 1) << "the men before the faulty table stay";
    EXPECT_EQ(CountLogLines("man [man_missing] cannot be loaded"), 1);

    // The same quest 31 times is enough to reach the limit, since equal entries are not merged and
    // each takes a slot of its own.
    ASSERT_EQ(MapScripts[1].DoString("man_many = { name = 1, start_rect = { 0, 0, 1, 1 }, active_term = { '', false }, "
                                     "quests = {} } for i = 1, 31 do man_many.quests[i] = { 'q_idle', 7 } end "
                                     "different_man = { 'man_many' }"),
              0);
    CityMen.Load();
    EXPECT_EQ(CountLogLines("lists 31 quests, only 30 are read"), 1);
    EXPECT_EQ(Man(0).quest_count, 30);
}

// Weights above 100, other than 199, are priorities: the lowest goes first, equal ones by slot,
// and each runs once. Weight 100 is the default that is kept and chosen again.
TEST_F(CityMenLifeTest, PriorityQuestsRunOnceLowestFirstThenTheDefault) {
    CityMan& m = Man(0);
    // Drops the quests from his own table, so the five added next fill slots 0 to 4 in order and
    // the slot numbers below can be relied on.
    for (bool& used : m.slot_used) used = false;
    m.AddQuest("q_once", 150);
    m.AddQuest("q_once", 120);
    m.AddQuest("q_once", 120);
    m.AddQuest("q_idle", 100);
    m.AddQuest("q_idle", 100);
    m.StopQuest();
    m.ChooseQuest();
    // ChooseQuest has already picked the first slot, before any frame is stepped, so the list
    // starts with it.
    std::vector<int> order = {m.quest_slot};
    for (int f = 0; f < 100; ++f) {
        Step(1);
        // Only a change of slot is noted. A default that ends and is chosen again stays one entry,
        // which is why 100 frames give just four.
        if (m.quest_slot != order.back()) order.push_back(m.quest_slot);
    }
    // Slots 1 and 2 hold weight 120, slot 0 holds 150 and slot 3 the first 100. Slot 4 has the
    // same weight as slot 3 but a higher number, and slot 3 is never freed, so its turn does not
    // come.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 0, 3})) << "the second 100 is never chosen";
    EXPECT_FALSE(m.slot_used[0] || m.slot_used[1] || m.slot_used[2]) << "priority slots are freed";
    EXPECT_TRUE(m.slot_used[3]);

    // A full set ignores a 31st quest.
    for (int i = 0; i < CityMan::kSlots; ++i) m.AddQuest("q_idle", 5);
    // By now the set is full: slots 3 and 4 were still taken, so the last two of the loop's quests
    // found no room either. Even a priority quest does not push out another.
    m.AddQuest("q_once", 101);
    // Also shows that the freed slots were reused, since q_once once stood in slots 0 to 2.
    for (int i = 0; i < CityMan::kSlots; ++i) EXPECT_EQ(m.slot_quest[i] == "q_once", false) << i;
}

TEST_F(CityMenLifeTest, OtherWeightsAreDrawnAndTermsDecideWhatMayRun) {
    CityMan& m = Man(0);
    // Fills the slots afresh, fixes the next random number and restarts him; returns the slot he
    // chose. As the quests are added anew each time, their terms are judged against the buildings
    // as they stand at the call.
    const auto weighted = [&m](std::vector<std::pair<std::string, int>> slots, int draw) {
        for (bool& used : m.slot_used) used = false;
        for (const auto& s : slots) m.AddQuest(s.first, s.second);
        ScriptRandomDraws({draw});
        m.StopQuest();
        m.ChooseQuest();
        return m.quest_slot;
    };
    // The weights lie end to end: with 30 and 70, draws 0 to 29 fall to slot 0 and 30 to 99 to
    // slot 1. The two calls test both sides of the border.
    EXPECT_EQ(weighted({{"q_idle", 30}, {"q_stextall", 70}}, 29), 0);
    EXPECT_EQ(weighted({{"q_idle", 30}, {"q_stextall", 70}}, 30), 1);
    EXPECT_EQ(weighted({{"q_when_mill", 30}, {"q_stextall", 70}}, 0), 0) << "the mill is in ruins";
    Built("build_mill", true);
    // A quest whose term fails leaves the sum altogether: only the 70 of slot 1 remains, so draw
    // 0, which chose slot 0 a moment ago, now lands on slot 1.
    EXPECT_EQ(weighted({{"q_when_mill", 30}, {"q_stextall", 70}}, 0), 1) << "disabled: not drawn";
    EXPECT_EQ(weighted({{"q_any_building", 30}}, 0), 0) << "the building \"empty\" always holds";
    Built("build_mill", false);

    // Weight 199 takes part in the draw and is freed at its end.
    EXPECT_EQ(weighted({{"q_once", 199}, {"q_idle", 1}}, 0), 0);
    // Once q_once has ended and its slot is freed, q_idle is the only quest left, so the change of
    // quest marks the moment to look at the slot.
    Until([&m]() { return m.quest == "q_idle"; });
    EXPECT_FALSE(m.slot_used[0]);

    // With nothing to choose, a restart leaves him as he is.
    for (bool& used : m.slot_used) used = false;
    m.StopQuest();
    m.ChooseQuest();
    EXPECT_EQ(m.quest, "q_idle");
}

// Action numbers start at 1, so reaching 2 means the first action has ended. Each kind is timed
// that way, then the walks are checked for where they end.
TEST_F(CityMenLifeTest, EachActionKindCompletes) {
    struct Case {
        const char* quest;
        int max_frames;
    };
    // The limits are in frames of 20 ms: 15 are 300 ms for the walks and 30 are 600 ms for the
    // timed kinds. A limit of 1 means the action must end in the first update after it starts.
    for (const Case& c : {Case{"q_move", 15}, Case{"q_goto", 15}, Case{"q_rndrect", 15}, Case{"q_stayanim", 30},
                          Case{"q_stayfx", 30}, Case{"q_nodraw", 30}, Case{"q_quick", 1}, Case{"q_freenode", 1},
                          Case{"q_mute", 1}}) {
        // The case before may have walked him away. Placing him before Run gives each walk the
        // same starting point.
        Man(0).PlaceAt(100, 220);
        Run(0, c.quest);
        const int frames = Until([this]() { return Man(0).action >= 2; }, 200);
        // The lower bound does two jobs: it rejects the -1 of a condition never met, and it shows
        // that even a quick action is not over before the first update.
        EXPECT_TRUE(frames >= 1 && frames <= c.max_frames) << c.quest << " took " << frames;
    }
    Run(0, "q_goto");
    Until([this]() { return Man(0).action >= 2; });
    // Compared for equality and not within a margin: he must stand on the target itself, not a
    // part of a step before or past it.
    EXPECT_EQ(Man(0).Position().x, 300) << "a walk ends on its target";
    EXPECT_EQ(Man(0).Position().y, 220);
    // Draws count from 0, so 1 picks the second rectangle of the list.
    ScriptRandomDraws({1});
    Run(0, "q_rndrect");
    Until([this]() { return Man(0).action >= 2; });
    EXPECT_EQ(Man(0).Position().x, 70) << "the drawn second rectangle";

    Run(0, "q_hidden");
    // 200 frames are 4 seconds, with no end to the action in sight.
    Step(200);
    EXPECT_EQ(Man(0).action, 1) << "a negative time hides him until he is stopped";
}

TEST_F(CityMenLifeTest, RepeatRangesLoopTheirDrawnCount) {
    Run(0, "q_repeat");
    std::vector<int> seen = {Man(0).action};
    for (int f = 0; f < 10; ++f) {
        Step(1);
        seen.push_back(Man(0).action);
    }
    // Action 1 runs once, the range 2 to 4 three times and then 5 follows: one entry noted at the
    // start and ten from the ten frames, each action taking one frame.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 2, 3, 4, 2, 3, 4, 5}));
    // A count of 0 is a form the runtime accepts for a quest that holds its man; the demo data
    // check asks for at least 1.
    Run(0, "q_forever");
    Step(100);
    EXPECT_EQ(Man(0).action, 1) << "a count of 0 repeats until he is stopped";
    EXPECT_TRUE(Man(0).repeating);
}

TEST_F(CityMenLifeTest, ActionIconsRollEveryTwoSeconds) {
    // The draw counts from 0 and the icons from 1, so 2 gives icon_good_3. It is scripted before
    // Run because the name is settled when the action starts.
    ScriptRandomDraws({2});
    Run(0, "q_icon");
    EXPECT_EQ(Man(0).action_icon_name, "icon_good_3") << "the _rnd form draws 1 to 5";
    EXPECT_EQ(Man(0).action_icon_time, 4000) << "0 takes the general icon time";
    EXPECT_EQ(Man(0).action_status_chance, 40) << "0 takes the default chance";
    // 100 frames of 20 ms make exactly 2000 ms, and the roll needs more than that. It comes on the
    // next frame, at 2020 ms.
    Step(100);
    EXPECT_FALSE(Man(0).icon_shown) << "exactly 2000 ms";
    Step(1);
    EXPECT_TRUE(Man(0).icon_shown);
    EXPECT_EQ(Man(0).icon_kind, 0);
    EXPECT_EQ(Man(0).icon_node_name, "m_icon_good_3");
    EXPECT_FALSE(Man(0).action_icon) << "its one roll is spent";
    // The count that is held against the map's limit covers general icons, kind 1; this one is of
    // kind 0.
    EXPECT_EQ(CityMen.CountShownIcons(), 0) << "action icons do not count";

    Run(0, "q_icon_never");
    // 310 frames are 6200 ms, room for three rolls a little over 2000 ms apart but not for a
    // fourth. After the third miss the action gives its icon up.
    Step(310);
    EXPECT_FALSE(Man(0).icon_shown);
    EXPECT_FALSE(Man(0).action_icon) << "three rolls at 0 %";
    EXPECT_EQ(Man(0).action_icon_rolled, 3);
}

// Each qa_dtext action speaks one page of the quest's text group, line by line. The group has two
// pages, of two lines and one line, so a third such action has nothing to say.
TEST_F(CityMenLifeTest, ATextGroupIsSpokenPageByPageLineByLine) {
    Run(0, "q_talk");
    std::vector<std::string> said;
    for (int f = 0; f < 800 && Man(0).action < 5; ++f) {
        // The balloon is read before the step, so the line put up by Run itself is caught. A line
        // standing for many frames is noted once, and a gap between two balloons adds nothing.
        if (Man(0).balloon_shown && (said.empty() || said.back() != Man(0).balloon_text))
            said.push_back(Man(0).balloon_text);
        Step(1);
    }
    EXPECT_EQ(said, (std::vector<std::string>{"first one", "first two", "second one"}));
    EXPECT_EQ(Man(0).action, 5) << "the third qa_dtext finds no page left and ends at once";
    EXPECT_FALSE(Man(0).balloon_shown);
    EXPECT_TRUE(Man(0).dtext_none);

    Run(0, "q_mute");
    EXPECT_FALSE(Man(0).balloon_shown) << "a quest without texts shows none";
}

TEST_F(CityMenLifeTest, AFaultyQuestStopsOnlyItsMan) {
    for (const char* quest : {"q_empty", "q_bad_repeat"}) {
        // With weight 100 the quest keeps its slot and could be picked again at each chance. That
        // is what makes the single log line meaningful: over 20 frames a halted man does not try
        // it a second time.
        Run(0, quest, 100);
        Step(20);
        const std::string line = std::string("quest [") + quest + "] of man [man_walker] fails";
        EXPECT_EQ(CountLogLines(line), 1) << quest << ": logged once, not chosen again";
        EXPECT_TRUE(Man(0).halted) << quest;
        // Run replaces the faulty quest and restarts him, and it is the restart that takes the
        // halt away.
        Run(0, "q_idle");
        EXPECT_FALSE(Man(0).halted) << "a restart frees him";
        EXPECT_EQ(Man(0).quest, "q_idle");
    }
}

TEST_F(CityMenLifeTest, AnEndedQuestWithNothingToChooseWaitsWithoutReadingOn) {
    // A weight above 100 frees its slot when the quest ends, leaving nothing to choose. With
    // weight 100 he would start the same quest again and never wait.
    Run(0, "q_talk_last", 101);
    Until([this]() { return Man(0).waiting_choice; });
    ASSERT_TRUE(Man(0).waiting_choice);
    // The quest's last action speaks a page. If it were stepped again while he waits, the page
    // number would move on.
    const int page = Man(0).dtext_page;
    Step(200);
    EXPECT_EQ(Man(0).dtext_page, page) << "the finished action is not stepped";
    // Adding a quest does not start it; the next update makes the choice.
    Man(0).AddQuest("q_idle", 100);
    Step(1);
    EXPECT_EQ(Man(0).quest, "q_idle") << "the choice is tried again each frame";
    EXPECT_FALSE(Man(0).waiting_choice);
}

// Follows one balloon through its choices: the corner from where the man stands, the size from the
// number of lines, the face from his mood and the time from the argument, the default or the
// text's length.
TEST_F(CityMenLifeTest, BalloonsPickSizeCornerFaceAndTime) {
    CityMan& m = Man(0);
    m.mood_good = false;
    struct Corner {
        int x, y;
        const char* back;
        int back_y;
    };
    // The four points sit around the borders between the corners: x 511 is still left and 512
    // right, y 149 is still up and 150 down. The background lies 20 pixels higher for the two
    // lower corners.
    for (const Corner& c : {Corner{511, 149, "m_click_small_ul", -19}, Corner{512, 149, "m_click_small_ur", -19},
                            Corner{512, 150, "m_click_small_dr", -39}, Corner{511, 150, "m_click_small_dl", -39}}) {
        m.PlaceAt(static_cast<float>(c.x), static_cast<float>(c.y));
        m.ShowBalloon("one", "click", 0);
        EXPECT_EQ(m.balloon_back_name, c.back) << c.x << "," << c.y;
        EXPECT_EQ(m.balloon_back_pos[1], c.back_y) << c.x << "," << c.y;
    }
    // Sizes are tried from the highest number down. One line fits size 2, which holds 1; two lines
    // need size 1, which holds 2; three fit neither, and the search ends on size 1 all the same.
    EXPECT_EQ(m.balloon_window, "swin_click_s2");
    // The fixture sets the title at (1, 1) and takes 3 from x for the corner dl, so -2 shows that
    // the corner's own entry was used and not the first.
    EXPECT_EQ(m.balloon_title_pos[0], -2) << "the dl title position";
    EXPECT_EQ(m.balloon_face_name, "m_man_face_fisher_bad_talk");
    EXPECT_EQ(m.balloon_time, 3000) << "0 takes the default time";
    m.mood_good = true;
    m.ShowBalloon("a\nb", "click", 1234);
    EXPECT_EQ(m.balloon_window, "swin_click_s1");
    EXPECT_EQ(m.balloon_time, 1234);
    EXPECT_EQ(m.balloon_title_node, "") << "this size has no title";
    EXPECT_EQ(m.balloon_title_pos[0], 0);
    EXPECT_EQ(m.balloon_face_pos[0], 0) << "nor a face";
    m.ShowBalloon("a\nb\nc", "click", -1);
    EXPECT_EQ(m.balloon_window, "swin_click_s1") << "fits no size: the smallest";
    m.ShowBalloon("a\nb", "full", -1);
    EXPECT_EQ(m.balloon_face_name, "m_man_face_fisher_good_big");

    // The length rule, with a length limit of 0 taking the longest time.
    struct Time {
        int length, len_max, expected;
    };
    CityMapSettings& s = CityMap.settings;
    const CityMapSettings kept = s;
    s.def_edip_dtext_time_min = 200;
    s.def_edip_dtext_time_max = 600;
    // With the default time at -1, a time of 0 no longer ends at the default but is worked out
    // from the length of the text.
    s.man_dtext_time_default = -1;
    // The time is length / len_max * 600, held between 200 and 600. 50 of 100 gives 300; 10 gives
    // 60, raised to 200; 300 gives 1800, cut to 600. A len_max of 0 cannot be divided by and takes
    // the longest time.
    for (const Time& t : {Time{10, 100, 200}, Time{50, 100, 300}, Time{300, 100, 600}, Time{50, 0, 600}}) {
        s.def_edip_dtext_len_max = t.len_max;
        m.ShowBalloon(std::string(t.length, 'w'), "click", 0);
        EXPECT_EQ(m.balloon_time, t.expected) << t.length << " " << t.len_max;
    }
    // `s` refers to the map's own settings while `kept` is a copy, so this undoes all the changes
    // above.
    s = kept;

    // Closing twice empties both slots.
    const NodePtr open = m.balloon_slots[m.balloon_slot];
    m.ShowBalloon("empty", "full", -1);
    m.ShowBalloon("empty", "full", -1);
    EXPECT_FALSE(m.balloon_shown);
    EXPECT_NE(m.balloon_slots[0], open);
    EXPECT_NE(m.balloon_slots[1], open);
    // The root keeps its two children through all the balloons shown so far: a new one replaces
    // the content of a slot and is not added beside it.
    EXPECT_EQ(m.balloon_root->GetChildCount(), 2);

    // A missing layout shows no balloon.
    ASSERT_EQ(GameScript.DoString("m_man_swin.swin_click_s2 = nil"), 0);
    // The layout is looked up when the balloon is shown, so its removal counts at once. One line
    // calls for size 2, and when that is missing size 1 does not step in.
    m.ShowBalloon("one", "click", 0);
    EXPECT_FALSE(m.balloon_shown);
    EXPECT_EQ(CountLogLines("m_man_swin: swin_click_s2 is missing; man [man_walker] shows no balloon"), 1);
    ASSERT_EQ(GameScript.DoString("m_man_swin.swin_max_sizes = 0"), 0);
    // Unlike the layouts, the number of sizes is read at loading, so the change needs a new Load
    // before it counts. The warning belongs to that load as well.
    CityMap.Load();
    EXPECT_EQ(CountLogLines("swin_max_sizes is 0; balloons take size 1"), 1);
    Man(0).ShowBalloon("a\nb", "click", 0);
    EXPECT_EQ(Man(0).balloon_window, "swin_click_s1");
}

// A new balloon closes those of the other men, except one whose man is in the middle of a
// qa_dtext: cutting him off would break the order of his pages.
TEST_F(CityMenLifeTest, OneManSpeaksAtATimeButASpokenTextGoesOn) {
    Run(2, "q_talk");
    ASSERT_TRUE(Man(2).balloon_shown);
    // The icon is put up first so that there is something for the balloon to hide.
    Man(0).ShowIcon(0, "icon_bad_1", 5000);
    Man(0).ShowBalloon("hello", "click", 0);
    EXPECT_FALSE(Man(0).icon_shown) << "a balloon hides the icon";
    // Closes man 0, who only answered a click, but not man 2, who is speaking his quest's text.
    // The explicit call below makes the same exception.
    Man(1).ShowBalloon("hi", "click", 0);
    EXPECT_FALSE(Man(0).balloon_shown);
    EXPECT_TRUE(Man(2).balloon_shown) << "in the middle of a qa_dtext";
    CityMen.CloseBalloonsExcept("");
    EXPECT_FALSE(Man(1).balloon_shown);
    EXPECT_TRUE(Man(2).balloon_shown);
}

TEST_F(CityMenLifeTest, EachActionKindDrawsItsNodes) {
    struct Case {
        const char* quest;
        int at_y, below, top;  // pushes at the man's row, the row above, the top layer
    };
    // The balloons are not queued: CityMen.RenderBalloons draws them after the scene.
    SceneDrawQueue.Flush();
    // Men are queued at the row they stand on, here 300, and their shadow one row above, at 299.
    // The hidden man queues nothing, and q_free leaves a single entry without a shadow.
    for (const Case& c : {Case{"q_idle", 2, 1, 0}, Case{"q_hidden", 0, 0, 0}, Case{"q_free", 1, 0, 0},
                          Case{"q_mute", 2, 1, 0}}) {
        Man(0).PlaceAt(100, 300);
        Run(0, c.quest);
        Man(0).Render();
        EXPECT_EQ(SceneDrawQueue.CountAt(300), c.at_y) << c.quest << ": man and icon";
        EXPECT_EQ(SceneDrawQueue.CountAt(299), c.below) << c.quest << ": shadow";
        EXPECT_EQ(SceneDrawQueue.CountAt(DrawQueue::kTopLayer), c.top) << c.quest << ": balloon";
        // Each case starts from an empty queue; otherwise the counts would add up from one case to
        // the next.
        SceneDrawQueue.Flush();
    }
    Man(1).Render();
    EXPECT_EQ(SceneDrawQueue.CountAt(766), 3) << "the guard, his icon and shadow at his fixed layer";
    EXPECT_EQ(SceneDrawQueue.CountAt(DrawQueue::kTopLayer), 0);
    SceneDrawQueue.Flush();

    Run(0, "q_freenode");
    Step(2);
    Man(0).Render();
    EXPECT_EQ(Man(0).free_node_mode, 1005);
    // The layer is what remains above 1000: mode 1005 draws the node at layer 5, whatever row the
    // man stands on.
    EXPECT_EQ(SceneDrawQueue.CountAt(5), 1) << "a mode of 1000 or more is a layer";
    SceneDrawQueue.Flush();

    // Facing from the heading, and from dirx while he stands.
    Man(0).PlaceAt(100, 220);
    Run(0, "q_goto");
    // He needs to have moved before Render can tell his heading. The target is at x 300, so from
    // 100 he turns right and from 500 left.
    Step(2);
    Man(0).Render();
    EXPECT_EQ(Man(0).facing, 1) << "walking right";
    Man(0).PlaceAt(500, 220);
    Run(0, "q_goto");
    Step(2);
    Man(0).Render();
    EXPECT_EQ(Man(0).facing, 0) << "walking left";
    Run(0, "q_stayanim");
    // Set by hand to the opposite of what is expected, so the 0 below can only come from Render.
    Man(0).facing = 1;
    Man(0).Render();
    EXPECT_EQ(Man(0).facing, 0) << "dirx 0 lies left of him";
    Until([this]() { return Man(0).action == 2; });
    Man(0).facing = 1;
    Man(0).Render();
    EXPECT_EQ(Man(0).facing, 1) << "dirx -1 keeps his facing";
    SceneDrawQueue.Flush();
}

// The name appears only after the pointer has rested on a man, stays for a moment after it leaves,
// and goes to one man at a time. Danger and open screens keep the pointer from the men altogether.
TEST_F(CityMenLifeTest, HoverNameAfterARestAndTheFirstManTakesThePointer) {
    Man(6).PlaceAt(900, 700);
    // His hit shape begins 10 pixels left of his place and 40 above it, so the pointer at (300,
    // 290), ten pixels above his feet, is on him.
    Man(0).PlaceAt(300, 300);
    const int sounds = Asked("sound", "city_covertext_app");
    for (int f = 0; f < 10; ++f) Point(300, 290);
    EXPECT_TRUE(Man(0).cover_hover);
    EXPECT_EQ(CursorWanted, "cursor_hand");
    EXPECT_TRUE(CityMap.hover_taken && CityMap.click_taken);
    // The rest so far was 10 frames, 200 ms. Leaving throws it away: if it were kept, the next 25
    // frames would be more than enough to show the name.
    Point(10, 10);
    EXPECT_FALSE(Man(0).cover_shown) << "leaving early shows nothing";
    EXPECT_EQ(Asked("sound", "city_covertext_app"), sounds);
    // 25 frames are exactly 500 ms and the name needs more, so it comes on the frame after, at 520
    // ms.
    for (int f = 0; f < 25; ++f) Point(300, 290);
    EXPECT_FALSE(Man(0).cover_shown) << "exactly 500 ms";
    Point(300, 290);
    EXPECT_TRUE(Man(0).cover_shown);
    EXPECT_EQ(Man(0).cover_side, 0) << "the left half of the screen";
    // The sound goes with the name's appearance and not with the pointer's arrival, so the short
    // visit before has added none.
    EXPECT_EQ(Asked("sound", "city_covertext_app"), sounds + 1);
    // After 12 frames, 240 ms, the name is still there; the thirteenth, at 260 ms, takes it away.
    for (int f = 0; f < 12; ++f) Point(10, 10);
    EXPECT_TRUE(Man(0).cover_shown) << "drawn while it fades";
    Point(10, 10);
    EXPECT_FALSE(Man(0).cover_shown);

    // Two men under the pointer: the first in the men's order takes it.
    Man(6).PlaceAt(300, 300);
    Point(300, 290);
    EXPECT_TRUE(Man(0).cover_hover);
    EXPECT_FALSE(Man(6).cover_hover);

    // Blocked by danger, and by a disaster while screen 2 is active.
    Point(10, 10);
    MapDanger = true;
    Point(300, 290);
    EXPECT_FALSE(Man(0).cover_hover);
    MapDanger = false;
    // Needs both flags on the slot, and even then the men stay open to the pointer until the
    // screen below is switched on as well.
    CityCrash.slots[0].used = CityCrash.slots[0].danger = true;
    Point(300, 290);
    EXPECT_TRUE(Man(0).cover_hover) << "a disaster alone does not block";
    Point(10, 10);
    ScreenOn(Screen::kMainMenu);
    Point(300, 290);
    EXPECT_FALSE(Man(0).cover_hover);
    // The screen and the disaster slot are shared state and are put back for whatever runs next.
    ScreenOff(Screen::kMainMenu);
    CityCrash.slots[0] = CrashSlot();
}

// Walks through what a click can lead to: a general text, the text of the current action, a text
// for the whole quest, only a sound, or a quest of its own.
TEST_F(CityMenLifeTest, AClickLogsAnswersByTypeAndPlaysHisSound) {
    SetGameplayLogOn(true);
    Man(6).PlaceAt(900, 700);
    // A count taken before the click, so that just the sound of this click is compared.
    const int hey = Asked("sound", "snd_hey");
    Man(1).SetGeneralStatus("icon_good_1", 5, "general_fisher_good_1", true);
    Point(600, 90, true);
    EXPECT_EQ(Man(1).balloon_text, "Fine fish");
    // The fixture's man_click_mode_time, not the default time for balloons.
    EXPECT_EQ(Man(1).balloon_time, 2500);
    EXPECT_EQ(Man(1).balloon_window, "swin_click_s2");
    EXPECT_TRUE(Man(1).mood_good) << "no_sicon 1 is always in a good mood";
    EXPECT_EQ(Man(1).general_icon, "empty") << "and keeps no general icon";
    EXPECT_EQ(Asked("sound", "snd_hey"), hey + 1);
    EXPECT_NE(GameplayLog().find("+++ CLICK MAN: name = name_3 +++"), std::string::npos);

    // The action's text or the general one.
    Man(0).PlaceAt(300, 300);
    Man(0).SetGeneralStatus("icon_good_1", 5, "general_fisher_good_1", true);
    struct Case {
        int icon_kind;  // -1 none
        int draw;
        const char* text;
    };
    // An icon on show decides which text is said: the action's icon (0) gives the action's text
    // even at draw 99, the general icon (1) the general text even at draw 0. Without an icon the
    // action's default chance of 40 decides, so 39 still wins and 40 does not.
    for (const Case& c : {Case{0, 99, "Busy today"}, Case{-1, 39, "Busy today"}, Case{-1, 40, "Fine fish"},
                          Case{1, 0, "Fine fish"}}) {
        Run(0, "q_icon");
        // The long time keeps the icon up through both frames of the click.
        if (c.icon_kind >= 0) Man(0).ShowIcon(c.icon_kind, "icon_good_2", 100000);
        // Scripted after Run, because starting q_icon draws a number of its own for the icon and
        // would use this one up.
        ScriptRandomDraws({c.draw});
        Point(300, 290, true);
        EXPECT_EQ(Man(0).balloon_text, c.text) << c.icon_kind << " " << c.draw;
        Man(0).ShowBalloon("empty", "full", -1);
    }
    Run(0, "q_stextall");
    Point(300, 290, true);
    EXPECT_EQ(Man(0).balloon_text, "Always busy") << "the quest's stextall at 100 %";

    // The sheep only makes his sound; the stable horse goes to his quest.
    const int baa = Asked("sound", "snd_baa");
    Point(700, 490, true);
    EXPECT_FALSE(Man(3).balloon_shown);
    EXPECT_EQ(Asked("sound", "snd_baa"), baa + 1);
    Point(800, 490, true);
    EXPECT_FALSE(Man(4).balloon_shown);
    // The click changes his quest at once: no frame is stepped before this is checked.
    EXPECT_EQ(Man(4).quest, "q_stable_click");
}

TEST_F(CityMenLifeTest, GeneralIconsComeWithinTheMapLimit) {
    // All men get the same status, with odds of 1 in 1, so the roll is certain and only the other
    // conditions decide who shows an icon.
    for (int i = 0; i < CityMen.count; ++i) Man(i).SetGeneralStatus("icon_good_1", 1, "general_fisher_good_1", true);
    CityMap.icon_limit = 1;
    // The limit is held against this count of the map. At 1 of 1 there is no room, and three
    // frames bring nothing.
    CityMap.shown_icon_count = 1;
    Step(3, 40);
    EXPECT_EQ(CityMen.CountShownIcons(), 0) << "the map's limit is reached";
    CityMap.shown_icon_count = 0;
    Step(1, 40);
    EXPECT_TRUE(Man(0).icon_shown) << "odds of 1 in 1 on a tick frame";
    EXPECT_EQ(Man(0).icon_kind, 1);
    EXPECT_EQ(Man(0).icon_time, 4000);
    EXPECT_FALSE(Man(1).icon_shown) << "no_sicon keeps the guard without";
    // The count of the map does not grow as the men put up their icons within a frame, so all four
    // come at once although the limit is 1.
    EXPECT_EQ(CityMen.CountShownIcons(), 4) << "the walkers, the sheep and the horse";
    Man(0).live = false;
    EXPECT_EQ(CityMen.CountShownIcons(), 3) << "men who are not live do not count";
    Man(0).live = true;
}

// Two men share one name, and the commands differ in how they search: some take the first bearer
// and do nothing if he is not live, others look for the first live one.
TEST_F(CityMenLifeTest, ByNameCommandsFindTheFirstNamesake) {
    Man(0).live = false;
    // Writes the name of the quest without starting it, as a mark that shows whether a command has
    // reached the man.
    Man(0).quest = Man(6).quest = "q_idle";
    CityMen.AddQuestToMan("man_walker", "q_once", 101);
    CityMen.RestartMan("man_walker");
    EXPECT_EQ(Man(6).quest, "q_idle") << "the first namesake is not live: nothing";
    // A priority weight, so that his restart is sure to pick this quest over those he already has.
    Man(6).AddQuest("q_stextall", 150);
    CityMen.RestartLiveMan("man_walker");
    EXPECT_EQ(Man(6).quest, "q_stextall") << "the live search passes him over";
    // Man 0 is not live, so the answer comes from man 6, first busy and then, after q_free, free.
    EXPECT_FALSE(CityMen.IsManFree("man_walker"));
    Run(6, "q_free");
    Step(1);
    EXPECT_TRUE(CityMen.IsManFree("man_walker"));
    CityMen.AddQuestToAll("q_once", 5);
    EXPECT_FALSE(Man(0).slot_used[1]) << "not live: not given";
    // Must find a man who is not live, so it goes by the first bearer of the name; a search among
    // the live would pass him over.
    CityMen.SetManLive("man_walker", true);
    EXPECT_TRUE(Man(0).live);
    EXPECT_EQ(CityMen.FindIndex("nobody"), 0);
    EXPECT_EQ(CityMen.TryFindIndex("nobody"), -1);
    // These three expect nothing: they show that an unknown name is put up with, even though
    // FindIndex answers 0 for it.
    CityMen.PlaceMan("nobody", 1, 1);  // no one to move
    CityMen.StopManQuest("nobody");
    CityMen.ChooseManQuest("nobody");

    // SetLive(false) ties him to build_landscape until his next reset.
    Man(0).SetLive(false);
    EXPECT_FALSE(Man(0).live);
    // Reset works his life out again from his own table, which drops the tie made by SetLive.
    Man(0).Reset();
    EXPECT_TRUE(Man(0).live);
}

TEST_F(CityMenLifeTest, SavePointsCommandTheMen) {
    // A save point leads to its commands by name: sp_start_all names the table men_start_all,
    // which the next script puts into another interpreter. The mode is therefore the only thing
    // the cases below need to give.
    ASSERT_EQ(MapScripts[5].DoString(R"lua(
for _, mode in ipairs({ "start_normal", "start_all", "start_except", "stop_normal", "stop_all", "stop_except",
                        "set_live_yes", "set_live_no" }) do
    _G["sp_" .. mode] = { events = { man = "men_" .. mode } }
end
)lua"),
              0);
    // All commands carry the same quest with a priority weight and a restart, so a man who is
    // given it runs it at once, without a frame being stepped.
    ASSERT_EQ(MapScripts[7].DoString(R"lua(
local function cmd(mode, names) return { { mode = mode, name = names, quest = "q_once", ver = 101, is_restart = true } } end
men_start_normal = cmd("start_normal", { "man_horse" })
men_start_all = cmd("start_all")
men_start_except = cmd("start_except", { "man_sheep" })
men_stop_normal = cmd("stop_normal", { "man_horse" })
men_stop_all = cmd("stop_all")
men_stop_except = cmd("stop_except", { "man_horse" })
men_set_live_yes = cmd("set_live_yes", { "man_builder" })
men_set_live_no = cmd("set_live_no", { "man_sheep" })
)lua"),
              0);
    struct Case {
        const char* mode;
        const char* sheep;  // the quest of the sheep, then of the horse
        const char* horse;
    };
    // The quest tells what happened to each man: q_once if he was given it, q_idle if he was
    // stopped, q_stextall if the command left him alone. The sheep and the horse stand on opposite
    // sides of each list of names, which separates the normal, all and except forms.
    for (const Case& c : {Case{"start_normal", "q_stextall", "q_once"}, Case{"start_all", "q_once", "q_once"},
                          Case{"start_except", "q_stextall", "q_once"}, Case{"stop_normal", "q_stextall", "q_idle"},
                          Case{"stop_all", "q_idle", "q_idle"}, Case{"stop_except", "q_idle", "q_stextall"}}) {
        // Puts the men back on q_stextall before each save point, as the one before has changed
        // them. The builder is not live and is left out.
        for (int i = 0; i < CityMen.count; ++i) {
            if (Man(i).live) Run(i, "q_stextall");
        }
        ApplySavePoint(std::string("sp_") + c.mode);
        EXPECT_EQ(Man(3).quest, c.sheep) << c.mode;
        EXPECT_EQ(Man(4).quest, c.horse) << c.mode;
    }
    // The command outranks his building term: the mill is still in ruins and he lives
    // nevertheless.
    ApplySavePoint("sp_set_live_yes");
    EXPECT_TRUE(Man(5).live) << "the builder without his mill";
    ApplySavePoint("sp_set_live_no");
    EXPECT_FALSE(Man(3).live);
}

}  // namespace
