// One animated number of an effect: a list of keys, each with a value range
// that every reset draws from, read by time or by motion progress, either as
// the straight line through the drawn values (type 1) or as its running
// integral (type 2). Also the text helpers the effect writers and the
// editable parameters use.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/tern_lua.h"

namespace tern_engine {

class FXTrack {
public:
    FXTrack() = default;
    // Copies only: a moved-from track would keep a key count without its keys.
    FXTrack(const FXTrack& other);
    FXTrack& operator=(const FXTrack& other);

    // A table { data = {key, low, high, ...}; type; param; period }. Anything
    // else only marks the track absent and keeps the rest.
    void Load(const Lua::StackValue& v);
    // Load without the draws of Reset: keys and values stay as they were.
    void Read(const Lua::StackValue& v);
    // Rebuilds keys and curves from the raw data with new random draws.
    void Reset();
    // The value at a time in seconds or at a motion progress (0..1), as the
    // param says. Pure between resets; does not look at the present flag.
    float GetValue(float time, float progress) const;
    std::string SaveToLua() const;

    void SetData(const std::vector<float>& data);  // no reset
    void Assign(const FXTrack& other) { *this = other; }
    void SetPresent(bool present) { present_ = present; }
    void SetType(int type) { type_ = type; }
    void SetParam(int param) { param_ = param; }
    void SetPeriod(float period) { period_ = period; }

    bool IsPresent() const { return present_; }
    int GetType() const { return type_; }
    int GetParam() const { return param_; }
    float GetPeriod() const { return period_; }
    const std::vector<float>& GetData() const;

private:
    // One key as Reset builds it: where it stands in input units, the value
    // there (the drawn value, or the integral up to it for type 2) and the
    // drawn value.
    struct Key {
        float at, value, rate;
    };

    // Keys of the effects scenes hold by the thousand fit in the track
    // itself: a frame reads them without a trip elsewhere in memory.
    static constexpr uint32_t kInlineKeys = 3;

    const Key* Keys() const { return key_count_ <= kInlineKeys ? inline_keys_ : more_keys_.get(); }
    Key* Keys() { return key_count_ <= kInlineKeys ? inline_keys_ : more_keys_.get(); }

    // What every frame reads comes first, with the keys.
    bool present_ = false;
    int type_ = 1;         // 2: integral; anything else: value
    int param_ = 0;        // 0: time in seconds, keys in ms; otherwise progress, keys in percent
    float period_ = -1;    // > 0: the input repeats
    float start_value_ = 0;  // the integral at the first key
    uint32_t key_count_ = 0;  // built by Reset, one per loaded triple
    Key inline_keys_[kInlineKeys] = {};  // the keys, when they fit
    std::unique_ptr<Key[]> more_keys_;   // the keys, when they do not
    // Triples key, low, high, as loaded: shared by the copies of a track
    // (every effect started from one descriptor), replaced, never changed.
    std::shared_ptr<const std::vector<float>> data_;
};

// Elements 1..n of a Lua array as floats; empty for anything but a table.
std::vector<float> ReadFloatArray(const Lua::StackValue& v);
// "{ 1.000000, 2.000000, };" ("{ };" when empty).
std::string FormatFloatList(const std::vector<float>& values);
// "name = " and the list text.
std::string FormatLuaFloatList(const std::string& name, const std::vector<float>& values);

// The text form of editable parameters.
std::string IntToText(int v);
std::string FloatToText(float v);  // six decimals: 0.3 gives "0.300000"
// Parse a number after leading blanks; the target keeps its value when the
// text does not start with one (or it is out of range).
void TextToInt(const std::string& text, int& target);
void TextToFloat(const std::string& text, float& target);

}  // namespace tern_engine
