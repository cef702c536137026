-- Boreas' coast: a scrolling grey sky with clouds and fog over the sea, a
-- ship, far land, an altar with a broken pillar and three dead fires, three
-- carved panels with slots, a stone door, a statue, a windswept tree,
-- shrubs, boulders, a lizard and two rows of grass.
local K = ISPY_KIT

for _, name in ipairs({ "sky", "farland", "sea", "earth", "mgrass", "grass_row", "fog" }) do
    K.tex("boreas_" .. name, 0, 0)
end
for _, name in ipairs({ "cloud", "ship", "rocks", "altar", "pillar_broken", "pillar_full", "fire", "priest",
                        "plants", "panel_slot", "panel_sun", "panel_wave", "panel_wind", "bush", "door", "vortex",
                        "tree", "tree_leaves", "shrub", "boulder", "lizard", "statue", "statue_broken", "grass_tuft",
                        "flowers", "wind", "twig", "lightning", "win_urn" }) do
    K.tex("boreas_" .. name)
end

local function n(name, image, x, y, s, color)
    NODES["w_boreas_" .. name] = K.group(x, y, { K.img("boreas_" .. image, 0, 0, s, color) })
end
-- The sky layer is a bare picture: the scrolling cuts its texture.
IMAGES.ispy_boreas_sky_scroll = { tex = "ispy_boreas_sky", x = 0, y = 0, w = 1024, h = 300, hot_spot = { 0, 0 },
                                  blend_mode = 2 }
NODES.w_boreas_sky = { type = 1, image = "ispy_boreas_sky_scroll", node_data = K.at(0, 0) }
NODES.w_boreas_cloud_1 = K.img("boreas_cloud", 0, 0)
NODES.w_boreas_fog_1 = K.img("boreas_fog", 0, 0)
n("farland", "farland", 0, 230)
n("back_sea", "sea", 0, 250)
n("ship", "ship", 300, 310)
n("stone_2", "rocks", 900, 380)
n("back_earth", "earth", 0, 380)
n("back_mgrass", "mgrass", 0, 420)
n("altar_pillar_broken", "pillar_broken", 440, 380)
n("altar_pillar_full", "pillar_full", 440, 330)
n("altar_pillar_1_fire", "fire", 440, 220)
n("altar_pillar_2_fire", "fire", 512, 370, 0.8)
n("altar_pillar_3_fire", "fire", 590, 370, 0.8)
n("altar_man_normal", "priest", 640, 430)
n("altar", "altar", 540, 450)
n("altar_plants", "plants", 540, 495)
for k, x in ipairs({ 110, 200, 290 }) do
    n("bas_" .. k .. "_slot", "panel_slot", x, 450)
end
n("bas_1_full", "panel_sun", 110, 450)
n("bas_2_full", "panel_wind", 200, 450)
n("bas_3_full", "panel_wave", 290, 450)
n("bush", "bush", 660, 565)
n("door", "door", 880, 430)
n("vortex_1", "vortex", 440, 300)
n("vortex_2", "vortex", 440, 250, 0.7)
n("tree", "tree", 790, 330)
n("tree_leaf_move", "tree_leaves", 790, 230)
NODES.w_boreas_tree_leaf_move.fx = "w_boreas_sway"
NODES.w_boreas_tree_ps_leaf = K.group(760, 260, { K.img("spark", 0, 0, 0.5, { 140, 200, 255, 150 }) }, "w_boreas_sway")
n("shrub_1", "shrub", 950, 605)
n("shrub_2", "shrub", 120, 610, 0.9)
n("stone_1", "boulder", 370, 640, 0.8)
n("stone_3", "boulder", 560, 665, 0.6)
n("valun_body", "boulder", 250, 610)
n("lizard", "lizard", 940, 640)
n("statue", "statue", 720, 560)
n("statue_d", "statue_broken", 720, 600)
for k = 1, 12 do n("grass_1_" .. k, "grass_tuft", 40 + 85 * (k - 1), 650, 0.8) end
for k = 1, 14 do n("grass_" .. k, "grass_tuft", 10 + 76 * (k - 1), 700, 1.1) end
n("leaf_shadow", "fog", 0, 600, 1, { 70, 0, 20, 0 })
n("flowers", "flowers", 480, 600)
n("wind_norm", "wind", 512, 300, 1, { 90, 255, 255, 255 })
NODES.w_boreas_wind_norm.fx = "w_boreas_gust"
n("twig1", "twig", 980, 120)
n("twig2", "twig", 40, 140, 0.8)
NODES.w_boreas_twig1.fx = "w_boreas_sway"
-- Effects the events add: a fast gust and two lightning flashes.
NODES.w_boreas_wind_fast = K.group(512, 300, { K.img("boreas_wind", 0, 0, 1.4) }, "w_boreas_gust_fast", true)
NODES.w_boreas_lightning_1 = K.group(250, 120, { K.img("boreas_lightning", 0, 0) }, "w_boreas_flash", true)
NODES.w_boreas_lightning_2 = K.group(760, 100, { K.img("boreas_lightning", 0, 0, 0.8) }, "w_boreas_flash_late", true)
NODES.w_boreas_fx_bush = K.group(660, 550, { K.img("boreas_tree_leaves", 0, 0, 0.4) }, "w_boreas_blow_away", true)
NODES.w_boreas_fx_pillar = K.group(440, 300, { K.img("glow", 0, 0, 2, { 220, 255, 200, 120 }) }, "w_ispy_burst", true)
NODES.w_boreas_tree_leaf_move_delete = K.group(790, 230, { K.img("boreas_tree_leaves", 0, 0) }, "w_boreas_blow_away",
                                               true)
NODES.w_boreas_fx_bas3 = K.group(880, 430, { K.img("glow", 0, 0, 1.6, { 200, 200, 230, 255 }) }, "w_ispy_burst", true)
NODES.w_boreas_statue_d_destroy = K.group(720, 560, { K.img("boreas_boulder", -20, 0, 0.3), K.img("boreas_boulder", 24, -10, 0.25) },
                                          "w_ispy_burst", true)
NODES.w_boreas_shrub_1_delete = K.group(950, 605, { K.img("boreas_shrub", 0, 0) }, "w_boreas_blow_away", true)
NODES.w_boreas_fx_lizard = K.group(940, 640, { K.img("boreas_lizard", 0, 0) }, "w_boreas_lizard_run")

local covers = { bush = { 660, 565, 1.4 }, debris = { 440, 340, 1.6 }, slot1 = { 110, 450, 1 }, slot2 = { 200, 450, 1 },
                 slot3 = { 290, 450, 1 }, statue = { 720, 560, 1.4 }, shrub = { 950, 605, 1.3 } }
for name, c in pairs(covers) do
    NODES["w_boreas_hidden_" .. name .. "_cover"] = K.group(c[1], c[2], { K.img("glow", 0, 0, c[3], { 200, 200, 230, 255 }) })
end
NODES.w_boreas_win_urn_back = K.group(0, 0, { K.img("boreas_win_urn", 0, 0) })

local places = {
    { { -110, 40 }, { 640, 590 } },
    { { 380, 530 }, { 930, 650 } },
    { { 570, 530 }, { -20, 60 } },
    { { 90, 20 }, { 790, 640 } },
    { { 840, 520 }, { 140, -30 } },
}
for i = 1, 5 do
    K.tex("boreas_item_" .. i)
    NODES["w_boreas_item_" .. i .. "_full"] = K.group(0, 0, { K.img("boreas_item_" .. i, 0, 0, 0.8) })
    NODES["w_boreas_item_" .. i .. "_full_shadow"] =
        K.group(0, 0, { K.img("boreas_item_" .. i, 0, 0, 0.8, { 110, 0, 0, 0 }) })
    for m = 1, 2 do
        local base = "ispy_boreas_item_" .. i .. "_" .. m
        IMAGES[base] = { tex = "ispy_boreas_item_" .. i, x = 48 * (m - 1), y = 0, w = 48, h = 96,
                         hot_spot = { 48 - 48 * (m - 1), 48 }, blend_mode = 2 }
        IMAGES[base .. "_c"] = { tex = "ispy_boreas_item_" .. i, x = 48 * (m - 1), y = 0, w = 48, h = 96,
                                 hot_spot = { 24, 48 }, blend_mode = 2 }
        local p = places[i][m]
        local spy = K.at(p[1], p[2], 0.62)
        spy.z = 0.5
        NODES["w_boreas_part_spy_" .. i .. "_" .. m] = { type = 1, image = base .. "_c", node_data = spy }
        NODES["w_boreas_part_int_" .. i .. "_" .. m] = { type = 1, image = base, fx = "w_ispy_part_int_wait",
                                                        node_data = K.at(0, 0, 0.8) }
    end
end

local track, fade = K.track, K.fade
FX.w_boreas_sway = K.fx({ stopflags = 0, lifetime = 0, angle = track(0, -3, -3, 1200, 3, 3, 2400, -3, -3) })
FX.w_boreas_sway.angle.period = 2.4
FX.w_boreas_gust = K.fx({ stopflags = 0, lifetime = 0, color_a = track(0, 0, 0, 1500, 110, 110, 3000, 0, 0),
                          hscale = track(0, 0.8, 0.8, 3000, 1.3, 1.3) })
FX.w_boreas_gust.color_a.period = 3
FX.w_boreas_gust.hscale.period = 3
FX.w_boreas_gust_fast = fade(0, 0, 1600, { color_a = track(0, 0, 0, 300, 200, 200, 1600, 0, 0),
                                           hscale = track(0, 0.6, 0.6, 1600, 1.8, 1.8) })
FX.w_boreas_flash = fade(0, 0, 700, { color_a = track(0, 0, 0, 80, 255, 255, 200, 60, 60, 300, 255, 255, 700, 0, 0) })
FX.w_boreas_flash_late = fade(0, 0, 1100, { color_a = track(0, 0, 0, 400, 0, 0, 480, 255, 255, 1100, 0, 0) })
FX.w_boreas_blow_away = fade(255, 0, 1400, { motion = { type = 1 }, velocity = track(0, 200, 200),
                                             pos = { 0, 0, 1200, 400 }, angle = track(0, 0, 0, 1400, 90, 90) })
FX.w_boreas_lizard_run = fade(255, 0, 1500, { motion = { type = 1 }, velocity = track(0, 160, 160),
                                              pos = { 0, 0, 1100, 700 } })
FX.w_boreas_bush_dis = fade(255, 0, 1500, { hscale = track(0, 1, 1, 1500, 1.3, 1.3) })
FX.w_boreas_pillar_broken_dis = fade(255, 0, 1500)
FX.w_boreas_pillar_broken_app = fade(0, 255, 1500)
for k = 1, 3 do FX["w_boreas_pillar_fire_" .. k .. "_app"] = fade(0, 255, 600 + 500 * k) end
FX.w_boreas_vortex_app = K.fx({ stopflags = 1, lifetime = 4000, color_a = track(0, 0, 0, 800, 255, 255, 3200, 255, 255,
                                                                              4000, 0, 0),
                                angle = track(0, 0, 0, 4000, 720, 720) })
FX.w_boreas_bas_dis = fade(255, 0, 800)
FX.w_boreas_bas_app = fade(0, 255, 800)
FX.w_boreas_ship_dis = fade(255, 0, 500, { motion = { type = 1 }, velocity = track(0, 120, 120), pos = { 0, 0, -100, 310 } })
FX.w_boreas_tree_leaf_move_dis = fade(255, 0, 600)
FX.w_boreas_door_dis = fade(255, 0, 1200, { motion = { type = 1 }, velocity = track(0, 60, 60), pos = { 0, 0, 880, 360 } })
FX.w_boreas_statue_app = fade(0, 255, 400)
FX.w_boreas_statue_dis = fade(255, 0, 400)
FX.w_boreas_lizard_dis = fade(255, 0, 100)

for _, name in ipairs({ "w_boreas_bush", "w_boreas_debris", "w_boreas_slot1", "w_boreas_slot2", "w_boreas_slot3",
                        "w_boreas_statue", "w_boreas_surr_gull", "w_boreas_surr_waves" }) do
    SOUNDS[name] = { "sounds\\ispy\\" .. name .. ".wav", 0, false, 70 }
end
-- The wind plays on until the level is left.
SOUNDS.w_boreas_wind_loop = { "sounds\\ispy\\w_boreas_wind_loop.wav", 0, true, 40 }
