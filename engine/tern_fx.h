// An effect that animates one scene node, or any point a game module likes:
// nine value tracks (velocity, angle, scales, colour, pause factor), an
// optional motion between a start and an end point, a lifetime and a number
// of restarts. Built from a named descriptor of the Lua table FX; the owner
// calls Update once a frame and reads the getters.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/tern_color.h"
#include "engine/tern_fx_descriptor.h"
#include "engine/tern_fx_motion.h"
#include "engine/tern_fx_track.h"
#include "engine/tern_lua.h"
#include "engine/tern_math.h"

namespace tern_engine {

class FX {
public:
    // The channels, in the order of their Lua keys.
    enum Channel {
        kVelocity, kAngle, kHScale, kVScale, kAlpha, kRed, kGreen, kBlue, kPause,
        kChannelCount
    };
    static const char* const kChannelKeys[kChannelCount];

    // A coordinate of exactly this value given to SetCoords (and the
    // operations built on it) takes the descriptor's coordinate instead.
    static constexpr float kDescriptorCoord = -1000.0f;

    // Stop flags: finish at the lifetime, finish when the motion stops.
    enum StopFlag { kStopAtLifetime = 1, kStopWithMotion = 2 };

    // Stopped, without motion or tracks, everything 0.
    FX();
    // Loads the named descriptor, places and starts it (see Load).
    FX(const std::string& name, float sx, float sy, float ex, float ey);
    // Deep: the motion is cloned, tracks keep their drawn values.
    FX(const FX& other);
    FX& operator=(const FX& other);
    virtual ~FX();

    // The FX as a descriptor text, for LoadFromLuaText. Current points,
    // clocks and random draws are not part of it.
    virtual std::string SaveToLua() const;
    // Runs `text` as Lua in the engine's interpreter and loads the table it
    // gives. Meant only for text this engine wrote with SaveToLua: anything
    // passed here is executed, so never hand it text from players, from
    // files users can edit, or from the network. Text Lua cannot run is
    // logged and leaves the FX as it was; the current points are kept.
    virtual void LoadFromLuaText(const std::string& text);

    // Loads FX[name] (logs an Error and keeps the old settings when it is
    // missing), then SetCoords and Start.
    void Load(const std::string& name, float sx, float sy, float ex, float ey);
    // Reads a descriptor table into this FX and starts it. Lua::Error when
    // it has no pos table.
    void LoadDescriptor(const Lua::StackValue& descriptor);
    // A new FX as loading this one's descriptor again at these points would
    // make it, with new draws. Empty unless this FX was made by exactly one
    // load of a descriptor.
    std::shared_ptr<FX> LoadAgain(float sx, float sy, float ex, float ey) const;
    bool CanLoadAgain() const { return descriptor_ && loads_ == 1; }

    void SetCoords(float sx, float sy, float ex, float ey);
    // From the beginning with the same random draws.
    void Start();
    // From the beginning with new random draws.
    void Rewind();
    void Restart(float sx, float sy, float ex, float ey);
    void RestartAt(float x, float y);  // the end point from the descriptor
    // New points; then mode 1 rewinds, mode 2 starts, other modes only move the points.
    void Launch(float sx, float sy, float ex, float ey, int mode);
    // Finished for good: no restart follows.
    void Stop();

    // Advances by dt seconds; -1 means the frame time.
    void Update(float dt = -1);
    bool IsFinished() const;

    float GetX() const;
    float GetY() const;
    hgeVector GetPosition() const { return hgeVector(GetX(), GetY()); }
    float GetDirection() const;
    // The channel's value now; 0 when its track is absent.
    float GetTrackValue(int channel) const;
    float GetVelocity() const;
    float GetAngle() const;  // radians
    float GetHScale() const;
    float GetVScale() const;  // the hscale value when only that track is given
    float GetAlpha() const;   // 0..255
    ColorRGBA GetColor() const;

    // Scales time by `factor` for the first `time_ms` milliseconds after the
    // last start (by the pause clock, which the factor does not slow), then
    // runs at normal speed.
    void SetPause(float time_ms, float factor);

    // For editors and tests: what the FX holds.
    const FXMotion* GetMotion() const { return motion_.get(); }
    const std::map<std::string, FXTrack>& GetAdditionalModules() const { return additional_modules_; }

private:
    // What the node-facing getters give, evaluated once after each change.
    struct Values {
        float angle = 0, hscale = 1, vscale = 1;
        ColorRGBA color;
    };

    float Progress() const { return motion_ ? motion_->GetProgress() : 0; }
    bool Has(Channel channel) const { return (present_channels_ >> channel & 1u) != 0; }
    float ValueOr(Channel channel, float absent) const;
    void StartMotion();
    void Apply(const std::shared_ptr<const FXDescriptor>& descriptor);
    // Notes which tracks are present, after any change to them.
    void NoteChannels();
    const Values& Evaluated() const;

    // What every frame reads comes first, in as few cache lines as can be:
    // a scene holds thousands of effects.
    uint16_t present_channels_ = 0;  // bit c: tracks_[c] is present
    bool stopped_ = true;
    mutable bool values_fresh_ = false;
    int stop_flags_ = 0;
    float elapsed_ = 0;      // seconds of effect time (after the pause factor)
    float pause_clock_ = 0;  // seconds of unscaled time since the last start
    float lifetime_ = 0;     // seconds
    int restarts_left_ = 0;
    mutable Values values_;
    std::shared_ptr<FXMotion> motion_;
    FXTrack tracks_[kChannelCount];

    int restarts_ = 0;  // negative: for ever
    float descriptor_points_[4] = {0, 0, 0, 0};  // sx, sy, ex, ey as the descriptor gives them
    float points_[4] = {0, 0, 0, 0};             // as SetCoords chose them
    // Kept, copied and saved for the animation modules; never evaluated here.
    std::map<std::string, FXTrack> additional_modules_;
    // Set by the first load only; the loads after it clear it.
    std::shared_ptr<const FXDescriptor> descriptor_;
    int loads_ = 0;
};

}  // namespace tern_engine
