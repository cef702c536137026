/*
 * Turns each gesture into small queued steps, of which Step plays one per call, so gestures given
 * together follow one another in order. An empty step lets a frame pass with nothing changed.
 */
#include "tests/campaign/fake_hands.h"

#include "platform/hge.h"

namespace campaign {

void FakeHands::Step() {
    if (steps_.empty()) return;
    std::function<void()> step = std::move(steps_.front());
    steps_.pop_front();
    step();
}

void FakeHands::Point(float x, float y) {
    Then([this, x, y] { fake_->SetMousePos(x, y); });
}

// The pointer rests a frame before the press, as a hand's does: hover
// effects and hit tests see it there first.
void FakeHands::Click(float x, float y) {
    Point(x, y);
    Wait(1);
    Then([this] { fake_->SetKeyDown(HGEK_LBUTTON, true); });
    Wait(1);
    Then([this] { fake_->SetKeyDown(HGEK_LBUTTON, false); });
}

void FakeHands::Key(int key) {
    Then([this, key] { fake_->SetKeyDown(key, true); });
    Wait(1);
    Then([this, key] { fake_->SetKeyDown(key, false); });
}

// Five steps: the arrow goes down and up while Shift and the key are both held.
void FakeHands::Chord(int key, int arrow) {
    Then([this, key] {
        fake_->SetKeyDown(HGEK_SHIFT, true);
        fake_->SetKeyDown(key, true);
    });
    Then([this, arrow] { fake_->SetKeyDown(arrow, true); });
    Wait(1);
    Then([this, arrow] { fake_->SetKeyDown(arrow, false); });
    Then([this, key] {
        fake_->SetKeyDown(key, false);
        fake_->SetKeyDown(HGEK_SHIFT, false);
    });
}

void FakeHands::Type(const std::string& text) {
    for (char c : text) {
        // Both cases of a letter share a key code: 'c' and 'C' give HGEK_A + 2, and the character
        // passed beside it keeps the case.
        const int key = c >= 'a' && c <= 'z' ? HGEK_A + (c - 'a') : c >= 'A' && c <= 'Z' ? HGEK_A + (c - 'A') : c;
        Then([this, key, c] { fake_->TypeKey(key, static_cast<unsigned char>(c)); });
        Wait(2);
    }
}

void FakeHands::Wait(int frames) {
    for (int i = 0; i < frames; ++i) Then([] {});
}

}  // namespace campaign
