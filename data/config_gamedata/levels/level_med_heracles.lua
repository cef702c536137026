-- A hidden-object level in Heracles's park. Five items: the golden apple
-- fills the apple stand, the coin the gold stand, the lion skin wakes the
-- first fountain, the bow the second, and the seal goes into the medal
-- slot (once both fountains run), which lifts the cloth off the hero. The
-- mound and a tuft of herbs need only a click.
tiles = {}
predefined_element = {}

hero_name = "heracles"
intersect_name = "heracles_1"

num_hiddens = 7
hidden_1 = { name = "cup", use_item = "apple", hint_pos = { 300, 560 }, need = "" }
hidden_2 = { name = "pot", use_item = "coin", hint_pos = { 130, 545 }, need = "" }
hidden_3 = { name = "statue", use_item = "lion_skin", hint_pos = { 250, 470 }, need = "" }
hidden_4 = { name = "obelisk", use_item = "bow", hint_pos = { 820, 470 }, need = "" }
hidden_5 = { name = "slot", use_item = "seal", hint_pos = { 700, 500 }, need = "obelisk" }
hidden_6 = { name = "hole", use_item = "", hint_pos = { 560, 610 }, need = "" }
hidden_7 = { name = "twig", use_item = "", hint_pos = { 760, 580 }, need = "" }

num_wins = 2
win_1 = { name = "hollow", hint_pos = { 380, 360 }, win_pos = { 512, 320 }, need = "" }
win_2 = { name = "basket", hint_pos = { 980, 600 }, win_pos = { 512, 320 }, need = "" }

local free = { "", "" }
item_1 = { name = "apple", num_parts = 3, need = { free, free, { "win", "hollow" } } }
item_2 = { name = "coin", num_parts = 3, need = { { "hidden", "cup" }, { "hidden", "hole" }, { "win", "basket" } } }
item_3 = { name = "lion_skin", num_parts = 3, need = { free, { "win", "hollow" }, { "hidden", "twig" } } }
item_4 = { name = "bow", num_parts = 3, need = { free, { "hidden", "pot" }, { "win", "basket" } } }
item_5 = { name = "seal", num_parts = 3, need = { { "hidden", "statue" }, free, { "win", "hollow" } } }

sounds = {
    sound_surr_num = 1,
    sound_surr_name = { "w_heracles_surr_birds" },
    sound_surr_time = { { 6000, 12000 } },
}

local function cloud(y, look)
    return { node = "w_heracles_cloud_" .. look, fx = "bg_cloud_slow", move_type = 1,
             rect_start_area = { -200, y, -190, y + 30 }, rect_end_area = { 1200, y, 1250, y + 30 },
             rect_full_area = { 0, y, 1000, y + 30 }, is_random_appear = true, pos_start = { 0, 0 } }
end
effectc_clouds_1 = { dir_border = 2, limit_border_min = 0, limit_border_max = 1024, num_clouds = 3,
                     clouds = { cloud(40, 1), cloud(100, 2), cloud(160, 1) } }
