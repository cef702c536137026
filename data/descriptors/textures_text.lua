-- Textures of the text and cursor services: the glyph atlases of the fonts
-- and the custom cursor pictures, all made by make_assets. Fonts load their
-- texture when they are first used; nothing unloads the "text" group.
TEXTURES.font_small = { file = "textures\\font_small.png", group = "text" }
TEXTURES.font_large = { file = "textures\\font_large.png", group = "text" }
TEXTURES.font_large_outline = { file = "textures\\font_large_outline.png", group = "text" }
TEXTURES.cursor_arrow = { file = "textures\\cursor_arrow.png", group = "text" }
TEXTURES.cursor_hand = { file = "textures\\cursor_hand.png", group = "text" }
