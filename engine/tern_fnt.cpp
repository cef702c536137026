#include "engine/tern_fnt.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/tern_image_node.h"
#include "engine/tern_log.h"
#include "engine/tern_lua.h"
#include "platform/os.h"

namespace tern_engine {

namespace {

const char* const kSource = "tern_fnt";

// No glyph, line or gap is larger than a screen; held to this, the text
// layout's sums of widths cannot overflow.
const int kMaxGlyphExtent = 4096;

// The value held to low..high; `clamped` notes that it had to be.
int Held(int value, int low, int high, bool& clamped) {
    if (value >= low && value <= high) return value;
    clamped = true;
    return value < low ? low : high;
}

std::unordered_map<std::string, FontPtr>& Registry() {
    static std::unordered_map<std::string, FontPtr> fonts;
    return fonts;
}

}  // namespace

Font::Font()
    : widths_(kMaxSymbols, 0),
      offsets_(kMaxSymbols, 0),
      sprite_(TextureRef(), 0.0f, 0.0f, 1.0f, 1.0f),
      char_map_(kCharMapSize, kNoGlyph) {}

int Font::GetCharFrame(char16_t c) const {
    if (c == 0xFFFF) return 0;
    const uint16_t frame = char_map_[c];
    return frame == kNoGlyph ? 0 : frame;
}

int Font::GetGlyphWidth(int frame) const {
    return frame >= 0 && frame < num_symbols_ ? widths_[static_cast<size_t>(frame)] : 0;
}

int Font::GetGlyphOffset(int frame) const {
    return frame >= 0 && frame < num_symbols_ ? offsets_[static_cast<size_t>(frame)] : 0;
}

std::shared_ptr<ImageNode> Font::GetCharSprite(char16_t c) {
    sprite_.SetFrame(GetCharFrame(c));
    return std::make_shared<ImageNode>(sprite_);
}

FontPtr GetFont(const std::string& name, bool load_if_missing) {
    auto it = Registry().find(name);
    if (it != Registry().end()) return it->second;
    if (load_if_missing) return LoadFont(name);
    LogFormat(LOG_WARNING, kSource, __LINE__, boost::format("font [%1%] not loaded.") % name);
    return FontPtr();
}

FontPtr LoadFont(const std::string& name) {
    auto it = Registry().find(name);
    if (it != Registry().end()) return it->second;

    FontPtr font = std::make_shared<Font>();
    Lua::StackValue d = Lua::GetEngineState()->GetGlobal("FONTS");
    if (d.IsTable()) d = d[name];
    if (!d.IsTable()) {
        LogFormat(LOG_ERROR, kSource, __LINE__, boost::format("font descriptor [%1%] not found") % name);
        return font;
    }

    font->name_ = name;
    int symbols = d["num_symbols"].ToInt();
    bool clamped = false;
    font->fw_ = Held(d["fw"].ToInt(), 0, kMaxGlyphExtent, clamped);
    font->fh_ = Held(d["fh"].ToInt(), 0, kMaxGlyphExtent, clamped);
    font->dh_ = Held(d["dh"].ToInt(), -kMaxGlyphExtent, kMaxGlyphExtent, clamped);
    // The glyph arrays have a fixed size: more glyphs cannot be kept.
    if (symbols > Font::kMaxSymbols) {
        LogFormat(LOG_WARNING, kSource, __LINE__,
                  boost::format("font [%1%] has %2% symbols, only %3% are used") % name % symbols % Font::kMaxSymbols);
        symbols = Font::kMaxSymbols;
    }
    font->num_symbols_ = std::max(symbols, 0);

    font->sprite_ = *LoadSprite(d["image"].ToString(), true);

    if (font->num_symbols_ > 0) {
        Lua::StackValue w = d["w"];
        for (int i = 1; i <= font->num_symbols_; ++i) {
            font->widths_[static_cast<size_t>(i - 1)] = Held(w[i].ToInt(), 0, kMaxGlyphExtent, clamped);
        }
        Lua::StackValue k = d["k"];
        for (int i = 1; i <= font->num_symbols_; ++i) {
            font->offsets_[static_cast<size_t>(i - 1)] =
                Held(k[i].ToInt(), -kMaxGlyphExtent, kMaxGlyphExtent, clamped);
        }
    }
    if (clamped) {
        LogFormat(LOG_WARNING, kSource, __LINE__,
                  boost::format("font [%1%] has sizes outside -%2%..%2%: they are held to them") % name %
                      kMaxGlyphExtent);
    }

    // The map holds a few hundred of its code units: walked once rather than
    // looked up at each of them. A missing map fails as any missing table.
    Lua::StackValue map = d["char_map"];
    if (!map.IsTable()) map.GetIndex(0);  // throws
    for (const std::pair<double, double>& entry : map.NumberEntries()) {
        const double c = entry.first;
        if (c != std::floor(c) || c < 0 || c >= Font::kCharMapSize) continue;
        // Truncated as a number read as an int is. A frame the font has no
        // glyph for would be read outside the width and offset arrays: it
        // counts as no glyph.
        const double frame = std::isnan(entry.second) ? 0 : std::trunc(entry.second);
        if (frame >= 0 && frame < font->num_symbols_) {
            font->char_map_[static_cast<size_t>(c)] = static_cast<uint16_t>(frame);
        }
    }

    Registry()[name] = font;
    return font;
}

std::string ToUtf8(const std::u16string& text) {
    return platform::ToUtf8(text.substr(0, text.find(u'\0')));
}

std::u16string FromUtf8(const std::string& text) {
    return platform::FromUtf8(text.substr(0, text.find('\0')));
}

void ReleaseFonts() {
    // Swapped out first: a font's destructor must not see a half-cleared map.
    std::unordered_map<std::string, FontPtr> gone;
    gone.swap(Registry());
}

void ResetFontsForTests() { ReleaseFonts(); }

}  // namespace tern_engine
