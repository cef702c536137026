// Every text the demo draws over a window, plate or button is legible: a
// contrast of at least 4.5:1 between its ink and the picture under it, as
// drawn on the recording HGE from the generated art. The front end's
// windows (with the name window's "taken" warning), the map with its shop,
// help and view, and the windows of a level of every mode: its start,
// tips, menu, help, results and failure.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/tern_gui_edit.h"
#include "engine/tern_gui_element.h"
#include "engine/tern_input.h"
#include "game/app/frame_dispatch.h"
#include "game/interface/task_panel.h"
#include "game/interface/timer_panel.h"
#include "game/level/a1_level.h"
#include "game/profiles/new_player.h"
#include "game/shell/hit_shapes.h"
#include "game/profiles/profile_list.h"
#include "game/screens/a10_exit.h"
#include "game/screens/a11_confirm.h"
#include "game/screens/a12_credits.h"
#include "game/screens/a18_extra.h"
#include "game/screens/a19_hero_gallery.h"
#include "game/screens/a23_comics.h"
#include "game/screens/a25_treasures.h"
#include "game/screens/a26_castle.h"
#include "game/profiles/game_scripts.h"
#include "game/screens/a14_abort_game.h"
#include "game/screens/a16_player_name.h"
#include "game/screens/a17_delete_player.h"
#include "game/screens/a20_difficulty.h"
#include "game/screens/a2_main_menu.h"
#include "game/screens/a31_view.h"
#include "game/screens/a35_level_start.h"
#include "game/screens/a36_level_failed.h"
#include "game/screens/a3_map.h"
#include "game/screens/a3_shop.h"
#include "game/screens/dialog_frame.h"
#include "game/screens/a43_map_help.h"
#include "game/screens/a5_options.h"
#include "game/screens/a7_level_results.h"
#include "game/screens/a8_tips.h"
#include "game/screens/a9_players.h"
#include "game/minigames/hidden_object_game.h"
#include "game/shell/screen_table.h"
#include "game/shell/transitions.h"
#include "game/shell/window_state.h"
#include "tests/game/demo_contrast.h"
#include "tests/game/demo_game_fixture.h"

using namespace game;
using namespace tern_engine;

namespace {

const double kLegible = 4.5;

class DemoContrastTest : public testing_support::DemoGameTest {
protected:
    void SetUp() override {
        // Fonts are kept by name: those of an earlier test name its textures.
        ResetFontsForTests();
        DemoGameTest::SetUp();
        meter_.LoadFonts(fake);
        // A player of the list, and the new one the name window names.
        ProfileList = ProfileListRecord();
        ProfileList.is_live[0] = ProfileList.is_live[1] = true;
        ProfileList.name[0] = "Ann";
        ProfileList.name[1] = kTemporaryPlayerName;
        ProfileList.active_num = 0;
        fake->SetMousePos(1020, 380);  // over no button
    }
    void TearDown() override {
        ResetScreens();
        LevelScreenLive = LevelInPlay = false;
        ProfileList = ProfileListRecord();
        DemoGameTest::TearDown();
        ResetFontsForTests();
    }

    // Frames until done; a tip window that opens meanwhile is measured and
    // clicked away, as a player reads it.
    template <typename Done>
    bool FramesUntil(Done done, int most = 600) {
        for (int i = 0; i < most; ++i) {
            if (done()) return true;
            Frame();
            if (A8_IsOpen()) {
                Frames(30);
                ExpectLegible(where_ + ": a tip");
                ++tips_;
                Click();
            }
        }
        return done();
    }

    // Every text of the frame last drawn reads at kLegible or better and
    // lies whole on the 1024 x 768 picture; the number of texts measured.
    int ExpectLegible(const std::string& where, bool whole_on_screen = true) {
        const std::vector<testing_support::TextRun> runs = meter_.Measure();
        for (const testing_support::TextRun& run : runs) {
            // A text wholly off the screen is not shown (a panel waiting to
            // slide in); one the screen shows a part of must show whole.
            const bool shown = run.right > 0 && run.bottom > 0 && run.x < 1024 && run.y < 768;
            const bool inside = !whole_on_screen || !shown ||
                                (run.x >= -0.5f && run.y >= -0.5f && run.right <= 1024.5f && run.bottom <= 768.5f);
            if (run.worst >= kLegible && inside) continue;
            if (!reported_.insert(where + "|" + run.words).second) continue;
            if (!inside) {
                ADD_FAILURE() << where << ": \"" << run.words << "\" at (" << run.x << "," << run.y << ")-("
                              << run.right << "," << run.bottom << ") reaches past the screen";
            }
            if (run.worst >= kLegible) continue;
            ADD_FAILURE() << where << ": \"" << run.words << "\" at (" << run.x << "," << run.y << ") in "
                          << run.ink << " on " << run.ground << " reads at " << run.worst << ":1";
        }
        return static_cast<int>(runs.size());
    }
    // A scene whose first picture is a sky (a gradient from top to foot: its
    // lower rows each one colour across) has its ground drawn down to the foot
    // of the screen over it: where the ground ends early the sky shows as a
    // flat band cut by a straight line.
    void ExpectTheGroundReachesTheFoot(const std::string& where) {
        const std::vector<hgeQuad>& quads = fake->quads;
        auto full_screen = [](const hgeQuad& q) {
            return std::min(q.v[0].x, q.v[2].x) <= 1 && std::max(q.v[0].x, q.v[2].x) >= 1023 &&
                   std::min(q.v[0].y, q.v[2].y) <= 1 && std::max(q.v[0].y, q.v[2].y) >= 767;
        };
        auto back = std::find_if(quads.begin(), quads.end(), full_screen);
        if (back == quads.end()) return;  // layers all the way down, no sky behind them
        const int w = fake->Texture_GetWidth(back->tex, false), h = fake->Texture_GetHeight(back->tex, false);
        const uint32_t* pixels = fake->Texture_Lock(back->tex, true, 0, 0, 0, 0);
        ASSERT_TRUE(pixels && w > 0 && h > 0) << where;
        // A painting with its own ground varies along its lower rows.
        for (int y = h / 2; y < h; ++y) {
            int least = 255, most = 0;
            for (int x = 0; x < w; ++x) {
                const int g = (pixels[static_cast<size_t>(y) * w + x] >> 8) & 255;
                least = std::min(least, g), most = std::max(most, g);
            }
            if (most - least > 8) return;
        }
        const size_t first = static_cast<size_t>(back - quads.begin()) + 1;
        for (float y : {750.0f, 760.0f, 767.0f}) {
            for (float x = 8; x < 1024; x += 32) {
                EXPECT_GT(meter_.CoverAt(first, x, y), 0.9) << where << ": the sky shows at (" << x << "," << y << ")";
            }
        }
    }
    // Each of these texts is drawn in the frame last drawn, with nothing
    // drawn over it.
    void ExpectShown(const std::string& where, const std::vector<std::string>& texts) {
        const std::vector<testing_support::TextRun> runs = meter_.Measure();
        for (const std::string& text : texts) {
            std::string words;
            for (char c : text) {
                if (c != ' ') words += c;
            }
            auto run = std::find_if(runs.begin(), runs.end(), [&](const testing_support::TextRun& r) {
                return r.words.find(words) != std::string::npos;
            });
            if (run == runs.end()) {
                ADD_FAILURE() << where << ": \"" << text << "\" is not drawn";
            } else {
                EXPECT_LT(run->covered, 0.5) << where << ": \"" << text << "\" is drawn over";
            }
        }
    }
    // The words of the level's tasks, as their plates show them.
    static std::vector<std::string> TaskWords() {
        std::vector<std::string> words;
        for (int s = 0; s < kTaskSlots; ++s) {
            if (TaskPanel.active[s] && !TaskPanel.slots[s].description.empty()) words.push_back(TaskPanel.slots[s].description);
        }
        return words;
    }
    // Rests the mouse on the middle of each of the named hit shapes of the
    // group (those it has) long enough for its hover hint or label to come
    // up, and reads what is drawn then.
    void HoverShapes(const std::string& where, const std::string& group, const std::vector<std::string>& shapes) {
        for (const std::string& shape : shapes) {
            float x = 0, y = 0;
            if (!ShapeMiddle(group, shape, &x, &y)) continue;
            fake->SetMousePos(x, y);
            Frames(40);
            ExpectLegible(where + ", " + shape + " hovered");
            ++hovers_;
            fake->SetMousePos(1020, 380);
            Frames(12);
        }
    }
    // The middle of the first circle or rectangle of a hit shape, where the
    // screen has it.
    static bool ShapeMiddle(const std::string& group, const std::string& shape, float* x, float* y) {
        Lua::StackValue s = IntersectScript.GetGlobal(group)[shape];
        if (!s.IsTable()) return false;
        if (s["circ"].IsTable() && s["circ"][1].IsTable()) {
            *x = s["circ"][1][1].ToFloat(), *y = s["circ"][1][2].ToFloat();
            return true;
        }
        if (s["rect"].IsTable() && s["rect"][1].IsTable()) {
            Lua::StackValue r = s["rect"][1];
            *x = r[1].ToFloat() + r[3].ToFloat() / 2, *y = r[2].ToFloat() + r[4].ToFloat() / 2;
            return true;
        }
        return false;
    }

    testing_support::ContrastMeter meter_;
    std::set<std::string> reported_;
    std::string where_;
    int tips_ = 0;
    int hovers_ = 0;
};

TEST_F(DemoContrastTest, TheFrontEndsWindowsReadClearly) {
    struct Window {
        const char* name;
        Screen screen;
        std::function<void()> open;
    };
    const std::vector<Window> windows = {
        {"the main menu", Screen::kMainMenu, [] { A2_Open(false); }},
        {"the players", Screen::kPlayers, [] { A9_Open(0); }},
        {"the name window", Screen::kPlayerName, [] { A16_Open(0); }},
        {"the rename window", Screen::kPlayerName, [] { A16_Open(1); }},
        {"the options", Screen::kOptions, [] { A5_Open(); }},
        {"the exit question", Screen::kExit, [] { A10_Open(); }},
        {"the delete question", Screen::kDeletePlayer, [] { A17_Open(); }},
        {"the play style", Screen::kDifficulty, [] { A20_Open(); }},
        {"the abort question", Screen::kAbortGame, [] { A14_Open(); }},
        {"the map", Screen::kMap, [] { A3_Open(); }},
        {"the shop", Screen::kMap, [] { A3_Open(); A3_OpenShop(); }},
        {"the map's help", Screen::kMapHelp, [] { A43_Open(nullptr); }},
        {"the view", Screen::kView, [] { A31_Open(0, 0); }},
    };
    int texts = 0;
    for (const Window& w : windows) {
        SCOPED_TRACE(w.name);
        w.open();
        Frames(80);
        EXPECT_TRUE(IsScreenActive(w.screen)) << w.name;
        // The shop opened here has no building (the map's city is not
        // loaded): its buttons stand at the corner of no building.
        texts += ExpectLegible(w.name, std::string(w.name) != "the shop");
        ResetScreens();
        ModalState = 0;
        ResetTransition();
    }
    for (int mode = 0; mode < 10; ++mode) {
        A11_Open(mode, 0);
        Frames(80);
        if (!IsScreenActive(Screen::kConfirm)) continue;
        texts += ExpectLegible("the question of mode " + std::to_string(mode));
        ScreenOff(Screen::kConfirm);
        ModalState = 0;
    }
    EXPECT_GT(texts, 40);
}

TEST_F(DemoContrastTest, TheNameWindowsWarningReadsClearly) {
    A16_Open(0);
    Frames(40);
    ASSERT_TRUE(A16NameField());
    A16NameField()->SetText("Ann");
    A16_Finish(false);
    Frames(40);
    ASSERT_TRUE(A16WrongText() && A16WrongText()->IsVisible());
    bool warned = false;
    for (const testing_support::TextRun& run : meter_.Measure()) warned = warned || run.words.find("taken") != std::string::npos;
    EXPECT_TRUE(warned) << "the warning is drawn";
    ExpectLegible("the name window's warning");
}

}  // namespace

// A level of each mode of the demo, from its start window through a tip,
// the in-game menu and the game help to its results (or, when it is lost,
// its failed window).
TEST_F(DemoContrastTest, TheLevelWindowsOfEveryModeReadClearly) {
    std::set<std::string> modes_seen;
    for (const std::string& name : DemoLevels()) {
        ChooseByName(name, false);
        const std::string mode = CurrentLevelMode;
        if (!IsBoardMode(mode) || modes_seen.count(mode)) continue;
        if (!PlacePlayer(name)) continue;
        modes_seen.insert(mode);
        for (bool win : {true, false}) {
            const std::string where = where_ = name + " (" + mode + (win ? ", won" : ", lost") + ")";
            SCOPED_TRACE(where);
            CurrentProfile = PlayerProfile();
            ASSERT_TRUE(PlacePlayer(name));
            CurrentProfile.is_time = true;
            CurrentProfile.is_show_tips = true;
            CurrentProfile.is_tip.fill(true);
            CastleFlag = false;
            A1_Open();
            LevelScreenLive = true;
            BeginLevelInterface();
            ASSERT_TRUE(FramesUntil([] { return IsScreenActive(Screen::kLevelStart) && A35PromptShown(); })) << where;
            Frames(20);
            ExpectLegible(where + ": the start window");
            Click();
            ASSERT_TRUE(FramesUntil([] { return LevelInPlay && !A8_IsOpen(); })) << where;
            TimerPanel.StartClock();
            Frames(20);
            ExpectLegible(where + ": the panels");
            if (win) {
                // Each hover hint of the panels: the clock, the score, the
                // tasks and the heroes.
                HoverShapes(where, "g_int", {"timer", "score", "task_slot_1", "task_slot_2", "task_slot_3",
                                             "task_slot_4", "hero_slot_1", "hero_slot_2", "hero_slot_3"});
                for (Screen window : {Screen::kInGameMenu, Screen::kGameHelp}) {
                    OpenScreen(window);
                    Frames(40);
                    ExpectLegible(where + ": window " + ScreenName(window));
                    fake->SetKeyDown(HGEK_ESCAPE, true);
                    Frame();
                    fake->SetKeyDown(HGEK_ESCAPE, false);
                    FramesUntil([window] { return !IsScreenActive(window); }, 100);
                }
                for (int s = 0; s < kTaskSlots; ++s) {
                    if (!TaskPanel.active[s]) continue;
                    TaskPanel.slots[s].current = TaskPanel.slots[s].target;
                    TaskPanel.slots[s].MarkDone();
                }
                // The tasks finished: their completed look in, the prizes
                // paid, and each task's words still shown on its plate.
                Frames(90);
                ExpectLegible(where + ": the finished tasks");
                ExpectShown(where + ": the finished tasks", TaskWords());
                if (mode == "bonus") TimerPanel.time_left = 0, TimerPanel.clock_running = true;
                if (FramesUntil([] { return IsScreenActive(Screen::kLevelResults) && A7Counting() && !A7Appearing(); }, 1500)) {
                    Frames(5);
                    ExpectLegible(where + ": the results, counting");
                }
                if (FramesUntil([] { return IsScreenActive(Screen::kLevelResults) && !A7Counting(); }, 1500)) {
                    Frames(10);
                    ExpectLegible(where + ": the results");
                }
            } else if (mode != "bonus") {
                if (mode == "puzzle") {
                    TimerPanel.puzzle_turns_left = 0;
                    TimerPanel.UsePuzzleTurn();
                } else {
                    TimerPanel.time_left = 0;
                    TimerPanel.clock_running = true;
                }
                EXPECT_TRUE(FramesUntil([] { return IsScreenActive(Screen::kLevelFailed) && !A36Appearing(); }, 800)) << where;
                Frames(10);
                ExpectLegible(where + ": the failed window");
            }
            A1_Close();
            ResetScreens();
            ResetTransition();
            ModalState = 0;
            LevelScreenLive = LevelInPlay = false;
        }
    }
    EXPECT_EQ(modes_seen, (std::set<std::string>{"bonus", "crash", "normal", "puzzle"}));
    EXPECT_GT(tips_, 0) << "the levels' tips are read too";
    EXPECT_GT(hovers_, 20) << "the panels' hover hints are read too";
}

// The screens beyond the windows: the trophies, the hero gallery, hero mode
// and its castle, the credits while their lines stand, the comic's
// captions, the map with its plaques, and the hidden-object level; on each,
// every button also while the pointer rests over it.
TEST_F(DemoContrastTest, TheScreensAndTheirHoveredButtonsReadClearly) {
    struct Shown {
        const char* name;
        std::function<void()> open;
        int rest_frames;
    };
    const std::vector<Shown> screens = {
        {"the trophies", [] { A25_Open(0); }, 200},
        {"the hero gallery", [] { A19_Open(); }, 80},
        {"hero mode", [] { A18_Open(1); }, 120},
        {"hero mode's castle", [] { A18_Open(1); A18_OnView(nullptr); }, 120},
        {"hero mode, its castle complete",
         [] {
             CurrentProfile.castle_upgrade = CastleUpgradeSlots();
             A18_Open(1);
         },
         120},
        {"the credits", [] { A5_Open(); A12_Open(); }, 100},
        {"the comic", [] { A23_Open("intro"); }, 60},
        {"the comic's storm", [] { A23_Open("intro"); }, 160},
        {"the comic's heroes", [] { A23_Open("intro"); }, 350},
        {"the map", [] { A3_Open(); }, 80},
        {"the hidden-object level",
         [this] {
             CurrentProfile = PlayerProfile();
             ASSERT_TRUE(PlacePlayer("level_med_1"));
             CurrentProfile.is_time = true;
             A1_Open();
             LevelScreenLive = true;
             BeginLevelInterface();
             if (FramesUntil([] { return IsScreenActive(Screen::kLevelStart) && A35PromptShown(); }, 400)) {
                 Frames(20);
                 ExpectLegible("the hidden-object level: the start window");
                 Click();
             }
             FramesUntil([] { return LevelInPlay && !A8_IsOpen(); }, 400);
         },
         80},
    };
    // As the game's start reads it.
    CastleMaxUpgrades = GameScript.GetGlobal("a26_castle")["max_upgrades"].ToInt();
    ASSERT_GT(CastleUpgradeSlots(), 0);
    std::map<std::string, Gui::Element*> stepped;
    Gui::Element::SetMouseStepWatcher([&stepped](Gui::Element* e) { stepped[e->GetName()] = e; });
    ASSERT_EQ(Lua::GetEngineState()->DoString(
                  "for k, d in pairs(GUI) do if type(d) == 'table' and (d.name or '') == '' then d.name = k end end"),
              0);
    int texts = 0;
    for (const Shown& s : screens) {
        SCOPED_TRACE(s.name);
        where_ = s.name;
        fake->SetMousePos(1020, 380);
        s.open();
        Frames(s.rest_frames);
        texts += ExpectLegible(s.name);
        // Each button the screen offers, hovered: its place is read anew for
        // every hover, as a hover may move the others.
        stepped.clear();
        Frame();
        std::vector<std::string> names;
        for (const auto& e : stepped) names.push_back(e.first);
        for (const std::string& name : names) {
            stepped.clear();
            Frame();
            if (!stepped.count(name)) continue;
            const NodeTransform& at = stepped[name]->GetWorld();
            fake->SetMousePos(at.x, at.y);
            Frames(15);
            ExpectLegible(std::string(s.name) + ", " + name + " hovered");
            fake->SetMousePos(1020, 380);
            Frames(15);
        }
        if (LevelScreenLive) A1_Close();
        if (IsScreenActive(Screen::kComics)) A23_Close();
        ResetScreens();
        ResetTransition();
        ModalState = 0;
        HeroModeCovered = false;
        LevelScreenLive = LevelInPlay = false;
        CurrentProfile = PlayerProfile();
    }
    Gui::Element::SetMouseStepWatcher(nullptr);
    CastleMaxUpgrades = 0;
    EXPECT_GT(texts, 20);
}

// A castle trial: its panels with their laurels, and every hover hint of
// its clock, laurels, tasks and heroes.
TEST_F(DemoContrastTest, TheCastleTrialAndItsHoverHintsReadClearly) {
    const std::set<std::string> castles = CastleLevels();
    ASSERT_FALSE(castles.empty());
    for (const std::string& name : castles) {
        const std::string where = where_ = name + " (the castle)";
        SCOPED_TRACE(where);
        CurrentProfile = PlayerProfile();
        CurrentProfile.is_time = true;
        CastleFlag = true;
        CastleLevelName = name;
        A1_Open();
        LevelScreenLive = true;
        BeginLevelInterface();
        ASSERT_TRUE(FramesUntil([] { return LevelInPlay && !A8_IsOpen(); })) << where;
        TimerPanel.StartClock();
        Frames(20);
        ExpectLegible(where + ": the panels");
        HoverShapes(where, "g_int", {"timer", "score", "task_slot_1", "task_slot_2", "task_slot_3", "task_slot_4",
                                     "hero_slot_1", "hero_slot_2", "hero_slot_3"});
        A1_Close();
        ResetScreens();
        ResetTransition();
        ModalState = 0;
        LevelScreenLive = LevelInPlay = false;
        CastleFlag = false;
    }
    EXPECT_GT(hovers_, 6);
}

// Every hidden-object level in the states its words take: the hover labels
// of its hint and of its item slots (at the foot and the right edge of the
// screen), the medal that waits, and the words that wait for the click
// after it.
TEST_F(DemoContrastTest, TheHiddenObjectLevelsReadClearlyInEveryState) {
    int levels = 0;
    for (const std::string& name : DemoLevels()) {
        ChooseByName(name, false);
        if (CurrentLevelMode != "med") continue;
        CurrentProfile = PlayerProfile();
        if (!PlacePlayer(name)) continue;
        const std::string where = where_ = name;
        SCOPED_TRACE(where);
        CurrentProfile.play_lap = 1;  // past the first lap: no lesson in the way
        CurrentProfile.is_show_tips = false;  // nor a tip over the labels
        CurrentProfile.is_time = true;
        A1_Open();
        LevelScreenLive = true;
        BeginLevelInterface();
        if (FramesUntil([] { return IsScreenActive(Screen::kLevelStart) && A35PromptShown(); }, 400)) Click();
        ASSERT_TRUE(FramesUntil([] { return LevelInPlay && !A8_IsOpen(); }, 600)) << where;
        Frames(60);
        ExpectLegible(where + ": the scene");
        HoverShapes(where, "w_common", {"help", "int_slot_1", "int_slot_5"});
        // The panel slides away (as under the in-game menu and at the end):
        // the scene's ground reaches the foot of the screen under it.
        HiddenObjectGame.HideMenu();
        Frames(40);
        ExpectTheGroundReachesTheFoot(where + ", the panel slid away");
        HiddenObjectGame.ShowMenu();
        Frames(40);
        if (CurrentProfile.chapter != kLastChapter) {
            HiddenObjectGame.ShowMedalPlace();
            Frames(40);
            ExpectLegible(where + ": the medal waits");
            HiddenObjectGame.TakeMedal();
            ASSERT_TRUE(FramesUntil([] { return HiddenObjectGame.continue_shown; }, 200)) << where;
            Frames(30);
            EXPECT_GT(ExpectLegible(where + ": the medal's words"), 0);
        }
        ++levels;
        A1_Close();
        ResetScreens();
        ResetTransition();
        ModalState = 0;
        LevelScreenLive = LevelInPlay = false;
    }
    EXPECT_GE(levels, 8);
    EXPECT_GE(hovers_, 3 * levels);
}

// The map's building names as the pointer rests on each building, and the
// note that says the game waits while its window has lost the focus.
TEST_F(DemoContrastTest, TheBuildingNamesAndThePausedNoteReadClearly) {
    where_ = "the map";
    A3_Open();
    Frames(80);
    std::vector<std::string> buildings;
    for (const std::string& shape : IntersectScript.GetGlobal("map").Keys()) {
        if (shape.size() > 2 && shape.compare(shape.size() - 2, 2, "_u") == 0) buildings.push_back(shape);
    }
    ASSERT_GT(buildings.size(), 20u);
    std::sort(buildings.begin(), buildings.end());
    HoverShapes("the map", "map", buildings);
    EXPECT_GE(hovers_, 20);
    AppInactive = true;
    Frames(5);
    EXPECT_GT(ExpectLegible("the map, the window in the background"), 2);
    AppInactive = false;
    Frame();
}
