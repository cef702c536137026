/*
 * Runs the olive scene as two timed step machines followed by an idle view. A49_Open builds the
 * nodes and, for an upgrade, arms the first timer; A49_Update then drives StepUpgrade, whose last
 * step hands over to StepHero. StepHero halts at step 5, where A49_Input turns the pages, and goes
 * on only when TurnPage moves it to step 6. Without an upgrade, or once the hero has gone, gusts
 * blow and the player may leave. A49_Close drops the nodes and clears both phase flags.
 */
#include "game/screens/a49_olive.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <boost/format.hpp>

#include "engine/tern_core.h"
#include "engine/tern_fx.h"
#include "engine/tern_gui_factory.h"
#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_resource_manager.h"
#include "engine/tern_sound.h"
#include "engine/tern_text_node.h"
#include "game/backgrounds/clouds.h"
#include "game/city/city_olive.h"
#include "game/city/save_points.h"
#include "game/profiles/game_options.h"
#include "game/profiles/game_scripts.h"
#include "game/profiles/player_profile.h"
#include "game/screens/a31_view.h"
#include "game/screens/dialog_frame.h"
#include "game/shell/countdown.h"
#include "game/shell/key_sets.h"
#include "game/shell/node_pool.h"
#include "game/shell/random_geometry.h"
#include "game/shell/screen_table.h"
#include "game/shell/transitions.h"

namespace game {

using namespace tern_engine;

int OliveSceneOrigin = 0;

namespace {

const int kEffectLayer = 49;
const int kHeroClouds = 7;
const int kMaxPages = 10;
const int kMaxAmbient = 20;
const int kPageChangeMs = 1500;

// One background sound. elapsed counts milliseconds up to next; once past it the sound plays and
// next is drawn again from min to max.
struct Ambient {
    std::string name;
    int min = 0, max = 0;
    int elapsed = 0, next = 0;
};

// The node is also a child of g_cloud_holder, which draws it. It is kept here so that StepHero can
// move it from start to end and later back.
struct HeroCloud {
    NodePtr node;
    hgeVector start, end;
};

// At most one of g_upgrading and g_hero_running is set; with both clear the scene is idle. Each
// step number means something only while its flag is set.
bool g_upgrading = false;
int g_upgrade_step = 0;
Countdown g_upgrade_timer;
bool g_hero_running = false;
int g_hero_step = 0;
Countdown g_hero_timer;

std::vector<std::string> g_pages;
int g_page = 0;
// Which of the two text nodes shows the current page; the other is free to take the next one.
int g_text_index = 0;
// False while a page is changing, so that a click can't skip a page before it has come in.
bool g_page_ready = false;
Countdown g_page_timer;

int g_gust_elapsed = 0, g_gust_next = 0;
int g_gust_min = 0, g_gust_max = 0;
std::vector<Ambient> g_ambient;

NodePtr g_sky, g_sea, g_back, g_rays, g_dust, g_gust, g_olive, g_old_olive, g_hero;
std::string g_olive_name;
NodePtr g_hero_win, g_cloud_holder, g_panel;
std::shared_ptr<TextNode> g_text[2];
std::shared_ptr<TextNode> g_prompt;
std::vector<HeroCloud> g_clouds;
ButtonPtr g_back_button;
hgeVector g_panel_show, g_panel_hide;
Clouds g_sky_clouds;
KeyedNodePool g_effects;

NodePtr Create(const std::string& name) { return NodeFactory::Instance().CreateNode(name); }

void Draw(const NodePtr& node) {
    if (node) UpdateAndRenderNode(node);
}

// Hands a value that is not a table back unchanged, so lookups can be chained: if the scene's
// table is missing, each further Field call yields that same non-table value instead of indexing
// it.
Lua::StackValue Field(const Lua::StackValue& table, const char* key) {
    return table.IsTable() ? table.GetField(key) : table;
}

hgeVector ReadPos(const Lua::StackValue& value) {
    hgeVector v;
    if (value.IsTable()) ReadVector(v, value);
    return v;
}

// {min, max} of a range list entry; 0 for a missing one.
void ReadRange(const Lua::StackValue& value, int& min, int& max) {
    min = value.IsTable() ? value.GetIndex(1).ToInt() : 0;
    max = value.IsTable() ? value.GetIndex(2).ToInt() : 0;
}

// Levels count from 0 and node names from 1: level 0 gives a49_olive_01.
std::string OliveName(int level) { return (boost::format("a49_olive_0%1%") % (level + 1)).str(); }

// Reads the level at the time of the call, so a call after the upgrade builds the grown tree.
void MakeOlive() {
    g_olive_name = OliveName(CityOliveModule::Level());
    g_olive = Create(g_olive_name);
}

// The effect must be started first, because Restart acts on the effect the node then carries. A
// node without one just doesn't move.
void RestartMotion(const NodePtr& node, const std::string& fx, const hgeVector& from, const hgeVector& to) {
    StartWindowFx(node, fx);
    if (node && node->GetFX()) node->GetFX()->Restart(from.x, from.y, to.x, to.y);
}

void ReadAmbientSounds(const Lua::StackValue& table) {
    g_ambient.clear();
    const Lua::StackValue sounds = Field(table, "sounds");
    const int count = std::min(Field(sounds, "sound_surr_num").ToInt(), kMaxAmbient);
    const Lua::StackValue names = Field(sounds, "sound_surr_name");
    const Lua::StackValue times = Field(sounds, "sound_surr_time");
    for (int i = 1; i <= count; ++i) {
        Ambient a;
        a.name = names.IsTable() ? names.GetIndex(i).ToString() : std::string();
        ReadRange(times.IsTable() ? times.GetIndex(i) : times, a.min, a.max);
        a.next = RandomInRange(a.min, a.max);
        // The first wait starts part-way through, so the sounds don't all begin from zero
        // together. With next at 3000 and elapsed at 2500, the sound plays after a little over 500
        // ms; with elapsed above next it plays on the first update.
        a.elapsed = RandomInRange(a.min, a.max);
        g_ambient.push_back(a);
    }
}

// Runs from A49_Open, before StepUpgrade raises the level, so the key is built from the old level:
// a tree at level 0 reads a49_win_text_1. With no such list g_pages stays empty, and the first
// click closes the window.
void ReadPages() {
    g_pages.clear();
    const Lua::StackValue texts = Lua::GetEngineState()->GetGlobal("texts");
    const Lua::StackValue own = Field(texts, "man_edip");
    const std::string key = (boost::format("a49_win_text_%1%") % (CityOliveModule::Level() + 1)).str();
    const Lua::StackValue list = own.IsTable() ? own.GetField(key) : own;
    if (!list.IsTable()) return;
    const int count = std::min(list.Length(), kMaxPages);
    for (int i = 1; i <= count; ++i) g_pages.push_back(list.GetIndex(i).ToString());
}

void BuildHeroParts(const Lua::StackValue& table) {
    g_cloud_holder = Create("a49_hero_clouds");
    g_clouds.clear();
    const Lua::StackValue starts = Field(table, "hero_cloud_start_pos");
    const Lua::StackValue ends = Field(table, "hero_cloud_end_pos");
    for (int k = 1; k <= kHeroClouds; ++k) {
        HeroCloud cloud;
        cloud.node = Create((boost::format("a49_hero_cloud_%1%") % k).str());
        if (cloud.node && g_cloud_holder) g_cloud_holder->AddChild(cloud.node, false);
        cloud.start = ReadPos(starts.IsTable() ? starts.GetIndex(k) : starts);
        cloud.end = ReadPos(ends.IsTable() ? ends.GetIndex(k) : ends);
        g_clouds.push_back(cloud);
    }
    StartWindowFx(g_cloud_holder, "noalpha");

    g_hero_win = Create("a49_hero_win");
    // Two nodes of the same kind, so that during a page change the old text can go out while the
    // new one comes in.
    g_text[0] = CreateTextNode("nt_a49_hero_win_text");
    g_text[1] = CreateTextNode("nt_a49_hero_win_text");
    g_prompt = CreateTextNode("nt_a49_hero_win_con");
    for (const NodePtr& child : {NodePtr(g_text[0]), NodePtr(g_text[1]), NodePtr(g_prompt)}) {
        // As children of the window the texts are drawn and moved with it; A49_Render has no call
        // of its own for them.
        if (child && g_hero_win) g_hero_win->AddChild(child, false);
    }
    StartWindowFx(g_hero_win, "noalpha");
    g_text_index = 0;
    ReadPages();
    g_page = 0;
    g_page_ready = false;
    // The first page is set here because TurnPage only fills in the pages after it.
    if (g_text[0]) g_text[0]->SetText(g_pages.empty() ? std::string() : g_pages[0]);
}

// Each step starts the timer for the wait before the next one. With waits of 1, 1000, 4000 and
// 8000 ms the hero's turn comes about 13 seconds after the scene opens.
void StepUpgrade() {
    switch (g_upgrade_step) {
        case 0:
            g_upgrade_timer.Start(1000);
            // The level must rise first: the save point's name is made from the level the tree has
            // now reached.
            CityOlive.Upgrade();
            ApplySavePoint(OliveUpgradeSavePoint(CityOliveModule::Level()));
            g_upgrade_step = 1;
            break;
        case 1: {
            g_upgrade_timer.Start(4000);
            // The old tree is copied before MakeOlive replaces g_olive, since for a while both are
            // drawn, one going and one coming.
            if (g_olive) g_old_olive = g_olive->CloneTree(true);
            MakeOlive();
            StartWindowFx(g_old_olive, "a49_upgrade_olive_dis");
            StartWindowFx(g_olive, "a49_upgrade_olive_app");
            g_effects.AddByName("a49_upgrade_effect_1", "a49_upgrade_effect_1");
            const int percent = A49DuckPercent(GameOptions.music_volume, GameOptions.sound_volume);
            // A percent of 0 still lowers the music; only -1 means leave it alone.
            if (percent >= 0) DuckSoundVolume("music_hero", percent, 3000, 9000);
            PlaySound("a49_olive_upgrade", -1000);
            g_upgrade_step = 2;
            break;
        }
        case 2:
            g_upgrade_timer.Start(8000);
            // Uses the level after the upgrade, so growing from level 0 to 1 plays
            // a49_upgrade_effect_2_1.
            g_effects.AddByName((boost::format("a49_upgrade_effect_2_%1%") % CityOliveModule::Level()).str(),
                                "a49_upgrade_effect_2");
            g_upgrade_step = 3;
            break;
        // Step 3: the old tree gives way to an empty node and the hero's steps begin. The 1 ms
        // timer makes them start from A49_Update on a later frame.
        default:
            g_upgrading = false;
            g_old_olive = Create("empty");
            g_hero_running = true;
            g_hero_step = 0;
            g_hero_timer.Start(1);
            break;
    }
}

// Works like StepUpgrade up to step 5, which sets no timer because only the player's clicks move
// it on. The waits before that add up to 9 seconds.
void StepHero() {
    switch (g_hero_step) {
        case 0:
            g_hero_timer.Start(2000);
            g_hero_step = 1;
            break;
        case 1:
            g_hero_timer.Start(1000);
            StartWindowFx(g_cloud_holder, "nofx");
            for (const HeroCloud& c : g_clouds) RestartMotion(c.node, "a49_hero_cloud_app", c.start, c.end);
            g_hero_step = 2;
            break;
        case 2:
            g_hero_timer.Start(3000);
            g_hero = Create("a49_hero_man_app");
            PlaySound("hero_app", -1000);
            g_hero_step = 3;
            break;
        case 3:
            g_hero_timer.Start(3000);
            StartWindowFx(g_hero_win, "a49_hero_win_app");
            StartWindowFx(g_prompt, "noalpha");
            PlaySound("win_scrool_app", -1000);
            g_hero_step = 4;
            break;
        case 4:
            // The first page came in with the window, so it can be clicked at once without the
            // page-change wait.
            g_page_ready = true;
            StartWindowFx(g_prompt, "a49_hero_win_con_idle");
            g_hero_step = 5;
            break;
        case 6:
            g_hero_timer.Start(2000);
            StartWindowFx(g_hero_win, "a49_hero_win_dis");
            PlaySound("win_scrool_dis", -1000);
            g_hero = Create("a49_hero_man_dis");
            PlaySound("hero_dis", -1000);
            // The clouds go back the way they came, so start and end change places.
            for (const HeroCloud& c : g_clouds) RestartMotion(c.node, "a49_hero_cloud_dis", c.end, c.start);
            g_hero_step = 7;
            break;
        case 7:
            // Clearing the flag stops the drawing of the window and clouds and lets A49_Input
            // accept leaving.
            g_hero_running = false;
            A49_ShowPanel();
            break;
        default:  // step 5 waits for the player's clicks
            break;
    }
}

// Moves to the next page or, past the last one, starts the hero's exit. With three pages the first
// two clicks show pages 1 and 2, and the third brings g_page to 3 and the step to 6.
void TurnPage() {
    ++g_page;
    if (g_page >= static_cast<int>(g_pages.size())) {
        g_hero_step = 6;
        g_hero_timer.Start(1);
        return;
    }
    StartWindowFx(g_text[g_text_index], "a49_hero_win_text_dis");
    // Swaps 0 and 1, so the new text goes into the node that was not showing.
    g_text_index = 1 - g_text_index;
    if (g_text[g_text_index]) g_text[g_text_index]->SetText(g_pages[g_page]);
    StartWindowFx(g_text[g_text_index], "a49_hero_win_text_app");
    g_page_timer.Start(kPageChangeMs);
    g_page_ready = false;
    g_effects.AddByName("a49_change_page_fx", "");
}

void UpdateAmbient(int ms) {
    for (Ambient& a : g_ambient) {
        a.elapsed += ms;
        if (a.elapsed > a.next) {
            PlaySound(a.name, -1000);
            a.elapsed = 0;
            a.next = RandomInRange(a.min, a.max);
        }
    }
}

}  // namespace

int A49DuckPercent(int music_volume, int sound_volume) {
    // Whole-number division: a music volume of 90 gives 30, and a volume of 2 gives 0.
    return music_volume > 0 && sound_volume > 0 ? music_volume / 3 : -1;
}

void A49_Open(bool upgrade) {
    ScreenOn(Screen::kOlive);
    // Reset at each opening, so a caller that wants the main menu as the way back must set it
    // after this call.
    OliveSceneOrigin = 0;
    g_upgrading = upgrade;
    g_hero_running = false;
    g_hero_step = 0;
    g_upgrade_step = 0;
    LoadResourceGroup("480");
    const Lua::StackValue table = GameScript.GetGlobal("a49_olive");
    int min = 0, max = 0;
    // The first gust has a range of its own; the later ones use g_gust_min and g_gust_max.
    ReadRange(Field(table, "dust_fast_time_start"), min, max);
    g_gust_next = RandomInRange(min, max);
    ReadRange(Field(table, "dust_fast_time"), g_gust_min, g_gust_max);
    g_gust_elapsed = 0;

    g_back = Create("a49_back");
    g_sky = Create("a49_sky");
    g_sea = Create("a49_sea");
    g_rays = Create("a49_rays");
    g_dust = Create("a49_dust_normal");
    g_gust = Create("empty");
    g_sky_clouds = Clouds();
    const Lua::StackValue clouds = Field(table, "effectc_clouds");
    if (clouds.IsTable()) g_sky_clouds.Load(clouds);

    g_panel = Create("a49_back_main");
    g_back_button = CreateButton("a49_back");
    BindClick(g_back_button, A49_Leave);
    if (g_panel && g_back_button) g_panel->AddChild(g_back_button, false);
    g_panel_show = ReadPos(Field(table, "button_back_show_pos"));
    g_panel_hide = ReadPos(Field(table, "button_back_hide_pos"));
    // Must come before A49_ShowPanel, which slides the panel from wherever it stands.
    if (g_panel) g_panel->SetPosition(g_panel_hide.x, g_panel_hide.y, true);

    MakeOlive();
    g_old_olive = Create("empty");
    g_effects.Reset(kEffectLayer);
    ReadAmbientSounds(table);

    // Drops what an earlier upgrade left, so a plain visit has no hero window and no pages.
    // BuildHeroParts fills them again when needed.
    g_cloud_holder.reset();
    g_hero_win.reset();
    g_pages.clear();
    if (upgrade) {
        BuildHeroParts(table);
        g_upgrade_timer.Start(1);
    }
    A49_ShowPanel();
    g_hero = Create("empty");
    StartWindowFx(g_hero, "noalpha");
    PlayMusic("music_hero", -1000, -1000);
    // Marks the view beneath as covered; A49_Close takes the mark back under the same condition.
    if (IsScreenActive(Screen::kView)) ViewCovered = true;
}

void A49_Update() {
    const int ms = GetFrameDeltaMs();
    // Gusts wait until the upgrade and the hero are over, and their clock stands still meanwhile.
    if (!g_upgrading && !g_hero_running) {
        g_gust_elapsed += ms;
        if (g_gust_elapsed > g_gust_next) {
            g_gust_next = RandomInRange(g_gust_min, g_gust_max);
            g_gust_elapsed = 0;
            g_gust = Create("a49_dust_fast");
            PlaySound("a49_wind_fast", -1000);
        }
    }
    if (g_upgrading && g_upgrade_timer.Update()) {
        StepUpgrade();
        if (!g_upgrading) return;  // the upgrade ended: nothing more this frame
    }
    if (g_hero_running && g_hero_timer.Update()) StepHero();
    UpdateAmbient(ms);
}

void A49_Input() {
    // While the tree grows no key works, not even Escape; the scene can't be left before the hero
    // has gone.
    if (IsTransitionRunning() || g_upgrading) return;
    if (g_hero_running) {
        if (g_hero_step != 5) return;
        if (!g_page_ready) {
            // The page timer advances only here, so it stands still while a transition runs. The
            // frame in which it ends still returns, and a click counts from the next one.
            if (g_page_timer.Update()) g_page_ready = true;
            return;
        }
        if (KeyGoOn.WasReleased()) TurnPage();
        return;
    }
    if (KeyEscape.WasReleased() || KeyEnter.WasReleased()) {
        A49_Leave();
        return;
    }
    if (g_back_button) g_back_button->HandleMouse();
}

void A49_Render() {
    Draw(g_sky);
    g_sky_clouds.Render();
    // Drawn from back to front: the old tree lies under the new one, and dust, rays and hero come
    // over both.
    for (const NodePtr& node : {g_sea, g_back, g_old_olive, g_olive, g_dust, g_gust, g_rays, g_hero}) Draw(node);
    if (g_hero_running) {
        Draw(g_hero_win);
        Draw(g_cloud_holder);
    }
    g_effects.Render();
    Draw(g_panel);
}

void A49_Leave(Gui::Button*) { StartTransition(OliveSceneOrigin == 1 ? Transition::kOliveToMainMenu : Transition::kOliveToMap); }

// Starts from the panel's present place, so a second call, as at the end of the hero's turn,
// causes no jump.
void A49_ShowPanel() { RestartMotion(g_panel, "a31_show", g_panel ? g_panel->GetPosition() : hgeVector(), g_panel_show); }

void A49_Close() {
    g_effects.Clear();
    UnloadResourceGroup("450");
    UnloadResourceGroup("49");
    if (IsScreenActive(Screen::kView)) ViewCovered = false;
    g_upgrading = false;
    g_hero_running = false;
    g_sky_clouds = Clouds();
    for (NodePtr* node : {&g_sky, &g_sea, &g_back, &g_rays, &g_dust, &g_gust, &g_olive, &g_old_olive, &g_hero,
                          &g_hero_win, &g_cloud_holder, &g_panel}) {
        node->reset();
    }
    g_text[0].reset();
    g_text[1].reset();
    g_prompt.reset();
    // These entries hold the cloud nodes as well as the holder does, so both must be dropped to
    // let the nodes go.
    g_clouds.clear();
    g_back_button.reset();
    ScreenOff(Screen::kOlive);
}

bool A49Upgrading() { return g_upgrading; }
bool A49HeroRunning() { return g_hero_running; }
int A49UpgradeStep() { return g_upgrade_step; }
int A49HeroStep() { return g_hero_step; }
int A49PageCount() { return static_cast<int>(g_pages.size()); }
int A49CurrentPage() { return g_page; }
std::string A49OliveNodeName() { return g_olive_name; }
int A49AmbientCount() { return static_cast<int>(g_ambient.size()); }

}  // namespace game
