// The demo fonts: glyph atlases rasterised from a TrueType font, and the Lua
// entries that describe them.
#pragma once

#include <string>

namespace assets {

// Writes textures/<font>.png for each demo font and descriptors/fonts_generated.lua
// with their IMAGES and FONTS entries.
bool WriteFonts(const std::string& game_dir);

}  // namespace assets
