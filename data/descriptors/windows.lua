-- The windows over a level and over the map: the level results scroll, the
-- in-game menu, the game help and the options window. They stand on the
-- front end's marble frames, scroll and bronze plaques; the result icons
-- are our own.

local white = { 255, 255, 255, 255 }
local gold = { 255, 255, 222, 140 }
local cream = { 255, 255, 246, 222 }
local ink = { 255, 74, 46, 18 }
local total_ink = { 255, 110, 60, 10 }

local function at(x, y, s, color)
    return { x = x, y = y, hscale = s or 1, vscale = s or 1, color = color or white }
end
local function text(font, words, x, y, color, h_al)
    return { type = 4, font = font, text = words, h_al = h_al or 1, v_al = 1, node_data = at(x, y, 1, color) }
end
local function group(x, y, children)
    return { node_data = at(x, y), children = children or {} }
end
local function fx(t)
    t.restarts = t.restarts or 0
    t.pos = t.pos or { 0, 0, 0, 0 }
    return t
end
local function track(data)
    return { type = 1; param = 0; data = data }
end

for _, name in ipairs({ "coin", "star", "hourglass", "laurel" }) do
    TEXTURES["w_" .. name] = { file = "textures\\windows\\" .. name .. ".png" }
    IMAGES["w_" .. name] = { tex = "w_" .. name, hot_spot = { 0.5, 0.5 }, hot_stop_relative = true,
                             texture_bounded = true, blend_mode = 2 }
end

-- A bronze plaque button of the front end's look with its own label.
local function plaque_look(suffix, dy)
    return { node_data = at(0, 0), children = { { type = 1, image = "front_plaque" .. suffix, node_data = at(0, dy, 0.7) } } }
end
NODES.w_plaque = plaque_look("", 0)
NODES.w_plaque_cover = plaque_look("_cover", 0)
NODES.w_plaque_pressed = plaque_look("_pressed", 2)
NODES.w_button_text = { type = 4, font = "font_button", h_al = 1, v_al = 1, node_data = at(0, -1, 1, cream) }
NODES.w_button_text_pressed = { type = 4, font = "font_button", h_al = 1, v_al = 1, node_data = at(0, 1, 1, { 255, 235, 214, 170 }) }
local function button(name, label, x, y)
    GUI[name] = {
        type = 1, name = name, width = 180, height = 42, text = label,
        cover_sound = "front_tick", down_sound = "front_press",
        normal_visual = "w_plaque", cover_visual = "w_plaque_cover", pressed_visual = "w_plaque_pressed",
        normal_text = "w_button_text", cover_text = "w_button_text", pressed_text = "w_button_text_pressed",
        fx_normal_cover = "gui_stay", fx_txt_normal_cover = "gui_stay",
        fx_cover_cover = "gui_cover_in", fx_txt_cover_cover = "gui_stay",
        fx_normal_uncover = "gui_stay", fx_txt_normal_uncover = "gui_stay",
        fx_cover_uncover = "gui_cover_out", fx_txt_cover_uncover = "gui_stay",
        node_data = at(x, y),
    }
    return name
end

-- ---- the level results ----
-- Each line is gold: what the level brought and what was paid for the
-- score, the time left and the chests, so each says so.

local rows = { gold = -95, score = -45, time = 5, total = 80 }
NODES.a7_scrool = group(512, 384, {
    { type = 1, image = "front_scroll", node_data = at(0, 0, 0.85) },
    text("font_title", "Level complete!", 0, -162, gold),
    text("font_button", "Gold found", -150, rows.gold, ink, 0),
    text("font_button", "Score bonus", -150, rows.score, ink, 0),
    text("font_button", "Total gold", -150, rows.total, ink, 0),
    { type = 1, image = "front_bar_groove", node_data = at(0, rows.total - 32, 0.6, { 160, 255, 255, 255 }) },
})
NODES.a7_bonus_cover = group(0, 0, { text("font_button", "Chest bonus", -150, rows.time, ink, 0),
                                     text("font_small", "chests", 60, rows.time, ink, 0) })
NODES.a7_notime_cover = group(0, 0, { text("font_small", "Relaxed play: no time bonus", 0, rows.time, ink) })
local function icon(image, y, label, s)
    local children = { { type = 1, image = image, node_data = at(-185, y, s or 0.8) } }
    if label then children[2] = text("font_button", label, -150, y, ink, 0) end
    return group(0, 0, children)
end
NODES.a7_icon_normal_gold = icon("w_coin", rows.gold)
NODES.a7_icon_normal_score = icon("w_star", rows.score)
NODES.a7_icon_normal_time = icon("w_hourglass", rows.time, "Time bonus")
NODES.a7_icon_normal_total = icon("w_laurel", rows.total, nil, 1)
NODES.a7_icon_bonus_time = icon("g_int_icon_chest", rows.time, nil, 1.2)
NODES.a7_icon_notime_gold = NODES.a7_icon_normal_gold
NODES.a7_icon_notime_score = NODES.a7_icon_normal_score
for _, v in ipairs({ "normal", "notime" }) do
    for line, y in pairs(rows) do
        NODES["nt_a7_" .. v .. "_" .. line] = text(line == "total" and "font_title" or "font_button", "", 170, y,
                                                   line == "total" and total_ink or ink, 2)
    end
end
NODES.nt_a7_normal_chests = text("font_button", "", 40, rows.time, ink, 2)
-- Below the scroll, over the level: the outlined letters read on any board.
NODES.nt_a7_ls_continue = text("font_title", "Click to continue", 512, 384 + 232, cream)
NODES.nt_a7_ls_continue.node_data.hscale, NODES.nt_a7_ls_continue.node_data.vscale = 0.6, 0.6
NODES.a7_fx_result_land = { type = 1, image = "front_spark", fx = "a7_land", node_data = at(0, 0, 1.2) }
NODES.a7_fx_total_land = { type = 1, image = "front_glow_ring", fx = "a7_land", node_data = at(-185, rows.total, 1) }
button("a7_ok_normal", "Continue", 0, 140)
button("a7_ok_notime", "Continue", 0, 140)

-- Every effect a window waits on finishes.
FX.a7_icon_app = fx({ stopflags = 1, lifetime = 300, color_a = track({ 0, 0, 0, 300, 255, 255 }),
                      hscale = track({ 0, 1.6, 1.6, 300, 1, 1 }) })
FX.a7_icon_total_app = fx({ stopflags = 1, lifetime = 600, color_a = track({ 0, 0, 0, 600, 255, 255 }),
                            hscale = track({ 0, 2, 2, 400, 0.9, 0.9, 600, 1, 1 }) })
FX.a7_icon_total_app_skip = fx({ stopflags = 1, lifetime = 150, color_a = track({ 0, 0, 0, 150, 255, 255 }) })
-- An effect's colour replaces the node's: the numbers keep their ink.
local function inked(t, c)
    t.color_r, t.color_g, t.color_b = track({ 0, c[2], c[2] }), track({ 0, c[3], c[3] }), track({ 0, c[4], c[4] })
    return t
end
FX.a7_result_app = fx(inked({ stopflags = 1, lifetime = 300, hscale = track({ 0, 1.4, 1.4, 300, 1, 1 }) }, ink))
FX.a7_result_total_app = fx(inked({ stopflags = 1, lifetime = 600, hscale = track({ 0, 1.8, 1.8, 600, 1, 1 }) }, total_ink))
FX.a7_result_total_app_skip = fx(inked({ stopflags = 1, lifetime = 150, hscale = track({ 0, 1.2, 1.2, 150, 1, 1 }) },
                                       total_ink))
FX.a7_continue_app = fx({ stopflags = 1, lifetime = 400, color_a = track({ 0, 0, 0, 400, 255, 255 }) })
FX.a7_continue_dis = fx({ stopflags = 1, lifetime = 300, color_a = track({ 0, 255, 255, 300, 0, 0 }) })
FX.a7_land = fx({ stopflags = 1, lifetime = 700, color_a = track({ 0, 255, 255, 700, 0, 0 }),
                  hscale = track({ 0, 0.5, 0.5, 700, 2, 2 }) })
SOUNDS.a7_win_app = { "sounds\\scroll_open.wav", 0, false, 70 }
SOUNDS.a7_total_place = { "sounds\\bell.wav", 0, false, 70 }

-- ---- the in-game menu ----

-- The column of buttons fills the panel under the title evenly, whatever
-- their number: five or four on the full panel, three on a shorter one
-- ("win_pause_short", its title "a4_win_short").
NODES.a4_win = group(0, 0, { text("font_title", "Paused", 0, -130, gold) })
NODES.a4_win_short = group(0, 0, { text("font_title", "Paused", 0, -117, gold) })
local columns = { [3] = { -53, 66 }, [4] = { -73, 61 }, [5] = { -83, 51 } }
-- Enter resumes, as the first button does.
local function menu(name, buttons)
    local m = { type = 6, node_data = at(0, 0), default = buttons[1][1] }
    local c = columns[#buttons]
    for i, b in ipairs(buttons) do m[i] = button(b[1], b[2], 0, c[1] + (i - 1) * c[2]) end
    GUI[name] = m
end
local labels = { resume = "Resume", abort = "Main menu", options = "Options", help = "Help", restart = "Restart" }
local layouts = {
    a4_ingame_normal_timed = { "normal_timed", { "resume", "abort", "options", "help" } },
    a4_ingame_normal_relax = { "normal_relax", { "resume", "restart", "options", "help", "abort" } },
    a4_ingame_bonus = { "normal_timed", { "resume", "abort", "options", "help" } },
    a4_ingame_puzzle = { "puzzle", { "resume", "restart", "options", "help", "abort" } },
    a4_ingame_med = { "med", { "resume", "options", "abort" } },
}
for name, l in pairs(layouts) do
    local buttons = {}
    for i, what in ipairs(l[2]) do buttons[i] = { "a4_" .. what .. "_" .. l[1], labels[what] } end
    menu(name, buttons)
end

-- ---- the game help ----

NODES.a44_win = group(0, 0, {
    text("font_title", "Help", 0, -150, gold),
    text("font_button", "Drag chains of matching chips to clear them", 0, -60, ink),
    text("font_button", "and fill your heroes' power.", 0, -25, ink),
    text("font_button", "Click or press Escape to go back", 0, 120, ink),
})

-- ---- the options window ----

-- The title, the rows and the buttons stay inside the frame's border, the
-- buttons clear of the last row.
local option_rows = { music = -110, sound = -74, custom = -34, fullscreen = 2, quality = 38, tips = 74, dif = 110 }
-- Without the full-screen row the boxes take the room between them.
local short_rows = { music = -110, sound = -74, custom = -30, quality = 12, tips = 54, dif = 96 }
NODES.a5_win = group(0, 0, {
    text("font_title", "Options", 0, -158, gold),
    text("font_button", "Music", -200, option_rows.music, ink, 0),
    text("font_button", "Sounds", -200, option_rows.sound, ink, 0),
})
-- Each menu's elements have descriptors of their own (the key), and both
-- menus' elements the names the window finds them by.
local function slider(key, name, y)
    GUI[key] = { type = 3, name = name, node_data = at(60, y), width = 200, height = 32,
                 button = "gui_demo_knob", background = "gui_slider_track", foreground = "gui_slider_fill",
                 min_value = 0, max_value = 100 }
    return key
end
local function box(key, name, label, y)
    GUI[key] = {
        type = 4, name = name, node_data = at(-180, y),
        button_checked = { "gui_demo_box_checked", at(0, 0) },
        button_unchecked = { "gui_demo_box_unchecked", at(0, 0) },
        text = { "w_box_label_" .. name, at(26, 0, 1, ink) },
    }
    NODES["w_box_label_" .. name] = { type = 4, font = "font_button", v_al = 1, text = label, node_data = at(0, 0) }
    return key
end
local function options(name, windowed)
    local rows = windowed and option_rows or short_rows
    local k = windowed and "" or "_short"
    local m = { type = 6, node_data = at(0, 0),
                slider("a5_music" .. k, "a5_music", rows.music), slider("a5_sound" .. k, "a5_sound", rows.sound),
                box("a5_custom" .. k, "a5_custom", "Custom cursor", rows.custom),
                box("a5_quality" .. k, "a5_quality", "High colour quality", rows.quality),
                box("a5_tips" .. k, "a5_tips", "Show tips", rows.tips) }
    if windowed then
        m[#m + 1] = box("a5_fullscreen", "a5_fullscreen", "Full screen", rows.fullscreen)
        m[#m + 1] = box("a5_dif", "a5_dif", "Relaxed play (no clock)", rows.dif)
    else
        m[#m + 1] = box("a5_dif2", "a5_dif2", "Relaxed play (no clock)", rows.dif)
    end
    m[#m + 1] = button("a5_ok", "OK", 110, 160)
    m[#m + 1] = button("a5_credits", "Credits", -110, 160)
    m.default = "a5_ok"
    GUI[name] = m
end
options("a5_options", true)
options("a5_options_no_windowed_mode", false)
