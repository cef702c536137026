/*
 * Plays a comic as a clock running along a list of steps. A23_Open calls A23_Build, which copies
 * the script's steps into ComicScript and creates the first nodes. A23_Update then advances
 * ComicElapsedMs and runs a step when its time has come. Skipping and closing run no step
 * themselves: they set the clock, and closing also the step index, so that the next update does
 * the work. Once ComicFinished is set, input and steps stop, and the update has only a delayed end
 * transition left to start.
 */
#include "game/screens/a23_comics.h"

#include <boost/format.hpp>

#include "engine/tern_core.h"
#include "engine/tern_fx.h"
#include "engine/tern_gui_factory.h"
#include "engine/tern_log.h"
#include "engine/tern_log_level.h"
#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_resource_manager.h"
#include "engine/tern_scene_registry.h"
#include "engine/tern_sound.h"
#include "game/city/save_points.h"
#include "game/profiles/game_scripts.h"
#include "game/profiles/player_profile.h"
#include "game/screens/dialog_frame.h"
#include "game/shell/game_events.h"
#include "game/shell/key_sets.h"
#include "game/shell/screen_table.h"
#include "game/shell/transitions.h"

namespace game {

using namespace tern_engine;

ComicScriptRecord ComicScript;
KeySet ComicSkipKeys;

namespace {

const int kLeftButton = 1;
const int kDefaultFade = -1000;
const char* const kEmpty = "empty";

std::string ComicName;
int ComicStepCount = 0;
int ComicStepIndex = 0;
int ComicElapsedMs = 0;
bool ComicSkipBlocked = false;
int ComicSkipBlockedMs = 0;
// Indexes into ComicTextNodes, one of them 0 and the other 1. They trade places with each new
// caption, so the old one can fade out while the new one comes in.
int ComicTextShown = 0, ComicTextSpare = 1;
bool ComicSkipHintShown = false;
bool ComicCloseShown = false;
// Set by A23_OnClose so that A23_Input can tell that the close button took the mouse; the same
// click must not also skip a step.
bool ComicCloseHandled = false;
bool ComicFinished = false;
// True from an end that came during another transition until A23_Update can start the end
// transition.
bool ComicEndWaiting = false;
hgeVector ComicCloseShowPos, ComicCloseHidePos;
// The voice started last, empty before the first one; kept so that it can be stopped by name.
std::string ComicVoice;

NodePtr ComicBackNode, ComicInterfaceNode, ComicHeroNode, ComicFrameNode, ComicOverFrameNode;
NodePtr ComicReelSlots[kComicSlots];
NodePtr ComicTextNodes[2];
NodePtr ComicSkipHintNode, ComicCloseNode;
ButtonPtr ComicCloseButton;

// Names of what stands in the node handles, for tests and log lines.
std::string HeroName, FrameName, SlotNames[kComicSlots], TextNames[2];

NodePtr Create(const std::string& name) { return NodeFactory::Instance().CreateNode(name); }

void Draw(const NodePtr& node) {
    if (node) UpdateAndRenderNode(node);
}

void StartFx(const NodePtr& node, const std::string& fx) {
    if (node) node->StartFX(fx);
}

// Only nil counts as absent. A step with close = false therefore has the key, and hides the
// button, while a step without it leaves the button alone.
bool Present(const Lua::StackValue& step, const char* key) { return !step.GetField(key).IsNil(); }

// Reads the comic's steps into ComicScript; every flag is set or cleared
// for every step, so nothing survives from the comic played before.
void ReadSteps(const Lua::StackValue& scenes) {
    ComicScriptRecord& s = ComicScript;
    int sum = 0;
    for (int i = 0; i < ComicStepCount; ++i) {
        const Lua::StackValue step = scenes.GetIndex(i + 1);
        sum += step.GetField("time").ToInt();
        // The script gives each step's wait after the one before; the record keeps the running
        // sum. Waits of 500, 300 and 700 become times of 500, 800 and 1500.
        s.step_time[i] = sum;
        const Lua::StackValue pers = step.GetField("pers");
        s.pers_on[i] = !pers.IsNil();
        s.pers_node[i] = s.pers_on[i] ? pers.GetIndex(1).ToString() : "";
        s.pers_appear[i] = s.pers_on[i] && pers.GetIndex(2).ToBool();
        const Lua::StackValue reel = step.GetField("reel");
        s.reel_on[i] = !reel.IsNil();
        s.reel_node[i] = s.reel_on[i] ? reel.GetIndex(1).ToString() : "";
        // The defaults for a step without a reel are never acted on, since RunStep tests reel_on
        // first.
        s.reel_slot[i] = s.reel_on[i] ? reel.GetIndex(2).ToInt() : 0;
        s.reel_mode[i] = s.reel_on[i] ? reel.GetIndex(3).ToInt() : 0;
        s.frame_on[i] = Present(step, "frame");
        s.frame_node[i] = step.GetField("frame").ToString();
        s.text_on[i] = Present(step, "text");
        s.text_node[i] = step.GetField("text").ToString();
        s.voice_on[i] = Present(step, "voice");
        s.voice[i] = step.GetField("voice").ToString();
        s.music_on[i] = Present(step, "music");
        s.music[i] = step.GetField("music").ToString();
        s.sound_on[i] = Present(step, "sound");
        s.sound[i] = step.GetField("sound").ToString();
        s.close_on[i] = Present(step, "close");
        s.close_show[i] = step.GetField("close").ToBool();
        s.skip_on[i] = Present(step, "skip");
        s.skip_show[i] = step.GetField("skip").ToBool();
        // Only the key's presence counts; its value is not read.
        s.end_on[i] = Present(step, "reelend");
    }
}

// The close button and the skip hint take input once shown: a test waits
// for their events before it presses.
void TellShown(const char* what, bool shown) {
    TellEvent(Event::kComicButton, {ComicName, what, shown ? "shown" : "hidden"});
}

void SlideButton(bool show) {
    if (!ComicCloseNode) return;
    // Read before StartWindowFx puts a new effect on the node. Taking the running effect's
    // position lets a button that is turned round in mid-slide go on from where it is instead of
    // jumping.
    const hgeVector from = ComicCloseNode->GetFX() ? ComicCloseNode->GetFX()->GetPosition() : ComicCloseNode->GetPosition();
    const hgeVector& to = show ? ComicCloseShowPos : ComicCloseHidePos;
    StartWindowFx(ComicCloseNode, show ? "a31_show" : "a31_hide");
    if (ComicCloseNode->GetFX()) ComicCloseNode->GetFX()->Restart(from.x, from.y, to.x, to.y);
    ComicCloseShown = show;
    TellShown("close_button", show);
}

void A23_ShowButton() { SlideButton(true); }
void A23_HideButton() { SlideButton(false); }

// Every comic name but "intro" leads to the main menu.
Transition EndTransition() { return ComicName == "intro" ? Transition::kComicToMap : Transition::kComicToMainMenu; }

// An end that comes while another transition still runs (the one that
// opened the comic) would be refused: it waits for that one to end.
void A23_Finish() {
    ComicFinished = true;
    ComicEndWaiting = IsTransitionRunning();
    if (!ComicEndWaiting) StartTransition(EndTransition());
}

void A23_OnClose(Gui::Button*) {
    // Jumping sets the clock to the time of the first final step, so the next update runs it at
    // once and the steps between are passed over. Later steps keep their spacing because their
    // times are sums. With times 500, 800 and 1500 and index 2, the clock goes to 1500.
    if (ComicScript.has_final_scenes) {
        ComicStepIndex = ComicScript.final_scenes_step;
        ComicElapsedMs = ComicScript.step_time[ComicStepIndex];
    } else {
        A23_Finish();
    }
    ComicCloseHandled = true;
    TellEvent(Event::kComicClosed, {ComicName});
}

void A23_Build(const std::string& name) {
    const Lua::StackValue comics = GameScript.GetGlobal("a23_comics");
    const Lua::StackValue comic = comics.GetField(name);
    const Lua::StackValue scenes = comic.GetField("scenes");
    ComicName = name;
    ComicFinished = false;
    ComicEndWaiting = false;
    ComicStepCount = scenes.Length();
    // The arrays of ComicScript hold kComicMaxSteps entries, so the count has to be cut before
    // ReadSteps fills them.
    if (ComicStepCount > kComicMaxSteps) {
        LogFormat(LOG_WARNING, "a23_comics", __LINE__,
                  boost::format("comic [%1%] has %2% steps; the first %3% play") % name % ComicStepCount % kComicMaxSteps);
        ComicStepCount = kComicMaxSteps;
    }
    ComicElapsedMs = 0;
    ComicStepIndex = 0;

    ComicScript.back_name = comic.GetField("back_name").ToString();
    ComicScript.int_name = comic.GetField("int_name").ToString();
    ComicScript.skip_blocked_time = comic.GetField("skip_blocked_time").ToInt();
    // The script counts steps from 1, the record from 0: a 4 becomes index 3. A 1 becomes 0, which
    // the test below treats as having no final scenes.
    ComicScript.final_scenes_step = comic.GetField("final_scenes_start_step").ToInt() - 1;
    // A start past the last step could never run: the close button then ends the comic.
    ComicScript.has_final_scenes = ComicScript.final_scenes_step > 0 && ComicScript.final_scenes_step < ComicStepCount;

    ComicBackNode = Create(ComicScript.back_name);
    ComicInterfaceNode = Create(ComicScript.int_name);
    ComicHeroNode = Create(kEmpty);
    HeroName = kEmpty;
    for (int i = 0; i < kComicSlots; ++i) {
        ComicReelSlots[i] = Create(kEmpty);
        SlotNames[i] = kEmpty;
    }
    ComicFrameNode = Create("a23_sky_frame");
    FrameName = "a23_sky_frame";
    ComicOverFrameNode = Create("a23_sky_frame2");
    for (int i = 0; i < 2; ++i) {
        ComicTextNodes[i] = Create(kEmpty);
        TextNames[i] = kEmpty;
    }
    ComicTextShown = 0;
    ComicTextSpare = 1;
    ComicVoice.clear();

    ComicCloseNode = Create("a23_button_close");
    ComicCloseButton = CreateButton("a23_close");
    BindClick(ComicCloseButton, A23_OnClose);
    if (ComicCloseButton && ComicCloseNode) ComicCloseNode->AddChild(ComicCloseButton, true);
    Lua::ReadVector(ComicCloseShowPos, comics.GetField("button_close_show_pos"));
    Lua::ReadVector(ComicCloseHidePos, comics.GetField("button_close_hide_pos"));
    // The button waits at its hidden place until a step slides it in.
    if (ComicCloseNode) ComicCloseNode->SetPosition(ComicCloseHidePos.x, ComicCloseHidePos.y, true);
    ComicCloseShown = false;
    ComicSkipHintShown = false;

    ComicSkipHintNode = Create("nt_a23_skip");
    StartFx(ComicSkipHintNode, "noalpha");
    ComicSkipBlocked = false;
    ComicSkipBlockedMs = 0;
    // Uses ComicStepCount, which has its final value by now.
    ReadSteps(scenes);
}

// The meaning of reel_node depends on the mode. Mode 0 takes it as the name of a new node for the
// slot, mode 1 as the name of an effect to start on the node already there. Mode 2 ignores it and
// hides the node, which stays in its slot. Other modes do nothing.
void RunReel(int i) {
    const int slot = ComicScript.reel_slot[i];
    // The slot comes from the script and is used as an array index, so a value outside 0 to 19 is
    // logged and dropped.
    if (slot < 0 || slot >= kComicSlots) {
        LogFormat(LOG_WARNING, "a23_comics", __LINE__,
                  boost::format("comic [%1%] step %2%: picture slot %3% ignored") % ComicName % (i + 1) % slot);
        return;
    }
    switch (ComicScript.reel_mode[i]) {
        case 0:
            ComicReelSlots[slot] = Create(ComicScript.reel_node[i]);
            SlotNames[slot] = ComicScript.reel_node[i];
            if (ComicReelSlots[slot]) ComicReelSlots[slot]->SetVisible(true);
            break;
        case 1:
            StartFx(ComicReelSlots[slot], ComicScript.reel_node[i]);
            break;
        case 2:
            if (ComicReelSlots[slot]) ComicReelSlots[slot]->SetVisible(false);
            break;
        default:
            break;
    }
}

void RunStep(int i) {
    const ComicScriptRecord& s = ComicScript;
    if (s.pers_on[i]) {
        ComicHeroNode = Create(s.pers_node[i]);
        HeroName = s.pers_node[i];
        PlaySound(s.pers_appear[i] ? "a23_hero_app" : "a23_hero_dis", kDefaultFade);
    }
    if (s.reel_on[i]) RunReel(i);
    if (s.frame_on[i]) {
        ComicFrameNode = Create(s.frame_node[i]);
        FrameName = s.frame_node[i];
    }
    if (s.text_on[i]) {
        // With shown 0 and spare 1, node 0 fades out, the new caption goes into node 1, and after
        // the swap shown is 1. A further caption that comes quickly replaces the one still fading.
        StartFx(ComicTextNodes[ComicTextShown], "a23_text_dis");
        ComicTextNodes[ComicTextSpare] = Create(s.text_node[i]);
        TextNames[ComicTextSpare] = s.text_node[i];
        StartFx(ComicTextNodes[ComicTextSpare], "a23_text_app");
        std::swap(ComicTextShown, ComicTextSpare);
        // Each new caption starts the block afresh, so a click cannot skip past it until
        // skip_blocked_time has run out.
        ComicSkipBlocked = true;
        ComicSkipBlockedMs = 0;
    }
    if (s.voice_on[i]) {
        // Stops the voice before, so that two do not speak over each other.
        if (!ComicVoice.empty() && IsSoundPlaying(ComicVoice)) StopSound(ComicVoice, kDefaultFade);
        ComicVoice = s.voice[i];
        PlaySound(ComicVoice, kDefaultFade);
    }
    if (s.music_on[i]) PlayMusic(s.music[i], kDefaultFade, kDefaultFade);
    if (s.sound_on[i]) PlaySound(s.sound[i], kDefaultFade);
    if (s.close_on[i]) {
        if (s.close_show[i]) {
            A23_ShowButton();
        } else {
            A23_HideButton();
        }
    }
    if (s.skip_on[i]) {
        ComicSkipHintShown = s.skip_show[i];
        TellShown("skip_hint", ComicSkipHintShown);
        StartFx(ComicSkipHintNode, s.skip_show[i] ? "a23_skip_app" : "a23_skip_dis");
    }
    // Comes last, so that everything else in the same step still takes effect.
    if (s.end_on[i]) A23_Finish();
}

}  // namespace

int A23StepIndex() { return ComicStepIndex; }
int A23StepCount() { return ComicStepCount; }
int A23ElapsedMs() { return ComicElapsedMs; }
bool A23Finished() { return ComicFinished; }
bool A23SkipBlocked() { return ComicSkipBlocked; }
bool A23SkipHintShown() { return ComicSkipHintShown; }
bool A23CloseShown() { return ComicCloseShown; }
const std::string& A23ComicName() { return ComicName; }
const std::string& A23Voice() { return ComicVoice; }
int A23TextShown() { return ComicTextShown; }
const std::string& A23HeroName() { return HeroName; }
const std::string& A23FrameName() { return FrameName; }
// The slot must lie between 0 and kComicSlots - 1; it is not checked here.
const std::string& A23SlotName(int slot) { return SlotNames[slot]; }
bool A23SlotVisible(int slot) { return ComicReelSlots[slot] && ComicReelSlots[slot]->IsVisible(); }
const std::string& A23TextName(int caption) { return TextNames[caption]; }

void A23_Open(const std::string& comic) {
    ScreenOn(Screen::kComics);
    TellEvent(Event::kComicOpen, {comic});
    // The key set outlives a comic, so the button is added only when it is not in there yet.
    if (!ComicSkipKeys.Has(kLeftButton)) ComicSkipKeys.Add(kLeftButton);
    ComicCloseHandled = false;
    if (comic == "intro") PlayMusic("music_comics_start_1", kDefaultFade, kDefaultFade);
    if (comic == "final") {
        CurrentProfile.is_game_ending = false;
        CurrentProfile.is_game_win = true;
        CurrentProfile.extra_num = 1;
        // A value of 2 is kept; anything else becomes 1.
        if (CurrentProfile.mainmenu_castle_tip != 2) CurrentProfile.mainmenu_castle_tip = 1;
        PlayMusic("music_comics_final", kDefaultFade, kDefaultFade);
    }
    LoadResourceGroup("23");
    A23_Build(comic);
}

void A23_Update() {
    if (ComicFinished) {
        // The comic's end was held back by a running transition; clearing the flag first makes
        // sure the end transition is started only once.
        if (ComicEndWaiting && !IsTransitionRunning()) {
            ComicEndWaiting = false;
            StartTransition(EndTransition());
        }
        return;
    }
    const int dt = GetFrameDeltaMs();
    if (ComicSkipBlocked) {
        ComicSkipBlockedMs += dt;
        if (ComicSkipBlockedMs > ComicScript.skip_blocked_time) ComicSkipBlocked = false;
    }
    ComicElapsedMs += dt;
    // A comic whose steps run out without an end step ends after its last one.
    if (ComicStepIndex >= ComicStepCount) {
        A23_Finish();
        return;
    }
    // At most one step runs per update. If a long frame carries the clock to 520 past steps at 500
    // and 510, the first runs now and the second in the next update.
    if (ComicElapsedMs < ComicScript.step_time[ComicStepIndex]) return;
    RunStep(ComicStepIndex);
    ComicStepIndex += 1;
}

void A23_Input() {
    if (IsTransitionRunning() || ComicFinished) return;
    ComicCloseHandled = false;
    // The close button is dealt with before the skip, and only while it is shown; Escape does
    // nothing when it is hidden.
    if (ComicCloseShown) {
        if (KeyEscape.WasReleased()) {
            A23_OnClose(nullptr);
            return;
        }
        if (ComicCloseButton) ComicCloseButton->HandleMouse();
        if (ComicCloseHandled) return;
    }
    // Moves the clock to the time of the waiting step. The index test keeps the lookup within the
    // steps of this comic.
    if (ComicSkipHintShown && !ComicSkipBlocked && ComicSkipKeys.WasReleased() && ComicStepIndex < ComicStepCount) {
        ComicElapsedMs = ComicScript.step_time[ComicStepIndex];
    }
}

// The order is from back to front: the picture slots lie behind the frame, the hero between the
// two frames, the captions above the interface, and the close button on top.
void A23_Render() {
    Draw(ComicBackNode);
    for (const NodePtr& slot : ComicReelSlots) Draw(slot);
    Draw(ComicFrameNode);
    Draw(ComicHeroNode);
    Draw(ComicOverFrameNode);
    Draw(ComicInterfaceNode);
    Draw(ComicSkipHintNode);
    Draw(ComicTextNodes[0]);
    Draw(ComicTextNodes[1]);
    Draw(ComicCloseNode);
}

void A23_Close() {
    // A voice may still be speaking when the comic is closed early.
    if (!ComicVoice.empty() && IsSoundPlaying(ComicVoice)) StopSound(ComicVoice, kDefaultFade);
    StopSound("a23_fire_1", kDefaultFade);
    StopSound("a23_fire_2", kDefaultFade);
    UnloadResourceGroup("450");
    UnloadResourceGroup("23");
    ScreenOff(Screen::kComics);
    SceneRegistry::Instance().Clear();
    // ComicName stays valid here because only the next A23_Build changes it.
    if (ComicName == "final") ApplySavePoint(kGameFinalSavePoint);
}

}  // namespace game
