-- The olive-tree scene (screen 49): a morning over the sea, the olive on its
-- hill in the growth the player has reached, clouds drifting by, light rays,
-- dust that now and then blows across, and a round back button. When the
-- tree grows, the old look fades into the new in a burst of light and
-- sparkles; then Athena, whose tree it is, comes out between gathering
-- clouds and speaks on a marble panel, page by page.
-- The scenery is in group "49" (dropped when the scene closes), the
-- hero's pieces in "450".

local white = { 255, 255, 255, 255 }
local ink = { 255, 74, 46, 18 }
local gold = { 255, 196, 128, 30 }

local function at(x, y, s, color)
    return { x = x, y = y, hscale = s or 1, vscale = s or 1, color = color or white }
end
local function picture(name, hx, hy, group)
    TEXTURES["a49_" .. name] = { file = "textures\\olive\\" .. name .. ".png", group = group or "49" }
    IMAGES["a49_" .. name] = { tex = "a49_" .. name, hot_spot = { hx or 0.5, hy or 0.5 }, hot_stop_relative = true,
                               texture_bounded = true, blend_mode = 2 }
end
local function img(image, x, y, s, color)
    return { type = 1, image = image, node_data = at(x, y, s, color) }
end
local function group(x, y, children, fx)
    return { fx = fx, node_data = at(x, y), children = children or {} }
end
local function fx(t)
    t.restarts = t.restarts or 0
    t.pos = t.pos or { -1000, -1000, -1000, -1000 }
    return t
end
local function track(...) return { type = 1; param = 0; data = { ... } } end
local function tinted(color, t)
    t.color_r = track(0, color[2], color[2])
    t.color_g = track(0, color[3], color[3])
    t.color_b = track(0, color[4], color[4])
    return t
end

for _, name in ipairs({ "sky", "sea", "hill", "rays", "motes", "gust", "cloud" }) do picture(name) end
picture("hero_cloud", 0.5, 0.5, "450")

NODES.a49_sky = { type = 1, image = "a49_sky", node_data = at(512, 384, 2) }
NODES.a49_sea = { type = 1, image = "a49_sea", node_data = at(512, 520) }
NODES.a49_back = { type = 1, image = "a49_hill", node_data = at(512, 618) }
NODES.a49_rays = { type = 1, image = "a49_rays", fx = "a49_rays_breathe", node_data = at(512, 384, 2) }
NODES.a49_dust_normal = { type = 1, image = "a49_motes", fx = "a49_motes_float", node_data = at(512, 600) }
NODES.a49_dust_fast = { type = 1, image = "a49_gust", fx = "a49_gust_blow", node_data = at(-300, 640) }
NODES.a49_cloud = { type = 1, image = "a49_cloud", node_data = at(0, 0) }

FX.a49_rays_breathe = fx({ stopflags = 0, lifetime = 0,
                           color_a = { type = 1; param = 0; period = 8; data = { 0, 150, 150, 4000, 255, 255, 8000, 150, 150 } } })
FX.a49_motes_float = fx({ stopflags = 0, lifetime = 0,
                          color_a = { type = 1; param = 0; period = 5; data = { 0, 120, 120, 2500, 230, 230, 5000, 120, 120 } } })
-- A gust sweeps from the left edge to past the right one and thins out.
FX.a49_gust_blow = fx({ stopflags = 1, lifetime = 2600, pos = { -300, 640, 1350, 600 }, motion = { type = 1 },
                        velocity = track(0, 640, 640),
                        color_a = track(0, 0, 0, 400, 255, 255, 1800, 220, 220, 2600, 0, 0) })
FX.a49_cloud_drift = fx({ stopflags = 2, lifetime = 0, motion = { type = 1 }, velocity = track(0, 14, 14),
                          color_a = track(0, 215, 215) })

-- The olive in its eight growths stands on the crest of the hill; the
-- pictures are the city's tree, shown large.
for g = 1, 8 do
    TEXTURES["a49_olive_tree_" .. g] = { file = "textures\\city\\olive_tree_" .. g .. ".png", group = "49" }
    IMAGES["a49_olive_tree_" .. g] = { tex = "a49_olive_tree_" .. g, hot_spot = { 0.5, 1 }, hot_stop_relative = true,
                                       texture_bounded = true, blend_mode = 2 }
    NODES["a49_olive_0" .. g] = { type = 1, image = "a49_olive_tree_" .. g, node_data = at(520, 560, 2.1) }
end
FX.a49_upgrade_olive_dis = fx({ stopflags = 1, lifetime = 2500, color_a = track(0, 255, 255, 2500, 0, 0) })
FX.a49_upgrade_olive_app = fx({ stopflags = 1, lifetime = 2500, color_a = track(0, 0, 0, 2500, 255, 255) })

-- The burst of light when the tree grows, then sparkles rising round it.
NODES.a49_upgrade_effect_1 = group(520, 420, { img("front_glow_ring", 0, 0, 3), img("front_glow_ring", 0, 0, 1.8) })
FX.a49_upgrade_effect_1 = fx({ stopflags = 1, lifetime = 3500, color_a = track(0, 0, 0, 600, 255, 255, 3500, 0, 0),
                               hscale = track(0, 0.4, 0.4, 1500, 1.4, 1.4, 3500, 1.7, 1.7),
                               vscale = track(0, 0.4, 0.4, 1500, 1.4, 1.4, 3500, 1.7, 1.7) })
for level = 1, 7 do
    local sparks = {}
    for k = 1, 6 + 2 * level do
        local x = 520 + math.sin(k * 2.4) * (60 + 10 * level)
        local y = 480 - (k % 5) * 40
        sparks[#sparks + 1] = group(x, y, { img("front_spark", 0, 0, 1.2 + (k % 3) * 0.4) }, "a49_spark_rise_" .. (k % 4))
    end
    NODES["a49_upgrade_effect_2_" .. level] = group(0, 0, sparks)
end
for v = 0, 3 do
    FX["a49_spark_rise_" .. v] = fx({ stopflags = 1, lifetime = 3000 + v * 700, motion = { type = 1 },
                                      pos = { 0, 0, 0, -260 - v * 40 }, velocity = track(0, 90 + v * 10, 90 + v * 10),
                                      color_a = track(0, 0, 0, 500 + v * 200, 255, 255, 3000 + v * 700, 0, 0) })
end
FX.a49_upgrade_effect_2 = fx({ stopflags = 1, lifetime = 6500, color_a = track(0, 255, 255, 5500, 255, 255, 6500, 0, 0) })

-- The hero: Athena's portrait framed by the clouds that gather round her.
NODES.a49_hero_man_app = group(790, 300, { img("front_gallery_hero_athena", 0, 0, 1.25) }, "a49_hero_fade_in")
NODES.a49_hero_man_dis = group(790, 300, { img("front_gallery_hero_athena", 0, 0, 1.25) }, "a49_hero_fade_out")
FX.a49_hero_fade_in = fx({ stopflags = 1, lifetime = 1500, color_a = track(0, 0, 0, 1500, 255, 255),
                           hscale = track(0, 0.9, 0.9, 1500, 1, 1), vscale = track(0, 0.9, 0.9, 1500, 1, 1) })
FX.a49_hero_fade_out = fx({ stopflags = 0, lifetime = 0, color_a = track(0, 255, 255, 1500, 0, 0, 1600, 0, 0) })
NODES.a49_hero_clouds = group(0, 0)
for k = 1, 7 do
    NODES["a49_hero_cloud_" .. k] = { type = 1, image = "a49_hero_cloud", node_data = at(0, 0, 0.8 + (k % 3) * 0.15) }
end
FX.a49_hero_cloud_app = fx({ stopflags = 2, lifetime = 0, motion = { type = 1 }, velocity = track(0, 420, 420),
                             color_a = track(0, 0, 0, 800, 255, 255) })
FX.a49_hero_cloud_dis = fx({ stopflags = 2, lifetime = 0, motion = { type = 1 }, velocity = track(0, 420, 420),
                             color_a = track(0, 255, 255, 1400, 0, 0) })

-- The hero's panel on the left, with its page and the prompt below it.
NODES.a49_hero_win = group(300, 250, { img("front_win_medium", 0, 0, 0.72) })
FX.a49_hero_win_dis = fx({ stopflags = 1, lifetime = 600, color_a = track(0, 255, 255, 600, 0, 0),
                           hscale = track(0, 1, 1, 600, 0.9, 0.9) })
FX.a49_hero_win_text_app = fx(tinted(ink, { stopflags = 1, lifetime = 700, color_a = track(0, 0, 0, 700, 255, 255) }))
FX.a49_hero_win_text_dis = fx(tinted(ink, { stopflags = 1, lifetime = 500, color_a = track(0, 255, 255, 500, 0, 0) }))
FX.a49_hero_win_con_idle = fx(tinted(gold, { stopflags = 0, lifetime = 0,
    color_a = { type = 1; param = 0; period = 1.6; data = { 0, 255, 255, 800, 110, 110, 1600, 255, 255 } } }))
-- A twinkle at the panel's corner when the page turns.
NODES.a49_change_page_fx = group(440, 330, { img("front_spark", 0, 0, 2) }, "a49_page_twinkle")
FX.a49_page_twinkle = fx({ stopflags = 1, lifetime = 700, color_a = track(0, 0, 0, 200, 255, 255, 700, 0, 0),
                           hscale = track(0, 0.5, 0.5, 700, 1.4, 1.4), vscale = track(0, 0.5, 0.5, 700, 1.4, 1.4) })

-- The back button's panel slides in from the right edge.
NODES.a49_back_main = group(0, 0)
GUI.a49_back = {
    type = 1, name = "a49_back", width = 62, height = 62, text = "",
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

SOUNDS.a49_wind_fast = { "sounds\\whoosh.wav", 0, false, 55 }
SOUNDS.a49_olive_upgrade = { "sounds\\reel_chime.wav", 0, false, 80 }

-- What Athena says as the tree reaches each growth, page by page.
texts = texts or {}
texts.man_edip = texts.man_edip or {}
local words = {
    { "Your olive tree has taken root, my friend.", "Tend it, and Aurenfield will grow with it." },
    { "See how the young tree reaches for the sun!", "The town's hope grows with every branch." },
    { "Its first blossoms open over the harbour.", "The bees are glad, and so am I." },
    { "The first olives! Small and green, but they are yours.", "Keep saving the town, and they will ripen." },
    { "The branches are heavy with fruit now.", "The people of Aurenfield look up at it and smile." },
    { "The tree is strong: no storm will break it.", "Strong, too, is the town you rebuilt." },
    { "The olives are dark and ripe.", "Their oil will light the lamps of the whole town.", "Well done!" },
    { "My tree stands in its full glory.", "Aurenfield is whole again, thanks to you." },
}
for n, pages in ipairs(words) do texts.man_edip["a49_win_text_" .. n] = pages end

-- The map's note when a new chapter makes the tree ready.
NODES.a30_text_olive = { type = 4, font = "font_small", text = "Your olive tree is ready to grow! Click it.",
                         h_al = 1, v_al = 1, max_width = 290, node_data = at(0, -14, 1, ink) }
