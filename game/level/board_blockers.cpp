// The pictures of a cell's blockers (tile layers, monoliths, locks) and of
// black chips, and the debris, break effects and sounds when they break.
#include <boost/format.hpp>

#include "engine/tern_node_factory.h"
#include "engine/tern_sound.h"
#include "game/level/board.h"
#include "game/level/node_names.h"
#include "game/shell/random_geometry.h"

namespace game {

using namespace tern_engine;

namespace {

const int kMonolithSoundLimit = 3;  // direct monolith breaks that sound per chain


NodePtr CellNode(const std::string& name, const FieldCell& cell) {
    NodePtr node = NodeFactory::Instance().CreateNode(name);
    node->SetPosition(static_cast<float>(cell.x), static_cast<float>(cell.y), true);
    return node;
}

// Level 2 with picture 5 gives "monolit_2_5".
std::string PlainMonolithName(int level, int picture) {
    return (boost::format("monolit_%1%_%2%") % level % picture).str();
}

}  // namespace

// Replaces both nodes of the cell, the tile picture for the given number of layers and the
// selection frame.
void BoardModule::SetTileNodes(int column, int row, int layers) {
    FieldCell& cell = Cell(column, row);
    cell.tile_node = CellNode(Numbered("tile_%1%", layers), cell);
    cell.selection_node = CellNode("videlenniy", cell);
}

// The fading picture is one layer higher than the number passed: layers 1 gives "tile_2", the
// picture SetTileNodes uses for two layers. Nothing happens if the slot or the current hit_layer
// is out of range, and the node isn't positioned here.
void BoardModule::SetTileFadeNode(int layers, int slot) {
    if (slot < 0 || slot >= kBoardCells || hit_layer < 0 || hit_layer >= kHitLayers) return;
    hit_marks[hit_layer][slot].node = NodeFactory::Instance().CreateNode(Numbered("tile_%1%", layers + 1));
}

void BoardModule::SetMonolithNode(int column, int row) {
    FieldCell& cell = Cell(column, row);
    const int picture = Element(column, row).monolith_picture;
    // A cell without a monolith still gets a node, the "empty" one, which replaces whatever
    // monolith picture was there before.
    std::string name = "empty";
    if (cell.megamonolith) {
        if (cell.monolith_level >= 0) name = "monolit_mega";
    } else if (cell.monolith_level >= 0 && cell.monolith_level <= 2) {
        name = PlainMonolithName(cell.monolith_level, picture);
    }
    cell.monolith_node = CellNode(name, cell);
}

// Unlike SetMonolithNode it keeps the present node when the level is outside 0 to 2, and it
// doesn't look at the megamonolith flag.
void BoardModule::SetMonolithLevelNode(int column, int row) {
    FieldCell& cell = Cell(column, row);
    if (cell.monolith_level < 0 || cell.monolith_level > 2) return;
    cell.monolith_node = CellNode(PlainMonolithName(cell.monolith_level, Element(column, row).monolith_picture), cell);
}

// Needs lock_level of at least 1, since pictures count from 0: level 1 shows "zamok_0".
// RestAllAims relies on this to replace the selected lock picture that aiming put in the same
// lock_node.
void BoardModule::SetLockNode(int column, int row) {
    FieldCell& cell = Cell(column, row);
    cell.lock_node = NodeFactory::Instance().CreateNode(Numbered("zamok_%1%", cell.lock_level - 1));
    cell.lock_node->StartFX("nofx");
    cell.lock_node->SetPosition(static_cast<float>(cell.x), static_cast<float>(cell.y), true);
}

void BoardModule::ShowBlackChip(int column, int row, bool quiet) {
    FieldElement& e = Element(column, row);
    // Black chips have pictures for skins 0 to 14 only. With any other skin the chip stops being
    // black and keeps its present node.
    if (e.skin < 0 || e.skin > 14) {
        e.black = false;
        return;
    }
    e.node = NodeFactory::Instance().CreateNode(Numbered("element_bl_0_%1%", e.skin));
    e.node->StartFX("ch_f_poyavlenie");
    // A quiet call still plays the appearing effect on the chip itself, but leaves out the extra
    // effect node and the sound.
    if (quiet) return;
    const FieldCell& cell = Cell(column, row);
    pool_effects.AddByNameAt(Numbered("ch_f_poyavl_rom_%1%", e.skin), "ch_f_poyavlenie_rom",
                             static_cast<float>(cell.x), static_cast<float>(cell.y));
    PlaySound("g_black_chip_app", -1000);
}

namespace {

// One row describes how a blocker breaks: how many pieces fly, the name pattern they are built
// from, the upper bound for drawing a picture number, and the optional break effect and sound.
struct DebrisKind {
    int pieces;
    const char* piece;
    int pictures;
    const char* break_node;  // nullptr: none
    const char* sound;
};

void Spawn(BoardModule& b, int column, int row, const DebrisKind& d, bool sound) {
    const FieldCell& cell = b.Cell(column, row);
    const float x = static_cast<float>(cell.x), y = static_cast<float>(cell.y);
    for (int i = 0; i < d.pieces; ++i) {
        // Both draws are shifted by one because the names count from 1. Picture and flight effect
        // are drawn separately, so pieces with the same picture can fly differently.
        const int p = RandomInRange(0, d.pictures) + 1;
        const int q = RandomInRange(0, 10) + 1;
        b.pool_effects.AddByNameAt(Numbered(d.piece, p), Numbered("g_debris_lock_%1%", q), x, y);
    }
    if (d.break_node) b.pool_effects.AddByNameAt(d.break_node, "", x, y);
    if (sound) PlaySound(d.sound, -1000);
}

}  // namespace

void BoardModule::SpawnStoneDebris(int column, int row) {
    Spawn(*this, column, row, {40, "oskolok_kam_%1%", 6, nullptr, "g_stone_destroy"}, true);
}

void BoardModule::SpawnLockDebris(int column, int row) {
    Spawn(*this, column, row, {20, "oskolok_zam_%1%", 6, nullptr, "g_lock_destroy"}, true);
}

// Picks the debris by the level the cell holds at the time of the call, so the order matters if
// the caller also lowers the level. Without a monolith, or above level 2, there is neither debris
// nor sound.
void BoardModule::SpawnMonolithDebris(int column, int row) {
    const int level = Cell(column, row).monolith_level;
    if (level < 0 || level > 2) return;
    static const DebrisKind kLevels[3] = {
        {27, "oskolok_mono_0_%1%", 13, "g_monolith_expl", "g_monolith_1_destroy"},
        {36, "oskolok_mono_1_%1%", 8, nullptr, "g_monolith_2_destroy"},
        {36, "oskolok_mono_2_%1%", 8, nullptr, "g_monolith_2_destroy"},
    };
    // Hits of a blast or lightning walk, and hero hits, always sound; the
    // direct hits beside one chain only the first few times.
    bool sound = Element(column, row).hit_time[0] > 0 || hero_running;
    // Only breaks that don't already sound use up the count. Starting from 0, three direct breaks
    // are heard; the fourth finds the count at 3 and throws its debris silently.
    if (!sound && monolith_sound_count < kMonolithSoundLimit) {
        sound = true;
        ++monolith_sound_count;
    }
    Spawn(*this, column, row, kLevels[level], sound);
}

void BoardModule::SpawnMegamonolithDebris(int column, int row) {
    Spawn(*this, column, row, {27, "oskolok_megamono_%1%", 17, "g_monolith_expl", "g_megamonolith_destroy"}, true);
}

void BoardModule::SpawnBlackChipDebris(int column, int row) {
    Spawn(*this, column, row, {60, "oskolok_ch_f_%1%", 14, "g_blackchip_dis", "g_black_chip_destroy"}, true);
}

}  // namespace game
