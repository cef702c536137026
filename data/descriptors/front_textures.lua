-- Textures and sprites of the front end (drawn by make_assets into
-- textures/front/). A texture's group is the screen that loads and releases
-- it; shared pieces stay in the default group. Every sprite has its hot
-- spot in its middle, but the full-screen backdrops at their corner.

TEXTURES.font_title = { file = "textures\\font_title.png", group = "text" }
TEXTURES.font_button = { file = "textures\\font_button.png", group = "text" }
TEXTURES.font_label = { file = "textures\\font_label.png", group = "text" }

local function tex(name, group)
    TEXTURES["front_" .. name] = { file = "textures\\front\\" .. name .. ".png", group = group }
end

local function centred(name, group)
    tex(name, group)
    IMAGES["front_" .. name] = { tex = "front_" .. name, hot_spot = { 0.5, 0.5 }, hot_stop_relative = true,
                                 texture_bounded = true, blend_mode = 2 }
end

local function backdrop(name, group)
    tex(name, group)
    IMAGES["front_" .. name] = { tex = "front_" .. name, hot_spot = { 0, 0 }, texture_bounded = true, blend_mode = 2 }
end

backdrop("a13_back", "13")
backdrop("m_city_preview", "0")

-- The logos: their resources are looked up by these names to count them.
TEXTURES.logo_1 = { file = "textures\\front\\logo_1.png", group = "9901" }
TEXTURES.logo_2 = { file = "textures\\front\\logo_2.png", group = "9902" }
IMAGES.logo_1 = { tex = "logo_1", hot_spot = { 0.5, 0.5 }, hot_stop_relative = true, texture_bounded = true, blend_mode = 2 }
IMAGES.logo_2 = { tex = "logo_2", hot_spot = { 0.5, 0.5 }, hot_stop_relative = true, texture_bounded = true, blend_mode = 2 }

for _, name in ipairs({ "title", "menu_panel", "win_medium", "win_medium_2", "win_light_small_2", "scroll", "shadow",
                        "plaque", "plaque_cover", "plaque_pressed", "round", "round_cover", "round_pressed",
                        "round_big", "round_big_cover", "round_big_pressed",
                        "icon_menu", "icon_help", "icon_view", "icon_exit", "icon_change", "icon_play", "icon_back",
                        "spark", "glow_ring", "gold_counter", "figure_0", "figure_1", "figure_2",
                        "mode_normal", "mode_bonus", "mode_crash", "mode_puzzle" }) do
    centred(name, nil)
end
for k = 1, 12 do centred("trophy_" .. k, nil) end

centred("bar_groove", "13")
centred("bar_cap", "13")
-- The bar's filling is cropped from its left edge as the loading goes on,
-- so its hot spot is its left end.
tex("bar_fill", "13")
IMAGES.front_bar_fill = { tex = "front_bar_fill", hot_spot = { 0, 12 }, texture_bounded = true, blend_mode = 2 }
