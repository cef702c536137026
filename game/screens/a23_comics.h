// Screen::kComics: the comic player. A comic is a list of timed steps read
// from `a23_comics` of the game script; each step may change the hero picture,
// one of twenty picture slots, the frame or the caption, start a voice, a
// music or a sound, slide the close button in or out, show or hide the skip
// hint, or end the comic. While the hint shows, a click runs the next step at
// once; the close button (or Escape while it shows) jumps to the comic's final
// scenes, or ends the comic when it has none. The end starts the transition to
// the map ("intro") or to the main menu ("final"); that transition closes the
// screen.
#pragma once

#include <string>

#include "engine/tern_input.h"

namespace game {

const int kComicMaxSteps = 100;
const int kComicSlots = 20;

// One comic as read at opening; the arrays hold one entry per step.
struct ComicScriptRecord {
    std::string back_name, int_name;
    bool has_final_scenes = false;
    int final_scenes_step = 0;  // 0-based
    int skip_blocked_time = 0;
    int step_time[kComicMaxSteps] = {};  // ms since the comic started
    bool pers_on[kComicMaxSteps] = {};
    std::string pers_node[kComicMaxSteps];
    bool pers_appear[kComicMaxSteps] = {};
    bool reel_on[kComicMaxSteps] = {};
    std::string reel_node[kComicMaxSteps];
    int reel_mode[kComicMaxSteps] = {};
    int reel_slot[kComicMaxSteps] = {};
    bool frame_on[kComicMaxSteps] = {};
    std::string frame_node[kComicMaxSteps];
    bool text_on[kComicMaxSteps] = {};
    std::string text_node[kComicMaxSteps];
    bool voice_on[kComicMaxSteps] = {};
    std::string voice[kComicMaxSteps];
    bool music_on[kComicMaxSteps] = {};
    std::string music[kComicMaxSteps];
    bool sound_on[kComicMaxSteps] = {};
    std::string sound[kComicMaxSteps];
    bool close_on[kComicMaxSteps] = {};
    bool close_show[kComicMaxSteps] = {};
    bool skip_on[kComicMaxSteps] = {};
    bool skip_show[kComicMaxSteps] = {};
    bool end_on[kComicMaxSteps] = {};
};

extern ComicScriptRecord ComicScript;
// The comic's skip key: the left mouse button, added at the first opening.
extern tern_engine::KeySet ComicSkipKeys;

// `comic`: "intro" or "final". By the transition step only.
void A23_Open(const std::string& comic);
void A23_Close();
void A23_Input();
void A23_Update();
void A23_Render();

// For tests: the comic's clock and flags, and the names of the nodes shown.
int A23StepIndex();
int A23StepCount();
int A23ElapsedMs();
bool A23Finished();
bool A23SkipBlocked();
bool A23SkipHintShown();
bool A23CloseShown();
const std::string& A23ComicName();
const std::string& A23Voice();
// The caption node showing now (0 or 1).
int A23TextShown();
// The name of the hero, frame, slot or caption node last put in place ("empty" at the start).
const std::string& A23HeroName();
const std::string& A23FrameName();
const std::string& A23SlotName(int slot);
bool A23SlotVisible(int slot);
const std::string& A23TextName(int caption);

}  // namespace game
