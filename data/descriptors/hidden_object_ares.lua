-- Ares' hall: a castle of dark stone over a lava lake, pillars, candles, a
-- brazier, Fobos and Demos, the hound Cerber and Ares' statue (textures
-- drawn by make_assets into textures/ispy/). Lava flares are copied from
-- twenty models; the sunshine crosses the lake now and then.
local K = ISPY_KIT

for _, name in ipairs({ "back", "castle", "vignette" }) do K.tex("ares_" .. name, 0, 0) end
for _, name in ipairs({ "sun", "lava", "pillar", "statue", "hero", "spear", "candles", "candles_lit", "brazier",
                        "brazier_fire", "fobos", "demos", "dog", "dog_calm", "rubble", "curtain_down", "dust",
                        "win_chest" }) do
    K.tex("ares_" .. name)
end

local function n(name, image, x, y, s, color)
    NODES["w_ares_" .. name] = K.group(x, y, { K.img("ares_" .. image, 0, 0, s, color) })
end
n("back", "back", 0, 0)
NODES.w_ares_back_sunshine = K.group(512, 230, { K.img("ares_sun", 0, 0) }, "noalpha")
n("castle", "castle", 0, 0)
n("global_light", "vignette", 0, 0)
for k, x in ipairs({ 60, 180, 844, 964 }) do n("pillar_cover_" .. k, "pillar", x, 330, k % 2 == 0 and 0.92 or 1) end
n("pillar_cover_5", "pillar", 296, 470, 0.55)
NODES.w_ares_pillar_light_1 = K.group(180, 150, { K.img("glow", 0, 0, 1.2, { 120, 255, 170, 80 }) })
NODES.w_ares_pillar_light_2 = K.group(844, 150, { K.img("glow", 0, 0, 1.2, { 120, 255, 170, 80 }) })
n("stone_cover", "rubble", 300, 612)
n("ares_1", "statue", 512, 330)
n("ares_2", "hero", 512, 330)
n("iron", "spear", 572, 320)
n("candles_1", "candles", 650, 430)
n("candles_2", "candles_lit", 650, 430)
n("fire_1", "brazier", 716, 520)
n("fire_2", "brazier_fire", 716, 520)
n("fobos", "fobos", 230, 470)
n("demos", "demos", 372, 450)
n("fabric_cover", "curtain_down", 905, 298)
n("cerber_1", "dog", 830, 560)
n("cerber_2", "dog_calm", 830, 570)
NODES.w_ares_dust_1 = K.group(0, 0, { K.img("ares_dust", 300, 260), K.img("ares_dust", 760, 300, 0.8) }, "w_ares_drift")
NODES.w_ares_dust_2 = K.group(0, 0, { K.img("ares_dust", 560, 420, 0.7), K.img("ares_dust", 120, 380, 0.9) },
                              "w_ares_drift_2")

-- The lava models: a flare over the lake at one of twenty places.
for k = 1, 20 do
    local x = 260 + ((k * 137) % 500)
    local y = 262 + (k % 4) * 10
    NODES["w_ares_fx_lava_" .. k] = K.group(x, y, { K.img("glow", 0, 0, 0.9, { 200, 255, 150, 40 }),
                                                  K.img("ares_lava", 0, 0, 0.6 + (k % 5) * 0.12) }, "w_ares_fx_lava")
end

-- Hidden covers and the close-up window.
local covers = { fobos = { 230, 470, 1.6 }, cerber = { 830, 560, 1.8 }, demos = { 372, 450, 1.6 },
                 fire = { 716, 520, 1.3 }, ares = { 512, 330, 2.2 }, stone = { 300, 612, 1.2 },
                 fabric = { 905, 330, 1.7 } }
for name, c in pairs(covers) do
    NODES["w_ares_hidden_" .. name .. "_cover"] = K.group(c[1], c[2], { K.img("glow", 0, 0, c[3], { 200, 255, 200, 120 }) })
end
NODES.w_ares_win_chest_back = K.group(0, 0, { K.img("ares_win_chest", 0, 0) })

-- Event effects.
NODES.w_ares_fx_fobos = K.group(230, 470, { K.img("glow", 0, 0, 2.2, { 220, 160, 60, 255 }),
                                            K.img("spark", -30, -40), K.img("spark", 30, 10) }, "w_ispy_burst", true)
NODES.w_ares_fx_demos = K.group(372, 450, { K.img("glow", 0, 0, 2.2, { 220, 120, 200, 255 }),
                                            K.img("spark", 20, -50), K.img("spark", -30, 0) }, "w_ispy_burst", true)
NODES.w_ares_fx_cerber = K.group(830, 540, { K.img("glow", 0, 0, 1.8, { 200, 255, 120, 60 }) }, "w_ares_growl", true)
NODES.w_ares_fx_fire = K.group(716, 470, { K.img("glow", 0, 0, 1.6, { 230, 255, 190, 80 }),
                                           K.img("spark", 0, -30, 1.2) }, "w_ares_kindle", true)
NODES.w_ares_fx_ares = K.group(512, 300, { K.img("glow", 0, 0, 3.2, { 230, 255, 220, 140 }) }, "w_ispy_burst", true)
NODES.w_ares_stone_destroy = K.group(300, 600, { K.img("ares_dust", -30, 0, 1.3), K.img("ares_dust", 30, -10, 1.1) },
                                     "w_ispy_burst", true)

-- Parts: five items of two bands each; window parts in the window's own
-- coordinates (its centre is 0, 0).
local places = {
    { { -90, 30 }, { 300, 612 } },
    { { 600, 300 }, { 60, 40 } },
    { { 905, 476 }, { 120, -30 } },
    { { 420, 360 }, { 560, 628 } },
    { { 640, 616 }, { 372, 560 } },
}
for i = 1, 5 do
    K.tex("ares_item_" .. i)
    NODES["w_ares_item_" .. i .. "_full"] = K.group(0, 0, { K.img("ares_item_" .. i, 0, 0, 0.8) })
    NODES["w_ares_item_" .. i .. "_full_shadow"] = K.group(0, 0, { K.img("ares_item_" .. i, 0, 0, 0.8, { 110, 0, 0, 0 }) })
    for m = 1, 2 do
        local base = "ispy_ares_item_" .. i .. "_" .. m
        IMAGES[base] = { tex = "ispy_ares_item_" .. i, x = 48 * (m - 1), y = 0, w = 48, h = 96,
                         hot_spot = { 48 - 48 * (m - 1), 48 }, blend_mode = 2 }
        IMAGES[base .. "_c"] = { tex = "ispy_ares_item_" .. i, x = 48 * (m - 1), y = 0, w = 48, h = 96,
                                 hot_spot = { 24, 48 }, blend_mode = 2 }
        local p = places[i][m]
        local spy = K.at(p[1], p[2], 0.62)
        spy.z = 0.5
        NODES["w_ares_part_spy_" .. i .. "_" .. m] = { type = 1, image = base .. "_c", node_data = spy }
        NODES["w_ares_part_int_" .. i .. "_" .. m] = { type = 1, image = base, fx = "w_ispy_part_int_wait",
                                                      node_data = K.at(0, 0, 0.8) }
    end
end

local track, fade = K.track, K.fade
FX.w_ares_back_sunshine = fade(0, 0, 3200, { color_a = track(0, 0, 0, 1200, 210, 210, 3200, 0, 0) })
FX.w_ares_fx_lava = K.fx({ stopflags = 0, lifetime = 0, color_a = track(0, 0, 0, 600, 255, 255, 2400, 200, 200,
                                                                      3000, 0, 0),
                           vscale = track(0, 0.4, 0.4, 600, 1.2, 1.2, 3000, 0.6, 0.6), hscale = track(0, 1, 1) })
FX.w_ares_drift = K.fx({ stopflags = 0, lifetime = 0, color_a = track(0, 120, 120, 2500, 220, 220, 5000, 120, 120) })
FX.w_ares_drift.color_a.period = 5
FX.w_ares_drift_2 = K.fx({ stopflags = 0, lifetime = 0, color_a = track(0, 200, 200, 3000, 90, 90, 6000, 200, 200) })
FX.w_ares_drift_2.color_a.period = 6
FX.w_ares_fobos_dis = fade(255, 0, 900, { hscale = track(0, 1, 1, 900, 0.4, 0.4) })
FX.w_ares_demos_dis = fade(255, 0, 900, { vscale = track(0, 1, 1, 900, 1.6, 1.6) })
FX.w_ares_cerber_dis = fade(255, 0, 400)
FX.w_ares_cerber_app = fade(0, 255, 400)
FX.w_ares_fire_dis = fade(255, 0, 600)
FX.w_ares_fire_app = fade(0, 255, 600)
FX.w_ares_ares_dis = fade(255, 0, 1500)
FX.w_ares_ares_app = fade(0, 255, 1500)
FX.w_ares_stone_app = fade(0, 255, 300)
FX.w_ares_fabric_app = fade(0, 255, 300, { vscale = track(0, 0.3, 0.3, 300, 1, 1) })
FX.w_ares_growl = fade(220, 0, 2800, { hscale = track(0, 0.8, 0.8, 300, 1.3, 1.3, 600, 0.9, 0.9, 900, 1.4, 1.4,
                                                      2800, 1, 1) })
FX.w_ares_kindle = fade(255, 0, 1800, { vscale = track(0, 0.5, 0.5, 1800, 2, 2) })

for _, name in ipairs({ "w_ares_fobos", "w_ares_cerber", "w_ares_demos", "w_ares_fire", "w_ares_ares", "w_ares_stone",
                        "w_ares_surr_lava", "w_ares_surr_wind" }) do
    SOUNDS[name] = { "sounds\\ispy\\" .. name .. ".wav", 0, false, 70 }
end
