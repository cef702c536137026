// Feathers put on random chips, chips turned black after a turn, and the
// prizes of chests that reached the bottom row, paid once their show
// motion has nearly stopped.
#include "engine/tern_fx.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_sound.h"
#include "game/interface/timer_panel.h"
#include "game/level/board.h"
#include "game/level/level_flow.h"
#include "game/shell/random_geometry.h"

namespace game {

using namespace tern_engine;
namespace K = ElementKind;

namespace {

// Kind -1, used where no kind is set, fails the lower bound.
bool IsColour(int kind) { return kind >= 0 && kind <= K::kLastColour; }

// The point chests fly to when they reach the bottom.
const float kChestPointX = 512.0f, kChestPointY = 400.0f;

}  // namespace

// Collects the suitable chips in pick_cells and draws one, so each has the same chance wherever it
// lies. Falling chips are left out, so elements that Refill has just moved or dropped cannot get a
// feather in the same call.
void BoardModule::SpawnFeather() {
    int count = 0;
    for (int y = 0; y < kBoardRows; ++y) {
        for (int x = 0; x < kBoardColumns; ++x) {
            const FieldCell& c = Cell(x, y);
            const FieldElement& e = Element(x, y);
            if (c.exists && c.has_element && c.lock_level <= 0 && IsColour(e.kind) && !e.falling && !e.black &&
                !e.feather) {
                pick_cells[count++] = CellRef{x, y};
            }
        }
    }
    // Without a candidate there is no index to draw, and the board stays as it is.
    if (count == 0) return;
    // The draw must leave out its upper bound: with 5 candidates the valid places are 0 to 4.
    const CellRef pick = pick_cells[RandomInRange(0, count)];
    const FieldCell& c = Cell(pick.x, pick.y);
    FieldElement& e = Element(pick.x, pick.y);
    e.feather = true;
    e.feather_node = NodeFactory::Instance().CreateNode("pero");
    e.feather_node->StartFX("pero_poyavlenie");
    e.feather_node->SetPosition(static_cast<float>(c.x), static_cast<float>(c.y), true);
    pool_effects.AddByNameAt("pero_poyavlenie_rom", "pero_poyavlenie_rom", static_cast<float>(c.x),
                             static_cast<float>(c.y));
}

// Picks like SpawnFeather and overwrites the same pick_cells, so neither may count on the list
// after the other has run. The conditions differ: marked chips are refused and the element must be
// present, while a falling chip or one with a feather may be chosen.
void BoardModule::TurnRandomChipBlack() {
    int count = 0;
    for (int y = 0; y < kBoardRows; ++y) {
        for (int x = 0; x < kBoardColumns; ++x) {
            const FieldCell& c = Cell(x, y);
            const FieldElement& e = Element(x, y);
            if (c.exists && c.has_element && c.lock_level <= 0 && !c.marked && e.present && IsColour(e.kind) &&
                !e.black) {
                pick_cells[count++] = CellRef{x, y};
            }
        }
    }
    if (count == 0) return;
    const CellRef pick = pick_cells[RandomInRange(0, count)];
    const FieldCell& c = Cell(pick.x, pick.y);
    FieldElement& e = Element(pick.x, pick.y);
    e.black = true;
    ShowBlackChip(pick.x, pick.y, false);
    // Placed after ShowBlackChip, so the node that is now shown for the chip is the one put on the
    // cell.
    if (e.node) e.node->SetPosition(static_cast<float>(c.x), static_cast<float>(c.y), true);
    if (CurrentLevelMode == "bonus") ResetChipAnimations();
}

// Meant to be called again while chest_prize_due is set. Each call pays the chests that have
// slowed down and leaves the others for a later call, so several chests may be paid in one frame
// or over many.
void BoardModule::GiveChestPrize() {
    bool any_active = false;
    for (ChestPrizeSlot& slot : chest_prize_slots) {
        if (!slot.used) continue;
        const NodePtr node = pool_top.NodeInSlot(pool_top.Find(slot.id));
        // A chest whose node has left the pool has arrived: it is paid at
        // the point the chests fly to.
        const bool slowed = !node || !node->GetFX() || node->GetFX()->GetVelocity() < 4.0f;
        if (!slowed) {
            any_active = true;
            continue;
        }
        PlaySound("g_chest_prize", -1000);
        // Freed at once, so that the next call does not pay this chest a second time.
        slot.used = false;
        const hgeVector p = node ? node->GetPosition() : hgeVector(kChestPointX, kChestPointY);
        PrizeKind kind = slot.prize_kind;
        int lo = slot.lo, hi = slot.hi;
        // In bonus mode the prize stored in the slot is set aside: the chest pays gold, and both
        // ends of the range are the next bonus prize, which fixes the amount.
        if (CurrentLevelMode == "bonus") {
            kind = PrizeKind::kGold;
            lo = hi = NextBonusChestPrize();
        }
        const int amount = RandomInRange(lo, hi);
        switch (kind) {
            case PrizeKind::kScore: TimerPanel.AddScore(0, amount, p.x, p.y); break;
            case PrizeKind::kGold: TimerPanel.AddGold(0, amount, p.x, p.y, 0); break;
            case PrizeKind::kPhoenix: TimerPanel.AddGold(8, amount, p.x, p.y, 0); break;
            case PrizeKind::kTime: TimerPanel.AddTime(3, amount, p.x, p.y, 0); break;
            case PrizeKind::kCoin:
                // Coins are added up here over several chests and shown as text, while the other
                // prizes go straight to the timer panel.
                chest_prize_coins += amount;
                chest_opening = true;
                TimerPanel.ShowPrizeText(0, amount, p.x, p.y, 0);
                chest_coins_due = false;
                break;
            default: break;
        }
        if (node) node->StartFX("sunduk_dis");
        PlaySound("g_chest_dis", -1000);
    }
    // A single chest still moving keeps chest_prize_due set. The hint for a move comes once the
    // last one is paid.
    if (any_active) return;
    chest_prize_due = false;
    ShowMoveHint(1);
}

}  // namespace game
