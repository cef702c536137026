// The match-three board of a level: one global object holding a record per
// cell and per element (176 each, column-major: index = column * 11 + row),
// the counts the level's tasks default to, the node pools of its effects,
// the chain list, the scheduled hits and hit layers, the move hint's groups,
// the odds ladders of the refill and the scalar state of every running
// sequence. Every board operation is a method of it and works on these
// tables directly; everything is a fixed array, so a level start allocates
// nothing but nodes.
#pragma once

#include <string>

#include "engine/tern_lua.h"
#include "engine/tern_node.h"
#include "game/interface/task_kinds.h"
#include "game/shell/node_pool.h"

namespace game {

using tern_engine::NodePtr;

const int kBoardColumns = 16;
const int kBoardRows = 11;
const int kBoardCells = kBoardColumns * kBoardRows;  // 176
const int kHitSlots = 100;         // scheduled hits per element
const int kHitLayers = 10;
const int kHintGroups = 58;
const int kHintGroupSize = 85;
const int kRefillSlots = 25;
const int kLastColourSlot = 6;  // colour chips come from slots 0 to 6
const int kLadderSteps = 10;
const int kFollowSlots = 50;
const int kWatchSlots = 30;
const int kPortalPairs = 3;
const int kPortalExitsPerPair = 10;
// A chest's prizes, by the order of the level data's weights.
const int kPrizeKinds = 5;
const PrizeKind kChestPrizeKinds[kPrizeKinds] = {PrizeKind::kScore, PrizeKind::kGold, PrizeKind::kPhoenix,
                                                 PrizeKind::kTime, PrizeKind::kCoin};

inline int CellIndex(int column, int row) { return column * kBoardRows + row; }
inline bool OnBoard(int column, int row) {
    return column >= 0 && column < kBoardColumns && row >= 0 && row < kBoardRows;
}

// What stands in a cell. Colour chips are 0 to 6 (the colour's place in the
// level's chip list); the rest are item codes.
namespace ElementKind {
const int kLastColour = 6;
const int kGem = 7;
const int kStone = 8;
const int kReservedGem = 9;
const int kEmerald = 10;  // 10 to 12
const int kTimeBonus = 15;
const int kPoints = 16;
const int kMagnet = 20;
const int kDestroyer = 21;
const int kBonusFirst = 26;  // lightning bonus items 26 to 30
const int kBonusLast = 30;
const int kBomb = 31;
const int kMegabomb = 32;
const int kCoin = 35;
const int kCoinBundle = 36;
const int kChest = 40;
const int kCombo = 41;
const int kKey = 43;
const int kDoor = 44;
const int kTrigger = 46;
const int kClosedPortal = 96;
const int kPortalExit = 97;
}  // namespace ElementKind

// The heroes by the number the board keeps in `hero`.
namespace HeroId {
const int kZeus = 1;
const int kPerseus = 2;
const int kApollo = 3;
const int kPoseidon = 4;
const int kHeracles = 5;
const int kBoreas = 6;
const int kArtemis = 7;
const int kAthena = 8;
}  // namespace HeroId

// Who gives a power hit: what the column shake marks and how a chip, a
// coin and a locked element are taken differ by it.
namespace PowerHitForm {
const int kPerseus = 0;
const int kApollo = 1;
const int kDestroyer = 2;
const int kBoreas = 3;
}  // namespace PowerHitForm

struct PrizeEntry {
    int weight = 0, lo = 0, hi = 0;
};

struct FieldCell {
    bool exists = false;
    int x = 0, y = 0;  // screen centre
    int tile_layers = -1;
    bool marked = false;
    bool struck = false;
    bool has_element = false;
    bool taken_out = true;
    bool visited = false;
    bool hint_playing = false;
    int monolith_level = -1;  // -1 none, else 0 to 2
    int map_code = 0;         // what appears here later
    bool megamonolith = false;
    int monolith_hits = 0;
    int lock_hits = 0;
    int lock_level = 0;
    bool hit_from_bonus[kHitSlots] = {};
    bool resolved = true;
    bool wave_visited = false;
    bool visible = false;
    bool wave_hidden = false;
    int wave_elapsed = 0;
    int wave_step = -1;
    bool combo_knocked = false;
    bool scatter_pending = false;
    int scatter_direction = 0;
    bool blast_preview = false;
    NodePtr tile_node;
    NodePtr selection_node;
    NodePtr monolith_node;
    NodePtr lock_node;
    NodePtr preview_node;
};

struct FieldElement {
    int pos_x = 0, pos_y = 0;    // where it is drawn now
    int home_x = 0, home_y = 0;  // the cell centre it rests at
    int kind = 0;
    int skin = -1;
    int hit_time[kHitSlots];
    int stone_variant = -1;
    int prize_chance = 0;
    int prize_range = 0;
    PrizeEntry prizes[kPrizeKinds];
    int number = 0;  // key or door 1 to 3
    int trigger_effect = 0;
    int trigger_codes[kBoardCells];
    int trigger_values[kBoardCells];
    int trigger_colour = 0;
    int trigger_count = 0;
    int trigger_cols[kBoardCells];
    int trigger_rows[kBoardCells];
    int action_code = -1;
    int action_value = -1;
    int action_mode = 0;  // the effect of the trigger that reserved this target
    bool hit_fired[kHitSlots] = {};
    bool fired = false;
    bool falling = false;
    bool present = false;
    bool black = false;
    bool hit_marked = false;
    bool feather = false;
    int portal_pair = -1;
    int portal_entry_col = 0, portal_entry_row = 0;
    int portal_exit_col = 0, portal_exit_row = 0;
    bool portal_closed = true;
    bool in_portal = false;
    int gem_variant = 0;
    int hit_timer = 0;
    int hit_delay1 = 0;
    int hit_delay2 = 0;
    bool trigger_reserved = false;
    int action_timer = 0;
    int action_delay = 0;
    int hit_phase = 0;
    int zeus_pair = 0;
    int fly_id = -1;
    bool aim_marked = false;
    bool hover_flashed = false;
    bool arrow_shown = false;
    int flash_id = -1;
    int monolith_picture = 0;
    bool bounce_on_land = false;
    bool power_picked = false;
    int wave_timer = 0;
    int wave_delay = 0;
    bool wave_on = false;
    bool rest_hold = false;
    NodePtr node;
    NodePtr feather_node;
    NodePtr aim_node;
    NodePtr arrow_node;
    bool border_shown[6] = {};
    NodePtr border_nodes[6];
    NodePtr border2_nodes[6];
    int border2_variants[6] = {};

    FieldElement();
};

struct CellRef {
    int x = 0, y = 0;
};

struct ChainEntry {
    bool used = false;
    int column = 0, row = 0;
};

struct HintRecord {
    bool used = false;
    int column = 0, row = 0, kind = 0;
    bool expanded = false;
};

// A tile-fade picture of a hit sequence.
struct HitMark {
    bool used = false;
    NodePtr node;
};

// An effect node of pool_effects that stays on a moving element.
struct FollowSlot {
    bool active = false;
    int id = -1;
    int column = 0, row = 0;
};

struct WatchSlot {
    bool watching = false;
    int id = -1;  // in pool_top
};

// A running effect tied to a cell (chest prizes, coin flights, refills).
struct CellSlot {
    bool used = false;
    int id = -1;
    int column = 0, row = 0;
};

// A chest shown at the bottom with the prize it pays once it slows down;
// amount in [lo, hi).
struct ChestPrizeSlot : CellSlot {
    PrizeKind prize_kind = PrizeKind::kScore;
    int lo = 0, hi = 0;
};

// A key flying off the board to open the doors of its number.
struct KeyFlight {
    bool used = false;
    int id = -1;  // in pool_top
    int number = 0;
};

class BoardModule {
public:
    BoardModule();
    BoardModule(const BoardModule&) = delete;
    BoardModule& operator=(const BoardModule&) = delete;

    FieldCell& Cell(int column, int row) { return cells[CellIndex(column, row)]; }
    FieldElement& Element(int column, int row) { return elements[CellIndex(column, row)]; }

    // Queries of the heroes panel.
    bool HasStone() const;
    bool HasLockOrMonolith() const;
    bool HasBlackChip() const;
    // The heroes panel cancels an aimed power (board_hero_launch.cpp).
    void ClearHeroTarget();
    float MouseX() const;
    float MouseY() const;
    // The point 1000 px from (x, y) at `angle` degrees (90 points down).
    static void PointAtAngle(tern_engine::hgeVector& out, float x, float y, float angle);

    // Start and drawing.
    void Open();
    void Begin();
    void ResetCellMarks();
    void Render();
    void DrawCellBases();
    void DrawElements();
    void DrawElement(int column, int row);
    void DrawMovingElement(int column, int row);
    void DrawOverlays();

    // Per-frame input and update of the level screen.
    void Input();
    void Update();
    // The board is at rest: no chain resolves, nothing falls.
    bool IsResting() const { return board_state == 3 && !fail_wave_running && !appear_running; }
    // An element is on its way somewhere (falling, flying, in a portal). One
    // taken off the board keeps its flag, as a chip flown into the magnet
    // does, but never lands: only elements still present count, or a cell
    // no refill reaches (under a door, a lock or a portal) would hold the
    // hint, black chips and the board's rest back for good.
    bool AnyFalling() const;

    // The board shows itself ring by ring at the level's start and hides the
    // same way, twice as fast, at its end.
    void StartAppearance();
    void StartFailDisappearance();

    // Pools, scheduled hits and hit layers.
    void ClearPools();
    void ScheduleCellHit(bool chained, int delay, int from_col, int from_row, int col, int row);
    void FindFreeHitLayer();
    void ClearHitLayers();
    void EndHintAnimations();
    void UpdateCellEffects();
    void StartChipWave();
    void StopChipFlashes();

    // Odds ladders.
    void SetDefaultOddsLadder(int slot);
    void SetDisabledOddsLadder(int slot);
    void LoadOddsLadder(int first_slot);
    void StartOddsLadder(int slot);
    // One refill pass: every slot moves on once its step has lasted.
    void StepOddsLadders();

    // Loading a level.
    void LoadLevel();
    void LoadChipLadders();
    void LoadPredefinedElements();
    void LoadTrigger(int entry_number, int x, int y, const tern_engine::Lua::StackValue& entry);
    // The kind of a chip skin in the level's chip list, -1 when it lacks it.
    int KindOfSkin(int skin);

    // Cells and element nodes.
    void SetCellFromCode(int x, int y);
    void CreateElementNode(int x, int y);
    void SpawnTriggerElements();
    void UpdatePortalNodes(bool force);
    // The border of every existing cell; pieces that lose their side fade
    // with delays measured from (from_column, from_row) (board_border.cpp).
    void BuildBorder(int from_column, int from_row);
    void BuildCellBorder(int column, int row, int from_column, int from_row, const tern_engine::ColorRGBA& tint);

    // Blockers and debris.
    void SetTileNodes(int column, int row, int layers);
    void SetTileFadeNode(int layers, int slot);
    void SetMonolithNode(int column, int row);
    void SetMonolithLevelNode(int column, int row);
    void SetLockNode(int column, int row);
    void ShowBlackChip(int column, int row, bool quiet);
    void SpawnStoneDebris(int column, int row);
    void SpawnLockDebris(int column, int row);
    void SpawnMonolithDebris(int column, int row);
    void SpawnMegamonolithDebris(int column, int row);
    void SpawnBlackChipDebris(int column, int row);

    // Counts of kinds; the level's tasks default to them.
    int count_tiles = 0;
    int count_gems = 0;
    int count_monoliths = 0;
    int count_chests = 0;
    int count_feathers = 0;
    int count_stones = 0;
    int count_bombs = 0;
    int count_combos = 0;

    int power_rank = 0;
    float hero_slot_x = 0, hero_slot_y = 0;

    KeyedNodePool pool_effects, pool_top, pool_hero;

    // The running turn.
    bool chest_prize_due = false;
    bool chest_opening = false;
    int chain_kind = 0;
    int chain_skin = -1;
    int chain_length = 0;
    int hint_group = 0;
    bool refill_pending = false;
    bool hint_shown = false;
    bool appear_running = false;
    bool fail_wave_running = false;
    int origin_x = 0, origin_y = 0;
    int chip_count = 0;  // the level's chip colours, 0 to 7
    int resolve_time = 0;
    int wave_time = 0;
    int board_state = 3;  // 3 rests
    bool monolith_countdown_due = false;
    int last_hit_time = 0;
    bool lightning_running = false;
    bool hit_layers_dirty = false;
    bool aim_marks_shown = false;
    bool fail_wave_request = false;
    int tile_tip_interval = 0;
    int tile_tip_timer = 0;
    int chip_flash_timer = 0;
    int chip_flash_interval = 0;
    bool chain_started = false;
    int chain_last_x = -1, chain_last_y = -1;
    bool chain_shaking = false;
    int hint_idle_time = 0;
    int hint_search_done = 0;  // groups the last search kept
    int last_chain_colour = -1;
    bool collapse_mode = false;
    bool chain_score_pending = false;
    bool chain_rewarded = false;
    bool mouse_below = false;

    KeyedNodePool pool_triggers, pool_border, pool_tiles, pool_flash;

    // The 25 odds ladders of the refill, one per slot.
    int ladder_steps[kRefillSlots] = {};
    int ladder_max[kRefillSlots] = {};
    int ladder_lo[kRefillSlots][kLadderSteps] = {};
    int ladder_hi[kRefillSlots][kLadderSteps] = {};
    int ladder_weight[kRefillSlots][kLadderSteps] = {};
    int ladder_tries[kRefillSlots][kLadderSteps] = {};
    int ladder_threshold[kRefillSlots] = {};
    int ladder_counter[kRefillSlots] = {};
    int ladder_step[kRefillSlots] = {};

    int hit_layer = 0;

    // Resolution and hero powers.
    int appear_start_count = 0;
    int combo = 0;
    int power_targets = 0;
    int target_delay_lo = 0, target_delay_hi = 0;
    int power_pause = 0;
    int target_delay2 = 0;
    bool need_neighbour = false;
    bool hero_running = false;
    int hero = 0;
    int power_phase = 0;
    int power_wait = 0;
    int power_wait_elapsed = 0;
    int artemis_delay = 0;
    float artemis_x = 0, artemis_y = 0;
    float move_pause_max = 0, move_pause_min = 0, move_pause_step = 0;
    int chest_tip_timer = 0;
    int monolith_tip_timer = 0;
    int stone_tip_timer = 0;
    bool door_pending = false;
    bool refill_wait = false;
    bool coins_landing = false;
    bool triggers_active = false;
    bool board_idle = false;
    bool board_shown = false;
    bool ready_told = false;  // the last update told the board ready (a new board is not yet)
    int combo_delay = 0;
    int combo_delay_timer = 0;
    int no_moves_state = 0;
    int no_moves_timer = 0;
    bool bottom_check_pending = false;
    int chip_wave_timer = 0;
    bool chip_wave_pending = false;
    bool level_failed = false;
    bool flashes_held = false;
    int fall_sound_timer = 0;
    bool fall_sound_lock = false;
    bool coin_fly_pending = false;
    int coin_fly_count = 0;
    int chest_prize_coins = 0;
    bool chest_coins_due = false;
    bool chip_rest_pending = false;
    bool monolith_recount = false;
    int monoliths_on_board = 0;
    bool teleporting = false;
    bool magnet_pending = false;
    int magnet_x = -1, magnet_y = -1;
    int magnet_flights = 0;
    int destroyer_state = 0;
    int destroyer_x = -1, destroyer_y = -1;
    bool reshuffle_knock = true;
    int refill_count = 0;
    int trigger_mode = 0;
    bool combo_search = false;
    bool combo_knocked_down = false;
    bool black_chip_check = false;
    int monolith_sound_count = 0;
    int fireball_id = -1;
    bool fireball_exploded = false;
    float fireball_x = 0, fireball_y = 0;
    int pair_exit_cols[kPortalPairs][kPortalExitsPerPair] = {};
    int pair_exit_rows[kPortalPairs][kPortalExitsPerPair] = {};
    int pair_exit_count[kPortalPairs] = {};

    bool spawn_blocked[kBoardCells] = {};

    FieldCell cells[kBoardCells];
    FieldElement elements[kBoardCells];

    CellRef neighbour_scratch[6];
    CellRef pick_cells[kBoardCells];
    ChainEntry chain[kBoardCells];
    HintRecord hint_groups[kHintGroups][kHintGroupSize];
    CellRef neighbour_rows[kBoardRows][6];
    CellRef candidate_cells[kBoardCells];
    HitMark hit_marks[kHitLayers][kBoardCells];  // [layer][slot]
    WatchSlot watch_slots[kWatchSlots];
    FollowSlot follow_slots[kFollowSlots];

    CellSlot refill_cells[kBoardCells];
    ChestPrizeSlot chest_prize_slots[5];
    CellSlot coin_flight_slots[50];
    KeyFlight key_flights[3];
    int cell_fly_ids[kBoardCells] = {};

    // ---- Waves, neighbours, the chain, resolution, refill and the frame ----

    void PrepareAppearance();
    void StepAppearance();
    void StepFailDisappearance();
    void PlayHideAnimation();
    void PlayShowAnimation();
    // Gives every existing cell its wave step and delay from the level's
    // start cells (after step 1 of the spreading, done by the caller).
    void SpreadWave();
    // Plays `fx` on every node of the cell that a wave shows or hides.
    void PlayWaveFx(int column, int row, const std::string& fx);

    // The six neighbours of (x, y) in HexDirection order, filtered by
    // `mode`, into neighbour_rows[mode]; {-1, -1} for a missing one.
    void ListNeighbours(int x, int y, int kind, int mode);
    // The colour index whose skin is the trigger colour `colour`; -1 for none.
    int TriggerColourIndex(int colour);

    // The chain under the mouse.
    void ExtendChain(int x, int y);
    void ShowChainArrows(int x, int y, int prev_x, int prev_y);
    void DeselectAll();
    void ResetChipAnimations();
    // (column, row) of the first cell whose hexagon holds the cursor and
    // whose element may be touched; false when none.
    bool FindCellUnderCursor(int* column, int* row);
    void ClearShownHint();
    void HoverFlash();
    // Takes the released chain: its hits, sound, combo and statistics.
    void AcceptChain();
    // The move hint's idle clock of a frame of input.
    void StepHintTimer();
    // The input of bonus levels played as a collapse game: the hovered
    // group of the move hint's search shakes and a click takes it.
    void CollapseInput();

    // Removal and collection.
    void KnockOutElement(int column, int row, int ignored, int mode);
    void RemoveTileLayer(int column, int row, int slot, int layer);
    void RemoveLock(int column, int row, int slot);
    void KnockDownCombo();
    void FlyCoinsToPanel(float x, float y, int coins);
    void ScatterElements(int column, int row);

    // Resolution and scoring.
    void ResolveChain();
    void ScoreBlackChips(int slot);

    // Gravity and refill.
    void Refill();
    void DropNewElement(int column, int row, int kind, bool reshuffle);
    void AnimateElementFall(int to_column, int from_column, int from_row, int to_row);
    // Counts the elements on the board by odds-ladder slot into `counts`.
    void CountBySlot(int counts[kRefillSlots]);
    // A gem, stone, chest or key resting on the board's bottom edge.
    bool HasBottomItem();

    // Feathers, black chips and chest prizes.
    void SpawnFeather();
    void TurnRandomChipBlack();
    void GiveChestPrize();

    // Monolith countdown, coin landing, portal passage and magnet flight.
    void CountDownMonoliths();
    void LandCoins();
    void Teleport();
    void FlyToMagnet(int x, int y);

    // The frame's steps outside Update itself.
    void ResolutionStep();
    void RefillWhenIdle();
    void UpdateTips();

    // The move hint: searches the regions a chain could take into
    // hint_groups; with mode 0 shows one, with mode 1 only searches and,
    // finding none, starts the no-moves pauses.
    void ShowMoveHint(int mode);
    // One frame of the no-moves pauses: the message, then a reshuffle (in
    // puzzle levels the end of the remaining turns).
    void StepNoMoves();
    // Deals new colours to the free plain chips.
    void Reshuffle();

    // Bombs and lightning bonuses in marked cells go off (mode 0), or show
    // (1) or clear (2) the preview of their reach; (-1, -1) scans the board.
    void ExplodeBombs(int x, int y, int mode);
    void FireBomb(int column, int row, int mode);
    void FireLightningBonus(int column, int row, int mode);
    void VisitBlastCell(int bomb_col, int bomb_row, int column, int row, int mode);
    void MarkPreview(int column, int row, int mode);
    // Lightning walks from (x, y) to the board's edge, one per HexDirection.
    void LightningUp(int x, int y, int step_ms, int mode);
    void LightningUpRight(int x, int y, int step_ms, int mode);
    void LightningDownRight(int x, int y, int step_ms, int mode);
    void LightningDown(int x, int y, int step_ms, int mode);
    void LightningDownLeft(int x, int y, int step_ms, int mode);
    void LightningUpLeft(int x, int y, int step_ms, int mode);
    void LightningWalk(int direction, int x, int y, int step_ms, int mode);
    // A bolt from one point to another, or to the edge for a negative edge
    // code; held until start_time_ms.
    void AnimateLightning(int from_x, int from_y, int to_x, int to_y, int start_time_ms);

    // The launch of a hero's power, called by the heroes panel when the
    // player fires `hero` ("zeus" ... "athena") at `rank` 1 to 3; `number`
    // is the panel's own slot number.
    void StartHeroPower(const std::string& hero, int number, int rank);
    tern_engine::Lua::StackValue HeroTuning(const char* key) const;
    void TakeDownHint();
    void GiveTargetMark(FieldElement& e, int delay2);
    void LaunchMarkingPasses(int id, int rank);
    void LaunchZeus(int rank);
    void GivePairMark(FieldElement& e, int pair, int d1, int d2);
    bool PairWithColour(int dest_x, int dest_y, int colour, bool by_skin, int* pair);
    void PairAround(int gx, int gy, int colour, bool by_skin, int limit, bool skip_below, int* pair);
    void UndoPairs(int pair);
    void LaunchApollo(int rank);
    // The category search of Apollo and the destroyer.
    void MarkCategoryTargets();
    bool IsCategoryCandidate(int category, int x, int y);
    void MarkNeighbourForHit(int k);
    void ChooseDestroyerTargets();
    // The column above a struck cell shakes (and, with fall_marks, bounces
    // when it lands).
    void ShakeColumn(int column, int row, bool fall_marks);
    void PowerHit(int column, int row, int form);
    void RunDestroyer();

    // Aiming Perseus and Boreas (board_aiming.cpp): the previews, the
    // resets and the frame's aiming input, which fires on release.
    void ShowPerseusTarget(int column, int row);
    void ShowBoreasTarget(int column, int row);
    void ClearAim();
    void MarkAimed(int column, int row, bool perseus);
    void RestAllAims();
    void AimInput();

    // The running power, once a frame while hero_running is set
    // (board_hero_run.cpp, board_hero_run_more.cpp).
    void RunHeroPower();
    void CloseHeroPower();
    void ResetAimAfterPower();
    void RestBoardElements();
    bool HitAimed(int column, int row, int form);
    void RunPerseus();
    void RunApollo();
    void RunBoreas();
    void RunZeus();
    void SwapZeusPair(int x, int y, int px, int py);
    void RunPoseidon();
    void RunHeracles();
    void RunAthena();
    void RunArtemis();
    // A bolt from above the screen's top left onto the cell, held r x 100 ms
    // (r drawn 0 to 7) with its sound; an empty fx takes Heracles's fx r.
    void SendBolt(int x, int y, const char* node, const std::string& fx, float h, const char* sound);

    // Triggers (board_triggers.cpp) and the items that leave at the
    // bottom, keys and doors (board_bottom_items.cpp).
    void RunTriggers(int column, int row);
    void ShowBottomItems(int column, int row);
    void FlashTipTiles();
    void FlashRandomChip();
    void UpdateChipFlashes();
    void RunTriggerActions();
    // The task events of an element a trigger takes away.
    void SendRemovalEvents(const FieldElement& e);
    void DestroyTarget(int x, int y);
    void ReplaceTarget(int x, int y);
    void OpenDoors();
};

// Kinds Perseus may aim at: colour chips, bonus items, bombs, coins, time
// and points.
bool IsPerseusTarget(int kind);
// The border colour of a background file ("config_gamedata\\g_back\\<name>.lua"):
// opaque white, with a log line, when the file does not run or lacks it.
tern_engine::ColorRGBA ReadBorderColour(const std::string& background);
// The show FX of a chest ("sunduk") or key ("key") leaving from (x, y).
std::string ShowFxName(const char* item, int x, int y);
// A trigger target's wait: 1.95 ms per px from the trigger's cell, plus 2700.
int TriggerDelay(const FieldCell& trigger, const FieldCell& target);
// Zeus's flight pace: distance / step x max, kept within [min, max].
float ZeusPaceFactor(int distance, float step, float min, float max);

// The cursor (mx, my) lies in the hexagon of the cell centred at (cx, cy).
bool InCellHexagon(int mx, int my, int cx, int cy);

// The one board of the game.
extern BoardModule Board;

// The centre of cell (column, row) for a board whose cell (0, 0) is at
// (origin_x, origin_y): 54 px per column, 62 per row, odd columns 31 lower.
int CellCentreX(int origin_x, int column);
int CellCentreY(int origin_y, int column, int row);

}  // namespace game
