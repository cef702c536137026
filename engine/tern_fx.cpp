/*
 * Runs an effect: a motion that gives the position, and tracks that give velocity, angle, scales,
 * colour and pause over time. Loading copies a descriptor's tracks and clones its motion,
 * SetCoords chooses the end points, and Start hands them to the motion, so coordinates have to be
 * set before starting. Update then advances the clocks and the motion and handles restarts.
 * Getters evaluate tracks at the elapsed time; angle, scales and colour are cached until
 * values_fresh_ is cleared.
 */
#include "engine/tern_fx.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/tern_core.h"
#include "engine/tern_log.h"
#include "engine/tern_lua_writers.h"

namespace tern_engine {

// SaveToLua writes tracks_[i] under the key at index i, so the order must follow the Channel
// values.
const char* const FX::kChannelKeys[FX::kChannelCount] = {
    "velocity", "angle", "hscale", "vscale", "color_a", "color_r", "color_g", "color_b", "pause",
};

namespace {
const float kDegToRad = 0.017453292f;

// Toward zero, saturating instead of overflowing; NaN gives 0.
int TruncToInt(float v) {
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(v)) return 0;
    // As a float this constant rounds to 2147483648, the first value an int cannot hold, hence >=
    // and not >.
    if (v >= 2147483647.0f) return std::numeric_limits<int>::max();
    if (v <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

// A channel value as a colour byte. Values past either end are held there:
// packed unclamped they would carry into the neighbouring channel, so an
// alpha overshooting 255 would turn the node invisible.
uint32_t ColorByte(float v) {
    const int i = TruncToInt(v);
    return static_cast<uint32_t>(i < 0 ? 0 : i > 255 ? 255 : i);
}

// The text without trailing blanks and one trailing semicolon, so it can
// stand as the right-hand side of an assignment.
std::string AsExpression(const std::string& text) {
    size_t end = text.find_last_not_of(" \t\r\n");
    if (end == std::string::npos) return std::string();
    // For a lone semicolon end wraps round to npos, and end + 1 below to 0, which gives an empty
    // string.
    if (text[end] == ';') --end;
    return text.substr(0, end + 1);
}

// Clears the scratch slot FX[0] when it goes, whatever happened meanwhile.
struct ScratchSlot {
    ~ScratchSlot() { Lua::GetEngineState()->DoString("FX[0] = nil"); }
};
}  // namespace

FX::FX() = default;

FX::FX(const std::string& name, float sx, float sy, float ex, float ey) { Load(name, sx, sy, ex, ey); }

FX::FX(const FX& other) { *this = other; }

FX& FX::operator=(const FX& other) {
    if (this == &other) return *this;
    // Cloned, because a motion carries running state that two effects must not advance together.
    motion_ = other.motion_ ? other.motion_->Clone() : nullptr;
    for (int i = 0; i < kChannelCount; ++i) tracks_[i] = other.tracks_[i];
    present_channels_ = other.present_channels_;
    additional_modules_ = other.additional_modules_;
    for (int i = 0; i < 4; ++i) {
        descriptor_points_[i] = other.descriptor_points_[i];
        points_[i] = other.points_[i];
    }
    elapsed_ = other.elapsed_;
    pause_clock_ = other.pause_clock_;
    lifetime_ = other.lifetime_;
    restarts_ = other.restarts_;
    restarts_left_ = other.restarts_left_;
    stop_flags_ = other.stop_flags_;
    stopped_ = other.stopped_;
    descriptor_ = other.descriptor_;
    loads_ = other.loads_;
    // The cached values are not copied, so the next getter works them out again.
    values_fresh_ = false;
    return *this;
}

FX::~FX() = default;

// ---- loading -----------------------------------------------------------------

void FX::Load(const std::string& name, float sx, float sy, float ex, float ey) {
    const std::shared_ptr<const FXDescriptor> descriptor = FindFXDescriptor(name);
    if (descriptor) {
        Apply(descriptor);
    } else {
        // An unknown name is not fatal: the effect keeps what it had and is still placed and
        // started below.
        LogFormat(LOG_ERROR, "tern_fx", __LINE__, boost::format("fx descriptor [%1%] not found") % name);
    }
    // Must follow Apply, which sets the descriptor points that kDescriptorCoord stands for. Apply
    // has already started the motion with the old points, hence the second Start.
    SetCoords(sx, sy, ex, ey);
    Start();
}

// Starts the effect with the points it already holds; the descriptor's own points come into use
// only through a later SetCoords.
void FX::LoadDescriptor(const Lua::StackValue& d) { Apply(ReadFXDescriptor(d)); }

void FX::Apply(const std::shared_ptr<const FXDescriptor>& descriptor) {
    const FXDescriptor& d = *descriptor;
    // Kept for the first load only. A later load can leave motion and modules from an earlier one
    // in place, and a single descriptor could not reproduce that mixture in LoadAgain.
    descriptor_ = loads_++ == 0 ? descriptor : nullptr;
    values_fresh_ = false;
    stop_flags_ = d.stop_flags;
    restarts_ = d.restarts;
    lifetime_ = d.lifetime;
    for (int i = 0; i < 4; ++i) descriptor_points_[i] = d.points[i];

    // Without a motion table the FX keeps the motion it has.
    if (d.has_motion) {
        // A motion entry that yielded no motion removes the present one, unlike a descriptor
        // without the entry.
        motion_ = d.motion ? d.motion->Clone() : nullptr;
        if (motion_) motion_->RedrawLoaded();
        StartMotion();
    }

    for (int i = 0; i < kChannelCount; ++i) {
        if (d.tracks[i].IsPresent()) {
            tracks_[i] = d.tracks[i];
            tracks_[i].Reset();
        } else {
            tracks_[i].SetPresent(false);
        }
    }
    NoteChannels();

    // Entries are added or reloaded by name, never removed.
    for (const auto& entry : d.modules) {
        FXTrack& track = additional_modules_[entry.first];
        if (entry.second.IsPresent()) {
            track = entry.second;
            track.Reset();
        } else {
            track.SetPresent(false);
        }
    }

    Start();
}

// Rebuilds the mask with bit i for channel i: channels 0 and 2 present give 1 + 4 = 5. It has to
// run after any change of a track's presence, or mask and tracks disagree.
void FX::NoteChannels() {
    present_channels_ = 0;
    for (int i = 0; i < kChannelCount; ++i) {
        if (tracks_[i].IsPresent()) present_channels_ |= static_cast<uint16_t>(1u << i);
    }
}

// Builds from the descriptor rather than copying this effect, so its clocks and any SetPause are
// not taken over.
std::shared_ptr<FX> FX::LoadAgain(float sx, float sy, float ex, float ey) const {
    if (!CanLoadAgain()) return nullptr;
    auto fx = std::make_shared<FX>();
    fx->Apply(descriptor_);
    fx->SetCoords(sx, sy, ex, ey);
    fx->Start();
    return fx;
}

void FX::LoadFromLuaText(const std::string& text) {
    Lua::State* lua = Lua::GetEngineState();
    ScratchSlot scratch;
    // Text that fails to run leaves the effect as it was.
    if (lua->DoString("FX[0] = " + AsExpression(text) + ";") != 0) return;
    const Lua::StackValue descriptor = lua->GetGlobal("FX").GetIndex(0);
    if (!descriptor.IsTable()) {
        Log(LOG_ERROR, "tern_fx", __LINE__, "fx text is not a table");
        return;
    }
    LoadDescriptor(descriptor);
}

std::string FX::SaveToLua() const {
    std::string out = "{ \n";
    out += FormatLuaInt("stopflags", stop_flags_) + "\n";
    out += FormatLuaInt("restarts", restarts_) + "\n";
    // The text holds the lifetime times 1000: 1.5 is saved as 1500.
    out += FormatLuaNumber("lifetime", lifetime_ * 1000) + "\n";
    // Saves the descriptor's points, not the current ones, and as whole numbers: 12.7 becomes 12.
    out += (boost::format("pos = { %d, %d, %d, %d };") % TruncToInt(descriptor_points_[0]) %
            TruncToInt(descriptor_points_[1]) % TruncToInt(descriptor_points_[2]) %
            TruncToInt(descriptor_points_[3]))
               .str() +
           "\n";
    if (motion_) out += "motion =  " + motion_->SaveToLua() + "\n";
    for (int i = 0; i < kChannelCount; ++i) {
        if (tracks_[i].IsPresent()) out += std::string(kChannelKeys[i]) + " = " + tracks_[i].SaveToLua() + "\n";
    }
    if (!additional_modules_.empty()) {
        out += "additional_modules = {\n";
        for (const auto& entry : additional_modules_) {
            out += "{" + FormatLuaString("name", entry.first) + "func = " + entry.second.SaveToLua() + "};\n";
        }
        out += "};";
    }
    return out + " };";
}

// ---- running -----------------------------------------------------------------

void FX::SetCoords(float sx, float sy, float ex, float ey) {
    values_fresh_ = false;
    const float given[4] = {sx, sy, ex, ey};
    // Each coordinate falls back by itself, which lets RestartAt move the start and keep the
    // descriptor's end.
    for (int i = 0; i < 4; ++i) points_[i] = given[i] == kDescriptorCoord ? descriptor_points_[i] : given[i];
}

void FX::StartMotion() {
    if (motion_) motion_->Start(points_[0], points_[1], points_[2], points_[3]);
}

// Restores the full restart count and clears a stop, but leaves the tracks' own state alone;
// Rewind resets that as well.
void FX::Start() {
    values_fresh_ = false;
    elapsed_ = 0;
    pause_clock_ = 0;
    restarts_left_ = restarts_;
    StartMotion();
    stopped_ = false;
}

void FX::Rewind() {
    for (int i = 0; i < kChannelCount; ++i) {
        if (Has(static_cast<Channel>(i))) tracks_[i].Reset();
    }
    Start();
}

void FX::Restart(float sx, float sy, float ex, float ey) {
    SetCoords(sx, sy, ex, ey);
    Rewind();
}

void FX::RestartAt(float x, float y) { Restart(x, y, kDescriptorCoord, kDescriptorCoord); }

void FX::Launch(float sx, float sy, float ex, float ey, int mode) {
    SetCoords(sx, sy, ex, ey);
    // Any other mode only stores the coordinates; a motion does not get them until the next start.
    if (mode == 1) {
        Rewind();
    } else if (mode == 2) {
        Start();
    }
}

void FX::Stop() {
    values_fresh_ = false;
    stopped_ = true;
    // With restarts left, the next Update would take the stopped effect for a finished run and
    // rewind it.
    restarts_left_ = 0;
}

void FX::Update(float dt) {
    // A dt of -1 stands for the current frame's delta.
    if (dt == -1) dt = GetFrameDelta();
    if (IsFinished() && restarts_left_ == 0) return;
    values_fresh_ = false;
    // Advances by the unscaled dt. Were the pause track read at elapsed_, a factor of 0 would
    // freeze its own clock and the pause could never end.
    pause_clock_ += dt;
    // With a factor of 0.5, a dt of 0.02 moves elapsed_ and the motion by 0.01.
    if (Has(kPause)) dt *= tracks_[kPause].GetValue(pause_clock_, Progress());
    elapsed_ += dt;
    if (motion_) {
        // Read at the new elapsed time with the progress from before the step.
        const float velocity = ValueOr(kVelocity, 0);
        motion_->Update(dt, velocity);
    }
    if (IsFinished() && restarts_left_ != 0) {
        // Saved first, because Rewind calls Start, which sets the count back to restarts_.
        const int left = restarts_left_;
        Rewind();
        // A negative count never runs out; k restarts give k + 1 runs.
        restarts_left_ = left > 0 ? left - 1 : left;
    }
}

// Either stop flag can end the effect. With neither set it runs until Stop, and the motion flag
// has no effect while there is no motion.
bool FX::IsFinished() const {
    if (stopped_) return true;
    if ((stop_flags_ & kStopAtLifetime) && elapsed_ >= lifetime_) return true;
    return (stop_flags_ & kStopWithMotion) && motion_ && !motion_->IsRunning();
}

// ---- reading -----------------------------------------------------------------

float FX::GetX() const { return motion_ ? motion_->GetX() : points_[0]; }
float FX::GetY() const { return motion_ ? motion_->GetY() : points_[1]; }
float FX::GetDirection() const { return motion_ ? motion_->GetDirection() : 0; }

float FX::GetTrackValue(int channel) const {
    // The range test comes first, as the channel is a plain int used as an index. An absent
    // channel gives 0 here, not the neutral value the named getters use.
    if (channel < 0 || channel >= kChannelCount || !Has(static_cast<Channel>(channel))) return 0;
    return tracks_[channel].GetValue(elapsed_, Progress());
}

float FX::ValueOr(Channel channel, float absent) const {
    return Has(channel) ? tracks_[channel].GetValue(elapsed_, Progress()) : absent;
}

float FX::GetVelocity() const { return ValueOr(kVelocity, 0); }
float FX::GetAngle() const { return Evaluated().angle; }
float FX::GetHScale() const { return Evaluated().hscale; }
float FX::GetVScale() const { return Evaluated().vscale; }
// Not held to 0..255; only the colour built in Evaluated is.
float FX::GetAlpha() const { return ValueOr(kAlpha, 255); }
ColorRGBA FX::GetColor() const { return Evaluated().color; }

// Computes on the first read after a change. Code that alters the clocks, tracks or motion must
// clear values_fresh_, or the getters go on returning old values.
const FX::Values& FX::Evaluated() const {
    if (values_fresh_) return values_;
    values_.angle = ValueOr(kAngle, 0) * kDegToRad;
    values_.hscale = ValueOr(kHScale, 1);
    // Without a vertical track the scale is uniform: a horizontal 2 gives 2 for both.
    values_.vscale = ValueOr(kVScale, values_.hscale);
    // Alpha ends up in the top byte: 255, 1, 2, 3 pack to 0xFF010203.
    const uint32_t argb = ((ColorByte(GetAlpha()) * 256 + ColorByte(ValueOr(kRed, 255))) * 256 +
                           ColorByte(ValueOr(kGreen, 255))) * 256 +
                          ColorByte(ValueOr(kBlue, 255));
    values_.color.SetARGB(argb);
    values_fresh_ = true;
    return values_;
}

// Replaces any pause track the descriptor brought. The pause clock is not reset here.
void FX::SetPause(float time_ms, float factor) {
    values_fresh_ = false;
    FXTrack& pause = tracks_[kPause];
    pause.SetPresent(true);
    pause.SetType(1);
    pause.SetParam(0);
    pause.SetPeriod(-1);
    // The factor until `time_ms`, a ramp to 1 over the next 0.01 ms, then 1.
    pause.SetData({0, factor, factor, time_ms, factor, factor, time_ms + 0.01f, 1, 1});
    pause.Reset();
    // Brings the channel mask in line with the pause track just made present.
    NoteChannels();
}

}  // namespace tern_engine
