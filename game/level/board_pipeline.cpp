// The board's frame: the running wave holds everything else still; then,
// each behind its gate and in a fixed order, the landing of falling
// elements, the idle refill, the turn's state machine (resolving, refill,
// clean-up, resting), the operations that run over several frames until
// they clear their flag, the monolith recount, chip flashes, black chips
// after a turn, the task tips and the resting board's report.
#include "engine/tern_core.h"
#include "engine/tern_log.h"
#include "engine/tern_log_level.h"
#include "engine/tern_sound.h"
#include "game/interface/level_stats.h"
#include "game/interface/task_panel.h"
#include "game/interface/view_panel.h"
#include "game/level/board.h"
#include "game/level/level_flow.h"
#include "game/profiles/game_scripts.h"
#include "game/shell/game_events.h"
#include "game/shell/random_geometry.h"

namespace game {

using namespace tern_engine;
namespace K = ElementKind;

namespace {

const int kBlackChipSlot = 20;

int Interface(const char* key) { return GameScript.GetGlobal("g_interface")[key].ToInt(); }

// Told each time the board comes to rest and takes a new chain: a test
// draws its next chain after it. Asked at the start of each update, so that
// a board coming in anew counts as not at rest; a board without a move is
// not at rest before its new deal.
void TellReadiness(BoardModule& b) {
    if (!LogEnabled(LOG_DEBUG)) return;
    // These conditions are read before the frame's work, so they describe the state the previous
    // update left behind.
    const bool ready = b.IsResting() && b.board_shown && !b.hero_running && !ViewPanel.board_hidden &&
                       !b.coins_landing && !b.door_pending && !b.refill_wait && !b.triggers_active &&
                       !b.refill_pending && b.no_moves_state == 0 && !b.AnyFalling();
    // Only the change from not ready to ready is told: a board resting for a hundred frames gives
    // one event.
    if (ready && !b.ready_told) TellEvent(Event::kBoardReady);
    b.ready_told = ready;
}

void ClearChainList(BoardModule& b) {
    // Stops at the first unused entry, so the chain must be filled from index 0 without gaps; an
    // entry behind a gap would stay used.
    for (int i = 0; i < kBoardCells && b.chain[i].used; ++i) b.chain[i].used = false;
    b.chain_length = 0;
}

bool MainGateOpen(const BoardModule& b) {
    // Trigger actions close the gate only from state 1 on. In state 0 it stays open for them, so
    // that the chain can go on resolving while they run.
    return !b.door_pending && !b.refill_wait && !b.coins_landing && (!b.triggers_active || b.board_state < 1);
}

// The landing pass; returns the busy count.
int LandElements(BoardModule& b) {
    // Only zero or non-zero matters to the caller. Running lightning adds one for every cell, and
    // a falling element adds one only in puzzle mode; in other modes falling alone does not hold
    // back the idle refill.
    int busy = 0;
    for (int y = 0; y < kBoardRows; ++y) {
        for (int x = 0; x < kBoardColumns; ++x) {
            FieldElement& e = b.Element(x, y);
            if (e.flash_id >= 0 && b.pool_flash.IsDone(e.flash_id)) e.flash_id = -1;
            if (b.lightning_running) ++busy;
            if (!e.present || !e.falling || e.in_portal) continue;
            if (CurrentLevelMode == "puzzle") ++busy;
            // Cleared before the animation is checked, so the frame in which an element lands does
            // not count as idle either.
            b.board_idle = false;
            if (!IsNodeFxDone(e.node)) continue;
            FieldCell& c = b.Cell(x, y);
            // This must be asked before bounce_on_land, which FlyToMagnet also sets: an element
            // reaching the magnet is removed and must not bounce. With three flights the count
            // goes 2, 1, 0, and the third arrival moves the turn on.
            if (b.magnet_pending) {
                e.present = false;
                e.skin = -1;
                c.has_element = false;
                if (--b.magnet_flights <= 0) {
                    // A destroyer of the same chain still at work hands the
                    // board on to the refill itself when it ends; moving on
                    // now would leave it waiting for good.
                    if (b.destroyer_state != 2) b.board_state = 1;
                    b.magnet_pending = false;
                }
            } else if (e.bounce_on_land) {
                // The element keeps its falling flag through the bounce. Once the bounce animation
                // is done, a later pass finds bounce_on_land cleared and takes the branch below,
                // which brings the element to rest.
                if (e.node) e.node->StartFX("padenie_el_na_pole_podskok");
                e.bounce_on_land = false;
                // Elements landing close together share one sound; Update opens the lock again
                // after 100 ms.
                if (!b.fall_sound_lock) {
                    b.fall_sound_timer = 0;
                    b.fall_sound_lock = true;
                    PlaySound("g_fall", -1000);
                }
            } else {
                e.falling = false;
                if (e.node) {
                    e.node->StartFX("nofx");
                    e.node->SetPosition(static_cast<float>(c.x), static_cast<float>(c.y), true);
                }
                b.ShowBottomItems(x, y);
                b.UpdatePortalNodes(false);
            }
        }
    }
    return busy;
}

// Runs on frames where a refill is pending and the landing pass reported nothing busy. It first
// lets KnockDownCombo act, then waits out combo_delay, and refills only if no combo was knocked
// down and neither a hero power nor the destroyer is at work.
void IdleRefill(BoardModule& b) {
    b.board_idle = false;
    b.KnockDownCombo();
    const int dt = GetFrameDeltaMs();
    bool hold_over = false;
    // The hold advances 176 frame times per frame.
    for (int i = 0; i < kBoardCells; ++i) {
        // At 10 ms a frame, 176 steps add 1760, so a combo_delay of 3520 is over within two
        // frames. Once the delay is zero, the test passes on every further step, and on later
        // frames too, until a new delay is set.
        b.combo_delay_timer += dt;
        if (b.combo_delay_timer >= b.combo_delay) {
            b.combo_delay = 0;
            b.combo_delay_timer = 1;
            hold_over = true;
        }
    }
    if (hold_over && !b.combo_knocked_down && !b.hero_running && b.destroyer_state == 0 && MainGateOpen(b)) {
        b.Refill();
        b.refill_pending = false;
        b.reshuffle_knock = true;
        if (!b.HasBottomItem()) {
            // The search is run to its end within this frame. The loop has no other exit, so
            // ShowMoveHint must set hint_search_done for every outcome, including a board without
            // a move.
            b.hint_search_done = 0;
            while (!b.hint_search_done) b.ShowMoveHint(1);
        }
    }
    if (b.combo_knocked_down) {
        b.combo_knocked_down = false;
        b.refill_pending = false;
    }
}

// Ends the turn: the board goes to state 3, resting, and the marks, hits and chain of the finished
// turn are wiped so that the next chain starts from nothing.
void CleanUp(BoardModule& b) {
    b.monolith_recount = true;
    b.board_idle = false;
    b.board_state = 3;
    b.chain_started = false;
    b.lightning_running = false;
    for (int i = 0; i < kBoardCells; ++i) {
        FieldCell& c = b.cells[i];
        FieldElement& e = b.elements[i];
        if (!c.exists) continue;
        e.home_x = c.x;
        e.home_y = c.y;
        c.marked = c.struck = c.scatter_pending = false;
        c.resolved = true;
        c.monolith_hits = c.lock_hits = 0;
        e.fired = e.rest_hold = false;
        for (int s = 0; s < kHitSlots; ++s) {
            // Slots have to go back to -1, as ScheduleCellHit writes only into slots with that
            // value.
            e.hit_time[s] = -1;
            e.hit_fired[s] = false;
            c.hit_from_bonus[s] = false;
        }
    }
    ClearChainList(b);
}

void RecountMonoliths(BoardModule& b) {
    int n = 0;
    for (const FieldCell& c : b.cells) {
        // A megamonolith counts whatever its level; an ordinary monolith counts from level 0 up.
        if ((c.monolith_level >= 0 && !c.megamonolith) || c.megamonolith) ++n;
    }
    // Going from 5 to 3 runs the loop for 3 and 4, so the task hears of each lost monolith singly.
    // A rise from 5 to 7 adds 2 to count_monoliths instead.
    for (int i = n; i < b.monoliths_on_board; ++i) TaskPanel.OnEvent(TaskKind::kMonolith, 1, 0);
    if (n > b.monoliths_on_board) b.count_monoliths += n - b.monoliths_on_board;
    if (n <= 0 || b.monoliths_on_board <= 0) TaskPanel.CompleteMonolithTasks();
    // Stored last, because the comparisons above need the previous count.
    b.monoliths_on_board = n;
    b.monolith_recount = false;
}

void BlackChipsAfterTurn(BoardModule& b) {
    // Cleared before anything can return, so the draw happens once per request.
    b.black_chip_check = false;
    int count = 0;
    for (int i = 0; i < kBoardCells; ++i) {
        if (b.cells[i].exists && b.cells[i].has_element && b.elements[i].black) ++count;
    }
    const int step = b.ladder_step[kBlackChipSlot];
    const int max = b.ladder_max[kBlackChipSlot];
    const int weight = b.ladder_weight[kBlackChipSlot][step];
    const int tries = b.ladder_tries[kBlackChipSlot][step];
    for (int t = 0; t < tries; ++t) {
        // Black chips already on the board count towards the limit: with 3 present, a limit of 4
        // and 3 tries, the first success ends the draw.
        if (count >= max) return;
        // A try succeeds when the draw does not exceed the weight, so a larger weight means more
        // black chips.
        if (RandomInRange(0, 101) > weight) continue;
        b.TurnRandomChipBlack();
        // The hint is looked for again because a black chip is refused as a neighbour in several
        // modes of ListNeighbours, which can spoil a move.
        if (!b.HasBottomItem() && !b.refill_wait && !b.door_pending) b.ShowMoveHint(1);
        ++count;
    }
}

// A task tip: every `time` ms, while 1 to 6 of the task remain, the tip
// plays on each element of `kind` when there are at most `num` of them.
void ItemTip(BoardModule& b, TaskKind task, int* timer, const char* time_key, const char* num_key, int kind,
             const char* node) {
    if (!TaskPanel.HasOpenTask(task, 0)) return;
    const int remaining = TaskPanel.GetRemaining(task, 0);
    // Leaving the range restarts the wait, so the tip needs a full interval after the remaining
    // number comes back to between 1 and 6.
    if (remaining < 1 || remaining > 6) {
        *timer = 0;
        return;
    }
    *timer += GetFrameDeltaMs();
    if (*timer < Interface(time_key)) return;
    *timer = 0;
    int count = 0;
    for (int i = 0; i < kBoardCells; ++i) {
        if (b.cells[i].exists && b.cells[i].has_element && b.elements[i].present && b.elements[i].kind == kind) {
            ++count;
        }
    }
    // The timer is already back at zero here, so a board with too many such elements is looked at
    // again only after another full interval.
    if (count > Interface(num_key)) return;
    for (int y = 0; y < kBoardRows; ++y) {
        for (int x = 0; x < kBoardColumns; ++x) {
            const FieldCell& c = b.Cell(x, y);
            const FieldElement& e = b.Element(x, y);
            if (c.exists && c.has_element && e.present && e.kind == kind) {
                b.pool_effects.AddByNameAt(node, node, static_cast<float>(c.x), static_cast<float>(c.y));
            }
        }
    }
}

}  // namespace

bool BoardModule::AnyFalling() const {
    for (int i = 0; i < kBoardCells; ++i) {
        // An element in its landing bounce or on its way to the magnet still counts, since both
        // keep the falling flag.
        if (cells[i].exists && elements[i].present && elements[i].falling) return true;
    }
    return false;
}

void BoardModule::ResolutionStep() {
    board_idle = false;
    // This is the clock that hit times are compared with. It moves first, so a hit falling due in
    // this frame is taken in this frame, and by monoliths before the chain is resolved.
    resolve_time += GetFrameDeltaMs();
    if (monolith_countdown_due) CountDownMonoliths();
    ResolveChain();
    if (coin_fly_pending) {
        FlyCoinsToPanel(0, 0, coin_fly_count);
        coin_fly_pending = false;
        coin_fly_count = 0;
    }
}

void BoardModule::Update() {
    TellReadiness(*this);
    const int dt = GetFrameDeltaMs();
    if (appear_running) {
        wave_time += dt;
        StepAppearance();
    }
    if (fail_wave_running) {
        wave_time += dt;
        StepFailDisappearance();
    }
    // The flags are asked again after the steps, so if a step ends the wave, the rest of the
    // update runs in the same frame. While a wave goes on, its per-cell marks are reset for the
    // next step.
    if (appear_running || fail_wave_running) {
        for (FieldCell& c : cells) {
            c.wave_visited = false;
            c.wave_step = 20;
        }
        return;
    }
    // Taken as idle until a stage finds work and clears it; UpdateTips reads the result at the end
    // of the frame.
    board_idle = true;
    int busy = 0;
    // This call stands outside the main gate, so a hero power keeps resolving even while doors or
    // landing coins hold the gate closed.
    if (hero_running && board_state == 0) ResolutionStep();
    if (chest_opening) {
        // The chest's coins wait until nothing falls and no existing cell is still marked.
        bool quiet = !AnyFalling();
        for (int i = 0; i < kBoardCells && quiet; ++i) {
            if (cells[i].exists && cells[i].marked) quiet = false;
        }
        if (quiet) {
            if (chest_prize_coins > 0) {
                ResetChipAnimations();
                FlyCoinsToPanel(0, 0, chest_prize_coins);
                chest_prize_coins = 0;
            }
            chest_opening = false;
        }
    }
    if (MainGateOpen(*this)) {
        busy += LandElements(*this);
        if (refill_pending && bottom_check_pending) {
            for (int y = 0; y < kBoardRows; ++y) {
                for (int x = 0; x < kBoardColumns; ++x) {
                    const FieldElement& e = Element(x, y);
                    // Falling elements are left out, as LandElements makes the same call for each
                    // one when it comes to rest.
                    if (Cell(x, y).exists && e.present && !e.falling) ShowBottomItems(x, y);
                }
            }
            bottom_check_pending = false;
        }
        // Puzzle mode asks for this quiet before IdleRefill is entered at all. In other modes
        // IdleRefill may run beside a hero power or the destroyer, knocking down combos, and holds
        // back only its refill.
        const bool puzzle_quiet = !hero_running && destroyer_state == 0 && !door_pending && !refill_wait &&
                                  !coins_landing && !triggers_active;
        if ((CurrentLevelMode != "puzzle" || puzzle_quiet) && busy == 0 && refill_pending) IdleRefill(*this);
        // State 2 is tested before state 1, so the refill and the clean-up fall in different
        // frames: 1 becomes 2 in one, and 2 becomes 3 in the next open-gate frame.
        if (board_state == 2) CleanUp(*this);
        if (board_state == 1) {
            board_idle = false;
            Refill();
            for (int i = 0; i < kBoardCells; ++i) {
                if (!cells[i].exists) continue;
                cells[i].marked = false;
                elements[i].arrow_shown = false;
            }
            ClearChainList(*this);
            // The refill just made may not be the last: this flag has IdleRefill follow it up on
            // later frames, once the landing pass reports nothing busy.
            refill_pending = true;
            black_chip_check = true;
            board_state = 2;
        }
        if (board_state == 0) ResolutionStep();
    } else {
        board_idle = false;
    }
    UpdateCellEffects();
    if (fall_sound_lock) {
        fall_sound_timer += dt;
        if (fall_sound_timer >= 100) fall_sound_lock = false;
    }
    if (hit_layers_dirty) {
        board_idle = false;
        ClearHitLayers();
    }
    if (hero_running) RunHeroPower();
    // The destroyer works only below state 1. This is why LandElements leaves board_state alone
    // while destroyer_state is 2: moving to state 1 would stop the destroyer halfway.
    if (destroyer_state == 2 && !triggers_active && board_state < 1) RunDestroyer();
    if (chest_prize_due) GiveChestPrize();
    if (door_pending) OpenDoors();
    if (refill_wait) RefillWhenIdle();
    if (coins_landing) LandCoins();
    if (triggers_active) RunTriggerActions();
    if (teleporting) Teleport();
    // Comes after the countdown and the clean-up, both of which can raise the flag, so their
    // changes are counted in the same frame.
    if (monolith_recount) RecountMonoliths(*this);
    if (!ViewPanel.board_hidden && !level_failed && !flashes_held && board_shown) {
        // While a chip wave is pending, the ordinary flashes are not updated. The wave starts
        // after 5000 ms, and flashes go on from the following frame.
        if (chip_wave_pending) {
            chip_wave_timer += dt;
            if (chip_wave_timer >= 5000) {
                chip_wave_pending = false;
                StartChipWave();
            }
        } else {
            UpdateChipFlashes();
        }
    }
    // The request made at the refill stays open until everything has landed.
    if (black_chip_check && !AnyFalling()) BlackChipsAfterTurn(*this);
    StepNoMoves();
    if (!ViewPanel.board_hidden && !triggers_active && board_shown) UpdateTips();
}

void BoardModule::UpdateTips() {
    const int dt = GetFrameDeltaMs();
    tile_tip_timer += dt;
    if (tile_tip_timer >= tile_tip_interval) {
        FlashTipTiles();
        tile_tip_timer = 0;
    }
    chip_flash_timer += dt;
    if (chip_flash_timer >= chip_flash_interval) {
        FlashRandomChip();
        chip_flash_timer = 0;
        Lua::StackValue flash_time = GameScript.GetGlobal("g_interface")["effect_chip_flash_time"];
        // Lua tables count from 1, so entries 1 and 2 are the two bounds. A new interval is drawn
        // after every flash.
        chip_flash_interval = RandomInRange(flash_time[1].ToInt(), flash_time[2].ToInt());
    }
    // The timers above run on a busy board too; those below advance only on idle frames, so their
    // intervals measure resting time.
    if (!board_idle) return;
    if (TaskPanel.HasOpenTask(TaskKind::kMonolith, 0)) {
        monolith_tip_timer += dt;
        if (monolith_tip_timer >= Interface("tip_monolith_time")) {
            monolith_tip_timer = 0;
            int count = 0;
            // The conditional binds more loosely than the && chain, so a cell adds 1 only when all
            // three conditions hold. Megamonoliths get no tip, although RecountMonoliths counts
            // them.
            for (const FieldCell& c : cells) count += c.exists && c.monolith_level >= 0 && !c.megamonolith ? 1 : 0;
            if (count <= Interface("tip_monolith_num")) {
                for (int y = 0; y < kBoardRows; ++y) {
                    for (int x = 0; x < kBoardColumns; ++x) {
                        const FieldCell& c = Cell(x, y);
                        if (c.exists && c.monolith_level >= 0 && !c.megamonolith) {
                            pool_effects.AddByNameAt("pokaz_monolit", "pokaz_monolit", static_cast<float>(c.x),
                                                     static_cast<float>(c.y));
                        }
                    }
                }
            }
        }
    }
    ItemTip(*this, TaskKind::kChest, &chest_tip_timer, "tip_chest_time", "tip_chest_num", K::kChest, "pokaz_sunduk");
    ItemTip(*this, TaskKind::kStone, &stone_tip_timer, "tip_stone_time", "tip_stone_num", K::kStone, "pokaz_kamen");
    if (no_moves_state != 0) return;
    if (chip_rest_pending) {
        chip_rest_pending = false;
        if (!AnyFalling()) {
            for (int i = 0; i < kBoardCells; ++i) {
                const FieldCell& c = cells[i];
                FieldElement& e = elements[i];
                // Elements with rest_hold keep their animation; CleanUp lifts the hold at the end
                // of a turn.
                if (!c.exists || !c.has_element || !e.present || e.rest_hold) continue;
                if (e.node) {
                    e.node->StartFX("nofx");
                    e.node->SetPosition(static_cast<float>(c.x), static_cast<float>(c.y), true);
                }
                if (e.feather && e.feather_node) {
                    e.feather_node->StartFX("nofx");
                    e.feather_node->SetPosition(static_cast<float>(c.x), static_cast<float>(c.y), true);
                }
            }
        }
    }
    LevelStats.MarkFieldReady();
}

void BoardModule::RefillWhenIdle() {
    // Finished slots are released on every pass, and the refill comes in the pass that finds none
    // still playing. With no slot watched at all it comes at once.
    int watching = 0;
    for (WatchSlot& slot : watch_slots) {
        if (!slot.watching) continue;
        if (pool_top.IsDone(slot.id)) {
            slot.watching = false;
        } else {
            ++watching;
        }
    }
    if (watching > 0) return;
    refill_wait = false;
    Refill();
}

}  // namespace game
