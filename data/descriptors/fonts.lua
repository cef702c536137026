-- Bitmap fonts: image (the IMAGES entry whose frames are the glyphs),
-- num_symbols (at most 1500), fw, fh (line height), dh (extra gap between
-- lines), w and k (width and offset of glyph frames 0, 1, ...), and char_map
-- from UTF-16 code unit to glyph frame. Frame 0 is never drawn: it is the
-- advance of every character without a glyph.
FONTS = {}

-- The demo fonts "font_small" and "font_large", with the IMAGES entries of
-- their glyph atlases, are rasterised at build time by make_assets.
dofile("descriptors/fonts_generated.lua")
