/*
 * Shows the hero-mode castle from the upgrade keys kept in the profile and plays the sequence that
 * adds a new one. Opening turns each stored key into nodes and draw modes read from the Lua table
 * a26_castle, and rendering feeds those nodes to the shared draw queue. Applying an upgrade loads
 * its row, removes the rows it replaces and starts a countdown, which the update carries through
 * two pauses before the back button slides in. Input is taken only while the view is unlocked,
 * nothing is being built and the back button is shown.
 */
#include "game/screens/a26_castle.h"

#include <boost/format.hpp>

#include "engine/tern_fx.h"
#include "engine/tern_gui_factory.h"
#include "engine/tern_log.h"
#include "engine/tern_log_level.h"
#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_resource_manager.h"
#include "engine/tern_scene_registry.h"
#include "engine/tern_sound.h"
#include "game/interface/level_stats.h"
#include "game/profiles/game_scripts.h"
#include "game/profiles/gameplay_log.h"
#include "game/profiles/trophy_book.h"
#include "game/screens/a18_extra.h"
#include "game/screens/dialog_frame.h"
#include "game/shell/draw_queue.h"
#include "game/shell/game_events.h"
#include "game/shell/key_sets.h"
#include "game/shell/node_pool.h"
#include "game/shell/screen_table.h"

namespace game {

using namespace tern_engine;

// Only the first CastlePartCount[u] entries of a row are live. Setting the count to 0 is enough to
// hide an upgrade, though its nodes may stay in the array until they are overwritten or the screen
// closes.
int CastlePartCount[kCastleParts];
NodePtr CastlePartNodes[kCastleParts][kCastleMaxParts];
int CastlePartModes[kCastleParts][kCastleMaxParts];
std::string CastleDeleteNames[kCastleParts][kCastleMaxDeletes];
int CastleDeleteCount[kCastleParts];

bool CastleViewLocked = false;
bool CastleBuilding = false;
// 0 waits out the first pause, 1 the second, 2 means the sequence is over.
int CastleBuildPhase = 0;
Countdown CastleBuildCountdown;
bool CastleBackShown = false;

namespace {

const int kTrophyCastle = 17;

hgeVector CastleBackHidePos, CastleBackShowPos;
NodePtr CastleSky, CastleBackNode;
ButtonPtr CastleBackButton;
KeyedNodePool CastlePool;

NodePtr Create(const std::string& name) { return NodeFactory::Instance().CreateNode(name); }

Lua::StackValue CastleTable() { return GameScript.GetGlobal("a26_castle"); }

// The table of an upgrade key; nil when a26_castle lacks it.
Lua::StackValue UpgradeTable(const std::string& key) {
    Lua::StackValue castle = CastleTable();
    if (!castle.IsTable()) return castle;
    return castle.GetField(key);
}

// The start point is read from the node before the effect begins, so a slide sets off from
// wherever the button stands at that moment.
void SlideBack(const char* fx, const hgeVector& to) {
    if (!CastleBackNode) return;
    const hgeVector from = CastleBackNode->GetPosition();
    StartWindowFx(CastleBackNode, fx);
    if (CastleBackNode->GetFX()) CastleBackNode->GetFX()->Restart(from.x, from.y, to.x, to.y);
}

void StartOnParts(const char* fx) {
    const int slots = CastleUpgradeSlots();
    for (int u = 0; u < slots; ++u) {
        for (int k = 0; k < CastlePartCount[u]; ++k) {
            if (CastlePartNodes[u][k]) CastlePartNodes[u][k]->StartFX(fx);
        }
    }
}

// Sets the back button at its hidden position and loads the profile's upgrades without the appear
// effect, since they were built earlier. The counts of all rows are zeroed first, including rows
// past the slot limit that the loading loop does not reach.
void A26_Build() {
    CastleSky = Create("sky_main_castle");
    CastleBackNode = Create("a26_back_main");
    CastleBackButton = CreateButton("a26_back");
    BindClick(CastleBackButton, A26_OnBack);
    if (CastleBackButton) CastleBackNode->AddChild(CastleBackButton, true);
    Lua::StackValue castle = CastleTable();
    if (castle.IsTable()) {
        Lua::ReadVector(CastleBackHidePos, castle.GetField("back_pos_hide"));
        Lua::ReadVector(CastleBackShowPos, castle.GetField("back_pos_show"));
    }
    CastleBackNode->SetPosition(CastleBackHidePos.x, CastleBackHidePos.y, true);
    CastleBackShown = false;
    for (int u = 0; u < kCastleParts; ++u) CastlePartCount[u] = 0;
    const int slots = CastleUpgradeSlots();
    for (int u = 0; u < slots; ++u) A26_LoadParts(u, false);
}

}  // namespace

// The result bounds loops over arrays of kCastleParts rows, so a script value outside that range
// must not get through: -1 gives 0, and anything above kCastleParts gives kCastleParts.
int CastleUpgradeSlots() {
    if (CastleMaxUpgrades < 0) return 0;
    return CastleMaxUpgrades > kCastleParts ? kCastleParts : CastleMaxUpgrades;
}

// Rebuilds one row from the key in castle_name. The count drops to 0 before anything else, so an
// empty key or one unknown to the script leaves the slot with nothing to draw. With appear set,
// each new node also starts its entrance effect.
void A26_LoadParts(int u, bool appear) {
    if (u < 0 || u >= kCastleParts) return;
    CastlePartCount[u] = 0;
    const std::string key = CurrentProfile.castle_name[u];
    if (key.empty()) return;
    Lua::StackValue upgrade = UpgradeTable(key);
    if (!upgrade.IsTable()) {
        Log(LOG_WARNING, __FILE__, __LINE__,
            (boost::format("castle upgrade [%1%] is not in a26_castle: its slot stays empty") % key).str());
        return;
    }
    Lua::StackValue parts = upgrade.GetField("nodes_big");
    const int part_total = parts.IsTable() ? parts.Length() : 0;
    if (part_total > kCastleMaxParts) {
        Log(LOG_WARNING, __FILE__, __LINE__,
            (boost::format("castle upgrade [%1%] has %2% parts; those past %3% are ignored") % key % part_total %
             kCastleMaxParts).str());
    }
    // Lua lists start at 1, hence k + 1. Entries that are not tables are skipped and the row stays
    // packed: with three entries and a bad second one, the first and third land at 0 and 1 and the
    // count is 2.
    for (int k = 0; k < part_total && k < kCastleMaxParts; ++k) {
        Lua::StackValue part = parts.GetIndex(k + 1);
        if (!part.IsTable()) continue;
        NodePtr node = Create(part.GetIndex(1).ToString());
        if (appear) node->StartFX("a26_new_part_appear");
        CastlePartNodes[u][CastlePartCount[u]] = node;
        CastlePartModes[u][CastlePartCount[u]] = part.GetIndex(2).ToInt();
        ++CastlePartCount[u];
    }
    // The keys of the upgrades this one replaces are only collected here; A26_ApplyUpgrade does
    // the removal.
    CastleDeleteCount[u] = 0;
    Lua::StackValue deletes = upgrade.GetField("need_delete");
    const int delete_total = deletes.IsTable() ? deletes.Length() : 0;
    if (delete_total > kCastleMaxDeletes) {
        Log(LOG_WARNING, __FILE__, __LINE__,
            (boost::format("castle upgrade [%1%] replaces %2% upgrades; those past %3% are ignored") % key %
             delete_total % kCastleMaxDeletes).str());
    }
    for (int d = 0; d < delete_total && d < kCastleMaxDeletes; ++d) {
        CastleDeleteNames[u][CastleDeleteCount[u]++] = deletes.GetIndex(d + 1).ToString();
    }
}

void A26_Open() {
    ScreenOn(Screen::kCastle);
    A26_Build();
    CastleViewLocked = false;
    CastleBuilding = false;
    CastleBuildPhase = 0;
    CastleBuildCountdown.Reset();
    CastlePool.Reset(60);
}

// Node references are dropped across the full width of each row, not just up to its count, because
// replaced upgrades leave nodes behind a zero count.
void A26_Close() {
    UnloadResourceGroup("26");
    SceneRegistry::Instance().Clear();
    CastlePool.Clear();
    for (int u = 0; u < kCastleParts; ++u) {
        CastlePartCount[u] = 0;
        for (NodePtr& node : CastlePartNodes[u]) node.reset();
    }
    CastleBuilding = false;
    CastleBuildCountdown.Reset();
    ScreenOff(Screen::kCastle);
}

void A26_ShowCastle() { StartOnParts("a26_castle_app"); }
void A26_HideCastle(bool fast) { StartOnParts(fast ? "a26_castle_dis_fast" : "a26_castle_dis"); }

void A26_ShowBackButton() {
    SlideBack("a26_show_back", CastleBackShowPos);
    CastleBackShown = true;
}

void A26_HideBackButton() {
    SlideBack("a26_hide_back", CastleBackHidePos);
    CastleBackShown = false;
}

// castle_upgrade must already include the new upgrade and castle_name must hold its key: a count
// of 4 builds slot 3. A count of 0 or one past the slot limit does nothing.
void A26_ApplyUpgrade() {
    const int slots = CastleUpgradeSlots();
    const int u = CurrentProfile.castle_upgrade - 1;
    if (u < 0 || u >= slots) return;
    A26_LoadParts(u, true);
    for (int d = 0; d < CastleDeleteCount[u]; ++d) {
        for (int v = 0; v < slots; ++v) {
            // The new slot is passed over, so an upgrade that lists its own key does not delete
            // itself.
            if (v == u || CurrentProfile.castle_name[v] != CastleDeleteNames[u][d]) continue;
            // Clearing the key in the profile as well as the count keeps the replaced upgrade away
            // the next time the castle is built from the profile.
            CurrentProfile.castle_name[v].clear();
            CastlePartCount[v] = 0;
        }
    }
    // The statistic is raised before the trophy check so that the check can count this upgrade.
    AddSaturated(CurrentProfile.stat_castle, 1);
    TrophyBook.Check(kTrophyCastle);
    Lua::StackValue castle = CastleTable();
    // build_pause is a list of two: the first item delays the build effect, the second the end of
    // the sequence. A missing list counts as 0.
    const int pause = castle.IsTable() && castle.GetField("build_pause").IsTable()
                          ? castle.GetField("build_pause").GetIndex(1).ToInt()
                          : 0;
    CastleBuildCountdown.Start(pause);
    CastleBuildPhase = 0;
    CastleBuilding = true;
    WriteGameplayLog((boost::format("++++++++++ CASTLE. upgrade: %1%, part: %2% ++++++++++") % u %
                      CurrentProfile.castle_name[u]).str());
}

// Acts only when a countdown runs out. The first expiry starts the second pause, the build effect
// and its sound; the second ends the build and gives control back to the player.
void A26_Update() {
    if (!CastleBuildCountdown.running || !CastleBuildCountdown.Update()) return;
    Lua::StackValue castle = CastleTable();
    if (CastleBuildPhase == 0) {
        CastleBuildPhase = 1;
        const bool has_pause = castle.IsTable() && castle.GetField("build_pause").IsTable();
        CastleBuildCountdown.Start(has_pause ? castle.GetField("build_pause").GetIndex(2).ToInt() : 0);
        // The slot is worked out again from castle_upgrade, so that count must not change between
        // A26_ApplyUpgrade and this step, or another upgrade's build effect would play.
        const int u = CurrentProfile.castle_upgrade - 1;
        std::string build_node;
        if (u >= 0 && u < kCastleParts) {
            Lua::StackValue upgrade = UpgradeTable(CurrentProfile.castle_name[u]);
            if (upgrade.IsTable()) build_node = upgrade.GetField("node_build").ToString();
        }
        CastlePool.AddByName(build_node, "");
        PlaySound("a26_build", -1000);
        return;
    }
    if (CastleBuildPhase == 1) {
        CastleBuildPhase = 2;
        CastleBuilding = false;
        CastleBuildCountdown.Reset();
        A26_ShowBackButton();
        TellEvent(Event::kCastlePartBuilt);
        A18_UpdateCoinsText();
        A18_UpdateBuildButton(false);
    }
}

void A26_Input() {
    if (CastleViewLocked || CastleBuilding || !CastleBackShown) return;
    if (KeyEscape.WasReleased()) {
        A26_OnBack(nullptr);
        return;
    }
    if (CastleBackButton) CastleBackButton->HandleMouse();
}

// Also called with nullptr for Escape, so the argument must stay unused. Hiding the button clears
// CastleBackShown and the view is locked too, so further input is ignored.
void A26_OnBack(Gui::Button*) {
    A26_HideBackButton();
    CastleViewLocked = true;
    A18_ShowButtons(false);
    HeroModeCovered = false;
}

void PushCastlePart(DrawQueue& queue, const NodePtr& node, int mode) {
    if (mode == 0) {
        queue.PushBottom(node);
    } else if (mode == 1) {
        queue.PushByY(node);
    } else if (mode == 2) {
        queue.PushTop(node);
    } else if (mode >= 1000) {
        queue.PushAtLayer(node, mode - 1000);
    }
}

// The queue is flushed before the pool and the back button are drawn, which puts build effects
// over the castle parts and the button over both.
void A26_Render() {
    if (CastleSky) UpdateAndRenderNode(CastleSky);
    const int slots = CastleUpgradeSlots();
    for (int u = 0; u < slots; ++u) {
        for (int k = 0; k < CastlePartCount[u]; ++k) {
            const NodePtr& node = CastlePartNodes[u][k];
            if (!node) continue;
            PushCastlePart(SceneDrawQueue, node, CastlePartModes[u][k]);
        }
    }
    SceneDrawQueue.Flush();
    CastlePool.Render();
    if (CastleBackNode) UpdateAndRenderNode(CastleBackNode);
}

}  // namespace game
