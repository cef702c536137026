/*
 * Plays a fixed list of chains through the mouse and compares the final board, score and gold with
 * a stored text. SetUp() seeds the random numbers, opens the level and lets it appear; Play()
 * draws one chain and waits for rest; Snapshot() turns the result into text. Two environment
 * variables change the run: BOARD_REPLAY_RECORD prints new moves instead of comparing, and
 * UPDATE_GOLDEN rewrites the stored text. The outcome depends on the order of random draws and on
 * the number of frames, so a change to either can alter it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "tests/game/board_play_fixture.h"

using namespace game;

namespace {

// A level like the first demo level (a round board, four colours, gold
// tiles in the middle), a fixed seed and a recorded list of chains drawn
// through the fake's mouse: the board and the score must come out the same
// on every run.
class BoardReplayTest : public testing_support::BoardPlayTest {
protected:
    using Path = std::vector<std::pair<int, int>>;

    void SetUp() override {
        BoardPlayTest::SetUp();
        CurrentProfile.chapter = 1;
        RunGame(R"lua(
levels_chips.test = { num = 4, skin = { 0, 1, 2, 3 } }
levels_ver.test = { bon_time = { 1, 1, 20, 30, 5 }, moneta = { 1, 2, 4, 8, 6 } }
levels_fieldappear.test = { { 1, 7, 5 } }
levels_fieldappear.time_do_poyavlenie_tile = 40
)lua");
        // The seed has to be set before OpenLevel(), because the start fill already draws random
        // chips. Another draw in between would shift everything that follows.
        tern_engine::SeedRandom(20261214);
        OpenLevel(R"lua(
tiles.yy_0 = { 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0 }
tiles.yy_1 = { 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 }
tiles.yy_4 = { 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 1, 1 }
tiles.yy_5 = { 1, 1, 1, 1, 2, 2, 3, 3, 3, 3, 2, 2, 1, 1, 1, 1 }
tiles.yy_9 = { 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 }
tiles.yy_10 = { 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0 }
predefined_element = { { element = 0, pos = { 7, 3 } }, { element = 0, pos = { 7, 4 } },
                       { element = 0, pos = { 7, 5 } }, { element = 0, pos = { 7, 6 } } }
)lua");
        b.StartAppearance();
        SettleBoard();
    }

    // Waits for the appearance to finish as well as for the board to rest. The limit is 2000
    // frames, or 30 s of game time. FAIL() leaves only this function, so after a timeout Play()
    // returns normally and the test goes on with its next chain.
    void SettleBoard() {
        for (int i = 0; i < 2000; ++i) {
            Frame();
            if (!b.appear_running && b.board_state == 3 && !b.refill_pending && !b.AnyFalling()) return;
        }
        FAIL() << "the board never came to rest";
    }

    void Play(const Path& path) {
        for (size_t i = 0; i < path.size(); ++i) {
            // The mouse is placed before the button goes down, so the press lands on the chain's
            // first cell. Each cell then gets its own frame, so that the board sees every step.
            MouseAt(path[i].first, path[i].second);
            if (i == 0) Button(true);
            Frame();
        }
        Button(false);
        Frame();
        SettleBoard();
    }

    std::string Snapshot() {
        std::ostringstream out;
        for (int y = 0; y < kBoardRows; ++y) {
            for (int x = 0; x < kBoardColumns; ++x) {
                const FieldCell& c = b.Cell(x, y);
                const FieldElement& e = b.Element(x, y);
                if (x) out << ' ';
                if (!c.exists) {
                    out << "  .  ";
                } else if (!c.has_element) {
                    out << "  _  ";
                } else {
                    char cell[16];
                    // Every cell takes five characters so that columns line up: kind 3 with skin 7
                    // prints as " 3:7 ". A change of format also changes the stored text.
                    std::snprintf(cell, sizeof cell, "%2d:%-2d", e.kind, e.skin);
                    out << cell;
                }
            }
            out << '\n';
        }
        out << "score " << Score() << " gold " << Gold() << " chains "
            << LevelStats.chains << " combo " << b.combo << '\n';
        return out.str();
    }

    // The first line of three or more chips of one colour, for recording.
    Path FindChain() {
        // Tries start cells row by row and from each one steps greedily to the first unvisited
        // neighbour of the same kind, without going back. A path that ends below three cells is
        // dropped and the next start is tried.
        for (int y = 0; y < kBoardRows; ++y) {
            for (int x = 0; x < kBoardColumns; ++x) {
                Path path{{x, y}};
                const int kind = b.Element(x, y).kind;
                if (!b.Cell(x, y).has_element || kind > 6) continue;
                int cx = x, cy = y;
                // Six cells is the longest path recorded.
                while (path.size() < 6) {
                    b.ListNeighbours(cx, cy, kind, 5);
                    bool stepped = false;
                    for (const CellRef& n : b.neighbour_rows[5]) {
                        // A negative x marks an entry of the neighbour list that holds no cell.
                        if (n.x < 0 || !b.Cell(n.x, n.y).exists || !b.Cell(n.x, n.y).has_element) continue;
                        if (b.Element(n.x, n.y).kind != kind) continue;
                        bool seen = false;
                        for (const auto& p : path) seen = seen || (p.first == n.x && p.second == n.y);
                        if (seen) continue;
                        path.push_back({n.x, n.y});
                        cx = n.x;
                        cy = n.y;
                        stepped = true;
                        break;
                    }
                    if (!stepped) break;
                }
                if (path.size() >= 3) return path;
            }
        }
        return {};
    }
};

// Recorded with BOARD_REPLAY_RECORD=1, which prints the chains it finds.
const std::vector<std::vector<std::pair<int, int>>> kMoves = {
#include "tests/data/golden/board_replay_moves.inc"
};

TEST_F(BoardReplayTest, TheSameMovesGiveTheSameBoardAndScore) {
    if (std::getenv("BOARD_REPLAY_RECORD")) {
        // The predefined line is in place from the start, so it can be played without a search.
        // The printed lines have the form that kMoves includes.
        Play({{7, 3}, {7, 4}, {7, 5}, {7, 6}});  // the level's predefined line
        std::printf("{{7, 3}, {7, 4}, {7, 5}, {7, 6}},\n");
        for (int m = 0; m < 8; ++m) {
            const Path path = FindChain();
            if (path.empty()) break;
            std::printf("{");
            for (size_t i = 0; i < path.size(); ++i) std::printf("%s{%d, %d}", i ? ", " : "", path[i].first, path[i].second);
            std::printf("},\n");
            Play(path);
        }
        return;
    }
    for (const Path& path : kMoves) Play(path);
    const std::string actual = Snapshot();
    // Makes sure that chains were really accepted; a board that ignored the mouse could otherwise
    // match a text stored from the same state.
    EXPECT_GT(LevelStats.chains, 0);
    const std::string golden_path = std::string(std::getenv("TEST_DATA_DIR")) + "/golden/board_replay.txt";
    if (std::getenv("UPDATE_GOLDEN")) {
        // The temporary stream closes at the end of this statement, so the new text is on disk
        // before it is read back below.
        std::ofstream(golden_path) << actual;
    }
    std::ifstream in(golden_path);
    std::stringstream expected;
    expected << in.rdbuf();
    EXPECT_EQ(actual, expected.str());
}

}  // namespace
