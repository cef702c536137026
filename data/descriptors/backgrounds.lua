-- The level backgrounds: one texture sheet per kind (drawn by make_assets,
-- all in the same layout), its sprites, the nodes every background scene
-- creates by name, and the effects that move them. Each kind's sheet is its
-- own resource group, named by the number its background file lists in
-- tex_num. Positions are for the 1024 x 768 screen.
--
-- An FX drives a node's whole transform, so a node that sways or blinks
-- while placed, scaled or tinted is a plain node holding an image child
-- that runs the FX.

local white = { 255, 255, 255, 255 }

-- The cells of every sheet: { x, y, w, h }.
local tiles = {
    mist = { 0, 0, 1024, 64 }, water = { 0, 68, 1024, 64 }, sky = { 72, 136, 128, 96 },
    hills = { 204, 136, 256, 96 }, mountain = { 464, 136, 256, 96 }, front = { 724, 136, 256, 96 },
    column = { 4, 136, 64, 96 }, cloud = { 0, 236, 128, 64 }, tree = { 132, 236, 64, 128 },
    figure = { 200, 236, 128, 128 }, glow = { 332, 236, 64, 64 }, moon = { 400, 236, 64, 64 },
    bush = { 468, 236, 128, 64 }, stones = { 600, 236, 128, 64 }, alga = { 732, 236, 32, 128 },
    ray = { 768, 236, 32, 128 }, flame = { 804, 236, 32, 64 }, leaf = { 840, 236, 32, 32 },
    bubble = { 876, 236, 32, 32 }, star = { 912, 236, 16, 16 }, window = { 932, 236, 32, 32 },
    eye = { 968, 236, 32, 32 }, wave = { 0, 368, 128, 32 }, ship = { 132, 368, 128, 64 },
    building = { 264, 368, 128, 128 }, vmist = { 396, 368, 64, 96 }, petal = { 464, 368, 32, 32 },
    note = { 500, 368, 32, 32 }, bird = { 536, 368, 64, 32 }, fish = { 604, 368, 64, 32 },
    boat = { 536, 404, 96, 48 }, spiral = { 672, 368, 128, 128 }, temple = { 804, 368, 128, 128 },
    massif = { 0, 436, 256, 72 },
}

-- The sheet of a kind and its sprites: "<sheet>_<tile>" with the hot spot
-- at the top left (for planes and scrolling bands), "<sheet>_<tile>_c"
-- centred, "<sheet>_<tile>_add" centred and drawn additively.
local function sheet(kind, group)
    local tex = "gb_" .. kind
    TEXTURES[tex] = { file = "textures\\gb_" .. kind .. ".png", group = group }
    for tile, r in pairs(tiles) do
        local base = { tex = tex, x = r[1], y = r[2], w = r[3], h = r[4] }
        IMAGES[tex .. "_" .. tile] = { tex = tex, x = r[1], y = r[2], w = r[3], h = r[4], hot_spot = { 0, 0 }, blend_mode = 2 }
        IMAGES[tex .. "_" .. tile .. "_c"] = { tex = tex, x = r[1], y = r[2], w = r[3], h = r[4], hot_spot = { 0.5, 0.5 },
                                              hot_stop_relative = true, blend_mode = 2 }
        IMAGES[tex .. "_" .. tile .. "_add"] = { tex = tex, x = r[1], y = r[2], w = r[3], h = r[4], hot_spot = { 0.5, 0.5 },
                                                hot_stop_relative = true, blend_mode = 3 }
    end
    -- node(name, tile, x, y, options): options s (scale), sx, sy, color
    -- {a, r, g, b}, angle, fx, look ("c" centred, "add" additive).
    return function(name, tile, x, y, o)
        o = o or {}
        local image = tex .. "_" .. tile .. (o.look and ("_" .. o.look) or "")
        local data = { x = x, y = y, hscale = o.sx or o.s or 1, vscale = o.sy or o.s or 1, angle = o.angle or 0,
                       color = o.color or white }
        if o.fx then
            NODES[name] = { node_data = data, children = {
                { type = 1, image = image, fx = o.fx, node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = white } } } }
        else
            NODES[name] = { type = 1, image = image, node_data = data }
        end
    end
end

-- Effects every scene uses. A track is { key ms, low, high, ... }; period in seconds.
local function track(period, data) return { type = 1; param = 0; period = period; data = data } end
local function still(extra)
    local fx = { stopflags = 0; restarts = 0; lifetime = 0; pos = { 0, 0, 0, 0 } }
    for k, v in pairs(extra or {}) do fx[k] = v end
    return fx
end
-- Finished from the start: a group without a parent keeps its start point.
FX.bg_sway = still({ angle = track(4, { 0, -2, -2, 2000, 2, 2, 4000, -2, -2 }) })
FX.bg_sway_wide = still({ angle = track(3, { 0, -6, -6, 1500, 6, 6, 3000, -6, -6 }) })
FX.bg_breathe = still({ hscale = track(3, { 0, 1, 1, 1500, 1.04, 1.04, 3000, 1, 1 }) })
FX.bg_blink = still({ color_a = track(2, { 0, 255, 255, 1000, 80, 80, 2000, 255, 255 }) })
FX.bg_flicker = still({ color_a = track(0.3, { 0, 255, 255, 100, 150, 190, 200, 220, 255, 300, 255, 255 }),
                        hscale = track(0.6, { 0, 1, 1, 300, 1.08, 1.08, 600, 1, 1 }) })
FX.bg_twinkle = still({ color_a = track(1.4, { 0, 40, 40, 700, 255, 255, 1400, 40, 40 }) })
FX.bg_float = still({ motion = { type = 1 }, velocity = track(0, { 0, 0, 0 }) })

-- Cloud motions: a straight line at a steady pace, finished on arrival.
local function drift(speed, alpha)
    return { stopflags = 2; restarts = 0; lifetime = 0; pos = { 0, 0, 0, 0 }; motion = { type = 1 };
             velocity = track(0, { 0, speed, speed }); color_a = track(0, { 0, alpha, alpha }) }
end
FX.bg_cloud_slow = drift(12, 235)
FX.bg_cloud_med = drift(24, 220)
FX.bg_cloud_fast = drift(40, 200)
FX.bg_fog_drift = drift(16, 150)

-- Surfacing variants: falling and turning, rising, and fading in and out.
local function fall(speed, turn)
    return { stopflags = 2; restarts = 0; lifetime = 0; pos = { 0, 0, 0, 0 }; motion = { type = 1 };
             velocity = track(0, { 0, speed, speed }); angle = track(2, { 0, 0, 0, 2000, turn, turn }) }
end
FX.bg_fall_1 = fall(45, 360)
FX.bg_fall_2 = fall(70, -360)
FX.bg_rise_1 = fall(40, 0)
FX.bg_rise_2 = fall(65, 0)
local function glint(life, speed)
    return { stopflags = 1; restarts = 0; lifetime = life; pos = { 0, 0, 0, 0 }; motion = { type = 1 };
             velocity = track(0, { 0, speed, speed });
             color_a = track(0, { 0, 0, 0, life * 0.3, 255, 255, life * 0.7, 255, 255, life, 0, 0 }) }
end
FX.bg_glint_1 = glint(2400, 8)
FX.bg_glint_2 = glint(3400, 14)
FX.bg_glint_3 = glint(1600, 4)
-- Parent motions of a surfacing group: its areas swing to one side and back.
local function swing(sx, ex)
    return { stopflags = 2; restarts = 0; lifetime = 0; pos = { sx, 0, ex, 0 }; motion = { type = 1 };
             velocity = track(0, { 0, 20, 20 }) }
end
FX.bg_swing_1 = swing(-60, 60)
FX.bg_swing_2 = swing(60, -60)

-- The octopus eye: hidden and shown by its change, closed and opened by its wink.
FX.gb21_oct_eye_change_dis = still({ color_a = track(0, { 0, 255, 255, 400, 0, 0 }) })
FX.gb21_oct_eye_change_app = still({ color_a = track(0, { 0, 0, 0, 400, 255, 255 }) })
FX.gb21_oct_eye_wink_app = still({ color_a = track(0, { 0, 0, 0, 80, 255, 255, 260, 255, 255, 340, 0, 0 }) })
FX.gb21_oct_eye_wink_dis = still({ color_a = track(0, { 0, 255, 255, 80, 0, 0, 260, 0, 0, 340, 255, 255 }) })

-- Surround sounds.
SOUNDS.bg_wind = { "sounds\\bg_wind.wav", 0, false, 45 }
SOUNDS.bg_water = { "sounds\\bg_water.wav", 0, false, 45 }
SOUNDS.bg_birds = { "sounds\\bg_birds.wav", 0, false, 40 }

local function tint(a, r, g, b) return { a, r, g, b } end

-- Planes that fill the screen from a sheet's cells: the sky all of it, a
-- ridge (hills, mountain, front) the width of the screen from y down to
-- the bottom edge, so nothing shows through beneath it.
local function sky(n, name) n(name, "sky", 0, 0, { s = 8 }) end
local function plane(n, name, tile, y, color) n(name, tile, 0, y, { sx = 4, sy = (768 - y) / 96, color = color }) end

-- atlant -----------------------------------------------------------------
do
    local n = sheet("atlant", "3")
    sky(n, "gb3_back")
    plane(n, "gb3_cloud_up_3_1", "mountain", 200, tint(200, 190, 200, 230))
    n("gb3_cloud_up_3_2", "mist", 0, 330, { sy = 2, color = tint(170, 255, 255, 255) })
    n("gb3_cloud_down", "mist", 0, 420, { sy = 1.5, color = tint(200, 255, 250, 240) })
    plane(n, "gb3_cloud_up_2", "hills", 380)
    plane(n, "gb3_earth", "front", 400)
    n("gb3_atlant", "figure", 880, 520, { s = 2.2, look = "c", fx = "bg_breathe" })
    n("gb3_cloud_up_1", "cloud", 900, 70, { s = 1.6, look = "c", fx = "bg_sway" })
    n("gb3_sun_1", "glow", 780, 120, { s = 4, look = "add", fx = "bg_breathe" })
    n("gb3_sun_2", "moon", 210, 110, { s = 2, look = "c" })
    n("gb3_tree_1", "tree", 150, 470, { s = 2.6, look = "c", fx = "bg_sway" })
    n("gb3_tree_2", "tree", 860, 470, { s = 2.2, look = "c", fx = "bg_sway" })
    n("gb3_bush_1", "bush", 0, 560, { s = 1.8 })
    n("gb3_bush_2", "bush", 790, 580, { s = 1.8 })
    n("gb3_bush_3", "bush", -30, 670, { s = 2 })
    n("gb3_bush_4", "bush", 770, 690, { s = 2 })
    n("gb3_leaf_1", "leaf", 0, 0, { look = "c" })
    n("gb3_leaf_2", "leaf", 0, 0, { look = "c", color = tint(255, 230, 200, 80) })
    n("gb3_cloud_a", "cloud", 0, 0, { look = "c" })
    n("gb3_fog_band_1", "mist", 0, 0)
    n("gb3_fog_band_2", "mist", 0, 0)
end

-- bonus ------------------------------------------------------------------
do
    local n = sheet("bonus", "13")
    sky(n, "gb13_back")
    plane(n, "gb13_cover", "mountain", 260, tint(255, 120, 110, 150))
    for i = 1, 3 do n("gb13_build_" .. i, "building", 60 + (i - 1) * 360, 350, { s = 2.4 }) end
    local windows = { { 395, 330 }, { 430, 360 }, { 755, 320 }, { 790, 350 }, { 10, 340 }, { 980, 330 } }
    for i = 1, 6 do n("gb13_window_" .. i, "window", windows[i][1], windows[i][2], { s = 0.8, fx = "bg_blink" }) end
    for i = 1, 60 do
        local x, y = 20 + (i * 97) % 990, 330 + (i * 53) % 240
        n("gb13_flash_" .. i, "star", x, y, { look = "add", s = 1 + (i % 3) * 0.5, fx = "bg_twinkle" })
    end
    n("gb13_water_1", "water", 0, 640, { sy = 2 })
    n("gb13_water_2", "water", 0, 704, { sy = 1, color = tint(160, 255, 255, 255) })
    n("gb13_tree_1", "tree", 40, 560, { s = 2.4, look = "c", fx = "bg_sway" })
    n("gb13_tree_2", "tree", 980, 560, { s = 2.4, look = "c", fx = "bg_sway" })
    n("gb13_leaf_1", "bush", -40, 690, { s = 1.8 })
    n("gb13_leaf_2", "bush", 820, 690, { s = 1.8 })
    n("gb13_cloud_a", "cloud", 0, 0, { look = "c" })
    n("gb13_fog_band", "mist", 0, 0)
end

-- cave -------------------------------------------------------------------
do
    local n = sheet("cave", "8")
    sky(n, "gb8_back")
    plane(n, "gb8_cover_1", "mountain", 220)
    plane(n, "gb8_cover_2", "hills", 360)
    plane(n, "gb8_cover_3", "front", 430)
    n("gb8_fog_1", "mist", 0, 380, { sy = 2, color = tint(150, 255, 255, 255) })
    n("gb8_fog_2", "mist", 0, 560, { sy = 2, color = tint(130, 255, 255, 255) })
    for i = 1, 5 do n("gb8_tree_" .. i, "tree", 60 + (i - 1) * 220, 450, { s = 1.6 + (i % 2) * 0.4, look = "c", fx = "bg_sway" }) end
    n("gb8_fire", "flame", 180, 660, { s = 2, look = "add", fx = "bg_flicker" })
    n("gb8_par_1", "glow", 180, 640, { s = 3, look = "add", fx = "bg_blink" })
    n("gb8_dragon", "figure", 860, 560, { s = 2.4, look = "c", fx = "bg_breathe" })
    n("gb8_light_global", "glow", 512, 300, { s = 14, look = "add", color = tint(70, 255, 255, 255) })
    n("gb8_cloud_a", "cloud", 0, 0, { look = "c", color = tint(255, 160, 140, 190) })
    n("gb8_wave_band", "mist", 0, 0)
end

-- lab --------------------------------------------------------------------
do
    local n = sheet("lab", "10")
    sky(n, "gb10_back")
    plane(n, "gb10_cover_1", "mountain", 240)
    plane(n, "gb10_cover_2", "front", 430)
    n("gb10_ray_global", "ray", 512, 200, { sx = 14, sy = 4, look = "add", color = tint(110, 255, 255, 255) })
    for i = 1, 10 do n("gb10_light_" .. i, "glow", 40 + (i - 1) * 105, 180 + (i % 3) * 40, { s = 1.2, look = "add", fx = "bg_twinkle" }) end
    for i = 1, 3 do n("gb10_gem_" .. i, "bubble", 150 + (i - 1) * 360, 600, { s = 2, look = "c", fx = "bg_breathe" }) end
    n("gb10_dust_1", "vmist", 0, 0, { sx = 16, sy = 8, color = tint(60, 255, 255, 255) })
    n("gb10_smoke_1", "cloud", 820, 420, { s = 2, look = "c", color = tint(140, 255, 255, 255) })
    n("gb10_ray_1", "ray", 0, 0, { look = "add" })
    n("gb10_ray_2", "ray", 0, 0, { look = "add" })
    n("gb10_cloud_a", "cloud", 0, 0, { look = "c" })
end

-- favn -------------------------------------------------------------------
do
    local n = sheet("favn", "24")
    sky(n, "gb24_back")
    plane(n, "gb24_cover", "hills", 380)
    n("gb24_favn", "figure", 512, 560, { s = 2.2, look = "c", fx = "bg_breathe" })
    n("gb24_rays_1", "ray", 700, 0, { sx = 6, sy = 4, look = "add", angle = 0.3, color = tint(120, 255, 255, 255) })
    for i = 1, 8 do
        local x = i <= 4 and 40 + (i - 1) * 90 or 1000 - (i - 5) * 90
        n("gb24_tree_" .. i, "tree", x, 500 + (i % 2) * 40, { s = 2 + (i % 3) * 0.3, look = "c", fx = "bg_sway" })
    end
    n("gb24_flyleaf_1", "leaf", 300, 300, { s = 1.5, look = "c", fx = "bg_sway_wide" })
    n("gb24_dust_1", "vmist", 0, 0, { sx = 16, sy = 8, color = tint(40, 255, 255, 200) })
    n("gb24_note_1", "note", 0, 0, { look = "c" })
    n("gb24_note_2", "petal", 0, 0, { look = "c" })
    n("gb24_cloud_a", "cloud", 0, 0, { look = "c" })
end

-- octopus ----------------------------------------------------------------
do
    local n = sheet("octopus", "21")
    sky(n, "gb21_back")
    plane(n, "gb21_earth", "front", 420)
    n("gb21_flash_1", "ray", 512, 0, { sx = 10, sy = 5, look = "add", color = tint(120, 255, 255, 255), fx = "bg_blink" })
    for i = 1, 6 do
        n("gb21_alga_" .. i, "alga", (i <= 3 and 20 or 860) + ((i - 1) % 3) * 60, 440 + ((i - 1) % 3) * 30, { s = 2.4, fx = "bg_sway" })
    end
    n("gb21_oct_1", "alga", 740, 520, { sx = 4, sy = 2, color = tint(255, 150, 60, 90), fx = "bg_sway" })
    n("gb21_oct_2", "figure", 800, 420, { s = 2.6, look = "c" })
    n("gb21_oct_3", "figure", 220, 380, { s = 1.4, look = "c", color = tint(160, 160, 170, 200) })
    n("gb21_oct_eye_1", "eye", 770, 370, { look = "c", s = 1.4 })
    n("gb21_oct_eye_2", "eye", 830, 370, { look = "c", s = 1.4 })
    n("gb21_oct_eye_3", "eye", 800, 370, { look = "c", sx = 1.6, sy = 0.4 })
    n("gb21_oct_eye_light", "glow", 800, 370, { look = "add", s = 1.5 })
    n("gb21_ship", "ship", 150, 110, { s = 2.4 })
    n("gb21_wave_1", "water", 0, 0, { sy = 0.8, color = tint(140, 255, 255, 255) })
    n("gb21_wave_2", "wave", 300, 40, { s = 3, look = "c", fx = "bg_sway" })
    n("gb21_bubbles_1", "bubble", 420, 600, { s = 1.2, look = "c", fx = "bg_breathe" })
    n("gb21_bubbles_stream_1", "vmist", 640, 300, { sx = 0.8, sy = 4, color = tint(160, 220, 240, 255) })
    n("gb21_bubbles_stream_2", "vmist", 300, 200, { sx = 0.6, sy = 4, color = tint(110, 220, 240, 255) })
end

-- hydra ------------------------------------------------------------------
do
    local n = sheet("hydra", "15")
    n("gb15_sky_1", "sky", 0, 0, { s = 8 })
    n("gb15_stars_1", "vmist", 0, 0, { sx = 16, sy = 4, color = tint(40, 255, 255, 255) })
    for i = 1, 50 do n("gb15_star_blink_" .. i, "star", 20 + (i * 131) % 990, 20 + (i * 71) % 300, { look = "add", fx = "bg_twinkle" }) end
    n("gb15_moon_1", "moon", 820, 110, { s = 2, look = "c" })
    n("gb15_moon_2", "moon", 180, 90, { s = 1.5, look = "c" })
    n("gb15_zarevo_1", "glow", 512, 420, { sx = 16, sy = 3, look = "add", color = tint(90, 255, 170, 120) })
    n("gb15_water_1", "water", 0, 440, { sy = 5.2 })
    plane(n, "gb15_tussock_1", "front", 470)
    n("gb15_twigs_1", "bush", -20, 640, { s = 2.2, color = tint(255, 90, 100, 90) })
    n("gb15_twigs_2", "bush", 760, 650, { s = 2.2, color = tint(255, 90, 100, 90) })
    for i = 1, 10 do n("gb15_hydra_" .. i, "figure", 640 + (i - 1) * 45, 470 - (i % 2) * 30, { s = 1.6, look = "c", fx = "bg_sway" }) end
    local waves = { "gb15_waves_1_light", "gb15_waves_1_med", "gb15_waves_1_dark", "gb15_waves_2_all",
                    "gb15_waves_s2_1_light", "gb15_waves_s2_1_med", "gb15_waves_s2_1_dark", "gb15_waves_s2_2_all" }
    for i, name in ipairs(waves) do
        local shade = ({ 255, 200, 150, 220 })[((i - 1) % 4) + 1]
        n(name, "wave", 150 + ((i - 1) % 4) * 230, 470 + ((i - 1) % 4) * 30 + (i > 4 and 15 or 0),
          { s = i > 4 and 2.4 or 1.8, look = "c", color = tint(shade, 255, 255, 255), fx = i % 2 == 0 and "bg_sway" or nil })
    end
    n("gb15_cloud_a", "cloud", 0, 0, { look = "c" })
    n("gb15_star_big_1", "star", 0, 0, { look = "add" })
    n("gb15_star_big_2", "glow", 0, 0, { look = "add" })
    n("gb15_light_1", "glow", 0, 0, { look = "add" })
end

-- cyclop -----------------------------------------------------------------
do
    local n = sheet("cyclop", "17")
    sky(n, "gb17_back")
    plane(n, "gb17_hill_1", "mountain", 250)
    plane(n, "gb17_hill_2", "hills", 380)
    for i = 1, 8 do n("gb17_tree_" .. i, "tree", 30 + (i - 1) * 135, 560 + (i % 2) * 30, { s = 1.8, look = "c", fx = "bg_sway" }) end
    for i = 1, 6 do n("gb17_tree2_" .. i, "tree", 60 + (i - 1) * 190, 680, { s = 2.4, look = "c", fx = "bg_sway" }) end
    for i = 1, 4 do n("gb17_cyclop_" .. i, "figure", 150 + (i - 1) * 250, 470, { s = 1.6 - (i % 2) * 0.3, look = "c", fx = "bg_breathe" }) end
    n("gb17_cloud_a", "cloud", 0, 0, { look = "c" })
    n("gb17_fog_a", "cloud", 0, 0, { look = "c", color = tint(255, 230, 230, 230) })
end

-- meadow -----------------------------------------------------------------
do
    local n = sheet("meadow", "7")
    sky(n, "gb7_back")
    plane(n, "gb7_cover", "hills", 360)
    n("gb7_columns", "column", 0, 0, { sx = 1.6, sy = 2.6 })
    n("gb7_fog", "mist", 0, 560, { sy = 2, color = tint(150, 255, 255, 255) })
    plane(n, "gb7_grass", "front", 440)
    n("gb7_plant_1", "bush", 40, 600, { s = 1.6 })
    n("gb7_plant_2", "tree", 900, 560, { s = 2, look = "c", fx = "bg_sway" })
    n("gb7_plant_3", "bush", 760, 660, { s = 1.8 })
    for i = 1, 6 do n("gb7_petal_" .. i, "petal", 80 + i * 140, 620 + (i % 3) * 40, { look = "c", fx = "bg_sway_wide" }) end
    n("gb7_cloud_a", "cloud", 0, 0, { look = "c" })
end

-- coast ------------------------------------------------------------------
do
    local n = sheet("coast", "9")
    sky(n, "gb9_back")
    n("gb9_sea", "water", 0, 360, { sy = 6.5 })
    plane(n, "gb9_cover_1", "front", 470)
    n("gb9_trees", "tree", 900, 520, { s = 3, look = "c", fx = "bg_sway" })
    n("gb9_stones", "stones", 40, 560, { s = 2.2 })
    n("gb9_shadow_1", "stones", 60, 600, { s = 2.4, color = tint(90, 0, 0, 30) })
    n("gb9_shadow_2", "stones", 700, 620, { s = 2, color = tint(90, 0, 0, 30) })
    n("gb9_wave1_1", "wave", 0, 0, { look = "c" })
    n("gb9_wave1_2", "wave", 0, 0, { look = "c", color = tint(200, 255, 255, 255) })
    n("gb9_wave2_1", "wave", 0, 0, { look = "c", color = tint(150, 255, 255, 255) })
    n("gb9_cloud_a", "cloud", 0, 0, { look = "c" })
    n("gb9_wave_band", "mist", 0, 0)
end

-- poseidon ---------------------------------------------------------------
do
    local n = sheet("poseidon", "11")
    sky(n, "gb11_back")
    plane(n, "gb11_cover_1", "mountain", 250)
    plane(n, "gb11_cover_2", "hills", 390)
    for i = 1, 3 do n("gb11_cover_3_" .. i, "front", (i - 1) * 400 - 60, 500, { sx = 2, sy = 3 }) end
    for i = 1, 3 do n("gb11_alga_" .. i, "alga", ({ 30, 960, 120 })[i], 440 + i * 20, { s = 2.4, fx = "bg_sway" }) end
    for i = 1, 3 do n("gb11_bubble_" .. i, "bubble", 300 + i * 150, 500 - i * 60, { look = "c", s = 1 + i * 0.2, fx = "bg_breathe" }) end
    n("gb11_blink_1", "glow", 512, 120, { s = 5, look = "add", fx = "bg_blink" })
    n("gb11_wave_1", "wave", 0, 0, { look = "c" })
    n("gb11_wave_2", "wave", 0, 0, { look = "c", color = tint(170, 255, 255, 255) })
    n("gb11_ray_1", "ray", 0, 0, { look = "add" })
    n("gb11_ray_2", "ray", 0, 0, { look = "add" })
end

-- minotaur ---------------------------------------------------------------
do
    local n = sheet("minotaur", "18")
    sky(n, "gb18_back")
    plane(n, "gb18_moun", "mountain", 220)
    plane(n, "gb18_earth", "front", 420)
    for i = 1, 7 do n("gb18_statue_" .. i, "figure", ({ 120, 900, 260, 400, 640, 780, 512 })[i], i <= 2 and 560 or 470,
                      { s = i <= 2 and 2.2 or 1.2, look = "c", color = i <= 2 and white or tint(255, 170, 150, 150) }) end
    for i = 1, 5 do n("gb18_light_" .. i, "glow", 100 + (i - 1) * 200, 480, { s = 2, look = "add", fx = "bg_blink" }) end
    for i = 1, 11 do n("gb18_fire_" .. i, "flame", 40 + (i - 1) * 95, 520 + (i % 2) * 20, { look = "add", fx = "bg_flicker" }) end
    n("gb18_cloud_a", "cloud", 0, 0, { look = "c" })
    n("gb18_fog_a", "cloud", 0, 0, { look = "c", color = tint(255, 240, 200, 190) })
    n("gb18_fog_band", "mist", 0, 0)
end

-- pompeii ----------------------------------------------------------------
do
    local n = sheet("pompeii", "6")
    sky(n, "gb6_back")
    n("gb6_light", "glow", 620, 240, { s = 7, look = "add", fx = "bg_blink" })
    plane(n, "gb6_cover", "mountain", 250)
    for i = 1, 12 do n("gb6_window_" .. i, "window", 40 + (i - 1) * 85, 520 + (i % 3) * 30, { fx = "bg_flicker" }) end
    n("gb6_lava", "flame", 610, 230, { sx = 3, sy = 2, look = "add", fx = "bg_flicker" })
    n("gb6_smoke", "cloud", 600, 140, { s = 2.2, look = "c", color = tint(200, 120, 110, 110) })
    plane(n, "gb6_grass_all", "front", 460)
    n("gb6_cloud_a", "cloud", 0, 0, { look = "c" })
    n("gb6_cloud_b", "cloud", 0, 0, { look = "c", color = tint(255, 200, 150, 140) })
    n("gb6_cloud_band", "mist", 0, 0)
end

-- ehidna -----------------------------------------------------------------
do
    local n = sheet("ehidna", "23")
    n("gb23_back_back", "sky", 0, 0, { s = 8 })
    plane(n, "gb23_back_0", "mountain", 180, tint(150, 255, 255, 255))
    n("gb23_back_1", "mountain", -100, 260, { sx = 5, sy = 3 })
    plane(n, "gb23_back_2", "hills", 350)
    n("gb23_back_3", "tree", 120, 480, { s = 2.6, look = "c", fx = "bg_sway" })
    plane(n, "gb23_back_4", "hills", 440, tint(255, 160, 170, 160))
    n("gb23_back_5", "tree", 900, 560, { s = 3, look = "c", fx = "bg_sway" })
    plane(n, "gb23_back_6", "front", 470)
    n("gb23_ehidna", "figure", 800, 400, { s = 2.6, look = "c", fx = "bg_breathe" })
    for i = 1, 4 do n("gb23_fog_" .. i, "mist", 0, 220 + i * 100, { sy = 2, color = tint(150 - i * 15, 255, 255, 255) }) end
end

-- olimp ------------------------------------------------------------------
do
    local n = sheet("olimp", "22")
    sky(n, "gb22_back")
    plane(n, "gb22_moun", "mountain", 200)
    n("gb22_rocks_1", "stones", 640, 120, { sx = 2.4, sy = 1.6, color = tint(255, 200, 200, 215) })
    plane(n, "gb22_rocks_2", "front", 450)
    n("gb22_clouds_1", "cloud", 300, 140, { s = 2.4, look = "c", fx = "bg_sway" })
    n("gb22_clouds_2", "mist", 0, 330, { sy = 2.5, color = tint(200, 255, 255, 255) })
    n("gb22_clouds_3", "cloud", 820, 420, { s = 3, look = "c", fx = "bg_sway" })
end

-- The sea, fog, ship, ferry, vortex and temple scenes ----------------------

-- Moving-group effects: "<stem>_1" names. A crossing runs on a line at a
-- steady pace and ends on arrival; the carrier of a member flaps or bobs.
local function cross(speed)
    return { stopflags = 2; restarts = 0; lifetime = 0; pos = { 0, 0, 0, 0 }; motion = { type = 1 };
             velocity = track(0, { 0, speed, speed }) }
end
FX.bg_cross_gull_1 = cross(210)
FX.bg_cross_fish_1 = cross(160)
FX.bg_cross_crow_1 = cross(180)
FX.bg_flap_1 = still({ vscale = track(0.5, { 0, 1, 1, 250, 0.55, 0.55, 500, 1, 1 }) })
FX.bg_bob_1 = still({ angle = track(1.2, { 0, -8, -8, 600, 8, 8, 1200, -8, -8 }) })
-- Ferry crossings: from the node's place to the far side, then done.
local function ferry(ex, ey, speed)
    return { stopflags = 2; restarts = 0; lifetime = 0; pos = { 0, 0, ex, ey }; motion = { type = 1 };
             velocity = track(0, { 0, speed, speed }) }
end
FX.gb19_ferry_loaded = ferry(1240, 560, 120)
FX.gb19_ferry_empty = ferry(-240, 575, 170)
FX.bg_vortex_turn = still({ angle = track(6, { 0, 0, 0, 6000, 360, 360 }) })

-- A group member facing right, and its mirror facing left: a holder so the
-- member's own scale keeps the flip of its picture.
local function member(n, name, tile, flip, color)
    n(name .. "_pic", tile, 0, 0, { look = "c", sx = flip and -1 or 1, sy = 1, color = color })
    NODES[name] = { node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = white }, children = { NODES[name .. "_pic"] } }
end

-- serene -----------------------------------------------------------------
do
    local n = sheet("serene", "14")
    sky(n, "gb14_sky")
    n("gb14_water", "water", 0, 430, { sy = 5.4 })
    n("gb14_water_band", "water", 0, 0, { sy = 5.4 })
    plane(n, "gb14_coast_back", "mountain", 300, tint(255, 180, 195, 215))
    plane(n, "gb14_coast_fore", "hills", 360)
    n("gb14_boat_1", "ship", 150, 470, { s = 1.3 })
    n("gb14_boat_2", "boat", 760, 520, { s = 1.2 })
    n("gb14_boat_3", "ship", 600, 440, { s = 0.8, color = tint(255, 200, 205, 215) })
    n("gb14_boat_4", "boat", 40, 610, { s = 1.5 })
    n("gb14_moun_1", "stones", -40, 640, { sx = 3, sy = 2.4 })
    n("gb14_moun_2", "tree", 980, 600, { s = 2.8, look = "c", fx = "bg_sway" })
    for i = 1, 3 do n("gb14_waves_" .. i, "wave", 120 + (i - 1) * 360, 520 + (i % 2) * 50, { s = 1.6, look = "c", fx = "bg_sway" }) end
    n("gb14_ripple_1", "wave", 0, 0, { look = "c", color = tint(190, 255, 255, 255) })
    n("gb14_cloud_a", "cloud", 0, 0, { look = "c" })
    member(n, "gb14_gull_right", "bird", false)
    member(n, "gb14_gull_left", "bird", true)
    member(n, "gb14_fish_right", "fish", false)
    member(n, "gb14_fish_left", "fish", true)
end

-- stimf ------------------------------------------------------------------
do
    local n = sheet("stimf", "16")
    sky(n, "gb16_back")
    n("gb16_moun1", "mountain", 0, 0, { sx = 4, sy = 3.4, color = tint(255, 170, 160, 190) })
    n("gb16_moun2", "hills", 0, 0, { sx = 4, sy = 3.8 })
    -- The near ridge in three pieces side by side: massifs, whose slopes
    -- come down at their ends.
    n("gb16_moun3_1", "massif", 0, 0, { sx = 1.6, sy = 4.27 })
    n("gb16_moun3_2", "massif", 0, 0, { sx = 1.4, sy = 4 })
    n("gb16_moun3_3", "massif", 0, 0, { sx = 1.8, sy = 4.27 })
    n("gb16_moun3_tree", "tree", 0, 0, { s = 1.4, look = "c", fx = "bg_sway" })
    n("gb16_stone_1", "stones", 0, 0, { s = 2.4 })
    n("gb16_stone_2", "stones", 0, 0, { s = 2 })
    n("gb16_fog_far", "mist", 0, 0, { sy = 3, color = tint(170, 255, 255, 255) })
    for i = 1, 4 do n("gb16_tree_" .. i, "tree", 30 + (i - 1) * 320 + (i > 2 and 40 or 0), 580, { s = 2.2, look = "c", fx = "bg_sway" }) end
    for i = 1, 3 do n("gb16_fbirds_" .. i, "bird", 200 + i * 200, 150 + (i % 2) * 40, { s = 0.6, look = "c", color = tint(255, 60, 50, 70), fx = "bg_flap_1" }) end
    for i = 1, 2 do n("gb16_pero_" .. i, "leaf", 80 + (i - 1) * 860, 700, { s = 2.4, look = "c", fx = "bg_sway_wide" }) end
    n("gb16_fog_band", "mist", 0, 0, { sy = 1.6, color = tint(200, 255, 255, 255) })
    n("gb16_cloud_a", "cloud", 0, 0, { look = "c", color = tint(230, 255, 255, 255) })
    member(n, "gb16_crow_right", "bird", false, tint(255, 50, 40, 60))
    member(n, "gb16_crow_left", "bird", true, tint(255, 50, 40, 60))
end

-- sea boats and the blue sea: one layout on two sheets ----------------------
for _, kind in ipairs({ { "sea_boats", "1", "gb1" }, { "sea_boats_blue", "2", "gb2" } }) do
    local n, p = sheet(kind[1], kind[2]), kind[3]
    n(p .. "_wave_back", "water", 0, 0, { sy = 13, color = tint(255, 200, 215, 235) })
    n(p .. "_wave_coast", "water", 0, 0, { sy = 3.4 })
    n(p .. "_ripple_1", "wave", 0, 0, { look = "c", color = tint(170, 255, 255, 255) })
    n(p .. "_surf_1", "wave", 0, 0, { s = 1.4, look = "c" })
    n(p .. "_surf_2", "wave", 0, 0, { s = 1.1, look = "c", color = tint(200, 255, 255, 255) })
    n(p .. "_surfdark_1", "wave", 0, 0, { look = "c", color = tint(200, 40, 60, 100) })
    n(p .. "_cloud_a", "cloud", 0, 0, { look = "c" })
    n(p .. "_boat_1", "ship", 120, 380, { s = 1.2 })
    n(p .. "_boat_2", "boat", 820, 430, { s = 1.1 })
    n(p .. "_boat_3", "ship", 640, 330, { s = 0.7, color = tint(255, 190, 200, 215) })
    n(p .. "_boat_4", "boat", 30, 620, { s = 1.6 })
end

-- ship -------------------------------------------------------------------
do
    local n = sheet("ship", "12")
    sky(n, "gb12_back")
    n("gb12_cover_1", "water", 0, 440, { sy = 5.2 })
    n("gb12_ship_1", "ship", 40, 250, { s = 3.4 })
    n("gb12_sail", "vmist", 320, 320, { sx = 1.2, sy = 1.1, look = "c", color = tint(170, 255, 255, 255), fx = "bg_breathe" })
    n("gb12_bubble_1", "bubble", 880, 660, { s = 1.6, look = "c", fx = "bg_sway_wide" })
    n("gb12_bubble_2", "bubble", 940, 600, { s = 1.1, look = "c", fx = "bg_sway_wide" })
    n("gb12_bubble_3", "bubble", 830, 560, { s = 0.8, look = "c", fx = "bg_sway_wide" })
    n("gb12_blink_1", "glow", 120, 120, { s = 2.6, look = "add", fx = "bg_twinkle" })
    n("gb12_wave1_1", "wave", 0, 0, { look = "c" })
    n("gb12_wave2_1", "wave", 0, 0, { s = 1.5, look = "c", color = tint(210, 255, 255, 255) })
    n("gb12_ray_1", "ray", 0, 0, { sx = 2, sy = 2.6, look = "add" })
end

-- stix: the ferry and its five loads --------------------------------------
do
    local n = sheet("stix", "19")
    sky(n, "gb19_back")
    n("gb19_water", "water", 0, 470, { sy = 4.7 })
    n("gb19_stone_1", "stones", -60, 560, { sx = 3.4, sy = 3.4 })
    n("gb19_stone_2", "stones", 760, 600, { sx = 2.6, sy = 2.8 })
    n("gb19_hull", "boat", 0, 0, { s = 1.4 })
    n("gb19_fog_a", "cloud", 0, 0, { look = "c", color = tint(200, 210, 220, 230) })
    local function ferry_node(name, fx, x, y, loads)
        local children = { NODES.gb19_hull }
        for i, l in ipairs(loads) do
            n(name .. "_load_" .. i, l[1], l[2], l[3], { s = l[4], look = "c", color = l[5] })
            children[#children + 1] = NODES[name .. "_load_" .. i]
        end
        NODES[name] = { fx = fx, node_data = { x = x, y = y, hscale = 1, vscale = 1, color = white }, children = children }
    end
    ferry_node("gb19_ship_empty", "gb19_ferry_empty", 1240, 575, {})
    local shade = tint(255, 150, 150, 170)
    ferry_node("gb19_ship_full_1", "gb19_ferry_loaded", -240, 560, { { "figure", 60, 10, 0.4 } })
    ferry_node("gb19_ship_full_2", "gb19_ferry_loaded", -240, 560, { { "figure", 45, 10, 0.4 }, { "figure", 85, 12, 0.35, shade } })
    ferry_node("gb19_ship_full_3", "gb19_ferry_loaded", -240, 560, { { "stones", 66, 22, 0.5 } })
    ferry_node("gb19_ship_full_4", "gb19_ferry_loaded", -240, 560, { { "figure", 40, 8, 0.45 }, { "figure", 70, 12, 0.35, shade }, { "figure", 98, 14, 0.3 } })
    ferry_node("gb19_ship_full_5", "gb19_ferry_loaded", -240, 560, { { "flame", 30, 0, 0.6 }, { "figure", 75, 10, 0.4 } })
end

-- vortex -----------------------------------------------------------------
do
    local n = sheet("vortex", "20")
    -- The vortex turns in the sky: the sky, then the flattened spiral.
    sky(n, "gb20_sky")
    NODES.gb20_vortex = { node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = white }, children = {
        NODES.gb20_sky,
        { node_data = { x = 512, y = 230, hscale = 4, vscale = 2.2, color = white }, children = {
            { type = 1, image = "gb_vortex_spiral_c", fx = "bg_vortex_turn", node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = white } } } } } }
    plane(n, "gb20_moun", "mountain", 240)
    n("gb20_rock", "stones", 700, 560, { sx = 3.4, sy = 3.2 })
    n("gb20_fog_static", "mist", 0, 430, { sy = 2.4, color = tint(180, 255, 255, 255) })
    n("gb20_fog_1", "cloud", 160, 520, { s = 2.6, look = "c", color = tint(170, 255, 255, 255), fx = "bg_sway" })
    n("gb20_fog_2", "cloud", 860, 470, { s = 2.2, look = "c", color = tint(150, 255, 255, 255), fx = "bg_sway" })
    n("gb20_haze_1", "glow", 512, 250, { s = 7, look = "add", fx = "bg_breathe", color = tint(110, 255, 255, 255) })
end

-- zeus: day and night on two sheets ----------------------------------------
for _, kind in ipairs({ { "zeus_day", "4", "gb4" }, { "zeus_night", "5", "gb5" } }) do
    local n, p = sheet(kind[1], kind[2]), kind[3]
    -- The back picture: the sky with the temple's hill.
    sky(n, p .. "_sky")
    n(p .. "_hill", "hills", 0, 360, { sx = 4, sy = 4.3 })
    NODES[p .. "_back"] = { node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = white },
                            children = { NODES[p .. "_sky"], NODES[p .. "_hill"] } }
    n(p .. "_temple", "temple", 340, 250, { s = 2.7 })
    n(p .. "_moon", "moon", 830, 110, { s = 1.8, look = "c" })
    n(p .. "_sun", "glow", 830, 110, { s = 3, look = "add", fx = "bg_breathe" })
    for i = 1, 6 do n(p .. "_tree_big_" .. i, "tree", (i <= 3 and 40 or 700) + ((i - 1) % 3) * 110, 590 + (i % 2) * 30, { s = 2.4, look = "c", fx = "bg_sway" }) end
    for i = 1, 6 do n(p .. "_tree_small_" .. i, "tree", (i <= 3 and 150 or 640) + ((i - 1) % 3) * 90, 470, { s = 1.3, look = "c", fx = "bg_sway" }) end
    n(p .. "_star_big_1", "star", 0, 0, { s = 2, look = "c" })
    n(p .. "_star_small_1", "star", 0, 0, { look = "c" })
    n(p .. "_leaf_1", "leaf", 0, 0, { look = "c" })
    n(p .. "_cloud_a", "cloud", 0, 0, { look = "c" })
end
-- The blinking stars of the temple sky, shared by day and night files.
do
    local n = sheet("zeus_night", "5")
    for i = 1, 40 do
        n("gb4_star_blink_" .. i, "star", (i * 211) % 1000 + 12, (i * 97) % 300 + 10, { s = 0.5 + (i % 3) * 0.3, look = "c", fx = "bg_twinkle" })
    end
end

-- Surround sounds of the sea and night scenes.
SOUNDS.bg_gulls = { "sounds\\bg_gulls.wav", 0, false, 40 }
SOUNDS.bg_waves = { "sounds\\bg_waves.wav", 0, false, 45 }
SOUNDS.bg_owl = { "sounds\\bg_owl.wav", 0, false, 40 }
