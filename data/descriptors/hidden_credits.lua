-- The hidden credits: the light scroll with the logo, a few lines about the
-- game, the build line and a picture drawn in characters in the monospaced
-- font, and an OK plaque.

local white = { 255, 255, 255, 255 }
local gold = { 255, 196, 128, 30 }
local ink = { 255, 74, 46, 18 }
local sepia = { 255, 110, 70, 30 }

local function at(x, y, s, color)
    return { x = x, y = y, hscale = s or 1, vscale = s or 1, color = color or white }
end
local function text(font, words, x, y, color)
    return { type = 4, font = font, text = words, h_al = 1, v_al = 1, node_data = at(x, y, 1, color) }
end

TEXTURES.font_mono = { file = "textures\\font_mono.png", group = "text" }

-- The scroll, a size larger than the credits' own, in its light colours.
NODES.win_scrool_1_light = { node_data = at(512, 384), children = {
    { type = 1, image = "front_scroll", node_data = { x = 0, y = 0, hscale = 1.2, vscale = 1.4, color = white } },
} }
NODES.a47_win = { node_data = at(0, 0), children = {
    text("font_small", "Aurenfield 3 - made in our own workshop", 0, -86, ink),
} }
NODES.nt_a47_text_1 = text("font_small", "", 0, -64, sepia)
for i = 0, 7 do
    NODES["nt_a47_text_2_" .. i] = text("font_mono", "", 0, 98, ink)
end
GUI.a47_ok = {
    type = 1, width = 180, height = 42, text = "OK",
    cover_sound = "front_tick", down_sound = "front_press",
    normal_visual = "front_look_plaque", cover_visual = "front_look_plaque_cover",
    pressed_visual = "front_look_plaque_pressed",
    normal_text = "front_button_text", cover_text = "front_button_text_cover", pressed_text = "front_button_text_pressed",
    fx_normal_cover = "gui_stay", fx_txt_normal_cover = "gui_hide",
    fx_cover_cover = "gui_cover_in", fx_txt_cover_cover = "gui_stay",
    fx_normal_uncover = "gui_stay", fx_txt_normal_uncover = "gui_show",
    fx_cover_uncover = "gui_cover_out", fx_txt_cover_uncover = "gui_stay",
    node_data = at(0, 278, 0.8),
}

-- A bright chime as the scroll opens.
SOUNDS.w_boreas_slot3 = { "sounds\\chime.wav", 0, false, 60 }
