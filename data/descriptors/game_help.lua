-- The game help: a dark scroll over the level with three tabs (modes,
-- pieces, heroes), a page of a picture and its story, the page counter
-- between round previous and next buttons, and an OK plaque. The pages'
-- pictures are the board's own items and the heroes' faces, which a level
-- has loaded.

local white = { 255, 255, 255, 255 }
local gold = { 255, 255, 222, 140 }
local cream = { 255, 255, 240, 210 }

local function at(x, y, s, color)
    return { x = x, y = y, hscale = s or 1, vscale = s or 1, color = color or white }
end
local function text(font, words, x, y, color, max_width, h_al)
    return { type = 4, font = font, text = words, h_al = h_al or 1, v_al = 1, max_width = max_width,
             node_data = at(x, y, 1, color) }
end
local function fx(t)
    t.restarts = t.restarts or 0
    t.pos = t.pos or { 0, 0, 0, 0 }
    return t
end
local function track(...) return { type = 1; param = 0; data = { ... } } end

NODES.win_scrool_2_dark = { node_data = at(512, 384), children = {
    { type = 1, image = "front_scroll", node_data = { x = 0, y = 0, hscale = 1.05, vscale = 0.78,
                                                       color = { 255, 125, 112, 100 } } },
} }
-- From the top: the title, the tabs, the page (its title, picture and
-- story), the page counter between its buttons and the OK plaque, each
-- within a line's height of the next.
NODES.a44_win_logo = text("font_title", "Game help", 0, -149, gold)
NODES.a44_active = { node_data = at(0, 0), children = {
    { type = 1, image = "front_spark", node_data = at(-62, 0, 0.8) },
    { type = 1, image = "front_spark", node_data = at(62, 0, 0.8) },
} }
FX.a44_active_app = fx({ stopflags = 1, lifetime = 300, color_a = track(0, 0, 0, 300, 255, 255),
                         hscale = track(0, 1.3, 1.3, 300, 1, 1) })
NODES.nt_a44_counter = text("font_button", "", 0, 90, cream)
-- A tab without met pages shows the help's medallion over its words.
NODES.nt_a44_no_pages = { node_data = at(0, 0), children = {
    { type = 1, image = "front_round", node_data = at(0, -26) },
    { type = 1, image = "front_icon_help", node_data = at(0, -26) },
    text("font_small", "No pages here yet: you will meet them as you play.", 0, 36, cream, 380),
} }
texts = texts or {}
texts.a44_gamehelp = { counter = "Page %1% of %2%" }

local function button(name, look, label, x, y, s)
    GUI[name] = {
        type = 1, name = name, width = look == "plaque" and 190 or 62, height = look == "plaque" and 44 or 62,
        text = label, cover_sound = "front_tick", down_sound = "front_press",
        normal_visual = "front_look_" .. look, cover_visual = "front_look_" .. look .. "_cover",
        pressed_visual = "front_look_" .. look .. "_pressed",
        normal_text = "front_button_text", cover_text = "front_button_text_cover", pressed_text = "front_button_text_pressed",
        fx_normal_cover = "gui_stay", fx_txt_normal_cover = "gui_hide",
        fx_cover_cover = "gui_cover_in", fx_txt_cover_cover = "gui_stay",
        fx_normal_uncover = "gui_stay", fx_txt_normal_uncover = "gui_show",
        fx_cover_uncover = "gui_cover_out", fx_txt_cover_uncover = "gui_stay",
        node_data = at(x, y, s),
    }
end
button("a44_mode_1", "plaque", "Modes", -180, -106, 0.75)
button("a44_mode_2", "plaque", "Pieces", 0, -106, 0.75)
button("a44_mode_3", "plaque", "Heroes", 180, -106, 0.75)
button("a44_ok", "plaque", "OK", 0, 140, 0.8)
button("a44_prev", "round_back", "", -150, 90, 0.6)
button("a44_next", "round_big_play", "", 150, 90, 0.36)

-- A page: the picture on the left, the title and the story beside it.
local function page(name, picture, title, story)
    NODES["a44_pic_" .. name] = { node_data = at(-170, 20), children = { picture } }
    NODES["nt_a44_title_" .. name] = text("font_title", title, 70, -52, gold, 320)
    -- The story hangs from under the title, however many lines it takes.
    NODES["nt_a44_text_" .. name] = text("font_small", story, 70, -30, cream, 320)
    NODES["nt_a44_text_" .. name].v_al = 0
    return { "a44_pic_" .. name, "nt_a44_title_" .. name, "nt_a44_text_" .. name }
end
local function item(n, s) return { type = 1, image = "g_item_" .. n, node_data = at(0, 0, s or 2) } end
local function chip(row, skin) return { type = 1, image = "g_chip_" .. row .. "_" .. skin, node_data = at(0, 0, 2) } end
local function face(hero) return { type = 1, image = "g_hero_" .. hero .. "_face", node_data = at(0, 0, 1.4) } end

-- The pages, shared with the game script's a44_gamehelp.
dofile("config_gamedata/game_help_pages.lua")
-- An item that rides on a chip, drawn on one.
local function on_chip(n)
    return { node_data = at(0, 0), children = { chip(0, 2), item(n) } }
end
local pictures = { item = item, chip = chip, face = face, on_chip = on_chip,
                   cell = function(n) return { type = 1, image = "g_cell_" .. n, node_data = at(0, 0, 1.5) } end }
for _, list in ipairs(game_help_tabs) do
    for _, p in ipairs(list) do
        page(p[1], pictures[p[2][1]](p[2][2], p[2][3]), p[3], p[4])
    end
end
