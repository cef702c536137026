// Bitmap fonts: one sprite whose animation frames are the glyphs, a map from
// UTF-16 code units to glyph frames, and per-glyph widths and offsets.
// Described by the Lua table FONTS, loaded by name on first use and kept
// until exit. Also the UTF-8 <-> UTF-16 conversions of every text.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/tern_sprite.h"

namespace tern_engine {

class ImageNode;

class Font {
public:
    static constexpr int kMaxSymbols = 1500;
    static constexpr int kCharMapSize = 65535;  // code units 0 .. 65534
    static constexpr uint16_t kNoGlyph = 0xFFFF;

    // No glyphs, a sprite without texture, every character unmapped.
    Font();

    // The glyph frame of a character: 0 for 0xFFFF and for characters
    // without a glyph.
    int GetCharFrame(char16_t c) const;
    // The advance of characters without a glyph: the width of frame 0.
    int GetDefaultCharWidth() const { return GetGlyphWidth(0); }
    // Width and offset of a glyph frame; 0 outside the font's glyphs.
    int GetGlyphWidth(int frame) const;
    int GetGlyphOffset(int frame) const;
    // Turns the font's sprite to the character's glyph and returns a new
    // image node showing a copy of it.
    std::shared_ptr<ImageNode> GetCharSprite(char16_t c);

    int GetFw() const { return fw_; }
    int GetFh() const { return fh_; }  // the height of a line
    int GetDh() const { return dh_; }  // the extra gap between two lines
    int GetSymbolCount() const { return num_symbols_; }
    const Sprite& GetSprite() const { return sprite_; }
    const std::string& GetName() const { return name_; }

private:
    friend std::shared_ptr<Font> LoadFont(const std::string& name);

    int fw_ = 0, fh_ = 0, dh_ = 0;
    int num_symbols_ = 0;
    std::vector<int> widths_;
    std::vector<int> offsets_;
    Sprite sprite_;
    std::vector<uint16_t> char_map_;
    std::string name_;
};

typedef std::shared_ptr<Font> FontPtr;

// The registered font. When there is none: loaded with load_if_missing,
// otherwise a Warning and an empty pointer.
FontPtr GetFont(const std::string& name, bool load_if_missing);
// The registered font, or one loaded from FONTS and registered. A missing
// descriptor gives an Error line and an empty font that is not registered.
FontPtr LoadFont(const std::string& name);

// Text conversions. The input is read up to its first zero; ill-formed
// sequences become U+FFFD.
std::string ToUtf8(const std::u16string& text);
std::u16string FromUtf8(const std::string& text);

// Forgets every registered font (and so its texture); part of the engine's
// shut-down, and a test seam.
void ReleaseFonts();
void ResetFontsForTests();

}  // namespace tern_engine
