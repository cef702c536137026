-- Buttons and menus of the front end. Bronze plaques and round buttons in
-- three looks: normal, under the mouse (brighter, with a glow) and pressed
-- (darker and 2 px lower); labels in font_button, icons in dark ink.

local white = { 255, 255, 255, 255 }

local function at(x, y, s)
    return { x = x, y = y, hscale = s or 1, vscale = s or 1, color = white }
end

local function look(image, s, dy, icon, icon_s)
    local children = { { type = 1, image = "front_" .. image, node_data = at(0, dy, s) } }
    if icon then
        children[2] = { type = 1, image = "front_icon_" .. icon, node_data = at(0, dy, icon_s or s) }
    end
    return { node_data = at(0, 0), children = children }
end

-- The looks of each kind, as NODES.
local kinds = {
    plaque = { image = "plaque", s = 0.75 },
    round = { image = "round", s = 0.85 },
    round_big = { image = "round_big", s = 0.9 },
}
local function looks(kind, icon, icon_s)
    local k = kinds[kind]
    local base = "front_look_" .. kind .. (icon and ("_" .. icon) or "")
    NODES[base] = look(k.image, k.s, 0, icon, icon_s)
    NODES[base .. "_cover"] = look(k.image .. "_cover", k.s, 0, icon, icon_s)
    NODES[base .. "_pressed"] = look(k.image .. "_pressed", k.s, 2, icon, icon_s)
    return base
end

NODES.front_button_text = { type = 4, font = "font_button", h_al = 1, v_al = 1,
                            node_data = at(0, -1), children = {} }
NODES.front_button_text.node_data.color = { 255, 255, 244, 214 }
-- Under the mouse the plaque brightens, and its word turns white to stay
-- as clear on it.
NODES.front_button_text_cover = { type = 4, font = "font_button", h_al = 1, v_al = 1,
                                  node_data = { x = 0, y = -1, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
NODES.front_button_text_pressed = { type = 4, font = "font_button", h_al = 1, v_al = 1,
                                    node_data = { x = 0, y = 1, hscale = 1, vscale = 1, color = { 255, 235, 214, 170 } } }

local function button(kind, x, y, fields, icon, icon_s)
    local base = looks(kind, icon, icon_s)
    local k = kinds[kind]
    local size = kind == "plaque" and { 190, 44 } or (kind == "round" and { 62, 62 } or { 120, 120 })
    local b = {
        type = 1, width = size[1], height = size[2],
        cover_sound = "front_tick", down_sound = "front_press",
        normal_visual = base, cover_visual = base .. "_cover", pressed_visual = base .. "_pressed",
        normal_text = "front_button_text", cover_text = "front_button_text_cover",
        pressed_text = "front_button_text_pressed",
        fx_normal_cover = "gui_stay", fx_txt_normal_cover = "gui_hide",
        fx_cover_cover = "gui_cover_in", fx_txt_cover_cover = "gui_stay",
        fx_normal_uncover = "gui_stay", fx_txt_normal_uncover = "gui_show",
        fx_cover_uncover = "gui_cover_out", fx_txt_cover_uncover = "gui_stay",
        node_data = at(x, y),
        text = "",
    }
    for key, v in pairs(fields or {}) do b[key] = v end
    return b
end

-- ---- main menu: a column of plaques, the player panel, exit and view ----

GUI.a2_play = button("plaque", 190, 290, { text = "Play", width = 220, height = 52 })
GUI.a2_treasures = button("plaque", 190, 370, { text = "Trophies" })
GUI.a2_heroes = button("plaque", 190, 440, { text = "Hero mode" })
GUI.a2_player = button("plaque", 190, 510, { text = "Heroes" })
GUI.a2_options = button("plaque", 190, 580, { text = "Options" })
GUI.a2_change = button("round", 956, 210, {}, "change", 0.7)
GUI.a2_exit = button("round", 964, 712, {}, "exit", 0.7)
GUI.a2_view = button("round", 884, 712, {}, "view", 0.7)

-- ---- exit questions ----

GUI.a10_exit = { type = 6, node_data = at(0, 0), default = "a10_yes", "a10_yes", "a10_no" }
GUI.a10_yes = button("plaque", 0, 116, { name = "a10_yes", text = "Yes", width = 140 })
GUI.a10_yes.node_data.hscale = 0.75
GUI.a10_no = button("plaque", 160, 116, { name = "a10_no", text = "No", width = 140 })
GUI.a10_no.node_data.hscale = 0.75

-- ---- map screen ----

GUI.a3_menu = button("round", 56, 56, {}, "menu", 0.7)
GUI.a3_help = button("round", 132, 56, {}, "help", 0.7)
GUI.a3_view = button("round", 968, 56, {}, "view", 0.7)
GUI.a3_play = button("round_big", 930, 668, {}, "play", 1.3)
-- The shop's way back takes the menu button's corner, which the shop
-- empties; the gold counter stays shown below.
GUI.a3_back = button("round", 56, 56, {}, "back", 0.7)

-- ---- level-failed window ----

GUI.a36_normal_menu = button("plaque", -170, 66, { text = "Menu", width = 160 })
GUI.a36_normal_restart = button("plaque", 0, 66, { text = "Try again", width = 160 })
GUI.a36_normal_skip = button("plaque", 170, 66, { text = "Skip", width = 160 })
GUI.a36_med_menu = button("plaque", -100, 66, { text = "Menu" })
GUI.a36_med_restart = button("plaque", 100, 66, { text = "Try again" })
for _, name in ipairs({ "a36_normal_menu", "a36_normal_restart", "a36_normal_skip" }) do
    GUI[name].node_data.hscale = 0.85
end
