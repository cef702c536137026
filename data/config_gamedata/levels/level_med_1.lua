-- A hidden-object level in Apollo's meadow. Five items: the sun disc opens
-- the statue's slot, the lyre wakes the statue, the crook moves the sheep,
-- the bread sends the raven off and the wreath cheers the girl. The stone
-- and the bush need only a click; the bush uncovers a hollow beneath it.
-- Scene parts lie where the scene draws them; window parts sit in the
-- window's own coordinates (its centre is 0, 0).
tiles = {}
predefined_element = {}

hero_name = "apollo"
intersect_name = "apollo_1"

num_hiddens = 7
hidden_1 = { name = "stone", use_item = "", hint_pos = { 430, 590 }, need = "" }
hidden_2 = { name = "girl", use_item = "wreath", hint_pos = { 860, 480 }, need = "" }
hidden_3 = { name = "sheep", use_item = "crook", hint_pos = { 360, 505 }, need = "" }
hidden_4 = { name = "raven", use_item = "bread", hint_pos = { 185, 300 }, need = "" }
hidden_5 = { name = "slot", use_item = "sun_disc", hint_pos = { 512, 365 }, need = "" }
hidden_6 = { name = "lira", use_item = "lyre", hint_pos = { 512, 250 }, need = "slot" }
hidden_7 = { name = "bush", use_item = "", hint_pos = { 930, 560 }, need = "" }

num_wins = 2
win_1 = { name = "hollow", hint_pos = { 150, 470 }, win_pos = { 512, 320 }, need = "" }
win_2 = { name = "cave", hint_pos = { 930, 575 }, win_pos = { 512, 320 }, need = "bush" }

local free = { "", "" }
item_1 = { name = "sun_disc", num_parts = 3, need = { free, { "hidden", "stone" }, { "win", "hollow" } } }
item_2 = { name = "lyre", num_parts = 3, need = { { "hidden", "slot" }, free, { "win", "cave" } } }
item_3 = { name = "crook", num_parts = 3, need = { free, { "win", "hollow" }, { "hidden", "girl" } } }
item_4 = { name = "bread", num_parts = 3, need = { free, { "win", "cave" }, { "hidden", "sheep" } } }
item_5 = { name = "wreath", num_parts = 3, need = { free, { "win", "hollow" }, { "hidden", "bush" } } }

sounds = {
    sound_surr_num = 2,
    sound_surr_name = { "w_apollo_surr_birds", "w_apollo_surr_wind" },
    sound_surr_time = { { 7000, 14000 }, { 11000, 19000 } },
}

local function cloud(y, look)
    return { node = "w_apollo_cloud_" .. look, fx = "bg_cloud_slow", move_type = 1,
             rect_start_area = { -200, y, -190, y + 30 }, rect_end_area = { 1200, y, 1250, y + 30 },
             rect_full_area = { 0, y, 1000, y + 30 }, is_random_appear = true, pos_start = { 0, 0 } }
end
effectc_clouds_1 = { dir_border = 2, limit_border_min = 0, limit_border_max = 1024, num_clouds = 3,
                     clouds = { cloud(40, 1), cloud(110, 2), cloud(170, 1) } }
