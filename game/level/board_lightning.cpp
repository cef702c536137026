// Lightning walks: from a bonus's cell in one HexDirection to the board's
// edge, striking what the bolt passes through at a steady rhythm and
// stopping at the first blocker; the same walk marks the preview of a
// chain that holds the bonus. The bolt itself is one node that flies from
// the source to where the walk stopped, held until the source is hit.
#include <cmath>

#include "engine/tern_fx.h"
#include "game/level/board.h"
#include "game/level/board_delayed_effects.h"

namespace game {

namespace K = ElementKind;

namespace {

// Angles are in degrees with y growing downwards, so 270 points up. The edge codes are negative in
// both parts, which sets them apart from a target position on the screen.
struct WalkDirection {
    int even[2], odd[2];  // the next cell's offset from an even or odd column
    int edge_x, edge_y;   // the edge code of the bolt that leaves the board
    float angle;
    const char* suffix;
    int dx, dy;  // the hit effect's offset, back towards the source
};

// The order runs clockwise from up, and the Lightning wrappers and AnimateLightning index it by
// number. Offsets depend on the parity of the column being left: down-right from column 4, row 3
// goes to (5, 3), then to (6, 4).
const WalkDirection kWalks[6] = {
    {{0, -1}, {0, -1}, -1, -2, 270, "u", 0, 30},
    {{1, -1}, {1, 0}, -2, -2, 330, "u_r", -20, 20},
    {{1, 0}, {1, 1}, -2, -3, 30, "d_r", -20, -20},
    {{0, 1}, {0, 1}, -1, -3, 90, "d", 0, -30},
    {{-1, 0}, {-1, 1}, -3, -3, 150, "d_l", 20, -20},
    {{-1, -1}, {-1, 0}, -3, -2, 210, "u_l", 20, 20},
};

// Level -1 means no monolith, and level 0 still stands: it takes one hit to bring it down, level 1
// takes two.
bool MonolithStands(const FieldCell& c) { return c.monolith_level - c.monolith_hits >= 0; }
// Unlike a monolith, a lock of level 1 is gone after one hit.
bool LockStands(const FieldCell& c) { return c.lock_level > 0 && c.lock_level - c.lock_hits > 0; }
// Also used by the walk for black chips that have no monolith over them.
bool UnderMonolithBlocks(int kind) { return kind < 40 && kind != K::kGem && kind != K::kReservedGem; }

}  // namespace

// Positions are in pixels, except that a target negative in both parts is an edge code from
// kWalks. In that case the bolt flies 1000 pixels along the row's angle; an unknown code draws
// nothing.
void BoardModule::AnimateLightning(int from_x, int from_y, int to_x, int to_y, int start_time_ms) {
    int direction = -1;
    float end_x = static_cast<float>(to_x), end_y = static_cast<float>(to_y);
    if (to_x < 0 && to_y < 0) {
        for (int d = 0; d < 6; ++d) {
            if (kWalks[d].edge_x == to_x && kWalks[d].edge_y == to_y) direction = d;
        }
        if (direction < 0) return;
        const float a = kWalks[direction].angle * 3.14159265f / 180.0f;
        // For angle 270 the cosine is about 0 and the sine -1, so the bolt ends 1000 pixels above
        // its source.
        end_x = static_cast<float>(from_x) + 1000.0f * std::cos(a);
        end_y = static_cast<float>(from_y) + 1000.0f * std::sin(a);
    } else {
        // No walk runs level, so a target at the source's height has no bolt picture and draws
        // nothing.
        if (to_y == from_y) return;
        if (to_x == from_x) {
            direction = to_y < from_y ? 0 : 3;
        } else if (to_x > from_x) {
            direction = to_y < from_y ? 1 : 2;
        } else {
            direction = to_y > from_y ? 4 : 5;
        }
    }
    const int id = pool_top.AddByNameMoving(std::string("molniya_") + kWalks[direction].suffix, "molniya_move",
                                            static_cast<float>(from_x), static_cast<float>(from_y), end_x, end_y);
    const NodePtr node = pool_top.NodeInSlot(pool_top.Find(id));
    if (node && node->GetFX()) node->GetFX()->SetPause(static_cast<float>(start_time_ms), 0.0f);
}

// Mode 0 strikes: it marks cells, counts hits and schedules them. Other modes follow the same path
// but only call MarkPreview, so a preview must not touch hit counts or marks.
void BoardModule::LightningWalk(int direction, int column, int row, int step_ms, int mode) {
    const WalkDirection& w = kWalks[direction];
    const bool strike = mode == 0;
    // 0 means that nothing on this walk has been timed yet; the calls below test for that to tell
    // the first hit from later ones.
    last_hit_time = 0;
    FieldElement& source = Element(column, row);
    const FieldCell& sc = Cell(column, row);
    // A source with no scheduled hit is treated as hit at time 0 for the length of the walk, and
    // gets its -1 back at the end.
    const bool restore = source.hit_time[0] == -1;
    if (restore) source.hit_time[0] = 0;
    const int t0 = source.hit_time[0];
    bool reached_edge = true;

    // The bolt ends at a stopping cell, which is struck and shows the hit.
    auto stop_at = [&](int x, int y, bool schedule) {
        FieldCell& c = Cell(x, y);
        if (!strike) {
            MarkPreview(x, y, mode);
            return;
        }
        AnimateLightning(sc.x, sc.y, c.x, c.y, t0);
        lightning_running = true;
        // The lock case passes false: other than for a stone already marked, the walk has
        // scheduled that cell just before, and a second call would time it twice.
        if (schedule) ScheduleCellHit(last_hit_time != 0, step_ms, column, row, x, y);
        // Must follow the scheduling above, since the effect is timed by last_hit_time.
        PostBoardEffect(std::string("molniya_popala_") + w.suffix, "molniya_popala", static_cast<float>(c.x + w.dx),
                        static_cast<float>(c.y + w.dy), last_hit_time);
        reached_edge = false;
    };

    int x = column, y = row;
    for (;;) {
        // Parity is taken from the cell being left, before x changes.
        const int* off = x % 2 == 0 ? w.even : w.odd;
        x += off[0];
        y += off[1];
        if (!OnBoard(x, y)) break;
        FieldCell& c = Cell(x, y);
        FieldElement& e = Element(x, y);
        const int kind = e.kind;
        const bool monolith = MonolithStands(c);
        const bool passes = c.exists && !e.trigger_reserved && !monolith && !e.black &&
                            (kind <= 40 || kind == K::kKey || (kind == K::kTrigger && e.trigger_colour == 15));
        if (passes) {
            // An unmarked stone ends the bolt. One that is already marked, for instance by an
            // earlier bolt, is neither scheduled nor previewed again, and without a standing lock
            // the walk goes on behind it.
            if (kind == K::kStone && !c.marked && c.has_element) {
                if (strike) c.marked = c.struck = true;
                stop_at(x, y, true);
                break;
            }
            if (!(kind == K::kStone && c.has_element)) {
                if (strike) {
                    // Tested before marked is set, so that a cell marked earlier, such as one in
                    // the chain, does not become struck as well.
                    if (!c.marked) c.struck = true;
                    c.marked = true;
                    ScheduleCellHit(last_hit_time != 0, step_ms, column, row, x, y);
                } else {
                    MarkPreview(x, y, mode);
                }
            }
            // Hits already counted matter here: a level 1 lock hit once before no longer holds the
            // bolt.
            if (LockStands(c)) {
                if (strike) {
                    ++c.lock_hits;
                    stop_at(x, y, false);
                } else {
                    MarkPreview(x, y, mode);
                }
                break;
            }
            continue;
        }
        if (c.exists && !e.trigger_reserved && monolith && UnderMonolithBlocks(kind)) {
            // A megamonolith stops the bolt like the others but takes no hit from it.
            if (strike && !c.megamonolith) {
                ++c.monolith_hits;
                monolith_countdown_due = true;
            }
            stop_at(x, y, true);
            break;
        }
        if (!c.exists) {
            // A gap in the board still uses up a beat, so cells behind it are hit later. With the
            // source at 100 and steps of 50, two gaps at the start move the time to 150 and then
            // 200.
            if (strike) last_hit_time = (last_hit_time != 0 ? last_hit_time : t0) + step_ms;
            continue;
        }
        if (!e.trigger_reserved && kind == K::kDoor) {
            stop_at(x, y, true);
            break;
        }
        if (!monolith && !e.trigger_reserved && c.has_element && e.black && UnderMonolithBlocks(kind)) {
            if (strike) c.marked = c.struck = true;
            stop_at(x, y, true);
            break;
        }
        // These kinds stop the bolt and are scheduled, but unlike a black chip they are not marked
        // or struck here.
        if (!monolith && !e.trigger_reserved && !e.black && kind >= 47) {
            stop_at(x, y, true);
            break;
        }
        // Anything else is passed over without a hit.
    }
    // No cell stopped the bolt, so it leaves the board. The flag is raised in this case too, and
    // Input ignores a release while it is set.
    if (strike && reached_edge) {
        AnimateLightning(sc.x, sc.y, w.edge_x, w.edge_y, t0);
        lightning_running = true;
    }
    if (restore) source.hit_time[0] = -1;
}

// The wrappers fix the direction number, which must match the row order of kWalks.
void BoardModule::LightningUp(int x, int y, int step_ms, int mode) { LightningWalk(0, x, y, step_ms, mode); }
void BoardModule::LightningUpRight(int x, int y, int step_ms, int mode) { LightningWalk(1, x, y, step_ms, mode); }
void BoardModule::LightningDownRight(int x, int y, int step_ms, int mode) { LightningWalk(2, x, y, step_ms, mode); }
void BoardModule::LightningDown(int x, int y, int step_ms, int mode) { LightningWalk(3, x, y, step_ms, mode); }
void BoardModule::LightningDownLeft(int x, int y, int step_ms, int mode) { LightningWalk(4, x, y, step_ms, mode); }
void BoardModule::LightningUpLeft(int x, int y, int step_ms, int mode) { LightningWalk(5, x, y, step_ms, mode); }

}  // namespace game
