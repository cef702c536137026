// Every screen and window of the shipped demo that the player can leave
// shows its way back without hovering: with the mouse at rest away from it,
// the control that leaves is drawn (not faded out), lies whole on the
// screen, and a click anywhere on what it draws leaves the screen. The
// scenery view, whose Back panel is no GUI button, has a test of its own.
// The keys a player expects work on each of them: Escape leaves, Enter
// takes the default button.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/tern_core.h"
#include "engine/tern_gui_checkbox.h"
#include "engine/tern_gui_edit.h"
#include "engine/tern_gui_element.h"
#include "engine/tern_input.h"
#include "engine/tern_lua.h"
#include "game/app/app_callbacks.h"
#include "game/app/frame_dispatch.h"
#include "game/city/save_points.h"
#include "game/interface/task_panel.h"
#include "game/interface/tip_queue.h"
#include "game/interface/timer_panel.h"
#include "game/level/a1_level.h"
#include "game/minigames/picture_game.h"
#include "game/profiles/new_player.h"
#include "game/profiles/profile_list.h"
#include "game/screens/a10_exit.h"
#include "game/screens/a11_confirm.h"
#include "game/screens/a12_credits.h"
#include "game/screens/a14_abort_game.h"
#include "game/screens/a16_player_name.h"
#include "game/screens/a17_delete_player.h"
#include "game/screens/a18_extra.h"
#include "game/screens/a19_hero_gallery.h"
#include "game/screens/a20_difficulty.h"
#include "game/screens/a23_comics.h"
#include "game/screens/a25_treasures.h"
#include "game/screens/a26_castle.h"
#include "game/screens/a2_main_menu.h"
#include "game/screens/a31_view.h"
#include "game/screens/a35_level_start.h"
#include "game/screens/a36_level_failed.h"
#include "game/screens/a37_new_trophy.h"
#include "game/screens/a3_map.h"
#include "game/screens/a3_shop.h"
#include "game/screens/a43_map_help.h"
#include "game/screens/a44_game_help.h"
#include "game/screens/a47_hidden_credits.h"
#include "game/screens/a48_new_player_prompt.h"
#include "game/screens/a49_olive.h"
#include "game/screens/a4_in_game_menu.h"
#include "game/screens/a5_options.h"
#include "game/screens/a6_hero_open.h"
#include "game/screens/a7_level_results.h"
#include "game/screens/a8_tips.h"
#include "game/screens/a9_players.h"
#include "game/screens/dialog_frame.h"
#include "game/shell/screen_table.h"
#include "game/shell/transitions.h"
#include "game/shell/window_state.h"
#include "tests/game/demo_game_fixture.h"

using namespace game;
using namespace tern_engine;

namespace {

struct Area {
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
    int most_alpha = 0;
    bool Empty() const { return right <= left || bottom <= top; }
    void Add(const hgeQuad& q) {
        int alpha = 0;
        for (const hgeVertex& v : q.v) alpha = std::max(alpha, static_cast<int>(v.col >> 24));
        if (alpha == 0) return;
        most_alpha = std::max(most_alpha, alpha);
        for (const hgeVertex& v : q.v) {
            left = std::min(left, v.x), right = std::max(right, v.x);
            top = std::min(top, v.y), bottom = std::max(bottom, v.y);
        }
    }
};

std::ostream& operator<<(std::ostream& out, const Area& a) {
    return out << "(" << a.left << "," << a.top << ")-(" << a.right << "," << a.bottom << ")";
}

struct WayBack {
    const char* name;
    std::function<void()> open;          // opens the screen as the player does
    int rest_frames;                     // frames it takes to come to rest
    std::vector<std::string> controls;   // the elements that leave it, any of them
    std::function<bool()> left;          // whether it has been left
    std::string enter = "";              // the control Enter takes; empty where none is the default
};

bool Gone(Screen screen) { return !IsScreenActive(screen) || IsTransitionRunning(); }

class DemoWayBackTest : public testing_support::DemoGameTest {
protected:
    void SetUp() override {
        DemoGameTest::SetUp();
        ProfileList = ProfileListRecord();
        ProfileList.is_live[0] = ProfileList.is_live[1] = true;
        ProfileList.name[0] = "Ann";
        ProfileList.name[1] = "Bob";
        ProfileList.active_num = 0;
        // Elements are found by name; those whose descriptor gives none are
        // named by their key.
        ASSERT_EQ(Lua::GetEngineState()->DoString(
                      "for k, d in pairs(GUI) do if type(d) == 'table' and (d.name or '') == '' then d.name = k end end"),
                  0);
        Gui::Element::SetMouseStepWatcher([this](Gui::Element* e) { stepped_[e->GetName()] = e; });
    }
    void TearDown() override {
        Gui::Element::SetMouseStepWatcher(nullptr);
        CloseAll();
        ProfileList = ProfileListRecord();
        DemoGameTest::TearDown();
    }
    void CloseAll() {
        if (LevelScreenLive) A1_Close();
        if (IsScreenActive(Screen::kPictureGame)) PictureGame.Close();
        if (IsScreenActive(Screen::kComics)) A23_Close();
        MiniGameCovered = HeroModeCovered = false;
        ResetScreens();
        ResetTransition();
        MainMenuCovered = MapScreenCovered = ViewCovered = false;
        LevelScreenLive = LevelInPlay = false;
        ModalState = 0;
    }
    template <typename Done>
    bool FramesUntil(Done done, int most) {
        for (int i = 0; i < most && !done(); ++i) Frame();
        return done();
    }
    // What the element draws, on its own.
    Area Drawn(Gui::Element* e) {
        fake->Gfx_BeginScene(0);
        e->Render(true);
        Area a;
        for (const hgeQuad& q : fake->quads) a.Add(q);
        return a;
    }
    // Starts the level and clicks its start window away.
    void PlayLevel(const std::string& name) {
        CurrentProfile = PlayerProfile();
        EXPECT_TRUE(PlacePlayer(name)) << name << " is played in no chapter";
        CurrentProfile.is_time = true;
        CurrentProfile.is_show_tips = false;
        A1_Open();
        LevelScreenLive = true;
        BeginLevelInterface();
        if (IsScreenActive(Screen::kLevelStart)) {
            FramesUntil([] { return A35PromptShown(); }, 400);
            Click();
        }
        FramesUntil([] { return LevelInPlay; }, 400);
    }
    // Ends the level as won or as lost, and waits for its window to rest.
    void EndLevel(bool win) {
        if (win) {
            for (int s = 0; s < kTaskSlots; ++s) {
                if (!TaskPanel.active[s]) continue;
                TaskPanel.slots[s].current = TaskPanel.slots[s].target;
                TaskPanel.slots[s].MarkDone();
            }
            FramesUntil([] { return IsScreenActive(Screen::kLevelResults) && !A7Counting() && !A7Appearing(); }, 1500);
        } else {
            TimerPanel.time_left = 0;
            TimerPanel.clock_running = true;
            FramesUntil([] { return IsScreenActive(Screen::kLevelFailed) && !A36Appearing(); }, 800);
        }
    }

    // A key pressed for a frame and let go; Enter also types its character,
    // as the window does, for a name field. The frame it goes down in reads
    // the input inside the frame, where the typed characters are.
    static bool FrameReadingEvents() {
        UpdateInput();
        UpdateFrame();
        return false;
    }
    void Press(int key) {
        if (key == HGEK_ENTER) fake->TypeKey(HGEK_ENTER, 13);
        fake->SetKeyDown(key, true);
        fake->System_SetState(HGE_FRAMEFUNC, &DemoWayBackTest::FrameReadingEvents);
        fake->StepFrame();
        fake->System_SetState(HGE_FRAMEFUNC, static_cast<hgeCallback>(nullptr));
        fake->Gfx_BeginScene(0);
        RenderFrame();
        fake->SetKeyDown(key, false);
        Frame();
    }
    // Where the game has gone a while after an action: the change of screen
    // it started and the screens on then.
    struct Outcome {
        int transition = -1;
        std::set<int> screens;
    };
    Outcome After(int frames) {
        Outcome o;
        for (int i = 0; i < frames; ++i) {
            if (o.transition < 0 && IsTransitionRunning()) o.transition = TransitionCode(GetTransition());
            Frame();
        }
        for (Screen s : kAllScreens) {
            if (IsScreenActive(s)) o.screens.insert(ScreenIndex(s));
        }
        return o;
    }

    // What the view itself draws, seen (not fully transparent).
    Area ViewDrawn() {
        fake->Gfx_BeginScene(0);
        A31_Render();
        Area a;
        for (const hgeQuad& q : fake->quads) a.Add(q);
        return a;
    }
    // Opens the view as its button does and lets it rest with the mouse far
    // from its panel, for longer than a player looks at the city.
    void OpenAndRest(int target) {
        fake->SetMousePos(300, 300);
        Frame();
        A31_Open(target, 0);
        Frames(10);
        fake->SetMousePos(320, 310);  // a small move, then stillness
        Frames(250);
    }

    // Every screen and window the player can leave, opened as the player
    // opens it.
    std::vector<WayBack> Windows() {
        return {
            {"the players", [] { A2_Open(false); A9_Open(0); }, 60, {"a9_cancel", "a9_ok"}, [] { return Gone(Screen::kPlayers); },
             "a9_ok"},
            {"the options", [] { A2_Open(false); A5_Open(); }, 60, {"a5_ok"}, [] { return Gone(Screen::kOptions); }, "a5_ok"},
            {"the credits", [] { A2_Open(false); A5_Open(); A12_Open(); }, 80, {"a12_ok"}, [] { return Gone(Screen::kCredits); },
             "a12_ok"},
            {"the rename window",
             [] {
                 A2_Open(false);
                 A9_Open(0);
                 A16_Open(1);
                 if (A16NameField()) A16NameField()->SetText("Annabel");
             },
             60, {"a16_rename_cancel"},
             [] { return Gone(Screen::kPlayerName); }, "a16_rename_ok"},
            {"the delete question", [] { A2_Open(false); A9_Open(0); A17_Open(); }, 60, {"a17_no"}, [] { return Gone(Screen::kDeletePlayer); },
             "a17_no"},
            {"the new player question", [] { A2_Open(false); A9_Open(0); A48_Open(); }, 60, {"a48_no"},
             [] { return Gone(Screen::kNewPlayerPrompt); }, "a48_yes"},
            {"the exit question", [] { A2_Open(false); A10_Open(); }, 60, {"a10_no"}, [] { return Gone(Screen::kExit); }, "a10_yes"},
            {"the trophies", [] { A2_Open(false); A25_Open(0); }, 200, {"a25_ok"}, [] { return Gone(Screen::kTreasures); },
             "a25_ok"},
            {"the new trophy", [] { A2_Open(false); A25_Open(0); A37_Open(0, true); }, 80, {"a37_ok"},
             [] { return Gone(Screen::kNewTrophy); }, "a37_ok"},
            {"the hero gallery", [] { A2_Open(false); A19_Open(); }, 80, {"a19_back"}, [] { return Gone(Screen::kHeroGallery); }},
            {"hero mode", [] { A18_Open(1); }, 120, {"a18_back"}, [] { return Gone(Screen::kExtra); }},
            {"hero mode's castle", [] { A18_Open(1); A18_OnView(nullptr); }, 120, {"a26_back"},
             [] { return !HeroModeCovered; }},
            {"the hidden credits", [] { A2_Open(false); A47_Open(); }, 80, {"a47_ok"}, [] { return Gone(Screen::kHiddenCredits); },
             "a47_ok"},
            // No reel is waiting (an earlier row's save point may have left
            // the greeting pending): its note would take the keys first.
            {"the map",
             [] {
                 PendingReelSet = false;
                 A3_Open();
             },
             80, {"a3_menu"}, [] { return Gone(Screen::kMap); }},
            {"the shop", [] { A3_Open(); CurrentProfile.gold = 100000; A3_OpenShop(); }, 80, {"a3_back"},
             [] { return A3ShopClosing() || A3ShopSlot() < 0; }},
            {"the map's help", [] { A3_Open(); A43_Open(nullptr); }, 80, {"a43_ok"}, [] { return Gone(Screen::kMapHelp); },
             "a43_ok"},
            {"the new hero", [] { A6_Open("zeus"); }, 400, {"a6_ok"}, [] { return Gone(Screen::kHeroOpen); }, "a6_ok"},
            {"the olive tree", [] { A49_Open(false); }, 120, {"a49_back"}, [] { return Gone(Screen::kOlive); },
             "a49_back"},
            {"the comic", [] { A23_Open("intro"); }, 60, {"a23_close"},
             [] { return A23StepIndex() >= 8 || Gone(Screen::kComics); }},
            {"a level", [this] { PlayLevel("level_1_01_normal"); }, 40, {"g_menu"}, [] { return IsScreenActive(Screen::kInGameMenu); }},
            {"the in-game menu", [this] { PlayLevel("level_1_01_normal"); A4_Open(); }, 60,
             {"a4_resume_normal_timed"}, [] { return Gone(Screen::kInGameMenu); }, "a4_resume_normal_timed"},
            {"the abort question", [this] { PlayLevel("level_1_01_normal"); A4_Open(); Frames(40); A14_Open(); }, 60,
             {"a14_no"}, [] { return Gone(Screen::kAbortGame); }, "a14_yes"},
            {"the game help", [this] { PlayLevel("level_1_01_normal"); A44_Open(); }, 80, {"a44_ok"},
             [] { return Gone(Screen::kGameHelp); }, "a44_ok"},
            {"a tip", [this] { PlayLevel("level_1_01_normal"); A8_Open(Tip::kChain, false, 0, 0); }, 60, {"a8_ok"},
             [] { return Gone(Screen::kTips); }, "a8_ok"},
            {"the results", [this] { PlayLevel("level_1_01_normal"); EndLevel(true); }, 20, {"a7_ok_normal"},
             [] { return Gone(Screen::kLevelResults); }, "a7_ok_normal"},
            {"the failed window", [this] { PlayLevel("level_1_01_normal"); EndLevel(false); }, 20,
             {"a36_normal_menu", "a36_med_menu"}, [] { return Gone(Screen::kLevelFailed); },
             "a36_normal_restart|a36_med_restart"},
            {"the hidden-object level", [this] { PlayLevel("level_med_1"); }, 80, {"w_menu"},
             [] { return IsScreenActive(Screen::kInGameMenu); }},
            {"the hidden-object level's menu", [this] { PlayLevel("level_med_1"); Frames(40); A4_Open(); }, 60,
             {"a4_resume_med"}, [] { return Gone(Screen::kInGameMenu); }, "a4_resume_med"},
            {"the picture game", [] { PictureGame.Open("p_crash_2"); }, 80, {"p_menu"}, [] { return MiniGameCovered; }},
        };
    }

    // Opens a window from a clean screen, the pointer off every control,
    // and lets it come to rest; the controls under the pointer's steps are
    // gathered anew.
    void OpenWindowAndRest(const WayBack& w) {
        CloseAll();
        fake->SetMousePos(4, 764);
        Frame();
        w.open();
        Frames(w.rest_frames);
        stepped_.clear();
        Frame();
    }

    std::map<std::string, Gui::Element*> stepped_;
};

TEST_F(DemoWayBackTest, EveryScreenShowsItsWayBackAtRestAndTakesTheClickAllOverIt) {
    const std::vector<WayBack> table = Windows();
    for (const WayBack& w : table) {
        SCOPED_TRACE(w.name);
        OpenWindowAndRest(w);
        Gui::Element* control = nullptr;
        for (const std::string& name : w.controls) {
            if (stepped_.count(name)) control = stepped_[name];
            if (control) break;
        }
        if (!control) {
            std::string offered;
            for (const auto& e : stepped_) offered += " " + e.first;
            ADD_FAILURE() << w.name << " offers no way back at rest; it offers:" << offered;
            continue;
        }
        const Area drawn = Drawn(control);
        // Each reopening makes the screen's elements anew.
        const std::string control_name = control->GetName();
        control = nullptr;
        if (drawn.Empty() || drawn.most_alpha < 200) {
            ADD_FAILURE() << w.name << ": its way back " << control_name << " is not drawn at rest (alpha "
                          << drawn.most_alpha << ")";
            continue;
        }
        EXPECT_TRUE(drawn.left >= 0 && drawn.top >= 0 && drawn.right <= 1024 && drawn.bottom <= 768)
            << w.name << ": " << control_name << " at " << drawn << " lies whole on the screen";
        int clicks = 0;
        // A grid over what it draws, a little inside its edges.
        const float dx = (drawn.right - drawn.left) * 0.2f, dy = (drawn.bottom - drawn.top) * 0.25f;
        for (float x = drawn.left + dx; x <= drawn.right - dx + 0.5f; x += (drawn.right - drawn.left - 2 * dx) / 2) {
            for (float y = drawn.top + dy; y <= drawn.bottom - dy + 0.5f; y += (drawn.bottom - drawn.top - 2 * dy) / 2) {
                OpenWindowAndRest(w);
                ASSERT_FALSE(w.left()) << w.name << " is up before the click";
                fake->SetMousePos(x, y);
                Frames(2);
                Click();
                ++clicks;
                const bool left = FramesUntil(w.left, 100);
                EXPECT_TRUE(left) << w.name << ": a click at (" << x << "," << y << ") on " << control_name
                                  << " drawn at " << drawn << " leaves it";
                if (!left) break;
            }
        }
    }
}

TEST_F(DemoWayBackTest, TheViewsBackPanelStaysInSightAndTakesTheClickAllOver) {
    for (int target : {0, 1}) {
        const std::string from = target == 0 ? "from the main menu" : "from the map";
        SCOPED_TRACE(from);
        OpenAndRest(target);
        const Area panel = ViewDrawn();
        ASSERT_FALSE(panel.Empty()) << "the way back is drawn without hovering";
        EXPECT_TRUE(panel.left >= 0 && panel.top >= 0 && panel.right <= 1024 && panel.bottom <= 768)
            << "whole on the screen";
        // Every point of the drawn panel, a little inside its edges, leaves.
        const float inset = 12;
        int clicks = 0;
        for (float x = panel.left + inset; x <= panel.right - inset; x += (panel.right - panel.left - 2 * inset) / 4) {
            for (float y = panel.top + inset; y <= panel.bottom - inset;
                 y += (panel.bottom - panel.top - 2 * inset) / 2) {
                if (!IsScreenActive(Screen::kView)) OpenAndRest(target);
                fake->SetMousePos(x, y);
                Frames(2);
                fake->SetKeyDown(HGEK_LBUTTON, true);
                Frame();
                fake->SetKeyDown(HGEK_LBUTTON, false);
                for (int i = 0; i < 100 && IsScreenActive(Screen::kView); ++i) Frame();
                EXPECT_FALSE(IsScreenActive(Screen::kView)) << "a click at (" << x << "," << y << ") on the panel "
                                                 << panel.left << "," << panel.top << "-" << panel.right << ","
                                                 << panel.bottom << " leaves the view";
                ++clicks;
            }
        }
        EXPECT_GE(clicks, 9);
        ResetScreens();
        MainMenuCovered = MapScreenCovered = false;
    }
}

// The keys a player expects of every screen and window: Escape leaves it as
// its way back does; Enter does what a click on its default button does (the
// same change of screen, the same screens on afterwards), and leaves it.
TEST_F(DemoWayBackTest, EscapeLeavesEveryWindowAndEnterTakesItsDefaultButton) {
    std::vector<WayBack> table = Windows();
    // Windows without a way back still take Enter: the play style (a style
    // must be chosen) and the level's start window (a click anywhere goes on).
    table.push_back({"the play style", [] { A2_Open(false); A20_Open(); }, 60, {}, [] { return Gone(Screen::kDifficulty); }, "a20_timed"});
    table.push_back({"the level's start window", [this] {
                         CurrentProfile = PlayerProfile();
                         PlacePlayer("level_1_02_normal");
                         CurrentProfile.is_show_tips = false;
                         A1_Open();
                         LevelScreenLive = true;
                         BeginLevelInterface();
                         FramesUntil([] { return A35PromptShown(); }, 400);
                     },
                     10, {}, [] { return Gone(Screen::kLevelStart); }, "a click"});
    int escapes = 0, enters = 0;
    for (const WayBack& w : table) {
        SCOPED_TRACE(w.name);
        if (!w.controls.empty()) {
            OpenWindowAndRest(w);
            ASSERT_FALSE(w.left()) << w.name << " is up before the key";
            Press(HGEK_ESCAPE);
            EXPECT_TRUE(FramesUntil(w.left, 100)) << w.name << ": Escape leaves it";
            ++escapes;
        }
        if (w.enter.empty()) continue;
        // A click on the default button, anywhere on what it draws but its rim.
        OpenWindowAndRest(w);
        if (w.enter == "a click") {
            Click();
        } else {
            // The default of either variant of a window, "name|name".
            Gui::Element* button = nullptr;
            std::string names = w.enter + "|";
            for (size_t at = 0, bar; (bar = names.find('|', at)) != std::string::npos; at = bar + 1) {
                if (stepped_.count(names.substr(at, bar - at))) button = stepped_[names.substr(at, bar - at)];
            }
            ASSERT_TRUE(button) << w.name << " offers no " << w.enter;
            const Area drawn = Drawn(button);
            fake->SetMousePos((drawn.left + drawn.right) / 2, (drawn.top + drawn.bottom) / 2);
            Frames(2);
            Click();
        }
        const Outcome by_click = After(150);
        OpenWindowAndRest(w);
        Press(HGEK_ENTER);
        EXPECT_TRUE(FramesUntil(w.left, 100)) << w.name << ": Enter leaves it";
        const Outcome by_enter = After(148);
        EXPECT_EQ(by_enter.transition, by_click.transition) << w.name << ": Enter starts what " << w.enter << " starts";
        EXPECT_EQ(by_enter.screens, by_click.screens) << w.name << ": Enter leads where " << w.enter << " leads";
        ++enters;
    }
    EXPECT_GT(escapes, 25);
    EXPECT_GT(enters, 20);
    // Every question of the confirmation window takes Enter.
    for (int mode = 0; mode < 14; ++mode) {
        CloseAll();
        A2_Open(false);
        A11_Open(mode, 0);
        if (!IsScreenActive(Screen::kConfirm)) continue;
        Frames(60);
        Press(HGEK_ENTER);
        EXPECT_TRUE(FramesUntil([] { return Gone(Screen::kConfirm); }, 100)) << "the question of mode " << mode << " takes Enter";
    }
}

// Ticking Full screen leaves the options open, and their box shows whether
// the window covers the display: on a desktop that keeps a window (no
// window manager) it goes back to what the window is; where the window
// follows, it stays; a switch made with Alt and Enter shows in it too.
TEST_F(DemoWayBackTest, FullScreenKeepsTheOptionsOpenAndItsBoxShowsTheWindow) {
    struct Desktop {
        const char* name;
        int shown;        // the fake's fullscreen_shown
        bool asked;       // what the settings ask for at the start
        bool after_tick;  // what the box shows once the window had time to follow
    };
    const bool kept = WindowedModePossible;
    WindowedModePossible = true;
    for (const Desktop& d : {Desktop{"a desktop that keeps a window", 0, true, false},
                             Desktop{"a desktop whose window follows", -1, false, true}}) {
        SCOPED_TRACE(d.name);
        CloseAll();
        fake->fullscreen_shown = d.shown;
        tern_engine::SetFullscreen(d.asked);
        fake->SetMousePos(4, 764);
        A2_Open(false);
        A5_Open();
        Frames(60);
        stepped_.clear();
        Frame();
        ASSERT_TRUE(stepped_.count("a5_fullscreen"));
        auto* box = dynamic_cast<Gui::CheckBox*>(stepped_["a5_fullscreen"]);
        ASSERT_TRUE(box);
        EXPECT_FALSE(box->IsChecked()) << "the window does not cover the display";
        // A click on the box itself (its label beside it takes none).
        fake->SetMousePos(box->GetWorld().x, box->GetWorld().y);
        Frames(2);
        Click();
        EXPECT_TRUE(box->IsChecked()) << "the click ticks the box";
        Frames(80);  // longer than the window is given to follow
        EXPECT_TRUE(IsScreenActive(Screen::kOptions) && !A5Closing()) << "the tick leaves the options open";
        EXPECT_EQ(box->IsChecked(), d.after_tick);
        // The window switched from outside the options (Alt and Enter).
        if (d.shown < 0) {
            ASSERT_TRUE(CanSwitchFullscreen());
            fake->System_SetState(HGE_WINDOWED, true);
            Frames(3);
            EXPECT_TRUE(IsScreenActive(Screen::kOptions));
            EXPECT_FALSE(box->IsChecked()) << "the box follows a switch made elsewhere at once";
        }
    }
    fake->fullscreen_shown = -1;
    WindowedModePossible = kept;
}

// Enter finds its button in the data: every menu the windows show names a
// default, and that is one of its own elements. The name window's menus
// leave Enter to the name field.
TEST_F(DemoWayBackTest, EveryMenuNamesItsDefaultAmongItsButtons) {
    Lua::StackValue gui = Lua::GetEngineState()->GetGlobal("GUI");
    int menus = 0;
    for (const std::string& name : gui.Keys()) {
        Lua::StackValue menu = gui[name];
        // The screens' menus ("a<screen>_..."), but the engine's own demo's.
        if (!menu.IsTable() || menu["type"].ToInt() != Gui::kMenuType || name[0] != 'a' || !std::isdigit(name[1])) {
            continue;
        }
        if (name.rfind("a16_", 0) == 0) continue;
        ++menus;
        const std::string wanted = menu["default"].ToString();
        bool found = false;
        for (int i = 1; i <= menu.Length(); ++i) found = found || gui[menu[i].ToString()]["name"].ToString() == wanted;
        EXPECT_TRUE(found) << name << " names no default among its elements (\"" << wanted << "\")";
    }
    EXPECT_GT(menus, 15);
}

}  // namespace
