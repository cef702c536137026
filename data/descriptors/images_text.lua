-- Sprites of the custom cursors; the hot spot is the pointer's tip. (The
-- glyph atlases' entries come with the fonts, in fonts_generated.lua.)
IMAGES.cursor_arrow = { tex = "cursor_arrow", hot_spot = { 1, 1 }, texture_bounded = true, blend_mode = 2 }
IMAGES.cursor_hand = { tex = "cursor_hand", hot_spot = { 10, 1 }, texture_bounded = true, blend_mode = 2 }
