-- Artemis' glade: a lake under a waterfall, light rays and dust, trees,
-- hunters with their dogs, a deer, the goddess' pedestal, a stone disk, a
-- jug, a stone and a twig. Holders take what the events make: the hunters
-- running off, the statue's shine, dust, the disk's glow, the faun's water.
local K = ISPY_KIT

for _, name in ipairs({ "back", "water", "bank" }) do K.tex("artemis_" .. name, 0, 0) end
for _, name in ipairs({ "waterfall", "ray", "tree", "righttree", "hunters", "dogs", "deer", "pedestal", "goddess",
                        "disk_empty", "disk_full", "disk_cover", "jug", "trash", "stone", "twig", "twig_bare",
                        "pipe", "pool", "stream", "hole", "leaf", "leaves_shadow", "dust", "win_hollow" }) do
    K.tex("artemis_" .. name)
end

local function n(name, image, x, y, s, color)
    NODES["w_artemis_" .. name] = K.group(x, y, { K.img("artemis_" .. image, 0, 0, s, color) })
end
n("back", "back", 0, 0)
n("water_main", "water", 0, 420)
NODES.w_artemis_water_other_shadow = K.group(0, 0, { K.img("glow", 700, 520, 2.4, { 70, 0, 30, 60 }) })
NODES.w_artemis_water_grass_shadow = K.group(0, 0, { K.img("glow", 200, 470, 2.2, { 80, 10, 50, 20 }) })
n("bank_near", "bank", 0, 560)
n("waterfall_back", "waterfall", 850, 330, 1.1, { 150, 200, 230, 255 })
n("waterfall_main", "waterfall", 850, 340)
NODES.w_artemis_waterfall_main.fx = "w_artemis_flow"
for k, r in ipairs({ { 120, 120, 0.8 }, { 330, 90, 1 }, { 470, 110, 0.7 }, { 640, 80, 1.1 }, { 760, 130, 0.8 },
                     { 900, 60, 0.9 } }) do
    n("ray_" .. k, "ray", r[1], r[2], r[3], { 90, 255, 250, 210 })
end
n("leaves_shadow", "leaves_shadow", 512, 640)
for k, d in ipairs({ { 300, 250 }, { 620, 300 }, { 820, 200 } }) do
    NODES["w_artemis_dust_" .. k] = K.group(d[1], d[2], { K.img("artemis_dust", 0, 0) }, "w_artemis_shimmer")
end
n("tree", "tree", 150, 330)
n("righttree", "righttree", 960, 360)
n("hunters", "hunters", 330, 430)
n("dogs", "dogs", 410, 470)
n("deer", "deer", 710, 470)
n("statue_main", "pedestal", 560, 390)
n("statue_full", "goddess", 560, 228)
n("disk_empty", "disk_empty", 440, 300)
n("disk_full", "disk_full", 440, 300)
n("disk_cover1", "disk_cover", 404, 300)
n("disk_cover2", "disk_cover", 476, 300)
n("jug", "jug", 250, 590)
NODES.w_artemis_jug_flash = K.group(250, 580, { K.img("glow", 0, 0, 0.8, { 140, 255, 255, 220 }) }, "w_artemis_shimmer")
n("trash", "trash", 300, 620)
n("stone1", "stone", 770, 610)
NODES.w_artemis_stone1_dust = K.group(770, 640, { K.img("artemis_dust", 0, 0, 0.8) }, "w_artemis_shimmer")
n("twig_full", "twig", 905, 420)
n("twig_empty", "twig_bare", 905, 420)
n("favn_pipe", "pipe", 620, 520)

-- What the events make into the holders.
NODES.w_artemis_hunters_run = K.group(330, 430, { K.img("artemis_hunters", 0, 0), K.img("artemis_dogs", 80, 40) },
                                      "w_artemis_run_off")
NODES.w_artemis_statue_shine = K.group(560, 240, { K.img("glow", 0, 0, 2.2, { 200, 230, 255, 255 }) }, "w_ispy_burst")
NODES.w_artemis_stone1_fly1_dust = K.group(770, 620, { K.img("artemis_dust", 0, 0, 1.4) }, "w_ispy_burst")
NODES.w_artemis_stone1_fly2_dust = K.group(770, 650, { K.img("artemis_dust", 0, 0, 1.1) }, "w_ispy_burst")
NODES.w_artemis_disk_ef_1 = K.group(440, 300, { K.img("glow", 0, 0, 1.6, { 220, 200, 230, 255 }) }, "w_ispy_burst")
NODES.w_artemis_disk_ef_2 = K.group(440, 260, { K.img("spark", 0, 0, 1.6) }, "w_ispy_twinkle_long")
for k, p in ipairs({ { 640, 560 }, { 600, 600 }, { 660, 630 } }) do
    NODES["w_artemis_favn_pool" .. k] = K.group(p[1], p[2], { K.img("artemis_pool", 0, 0, 1 - 0.15 * (k - 1)) })
    NODES["w_artemis_favn_stream" .. k] = K.group(p[1] - 20, p[2] - 30, { K.img("artemis_stream", 0, 0) })
end
NODES.w_artemis_twig_fall_leaf = K.group(905, 430, { K.img("artemis_leaf", 0, 0), K.img("artemis_leaf", 30, 20) },
                                         "w_artemis_leaf_fall")
NODES.w_artemis_hole_work = K.group(380, 610, { K.img("artemis_hole", 0, 0) }, "w_artemis_dig")

local covers = { hunters = { 350, 430, 2 }, hole = { 380, 610, 1.1 }, disk = { 440, 300, 1.2 }, favn = { 620, 520, 1.2 },
                 statue = { 560, 300, 1.8 }, stone = { 770, 610, 1.1 }, jug = { 250, 590, 0.9 },
                 twig = { 905, 420, 1.2 } }
for name, c in pairs(covers) do
    NODES["w_artemis_hidden_" .. name .. "_cover"] = K.group(c[1], c[2], { K.img("glow", 0, 0, c[3], { 200, 220, 255, 200 }) })
end
NODES.w_artemis_win_hollow_back = K.group(0, 0, { K.img("artemis_win_hollow", 0, 0) })

local places = {
    { { 120, 630 }, { -100, 40 } },
    { { 70, 50 }, { 540, 440 } },
    { { 700, 612 }, { 500, 560 } },
    { { 130, -20 }, { 960, 612 } },
    { { 600, 470 }, { 440, 634 } },
}
for i = 1, 5 do
    K.tex("artemis_item_" .. i)
    NODES["w_artemis_item_" .. i .. "_full"] = K.group(0, 0, { K.img("artemis_item_" .. i, 0, 0, 0.8) })
    NODES["w_artemis_item_" .. i .. "_full_shadow"] =
        K.group(0, 0, { K.img("artemis_item_" .. i, 0, 0, 0.8, { 110, 0, 0, 0 }) })
    for m = 1, 2 do
        local base = "ispy_artemis_item_" .. i .. "_" .. m
        IMAGES[base] = { tex = "ispy_artemis_item_" .. i, x = 48 * (m - 1), y = 0, w = 48, h = 96,
                         hot_spot = { 48 - 48 * (m - 1), 48 }, blend_mode = 2 }
        IMAGES[base .. "_c"] = { tex = "ispy_artemis_item_" .. i, x = 48 * (m - 1), y = 0, w = 48, h = 96,
                                 hot_spot = { 24, 48 }, blend_mode = 2 }
        local p = places[i][m]
        local spy = K.at(p[1], p[2], 0.62)
        spy.z = 0.5
        NODES["w_artemis_part_spy_" .. i .. "_" .. m] = { type = 1, image = base .. "_c", node_data = spy }
        NODES["w_artemis_part_int_" .. i .. "_" .. m] = { type = 1, image = base, fx = "w_ispy_part_int_wait",
                                                         node_data = K.at(0, 0, 0.8) }
    end
end

local track, fade = K.track, K.fade
FX.w_artemis_flow = K.fx({ stopflags = 0, lifetime = 0, color_a = track(0, 230, 230, 500, 255, 255, 1000, 230, 230),
                           vscale = track(0, 1, 1, 500, 1.02, 1.02, 1000, 1, 1) })
FX.w_artemis_flow.color_a.period = 1
FX.w_artemis_flow.vscale.period = 1
FX.w_artemis_shimmer = K.fx({ stopflags = 0, lifetime = 0, color_a = track(0, 60, 60, 1500, 230, 230, 3000, 60, 60) })
FX.w_artemis_shimmer.color_a.period = 3
FX.w_artemis_dogs_app = fade(0, 255, 600)
FX.w_artemis_hunters_dis = fade(255, 0, 600)
FX.w_artemis_run_off = fade(255, 0, 1300, { motion = { type = 1 }, velocity = track(0, 260, 260),
                                            pos = { 0, 0, -200, 400 } })
FX.w_artemis_disk_app = fade(0, 255, 800)
FX.w_artemis_disk_dis = fade(255, 0, 800)
FX.w_artemis_disk_up = K.fx({ stopflags = 1, lifetime = 1200, motion = { type = 1 }, velocity = track(0, 40, 40),
                              pos = { 0, 0, 440, 260 } })
FX.w_artemis_favn_pipe_app = fade(0, 255, 700)
FX.w_artemis_favn_pool1 = fade(0, 255, 600, { hscale = track(0, 0.3, 0.3, 600, 1, 1) })
FX.w_artemis_jug_fall = K.fx({ stopflags = 1, lifetime = 500, angle = track(0, 0, 0, 500, 80, 80) })
FX.w_artemis_stone_fall = K.fx({ stopflags = 1, lifetime = 1000, motion = { type = 1 }, velocity = track(0, 90, 90),
                                 pos = { 0, 0, 860, 640 }, angle = track(0, 0, 0, 1000, 120, 120) })
FX.w_artemis_twig_fall = K.fx({ stopflags = 1, lifetime = 900,
                                angle = track(0, 0, 0, 150, 6, 6, 300, -6, -6, 450, 4, 4, 600, -3, -3, 900, 0, 0) })
FX.w_artemis_twig_fall2 = fade(0, 255, 900)
FX.w_artemis_leaf_fall = fade(255, 0, 2600, { motion = { type = 1 }, velocity = track(0, 50, 50),
                                              pos = { 0, 0, 880, 640 } })
FX.w_artemis_dig = fade(0, 255, 1200, { vscale = track(0, 0.2, 0.2, 1200, 1, 1) })

for _, name in ipairs({ "w_artemis_hunters", "w_artemis_hole", "w_artemis_disk", "w_artemis_favn", "w_artemis_statue",
                        "w_artemis_jug", "w_artemis_stone", "w_artemis_twig", "w_artemis_surr_birds" }) do
    SOUNDS[name] = { "sounds\\ispy\\" .. name .. ".wav", 0, false, 70 }
end
-- The waterfall plays on until the level is left.
SOUNDS.w_artemis_waterfall = { "sounds\\ispy\\w_artemis_waterfall.wav", 0, true, 45 }
