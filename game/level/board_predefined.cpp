// The fixed content a level file places with its list predefined_element:
// chips, gems, stones, chests, keys and doors, triggers, portals, feathers,
// black chips, monoliths with their contents and prizes, and locks. The
// counts the level's tasks default to are taken here.
#include <boost/format.hpp>

#include "engine/tern_log.h"
#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "game/level/board.h"
#include "game/level/level_flow.h"
#include "game/profiles/game_scripts.h"
#include "game/shell/random_geometry.h"

namespace game {

using namespace tern_engine;

namespace {

// Code 100 places no element; it just blocks the cell for spawning. Code 300 marks what the cell
// already holds as present and creates no node for it.
const int kSpawnBlock = 100;
const int kMarkPresent = 300;

// The position of a key in kKeys is the index into e.prizes, so the two must keep the same order.
// The three numbers of a prize are its weight and the low and high end of its amount, at Lua
// indices 1 to 3.
void ReadPrizes(FieldElement& e, const Lua::StackValue& entry) {
    static const char* const kKeys[kPrizeKinds] = {"score", "gold", "spec", "time", "coin"};
    for (int k = 0; k < kPrizeKinds; ++k) {
        Lua::StackValue prize = entry[kKeys[k]];
        e.prizes[k].weight = prize[1].ToInt();
        e.prizes[k].lo = prize[2].ToInt();
        e.prizes[k].hi = prize[3].ToInt();
    }
}

// The picture inside a monolith by what it holds.
int MonolithPicture(int contents, int current) {
    // Contents 1 to 10 map to pictures 3 to 12, after the first ones that an empty monolith draws
    // from; contents 4 gives picture 6. Listed map codes are their own picture, and an unlisted
    // code keeps the current one.
    if (contents == 0) return RandomInRange(0, 3);
    if (contents >= 1 && contents <= 10) return contents + 2;
    const bool map_code = (contents >= 20 && contents <= 35) || (contents >= 40 && contents <= 55) ||
                          (contents >= 60 && contents <= 64) || (contents >= 70 && contents <= 72) ||
                          (contents >= 80 && contents <= 84) || contents == 90 || contents == 91 ||
                          (contents >= 100 && contents <= 102) || (contents >= 105 && contents <= 107);
    return map_code ? contents : current;
}

// Codes 81 to 84, 91 to 95 and 99 are left out on purpose: they are monoliths, locks and feathers,
// which the second chain of LoadPredefinedElements handles.
bool TakesElementPath(int code) {
    return (code >= 0 && code <= 80) || code == 96 || code == 97 || (code >= 200 && code <= 214) ||
           code == kMarkPresent;
}

// The entry number is the index in the Lua list, which starts at 1, so it can be matched to the
// level file directly.
void LogSkipped(int entry, const std::string& what) {
    LogFormat(LOG_ERROR, "board_predefined", __LINE__,
              boost::format("level [%1%], predefined entry %2%: %3%; skipped") % CurrentLevelName % entry % what);
}

}  // namespace

// The kind of a chip is its place in the level's skin list, counted from 0. With skins 5, 2, 9 the
// skin 9 gives kind 2. A skin that the level does not use gives -1, and if one is listed twice the
// last place wins.
int BoardModule::KindOfSkin(int skin) {
    Lua::StackValue skins = GameScript.GetGlobal("levels_chips")[CurrentLevelName]["skin"];
    int kind = -1;
    for (int k = 0; k < chip_count; ++k) {
        if (skins[k + 1].ToInt() == skin) kind = k;
    }
    return kind;
}

// Entries are applied in list order, and several may name the same cell: a chip first, then a lock
// or feather on top of it. A missing list counts as empty, and an entry off the board is logged
// and passed over without stopping the load.
void BoardModule::LoadPredefinedElements() {
    Lua::StackValue list = LevelLua.GetGlobal("predefined_element");
    const int n = list.IsTable() ? list.Length() : 0;
    for (int i = 1; i <= n; ++i) {
        Lua::StackValue entry = list[i];
        const int code = entry["element"].ToInt();
        Lua::StackValue pos = entry["pos"];
        const int x = pos[1].ToInt(), y = pos[2].ToInt();
        if (!OnBoard(x, y)) {
            LogSkipped(i, (boost::format("cell (%1%, %2%) is off the board") % x % y).str());
            continue;
        }
        FieldCell& cell = Cell(x, y);
        FieldElement& e = Element(x, y);
        if (code == kSpawnBlock) {
            spawn_blocked[CellIndex(x, y)] = true;
            e.kind = 0;
            continue;
        }
        // In puzzle mode a placed entry lifts an earlier spawn block on its cell, except for lock
        // codes 91 and 92. An entry with code 100 further down the list can set the block again.
        if (CurrentLevelMode == "puzzle" && code != 91 && code != 92) spawn_blocked[CellIndex(x, y)] = false;

        if (TakesElementPath(code)) {
            // Codes 0 to 14 are skins, not kinds, and must be looked up in this level's list. From
            // 15 on the code is the kind itself.
            if (code <= 14) {
                e.kind = -1;
                e.skin = code;
                e.kind = KindOfSkin(code);
            } else if (code <= 80 || code == 96 || code == 97) {
                e.kind = code;
                if (code == 96 || code == 97) e.portal_pair = entry["tip"].ToInt();
            } else if (code >= 200 && code <= 214) {
                // Codes 200 to 214 are black chips with the skin in the last two digits: 207 is
                // skin 7. The node comes from ShowBlackChip, which is why the general node
                // creation below leaves black chips out.
                e.skin = code - 200;
                e.kind = KindOfSkin(e.skin);
                if (e.kind != -1) {
                    e.black = true;
                    ShowBlackChip(x, y, true);
                    if (e.node) e.node->SetPosition(static_cast<float>(cell.x), static_cast<float>(cell.y), true);
                }
            }
            // Kind -1 means the skin is not used in this level. The cell then stays without an
            // element, and no node is made for it further down.
            if (e.kind != -1) {
                e.present = true;
                cell.has_element = true;
                e.pos_x = e.home_x = cell.x;
                e.pos_y = e.home_y = cell.y;
                e.falling = false;
                e.fired = false;
            }
            for (int& t : e.hit_time) t = -1;
            for (bool& f : e.hit_fired) f = false;
            if (code == 18) {
                // Codes 18 and 19 are replaced by the gem and stone kinds here, before the node is
                // created, so the node is built from the final kind and variant.
                e.kind = ElementKind::kGem;
                e.gem_variant = entry["nom"].ToInt();
                ++count_gems;
                e.stone_variant = -1;
            } else if (code == 19) {
                e.kind = ElementKind::kStone;
                e.stone_variant = RandomInRange(0, 5);
                ++count_stones;
            } else {
                e.stone_variant = -1;
            }
            // Tested on e.kind and not on the code, so it has to stay after the lines that settle
            // the kind.
            if (e.kind >= ElementKind::kBonusFirst && e.kind <= ElementKind::kMegabomb) ++count_bombs;
            if (code == 40) {
                ReadPrizes(e, entry);
                ++count_chests;
            } else if (code == 46) {
                LoadTrigger(i, x, y, entry);
            } else if (code == 43 || code == 44) {
                e.number = entry["tip_dver"].ToInt();
            }
            if (!e.black && code != kMarkPresent && e.kind != -1) {
                CreateElementNode(x, y);
                if (e.node) e.node->SetPosition(static_cast<float>(e.pos_x), static_cast<float>(e.pos_y), true);
            }
        }

        // Codes 91 to 95 are lock levels 1 to 5. The cell keeps has_element as it was, so a lock
        // can lie over an element placed by an earlier entry.
        if (code >= 91 && code <= 95) {
            cell.monolith_level = -1;
            cell.lock_level = code - 90;
            SetLockNode(x, y);
        } else if (code >= 81 && code <= 83) {
            // A monolith needs a cell without an element. If an earlier entry filled the cell,
            // this one is dropped with no log entry and is not counted. Codes 81 to 83 become
            // monolith levels 0 to 2; -1 is the value for no monolith.
            if (cell.has_element) continue;
            cell.monolith_level = code - 81;
            cell.lock_level = 0;
            cell.megamonolith = false;
            const int contents = entry["drag_kam"].ToInt();
            cell.map_code = contents;
            e.monolith_picture = MonolithPicture(contents, e.monolith_picture);
            // A gem shut in a monolith counts towards the level's gems from the start, just as one
            // lying open does.
            if (contents >= 1 && contents <= 10) ++count_gems;
            Lua::StackValue chance = entry["ver_priza"];
            e.prize_chance = chance[1].ToInt();
            e.prize_range = chance[2].ToInt();
            ReadPrizes(e, entry);
            SetMonolithNode(x, y);
            ++count_monoliths;
            ++monoliths_on_board;
        } else if (code == 84) {
            if (cell.has_element) continue;
            cell.monolith_level = 0;
            cell.lock_level = 0;
            // A megamonolith is stored as level 0 with this flag set, so tests for monolith_level
            // >= 0 catch it as well.
            cell.megamonolith = true;
            ++count_monoliths;
            ++monoliths_on_board;
            SetMonolithNode(x, y);
        } else if (code == 99) {
            // The feather is a property of the cell's element with a node of its own, so it does
            // not change the kind or has_element.
            e.feather = true;
            e.feather_node = NodeFactory::Instance().CreateNode("pero");
            e.feather_node->SetPosition(static_cast<float>(cell.x), static_cast<float>(cell.y), true);
            ++count_feathers;
        }
    }
}

// Reads the targets into parallel lists: the same index in trigger_cols, trigger_rows,
// trigger_codes and trigger_values belongs to one target.
void BoardModule::LoadTrigger(int entry_number, int x, int y, const Lua::StackValue& entry) {
    FieldElement& e = Element(x, y);
    e.trigger_effect = entry["effect"].ToInt();
    e.trigger_colour = entry["cvet"].ToInt();
    int count = entry["kol_el"].ToInt();
    // The count comes from the level file and sets how far the lists are written, so it is held
    // between 0 and kBoardCells: -2 becomes 0, and a count above the board size becomes
    // kBoardCells.
    if (count < 0 || count > kBoardCells) {
        const int kept_count = count < 0 ? 0 : kBoardCells;
        LogFormat(LOG_ERROR, "board_predefined", __LINE__,
                  boost::format("level [%1%], predefined entry %2%: a trigger with %3% targets; %4% are read") %
                      CurrentLevelName % entry_number % count % kept_count);
        count = kept_count;
    }
    Lua::StackValue targets = entry["cell"];
    int kept = 0;
    for (int t = 1; t <= count; ++t) {
        Lua::StackValue target = targets[t];
        const int tx = target[1].ToInt(), ty = target[2].ToInt();
        if (!OnBoard(tx, ty)) {
            LogSkipped(entry_number, (boost::format("trigger target (%1%, %2%) is off the board") % tx % ty).str());
            continue;
        }
        // Written at kept and not at t, so a bad target leaves no gap. Of three targets with the
        // second off the board, the first and third go to places 0 and 1, and trigger_count
        // becomes 2.
        e.trigger_cols[kept] = tx;
        e.trigger_rows[kept] = ty;
        // Effect 3 needs a code for each target, and codes 91 to 93 carry one more number. Other
        // codes leave trigger_values as it was.
        if (e.trigger_effect == 3) {
            e.trigger_codes[kept] = target[3].ToInt();
            if (e.trigger_codes[kept] >= 91 && e.trigger_codes[kept] <= 93) e.trigger_values[kept] = target[4].ToInt();
        }
        if (e.trigger_effect == 1) {
            // With effect 1 the target cells start as missing though still visible. While exists
            // is false, refill and falling treat them as holes.
            Cell(tx, ty).exists = false;
            Cell(tx, ty).visible = true;
        }
        ++kept;
    }
    e.trigger_count = kept;
}

}  // namespace game
