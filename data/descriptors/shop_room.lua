-- The building shop on the map, the reel windows, the trophy room and the
-- new-trophy window: textures (drawn by make_assets into textures/shop/),
-- nodes, buttons, effects and sounds. Nodes that effects run on are plain
-- holders: an effect sets the scale and colour of its node, so pictures
-- with a scale or tint of their own hang below.

local white = { 255, 255, 255, 255 }
local gold = { 255, 255, 222, 140 }
local ink = { 255, 74, 46, 18 }
local red = { 255, 170, 40, 30 }
local cream = { 255, 255, 246, 222 }

local function at(x, y, s, color)
    return { x = x, y = y, hscale = s or 1, vscale = s or 1, color = color or white }
end
local function img(image, x, y, s, color, fx)
    return { type = 1, image = "shop_" .. image, fx = fx, node_data = at(x, y, s, color) }
end
-- Texts lie a little above their siblings' pictures: a tree draws by depth
-- first, so a picture one level further down would cover them.
local function text(font, words, x, y, color, max_width, h_al)
    local data = at(x, y, 1, color)
    data.z = 0.5
    return { type = 4, font = font, text = words, h_al = h_al or 1, v_al = 1, max_width = max_width,
             node_data = data }
end
local function group(x, y, children, fx)
    return { fx = fx, node_data = at(x, y), children = children or {} }
end

-- ---- textures ----

local function centred(name)
    TEXTURES["shop_" .. name] = { file = "textures\\shop\\" .. name .. ".png" }
    IMAGES["shop_" .. name] = { tex = "shop_" .. name, hot_spot = { 0.5, 0.5 }, hot_stop_relative = true,
                                texture_bounded = true, blend_mode = 2 }
end
for _, kind in ipairs({ "house", "cottage", "villa", "mill", "temple", "tower" }) do
    for v = 1, 3 do centred("icon_" .. kind .. "_" .. v) end
end
for _, name in ipairs({ "nogold_veil", "done_mark", "slot_back", "slot_shadow", "cover_glow", "panel", "coin",
                        "variant_back", "variant_nogold", "variant_shadow", "price_tag", "note", "arrow", "stand",
                        "star_empty", "star_full", "spark", "flash", "rocket", "burst_gold", "hint_panel",
                        "groove", "danger_note" }) do
    centred(name)
end
for k = 1, 12 do
    for metal = 0, 3 do centred("trophy_" .. k .. "_" .. metal) end
end
TEXTURES.shop_sky_main = { file = "textures\\shop\\sky_main.png" }
IMAGES.shop_sky_main = { tex = "shop_sky_main", hot_spot = { 0, 0 }, texture_bounded = true, blend_mode = 2 }
-- Eight 48 x 48 frames of a twinkle in one row.
TEXTURES.shop_sparkle = { file = "textures\\shop\\sparkle.png" }
IMAGES.shop_sparkle = { tex = "shop_sparkle", hot_spot = { 24, 24 }, x = 0, y = 0, w = 48, h = 48, frames = 8,
                        blend_mode = 2 }
-- The progress fill is cut from its left end, so its hot spot is there.
TEXTURES.shop_fill = { file = "textures\\shop\\fill.png" }
IMAGES.shop_fill = { tex = "shop_fill", hot_spot = { 0, 7 }, x = 0, y = 0, w = 196, h = 14, blend_mode = 2 }
COUNTER.a3_sparkle = { 0, 0, 0, 7, 0, -10000, 0, 1, false, 90 }

-- ---- buy slots ----

NODES.a3_buy_icon_main = group(0, 0)
NODES.a3_buy_icon_back = group(0, 0, { img("slot_back", 0, 0, 0.82) })
NODES.a3_buy_icon_shadow = group(0, 0, { img("slot_shadow", 0, 0, 0.82) })
NODES.a3_buy_icon_nogold_cover = group(0, 0, { img("nogold_veil", 0, 2, 0.76) })
NODES.a3_buy_icon_cover = group(0, 0, { img("cover_glow", 0, 0, 0.95) })
NODES.a3_buy_icon_done = group(0, 0, { img("done_mark", 28, 28, 0.9) })
NODES.a3_buy_icon_done_anim = { type = 2, image = "shop_sparkle", counter = "a3_sparkle", node_data = at(28, 28) }
NODES.a3_buy_icon_done_cover = group(0, 0, { img("cover_glow", 0, 0, 0.9, { 110, 255, 240, 190 }) })

-- Each shop building's icon in its three restore variants, by its look.
-- The picture the layout names for the building, else its look's.
local kinds, pictures = {}, {}
for _, b in ipairs(city_layout or dofile("config_shared/city_layout.lua")) do
    kinds[string.sub(b[1], 7)] = b[4]
    pictures[string.sub(b[1], 7)] = b[5] or b[4]
end
for short, kind in pairs(kinds) do
    if kind == "house" or kind == "temple" or kind == "tower" then
        for v = 1, 3 do
            NODES["a3_icon_" .. short .. "_v" .. v] = group(0, 0, { img("icon_" .. pictures[short] .. "_" .. v, 0, 0, 0.76) })
        end
    end
end

-- The hover panel beside a slot: title, description, price range.
NODES.a3_buy_icon_cover_back = group(0, 0, { img("panel", 0, 0) })
NODES.nt_a3_slot_cover_title = text("font_title", "", 0, -50, { 255, 130, 60, 20 })
-- A building's name in the title font fits the panel at four fifths.
NODES.nt_a3_slot_cover_title.node_data.hscale = 0.8
NODES.nt_a3_slot_cover_title.node_data.vscale = 0.8
NODES.nt_a3_slot_cover_cost = text("font_small", "", 0, 50, ink)
NODES.nt_a3_slot_cover_cost_nogold = text("font_small", "", 0, 0, { 255, 120, 100, 90 })
NODES.a3_buy_icon_cover_gold = group(0, 50, { img("coin", 0, 0, 0.8) })
NODES.n_a3_slot_cover_cost_nogold = group(0, 50)
NODES.a3_slot_cover_text_nogold = text("font_small", "Not enough gold yet", 0, 70, red)
local descriptions = {
    build_house1 = "A fisher's home by the river, waiting for a roof.",
    build_house2 = "The potter's house. Its kiln is cold.",
    build_house3 = "A merchant's house with an empty storeroom.",
    build_mill = "The mill turns the town's grain into bread.",
    build_academy = "Where the young learn letters and numbers.",
    build_forum = "The market square, heart of the town.",
    build_garden = "A shady garden of olives and figs.",
    build_well = "Fresh water for every street.",
    build_philosofy = "A quiet hall for the town's thinkers.",
    build_theatre = "Stone seats for plays and songs under the open sky.",
    build_pottery = "Wheels and kilns for jars of oil and wine.",
    build_road = "A paved road that links the harbour to the hills.",
    build_parfenon = "The great temple on the hill, seen from the sea. Its columns need care.",
    build_hospital = "Healers and herbs for the sick.",
    build_stable = "Horses for the messengers.",
    build_sheep = "Pens for the shepherds' flocks.",
    build_paladium = "A shrine to the town's guardian.",
    build_stadium = "Races and games for festival days.",
    build_yard = "The builders' yard, full of tools and timber.",
    build_wind = "A windmill on the breezy hill.",
    build_sathene = "A shrine of wisdom, bright in the morning sun.",
    build_bridge = "A stone bridge across the river.",
    build_port = "The harbour where the ships come in.",
    build_tower = "A watchtower over the bay.",
    build_szeus = "The shrine of the sky father.",
    build_ztemple = "The grand temple, the pride of the town.",
    build_wall = "A strong wall against the storms.",
    build_lighthouse = "A light to guide the ships home through the night and the fog.",
}
for name, words in pairs(descriptions) do
    NODES["nt_a3_slot_cover_desc_" .. name] = text("font_small", words, 0, -18, ink, 250)
end

-- ---- variant buttons ----

NODES.a3_shop_main = group(0, 0)
NODES.a3_shop_back = group(0, 0, { img("variant_back", 0, 0, 0.82), img("price_tag", 0, 50, 0.9) })
NODES.a3_shop_nogold_back = group(0, 0, { img("variant_nogold", 0, 0, 0.82) })
NODES.a3_shop_shadow = group(0, 0, { img("variant_shadow", 0, 0, 0.82) })
NODES.a3_shop_cover = group(0, 0, { img("cover_glow", 0, 0, 1.0) })
NODES.a3_shop_nogold_cover = group(0, 0, { img("nogold_veil", 0, 2, 0.76) })
NODES.nt_a3_shop_cover_cost = text("font_small", "", 0, 50, gold)
NODES.nt_a3_shop_cover_cost_nogold = text("font_small", "", 0, 50, { 255, 190, 150, 140 })

-- The note that stands in the buy slots' column while the town's danger
-- holds the shop shut; it slides in and out as the slots do.
NODES.a3_danger_note = group(60, 340, {
    img("danger_note", 0, 0),
    text("font_button", "Danger!", 0, -78, red),
    text("font_small", "The shop is shut while the town is in danger. It opens again once the danger has passed.",
         0, 12, ink, 88),
})

-- ---- reel windows: a small parchment note and a gold arrow ----

NODES.a30_note = group(0, 0, { img("note", 0, 0) })
NODES.a30_note_wide = group(0, 0, { img("note", 0, 0, 1.15) })
NODES.a30_arrow_down = group(0, 0, { group(0, 0, { img("arrow", 0, 0) }, "a30_arrow_bob") })
NODES.a30_arrow_left = group(0, 0, { group(0, 0, { { type = 1, image = "shop_arrow",
    node_data = { x = 0, y = 0, hscale = 1, vscale = 1, angle = 1.5708, color = white } } }, "a30_arrow_bob") })
-- The arrow at a buy slot with the slot's glow, as the map's reminder draws
-- it, for a note that names the glowing house: the slot lies 90 px left of
-- the arrow's place (reels.lua).
NODES.a30_arrow_left_glow = group(0, 0, {
    group(-90, 0, { { type = 1, image = "front_glow_ring", node_data = at(0, 0, 0.8) } }, "a3_reminder_pulse"),
    NODES.a30_arrow_left,
})
local function note(words) return group(0, 0, { text("font_small", words, 0, -14, ink, 290) }) end
NODES.a30_text_welcome = note("Welcome to Aurenfield! The town lies in ruins after the long storm. Will you help it rise again?")
NODES.a30_text_gold = note("This is your gold. You earn it by playing levels.")
NODES.a30_text_slots = note("These are the buildings you can restore in this chapter.")
NODES.a30_text_buy = note("Click the glowing house to choose how to restore it.")
NODES.a30_text_play = note("Press play to start your first level and earn more gold!")
NODES.a30_text_later = note("Very well. Look around, and press play when you are ready.")
NODES.a30_text_build_first = note("Your gold will restore the last buildings of this chapter: restore them, and its final level opens.")

-- ---- the trophy room ----

NODES.sky_main = img("sky_main", 0, 0)
NODES.a25_button_back = group(0, 0)
NODES.a25_stand_main = group(0, 0, { img("stand", 0, 30) })
-- The figure's place on the stand: just above its top.
NODES.a25_trophy_main = group(0, -40)
local stand_names = { "monolith", "gem", "tile", "phoenix", "coin", "chip", "hero", "chest", "nozeus", "puzzle",
                      "mtreasure", "buildcontract" }
-- Level 1 bronze, 2 silver, 3 gold, side by side; the later levels stand
-- a little taller, the gold one in the middle.
local level_scale = { 0.56, 0.62, 0.72 }
local level_x = { -48, 48, 0 }
for k, name in ipairs(stand_names) do
    for n = 1, 3 do
        local x, sc = level_x[n], level_scale[n]
        NODES["a25_trophy_" .. name .. "_e_" .. n] = group(x, 8, { img("trophy_" .. k .. "_0", 0, 0, sc) })
        NODES["a25_trophy_" .. name .. "_f_" .. n] = group(x, 8, { img("trophy_" .. k .. "_" .. n, 0, 0, sc) })
        NODES["a25_trophy_" .. name .. "_sparks_" .. n] = group(0, 0, {
            img("spark", -30, -30), img("spark", 30, -36), img("spark", -20, 26), img("spark", 34, 20), img("spark", 0, -50),
        })
        NODES["a25_trophy_" .. name .. "_flash_" .. n] = group(0, 0, { img("flash", 0, 0, 0.9) })
    end
end
for n = 1, 3 do
    NODES["a25_stand_star_e_" .. n] = group(-36 + (n - 1) * 36, 44, { img("star_empty", 0, 0, 0.9) })
    NODES["a25_stand_star_f_" .. n] = group(-36 + (n - 1) * 36, 44, { img("star_full", 0, 0, 0.9) })
    NODES["a25_covernode_trophy_star_e_" .. n] = group(-40 + (n - 1) * 40, 22, { img("star_empty", 0, 0, 1) })
    NODES["a25_covernode_trophy_star_f_" .. n] = group(-40 + (n - 1) * 40, 22, { img("star_full", 0, 0, 1) })
    NODES["a25_info_star_e_" .. n] = group(-44 + (n - 1) * 44, 16, { img("star_empty", 0, 0, 1.2) })
    NODES["a25_info_star_f_" .. n] = group(-44 + (n - 1) * 44, 16, { img("star_full", 0, 0, 1.2) })
end
-- The stands' sparks fly from the stand's own place: the pool adds them
-- at their own position, so the show sets them there by the stand.
NODES.a25_new_fx_2 = group(0, 0, { img("flash", 0, 0, 1.4) })
NODES.a25_new_star_fx_2 = group(0, 0, { img("spark", -12, -8, 1.2), img("spark", 14, -4, 1.2), img("spark", 0, 12, 1.4) },
                                "a25_star_twinkle")
NODES.a25_new_fire_1 = group(0, 0, { img("rocket", 0, 0), group(0, 0, { img("burst_gold", 0, 0) }, "a25_burst") })

-- The hover window of a stand.
NODES.nt_a25_covernode_trophy_desc_1 = text("font_small", "", 0, -50, ink, 270)
NODES.nt_a25_covernode_trophy_nums = text("font_small", "", 0, 52, ink)
NODES.a25_covernode_trophy_progress_empty = img("groove", 0, 74)
NODES.a25_covernode_trophy_progress_full = { type = 1, image = "shop_fill", node_data = at(-98, 74) }
NODES.a25_hint_window = group(0, 0, { img("hint_panel", 0, 0, 1) })
NODES.a25_hint_content = group(0, -10)

-- ---- the new-trophy window ----

NODES.nt_a25_title_trophy_window = text("font_title", "", 0, -66, { 255, 150, 90, 20 })
NODES.nt_a25_info_trophy_desc = text("font_small", "", 0, -20, ink, 330)
NODES.nt_a25_info_trophy_desc2 = text("font_small", "", 0, -21, ink, 370)

-- ---- buttons ----

local function plaque(x, y, words, w)
    return {
        type = 1, width = w or 130, height = 44, text = words,
        cover_sound = "front_tick", down_sound = "front_press",
        normal_visual = "a30_look_plaque", cover_visual = "a30_look_plaque_cover",
        pressed_visual = "a30_look_plaque_pressed",
        normal_text = "front_button_text", cover_text = "front_button_text_cover",
        pressed_text = "front_button_text_pressed",
        fx_normal_cover = "gui_stay", fx_txt_normal_cover = "gui_hide",
        fx_cover_cover = "gui_cover_in", fx_txt_cover_cover = "gui_stay",
        fx_normal_uncover = "gui_stay", fx_txt_normal_uncover = "gui_show",
        fx_cover_uncover = "gui_cover_out", fx_txt_cover_uncover = "gui_stay",
        node_data = at(x, y),
    }
end
for _, look in ipairs({ "", "_cover", "_pressed" }) do
    NODES["a30_look_plaque" .. look] = group(0, 0, {
        { type = 1, image = "front_plaque" .. look, node_data = at(0, look == "_pressed" and 2 or 0, 0.55) } })
end
GUI.a30_ok = plaque(0, 52, "OK")
GUI.a30_yes = plaque(-80, 52, "Yes")
GUI.a30_no = plaque(80, 52, "No")
GUI.a37_ok = plaque(0, 58, "OK")
GUI.a25_ok = {}
for k, v in pairs(GUI.a3_back) do GUI.a25_ok[k] = v end

-- ---- effects ----

local function fx(t)
    t.restarts = t.restarts or 0
    t.pos = t.pos or { 0, 0, 0, 0 }
    return t
end
local function track(...) return { type = 1; param = 0; data = { ... } } end
local function move(speed)
    return fx({ stopflags = 2, lifetime = 0, motion = { type = 1 }, velocity = track(0, speed, speed) })
end

FX.a3_slot_cover = fx({ stopflags = 0, lifetime = 0, color_a = track(0, 0, 0, 150, 255, 255) })
FX.a3_slot_uncover = fx({ stopflags = 1, lifetime = 200, color_a = track(0, 255, 255, 200, 0, 0) })
FX.a3_buy_icon_back_cover = move(120)
FX.a3_shop_back_cover = move(120)
-- The panel comes and holds; it goes and finishes.
FX.a3_slot_cover_app = fx({ stopflags = 0, lifetime = 0, color_a = track(0, 0, 0, 180, 255, 255),
    hscale = track(0, 0.9, 0.9, 180, 1, 1) })
FX.a3_slot_cover_dis = fx({ stopflags = 1, lifetime = 180, color_a = track(0, 255, 255, 180, 0, 0) })
FX.a3_slot_cost_nogold_effect = fx({ stopflags = 1, lifetime = 450,
    hscale = track(0, 1, 1, 120, 1.35, 1.35, 450, 1, 1) })
FX.a3_slot_text_nogold_effect = fx({ stopflags = 0, lifetime = 0,
    color_a = track(0, 255, 255, 150, 80, 80, 300, 255, 255, 450, 80, 80, 600, 255, 255) })
-- Flying at 700 px/s; the distance factor makes every button arrive together.
FX.a3_shop_button_fly_show = move(700)
FX.a3_shop_button_fly_hide = move(700)
FX.a2_shop_button_dis = fx({ stopflags = 1, lifetime = 400, color_a = track(0, 255, 255, 400, 0, 0),
    hscale = track(0, 1, 1, 400, 0.6, 0.6) })

-- The small modal windows grow in and shrink away.
FX.win_modal_app_norm = FX.win_modal_app_norm or fx({ stopflags = 1, lifetime = 350,
    color_a = track(0, 0, 0, 200, 255, 255), hscale = track(0, 0.6, 0.6, 250, 1.05, 1.05, 350, 1, 1) })
FX.win_modal_dis_norm = FX.win_modal_dis_norm or fx({ stopflags = 1, lifetime = 250,
    color_a = track(0, 255, 255, 250, 0, 0), hscale = track(0, 1, 1, 250, 0.7, 0.7) })

FX.a30_win_app = fx({ stopflags = 1, lifetime = 300, color_a = track(0, 0, 0, 300, 255, 255),
    hscale = track(0, 0.7, 0.7, 220, 1.05, 1.05, 300, 1, 1) })
FX.a30_win_dis = fx({ stopflags = 1, lifetime = 250, color_a = track(0, 255, 255, 250, 0, 0),
    hscale = track(0, 1, 1, 250, 0.8, 0.8) })
FX.a30_arrow_app = fx({ stopflags = 1, lifetime = 300, color_a = track(0, 0, 0, 300, 255, 255) })
FX.a30_arrow_dis = fx({ stopflags = 1, lifetime = 250, color_a = track(0, 255, 255, 250, 0, 0) })
FX.a30_arrow_bob = fx({ stopflags = 0, lifetime = 0, pos = { 0, 0, 0, 0 },
    vscale = track(0, 1, 1), hscale = track(0, 1, 1),
    color_a = track(0, 255, 255, 400, 190, 190, 800, 255, 255) })
FX.a30_arrow_bob.color_a.period = 0.8

FX.a31_show = move(900)
FX.a31_hide = move(900)
FX.a25_trophy_new_dis = fx({ stopflags = 1, lifetime = 600, color_a = track(0, 255, 255, 600, 0, 0) })
FX.a25_trophy_new_app = fx({ stopflags = 1, lifetime = 900, color_a = track(0, 0, 0, 600, 255, 255),
    hscale = track(0, 0.4, 0.4, 600, 1.2, 1.2, 900, 1, 1) })
FX.a25_trophy_new_star_dis = fx({ stopflags = 1, lifetime = 400, color_a = track(0, 255, 255, 400, 0, 0) })
FX.a25_trophy_new_star_app = fx({ stopflags = 1, lifetime = 700, color_a = track(0, 0, 0, 300, 255, 255),
    hscale = track(0, 2.2, 2.2, 500, 0.9, 0.9, 700, 1, 1) })
FX.a25_new_fx_2 = fx({ stopflags = 1, lifetime = 1000, color_a = track(0, 255, 255, 1000, 0, 0),
    hscale = track(0, 0.3, 0.3, 1000, 1.6, 1.6) })
FX.a25_new_star_fx_2 = fx({ stopflags = 1, lifetime = 1200, color_a = track(0, 0, 0, 200, 255, 255, 1200, 0, 0),
    hscale = track(0, 0.5, 0.5, 1200, 1.5, 1.5), angle = track(0, 0, 0, 1200, 120, 120) })
FX.a25_trophy_sparks_1 = fx({ stopflags = 1, lifetime = 1400, color_a = track(0, 255, 255, 1400, 0, 0),
    hscale = track(0, 0.6, 0.6, 1400, 1.8, 1.8) })
FX.a25_trophy_flash_1 = fx({ stopflags = 1, lifetime = 700, color_a = track(0, 255, 255, 700, 0, 0),
    hscale = track(0, 0.5, 0.5, 700, 1.5, 1.5) })
-- A shooting firework falls slantwise across the sky and bursts.
FX.a25_new_fire_1 = fx({ stopflags = 1, lifetime = 1800, motion = { type = 1 },
    velocity = track(0, 520, 520, 1100, 80, 80, 1800, 0, 0),
    color_a = track(0, 255, 255, 1400, 255, 255, 1800, 0, 0) })
FX.a25_burst = fx({ stopflags = 0, lifetime = 0,
    color_a = track(0, 0, 0, 1000, 0, 0, 1100, 255, 255, 1800, 0, 0),
    hscale = track(0, 0.2, 0.2, 1000, 0.2, 0.2, 1800, 1.3, 1.3) })
FX.a25_star_twinkle = fx({ stopflags = 0, lifetime = 0, color_a = track(0, 0, 0, 300, 255, 255, 900, 120, 120, 1500, 255, 255),
    hscale = track(0, 0.4, 0.4, 300, 1.3, 1.3, 900, 1, 1, 1500, 1.3, 1.3) })
FX.a25_info_star_f_app = fx({ stopflags = 1, lifetime = 500, hscale = track(0, 1.6, 1.6, 500, 1, 1) })

-- ---- sounds ----

SOUNDS.a3_gold_change_inc = { "sounds\\gold_up.wav", 0, false, 50 }
SOUNDS.a3_gold_change_dec = { "sounds\\gold_down.wav", 0, false, 50 }
SOUNDS.a3_buy_fly = { "sounds\\fly_out.wav", 0, false, 70 }
SOUNDS.a3_buy_return = { "sounds\\fly_back.wav", 0, false, 70 }
SOUNDS.a3_buy_click_nomoney = { "sounds\\no_money.wav", 0, false, 70 }
SOUNDS.menu_cover = { "sounds\\tick.wav", 0, false, 40 }
SOUNDS.m_reel = { "sounds\\reel_chime.wav", 0, false, 70 }
SOUNDS.a25_win_new = { "sounds\\fanfare.wav", 0, false, 80 }
SOUNDS.a25_trophy_app_2 = { "sounds\\trophy_up.wav", 0, false, 80 }
for k = 1, 3 do SOUNDS["a25_new_fire_1_" .. k] = { "sounds\\firework_" .. k .. ".wav", 0, false, 60 } end
SOUNDS.music_hero = { "sounds\\music_hero.mod", 2, true, 70 }
