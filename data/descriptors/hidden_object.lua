-- The hidden-object game: its panel, slots, hint, close-up windows, flights
-- and marks, and Apollo's meadow with its five items (textures drawn by
-- make_assets into textures/ispy/). Pool nodes that play once carry their
-- FX and die with it; hidden covers start transparent and glow on hover.

local white = { 255, 255, 255, 255 }
local ink = { 255, 74, 46, 18 }
local cream = { 255, 255, 246, 222 }

local function at(x, y, s, color)
    return { x = x, y = y, hscale = s or 1, vscale = s or 1, color = color or white }
end
local function tex(name, hx, hy)
    TEXTURES["ispy_" .. name] = { file = "textures\\ispy\\" .. name .. ".png" }
    IMAGES["ispy_" .. name] = { tex = "ispy_" .. name, hot_spot = { hx or 0.5, hy or 0.5 }, hot_stop_relative = true,
                                texture_bounded = true, blend_mode = 2 }
end
local function img(image, x, y, s, color)
    return { type = 1, image = "ispy_" .. image, node_data = at(x, y, s, color) }
end
local function group(x, y, children, fx, dies)
    return { fx = fx, die_with_fx_stop = dies, node_data = at(x, y), children = children or {} }
end
local function text(font, words, x, y, color)
    local data = at(x, y, 1, color)
    data.z = 0.5
    return { type = 4, font = font, text = words, h_al = 1, v_al = 1, node_data = data }
end
local function copy(t)
    local c = {}
    for k, v in pairs(t) do c[k] = type(v) == "table" and copy(v) or v end
    return c
end

-- ---- textures ----

tex("panel", 0, 0)
for _, name in ipairs({ "slot_done", "glow", "mark", "medal", "arrow", "win_frame", "bar_back", "spark",
                        "start_banner" }) do
    tex(name)
end
TEXTURES.ispy_bar = { file = "textures\\ispy\\bar.png" }
-- The recharge bar grows from its left end, so its hot spot is there.
IMAGES.ispy_bar = { tex = "ispy_bar", hot_spot = { 0, 5 }, x = 0, y = 0, w = 118, h = 10, blend_mode = 2 }
for _, name in ipairs({ "back", "moun", "near", "grass" }) do tex("apollo_" .. name, 0, 0) end
for _, name in ipairs({ "poplar", "gate", "ray", "statue_empty", "statue_full", "pillar", "pillar_stand",
                        "sheep", "girl_sad", "girl_glad", "basket", "flowerbed", "crow_sit", "crow_fly", "fir",
                        "tree_1", "tree_2", "leaves", "bush_flowers", "petals", "stone", "stone_1", "stone_2",
                        "seal", "bush", "butterfly", "cloud_1", "cloud_2", "win_hollow", "win_cave" }) do
    tex("apollo_" .. name)
end

-- ---- the panel ----

NODES.w_int_back = img("panel", 0, 0)
NODES.w_int_slot_done = group(0, 0, { img("slot_done", 30, -30, 0.8) })
NODES.w_int_item_full_light = group(0, 0, { img("glow", 0, 0, 0.9, { 150, 255, 236, 150 }) })
NODES.w_int_slot_complete = { type = 2, image = "shop_sparkle", counter = "a3_sparkle", node_data = at(0, 0) }
NODES.nt_w_slot_num = text("font_small", "", 36, 36, cream)
NODES.w_button_help_loading_1 = img("bar_back", 920, 92)
NODES.w_button_help_loading_2 = { type = 1, image = "ispy_bar", node_data = at(861, 92) }
GUI.w_menu = copy(GUI.a3_menu)
GUI.w_menu.node_data = at(70, 55)
GUI.w_help = copy(GUI.a3_help)
GUI.w_help.node_data = at(920, 48)
GUI.w_winclose = copy(GUI.a2_exit)
GUI.w_winclose.node_data = at(178, -128, 0.8)
NODES.nt_w_int_start_common = group(512, 300, {
    img("start_banner", 0, 0), text("font_title", "Find what is hidden!", 0, -2, { 255, 255, 236, 170 }) })
NODES.w_win_int = group(0, 0, { img("win_frame", 0, 0) })
NODES.w_win_cover_ps = { type = 3, ps_file = "w_win_cover_ps", node_data = at(0, 0) }

-- Marks and flights of the interface.
NODES.w_int_part_fly_fx2 = group(0, 0, { img("glow", 0, 0, 0.45, { 200, 255, 240, 170 }) })
NODES.w_int_slot_full_fx = group(0, 0, { img("glow", 0, 0, 1.2, { 230, 255, 230, 140 }) }, "w_ispy_burst", true)
NODES.w_int_help_ready = group(920, 48, { img("glow", 0, 0, 0.9, { 220, 180, 255, 200 }) }, "w_ispy_burst", true)
NODES.w_int_help_hidden2 = group(0, 0, { img("mark", 0, 0) }, "w_ispy_mark", true)
NODES.w_int_help_slot2 = group(0, 0, { img("mark", 0, 0, 0.8) }, "w_ispy_mark", true)
NODES.w_int_help_hidden_fly = group(0, 0, { img("glow", 0, 0, 0.6, { 230, 200, 255, 220 }) })
NODES.w_int_spark = group(0, 0, { img("spark", 0, 0) }, "w_ispy_twinkle", true)


-- ---- Apollo's meadow ----

local function n(name, image, x, y, s, color) NODES["w_apollo_" .. name] = group(x, y, { img("apollo_" .. image, 0, 0, s, color) }) end
n("back", "back", 0, 0)
n("moun", "moun", 0, 170)
for k, p in ipairs({ { 560, 330, 1 }, { 604, 318, 1.1 }, { 648, 336, 0.9 }, { 330, 325, 1.05 }, { 286, 338, 0.9 } }) do
    n("poplar_" .. k, "poplar", p[1], p[2], p[3])
end
n("gate", "gate", 760, 345)
n("ray_1", "ray", 860, 200, 1, { 150, 255, 255, 255 })
n("ray_2", "ray", 300, 250, 0.8, { 90, 255, 255, 255 })
n("statue_empty", "statue_empty", 512, 250)
n("statue_full", "statue_full", 512, 250)
NODES.w_apollo_statue_light = group(512, 250, { img("glow", 0, 0, 1.6, { 160, 255, 240, 170 }) })
n("pillar_pillar", "pillar", 512, 400)
NODES.w_apollo_pillar_light = group(512, 410, { img("glow", 0, 0, 0.8, { 70, 255, 250, 220 }) })
n("pillar_stand", "pillar_stand", 512, 482)
n("near", "near", 0, 400)
for k, p in ipairs({ { 300, 520 }, { 370, 505 }, { 440, 490 } }) do n("sheep_1_" .. k, "sheep", p[1], p[2], 1 - 0.08 * k) end
for k, p in ipairs({ { 140, 600 }, { 75, 585 }, { 30, 565 } }) do n("sheep_2_" .. k, "sheep", p[1], p[2], 1 - 0.08 * k) end
n("girl_1_1", "girl_sad", 860, 500)
n("girl_1_2", "girl_glad", 860, 500)
n("girl_2", "basket", 910, 560)
n("girl_3", "flowerbed", 800, 525)
n("crow_sit", "crow_sit", 185, 300)
for k = 1, 3 do n("crow_fly_" .. k, "crow_fly", 185, 300) end
n("fir", "fir", 440, 470)
n("tree_1", "tree_1", 150, 360)
n("tree_2", "tree_2", 960, 390)
n("tree_leaf_ps_1", "leaves", 200, 470)
n("bush_flowers", "bush_flowers", 600, 575)
n("petal_1", "petals", 648, 600)
n("stone", "stone", 700, 560)
n("stone_1", "stone_1", 430, 592)
n("stone_2", "stone_2", 80, 640)
-- The sun disc set into the pillar's round slot (the pillar's picture puts it there).
n("stone_lira", "seal", 512, 365)
n("grass_1", "grass", 0, 636)
n("grass_2", "grass", -60, 616, 1, { 255, 200, 220, 200 })
n("bush", "bush", 930, 560)
n("fly_1", "butterfly", 700, 470)
n("fly_2", "butterfly", 350, 430, 0.8)
NODES.w_apollo_fly_1.fx = "w_apollo_flutter"
NODES.w_apollo_fly_2.fx = "w_apollo_flutter"
-- Clouds are single pictures: the cloud effect cuts their texture.
NODES.w_apollo_cloud_1 = img("apollo_cloud_1", 0, 0)
NODES.w_apollo_cloud_2 = img("apollo_cloud_2", 0, 0)

-- Hidden covers: a warm glow over the hidden, transparent until hovered.
local covers = { stone = { 430, 592, 1.1 }, girl = { 860, 495, 1.3 }, sheep = { 370, 505, 1.9 },
                 raven = { 185, 300, 0.8 }, slot = { 512, 365, 0.6 }, lira = { 512, 250, 1.5 }, bush = { 930, 560, 1.6 } }
for name, c in pairs(covers) do
    NODES["w_apollo_hidden_" .. name .. "_cover"] = group(c[1], c[2], { img("glow", 0, 0, c[3], { 200, 255, 244, 180 }) })
end
NODES.w_apollo_win_hollow_back = group(0, 0, { img("apollo_win_hollow", 0, 0) })
NODES.w_apollo_win_cave_back = group(0, 0, { img("apollo_win_cave", 0, 0) })
-- Pool effects of the events.
NODES.w_apollo_fx_slot_1 = group(512, 365, { img("glow", 0, 0, 0.9, { 255, 255, 230, 120 }) }, "w_ispy_burst", true)
NODES.w_apollo_fx_slot_2 = group(512, 250, { img("glow", 0, 0, 2.2, { 255, 255, 240, 170 }) }, "w_ispy_burst", true)
NODES.w_apollo_fx_strings = group(512, 230, { img("spark", -40, 0), img("spark", 0, -30), img("spark", 40, 0) },
                                  "w_ispy_twinkle_long", true)
NODES.w_apollo_fx_med = group(512, 250, { img("glow", 0, 0, 2.6, { 255, 255, 220, 120 }) }, "w_ispy_burst", true)
NODES.w_apollo_fx_bush = group(930, 540, { img("leaves", -30, 0), img("leaves", 30, 10, 0.8) }, "w_apollo_fall", true)

-- ---- items: whole, as a shadow, and in three upright bands ----

-- Scene places of the parts (item, part) = { x, y, scale, angle }; window
-- parts are in their window's coordinates.
local places = {
    { { 665, 600 }, { 430, 600 }, { -110, 40 } },
    { { 546, 520 }, { 300, 628 }, { 70, 50 } },
    { { 790, 470 }, { 90, -20 }, { 655, 398 } },
    { { 600, 470 }, { -80, -10 }, { 380, 610 } },
    { { 476, 545 }, { -10, 70 }, { 800, 520 } },
}
for i = 1, 5 do
    tex("apollo_item_" .. i)
    NODES["w_apollo_item_" .. i .. "_full"] = group(0, 0, { img("apollo_item_" .. i, 0, 0, 0.8) })
    NODES["w_apollo_item_" .. i .. "_full_shadow"] = group(0, 0, { img("apollo_item_" .. i, 0, 0, 0.8, { 110, 0, 0, 0 }) })
    for m = 1, 3 do
        local base = "ispy_apollo_item_" .. i .. "_" .. m
        -- The band as it sits in the whole item (slot), and centred on itself (scene).
        IMAGES[base] = { tex = "ispy_apollo_item_" .. i, x = 32 * (m - 1), y = 0, w = 32, h = 96,
                         hot_spot = { 48 - 32 * (m - 1), 48 }, blend_mode = 2 }
        IMAGES[base .. "_c"] = { tex = "ispy_apollo_item_" .. i, x = 32 * (m - 1), y = 0, w = 32, h = 96,
                                 hot_spot = { 16, 48 }, blend_mode = 2 }
        local p = places[i][m]
        -- Lifted a little, so that inside a close-up it lies over the window's picture.
        local spy = at(p[1], p[2], 0.62)
        spy.z = 0.5
        NODES["w_apollo_part_spy_" .. i .. "_" .. m] = { type = 1, image = base .. "_c", node_data = spy }
        -- A faint ghost in the slot until the part lands.
        NODES["w_apollo_part_int_" .. i .. "_" .. m] = { type = 1, image = base, fx = "w_ispy_part_int_wait",
                                                        node_data = at(0, 0, 0.8) }
    end
end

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

FX.noalpha = FX.noalpha or fx({ stopflags = 0, lifetime = 0, color_a = track(0, 0, 0) })
FX.nofx = FX.nofx or fx({ stopflags = 0, lifetime = 0 })
FX.w_menu_show = move(500)
FX.w_menu_hide = move(500)
FX.w_int_slot_object_cover = move(240)
FX.w_int_part_fly_1 = fade(255, 255, 250, { hscale = track(0, 1, 1, 120, 1.35, 1.35, 250, 1, 1) })
-- The pace factor (distance / 500) makes every flight take about 0.7 s.
FX.w_int_part_fly_2 = move(700)
FX.w_ispy_part_int_wait = fx({ stopflags = 0, lifetime = 0, color_a = track(0, 45, 45) })
FX.w_ispy_part_int_add = fade(0, 255, 250, { hscale = track(0, 1.5, 1.5, 250, 1, 1) })
FX.w_ispy_slot_num_dis = fade(255, 0, 300)
FX.w_ispy_object_full_app = fade(0, 255, 400, { hscale = track(0, 0.5, 0.5, 300, 1.15, 1.15, 400, 1, 1) })
FX.w_int_slot_done_app = fade(0, 255, 400, { hscale = track(0, 2, 2, 400, 1, 1) })
FX.w_win_app = fade(0, 255, 300, { hscale = track(0, 0.7, 0.7, 220, 1.04, 1.04, 300, 1, 1) })
FX.w_win_dis = fade(255, 0, 300, { hscale = track(0, 1, 1, 300, 0.8, 0.8) })
FX.w_part_app = fade(0, 255, 500, { hscale = track(0, 1.6, 1.6, 500, 1, 1) })
FX.w_hidden_cover = fx({ stopflags = 0, lifetime = 0, color_a = track(0, 0, 0, 250, 255, 255, 900, 150, 150, 1500, 255, 255) })
FX.w_hidden_cover.color_a.period = 1.5
FX.w_start_text = fade(0, 255, 2200, { color_a = track(0, 0, 0, 400, 255, 255, 1700, 255, 255, 2200, 0, 0),
                                       hscale = track(0, 0.6, 0.6, 400, 1, 1) })
FX.w_ispy_burst = fade(255, 0, 800, { hscale = track(0, 0.4, 0.4, 800, 1.5, 1.5) })
FX.w_ispy_mark = fade(255, 0, 2600, { color_a = track(0, 0, 0, 300, 255, 255, 2000, 255, 255, 2600, 0, 0),
                                      angle = track(0, 0, 0, 2600, 180, 180) })
FX.w_ispy_twinkle = fade(0, 0, 900, { color_a = track(0, 0, 0, 300, 255, 255, 900, 0, 0),
                                      hscale = track(0, 0.3, 0.3, 450, 1.2, 1.2, 900, 0.3, 0.3) })
FX.w_ispy_twinkle_long = fade(0, 0, 2000, { color_a = track(0, 0, 0, 400, 255, 255, 1600, 255, 255, 2000, 0, 0),
                                            hscale = track(0, 0.5, 0.5, 1000, 1.3, 1.3, 2000, 0.8, 0.8) })
FX.w_int_help_hidden_fly = move(520)
FX.w_apollo_flutter = fx({ stopflags = 0, lifetime = 0, vscale = track(0, 1, 1, 150, 0.3, 0.3, 300, 1, 1),
                           hscale = track(0, 1, 1) })
FX.w_apollo_flutter.vscale.period = 0.3
FX.w_apollo_fx_seal_app = fade(0, 255, 600, { hscale = track(0, 2, 2, 600, 1, 1) })
FX.w_apollo_fx_statue_dis = fade(255, 0, 1200)
FX.w_apollo_fx_statue_app = fade(0, 255, 1200)
FX.w_apollo_part_spy_2_1 = fade(0, 255, 900, { hscale = track(0, 0.2, 0.2, 600, 1.3, 1.3, 900, 1, 1),
                                               angle = track(0, 0, 0, 900, 360, 360) })
FX.w_apollo_fx_girl_1_2_app = fade(0, 255, 500)
FX.w_apollo_fx_girl_1_2_dis = fade(255, 0, 500)
FX.w_apollo_fx_sheep_app = fade(0, 255, 400)
FX.w_apollo_fx_sheep_dis = fade(255, 0, 300)
FX.w_apollo_fx_raven_sit_dis = fade(255, 0, 200)
FX.w_apollo_crow_fly_1 = fx({ stopflags = 1, lifetime = 1300, pos = { 0, 0, -260, -300 }, motion = { type = 1 },
                              velocity = track(0, 320, 320), color_a = track(0, 255, 255, 1000, 255, 255, 1300, 0, 0) })
FX.w_apollo_fall = fade(255, 0, 1200, { motion = { type = 1 }, velocity = track(0, 60, 60), pos = { 0, 0, 930, 640 } })
FX.w_artemis_twig_fall = FX.w_artemis_twig_fall or
    fx({ stopflags = 1, lifetime = 900, angle = track(0, 0, 0, 150, 6, 6, 300, -6, -6, 450, 4, 4, 600, -3, -3, 900, 0, 0) })
FX.w_apollo_fx_stone_1 = fx({ stopflags = 1, lifetime = 900, pos = { 0, 0, 540, 606 }, motion = { type = 1 },
                              velocity = track(0, 140, 140), angle = track(0, 0, 0, 900, 200, 200) })

-- The helpers above, for the scene files that follow this one.
ISPY_KIT = { at = at, tex = tex, img = img, group = group, text = text, copy = copy, fx = fx, track = track,
             move = move, fade = fade }

-- ---- particles: the sparkle under the cursor ----

PS.w_win_cover_ps = {
    emitters = {
        { type = "point", position = { 0, 0 }, duration = -1, emission_rate = 10,
          time_to_live_min = 0.5, time_to_live_max = 0.8, velocity_min = 10, velocity_max = 30,
          direction = -1.5708, spread = 3.1, sprite = "ps_spark", blend_mode = 0 },
    },
    affectors = {
        { type = "color", position = { 0, 0 }, start_color_min = { 200, 255, 240, 170 },
          start_color_max = { 230, 255, 255, 210 }, end_color = { 0, 255, 220, 120 } },
        { type = "scale", position = { 0, 0 }, start_scale_min = 0.25, start_scale_max = 0.35, end_scale = 0.1 },
    },
}

-- ---- cursors ----

for _, name in ipairs({ "move", "use", "magnify" }) do
    tex("cursor_" .. name, 0.2, 0.2)
    NODES["cursor_spy_" .. name] = img("cursor_" .. name, 0, 0)
    CURSOR["cursor_spy_" .. name] = { node = "cursor_spy_" .. name, system_icon = "hand" }
end

-- ---- sounds: one short synthesised sound per name ----

for _, name in ipairs({ "w_spy", "w_ispy_placed", "w_ispy_full", "w_int_object_fromslot", "w_int_object_toslot",
                        "w_win_open", "w_win_close", "w_use", "w_int_hint_use", "w_int_hint_active", "w_int_start",
                        "w_apollo_slot", "w_apollo_girl", "w_apollo_sheep", "w_apollo_raven", "w_apollo_lira_1",
                        "w_apollo_lira_2", "w_apollo_stone", "w_boreas_shrub", "w_apollo_surr_birds",
                        "w_apollo_surr_wind" }) do
    SOUNDS[name] = { "sounds\\ispy\\" .. name .. ".wav", 0, false, 70 }
end
