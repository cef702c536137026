// Elements from codes: the node of an element by its kind, and a cell set
// up from the level-map code it keeps for later (a monolith's contents, a
// trigger's target), with the prize its element carries.

#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "game/interface/timer_panel.h"
#include "game/level/board.h"
#include "game/level/level_flow.h"
#include "game/level/node_names.h"
#include "game/profiles/game_scripts.h"
#include "game/profiles/player_profile.h"
#include "game/shell/random_geometry.h"

namespace game {

using namespace tern_engine;
namespace K = ElementKind;

namespace {


std::string GemNodeName(const FieldElement& e) {
    std::string name;
    if (CurrentLevelMode == "crash") {
        // gem_variant counts from 0 and Lua lists from 1, so variant 0 reads entry 1.
        Lua::StackValue parts = GameScript.GetGlobal("levels_crash")[CurrentLevelName]["gamefield_part_node"];
        Lua::StackValue part = parts[e.gem_variant + 1];
        name = part.Type() == 4 ? part.ToString() : std::string();  // strings only
    } else if (CurrentProfile.chapter == 0 && CurrentProfile.level_common == 1) {
        name = Numbered("gem_a_%1%", e.gem_variant);
    } else {
        name = Numbered("gem_%1%", e.gem_variant);
    }
    // Replaces whichever name was picked above, even an empty one.
    if (CastleFlag) name = "g_laureal_gf";
    return name;
}

// The node name of an element; empty for kinds that keep their node (and
// for a crash level's gem whose picture the level does not list).
std::string ElementNodeName(FieldElement& e) {
    // A skin wins over the kind, so an element that is not a chip must have a skin of -1 or it
    // would be drawn as one; SetCellFromCode clears it for that reason.
    if (e.skin >= 0) return Numbered("element_0_%1%", e.skin);
    const int k = e.kind;
    if (k == K::kGem) return GemNodeName(e);
    if (k == K::kStone) {
        // The variant drawn is stored in the element, so that ShowBottomItems crumbles the same
        // stone that was shown.
        if (e.stone_variant == -1) e.stone_variant = RandomInRange(0, 5);
        return Numbered("kamen_%1%", e.stone_variant);
    }
    if (k >= K::kEmerald && k <= 12) return Numbered("izumrud_%1%", k - K::kEmerald);
    if (k >= K::kBonusFirst && k <= K::kBonusLast) return Numbered("bon_%1%", k - K::kBonusFirst);
    switch (k) {
        case K::kTimeBonus: return "time";
        case K::kPoints: return "ochki";
        case K::kMagnet: return "bon_magnit";
        case K::kDestroyer: return "bon_unichtoj";
        case K::kBomb: return "bomba";
        case K::kMegabomb: return "bomba_mega";
        case K::kCoin: return "moneta";
        case K::kCoinBundle: return "moneta_sv";
        case K::kChest: return "sunduk";
        case K::kCombo: return "kombo";
        case K::kKey: return Numbered("klyuch_%1%", e.number);
        case K::kDoor: return Numbered("dver_%1%", e.number);
        case K::kTrigger: return Numbered("triger_%1%", e.trigger_colour);
        case K::kClosedPortal: return Numbered("port_zakrit_%1%", e.portal_pair);
        case K::kPortalExit: return Numbered("port_vihod_%1%", e.portal_pair);
        default: return std::string();
    }
}

}  // namespace

void BoardModule::CreateElementNode(int x, int y) {
    if (!OnBoard(x, y)) return;
    FieldElement& e = Element(x, y);
    const std::string name = ElementNodeName(e);
    // An empty name means the present node is kept, except for a gem without a skin, which asks
    // the factory for a node even then.
    if (!name.empty() || (e.skin < 0 && e.kind == K::kGem)) {
        e.node = NodeFactory::Instance().CreateNode(name);
        if (e.kind == K::kClosedPortal) UpdatePortalNodes(true);
    }
    if (e.node) e.node->StartFX("nofx");
}

// Turns the stored code into an element, then rolls its prize and tests for the bottom. A code of
// 0 or less leaves the element as it is, but the other two steps still run on it.
void BoardModule::SetCellFromCode(int x, int y) {
    if (!OnBoard(x, y)) return;
    FieldCell& cell = Cell(x, y);
    FieldElement& e = Element(x, y);
    const int c = cell.map_code;
    if (c > 0) {
        e.present = true;
        cell.has_element = true;
        bool chip = false;
        if (c >= 1 && c <= 10) {
            e.kind = K::kGem;
            e.gem_variant = c - 1;
        } else if ((c >= 20 && c <= 35) || (c >= 40 && c <= 55)) {
            chip = true;
            // Codes 20 to 35 are plain chips and 40 to 55 black ones, both giving skins 0 to 15:
            // code 47 is black skin 7.
            const bool black = c >= 40;
            e.skin = black ? c - 40 : c - 20;
            e.kind = KindOfSkin(e.skin);
            // For a skin that has no kind, the two flags set above are taken back and the cell
            // ends up empty.
            if (e.kind == -1) {
                e.skin = -1;
                e.present = false;
                cell.has_element = false;
            } else if (black) {
                e.black = true;
                // The black picture is made here because CreateElementNode would pick the ordinary
                // one from the skin; the test of e.black further down keeps it from being
                // replaced.
                e.node = NodeFactory::Instance().CreateNode(Numbered("element_bl_0_%1%", e.skin));
            }
        } else if (c >= 60 && c <= 64) {
            // Codes 60 to 64 become kinds 26 to 30.
            e.kind = c - 34;
        } else if (c >= 70 && c <= 72) {
            e.kind = K::kKey;
            e.number = c - 69;
        } else if (c == 80) {
            e.kind = K::kCoin;
        } else if (c == 81) {
            e.kind = K::kTimeBonus;
        } else if (c == 82) {
            e.kind = K::kBomb;
        } else if (c == 83) {
            e.kind = K::kMegabomb;
        } else if (c == 84) {
            e.kind = K::kStone;
            e.stone_variant = RandomInRange(0, 5);
        } else if (c == 90) {
            e.kind = K::kMagnet;
        } else if (c == 91) {
            e.kind = K::kDestroyer;
        } else if (c >= 100 && c <= 102) {
            e.kind = K::kClosedPortal;
            e.portal_pair = c - 99;
        } else if (c >= 105 && c <= 107) {
            e.kind = K::kPortalExit;
            e.portal_pair = c - 104;
        }
        const bool known = chip || (c >= 1 && c <= 10) || (c >= 60 && c <= 64) || (c >= 70 && c <= 72) ||
                           (c >= 80 && c <= 84) || c == 90 || c == 91 || (c >= 100 && c <= 102) ||
                           (c >= 105 && c <= 107);
        // A code outside the listed ranges keeps the old kind and skin. For a known one the old
        // skin must go, or ElementNodeName would name a chip.
        if (known && !chip) e.skin = -1;
        e.pos_x = e.home_x = cell.x;
        e.pos_y = e.home_y = cell.y;
        e.falling = false;
        e.fired = false;
        if (!e.black) CreateElementNode(x, y);
        if (e.node) e.node->SetPosition(static_cast<float>(cell.x), static_cast<float>(cell.y), true);
    }

    const int r = RandomInRange(0, e.prize_range);
    if (r < e.prize_chance) {
        int sum = 0;
        for (const PrizeEntry& p : e.prizes) sum += p.weight;
        // Weighted pick: with weights 10, 30 and 60, a w of 35 passes 10 and stops at the running
        // sum 40, which is prize 1. With all weights 0 no entry is chosen and nothing is paid.
        const int w = RandomInRange(0, sum);
        int prize = -1, running = 0;
        for (int k = 0; k < kPrizeKinds && prize < 0; ++k) {
            running += e.prizes[k].weight;
            if (w < running) prize = k;
        }
        if (prize >= 0) {
            const int amount = RandomInRange(e.prizes[prize].lo, e.prizes[prize].hi);
            const float px = static_cast<float>(cell.x), py = static_cast<float>(cell.y);
            switch (prize) {
                case 0: TimerPanel.AddScore(2, amount, px, py); break;
                case 1: TimerPanel.AddGold(2, amount, px, py, 0); break;
                case 2: TimerPanel.AddGold(8, amount, px, py, 0); break;
                case 3: TimerPanel.AddTime(4, amount, px, py, 0); break;
                default:
                    // Coins go into a counter with a pending flag instead of straight to the
                    // panel; only the text is shown here.
                    coin_fly_count += amount;
                    coin_fly_pending = true;
                    TimerPanel.ShowPrizeText(2, amount, px, py, 0);
                    break;
            }
        }
    }

    const int k = e.kind;
    // The same bottom test as in ShowBottomItems. The last row is tested first, so the cell below
    // is read only where the board has one. Only a flag is raised; the item stays in its cell.
    if ((k == K::kGem || k == K::kStone || k == K::kKey) && (y == kBoardRows - 1 || !Cell(x, y + 1).exists)) {
        bottom_check_pending = true;
    }
}

}  // namespace game
