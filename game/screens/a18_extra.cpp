/*
 * Runs the hero-mode screen on file-level nodes, flags and countdowns shared by the open, input,
 * update and render calls. Opening brings up the castle screen, loads resources, builds the panels
 * at their hidden places and the level slots, then either slides the panels in, leaves the castle
 * in view or hands over to the smith's window. When the slide-in ends, A18_Update opens newly
 * earned locks, and input reaches the buttons and slots. The coins counter meanwhile runs up to
 * the earned total and then decides whether the build button lights. HeroModeCovered, the smith's
 * window, a running slide and the help window each hold input back.
 */
#include "game/screens/a18_extra.h"

#include <boost/format.hpp>

#include "engine/tern_core.h"
#include "engine/tern_fx.h"
#include "engine/tern_gui_factory.h"
#include "engine/tern_log.h"
#include "engine/tern_log_level.h"
#include "engine/tern_lua.h"
#include "engine/tern_node_factory.h"
#include "engine/tern_resource_manager.h"
#include "engine/tern_sound.h"
#include "engine/tern_text_node.h"
#include "game/interface/level_stats.h"
#include "game/level/level_flow.h"
#include "game/profiles/game_scripts.h"
#include "game/screens/a11_confirm.h"
#include "game/screens/a26_castle.h"
#include "game/screens/dialog_frame.h"
#include "game/shell/countdown.h"
#include "game/shell/cover_node.h"
#include "game/shell/cursor_name.h"
#include "game/shell/game_events.h"
#include "game/shell/hit_shapes.h"
#include "game/shell/key_sets.h"
#include "game/shell/node_pool.h"
#include "game/shell/screen_table.h"
#include "game/shell/text_format.h"
#include "game/shell/transitions.h"

namespace game {

using namespace tern_engine;

bool HeroModeCovered = false;

namespace {

// The slide effects are started by name and never receive this value, so a change in their length
// needs a matching change here. Input stays blocked for this long.
const int kPanelMs = 500;
const int kHelpCloseMs = 200;
// The build button flashes first 200 ms after it lights and then every 5000 ms.
const int kFlashFirstMs = 200;
const int kFlashRepeatMs = 5000;

A18LevelSlot Slots[kHeroSlotCount];

int Origin = 0;
// Both slides time themselves with the one PanelCountdown, and A18_Input takes nothing while
// either flag is set.
bool ButtonsShowing = false, ButtonsHiding = false;
Countdown PanelCountdown;
bool BuildActive = false;
bool BuildFlashOn = false;
Countdown FlashCountdown;
// HelpPending asks for the help window to open by itself once the smith has gone and the panels
// are in. HelpClosing marks the short time in which the window is leaving but still holds the
// input.
bool HelpShown = false, HelpClosing = false, HelpPending = false;
Countdown HelpCountdown;
// Written on a click and read later by A18_StartLevel, so a level can start after a question has
// been answered in between.
int SelectedSlot = 0;
// Frame time gathered toward the next step of the coins counter.
int CoinsTimerMs = 0;
int CoinsChangeTime = 0, CoinsChangeNum = 0;
int CoinsNeed = 0;
std::string CoinsText, CoinsShown;

// FlashTemplate is never attached to a panel. A18_Update clones it under FlashMain for each flash,
// so each one begins from an unplayed copy.
NodePtr BackMain, ViewMain, BuildMain, PackMain, FlashMain, FlashTemplate, FlashCopy, BuildNoActive;
std::shared_ptr<TextNode> CoinsYes, CoinsNo, TipText, TipCon;
NodePtr TipWindow;
ButtonPtr BackButton, HelpButton, BuildButton, ViewButton;

hgeVector BackHide, BackShow, ViewHide, ViewShow, BuildHide, BuildShow;
// N is the place at rest, C the place under the pointer and P the place while pressed.
hgeVector SlotBackN, SlotBackC, SlotBackP, SlotShadowN, SlotShadowC, SlotShadowP;

CoverNodeSet Hints;
KeyedNodePool Pool;

NodePtr Create(const std::string& name) { return NodeFactory::Instance().CreateNode(name); }

// Picks the pattern by digit count, so names keep two digits: slot 0 gives level_01, slot 8 gives
// level_09 and slot 9 gives level_10. The names count from 1, the slots from 0.
std::string SlotName(const char* small, const char* large, int slot) {
    const int n = slot + 1;
    return (boost::format(n < 10 ? small : large) % n).str();
}
std::string SlotId(int slot) { return SlotName("level_0%1%", "level_%1%", slot); }
std::string SlotShape(int slot) { return SlotName("pack_level_0%1%", "pack_level_%1%", slot); }

Lua::StackValue ExtraTable() { return GameScript.GetGlobal("a18_extra"); }

// The point is cleared first, so without a table it becomes the origin instead of keeping the
// value of an earlier opening.
void ReadPoint(const Lua::StackValue& table, const char* key, hgeVector& out) {
    out = hgeVector(0, 0);
    if (table.IsTable()) Lua::ReadVector(out, table.GetField(key));
}

int ReadInt(const Lua::StackValue& table, const char* key) {
    return table.IsTable() ? table.GetField(key).ToInt() : 0;
}

// The coins total at which upgrade `number` (from 1) can be built.
int CoinsNeededFor(int number) {
    Lua::StackValue castle = GameScript.GetGlobal("a26_castle");
    // Without the price list the price is 0, which any coin count from 0 up meets.
    if (!castle.IsTable()) return 0;
    Lua::StackValue need = castle.GetField("coins_need");
    return need.IsTable() ? need.GetIndex(number).ToInt() : 0;
}

// Starts the slide effect and aims it from where the node stands to `to`.
void Slide(const NodePtr& node, const char* fx, const hgeVector& to) {
    if (!node) return;
    const hgeVector from = node->GetPosition();
    // The effect has to be started before it is aimed: GetFX would otherwise hand back whatever
    // effect the node had before, and Restart would aim that one.
    node->StartFX(fx);
    if (node->GetFX()) node->GetFX()->Restart(from.x, from.y, to.x, to.y);
}

// Only the back and the shadow are moved. The face, cover and locks are attached to the back and
// travel with it, while the slot's main node stays at its place in the pack.
void MoveSlot(A18LevelSlot& s, const hgeVector& back, const hgeVector& shadow) {
    Slide(s.back, "a18_level_back_cover", back);
    Slide(s.shadow, "a18_level_back_cover", shadow);
}

// Either node may be null, and then nothing is joined, so callers can pass the result of a
// creation call unchecked.
void Attach(const NodePtr& parent, const NodePtr& child) {
    if (parent && child) parent->AddChild(child, true);
}

ButtonPtr MakeButton(const char* name, void (*handler)(Gui::Button*)) {
    ButtonPtr button = CreateButton(name);
    BindClick(button, handler);
    return button;
}

void Draw(const NodePtr& node) {
    if (node) UpdateAndRenderNode(node);
}

// Fills each slot from its Lua table and the profile, then hangs it under PackMain. PackMain must
// exist by then, because Attach skips a null parent and the slots would never be drawn.
void BuildLevelSlots() {
    Lua::StackValue extra = ExtraTable();
    ReadPoint(extra, "level_back_pos_n", SlotBackN);
    ReadPoint(extra, "level_back_pos_c", SlotBackC);
    ReadPoint(extra, "level_back_pos_p", SlotBackP);
    ReadPoint(extra, "level_shadow_pos_n", SlotShadowN);
    ReadPoint(extra, "level_shadow_pos_c", SlotShadowC);
    ReadPoint(extra, "level_shadow_pos_p", SlotShadowP);
    for (int i = 0; i < kHeroSlotCount; ++i) {
        A18LevelSlot& s = Slots[i];
        s.hovered = false;
        s.pressed = false;
        // If the whole script table is absent, the non-table value is passed on, so the checks
        // below fall back to an empty level name, position (0, 0) and no wins needed.
        Lua::StackValue table = extra.IsTable() ? extra.GetField(SlotId(i)) : extra;
        const std::string mode = table.IsTable() ? table.GetField("mode").ToString() : std::string();
        if (mode == "normal") s.kind = 0;
        if (mode == "puzzle") s.kind = 1;
        s.level = table.IsTable() ? table.GetField("level").ToString() : std::string();
        hgeVector pos(0, 0);
        if (table.IsTable()) Lua::ReadVector(pos, table.GetField("pos_init"));
        s.pos_init[0] = pos.x;
        s.pos_init[1] = pos.y;
        // In the profile 0 means the lock has not been opened yet, 1 open to play, and 2 or more
        // done.
        const int state = CurrentProfile.extra_levels[i];
        s.done = state >= 2;

        s.main = Create("a18_level_main");
        s.back = Create("a18_level_back_main");
        s.back->SetPosition(SlotBackN.x, SlotBackN.y, true);
        s.shadow = Create(s.done ? "a18_level_shadow_done_main" : "a18_level_shadow_main");
        // The name is put together from kind and state: a finished puzzle slot gives
        // a18_level_back_puzzle_done, and its overlay adds _cover. A locked slot counts as open
        // here, since it is not done.
        const std::string face = std::string("a18_level_back_") + (s.kind == 1 ? "puzzle" : "normal") +
                                 (s.done ? "_done" : "_open");
        s.face = Create(face);
        s.cover = Create(face + "_cover");
        s.shadow->SetPosition(SlotShadowN.x, SlotShadowN.y, true);
        s.lock = Create("a18_level_lock");
        s.lock_dynamic = Create("a18_level_lock_dynamic");
        s.need_num = ReadInt(table, "need_num");
        // With need_num 3 the slot is locked at 2 wins and free at 3. The flag is worked out here
        // once, so wins count toward it at the next build of the screen.
        s.locked = CurrentProfile.extra_num < s.need_num;

        Attach(s.back, s.face);
        Attach(s.back, s.cover);
        Attach(s.back, s.lock);
        Attach(s.back, s.lock_dynamic);
        Attach(s.main, s.shadow);
        Attach(s.main, s.back);
        s.main->SetPosition(s.pos_init[0], s.pos_init[1], true);
        // A slot with enough wins but state 0 still shows its lock here. OpenLocks needs it
        // visible to play the opening once the panels are in.
        if (!s.locked && state > 0) {
            s.lock->SetVisible(false);
            s.lock_dynamic->SetVisible(false);
        } else {
            s.shadow->SetVisible(false);
        }
        // The cover waits in this effect until SlotInput starts a18_level_cover on it.
        s.cover->StartFX("noalpha");
        Attach(PackMain, s.main);
    }
}

// Creates everything anew from the script and the profile. The order matters: the coins text is
// read before it is formatted, PackMain is made before the slots, and the slots' locked flags are
// known before the hints are set.
void Build() {
    Pool.Reset(20);
    // Clears a smith's window left active by an earlier opening, which would otherwise take over
    // input and update.
    A18_ResetHeroWindow();
    Lua::StackValue extra = ExtraTable();
    CoinsChangeTime = ReadInt(extra, "coins_change_time");
    CoinsChangeNum = ReadInt(extra, "coins_change_num");
    CoinsTimerMs = 0;
    BuildActive = false;
    BuildFlashOn = false;
    CoinsText = ScreenText("a18_extra", "coins_text");
    SelectedSlot = 0;

    BackMain = Create("a18_back_main");
    ViewMain = Create("a18_view_main");
    BuildMain = Create("a18_build_main");
    FlashMain = Create("a18_build_flash_main");
    FlashTemplate = Create("a18_build_flash");
    FlashCopy = Create("a18_build_flash");
    BuildNoActive = Create("a18_but_build_noactive");
    PackMain = Create("a18_pack_main");

    BackButton = MakeButton("a18_back", A18_OnBack);
    HelpButton = MakeButton("a18_help", A18_OnHelp);
    BuildButton = MakeButton("a18_build", A18_OnBuild);
    ViewButton = MakeButton("a18_view", A18_OnView);
    Attach(BackMain, BackButton);
    Attach(BackMain, HelpButton);
    Attach(ViewMain, ViewButton);
    Attach(BuildMain, BuildButton);
    Attach(BuildMain, FlashMain);
    Attach(BuildMain, BuildNoActive);

    // Both counters get the same text at all times. Which one is visible tells whether the next
    // part can be paid for.
    CoinsYes = CreateTextNode("nt_a18_coins_yes");
    CoinsNo = CreateTextNode("nt_a18_coins_no");
    Attach(BuildMain, CoinsYes);
    Attach(BuildMain, CoinsNo);
    A18_UpdateCoinsText();

    ReadPoint(extra, "back_pos_hide", BackHide);
    ReadPoint(extra, "back_pos_show", BackShow);
    ReadPoint(extra, "view_pos_hide", ViewHide);
    ReadPoint(extra, "view_pos_show", ViewShow);
    ReadPoint(extra, "build_pos_hide", BuildHide);
    ReadPoint(extra, "build_pos_show", BuildShow);
    // The panels start at their hidden places because Slide begins from wherever the node stands.
    BackMain->SetPosition(BackHide.x, BackHide.y, true);
    ViewMain->SetPosition(ViewHide.x, ViewHide.y, true);
    BuildMain->SetPosition(BuildHide.x, BuildHide.y, true);
    PackMain->StartFX("noalpha");

    BuildLevelSlots();
    // Asking for an instant change makes one of the two branches run whatever BuildActive holds,
    // so the new nodes are brought into line with the coins.
    A18_UpdateBuildButton(true);
    Hints.LoadManager("a18_extra");
    // Repeated on purpose: the call made from within A18_UpdateBuildButton came before the hints
    // were loaded.
    A18_UpdateHoverHints();

    HelpShown = false;
    HelpClosing = false;
    TipWindow = Create("a18_tip_win_1");
    TipText = CreateTextNode("a18_tip_text");
    TipCon = CreateTextNode("a18_tip_con");
    Attach(TipWindow, TipText);
    Attach(TipWindow, TipCon);
    ButtonsShowing = false;
    ButtonsHiding = false;
}

// Follows one slot through hover, press and release. A locked slot only plays its lock effect when
// the pointer enters. The press tests whether the button is down, so a button already held when
// the pointer arrives also presses the slot.
void SlotInput(int i) {
    A18LevelSlot& s = Slots[i];
    const bool inside = IsMouseInShape("a18_extra", SlotShape(i), kNoPlacement, kNoPlacement);
    if (!inside) {
        // Leaving drops the press as well, and the early return keeps a release outside the shape
        // from starting the level.
        if (s.hovered) {
            s.hovered = false;
            s.pressed = false;
            if (!s.locked) {
                s.cover->StartFX("a18_level_uncover");
                MoveSlot(s, SlotBackN, SlotShadowN);
            }
        }
        return;
    }
    if (!s.locked) SetCursorName("cursor_hand");
    if (!s.hovered) {
        s.hovered = true;
        if (s.locked) {
            s.lock_dynamic->StartFX("a18_level_lock_dynamic");
        } else {
            PlaySound("menu_cover", -1000);
            s.cover->StartFX("a18_level_cover");
            MoveSlot(s, SlotBackC, SlotShadowC);
        }
    }
    if (!s.locked) {
        if (KeyClick.IsDown() && !s.pressed) {
            s.pressed = true;
            PlaySound("menu_up", -1000);
            MoveSlot(s, SlotBackP, SlotShadowP);
        } else if (!KeyClick.IsDown() && s.pressed) {
            s.pressed = false;
            MoveSlot(s, SlotBackN, SlotShadowN);
        }
    }
    const int state = CurrentProfile.extra_levels[i];
    // The choice depends on the profile state, not on the locked flag: 0 does nothing, 1 starts
    // the level at once, and a finished level opens the A11 window first. SelectedSlot must be set
    // before either, as A18_StartLevel reads it.
    if (KeyClick.WasReleased() && state != 0) {
        s.pressed = false;
        SelectedSlot = i;
        if (state == 1) {
            A18_StartLevel();
        } else {
            A11_Open(9, 0);
        }
    }
}

// Opens the slots that have enough wins but still hold state 0, and raises them to 1 so the
// opening is played once. The profile is changed in memory and not saved here.
void OpenLocks() {
    bool opened = false;
    const hgeVector pack = PackMain ? PackMain->GetPosition() : hgeVector(0, 0);
    for (int i = 0; i < kHeroSlotCount; ++i) {
        A18LevelSlot& s = Slots[i];
        if (CurrentProfile.extra_levels[i] != 0 || s.locked) continue;
        s.shadow->SetVisible(true);
        const hgeVector at = s.main->GetPosition();
        // The pool draws its nodes outside the pack, so the pack's position is added to the
        // slot's: a slot at x 100 in a pack at x 20 puts the effect at 120.
        Pool.AddByNameAt("a18_lock_destroy", "a18_lock_destroy", at.x + pack.x, at.y + pack.y);
        StartWindowFx(s.lock, "a18_lock_dis");
        StartWindowFx(s.lock_dynamic, "a18_lock_dis");
        CurrentProfile.extra_levels[i] = 1;
        opened = true;
    }
    // One sound, however many locks open together.
    if (opened) PlaySound("a18_level_lock_open", -1000);
}

// Moves the drawn coin total toward the earned one, at most one step a frame, and waits while a
// transition is running.
void StepCoins() {
    if (IsTransitionRunning() || CurrentProfile.castle_coins_draw >= CurrentProfile.castle_coins) return;
    CoinsTimerMs += GetFrameDeltaMs();
    if (CoinsTimerMs <= CoinsChangeTime) return;
    // The remainder is carried over to keep the pace even. With a step time of 50, a timer at 40
    // and a 16 ms frame give 56, so one step is taken and 6 stays.
    CoinsTimerMs -= CoinsChangeTime;
    AddSaturated(CurrentProfile.castle_coins_draw, CoinsChangeNum);
    // The last step may overshoot: 95 drawn plus 10 with 100 earned gives 105, which is brought
    // back to 100.
    if (CurrentProfile.castle_coins_draw > CurrentProfile.castle_coins) {
        CurrentProfile.castle_coins_draw = CurrentProfile.castle_coins;
    }
    A18_UpdateCoinsText();
    // The button is judged when the count has finished, so it does not light halfway even if the
    // price has been passed.
    if (CurrentProfile.castle_coins_draw >= CurrentProfile.castle_coins) A18_UpdateBuildButton(false);
}

}  // namespace

bool CastleComplete() { return CurrentProfile.castle_upgrade >= CastleUpgradeSlots(); }

// Origins 1 to 3 go straight to the panels. Origin 0 chooses between the castle view, the smith's
// first or start window, and the panels. The castle is opened before any of this, since the
// branches go on to show or hide it.
void A18_Open(int origin) {
    ScreenOn(Screen::kExtra);
    Origin = origin;
    A26_Open();
    LoadResourceGroup("18");
    Build();
    HeroModeCovered = false;
    HelpPending = false;
    PlayMusic("music_hero", -1000, -1000);
    if (origin >= 1 && origin <= 3) {
        A18_ShowButtons(true);
        CastleViewLocked = true;
        return;
    }
    if (origin != 0) return;
    // With nothing left to build, the castle stays in view with its own back button. The panels
    // keep their hidden places and input here is held off.
    if (CastleComplete()) {
        A26_ShowBackButton();
        HeroModeCovered = true;
    } else if (CurrentProfile.is_extra_first_time && CurrentProfile.extra_num == 0) {
        // Clearing the flag is what keeps this window from coming up at every opening.
        CurrentProfile.is_extra_first_time = false;
        A18_ShowHeroWindow("first");
    } else if (CurrentProfile.is_extra_start_time && CurrentProfile.extra_num != 0) {
        CurrentProfile.is_extra_start_time = false;
        A18_ShowHeroWindow("start");
        // The help cannot open yet, because the smith's window comes first. A18_Update opens it
        // after the panels have slid in.
        HelpPending = true;
    } else {
        A18_ShowButtons(true);
        CastleViewLocked = true;
        if (CurrentProfile.extra_num == 0) A11_Open(13, 0);
    }
}

void A18_Close() {
    // The pool's effects are dropped before the resource groups are unloaded.
    Pool.Clear();
    UnloadResourceGroup("18");
    UnloadResourceGroup("450");
    ScreenOff(Screen::kExtra);
    A26_Close();
}

// Starts the slide-in and returns at once. The pack gets an effect but no target, so it is not
// moved. The work that follows the slide is done in A18_Update when PanelCountdown runs out.
void A18_ShowButtons(bool fast) {
    Slide(BackMain, "a18_show_back", BackShow);
    Slide(ViewMain, "a18_show_view", ViewShow);
    Slide(BuildMain, "a18_show_build", BuildShow);
    if (PackMain) PackMain->StartFX("a18_show_pack");
    PanelCountdown.Start(kPanelMs);
    ButtonsShowing = true;
    A26_HideCastle(fast);
}

void A18_HideButtons() {
    Slide(BackMain, "a18_hide_back", BackHide);
    Slide(ViewMain, "a18_hide_view", ViewHide);
    Slide(BuildMain, "a18_hide_build", BuildHide);
    if (PackMain) PackMain->StartFX("a18_hide_pack");
    PanelCountdown.Start(kPanelMs);
    ButtonsHiding = true;
    A26_ShowCastle();
}

// Each check takes the whole frame for itself, in order of priority. That is why the Escape that
// closes the help or the smith's message does not also leave the screen.
void A18_Input() {
    if (HeroModeCovered) return;
    if (A18HeroWindowActive()) {
        A18_SkipHeroWindow();
        return;
    }
    if (ButtonsShowing || ButtonsHiding) return;
    if (HelpShown) {
        // Closing takes two steps: the release starts the leaving effect, and the window goes on
        // holding the input until the 200 ms have passed.
        if (!HelpClosing && (KeyGoOn.WasReleased() || KeyEscape.WasReleased())) {
            StartWindowFx(TipWindow, "a18_help_dis");
            HelpClosing = true;
            HelpCountdown.Start(kHelpCloseMs);
        } else if (HelpClosing && HelpCountdown.Update()) {
            HelpShown = false;
            HelpClosing = false;
        }
        return;
    }
    if (KeyEscape.WasReleased()) {
        StartTransition(Transition::kExtraToMainMenu);
        return;
    }
    Hints.Update();
    if (BackButton) BackButton->HandleMouse();
    if (HelpButton) HelpButton->HandleMouse();
    if (BuildButton && BuildActive) BuildButton->HandleMouse();
    if (ViewButton) ViewButton->HandleMouse();
    for (int i = 0; i < kHeroSlotCount; ++i) SlotInput(i);
}

// The smith's window stops all the other work here, and the help window stops the flash, the
// slides and the coins. They go on once it has closed.
void A18_Update() {
    if (A18HeroWindowActive()) {
        A18_StepHeroWindow();
        return;
    }
    if (HelpPending && !HeroModeCovered && !ButtonsShowing && !ButtonsHiding) {
        HelpPending = false;
        A18_ShowHelp();
        return;
    }
    if (HelpShown) return;
    if (BuildFlashOn && FlashCountdown.Update()) {
        FlashCountdown.Start(kFlashRepeatMs);
        if (FlashMain) FlashMain->RemoveAllChildren(true);
        FlashCopy = FlashTemplate ? FlashTemplate->CloneTree(true) : NodePtr();
        Attach(FlashMain, FlashCopy);
    }
    if (ButtonsShowing && PanelCountdown.Update()) {
        ButtonsShowing = false;
        // Runs before the slots can be clicked. An unlocked slot still at state 0 would answer the
        // pointer but ignore the release.
        OpenLocks();
        // The panels take clicks from now on.
        TellEvent(Event::kHeroMode, {"buttons_in"});
    }
    if (ButtonsHiding && PanelCountdown.Update()) ButtonsHiding = false;
    StepCoins();
}

// Later draws land on top, so the help window covers the panels, the hints and the pool effects.
void A18_Render() {
    A18_RenderHeroWindow();
    Draw(BackMain);
    Draw(ViewMain);
    Draw(PackMain);
    Draw(BuildMain);
    Hints.Render();
    Pool.Render();
    if (HelpShown) Draw(TipWindow);
}

void A18_StartLevel() {
    CastleLevelName = Slots[SelectedSlot].level;
    if (CastleLevelName.empty()) {
        // Hero mode was not built (a test, or data without the slot).
        Lua::StackValue extra = ExtraTable();
        Lua::StackValue table = extra.IsTable() ? extra.GetField(SlotId(SelectedSlot)) : extra;
        if (table.IsTable()) CastleLevelName = table.GetField("level").ToString();
    }
    // The level's name, flag and index are left in shared variables rather than passed along, so
    // they are set before the transition is asked for.
    CastleFlag = true;
    CastleLevelIndex = SelectedSlot;
    StartTransition(Transition::kExtraToLevel);
}

void A18_UpdateCoinsText() {
    if (CastleComplete()) {
        CoinsShown = ScreenText("a18_extra", "coins_text_maximum");
    } else {
        // castle_upgrade counts the parts already built, so with 2 built the price read is that of
        // number 3. Once the castle is complete, CoinsNeed keeps its last value.
        CoinsNeed = CoinsNeededFor(CurrentProfile.castle_upgrade + 1);
        CoinsShown = FormatText(CoinsText, {std::to_string(CurrentProfile.castle_coins_draw),
                                            std::to_string(CoinsNeed)});
    }
    if (CoinsYes) CoinsYes->SetText(CoinsShown);
    if (CoinsNo) CoinsNo->SetText(CoinsShown);
}

// Compares the drawn total, not the earned one: with a price of 100, 120 earned and 80 drawn, the
// button stays dark until the counter catches up. Without `instant` a branch runs only when the
// button changes state, so the effects and the event are not repeated.
void A18_UpdateBuildButton(bool instant) {
    const bool affordable =
        !CastleComplete() && CurrentProfile.castle_coins_draw >= CoinsNeededFor(CurrentProfile.castle_upgrade + 1);
    BuildFlashOn = false;
    if (affordable && (instant || !BuildActive)) {
        BuildActive = true;
        if (BuildNoActive) BuildNoActive->StartFX("noalpha");
        if (CoinsYes) CoinsYes->SetVisible(true);
        if (CoinsNo) CoinsNo->SetVisible(false);
        A18_UpdateHoverHints();
        FlashCountdown.Start(kFlashFirstMs);
        BuildFlashOn = true;
        TellEvent(Event::kHeroMode, {"build_lit"});
    } else if (!affordable && (instant || BuildActive)) {
        BuildActive = false;
        if (BuildNoActive) BuildNoActive->StartFX("nofx");
        if (CoinsYes) CoinsYes->SetVisible(false);
        if (CoinsNo) CoinsNo->SetVisible(true);
        A18_UpdateHoverHints();
    }
}

// Exactly one of the two build hints is on, following BuildActive. Free slots lose their hint,
// while locked ones keep what was loaded. A complete castle turns all of these off, along with the
// coins hint.
void A18_UpdateHoverHints() {
    if (CastleComplete()) {
        Hints.Enable("a18_extra", "button_build_yes", false);
        Hints.Enable("a18_extra", "button_build_no", false);
        Hints.Enable("a18_extra", "coins", false);
        for (int i = 0; i < kHeroSlotCount; ++i) Hints.Enable("a18_extra", SlotShape(i), false);
        return;
    }
    Hints.Enable("a18_extra", "button_build_yes", BuildActive);
    Hints.Enable("a18_extra", "button_build_no", !BuildActive);
    for (int i = 0; i < kHeroSlotCount; ++i) {
        if (!Slots[i].locked) Hints.Enable("a18_extra", SlotShape(i), false);
    }
}

void A18_ShowHelp() {
    // Input no longer reaches Hints.Update while the help is up, so a hint still showing is taken
    // down now.
    Hints.HideAll();
    HelpShown = true;
    HelpClosing = false;
    if (TipWindow) TipWindow->StartFX("a18_help_app");
}

void A18_OnBack(Gui::Button*) { StartTransition(Transition::kExtraToMainMenu); }
void A18_OnHelp(Gui::Button*) { A18_ShowHelp(); }
void A18_OnBuild(Gui::Button*) { A18_ShowHeroWindow("upgrade"); }

void A18_OnView(Gui::Button*) {
    Hints.HideAll();
    A18_HideButtons();
    // Input stops at once, while A18_Update keeps running and finishes the slide-out.
    HeroModeCovered = true;
    A26_ShowBackButton();
    CastleViewLocked = false;
}

KeyedNodePool& A18Pool() { return Pool; }
CoverNodeSet& A18Hints() { return Hints; }
// `slot` must lie between 0 and kHeroSlotCount - 1.
const A18LevelSlot& A18Slot(int slot) { return Slots[slot]; }
int A18Origin() { return Origin; }
int A18SelectedSlot() { return SelectedSlot; }
bool A18ButtonsShowing() { return ButtonsShowing; }
bool A18ButtonsHiding() { return ButtonsHiding; }
bool A18BuildActive() { return BuildActive; }
bool A18BuildFlashOn() { return BuildFlashOn; }
bool A18HelpShown() { return HelpShown; }
bool A18HelpPending() { return HelpPending; }
int A18CoinsNeed() { return CoinsNeed; }
const std::string& A18CoinsShown() { return CoinsShown; }

}  // namespace game
