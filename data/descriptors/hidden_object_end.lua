-- The end of a hidden-object level: each hero's medal waiting in its scene
-- under a bobbing arrow, its flight to the frame in the middle with a
-- trail, the continue text, the rise, and the final win's texts and music.
local K = ISPY_KIT
local cream = { 255, 255, 246, 222 }
local gold = { 255, 255, 226, 150 }

-- Where each hero's medal waits in the scene (its shape "med_spy_<hero>"
-- in the level's hit shapes lies there too).
local places = {
    zeus = { 512, 260 }, perseus = { 512, 300 }, apollo = { 512, 250 }, poseidon = { 512, 300 },
    heracles = { 512, 300 }, boreas = { 470, 330 }, artemis = { 700, 240 }, ares = { 512, 190 },
}
for hero, p in pairs(places) do
    K.tex("medal_" .. hero)
    NODES["w_" .. hero .. "_med_place"] = K.group(p[1], p[2], {
        K.img("glow", 0, 0, 1.5, { 180, 255, 240, 170 }), K.img("medal_" .. hero, 0, 0) })
    NODES["w_" .. hero .. "_med_place_arrow"] = K.group(p[1], p[2] - 78, { K.img("arrow", 0, 0) })
    NODES["w_med_" .. hero] = K.group(0, 0, { K.img("medal_" .. hero, 0, 0, 1.4) })
    -- The flight takes about 0.8 s from anywhere in the scene; it grows on the way.
    FX["w_med_fly_" .. hero] = K.fx({ stopflags = 1, lifetime = 800, motion = { type = 1 },
                                      velocity = K.track(0, 400, 400),
                                      hscale = K.track(0, 1, 1, 800, 1.4, 1.4) })
    FX["w_med_fly_" .. hero .. "_trail"] = K.fade(220, 0, 1000, { motion = { type = 1 },
                                                                  velocity = K.track(0, 400, 400) })
end
NODES.w_med_main = K.group(512, 384, { K.img("glow", 0, 0, 3.2, { 200, 255, 236, 160 }) })
NODES.w_med_fly_trail = K.group(0, 0, { K.img("glow", 0, 0, 0.9, { 200, 255, 240, 180 }),
                                        K.img("spark", 0, 0, 1.2) }, nil, true)
NODES.w_med_fly_blast = K.group(512, 384, { K.img("glow", 0, 0, 2.4, { 255, 255, 250, 210 }),
                                            K.img("spark", -60, -20, 1.4), K.img("spark", 50, 30, 1.2) },
                                "w_ispy_burst", true)
-- The words that wait for a click stand on a banner of their own: the scene
-- behind them may be as pale as they are.
local function on_banner(words, x, y, width)
    local banner = K.img("start_banner", 0, 0)
    banner.node_data.hscale, banner.node_data.vscale = width / 520, 0.7
    return K.group(x, y, { banner, K.text("font_button", words, 0, -2, cream) })
end
NODES.nt_w_med_continue = on_banner("The hero's medal is yours. Click to go on", 512, 530, 560)
NODES.nt_w_vfinal_win = K.group(512, 330, {
    K.img("start_banner", 0, 0, 1.3),
    K.text("font_title", "Aurenfield is saved!", 0, -4, gold) })
NODES.nt_w_vfinal_continue = on_banner("Click to go on", 512, 430, 260)

FX.w_med_spy_app = K.fade(0, 255, 600, { hscale = K.track(0, 0.3, 0.3, 450, 1.15, 1.15, 600, 1, 1) })
FX.w_med_arrow_app = K.fx({ stopflags = 0, lifetime = 0, color_a = K.track(0, 0, 0, 400, 255, 255),
                            pos = { 0, 0, 0, 0 } })
FX.w_med_continue_app = K.fade(0, 255, 500)
FX.w_med_continue_dis = K.fade(255, 0, 400)
FX.w_med_up = K.fade(255, 0, 1400, { motion = { type = 1 }, velocity = K.track(0, 120, 120, 1400, 420, 420),
                                     pos = { 0, 0, 512, -200 } })
FX.w_vfinal_win = K.fade(0, 255, 900, { hscale = K.track(0, 0.5, 0.5, 700, 1.08, 1.08, 900, 1, 1) })
FX.w_vfinal_continue = K.fade(0, 255, 600)

for _, name in ipairs({ "w_med_spy", "w_med_flyup" }) do
    SOUNDS[name] = { "sounds\\ispy\\" .. name .. ".wav", 0, false, 75 }
end
-- The last hidden-object level closes the story with the finale's tune.
SOUNDS.music_ispy_final_2 = { "sounds\\music_comics_final.mod", 2, true, 70 }
