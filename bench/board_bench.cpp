// The board's frame against the 16.7 ms frame: one frame of input, update
// and drawing of a full resting board and of a full falling board (target
// under 1 ms each), and a full-board resolution with its refill, 176 hits
// due at once (target: well under 1 ms of the board's own work, under 2 ms
// with the 350-odd nodes it makes: a flying copy and a new chip per cell).
// The move hint's search of a full board (one region larger than a group
// holds, many small ones) and a full-board chain reaction of megabombs and
// six-way bonuses through the blasts and the resolution have the same
// target: well under 1 ms of the board's own work.
// BM_BoardChainReactionNodes gives the nodes' share of the chain reaction,
// BM_BoardNodes352 that of the resolution: 352 nodes made from descriptors
// (copies of the trees the factory keeps); BM_BoardNodes352Reread the same
// with every descriptor read from Lua again, as before trees were kept.
// Runs on the recording fake with elements of the demo data's shape (a
// holder node carrying one picture node).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/tern_core.h"
#include "engine/tern_delayed_calls.h"
#include "engine/tern_fx.h"
#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_random.h"
#include "engine/tern_scene_registry.h"
#include "game/level/board.h"
#include "game/level/level_flow.h"
#include "game/profiles/game_scripts.h"
#include "platform/fake_hge.h"

using namespace tern_engine;
using namespace game;

namespace {

class BoardBench {
public:
    BoardBench() {
        platform::FakeHge::Install();
        hge_ = hgeCreate(HGE_VERSION);
        fake_ = platform::FakeHge::Instance();
        fake_->frame_delta = 0.015625f;
        fake_->StepFrame();
        AttachHgeForTests(hge_, std::filesystem::temp_directory_path().string());
        Lua::GetEngineState()->DoString(R"lua(
local white = { 255, 255, 255, 255 }
local function holder() return { node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = white },
    children = { { node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = white } } } } end
NODES = setmetatable({}, { __index = function(t, name) local n = holder() rawset(t, name, n) return n end })
FX = { nofx = { stopflags = 0, lifetime = 0, pos = { 0, 0, 0, 0 } },
       padenie_el_na_pole = { stopflags = 0, lifetime = 0, pos = { 0, 0, 0, 0 }, motion = { type = 1 },
                              velocity = { type = 1; param = 0; data = { 0, 1, 1 } } } }
setmetatable(FX, { __index = function() return { stopflags = 1, lifetime = 300, pos = { 0, 0, 0, 0 } } end })
SOUNDS = {}
)lua");
        GameScript.DoString(R"lua(
g_interface = { effect_chip_flash_time = { 3000, 6000 }, tip_tile_wavepause = { 8000 },
                score_chain = { 0, 0, 0, 30, 45, 65, 90, 120, 155, 195, 240, 290, 345, 405, 470 } }
levels_startxy = { bench = { 107, 58 } }
levels_chips = { bench = { num = 4, skin = { 0, 1, 2, 3 } } }
levels_ver = { bench = {} }
levels_fieldappear = { time_do_poyavlenie_tile = 40, bench = { { 1, 7, 5 } } }
)lua");
        LevelLua.DoString(
            "tiles = {} predefined_element = {} for r = 0, 10 do local row = {} for c = 1, 16 do row[c] = 1 end "
            "tiles['yy_' .. r] = row end");
        CurrentLevelName = "bench";
        CurrentLevelMode = "normal";
        SeedRandom(5);
        Board.Open();
        Board.StartAppearance();
        for (int i = 0; i < 400 && (Board.appear_running || Board.refill_pending || Falling()); ++i) Frame();
    }
    ~BoardBench() {
        Board.ClearPools();
        SceneRegistry::Instance().Clear();
        ResetEngineForTests();
        platform::FakeHge::Uninstall();
    }

    bool Falling() const {
        for (int i = 0; i < kBoardCells; ++i) {
            if (Board.cells[i].exists && Board.elements[i].falling) return true;
        }
        return false;
    }
    void Frame() {
        fake_->StepFrame();
        fake_->quads.clear();
        Board.Input();
        Board.Update();
        SceneRegistry::Instance().Update();
        Board.Render();
    }

    HGE* hge_;
    platform::FakeHge* fake_;
};

void BM_BoardRestingFrame(benchmark::State& state) {
    BoardBench bench;
    for (auto _ : state) bench.Frame();
}
BENCHMARK(BM_BoardRestingFrame)->Unit(benchmark::kMicrosecond);

void BM_BoardFallingFrame(benchmark::State& state) {
    BoardBench bench;
    // Every element falls, slowly enough never to land while measured.
    for (int i = 0; i < kBoardCells; ++i) {
        FieldElement& e = Board.elements[i];
        e.falling = true;
        e.bounce_on_land = true;
        e.node->StartFX("padenie_el_na_pole");
        e.node->GetFX()->Launch(static_cast<float>(Board.cells[i].x), -40, static_cast<float>(Board.cells[i].x),
                                static_cast<float>(Board.cells[i].y), 1);
    }
    for (auto _ : state) bench.Frame();
}
BENCHMARK(BM_BoardFallingFrame)->Unit(benchmark::kMicrosecond);

// Resolution of 176 hits due at once and the refill of the emptied board.
void BM_BoardResolveAndRefill(benchmark::State& state) {
    BoardBench bench;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < kBoardCells; ++i) {
            FieldCell& c = Board.cells[i];
            FieldElement& e = Board.elements[i];
            if (!c.has_element) {
                e.kind = i % 4;
                e.skin = i % 4;
                c.has_element = e.present = true;
                Board.CreateElementNode(i / kBoardRows, i % kBoardRows);
            }
            e.falling = false;
            for (int s = 0; s < kHitSlots; ++s) {
                e.hit_time[s] = -1;
                e.hit_fired[s] = false;
            }
            c.marked = true;
            c.resolved = false;
            e.hit_time[0] = 0;
            c.hit_from_bonus[0] = true;
        }
        Board.pool_effects.Clear();
        SceneRegistry::Instance().Update();  // lets the cleared nodes go
        Board.chain_length = 0;
        Board.board_state = 0;
        state.ResumeTiming();
        Board.ResolveChain();  // applies the 176 hits
        Board.ResolveChain();  // finds none left: on to the refill
        Board.Refill();
        state.PauseTiming();
        if (Board.board_state != 1) state.SkipWithError("the resolution did not end");
        int dropped = 0;
        for (int i = 0; i < kBoardCells; ++i) dropped += Board.elements[i].pos_y == -40;
        if (dropped != kBoardCells) state.SkipWithError("the refill did not fill the board");
        Board.board_state = 3;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BoardResolveAndRefill)->Unit(benchmark::kMicrosecond);

void BM_BoardNodes352(benchmark::State& state) {
    BoardBench bench;
    for (auto _ : state) {
        for (int i = 0; i < 176; ++i) {
            benchmark::DoNotOptimize(NodeFactory::Instance().CreateNode("element_0_1"));
            benchmark::DoNotOptimize(NodeFactory::Instance().CreateNode("element_fly_0_1"));
        }
    }
}
BENCHMARK(BM_BoardNodes352)->Unit(benchmark::kMicrosecond);

// The left half one colour (96 chips, more than a group holds), the right
// half in threes of alternating colours.
void BM_BoardHintSearch(benchmark::State& state) {
    BoardBench bench;
    for (int x = 0; x < kBoardColumns; ++x) {
        for (int y = 0; y < kBoardRows; ++y) {
            FieldElement& e = Board.Element(x, y);
            e.kind = x < 8 ? 0 : 1 + (x + y / 3) % 3;
            e.black = false;
            Board.Cell(x, y).has_element = true;
        }
    }
    for (auto _ : state) {
        Board.ShowMoveHint(1);
        if (Board.hint_search_done < 2) state.SkipWithError("the search found too few groups");
    }
    Board.no_moves_state = 0;
}
BENCHMARK(BM_BoardHintSearch)->Unit(benchmark::kMicrosecond);

// A board of megabombs and six-way bonuses, one of them in a marked cell:
// every one goes off in one call, and one resolution pass applies the hits.
void SetUpChainReaction() {
    for (int i = 0; i < kBoardCells; ++i) {
        FieldCell& c = Board.cells[i];
        FieldElement& e = Board.elements[i];
        e.kind = i % 2 == 0 ? ElementKind::kMegabomb : 30;
        e.skin = -1;
        e.present = c.has_element = true;
        e.fired = false;
        for (int s = 0; s < kHitSlots; ++s) {
            e.hit_time[s] = -1;
            e.hit_fired[s] = false;
            c.hit_from_bonus[s] = false;
        }
        c.marked = c.scatter_pending = c.struck = false;
        c.resolved = true;
        c.lock_hits = c.monolith_hits = 0;
    }
    Board.cells[CellIndex(7, 5)].marked = true;
    Board.elements[CellIndex(7, 5)].hit_time[0] = 0;
    Board.pool_top.Clear();
    Board.pool_effects.Clear();
    LevelCalls.Clear();
    SceneRegistry::Instance().Update();
    Board.chain_length = 0;
    Board.board_state = 0;
}

void RunChainReaction() {
    Board.ExplodeBombs(-1, -1, 0);
    Board.resolve_time = 1000000;
    Board.ResolveChain();
}

void BM_BoardChainReaction(benchmark::State& state) {
    BoardBench bench;
    for (auto _ : state) {
        state.PauseTiming();
        SetUpChainReaction();
        state.ResumeTiming();
        RunChainReaction();
        state.PauseTiming();
        int fired = 0;
        for (const FieldElement& e : Board.elements) fired += e.fired ? 1 : 0;
        if (fired != kBoardCells) state.SkipWithError("the reaction did not reach every item");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BoardChainReaction)->Unit(benchmark::kMicrosecond);

// The nodes of one chain reaction alone, made as the reaction makes them:
// its bolts, added to the top pool and looked up there for their pause, and
// per cell the tile, selection and broken-tile nodes of the resolution.
// BM_BoardChainReaction less this is the board's own work.
void BM_BoardChainReactionNodes(benchmark::State& state) {
    BoardBench bench;
    SetUpChainReaction();
    RunChainReaction();
    // Pool ids count the adds since the pool was cleared.
    const int bolts = Board.pool_top.AddByName("molniya_up", "") - 1;
    state.counters["bolts"] = bolts;
    NodeFactory& factory = NodeFactory::Instance();
    for (auto _ : state) {
        state.PauseTiming();
        Board.pool_top.Clear();
        SceneRegistry::Instance().Update();
        state.ResumeTiming();
        for (int i = 0; i < bolts; ++i) {
            const int id = Board.pool_top.AddByNameMoving("molniya_up", "molniya_move", 0, 0, 0, -1000);
            const NodePtr node = Board.pool_top.NodeInSlot(Board.pool_top.Find(id));
            if (node && node->GetFX()) node->GetFX()->SetPause(0, 0);
        }
        for (int i = 0; i < kBoardCells; ++i) {
            benchmark::DoNotOptimize(factory.CreateNode("tile_0"));
            benchmark::DoNotOptimize(factory.CreateNode("videlenniy"));
            benchmark::DoNotOptimize(factory.CreateNode("tile_1"));
        }
    }
}
BENCHMARK(BM_BoardChainReactionNodes)->Unit(benchmark::kMicrosecond);

void BM_BoardNodes352Reread(benchmark::State& state) {
    BoardBench bench;
    for (auto _ : state) {
        for (int i = 0; i < 176; ++i) {
            Lua::GetEngineState()->DoString("");  // a script ran: nothing kept is used
            benchmark::DoNotOptimize(NodeFactory::Instance().CreateNode("element_0_1"));
            Lua::GetEngineState()->DoString("");
            benchmark::DoNotOptimize(NodeFactory::Instance().CreateNode("element_fly_0_1"));
        }
    }
}
BENCHMARK(BM_BoardNodes352Reread)->Unit(benchmark::kMicrosecond);

}  // namespace

// The border of a full board built from nothing, as at a level's start and
// (in part) when a trigger adds cells mid-play: 176 cells, 52 pieces with
// their tinted inner pieces, the colour read once from the demo's
// background file. Target: under 2 ms.
void BM_BoardBuildBorder(benchmark::State& state) {
    BoardBench bench;
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(BENCH_DATA_DIR);
    CurrentBackgroundName = "g_back_meadow";
    for (auto _ : state) {
        state.PauseTiming();
        for (FieldElement& e : Board.elements) {
            for (bool& shown : e.border_shown) shown = false;
        }
        state.ResumeTiming();
        Board.BuildBorder(0, 0);
    }
    std::filesystem::current_path(before);
}
BENCHMARK(BM_BoardBuildBorder)->Unit(benchmark::kMicrosecond);
