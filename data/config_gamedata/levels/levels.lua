-- The levels of the game: which level each step of a chapter plays, and
-- per level its mode, music, background, board position, chip colours, odds
-- of the refill, tasks and the other per-level tables. Run by tern_game.lua;
-- each level's board is in its own file beside this one.

-- Chapter 1: five basic levels, a reserve bonus level, two extra levels that
-- repeat, and the final. Chapters 2 to 8 play the same levels for now.
local chapter = {
    level_basic = {
        { "level_1_01_normal", 60 }, { "level_1_02_normal", 80 }, { "level_1_03_normal", 90 },
        { "level_puzzle_1", 70 }, { "level_crash_1_1", 100 },
    },
    level_reserve = { { "level_bonus_2", 50 } },
    level_extra = { { "level_1_06_normal", 110 }, { "level_med_1", 60 } },
    level_final = { { "level_1_final", 150 } },
    build_open = { "", "", "", "" },
    gold_nominal = 1000,
}
levels_levels = {}
for c = 1, 8 do levels_levels["chapter_" .. c] = chapter end
-- Chapter 1 has levels of its own, in its own order (at the end of this file).
local first = {}
for k, v in pairs(chapter) do first[k] = v end
levels_levels.chapter_1 = first

-- name = { mode, music, background kind, scenario }
local levels = {
    level_1_01_normal = { "normal", "music_level_1", "g_back_meadow", 1 },
    level_1_02_normal = { "normal", "music_level_2", "g_back_coast", 1 },
    level_1_03_normal = { "normal", "music_level_1", "g_back_cave", 1 },
    level_1_07_normal = { "normal", "music_level_2", "g_back_meadow", 1 },
    level_puzzle_1 = { "puzzle", "music_level_2", "g_back_favn", 1 },
    level_crash_1_1 = { "crash", "music_level_1", "g_back_pompeii", 1 },
    level_bonus_2 = { "bonus", "music_level_2", "g_back_bonus", 2 },
    level_1_06_normal = { "normal", "music_level_1", "g_back_lab", 1 },
    level_med_1 = { "med", "music_level_2", "g_back_olimp", 1 },
    level_1_final = { "normal", "music_level_1", "g_back_olimp", 2 },
    level_castle_normal_01 = { "normal", "music_level_2", "g_back_atlant", 1 },
}
-- Chapters 2 and 3 open on levels of their own behind the sea, fog, ship,
-- ferry, vortex and temple scenes; their other steps are chapter 1's.
local scene_levels = {
    level_2_01_normal = { "normal", "music_level_1", "g_back_serene", 1 },
    level_2_02_normal = { "normal", "music_level_2", "g_back_stimf", 1 },
    level_2_03_normal = { "normal", "music_level_1", "g_back_sea_boats", 1 },
    level_2_04_normal = { "normal", "music_level_2", "g_back_ship", 1 },
    level_2_05_normal = { "normal", "music_level_1", "g_back_stix", 1 },
    level_2_06_normal = { "normal", "music_level_2", "g_back_vortex", 1 },
    level_2_07_normal = { "normal", "music_level_1", "g_back_zeus_day", 1 },
    level_3_01_normal = { "normal", "music_level_2", "g_back_sea_boats_blue", 2 },
    level_3_02_normal = { "normal", "music_level_1", "g_back_zeus_night", 1 },
    level_3_03_normal = { "normal", "music_level_2", "g_back_serene", 2 },
}
for name, l in pairs(scene_levels) do levels[name] = l end
local function chapter_with(basic, extra)
    local c = {}
    for k, v in pairs(chapter) do c[k] = v end
    c.level_basic, c.level_extra = basic, extra or chapter.level_extra
    return c
end
levels_levels.chapter_2 = chapter_with(
    { { "level_2_01_normal", 60 }, { "level_2_02_normal", 70 }, { "level_2_03_normal", 80 },
      { "level_2_04_normal", 90 }, { "level_2_05_normal", 100 } },
    { { "level_2_06_normal", 110 }, { "level_2_07_normal", 110 } })
levels_levels.chapter_3 = chapter_with(
    { { "level_3_01_normal", 70 }, { "level_3_02_normal", 80 }, { "level_3_03_normal", 90 },
      { "level_puzzle_1", 70 }, { "level_crash_1_1", 100 } })

levels_mode, levels_music, levels_back = {}, {}, {}
for name, l in pairs(levels) do
    levels_mode[name] = { name = l[1] }
    levels_music[name] = { name = l[2] }
    levels_back[name] = { name = l[3], scenario = l[4] }
end

levels_bonus_chest = { level_bonus_2 = { 50, 75, 100, 150 } }
levels_crash = {
    -- The parts of the broken picture lie on the board as the pieces the
    -- crash plate shows.
    level_crash_1_1 = { minigame = "p_crash_1",
                        gamefield_part_node = { "g_crash_part", "g_crash_part", "g_crash_part", "g_crash_part",
                                                "g_crash_part" } },
}

-- The board's top-left cell centre: a full 16 x 11 grid sits in the middle;
-- each level's board uses only the cells the interface's panels leave free.
local full = { 107, 58 }
levels_startxy = {}
for name in pairs(levels) do levels_startxy[name] = full end

-- The appearance wave: { count, start cells ... }; count 0 shows all at once.
levels_fieldappear = { time_do_poyavlenie_tile = 40 }
for name in pairs(levels) do levels_fieldappear[name] = { { 1, 7, 5 } } end
levels_fieldappear.level_1_03_normal = { { 0 } }
levels_fieldappear.level_1_06_normal = { { 2, 6, 5, 13, 2 } }

local five = { 0, 1, 2, 3, 4 }
levels_chips = {
    level_1_01_normal = { num = 4, skin = { 0, 1, 2, 3 } },
    level_1_02_normal = { num = 7, skin = { 0, 1, 2, 3, 4, 5, 6 } },
    level_1_03_normal = { num = 5, skin = five },
    level_1_07_normal = { num = 3, skin = { 0, 1, 2 } },
    level_puzzle_1 = { num = 3, skin = { 0, 1, 2 } },
    level_crash_1_1 = { num = 5, skin = { 5, 6, 7, 8, 9 } },
    level_bonus_2 = { num = 4, skin = { 10, 11, 12, 13 } },
    level_1_06_normal = { num = 5, skin = five },
    level_med_1 = { num = 1, skin = { 0 } },
    level_1_final = { num = 6, skin = { 0, 1, 2, 3, 4, 14 } },
    level_castle_normal_01 = { num = 5, skin = { 1, 3, 5, 7, 9 } },
}

for name in pairs(scene_levels) do levels_chips[name] = { num = 5, skin = five } end

-- Odds of the refill. Missing colour keys give every colour the same weight.
levels_ver = {}
for name in pairs(levels) do levels_ver[name] = {} end
levels_ver.level_1_01_normal = { bon_time = { 1, 1, 20, 30, 5 } }
-- A ladder for every refill slot.
levels_ver.level_1_02_normal = {
    el_0 = { 1, 100, 5, 6, 100 }, el_1 = { 1, 100, 5, 6, 100 }, el_2 = { 2, 100, 3, 5, 120, 2, 3, 80 },
    el_3 = { 1, 100, 5, 6, 100 }, el_4 = { 1, 100, 5, 6, 90 }, el_5 = { 1, 100, 5, 6, 90 },
    el_6 = { 1, 100, 5, 6, 80 },
    bon_time = { 1, 2, 10, 20, 4 },
    bon_u_r_d_l = { 1, 1, 10, 15, 3 }, bon_u_d = { 1, 1, 10, 15, 3 }, bon_d_r_u_l = { 1, 1, 10, 15, 3 },
    bon_krest = { 1, 1, 15, 20, 2 }, bon_vse = { 1, 1, 20, 30, 1 },
    moneta = { 1, 3, 4, 8, 5 }, moneta_svyazka = { 1, 1, 10, 20, 2 },
    bomba = { 1, 2, 8, 12, 3 }, mega_bomba = { 1, 1, 20, 30, 1 },
    kamen = { 1, 2, 10, 15, 2 }, sunduk = { 1, 1, 20, 30, 1 }, kombo = { 1, 1, 15, 25, 2 },
    cernaya_fishka = { 1, 3, 10, 20, 30, 1 }, pero = { 1, 2, 10, 20, 20, 1 },
    bon_magnit = { 1, 1, 20, 30, 1 }, bon_unichtoj = { 1, 1, 25, 35, 1 },
}
levels_ver.level_bonus_2 = { sunduk = { 1, 4, 2, 4, 15 }, moneta = { 1, 5, 2, 4, 10 } }
-- The coins and feathers their tasks ask for.
levels_ver.level_1_06_normal = { bon_global = { 1, 1, 15, 20, 2 }, moneta = { 1, 2, 6, 10, 4 } }
levels_ver.level_1_final = { pero = { 1, 2, 10, 20, 20, 1 } }

-- What the chests of a level hold: { weight, lo, hi } of score, gold,
-- special gold, time and coins.
local chest = { score = { 30, 100, 300 }, gold = { 40, 10, 30 }, spec = { 5, 5, 10 }, time = { 15, 5000, 10000 },
                coins = { 10, 1, 3 } }
levels_chests = { level_1_02_normal = chest, level_bonus_2 = chest }

-- Tasks: type (1 tiles, 2 gems, 3 monoliths, 5 chests, 8 chips of a colour,
-- 9 stones, 13 score ...), num (0: all of the board's), param, optional.
levels_task = {
    level_1_01_normal = { { type = 8, num = 30, param = 0, prize = { 0, 0 } },
                          { type = 1, num = 0, optional = true, prize = { 0, 0 } } },
    level_1_02_normal = { { type = 8, num = 40, param = 2, prize = { 0, 0 } },
                          { type = 2, num = 0, optional = true, prize = { 0, 0 } },
                          { type = 9, num = 0, optional = true, prize = { 0, 0 } } },
    level_1_03_normal = { { type = 8, num = 40, param = 1, prize = { 0, 0 } },
                          { type = 3, num = 0, optional = true, prize = { 0, 0 } } },
    level_1_07_normal = { { type = 8, num = 25, param = 1, prize = { 0, 0 } } },
    level_puzzle_1 = { { type = 8, num = 9, param = 0, prize = { 0, 0 } } },
    level_crash_1_1 = { { type = 8, num = 40, param = 6, prize = { 0, 0 } },
                        { type = 2, num = 0, optional = true, prize = { 0, 0 } } },
    level_bonus_2 = { { type = 8, num = 30, param = 10, prize = { 0, 0 } },
                      { type = 5, num = 0, optional = true, prize = { 0, 0 } } },
    level_1_06_normal = { { type = 8, num = 40, param = 3, prize = { 0, 0 } } },
    level_med_1 = {},
    level_1_final = { { type = 8, num = 60, param = 14, prize = { 0, 0 } },
                      { type = 1, num = 0, optional = true, prize = { 0, 0 } } },
    level_castle_normal_01 = { { type = 8, num = 40, param = 5, prize = { 0, 0 } } },
}

for name in pairs(scene_levels) do
    levels_task[name] = { { type = 8, num = 40, param = 2, prize = { 0, 0 } },
                          { type = 1, num = 0, optional = true, prize = { 0, 0 } } }
end

-- Board tuning of the in-level interface's table.
g_interface = g_interface or {}
g_interface.effect_chip_flash_time = { 4000, 9000 }
g_interface.tip_tile_wavepause = { 12000, 15000, 20000 }

-- Chapter 4 opens on two levels of triggers and of bottom items, keys and
-- doors, each reached by short chains at the bottom of the board; the tile
-- tips' pacing of the board's tuning.
local board_levels = {
    level_4_01_normal = { "normal", "music_level_1", "g_back_meadow", 1 },
    level_4_02_normal = { "normal", "music_level_2", "g_back_coast", 1 },
}
for name, l in pairs(board_levels) do
    levels_mode[name] = { name = l[1] }
    levels_music[name] = { name = l[2] }
    levels_back[name] = { name = l[3], scenario = l[4] }
    levels_startxy[name] = full
    levels_fieldappear[name] = { { 1, 7, 5 } }
    levels_chips[name] = { num = 5, skin = five }
    levels_ver[name] = {}
end
levels_chests.level_4_02_normal = chest
levels_task.level_4_01_normal = { { type = 8, num = 40, param = 0, prize = { 0, 0 } },
                                  { type = 1, num = 0, optional = true, prize = { 0, 0 } } }
levels_task.level_4_02_normal = { { type = 2, num = 0, prize = { 0, 0 } },
                                  { type = 5, num = 0, optional = true, prize = { 0, 0 } },
                                  { type = 9, num = 0, optional = true, prize = { 0, 0 } } }
levels_levels.chapter_4 = chapter_with(
    { { "level_4_01_normal", 60 }, { "level_4_02_normal", 70 }, { "level_1_03_normal", 90 },
      { "level_puzzle_1", 70 }, { "level_crash_1_1", 100 } })
g_interface.tip_tile_num = { 40, 20, 10 }
g_interface.tip_tile_flash_time = 6000
g_interface.tip_tile_flashnum = 6
-- The hidden-object levels' common tuning: where the panel slides, where
-- the five slots and a complete item sit (relative to the panel and the
-- slot), the hint's recharge per use (ms; entry 1 is never waited), the
-- pause between idle sparks and the start sequence's three delays.
levels_med_levels = {
    menu_show_pos = { 0, 658 }, menu_hide_pos = { 0, 790 },
    slot_pos = { { 250, 55 }, { 375, 55 }, { 500, 55 }, { 625, 55 }, { 750, 55 } },
    slot_item_full_object_pos_uncover = { 0, 0 }, slot_item_full_object_pos_cover = { 0, -22 },
    slot_item_full_shadow_pos_uncover = { 3, 4 }, slot_item_full_shadow_pos_cover = { 8, 14 },
    help_loading_time = { 0, 20000, 25000, 30000, 35000, 40000, 45000, 50000, 55000, 60000 },
    spark_time = { 6000, 11000 },
    start_step_time = { 600, 1500, 600 },
}

-- The hero scenes' hidden-object levels, one extra level each: Zeus's in
-- chapter 1 (its tutorial runs on the first lap), Perseus's, Poseidon's and
-- Heracles's in chapters 2 to 4, added after the chapter's extra levels;
-- Artemis's (chapter 5), Boreas's (chapter 6) and Ares's (the last chapter,
-- whose hidden-object level ends the game) in place of Apollo's as the
-- chapter's second extra level.
local med_levels = {
    level_med_zeus = { music = "music_level_2", chapter = 1 },
    level_med_perseus = { music = "music_level_2", chapter = 2 },
    level_med_poseidon = { music = "music_level_2", chapter = 3 },
    level_med_heracles = { music = "music_level_2", chapter = 4 },
    level_med_artemis = { music = "music_level_1", chapter = 5, place = 2 },
    level_med_boreas = { music = "music_level_2", chapter = 6, place = 2 },
    level_med_ares = { music = "music_level_1", chapter = 8, place = 2 },
}
for name, l in pairs(med_levels) do
    levels_mode[name] = { name = "med" }
    levels_music[name] = { name = l.music }
    levels_back[name] = { name = "g_back_olimp", scenario = 1 }
    levels_startxy[name] = full
    levels_fieldappear[name] = { { 1, 7, 5 } }
    levels_chips[name] = { num = 1, skin = { 0 } }
    levels_ver[name] = {}
    levels_task[name] = {}
    local c = levels_levels["chapter_" .. l.chapter]
    local copy = {}
    for k, v in pairs(c) do copy[k] = v end
    copy.level_extra = {}
    for i, e in ipairs(c.level_extra) do
        if not l.place or i < l.place then copy.level_extra[#copy.level_extra + 1] = e end
    end
    table.insert(copy.level_extra, { name, 60 })
    levels_levels["chapter_" .. l.chapter] = copy
end

-- Chapter 1's seventh and eighth levels: Zeus's first rank with a coin on
-- the board, and the chests, some behind locks.
local tip_levels = {
    level_1_04_normal = { "normal", "music_level_1", "g_back_coast", 1 },
    level_1_05_normal = { "normal", "music_level_2", "g_back_meadow", 2 },
}
for name, l in pairs(tip_levels) do
    levels_mode[name] = { name = l[1] }
    levels_music[name] = { name = l[2] }
    levels_back[name] = { name = l[3], scenario = l[4] }
    levels_startxy[name] = full
    levels_fieldappear[name] = { { 1, 7, 5 } }
    levels_chips[name] = { num = 5, skin = five }
    levels_ver[name] = {}
end
levels_ver.level_1_04_normal = { moneta = { 1, 2, 6, 10, 4 } }
levels_chests.level_1_05_normal = chest
levels_task.level_1_04_normal = { { type = 8, num = 30, param = 0, prize = { 0, 0 } } }
levels_task.level_1_05_normal = { { type = 5, num = 0, prize = { 0, 0 } } }
-- Chapter 1 brings one new thing a level: chains over golden tiles, a board
-- dealt anew, monoliths, a puzzle, the rescue picture, Zeus's power with a
-- coin, chests behind locks, and last the board that holds them all. Each
-- place keeps its gold.
levels_levels.chapter_1.level_basic = {
    { "level_1_01_normal", 60 }, { "level_1_07_normal", 80 }, { "level_1_03_normal", 90 }, { "level_puzzle_1", 70 },
    { "level_crash_1_1", 100 }, { "level_1_04_normal", 60 }, { "level_1_05_normal", 70 }, { "level_1_02_normal", 80 },
}
