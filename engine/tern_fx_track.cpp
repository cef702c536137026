#include "engine/tern_fx_track.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <system_error>

#include "engine/tern_lua_writers.h"
#include "engine/tern_random.h"

namespace tern_engine {

namespace {
// A low or high entry of this value repeats the previous key's entry.
const float kCarry = -10000.0f;

// Keys are written in milliseconds for time and in percent for progress.
// Any param but 0 reads progress, so it takes the percent scale too.
float KeyScale(int param) { return param == 0 ? 0.001f : 0.01f; }

// The text after leading blanks and one optional plus sign.
const char* NumberStart(const std::string& text) {
    const char* p = text.c_str();
    while (*p && std::isspace(static_cast<unsigned char>(*p))) ++p;
    if (*p == '+' && p[1] != '-' && p[1] != '+') ++p;
    return p;
}
}  // namespace

FXTrack::FXTrack(const FXTrack& other) { *this = other; }

FXTrack& FXTrack::operator=(const FXTrack& other) {
    if (this == &other) return *this;
    present_ = other.present_;
    type_ = other.type_;
    param_ = other.param_;
    period_ = other.period_;
    start_value_ = other.start_value_;
    key_count_ = other.key_count_;
    for (uint32_t i = 0; i < kInlineKeys; ++i) inline_keys_[i] = other.inline_keys_[i];
    more_keys_.reset();
    if (other.more_keys_) {
        more_keys_.reset(new Key[other.key_count_]);
        for (uint32_t i = 0; i < other.key_count_; ++i) more_keys_[i] = other.more_keys_[i];
    }
    data_ = other.data_;
    return *this;
}

void FXTrack::SetData(const std::vector<float>& data) { data_ = std::make_shared<const std::vector<float>>(data); }

const std::vector<float>& FXTrack::GetData() const {
    static const std::vector<float> kNone;
    return data_ ? *data_ : kNone;
}

void FXTrack::Load(const Lua::StackValue& v) {
    Read(v);
    if (present_) Reset();
}

void FXTrack::Read(const Lua::StackValue& v) {
    if (!v.IsTable()) {
        present_ = false;
        return;
    }
    data_ = std::make_shared<const std::vector<float>>(ReadFloatArray(v.GetField("data")));
    type_ = v.GetField("type").ToInt();
    param_ = v.GetField("param").ToInt();
    period_ = static_cast<float>(v.GetField("period").ToFloat());
    present_ = true;
}

void FXTrack::Reset() {
    const std::vector<float>& data = GetData();
    const size_t n = data.size() / 3;  // a trailing one or two numbers are ignored
    const float scale = KeyScale(param_);
    if (n <= kInlineKeys) {
        more_keys_.reset();
    } else if (!more_keys_ || key_count_ != n) {
        more_keys_.reset(new Key[n]);
    }
    key_count_ = static_cast<uint32_t>(n);
    Key* keys = Keys();
    float low = 0, high = 0;  // carried from key to key after replacement
    for (size_t i = 0; i < n; ++i) {
        keys[i].at = data[3 * i] * scale;
        if (data[3 * i + 1] != kCarry) low = data[3 * i + 1];
        if (data[3 * i + 2] != kCarry) high = data[3 * i + 2];
        keys[i].rate = RandomFloat(low, high);
    }
    for (size_t i = 0; i < n; ++i) {
        Key& k = keys[i];
        if (type_ != 2) {
            k.value = k.rate;
        } else {
            // The integral by trapezoids, one per segment.
            const Key* before = i == 0 ? nullptr : &keys[i - 1];
            k.value = before ? before->value + (k.at - before->at) * (before->rate + k.rate) / 2 : start_value_;
        }
    }
}

float FXTrack::GetValue(float time, float progress) const {
    const size_t n = key_count_;
    if (n == 0) return 0;
    const float x = param_ == 0 ? time : progress;
    const float d = period_ > 0 ? std::fmod(x, period_) : x;

    // The first segment that ends at or after d; past the last key, the last key.
    const Key* k = Keys();
    const Key* const last_key = k + (n - 1);
    while (k != last_key && d > k[1].at) ++k;
    const bool last = k == last_key;
    const float diff = d - k->at;
    float f = 0;
    if (!last) {
        // Two keys at the same place make a jump: up to it, the first value holds.
        const float width = k[1].at - k->at;
        f = width != 0 ? diff / width : 0;
    }

    if (type_ == 2) {
        const float m = k->rate;
        const float r = last ? m : m + f * (k[1].rate - m);
        float result = diff * (r + m) / 2 + k->value;
        if (period_ > 0) result += last_key->value * std::trunc(x / period_);
        return result;
    }
    return last ? k->value : k->value + f * (k[1].value - k->value);
}

std::string FXTrack::SaveToLua() const {
    return "{ " + FormatLuaInt("type", type_) + FormatLuaInt("param", param_) +
           FormatLuaNumber("period", period_) + FormatLuaNumber("start_value", start_value_) +
           FormatLuaFloatList("data", GetData()) + "};";
}

std::vector<float> ReadFloatArray(const Lua::StackValue& v) {
    std::vector<float> out;
    if (!v.IsTable()) return out;
    const int n = v.Length();
    out.reserve(n);
    for (int i = 1; i <= n; ++i) out.push_back(static_cast<float>(v.GetIndex(i).ToFloat()));
    return out;
}

std::string FormatFloatList(const std::vector<float>& values) {
    std::string out = "{ ";
    for (float v : values) out += FormatFloat(v) + ", ";
    return out + "};";
}

std::string FormatLuaFloatList(const std::string& name, const std::vector<float>& values) {
    return name + " = " + FormatFloatList(values);
}

std::string IntToText(int v) { return std::to_string(v); }

std::string FloatToText(float v) { return FormatFloat(v); }

void TextToInt(const std::string& text, int& target) {
    const char* p = NumberStart(text);
    int value = 0;
    const auto result = std::from_chars(p, text.c_str() + text.size(), value);
    if (result.ec == std::errc()) target = value;
}

void TextToFloat(const std::string& text, float& target) {
    const char* p = NumberStart(text);
    float value = 0;
    const auto result = std::from_chars(p, text.c_str() + text.size(), value, std::chars_format::general);
    // Infinities and NaN would spread through every position computed from them.
    if (result.ec == std::errc() && std::isfinite(value)) target = value;
}

}  // namespace tern_engine
