// The outline of the playing field: every side of a cell that has no cell
// next to it gets a border piece with an inner piece tinted in the colour
// the level's background file gives. When a trigger adds cells the border
// is built again: the pieces between old and new cells fade out one after
// the other, starting near the trigger, and the new cells get their own.
#include <boost/format.hpp>

#include "engine/tern_fx.h"
#include "engine/tern_log.h"
#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "game/level/board.h"
#include "game/level/level_flow.h"
#include "game/shell/random_geometry.h"

namespace game {

using namespace tern_engine;

namespace {

const char* const kSideNames[6] = {"u", "u_r", "d_r", "d", "d_l", "u_l"};

NodePtr MakePiece(int side, int variant, const ColorRGBA& tint, NodePtr* inner_out) {
    NodeFactory& factory = NodeFactory::Instance();
    NodePtr piece = factory.CreateNode(std::string("border_") + kSideNames[side]);
    NodePtr inner = factory.CreateNode((boost::format("border2_%1%_%2%") % kSideNames[side] % variant).str());
    inner->SetColor(tint.r, tint.g, tint.b, tint.a);
    piece->AddChild(inner, false);
    if (inner_out) *inner_out = inner;
    return piece;
}

// The inner piece's variant, 1 to 3, by the cell and side: the outline
// takes nothing from the game's seeded draws, so building it shifts no
// chip, refill or replay that follows.
int BorderVariant(int column, int row, int side) { return 1 + (column * 7 + row * 13 + side * 5) % 3; }

}  // namespace

ColorRGBA ReadBorderColour(const std::string& background) {
    const std::string path = "config_gamedata\\g_back\\" + background + ".lua";
    ColorRGBA colour(1, 1, 1, 1);
    Lua::State state;
    bool read = false;
    if (state.DoFile(path) == 0) {
        try {
            Lua::StackValue value = state.GetGlobal("border_color");
            if (value.IsTable()) {
                Lua::ReadColor(colour, value);
                read = true;
            }
        } catch (const Lua::Error&) {
            colour = ColorRGBA(1, 1, 1, 1);
        }
    }
    if (!read) {
        LogFormat(LOG_ERROR, "board_border", __LINE__,
                  boost::format("background file [%1%] gives no border_color: the border stays untinted") % path);
    }
    state.Close();
    return colour;
}

void BoardModule::BuildBorder(int from_column, int from_row) {
    // The background files assign a constant colour: read it once per build.
    const ColorRGBA tint = ReadBorderColour(CurrentBackgroundName);
    for (int y = 0; y < kBoardRows; ++y) {
        for (int x = 0; x < kBoardColumns; ++x) {
            if (Cell(x, y).exists) BuildCellBorder(x, y, from_column, from_row, tint);
        }
    }
}

void BoardModule::BuildCellBorder(int column, int row, int from_column, int from_row, const ColorRGBA& tint) {
    const FieldCell& c = Cell(column, row);
    FieldElement& e = Element(column, row);
    ListNeighbours(column, row, 0, 8);
    for (int side = 0; side < 6; ++side) {
        const bool neighbour = neighbour_rows[8][side].x >= 0;
        if (!neighbour && !e.border_shown[side]) {
            e.border_shown[side] = true;
            e.border2_variants[side] = BorderVariant(column, row, side);
            e.border_nodes[side] = MakePiece(side, e.border2_variants[side], tint, &e.border2_nodes[side]);
            e.border_nodes[side]->SetPosition(static_cast<float>(c.x), static_cast<float>(c.y), true);
        } else if (neighbour && e.border_shown[side]) {
            e.border_shown[side] = false;
            const FieldCell& from = Cell(from_column, from_row);
            const int delay = static_cast<int>(IntDistance(from.x, from.y, c.x, c.y) * 1.95 + 2500);
            const NodePtr piece = MakePiece(side, e.border2_variants[side], tint, nullptr);
            const int id = pool_border.AddNodeMoving(piece, "ugasanie_bordyura", static_cast<float>(c.x),
                                                     static_cast<float>(c.y), 0, 0);
            const NodePtr copy = pool_border.NodeInSlot(pool_border.Find(id));
            if (copy && copy->GetFX()) copy->GetFX()->SetPause(static_cast<float>(delay), 0);
        }
    }
}

}  // namespace game
