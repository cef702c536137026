-- The picture-reassembly game: the wooden table with its frame, the menu
-- and help panels, the tip scroll, the win texts, Athena's visit, and the
-- two pictures (a harbour and a hill temple) cut into twelve pieces each,
-- every piece as a part, a shadow, a placed image and a flash (textures
-- drawn by make_assets into textures/picture/). Pieces' hot spots are the
-- centres of their cells; the cut matches the shapes in intersects.lua.

local white = { 255, 255, 255, 255 }
local gold = { 255, 255, 222, 140 }
local cream = { 255, 255, 246, 222 }
local ink = { 255, 74, 46, 18 }

local function at(x, y, s, color)
    return { x = x, y = y, hscale = s or 1, vscale = s or 1, color = color or white }
end
local function tex(name, group, hx, hy)
    TEXTURES["picture_" .. name] = { file = "textures\\picture\\" .. name .. ".png", group = group }
    IMAGES["picture_" .. name] = { tex = "picture_" .. name, hot_spot = { hx or 0.5, hy or 0.5 },
                                   hot_stop_relative = hx == nil or hx <= 1, texture_bounded = true, blend_mode = 2 }
end
local function img(image, x, y, s, color)
    return { type = 1, image = "picture_" .. image, node_data = at(x, y, s, color) }
end
local function group(x, y, children, fx, dies)
    return { fx = fx, die_with_fx_stop = dies, node_data = at(x, y), children = children or {} }
end
local function text(font, words, x, y, color, max_width)
    local data = at(x, y, 1, color)
    return { type = 4, font = font, text = words, h_al = 1, v_al = 1, max_width = max_width, node_data = data }
end
local function copy(t)
    local c = {}
    for k, v in pairs(t) do c[k] = type(v) == "table" and copy(v) or v end
    return c
end

-- ---- the screen ----

tex("table", "500", 0, 0)
for _, name in ipairs({ "menu_panel", "help_panel", "bar_back", "tip", "complete_frame", "complete_sparkles" }) do
    tex(name, "500")
end
TEXTURES.picture_bar = { file = "textures\\picture\\bar.png", group = "500" }
-- The charge bar grows from its left end, so its hot spot is there.
IMAGES.picture_bar = { tex = "picture_bar", hot_spot = { 0, 6 }, x = 0, y = 0, w = 140, h = 12, blend_mode = 2 }

NODES.p_int_back = img("table", 0, 0)
NODES.p_int_menu_main = group(0, 0, { img("menu_panel", 115, 60),
                                      text("font_small", "Menu", 60, 100, ink), text("font_small", "Tip", 165, 100, ink) })
GUI.p_menu = copy(GUI.a3_menu)
GUI.p_menu.node_data = at(60, 52)
GUI.p_tip = copy(GUI.a3_help)
GUI.p_tip.node_data = at(165, 52)
NODES.p_int_help_main = group(0, 0, { img("help_panel", 115, 60), text("font_small", "Help", 115, 26, ink) })
GUI.p_help = copy(GUI.a2_options)
GUI.p_help.text = "Solve"
GUI.p_help.node_data = at(115, 68, 0.85)
NODES.p_int_button_help_loading_1 = img("bar_back", 115, 70)
NODES.p_int_button_help_loading_2 = { type = 1, image = "picture_bar", node_data = at(45, 70) }
NODES.p_int_help_ready = group(899, 74, { img("complete_sparkles", 0, 0, 0.35) }, "p_int_help_ready", true)

NODES.nt_p_win_text = text("font_title", "The picture is whole again!", 512, 650, gold)
-- Outlined, as the title above it: the picture under them may be pale.
NODES.nt_p_win_continue = text("font_label", "Click to go on", 512, 704, cream)

-- The tips of the two pictures.
local function tip(name, words)
    NODES[name] = group(512, 400, { img("tip", 0, 0), text("font_small", words, 0, -4, ink, 360) })
end
tip("p_tip_harbour", "Click a piece to pick it up, then click where it belongs on the faint picture: a piece close " ..
    "enough snaps in. The help button solves the rest once its bar is full.")
tip("p_tip_temple", "The temple on the hill lies in pieces. Carry each piece to its place; a piece close enough " ..
    "snaps in. Click to close this tip.")

-- ---- Athena's visit after the hero-mode pictures ----

local function athena(fx)
    return group(250, 470, { { type = 1, image = "front_gallery_hero_athena", node_data = at(0, 0) } }, fx)
end
NODES.p_heromode_athena_app = athena("p_heromode_athena_in")
NODES.p_heromode_athena_dis = athena("p_heromode_athena_out")
NODES.p_heromode_athena_app_fx = group(250, 470, { img("complete_sparkles", 0, 0, 0.7) }, "p_heromode_flash", true)
NODES.p_heromode_athena_dis_fx = group(250, 470, { img("complete_sparkles", 0, 0, 0.7) }, "p_heromode_flash", true)
local function athena_says(words)
    return group(0, 0, {
        text("font_title", "Athena", 0, -90, gold),
        text("font_small", words, 0, 4, ink, 380),
        text("font_small", "Click to go on", 0, 92, { 255, 140, 100, 60 }),
    })
end
NODES.p_heromode_win_crash7_data = athena_says("You gave the hill its temple back, piece by piece. Wisdom is patience: " ..
                                               "the city will remember it.")
NODES.p_heromode_win_crash8_data = athena_says("Once more the temple stands whole. Go on, the city still needs " ..
                                               "your hands.")

-- ---- the pictures ----

-- The cells' centres of a 480 x 360 picture centred on (512, 400): 4 x 3
-- cells of 120 pixels; a piece's image is its cell with a 32-pixel margin.
local function pieces(scene, group_name)
    tex(scene .. "_back", group_name)
    tex(scene .. "_full", group_name)
    local prefix = "p_" .. scene .. "_"
    NODES[prefix .. "back"] = img(scene .. "_back", 0, 0)
    NODES[prefix .. "full"] = img(scene .. "_full", 0, 0)
    NODES[prefix .. "complete_1"] = img("complete_frame", 512, 400)
    NODES[prefix .. "complete_2"] = img("complete_sparkles", 512, 400, 1, nil)
    NODES[prefix .. "complete_2"].fx = "p_complete_twinkle"
    for n = 1, 12 do
        local nn = string.format("%02d", n)
        for _, kind in ipairs({ "part", "shadow", "place", "flash" }) do
            local name = scene .. "_" .. kind .. "_" .. nn
            TEXTURES["picture_" .. name] = { file = "textures\\picture\\" .. name .. ".png", group = group_name }
            IMAGES["picture_" .. name] = { tex = "picture_" .. name, hot_spot = { 92, 92 }, texture_bounded = true,
                                           blend_mode = 2 }
        end
        NODES[prefix .. "part_" .. nn] = img(scene .. "_part_" .. nn, 0, 0)
        NODES[prefix .. "shadow_" .. nn] = img(scene .. "_shadow_" .. nn, 0, 0)
        NODES[prefix .. "shadow_" .. nn].node_data.z = -0.1
        NODES[prefix .. "place_" .. nn] = img(scene .. "_place_" .. nn, 0, 0)
        NODES[prefix .. "put_" .. nn] = img(scene .. "_flash_" .. nn, 0, 0)
    end
end
pieces("harbour", "501")
pieces("temple", "502")

-- ---- effects ----

local function fx(t)
    t.restarts = t.restarts or 0
    t.pos = t.pos or { 0, 0, 0, 0 }
    return t
end
local function track(...) return { type = 1; param = 0; data = { ... } } end
local function move(speed)
    return fx({ stopflags = 2, lifetime = 0, motion = { type = 1 }, velocity = track(0, speed, speed) })
end
local function fade(from, to, ms, more)
    local t = fx({ stopflags = 1, lifetime = ms, color_a = track(0, from, from, ms, to, to) })
    for k, v in pairs(more or {}) do t[k] = v end
    return t
end

FX.p_c_part_cover = move(90)
FX.p_put_fx = fade(255, 0, 600, { hscale = track(0, 1, 1, 600, 1.12, 1.12), vscale = track(0, 1, 1, 600, 1.12, 1.12) })
FX.p_full_app = fade(0, 255, 1200)
FX.p_parts_dis = fade(255, 0, 1200)
FX.p_menu_show = move(600)
FX.p_menu_hide = move(600)
FX.p_help_show = move(600)
FX.p_help_hide = move(600)
FX.p_tip_app = fade(0, 255, 300)
FX.p_tip_dis = fade(255, 0, 300)
FX.p_int_help_ready = fade(255, 0, 900, { hscale = track(0, 0.6, 0.6, 900, 1.4, 1.4), vscale = track(0, 0.6, 0.6, 900, 1.4, 1.4) })
FX.p_win_text = fade(0, 255, 600, { hscale = track(0, 0.6, 0.6, 400, 1.08, 1.08, 600, 1, 1) })
FX.p_win_continue = fx({ stopflags = 0, lifetime = 0, color_a = track(0, 0, 0, 400, 255, 255, 1100, 140, 140, 1800, 255, 255) })
FX.p_win_continue.color_a.period = 1.4
FX.p_win_continue_dis = fade(255, 0, 400)
FX.p_heromode_full_dis = fade(255, 90, 1500)
FX.p_complete_twinkle = fx({ stopflags = 0, lifetime = 0, color_a = track(0, 0, 0, 500, 255, 255, 1200, 120, 120, 1900, 255, 255) })
FX.p_complete_twinkle.color_a.period = 1.4
FX.p_heromode_athena_in = fade(0, 255, 700, { hscale = track(0, 0.7, 0.7, 700, 1, 1), vscale = track(0, 0.7, 0.7, 700, 1, 1) })
FX.p_heromode_athena_out = fade(255, 0, 1200)
FX.p_heromode_flash = fade(255, 0, 800, { hscale = track(0, 0.4, 0.4, 800, 1.5, 1.5), vscale = track(0, 0.4, 0.4, 800, 1.5, 1.5) })

-- ---- sounds and music ----

for _, name in ipairs({ "p_take_piece", "p_place_piece", "p_return_piece", "p_start", "p_finish" }) do
    SOUNDS[name] = { "sounds\\picture\\" .. name .. ".wav", 0, false, 75 }
end
SOUNDS.music_minigame = { "sounds\\picture\\music_minigame.wav", 1, true, 70 }
