// The board's effect pools, scheduled hits, hit layers, the end of the move
// hint's animation, the effects that follow moving elements and the chip
// wave.
#include "engine/tern_fx.h"
#include "game/level/board.h"
#include "game/shell/random_geometry.h"

namespace game {

void BoardModule::ClearPools() {
    pool_top.Clear();
    pool_hero.Clear();
    pool_effects.Clear();
    pool_triggers.Clear();
    pool_border.Clear();
    pool_flash.Clear();
    pool_tiles.Clear();
}

// A chained hit follows the last one scheduled: with last_hit_time 300 and delay 50, two calls
// give 350 and 400. An unchained hit counts from the source's first slot, so 200 there gives 250,
// and that slot must already hold a time.
void BoardModule::ScheduleCellHit(bool chained, int delay, int from_col, int from_row, int col, int row) {
    if (!OnBoard(from_col, from_row) || !OnBoard(col, row)) return;
    const FieldElement& from = Element(from_col, from_row);
    const int t = (chained ? last_hit_time : from.hit_time[0]) + delay;
    FieldElement& target = Element(col, row);
    for (int i = 0; i < kHitSlots; ++i) {
        // The first free slot takes the hit. If all are taken, the hit is dropped and
        // last_hit_time does not move.
        if (target.hit_time[i] != -1) continue;
        // The test relies on the bonus kinds lying together between kMagnet and kBomb in the
        // numbering.
        if (from.kind >= ElementKind::kMagnet && from.kind <= ElementKind::kBomb) Cell(col, row).hit_from_bonus[i] = true;
        target.hit_time[i] = t;
        last_hit_time = t;
        return;
    }
}

void BoardModule::FindFreeHitLayer() {
    // Layer 0 is also the answer when every layer is in use, so the caller may then share it with
    // earlier marks.
    hit_layer = 0;
    for (int layer = 0; layer < kHitLayers; ++layer) {
        bool in_use = false;
        for (int slot = 0; slot < kBoardCells && !in_use; ++slot) in_use = hit_marks[layer][slot].used;
        if (!in_use) {
            hit_layer = layer;
            return;
        }
    }
}

void BoardModule::ClearHitLayers() {
    for (auto& layer : hit_marks) {
        for (HitMark& mark : layer) mark.used = false;
    }
    hit_layers_dirty = false;
}

void BoardModule::EndHintAnimations() {
    const int group = hint_group >= 0 && hint_group < kHintGroups ? hint_group : 0;
    HintRecord* records = hint_groups[group];
    for (int k = 0; k < kHintGroupSize; ++k) {
        const HintRecord& record = records[k];
        if (!OnBoard(record.column, record.row)) continue;
        FieldCell& cell = Cell(record.column, record.row);
        FieldElement& element = Element(record.column, record.row);
        if (!cell.exists || !cell.has_element || !cell.hint_playing) continue;
        if (!element.node || !IsNodeFxDone(element.node)) continue;
        element.node->SetPosition(static_cast<float>(cell.x), static_cast<float>(cell.y), true);
        element.node->GetFX()->Stop();
        // Must be cleared before the loop below, which releases each record whose cell no longer
        // plays; otherwise this record would keep itself in use and hint_shown would stay set.
        cell.hint_playing = false;
        bool any_used = false;
        for (int j = 0; j < kHintGroupSize; ++j) {
            HintRecord& other = records[j];
            if (!other.used) continue;
            if (!OnBoard(other.column, other.row) || !Cell(other.column, other.row).hint_playing) {
                other.used = false;
                other.expanded = false;
            } else {
                any_used = true;
            }
        }
        if (!any_used) hint_shown = false;
    }
}

void BoardModule::UpdateCellEffects() {
    for (FollowSlot& slot : follow_slots) {
        if (!slot.active) continue;
        // The slot is given up when its effect has ended or its position is off the board. A
        // missing or finished element animation below only skips the move, leaving the effect
        // where it was.
        if (pool_effects.IsDone(slot.id) || !OnBoard(slot.column, slot.row)) {
            slot.active = false;
            continue;
        }
        const NodePtr& node = Element(slot.column, slot.row).node;
        if (!node || !node->GetFX() || node->GetFX()->IsFinished()) continue;
        NodePtr effect = pool_effects.NodeInSlot(pool_effects.Find(slot.id));
        if (!effect) continue;
        const tern_engine::hgeVector p = node->GetFX()->GetPosition();
        effect->SetPosition(p.x, p.y, false);
    }
}

void BoardModule::StartChipWave() {
    const FieldCell& first = cells[0];
    for (int i = 0; i < kBoardCells; ++i) {
        FieldElement& e = elements[i];
        if (!cells[i].exists || !cells[i].has_element || e.kind > ElementKind::kLastColour || e.black) continue;
        e.wave_on = true;
        e.wave_timer = 0;
        // The delay grows with the distance from cell 0, five per pixel: a chip 62 pixels away
        // starts at 310, so the wave spreads outwards from there.
        e.wave_delay = static_cast<int>(IntDistance(first.x, first.y, cells[i].x, cells[i].y) * 5.0);
    }
}

void BoardModule::StopChipFlashes() {
    pool_flash.Clear();
    for (int i = 0; i < kBoardCells; ++i) {
        if (cells[i].exists) elements[i].wave_on = false;
    }
    // Update skips both the flashes and the countdown to the chip wave while this is set.
    flashes_held = true;
}

}  // namespace game
