/*
 * Checks the key table, the typed characters and the mouse position that one input refresh per
 * frame produces. A test sets keys on the fake engine, steps a frame, and reads the result through
 * the query functions; UpdateInput runs inside that frame as the installed frame function. An edge
 * is the difference between two refreshes, so a change made on the fake is invisible until the
 * next Frame(), and the refresh after that clears the edge again.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/tern_input.h"
#include "tests/support/engine_fixture.h"

using namespace tern_engine;

namespace {

// Returning false keeps HGE's frame loop going; true would ask it to stop.
bool RefreshInput() {
    UpdateInput();
    return false;
}

class InputTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AttachFake();
        fake->System_SetState(HGE_FRAMEFUNC, RefreshInput);
        // The table outlives a test: two empty refreshes leave no edges behind.
        UpdateInput();
        // The first refresh turns a key left down by the test before into a released edge, the
        // second drops that edge.
        UpdateInput();
    }
    // One frame: the refresh runs in the frame function, as the engine's does.
    void Frame() { fake->StepFrame(); }
};

struct Edges {
    bool pressed, down, released;
};

// The three reads are checked together because a frame may show two of them: the frame of a press
// is both pressed and down.
void ExpectEdges(int key, const Edges& e, int frame) {
    EXPECT_EQ(WasKeyPressed(key), e.pressed) << "key " << key << " frame " << frame;
    EXPECT_EQ(IsKeyDown(key), e.down) << "key " << key << " frame " << frame;
    EXPECT_EQ(WasKeyReleased(key), e.released) << "key " << key << " frame " << frame;
}

}  // namespace

TEST_F(InputTest, HeldKeyGivesEachEdgeInExactlyOneFrame) {
    // Held for frames 1 to 3, let go before frame 4.
    const std::vector<bool> held = {true, true, true, false, false};
    const std::vector<Edges> expected = {
        {true, true, false}, {false, true, false}, {false, true, false}, {false, false, true}, {false, false, false}};
    for (int key : {HGEK_A, HGEK_LBUTTON, HGEK_F12, HGEK_NUMPAD0}) {
        for (size_t f = 0; f < held.size(); ++f) {
            // The state is set before the step, so held[f] is what the refresh of frame f + 1
            // sees. Frame 4 is the first with the key up and gives only the released edge.
            fake->SetKeyDown(key, held[f]);
            Frame();
            ExpectEdges(key, expected[f], static_cast<int>(f + 1));
        }
    }
}

TEST_F(InputTest, KeysStartingAndEndingInTheSameFrame) {
    // One key goes up while another goes down: both edges in the same frame.
    fake->SetKeyDown(HGEK_LEFT, true);
    Frame();
    fake->SetKeyDown(HGEK_LEFT, false);
    fake->SetKeyDown(HGEK_RIGHT, true);
    Frame();
    ExpectEdges(HGEK_LEFT, {false, false, true}, 2);
    ExpectEdges(HGEK_RIGHT, {true, true, false}, 2);
}

TEST_F(InputTest, CodesOutsideTheKnownListReadFalse) {
    // 0 and 7 are not HGE key codes; -1 and 255 lie outside the table.
    for (int key : {0, 7, 0xE0, 254, -1, 255, 100000}) {
        fake->SetKeyDown(key, true);
        Frame();
        Frame();
        EXPECT_FALSE(IsKeyDown(key)) << key;
        EXPECT_FALSE(WasKeyPressed(key)) << key;
        EXPECT_FALSE(WasKeyReleased(key)) << key;
    }
}

// A slow frame may hold several key-downs: each one's character is kept, in
// order, and a key that types nothing adds none.
TEST_F(InputTest, TypedCharactersAreThoseOfEveryKeyDownOfTheFrame) {
    // chr is the character code that comes with the key-down; 0 stands for a key that types
    // nothing.
    struct Typed {
        int key, chr;
    };
    struct Case {
        const char* what;
        std::vector<Typed> events;
        std::u16string expected;
    } cases[] = {
        {"a letter", {{HGEK_A, 'a'}}, u"a"},
        {"a letter, then an arrow", {{HGEK_A, 'a'}, {HGEK_LEFT, 0}}, u"a"},
        {"two letters", {{HGEK_A, 'a'}, {HGEK_B, 'B'}}, u"aB"},
        {"a word and backspaces",
         {{HGEK_T, 'T'}, {HGEK_H, 'h'}, {HGEK_E, 'e'}, {HGEK_BACKSPACE, 8}, {HGEK_BACKSPACE, 8}, {HGEK_O, 'o'}},
         u"The\b\bo"},
        {"enter", {{HGEK_ENTER, 13}}, u"\r"},
        {"escape", {{HGEK_ESCAPE, 27}}, u"\x1b"},
        {"tab", {{HGEK_TAB, 9}}, u"\t"},
        {"a letter beyond ASCII", {{HGEK_A, 0xE4}}, u"\u00E4"},
        {"a letter beyond Latin-1", {{HGEK_A, 0x416}}, u"\u0416"},
        {"no key-down at all", {}, u""},
    };
    for (const Case& c : cases) {
        // The whole case is queued before a single step, which is what makes it one slow frame.
        for (const Typed& t : c.events) fake->TypeKey(t.key, t.chr);
        Frame();
        EXPECT_EQ(GetTypedChars(), c.expected) << c.what;
        Frame();
        EXPECT_EQ(GetTypedChars(), u"") << c.what << ": the characters last one frame";
    }
}

TEST_F(InputTest, HeldKeyTypesNothingWithoutAnEvent) {
    // The fake keeps the held state and the key-down event apart; just the event carries a
    // character, so the second frame has the key down and no text.
    fake->SetKeyDown(HGEK_A, true);
    fake->TypeKey(HGEK_A, 'a');
    Frame();
    EXPECT_EQ(GetTypedChars(), u"a");
    Frame();
    EXPECT_TRUE(IsKeyDown(HGEK_A));
    EXPECT_EQ(GetTypedChars(), u"");
}

TEST_F(InputTest, KeySetPassesWhenAnyOfItsKeysDoes) {
    KeySet click;
    click.Add(HGEK_LBUTTON);
    click.Add(HGEK_ENTER);
    KeySet empty;

    fake->SetKeyDown(HGEK_ENTER, true);
    Frame();
    EXPECT_TRUE(click.WasPressed());
    EXPECT_TRUE(click.IsDown());
    EXPECT_FALSE(click.WasReleased());

    fake->SetKeyDown(HGEK_LBUTTON, true);
    Frame();
    EXPECT_TRUE(click.WasPressed()) << "the mouse button went down now";
    // Enter goes up while the button is held, so the set reports released and down in the same
    // frame: the two are not opposites for a set of several keys.
    fake->SetKeyDown(HGEK_ENTER, false);
    Frame();
    EXPECT_TRUE(click.WasReleased()) << "Enter went up";
    EXPECT_TRUE(click.IsDown()) << "the mouse button is still held";
    EXPECT_FALSE(click.WasPressed());
    fake->SetKeyDown(HGEK_LBUTTON, false);
    Frame();
    EXPECT_TRUE(click.WasReleased()) << "the mouse button went up";
    EXPECT_FALSE(click.IsDown());

    // Down and then up, so that both kinds of edge occur while the empty set is asked.
    for (bool down : {true, false}) {
        fake->SetKeyDown(HGEK_SPACE, down);
        fake->SetKeyDown(HGEK_ENTER, down);
        Frame();
        EXPECT_FALSE(empty.WasPressed());
        EXPECT_FALSE(empty.WasReleased());
        EXPECT_FALSE(empty.IsDown());
    }
}

TEST_F(InputTest, MouseIsReadInLogicalPixels) {
    fake->SetMousePos(1023.5f, 12.25f);
    Frame();
    const hgeVector pos = GetMousePos();
    EXPECT_EQ(pos.x, 1023.5f);
    EXPECT_EQ(pos.y, 12.25f);
}
