#include "engine/tern_fnt.h"

#include <algorithm>
#include <unordered_map>

#include "engine/tern_image_node.h"
#include "engine/tern_log.h"
#include "engine/tern_lua.h"
#include "platform/os.h"

namespace tern_engine {

namespace {

const char* const kSource = "tern_fnt";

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
    font->fw_ = d["fw"].ToInt();
    font->fh_ = d["fh"].ToInt();
    font->dh_ = d["dh"].ToInt();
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
        for (int i = 1; i <= font->num_symbols_; ++i) font->widths_[static_cast<size_t>(i - 1)] = w[i].ToInt();
        Lua::StackValue k = d["k"];
        for (int i = 1; i <= font->num_symbols_; ++i) font->offsets_[static_cast<size_t>(i - 1)] = k[i].ToInt();
    }

    Lua::StackValue map = d["char_map"];
    for (int c = 0; c < Font::kCharMapSize; ++c) {
        Lua::StackValue entry = map[c];
        if (!entry.IsNumber()) continue;
        const int frame = entry.ToInt();
        // A frame the font has no glyph for would be read outside the
        // width and offset arrays: it counts as no glyph.
        if (frame >= 0 && frame < font->num_symbols_) font->char_map_[static_cast<size_t>(c)] = static_cast<uint16_t>(frame);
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

void ResetFontsForTests() { Registry().clear(); }

}  // namespace tern_engine
