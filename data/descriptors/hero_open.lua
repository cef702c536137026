-- The new-hero window: the sky, the hero's medallion (the hero's face on a
-- gold disc in a glow) that grows in, the hero's portrait that fades in
-- beside it with a burst of sparks, a marble panel with the hero's story,
-- and a round back button that slides in at the end.

local white = { 255, 255, 255, 255 }
local gold = { 255, 196, 128, 30 }
local ink = { 255, 74, 46, 18 }

local function at(x, y, s, color)
    return { x = x, y = y, hscale = s or 1, vscale = s or 1, color = color or white }
end
local function img(image, x, y, s, color)
    return { type = 1, image = image, node_data = at(x, y, s, color) }
end
local function group(x, y, children, fx)
    return { fx = fx, node_data = at(x, y), children = children or {} }
end
local function text(font, words, x, y, color, max_width)
    return { type = 4, font = font, text = words, h_al = 1, v_al = 1, max_width = max_width,
             node_data = at(x, y, 1, color) }
end
local function fx(t)
    t.restarts = t.restarts or 0
    t.pos = t.pos or { -1000, -1000, -1000, -1000 }
    return t
end
local function track(...) return { type = 1; param = 0; data = { ... } } end

-- The story: the hero has come, and what the power does on the board.
dofile("texts/heroes.lua")
local heroes = {}
for hero, w in pairs(hero_words) do heroes[hero] = w.name .. " has come to Aurenfield! " .. w.power end
texts = texts or {}
texts.a6_heroopen = {}
for hero, story in pairs(heroes) do
    texts.a6_heroopen["win_text_" .. hero] = { story }
    -- The medallion: the hero's face on a gold disc.
    NODES["a6_mede_" .. hero] = group(720, 230, {
        img("front_round_big", 0, 0, 1.5),
        img("g_hero_" .. hero .. "_face", 0, 0, 1.5),
    })
    -- A glow that keeps pulsing behind the medallion.
    NODES["a6_mede_" .. hero .. "_fx"] = group(720, 230, { img("front_glow_ring", 0, 0, 2.6) }, "a6_glow_pulse")
    -- The portrait, fading in from its own effect each time it is made.
    NODES["a6_hero_" .. hero .. "_app"] = group(290, 390, { img("front_gallery_hero_" .. hero, 0, 0, 1.3) }, "a6_hero_fade_in")
    -- Sparks flying out around the portrait.
    local sparks = {}
    for k = 0, 7 do
        local a = k * math.pi / 4
        sparks[#sparks + 1] = group(290, 390, { img("front_spark", 0, 0, 1.6) }, "a6_spark_" .. k)
        FX["a6_spark_" .. k] = fx({ stopflags = 1, lifetime = 1400, pos = { 290, 390, 290 + math.cos(a) * 220, 390 + math.sin(a) * 220 },
                                    motion = { type = 1 }, velocity = track(0, 260, 260),
                                    color_a = track(0, 255, 255, 900, 255, 255, 1400, 0, 0) })
    end
    NODES["a6_heroapp_" .. hero] = group(0, 0, sparks)
end

NODES.a6_panel = group(720, 520, { img("front_win_medium", 0, 0, 0.72) })
NODES.nt_a49_hero_win_text = text("font_small", "", 0, 0, ink, 330)
-- The prompt under the olive scene's pages; this window keeps it hidden.
NODES.nt_a49_hero_win_con = text("font_small", "Click to read on", 0, 112, gold)
NODES.a6_button_back = group(0, 0)
GUI.a6_ok = {
    type = 1, name = "a6_ok", width = 62, height = 62, text = "",
    cover_sound = "front_tick", down_sound = "front_press",
    normal_visual = "front_look_round_back", cover_visual = "front_look_round_back_cover",
    pressed_visual = "front_look_round_back_pressed",
    normal_text = "front_button_text", cover_text = "front_button_text_cover", pressed_text = "front_button_text_pressed",
    fx_normal_cover = "gui_stay", fx_txt_normal_cover = "gui_hide",
    fx_cover_cover = "gui_cover_in", fx_txt_cover_cover = "gui_stay",
    fx_normal_uncover = "gui_stay", fx_txt_normal_uncover = "gui_show",
    fx_cover_uncover = "gui_cover_out", fx_txt_cover_uncover = "gui_stay",
    node_data = at(0, 0, 0.8),
}

FX.a6_med_app = fx({ stopflags = 1, lifetime = 900, color_a = track(0, 0, 0, 500, 255, 255),
                     hscale = track(0, 0.2, 0.2, 700, 1.1, 1.1, 900, 1, 1) })
FX.a6_glow_pulse = fx({ stopflags = 0, lifetime = 0, color_a = track(0, 60, 60, 900, 200, 200, 1800, 60, 60) })
FX.a6_glow_pulse.color_a.period = 1.8
FX.a6_hero_fade_in = fx({ stopflags = 1, lifetime = 1200, color_a = track(0, 0, 0, 1200, 255, 255),
                          hscale = track(0, 0.92, 0.92, 1200, 1, 1) })
FX.a49_hero_win_app = fx({ stopflags = 1, lifetime = 700, color_a = track(0, 0, 0, 700, 255, 255),
                           hscale = track(0, 0.9, 0.9, 500, 1.03, 1.03, 700, 1, 1) })

SOUNDS.a6_med_effect = { "sounds\\sparkle.wav", 0, false, 70 }
SOUNDS.hero_app = { "sounds\\fanfare.wav", 0, false, 70 }
