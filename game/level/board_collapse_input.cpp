// Bonus levels played as a collapse game: the groups are those the move
// hint's search keeps; pointing at a chip of a group shakes the whole
// group, and a click takes it at once, as if it had been drawn as a chain.
#include <boost/format.hpp>

#include "engine/tern_log.h"
#include "engine/tern_log_level.h"
#include "engine/tern_node_factory.h"
#include "game/level/board.h"
#include "game/shell/game_events.h"
#include "game/shell/key_sets.h"

namespace game {

using namespace tern_engine;
namespace K = ElementKind;

namespace {

float X(const FieldCell& c) { return static_cast<float>(c.x); }
float Y(const FieldCell& c) { return static_cast<float>(c.y); }

// A test points at a group and waits for it to shake, or away and waits
// for it to rest, before it looks or clicks.
void TellShaking(const BoardModule& b, const char* what) {
    int held = 0;
    for (const FieldElement& e : b.elements) held += e.rest_hold;
    if (held > 0) TellEvent(Event::kCollapseGroup, {what, std::to_string(held)});
}

// Every shaking chip back at rest.
void StopShaking(BoardModule& b) {
    TellShaking(b, "rests");
    b.ResetChipAnimations();
}

bool Takeable(int kind) {
    return (kind >= 0 && kind <= K::kLastColour) || kind == K::kTimeBonus || kind == K::kPoints ||
           (kind >= K::kBonusFirst && kind <= K::kCoinBundle);
}

}  // namespace

void BoardModule::CollapseInput() {
    StepHintTimer();
    if (appear_running || fail_wave_running || board_state <= 0) {
        StopShaking(*this);
        return;
    }
    const int mx = static_cast<int>(MouseX()), my = static_cast<int>(MouseY());
    int hx = -1, hy = -1;
    for (int y = 0; y < kBoardRows && hx < 0; ++y) {
        for (int x = 0; x < kBoardColumns; ++x) {
            const FieldCell& c = Cell(x, y);
            const FieldElement& e = Element(x, y);
            if (c.exists && c.has_element && e.present && !e.falling && !e.black && e.number == 0 &&
                InCellHexagon(mx, my, c.x, c.y)) {
                hx = x;
                hy = y;
                break;
            }
        }
    }
    bool hovered = hx >= 0 && Element(hx, hy).rest_hold;
    if (hx >= 0 && !hovered) {
        StopShaking(*this);
        const HintRecord* group = nullptr;
        for (int g = 0; g < kHintGroups && !group; ++g) {
            for (const HintRecord& r : hint_groups[g]) {
                if (r.used && r.column == hx && r.row == hy) {
                    group = hint_groups[g];
                    break;
                }
            }
        }
        if (group) {
            hovered = true;
            bool any_falling = false;
            for (int i = 0; i < kHintGroupSize; ++i) {
                if (group[i].used && Element(group[i].column, group[i].row).falling) any_falling = true;
            }
            for (int i = 0; i < kHintGroupSize && !any_falling; ++i) {
                if (!group[i].used) continue;
                FieldCell& gc = Cell(group[i].column, group[i].row);
                FieldElement& ge = Element(group[i].column, group[i].row);
                ge.rest_hold = true;
                if (gc.lock_level > 0) {
                    gc.lock_node = NodeFactory::Instance().CreateNode(
                        (boost::format("zamok_select_%1%") % (gc.lock_level - 1)).str());
                    gc.lock_node->SetPosition(X(gc), Y(gc), true);
                } else {
                    if (ge.node) ge.node->StartFX("Droj_ot_Geroya");
                    if (ge.feather && ge.feather_node) ge.feather_node->StartFX("Droj_ot_Geroya");
                }
            }
            TellShaking(*this, "shakes");
        }
    }
    if (!hovered) StopShaking(*this);
    if (!KeyClick.WasPressed() || !hovered) return;
    chain_length = 0;
    for (int y = 0; y < kBoardRows; ++y) {
        for (int x = 0; x < kBoardColumns; ++x) {
            FieldCell& c = Cell(x, y);
            FieldElement& e = Element(x, y);
            if (!c.exists || !c.has_element || !e.rest_hold || !Takeable(e.kind)) continue;
            e.rest_hold = false;
            c.marked = true;
            if (e.kind <= K::kLastColour) {
                chain_skin = e.skin;
                chain_kind = e.kind;
            }
            chain[chain_length++] = ChainEntry{true, x, y};
        }
    }
    // A click on a group that does not shake (one of its chips still falls)
    // takes nothing: it is ignored rather than resolved as an empty chain.
    if (chain_length == 0) return;
    TellEvent(Event::kCollapseGroup, {"taken", std::to_string(chain_length)});
    chip_rest_pending = true;
    AcceptChain();
    ShowMoveHint(1);
}

}  // namespace game
