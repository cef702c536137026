-- The townsfolk of the city map: each body type's animations facing left
-- and right, their shadows, faces in a good and a bad mood, status icons,
-- the jar the potter sells, the click balloons in two sizes and four
-- corners, and the walks and fades of their quests. Every walk ends at its
-- target or, at the latest, at its lifetime, so no quest waits for ever.

local function nd(x, y) return { x = x, y = y, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } end
local function track(keys) return { type = 1; param = 0; data = keys } end
local function texture(name, file) TEXTURES[name] = { file = "textures\\city\\men\\" .. file .. ".png", group = "300" } end

-- Body sheets: ten frames a row (walk 0-3, stand 4-5, talk 6-7, work
-- 8-9), the first row facing right, the second facing left; the feet at
-- the bottom middle of each frame.
local bodies = {
    potter = { 48, 64 }, fisher = { 48, 64 }, merchant = { 48, 64 }, shepherd = { 48, 64 },
    guard = { 48, 64 }, spectator = { 48, 64 }, sheep_m_1 = { 48, 40 }, horse_m_2 = { 80, 64 },
}
local sets = { walk = { 0, 4 }, stand = { 4, 2 }, talk = { 6, 2 }, work = { 8, 2 } }
for kind, size in pairs(bodies) do
    local w, h = size[1], size[2]
    texture("m_man_" .. kind, kind)
    for set, s in pairs(sets) do
        for side, row in pairs({ r = 0, l = 1 }) do
            local name = "m_man_" .. kind .. "_" .. set .. "_" .. side
            IMAGES[name] = { tex = "m_man_" .. kind, hot_spot = { w / 2, h - 2 }, x = s[1] * w, y = row * h, w = w, h = h,
                             frames = s[2], blend_mode = 2 }
            NODES[name] = { type = 2, image = name, counter = "m_man_" .. set, node_data = nd(0, 0) }
        end
    end
end
COUNTER.m_man_walk = { 0, 0, 0, 3, 0, -10000, 0, 1, false, 140 }
COUNTER.m_man_stand = { 1, 0, 0, 1, 0, -10000, 0, 1, true, 700, 1200 }
COUNTER.m_man_talk = { 0, 0, 0, 1, 0, -10000, 0, 1, true, 160, 280 }
COUNTER.m_man_work = { 1, 0, 0, 1, 0, -10000, 0, 1, true, 350, 600 }

-- Shadows, centred under the feet.
for _, s in ipairs({ { "m_man_shadow", "shadow_man" }, { "m_sheep_shadow", "shadow_sheep" },
                     { "m_horse_shadow", "shadow_horse" } }) do
    texture(s[1], s[2])
    IMAGES[s[1]] = { tex = s[1], hot_spot = { 0.5, 0.5 }, hot_stop_relative = true, texture_bounded = true,
                     blend_mode = 2 }
    NODES[s[1]] = { type = 1, image = s[1], node_data = nd(0, 0) }
end

-- Faces, one column each, the good mood above the bad; the balloons of
-- both sizes show them as "big".
local faces = { "potter", "fisher", "merchant", "shepherd", "guard", "spectator", "sheep", "horse" }
texture("m_man_faces", "faces")
for i, face in ipairs(faces) do
    for row, mood in ipairs({ "good", "bad" }) do
        local name = "m_man_face_" .. face .. "_" .. mood .. "_big"
        IMAGES[name] = { tex = "m_man_faces", hot_spot = { 22, 22 }, x = (i - 1) * 44, y = (row - 1) * 44, w = 44,
                         h = 44, frames = 1, blend_mode = 2 }
        NODES[name] = { type = 1, image = name, node_data = nd(0, 0) }
    end
end

-- Status icons: bubbles over the head, their tip at the bottom middle.
local icons = { "icon_good_1", "icon_good_2", "icon_good_3", "icon_good_4", "icon_good_5", "icon_bad_1", "icon_bad_2",
                "icon_bad_3", "icon_bad_4", "icon_bad_5", "icon_pot", "icon_fish", "icon_coin", "icon_note", "icon_ruin",
                "icon_hammer" }
texture("m_man_icons", "icons")
for i, icon in ipairs(icons) do
    local name = "m_man_" .. icon
    IMAGES[name] = { tex = "m_man_icons", hot_spot = { 20, 43 }, x = (i - 1) * 40, y = 0, w = 40, h = 44, frames = 1,
                     blend_mode = 2 }
    NODES[name] = { type = 1, image = name, node_data = nd(0, 0) }
end
-- The icon's holder floats above the head; the balloon's root is at the feet.
NODES.m_man_icon_main = { node_data = nd(0, -66) }
NODES.m_man_dtext_main = { node_data = nd(0, 0) }
local function fade(from, to, life, s0, s1)
    return { stopflags = 1; restarts = 0; lifetime = life; pos = { -1000, -1000, -1000, -1000 };
             color_a = track({ 0, from, from, life, to, to }); hscale = track({ 0, s0 or 1, s0 or 1, life, s1 or 1, s1 or 1 }) }
end
FX.m_man_icon_app = fade(0, 255, 300, 0.6, 1)
FX.m_man_icon_dis = fade(255, 0, 300, 1, 0.8)

-- The jar the potter sets down beside him.
texture("m_man_pot_stall", "pot_stall")
IMAGES.m_man_pot_stall = { tex = "m_man_pot_stall", hot_spot = { 0.5, 1 }, hot_stop_relative = true,
                           texture_bounded = true, blend_mode = 2 }
NODES.m_man_pot_stall = { type = 1, image = "m_man_pot_stall", node_data = nd(24, 2) }

-- The click balloons in four sizes (tern_game.lua), each in four corners,
-- the tail towards the man.
local back_hot = { ul = { 0, 0 }, ur = { 1, 0 }, dr = { 1, 1 }, dl = { 0, 1 } }
for s = 1, 4 do
    for corner, hot in pairs(back_hot) do
        local name = "m_man_balloon_c" .. s .. "_" .. corner
        texture(name, "balloon_c" .. s .. "_" .. corner)
        IMAGES[name] = { tex = name, hot_spot = hot, hot_stop_relative = true, texture_bounded = true, blend_mode = 2 }
        NODES[name] = { type = 1, image = name, node_data = nd(0, 0) }
    end
end
local function balloon_text(width, rgb)
    return { type = 4, font = "font_small", h_al = 0, v_al = 0, max_width = width, text = "",
             node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, rgb[1], rgb[2], rgb[3] } } }
end
NODES.nt_m_man_dtext_c1 = balloon_text(200, { 34, 52, 70 })
NODES.nt_m_man_dtext_c2 = balloon_text(160, { 34, 52, 70 })
NODES.nt_m_man_dtext_title = balloon_text(nil, { 40, 96, 140 })

-- Walks: straight to the target at a walker's pace (a slower one for the
-- flock and the shepherd, a trot for the horse); the lifetime caps them.
local function walk(speed, life)
    return { stopflags = 3; restarts = 0; lifetime = life or 40000; pos = { -1000, -1000, -1000, -1000 };
             motion = { type = 1 }; velocity = track({ 0, speed, speed }) }
end
FX.m_man_walk = walk(45)
FX.m_man_walk_slow = walk(28, 60000)
FX.m_sheep_walk = walk(22, 60000)
FX.m_man_fx_trot = walk(90)
-- Paths of their own: the potter steps out beside his shop, the merchant
-- walks in along the river bank from the east road.
local function path(x1, y1, x2, y2, speed, fade_in)
    local fx = walk(speed, 20000)
    fx.pos = { x1, y1, x2, y2 }
    if fade_in then fx.color_a = track({ 0, 0, 0, fade_in, 255, 255 }) end
    return fx
end
FX.m_man_fx_pottery_out = path(486, 540, 470, 524, 30, 500)
FX.m_man_fx_road_in = path(1054, 338, 880, 338, 45)
-- Fading through a door while standing.
FX.m_man_fx_fade_out = fade(255, 0, 700)

-- Their voices on a click.
for _, s in ipairs({ "voice_1", "voice_2", "guard", "sheep", "horse" }) do
    SOUNDS["m_man_click_" .. s] = { "sounds\\men\\" .. s .. ".wav", 0, false, 60 }
end
