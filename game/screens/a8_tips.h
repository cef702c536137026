// The context tip window over a running level or the hidden-object
// game. It is built from the tip's entry in a8_tips: a frame with a mentor,
// the tip's content, an optional looping decoration and up to ten arrows
// that point at the board, the interface or a fixed place. While it is up
// the level timer stands; when it has closed, the tip is marked seen in the
// profile unless the tip asks to be shown always. The window leaves the
// modal state alone and is drawn after every other screen but one.
#pragma once

#include <string>

#include "game/interface/tip_queue.h"

namespace game {

void A8_Open(Tip tip, bool has_point, float x, float y);
void A8_Show(Tip tip);
void A8_ShowAt(Tip tip, float x, float y);
bool A8_IsOpen();
bool A8_IsShowing(Tip tip);
void A8_Input();
void A8_Update();
void A8_Render();
void A8_CloseAnimation();
void A8_UnloadResources();

// The region 1 to 8 of a point for the one-arrow placement: thirds of the
// screen, the middle column in halves, and four boxes about the centre.
int A8_ArrowRegion(float x, float y);

// What the window holds now, for the level's checks and for tests.
struct A8State {
    Tip tip = Tip::kNone;
    std::string name;
    bool is_show_always = false;
    int close_mode = 0;
    int arrow_mode = 0;
    int arrow_count = 0;
    std::string arrow_names[10];
    float arrow_x[10] = {}, arrow_y[10] = {};
    float win_x = 0, win_y = 0;
    bool has_button = false;
    bool has_decoration_fx = false;
    bool appearing = false, closing = false, armed = false;
    int shown_ms = 0;
    int decoration_loops = 0;
};
const A8State& A8_State();

}  // namespace game
