// The smith's scene over hero mode: a cloud and the smith come in, and
// either a message window waits for a click ("first", "start") or the
// upgrade choice opens ("upgrade"); then both go, and an upgrade ends with
// the castle building its new part.
#include <string>

#include "engine/tern_node_factory.h"
#include "engine/tern_sound.h"
#include "game/profiles/player_profile.h"
#include "game/profiles/profile_file.h"
#include "game/screens/a11_confirm.h"
#include "game/screens/a18_extra.h"
#include "game/screens/a26_castle.h"
#include "game/screens/a27_upgrade_choice.h"
#include "game/screens/dialog_frame.h"
#include "game/shell/countdown.h"
#include "game/shell/cover_node.h"
#include "game/shell/key_sets.h"
#include "game/shell/node_pool.h"

namespace game {

using namespace tern_engine;

namespace {

bool WindowActive = false;
std::string WindowKind;
// 0 waits before the entrance, 1 has the smith coming in, 2 waits for the click or the choice, 3
// is the request to leave, and 4 has the smith going out.
int WindowState = 0;
// One countdown serves the timed states 0, 1 and 4, so each step restarts it for the next.
Countdown WindowCountdown;
bool ChoiceOpen = false;
std::string ChosenUpgrade;
NodePtr Cloud, Smith, Message, MessageData;

NodePtr Create(const std::string& name) { return NodeFactory::Instance().CreateNode(name); }

void Draw(const NodePtr& node) {
    if (node) UpdateAndRenderNode(node);
}

// The smith's node is replaced rather than given a new effect, and the accompanying effect goes
// into hero mode's pool, which A18_Render draws.
void SmithIn() {
    Smith = Create("a18_heromode_gefest_app");
    A18Pool().AddByName("a6_heroapp_gefest", "");
    PlaySound("hero_app", -1000);
}

void SmithOut() {
    Smith = Create("a18_heromode_gefest_dis");
    A18Pool().AddByName("a6_herodis_gefest", "");
    PlaySound("hero_dis", -1000);
}

// The name is stored before the count goes up, because the old count is the index of the new part:
// with 2 built, the name goes to castle_name[2] and the count becomes 3. The castle is told after
// that, and the save comes last so that it holds both.
void EndUpgrade() {
    const int built = CurrentProfile.castle_upgrade;
    if (built >= 0 && built < kCastleParts) CurrentProfile.castle_name[built] = ChosenUpgrade;
    WindowActive = false;
    HeroModeCovered = true;
    CastleViewLocked = false;
    const int limit = CastleUpgradeSlots();
    if (CurrentProfile.castle_upgrade < limit) ++CurrentProfile.castle_upgrade;
    A26_ApplyUpgrade();
    SaveProfile();  // a built part is kept at once, as a restored building is
}

// Walks the "first" and "start" windows through their states. State 2 has no timer and is left
// when A18_SkipHeroWindow sets 3.
void StepMessage() {
    if (WindowState == 0 && WindowCountdown.Update()) {
        WindowState = 1;
        WindowCountdown.Start(4500);
        SmithIn();
        StartWindowFx(Cloud, "a18_heromode_cloud_app");
        StartWindowFx(Message, "a18_heromode_win_app");
    }
    if (WindowState == 1 && WindowCountdown.Update()) {
        WindowState = 2;
        TellWindowOpen(Screen::kExtra);  // the smith's message takes a click
    }
    if (WindowState == 3) {
        WindowState = 4;
        WindowCountdown.Start(3000);
        SmithOut();
        StartWindowFx(Cloud, "a18_heromode_cloud_dis");
        StartWindowFx(Message, "a18_heromode_win_dis");
    }
    if (WindowState == 4 && WindowCountdown.Update()) {
        // The window is switched off before the panels come in, because A18_Update does not run
        // the panel countdown while it is active.
        WindowActive = false;
        A18_ShowButtons(true);
        if (CurrentProfile.extra_num == 0) A11_Open(13, 0);
    }
}

// Same states as the message, but state 2 opens the upgrade choice and is left through
// A18_FinishUpgradeChoice.
void StepUpgrade() {
    if (WindowState == 0 && WindowCountdown.Update()) {
        WindowState = 1;
        WindowCountdown.Start(2000);
        SmithIn();
        StartWindowFx(Cloud, "a18_heromode_cloud_app");
    }
    if (WindowState == 1 && WindowCountdown.Update()) {
        WindowState = 2;
        A27_Open();
        ChoiceOpen = true;
    }
    if (WindowState == 3) {
        WindowState = 4;
        WindowCountdown.Start(1500);
        // Stops the choice from being drawn while the smith leaves.
        ChoiceOpen = false;
        SmithOut();
        StartWindowFx(Cloud, "a18_heromode_cloud_dis2");
    }
    if (WindowState == 4 && WindowCountdown.Update()) EndUpgrade();
}

}  // namespace

void A18_ResetHeroWindow() {
    ChoiceOpen = false;
    WindowActive = false;
}

// Only prepares the nodes and the first wait; the entrance itself happens in A18_StepHeroWindow.
// An upgrade waits 100 ms instead of 1200 and has no message.
void A18_ShowHeroWindow(const std::string& kind) {
    WindowActive = true;
    WindowKind = kind;
    WindowState = 0;
    Cloud = Create("a18_heromode_cloud");
    Smith = Create("a18_heromode_gefest_app");
    if (kind == "upgrade") {
        WindowCountdown.Start(100);
        Message.reset();
        MessageData.reset();
        A18Hints().HideAll();
        // An upgrade is asked for with the panels in place, so they are sent out first. The other
        // two kinds come up before the panels have been shown.
        A18_HideButtons();
        return;
    }
    WindowCountdown.Start(1200);
    Message = Create("a18_heromode_win_first_back");
    MessageData = Create(kind == "first" ? "a18_heromode_win_first_data" : "a18_heromode_win_start_data");
    Message->AddChild(MessageData, true);
}

void A18_StepHeroWindow() {
    if (!WindowActive) return;
    if (WindowKind == "upgrade") {
        StepUpgrade();
    } else {
        StepMessage();
    }
}

void A18_SkipHeroWindow() {
    // Clicks count only once the message has fully arrived; an upgrade is ended by its choice
    // instead.
    if (!WindowActive || WindowKind == "upgrade" || WindowState != 2) return;
    if (KeyGoOn.WasReleased() || KeyEscape.WasReleased()) WindowState = 3;
}

// Keeps the name for EndUpgrade, which uses it after the smith has gone. The next step picks up
// state 3.
void A18_FinishUpgradeChoice(const std::string& name) {
    ChosenUpgrade = name;
    WindowState = 3;
}

void A18_RenderHeroWindow() {
    // In state 0 the cloud and the smith already exist but have not made their entrance, so
    // nothing is drawn.
    if (!WindowActive || WindowState == 0) return;
    if (WindowKind == "upgrade") {
        if (ChoiceOpen) {
            Draw(A27Shadow());
            Draw(A27Scroll());
        }
    } else {
        Draw(Message);
    }
    Draw(Smith);
    Draw(Cloud);
}

bool A18HeroWindowActive() { return WindowActive; }
const std::string& A18HeroWindowKind() { return WindowKind; }
int A18HeroWindowState() { return WindowState; }
bool A18ChoiceOpen() { return ChoiceOpen; }
const std::string& A18ChosenUpgrade() { return ChosenUpgrade; }

}  // namespace game
