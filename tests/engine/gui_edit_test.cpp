// The text field's typing step, and the menu that groups elements.
#include <clocale>
#include <string>
#include <vector>

#include "engine/tern_gui_button.h"
#include "engine/tern_gui_edit.h"
#include "engine/tern_gui_menu.h"
#include "platform/os.h"
#include "tests/engine/gui_fixture.h"

using namespace tern_engine;

namespace {

// The base fixture is set up first and torn down last, so the engine is up for as long as the
// changed character classes are in force. The tests build a field from a Lua table, feed it
// characters frame by frame and read back its text or its children.
class GuiEditTest : public gui_testing::GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        // Character classes follow the locale, as the game sets it at start.
        old_ctype_ = std::setlocale(LC_CTYPE, nullptr);
        // This runs after the old setting has been queried and stored; the other way round,
        // TearDown would restore the game's locale instead of the one found here.
        platform::InitLocale();
    }
    void TearDown() override {
        std::setlocale(LC_CTYPE, old_ctype_.c_str());
        GuiTest::TearDown();
    }

    // A field whose text node sits at (10, 5).
    std::shared_ptr<Gui::Edit> MakeEdit(float max_width) {
        Run("GUI.e = { type = 5, node_data = NODES.back.node_data, max_width = " + std::to_string(max_width) +
            ", background = part('back', 0, 0), cursor = 'caret', text = part('label', 10, 5) }");
        // Passing 0 as max_width sets no width limit; the table of cases below relies on this for
        // the rows that test something else.
        return Make<Gui::Edit>("e");
    }
    // One typed character per frame; the mouse stays away from the field.
    void Type(const std::shared_ptr<Gui::Edit>& edit, const std::u16string& chars) {
        for (char16_t c : chars) {
            fake->TypeKey(0, c);
            // Stepping a whole frame per character lets the field handle each one, including its
            // filter and width check, before the next arrives.
            Frame(edit, {500, 500, 0});
        }
    }

private:
    // Holds a copy, because the string setlocale returns may be overwritten by the next call to
    // it.
    std::string old_ctype_;
};

// Sets the five lowest bits, among them 0x10, the one that lets quotes through.
const int kAll = 0x1F;
const int kDefault = Gui::Edit::kDefaultAllowedChars;

}  // namespace

// The limit of 15 is inclusive: A and B measure 6 + 7 + 2 = 15 and stay, while another A would
// make 21 and is taken back.
TEST_F(GuiEditTest, TypedCharactersAreFilteredByClassFontAndWidth) {
    // Advances: A 6, B 7, ' 3, " 4, 1 5, a-umlaut 6, . 3, space 4; a line
    // measures their sum plus 2.
    const struct {
        const char* name;
        int allowed;
        const char* preset;
        float max_width;
        std::u16string typed;
        const char* text;
    } cases[] = {
        {"apostrophe refused by default", kDefault, "", 0, u"A'B", "AB"},
        {"quotes taken with bit 0x10 and a glyph", kAll, "", 0, u"A'\"", "A'\""},
        {"punctuation and digits", kDefault, "", 0, u"A.1", "A.1"},
        {"letters only", Gui::Edit::kLetters, "", 0, u"A.1 B", "AB"},
        {"a space needs no glyph", kDefault, "", 0, u"A B", "A B"},
        {"a letter without a glyph", kDefault, "", 0, u"AZ\u00e9", "A"},
        {"a letter beyond ASCII", kDefault, "", 0, u"A\u00e4", "A\u00e4"},
        {"the width limit takes back the last character", kDefault, "", 15, u"ABA", "AB"},
        {"a preset text wider than the field stays whole", kDefault, "ABABAB", 15, u"'A", "ABABAB"},
        {"backspace", kDefault, "AB", 0, u"\b", "A"},
        {"backspace on nothing", kDefault, "", 0, u"\b", ""},
        {"enter adds nothing", kDefault, "A", 0, u"\r", "A"},
    };
    for (const auto& c : cases) {
        std::shared_ptr<Gui::Edit> edit = MakeEdit(c.max_width);
        edit->SetAllowedChars(c.allowed);
        // A preset is not cut to the limit: ABABAB measures 3 * 6 + 3 * 7 + 2 = 41 against 15 and
        // stays whole. Typing the A after it removes that new character alone.
        edit->SetText(c.preset);
        Type(edit, c.typed);
        EXPECT_EQ(edit->GetText(), c.text) << c.name;
    }
}

TEST_F(GuiEditTest, EnterReportsTheWholeText) {
    std::shared_ptr<Gui::Edit> edit = MakeEdit(0);
    std::vector<std::string> entered;
    edit->SetOnEnter([&](Gui::Edit* e, const std::string& text) {
        EXPECT_EQ(e, edit.get());
        entered.push_back(text);
    });
    // Enter leaves the text in the field, so the second report is ABA and not just A.
    Type(edit, u"AB\rA\r");
    EXPECT_EQ(entered, (std::vector<std::string>{"AB", "ABA"}));
}

TEST_F(GuiEditTest, TheCharacterFilterComesFirst) {
    std::shared_ptr<Gui::Edit> edit = MakeEdit(0);
    edit->SetText("AB");
    std::vector<std::string> seen;
    // The callback gets the text as it was before the character, and returning false drops the
    // character. Here backspace is refused, so AB is still whole when A arrives.
    edit->SetOnChar([&](Gui::Edit*, const std::string& text, char16_t c) {
        seen.push_back(text + "+" + std::to_string(c));
        return c != u'\b';
    });
    Type(edit, u"\bA");
    EXPECT_EQ(edit->GetText(), "ABA");
    EXPECT_EQ(seen, (std::vector<std::string>{"AB+8", "AB+65"}));
}

TEST_F(GuiEditTest, SetTextRoundTripsAndBackspaceTakesWholeCharacters) {
    std::shared_ptr<Gui::Edit> edit = MakeEdit(0);
    // These four characters take 1, 2, 3 and 4 bytes in UTF-8. The last one also needs two UTF-16
    // units, so a backspace that removed a single unit would leave half a character behind.
    const std::string text = "A\u00e4\u20ac\U0001D11E";
    edit->SetText(text);
    EXPECT_EQ(edit->GetText(), text);
    Type(edit, u"\b");
    EXPECT_EQ(edit->GetText(), "A\u00e4\u20ac");
}

TEST_F(GuiEditTest, TheCursorSitsAtTheEndOfACentredText) {
    std::shared_ptr<Gui::Edit> edit = MakeEdit(0);
    // Checked with ASSERT, since the lines below index the children: background first, the cursor
    // last.
    ASSERT_EQ(edit->GetChildCount(), 3);
    const NodePtr cursor = edit->GetChild(2);
    EXPECT_EQ(cursor->GetId(), "caret");
    EXPECT_FLOAT_EQ(cursor->GetLocal().x, 10 + 2 * 0.5f) << "an empty line measures 2";
    Type(edit, u"AB");
    // AB measures 15 and is centred on the text node at x 10, so its right end lies at 10 + 7.5 =
    // 17.5.
    EXPECT_FLOAT_EQ(cursor->GetLocal().x, 10 + 15 * 0.5f);
    EXPECT_FLOAT_EQ(cursor->GetLocal().y, 5);
    EXPECT_FLOAT_EQ(edit->GetChild(0)->GetZ(), -0.1f);
    EXPECT_FLOAT_EQ(cursor->GetZ(), 0.1f);
}

TEST_F(GuiEditTest, AMenuFindsTheLastElementOfAName) {
    Run("GUI.one = button(100, 100, { name = 'twin', text = 'one' })"
        "GUI.two = button(100, 100, { name = 'twin', text = 'two' })"
        "GUI.m = { type = 6, node_data = NODES.back.node_data, 'one', 'nope', 'two' }");
    std::shared_ptr<Gui::Menu> menu = Make<Gui::Menu>("m");
    EXPECT_EQ(CountLogLines("gui element [nope] not found"), 1);
    ASSERT_EQ(menu->GetChildCount(), 2) << "the entry that cannot be made is left out";
    // Both buttons are named twin, so the answer must be the second child, made from the entry
    // two.
    EXPECT_EQ(menu->GetElement("twin"), menu->GetChild(1));
    EXPECT_FALSE(menu->GetElement("absent"));
    EXPECT_FALSE(menu->GetElement(""));

    // Both overlapping buttons are handled, so both are covered.
    Frames(menu, {{100, 100, 0}, {100, 100, 0}});
    // The first of the two frames places the hit rectangles and the second one covers. The first
    // child must not keep the second from its mouse step.
    EXPECT_TRUE(std::static_pointer_cast<Gui::Element>(menu->GetChild(0))->IsCovered());
    EXPECT_TRUE(std::static_pointer_cast<Gui::Element>(menu->GetChild(1))->IsCovered());
}
