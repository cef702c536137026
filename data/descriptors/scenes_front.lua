-- The credits scroll, the scenery view's panel and the map help page. They
-- stand on the front end's scroll, light panel and round buttons.

local white = { 255, 255, 255, 255 }
local gold = { 255, 255, 222, 140 }
local ink = { 255, 74, 46, 18 }

local function at(x, y, s, color)
    return { x = x, y = y, hscale = s or 1, vscale = s or 1, color = color or white }
end
local function img(image, x, y, s, color)
    return { type = 1, image = "front_" .. image, node_data = at(x, y, s, color) }
end
local function text(font, words, x, y, color, max_width)
    return { type = 4, font = font, text = words, h_al = 1, v_al = 1, max_width = max_width, node_data = at(x, y, 1, color) }
end
local function group(x, y, children, fx)
    return { fx = fx, node_data = at(x, y), children = children or {} }
end
local function fx(t)
    t.restarts = t.restarts or 0
    t.pos = t.pos or { 0, 0, 0, 0 }
    return t
end
local function track(...) return { type = 1; param = 0; data = { ... } } end
local function round_button(icon, x, y)
    local base = "front_look_round_" .. icon
    return {
        type = 1, width = 62, height = 62, text = "",
        cover_sound = "front_tick", down_sound = "front_press",
        normal_visual = base, cover_visual = base .. "_cover", pressed_visual = base .. "_pressed",
        normal_text = "front_button_text", cover_text = "front_button_text_cover", pressed_text = "front_button_text_pressed",
        fx_normal_cover = "gui_stay", fx_txt_normal_cover = "gui_hide",
        fx_cover_cover = "gui_cover_in", fx_txt_cover_cover = "gui_stay",
        fx_normal_uncover = "gui_stay", fx_txt_normal_uncover = "gui_show",
        fx_cover_uncover = "gui_cover_out", fx_txt_cover_uncover = "gui_stay",
        node_data = at(x, y, 0.7),
    }
end

-- ---- credits: a dark scroll with the logo; the lines rise through it ----

NODES.win_scrool_1_dark = group(512, 384, { img("scroll", 0, 0, 1, { 255, 200, 190, 180 }) })
NODES.a12_win_logo = img("title", 0, -150, 0.55)
NODES.a12_win = group(0, 0, { text("font_title", "Credits", 0, -92, gold) })
-- A bronze plaque with its word, the look of the front end's buttons.
local function plaque_ok(node_data)
    return {
        type = 1, width = 180, height = 42, text = "OK",
        cover_sound = "front_tick", down_sound = "front_press",
        normal_visual = "front_look_plaque", cover_visual = "front_look_plaque_cover",
        pressed_visual = "front_look_plaque_pressed",
        normal_text = "front_button_text", cover_text = "front_button_text_cover",
        pressed_text = "front_button_text_pressed",
        fx_normal_cover = "gui_stay", fx_txt_normal_cover = "gui_hide",
        fx_cover_cover = "gui_cover_in", fx_txt_cover_cover = "gui_stay",
        fx_normal_uncover = "gui_stay", fx_txt_normal_uncover = "gui_show",
        fx_cover_uncover = "gui_cover_out", fx_txt_cover_uncover = "gui_stay",
        node_data = node_data,
    }
end
GUI.a12_ok = plaque_ok(at(0, 170, 0.8))
-- A line fades in low on the scroll, rises and fades out near the title.
-- Its colour channels carry the ink: an effect sets those it has no track for to full.
FX.a12_string = fx({ stopflags = 1, lifetime = 5000, pos = { 0, 120, 0, -60 }, motion = { type = 1 },
                     velocity = track(0, 36, 36), color_a = track(0, 0, 0, 800, 255, 255, 4000, 255, 255, 5000, 0, 0),
                     color_r = track(0, ink[2], ink[2]), color_g = track(0, ink[3], ink[3]), color_b = track(0, ink[4], ink[4]) })
local credits = {
    "Aurenfield 3", "A puzzle game of a harbour town", "Made with our own engine",
    "Windows and input: SDL2", "Drawing: OpenGL", "Scripts: Lua 5.1", "Pictures read with stb",
    "Music played with libxmp", "Tools: Boost", "Tests: GoogleTest and Google Benchmark",
    "Every picture and sound drawn by our tools", "Thank you for playing!",
}
texts = texts or {}
texts.a12_credits = { strings = {} }
for i, line in ipairs(credits) do
    texts.a12_credits.strings[i] = line
    NODES["nt_a12_string_" .. i] = text(i == 1 and "font_title" or "font_small", line, 0, 120, i == 1 and gold or ink, 380)
end

-- ---- the scenery view: a small panel with a back button ----

NODES.a31_main = group(0, 0, { img("win_light_small_2", 0, 0, 0.55), text("font_small", "Back", -34, 0, ink) })
GUI.a31_back = round_button("back", 40, 0)
-- The slides run on a line to their end point and stop there.
local function slide(speed)
    return fx({ stopflags = 2, lifetime = 0, motion = { type = 1 }, velocity = track(0, speed, speed) })
end
FX.a31_show = slide(420)
FX.a31_hide = slide(300)
FX.a31_vanish = fx({ stopflags = 2, lifetime = 0, motion = { type = 1 }, velocity = track(0, 600, 600),
                     color_a = track(0, 255, 255, 250, 0, 0) })

-- ---- the map help: a page over a shade, five blocks of text ----

-- The page is no taller than its five blocks and its OK: no empty band
-- between them.
NODES.a43_screen = group(0, 0, { img("shadow", 512, 384, 4),
                                 { type = 1, image = "front_scroll",
                                   node_data = { x = 512, y = 400, hscale = 0.92, vscale = 0.8, color = white } } })
-- A block's fades run on its holder: an effect sets the colour channels it
-- has no track for to full, and the words keep their ink from the text.
local function block(y, words, color, font)
    return group(512, y, { text(font or "font_small", words, 0, 0, color or ink, 400) })
end
NODES.a43_text_1 = block(268, "Welcome to the map of Aurenfield", gold, "font_title")
NODES.a43_text_11 = block(268, "The town is in danger! Play to save it", { 255, 230, 110, 80 }, "font_title")
NODES.a43_text_2 = block(330, "Press the big play button to start the next level. Each level you win brings gold to rebuild the town.")
NODES.a43_text_3 = block(390, "Click a house to see its story. Ruined houses wait for the gold you earn.")
NODES.a43_text_4 = block(450, "The eye shows the town alone; the round menu button leads back to the main menu.")
NODES.a43_text_5 = block(510, "Buy new buildings with your gold: click a house in the column on the left to open the shop.")
-- The page's way back in sight: a click anywhere rolls it up, this plaque too.
GUI.a43_ok = plaque_ok(at(512, 546, 0.8))

-- ---- the heroes gallery: a portrait on the left, name and story on a panel ----

local function gallery_tex(name)
    TEXTURES["front_" .. name] = { file = "textures\\front\\" .. name .. ".png", group = "450" }
    IMAGES["front_" .. name] = { tex = "front_" .. name, hot_spot = { 0.5, 0.5 }, hot_stop_relative = true,
                                 texture_bounded = true, blend_mode = 2 }
end
gallery_tex("gallery_sky")
NODES.sky_main = img("gallery_sky", 512, 384, 4)
-- A shade rising from the floor, clear where the portraits stand.
gallery_tex("gallery_cover")
NODES.a6_cover = group(0, 0, { img("gallery_cover", 512, 680, 4) })
-- The story's panel is drawn lower than the window picture, as tall as the
-- portrait beside it, for a name, a few lines and the page buttons.
NODES.a19_panel = group(0, 0, { { type = 1, image = "front_win_medium",
                                  node_data = { x = 650, y = 380, hscale = 1, vscale = 0.8, color = white } } })
NODES.a19_button_back = group(0, 0)
NODES.a19_button_next = group(0, 0)
NODES.a19_button_prev = group(0, 0)
GUI.a19_back = round_button("menu", 60, 700)
-- The next button wears the map's big play look, at half its size.
GUI.a19_next = round_button("big_play", 850, 458)
GUI.a19_next.node_data.hscale, GUI.a19_next.node_data.vscale = 0.5, 0.5
GUI.a19_prev = round_button("back", 446, 458)
NODES.nt_empty = text("font_small", "", 0, 0, ink)
-- The name, the story and the page buttons stand inside the panel's gold line.
NODES.nt_a19_hero_title = text("font_title", "", 650, 282, ink)
-- An effect sets the colour channels it has no track for to full: the
-- fades carry the ink along, or the page's words would turn white.
local function inked(t)
    t.color_r, t.color_g, t.color_b = track(0, ink[2], ink[2]), track(0, ink[3], ink[3]), track(0, ink[4], ink[4])
    return t
end
FX.a19_text_app = fx(inked({ stopflags = 1, lifetime = 600, color_a = track(0, 0, 0, 300, 0, 0, 600, 255, 255) }))
FX.a19_text_dis = fx(inked({ stopflags = 1, lifetime = 400, color_a = track(0, 255, 255, 400, 0, 0) }))
FX.a19_picture_app = fx({ stopflags = 1, lifetime = 700, color_a = track(0, 0, 0, 300, 0, 0, 700, 255, 255),
                          hscale = track(0, 0.9, 0.9, 700, 1, 1) })
FX.a19_picture_dis = fx({ stopflags = 1, lifetime = 400, color_a = track(0, 255, 255, 400, 0, 0) })
FX.a19_picture_gone = fx({ stopflags = 0, lifetime = 0, color_a = track(0, 0, 0) })

-- The open story: who the hero is, what the power does and how it is set
-- off, in the words every screen uses (texts/heroes.lua).
dofile("texts/heroes.lua")
local heroes = {
    -- name, title, and the words for him or her
    { "zeus", "Zeus", "him", "his" }, { "perseus", "Perseus", "him", "his" }, { "apollo", "Apollo", "him", "his" },
    { "poseidon", "Poseidon", "him", "his" }, { "heracles", "Heracles", "him", "his" },
    { "boreas", "Boreas", "him", "his" }, { "artemis", "Artemis", "her", "her" }, { "athena", "Athena", "her", "her" },
}
-- A closed hero may already have lent his power in a level: the gallery
-- names him and says that his story is what is still to come.
texts.hero_names = { num = {}, closed = "A story still untold" }
for i, h in ipairs(heroes) do
    local n = h[1]
    texts.hero_names.num[i] = h[2]
    gallery_tex("gallery_hero_" .. n)
    gallery_tex("gallery_closed_" .. n)
    for _, kind in ipairs({ { "a19_hero_", "gallery_hero_" }, { "a19_heroclosed_", "gallery_closed_" } }) do
        local base = kind[1] .. n
        -- Left of the story panel (x 370 to 930), clear of it.
        NODES[base .. "_appm"] = img(kind[2] .. n, 200, 380, 1.15)
        NODES[base .. "_app"] = group(200, 380, { img(kind[2] .. n, 0, 0, 1.15) }, "a19_picture_app")
        NODES[base .. "_appm_dis"] = group(200, 380, { img(kind[2] .. n, 0, 0, 1.15) }, "a19_picture_dis")
        NODES[base .. "_app_dis"] = NODES[base .. "_appm_dis"]
    end
    local w = hero_words[n]
    NODES["nt_a19_hero_text_" .. n .. "_open"] = text("font_small", w.title .. " " .. w.power .. " " .. w.use, 650, 362, ink, 340)
    NODES["nt_a19_hero_text_" .. n .. "_close"] =
        text("font_small", h[2] .. " lends a power in the levels that call on " .. h[3] .. ". The whole story opens "
             .. "when you find " .. h[4] .. " treasures in a hidden-object scene.", 650, 362, ink, 260)
end
