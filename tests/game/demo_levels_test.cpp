// What every level of the shipped demo tells and pays: each task names, in
// words and by its icon, the chip, item or count it counts, and its level
// holds that thing; a win with more time left or more score never pays less
// gold; the first chapter's chip tasks can be met on the level's clock.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "engine/tern_fnt.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_random.h"
#include "game/interface/level_stats.h"
#include "game/interface/task_panel.h"
#include "game/interface/timer_panel.h"
#include "game/shell/heroes.h"
#include "tests/game/demo_game_fixture.h"

using namespace game;
using namespace tern_engine;

namespace {

// Channels run from 0 to 255 and are doubles, so that measured colours can keep the fractions left
// by tinting.
struct Rgb {
    double r, g, b;
};

// The colour words of the chip tasks, by the colour a player calls so.
const struct {
    const char* word;
    Rgb look;
} kColourWords[] = {
    {"red", {220, 50, 45}},     {"blue", {45, 125, 225}},    {"green", {60, 175, 70}},   {"yellow", {240, 200, 30}},
    {"violet", {155, 80, 210}}, {"orange", {240, 125, 35}},  {"turquoise", {40, 200, 200}},
    {"pink", {232, 90, 170}},   {"brown", {138, 90, 52}},    {"white", {232, 232, 232}}, {"indigo", {80, 96, 160}},
    {"lime", {160, 208, 64}},   {"crimson", {176, 32, 80}},  {"teal", {64, 160, 160}},   {"sand", {192, 160, 112}},
};

// Picks the word whose colour lies nearest by squared distance over the three channels. Some word
// always comes back, however far off the colour is: pure black is nearest to brown, at 138² + 90²
// + 52² = 29848. The comparison is strict, so on a tie the earlier row of the table wins, and a
// new row changes the answer for colours around it.
std::string ColourWord(const Rgb& c) {
    const char* best = "";
    double nearest = 1e18;
    for (const auto& w : kColourWords) {
        const double d = std::pow(c.r - w.look.r, 2) + std::pow(c.g - w.look.g, 2) + std::pow(c.b - w.look.b, 2);
        if (d < nearest) nearest = d, best = w.word;
    }
    return best;
}

// Pads both strings with spaces so that a whole word matches at the start, middle or end: "30" is
// found in "Clear 30 chips" but not in "Clear 130 chips". The match is case-sensitive, and a word
// touching punctuation, as in "red,", does not count.
bool HasWord(const std::string& text, const std::string& word) {
    return (" " + text + " ").find(" " + word + " ") != std::string::npos;
}

class DemoLevelsTest : public testing_support::DemoGameTest {
protected:
    // The colour of a node as drawn, from the opaque texels under its quads,
    // each tinted by its quad's colour.
    Rgb DrawnColour(const NodePtr& node) {
        fake->Gfx_BeginScene(0);
        node->SetPosition(200, 200, true);
        UpdateAndRenderNode(node);
        std::vector<double> r, g, b;
        for (const hgeQuad& q : fake->quads) {
            const uint32_t* pixels = fake->Texture_Lock(q.tex, true, 0, 0, 0, 0);
            // A quad whose texture gives no pixels adds no samples; the other quads still decide
            // the colour.
            if (!pixels) continue;
            const int w = fake->Texture_GetWidth(q.tex, false), h = fake->Texture_GetHeight(q.tex, false);
            // Texture coordinates are fractions of the texture's size, so multiplying gives
            // texels: 0.25 to 0.5 of a texture 256 wide is columns 64 to 127. Corners 0 and 2 are
            // opposite ones. The false passed for the sizes asks HGE for the texture's real size,
            // not the source image's, and the row step into the locked pixels uses that same
            // width.
            const int x0 = static_cast<int>(std::lround(q.v[0].tx * w)), x1 = static_cast<int>(std::lround(q.v[2].tx * w));
            const int y0 = static_cast<int>(std::lround(q.v[0].ty * h)), y1 = static_cast<int>(std::lround(q.v[2].ty * h));
            const uint32_t tint = q.v[0].col;
            // A mirrored quad has its corners swapped, so the bounds are put in order before
            // walking them; otherwise the loops would visit nothing.
            for (int y = std::min(y0, y1); y < std::max(y0, y1); ++y) {
                for (int x = std::min(x0, x1); x < std::max(x0, x1); ++x) {
                    const uint32_t p = pixels[static_cast<size_t>(y) * w + x];
                    // Texels with alpha under 200 are left out, so soft edges and the empty area
                    // around the picture do not pull the median.
                    if ((p >> 24) < 200) continue;
                    // The tint multiplies the texel as it does in drawing: a red of 200 under a
                    // tint of 128 becomes 200 * 128 / 255, about 100.4.
                    r.push_back(((p >> 16) & 0xFF) * ((tint >> 16) & 0xFF) / 255.0);
                    g.push_back(((p >> 8) & 0xFF) * ((tint >> 8) & 0xFF) / 255.0);
                    b.push_back((p & 0xFF) * (tint & 0xFF) / 255.0);
                }
            }
        }
        // The median of each channel: the body's own colour between its
        // highlight, its shade and the mark in its middle.
        auto median = [](std::vector<double>& v) {
            if (v.empty()) return 0.0;
            // nth_element puts just the middle value in its place, which is cheaper than a full
            // sort. It reorders the samples, and does so for each channel apart, so the three
            // lists no longer line up by texel afterwards and the result may be a mix that no
            // single texel has.
            std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
            return v[v.size() / 2];
        };
        return {median(r), median(g), median(b)};
    }

    // The biggest quad a node draws: its picture.
    hgeQuad MainQuad(const NodePtr& node) {
        fake->Gfx_BeginScene(0);
        node->SetPosition(200, 200, true);
        UpdateAndRenderNode(node);
        hgeQuad best;
        // Starting below zero lets even a quad of no area be taken as the first candidate. After
        // that a quad must be strictly bigger to replace it, so among equals the one drawn first
        // stays.
        float area = -1;
        for (const hgeQuad& q : fake->quads) {
            const float a = std::fabs((q.v[2].x - q.v[0].x) * (q.v[2].y - q.v[0].y));
            if (a > area) area = a, best = q;
        }
        return best;
    }
    // Whether two nodes draw the same picture, at whatever size.
    bool SamePicture(const NodePtr& a, const NodePtr& b) {
        // Each call renders anew and returns its quad by value, so the first result outlives the
        // second render. The comparison uses the texture and the rectangle within it, never screen
        // corners, which is why a small panel icon can match a large board piece. The tolerance of
        // 1e-4 is about a tenth of a texel on a texture 1024 wide.
        const hgeQuad qa = MainQuad(a), qb = MainQuad(b);
        auto near = [](float x, float y) { return std::fabs(x - y) < 1e-4f; };
        return qa.tex == qb.tex && near(qa.v[0].tx, qb.v[0].tx) && near(qa.v[0].ty, qb.v[0].ty) &&
               near(qa.v[2].tx, qb.v[2].tx) && near(qa.v[2].ty, qb.v[2].ty);
    }
    // The board's node of what a task counts on this level; empty for the
    // counts that are no item.
    std::string BoardNodeOf(const TaskSlot& t, const std::string& name) const {
        // The answer depends on the current level mode and the castle flag as well as on the slot,
        // so the level must have been chosen first. A chip task with param 3 gives "element_0_3";
        // a gem task gives the first part of the picture in a crash level, and otherwise one of
        // two gem nodes by the castle flag.
        switch (t.kind) {
            case TaskKind::kTile: return "tile_1";
            case TaskKind::kGem:
                if (CurrentLevelMode == "crash") {
                    return GameScript.GetGlobal("levels_crash")[name]["gamefield_part_node"][1].ToString();
                }
                return CastleFlag ? "g_laureal_gf" : "gem_0";
            case TaskKind::kMonolith: return "monolit_0_3";
            case TaskKind::kChest: return "sunduk";
            case TaskKind::kPhoenix: return "pero";
            case TaskKind::kCoin: return "moneta";
            case TaskKind::kChip: return "element_0_" + std::to_string(t.param);
            case TaskKind::kStone: return "kamen_0";
            case TaskKind::kBomb: return "bomba";
            case TaskKind::kCombo: return "kombo";
            default: return std::string();
        }
    }

    // Chooses the level and loads its board and tasks as a level start does.
    void LoadLevel(const std::string& name, bool castle) {
        ChooseByName(name, castle);
        // For a mode without a board the level is chosen but nothing is opened, and the task panel
        // keeps what it held before. Callers therefore repeat this check before they read the
        // board or the slots.
        if (!IsBoardMode(CurrentLevelMode)) return;
        CurrentBackgroundName = GameScript.GetGlobal("levels_back")[name]["name"].ToString();
        LevelInterface.LoadLayout();
        Board.Open();
        TaskPanel.LoadLevelTasks();
    }

    // The board holds at least n of what a task kind counts.
    bool BoardHolds(TaskKind kind, int n) const {
        // Compares with the counts the opened board keeps, so it must run before the pools are
        // cleared. Coins have no case here and give false: a coin task can pass through
        // RefillDeals alone.
        switch (kind) {
            case TaskKind::kTile: return Board.count_tiles >= n;
            case TaskKind::kGem: return Board.count_gems >= n;
            case TaskKind::kMonolith: return Board.count_monoliths >= n;
            case TaskKind::kChest: return Board.count_chests >= n;
            case TaskKind::kPhoenix: return Board.count_feathers >= n;
            case TaskKind::kStone: return Board.count_stones >= n;
            case TaskKind::kBomb: return Board.count_bombs >= n;
            case TaskKind::kCombo: return Board.count_combos >= n;
            default: return false;
        }
    }
    // The level's refill deals what a task kind counts.
    bool RefillDeals(const std::string& name, TaskKind kind) const {
        // Kinds without a case leave the list empty and so give false. Tiles, gems and monoliths
        // thus have to be on the first board in full, as no refill is credited for them.
        std::vector<const char*> keys;
        switch (kind) {
            case TaskKind::kChest: keys = {"sunduk"}; break;
            case TaskKind::kPhoenix: keys = {"pero"}; break;
            case TaskKind::kCoin: keys = {"moneta", "moneta_svyazka"}; break;
            case TaskKind::kStone: keys = {"kamen"}; break;
            case TaskKind::kBomb:
                keys = {"bomba", "mega_bomba", "bon_global", "bon_u_r_d_l", "bon_u_d", "bon_d_r_u_l", "bon_krest",
                        "bon_vse"};
                break;
            case TaskKind::kCombo: keys = {"kombo"}; break;
            default: break;
        }
        // One key holding a table is enough. Only its presence is tested, not how often or how
        // many pieces it deals. The IsTable check on the level's own entry comes first, so a level
        // without one simply gives false.
        Lua::StackValue ver = GameScript.GetGlobal("levels_ver")[name];
        for (const char* k : keys) {
            if (ver.IsTable() && ver[k].IsTable()) return true;
        }
        return false;
    }

    std::vector<int> IntList(const Lua::StackValue& list) {
        // Lua lists count from 1, and a value that is not a table gives an empty vector instead of
        // being indexed.
        std::vector<int> v;
        for (int i = 1; list.IsTable() && i <= list.Length(); ++i) v.push_back(list[i].ToInt());
        return v;
    }
};

// Loads each demo level outside the castle, and again inside it when the castle list has it, then
// holds every active task's words, icon and target against the opened board and the level's script
// tables. The castle list is asserted non-empty first, since an empty one would skip the castle
// half unnoticed.
TEST_F(DemoLevelsTest, TasksSayWhatTheyCount) {
    const std::set<std::string> castle_levels = CastleLevels();
    ASSERT_FALSE(castle_levels.empty());
    int tasks_seen = 0;
    for (const std::string& name : DemoLevels()) {
        for (bool castle : {false, true}) {
            if (castle && !castle_levels.count(name)) continue;
            SCOPED_TRACE(name + (castle ? " in the castle" : ""));
            LoadLevel(name, castle);
            if (!IsBoardMode(CurrentLevelMode)) {
                EXPECT_EQ(GameScript.GetGlobal("levels_task")[name].Length(), 0) << "tasks no panel shows";
                Board.ClearPools();
                continue;
            }
            const std::vector<int> skins = IntList(GameScript.GetGlobal("levels_chips")[name]["skin"]);
            Lua::StackValue heroes = GameScript.GetGlobal("levels_hero")[name];
            for (int s = 0; s < kTaskSlots; ++s) {
                if (!TaskPanel.active[s]) continue;
                ++tasks_seen;
                const TaskSlot& t = TaskPanel.slots[s];
                const std::string words = t.description;
                SCOPED_TRACE("task " + std::to_string(s + 1) + " \"" + words + "\"");
                EXPECT_GT(t.target, 0) << "a task of nothing is done before the player has moved";
                // A percent sign left in the words would be a format placeholder that was never
                // filled in.
                EXPECT_EQ(words.find('%'), std::string::npos);
                // The number may be told in three ways: as itself, as "all" when the slot is
                // marked so, or as "once" for a target of 1. A target of 30 needs the separate
                // word "30", unless the task is one for all.
                EXPECT_TRUE(HasWord(words, std::to_string(t.target)) || (t.all && HasWord(words, "all")) ||
                            (t.target == 1 && HasWord(words, "once")))
                    << "the words name how many";
                // This has to be an ASSERT: the icon is dereferenced below, and a missing one must
                // end the test there.
                ASSERT_TRUE(t.icon) << "every task shows its icon";
                const std::string item = BoardNodeOf(t, name);
                if (!item.empty()) {
                    // The comparison moves and renders the node it is given, so it works on a
                    // clone and leaves the panel's own icon where it was.
                    EXPECT_TRUE(SamePicture(t.icon->CloneTree(true), NodeFactory::Instance().CreateNode(item)))
                        << "the icon is the board's picture of " << item;
                }
                switch (t.kind) {
                    case TaskKind::kChip: {
                        // The chip's colour number must be among the level's skins, or no chip of
                        // it would be dealt.
                        EXPECT_NE(std::find(skins.begin(), skins.end(), t.param), skins.end())
                            << "the board deals chips of colour " << t.param;
                        // The board's chip is the reference: its drawn colour is turned into a
                        // word, and then both the task's text and the icon must agree with that
                        // word. The nearest word is required, so a chip that measures as lime
                        // fails a text saying green.
                        const std::string chip =
                            ColourWord(DrawnColour(NodeFactory::Instance().CreateNode(
                                "element_0_" + std::to_string(t.param))));
                        EXPECT_TRUE(HasWord(words, chip)) << "the board's chip " << t.param << " is " << chip;
                        EXPECT_EQ(ColourWord(DrawnColour(t.icon->CloneTree(true))), chip) << "the icon's chip";
                        break;
                    }
                    case TaskKind::kGem:
                        if (CurrentLevelMode == "crash") {
                            const int parts = GameScript.GetGlobal("levels_crash")[name]["num_parts"].ToInt();
                            EXPECT_EQ(Board.count_gems, parts) << "the board holds each part of the picture";
                            EXPECT_EQ(t.target, parts);
                        }
                        break;
                    case TaskKind::kHeroPower: {
                        bool there = false;
                        // Walks the table by its keys, so it does not rely on the heroes being
                        // numbered from 1 without gaps. One match among them is enough.
                        for (const std::string& k : heroes.Keys()) there = there || heroes[k].ToString() == HeroNameOf(t.param);
                        EXPECT_TRUE(there) << "the level calls " << HeroNameOf(t.param);
                        break;
                    }
                    case TaskKind::kTile: case TaskKind::kMonolith: case TaskKind::kChest: case TaskKind::kPhoenix:
                    case TaskKind::kCoin: case TaskKind::kStone: case TaskKind::kBomb: case TaskKind::kCombo:
                        // Either source will do. A chest task for 5 with 2 on the board passes if
                        // the refill has a chest table, while a tile task for 30 with 28 on the
                        // board fails, because the refill never answers for tiles.
                        EXPECT_TRUE(BoardHolds(t.kind, t.target) || RefillDeals(name, t.kind))
                            << "the level holds what the task counts";
                        break;
                    case TaskKind::kScore:
                    case TaskKind::kGold:
                        EXPECT_TRUE(CurrentLevelMode != "crash" && !CastleFlag) << "the level counts no score or gold";
                        break;
                    default: break;
                }
            }
            LevelInterface.Clear();
            Board.ClearPools();
        }
    }
    // Guards against a pass by default: if the levels or their slots failed to load, the loops
    // above would check nothing and still succeed.
    EXPECT_GT(tasks_seen, 40);
}

// A task that shows a prize pays it once done: in every level, timed and
// relaxed, in the castle and out of it.
TEST_F(DemoLevelsTest, EveryPrizeATaskShowsIsPaid) {
    const std::set<std::string> castle_levels = CastleLevels();
    int prizes_paid = 0, inhabitants_paid = 0;
    for (const std::string& name : DemoLevels()) {
        for (bool castle : {false, true}) {
            if (castle && !castle_levels.count(name)) continue;
            for (bool timed : {true, false}) {
                SCOPED_TRACE(name + (castle ? " in the castle" : "") + (timed ? ", timed" : ", relaxed"));
                // Set before the level is loaded, so that the tasks and their prizes are built for
                // the timed or the relaxed game.
                LevelTimed = timed;
                // The player stands where the story plays the level: its group decides some prizes.
                CurrentProfile = PlayerProfile();
                // Comes after the fresh profile, since making the profile anew later would wipe
                // whatever the placing wrote into it.
                PlacePlayer(name);
                LoadLevel(name, castle);
                if (!IsBoardMode(CurrentLevelMode)) continue;
                LevelStats.MarkFieldReady();
                TimerPanel.clock_running = false;
                for (int s = 0; s < kTaskSlots; ++s) {
                    TaskSlot& t = TaskPanel.slots[s];
                    if (!TaskPanel.active[s]) continue;
                    SCOPED_TRACE("task " + std::to_string(s + 1) + " \"" + t.description + "\"");
                    if (!t.prize_shown) {
                        EXPECT_TRUE(!t.prize_text || t.prize_text->GetText().empty()) << "no prize, no words of one";
                        continue;
                    }
                    EXPECT_FALSE(t.prize_text->GetText().empty());
                    if (t.prize_kind == PrizeKind::kCoin) {
                        EXPECT_EQ(ToUtf8(t.prize_text->GetText()),
                                  std::to_string(t.prize_amount) + (t.prize_amount == 1 ? " coin" : " coins"));
                    }
                    TimerPanelModule& timer = TimerPanel;
                    // Pending and shown are added together, so the measured gain does not depend
                    // on how much of it has already moved to the shown figure. Gold is read the
                    // same way.
                    const int score = timer.score_pending + timer.score_shown;
                    const int gold = timer.gold_pending + timer.gold_shown;
                    timer.time_adding = false;
                    // The time still to add is zeroed rather than remembered, so the time prize
                    // can be compared directly below.
                    timer.time_to_add = 0;
                    int coins = 0;
                    // Coins thrown for an earlier task of this level may still be in flight, so
                    // the slots in use are counted before and after and the prize is the
                    // difference.
                    for (const CellSlot& c : Board.coin_flight_slots) coins += c.used;
                    t.current = t.target;
                    t.MarkDone();
                    // Gives the task up to 400 frames of 0.02 s, eight seconds of game time, to
                    // play out its ending and pay. The task is updated by hand after each frame,
                    // and the loop stops as soon as it reports itself finished.
                    for (int i = 0; i < 400 && !t.finished; ++i) {
                        fake->frame_delta = 0.02f;
                        fake->StepFrame();
                        t.Update();
                    }
                    ASSERT_TRUE(t.finished);
                    int coins_after = 0;
                    for (const CellSlot& c : Board.coin_flight_slots) coins_after += c.used;
                    switch (t.prize_kind) {
                        case PrizeKind::kScore:
                            EXPECT_EQ(timer.score_pending + timer.score_shown - score, t.prize_amount);
                            break;
                        case PrizeKind::kGold:
                            EXPECT_EQ(timer.gold_pending + timer.gold_shown - gold, t.prize_amount);
                            break;
                        case PrizeKind::kTime: EXPECT_EQ(timer.time_to_add, t.prize_amount); break;
                        case PrizeKind::kCoin:
                            EXPECT_EQ(coins_after - coins, t.prize_amount) << "coins thrown onto the board";
                            break;
                        case PrizeKind::kMan:
                            EXPECT_EQ(timer.score_pending + timer.score_shown, score) << "inhabitants are no score";
                            // The wording is plural for every amount: a prize of 5 must read "+5
                            // citizens".
                            EXPECT_EQ(ToUtf8(timer.prize_text_template->GetText()),
                                      "+" + std::to_string(t.prize_amount) + " citizens");
                            ++inhabitants_paid;
                            break;
                        default:
                            // A shown prize of a kind not handled above fails here, so a new kind
                            // cannot go through without a check of its own.
                            ADD_FAILURE() << "a prize of kind " << static_cast<int>(t.prize_kind) << " is shown";
                            break;
                    }
                    ++prizes_paid;
                }
                LevelInterface.Clear();
                Board.ClearPools();
            }
        }
    }
    EXPECT_GT(prizes_paid, 40);
    EXPECT_GE(inhabitants_paid, 1) << "a basic level of the story pays inhabitants";
}

// Every level that ends in the results window, timed and relaxed: its gold
// over a grid of the time left and the score, each line against the one
// with a little less of either.
TEST_F(DemoLevelsTest, AWinWithMoreTimeOrScoreNeverPaysLess) {
    // Must stay in ascending order, because each score is compared with the one before it as the
    // smaller.
    const int scores[] = {0, 40, 150, 400, 990, 1010, 2500, 6000, 20000, 150000};
    int levels_paid = 0;
    for (const std::string& name : DemoLevels()) {
        ChooseByName(name, false);
        if (CurrentLevelMode != "normal" && CurrentLevelMode != "bonus") continue;
        ++levels_paid;
        for (bool timed : {true, false}) {
            LevelTimed = timed;
            LevelCheated = false;
            TimerPanel.Load();
            // Read only after Load, and for timed and relaxed play apart, since the grid of times
            // is cut from this length.
            const int full = TimerPanel.level_time;
            ASSERT_GT(full, 0) << name;
            std::vector<float> times;
            // Gives 61 times from nothing left to the full clock. With a full time of 120000 ms
            // the steps are 2000 ms apart.
            for (int k = 0; k <= 60; ++k) times.push_back(static_cast<float>(full) * k / 60.0f);
            const double factor = TimerPanel.bonus_time_score_d;
            auto pay = [&](float time_left, int score) {
                // Put back before each payout, so that a payout which alters the factor cannot
                // sway the next one. The rest of the state is reset likewise, leaving the time
                // left and the score as the two things that vary.
                TimerPanel.bonus_time_score_d = factor;
                TimerPanel.score_pending = TimerPanel.gold_pending = 0;
                TimerPanel.time_left = time_left;
                TimerPanel.score_shown = score;
                TimerPanel.gold_shown = 120;
                LevelStats.Reset();
                CurrentProfile.gold = 0;
                PayOut();
                // The profile starts at 0 and 120 gold is already shown for the level. The total
                // includes that 120 while the payout adds just the rest: a total of 200 must leave
                // 80 in the profile.
                EXPECT_EQ(CurrentProfile.gold + 120, TimerPanel.result_total) << "the total is what is paid";
                // The results window's third line is the chests' in a bonus level.
                const int third = CurrentLevelMode == "bonus" ? TimerPanel.result_chest_gold : TimerPanel.result_time_gold;
                EXPECT_EQ(TimerPanel.result_gold + TimerPanel.result_score_gold + third, TimerPanel.result_total)
                    << name << ": the total is the sum of the lines shown";
                return TimerPanel.result_total;
            };
            for (size_t s = 0; s < sizeof(scores) / sizeof(scores[0]); ++s) {
                for (size_t k = 0; k < times.size(); ++k) {
                    // Kept as a plain number, because the calls below for the neighbouring points
                    // overwrite the panel's results. Comparing each point with its direct
                    // neighbours is enough: if no single step pays less, no longer move towards
                    // more time or score can either.
                    const int here = pay(times[k], scores[s]);
                    if (k > 0) {
                        EXPECT_GE(here, pay(times[k - 1], scores[s]))
                            << name << (timed ? " timed" : " relaxed") << ", score " << scores[s] << ": "
                            << times[k] << " ms left pays less than " << times[k - 1];
                    }
                    if (s > 0) {
                        EXPECT_GE(here, pay(times[k], scores[s - 1]))
                            << name << (timed ? " timed" : " relaxed") << ", " << times[k] << " ms left: score "
                            << scores[s] << " pays less than " << scores[s - 1];
                    }
                }
            }
        }
    }
    EXPECT_GT(levels_paid, 10);
}

// The share of the refill a slot draws over a level: each step's weight for
// the passes it lasts on average (a length drawn in [lo, hi), 0 lasting one
// pass), over the whole cycle. The slots that never bring an element (black
// chips, feathers) draw nothing; caps are left out, which only ever gives the
// chips less than they get.
double RefillShare(int slot) {
    // Averages a slot's weight over one cycle of its ladder, counting each step by its length. A
    // step of weight 10 for 4 passes and one of weight 0 for 1 pass give 40 / 5 = 8. A slot
    // without steps gives 0.
    auto average_weight = [](int s) {
        double weighted = 0, passes = 0;
        for (int k = 0; k < Board.ladder_steps[s]; ++k) {
            const int lo = Board.ladder_lo[s][k], hi = Board.ladder_hi[s][k];
            // The upper bound is not drawn, so 3 to 6 means 3, 4 or 5 and averages (3 + 6 - 1) / 2
            // = 4. When the range holds a single value, that value is used, and the max lifts a
            // length of 0 to one pass.
            const double length = std::max(1.0, hi - 1 <= lo ? lo : (lo + hi - 1) / 2.0);
            weighted += Board.ladder_weight[s][k] * length;
            passes += length;
        }
        return passes > 0 ? weighted / passes : 0.0;
    };
    double all = 0;
    for (int s = 0; s < kRefillSlots; ++s) {
        if (s != 20 && s != 21 && s != 24) all += average_weight(s);
    }
    // An average of 8 where all counted slots sum to 40 is a share of 0.2. With no weight anywhere
    // the share is 0 instead of a division by zero. The ladders are read from the board, so the
    // level must be loaded when this is called.
    return all > 0 ? average_weight(slot) / all : 0.0;
}

// A first chapter's level is played by someone new to the game: for each
// chip task, the chips of its colour the board deals (the first board's, and
// the refill's share of every chip a new player's pace clears over the
// level's clock) reach the goal with a quarter to spare. A puzzle never
// refills: its board alone must hold them.
TEST_F(DemoLevelsTest, TheFirstChaptersChipTasksCanBeMetOnTheirClock) {
    const double kNewPlayerChipsPerSecond = 1.0;  // a chain of three every three seconds
    const double kRoomToSpare = 1.25;
    const int kBoards = 20;  // first boards dealt, for the average
    Lua::StackValue chapter = GameScript.GetGlobal("levels_levels")["chapter_1"];
    int tasks = 0;
    for (const char* group : kLevelGroups) {
        for (int i = 1; i <= chapter[group].Length(); ++i) {
            const std::string name = chapter[group][i][1].ToString();
            Lua::StackValue list = GameScript.GetGlobal("levels_task")[name];
            for (int t = 1; t <= list.Length(); ++t) {
                if (TaskKindOf(list[t]["type"].ToInt()) != TaskKind::kChip) continue;
                const int skin = list[t]["param"].ToInt(), goal = list[t]["num"].ToInt();
                SCOPED_TRACE(std::string(group) + " " + std::to_string(i) + ", " + name + ": " + std::to_string(goal) +
                             " chips of colour " + std::to_string(skin));
                double dealt = 0, share = 0;
                for (int b = 0; b < kBoards; ++b) {
                    // The seeds 1000 to 1019 make the boards differ from one another yet come out
                    // the same on every run, so a failure can be repeated.
                    SetRandomState(1000u + b);
                    LoadLevel(name, false);
                    for (int k = 0; k < kBoardCells; ++k) {
                        // The condition adds 1 or 0. The skin alone does not decide: the cell must
                        // exist and hold an element, and that element's kind must be below 7.
                        dealt += Board.cells[k].exists && Board.cells[k].has_element && Board.elements[k].kind < 7 &&
                                 Board.elements[k].skin == skin;
                    }
                    // Taken while the level is still loaded, before the pools are cleared. The
                    // value from the last board is the one used; unlike the chips dealt, it is not
                    // averaged.
                    share = RefillShare(Board.KindOfSkin(skin));
                    LevelInterface.Clear();
                    Board.ClearPools();
                }
                dealt /= kBoards;
                const double seconds = GameScript.GetGlobal("levels_timer")[name]["ttime"].ToFloat();
                const double refilled = CurrentLevelMode == "puzzle" ? 0 : share * kNewPlayerChipsPerSecond * seconds;
                // With a goal of 40 the chips must reach 50. A share of 0.2 over 180 s at one chip
                // a second brings 36 from the refill, so 15 on the average first board gives 51
                // and passes, while 13 gives 49 and fails.
                EXPECT_GE(dealt + refilled, goal * kRoomToSpare)
                    << dealt << " on the first board and " << refilled << " from the refill in " << seconds << " s";
                ++tasks;
            }
        }
    }
    EXPECT_GE(tasks, 8);
}

}  // namespace
