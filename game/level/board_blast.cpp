// Bombs and lightning bonuses in marked cells go off: a bomb hits the cells
// around it (a megabomb two rings deep) and throws their chips away from
// it, a bonus starts its lightning walks. In the preview modes the same
// reach only lights the cells' preview overlay.
#include "engine/tern_fx.h"
#include "game/interface/task_panel.h"
#include "game/level/board.h"
#include "game/level/board_delayed_effects.h"

namespace game {

namespace K = ElementKind;

namespace {

bool IsBomb(int kind) { return kind == K::kBomb || kind == K::kMegabomb; }
bool IsBonus(int kind) { return kind >= K::kBonusFirst && kind <= K::kBonusLast; }

// The HexDirection from the bomb's centre to a visited cell's; -1 when the
// two lie in one row (the earlier direction stays).
int ThrowDirection(int bx, int by, int nx, int ny) {
    // Screen y grows downwards, so a smaller ny lies above the bomb. A bomb at (200, 200) and a
    // cell at (250, 170) give direction 1, up and to the right.
    if (by == ny) return -1;
    if (nx == bx) return ny < by ? 0 : 3;
    if (nx > bx) return ny < by ? 1 : 2;
    return ny > by ? 4 : 5;
}

}  // namespace

void BoardModule::MarkPreview(int column, int row, int mode) {
    FieldCell& c = Cell(column, row);
    // Mode 1 plays the appearing effect once and leaves a lit cell alone, so repeated calls don't
    // restart it. Mode 2 switches to "nofx" every time, even on a cell already lit.
    if (mode == 1) {
        if (c.blast_preview) return;
        c.blast_preview = true;
        if (c.preview_node) c.preview_node->StartFX("Poyavl_Sbit_Bomboy");
    } else if (mode == 2) {
        c.blast_preview = true;
        if (c.preview_node) c.preview_node->StartFX("nofx");
    }
}

// Handles one cell in reach of the bomb. Coordinates off the board are allowed, since FireBomb
// passes on missing neighbours unchecked.
void BoardModule::VisitBlastCell(int bomb_col, int bomb_row, int column, int row, int mode) {
    if (!OnBoard(column, row)) return;
    FieldCell& c = Cell(column, row);
    FieldElement& e = Element(column, row);
    if (!c.exists || c.scatter_pending || e.trigger_reserved || e.kind == K::kTrigger || e.kind == K::kClosedPortal ||
        e.kind == K::kPortalExit) {
        return;
    }
    // Preview leaves before anything below is written, so showing the reach changes no marks, hits
    // or times.
    if (mode != 0) {
        MarkPreview(column, row, mode);
        return;
    }
    const FieldCell& bc = Cell(bomb_col, bomb_row);
    // The mark is what lets the scan in ExplodeBombs find a bomb or bonus standing here and fire
    // it in turn.
    c.marked = true;
    if (e.kind >= 0 && e.kind <= K::kLastColour && e.present) {
        // Also keeps later visits out through the check at the top, so a chip reached twice by a
        // megabomb is thrown and timed once.
        c.scatter_pending = true;
        const int d = ThrowDirection(bc.x, bc.y, c.x, c.y);
        if (d >= 0) c.scatter_direction = d;
    }
    if (c.monolith_level >= 0 && !c.megamonolith) {
        ++c.monolith_hits;
        monolith_countdown_due = true;
    }
    // Hits follow the bomb's own first hit time. A bomb hit at 1000 hits its neighbours at 1002; a
    // bomb among them gets 1702, and if that is its first slot its own neighbours get 1704.
    const int t = Element(bomb_col, bomb_row).hit_time[0] + 2;
    // Takes the first free slot, where -1 means free. An equal time already stored is not added
    // twice, and when all slots are taken the time is dropped.
    for (int s = 0; s < kHitSlots; ++s) {
        if (e.hit_time[s] == t) {
            last_hit_time = t;
            break;
        }
        if (e.hit_time[s] != -1) continue;
        c.hit_from_bonus[s] = true;
        e.hit_time[s] = t;
        last_hit_time = t;
        // Chain reactions show 700 ms apart.
        if (IsBomb(e.kind)) e.hit_time[s] += 700;
        break;
    }
    lightning_running = true;
    if (c.lock_level > 0) ++c.lock_hits;
}

void BoardModule::FireBomb(int column, int row, int mode) {
    FieldCell& c = Cell(column, row);
    FieldElement& e = Element(column, row);
    if (mode == 0) {
        TaskPanel.OnEvent(TaskKind::kBomb, 1, 0);
        // Set before the cells are visited, and only in mode 0, so that a real firing takes the
        // bomb out of later scans while a preview leaves it ready to fire.
        e.fired = true;
        resolve_time = 0;
        last_hit_time = 0;
        const char* name = e.kind == K::kBomb ? "vzriv_bomba" : "vzriv_megabomba";
        PostBoardExplosion(name, name, static_cast<float>(c.x), static_cast<float>(c.y), e.hit_time[0]);
    }
    ListNeighbours(column, row, 0, 4);
    ListNeighbours(column, row, 0, 9);
    // The neighbours are copied because neighbour_rows is shared: listing around each centre
    // further down refills row 4.
    CellRef ring[6];
    for (int d = 0; d < 6; ++d) ring[d] = neighbour_rows[4][d];
    for (const CellRef& n : ring) VisitBlastCell(column, row, n.x, n.y, mode);
    if (e.kind != K::kMegabomb) return;
    CellRef centres[6];
    for (int d = 0; d < 6; ++d) centres[d] = neighbour_rows[9][d];
    // The second ring is reached by listing the neighbours of each centre. These lists overlap, so
    // VisitBlastCell may get the same cell several times, the bomb's own included.
    for (const CellRef& centre : centres) {
        if (centre.x < 0) continue;
        ListNeighbours(centre.x, centre.y, 0, 4);
        for (int d = 0; d < 6; ++d) ring[d] = neighbour_rows[4][d];
        for (const CellRef& n : ring) VisitBlastCell(column, row, n.x, n.y, mode);
    }
}

void BoardModule::FireLightningBonus(int column, int row, int mode) {
    FieldElement& e = Element(column, row);
    if (mode == 0) {
        TaskPanel.OnEvent(TaskKind::kBomb, 1, 0);
        e.fired = true;
        resolve_time = 0;
    }
    const int step = 150;
    // Kinds 26 to 28 send two opposite walks along one of the three axes, 29 sends the four
    // diagonal ones, and every other bonus kind falls to the default with all six.
    switch (e.kind) {
        case 26:
            LightningUpRight(column, row, step, mode);
            LightningDownLeft(column, row, step, mode);
            break;
        case 27:
            LightningUp(column, row, step, mode);
            LightningDown(column, row, step, mode);
            break;
        case 28:
            LightningDownRight(column, row, step, mode);
            LightningUpLeft(column, row, step, mode);
            break;
        case 29:
            LightningUpRight(column, row, step, mode);
            LightningDownRight(column, row, step, mode);
            LightningDownLeft(column, row, step, mode);
            LightningUpLeft(column, row, step, mode);
            break;
        default:
            LightningUp(column, row, step, mode);
            LightningUpRight(column, row, step, mode);
            LightningDownRight(column, row, step, mode);
            LightningDown(column, row, step, mode);
            LightningDownLeft(column, row, step, mode);
            LightningUpLeft(column, row, step, mode);
            break;
    }
}

// Passing -1, -1 scans the whole board; any other pair tries that one cell and doesn't follow the
// chain.
void BoardModule::ExplodeBombs(int x, int y, int mode) {
    const bool whole = x == -1 && y == -1;
    if (!whole && !OnBoard(x, y)) return;
    auto fire_at = [this, mode](int column, int row) {
        const FieldCell& c = Cell(column, row);
        const FieldElement& e = Element(column, row);
        // A bomb or bonus under a lock doesn't go off even when marked, and a fired one is passed
        // over.
        if (!c.exists || !c.marked || !c.has_element || c.lock_level != 0 || e.fired) return false;
        if (IsBomb(e.kind)) {
            FireBomb(column, row, mode);
            return true;
        }
        if (IsBonus(e.kind)) {
            FireLightningBonus(column, row, mode);
            return true;
        }
        return false;
    };
    if (!whole) {
        fire_at(x, y);
        return;
    }
    // A strike starts the scan again after each firing, so that what the
    // blast marked goes off in the same call; fired elements stay out.
    bool again = true;
    while (again) {
        again = false;
        for (int row = 0; row < kBoardRows && !again; ++row) {
            for (int column = 0; column < kBoardColumns && !again; ++column) {
                // Restarting is limited to mode 0 because only there is fired set. Each restart
                // uses up one element, so the loop ends; a preview would find the same bomb again
                // and never finish.
                if (fire_at(column, row) && mode == 0) again = true;
            }
        }
    }
}

}  // namespace game
