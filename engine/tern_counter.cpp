/*
 * Steps a frame number through a range described by a Lua table and shows the matching sprite
 * frame. Counter::Load reads the descriptor and draws a duration for each frame; Update adds the
 * frame time to a clock and calls Step whenever the current duration has passed. Step handles
 * subcycles first, then the ends of the range, then the stop frame. CounterNode owns a counter,
 * updates it once per node update and can cross-fade between the previous and the current frame
 * when drawing.
 */
#include "engine/tern_counter.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "engine/tern_core.h"
#include "engine/tern_log.h"
#include "engine/tern_lua.h"
#include "engine/tern_random.h"

namespace tern_engine {

namespace {
const char* const kSource = "tern_counter";
const int kListEnd = 1000;  // a frame number from here on ends the per-frame list
}  // namespace

// ---- Counter -------------------------------------------------------------------

void Counter::Load(const std::string& name) {
    Lua::StackValue table = Lua::GetEngineState()->GetGlobal("COUNTER");
    // Returns before any member is touched, so a counter loaded earlier goes on as it was.
    if (!table.IsTable() || !table[name].IsTable()) {
        LogFormat(LOG_ERROR, kSource, __LINE__, boost::format("counter descriptor [%1%] not found") % name);
        return;
    }
    Lua::StackValue d = table[name];
    mode_ = d[1].ToInt();
    direction_ = d[2].ToInt();
    first_ = d[3].ToInt();
    last_ = d[4].ToInt();
    start_ = d[5].ToInt();
    stop_frame_ = d[6].ToInt();
    stop_count_ = d[7].ToInt();
    step_ = d[8].ToInt();

    const bool random = d[9].ToBool();
    default_min_ = d[10].ToInt();
    // From here the position moves with the data: a random descriptor has a maximum after the
    // minimum, and three numbers per group instead of two. Without random, the tail 100, 3, 250,
    // 1000, 50 means 100 ms for each frame, 250 ms for frame 3, end of list, and 50 percent.
    int p = 11;
    if (random) {
        default_max_ = d[11].ToInt();
        p = 12;
    } else {
        default_max_ = default_min_;
    }
    std::fill(min_durations_, min_durations_ + kMaxFrames, default_min_);
    std::fill(max_durations_, max_durations_ + kMaxFrames, default_max_);

    for (int group = 0; group < kMaxFrames; ++group) {
        // A list may also just stop; the percentage is then 100.
        if (!d[p].IsNumber()) break;
        const int k = d[p].ToInt();
        if (k >= kListEnd) {
            ++p;
            break;
        }
        const int lo = d[p + 1].ToInt();
        const int hi = random ? d[p + 2].ToInt() : lo;
        p += random ? 3 : 2;
        // The group is read whatever its frame; only frames the arrays hold count.
        if (k < 0 || k >= kMaxFrames) continue;
        min_durations_[k] = lo;
        max_durations_[k] = hi;
    }
    percentage_ = d[p].IsNumber() ? d[p].ToInt() : 100;

    current_ = previous_ = start_;
    loaded_ = true;
    elapsed_ = 0;
    stop_hits_ = 0;
    cycles_ = 0;
    active_subcycle_ = -1;
    finished_ = false;

    subcycle_count_ = 0;
    Lua::StackValue subcycles = d["subcycles"];
    const int n = subcycles.IsTable() ? std::min(subcycles.Length(), kMaxSubcycles) : 0;
    for (int i = 0; i < n; ++i) {
        Lua::StackValue entry = subcycles[i + 1];
        CounterSubcycle& s = subcycles_[i];
        s.frame1 = entry["frame1"].ToInt();
        s.frame2 = entry["frame2"].ToInt();
        s.repeat_min = entry["repeat_min"].ToInt();
        s.repeat_max = entry["repeat_max"].ToInt();
        // Bounds are put in order before clamping: 9 and 2 in a range of 0 to 5 become 2 and 9,
        // then 2 and 5. CheckSubcycles can then meet the edge inside the range.
        if (s.frame2 < s.frame1) std::swap(s.frame1, s.frame2);
        if (s.repeat_max < s.repeat_min) std::swap(s.repeat_min, s.repeat_max);
        s.frame1 = std::max(s.frame1, first_);
        s.frame2 = std::min(s.frame2, last_);
    }
    subcycle_count_ = n;

    DrawDurations();
}

// Runs at load and at each cycle end, so random times differ from one pass to the next.
void Counter::DrawDurations() {
    for (int k = 0; k < kMaxFrames; ++k) {
        const int lo = min_durations_[k], hi = max_durations_[k];
        // The upper bound itself plus one can come out, as the data expects.
        int d = lo < hi ? RandomInt(lo, hi < INT_MAX ? hi + 1 : hi) : lo;
        // Only backward passes are scaled: 50 percent turns 250 ms into 125. The product is taken
        // in long long, so it cannot overflow an int.
        if (direction_ == kBackward && percentage_ != 100) {
            d = static_cast<int>(static_cast<long long>(percentage_) * d / 100);
        }
        // A frame of no time would keep the clock from ever catching up.
        durations_[k] = std::max(d, 1);
    }
}

// A subcycle starts when the counter reaches its far edge in the current direction. The first
// match in table order decides: if its draw gives no repeats, later entries with the same edge are
// not tried.
void Counter::CheckSubcycles() {
    if (active_subcycle_ >= 0) return;
    for (int i = 0; i < subcycle_count_; ++i) {
        const CounterSubcycle& s = subcycles_[i];
        const int edge = direction_ == kForward ? s.frame2 : s.frame1;
        if (edge != current_) continue;
        active_subcycle_ = i;
        repeats_left_ = RandomInt(s.repeat_min, s.repeat_max);
        if (repeats_left_ <= 0) active_subcycle_ = -1;
        return;
    }
}

bool Counter::Step() {
    current_ += direction_ == kForward ? 1 : -1;

    if (active_subcycle_ >= 0) {
        const CounterSubcycle& s = subcycles_[active_subcycle_];
        const bool past_edge = direction_ == kForward ? current_ > s.frame2 : current_ < s.frame1;
        if (past_edge) {
            --repeats_left_;
            // Frames 2 to 5 with 2 repeats, going forward: stepping to 6 leaves 1 and jumps to 2,
            // the next time leaves 0 and jumps again, the third time gives -1 and the counter goes
            // on to 6.
            if (repeats_left_ >= 0) current_ = direction_ == kForward ? s.frame1 : s.frame2;
        }
        if (repeats_left_ < 0) active_subcycle_ = -1;
    }
    CheckSubcycles();

    bool cycle_end = false;
    if (direction_ == kForward && current_ > last_) {
        cycle_end = true;
        if (mode_ == kLoop) {
            current_ = first_;
        } else if (mode_ == kBackAndForth) {
            direction_ = kBackward;
            // Starts one frame inside the range, so the end frame is not shown twice: 4, 5, 4.
            current_ = last_ - 1;
        }
    } else if (direction_ == kBackward && current_ < first_) {
        cycle_end = true;
        if (mode_ == kLoop) {
            current_ = last_;
        } else if (mode_ == kBackAndForth) {
            direction_ = kForward;
            current_ = first_ + 1;
        }
    }
    if (cycle_end) {
        ++cycles_;
        // Must follow the change of direction, since the percentage depends on it.
        DrawDurations();
    }
    // Repeated because a wrap or a turn may have put the counter on a subcycle's edge.
    CheckSubcycles();

    if (stop_frame_ != kNoStopFrame && current_ == stop_frame_) {
        ++stop_hits_;
        // A stop count of 0 ends at the first arrival, 2 at the third. The start frame does not
        // count until it is reached by a step.
        if (stop_hits_ > stop_count_) {
            finished_ = true;
            return false;
        }
    }
    return true;
}

void Counter::Update() {
    if (!loaded_ || finished_) return;
    elapsed_ += GetFrameDeltaMs();
    // Durations are at least 1 ms, so this ends within elapsed rounds.
    while (elapsed_ > Duration(current_)) {
        previous_ = current_;
        elapsed_ -= Duration(current_);
        for (int i = 0; i < step_; ++i) {
            if (!Step()) return;
        }
    }
}

// ---- CounterNode ---------------------------------------------------------------

NodePtr CounterNode::Clone() const { return NodePtr(new CounterNode(*this)); }

void CounterNode::LoadProperties(const Lua::StackValue& d) {
    ImageNode::LoadProperties(d);
    const std::string counter = d["counter"].ToString();
    alfa_window_ = static_cast<float>(d["alfa_window"].ToFloat());
    // If the descriptor is missing, the counter stays unloaded and Update does nothing.
    counter_.Load(counter);
}

void CounterNode::OnUpdate() {
    counter_.Update();
    sprite_.SetFrame(counter_.GetFrame());
}

void CounterNode::OnRender() {
    const hgeVector at = DrawPosition();
    const float duration = counter_.GetCurrentDuration();
    const float elapsed = counter_.GetElapsed();
    // The window is a share of the frame's duration: 0.5 of 200 ms fades over 100 ms. At 25 ms the
    // new frame has half its alpha over the full old one; at 75 ms the old one has half under the
    // full new one.
    if (alfa_window_ > 0 && duration > 0 && elapsed / duration < alfa_window_) {
        // The new frame fades in over the window's first half, then the old
        // one fades out over its second half.
        const float l = elapsed / (duration * alfa_window_);
        ColorRGBA old_color = world_.color, new_color = world_.color;
        if (l < 0.5f) {
            new_color.a *= 2 * l;
        } else {
            old_color.a *= 2 * (1 - l);
        }
        sprite_.SetFrame(counter_.GetPreviousFrame());
        DrawSprite(ColorToARGB(old_color), at);
        // Set last, so the sprite is left on the current frame.
        sprite_.SetFrame(counter_.GetFrame());
        DrawSprite(ColorToARGB(new_color), at);
        return;
    }
    sprite_.SetFrame(counter_.GetFrame());
    DrawSprite(ColorToARGB(world_.color), at);
}

}  // namespace tern_engine
