-- Background "g_back_zeus_day": the temple on a summer day, with glints of light above it.
border_color = { 255, 250, 240, 215 }
max_textures = 1
tex_num = { 4 }
sounds = {
    sound_surr_num = 2,
    sound_surr_name = { "bg_birds", "bg_wind" },
    sound_surr_time = { { 8000, 14000 }, { 6000, 11000 } },
}

back_node = "gb4_back"
temple_node = "gb4_temple"
local function cloud(y)
    return { node = "gb4_cloud_a", fx = "bg_cloud_slow", move_type = 1,
             rect_start_area = { -160, y, -150, y + 40 }, rect_end_area = { 1150, y, 1200, y + 40 },
             rect_full_area = { 0, y, 1000, y + 40 }, is_random_appear = true, pos_start = { 0, 0 } }
end
effect_cloud_up = { dir_border = 2, limit_border_min = 0, limit_border_max = 1024, num_clouds = 2,
                    clouds = { cloud(40), cloud(150) } }
effect_cloud_down = { dir_border = 2, limit_border_min = 0, limit_border_max = 1024, num_clouds = 1,
                      clouds = { cloud(640) } }
local function surf(node, top, height, most)
    return { node = node, num_nodes = 1, fx = "bg_glint", num_fx = 3,
             min_surfs = 1, max_surfs = most, min_surfs_time = 1500, max_surfs_time = 4000,
             min_surfs_ver = 1, max_surfs_ver = most, min_surfs_ver_time = 1500, max_surfs_ver_time = 3000,
             num_every_time = 1, common_time = 0,
             intersect_rect = { start = { 0, top, 1024, top + height }, endd = { 0, top + 10, 1024, top + height + 10 } } }
end
is_surf_star_big = true
is_surf_star_small = true
effect_surf_star_big = surf("gb4_star_big", 20, 200, 4)
effect_surf_star_small = surf("gb4_star_small", 20, 300, 6)
effect_surf_leaf_left = surf("gb4_leaf", 500, 200, 3)
effect_surf_leaf_right = surf("gb4_leaf", 520, 200, 3)

local trees = { "gb4_tree_big_1", "gb4_tree_big_2", "gb4_tree_big_3", "gb4_tree_big_4", "gb4_tree_big_5", "gb4_tree_big_6" }
local small = { "gb4_tree_small_1", "gb4_tree_small_2", "gb4_tree_small_3", "gb4_tree_small_4", "gb4_tree_small_5", "gb4_tree_small_6" }
scenario_1 = {
    moon = "gb4_sun",
    num_tree_big = 6, tree_big_node = trees,
    num_tree_small = 6, tree_small_node = small,
    num_star_blink = 0,
    num_leaf_effect = 2, leaf_effect = { "effect_surf_leaf_left", "effect_surf_leaf_right" },
}
