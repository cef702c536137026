// The chain the player draws under the mouse: a start, a step forward onto
// a candidate of the last cell, a step back onto a cell already taken, or a
// bridge over one skipped cell. The chain shakes once it holds three cells
// and a colour, shows arrows from each cell to the next, and previews the
// blasts of the bombs and bonuses it takes.
#include <boost/format.hpp>

#include "engine/tern_node_factory.h"
#include "engine/tern_sound.h"
#include "game/level/board.h"

namespace game {

using namespace tern_engine;
namespace K = ElementKind;

namespace {

bool IsColour(int kind) { return kind >= 0 && kind <= K::kLastColour; }
bool IsColourOrTrigger(int kind) { return IsColour(kind) || kind == K::kTrigger; }
bool IsPreviewed(int kind) { return kind >= K::kBonusFirst && kind <= K::kMegabomb; }

void Rest(const NodePtr& node, const FieldCell& c) {
    if (!node) return;
    node->StartFX("nofx");
    node->SetPosition(static_cast<float>(c.x), static_cast<float>(c.y), true);
}

bool InRow(const CellRef (&row)[6], int x, int y) {
    for (const CellRef& n : row) {
        if (n.x == x && n.y == y) return true;
    }
    return false;
}

}  // namespace

namespace {

// Rests a cell: its chip (and feather) back at the centre, or its lock drawn again.
void RestCell(BoardModule& b, int x, int y) {
    FieldCell& c = b.Cell(x, y);
    FieldElement& e = b.Element(x, y);
    // A locked cell shows its state on the lock, so the lock is redrawn and the chip beneath is
    // left alone; ShakeCell makes the same choice.
    if (c.lock_level > 0) {
        b.SetLockNode(x, y);
        return;
    }
    Rest(e.node, c);
    if (e.feather) Rest(e.feather_node, c);
}

void ShakeCell(BoardModule& b, int x, int y) {
    FieldCell& c = b.Cell(x, y);
    FieldElement& e = b.Element(x, y);
    if (c.lock_level > 0) {
        c.lock_node = NodeFactory::Instance().CreateNode((boost::format("zamok_select_%1%") % (c.lock_level - 1)).str());
        c.lock_node->SetPosition(static_cast<float>(c.x), static_cast<float>(c.y), true);
        return;
    }
    if (e.node) e.node->StartFX("droj_videlen_el");
    if (e.feather && e.feather_node) e.feather_node->StartFX("droj_videlen_el");
}

bool ChainHoldsColour(BoardModule& b) {
    for (int i = 0; i < b.chain_length; ++i) {
        if (IsColourOrTrigger(b.Element(b.chain[i].column, b.chain[i].row).kind)) return true;
    }
    return false;
}

// The kind a chain tests candidates against for an element it takes.
int ChainKindOf(BoardModule& b, const FieldElement& e) {
    // A trigger counts as a chip of its colour, so chips of that colour can follow it; when
    // TriggerColourIndex gives a negative index it stays a plain kTrigger.
    if (e.kind != K::kTrigger) return e.kind;
    const int index = b.TriggerColourIndex(e.trigger_colour);
    return index >= 0 ? index : K::kTrigger;
}

// Appends one cell. The chain must already be started and have room, since chain[chain_length - 1]
// is read and chain[chain_length] written. chain_length goes up only at the end, so until then the
// loops run to the local length.
void AddToChain(BoardModule& b, int x, int y) {
    FieldCell& c = b.Cell(x, y);
    FieldElement& e = b.Element(x, y);
    c.marked = true;
    if (IsPreviewed(e.kind)) b.ExplodeBombs(x, y, 1);
    b.chain[b.chain_length] = ChainEntry{true, x, y};
    const int length = b.chain_length + 1;
    if (length >= 3) {
        // Shaking starts for all cells at once: two bonuses and a chip shake at the chip, while
        // three bonuses wait for the first colour. After that only the new cell needs starting.
        if (!b.chain_shaking) {
            bool colour = false;
            for (int i = 0; i < length; ++i) {
                if (IsColourOrTrigger(b.Element(b.chain[i].column, b.chain[i].row).kind)) colour = true;
            }
            if (colour) {
                b.chain_shaking = true;
                for (int i = 0; i < length; ++i) ShakeCell(b, b.chain[i].column, b.chain[i].row);
            }
        } else {
            ShakeCell(b, x, y);
        }
    }
    const ChainEntry& prev = b.chain[b.chain_length - 1];
    // The first colour decides the arrow picture, so arrows drawn without a skin are made again.
    // With two bonuses before the chip, the loop redraws 0 to 1 and 1 to 2.
    if (b.chain_skin == -1 && IsColourOrTrigger(e.kind)) {
        b.chain_skin = e.kind == K::kTrigger ? e.trigger_colour : e.skin;
        for (int i = 1; i < length; ++i) {
            b.ShowChainArrows(b.chain[i].column, b.chain[i].row, b.chain[i - 1].column, b.chain[i - 1].row);
        }
    } else {
        b.ShowChainArrows(x, y, prev.column, prev.row);
    }
    b.chain_length = length;
    PlaySound(length <= 8 ? (boost::format("g_select_%1%") % length).str() : std::string("g_select_8"), -1000);
}

}  // namespace

void BoardModule::ExtendChain(int x, int y) {
    FieldElement& e = Element(x, y);
    FieldCell& c = Cell(x, y);
    if ((e.kind >= K::kGem && e.kind <= K::kReservedGem) || e.black || (e.kind >= 40 && e.kind != K::kTrigger)) return;

    if (!chain_started) {
        chain_started = true;
        chain_last_x = x;
        chain_last_y = y;
        chain_kind = ChainKindOf(*this, e);
        chain_skin = IsColour(e.kind) ? e.skin : e.kind == K::kTrigger ? e.trigger_colour : -1;
        ListNeighbours(x, y, chain_kind, 0);
        c.marked = true;
        if (IsPreviewed(e.kind)) ExplodeBombs(x, y, 1);
        chain[chain_length] = ChainEntry{true, x, y};
        ++chain_length;
        PlaySound("g_select_1", -1000);
        return;
    }

    const bool is_last = x == chain_last_x && y == chain_last_y;
    if (c.marked && !is_last) {
        int k = 0;
        while (k < chain_length && !(chain[k].column == x && chain[k].row == y)) ++k;
        // A marked cell that is not in the chain changes nothing.
        if (k >= chain_length) return;
        // Previews of several bombs can overlap, so they are wiped from the whole board and built
        // again from the kept cells alone.
        for (FieldCell& cell : cells) cell.blast_preview = false;
        for (int i = 0; i <= k; ++i) ExplodeBombs(chain[i].column, chain[i].row, 2);
        // Notes a coin bundle at the cell stepped back to or among those dropped. A bundle lets
        // the chain go on in another colour, so chain_kind may have to return to an earlier one.
        bool bundle = Element(chain[k].column, chain[k].row).kind == K::kCoinBundle;
        for (int n = k + 1; n < kBoardCells && chain[n].used; ++n) {
            if (Element(chain[n].column, chain[n].row).kind == K::kCoinBundle) bundle = true;
            Cell(chain[n].column, chain[n].row).marked = false;
            RestCell(*this, chain[n].column, chain[n].row);
            // An arrow belongs to the earlier cell of its pair, so dropping entry n hides the
            // arrow of n - 1. Going back from five cells to index 2 drops entries 3 and 4 and
            // hides the arrows of 2 and 3.
            Element(chain[n - 1].column, chain[n - 1].row).arrow_shown = false;
            chain[n].used = false;
        }
        chain_length = k + 1;
        if (chain_skin >= 0) {
            bool any_pair = false;
            for (int n = 1; n < chain_length; ++n) {
                const FieldElement& a = Element(chain[n].column, chain[n].row);
                const FieldElement& p = Element(chain[n - 1].column, chain[n - 1].row);
                if (IsColourOrTrigger(a.kind) || IsColourOrTrigger(p.kind)) {
                    any_pair = true;
                    ShowChainArrows(chain[n].column, chain[n].row, chain[n - 1].column, chain[n - 1].row);
                }
            }
            // A single cell has no pair to test, so the first one is checked by itself. The skin
            // is cleared before the redraw because ShowChainArrows reads chain_skin.
            if (!any_pair && !IsColourOrTrigger(Element(chain[0].column, chain[0].row).kind)) {
                chain_skin = -1;
                for (int n = 1; n < chain_length; ++n) {
                    ShowChainArrows(chain[n].column, chain[n].row, chain[n - 1].column, chain[n - 1].row);
                }
            }
        }
        if (chain_length < 3 || !ChainHoldsColour(*this)) {
            chain_shaking = false;
            for (int i = 0; i < chain_length; ++i) RestCell(*this, chain[i].column, chain[i].row);
        }
        chain_last_x = x;
        chain_last_y = y;
        const int kind = e.kind;
        const bool plain_item = kind >= 10 && kind != K::kTrigger;
        if (!bundle) {
            // Without a bundle the kind changes only when no colour is left: a remainder of
            // bonuses takes the kind of its last cell, one with a chip keeps its colour.
            if (plain_item && !ChainHoldsColour(*this)) chain_kind = kind;
        } else if (!plain_item) {
            chain_kind = kind;
        } else if (!ChainHoldsColour(*this)) {
            chain_kind = kind;
        } else {
            // The chain keeps to the colour of its latest colour chip or
            // trigger left in it.
            for (int i = chain_length - 1; i >= 0; --i) {
                const FieldElement& held = Element(chain[i].column, chain[i].row);
                if (IsColourOrTrigger(held.kind)) {
                    chain_kind = ChainKindOf(*this, held);
                    break;
                }
            }
        }
        ListNeighbours(x, y, chain_kind, 0);
        return;
    }

    if (chain_length < kBoardCells && InRow(neighbour_rows[0], x, y)) {
        AddToChain(*this, x, y);
        // A kind of 10 or more is not yet tied to a colour, so it follows each cell taken. From
        // kind 3 a bonus leaves 3, but a bundle makes it kCoinBundle and the next chip sets its
        // own.
        if (chain_kind >= 10 || e.kind == K::kCoinBundle) chain_kind = ChainKindOf(*this, e);
        chain_last_x = x;
        chain_last_y = y;
        ListNeighbours(x, y, chain_kind, 0);
        return;
    }

    // The pointed cell must match the chain's kind, and two entries must be free, hence
    // kBoardCells - 1. Its candidates go to row 1, so row 0 still holds those of the last cell,
    // and a cell found in both joins the two.
    if (ChainKindOf(*this, e) == chain_kind && !is_last && chain_length < kBoardCells - 1) {
        ListNeighbours(x, y, chain_kind, 1);
        for (const CellRef& a : neighbour_rows[1]) {
            if (a.x < 0) continue;
            for (const CellRef& b : neighbour_rows[0]) {
                if (a.x != b.x || a.y != b.y) continue;
                const FieldElement& mid = Element(a.x, a.y);
                if (Cell(a.x, a.y).marked || mid.black || mid.kind == K::kTrigger) continue;
                // The skipped cell goes in first, so that the arrows run through it and each
                // starts from the entry before.
                AddToChain(*this, a.x, a.y);
                AddToChain(*this, x, y);
                chain_last_x = x;
                chain_last_y = y;
                ListNeighbours(x, y, chain_kind, 0);
                return;
            }
        }
    }
}

// Directions run clockwise from 0, straight up, to 5, up left, with y growing downwards. From
// (100, 200) to (140, 180) x grows and y shrinks, giving 1; skin 3 then names strelka_1_3, and no
// skin strelka_1_20. The earlier cell keeps the node.
void BoardModule::ShowChainArrows(int x, int y, int prev_x, int prev_y) {
    const FieldCell& later = Cell(x, y);
    const FieldCell& earlier = Cell(prev_x, prev_y);
    int direction = 0;
    if (later.x == earlier.x) {
        direction = later.y < earlier.y ? 0 : 3;
    } else if (later.x > earlier.x) {
        direction = later.y < earlier.y ? 1 : 2;
    } else {
        direction = later.y > earlier.y ? 4 : 5;
    }
    FieldElement& e = Element(prev_x, prev_y);
    e.arrow_node = NodeFactory::Instance().CreateNode(
        (boost::format("strelka_%1%_%2%") % direction % (chain_skin >= 0 ? chain_skin : 20)).str());
    e.arrow_node->SetPosition(static_cast<float>(earlier.x), static_cast<float>(earlier.y), true);
    e.arrow_shown = true;
}

void BoardModule::DeselectAll() {
    if (hero_running) return;
    // Follows the used flags rather than chain_length and stops at the first unused entry, so used
    // entries must stay unbroken from index 0.
    for (int i = 0; i < kBoardCells && chain[i].used; ++i) {
        const int x = chain[i].column, y = chain[i].row;
        FieldCell& c = Cell(x, y);
        if (c.lock_level > 0) {
            SetLockNode(x, y);
        } else {
            Rest(Element(x, y).node, c);
        }
        Element(x, y).arrow_shown = false;
        c.marked = false;
        chain[i].used = false;
    }
    board_state = 2;
    chain_length = 0;
    chain_skin = -1;
    chain_shaking = false;
}

void BoardModule::ResetChipAnimations() {
    for (int y = 0; y < kBoardRows; ++y) {
        for (int x = 0; x < kBoardColumns; ++x) {
            FieldElement& e = Element(x, y);
            // CollapseInput sets this flag on the group it shakes; ShakeCell does not, so a drawn
            // chain is put to rest elsewhere.
            if (!e.rest_hold) continue;
            RestCell(*this, x, y);
            e.rest_hold = false;
        }
    }
}

}  // namespace game
