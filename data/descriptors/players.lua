-- The players window and the new-player question. The window is a tall
-- marble panel with the six players on parchment strips (a gold frame marks
-- the picked one) and bronze plaque buttons below; the question stands on
-- the marble question card over it.

local white = { 255, 255, 255, 255 }
local gold = { 255, 196, 128, 30 }
local ink = { 255, 74, 46, 18 }

local function at(x, y, s, color)
    return { x = x, y = y, hscale = s or 1, vscale = s or 1, color = color or white }
end
local function text(font, words, x, y, color, max_width)
    return { type = 4, font = font, text = words, h_al = 1, v_al = 1, max_width = max_width,
             node_data = at(x, y, 1, color) }
end
local function group(x, y, children)
    return { node_data = at(x, y), children = children or {} }
end

for _, name in ipairs({ "win_huge", "slot", "slot_cover", "slot_pressed", "slot_light", "emblem_new" }) do
    TEXTURES["players_" .. name] = { file = "textures\\players\\" .. name .. ".png" }
    IMAGES["players_" .. name] = { tex = "players_" .. name, hot_spot = { 0.5, 0.5 }, hot_stop_relative = true,
                                   texture_bounded = true, blend_mode = 2 }
end
local function img(image, x, y, s)
    return { type = 1, image = "players_" .. image, node_data = at(x, y, s) }
end

-- ---- the players window: 560 x 660, centred ----

NODES.win_huge_2 = group(512, 384, { img("win_huge", 0, 0) })
NODES.a9_win = group(0, 0, {
    text("font_title", "Players", 0, -274, gold),
    text("font_small", "Pick who plays, or add a new player.", 0, -214, ink, 420),
})
NODES.a9_light = img("slot_light", 0, 0)

-- The slot strips: the player's name in ink.
NODES.a9_slot_text = text("font_small", "", 0, -1, ink)
NODES.a9_slot_text_pressed = text("font_small", "", 0, 1, ink)
for _, l in ipairs({ "", "_cover", "_pressed" }) do
    NODES["a9_look_slot" .. l] = group(0, 0, { img("slot" .. l, 0, 0) })
end

local function plaque(name, label, x, y, width)
    GUI[name] = {
        type = 1, name = name, width = width or 150, height = 44, text = label,
        cover_sound = "front_tick", down_sound = "front_press",
        normal_visual = "front_look_plaque", cover_visual = "front_look_plaque_cover",
        pressed_visual = "front_look_plaque_pressed",
        normal_text = "front_button_text", cover_text = "front_button_text_cover",
        pressed_text = "front_button_text_pressed",
        fx_normal_cover = "gui_stay", fx_txt_normal_cover = "gui_hide",
        fx_cover_cover = "gui_cover_in", fx_txt_cover_cover = "gui_stay",
        fx_normal_uncover = "gui_stay", fx_txt_normal_uncover = "gui_show",
        fx_cover_uncover = "gui_cover_out", fx_txt_cover_uncover = "gui_stay",
        node_data = at(x, y, 0.72),
    }
    GUI[name].node_data.vscale = 0.8
end

for i = 1, 6 do
    local name = "a9_slot_" .. i
    GUI[name] = {
        type = 1, name = name, width = 330, height = 46, text = "",
        cover_sound = "front_tick", down_sound = "front_press",
        normal_visual = "a9_look_slot", cover_visual = "a9_look_slot_cover",
        pressed_visual = "a9_look_slot_pressed",
        normal_text = "a9_slot_text", cover_text = "a9_slot_text", pressed_text = "a9_slot_text_pressed",
        fx_normal_cover = "gui_stay", fx_txt_normal_cover = "gui_hide",
        fx_cover_cover = "gui_cover_in", fx_txt_cover_cover = "gui_stay",
        fx_normal_uncover = "gui_stay", fx_txt_normal_uncover = "gui_show",
        fx_cover_uncover = "gui_cover_out", fx_txt_cover_uncover = "gui_stay",
        node_data = at(0, -150 + (i - 1) * 56),
    }
end

plaque("a9_add", "Add", -150, 198)
plaque("a9_rename", "Rename", 0, 198)
plaque("a9_delete", "Delete", 150, 198)
plaque("a9_ok", "OK", -80, 252)
plaque("a9_cancel", "Cancel", 80, 252)

-- ---- the new-player question ----

NODES.a48_win = group(0, 0, {
    text("font_title", "A new player", 0, -66, gold),
    img("emblem_new", -130, -4, 0.8),
    text("font_small", "Begin a new game for a new player?", 40, -2, ink, 250),
})
local function yes_no(x, name, label)
    plaque(name, label, x, 56)
    GUI[name].node_data.hscale = 0.8
    GUI[name].node_data.vscale = 1
    return name
end
GUI.a48_player_new = { type = 6, node_data = at(0, 0), default = "a48_yes", yes_no(-95, "a48_yes", "Yes"),
                       yes_no(95, "a48_no", "No") }
