-- A hidden-object level on Boreas' coast. Three carved tablets fill the
-- slots of the three panels (the wave only after the sun), a drum of stone
-- mends the altar's pillar and lights its fires, and a hammer breaks the
-- old statue. The bush and the shrub need only a click; the urn by the
-- altar opens a close-up.
tiles = {}
predefined_element = {}

hero_name = "boreas"
intersect_name = "boreas_1"

num_hiddens = 7
hidden_1 = { name = "bush", use_item = "", hint_pos = { 660, 565 }, need = "" }
hidden_2 = { name = "debris", use_item = "drum", hint_pos = { 440, 340 }, need = "" }
hidden_3 = { name = "slot1", use_item = "sun_tablet", hint_pos = { 110, 450 }, need = "" }
hidden_4 = { name = "slot2", use_item = "wave_tablet", hint_pos = { 290, 450 }, need = "slot1" }
hidden_5 = { name = "slot3", use_item = "wind_tablet", hint_pos = { 200, 450 }, need = "" }
hidden_6 = { name = "statue", use_item = "hammer", hint_pos = { 720, 560 }, need = "" }
hidden_7 = { name = "shrub", use_item = "", hint_pos = { 950, 605 }, need = "" }

num_wins = 1
win_1 = { name = "urn", hint_pos = { 610, 480 }, win_pos = { 512, 320 }, need = "" }

local free = { "", "" }
item_1 = { name = "hammer", num_parts = 2, need = { { "win", "urn" }, { "hidden", "bush" } } }
item_2 = { name = "drum", num_parts = 2, need = { free, { "hidden", "shrub" } } }
item_3 = { name = "sun_tablet", num_parts = 2, need = { free, { "win", "urn" } } }
item_4 = { name = "wave_tablet", num_parts = 2, need = { { "win", "urn" }, { "hidden", "statue" } } }
item_5 = { name = "wind_tablet", num_parts = 2, need = { free, { "win", "urn" } } }

sounds = {
    sound_surr_num = 2,
    sound_surr_name = { "w_boreas_surr_gull", "w_boreas_surr_waves" },
    sound_surr_time = { { 7000, 13000 }, { 4000, 8000 } },
}

-- The sky scrolls left; clouds and fog drift over it.
effectw_sky = { node = "w_boreas_sky", start_pos = { 0, 0 }, vel = 0.3, dir = 1 }
local function drift(node, y, h)
    return { node = node, fx = "bg_cloud_slow", move_type = 1,
             rect_start_area = { -300, y, -290, y + h }, rect_end_area = { 1250, y, 1300, y + h },
             rect_full_area = { 0, y, 1000, y + h }, is_random_appear = true, pos_start = { 0, 0 } }
end
effectc_clouds = { dir_border = 2, limit_border_min = 0, limit_border_max = 1024, num_clouds = 3,
                   clouds = { drift("w_boreas_cloud_1", 30, 40), drift("w_boreas_cloud_1", 100, 40),
                              drift("w_boreas_cloud_1", 170, 30) } }
effectc_fog = { dir_border = 2, limit_border_min = 0, limit_border_max = 1024, num_clouds = 2,
                clouds = { drift("w_boreas_fog_1", 300, 40), drift("w_boreas_fog_1", 360, 30) } }
