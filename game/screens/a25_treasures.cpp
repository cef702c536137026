/*
 * Shows the trophy stands and plays the award of each pending trophy in turn. A25_Open reads names
 * and places from the script, builds the nodes and covers, and then takes the first pending
 * trophy. During an award A25_Update carries TrophyAwardStep from 0 to 5 with g_award_timer,
 * resting at 1 until that global becomes 2. Input is shut for as long as awards run, and the back
 * button slides in after the last. Fireworks start with the first award and go on independently of
 * the steps.
 */
#include "game/screens/a25_treasures.h"

#include <algorithm>

#include <cmath>

#include "engine/tern_core.h"
#include "engine/tern_fx.h"
#include "engine/tern_gui_factory.h"
#include "engine/tern_image_node.h"
#include "engine/tern_log.h"
#include "engine/tern_log_level.h"
#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_resource_manager.h"
#include "engine/tern_scene_registry.h"
#include "engine/tern_sound.h"
#include "engine/tern_text_node.h"
#include "game/city/city_map.h"
#include "game/level/level_flow.h"
#include "game/profiles/game_options.h"
#include "game/profiles/game_scripts.h"
#include "game/profiles/gameplay_log.h"
#include "game/profiles/player_profile.h"
#include "game/profiles/trophy_book.h"
#include "game/screens/a37_new_trophy.h"
#include "game/screens/dialog_frame.h"
#include "game/shell/countdown.h"
#include "game/shell/game_events.h"
#include "game/shell/key_sets.h"
#include "game/shell/node_pool.h"
#include "game/shell/random_geometry.h"
#include "game/shell/scene_rect.h"
#include "game/shell/screen_table.h"
#include "game/shell/text_format.h"
#include "game/shell/transitions.h"

namespace game {

using namespace tern_engine;

// Where the room was entered from. It picks the transition in A25_OnBack and the music in
// A25_Close: 0 is the main menu, 1 the map, 4 the in-game menu.
int TrophyRoomOrigin = 0;
bool TrophyRoomLocked = false;
bool TrophyAwardRunning = false;
// 0 waits to open the award window, 1 rests while TrophyAwardStep is unchanged, 2 lowers the
// music, 3 swaps the pictures, 4 adds the sparks and 5 ends the award.
int TrophyAwardStep = 0;
CoverNodeSet TrophyRoomCovers;

namespace {

const int kFireworkSlots = 10;
// The drawing order, later stands over earlier ones. The names have to match those in the script's
// trophy_param, since a name without a stand draws nothing.
const char* const kStandOrder[kTrophyStands] = {"monolith", "gem",  "tile",   "phoenix", "coin",      "chip",
                                               "hero",     "chest", "nozeus", "puzzle",  "mtreasure", "buildcontract"};

// The arrays are indexed by trophy level, 0 to 2. The figures and the empty_star and full_star
// nodes stand in the room itself, while desc, nums, the win_star nodes, bar and fill go into the
// stand's cover.
struct Stand {
    std::string name;
    hgeVector pos;
    NodePtr stand, anchor;
    NodePtr empty_fig[3], full_fig[3], empty_star[3], full_star[3];
    std::shared_ptr<TextNode> desc, nums;
    NodePtr win_star_e[3], win_star_f[3], bar;
    std::shared_ptr<ImageNode> fill;
};

Stand g_stands[kTrophyStands];
hgeVector g_back_show, g_back_hide;
// -1 until the first award after opening; afterwards it keeps the last kind awarded.
int g_awarded_kind = -1;
std::string g_awarded_name;
Countdown g_award_timer;
KeyedNodePool g_effects;
KeyedNodePool g_fireworks;
NodePtr g_sky, g_back_holder;
ButtonPtr g_ok;
float g_bar_x = 0, g_bar_y = 0, g_bar_w = 0, g_bar_h = 0;

// One firework in flight; id is its key in g_fireworks.
struct FireworkSlot {
    bool used = false;
    int id = -1;
};
bool g_fw_started = false;
int g_fw_lower = 0, g_fw_upper = 0, g_fw_interval = 0, g_fw_elapsed = 0;
FireworkSlot g_fw_slots[kFireworkSlots];

Lua::StackValue RoomTable() { return GameScript.GetGlobal("a25_treasures"); }

// A position or pair of the room's table; (0, 0) with one Error line where
// the data leaves it out, so a data gap never ends the program.
hgeVector ReadPair(const Lua::StackValue& value, const std::string& what) {
    hgeVector v;
    if (value.IsTable()) {
        ReadVector(v, value);
    } else {
        Log(LOG_ERROR, __FILE__, __LINE__, "a25_treasures: no " + what);
    }
    return v;
}

NodePtr Create(const std::string& name) { return NodeFactory::Instance().CreateNode(name); }

std::shared_ptr<TextNode> Text(const std::string& name) {
    std::shared_ptr<TextNode> node = CreateTextNode(name);
    // An empty node stands in for one that could not be made, so callers can use the result
    // without a test.
    return node ? node : std::make_shared<TextNode>();
}

void Draw(const NodePtr& node) {
    if (node) UpdateAndRenderNode(node);
}

void MoveBy(const NodePtr& node, float dx, float dy) {
    const hgeVector p = node->GetPosition();
    node->SetPosition(p.x + dx, p.y + dy, true);
}

void SlideBack(const std::string& fx, const hgeVector& to) {
    if (!g_back_holder) return;
    const hgeVector from = g_back_holder->GetPosition();
    // Without the effect the holder goes straight to its place, so the back button still arrives.
    if (!HasFxDescriptor(fx)) {
        g_back_holder->SetPosition(to.x, to.y, true);
        return;
    }
    g_back_holder->StartFX(fx);
    g_back_holder->GetFX()->Restart(from.x, from.y, to.x, to.y);
}

// Width of the bar fill for a counter against a target at level `level`.
float BarWidth(int level, int counter, int target) {
    if (level == 2) return g_bar_w;
    float w;
    if (target <= 0) {
        w = counter > 0 ? g_bar_w : 2.0f;
    } else {
        w = g_bar_w * (100.0f * counter / target) * 0.01f;
    }
    if (w < 2) w = 2;
    if (w > g_bar_w) w = g_bar_w;
    return w;
}

// Expects the level to have been raised already by A25_AwardNextTrophy. At step 3 the full
// pictures are made visible while the empty ones fade, so both are drawn for a while; step 4 only
// adds effects at their places.
void ShowAwardNodes(int step) {
    Stand& s = g_stands[g_awarded_kind];
    const int n = std::max(0, TrophyLevel(g_awarded_kind));  // 0..2: index of the new level's nodes
    if (step == 3) {
        StartWindowFx(s.empty_fig[n], "a25_trophy_new_dis");
        s.full_fig[n]->SetVisible(true);
        StartWindowFx(s.full_fig[n], "a25_trophy_new_app");
        StartWindowFx(s.empty_star[n], "a25_trophy_new_star_dis");
        s.full_star[n]->SetVisible(true);
        StartWindowFx(s.full_star[n], "a25_trophy_new_star_app");
        g_effects.AddByNameAt("a25_new_fx_2", "a25_new_fx_2", s.pos.x, s.pos.y - 30);
        PlaySound("a25_trophy_app_2", -1000);
    } else if (step == 4) {
        const std::string num = std::to_string(n + 1);
        const hgeVector star = s.full_star[n]->GetPosition();
        const hgeVector fig = s.full_fig[n]->GetPosition();
        g_effects.AddByNameAt("a25_new_star_fx_2", "a25_new_star_fx_2", star.x, star.y);
        g_effects.AddByName("a25_trophy_" + s.name + "_sparks_" + num, "a25_trophy_sparks_1");
        g_effects.AddByNameAt("a25_trophy_" + s.name + "_flash_" + num, "a25_trophy_flash_1", fig.x, fig.y);
    }
}

}  // namespace

void A25_Open(int origin) {
    TrophyRoomOrigin = origin;
    ScreenOn(Screen::kTreasures);
    Lua::StackValue room = RoomTable();
    // Where a table is absent, the value that is no table is passed on. Each later test then fails
    // as well, and the stand ends up with an empty name and the place (0, 0).
    Lua::StackValue params = room.IsTable() ? room.GetField("trophy_param") : room;
    for (int i = 0; i < kTrophyStands; ++i) {
        Lua::StackValue entry = params.IsTable() ? params.GetIndex(i + 1) : params;
        g_stands[i].name = entry.IsTable() ? entry.GetField("name").ToString() : std::string();
        g_stands[i].pos = entry.IsTable() ? ReadPair(entry.GetField("add_pos"), "add_pos")
                                          : ReadPair(entry, "trophy_param entry");
    }
    LoadResourceGroup("25");
    // Lets the first award of this visit start the fireworks anew.
    g_fw_started = false;
    A25_Build();
    TrophyRoomLocked = false;
    TrophyAwardRunning = false;
    TrophyAwardStep = 0;
    g_effects.Reset(51);
    g_fireworks.Reset(50);
    g_awarded_kind = -1;
    g_awarded_name.clear();
    // Must follow A25_Build. It takes the trophy off the pending list and raises its level, while
    // the build still needs the old level to show the empty figure and the pending entry to keep
    // the back button out of sight.
    A25_AwardNextTrophy();
    PlayMusic("music_hero", -1000, -1000);
}

void A25_Build() {
    g_sky = Create("sky_main");
    g_back_holder = Create("a25_button_back");
    Lua::StackValue room = RoomTable();
    g_back_show = ReadPair(room.IsTable() ? room.GetField("button_back_show_pos") : room, "button_back_show_pos");
    g_back_hide = ReadPair(room.IsTable() ? room.GetField("button_back_hide_pos") : room, "button_back_hide_pos");
    g_ok = CreateButton("a25_ok");
    BindClick(g_ok, A25_OnBack);
    if (g_ok) g_back_holder->AddChild(g_ok, true);
    // With an award waiting, the button starts at its hidden place and A25_Update slides it in
    // later.
    const hgeVector& at = TrophyBook.HasPending() ? g_back_hide : g_back_show;
    g_back_holder->SetPosition(at.x, at.y, true);

    for (int i = 0; i < kTrophyStands; ++i) {
        Stand& s = g_stands[i];
        s.desc = Text("nt_a25_covernode_trophy_desc_1");
        s.desc->SetText(ScreenText("a25_treasures", "trophy_desc_" + std::to_string(i + 1)));
        s.nums = Text("nt_a25_covernode_trophy_nums");
        for (int n = 0; n < 3; ++n) {
            s.win_star_e[n] = Create("a25_covernode_trophy_star_e_" + std::to_string(n + 1));
            s.win_star_f[n] = Create("a25_covernode_trophy_star_f_" + std::to_string(n + 1));
        }
        s.bar = Create("a25_covernode_trophy_progress_empty");
        s.fill = CreateImageNode("a25_covernode_trophy_progress_full");
        if (!s.fill) s.fill = std::make_shared<ImageNode>();
    }
    // Measures the uncut bar. It has to happen before A25_BuildTrophyCovers narrows the fills, as
    // BarWidth takes this width for a full bar.
    g_stands[0].fill->GetSprite().GetTextureRect(&g_bar_x, &g_bar_y, &g_bar_w, &g_bar_h);

    for (int i = 0; i < kTrophyStands; ++i) {
        Stand& s = g_stands[i];
        const int level = TrophyLevel(i);
        const std::string prefix = "a25_trophy_" + s.name;
        for (int n = 0; n < 3; ++n) {
            const std::string num = std::to_string(n + 1);
            s.empty_fig[n] = Create(prefix + "_e_" + num);
            s.full_fig[n] = Create(prefix + "_f_" + num);
        }
        for (int n = 0; n < 3; ++n) {
            const std::string num = std::to_string(n + 1);
            s.empty_star[n] = Create("a25_stand_star_e_" + num);
            s.full_star[n] = Create("a25_stand_star_f_" + num);
        }
        for (int n = 1; n <= 3; ++n) {
            // The level is -1 for none and at most 2, so level + 1 pictures are won. At level 1
            // the first two show full and the third empty; the other one of each pair is hidden.
            const bool full = n <= level + 1;
            (full ? s.empty_fig : s.full_fig)[n - 1]->SetVisible(false);
            (full ? s.empty_star : s.full_star)[n - 1]->SetVisible(false);
        }
        s.stand = Create("a25_stand_main");
        s.anchor = Create("a25_trophy_main");
        s.stand->SetPosition(s.pos.x, s.pos.y, true);
        const hgeVector st = s.stand->GetPosition(), an = s.anchor->GetPosition();
        // The nodes come with offsets of their own, which are moved to the stand. Figures also add
        // the anchor, stars do not: with the stand at (300, 200) and the anchor at (10, -40), a
        // figure at (5, 0) lands at (315, 160).
        for (int n = 0; n < 3; ++n) {
            MoveBy(s.empty_fig[n], st.x + an.x, st.y + an.y);
            MoveBy(s.full_fig[n], st.x + an.x, st.y + an.y);
            MoveBy(s.empty_star[n], st.x, st.y);
            MoveBy(s.full_star[n], st.x, st.y);
        }
    }
    TrophyRoomCovers.LoadManager("a25_treasures_trophies");
    A25_BuildTrophyCovers();
    // A25_Close gives the map its interaction back for these same two origins, so both places have
    // to name the same ones.
    if (TrophyRoomOrigin == 0 || TrophyRoomOrigin == 1) CityMap.DisableInteraction();
}

// Runs at opening and again after each award, so that the covers show the new level.
void A25_BuildTrophyCovers() {
    for (int i = 0; i < kTrophyStands; ++i) {
        Stand& s = g_stands[i];
        const int level = TrophyLevel(i);
        // Leaves its result in progress_counter and progress_target, which are shared by all
        // trophies and so are read before the next stand's call.
        TrophyBook.GetProgress(i);
        int counter = TrophyBook.progress_counter;
        const int target = TrophyBook.progress_target;
        // A finished trophy shows its target as the counter: 50 and 50, even if 73 have been
        // counted.
        if (level == 2) counter = target;
        s.nums->SetText(FormatScreenText("a25_treasures", "covernode_trophy_nums",
                                         {std::to_string(counter), std::to_string(target)}));
        s.fill->GetSprite().SetTextureRect(g_bar_x, g_bar_y, BarWidth(level, counter, target), g_bar_h, true);
        const int slot = TrophyRoomCovers.Find("a25_treasures", "trophy_" + s.name);
        if (slot < 0) continue;
        const NodePtr& content = TrophyRoomCovers.Slot(slot).GetContent();
        if (!content) continue;
        // The same nodes are added on every run, so the earlier ones have to come out first.
        content->RemoveAllChildren(false);
        content->AddChild(s.desc, true);
        content->AddChild(s.nums, true);
        for (int n = 1; n <= 3; ++n) content->AddChild(n <= level + 1 ? s.win_star_f[n - 1] : s.win_star_e[n - 1], true);
        content->AddChild(s.bar, true);
        content->AddChild(s.fill, true);
    }
}

void A25_AwardNextTrophy() {
    // Returns with TrophyAwardRunning untouched. A25_Update clears that flag before calling and
    // reads it afterwards to learn whether another award began.
    if (!TrophyBook.HasPending()) return;
    const int kind = TrophyBook.PopPending();
    if (kind < 0 || kind >= kTrophyStands) return;
    // The kind is known to be a valid index from here on, which the award steps rely on when they
    // use g_stands.
    g_awarded_kind = kind;
    g_awarded_name = g_stands[kind].name;
    TrophyAwardRunning = true;
    TrophyAwardStep = 0;
    g_award_timer.Start(10);
    // A level raised from none (or a stray value below it) is 0; 2 stays 2.
    int& level = CurrentProfile.trophy[kind];
    level = std::min(TrophyLevel(kind) + 1, 2);
    WriteGameplayLog("++++++++++ TROPHY: " + std::to_string(kind + 1) + " - " + g_awarded_name + " - " +
                     std::to_string(level) + " ++++++++++");
}

// The tests stand in step order and check the step before the timer, so the one shared timer is
// advanced only by the step that waits for it.
void A25_Update() {
    A25_UpdateFireworks();
    if (!TrophyAwardRunning) return;
    // A25_Input returns early during an award and does not update the covers, so one left open
    // would stay over the show.
    TrophyRoomCovers.HideAll();
    if (TrophyAwardStep == 0 && g_award_timer.Update()) {
        A37_Open(g_awarded_kind, true);
        A25_BeginFireworks();
        TrophyAwardStep = 1;
    }
    if (TrophyAwardStep == 2) {
        g_award_timer.Start(100);
        const int volume = GameOptions.music_volume;
        // The music drops to a third, but not below 3: 60 becomes 20, and 2 would become 0 and is
        // set to 3. Music that is off is left out, because that lower limit would ask for sound.
        if (volume > 0) DuckSoundVolume("music_hero", volume / 3 > 0 ? volume / 3 : 3, 500, 4000);
        TrophyAwardStep = 3;
    }
    if (TrophyAwardStep == 3 && g_award_timer.Update()) {
        g_award_timer.Start(3000);
        ShowAwardNodes(3);
        TrophyAwardStep = 4;
    }
    if (TrophyAwardStep == 4 && g_award_timer.Update()) {
        g_award_timer.Start(3000);
        ShowAwardNodes(4);
        TrophyAwardStep = 5;
    }
    if (TrophyAwardStep == 5 && g_award_timer.Update()) {
        // The empty figure stayed visible for its fading; now only the full one is left.
        g_stands[g_awarded_kind].empty_fig[std::max(0, TrophyLevel(g_awarded_kind))]->SetVisible(false);
        TrophyAwardRunning = false;
        A25_BuildTrophyCovers();
        // May set TrophyAwardRunning again and put the step back to 0, in which case the button
        // stays away and the next award begins.
        A25_AwardNextTrophy();
        if (!TrophyAwardRunning) A25_ShowBackButton();
        // The room takes its keys again once the last award is over.
        if (!TrophyAwardRunning) TellEvent(Event::kTrophyShowOver);
    }
}

void A25_BeginFireworks() {
    // A second award in the same visit leaves the running fireworks as they are.
    if (g_fw_started) return;
    g_fw_started = true;
    Lua::StackValue room = RoomTable();
    // The pair holds the shortest and the longest wait between two fireworks, in milliseconds.
    const hgeVector times = ReadPair(room.IsTable() ? room.GetField("fw_time") : room, "fw_time");
    g_fw_lower = static_cast<int>(times.x);
    g_fw_upper = static_cast<int>(times.y);
    for (FireworkSlot& slot : g_fw_slots) slot = FireworkSlot();
    // A short first wait brings the first firework almost at once; later waits are drawn at
    // random.
    g_fw_interval = 10;
    g_fw_elapsed = 0;
}

void A25_UpdateFireworks() {
    if (!g_fw_started) return;
    g_fw_elapsed += GetFrameDeltaMs();
    // The wait starts over even when all ten slots are taken, so that launch is simply dropped.
    if (g_fw_elapsed > g_fw_interval) {
        g_fw_interval = RandomInRange(g_fw_lower, g_fw_upper);
        g_fw_elapsed = 0;
        FireworkSlot* free_slot = nullptr;
        for (FireworkSlot& slot : g_fw_slots) {
            if (!slot.used) {
                free_slot = &slot;
                break;
            }
        }
        if (free_slot) {
            SceneRect rect;
            Lua::StackValue room = RoomTable();
            Lua::StackValue area = room.IsTable() ? room.GetField("fw_start_rect") : room;
            if (area.IsTable()) ReadLuaRect(rect, area);
            const float x = static_cast<float>(RandomInRange(static_cast<int>(rect.x1), static_cast<int>(rect.x2)));
            const float y = static_cast<float>(RandomInRange(static_cast<int>(rect.y1), static_cast<int>(rect.y2)));
            const double angle = RandomInRange(45, 60) * 3.14159265358979 / 180.0;
            // Each path covers 800 in y, and the angle sets how far it goes in x: 800 at 45
            // degrees, about 462 at 60.
            const float end_x = x + static_cast<float>(800.0 / std::tan(angle));
            free_slot->id = g_fireworks.AddByNameMoving("a25_new_fire_1", "a25_new_fire_1", x, y, end_x, y + 800);
            // A negative id means that nothing was added, and the slot stays free.
            free_slot->used = free_slot->id >= 0;
            PlaySound("a25_new_fire_1_" + std::to_string(RandomInRange(0, 3) + 1), -1000);
        }
    }
    // Finished fireworks give back their slots, or launches would stop after ten.
    for (FireworkSlot& slot : g_fw_slots) {
        if (slot.used && g_fireworks.IsDone(slot.id)) slot.used = false;
    }
}

void A25_ShowBackButton() { SlideBack("a31_show", g_back_show); }
void A25_HideBackButton() { SlideBack("a31_hide", g_back_hide); }

void A25_Input() {
    if (TrophyRoomLocked || TrophyAwardRunning) return;
    if (KeyEscape.WasReleased() || KeyEnter.WasReleased()) {
        A25_OnBack(nullptr);
        return;
    }
    TrophyRoomCovers.Update();
    if (g_ok) g_ok->HandleMouse();
}

void A25_OnBack(Gui::Button*) {
    switch (TrophyRoomOrigin) {
        case 0: StartTransition(Transition::kTreasuresToMainMenu); break;
        case 1: StartTransition(Transition::kTreasuresToMap); break;
        // Origin 3 has two ways out, chosen by CastleFlag when the player leaves, not when the
        // room opens.
        case 3: StartTransition(CastleFlag ? Transition::kTreasuresToExtra : Transition::kTreasuresToMapAnew); break;
        case 4: StartTransition(Transition::kTreasuresToInGameMenu); break;
        default: StartTransition(Transition::kTreasuresToMapAnew); break;
    }
}

void A25_ReleaseResources() {
    UnloadResourceGroup("25");
    SceneRegistry::Instance().Clear();
}

void A25_Close() {
    A25_ReleaseResources();
    g_effects.Clear();
    g_fireworks.Clear();
    // Origins without a case, 3 among them, start no music here.
    switch (TrophyRoomOrigin) {
        case 0:
            PlayMusic("music_menu", -1000, -1000);
            CityMap.EnableInteraction();
            break;
        case 1:
            PlayMusic("music_map", -1000, -1000);
            CityMap.EnableInteraction();
            break;
        case 4: PlayMusic(CurrentLevelMusic, -1000, -1000); break;
        default: break;
    }
    ScreenOff(Screen::kTreasures);
}

void A25_RenderStand(const std::string& name) {
    for (const Stand& s : g_stands) {
        if (s.name != name) continue;
        Draw(s.stand);
        for (const NodePtr& n : s.empty_star) Draw(n);
        for (const NodePtr& n : s.full_star) Draw(n);
        // The three figures of a stand overlap in an order that depends on the trophy, the last
        // one drawn on top. For "hero" the third figure is drawn first and the second last. Each
        // empty figure is followed by its full one, so during an award the new picture covers the
        // old.
        int order[3] = {0, 1, 2};
        if (name == "hero") {
            order[0] = 2, order[1] = 0, order[2] = 1;
        } else if (name == "gem") {
            order[0] = 1, order[1] = 2, order[2] = 0;
        } else if (name == "chest") {
            order[0] = 2, order[1] = 1, order[2] = 0;
        }
        for (int k : order) {
            Draw(s.empty_fig[k]);
            Draw(s.full_fig[k]);
        }
        return;
    }
}

// Fireworks pass behind the stands, award effects in front of them, and the covers lie over
// everything else.
void A25_Render() {
    Draw(g_sky);
    g_fireworks.Render();
    for (const char* name : kStandOrder) A25_RenderStand(name);
    g_effects.Render();
    Draw(g_back_holder);
    TrophyRoomCovers.Render();
}

int A25AwardedKind() { return g_awarded_kind; }
const std::string& A25StandName(int stand) { return g_stands[stand].name; }
bool A25FireworksStarted() { return g_fw_started; }

int A25FireworksInFlight() {
    int n = 0;
    for (const FireworkSlot& slot : g_fw_slots) n += slot.used ? 1 : 0;
    return n;
}

// Takes "stand", "e_1" to "f_3" for the figures and "se_1" to "sf_3" for the stars, the digit
// being the level plus one. Other names give a null node, except that in the star form any second
// letter but e means the full star.
NodePtr A25StandNode(int stand, const std::string& part) {
    const Stand& s = g_stands[stand];
    if (part == "stand") return s.stand;
    if (part.size() == 3 && part[1] == '_') {
        const int n = part[2] - '1';
        if (n < 0 || n > 2) return NodePtr();
        return part[0] == 'e' ? s.empty_fig[n] : part[0] == 'f' ? s.full_fig[n] : NodePtr();
    }
    if (part.size() == 4 && part[0] == 's' && part[2] == '_') {
        const int n = part[3] - '1';
        if (n < 0 || n > 2) return NodePtr();
        return part[1] == 'e' ? s.empty_star[n] : s.full_star[n];
    }
    return NodePtr();
}

NodePtr A25BackHolder() { return g_back_holder; }

// Reads the width back from the sprite, so it gives what the last A25_BuildTrophyCovers set.
float A25BarWidth(int stand) {
    float x, y, w, h;
    g_stands[stand].fill->GetSprite().GetTextureRect(&x, &y, &w, &h);
    return w;
}

std::string A25NumbersText(int stand) {
    const std::u16string& t = g_stands[stand].nums->GetText();
    // Each 16-bit unit is narrowed to one char, which keeps digits and other ASCII characters
    // intact but nothing beyond them.
    return std::string(t.begin(), t.end());
}

}  // namespace game
