-- The hidden-object scenes of Zeus, Perseus, Poseidon and Heracles: their
-- nodes, the effects their events start or add, their five items, close-up
-- backs, medals and sounds (textures drawn by make_assets into
-- textures/ispy/hs_*.png). Nodes share a few white shapes and tint them
-- in each scene's palette.

local white = { 255, 255, 255, 255 }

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

-- ---- textures ----

for _, hero in ipairs({ "zeus", "perseus", "poseidon", "heracles" }) do tex("hs_" .. hero .. "_back", 0, 0) end
for _, name in ipairs({ "hills_1", "hills_2", "road", "cloud_band" }) do tex("hs_" .. name, 0, 0) end
for _, name in ipairs({ "figure", "figure_up", "seated", "column", "column_broken", "temple", "rainbow", "puff_1",
                        "puff_2", "fog", "fire", "amber", "scales", "anvil", "rock", "rune", "hand", "snakes", "wall",
                        "wall_broken", "scum", "sceptre", "spear", "garland", "seaweed", "bubbles", "ship",
                        "eye_shut", "eye_open", "chest", "chest_open", "shell", "shell_open", "trident", "octopus",
                        "cage", "mermaid", "fish", "fountain", "fountain_full", "stand", "apples", "coins", "jug",
                        "cloth", "plaque", "hole", "sword", "club", "niche_zeus", "niche_perseus", "niche_poseidon",
                        "niche_heracles" }) do
    tex("hs_" .. name)
end

-- ---- effects ----

local function fx(t)
    t.restarts = t.restarts or 0
    t.pos = t.pos or { 0, 0, 0, 0 }
    return t
end
local function track(...) return { type = 1; param = 0; data = { ... } } end
local function fade(from, to, ms, more)
    local t = fx({ stopflags = 1, lifetime = ms, color_a = track(0, from, from, ms, to, to) })
    for k, v in pairs(more or {}) do t[k] = v end
    return t
end
local function app(ms) return fade(0, 255, ms or 600, { hscale = track(0, 0.7, 0.7, ms or 600, 1, 1) }) end
local function dis(ms) return fade(255, 0, ms or 600) end
-- A push along a path from where the node stands (end point in the descriptor).
local function push(ms, dx, dy, more)
    local t = fx({ stopflags = 1, lifetime = ms, pos = { 0, 0, dx, dy }, motion = { type = 1 },
                   velocity = track(0, 1, 1) })
    for k, v in pairs(more or {}) do t[k] = v end
    return t
end
local function sway(ms, degrees)
    return fx({ stopflags = 1, lifetime = ms, angle = track(0, 0, 0, ms / 4, degrees, degrees, ms / 2, -degrees, -degrees,
                                                            3 * ms / 4, degrees / 2, degrees / 2, ms, 0, 0) })
end
local function pulse(period, low)
    local t = fx({ stopflags = 0, lifetime = 0, color_a = track(0, 255, 255, period / 2, low, low, period, 255, 255) })
    t.color_a.period = period / 1000
    return t
end
local function burst(ms) return fade(255, 0, ms or 900, { hscale = track(0, 0.4, 0.4, ms or 900, 1.6, 1.6) }) end

FX.w_hs_pulse = pulse(2400, 120)
FX.w_hs_burst = burst(900)
FX.w_hs_burst_long = burst(1800)
FX.w_hs_drift = fx({ stopflags = 0, lifetime = 0, angle = track(0, -3, -3, 1500, 3, 3, 3000, -3, -3) })
FX.w_hs_drift.angle.period = 3
FX.w_hs_bob = fx({ stopflags = 0, lifetime = 0, vscale = track(0, 1, 1, 1000, 1.06, 1.06, 2000, 1, 1),
                   hscale = track(0, 1, 1) })
FX.w_hs_bob.vscale.period = 2

-- A node of the scene: one picture, tinted and scaled, with an FX of its own.
local function put(hero, name, image, x, y, s, color, fx_name)
    NODES["w_" .. hero .. "_" .. name] = group(x, y, { img("hs_" .. image, 0, 0, s, color) }, fx_name)
end
-- A pool effect: a burst of light (and sparks) that dies with its FX.
local function flash(hero, name, x, y, s, color, fx_name)
    NODES["w_" .. hero .. "_" .. name] = group(x, y, { img("glow", 0, 0, s, color or { 230, 255, 240, 180 }),
                                                      img("spark", -20, -10, s * 0.5), img("spark", 24, 8, s * 0.4) },
                                               fx_name or "w_hs_burst", true)
end
local function sounds(list)
    for _, name in ipairs(list) do SOUNDS[name] = { "sounds\\ispy\\" .. name .. ".wav", 0, false, 70 } end
end

-- The five items of a scene: whole, as a shadow, and in three upright
-- bands; `places[i][m]` is where part m of item i lies (in the scene, or
-- in its close-up window's own coordinates).
local function items(hero, kinds, places)
    for i = 1, 5 do
        local picture = "hs_item_" .. kinds[i]
        if not TEXTURES["ispy_" .. picture] then tex(picture) end
        NODES["w_" .. hero .. "_item_" .. i .. "_full"] = group(0, 0, { img(picture, 0, 0, 0.8) })
        NODES["w_" .. hero .. "_item_" .. i .. "_full_shadow"] = group(0, 0, { img(picture, 0, 0, 0.8, { 110, 0, 0, 0 }) })
        for m = 1, 3 do
            local base = "ispy_" .. hero .. "_item_" .. i .. "_" .. m
            IMAGES[base] = { tex = "ispy_" .. picture, x = 32 * (m - 1), y = 0, w = 32, h = 96,
                             hot_spot = { 48 - 32 * (m - 1), 48 }, blend_mode = 2 }
            IMAGES[base .. "_c"] = { tex = "ispy_" .. picture, x = 32 * (m - 1), y = 0, w = 32, h = 96,
                                     hot_spot = { 16, 48 }, blend_mode = 2 }
            local p = places[i][m]
            local spy = at(p[1], p[2], 0.62)
            spy.z = 0.5
            NODES["w_" .. hero .. "_part_spy_" .. i .. "_" .. m] = { type = 1, image = base .. "_c", node_data = spy }
            NODES["w_" .. hero .. "_part_int_" .. i .. "_" .. m] = { type = 1, image = base,
                                                                    fx = "w_ispy_part_int_wait", node_data = at(0, 0, 0.8) }
        end
    end
end
-- Hint covers: a glow over each hidden, transparent until hovered.
local function covers(hero, list)
    for name, c in pairs(list) do
        NODES["w_" .. hero .. "_hidden_" .. name .. "_cover"] = group(c[1], c[2], { img("glow", 0, 0, c[3], { 200, 255, 244, 180 }) })
    end
end
-- The medal place, its arrow and the medal of a hero.
local function medal(hero, x, y)
    NODES["w_" .. hero .. "_med_place"] = group(x, y, { img("medal", 0, 0) })
    NODES["w_" .. hero .. "_med_place_arrow"] = group(x, y - 70, { img("arrow", 0, 0) })
    NODES["w_med_" .. hero] = group(0, 0, { img("medal", 0, 0, 0.8) })
end
local function niche(hero, name)
    NODES["w_" .. hero .. "_win_" .. name .. "_back"] = group(0, 0, { img("hs_niche_" .. hero, 0, 0) })
end
local function cloud(hero, y, look, x_speed_fx)
    return { node = "w_" .. hero .. "_cloud_" .. look, fx = x_speed_fx or "bg_cloud_slow", move_type = 1,
             rect_start_area = { -200, y, -190, y + 30 }, rect_end_area = { 1200, y, 1250, y + 30 },
             rect_full_area = { 0, y, 1000, y + 30 }, is_random_appear = true, pos_start = { 0, 0 } }
end

-- ---- Zeus: a temple above the clouds, the fates and the smith below ----

local z = "zeus"
put(z, "back", "zeus_back", 0, 0)
NODES.w_zeus_bcloud = img("hs_cloud_band", 0, 0)
NODES.w_zeus_fx_templeshine = group(512, 150, { img("glow", 0, 0, 3.2, { 120, 255, 240, 190 }) }, "w_hs_pulse")
put(z, "temple", "temple", 512, 150, 0.8)
NODES.w_zeus_cloud_1 = img("hs_puff_1", 0, 0)
NODES.w_zeus_cloud_2 = img("hs_puff_2", 0, 0)
put(z, "mounfar_1", "hills_1", 0, 240, 1, { 255, 170, 170, 210 })
put(z, "mounfar_2", "hills_2", -60, 270, 1.1, { 255, 150, 160, 190 })
put(z, "mounfar_3", "hills_1", 120, 300, 1, { 255, 130, 150, 170 })
put(z, "fargod", "figure_up", 830, 250, 1.7, { 80, 255, 250, 230 }, "w_hs_bob")
put(z, "land", "hills_2", 0, 380, 1, { 255, 200, 196, 120 })
put(z, "rainbow", "rainbow", 190, 360, 0.8)
NODES.w_zeus_gate_flash = group(860, 430, { img("glow", 0, 0, 1.5, { 160, 255, 255, 210 }) }, "w_hs_pulse")
put(z, "mslot", "plaque", 860, 470, 0.8)
NODES.w_zeus_seal = group(860, 470, { img("hs_item_4", 0, 0, 0.5) })
put(z, "fire", "fire", 690, 455, 0.9, nil, "w_zeus_flicker")
NODES.w_zeus_tree1 = group(90, 400, { img("apollo_tree_1", 0, 0, 0.8) })
put(z, "mounnear", "hills_1", 0, 540, 1, { 255, 130, 170, 90 })
NODES.w_zeus_ray_1 = group(700, 200, { img("apollo_ray", 0, 0, 1, { 110, 255, 255, 255 }) })
NODES.w_zeus_ray_2 = group(300, 170, { img("apollo_ray", 0, 0, 0.8, { 80, 255, 255, 255 }) })
put(z, "cloto_1", "seated", 300, 540, 1, { 255, 230, 220, 250 })
NODES.w_zeus_cloto_2 = group(300, 540, { img("glow", 0, 0, 1.3, { 120, 255, 240, 170 }),
                                         img("hs_seated", 0, 0, 1, { 255, 255, 226, 150 }) })
NODES.w_zeus_fly_1 = group(420, 470, { img("apollo_butterfly", 0, 0) }, "w_apollo_flutter")
NODES.w_zeus_fly_2 = group(610, 610, { img("apollo_butterfly", 0, 0, 0.8) }, "w_apollo_flutter")
put(z, "femida", "figure", 560, 520, 1, { 255, 226, 232, 255 })
put(z, "femida_weights_2_1", "scales", 600, 470, 0.8)
NODES.w_zeus_women = group(440, 540, { img("hs_figure", -18, 0, 0.55, { 255, 255, 200, 210 }),
                                       img("hs_figure", 18, 6, 0.55, { 255, 210, 230, 255 }) })
put(z, "fall", "rock", 140, 520, 0.9)
NODES.w_zeus_fx_fall_destroy = group(140, 540, { img("glow", 0, 0, 1.4, { 200, 220, 200, 170 }),
                                                 img("hs_rock", -30, 30, 0.3), img("hs_rock", 34, 24, 0.25) },
                                     "w_zeus_dust")
put(z, "fog_1", "fog", 720, 630, 1, { 150, 255, 255, 255 }, "w_hs_drift")
put(z, "fog_2", "fog", 300, 600, 0.8, { 120, 255, 255, 255 }, "w_hs_drift")
put(z, "runo_stone", "rune", 220, 600, 0.8)
put(z, "pattern", "amber", 220, 594, 0.6)
put(z, "gefest_1", "figure", 745, 545, 1, { 255, 220, 170, 120 })
put(z, "gefest_2", "figure_up", 745, 545, 1, { 255, 230, 180, 120 })
put(z, "gefest_3", "figure", 745, 545, 1, { 255, 210, 160, 110 })
put(z, "gefest_1_land", "anvil", 745, 622, 0.8)
put(z, "gefest_1_pillar_1", "column_broken", 660, 560, 0.55)
put(z, "gefest_1_pillar_2", "column", 830, 540, 0.55)
NODES.w_zeus_fx_pillar_move = group(660, 600, { img("glow", 0, 0, 1.2, { 200, 230, 220, 190 }) }, "w_zeus_dust")
put(z, "road_cover", "road", 0, 600)
NODES.w_zeus_trees = group(0, 0, { img("apollo_tree_2", 990, 430, 0.9), img("apollo_fir", 30, 560, 0.8) })
put(z, "cloudnear", "puff_1", 900, 60, 1.3, nil, "w_hs_drift")

-- Pool effects of the events.
flash(z, "fx_pattern_amber", 220, 594, 1, { 230, 255, 200, 90 })
flash(z, "fx_pattern_bolt", 220, 560, 1.5, { 230, 220, 240, 255 }, "w_hs_burst_long")
flash(z, "fx_cloto_1", 300, 520, 1.4, { 220, 255, 240, 200 }, "w_hs_burst_long")
flash(z, "fx_cloto_2", 300, 540, 1.8)
flash(z, "fx_femida", 600, 470, 1.2, { 220, 255, 236, 160 })
flash(z, "fx_gefest_1", 745, 600, 1, { 240, 255, 200, 90 })
flash(z, "fx_med_1", 860, 470, 1.2, { 230, 255, 120, 90 })
flash(z, "fx_med_2", 860, 470, 2, { 220, 255, 236, 170 }, "w_hs_burst_long")
flash(z, "fx_med_3", 860, 430, 2.4)

FX.w_zeus_flicker = fx({ stopflags = 0, lifetime = 0, vscale = track(0, 1, 1, 200, 1.12, 1.12, 400, 1, 1), hscale = track(0, 1, 1) })
FX.w_zeus_flicker.vscale.period = 0.4
FX.w_zeus_dust = fade(255, 0, 1400, { hscale = track(0, 0.6, 0.6, 1400, 1.4, 1.4) })
FX.w_zeus_pattern_place = app(500)
FX.w_zeus_cloto_app = app(900)
FX.w_zeus_cloto_dis = dis(900)
FX.w_zeus_femida_weights_app = app(500)
FX.w_zeus_gefest_fast_app = app(300)
FX.w_zeus_gefest_fast_dis = dis(300)
FX.w_zeus_gefest_app = fade(0, 255, 300)
FX.w_zeus_gefest_dis = fade(255, 0, 300)
FX.w_zeus_seal_app = app(800)
FX.w_zeus_pillar_move = push(900, 600, 640, { color_a = track(0, 255, 255, 900, 0, 0),
                                              angle = track(0, 0, 0, 900, -80, -80) })
FX.w_zeus_fx_fall_destroy_1 = push(1200, 150, 660, { color_a = track(0, 255, 255, 1200, 0, 0),
                                                     angle = track(0, 0, 0, 1200, 40, 40) })

covers(z, { pattern = { 220, 594, 0.8 }, cloto = { 300, 535, 1.3 }, femida = { 565, 500, 1.4 },
            gefest = { 745, 540, 1.4 }, seal = { 860, 470, 0.8 }, fall = { 140, 520, 1.2 }, pillar = { 660, 560, 1 } })
niche(z, "vault")
niche(z, "urn")
medal(z, 512, 150)
items(z, { 0, 1, 2, 3, 4 }, {
    { { 450, 250 }, { 830, 610 }, { 0, 0 } },
    { { 250, 628 }, { 480, 590 }, { -90, 40 } },
    { { 370, 500 }, { 80, 50 }, { 140, 505 } },
    { { 330, 590 }, { 170, 610 }, { 520, 455 } },
    { { 660, 610 }, { 110, 30 }, { -60, 60 } },
})
sounds({ "w_zeus_pattern_place", "w_zeus_cloto", "w_zeus_femida_weights", "w_zeus_gefest", "w_zeus_seal",
         "w_zeus_pillar_move", "w_zeus_fall_move", "w_zeus_surr_wind" })

-- ---- Perseus: a misty rock with the gorgon's cave, the grai and the gods ----

local p = "perseus"
local stone_grey = { 255, 150, 150, 160 }
put(p, "back", "perseus_back", 0, 0)
put(p, "gorgona_back", "rock", 180, 300, 2.4, { 255, 70, 66, 74 })
NODES.w_perseus_gorgona_1 = group(180, 330, { img("hs_figure", 0, 0, 0.8, { 255, 150, 200, 150 }),
                                              img("hs_snakes", 0, -62, 0.5) })
put(p, "dark_fog_1", "fog", 200, 380, 1, { 150, 60, 60, 80 }, "w_hs_drift")
put(p, "fog_far", "fog", 620, 330, 1.2, { 110, 200, 200, 220 }, "w_hs_drift")
put(p, "pillar_far", "column", 880, 330, 0.7, { 255, 120, 124, 150 })
put(p, "pillar_break_1", "column", 960, 400, 0.9, stone_grey)
put(p, "pillar_break_2", "column_broken", 960, 400, 0.9, stone_grey)
NODES.w_perseus_pillar_break_destroy = group(960, 440, { img("glow", 0, 0, 1.4, { 180, 200, 200, 210 }),
                                                         img("hs_rock", -20, 30, 0.2), img("hs_rock", 24, 36, 0.25) },
                                             "w_zeus_dust")
NODES.w_perseus_rays_1 = group(850, 100, { img("apollo_ray", 0, 0, 1, { 70, 220, 230, 255 }) })
NODES.w_perseus_rays_2 = group(520, 150, { img("apollo_ray", 0, 0, 0.9, { 60, 220, 230, 255 }) })
put(p, "pillar_1", "column", 770, 400, 0.9, stone_grey)
NODES.w_perseus_twig = group(700, 480, { img("apollo_leaves", 0, 0, 1, { 255, 140, 150, 110 }) })
NODES.w_perseus_warrior = group(640, 430, { img("hs_figure", 0, 0, 0.9, { 255, 180, 190, 210 }),
                                            img("hs_spear", 36, -20, 0.9) })
local puffs = { { 1, 120, 70, 1.1 }, { 2, 420, 150, 0.9 }, { 3, 700, 90, 1 }, { 4, 900, 180, 0.8 }, { 5, 260, 200, 0.8 },
                { 6, 560, 60, 1.2 }, { 7, 840, 40, 0.9 }, { 8, 60, 180, 0.8 } }
for _, c in ipairs(puffs) do
    put(p, "cloud_" .. c[1], "puff_" .. (c[1] % 2 + 1), c[2], c[3], c[4], { 200, 170, 170, 190 }, "w_hs_drift")
end
for k, c in ipairs({ { 330, 120 }, { 760, 210 }, { 150, 260 } }) do
    put(p, "cloud_ps_" .. k, "fog", c[1], c[2], 0.7, { 110, 220, 220, 235 }, "w_hs_drift")
end
put(p, "aphrodite_1", "figure", 420, 400, 0.9, { 255, 255, 210, 230 })
put(p, "decor", "garland", 420, 340, 0.8)
NODES.w_perseus_aid_hand_1 = group(290, 240, { img("hs_hand", 0, 0, 1, { 255, 230, 236, 255 }) })
NODES.w_perseus_aid_hand_2 = group(-20, 40, { img("hs_hand", 0, 0, 0.9, { 255, 220, 226, 250 }) })
put(p, "aid_1", "figure_up", 300, 180, 1.2, { 120, 200, 220, 255 }, "w_hs_bob")
put(p, "germes_1", "figure", 560, 480, 0.9, { 255, 230, 230, 200 })
put(p, "germes_2", "figure_up", 560, 480, 0.9, { 255, 240, 240, 210 })
put(p, "germes_scepter", "sceptre", 596, 450, 0.8)
put(p, "fog_normal_1", "fog", 800, 570, 1, { 120, 210, 210, 220 }, "w_hs_drift")
put(p, "fog_normal_2", "fog", 500, 560, 1, { 120, 210, 210, 220 }, "w_hs_drift")
put(p, "grai_1", "seated", 190, 560, 1, { 255, 170, 170, 180 })
NODES.w_perseus_grai_2 = group(190, 560, { img("glow", 0, -40, 0.9, { 120, 200, 240, 255 }),
                                           img("hs_seated", 0, 0, 1, { 255, 220, 230, 240 }) })
put(p, "grai_fog", "fog", 190, 610, 0.6, { 140, 200, 200, 210 }, "w_hs_drift")
put(p, "grai_fire", "fire", 270, 590, 0.8, nil, "w_zeus_flicker")
for k, c in ipairs({ { 620, 605 }, { 760, 600 }, { 890, 620 }, { 420, 615 } }) do put(p, "scum_" .. k, "scum", c[1], c[2]) end
put(p, "fog_up", "fog", 512, 70, 2, { 90, 220, 220, 235 }, "w_hs_drift")
put(p, "break", "wall_broken", 880, 480, 0.7, { 255, 160, 150, 150 })
put(p, "break_fog_1", "fog", 880, 500, 0.7, { 160, 230, 220, 210 })
put(p, "break_fog_2", "fog", 860, 440, 0.8, { 140, 230, 220, 210 })
put(p, "stone", "rock", 640, 560, 0.7, { 255, 170, 160, 150 })
NODES.w_perseus_near = group(0, 0, { img("hs_rock", 40, 640, 1.4, { 255, 60, 56, 58 }),
                                     img("hs_rock", 1000, 630, 1.6, { 255, 56, 52, 56 }) })

flash(p, "fx_grai", 190, 520, 1.2, { 220, 180, 230, 255 })
flash(p, "fx_aid_1", 290, 240, 1.4, { 220, 255, 250, 220 })
flash(p, "fx_aid_2", 880, 480, 1.8, { 230, 230, 220, 200 }, "w_hs_burst_long")
flash(p, "aphrodite_rays", 420, 360, 2, { 200, 255, 210, 230 }, "w_hs_burst_long")
flash(p, "fx_germes_1", 596, 420, 1.2, { 220, 255, 250, 200 })
flash(p, "fx_meduse", 180, 300, 2, { 220, 180, 255, 170 }, "w_hs_burst_long")
flash(p, "fx_scum", 760, 600, 1, { 200, 200, 255, 170 })

FX.w_perseus_grai_dis = dis(800)
FX.w_perseus_grai_app = app(800)
FX.w_perseus_aid_hand_1 = push(1400, 330, 330)
FX.w_perseus_aid_hand_2 = sway(1400, 12)
FX.w_perseus_back_tremor = fx({ stopflags = 1, lifetime = 1200, pos = { 0, 0, 0, 0 }, motion = { type = 1 },
                                velocity = track(0, 0, 0),
                                hscale = track(0, 1, 1, 100, 1.01, 1.01, 200, 1, 1, 300, 1.01, 1.01, 1200, 1, 1) })
FX.w_perseus_aid_break_app = app(500)
FX.w_perseus_germes_dis = dis(1000)
FX.w_perseus_germes_app = app(1000)
FX.w_perseus_germes_scepter_app = app(1200)
FX.w_perseus_decor_app = app(1500)
FX.w_perseus_medusa_dis = fade(255, 0, 1800, { hscale = track(0, 1, 1, 1800, 0.6, 0.6) })
FX.w_perseus_pillar_break_dis = dis(400)
FX.w_perseus_pillar_break_app = app(400)
FX.w_perseus_stone_fall = push(700, 640, 700, { color_a = track(0, 255, 255, 700, 0, 0),
                                                angle = track(0, 0, 0, 700, 90, 90) })
FX.w_perseus_scum_dis = dis(500)

covers(p, { grai = { 200, 560, 1.3 }, aid = { 290, 230, 1.3 }, germes = { 560, 470, 1.4 },
            aphrodite = { 420, 390, 1.4 }, medusa = { 180, 320, 1.4 }, stone = { 640, 560, 1 },
            scum2 = { 760, 600, 0.9 } })
niche(p, "crevice")
niche(p, "altar")
medal(p, 512, 250)
items(p, { 5, 8, 6, 9, 7 }, {
    { { -100, 40 }, { 80, 470 }, { 760, 600 } },
    { { 470, 600 }, { 340, 480 }, { 90, 50 } },
    { { 60, 40 }, { 120, 615 }, { 380, 560 } },
    { { 520, 610 }, { 700, 480 }, { 640, 570 } },
    { { 300, 625 }, { 880, 500 }, { -40, 70 } },
})
sounds({ "w_perseus_grai", "w_perseus_aid", "w_perseus_germes", "w_perseus_aphrodite", "w_perseus_medusa",
         "w_perseus_pillar", "w_perseus_stone", "w_perseus_scum", "w_perseus_surr_wind" })

-- ---- Poseidon: a sea floor with a sunken ship, a statue and a chest ----

local s = "poseidon"
local sand = { 255, 220, 200, 140 }
put(s, "back", "poseidon_back", 0, 0)
for k, c in ipairs({ { 0, 230, "hills_1", { 255, 40, 90, 130 } }, { -80, 260, "hills_2", { 255, 36, 80, 120 } },
                     { 60, 290, "hills_1", { 255, 40, 96, 126 } }, { -30, 320, "hills_2", { 255, 50, 110, 136 } },
                     { 0, 350, "hills_1", { 255, 70, 130, 150 } } }) do
    put(s, "far_" .. k, c[3], c[1], c[2], 1, c[4])
end
NODES.w_poseidon_flash = group(512, 40, { img("glow", 0, 0, 4, { 110, 200, 240, 255 }) }, "w_hs_pulse")
for k, c in ipairs({ { 200, 120 }, { 520, 100 }, { 820, 140 }, { 340, 220 }, { 700, 240 } }) do
    NODES["w_poseidon_ray_" .. k] = group(c[1], c[2], { img("apollo_ray", 0, 0, 1, { 60, 180, 240, 255 }) })
end
for k, c in ipairs({ { 0, 420 }, { 0, 600 }, { -40, 560 }, { 30, 520 } }) do
    put(s, "floor_" .. k, k == 1 and "hills_2" or "hills_1", c[1], c[2], 1, k == 1 and sand or { 255, 200, 180, 120 })
end
put(s, "hatch_body", "hole", 160, 470, 1.1)
NODES.w_poseidon_hatch_destroy = group(160, 470, { img("glow", 0, 0, 0.9, { 160, 255, 230, 150 }),
                                                   img("hs_hole", 0, 0, 1.2) })
put(s, "hatch_cover", "plaque", 160, 462, 0.7, { 255, 200, 150, 90 })
local weed = { { 1, 90, 420, 1 }, { 2, 560, 600, 0.9 }, { 3, 480, 590, 1.1 }, { 4, 990, 560, 1.2 }, { 5, 640, 490, 0.8 },
               { 6, 860, 500, 0.9 }, { 7, 700, 590, 1 }, { 8, 980, 380, 0.8 } }
for _, w in ipairs(weed) do put(s, "plant_" .. w[1], "seaweed", w[2], w[3], w[4], nil, "w_hs_drift") end
for k, c in ipairs({ { 930, 420 }, { 320, 340 }, { 600, 470 } }) do put(s, "bubbles_" .. k, "bubbles", c[1], c[2], 1, nil, "w_hs_bob") end
put(s, "ship", "ship", 640, 360, 0.9)
put(s, "ship_eye_1", "eye_shut", 550, 392, 0.8)
put(s, "ship_eye_anim", "eye_open", 550, 392, 0.8, nil, "w_poseidon_blink")
put(s, "fish", "fish", 420, 290, 0.9, nil, "w_hs_bob")
put(s, "shell_close", "shell", 900, 560, 0.9)
put(s, "shell_open", "shell_open", 900, 560, 0.9)
put(s, "octopus", "octopus", 250, 540, 0.9)
put(s, "cage_1", "cage", 330, 560, 0.5, { 200, 200, 200, 200 })
put(s, "cage_2", "cage", 250, 540, 0.9)
put(s, "statue", "figure", 380, 430, 1, { 255, 200, 220, 220 })
put(s, "statue_trident_full", "trident", 422, 400, 0.8)
put(s, "mermaid_part", "mermaid", 790, 560, 0.5, { 255, 120, 150, 160 })
put(s, "mermaid", "mermaid", 760, 500, 0.9)
put(s, "pedestal", "stand", 420, 610, 0.8, { 255, 170, 170, 180 })
put(s, "chest_close", "chest", 420, 570, 0.8)
put(s, "chest_open", "chest_open", 420, 570, 0.8)
put(s, "rearth_body", "rock", 960, 620, 0.8, { 255, 120, 150, 170 })
NODES.w_poseidon_rearth_light = group(960, 600, { img("glow", 0, 0, 1.4, { 200, 180, 255, 230 }) })

flash(s, "fx_cage_light", 250, 540, 1.5, { 220, 200, 255, 240 })
flash(s, "fx_fish_1", 420, 290, 1, { 220, 255, 220, 140 })
flash(s, "fx_fish_2", 420, 290, 1.6, { 200, 255, 240, 200 })
flash(s, "fx_statue_1", 422, 380, 1.2, { 230, 220, 250, 255 })
flash(s, "fx_statue_2", 380, 430, 2, { 160, 200, 240, 255 }, "w_hs_burst_long")
flash(s, "fx_statue_3", 160, 470, 1.5, { 220, 255, 230, 160 })
flash(s, "z_mermaid_mermaid_app", 760, 500, 1.8, { 200, 160, 255, 230 }, "w_hs_burst_long")
flash(s, "fx_chest", 420, 570, 1.3, { 200, 255, 240, 160 })
flash(s, "fx_open_1", 420, 550, 1.8, { 230, 255, 230, 120 }, "w_hs_burst_long")
flash(s, "z_shell_open", 900, 550, 1.2, { 220, 255, 255, 255 })
flash(s, "fx_eye", 550, 392, 1.2, { 230, 160, 240, 255 })

FX.w_poseidon_blink = fx({ stopflags = 0, lifetime = 0, vscale = track(0, 1, 1, 1800, 1, 1, 1900, 0.1, 0.1, 2000, 1, 1),
                           hscale = track(0, 1, 1) })
FX.w_poseidon_blink.vscale.period = 2
FX.w_poseidon_cage_2_app = fade(0, 255, 700, { hscale = track(0, 1.5, 1.5, 700, 1, 1) })
FX.w_poseidon_rearth_light_app = app(800)
FX.w_poseidon_fish_fish_dis = push(400, 120, 200, { color_a = track(0, 255, 255, 400, 0, 0) })
FX.w_poseidon_statue_trident_app = app(300)
FX.w_poseidon_statue_hatch_destroy_app = app(700)
FX.w_poseidon_mermaid_full_app = app(900)
FX.w_poseidon_mermaid_part_dis = dis(700)
FX.w_poseidon_mermaid_chest_app = app(900)
FX.w_poseidon_chest_open = app(400)
FX.w_poseidon_chest_close = dis(400)
FX.w_poseidon_hidden_plant1_move = push(300, 800, 590, { angle = track(0, 0, 0, 300, 20, 20) })
FX.w_poseidon_hidden_plant2_move = push(300, 420, 590, { angle = track(0, 0, 0, 300, -20, -20) })
FX.w_poseidon_shell_open = app(300)
FX.w_poseidon_shell_close = dis(300)

covers(s, { octopus = { 250, 540, 1.5 }, shell = { 900, 560, 1 }, statue = { 380, 420, 1.4 },
            mermaid = { 780, 540, 1.2 }, chest = { 420, 570, 1.1 }, eye = { 550, 392, 0.6 }, plant1 = { 700, 590, 1 } })
niche(s, "wreck")
niche(s, "grotto")
medal(s, 512, 250)
items(s, { 12, 10, 11, 14, 13 }, {
    { { 600, 430 }, { 300, 620 }, { -100, 40 } },
    { { 960, 600 }, { 700, 600 }, { 90, 50 } },
    { { 700, 400 }, { 350, 560 }, { 60, -20 } },
    { { -40, 60 }, { 200, 500 }, { 480, 500 } },
    { { -20, 70 }, { 900, 570 }, { 380, 540 } },
})
sounds({ "w_poseidon_octopus_cage", "w_poseidon_fish_fire", "w_poseidon_statue_fire", "w_poseidon_mermaid_app",
         "w_poseidon_chest_open", "w_poseidon_shell_open", "w_poseidon_eye", "w_poseidon_surr_water" })

-- ---- Heracles: a park with fountains, stands and the hero under a cloth ----

local h = "heracles"
local green = { 255, 120, 180, 80 }
put(h, "back", "heracles_back", 0, 0)
NODES.w_heracles_cloud_1 = img("hs_puff_1", 0, 0)
NODES.w_heracles_cloud_2 = img("hs_puff_2", 0, 0)
put(h, "grass_1", "hills_2", 0, 300, 1, { 120, 160, 200, 140 })
put(h, "cover_near", "hills_1", 0, 320, 1, { 90, 120, 170, 110 })
put(h, "far_moun", "hills_1", 0, 220, 1, { 255, 150, 170, 200 })
NODES.w_heracles_far_town = group(700, 330, { img("hs_temple", 0, 0, 0.35, { 255, 230, 220, 200 }),
                                              img("hs_temple", 110, 12, 0.25, { 255, 220, 210, 190 }) })
NODES.w_heracles_far_tree = group(150, 350, { img("apollo_fir", 0, 0, 0.5, { 255, 150, 180, 160 }),
                                              img("apollo_fir", 40, 10, 0.4, { 255, 150, 180, 160 }) })
put(h, "jug_2", "jug", 915, 455, 0.7)
NODES.w_heracles_fx_jug2 = group(915, 435, { img("glow", 0, 0, 1, { 200, 170, 220, 255 }) }, "w_zeus_dust")
put(h, "pillar_far", "column", 860, 380, 0.8, { 255, 220, 220, 210 })
NODES.w_heracles_bush_1 = group(60, 440, { img("apollo_bush", 0, 0, 0.7) })
put(h, "grass_2", "hills_2", 0, 420, 1, green)
NODES.w_heracles_fly_1 = group(350, 380, { img("apollo_butterfly", 0, 0) }, "w_apollo_flutter")
NODES.w_heracles_fly_2 = group(900, 470, { img("apollo_butterfly", 0, 0, 0.8) }, "w_apollo_flutter")
NODES.w_heracles_her_bush = group(640, 480, { img("apollo_bush_flowers", 0, 0, 0.8) })
NODES.w_heracles_bush_leaf_1 = group(680, 440, { img("apollo_leaves", 0, 0) })
put(h, "foun_1_empty", "fountain", 250, 470, 0.8)
put(h, "foun_1", "fountain_full", 250, 470, 0.8, nil, "w_hs_bob")
put(h, "foun_2_empty", "fountain", 820, 470, 0.8)
put(h, "foun_2", "fountain_full", 820, 470, 0.8, nil, "w_hs_bob")
NODES.w_heracles_tree_leaf_1 = group(420, 330, { img("apollo_tree_2", 0, 0, 0.8) })
NODES.w_heracles_tree_leaf_ps_1 = group(440, 420, { img("apollo_leaves", 0, 0, 0.8) }, "w_hs_drift")
NODES.w_heracles_ray_1 = group(880, 160, { img("apollo_ray", 0, 0, 1, { 100, 255, 255, 240 }) })
NODES.w_heracles_ray_2 = group(200, 200, { img("apollo_ray", 0, 0, 0.8, { 70, 255, 255, 240 }) })
put(h, "her_main", "figure", 512, 420, 1.3, { 255, 240, 200, 150 })
put(h, "her_cover", "cloth", 512, 420, 1.05)
put(h, "her_club", "club", 470, 410, 1)
put(h, "her_sword", "sword", 556, 400, 1)
put(h, "her_hand", "hand", 590, 330, 0.5, { 255, 240, 200, 150 })
NODES.w_heracles_grass_cover_1 = group(0, 560, { img("apollo_grass", 0, 0, 1, { 255, 160, 220, 140 }) })
put(h, "med_shadow", "plaque", 704, 506, 0.7, { 90, 0, 0, 0 })
put(h, "med_slot", "plaque", 700, 500, 0.7)
NODES.w_heracles_fx_slot = group(700, 500, { img("glow", 0, 0, 1, { 200, 255, 240, 170 }) }, "w_zeus_dust")
NODES.w_heracles_med_full = group(700, 500, { img("medal", 0, 0, 0.5) })
put(h, "hole_1", "rock", 560, 610, 0.5, { 255, 150, 120, 90 })
put(h, "hole_2", "hole", 560, 615, 0.8)
NODES.w_heracles_shadow_1 = group(760, 600, { img("glow", 0, 0, 0.8, { 80, 0, 30, 0 }) })
NODES.w_heracles_herb_full = group(760, 580, { img("apollo_bush", 0, 0, 0.5) })
NODES.w_heracles_herb_move = group(830, 585, { img("apollo_bush", 0, 0, 0.45, { 255, 220, 255, 200 }) })
NODES.w_heracles_gold_shadow = group(134, 590, { img("glow", 0, 0, 0.9, { 90, 0, 20, 0 }) })
put(h, "gold_stand", "stand", 130, 560, 0.8)
put(h, "gold_full", "coins", 130, 530, 0.8)
NODES.w_heracles_gold_hole = group(130, 525, { img("glow", 0, 0, 0.8, { 160, 255, 240, 150 }) })
put(h, "apples_stand", "stand", 300, 580, 0.8)
put(h, "apples_full", "apples", 300, 550, 0.8)
NODES.w_heracles_apples_hole = group(300, 545, { img("glow", 0, 0, 0.8, { 160, 255, 240, 150 }) })
NODES.w_heracles_grass_cover_2 = group(-60, 620, { img("apollo_grass", 0, 0, 1, { 255, 130, 200, 110 }) })
NODES.w_heracles_shadow_2 = group(980, 650, { img("glow", 0, 0, 1, { 80, 0, 30, 0 }) })
NODES.w_heracles_shadow_3 = group(60, 660, { img("glow", 0, 0, 1, { 80, 0, 30, 0 }) })
put(h, "pillar_near", "column", 985, 520, 1.3)
put(h, "jug_1", "jug", 60, 615, 0.8)
NODES.w_heracles_fx_jug1 = group(60, 590, { img("glow", 0, 0, 1, { 200, 170, 220, 255 }) }, "w_zeus_dust")

flash(h, "fx_apples_1", 300, 550, 1.1, { 220, 255, 230, 120 })
flash(h, "fx_apples_2", 300, 530, 1.4)
flash(h, "fx_coins_1", 130, 530, 1.1, { 220, 255, 230, 120 })
flash(h, "fx_coins_2", 130, 510, 1.4)
flash(h, "fx_foun_1", 250, 440, 1.5, { 200, 190, 230, 255 }, "w_hs_burst_long")
flash(h, "fx_foun_2", 820, 440, 1.5, { 200, 190, 230, 255 }, "w_hs_burst_long")
flash(h, "fx_medreveal", 512, 380, 2.6, { 230, 255, 240, 170 }, "w_hs_burst_long")
flash(h, "fx_hole", 560, 600, 1, { 200, 200, 170, 120 })

FX.w_heracles_apples_full_app = app(600)
FX.w_heracles_apples_hole_app = app(500)
FX.w_heracles_her_sword_app = app(700)
FX.w_heracles_foun_1_app = app(900)
FX.w_heracles_foun_1_dis = dis(900)
FX.w_heracles_med_app = app(800)
FX.w_heracles_her_cover_dis = push(1400, 512, 700, { color_a = track(0, 255, 255, 1400, 0, 0) })
FX.w_heracles_hole_dis = dis(800)
FX.w_heracles_hole_app = app(800)
FX.w_heracles_herb_app = app(200)
FX.w_heracles_herb_dis = dis(200)
FX.w_heracles_jug_1 = sway(600, 15)
FX.w_heracles_jug_2 = sway(600, 15)

covers(h, { cup = { 300, 560, 1.1 }, pot = { 130, 545, 1.1 }, statue = { 250, 470, 1.3 }, obelisk = { 820, 470, 1.3 },
            slot = { 700, 500, 0.8 }, hole = { 560, 610, 0.8 }, twig = { 760, 580, 0.8 } })
niche(h, "hollow")
niche(h, "basket")
medal(h, 512, 250)
items(h, { 15, 19, 17, 18, 4 }, {
    { { 880, 600 }, { 420, 300 }, { -100, 40 } },
    { { 300, 540 }, { 560, 610 }, { 90, 50 } },
    { { 200, 620 }, { 60, -20 }, { 760, 580 } },
    { { 400, 470 }, { 130, 540 }, { -40, 60 } },
    { { 250, 470 }, { 760, 390 }, { 120, -10 } },
})
sounds({ "w_heracles_cup", "w_heracles_pot", "w_heracles_statue", "w_heracles_obelisk", "w_heracles_slot",
         "w_heracles_hole", "w_heracles_twig", "w_heracles_jug1", "w_heracles_jug2", "w_heracles_surr_birds" })
