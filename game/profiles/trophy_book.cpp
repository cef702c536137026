/*
 * Compares the profile's counters with the game script's thresholds and queues the trophies whose
 * next level is reached. Load fills the thresholds and makes the nodes, Check tests one kind and
 * may start the popup, RenderPopup draws it until its effect ends, and PopPending hands out the
 * queue from the front. Nothing here raises CurrentProfile.trophy, so a kind taken from the queue
 * can be queued again by the next Check until its level is raised elsewhere.
 */
#include "game/profiles/trophy_book.h"

#include <algorithm>

#include <boost/format.hpp>

#include "engine/tern_fx.h"
#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_node_textures.h"
#include "engine/tern_sound.h"
#include "game/profiles/game_scripts.h"
#include "game/profiles/player_profile.h"
#include "game/profiles/window_fx.h"

namespace game {

using namespace tern_engine;

TrophyBookModule TrophyBook;

namespace {

// Indexed by kind, so the order must match the cases of Counter: entry 8, "trophy_nozeus", goes
// with stat_no_zeus.
const char* const kThresholdKeys[kTrophyKindCount] = {
    "trophy_monolith", "trophy_gem",      "trophy_tile",           "trophy_phoenix",   "trophy_coin",
    "trophy_chip",     "trophy_hero",     "trophy_chest",          "trophy_nozeus",    "trophy_puzzle",
    "trophy_mtreasure", "trophy_build_contract", "trophy_bonuschest", "trophy_herorank", "trophy_minigame",
    "trophy_build",    "trophy_heroopen", "trophy_castle",
};

// Of a frame of about 17 ms, the part that readying the popup's pictures
// may take (the first frames of a level).
const double kReadyingMsAFrame = 2.0;

// The next level to reach from the level held.
// A total and the current level's own count, without passing the int range.
int WithLevelCount(int total, const std::function<int()>& level_count) {
    if (level_count) AddSaturated(total, level_count());
    return total;
}

// Maps -1 to 0, 0 to 1 and 1 to 2. A held 2 would wrap to 0, which is why Check returns before
// asking for it.
int NextLevel(int held) { return held == 0 ? 1 : (held == 1 ? 2 : 0); }

}  // namespace

int TrophyLevel(int kind) {
    if (kind < 0 || kind >= kAwardableTrophyKinds) return -1;
    // A stored 5 reads as 2 and a stored -4 as -1.
    return std::max(-1, std::min(CurrentProfile.trophy[kind], 2));
}

void TrophyBookModule::Load() {
    pending_count = 0;
    popup_shown = false;
    BuildPopup();
    Lua::StackValue table = GameScript.GetGlobal("a25_treasures");
    for (int level = 0; level < 3; ++level) {
        for (int kind = 0; kind < kTrophyKindCount; ++kind) {
            // Lua lists count from 1, so level 0 is read from entry 1.
            thresholds[kind][level] = table.GetField(kThresholdKeys[kind]).GetIndex(level + 1).ToInt();
        }
    }
}

void TrophyBookModule::BuildPopup() {
    NodeFactory& factory = NodeFactory::Instance();
    for (int n = 0; n < kAwardableTrophyKinds; ++n) {
        popup_faces[n] = factory.CreateNode((boost::format("a25_info_back_%1%") % (n + 1)).str());
    }
    popup_content = factory.CreateNode("empty");
    popup_frame = factory.CreateNode("a25_info_main");
}

bool TrophyBookModule::IsPending(int kind) const {
    for (int i = 0; i < pending_count; ++i) {
        if (pending[i] == kind) return true;
    }
    return false;
}

int TrophyBookModule::Counter(int kind, bool with_level) const {
    const PlayerProfile& p = CurrentProfile;
    switch (kind) {
        case 0: return p.stat_monoliths;
        case 1: return p.stat_gems;
        case 2: return p.stat_tiles;
        case 3: return p.stat_phoenix;
        case 4: return p.stat_coins;
        case 5: return p.stat_chips;
        case 6: return p.stat_heroes;
        case 7: return p.stat_chests;
        // Check passes true and so counts the running level on top of the profile's total;
        // GetProgress passes false and gets the total alone.
        case 8: return WithLevelCount(p.stat_no_zeus, with_level ? level_no_zeus_count : nullptr);
        case 9: return WithLevelCount(p.stat_level_halftime, with_level ? level_halftime_count : nullptr);
        case 10: return p.stat_mtreasure;
        case 11: return p.stat_build_contract;
        default: return 0;
    }
}

void TrophyBookModule::Check(int kind) {
    if (kind < 0 || kind >= kAwardableTrophyKinds) return;
    const int held = TrophyLevel(kind);
    if (held == 2) return;
    if (IsPending(kind)) return;
    // A full queue turns the kind away without a popup; a later Check can still queue it once
    // there is room.
    if (pending_count >= kMaxPending) return;
    // Reaching the threshold exactly is enough. With level 0 held, the counter is compared with
    // thresholds[kind][1].
    if (Counter(kind, true) < thresholds[kind][NextLevel(held)]) return;
    if (kind < kPopupTrophyKinds) ShowPopup(kind);
    pending[pending_count++] = kind;
}

void TrophyBookModule::ShowPopup(int kind) {
    if (!popup_frame || !popup_faces[kind]) return;
    popup_content = popup_faces[kind]->CloneTree(true);
    // The frame is emptied first, so a trophy reached while another popup is showing replaces it
    // and starts the effect afresh.
    popup_frame->RemoveAllChildren(false);
    popup_frame->SetPosition(0, 0, true);
    popup_frame->AddChild(popup_content, true);
    StartWindowFx(popup_frame, "a25_info_show");
    PlaySound("a25_info_show", -1000);
    popup_shown = true;
}

void TrophyBookModule::RenderPopup() {
    // The faces' pictures stay on the device while a level runs: a large
    // one goes when not drawn for a while, and a popup's first frame
    // decoding the card and the title font took some 20 ms.
    ReadyNodeTextures(std::vector<NodePtr>(popup_faces, popup_faces + kAwardableTrophyKinds), kReadyingMsAFrame);
    if (!popup_shown || !popup_frame) return;
    UpdateAndRenderNode(popup_frame);
    // Tested after the drawing, so the frame in which the effect finishes is still shown.
    if (WindowFxDone(popup_frame)) {
        popup_shown = false;
        popup_frame->RemoveAllChildren(false);
    }
}

int TrophyBookModule::PopPending() {
    if (pending_count <= 0) return -1;
    const int kind = pending[0];
    // Moves the rest down by one, which keeps the oldest kind at index 0.
    for (int i = 1; i < pending_count; ++i) pending[i - 1] = pending[i];
    --pending_count;
    return kind;
}

void TrophyBookModule::RestorePending(const int* kinds, int count) {
    pending_count = 0;
    // The cut comes before the filter below: entries past the tenth are not looked at, even when
    // earlier ones are dropped.
    if (count > kMaxPending) count = kMaxPending;
    for (int i = 0; i < count; ++i) {
        const int kind = kinds[i];
        // IsPending searches only what has been kept so far, so 3, 3, 20, 5 becomes 3, 5.
        if (kind < 0 || kind >= kAwardableTrophyKinds || IsPending(kind)) continue;
        pending[pending_count++] = kind;
    }
}

void TrophyBookModule::GetProgress(int kind) {
    if (kind < 0 || kind >= kAwardableTrophyKinds) return;
    const int held = TrophyLevel(kind);
    progress_counter = Counter(kind, false);
    // Unlike NextLevel, a held 2 stays on the last threshold, so a completed trophy still has a
    // target to show.
    progress_target = thresholds[kind][held == 0 ? 1 : (held == 1 || held == 2 ? 2 : 0)];
}

}  // namespace game
