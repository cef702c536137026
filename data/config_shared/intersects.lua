-- Named hit shapes, one global table per group (by the owner's asset
-- prefix). A shape: nr rectangles {x, y, w, h} in rect, nc circles
-- {cx, cy, r} in circ, np polygons {n, x1, y1, ..., xn, yn} (at most 100
-- vertices) in polygon, all drawn at the reference point (sx, sy).

-- The demo shapes: one of each kind, and one made of all three.
demo = {
    box = { nr = 1, sx = 100, sy = 100, rect = { { 100, 100, 50, 20 } } },
    disc = { nc = 1, sx = 400, sy = 300, circ = { { 400, 300, 40 } } },
    triangle = { np = 1, sx = 700, sy = 500, polygon = { { 3, 700, 500, 780, 500, 700, 580 } } },
    mixed = {
        nr = 1, nc = 1, np = 1, sx = 600, sy = 120,
        rect = { { 560, 100, 80, 40 } },
        circ = { { 600, 160, 30 } },
        polygon = { { 4, 540, 100, 560, 80, 640, 80, 660, 100 } },
    },
}

-- The main menu: the three places of the hidden click pattern on the title,
-- and everything of the menu over which the town takes no clicks.
a2_mainmenu = {
    al_place_1 = { nr = 1, sx = 0, sy = 0, rect = { { 240, 56, 70, 80 } } },
    al_place_2 = { nr = 1, sx = 0, sy = 0, rect = { { 480, 56, 70, 80 } } },
    al_place_3 = { nr = 1, sx = 0, sy = 0, rect = { { 720, 56, 70, 80 } } },
    all_interface = {
        nr = 3, sx = 0, sy = 0,
        rect = { { 70, 250, 240, 370 }, { 740, 140, 284, 140 }, { 830, 660, 194, 108 } },
    },
}

-- The map screen's interface, and its play button.
a3_map = {
    all_interface_info = {
        nr = 5, sx = 0, sy = 0,
        rect = { { 0, 0, 180, 110 }, { 910, 0, 114, 110 }, { 850, 590, 174, 178 }, { 0, 660, 270, 108 },
                 { 0, 130, 120, 420 } },
    },
    all_interface_info_nobuy = {
        nr = 4, sx = 0, sy = 0,
        rect = { { 0, 0, 180, 110 }, { 910, 0, 114, 110 }, { 850, 590, 174, 178 }, { 0, 660, 270, 108 } },
    },
    button_play = { nc = 1, sx = 0, sy = 0, circ = { { 930, 668, 58 } } },
    -- Tested at a slot's or a variant button's place, so drawn round the origin.
    buy_slot = { nc = 1, sx = 0, sy = 0, circ = { { 0, 0, 42 } } },
    shop_slot = { nc = 1, sx = 0, sy = 0, circ = { { 0, 0, 44 } } },
}

-- The trophy room: one shape over each stand and its figure, at the stands
-- of a25_treasures.trophy_param.
a25_treasures = {}
for i, name in ipairs({ "monolith", "gem", "tile", "phoenix", "coin", "chip", "hero", "chest", "nozeus", "puzzle",
                        "mtreasure", "buildcontract" }) do
    local x, y = 102 + ((i - 1) % 6) * 164, (i <= 6) and 270 or 540
    a25_treasures["trophy_" .. name] = { nr = 1, sx = 0, sy = 0, rect = { { x - 72, y - 130, 144, 210 } } }
end

-- The city map: each building's outline while in ruins (<short>_u) and
-- restored (<short>_b), and the roof of a restored building (<short>_roof),
-- a second click group. Built from the shared layout.
do
    local layout = city_layout or dofile("config_shared/city_layout.lua")
    local sizes = city_look_size
    map = {}
    for _, b in ipairs(layout) do
        local name, x, y, kind = b[1], b[2], b[3], b[4]
        local short = string.sub(name, 7)
        local w, h = sizes[kind][1], sizes[kind][2]
        local function box(key, top, height)
            map[key] = { nr = 1, sx = 0, sy = 0, rect = { { x - w / 2 + 6, top, w - 12, height } } }
        end
        box(short .. "_u", y - h / 2, h / 2)
        box(short .. "_b", y - h * 0.6, h * 0.6)
        box(short .. "_roof", y - h, h * 0.4)
        -- The forum's ruin: four strips, one per fallen pillar.
        if short == "forum" then
            for q = 1, 4 do
                map["forum_q" .. q] = { nr = 1, sx = 0, sy = 0,
                                        rect = { { x - w / 2 + 6 + (q - 1) * (w - 12) / 4, y - h / 2, (w - 12) / 4, h / 2 } } }
            end
        end
    end
    -- The guide and the townsfolk, placed at their feet.
    map.man = { nr = 1, sx = 0, sy = 0, rect = { { -18, -60, 36, 62 } } }
end

-- The in-level interface: each task slot closed and open (it slides out a
-- little when opened), the timer tube and the score plate.
g_int = {
    timer = { nr = 1, sx = 912, sy = 110, rect = { { 912, 110, 96, 400 } } },
    score = { nr = 1, sx = 680, sy = 400, rect = { { 680, 400, 220, 110 } } },
}
for i = 1, 4 do
    local y = 72 + 78 * i
    g_int["task_slot_" .. i] = { nr = 1, sx = 10, sy = y, rect = { { 10, y, 300, 68 } } }
    g_int["task_full_" .. i] = { nr = 1, sx = 10, sy = y, rect = { { 10, y, 330, 68 } } }
end

-- The scenery view's panel where it rests: the mouse over it keeps it in.
a31_view = { main = { nr = 1, sx = 900, sy = 700, rect = { { 830, 660, 150, 80 } } } }
-- The hero slots of the in-level interface, round, at their shown places.
for i = 1, 3 do
    local x = 64 + (i - 1) * 122
    g_int["hero_slot_" .. i] = { nc = 1, sx = x, sy = 586, circ = { { x, 586, 56 } } }
end

-- Hero mode: the 30 level plaques on the board, the build plaque and the
-- coins counter.
a18_extra = {
    button_build = { nr = 1, sx = 0, sy = 0, rect = { { 75, 92, 190, 44 } } },
    coins = { nr = 1, sx = 0, sy = 0, rect = { { 40, 40, 260, 50 } } },
}
for i = 1, 30 do
    local x, y = 252 + (i - 1) % 6 * 104, 272 + math.floor((i - 1) / 6) * 86
    a18_extra[string.format("pack_level_%02d", i)] = { nr = 1, sx = 0, sy = 0, rect = { { x - 44, y - 40, 88, 80 } } }
end
-- The olive tree (its foot at 470, 245) and a treasure pot, placed at the
-- pot's foot less 7.
map.olive = { nr = 2, sx = 0, sy = 0, rect = { { 440, 150, 60, 95 }, { 420, 120, 100, 60 } } }
map.m_treasure_1 = { nr = 1, sx = 0, sy = 0, rect = { { -18, -32, 36, 36 } } }
-- The hidden-object game's shared shapes: the five slots of the panel slid
-- in, the inside of an open close-up window (drawn round 0, 0 and placed at
-- the window), and the hiddens of each scene.
w_common = {
    int_slot_1 = { nc = 1, sx = 0, sy = 0, circ = { { 250, 713, 50 } } },
    int_slot_2 = { nc = 1, sx = 0, sy = 0, circ = { { 375, 713, 50 } } },
    int_slot_3 = { nc = 1, sx = 0, sy = 0, circ = { { 500, 713, 50 } } },
    int_slot_4 = { nc = 1, sx = 0, sy = 0, circ = { { 625, 713, 50 } } },
    int_slot_5 = { nc = 1, sx = 0, sy = 0, circ = { { 750, 713, 50 } } },
    win = { nr = 1, sx = 0, sy = 0, rect = { { -200, -150, 400, 300 } } },
    help = { nc = 1, sx = 0, sy = 0, circ = { { 920, 706, 34 } } },
    apollo_hidden_stone = { nc = 1, sx = 0, sy = 0, circ = { { 430, 592, 48 } } },
    apollo_hidden_girl = { nr = 1, sx = 0, sy = 0, rect = { { 828, 428, 64, 146 } } },
    apollo_hidden_sheep = { nr = 1, sx = 0, sy = 0, rect = { { 255, 465, 225, 85 } } },
    apollo_hidden_raven = { nc = 1, sx = 0, sy = 0, circ = { { 185, 300, 32 } } },
    apollo_hidden_slot = { nc = 1, sx = 0, sy = 0, circ = { { 512, 445, 26 } } },
    apollo_hidden_lira = { nr = 1, sx = 0, sy = 0, rect = { { 470, 170, 84, 170 } } },
    apollo_hidden_bush = { nc = 1, sx = 0, sy = 0, circ = { { 930, 565, 70 } } },
}

-- Apollo's meadow: the parts where their pictures lie (window parts at the
-- window opened at 512, 320), the two close-up windows and the medal.
local function part(x, y) return { nc = 1, sx = 0, sy = 0, circ = { { x, y, 26 } } } end
w_apollo_1 = {
    apollo_part_1_1 = part(665, 600), apollo_part_1_2 = part(430, 600), apollo_part_1_3 = part(402, 360),
    apollo_part_2_1 = part(546, 520), apollo_part_2_2 = part(300, 628), apollo_part_2_3 = part(582, 370),
    apollo_part_3_1 = part(790, 470), apollo_part_3_2 = part(602, 300), apollo_part_3_3 = part(655, 398),
    apollo_part_4_1 = part(600, 470), apollo_part_4_2 = part(432, 310), apollo_part_4_3 = part(380, 610),
    apollo_part_5_1 = part(476, 545), apollo_part_5_2 = part(502, 390), apollo_part_5_3 = part(800, 520),
    apollo_win_hollow = { nc = 1, sx = 0, sy = 0, circ = { { 150, 470, 32 } } },
    apollo_win_cave = { nc = 1, sx = 0, sy = 0, circ = { { 930, 575, 60 } } },
    med_spy_apollo = { nc = 1, sx = 0, sy = 0, circ = { { 512, 250, 50 } } },
}
