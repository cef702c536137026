// Starting the board for a level, and drawing it: cell bases, elements in
// their passes (resting, gems on top, moving, previews), overlays and the
// effect pools, each pool at its own scene layer.
#include "engine/tern_fx.h"
#include "engine/tern_lua.h"
#include "game/level/board.h"
#include "game/level/level_flow.h"
#include "game/profiles/game_scripts.h"
#include "game/shell/random_geometry.h"

namespace game {

using namespace tern_engine;

namespace {

bool IsGem(int kind) { return kind == ElementKind::kGem || kind == ElementKind::kReservedGem; }

// A missing node is skipped. Drawing also updates the node, so one drawn twice in a frame would be
// updated twice; the passes of DrawElements therefore do not overlap.
void Draw(const NodePtr& node) {
    if (node) UpdateAndRenderNode(node);
}

// Calls f(column, row) for every existing cell, rows outside.
template <class F>
void ForEachCell(BoardModule& b, F f) {
    // With rows outside, a lower row is drawn after the one above it and so covers it where they
    // overlap.
    for (int y = 0; y < kBoardRows; ++y) {
        for (int x = 0; x < kBoardColumns; ++x) {
            if (b.Cell(x, y).exists) f(x, y);
        }
    }
}

}  // namespace

// Clears what earlier play left in the cells, elements and chain, gives the effect pools their
// scene layers, and then has Begin load the level.
void BoardModule::Open() {
    chain_started = false;
    ready_told = false;
    lightning_running = false;
    hero_running = false;
    for (int i = 0; i < kBoardCells; ++i) {
        FieldCell& c = cells[i];
        c.marked = c.struck = c.scatter_pending = false;
        c.resolved = true;
        c.monolith_hits = c.lock_hits = 0;
        for (bool& f : c.hit_from_bonus) f = false;
        FieldElement& e = elements[i];
        e.fired = false;
        e.rest_hold = false;
        // -1 marks a free hit slot, since 0 is a valid time: the chain's own hits use it.
        for (int& t : e.hit_time) t = -1;
        for (bool& f : e.hit_fired) f = false;
    }
    for (ChainEntry& entry : chain) entry.used = false;
    chain_length = 0;
    pool_triggers.Reset(5);
    pool_tiles.Reset(6);
    pool_border.Reset(7);
    pool_flash.Reset(9);
    pool_effects.Reset(10);
    pool_top.Reset(17);
    pool_hero.Reset(18);
    Begin();
}

// After this no cell exists, so LoadLevel has to bring in those the level uses.
void BoardModule::ResetCellMarks() {
    reshuffle_knock = true;
    for (int i = 0; i < kBoardCells; ++i) {
        cells[i].exists = false;
        spawn_blocked[i] = false;
    }
}

// The order matters: the marks are reset before LoadLevel, the start fill needs the loaded cells,
// and the portal pictures come after the fill because they depend on what stands below an exit.
void BoardModule::Begin() {
    Lua::StackValue flash_time = GameScript.GetGlobal("g_interface")["effect_chip_flash_time"];
    // The interval is drawn at random from the range given by the two script values, once per
    // start.
    chip_flash_interval = RandomInRange(flash_time[1].ToInt(), flash_time[2].ToInt());
    ResetCellMarks();
    appear_running = fail_wave_request = fail_wave_running = false;
    monoliths_on_board = 0;
    LoadLevel();
    SpawnTriggerElements();
    BuildBorder(0, 0);
    for (ChainEntry& entry : chain) entry = ChainEntry();
    chain_length = 0;
    for (int i = 0; i < kBoardCells; ++i) {
        if (cells[i].exists && cells[i].has_element && cells[i].monolith_level == -1 && elements[i].node) {
            elements[i].node->StartFX("nofx");
        }
        elements[i].action_timer = 0;
    }
    // Forced, because a portal_closed flag that already matches would otherwise leave the picture
    // as it was.
    UpdatePortalNodes(true);

    refill_pending = true;
    hint_shown = false;
    resolve_time = 0;
    // Selections and blast previews are drawn in states above 2, so they can show from the start.
    board_state = 3;
    monolith_countdown_due = false;
    last_hit_time = 0;
    hit_layers_dirty = false;
    for (CellSlot& slot : refill_cells) slot.used = false;
    chip_flash_timer = 0;
    // While this is up, the first hit on an element scores the chain; ScoreChain then lowers it.
    chain_score_pending = true;
    reshuffle_knock = true;
    combo = 0;
    // A combo knocked down in the last level holds no refill of this one.
    combo_search = combo_knocked_down = false;
    combo_delay = combo_delay_timer = 0;
    last_chain_colour = -1;
    hero_running = false;
    chest_tip_timer = monolith_tip_timer = tile_tip_timer = 0;
    aim_marks_shown = false;
    tile_tip_interval = GameScript.GetGlobal("g_interface")["tip_tile_wavepause"][1].ToInt();
    chain_skin = -1;
    chain_shaking = chest_prize_due = chest_coins_due = door_pending = refill_wait = coins_landing = false;
    triggers_active = false;
    no_moves_state = no_moves_timer = 0;
    bottom_check_pending = true;
    chip_wave_pending = true;
    chip_wave_timer = 0;
    level_failed = flashes_held = false;
    fall_sound_timer = 0;
    fall_sound_lock = coin_fly_pending = false;
    coin_fly_count = 0;
    chest_opening = false;
    chest_prize_coins = 0;
    chip_rest_pending = monolith_recount = teleporting = magnet_pending = false;
    magnet_flights = 0;
    destroyer_state = 0;
    board_shown = false;
    // -1 stands for no position recorded.
    magnet_x = magnet_y = destroyer_x = destroyer_y = -1;
    monolith_sound_count = 0;
    collapse_mode = CurrentLevelMode == "bonus" && DebugSwitches.is_bonus_level_collapse;
    for (CellSlot& slot : chest_prize_slots) slot.used = false;
    for (WatchSlot& slot : watch_slots) slot.watching = false;
    for (CellSlot& slot : coin_flight_slots) slot.used = false;
    for (FollowSlot& slot : follow_slots) slot.active = false;
}

// The calls run from the cell bases up to the hero pool. DrawOverlays has to follow DrawElements,
// so that locks and feathers lie over the elements they belong to.
void BoardModule::Render() {
    DrawCellBases();
    pool_triggers.Render();
    pool_tiles.Render();
    DrawElements();
    pool_flash.Render();
    DrawOverlays();
    pool_border.Render();
    pool_effects.Render();
    pool_top.Render();
    pool_hero.Render();
}

void BoardModule::DrawCellBases() {
    ForEachCell(*this, [this](int x, int y) {
        const FieldCell& c = Cell(x, y);
        if (!c.visible) return;
        Draw(c.tile_node);
        // marked is also set on cells that are being hit, and the state test keeps those from
        // showing as selected in the lower states.
        if (c.marked && board_state > 2) Draw(c.selection_node);
    });
}

// Elements are drawn in four passes: resting ones, resting gems, moving ones, moving gems. Gems
// thus cover their neighbours, and what falls passes over what rests. The falling flag and IsGem
// put an element into exactly one pass, so its node is drawn once per frame.
void BoardModule::DrawElements() {
    ForEachCell(*this, [this](int x, int y) {
        const FieldCell& c = Cell(x, y);
        const FieldElement& e = Element(x, y);
        if (e.present && c.visible && !e.falling) DrawElement(x, y);
        // The monolith's picture is drawn while no element is present in its cell.
        if (!e.present && c.visible && c.monolith_level >= 0) Draw(c.monolith_node);
        if (!c.visible) return;
        for (int d = 0; d < 6; ++d) {
            if (e.border_shown[d]) Draw(e.border_nodes[d]);
        }
    });
    ForEachCell(*this, [this](int x, int y) {
        const FieldElement& e = Element(x, y);
        if (Cell(x, y).visible && e.present && !e.falling && IsGem(e.kind)) Draw(e.node);
    });
    ForEachCell(*this, [this](int x, int y) {
        const FieldElement& e = Element(x, y);
        if (Cell(x, y).visible && e.present && e.falling && !IsGem(e.kind)) DrawMovingElement(x, y);
    });
    ForEachCell(*this, [this](int x, int y) {
        const FieldElement& e = Element(x, y);
        if (Cell(x, y).visible && e.present && e.falling && IsGem(e.kind)) DrawMovingElement(x, y);
    });
    if (board_state <= 2) return;
    ForEachCell(*this, [this](int x, int y) {
        const FieldCell& c = Cell(x, y);
        if (c.visible && c.blast_preview && !c.marked) Draw(c.preview_node);
    });
}

void BoardModule::DrawElement(int column, int row) {
    const FieldElement& e = Element(column, row);
    // Gems are left to the second pass of DrawElements.
    if (!e.present || IsGem(e.kind)) return;
    Draw(e.node);
    if (e.aim_marked && aim_marks_shown) Draw(e.aim_node);
}

void BoardModule::DrawMovingElement(int column, int row) {
    const FieldElement& e = Element(column, row);
    if (e.present) {
        Draw(e.node);
        if (e.aim_marked) Draw(e.aim_node);
    }
    // DrawOverlays draws the lock of a resting element or an empty cell, so the lock of a moving
    // one has to be drawn here.
    const FieldCell& c = Cell(column, row);
    if (c.lock_level > 0) Draw(c.lock_node);
}

void BoardModule::DrawOverlays() {
    ForEachCell(*this, [this](int x, int y) {
        const FieldCell& c = Cell(x, y);
        FieldElement& e = Element(x, y);
        if (!c.visible) return;
        if (e.present) {
            if (!e.falling) {
                if (e.feather && e.feather_node && e.node) {
                    const hgeVector p = e.node->GetPosition();
                    e.feather_node->SetPosition(p.x, p.y, true);
                    Draw(e.feather_node);
                }
                if (c.lock_level > 0) Draw(c.lock_node);
            } else if (e.feather && e.feather_node && e.node && e.node->GetFX()) {
                // While an element falls, its running effect gives the current place, so the
                // feather is positioned from the effect rather than from the node.
                e.feather_node->SetPosition(e.node->GetFX()->GetX(), e.node->GetFX()->GetY(), true);
                Draw(e.feather_node);
            }
        } else {
            // A picked element may no longer be present while its feather still shows; the feather
            // is then placed at the cell itself.
            if (e.power_picked && e.feather && e.feather_node) {
                e.feather_node->SetPosition(static_cast<float>(c.x), static_cast<float>(c.y), true);
                Draw(e.feather_node);
            }
            if (c.lock_level > 0) Draw(c.lock_node);
        }
    });
    // Arrows get a pass of their own, so that the feather or lock of a later cell cannot cover
    // them.
    ForEachCell(*this, [this](int x, int y) {
        const FieldElement& e = Element(x, y);
        if (Cell(x, y).visible && e.present && !e.falling && e.arrow_shown) Draw(e.arrow_node);
    });
}

}  // namespace game
