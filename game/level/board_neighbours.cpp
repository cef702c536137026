// The six hex neighbours of a cell, filtered by what the asking operation
// may use: chain candidates, hint candidates, blast reach, plain neighbours.
// Odd columns sit half a cell lower, so their side neighbours are one row
// further down than those of even columns.
#include "game/level/board.h"
#include "game/level/level_flow.h"
#include "game/profiles/game_scripts.h"

namespace game {

using namespace tern_engine;
namespace K = ElementKind;

namespace {

// Offsets by HexDirection (up, up-right, down-right, down, down-left,
// up-left) for even and odd columns.
const int kEvenOffsets[6][2] = {{0, -1}, {1, -1}, {1, 0}, {0, 1}, {-1, 0}, {-1, -1}};
const int kOddOffsets[6][2] = {{0, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}};

bool IsColour(int kind) { return kind >= 0 && kind <= K::kLastColour; }

}  // namespace

int BoardModule::TriggerColourIndex(int colour) {
    Lua::StackValue chips = GameScript.GetGlobal("levels_chips")[CurrentLevelName];
    const int num = chips["num"].ToInt();
    int index = -1;
    for (int i = 0; i < num; ++i) {
        if (chips["skin"][i + 1].ToInt() == colour) index = i;
    }
    return index;
}

void BoardModule::ListNeighbours(int x, int y, int kind, int mode) {
    const int(*offsets)[2] = x % 2 == 0 ? kEvenOffsets : kOddOffsets;
    const int row = mode >= 0 && mode <= 10 ? mode : 0;
    for (int d = 0; d < 6; ++d) {
        CellRef& n = neighbour_scratch[d];
        n.x = x + offsets[d][0];
        n.y = y + offsets[d][1];
        if (!OnBoard(n.x, n.y)) {
            n.x = n.y = -1;
            continue;
        }
        const FieldCell& c = Cell(n.x, n.y);
        const FieldElement& e = Element(n.x, n.y);
        bool keep = true;
        const bool chain_like = mode < 2 || mode > 10 || mode == 2 || mode == 7;
        if (chain_like && e.kind == K::kTrigger) {
            if (!c.exists || !c.has_element) {
                keep = false;
            } else if (kind < 10) {
                // Dropped when the trigger has the skin of another colour.
                Lua::StackValue chips = GameScript.GetGlobal("levels_chips")[CurrentLevelName];
                const int num = chips["num"].ToInt();
                for (int i = 0; i < num && keep; ++i) {
                    if (chips["skin"][i + 1].ToInt() == e.trigger_colour && i != kind) keep = false;
                }
            }
        } else {
            switch (mode) {
                case 2:
                    keep = c.exists && c.has_element && !(e.kind >= 7 && e.kind <= 9) && e.kind < 40 &&
                           e.number == 0 && (e.kind == kind || e.kind >= 10) && c.monolith_level == -1 &&
                           !e.black;
                    break;
                case 3: keep = c.exists && e.number == 0 && !e.black; break;
                case 4: keep = c.exists && e.number == 0; break;
                case 5:
                case 9: keep = true; break;
                case 6: keep = c.exists && e.kind == K::kCombo; break;
                case 7:
                    keep = c.exists && c.has_element && IsColour(e.kind) && e.kind == kind && e.number == 0 &&
                           c.monolith_level == -1 && !e.black;
                    break;
                case 8: keep = c.exists; break;
                case 10:
                    keep = c.exists && c.has_element && e.present && e.kind <= K::kLastColour && !e.hit_marked &&
                           !e.power_picked && c.lock_level <= 0;
                    break;
                default: {
                    keep = c.exists && c.has_element && !(e.kind >= 7 && e.kind <= 9) && e.kind < 40 &&
                           e.number == 0 && c.monolith_level == -1;
                    if (keep && !(e.kind == kind || e.kind >= 10 || kind >= 10)) {
                        // Two colours meet only after a coin bundle.
                        const bool after_bundle =
                            chain_length > 0 &&
                            Element(chain[chain_length - 1].column, chain[chain_length - 1].row).kind == K::kCoinBundle;
                        keep = after_bundle;
                    }
                    break;
                }
            }
        }
        if (!keep) n.x = n.y = -1;
    }
    for (int d = 0; d < 6; ++d) neighbour_rows[row][d] = neighbour_scratch[d];
}

}  // namespace game
