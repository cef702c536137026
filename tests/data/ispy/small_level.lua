-- A small Apollo level for the hidden-object tests: three hiddens (one
-- chained, a duplicate name, an unknown need), one close-up window, two
-- items of two parts and three empty ones.
hero_name = "apollo"
intersect_name = "t"

num_hiddens = 3
hidden_1 = { name = "stone", use_item = "", hint_pos = { 100, 50 }, need = "" }
hidden_2 = { name = "girl", use_item = "wreath", hint_pos = { 200, 50 }, need = "stone" }
hidden_3 = { name = "stone", use_item = "", hint_pos = { 300, 50 }, need = "nobody" }

num_wins = 1
win_1 = { name = "box", hint_pos = { 400, 50 }, win_pos = { 500, 300 }, need = "" }

item_1 = { name = "wreath", num_parts = 2, need = { { "", "" }, { "win", "box" } } }
item_2 = { name = "coin", num_parts = 2, need = { { "hidden", "stone" }, { "win", "nowhere" } } }
item_3 = { name = "empty_3", num_parts = 0, need = {} }
item_4 = { name = "empty_4", num_parts = 0, need = {} }
item_5 = { name = "empty_5", num_parts = 0, need = {} }

sounds = { sound_surr_num = 1, sound_surr_name = { "surr" }, sound_surr_time = { { 300, 301 } } }
effectc_clouds_1 = { dir_border = 2, limit_border_min = 0, limit_border_max = 1024, num_clouds = 0, clouds = {} }
