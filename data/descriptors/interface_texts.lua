-- Texts of the in-level interface. Numbers go in through %1%; a text with a
-- number form has entries ending _1, _2 and _3 (one, a few, many) chosen by
-- texts_format.
texts = texts or {}

texts.g_int_common = {
    score_famefield = "+%1%",
    score_task = "+%1% points",
    score_box = "+%1% points",
    score_monolith = "+%1%",
    score_bonustime = "+%1%",
    coins_task = "+%1% coins",
    coins_box = "+%1% coins",
    coins_monolith = "+%1% coins",
    gold_task = "+%1% gold",
    gold_box = "+%1% gold",
    gold_monolith = "+%1% gold",
    man_task = "+%1% citizens",
    time_task = "+%1% s",
    time_box = "+%1% s",
    time_monolith = "+%1% s",
    combo = "Combo x%1%",
    time_add = "+%1% s",
}

local d = {}
for _, k in ipairs({ { "tile", "tiles" }, { "gem", "gems" }, { "monolith", "monoliths" }, { "chest", "chests" },
                     { "phoenix", "phoenix feathers" }, { "stone", "stones" }, { "bomb", "bombs" },
                     { "combo", "combos" } }) do
    d["task_" .. k[1] .. "_all_desc2"] = "Collect all " .. k[2]
    d["task_" .. k[1] .. "_num_desc2"] = "Collect %1% " .. k[2]
end
d.task_tile_all_desc2 = "Clear all tiles"
d.task_tile_num_desc2 = "Clear %1% tiles"
d.task_crash_all_desc2 = "Find %1% broken parts"
d.task_star_all_desc2 = "Catch %1% stars"
d.task_coin_num_desc2 = "Gather %1% coins"
d.task_score_num_desc2 = "Score %1% points"
d.task_gold_num_desc2 = "Earn %1% gold"
-- The chips' colours in the order of the board's chip pictures (skin 0 first).
local colours = { "red", "blue", "green", "yellow", "violet", "orange", "turquoise", "pink", "brown", "white",
                  "indigo", "lime", "crimson", "teal", "sand" }
for c = 1, 16 do
    d["task_chip_" .. c .. "_num_desc2"] = "Remove %1% " .. (colours[c] and colours[c] .. " " or "") .. "chips"
end
local heroes = { "Zeus", "Perseus", "Apollo", "Poseidon", "Heracles", "Boreas", "Artemis", "Athena" }
for h = 1, 8 do
    d["task_hero_" .. h .. "_num_desc2_1"] = "Call " .. heroes[h] .. " once"
    d["task_hero_" .. h .. "_num_desc2_2"] = "Call " .. heroes[h] .. " %1% times"
    d["task_hero_" .. h .. "_num_desc2_3"] = "Call " .. heroes[h] .. " %1% times"
end
d.task_prize_score_num = "%1%"
d.task_prize_gold_num = "%1%"
d.task_prize_time_num = "%1% s"
d.task_prize_coin_num_1 = "%1% coin"
d.task_prize_coin_num_2 = "%1% coins"
d.task_prize_man_num_1 = "%1% citizen"
d.task_prize_man_num_2 = "%1% citizens"
d.task_prize_man_num_3 = "%1% citizens"
texts.g_int_task_desc = d

-- The upper panel's line: chapter, level of the chapter, mode title.
texts.g_int_common.up_text = "Chapter %1%  -  Level %2%  -  %3%"
texts.g_int_common.castle_up_text = "Castle trial %1%  -  %2%"
texts.g_int_common.normal_mode = "Classic"
texts.g_int_common.bonus_mode = "Bonus"
texts.g_int_common.puzzle_mode = "Puzzle"
texts.g_int_common.crash_mode = "Rescue"
-- The crash plate: parts placed of the picture's parts.
texts.g_int_common.crash_parts = "%1% / %2%"
