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
        rect = { { 70, 250, 240, 370 }, { 720, 140, 304, 140 }, { 830, 660, 194, 108 } },
    },
    -- The title, which the town's speech balloons keep clear of.
    logo = { nr = 1, sx = 0, sy = 0, rect = { { 290, 55, 445, 80 } } },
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

-- The scenery view's panel where it rests, as drawn: a click on it leaves the view.
a31_view = { main = { nr = 1, sx = 900, sy = 700, rect = { { 801, 645, 198, 110 } } } }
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
    apollo_hidden_slot = { nc = 1, sx = 0, sy = 0, circ = { { 512, 365, 24 } } },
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

-- The picture game's parts, drawn round the part's centre (its root's
-- position): the 120-pixel cell and the round knobs it carries outwards, as
-- the asset tool cuts the 4 x 3 pictures (the notches are left out).
p_common = {}
do
    local half, out, r = 60, 72, 17
    local function knob_down(c, row) return (row + c) % 2 == 0 and 1 or -1 end
    local function knob_right(c, row) return (row + c) % 2 == 1 and 1 or -1 end
    for _, scene in ipairs({ "harbour", "temple" }) do
        for row = 0, 2 do
            for c = 0, 3 do
                local circ = {}
                if row > 0 and knob_down(c, row - 1) < 0 then circ[#circ + 1] = { 0, -out, r } end
                if row < 2 and knob_down(c, row) > 0 then circ[#circ + 1] = { 0, out, r } end
                if c > 0 and knob_right(c - 1, row) < 0 then circ[#circ + 1] = { -out, 0, r } end
                if c < 3 and knob_right(c, row) > 0 then circ[#circ + 1] = { out, 0, r } end
                local name = string.format("p_%s_part_%02d", scene, row * 4 + c + 1)
                p_common[name] = { nr = 1, nc = #circ, sx = 0, sy = 0, rect = { { -half, -half, 120, 120 } }, circ = circ }
            end
        end
    end
end
-- Ares' hall: the hiddens, the parts (window parts at the window opened at
-- 512, 320), the chest's close-up and the medal.
w_common.ares_hidden_fobos = { nr = 1, sx = 0, sy = 0, rect = { { 185, 390, 90, 160 } } }
w_common.ares_hidden_cerber = { nr = 1, sx = 0, sy = 0, rect = { { 750, 500, 160, 110 } } }
w_common.ares_hidden_demos = { nr = 1, sx = 0, sy = 0, rect = { { 330, 375, 84, 150 } } }
w_common.ares_hidden_fire = { nc = 1, sx = 0, sy = 0, circ = { { 716, 510, 45 } } }
w_common.ares_hidden_ares = { nr = 1, sx = 0, sy = 0, rect = { { 460, 220, 104, 210 } } }
w_common.ares_hidden_stone = { nc = 1, sx = 0, sy = 0, circ = { { 300, 612, 45 } } }
w_common.ares_hidden_fabric = { nr = 1, sx = 0, sy = 0, rect = { { 860, 200, 90, 250 } } }
w_ares_1 = {
    ares_part_1_1 = part(422, 350), ares_part_1_2 = part(300, 612),
    ares_part_2_1 = part(600, 300), ares_part_2_2 = part(572, 360),
    ares_part_3_1 = part(905, 476), ares_part_3_2 = part(632, 290),
    ares_part_4_1 = part(420, 360), ares_part_4_2 = part(560, 628),
    ares_part_5_1 = part(640, 616), ares_part_5_2 = part(372, 560),
    ares_win_chest = { nc = 1, sx = 0, sy = 0, circ = { { 150, 600, 40 } } },
    med_spy_ares = { nc = 1, sx = 0, sy = 0, circ = { { 512, 190, 50 } } },
}

-- Artemis' glade.
w_common.artemis_hidden_hunters = { nr = 1, sx = 0, sy = 0, rect = { { 270, 340, 170, 170 } } }
w_common.artemis_hidden_hole = { nc = 1, sx = 0, sy = 0, circ = { { 380, 610, 40 } } }
w_common.artemis_hidden_disk = { nc = 1, sx = 0, sy = 0, circ = { { 440, 300, 45 } } }
w_common.artemis_hidden_favn = { nc = 1, sx = 0, sy = 0, circ = { { 620, 520, 40 } } }
w_common.artemis_hidden_statue = { nr = 1, sx = 0, sy = 0, rect = { { 515, 220, 90, 200 } } }
w_common.artemis_hidden_stone = { nc = 1, sx = 0, sy = 0, circ = { { 770, 610, 42 } } }
w_common.artemis_hidden_jug = { nc = 1, sx = 0, sy = 0, circ = { { 250, 590, 34 } } }
w_common.artemis_hidden_twig = { nc = 1, sx = 0, sy = 0, circ = { { 905, 420, 40 } } }
w_artemis_1 = {
    artemis_part_1_1 = part(120, 630), artemis_part_1_2 = part(412, 360),
    artemis_part_2_1 = part(582, 370), artemis_part_2_2 = part(540, 440),
    artemis_part_3_1 = part(700, 612), artemis_part_3_2 = part(500, 560),
    artemis_part_4_1 = part(642, 300), artemis_part_4_2 = part(960, 612),
    artemis_part_5_1 = part(600, 470), artemis_part_5_2 = part(440, 634),
    artemis_win_hollow = { nc = 1, sx = 0, sy = 0, circ = { { 150, 420, 34 } } },
    med_spy_artemis = { nc = 1, sx = 0, sy = 0, circ = { { 700, 240, 50 } } },
}

-- Boreas' coast.
w_common.boreas_hidden_bush = { nc = 1, sx = 0, sy = 0, circ = { { 660, 565, 50 } } }
w_common.boreas_hidden_debris = { nr = 1, sx = 0, sy = 0, rect = { { 405, 290, 70, 130 } } }
w_common.boreas_hidden_slot1 = { nr = 1, sx = 0, sy = 0, rect = { { 75, 400, 70, 100 } } }
w_common.boreas_hidden_slot2 = { nr = 1, sx = 0, sy = 0, rect = { { 255, 400, 70, 100 } } }
w_common.boreas_hidden_slot3 = { nr = 1, sx = 0, sy = 0, rect = { { 165, 400, 70, 100 } } }
w_common.boreas_hidden_statue = { nr = 1, sx = 0, sy = 0, rect = { { 680, 470, 80, 150 } } }
w_common.boreas_hidden_shrub = { nc = 1, sx = 0, sy = 0, circ = { { 950, 605, 45 } } }
w_boreas_1 = {
    boreas_part_1_1 = part(402, 360), boreas_part_1_2 = part(640, 590),
    boreas_part_2_1 = part(380, 530), boreas_part_2_2 = part(930, 650),
    boreas_part_3_1 = part(570, 530), boreas_part_3_2 = part(492, 380),
    boreas_part_4_1 = part(602, 340), boreas_part_4_2 = part(790, 640),
    boreas_part_5_1 = part(840, 520), boreas_part_5_2 = part(652, 290),
    boreas_win_urn = { nc = 1, sx = 0, sy = 0, circ = { { 610, 480, 30 } } },
    med_spy_boreas = { nc = 1, sx = 0, sy = 0, circ = { { 470, 330, 50 } } },
}

-- Zeus's temple: the hiddens, the parts where their pictures lie (window
-- parts at the window opened at 512, 320), the two close-ups and the medal.
w_common.zeus_hidden_pattern = { nc = 1, sx = 0, sy = 0, circ = { { 220, 594, 34 } } }
w_common.zeus_hidden_cloto = { nr = 1, sx = 0, sy = 0, rect = { { 250, 475, 100, 130 } } }
w_common.zeus_hidden_femida = { nr = 1, sx = 0, sy = 0, rect = { { 520, 430, 100, 180 } } }
w_common.zeus_hidden_gefest = { nr = 1, sx = 0, sy = 0, rect = { { 705, 450, 80, 180 } } }
w_common.zeus_hidden_seal = { nc = 1, sx = 0, sy = 0, circ = { { 860, 470, 36 } } }
w_common.zeus_hidden_fall = { nc = 1, sx = 0, sy = 0, circ = { { 140, 520, 55 } } }
w_common.zeus_hidden_pillar = { nr = 1, sx = 0, sy = 0, rect = { { 640, 500, 40, 120 } } }
w_zeus_1 = {
    zeus_part_1_1 = part(450, 250), zeus_part_1_2 = part(830, 610),
    zeus_part_2_1 = part(250, 628), zeus_part_2_2 = part(480, 590), zeus_part_2_3 = part(422, 360),
    zeus_part_3_1 = part(370, 500), zeus_part_3_2 = part(592, 370), zeus_part_3_3 = part(140, 505),
    zeus_part_4_1 = part(330, 590), zeus_part_4_2 = part(170, 610), zeus_part_4_3 = part(520, 455),
    zeus_part_5_1 = part(660, 610), zeus_part_5_2 = part(622, 350), zeus_part_5_3 = part(452, 380),
    zeus_win_vault = { nc = 1, sx = 0, sy = 0, circ = { { 512, 205, 30 } } },
    zeus_win_urn = { nc = 1, sx = 0, sy = 0, circ = { { 960, 560, 40 } } },
    med_spy_zeus = { nc = 1, sx = 0, sy = 0, circ = { { 512, 150, 50 } } },
}

-- Perseus's rock.
w_common.perseus_hidden_grai = { nr = 1, sx = 0, sy = 0, rect = { { 140, 495, 110, 130 } } }
w_common.perseus_hidden_aid = { nc = 1, sx = 0, sy = 0, circ = { { 290, 240, 50 } } }
w_common.perseus_hidden_germes = { nr = 1, sx = 0, sy = 0, rect = { { 520, 395, 90, 170 } } }
w_common.perseus_hidden_aphrodite = { nr = 1, sx = 0, sy = 0, rect = { { 380, 320, 80, 165 } } }
w_common.perseus_hidden_medusa = { nr = 1, sx = 0, sy = 0, rect = { { 140, 230, 80, 170 } } }
w_common.perseus_hidden_stone = { nc = 1, sx = 0, sy = 0, circ = { { 640, 560, 45 } } }
w_common.perseus_hidden_scum2 = { nc = 1, sx = 0, sy = 0, circ = { { 760, 600, 40 } } }
w_perseus_1 = {
    perseus_part_1_1 = part(412, 360), perseus_part_1_2 = part(80, 470), perseus_part_1_3 = part(760, 600),
    perseus_part_2_1 = part(470, 600), perseus_part_2_2 = part(340, 480), perseus_part_2_3 = part(602, 370),
    perseus_part_3_1 = part(572, 360), perseus_part_3_2 = part(120, 615), perseus_part_3_3 = part(380, 560),
    perseus_part_4_1 = part(520, 610), perseus_part_4_2 = part(700, 480), perseus_part_4_3 = part(640, 570),
    perseus_part_5_1 = part(300, 625), perseus_part_5_2 = part(880, 500), perseus_part_5_3 = part(472, 390),
    perseus_win_crevice = { nc = 1, sx = 0, sy = 0, circ = { { 960, 400, 40 } } },
    perseus_win_altar = { nc = 1, sx = 0, sy = 0, circ = { { 770, 330, 35 } } },
    med_spy_perseus = { nc = 1, sx = 0, sy = 0, circ = { { 512, 250, 50 } } },
}

-- Poseidon's sea floor.
w_common.poseidon_hidden_octopus = { nc = 1, sx = 0, sy = 0, circ = { { 250, 540, 60 } } }
w_common.poseidon_hidden_shell = { nc = 1, sx = 0, sy = 0, circ = { { 900, 560, 42 } } }
w_common.poseidon_hidden_statue = { nr = 1, sx = 0, sy = 0, rect = { { 335, 335, 95, 190 } } }
w_common.poseidon_hidden_mermaid = { nc = 1, sx = 0, sy = 0, circ = { { 780, 540, 50 } } }
w_common.poseidon_hidden_chest = { nr = 1, sx = 0, sy = 0, rect = { { 370, 530, 100, 80 } } }
w_common.poseidon_hidden_eye = { nc = 1, sx = 0, sy = 0, circ = { { 550, 392, 20 } } }
w_common.poseidon_hidden_plant1 = { nr = 1, sx = 0, sy = 0, rect = { { 670, 500, 60, 150 } } }
w_poseidon_1 = {
    poseidon_part_1_1 = part(600, 430), poseidon_part_1_2 = part(300, 620), poseidon_part_1_3 = part(412, 360),
    poseidon_part_2_1 = part(960, 600), poseidon_part_2_2 = part(700, 600), poseidon_part_2_3 = part(602, 370),
    poseidon_part_3_1 = part(700, 400), poseidon_part_3_2 = part(350, 560), poseidon_part_3_3 = part(572, 300),
    poseidon_part_4_1 = part(472, 380), poseidon_part_4_2 = part(200, 500), poseidon_part_4_3 = part(480, 500),
    poseidon_part_5_1 = part(492, 390), poseidon_part_5_2 = part(900, 570), poseidon_part_5_3 = part(380, 540),
    poseidon_win_wreck = { nc = 1, sx = 0, sy = 0, circ = { { 700, 330, 35 } } },
    poseidon_win_grotto = { nc = 1, sx = 0, sy = 0, circ = { { 160, 470, 40 } } },
    med_spy_poseidon = { nc = 1, sx = 0, sy = 0, circ = { { 512, 250, 50 } } },
}

-- Heracles's park.
w_common.heracles_hidden_cup = { nr = 1, sx = 0, sy = 0, rect = { { 245, 520, 110, 80 } } }
w_common.heracles_hidden_pot = { nr = 1, sx = 0, sy = 0, rect = { { 75, 505, 110, 80 } } }
w_common.heracles_hidden_statue = { nc = 1, sx = 0, sy = 0, circ = { { 250, 470, 60 } } }
w_common.heracles_hidden_obelisk = { nc = 1, sx = 0, sy = 0, circ = { { 820, 470, 60 } } }
w_common.heracles_hidden_slot = { nc = 1, sx = 0, sy = 0, circ = { { 700, 500, 35 } } }
w_common.heracles_hidden_hole = { nc = 1, sx = 0, sy = 0, circ = { { 560, 610, 38 } } }
w_common.heracles_hidden_twig = { nc = 1, sx = 0, sy = 0, circ = { { 760, 580, 40 } } }
w_heracles_1 = {
    heracles_part_1_1 = part(880, 600), heracles_part_1_2 = part(420, 300), heracles_part_1_3 = part(412, 360),
    heracles_part_2_1 = part(300, 540), heracles_part_2_2 = part(560, 610), heracles_part_2_3 = part(602, 370),
    heracles_part_3_1 = part(200, 620), heracles_part_3_2 = part(572, 300), heracles_part_3_3 = part(760, 580),
    heracles_part_4_1 = part(400, 470), heracles_part_4_2 = part(130, 540), heracles_part_4_3 = part(472, 380),
    heracles_part_5_1 = part(250, 470), heracles_part_5_2 = part(760, 390), heracles_part_5_3 = part(632, 310),
    heracles_win_hollow = { nc = 1, sx = 0, sy = 0, circ = { { 380, 360, 30 } } },
    heracles_win_basket = { nc = 1, sx = 0, sy = 0, circ = { { 980, 600, 30 } } },
    med_spy_heracles = { nc = 1, sx = 0, sy = 0, circ = { { 512, 250, 50 } } },
}
