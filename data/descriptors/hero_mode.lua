-- Hero mode, the smith's windows, the upgrade choice and the castle: the
-- bronze level board with its plaques and locks, the panels around it, the
-- smith on his cloud, the choice scroll and the castle's parts over the
-- sunset sky (pictures drawn by make_assets into textures/hero/).

local white = { 255, 255, 255, 255 }
local gold = { 255, 255, 222, 140 }
local cream = { 255, 255, 246, 222 }
local ink = { 255, 74, 46, 18 }
local clear = { 0, 255, 255, 255 }

local function at(x, y, s, color)
    return { x = x, y = y, hscale = s or 1, vscale = s or 1, color = color or white }
end
local function img(image, x, y, s, fx, color)
    return { type = 1, image = "hero_" .. image, fx = fx, node_data = at(x, y, s, color) }
end
local function text(font, words, x, y, color, max_width)
    return { type = 4, font = font, text = words, h_al = 1, v_al = 1, max_width = max_width,
             node_data = at(x, y, 1, color) }
end
local function group(x, y, children, fx)
    return { fx = fx, node_data = at(x, y), children = children or {} }
end

local pictures = {
    "sky", "board", "panel_coins", "panel_back", "panel_view", "coin",
    "slot_normal_open", "slot_normal_done", "slot_puzzle_open", "slot_puzzle_done", "slot_cover",
    "slot_shadow", "slot_shadow_done", "lock", "lock_shine", "lock_piece", "build_flash", "veil",
    "smith_1", "smith_2", "cloud", "message", "message_short", "scroll", "slot_empty", "slot_select", "dust", "spark",
    "ground", "walls_stone_back", "walls_stone_front", "walls_timber_back", "walls_timber_front",
    "walls_great_back", "walls_great_front", "gate_arch", "gate_portcullis", "tower_round", "tower_square",
    "keep_tall", "keep_dome", "banner",
}
for _, name in ipairs(pictures) do
    TEXTURES["hero_" .. name] = { file = "textures\\hero\\" .. name .. ".png" }
    IMAGES["hero_" .. name] = { tex = "hero_" .. name, hot_spot = { 0.5, 0.5 }, hot_stop_relative = true,
                                texture_bounded = true, blend_mode = 2 }
end

-- ---- buttons: the front end's plaques and round buttons ----

local function look(image, s, dy, icon, icon_s)
    local children = { { type = 1, image = "front_" .. image, node_data = at(0, dy, s) } }
    if icon then children[2] = { type = 1, image = "front_icon_" .. icon, node_data = at(0, dy, icon_s) } end
    return { node_data = at(0, 0), children = children }
end
local function button(name, kind, x, y, label, icon)
    local s = kind == "plaque" and 0.75 or 0.85
    local base = "hero_look_" .. name
    NODES[base] = look(kind, s, 0, icon, 0.7)
    NODES[base .. "_cover"] = look(kind .. "_cover", s, 0, icon, 0.7)
    NODES[base .. "_pressed"] = look(kind .. "_pressed", s, 2, icon, 0.7)
    GUI[name] = {
        type = 1, name = name, text = label or "",
        width = kind == "plaque" and 190 or 62, height = kind == "plaque" and 44 or 62,
        cover_sound = "front_tick", down_sound = "front_press",
        normal_visual = base, cover_visual = base .. "_cover", pressed_visual = base .. "_pressed",
        normal_text = "front_button_text", cover_text = "front_button_text_cover",
        pressed_text = "front_button_text_pressed",
        fx_normal_cover = "gui_stay", fx_txt_normal_cover = "gui_hide",
        fx_cover_cover = "gui_cover_in", fx_txt_cover_cover = "gui_stay",
        fx_normal_uncover = "gui_stay", fx_txt_normal_uncover = "gui_show",
        fx_cover_uncover = "gui_cover_out", fx_txt_cover_uncover = "gui_stay",
        node_data = at(x, y),
    }
end

-- ---- hero mode: panels (children at their screen places; the panels
-- slide by their offsets) ----

NODES.a18_back_main = group(0, 0, { img("panel_back", 96, 716) })
button("a18_back", "round", 56, 712, "", "back")
button("a18_help", "round", 136, 712, "", "help")
NODES.a18_view_main = group(0, 0, { img("panel_view", 968, 58) })
button("a18_view", "round", 968, 56, "", "view")
NODES.a18_build_main = group(0, 0, {
    img("panel_coins", 170, 74),
    img("coin", 74, 56, 0.9),
    text("font_title", "Castle", 196, 36, gold),
})
button("a18_build", "plaque", 170, 114, "Build")
-- Grey veil over the build plaque while the coins are short ("nofx" shows
-- it, "noalpha" hides it).
NODES.a18_but_build_noactive = img("veil", 170, 114, 1, nil)
NODES.a18_build_flash_main = group(0, 0)
NODES.a18_build_flash = img("build_flash", 170, 114, 1, "a18_build_flash")
NODES.a18_build_flash.die_with_fx_stop = true
NODES.nt_a18_coins_yes = text("font_button", "", 196, 70, { 255, 255, 236, 150 })
NODES.nt_a18_coins_no = text("font_button", "", 196, 70, cream)
NODES.a18_pack_main = group(0, 0, { img("board", 512, 430),
                                    text("font_title", "The castle trials", 512, 204, gold) })

-- One slot: a plaque on its shadow, the lock over it.
NODES.a18_level_main = group(0, 0)
NODES.a18_level_back_main = group(0, 0)
NODES.a18_level_shadow_main = img("slot_shadow", 0, 0)
NODES.a18_level_shadow_done_main = img("slot_shadow_done", 0, 0)
for _, kind in ipairs({ "normal", "puzzle" }) do
    for _, state in ipairs({ "open", "done" }) do
        local name = "a18_level_back_" .. kind .. "_" .. state
        NODES[name] = img("slot_" .. kind .. "_" .. state, 0, 0)
        NODES[name .. "_cover"] = img("slot_cover", 0, 0)
    end
end
NODES.a18_level_lock = img("lock", 0, 4)
NODES.a18_level_lock_dynamic = img("lock_shine", 0, 4, 1, nil, clear)
NODES.a18_lock_destroy = group(0, 0, {
    img("lock_piece", 0, 0, 1, "a18_lock_piece_1"), img("lock_piece", 0, 0, 0.8, "a18_lock_piece_2"),
    img("lock_piece", 0, 0, 0.9, "a18_lock_piece_3"), img("spark", 0, 0, 1, "a18_lock_spark"),
})
NODES.a18_lock_destroy.die_with_fx_stop = true

-- The help window: the title on the message's ribbon, the words and the
-- call to go on filling the message below it.
NODES.a18_tip_win_1 = group(512, 384, {
    { type = 1, image = "hero_message", node_data = { x = 0, y = 0, hscale = 1.15, vscale = 0.8, color = white } },
    text("font_small", "Click to go on", 0, 55, { 255, 140, 100, 60 }),
})
NODES.a18_tip_text = text("font_title", "Hero mode", 0, -76, gold)
NODES.a18_tip_con = text("font_small",
    "Win the castle trials to earn coins; every win opens more locks. When the coins reach the price, " ..
    "press Build and the smith adds a part to your castle.", 0, -5, ink, 400)

-- ---- the smith's windows ----

NODES.a18_heromode_cloud = img("cloud", 250, 560)
NODES.a18_heromode_gefest_app = img("smith_1", 250, 470)
NODES.a18_heromode_gefest_dis = img("smith_2", 250, 470, 1, "a18_heromode_gefest_leave")
-- The smith's message: a short parchment for his title on the ribbon, his
-- words and the call to go on.
NODES.a18_heromode_win_first_back = group(640, 330, { img("message_short", 0, 0) }, "noalpha")
NODES.a18_heromode_win_first_data = group(0, 0, {
    text("font_title", "Hephaestus", 0, -60, gold),
    text("font_small", "I am the smith of the gods. Finish the story of Aurenfield, and I will build you a " ..
                       "castle here, part by part, with the coins of the castle trials.", 0, 8, ink, 380),
    text("font_small", "Click to go on", 0, 60, { 255, 140, 100, 60 }),
})
NODES.a18_heromode_win_start_data = group(0, 0, {
    text("font_title", "Welcome back!", 0, -60, gold),
    text("font_small", "The story is won: the castle trials are open. Win them for coins, and bring them " ..
                       "to me to build your castle.", 0, 8, ink, 320),
    text("font_small", "Click to go on", 0, 60, { 255, 140, 100, 60 }),
})
NODES.a6_heroapp_gefest = group(250, 470, { img("spark", 0, 0, 3) }, "a18_smith_flash")
NODES.a6_heroapp_gefest.die_with_fx_stop = true
NODES.a6_herodis_gefest = group(250, 470, { img("dust", 0, 0, 1.4) }, "a18_smith_flash")
NODES.a6_herodis_gefest.die_with_fx_stop = true

-- ---- the upgrade choice ----

NODES.a27_scrool = group(640, 360, { img("scroll", 0, 0),
                                     text("font_title", "Choose the next part", 0, -104, gold) })
NODES.a27_slot_empty = img("slot_empty", 0, 0)
NODES.a27_slot_select = img("slot_select", 0, 0, 1, "a27_select_glow")
NODES.a18_upgrade_select_text = text("font_small", "Click a part, then OK", 0, 78, ink)
-- Above the scroll's lower roll, clear of it.
button("a27_ok", "plaque", 0, 106, "OK")
GUI.a27_ok.node_data.hscale = 0.8
-- The offers are clicked through the slot pictures the scroll lays under
-- them: the buttons themselves show nothing.
for i, x in ipairs({ -100, 100 }) do
    local name = "a27_select_" .. i
    button(name, "plaque", x, -10, "")
    GUI[name].width, GUI[name].height = 130, 130
    GUI[name].normal_visual, GUI[name].cover_visual, GUI[name].pressed_visual = "empty", "empty", "empty"
    GUI[name].cover_sound = nil
end

-- ---- the castle ----

NODES.sky_main_castle = img("sky", 512, 384, 2)
NODES.a26_back_main = group(80, 860)
button("a26_back", "round", 0, 0, "", "back")
-- Part pictures stand where they belong on the hill; their y is their
-- depth for draw mode 1.
NODES.a26_ground = img("ground", 512, 640)
for _, m in ipairs({ "stone", "timber", "great" }) do
    NODES["a26_walls_" .. m .. "_back"] = img("walls_" .. m .. "_back", 512, 472)
    NODES["a26_walls_" .. m .. "_front"] = img("walls_" .. m .. "_front", 512, 590)
end
NODES.a26_gate_arch = img("gate_arch", 512, 592)
NODES.a26_gate_portcullis = img("gate_portcullis", 512, 592)
NODES.a26_tower_round_left = img("tower_round", 262, 500)
NODES.a26_tower_round_right = img("tower_round", 762, 500)
NODES.a26_tower_square_left = img("tower_square", 262, 500)
NODES.a26_tower_square_right = img("tower_square", 762, 500)
NODES.a26_keep_tall = img("keep_tall", 512, 400)
NODES.a26_keep_dome = img("keep_dome", 512, 400)
NODES.a26_banners = group(0, 0, { img("banner", 512, 214, 1, "a26_banner_wave"),
                                  img("banner", 272, 318, 0.8, "a26_banner_wave"),
                                  img("banner", 772, 318, 0.8, "a26_banner_wave") })
NODES.a26_build_low = group(512, 580, { img("dust", 0, 0, 2.2), img("spark", 0, -40, 2.5) }, "a26_build")
NODES.a26_build_low.die_with_fx_stop = true
NODES.a26_build_high = group(512, 400, { img("dust", 0, 0, 2.2), img("spark", 0, -40, 2.5) }, "a26_build")
NODES.a26_build_high.die_with_fx_stop = true

-- Icons of the choice: the part itself, small, on the slot.
local icons = {
    walls_stone = { "walls_stone_front", 0.2 }, walls_timber = { "walls_timber_front", 0.2 },
    gate_arch = { "gate_arch", 0.5 }, gate_portcullis = { "gate_portcullis", 0.5 },
    towers_round = { "tower_round", 0.3 }, towers_square = { "tower_square", 0.3 },
    keep_tall = { "keep_tall", 0.3 }, keep_dome = { "keep_dome", 0.3 },
    walls_great = { "walls_great_front", 0.2 }, banners = { "banner", 0.8 },
}
for name, icon in pairs(icons) do
    NODES["a26_icon_" .. name] = group(0, 0, { img(icon[1], 0, 0, icon[2]) })
end

-- ---- effects ----

local function fx(t)
    t.restarts = t.restarts or 0
    t.pos = t.pos or { 0, 0, 0, 0 }
    return t
end
local function track(...) return { type = 1; param = 0; data = { ... } } end
local function slide()
    return fx({ stopflags = 2, lifetime = 0, motion = { type = 1 },
                velocity = { type = 1; param = 0; data = { 0, 900, 900 } } })
end
for _, g in ipairs({ "back", "view", "build" }) do
    FX["a18_show_" .. g] = slide()
    FX["a18_hide_" .. g] = slide()
end
FX.a18_show_pack = fx({ stopflags = 1, lifetime = 450, color_a = track(0, 0, 0, 450, 255, 255),
                        hscale = track(0, 0.96, 0.96, 450, 1, 1) })
FX.a18_hide_pack = fx({ stopflags = 1, lifetime = 400, color_a = track(0, 255, 255, 400, 0, 0) })
FX.a18_level_back_cover = fx({ stopflags = 2, lifetime = 0, motion = { type = 1 },
                               velocity = { type = 1; param = 0; data = { 0, 120, 120 } } })
FX.a18_level_cover = fx({ stopflags = 1, lifetime = 150, color_a = track(0, 0, 0, 150, 255, 255) })
FX.a18_level_uncover = fx({ stopflags = 1, lifetime = 200, color_a = track(0, 255, 255, 200, 0, 0) })
FX.a18_level_lock_dynamic = fx({ stopflags = 1, lifetime = 500, color_a = track(0, 0, 0, 150, 255, 255, 500, 0, 0) })
FX.a18_lock_dis = fx({ stopflags = 1, lifetime = 300, color_a = track(0, 255, 255, 300, 0, 0),
                       hscale = track(0, 1, 1, 300, 1.4, 1.4) })
for k, dir in ipairs({ { -60, -40 }, { 50, -70 }, { 20, 60 } }) do
    FX["a18_lock_piece_" .. k] = fx({ stopflags = 1, lifetime = 600,
        pos = { 0, 0, dir[1], dir[2] }, motion = { type = 1 },
        velocity = { type = 1; param = 0; data = { 0, 160, 160 } },
        color_a = track(0, 255, 255, 600, 0, 0) })
end
FX.a18_lock_spark = fx({ stopflags = 1, lifetime = 400, color_a = track(0, 255, 255, 400, 0, 0),
                         hscale = track(0, 0.5, 0.5, 400, 2, 2) })
FX.a18_lock_destroy = fx({ stopflags = 1, lifetime = 650 })
FX.a18_build_flash = fx({ stopflags = 1, lifetime = 900, color_a = track(0, 0, 0, 300, 255, 255, 900, 0, 0),
                          hscale = track(0, 0.9, 0.9, 900, 1.1, 1.1) })
FX.a18_help_app = fx({ stopflags = 1, lifetime = 250, color_a = track(0, 0, 0, 250, 255, 255),
                       hscale = track(0, 0.8, 0.8, 250, 1, 1) })
FX.a18_help_dis = fx({ stopflags = 1, lifetime = 200, color_a = track(0, 255, 255, 200, 0, 0) })
FX.a18_heromode_cloud_app = fx({ stopflags = 1, lifetime = 700, color_a = track(0, 0, 0, 700, 255, 255),
                                 hscale = track(0, 0.6, 0.6, 700, 1, 1) })
FX.a18_heromode_cloud_dis = fx({ stopflags = 1, lifetime = 1200, color_a = track(0, 255, 255, 1200, 0, 0) })
FX.a18_heromode_cloud_dis2 = fx({ stopflags = 1, lifetime = 900, color_a = track(0, 255, 255, 900, 0, 0) })
FX.a18_heromode_win_app = fx({ stopflags = 1, lifetime = 500, color_a = track(0, 0, 0, 500, 255, 255),
                               hscale = track(0, 0.7, 0.7, 500, 1, 1) })
FX.a18_heromode_win_dis = fx({ stopflags = 1, lifetime = 400, color_a = track(0, 255, 255, 400, 0, 0) })
FX.a18_heromode_win2_app = fx({ stopflags = 1, lifetime = 350, color_a = track(0, 0, 0, 350, 255, 255),
                                vscale = track(0, 0.2, 0.2, 350, 1, 1), hscale = track(0, 1, 1) })
FX.a18_heromode_win2_dis = fx({ stopflags = 1, lifetime = 300, color_a = track(0, 255, 255, 300, 0, 0),
                                vscale = track(0, 1, 1, 300, 0.2, 0.2), hscale = track(0, 1, 1) })
FX.a18_heromode_gefest_leave = fx({ stopflags = 1, lifetime = 1000, color_a = track(0, 255, 255, 1000, 0, 0) })
FX.a18_smith_flash = fx({ stopflags = 1, lifetime = 600, color_a = track(0, 255, 255, 600, 0, 0),
                          hscale = track(0, 0.4, 0.4, 600, 1.3, 1.3) })
FX.a27_select_glow = fx({ stopflags = 0, lifetime = 0, color_a = track(0, 255, 255, 500, 170, 170, 1000, 255, 255) })
FX.a27_select_glow.color_a.period = 1.0
FX.a26_new_part_appear = fx({ stopflags = 1, lifetime = 900, color_a = track(0, 0, 0, 900, 255, 255),
                              vscale = track(0, 0.6, 0.6, 700, 1.05, 1.05, 900, 1, 1), hscale = track(0, 1, 1) })
FX.a26_castle_app = fx({ stopflags = 1, lifetime = 400, color_a = track(0, 0, 0, 400, 255, 255) })
FX.a26_castle_dis = fx({ stopflags = 1, lifetime = 400, color_a = track(0, 255, 255, 400, 90, 90) })
FX.a26_castle_dis_fast = fx({ stopflags = 1, lifetime = 10, color_a = track(0, 90, 90, 10, 90, 90) })
FX.a26_show_back = slide()
FX.a26_hide_back = slide()
FX.a26_build = fx({ stopflags = 1, lifetime = 1300, color_a = track(0, 0, 0, 200, 255, 255, 1300, 0, 0),
                    hscale = track(0, 0.5, 0.5, 1300, 1.4, 1.4) })
FX.a26_banner_wave = fx({ stopflags = 0, lifetime = 0, hscale = track(0, 1, 1, 500, 0.9, 0.9, 1000, 1, 1) })
FX.a26_banner_wave.hscale.period = 1.0

SOUNDS.a18_level_lock_open = { "sounds\\lock_open.wav", 0, false, 75 }
SOUNDS.hero_app = { "sounds\\smith_in.wav", 0, false, 75 }
SOUNDS.hero_dis = { "sounds\\smith_out.wav", 0, false, 65 }
SOUNDS.a26_build = { "sounds\\castle_build.wav", 0, false, 80 }

-- ---- hover hints (their window is the marble hint window) ----

NODES.a18_hint_build_yes = text("font_small", "The smith is ready: build the next part!", 0, 0, ink, 220)
NODES.a18_hint_build_no = text("font_small", "Win more castle trials to pay for the next part.", 0, 0, ink, 220)
NODES.a18_hint_coins = text("font_small", "Coins won in the castle trials, and the price of the next part.", 0, 0,
                            ink, 220)
NODES.a18_hint_locked = text("font_small", "Locked: win more castle trials to open it.", 0, 0, ink, 220)
