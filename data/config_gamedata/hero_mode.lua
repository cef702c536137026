-- Hero mode: the pack of 30 castle levels on the bronze board, the panels
-- around it, and the castle the smith builds from the coins those levels
-- earn.

local function slot_table()
    local t = {}
    for i = 1, 30 do
        local col, row = (i - 1) % 6, math.floor((i - 1) / 6)
        local puzzle = (i % 5 == 0)
        t[string.format("level_%02d", i)] = {
            mode = puzzle and "puzzle" or "normal",
            level = puzzle and "level_puzzle_1" or "level_castle_normal_01",
            pos_init = { 252 + col * 104, 272 + row * 86 },
            -- The first three stand open; then one more lock per win or two.
            need_num = (i <= 3) and 1 or math.floor(i * 1.5) - 2,
        }
    end
    return t
end

a18_extra = slot_table()
a18_extra.coins_change_time = 40
a18_extra.coins_change_num = 5
a18_extra.back_pos_hide = { 0, 200 }
a18_extra.back_pos_show = { 0, 0 }
a18_extra.view_pos_hide = { 220, 0 }
a18_extra.view_pos_show = { 0, 0 }
a18_extra.build_pos_hide = { 0, -200 }
a18_extra.build_pos_show = { 0, 0 }
a18_extra.level_back_pos_n = { 0, 0 }
a18_extra.level_back_pos_c = { 0, -5 }
a18_extra.level_back_pos_p = { 0, 2 }
a18_extra.level_shadow_pos_n = { 4, 6 }
a18_extra.level_shadow_pos_c = { 7, 12 }
a18_extra.level_shadow_pos_p = { 2, 3 }

-- Parts are {node, draw mode}: 0 under everything, 1 by their height on the
-- screen, 2 over everything, 1000 + k at layer k.
a26_castle = {
    max_upgrades = 5,
    back_pos_hide = { 80, 860 },
    back_pos_show = { 80, 700 },
    build_pause = { 600, 1400 },
    coins_need = { 100, 250, 450, 700, 1000 },
    upgrades = {
        upgrade_1 = { "walls_stone", "walls_timber" },
        upgrade_2 = { "gate_arch", "gate_portcullis" },
        upgrade_3 = { "towers_round", "towers_square" },
        upgrade_4 = { "keep_tall", "keep_dome" },
        upgrade_5 = { "walls_great", "banners" },
    },
    walls_stone = {
        nodes_big = { { "a26_ground", 0 }, { "a26_walls_stone_back", 1380 }, { "a26_walls_stone_front", 1 } },
        node_build = "a26_build_low", node_icon = "a26_icon_walls_stone",
    },
    walls_timber = {
        nodes_big = { { "a26_ground", 0 }, { "a26_walls_timber_back", 1380 }, { "a26_walls_timber_front", 1 } },
        node_build = "a26_build_low", node_icon = "a26_icon_walls_timber",
    },
    gate_arch = {
        nodes_big = { { "a26_gate_arch", 2 } },
        node_build = "a26_build_low", node_icon = "a26_icon_gate_arch",
    },
    gate_portcullis = {
        nodes_big = { { "a26_gate_portcullis", 2 } },
        node_build = "a26_build_low", node_icon = "a26_icon_gate_portcullis",
    },
    towers_round = {
        nodes_big = { { "a26_tower_round_left", 1 }, { "a26_tower_round_right", 1 } },
        node_build = "a26_build_high", node_icon = "a26_icon_towers_round",
    },
    towers_square = {
        nodes_big = { { "a26_tower_square_left", 1 }, { "a26_tower_square_right", 1 } },
        node_build = "a26_build_high", node_icon = "a26_icon_towers_square",
    },
    keep_tall = {
        nodes_big = { { "a26_keep_tall", 1 } },
        node_build = "a26_build_high", node_icon = "a26_icon_keep_tall",
    },
    keep_dome = {
        nodes_big = { { "a26_keep_dome", 1 } },
        node_build = "a26_build_high", node_icon = "a26_icon_keep_dome",
    },
    -- The great walls take the place of whichever walls stood first.
    walls_great = {
        nodes_big = { { "a26_ground", 0 }, { "a26_walls_great_back", 1380 }, { "a26_walls_great_front", 1 } },
        need_delete = { "walls_stone", "walls_timber" },
        node_build = "a26_build_low", node_icon = "a26_icon_walls_great",
    },
    banners = {
        nodes_big = { { "a26_banners", 2 } },
        node_build = "a26_build_high", node_icon = "a26_icon_banners",
    },
}
