-- A hidden-object level at Zeus's temple above the clouds. Five items: the
-- amber wakes the rune stone's pattern, the spindle goes to cloto, the
-- weights to femida, the hammer to gefest, and the seal closes the medal
-- slot. The fallen rock and gefest's pillar need only a click; the pillar
-- moves once gefest has his hammer. Scene parts lie where the scene draws
-- them; window parts sit in the window's own coordinates (centre 0, 0).
-- The first-lap tutorial walks through item 1, hidden 1 and item 2 part 1.
tiles = {}
predefined_element = {}

hero_name = "zeus"
intersect_name = "zeus_1"

num_hiddens = 7
hidden_1 = { name = "pattern", use_item = "amber", hint_pos = { 220, 594 }, need = "" }
hidden_2 = { name = "cloto", use_item = "spindle", hint_pos = { 300, 535 }, need = "" }
hidden_3 = { name = "femida", use_item = "weights", hint_pos = { 565, 500 }, need = "" }
hidden_4 = { name = "gefest", use_item = "hammer", hint_pos = { 745, 540 }, need = "" }
hidden_5 = { name = "seal", use_item = "seal", hint_pos = { 860, 470 }, need = "" }
hidden_6 = { name = "fall", use_item = "", hint_pos = { 140, 520 }, need = "" }
hidden_7 = { name = "pillar", use_item = "", hint_pos = { 660, 560 }, need = "gefest" }

num_wins = 2
win_1 = { name = "vault", hint_pos = { 512, 205 }, win_pos = { 512, 320 }, need = "" }
win_2 = { name = "urn", hint_pos = { 960, 560 }, win_pos = { 512, 320 }, need = "" }

local free = { "", "" }
item_1 = { name = "amber", num_parts = 2, need = { free, free } }
item_2 = { name = "spindle", num_parts = 3, need = { { "hidden", "pattern" }, free, { "win", "vault" } } }
item_3 = { name = "weights", num_parts = 3, need = { free, { "win", "urn" }, { "hidden", "fall" } } }
item_4 = { name = "hammer", num_parts = 3, need = { { "hidden", "cloto" }, { "hidden", "fall" }, free } }
item_5 = { name = "seal", num_parts = 3, need = { { "hidden", "pillar" }, { "win", "vault" }, { "win", "urn" } } }

sounds = {
    sound_surr_num = 1,
    sound_surr_name = { "w_zeus_surr_wind" },
    sound_surr_time = { { 9000, 16000 } },
}

-- The band of clouds behind the temple, and clouds drifting in front of it.
effectw_bcloud = { node = "w_zeus_bcloud", start_pos = { 0, 40 }, vel = 0.2, dir = 1 }
local function cloud(y, look)
    return { node = "w_zeus_cloud_" .. look, fx = "bg_cloud_slow", move_type = 1,
             rect_start_area = { -200, y, -190, y + 30 }, rect_end_area = { 1200, y, 1250, y + 30 },
             rect_full_area = { 0, y, 1000, y + 30 }, is_random_appear = true, pos_start = { 0, 0 } }
end
effectc_clouds_3 = { dir_border = 2, limit_border_min = 0, limit_border_max = 1024, num_clouds = 3,
                     clouds = { cloud(150, 1), cloud(200, 2), cloud(250, 1) } }
