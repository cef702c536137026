// The resolution of a released chain: every frame, each scheduled hit that
// has come due on the resolution clock takes away or changes what stands in
// its cell and reports score, gold, time and task events. The first hit
// scores the whole chain; once the chain's own hits are done a long chain
// leaves coins behind; when no hit is left the board moves on to the refill
// (or to a magnet or destroyer).
#include "engine/tern_sound.h"
#include "game/interface/hero_panel.h"
#include "game/interface/task_panel.h"
#include "game/interface/timer_panel.h"
#include "game/level/board.h"
#include "game/level/level_flow.h"
#include "game/profiles/game_scripts.h"
#include "game/profiles/player_profile.h"

namespace game {

using namespace tern_engine;
namespace K = ElementKind;

namespace {

float X(const FieldCell& c) { return static_cast<float>(c.x); }
float Y(const FieldCell& c) { return static_cast<float>(c.y); }

int Interface(const char* key) { return GameScript.GetGlobal("g_interface")[key].ToInt(); }

bool IsColour(int kind) { return kind >= 0 && kind <= K::kLastColour; }
bool IsBonusItem(int kind) { return kind >= K::kBonusFirst && kind <= K::kMegabomb; }

// A monolith_level of -1 means no monolith; a marked cell under one takes no hits until it is
// freed.
bool Resolvable(const FieldCell& c) { return c.exists && c.marked && c.monolith_level == -1; }

// Chains of 5 or 6 leave 1 coin, 7 or 8 leave 2, and 9 or more leave 3. The highest limit has to
// be tested first, or a chain of 9 would stop at 1.
int ChainCoins(int length) {
    if (CurrentLevelMode == "bonus" && DebugSwitches.is_bonus_level_collapse && !DebugSwitches.is_collapse_coins) {
        return 0;
    }
    if (CurrentProfile.chapter == 0 && CurrentProfile.level_common == 0 && !CastleFlag) return 0;
    if (length >= 9) return 3;
    if (length >= 7) return 2;
    if (length >= 5) return 1;
    return 0;
}

}  // namespace

namespace {

// Adds up the total from the board as it stands, so ApplyHit calls it before the hit removes the
// bonus, tile or lock it counts. Lowering chain_score_pending at the end makes later hits skip it,
// and lowering chain_rewarded lets ResolveChain hand out the coins.
void ScoreChain(BoardModule& b) {
    const int length = b.chain_length;
    Lua::StackValue scores = GameScript.GetGlobal("g_interface")["score_chain"];
    // The table is read at length + 1, capped at 15: a chain of 3 reads entry 4, one of 14 or more
    // reads entry 15.
    const int n = length + 1 < 15 ? length + 1 : 15;
    int total = scores[n].ToInt() * b.combo;
    const int bonus = Interface("score_chain_bonus"), tile = Interface("score_chain_tile"),
              lock = Interface("score_lock");
    for (int i = 0; i < length; ++i) {
        const FieldCell& c = b.Cell(b.chain[i].column, b.chain[i].row);
        if (IsBonusItem(b.Element(b.chain[i].column, b.chain[i].row).kind)) total += bonus * b.combo;
        if (c.tile_layers > 0) total += tile * b.combo;
        if (c.lock_level > 0) total += lock * b.combo;
    }
    // A resolution that no chain started (a combo knock-down first in the
    // level) has no chain cell to show its score at, and nothing to show.
    if (length > 0) {
        const FieldCell& last = b.Cell(b.chain[length - 1].column, b.chain[length - 1].row);
        TimerPanel.AddScore(5, total, X(last), Y(last));
        if (b.combo > 1) TimerPanel.AddCombo(b.combo, X(last), Y(last));
    }
    b.chain_rewarded = false;
    b.chain_score_pending = false;
}

// Carries out one due hit. The slot is marked as fired first, so ResolveChain passes over it from
// then on. A cell without an element can lose just a tile layer and a lock level.
void ApplyHit(BoardModule& b, int col, int row, int s) {
    FieldCell& c = b.Cell(col, row);
    FieldElement& e = b.Element(col, row);
    e.hit_fired[s] = true;
    if (!c.has_element) {
        if (c.tile_layers > 0) b.RemoveTileLayer(col, row, s, b.hit_layer);
        b.RemoveLock(col, row, s);
        return;
    }
    const int combo = b.combo;
    const int time = e.hit_time[s];
    // The lock state is read once, before RemoveLock at the end. A hit that breaks the last lock
    // level thus leaves the element standing, and it takes a further hit to remove it.
    const bool locked = c.lock_level > 0;
    b.UpdatePortalNodes(false);
    if (b.chain_score_pending) ScoreChain(b);
    if (IsBonusItem(e.kind) && time > 0) TimerPanel.AddScore(5, Interface("score_chain_bonus") * combo, X(c), Y(c));
    if (e.kind >= K::kBonusFirst && e.kind <= K::kBonusLast) PlaySound("g_lightning", -1000);
    if (e.kind == K::kBomb) PlaySound("g_bomb_expl", -1000);
    if (e.kind == K::kMegabomb) PlaySound("g_megabomb_expl", -1000);
    // A magnet or destroyer just records its place here; ResolveChain starts it once no hits are
    // pending.
    if (e.kind == K::kMagnet) {
        b.magnet_pending = true;
        b.magnet_x = c.x;
        b.magnet_y = c.y;
    } else if (e.kind == K::kDestroyer) {
        b.destroyer_state = 1;
        b.destroyer_x = c.x;
        b.destroyer_y = c.y;
    }
    // The chain's own hits, at time 0, are paid through ScoreChain, so a chip earns points here
    // for a later hit alone, and a combo knock-down has its own rate.
    if (IsColour(e.kind) && c.struck && !c.combo_knocked && !locked && time > 0) {
        TimerPanel.AddScore(5, Interface("score_flying_bomb") * combo, X(c), Y(c));
        PlaySound("g_lightning_delete", -1000);
    } else if (IsColour(e.kind) && c.combo_knocked && time > 0) {
        TimerPanel.AddScore(5, Interface("score_element_combo") * combo, X(c), Y(c));
    }
    if (e.kind == K::kStone) {
        b.SpawnStoneDebris(col, row);
        TaskPanel.OnEvent(TaskKind::kStone, 1, 0);
    } else if (e.kind == K::kTrigger) {
        b.RunTriggers(col, row);
    } else if (e.kind == K::kTimeBonus && !locked) {
        TimerPanel.AddTime(2, 100, X(c), Y(c), 0);
    }
    c.resolved = true;
    // Locked elements, black chips, gems, chests and keys survive the hit. For the rest, taken_out
    // has to be set here, before KnockOutElement tests it below.
    if (!locked && e.kind != K::kGem && e.kind != K::kReservedGem && e.kind != K::kChest && e.kind != K::kKey &&
        !e.black) {
        e.present = false;
        if (c.has_element) {
            c.has_element = false;
            c.taken_out = true;
        } else {
            c.taken_out = false;
        }
    }
    if (e.kind >= 9 && e.kind <= 19 && !e.black) b.KnockOutElement(col, row, 0, -1);
    if (e.feather && !e.black && !locked) {
        TimerPanel.AddGold(8, 1, X(c), Y(c), 0);
        TaskPanel.OnEvent(TaskKind::kPhoenix, 1, 0);
        e.feather = false;
    }
    if (!locked && e.kind == K::kCoin) {
        TimerPanel.AddGold(6, 100, X(c), Y(c), 0);
        if (!CastleFlag) TaskPanel.OnEvent(TaskKind::kCoin, 1, 0);
    } else if (!locked && e.kind == K::kCoinBundle) {
        TimerPanel.AddGold(7, 100, X(c), Y(c), 0);
        TaskPanel.OnEvent(TaskKind::kCoin, 1, 0);
        PlaySound("g_lightning_delete", -1000);
    }
    // When the hero panel does not take the chip, a copy flies off instead. When it does, the
    // pending throw is dropped so that a later chip in this cell cannot use it.
    if (IsColour(e.kind) && !e.black && !locked) {
        if (!HeroPanel.CollectChip(e.skin, X(c), Y(c))) {
            b.KnockOutElement(col, row, 0, -1);
        } else {
            c.scatter_pending = false;
        }
        TaskPanel.OnEvent(TaskKind::kChip, 1, e.skin);
    }
    if (e.kind != K::kStone && !e.black) b.RemoveTileLayer(col, row, s, b.hit_layer);
    // A black chip turns into an ordinary one and stays in place. The flag is cleared this late
    // because the steps above test it: cleared earlier, the same hit could also take the chip and
    // a tile layer.
    if (e.black && e.kind != K::kGem && !locked) {
        e.black = false;
        b.SpawnBlackChipDebris(col, row);
        TimerPanel.AddScore(5, Interface("score_blackchip") * combo, X(c), Y(c));
        b.CreateElementNode(col, row);
        if (e.node) e.node->SetPosition(X(c), Y(c), true);
    }
    // The lock goes last, since KnockOutElement and RemoveTileLayer refuse a locked cell;
    // unlocking sooner would let one hit break both the lock and the tile.
    b.RemoveLock(col, row, s);
}

// True where a reward coin may not go: below a chest in bonus mode from row 2 on, on a locked
// cell, or where the kind is -1 or 15 to 32.
bool SkippedForCoin(BoardModule& b, int col, int row) {
    if (CurrentLevelMode == "bonus" && row >= 2) {
        const FieldCell& above = b.Cell(col, row - 1);
        if (above.exists && above.has_element && b.Element(col, row - 1).kind == K::kChest) return true;
    }
    const int kind = b.Element(col, row).kind;
    return b.Cell(col, row).lock_level > 0 || kind == -1 || (kind >= 15 && kind <= 32);
}

void PlaceCoin(BoardModule& b, int col, int row) {
    FieldCell& c = b.Cell(col, row);
    FieldElement& e = b.Element(col, row);
    e.present = true;
    c.has_element = true;
    e.kind = K::kCoin;
    e.skin = -1;
    // The appearance effect and its sound need a free follow slot; when there is none, the coin is
    // placed without them.
    for (FollowSlot& slot : b.follow_slots) {
        if (slot.active) continue;
        slot.active = true;
        slot.id = b.pool_effects.AddByNameAt("rom_poyavl_moneta", "rom_poyavl_moneta", X(c), Y(c));
        slot.column = col;
        slot.row = row;
        PlaySound("g_coin_app", -1000);
        break;
    }
    b.CreateElementNode(col, row);
    if (e.node) e.node->SetPosition(X(c), Y(c), true);
}

// Walks the chain back from its last cell. A chain of 7 earns 2 coins, which go to entries 6 and
// 5; if entry 5 is locked, the second is tried on entry 4. When too few cells qualify, the
// remaining coins are dropped.
void RewardChain(BoardModule& b) {
    const int length = b.chain_length;
    b.chain_rewarded = true;
    int coins = ChainCoins(length);
    for (int i = length - 1; i >= 0 && coins > 0; --i) {
        const int col = b.chain[i].column, row = b.chain[i].row;
        if (SkippedForCoin(b, col, row)) continue;
        PlaceCoin(b, col, row);
        --coins;
    }
}

}  // namespace

// pending also counts the hits applied in this very call, so the closing steps wait for a later
// call that finds none. With hits at 0 and 150 and the clock at 100, the first is applied, the
// second waits and pending is 2.
void BoardModule::ResolveChain() {
    int pending = 0;
    for (int y = 0; y < kBoardRows; ++y) {
        for (int x = 0; x < kBoardColumns; ++x) {
            if (!Resolvable(Cell(x, y))) continue;
            FieldElement& e = Element(x, y);
            for (int s = 0; s < kHitSlots; ++s) {
                if (e.hit_time[s] < 0 || e.hit_fired[s]) continue;
                ++pending;
                if (resolve_time < e.hit_time[s]) continue;
                ApplyHit(*this, x, y, s);
                // A monolith set free by this hit takes no further ones here.
                if (!Resolvable(Cell(x, y))) break;
            }
        }
    }
    // The coins wait until the chain is scored and its time 0 hits have fired; hits with longer
    // delays may still be under way.
    if (!chain_rewarded && !chain_score_pending) {
        bool own_hits_left = false;
        for (int i = 0; i < kBoardCells && !own_hits_left; ++i) {
            if (!Resolvable(cells[i])) continue;
            for (int s = 0; s < kHitSlots; ++s) {
                if (elements[i].hit_time[s] == 0 && !elements[i].hit_fired[s]) {
                    own_hits_left = true;
                    break;
                }
            }
        }
        if (!own_hits_left) RewardChain(*this);
    }
    if (pending > 0 || monolith_countdown_due) return;
    for (FieldElement& e : elements) {
        if (e.kind == -1) e.kind = 0;
    }
    lightning_running = false;
    // The board advances unless a destroyer is waiting; the magnet and destroyer branches below
    // then override the state with -1.
    if (destroyer_state == 0) ++board_state;
    UpdatePortalNodes(false);
    if (magnet_pending && !triggers_active) {
        FlyToMagnet(magnet_x, magnet_y);
        board_state = -1;
    }
    // The destroyer shares the running power's phase, waits and marks: it
    // starts once a power that set it off has ended.
    if (destroyer_state == 1 && !triggers_active && !hero_running) {
        ChooseDestroyerTargets();
        board_state = -1;
        destroyer_state = 2;
    }
    ResetChipAnimations();
}

// Cracks black chips and monoliths beside the chain. It has to run before the chain's hits are
// applied, because touches_chain ignores neighbours already resolved and ApplyHit sets that flag.
// slot picks the hit_time entry that must be 0.
void BoardModule::ScoreBlackChips(int slot) {
    const int score_black = Interface("score_blackchip"), score_monolith = Interface("score_monolith");
    auto touches_chain = [this, slot](int x, int y) {
        ListNeighbours(x, y, 0, 3);
        for (const CellRef& n : neighbour_rows[3]) {
            if (n.x < 0) continue;
            const FieldCell& nc = Cell(n.x, n.y);
            if (nc.marked && !nc.resolved && Element(n.x, n.y).hit_time[slot] == 0) return true;
        }
        return false;
    };
    for (int y = 0; y < kBoardRows; ++y) {
        for (int x = 0; x < kBoardColumns; ++x) {
            FieldCell& c = Cell(x, y);
            FieldElement& e = Element(x, y);
            if (!c.exists) continue;
            if (e.black && !e.trigger_reserved && touches_chain(x, y)) {
                e.black = false;
                SpawnBlackChipDebris(x, y);
                TimerPanel.AddScore(5, score_black * combo, X(c), Y(c));
                CreateElementNode(x, y);
                if (e.node) e.node->SetPosition(X(c), Y(c), true);
            }
            // One level goes per call, however many chain cells touch the monolith. Level 1
            // becomes 0 and still stands; level 0 becomes -1, which means gone, so the cell is set
            // from its code and a recount is asked for.
            if (c.monolith_level >= 0 && !c.megamonolith && !e.trigger_reserved && touches_chain(x, y)) {
                SpawnMonolithDebris(x, y);
                --c.monolith_level;
                TimerPanel.AddScore(5, score_monolith * combo, X(c), Y(c));
                SetMonolithLevelNode(x, y);
                if (c.monolith_level <= -1) {
                    monolith_recount = true;
                    c.monolith_level = -1;
                    SetCellFromCode(x, y);
                }
            }
        }
    }
}

}  // namespace game
