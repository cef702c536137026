-- The side panels of a level (the menu plate with its menu and help
-- buttons, the view window's plate and button, the upper plate with the
-- chapter line) and the heroes panel: each slot's plate, ring, the hero's
-- button looks and face, the charge beads, the rank spots and effects, the
-- chips flying in, and the aiming cursors. Pictures are drawn by
-- make_assets (textures/g_side, textures/g_hero); the round buttons are the
-- front end's.

local white = { 255, 255, 255, 255 }
local function at(x, y, z, color, s)
    return { x = x, y = y, z = z or 0, hscale = s or 1, vscale = s or 1, color = color or white }
end
local function pic(img, x, y, z, color, s, extra)
    local d = { type = 1, image = img, node_data = at(x, y, z, color, s) }
    for k, v in pairs(extra or {}) do d[k] = v end
    return d
end
local function group(x, y, children)
    return { node_data = at(x, y), children = children or {} }
end
local function texture(name, file, centred)
    TEXTURES[name] = { file = "textures\\" .. file .. ".png", group = "interface" }
    if centred then
        IMAGES[name] = { tex = name, hot_spot = { 0.5, 0.5 }, hot_stop_relative = true, texture_bounded = true,
                         blend_mode = 2 }
    else
        IMAGES[name] = { tex = name, hot_spot = { 0, 0 }, texture_bounded = true, blend_mode = 2 }
    end
end
local function copy(t)
    local c = {}
    for k, v in pairs(t) do c[k] = v end
    return c
end
local function move(speed)
    return { stopflags = 2; restarts = 0; lifetime = 0; pos = { -1000, -1000, -1000, -1000 };
             motion = { type = 1 }; velocity = { type = 1; param = 0; data = { 0, speed, speed } } }
end
local function fade(from, to, ms, stop)
    return { stopflags = stop or 0; restarts = 0; lifetime = ms; pos = { -1000, -1000, -1000, -1000 };
             color_a = { type = 1; param = 0; data = { 0, from, from, ms, to, to } } }
end

-- ---- Side panels (positions relative to each panel's main node) ----
texture("g_side_menu_plate", "g_side\\menu_plate")
texture("g_side_menu_olives", "g_side\\menu_olives")
texture("g_side_view_plate", "g_side\\view_plate")
texture("g_side_up_plate", "g_side\\up_plate")

NODES.g_int_menu_main = group(0, 0)
NODES.g_int_menu_back = pic("g_side_menu_plate", 0, 0, 0)
NODES.g_int_menu_olives = pic("g_side_menu_olives", 0, -24, 1)
NODES.g_int_view_main = group(0, 0)
NODES.g_int_view_back = pic("g_side_view_plate", 0, 0, 0)
-- The upper plate slides down from above the screen on its own path.
NODES.g_int_up_main = group(282, -70)
NODES.g_int_up_back = pic("g_side_up_plate", 0, 0, 0)
NODES.nt_g_int_up_text = { type = 4, font = "font_small", h_al = 1, v_al = 1, text = "",
                           node_data = at(230, 22, 1, { 255, 255, 230, 160 }) }

-- The menu, help and view buttons: the front end's round buttons.
GUI.g_menu = copy(GUI.a3_menu)
GUI.g_menu.node_data = { x = 58, y = 40, hscale = 1, vscale = 1, color = white }
GUI.g_help = copy(GUI.a3_help)
GUI.g_help.node_data = { x = 142, y = 40, hscale = 1, vscale = 1, color = white }
GUI.g_view = copy(GUI.a3_view)
GUI.g_view.node_data = { x = 46, y = 40, hscale = 1, vscale = 1, color = white }

FX.g_int_up_show = move(500)
FX.g_int_up_show.pos = { 282, -70, 282, 2 }
FX.g_int_up_hide = move(500)
FX.g_int_up_hide.pos = { 282, 2, 282, -70 }

-- ---- Heroes panel: a slot (relative to its main node, the slot's centre) ----
local heroes = { "zeus", "perseus", "apollo", "poseidon", "heracles", "boreas", "artemis", "athena" }
texture("g_hero_back", "g_hero\\back", true)
texture("g_hero_ring", "g_hero\\ring", true)
texture("g_hero_cover", "g_hero\\cover", true)
texture("g_hero_bead", "g_hero\\bead", true)
texture("g_hero_spot_socket", "g_hero\\spot_socket", true)
texture("g_hero_spot_lit", "g_hero\\spot_lit", true)
texture("g_hero_spot_glow", "g_hero\\spot_glow", true)
texture("g_hero_spark", "g_hero\\spark", true)
texture("g_hero_cursor_aim", "g_hero\\cursor_aim", false)
IMAGES.g_hero_cursor_aim.hot_spot = { 16, 16 }
for _, h in ipairs(heroes) do
    for _, look in ipairs({ "passive", "active", "down", "face", "flychip" }) do
        texture("g_hero_" .. h .. "_" .. look, "g_hero\\" .. h .. "_" .. look, true)
    end
    NODES["g_hero_" .. h .. "_but_passive"] = pic("g_hero_" .. h .. "_passive", 0, 0, 1)
    NODES["g_hero_" .. h .. "_but_active"] = pic("g_hero_" .. h .. "_active", 0, 0, 2)
    NODES["g_hero_" .. h .. "_but_down"] = pic("g_hero_" .. h .. "_down", 0, 1, 4)
    NODES["g_hero_" .. h .. "_face"] = pic("g_hero_" .. h .. "_face", 0, 0, 8)
    NODES["g_int_hero_flychip_" .. h] = pic("g_hero_" .. h .. "_flychip", 0, 0, 0)
end
NODES.g_hero_main = group(0, 0)
NODES.g_hero_back = pic("g_hero_back", 0, 0, 0)
NODES.g_hero_ring = pic("g_hero_ring", 0, 0, 5)
NODES.g_hero_but_cover = pic("g_hero_cover", 0, 0, 3)

-- The charge beads: row r runs along its third of the ring, mark u shows
-- u beads; the rows are tinted bronze, silver and gold.
local row_colour = { { 255, 230, 150, 90 }, { 255, 210, 225, 240 }, { 255, 255, 220, 80 } }
for r = 1, 3 do
    local a0 = math.rad(150 + (r - 1) * 120)
    for u = 1, 10 do
        local beads = {}
        for k = 1, u do
            local a = a0 + math.rad(10 + (k - 1) * 11)
            beads[k] = pic("g_hero_bead", math.cos(a) * 49.5, math.sin(a) * 49.5, 0, row_colour[r])
        end
        NODES["g_hero_fill_" .. r .. "_" .. u] = { node_data = at(0, 0, 6), children = beads }
    end
end

-- Rank spots under the plate: a dark socket, lit once the rank is reached.
local spot_x = { -22, 0, 22 }
for i = 1, 3 do
    NODES["g_hero_spot_passive_" .. i] = pic("g_hero_spot_socket", spot_x[i], 66, 6)
    NODES["g_hero_spot_active_" .. i] = pic("g_hero_spot_lit", spot_x[i], 66, 7)
    NODES["g_hero_spot_reminder_" .. i] = pic("g_hero_spot_glow", spot_x[i], 66, 9, white, 1, { fx = "g_hero_reminder" })
    NODES["g_hero_spot_fire_" .. i] = pic("g_hero_spot_glow", spot_x[i], 66, 9, { 255, 255, 200, 120 }, 0.8,
                                          { fx = "g_hero_fire_spot" })
    NODES["g_hero_rank_" .. i .. "_fx"] = pic("g_hero_spark", spot_x[i], 66, 10, white, 0.8, { fx = "g_hero_burst" })
end
NODES.g_hero_rank_full_anim = pic("g_hero_cover", 0, 0, 10, { 255, 255, 230, 140 }, 1.25, { fx = "g_hero_full_pulse" })
NODES.g_hero_rank_done = pic("g_hero_spark", 0, 0, 10, white, 2.2, { fx = "g_hero_burst" })

-- Slides, chip flights and looks.
FX.g_int_hero_show = move(600)
FX.g_int_hero_hide = move(600)
FX.g_int_hero_flychip = move(520)
FX.g_int_hero_flychip.hscale = { type = 1; param = 0; data = { 0, 1.3, 1.3, 500, 0.8, 0.8 } }
FX.g_hero_but_passive_add = { stopflags = 0; restarts = 0; lifetime = 250; pos = { -1000, -1000, -1000, -1000 };
                              hscale = { type = 1; param = 0; data = { 0, 1, 1, 120, 1.08, 1.08, 250, 1, 1 } } }
FX.g_hero_spot_active_app = fade(0, 255, 300)
FX.g_int_hero_active_app = fade(0, 255, 400)
FX.g_int_hero_active_dis = fade(255, 0, 400)
FX.g_int_hero_cover1_app = fade(0, 255, 150)
FX.g_int_hero_cover1_dis = fade(255, 0, 150)
FX.g_int_hero_down_app = fade(0, 255, 60)
-- One-shot effects fade away and stay invisible; the fire spot glows on.
FX.g_hero_reminder = { stopflags = 0; restarts = 0; lifetime = 900; pos = { -1000, -1000, -1000, -1000 };
                       color_a = { type = 1; param = 0; data = { 0, 0, 0, 300, 255, 255, 900, 0, 0 } };
                       hscale = { type = 1; param = 0; data = { 0, 0.6, 0.6, 900, 1.6, 1.6 } } }
FX.g_hero_fire_spot = { stopflags = 0; restarts = -1; lifetime = 1200; pos = { -1000, -1000, -1000, -1000 };
                        color_a = { type = 1; param = 0; data = { 0, 90, 90, 600, 255, 255, 1200, 90, 90 } } }
FX.g_hero_burst = { stopflags = 0; restarts = 0; lifetime = 700; pos = { -1000, -1000, -1000, -1000 };
                    color_a = { type = 1; param = 0; data = { 0, 255, 255, 700, 0, 0 } };
                    hscale = { type = 1; param = 0; data = { 0, 0.4, 0.4, 700, 1.4, 1.4 } } }
FX.g_hero_full_pulse = { stopflags = 0; restarts = 0; lifetime = 1000; pos = { -1000, -1000, -1000, -1000 };
                         color_a = { type = 1; param = 0; data = { 0, 0, 0, 400, 255, 255, 1000, 0, 0 } } }

-- The aiming cursors of the aimed heroes.
NODES.g_hero_cursor_aim = pic("g_hero_cursor_aim", 0, 0, 0)
CURSOR.cursor_aim_perseus = { node = "g_hero_cursor_aim", system_icon = "cross", force_custom = true }
CURSOR.cursor_aim_boreas = { node = "g_hero_cursor_aim", system_icon = "cross", force_custom = true }

-- Sounds.
local sounds = {
    g_view_hide = "g_view_hide", g_view_show = "g_view_show", g_hero_chip_fly = "g_hero_chip_fly",
    g_hero_rank_1 = "g_hero_rank_1", g_hero_rank_23 = "g_hero_rank_23", g_hero_rank_3 = "g_hero_rank_3",
    menu_cover = "g_hero_menu_cover", g_hero_zeus_fire_1 = "g_hero_zeus_fire_1",
    g_hero_zeus_fire_2 = "g_hero_zeus_fire_2", g_hero_zeus_fire_3 = "g_hero_zeus_fire_3",
}
for name, file in pairs(sounds) do SOUNDS[name] = { "sounds\\" .. file .. ".wav", 0, false, 70 } end
