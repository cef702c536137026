/*
 * Sets up the global board, turns column and row into pixel centres on the hex grid, and answers
 * yes-or-no questions about what the board holds. The queries read cells and elements as parallel
 * arrays under one index, so a cell must exist before its element means anything. They change no
 * state.
 */
#include <cmath>

#include "engine/tern_input.h"
#include "game/level/board.h"

namespace game {

BoardModule Board;

FieldElement::FieldElement() {
    // Minus one marks a hit slot as free; zero would count as a real time on the resolve clock.
    for (int i = 0; i < kHitSlots; ++i) hit_time[i] = -1;
    for (int i = 0; i < kBoardCells; ++i) {
        trigger_codes[i] = trigger_values[i] = trigger_cols[i] = trigger_rows[i] = -1;
    }
}

BoardModule::BoardModule() = default;

int CellCentreX(int origin_x, int column) { return origin_x + 54 * column; }
// Odd columns drop by half the row pitch: with origin 100, column 3, row 2 lies at 100 + 124 + 31
// = 255.
int CellCentreY(int origin_y, int column, int row) { return origin_y + 62 * row + (column % 2 == 1 ? 31 : 0); }

// The scans run rows outside, columns inside, and stop at the first hit.
bool BoardModule::HasStone() const {
    for (int y = 0; y < kBoardRows; ++y) {
        for (int x = 0; x < kBoardColumns; ++x) {
            const int i = CellIndex(x, y);
            if (cells[i].exists && cells[i].has_element && elements[i].kind == ElementKind::kStone) return true;
        }
    }
    return false;
}

bool BoardModule::HasLockOrMonolith() const {
    for (int y = 0; y < kBoardRows; ++y) {
        for (int x = 0; x < kBoardColumns; ++x) {
            const FieldCell& c = cells[CellIndex(x, y)];
            // Level 0 is still a monolith, only -1 is none, while a lock needs a level above 0. A
            // megamonolith hides both.
            if (c.exists && (c.monolith_level >= 0 || c.lock_level > 0) && !c.megamonolith) return true;
        }
    }
    return false;
}

bool BoardModule::HasBlackChip() const {
    for (int y = 0; y < kBoardRows; ++y) {
        for (int x = 0; x < kBoardColumns; ++x) {
            const int i = CellIndex(x, y);
            const FieldElement& e = elements[i];
            if (cells[i].exists && cells[i].has_element && e.present && e.kind >= 0 &&
                e.kind <= ElementKind::kLastColour && e.black) {
                return true;
            }
        }
    }
    return false;
}

float BoardModule::MouseX() const { return tern_engine::GetMousePos().x; }
float BoardModule::MouseY() const { return tern_engine::GetMousePos().y; }

void BoardModule::PointAtAngle(tern_engine::hgeVector& out, float x, float y, float angle) {
    // The angle is in degrees: 0 gives x + 1000, and 90 gives y + 1000, towards higher rows.
    const float kDegree = 0.017453333f;
    out.x = x + 1000.0f * std::cos(angle * kDegree);
    out.y = y + 1000.0f * std::sin(angle * kDegree);
}

}  // namespace game
