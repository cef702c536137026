/*
 * Takes the player from the first logo to the way out of the start-up screen, in three phases:
 * logos, map loading, prompt. A13_Open builds the nodes, clears the phase state and starts a
 * transition; afterwards A13_Update advances the current phase, and A13_Render picks what to draw
 * from the same flags. The transitions lead from logos to loading through the two public flags,
 * while EndLoading turns loading into the prompt. The prompt ends in A13_Finish, called on a key
 * or when its time is up. Input and update both stand still while a transition runs.
 */
#include "game/screens/a13_intro.h"

#include <algorithm>
#include <boost/format.hpp>

#include "engine/tern_core.h"
#include "engine/tern_fx.h"
#include "engine/tern_image_node.h"
#include "engine/tern_log.h"
#include "engine/tern_log_level.h"
#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_resource_manager.h"
#include "engine/tern_scene_registry.h"
#include "engine/tern_sound.h"
#include "engine/tern_text_node.h"
#include "game/city/map_loading.h"
#include "game/profiles/game_scripts.h"
#include "game/profiles/new_player.h"
#include "game/profiles/profile_list.h"
#include "game/screens/dialog_frame.h"
#include "game/shell/game_events.h"
#include "game/shell/key_sets.h"
#include "game/shell/screen_table.h"
#include "game/shell/transitions.h"

namespace game {

using namespace tern_engine;

bool A13LogoPhase = false;
bool A13LoadingPhase = false;

namespace {

const int kMaxLogos = 5;

FX g_logo_fx;
NodePtr g_logos[kMaxLogos];
int g_logo_count = 0;
int g_logo_index = 0;
// Set once the last logo's effect has ended; the next A13_Update then asks for the transition out
// of the logos.
bool g_logos_finished = false;
bool g_press_phase = false;
int g_press_ms = 0;

NodePtr g_back, g_live, g_bar, g_cap;
std::shared_ptr<ImageNode> g_fill;
std::shared_ptr<TextNode> g_loading_text, g_press_text;
float g_fill_w = 0, g_fill_h = 0;
int g_drawn_fill = 0;
float g_cap_x = 0;
bool g_table_error_logged = false;

// One effect serves the logos in turn: loading it again starts it afresh for the next one.
void LoadLogoFx() { g_logo_fx.Load("a13_logo", -1000, -1000, -1000, -1000); }

// Without the descriptor the effect counts as done, so the logos pass one per update instead of
// holding the screen.
bool LogoFxDone() { return !HasFxDescriptor("a13_logo") || g_logo_fx.IsFinished(); }

std::string LogoTexture(int n) { return (boost::format("logo_%1%") % n).str(); }

// Counts without gaps from logo_1: with logo_1, logo_2 and logo_4 present the result is 2. A
// picture that exists but does not load ends the count as well.
int CountLogos() {
    int count = 0;
    for (int n = 1; n <= kMaxLogos; ++n) {
        // The first name without a picture ends the logos: asked quietly.
        if (!HasResource(LogoTexture(n))) break;
        ResourceRef logo = GetResource(LogoTexture(n));
        logo->Load();
        if (!logo->IsLoaded()) break;
        ++count;
    }
    return count;
}

// The game data must hold the table; without it the cap stands at (0, 0)
// and the screen goes on, with one Error line.
hgeVector CapBase() {
    hgeVector pos(0, 0);
    try {
        Lua::StackValue p = GameScript.GetGlobal("a13_intro").GetField("loading_end_pos");
        pos.x = static_cast<float>(p.GetIndex(1).ToFloat());
        pos.y = static_cast<float>(p.GetIndex(2).ToFloat());
    } catch (const Lua::Error&) {
        // CapBase runs on each frame that draws the filling, so the flag keeps a missing table
        // from filling the log.
        if (!g_table_error_logged) {
            Log(LOG_ERROR, "a13_intro", __LINE__, "a13_intro.loading_end_pos is missing; the bar's cap stays at (0, 0)");
            g_table_error_logged = true;
        }
    }
    return pos;
}

// How long the prompt waits, in milliseconds. Without the table it is 0, and the prompt leaves as
// soon as any frame time has been added.
int TimeGo() {
    Lua::StackValue table = GameScript.GetGlobal("a13_intro");
    return table.IsTable() ? table.GetField("time_go").ToInt() : 0;
}

void Draw(const NodePtr& node) {
    if (node) UpdateAndRenderNode(node);
}

// Clearing A13LoadingPhase makes this run once per load, as A13_Update calls it only under that
// flag. The filling, its text and the bar fade out while the prompt comes in.
void EndLoading() {
    MapLoadingProgress = 100;
    A13LoadingPhase = false;
    g_press_phase = true;
    g_live = NodeFactory::Instance().CreateNode("a13_live");
    PlaySound("a13_loading_done", -1000);
    StartWindowFx(g_fill, "a13_loading_dis");
    StartWindowFx(g_loading_text, "a13_loading_dis");
    StartWindowFx(g_bar, "a13_loading_dis");
    StartWindowFx(g_press_text, "a13_press_app");
    // The prompt takes a click from here on.
    TellEvent(Event::kPromptUp);
}

}  // namespace

void A13_Build() {
    LoadResourceGroup("13");
    NodeFactory& factory = NodeFactory::Instance();
    // Holds the place of the live node, so that A13_Render can draw g_live before EndLoading puts
    // a13_live there.
    g_live = factory.CreateNode("empty");
    A13LogoPhase = true;
    g_logo_count = CountLogos();
    if (g_logo_count == 0) A13LogoPhase = false;
    g_back = factory.CreateNode("a13_back");
    g_fill = CreateImageNode("a13_loading");
    g_bar = factory.CreateNode("a13_loading_bar");
    g_cap = factory.CreateNode("a13_loading_end");
    g_loading_text = CreateTextNode("nt_a13_loading");
    g_press_text = CreateTextNode("nt_a13_press");
    for (int i = 0; i < kMaxLogos; ++i) {
        // Entries past the count are emptied, so a second build keeps no logo of an earlier one.
        g_logos[i] = i < g_logo_count ? factory.CreateNode((boost::format("a13_logo_%1%") % (i + 1)).str()) : NodePtr();
    }
    // The full size is read before A13_Render narrows the texture rectangle; the bar is scaled
    // from it and later restored to it.
    g_fill_w = g_fill ? g_fill->GetSprite().GetWidth() : 0;
    g_fill_h = g_fill ? g_fill->GetSprite().GetHeight() : 0;
}

std::string A13FirstLogoTexture() { return LogoTexture(1); }

void A13_Open() {
    ScreenOn(Screen::kIntro);
    A13_Build();
    A13LoadingPhase = false;
    g_press_phase = false;
    g_logos_finished = false;
    g_press_ms = 0;
    MapLoadingProgress = 0;
    g_logo_index = 0;
    g_drawn_fill = 0;
    LoadLogoFx();
    // The choice needs g_logo_count, which A13_Build has set; without logos the loading starts
    // directly.
    StartTransition(g_logo_count > 0 ? Transition::kStartUpFadeIn : Transition::kStartUpLoad);
}

void A13_Input() {
    if (IsTransitionRunning()) return;
    if (A13LogoPhase && !g_logos_finished) {
        if (KeySkip.WasReleased()) g_logo_fx.SetPause(1000, 0);
    } else if (g_press_phase) {
        if (KeySkip.WasReleased()) {
            PlaySound("menu_up", -1000);
            A13_Finish();
        }
    }
}

void A13_Update() {
    // A13_Finish starts a transition, so this return also keeps the prompt's clock from calling it
    // again while that one runs.
    if (IsTransitionRunning()) return;
    if (A13LogoPhase) {
        g_logo_fx.Update(-1);
        if (!g_logos_finished) {
            if (LogoFxDone()) {
                // With three logos the index goes 0, 1, 2; after the third it reaches 3, and the
                // else branch sets it back to 2 so that the last logo stays in view until the
                // phase ends.
                ++g_logo_index;
                if (g_logo_index < g_logo_count) {
                    LoadLogoFx();
                } else {
                    g_logos_finished = true;
                    g_logo_index = g_logo_count - 1;
                }
            }
        } else if (LogoFxDone()) {
            StartTransition(Transition::kLogosEnd);
        }
        return;
    }
    if (A13LoadingPhase) {
        StepMapLoading();
        if (MapLoadingProgress >= 110) EndLoading();
    }
    // Not an else: the update that ends the loading already adds its frame time to the prompt's
    // clock.
    if (g_press_phase) {
        g_press_ms += GetFrameDeltaMs();
        if (g_press_ms > TimeGo()) {
            g_press_ms = 0;
            A13_Finish();
        }
    }
}

void A13_Render() {
    if (A13LogoPhase) {
        if (g_logo_count == 0) return;
        const int i = std::min(std::max(g_logo_index, 0), g_logo_count - 1);
        // Each later logo is faded in over the one before it, which is drawn first. The first logo
        // has none beneath it and does not take the effect's colour.
        if (i > 0) {
            Draw(g_logos[i - 1]);
            const ColorRGBA c = g_logo_fx.GetColor();
            g_logos[i]->SetColor(c.r, c.g, c.b, c.a);
        }
        Draw(g_logos[i]);
        return;
    }
    Draw(g_back);
    Draw(g_live);
    Draw(g_bar);
    if (A13LoadingPhase && !g_press_phase) {
        // Progress runs past 100 before EndLoading, hence the clamp. At 37 with a filling 250
        // wide, 37 * 250 / 100 gives 92, the fraction dropped.
        const int p = std::min(std::max(MapLoadingProgress, 0), 100);
        const int full = static_cast<int>(g_fill_w);
        const int fill = std::min(p * full / 100, full);
        g_drawn_fill = fill;
        // At a width of 0 neither the filling nor its cap is drawn.
        if (fill >= 1 && g_fill) {
            float x, y, w, h;
            g_fill->GetSprite().GetTextureRect(&x, &y, &w, &h);
            // The rectangle keeps its x and y, so the part shown is the left part of the picture.
            g_fill->GetSprite().SetTextureRect(x, y, static_cast<float>(fill), g_fill_h, true);
            Draw(g_fill);
            const hgeVector base = CapBase();
            // The cap follows the filling's end: a base x of 100 and a fill of 92 put it at 192.
            g_cap_x = base.x + fill;
            g_cap->SetPosition(g_cap_x, base.y, false);
            Draw(g_cap);
        }
        Draw(g_loading_text);
    } else if (g_press_phase) {
        // The last loading frame may have left the filling narrower, so its full size is put back
        // before it fades out.
        if (g_fill) {
            float x, y, w, h;
            g_fill->GetSprite().GetTextureRect(&x, &y, &w, &h);
            g_fill->GetSprite().SetTextureRect(x, y, g_fill_w, g_fill_h, true);
        }
        Draw(g_fill);
        Draw(g_loading_text);
        Draw(g_press_text);
    } else {
        Draw(g_loading_text);
    }
}

void A13_Finish() {
    const int active = ActiveSlotIndex();
    // The index is tested first, as no active slot gives a negative one; that case goes to the
    // main menu.
    const bool temporary = active >= 0 && IsTemporaryPlayerName(ProfileList.name[active]);
    StartTransition(temporary ? Transition::kStartUpToIntroComic : Transition::kStartUpToMainMenu);
}

void A13_ReleaseResources() {
    for (const char* group : {"13", "9901", "9902", "9903", "9904", "9905"}) UnloadResourceGroup(group);
}

void A13_Close() {
    A13_ReleaseResources();
    SceneRegistry::Instance().Clear();
    ScreenOff(Screen::kIntro);
}

int A13LogoCount() { return g_logo_count; }
int A13LogoIndex() { return g_logo_index; }
bool A13LogosFinished() { return g_logos_finished; }
bool A13PressPhase() { return g_press_phase; }
int A13BarFill() { return g_drawn_fill; }
float A13CapX() { return g_cap_x; }

}  // namespace game
