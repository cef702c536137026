// What the shipped demo tells the player, held against what the game then
// does: a reel's note that speaks of a glow shows one on what its arrow
// points at; every hero's words say how he is set off and what he strikes,
// as his firing and his launch do; a tip or help page that belongs to a
// level speaks only of what that level's board and panel hold; and the
// first chapter, played through, interrupts the player with a tip at most
// once in thirty seconds of play.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/tern_fx_modules.h"
#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_ps_manager.h"
#include "engine/tern_resource_manager.h"
#include "engine/tern_scene_registry.h"
#include "engine/tern_texture.h"
#include "game/interface/hero_panel.h"
#include "game/interface/level_interface.h"
#include "game/interface/level_stats.h"
#include "game/interface/task_panel.h"
#include "game/interface/timer_panel.h"
#include "game/interface/tip_queue.h"
#include "game/level/a1_level.h"
#include "game/level/board.h"
#include "game/level/level_flow.h"
#include "game/profiles/game_scripts.h"
#include "game/profiles/player_profile.h"
#include "game/shell/cover_node.h"
#include "game/shell/hit_shapes.h"
#include "tests/game/demo_game_fixture.h"
#include "tests/support/engine_fixture.h"

using namespace game;
using namespace tern_engine;

namespace {

const char* const kHeroes[] = {"zeus", "perseus", "apollo", "poseidon", "heracles", "boreas", "artemis", "athena"};

// The words of a text, lower case, without punctuation.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words(1);
    for (char c : text) {
        if (std::isalpha(static_cast<unsigned char>(c))) {
            words.back() += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else if (c != '\'' && !words.back().empty()) {
            words.emplace_back();
        }
    }
    if (words.back().empty()) words.pop_back();
    return words;
}

// Whether a word of the text begins with the stem ("lock" finds "locked",
// not "block").
bool Speaks(const std::string& text, const std::string& stem) {
    for (const std::string& w : Words(text)) {
        if (w.compare(0, stem.size(), stem) == 0) return true;
    }
    return false;
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// What a level's board holds when it starts or brings in with its refill,
// and who stands in its panel.
struct LevelShows {
    std::string mode;
    std::set<std::string> heroes;
    std::map<std::string, int> things;
};

class DemoWordsTest : public testing_support::DemoGameTest {
protected:
    void SetUp() override {
        DemoGameTest::SetUp();
        kept_tip_window_ = TipWindow;
    }
    void TearDown() override {
        TipWindow = kept_tip_window_;
        TipQueue = TipQueueModule();
        DemoGameTest::TearDown();
    }

    static Lua::StackValue Nodes() { return Lua::GetEngineState()->GetGlobal("NODES"); }

    // Every word a node's descriptor writes, its children's included.
    static std::string TextOf(const Lua::StackValue& node) {
        if (!node.IsTable()) return "";
        std::string out = node["text"].Type() == 4 ? node["text"].ToString() + " " : "";
        Lua::StackValue children = node["children"];
        for (int i = 1; children.IsTable() && i <= children.Length(); ++i) out += TextOf(children[i]);
        return out;
    }

    // The quads a node draws once its effects are under way, over a second
    // and a half (a pulse is caught at its brightest too).
    std::vector<hgeQuad> DrawnQuads(const std::string& name, float x, float y) {
        NodePtr node = NodeFactory::Instance().CreateNode(name);
        EXPECT_TRUE(node) << name;
        std::vector<hgeQuad> quads;
        if (!node) return quads;
        node->SetPosition(x, y, true);
        fake->frame_delta = 0.05f;
        for (int i = 0; i < 30; ++i) {
            fake->StepFrame();
            fake->Gfx_BeginScene(0);
            UpdateAndRenderNode(node);
            for (const hgeQuad& q : fake->quads) {
                bool seen = false;
                for (const hgeVertex& v : q.v) seen = seen || (v.col >> 24) != 0;
                if (seen) quads.push_back(q);
            }
        }
        return quads;
    }

    // Chooses the level as the castle does, by its name, and opens its
    // board; the player's own record stays.
    LevelShows OpenLevel(const std::string& name) {
        const PlayerProfile kept = CurrentProfile;
        CastleFlag = true;
        CastleLevelName = name;
        ChooseLevel();
        CastleFlag = name.find("castle") != std::string::npos;
        CurrentProfile = kept;
        LevelShows shows;
        shows.mode = CurrentLevelMode;
        Lua::StackValue heroes = GameScript.GetGlobal("levels_hero")[name];
        for (int i = 1; i <= 3 && heroes.IsTable(); ++i) {
            const std::string hero = heroes["hero_" + std::to_string(i)].ToString();
            if (!hero.empty()) shows.heroes.insert(hero);
        }
        if (!IsBoardMode(CurrentLevelMode)) return shows;
        Board.Open();
        namespace K = ElementKind;
        for (int i = 0; i < kBoardCells; ++i) {
            const FieldCell& c = Board.cells[i];
            const FieldElement& e = Board.elements[i];
            if (!c.exists) continue;
            auto& t = shows.things;
            t["tile"] += c.tile_layers > 0;
            t["monolith"] += c.monolith_level >= 0;
            t["lock"] += c.lock_level > 0;
            if (!c.has_element) continue;
            t["feather"] += e.feather;
            t["gem"] += e.kind == K::kGem;
            t["stone"] += e.kind == K::kStone;
            t["chest"] += e.kind == K::kChest;
            t["trigger"] += e.kind == K::kTrigger;
            t["portal"] += e.kind == K::kClosedPortal || e.kind == K::kPortalExit;
            t["coin"] += e.kind == K::kCoin || e.kind == K::kCoinBundle;
            t["bomb"] += e.kind == K::kBomb || e.kind == K::kMegabomb;
            t["lightning"] += e.kind >= K::kBonusFirst && e.kind <= K::kBonusLast;
            t["magnet"] += e.kind == K::kMagnet;
            t["key"] += e.kind == K::kKey;
            t["door"] += e.kind == K::kDoor;
        }
        Board.ClearPools();
        // What the refill's odds bring in.
        const std::map<std::string, std::string> ladders = {
            {"moneta", "coin"},       {"moneta_svyazka", "coin"}, {"bomba", "bomb"},       {"mega_bomba", "bomb"},
            {"kamen", "stone"},       {"sunduk", "chest"},        {"pero", "feather"},     {"bon_magnit", "magnet"},
            {"bon_u_r_d_l", "lightning"}, {"bon_u_d", "lightning"}, {"bon_d_r_u_l", "lightning"},
            {"bon_krest", "lightning"}, {"bon_vse", "lightning"}, {"bon_global", "lightning"}};
        Lua::StackValue odds = GameScript.GetGlobal("levels_ver")[name];
        for (const auto& [ladder, thing] : ladders) {
            if (odds.IsTable() && odds[ladder].IsTable()) ++shows.things[thing];
        }
        return shows;
    }

    // The words of a text that name what a board may hold, each checked
    // against the level; a hero named must stand in its panel.
    static void ExpectWordsFit(const std::string& what, const std::string& text, const LevelShows& shows) {
        static const char* const kThings[] = {"tile", "monolith", "lock", "feather", "gem", "stone", "chest",
                                              "trigger", "portal", "coin", "bomb", "lightning", "magnet", "key",
                                              "door"};
        for (const char* thing : kThings) {
            if (!Speaks(text, thing)) continue;
            auto held = shows.things.find(thing);
            EXPECT_TRUE(held != shows.things.end() && held->second > 0)
                << what << " speaks of " << thing << "s, which its level does not show: \"" << text << "\"";
        }
        for (const char* hero : kHeroes) {
            if (!Speaks(text, hero)) continue;
            EXPECT_TRUE(shows.heroes.count(hero)) << what << " names " << hero << ", who is not on its level";
        }
    }

    bool IsDemoLevel(const std::string& name) const { return GameScript.GetGlobal("levels_mode")[name].IsTable(); }

    TipWindowLink kept_tip_window_;
};

TEST_F(DemoWordsTest, AReelNoteThatSpeaksOfAGlowShowsItOnWhatItLetsTheClickThrough) {
    Lua::State* engine = Lua::GetEngineState();
    for (const std::string& name : engine->GetGlobal("TEXTURES").Keys()) {
        LoadResourceGroup(engine->GetGlobal("TEXTURES")[name]["group"].ToString());
    }
    // The glow the map's reminder draws on a slot and on the play button.
    Lua::StackValue map = GameScript.GetGlobal("a3_map");
    auto place_of = [&](const std::string& allowed, float* x, float* y, std::string* glow) {
        if (allowed.rfind("slot_", 0) == 0) {
            Lua::StackValue slot = map["buy_slot_pos"][std::stoi(allowed.substr(5))];
            *x = map["buy_show_pos"][1].ToFloat() + slot[1].ToFloat();
            *y = map["buy_show_pos"][2].ToFloat() + slot[2].ToFloat();
            *glow = "a3_reminder_slot";
            return true;
        }
        if (allowed == "play") {
            Lua::StackValue circle = IntersectScript.GetGlobal("a3_map")["button_play"]["circ"][1];
            *x = circle[1].ToFloat(), *y = circle[2].ToFloat();
            *glow = "a3_reminder_play";
            return true;
        }
        return false;
    };
    int glowing_notes = 0;
    Lua::StackValue reels = GameScript.GetGlobal("a30_reel");
    for (const std::string& reel : reels.Keys()) {
        Lua::StackValue actions = reels[reel]["actions"];
        std::string allowed;
        for (int i = 1; i <= actions.Length(); ++i) {
            Lua::StackValue a = actions[i];
            const std::string type = a["type"].ToString();
            if (type == "a3_forb") allowed = a["data"].ToString();
            if (type.rfind("win_", 0) != 0) continue;
            const std::string words = TextOf(Nodes()[a["data"].ToString()]);
            SCOPED_TRACE(reel + " action " + std::to_string(i - 1) + ": " + words);
            if (!Speaks(words, "glow")) continue;
            ++glowing_notes;
            float x = 0, y = 0;
            std::string glow;
            ASSERT_TRUE(place_of(allowed, &x, &y, &glow)) << "the note lets \"" << allowed << "\" through";
            // The reminder's own picture, wherever it lies.
            std::set<HTEXTURE> glow_textures;
            for (const hgeQuad& q : DrawnQuads(glow, x, y)) glow_textures.insert(q.tex);
            ASSERT_FALSE(glow_textures.empty());
            std::vector<hgeQuad> shown = DrawnQuads(a["arrow_name"].ToString(), a["arrow_pos"][1].ToFloat(),
                                                    a["arrow_pos"][2].ToFloat());
            const std::vector<hgeQuad> note = DrawnQuads(a["data"].ToString(), a["pos"][1].ToFloat(),
                                                         a["pos"][2].ToFloat());
            shown.insert(shown.end(), note.begin(), note.end());
            bool glows = false;
            for (const hgeQuad& q : shown) {
                if (!glow_textures.count(q.tex)) continue;
                const float cx = (q.v[0].x + q.v[2].x) / 2, cy = (q.v[0].y + q.v[2].y) / 2;
                glows = glows || (std::fabs(cx - x) < 6 && std::fabs(cy - y) < 6);
            }
            EXPECT_TRUE(glows) << "nothing glows at (" << x << "," << y << ")";
        }
    }
    EXPECT_GE(glowing_notes, 1);
    // The tips window draws no glow of its own: no tip speaks of one.
    Lua::StackValue tips = GameScript.GetGlobal("tips_texts");
    for (const std::string& tip : tips.Keys()) {
        const std::string words = tips[tip].ToString();
        EXPECT_FALSE(Speaks(words, "glow") || Speaks(words, "glint")) << tip << ": " << words;
    }
}

TEST_F(DemoWordsTest, EveryHerosWordsSayHowHeIsSetOffAndWhatHeStrikes) {
    // What each launch works on (the board's hero powers), and what the
    // heroes panel wants on the board before it lets a hero act.
    struct Case {
        const char* hero;
        const char* strikes;
        std::vector<const char*> needs;
    };
    const Case cases[] = {
        {"zeus", "swap", {}},          {"perseus", "cell", {}},           {"apollo", "task", {}},
        {"poseidon", "stone", {"stone"}}, {"heracles", "monolith", {"monolith", "lock"}},
        {"boreas", "colour", {}},      {"artemis", "coin", {}},           {"athena", "bomb", {"stone", "black"}},
    };
    Lua::State* engine = Lua::GetEngineState();
    Lua::StackValue tips = GameScript.GetGlobal("tips_texts");
    std::map<std::string, std::string> help;
    Lua::StackValue tabs = GameScript.GetGlobal("game_help_tabs");
    for (int t = 1; t <= tabs.Length(); ++t) {
        for (int p = 1; p <= tabs[t].Length(); ++p) help[tabs[t][p][1].ToString()] = tabs[t][p][4].ToString();
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hero);
        Lua::StackValue words = GameScript.GetGlobal("hero_words")[c.hero];
        ASSERT_TRUE(words.IsTable());
        const std::string power = words["power"].ToString(), use = words["use"].ToString();
        const bool aims = GameScript.GetGlobal("g_heroes")[c.hero]["is_ready"].ToBool();
        // A hero who aims waits for a click on the board after the one on
        // his portrait; any other acts at that click.
        EXPECT_EQ(Contains(use, "then click"), aims) << use;
        EXPECT_EQ(Contains(use, "at once"), !aims) << use;
        EXPECT_TRUE(Speaks(power, c.strikes)) << power;
        for (const char* need : c.needs) EXPECT_TRUE(Speaks(use, need)) << use;
        // Every screen that tells of the hero says it in these words.
        std::string key = c.hero;
        std::transform(key.begin(), key.end(), key.begin(), ::toupper);
        if (key != "ZEUS") {
            EXPECT_TRUE(Contains(tips["TIP_G_" + key + "_RANK1"].ToString(), use));
            EXPECT_TRUE(Contains(tips["TIP_G_" + key + "_INFO"].ToString(), power));
        }
        EXPECT_TRUE(Contains(help["hero_" + std::string(c.hero)], use));
        EXPECT_TRUE(Contains(TextOf(Nodes()["nt_a19_hero_text_" + std::string(c.hero) + "_open"]), use));
        Lua::StackValue story = engine->GetGlobal("texts")["a6_heroopen"]["win_text_" + std::string(c.hero)];
        EXPECT_TRUE(Contains(story[1].ToString(), power));
    }
    // The first slot's charge tip comes for whoever stands first on a
    // board: it names each of them who aims, and says that they wait.
    const std::string first = tips["TIP_G_ZEUS_RANK_1"].ToString();
    Lua::StackValue levels = GameScript.GetGlobal("levels_hero");
    std::set<std::string> firsts;
    for (const std::string& level : levels.Keys()) {
        if (IsDemoLevel(level) && levels[level]["hero_1"].Type() == 4) firsts.insert(levels[level]["hero_1"].ToString());
    }
    bool some_aim = false;
    for (const std::string& hero : firsts) {
        if (!GameScript.GetGlobal("g_heroes")[hero]["is_ready"].ToBool()) continue;
        some_aim = true;
        EXPECT_TRUE(Speaks(first, hero)) << first << " does not tell that " << hero << " aims";
    }
    EXPECT_EQ(Contains(first, "then"), some_aim) << first;
}

TEST_F(DemoWordsTest, TipsAndHelpPagesOfALevelSpeakOnlyOfWhatItShows) {
    Lua::StackValue tips = GameScript.GetGlobal("tips_texts");
    std::map<std::string, LevelShows> levels;
    auto shows = [&](const std::string& level) -> const LevelShows& {
        auto it = levels.find(level);
        if (it == levels.end()) it = levels.emplace(level, OpenLevel(level)).first;
        return it->second;
    };
    int checked = 0;
    for (int n = 0; n < kTipCount; ++n) {
        const Tip t = static_cast<Tip>(n);
        const char* level = TipLevelName(t);
        if (!level || !IsDemoLevel(level)) continue;
        ++checked;
        const std::string words = tips[TipName(t)].ToString();
        // A hero's own tip speaks of his power in general: only his name counts.
        bool hero_tip = false;
        for (const char* hero : kHeroes) {
            std::string key = hero;
            std::transform(key.begin(), key.end(), key.begin(), ::toupper);
            hero_tip = hero_tip || Contains(TipName(t), "_" + key + "_");
        }
        if (hero_tip) {
            for (const char* hero : kHeroes) {
                if (Speaks(words, hero)) EXPECT_TRUE(shows(level).heroes.count(hero)) << TipName(t) << " on " << level;
            }
            continue;
        }
        ExpectWordsFit(TipName(t) + " on " + level, words, shows(level));
    }
    EXPECT_GE(checked, 15);
    // A help page is met at the start of a level that shows its subject.
    Lua::StackValue tabs = GameScript.GetGlobal("game_help_tabs");
    for (int t = 1; t <= tabs.Length(); ++t) {
        for (int p = 1; p <= tabs[t].Length(); ++p) {
            Lua::StackValue page = tabs[t][p];
            const std::string name = page[1].ToString(), level = page[5].ToString();
            SCOPED_TRACE(name + " met on " + level);
            if (!IsDemoLevel(level)) {
                ADD_FAILURE() << "no such level";
                continue;
            }
            const LevelShows& s = shows(level);
            if (name.rfind("mode_", 0) == 0) {
                EXPECT_EQ(s.mode, name.substr(5));
            } else if (name.rfind("hero_", 0) == 0) {
                EXPECT_TRUE(s.heroes.count(name.substr(5)));
            } else {
                const std::string words = page[3].ToString() + " " + page[4].ToString();
                ExpectWordsFit(name, words, s);
                int subjects = 0;
                for (const auto& [thing, count] : s.things) subjects += Speaks(words, thing) && count > 0;
                EXPECT_GE(subjects, 1) << "the page names nothing its level shows: " << words;
            }
        }
    }
}

// The first chapter as a player who is quick to find chains meets it: a
// chain every two seconds of play, the heroes charged after eight, the
// first task done by the end, each tip read for two seconds and closed.
// The board is each level's own at its start. Only the level tips count:
// the hidden-object level's first lesson is a row of its own tips, each
// naming the one thing the lesson lets the player do next.
TEST_F(DemoWordsTest, TheFirstChapterInterruptsWithATipAtMostOnceInThirtySecondsOfPlay) {
    TipQueue.LoadSettings();
    CurrentProfile = PlayerProfile();
    CurrentProfile.is_show_tips = true;
    CurrentProfile.is_tip.fill(true);
    Lua::StackValue a8 = GameScript.GetGlobal("a8_tips");
    static Tip shown = Tip::kNone;
    static int open_ms = 0;
    shown = Tip::kNone;
    TipWindow.is_open = [] { return shown != Tip::kNone; };
    TipWindow.is_showing = [](Tip t) { return shown == t; };
    TipWindow.show = [](Tip t) { shown = t, open_ms = 0; };
    TipWindow.show_at = [](Tip t, float, float) { shown = t, open_ms = 0; };
    TipWindow.close = [] { shown = Tip::kNone; };

    Lua::StackValue chapter = GameScript.GetGlobal("levels_levels")["chapter_1"];
    std::vector<std::string> order;
    for (const char* group : kLevelGroups) {
        for (int i = 1; i <= chapter[group].Length(); ++i) order.push_back(chapter[group][i][1].ToString());
    }
    ASSERT_GE(order.size(), 8u);
    const int kFrame = 20;
    int play = 0, tips_seen = 0;
    std::vector<std::pair<int, std::string>> opened;
    for (size_t n = 0; n < order.size(); ++n) {
        const std::string& level = order[n];
        SCOPED_TRACE(level);
        CurrentProfile.chapter = 0;
        CurrentProfile.level_common = static_cast<int>(n);
        const LevelShows shows = OpenLevel(level);
        if (!IsBoardMode(shows.mode)) continue;
        TipQueue.Clear();
        LevelInterface.won = LevelInterface.lost = false;
        LevelInPlay = true;
        LevelStats.field_ready = true;
        LevelStats.chains = 0;
        Lua::StackValue timer = GameScript.GetGlobal("levels_timer")[level];
        const int seconds = timer.IsTable() ? timer["ttime"].ToInt() : 120;
        TimerPanel.level_time = shows.mode == "puzzle" ? 0 : seconds * 1000;
        TimerPanel.time_left = static_cast<float>(TimerPanel.level_time);
        const int length = shows.mode == "puzzle" ? 40000 : std::min(TimerPanel.level_time, 120000);
        Lua::StackValue tasks = GameScript.GetGlobal("levels_task")[level];
        for (int s = 0; s < kTaskSlots; ++s) TaskPanel.active[s] = false;
        TaskPanel.active[0] = true;
        TaskPanel.slots[0].target = tasks.IsTable() && tasks[1].IsTable() && tasks[1]["num"].ToInt() > 0
                                        ? tasks[1]["num"].ToInt() : 20;
        TaskPanel.slots[0].current = 0;
        Lua::StackValue heroes = GameScript.GetGlobal("levels_hero")[level];
        for (int s = 0; s < HeroPanelModule::kSlots; ++s) {
            HeroSlot& slot = HeroPanel.slots[s];
            slot.hero_name = heroes.IsTable() ? heroes["hero_" + std::to_string(s + 1)].ToString() : "";
            slot.built = !slot.hero_name.empty();
            slot.rank = 0;
            slot.armed = slot.firing = false;
        }
        for (int in_level = 0; in_level < length;) {
            fake->frame_delta = kFrame / 1000.0f;
            fake->StepFrame();
            if (shown != Tip::kNone) {
                open_ms += kFrame;
                if (open_ms >= 2000) {
                    if (!a8[TipName(shown)]["is_show_always"].ToBool()) CurrentProfile.is_tip[TipIndex(shown)] = false;
                    shown = Tip::kNone;
                }
                continue;
            }
            TipQueue.Update(TipQueueModule::kLevelContext);
            if (shown != Tip::kNone) {
                opened.emplace_back(play, TipName(shown) + " on " + level);
                ++tips_seen;
                continue;
            }
            // The level stands while a tip waits; in a frame that begins
            // without one it plays, and offers its tips at the end.
            const bool waits = TipQueue.HasPendingFor(TipQueueModule::kLevelContext);
            for (Tip tip : kLevelTips) TipQueue.Add(tip, TipQueueModule::kLevelContext, -1000, -1000);
            if (waits) continue;
            play += kFrame;
            in_level += kFrame;
            if (in_level % 2000 == 0) {
                ++LevelStats.chains;
                TaskPanel.slots[0].current = TaskPanel.slots[0].target * in_level / length;
            }
            TimerPanel.time_left = static_cast<float>(std::max(0, TimerPanel.level_time - in_level));
            if (in_level >= 8000) {
                for (HeroSlot& slot : HeroPanel.slots) slot.rank = slot.built ? 1 : 0;
            }
        }
        Board.ClearPools();
    }
    EXPECT_GE(tips_seen, 8);
    for (size_t i = 1; i < opened.size(); ++i) {
        EXPECT_GE(opened[i].first - opened[i - 1].first, 30000)
            << opened[i].second << " came " << (opened[i].first - opened[i - 1].first) / 1000.0 << " s of play after "
            << opened[i - 1].second;
    }
}

}  // namespace
