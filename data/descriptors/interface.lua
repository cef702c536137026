-- The in-level interface: the timer tube with its fill, the score and gold
-- plate, the task plates, icons of every task kind and prize, flight
-- sprites, the start banner and the win and fail texts, with their effects,
-- particles and sounds. Pictures are drawn by make_assets.

local white = { 255, 255, 255, 255 }
local function at(x, y, z, color, scale)
    return { x = x, y = y, z = z or 0, hscale = scale or 1, vscale = scale or 1, color = color or white }
end

for _, name in ipairs({ "g_int_icons", "g_int_tube", "g_int_fill", "g_int_fill_warning", "g_int_glass",
                        "g_int_fill_surface", "g_int_score_plate", "g_int_coin_plate", "g_int_task_plate",
                        "g_int_task_done", "g_int_task_bar", "g_int_task_cover", "g_int_ranks", "g_int_ribbon",
                        "g_int_stand" }) do
    TEXTURES[name] = { file = "textures\\" .. name .. ".png", group = "interface" }
end

local function picture(tex, centred)
    if centred then
        return { tex = tex, hot_spot = { 0.5, 0.5 }, hot_stop_relative = true, texture_bounded = true, blend_mode = 2 }
    end
    return { tex = tex, hot_spot = { 0, 0 }, texture_bounded = true, blend_mode = 2 }
end
for _, name in ipairs({ "g_int_tube", "g_int_fill", "g_int_fill_warning", "g_int_glass", "g_int_fill_surface",
                        "g_int_score_plate", "g_int_coin_plate", "g_int_task_plate", "g_int_task_done",
                        "g_int_task_bar", "g_int_task_cover", "g_int_stand" }) do
    IMAGES[name] = picture(name)
end
IMAGES.g_int_ribbon = picture("g_int_ribbon", true)
-- The bronze foot under the tube: it hides the part of the fill that has
-- sunk below the glass.
IMAGES.g_int_tube_foot = { tex = "g_int_tube", hot_spot = { 0, 0 }, x = 0, y = 300, w = 96, h = 60, blend_mode = 2 }
for i, name in ipairs({ "empty", "notime", "1", "2", "3" }) do
    IMAGES["g_int_rank_" .. name] = { tex = "g_int_ranks", hot_spot = { 48, 17 }, x = 0, y = (i - 1) * 36, w = 96, h = 34,
                                      blend_mode = 2 }
end

-- Icons: 32 x 32 cells of an 8-column atlas.
local icons = { "tile", "gem", "monolith", "chest", "phoenix", "coin", "stone", "bomb",
                "combo", "score", "gold", "crash", "star", "chip", "hero", "man",
                "time", "done", "bubble", "laurel", "bunch", "part", "turn", "spark" }
for i, name in ipairs(icons) do
    local k = i - 1
    IMAGES["g_int_icon_" .. name] = { tex = "g_int_icons", hot_spot = { 16, 16 }, x = (k % 8) * 32,
                                      y = math.floor(k / 8) * 32, w = 32, h = 32, blend_mode = 2 }
end

local function image(img, x, y, z, color, scale, extra)
    local d = { type = 1, image = img, node_data = at(x, y, z, color, scale) }
    for k, v in pairs(extra or {}) do d[k] = v end
    return d
end
local function text(font, x, y, color, h_al, words)
    return { type = 4, font = font, h_al = h_al or 1, v_al = 1, text = words, node_data = at(x, y, 0, color) }
end
local plain = { node_data = at(0, 0) }
local gold_text = { 255, 255, 222, 120 }
local light_text = { 255, 240, 236, 220 }

NODES.nt_notext = text("font_small", 0, 0, light_text)

-- ---- The timer panel (positions relative to its main node) ----
NODES.g_int_timer_main = { node_data = at(0, 0) }
NODES.g_int_timer_back = image("g_int_tube", 0, 0, 0)
NODES.g_int_timer_back_notime = image("g_int_tube", 0, 0, 0)
NODES.g_int_timer_back_notime2 = image("g_int_icon_laurel", 48, 174, 4, { 200, 255, 255, 255 }, 1.6)
NODES.g_int_timer_fill_back = plain
NODES.g_int_timer_fill_active = image("g_int_fill", 0, 0, 1)
NODES.g_int_timer_fill_active_notime = image("g_int_fill", 0, 0, 1, { 255, 200, 230, 255 })
NODES.g_int_timer_fill_warning = image("g_int_fill_warning", 0, 0, 2)
NODES.g_int_timer_fill_warning_notime = image("g_int_fill_warning", 0, 0, 2)
NODES.g_int_timer_fill_up = image("g_int_fill_surface", 0, 0, 3)
NODES.g_int_timer_fill_up2 = image("g_int_icon_spark", 0, 0, 3, { 160, 255, 255, 255 }, 0.5)
NODES.g_int_timer_fill_zaslonka = image("g_int_tube_foot", 0, 300, 6)
NODES.g_int_timer_fill_zaslonka.children = { image("g_int_stand", 0, 60, -1) }
NODES.g_int_timer_fill_zaslonka_notime = NODES.g_int_timer_fill_zaslonka
NODES.g_int_timer_glass_1 = image("g_int_glass", 30, 34, 7)
NODES.g_int_timer_glass_2 = plain
for _, n in ipairs({ "master_1", "expert_1", "master_2", "expert_2" }) do
    NODES["g_int_timer_separator_" .. n .. "_m"] = image("g_int_icon_turn", 48, 100, 8, white, 0.4)
end
-- No rank in this level: no plate either, rather than a blank one.
NODES.g_int_timer_rank_empty = plain
NODES.g_int_timer_rank_notime = image("g_int_rank_notime", 48, -24, 8)
for i = 1, 3 do NODES["g_int_timer_rank_" .. i] = image("g_int_rank_" .. i, 48, -24, 8) end
-- The turns left of a puzzle level, on a plate of their own.
NODES.nt_g_int_timer_rank_puzzle = text("font_large", 48, -24, gold_text)
NODES.nt_g_int_timer_rank_puzzle.children = { image("g_int_rank_empty", 0, 0, -1),
                                               image("g_int_icon_turn", -30, 0, 1, white, 0.8) }
NODES.g_int_timer_warning_light = image("g_int_icon_spark", 48, 16, 8, { 255, 255, 80, 60 }, 1.5)
-- The failed mark is drawn by the level's messages at this screen point;
-- as a child of the panel the same offset keeps it out of view.
NODES.g_int_timer_failed = image("g_int_icon_time", 512, 430, 9, { 255, 255, 120, 120 }, 2.5,
                                 { fx = "g_int_banner_hold" })
NODES.g_int_timer_failed_1 = plain
NODES.g_int_timer_failed_2 = plain
NODES.g_int_timer_time_add = { node_data = at(48, 150, 9) }
NODES.g_int_timer_time_add2 = image("g_int_icon_time", 0, 0, 9, white, 1.3)
for i = 1, 20 do NODES["g_int_timer_bubble_" .. i] = image("g_int_icon_bubble", 0, 0, 4) end
NODES.g_int_timer_bubble_explode = { type = 3, ps_file = "g_int_bubble_pop", node_data = at(48, 60, 5) }
NODES.g_timer_steam = { type = 3, ps_file = "g_int_steam", node_data = at(48, 50, 5) }
NODES.g_timer_bubble = { type = 3, ps_file = "g_int_tube_bubbles", node_data = at(48, 287, 4) }
NODES.g_timer_bubble2 = { type = 3, ps_file = "g_int_tube_sparkle", node_data = at(48, 50, 4) }

-- The plates beside the tube, one per layout: score and gold, turns, coins, parts.
local function plate(extra_children, picture)
    local d = image(picture or "g_int_score_plate", -232, 250, 0)
    d.children = extra_children
    return d
end
NODES.g_int_classic_cover = plate({ image("g_int_icon_score", 30, 30, 1), image("g_int_icon_gold", 30, 78, 1) })
-- A puzzle level counts its turns on the small plate over the tube; its
-- score and gold stand in the rows of the others.
NODES.g_int_puzzle_cover = NODES.g_int_classic_cover
-- The castle's laurels stand in the middle of a plate of one field.
NODES.g_int_coins_cover = plate({ image("g_int_icon_laurel", 30, 54, 1) }, "g_int_coin_plate")
-- The broken picture in the upper row, the count of its parts placed below.
NODES.g_int_crash_cover = plate({ image("g_int_icon_crash", 30, 78, 1) })
NODES.nt_g_int_score = text("font_large", -112, 280, gold_text)
NODES.nt_g_int_gold = text("font_large", -112, 328, gold_text)
NODES.nt_g_int_coins = text("font_large", -112, 304, gold_text)
NODES.nt_g_int_crash_count = text("font_large", -112, 328, gold_text)
-- Rising texts stand over the board and the scene: outlined letters.
NODES.nt_g_int_time_add = text("font_large_outline", 960, 330, { 255, 160, 255, 200 })
NODES.nt_g_dbg_timer = text("font_small", 960, 740, light_text)

-- ---- Rising texts and flights (screen positions from the caller) ----
NODES.nt_g_int_score_gamefield = text("font_large_outline", 0, 0, gold_text)
NODES.nt_g_int_task_prize = text("font_large_outline", 0, 0, { 255, 180, 255, 160 })
NODES.nt_g_int_combo = text("font_large_outline", 0, 0, { 255, 255, 140, 60 })
NODES.nt_g_int_score_bonustime = text("font_large_outline", 0, 0, gold_text)
NODES.g_int_gold_add_tile = image("g_int_icon_tile", 0, 0, 0)
NODES.g_int_gold_add_coin2 = image("g_int_icon_coin", 0, 0, 0)
NODES.g_int_gold_add_coin3 = image("g_int_icon_coin", 0, 0, 0)
NODES.g_int_gold_add_bunch = image("g_int_icon_bunch", 0, 0, 0)
NODES.g_int_gold_add_phoenix = image("g_int_icon_phoenix", 0, 0, 0)
for c = 0, 15 do NODES["g_int_gold_add_gem_0" .. c] = image("g_int_icon_gem", 0, 0, 0) end
NODES.g_laureal_fly = image("g_int_icon_laurel", 0, 0, 0)
NODES.sunduk_prize_effect1 = image("g_int_icon_spark", 0, 0, 0, white, 2, { fx = "g_int_spark_flash" })
NODES.g_hero_odysseus_fire_fly = image("g_int_icon_time", 0, 0, 0)
NODES.g_int_time_add_other = image("g_int_icon_time", 0, 0, 0)
NODES.g_int_puzzle_turn = image("g_int_icon_turn", 960, 110, 0, white, 1, { fx = "g_int_spark_flash" })
NODES.g_task_complete_effect = image("g_int_icon_spark", 0, 0, 0, white, 3, { fx = "g_int_spark_flash" })

-- ---- Task slots (relative to the slot's plate) ----
NODES.g_int_task_main = image("g_int_task_plate", 0, 0, 0)
NODES.g_int_task_cover = image("g_int_task_cover", 0, 0, 5)
-- The completed look lies under the words and icon of the plate (at their
-- depth, added before them), not over them.
NODES.g_int_task_back_completed = image("g_int_task_done", 0, 0, 0)
NODES.g_int_task_icon_completed = image("g_int_icon_done", 274, 18, 6, white, 0.8)
NODES.g_int_task_complete_effect = image("g_int_icon_spark", 30, 34, 6, white, 2, { fx = "g_int_spark_flash" })
NODES.nt_g_int_task_desc = text("font_small", 62, 20, light_text, 0)
NODES.nt_g_int_task_prize_num = text("font_small", 254, 46, gold_text, 0)
NODES.g_int_task_progress = image("g_int_task_bar", 62, 40, 2)
-- A task of the board's items shows the board's own picture of what it
-- counts (the feather sits in its picture's upper right); score and gold
-- show the panel's icons.
local board_looks = {
    tile = { "g_cell_1", 0.5 }, gem = { "g_item_0", 0.62 }, monolith = { "g_item_25", 0.62 },
    chest = { "g_item_16", 0.62 }, phoenix = { "g_item_24", 1, 18, 46 }, coin = { "g_item_14", 0.62 },
    stone = { "g_item_1", 0.62 }, bomb = { "g_item_12", 0.62 }, combo = { "g_item_17", 0.62 },
    crash = { "g_item_33", 0.62 }, star = { "g_item_31", 0.62 },
}
for k, look in pairs(board_looks) do
    NODES["g_int_task_icon_" .. k] = image(look[1], look[3] or 30, look[4] or 34, 3, white, look[2])
end
for _, k in ipairs({ "score", "gold" }) do NODES["g_int_task_icon_" .. k] = image("g_int_icon_" .. k, 30, 34, 3) end
-- A chip task shows the board's own chip of its colour.
for c = 1, 15 do NODES["g_int_task_icon_chip_" .. c] = image("g_chip_0_" .. (c - 1), 30, 34, 3, white, 0.62) end
NODES.g_int_task_icon_chip_16 = image("g_int_icon_chip", 30, 34, 3)
-- A hero task shows the hero's face from the heroes panel.
for h, name in ipairs({ "zeus", "perseus", "apollo", "poseidon", "heracles", "boreas", "artemis", "athena" }) do
    NODES["g_int_task_icon_hero_" .. h] = image("g_hero_" .. name .. "_face", 30, 34, 3, white, 0.5)
end
for _, k in ipairs({ "score", "gold", "phoenix", "time", "coin", "man" }) do
    NODES["g_int_task_prize_icon_" .. k] = image("g_int_icon_" .. k, 242, 46, 3, white, 0.6)
end

-- ---- Banner, win and fail texts ----
local function banner(words, y, fx)
    local d = text("font_large", 512, y or 330, { 255, 255, 236, 170 }, 1, words)
    d.fx = fx or "g_int_banner"
    d.children = { image("g_int_ribbon", 0, 0, -1) }
    return d
end
NODES.nt_g_int_level_start_go = banner("Let the level begin!")
NODES.nt_g_int_level_start_castle_normal = banner("Castle trial", 300)
NODES.nt_g_int_level_start_castle_puzzle = banner("Castle puzzle", 300)
NODES.nt_g_int_level_start_go_castle = banner("Begin!", 420)
NODES.nt_g_int_level_win = banner("Level complete!", 330, "g_int_banner_hold")
NODES.nt_g_int_failed_normal = banner("Time is up!", 330, "g_int_banner_hold")
NODES.nt_g_int_failed_puzzle = banner("No turns left!", 330, "g_int_banner_hold")
NODES.nt_g_int_timer_warning_notify = banner("Hurry up!", 200)

-- ---- The results window's summary texts and marks (screen positions) ----
NODES.nt_a7_ls_gold = text("font_large", 0, 0, gold_text)
NODES.nt_a7_ls_score = text("font_large", 0, 0, gold_text)
NODES.nt_a7_ls_time = text("font_large", 0, 0, gold_text)
for _, n in ipairs({ "a7_gold_start", "a7_score_start", "a7_time_start" }) do
    NODES[n] = image("g_int_icon_spark", 0, 0, 0, white, 2, { fx = "g_int_spark_flash" })
end
-- The results window's least form: a plate with one labelled line per result.
NODES.a7_least_window = image("g_int_score_plate", 330, 410, 0, white, 1, nil)
NODES.a7_least_window.node_data.hscale = 1.65
NODES.a7_least_window.node_data.vscale = 2.0
local labels = { gold = "Gold found", score = "Score bonus", time = "Time bonus", total = "Total gold" }
for i, line in ipairs({ "gold", "score", "time", "total" }) do
    local d = text("font_large", 640, 420 + i * 46, gold_text, 2)
    d.children = { text("font_small", -250, 0, light_text, 0, labels[line]) }
    NODES["nt_a7_result_" .. line] = d
end

-- Hover hints (config_shared/covernode.lua): one text per hint.
local hints = {
    tile = "Tiles lie under the chips", crash = "Parts of the broken picture", star = "Stars of the castle",
    gem = "Gems fall to the bottom row", monolith = "Break the monoliths", chest = "Bring chests down",
    phoenix = "Feathers of the phoenix", coin = "Coins in chains", stone = "Stones fall to the bottom row",
    bomb = "Set off bombs", combo = "Combo orbs take the chains beside them",
    score = "Points and gold of this level", gold = "Gold of this level", chip = "Chips of this colour", hero = "Powers of this hero",
    timer = "The time of the level", relax = "No hurry in this level", turns = "Turns left",
    coins = "Laurels of the castle", parts = "Parts of the broken picture",
}
for name, words in pairs(hints) do
    NODES["hint_g_int_" .. name] = text("font_small", 0, 0, { 255, 40, 30, 20 }, 1, words)
end

-- The crash level's broken picture and its parts (relative to the panel):
-- each part lands on the dark socket it fills, in the plate's upper row.
local crash_parts = 5
NODES.g_int_crash_picture = { node_data = at(-122, 282, 2), children = {} }
for i = 1, crash_parts do
    local x = (i - 3) * 34
    NODES.g_int_crash_picture.children[i] = image("g_int_icon_part", x, 0, 1, { 255, 40, 52, 74 }, 1.1)
    NODES["g_int_crash_part_" .. i] = image("g_int_icon_part", x, 0, 2, white, 1.1)
end
NODES.g_int_crash_shadow = image("g_int_icon_part", 4, 6, -1, { 120, 0, 0, 0 }, 1.2)
