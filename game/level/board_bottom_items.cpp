// Items that cannot be chained leave the board at its bottom: a stone
// crumbles, a gem flies to the interface, a chest flies to the middle of
// the screen and pays a prize there, and a key flies off to open every
// door of its number. The refill then waits for the doors' animations.

#include "engine/tern_fx.h"
#include "engine/tern_sound.h"
#include "game/interface/task_panel.h"
#include "game/interface/timer_panel.h"
#include "game/level/board.h"
#include "game/level/node_names.h"
#include "game/shell/random_geometry.h"

namespace game {

using namespace tern_engine;
namespace K = ElementKind;

namespace {

// Where shown chests and keys fly to.
const float kShowX = 512.0f, kShowY = 400.0f;
// A shown item whose velocity has dropped below this has arrived.
const float kArrivalSpeed = 4.0f;

float X(const FieldCell& c) { return static_cast<float>(c.x); }
float Y(const FieldCell& c) { return static_cast<float>(c.y); }


}  // namespace

std::string ShowFxName(const char* item, int x, int y) {
    return std::string(item) + (x < 400 ? "_show_right" : "_show_left") + (y < 227 ? "_short" : "");
}

void BoardModule::ShowBottomItems(int column, int row) {
    FieldCell& c = Cell(column, row);
    FieldElement& e = Element(column, row);
    const int k = e.kind;
    if (k != K::kGem && k != K::kStone && k != K::kReservedGem && k != K::kChest && k != K::kKey) return;
    if (row != kBoardRows - 1 && Cell(column, row + 1).exists) return;
    e.present = false;
    c.has_element = false;
    c.taken_out = true;
    if (k == K::kStone) {
        pool_effects.AddByNameAt(Numbered("kamen_%1%", e.stone_variant), "kamen_vniz", X(c), Y(c));
        TaskPanel.OnEvent(TaskKind::kStone, 1, 0);
        PlaySound("g_stone_down", -1000);
    } else if (k == K::kChest) {
        // The chest counts for its task even when no slot is free to show it.
        TaskPanel.OnEvent(TaskKind::kChest, 1, 0);
        for (ChestPrizeSlot& slot : chest_prize_slots) {
            if (slot.used) continue;
            chest_prize_due = true;
            slot.used = true;
            slot.id = pool_top.AddByNameMoving("sunduk_show", ShowFxName("sunduk", c.x, c.y), X(c), Y(c), kShowX, kShowY);
            PlaySound("g_chest_show", -1000);
            int sum = 0;
            for (const PrizeEntry& p : e.prizes) sum += p.weight;
            const int w = RandomInRange(0, sum);
            int running = 0;
            for (int kind = 0; kind < kPrizeKinds; ++kind) {
                running += e.prizes[kind].weight;
                if (w < running) {
                    slot.prize_kind = kChestPrizeKinds[kind];
                    slot.lo = e.prizes[kind].lo;
                    slot.hi = e.prizes[kind].hi;
                    break;
                }
            }
            if (slot.prize_kind == PrizeKind::kCoin) chest_coins_due = true;
            Refill();
            break;
        }
        ResetChipAnimations();
    } else if (k == K::kKey) {
        for (KeyFlight& flight : key_flights) {
            if (flight.used) continue;
            door_pending = true;
            flight.used = true;
            flight.number = e.number;
            flight.id = pool_top.AddByNameMoving(Numbered("rom_klyuch_%1%", e.number), ShowFxName("key", c.x, c.y),
                                                 X(c), Y(c), kShowX, kShowY);
            PlaySound("g_chest_show", -1000);
            break;
        }
        e.number = 0;
    } else if (k == K::kGem) {
        TaskPanel.OnEvent(TaskKind::kGem, 1, 0);
        TimerPanel.AddGold(5, 100, X(c), Y(c), e.gem_variant);
    }
    if (k == K::kStone || k == K::kGem || k == K::kReservedGem) {
        KnockOutElement(column, row, 0, -1);
        Refill();
    }
}

void BoardModule::OpenDoors() {
    bool in_flight = false;
    bool matched = false;
    for (KeyFlight& flight : key_flights) {
        if (!flight.used) continue;
        const NodePtr node = pool_top.NodeInSlot(pool_top.Find(flight.id));
        // A key whose node has left the pool has arrived where keys fly to.
        if (node && node->GetFX() && node->GetFX()->GetVelocity() >= kArrivalSpeed) {
            in_flight = true;
            continue;
        }
        flight.used = false;
        const int number = flight.number;
        for (int y = 0; y < kBoardRows; ++y) {
            for (int x = 0; x < kBoardColumns; ++x) {
                FieldCell& c = Cell(x, y);
                FieldElement& e = Element(x, y);
                if (!c.exists || !c.has_element || e.number != number) continue;
                matched = true;
                refill_wait = true;
                WatchSlot* watch = nullptr;
                for (WatchSlot& w : watch_slots) {
                    if (!w.watching) {
                        watch = &w;
                        break;
                    }
                }
                if (!watch) continue;
                watch->watching = true;
                watch->id = pool_top.AddByNameAt(Numbered("rom_otkriv_dver_%1%", number), "rom_otkriv_dver", X(c), Y(c));
                e.present = false;
                c.has_element = false;
                e.number = 0;
                e.kind = 0;
            }
        }
        const hgeVector at = node ? node->GetPosition() : hgeVector(kShowX, kShowY);
        if (node) pool_top.Remove(flight.id);
        pool_top.AddByNameAt(Numbered("rom_klyuch_%1%", number), "key_dis", at.x, at.y);
        PlaySound("g_chest_dis", -1000);
    }
    if (!in_flight) door_pending = false;
    if (matched) PlaySound("g_door_open", -1000);
}

}  // namespace game
