-- The in-level interface's layout and tuning (g_interface), and the tasks,
-- clocks and crash pictures of the demo levels. Positions are screen
-- pixels of the 1024 x 768 picture; times are milliseconds.

g_interface = g_interface or {}
local gi = g_interface

-- The timer panel: its main node rests at timer_pos_show; the tube's fill
-- (timer_height pixels) sits at timer_back_pos inside it.
gi.timer_pos_show = { 912, 150 }
gi.timer_pos_hide = { 1360, 150 }
gi.timer_back_pos = { 30, 34 }
gi.timer_height = 280
gi.timer_mastertime_init_pos = { 30, 120 }
gi.timer_experttime_init_pos = { 30, 200 }
gi.timer_rise_time = 900
gi.timer_warning_time = 15000
gi.timer_warning_time_bonus = 8000
gi.timer_warning_sound_time = 1000
gi.timer_puzzle_time = 8
gi.timer_green_per = 50
gi.timer_red_per = 20
gi.timer_green_mult = 1.0
gi.timer_red_mult = 0.8
gi.timer_add_time_k = 8
gi.fill_active_dark_k = 0.45
gi.fill_active_dark_per = 30
gi.num_timer_bubbles = 6
gi.timer_bubbles_time = { 400, 1200 }
gi.bubble_start_x = { 38, 58 }
gi.bubble_start_y = 314
gi.bubble_end_y = 40
gi.supertime = 1.5

-- Where fly-ins land, and how counted amounts move into the shown numbers.
gi.timer_pos_score = { 800, 430 }
gi.timer_pos_gold = { 800, 478 }
gi.timer_pos_coins = { 800, 454 }
gi.timer_pos_time = { 960, 300 }
gi.need_num_score_time = 20
gi.need_num_score_d = 10
gi.need_num_gold_time = 40
gi.need_num_gold_d = 2
gi.dpos_chest_prize_text = { 0, -30 }
gi.gold_tile = 2
gi.gold_gem = 10
gi.gold_coin = 5
gi.gold_bunch = 25
gi.gold_phoenix = 15
gi.time_gamefield = 5000
gi.tile_fly_pause_len = { 150, 700 }
gi.tile_fly_pause_k = { 1.6, 0.8 }

-- The task slots, left of the board.
for i = 1, 4 do
    local y = 72 + 78 * i
    gi["pos_task_slot_hide_" .. i] = { -320, y }
    gi["pos_task_slot_show_" .. i] = { 10, y }
    gi["pos_task_slot_open_" .. i] = { 40, y }
end
gi.dpos_task_slot_coins = { 250, 40 }
gi.dpos_task_complete_effect = { 30, 34 }

-- The prizes of a won level: score bands, the time left and bonus chests.
gi.score_prize_timed_k = { { 1000, 0.10 }, { 2000, 0.05 }, { 5000, 0.02 }, { 1000000000, 0.01 } }
gi.score_prize_relax_k = { { 1000, 0.05 }, { 2000, 0.03 }, { 5000, 0.01 }, { 1000000000, 0.005 } }
gi.chest_prize_k = 40
gi.bonus_time_score = { 1000, 1500, 2000 }
gi.bonus_time_score_d = 3
gi.bonus_nominal_time = 1500

-- The level summary's counting and the flight points into the results window.
gi.ls_score_inc_time = 30
gi.ls_score_inc_mult = 40
gi.pos_ls_normal_gold_start = { 800, 478 }
gi.pos_ls_normal_gold_end = { 600, 466 }
gi.pos_ls_notime_gold_end = { 600, 466 }
gi.pos_ls_normal_score_start = { 800, 430 }
gi.pos_ls_normal_score_end = { 600, 512 }
gi.pos_ls_notime_score_end = { 600, 512 }
gi.pos_ls_normal_time_end = { 600, 558 }

-- Debug: task prizes are shown and paid.
debug.is_task_prize = true

-- Artemis's power pours time into the clock.
g_heroes = g_heroes or {}
g_heroes.artemis = g_heroes.artemis or {}
g_heroes.artemis.fire_num = { 5000, 10000, 15000 }
g_heroes.artemis.pos_start = { 470, 700 }

-- Tasks: { type, num (absent: all of the level's), param, optional,
-- prize = { kind, amount } }. Prize kinds: 0 score, 1 gold, 2 phoenix,
-- 3 time (ms), 4 coins, 5 citizens; an amount of 0 is no prize. Each
-- level's first task removes chips of a colour its board deals.
levels_task = {
    -- The first level is won by its three ready lines of red chips.
    level_1_01_normal = {
        { type = 8, num = 12, param = 0, prize = { 0, 500 } },
        { type = 13, num = 300, optional = true, prize = { 1, 50 } },
        { type = 1, optional = true, prize = { 3, 10000 } },
    },
    level_1_02_normal = {
        { type = 8, num = 30, param = 2, prize = { 1, 100 } },
        { type = 14, num = 40, prize = { 0, 300 } },
        { type = 2, optional = true, prize = { 4, 3 } },
        { type = 9, optional = true, prize = { 5, 2 } },
    },
    level_1_03_normal = {
        { type = 8, num = 30, param = 1, prize = { 0, 200 } },
        { type = 3, optional = true, prize = { 1, 80 } },
        { type = 2, optional = true, prize = { 3, 5000 } },
    },
    level_1_07_normal = {
        { type = 8, num = 25, param = 1, prize = { 0, 200 } },
    },
    level_puzzle_1 = {
        { type = 8, num = 9, param = 0, prize = { 0, 100 } },
    },
    -- A crash level pays no score or gold: the parts found give time.
    level_crash_1_1 = {
        { type = 8, num = 40, param = 6, prize = { 0, 0 } },
        { type = 2, optional = true, prize = { 3, 15000 } },
    },
    level_bonus_2 = {
        { type = 8, num = 30, param = 10, prize = { 1, 60 } },
        { type = 5, optional = true, prize = { 1, 40 } },
    },
    level_1_06_normal = {
        { type = 8, num = 40, param = 3, prize = { 0, 300 } },
        { type = 7, num = 5, optional = true, prize = { 4, 4 } },
        { type = 11, num = 2, optional = true, prize = { 1, 50 } },
    },
    level_med_1 = {},
    level_1_final = {
        { type = 8, num = 45, param = 14, prize = { 1, 150 } },
        { type = 1, optional = true, prize = { 0, 500 } },
        { type = 6, num = 2, optional = true, prize = { 5, 1 } },
    },
    level_castle_normal_01 = {
        { type = 8, num = 40, param = 5, prize = { 0, 200 } },
        { type = 10, num = 1, param = 3, optional = true, prize = { 1, 30 } },
    },
}
-- The hidden-object levels of Ares, Artemis and Boreas have no tasks.
for _, name in ipairs({ "level_med_ares", "level_med_artemis", "level_med_boreas" }) do levels_task[name] = {} end

-- Clocks: ttime in seconds (turns in a puzzle level). Each is long enough
-- for someone new to the game, clearing about a chip a second, to be dealt
-- the chips of the level's colour task with a quarter to spare (the first
-- chapter's are checked so), and for level_1_03_normal's owl tips (the
-- monoliths, the two tasks, the sand running low) to come one at a time.
local function clock(seconds) return { ttime = seconds, rank_master_per = 60, rank_expert_per = 40,
                                       rank_prize_gold = { 30, 20, 10 } } end
levels_timer = {
    level_1_01_normal = clock(180),
    level_1_02_normal = clock(210),
    level_1_03_normal = clock(150),
    level_1_07_normal = clock(150),
    level_puzzle_1 = { ttime = 12 },
    level_crash_1_1 = { ttime = 180 },
    level_bonus_2 = { ttime = 60 },
    level_1_06_normal = clock(200),
    level_1_final = clock(270),
    level_castle_normal_01 = clock(120),
}

-- The levels of chapters 2 and 3: chips of one colour, and the board's
-- tiles for a prize.
for _, name in ipairs({ "level_2_01_normal", "level_2_02_normal", "level_2_03_normal", "level_2_04_normal",
                        "level_2_05_normal", "level_2_06_normal", "level_2_07_normal", "level_3_01_normal",
                        "level_3_02_normal", "level_3_03_normal" }) do
    levels_task[name] = { { type = 8, num = 40, param = 2, prize = { 0, 200 } },
                          { type = 1, optional = true, prize = { 1, 50 } } }
    levels_timer[name] = clock(180)
end

-- The hero scenes' hidden-object levels have no board tasks.
for _, name in ipairs({ "level_med_zeus", "level_med_perseus", "level_med_poseidon", "level_med_heracles" }) do
    levels_task[name] = {}
end

-- Chapter 4's levels of triggers and of bottom items, keys and doors.
levels_task.level_4_01_normal = {
    { type = 8, num = 40, param = 0, prize = { 0, 300 } },
    { type = 9, optional = true, prize = { 1, 40 } },
    { type = 1, optional = true, prize = { 3, 10000 } },
}
levels_task.level_4_02_normal = {
    { type = 2, prize = { 1, 100 } },
    { type = 5, optional = true, prize = { 4, 3 } },
    { type = 9, optional = true, prize = { 0, 200 } },
}
levels_timer.level_4_01_normal = clock(240)
levels_timer.level_4_02_normal = clock(240)
levels_timer.level_1_04_normal = clock(180)
levels_timer.level_1_05_normal = clock(180)
-- Zeus's red chips and the coins of his board, and the chests of the next.
levels_task.level_1_04_normal = { { type = 8, num = 30, param = 0, prize = { 0, 200 } },
                                  { type = 7, num = 3, optional = true, prize = { 1, 50 } } }
levels_task.level_1_05_normal = { { type = 5, prize = { 1, 100 } },
                                  { type = 8, num = 30, param = 1, optional = true, prize = { 0, 200 } } }

-- The crash level's broken picture: its five parts lie on the board and
-- fly into their places.
levels_crash = levels_crash or {}
levels_crash.level_crash_1_1 = levels_crash.level_crash_1_1 or {}
local crash = levels_crash.level_crash_1_1
crash.num_parts = 5
crash.int_cover_node = "g_int_crash_picture"
crash.int_part_node, crash.int_fcpart_main_node, crash.int_fcpart_shadow_node = {}, {}, {}
for i = 1, crash.num_parts do
    crash.int_part_node[i] = "g_int_crash_part_" .. i
    crash.int_fcpart_main_node[i] = "g_int_crash_part_" .. i
    crash.int_fcpart_shadow_node[i] = "g_int_crash_shadow"
end

-- The side panels: the menu plate slides up at the bottom left, the view
-- window's down at the top right, over the timer.
gi.menu_pos_show = { 6, 682 }
gi.menu_pos_hide = { 6, 800 }
gi.view_pos_show = { 914, 2 }
gi.view_pos_hide = { 914, -100 }
-- The hero slots, in a row above the menu plate; they slide in from the left.
for i = 1, 3 do
    local x = 64 + (i - 1) * 122
    gi["pos_show_hero_slot_" .. i] = { x, 586 }
    gi["pos_hide_hero_slot_" .. i] = { x - 420, 586 }
end
debug.gamefield_up_panel = true

-- The heroes: the chips that charge each (the board's chip colours: 0 red,
-- 1 blue, 2 green, 3 yellow, 5 orange, 6 turquoise, 8 brown), the units of
-- each rank, how long a fire lasts and, for the aimed powers, the cursor.
g_heroes.remind_start_after_power = 1500
g_heroes.remind_cycle_rank_normal_pause = 6000
g_heroes.remind_cycle_rank_max_pause = 3500
local function hero(chip, collect, fire_time, cursor)
    return { chip = chip, collect = collect, fire_time = fire_time, is_ready = cursor ~= nil, ready_cursor = cursor }
end
local tuning = {
    zeus = hero(0, { 3, 4, 5 }, 1800),
    perseus = hero(3, { 4, 5, 6 }, 1500, "cursor_aim_perseus"),
    apollo = hero(5, { 4, 6, 8 }, 2000),
    poseidon = hero(1, { 5, 6, 7 }, 2000),
    heracles = hero(8, { 5, 7, 9 }, 1500),
    boreas = hero(6, { 4, 5, 6 }, 1500, "cursor_aim_boreas"),
    artemis = hero(2, { 6, 8, 10 }, 1200),
    athena = hero(2, { 5, 7, 9 }, 1800),
}
for name, t in pairs(tuning) do
    g_heroes[name] = g_heroes[name] or {}
    for k, v in pairs(t) do g_heroes[name][k] = v end
end

-- The heroes of each board level; artemis and athena share green chips.
levels_hero = {
    level_1_01_normal = { hero_1 = "zeus", hero_2 = "poseidon", hero_3 = "perseus" },
    level_4_01_normal = { hero_1 = "perseus", hero_2 = "boreas", hero_3 = "heracles" },
    level_4_02_normal = { hero_1 = "apollo", hero_2 = "athena", hero_3 = "artemis" },
    level_1_02_normal = { hero_1 = "apollo", hero_2 = "boreas", hero_3 = "athena" },
    level_1_03_normal = { hero_1 = "zeus", hero_2 = "artemis", hero_3 = "athena" },
    level_1_07_normal = { hero_1 = "zeus", hero_2 = "apollo" },
    level_puzzle_1 = { hero_1 = "artemis" },
    level_crash_1_1 = { hero_1 = "heracles", hero_2 = "apollo", hero_3 = "boreas" },
    level_bonus_2 = {},
    level_1_06_normal = { hero_1 = "zeus", hero_2 = "perseus", hero_3 = "poseidon" },
    level_1_final = { hero_1 = "zeus", hero_2 = "perseus", hero_3 = "athena" },
    level_castle_normal_01 = { hero_1 = "poseidon", hero_2 = "perseus", hero_3 = "apollo" },
    level_2_01_normal = { hero_1 = "zeus", hero_2 = "poseidon" },
    level_2_02_normal = { hero_1 = "apollo", hero_2 = "artemis" },
    level_2_03_normal = { hero_1 = "poseidon", hero_2 = "perseus" },
    level_2_04_normal = { hero_1 = "zeus", hero_2 = "heracles" },
    level_2_05_normal = { hero_1 = "boreas", hero_2 = "athena" },
    level_2_06_normal = { hero_1 = "zeus", hero_2 = "apollo", hero_3 = "perseus" },
    level_2_07_normal = { hero_1 = "zeus", hero_2 = "poseidon", hero_3 = "artemis" },
    level_3_01_normal = { hero_1 = "poseidon", hero_2 = "heracles", hero_3 = "athena" },
    level_3_02_normal = { hero_1 = "zeus", hero_2 = "boreas", hero_3 = "apollo" },
    -- Apollo comes to the panel here, where his tip introduces him.
    level_3_03_normal = { hero_1 = "perseus", hero_2 = "artemis", hero_3 = "apollo" },
    level_1_04_normal = { hero_1 = "zeus", hero_2 = "apollo", hero_3 = "poseidon" },
    level_1_05_normal = { hero_1 = "heracles", hero_2 = "zeus", hero_3 = "artemis" },
}
