// Buttons: clicks, looks, cover effects, texts and the covered flag.
#include <string>
#include <vector>

#include "engine/tern_gui_button.h"
#include "engine/tern_text_node.h"
#include "tests/engine/gui_fixture.h"

using namespace tern_engine;
using gui_testing::MouseFrame;

namespace {

const int L = HGEK_LBUTTON;

class GuiButtonTest : public gui_testing::GuiTest {
protected:
    // The button of button(100, 100, extra): x 80..120, y 90..110.
    std::shared_ptr<Gui::Button> MakeButton(const std::string& extra = "{ text = 'OK' }") {
        // Each call overwrites GUI.b, so a test may build several buttons in turn, each from the
        // description just written.
        Run("GUI.b = button(100, 100, " + extra + ")");
        return Make<Gui::Button>("b");
    }
    // The last two children: the pressed look, then the main one.
    static NodePtr Pressed(const NodePtr& b) { return b->GetChild(b->GetChildCount() - 2); }
    // Counting from the end keeps both looks in reach when a constant node is put in front of them
    // as child 0.
    static NodePtr Main(const NodePtr& b) { return b->GetChild(b->GetChildCount() - 1); }
    // Alphas of the normal picture, normal text, cover picture and cover text holders.
    static std::vector<int> HolderAlphas(const NodePtr& b) {
        std::vector<int> alphas;
        for (int i = 0; i < 4; ++i) alphas.push_back(Alpha(Main(b)->GetChild(i)));
        return alphas;
    }
    static std::vector<std::string> Texts(const NodePtr& b) {
        std::vector<std::string> texts;
        // In the main look each text sits one level deeper, inside the holder its effect works on;
        // in the pressed look it is a direct child. The order of the result is normal, cover,
        // pressed.
        for (const NodePtr& n : {Main(b)->GetChild(1)->GetChild(0), Main(b)->GetChild(3)->GetChild(0),
                                 Pressed(b)->GetChild(1)}) {
            // The cast is not checked, so the child indexes above have to lead to text nodes.
            texts.push_back(ToUtf8(std::static_pointer_cast<TextNode>(n)->GetText()));
        }
        return texts;
    }
};

}  // namespace

// Leaving with the mouse held gives up the click even if the pointer comes back, and a press that
// began outside counts as neither press nor click.
TEST_F(GuiButtonTest, ClicksOnlyForAPressAndReleaseOverIt) {
    struct Case {
        const char* name;
        std::vector<MouseFrame> frames;
        int presses, clicks;
        bool held_look;
    } cases[] = {
        {"press and release over it", {{0, 0, 0}, {100, 100, 0}, {100, 100, L}, {100, 100, 0}}, 1, 1, false},
        {"press, leave, come back, release",
         {{0, 0, 0}, {100, 100, 0}, {100, 100, L}, {0, 0, L}, {100, 100, L}, {100, 100, 0}}, 1, 0, false},
        {"press outside, move in, release", {{0, 0, 0}, {0, 0, L}, {100, 100, L}, {100, 100, 0}}, 0, 0, false},
        {"held over it", {{0, 0, 0}, {100, 100, 0}, {100, 100, L}}, 1, 0, true},
    };
    for (const Case& c : cases) {
        std::shared_ptr<Gui::Button> b = MakeButton();
        int presses = 0, clicks = 0;
        // Counts a call only if the handler is given this very button, so a wrong argument fails
        // like a missing call.
        b->SetOnPress([&](Gui::Button* p) { presses += p == b.get(); });
        b->SetOnClick([&](Gui::Button* p) { clicks += p == b.get(); });
        // The log is shared by all cases, so each one measures from its own start.
        const int up_sounds = CountLogLines("[snd_up]");
        Frames(b, c.frames);
        EXPECT_EQ(presses, c.presses) << c.name;
        EXPECT_EQ(clicks, c.clicks) << c.name;
        EXPECT_EQ(Pressed(b)->IsVisible(), c.held_look) << c.name;
        EXPECT_EQ(Main(b)->IsVisible(), !c.held_look) << c.name;
        // The sound follows the release over the button, not the click: it is expected once even
        // for the cases with 0 clicks.
        if (c.frames.back().held == 0) {
            EXPECT_EQ(CountLogLines("[snd_up]"), up_sounds + 1) << c.name << ": the up sound plays over it";
        }
    }
}

TEST_F(GuiButtonTest, HandlersSeeTheLookOfTheirMoment) {
    std::shared_ptr<Gui::Button> b = MakeButton();
    std::vector<std::string> calls;
    // The press handler runs before the pressed look replaces the main one;
    // the click handler after the main look is back.
    b->SetOnPress([&](Gui::Button*) {
        EXPECT_TRUE(Main(b)->IsVisible());
        EXPECT_FALSE(Pressed(b)->IsVisible());
        calls.push_back("press");
    });
    b->SetOnClick([&](Gui::Button*) {
        EXPECT_TRUE(Main(b)->IsVisible());
        EXPECT_FALSE(Pressed(b)->IsVisible());
        calls.push_back("click");
    });
    Click(b, 100, 100);
    // Also makes sure that both handlers ran, since the checks inside them would otherwise be
    // skipped unnoticed.
    EXPECT_EQ(calls, (std::vector<std::string>{"press", "click"}));
}

TEST_F(GuiButtonTest, CoverAndUncoverEffectsRunOnTheirHolders) {
    std::shared_ptr<Gui::Button> b = MakeButton();
    Frame(b, {0, 0, 0});
    // Idle: the cover effects stopped at their start.
    EXPECT_EQ(HolderAlphas(b), (std::vector<int>{11, 12, 13, 14}));
    // Entering: the cover effects start, and run one 16 ms frame.
    Frame(b, {100, 100, 0});
    // Each alpha has grown by 1 per millisecond, 11 + 16 = 27. The four holders start from
    // different values, so an effect running on the wrong holder would be seen.
    EXPECT_EQ(HolderAlphas(b), (std::vector<int>{27, 28, 29, 30}));
    // Leaving in the next frame: the uncover effects start at once.
    Frame(b, {0, 0, 0});
    // The uncover effects have start values of their own, 21 to 24, which tells them apart from
    // cover effects that merely stopped.
    EXPECT_EQ(HolderAlphas(b), (std::vector<int>{21, 22, 23, 24}));
    Frame(b, {0, 0, 0});
    EXPECT_EQ(HolderAlphas(b), (std::vector<int>{21, 22, 23, 24})) << "no second start while idle";
    // A missing effect would be logged with this text, so none of the button's effect names may
    // fail to be found.
    EXPECT_EQ(CountLogLines("fx descriptor"), 0);
}

TEST_F(GuiButtonTest, TheButtonsTextReplacesThatOfItsTextNodes) {
    std::shared_ptr<Gui::Button> b = MakeButton("{ text = 'OK', constant_node = 'back' }");
    // The constant node comes first, followed by the pressed and the main look.
    EXPECT_EQ(b->GetChildCount(), 3);
    EXPECT_EQ(b->GetChild(0)->GetId(), "back");
    EXPECT_EQ(Texts(b), (std::vector<std::string>{"OK", "OK", "OK"}));
    // The new text must reach all three nodes, including those of the look that is hidden at the
    // moment.
    b->SetText("AB");
    EXPECT_EQ(Texts(b), (std::vector<std::string>{"AB", "AB", "AB"}));

    // Without a text of its own the button still replaces its nodes' texts, with empty ones;
    // without a constant node just the two looks remain.
    std::shared_ptr<Gui::Button> untitled = MakeButton("{}");
    EXPECT_EQ(untitled->GetChildCount(), 2);
    EXPECT_EQ(Texts(untitled), (std::vector<std::string>{"", "", ""}));
}

TEST_F(GuiButtonTest, ACoveredButtonRaisesTheFlagForItsFrame) {
    std::shared_ptr<Gui::Button> b = MakeButton();
    // The flag is still down in the frame the pointer arrives and up from the next one, pressed or
    // not. The first frame outside takes it down again.
    const struct {
        MouseFrame frame;
        bool flag;
    } steps[] = {{{100, 100, 0}, false}, {{100, 100, 0}, true}, {{100, 100, L}, true}, {{0, 0, 0}, false}};
    for (const auto& s : steps) {
        Frame(b, s.frame);
        EXPECT_EQ(Gui::IsButtonCovered(), s.flag) << s.frame.x << " " << s.frame.held;
    }
}

TEST_F(GuiButtonTest, AButtonWithoutLooksStillClicks) {
    // The table names no pictures or texts, just a size and a background, so clicking has to work
    // from the area alone.
    Run("GUI.bare = { type = 1, width = 40, height = 20, node_data = NODES.back.node_data }");
    std::shared_ptr<Gui::Button> b = CreateButton("bare");
    ASSERT_TRUE(b);
    int clicks = 0;
    b->SetOnClick([&](Gui::Button*) { ++clicks; });
    // No position is given, so the button is clicked at the origin instead of at 100, 100.
    Click(b, 0, 0);
    EXPECT_EQ(clicks, 1);
    // Three pictures and three texts, each reported by the node factory.
    EXPECT_EQ(CountLogLines("node [] not found"), 6);
}
