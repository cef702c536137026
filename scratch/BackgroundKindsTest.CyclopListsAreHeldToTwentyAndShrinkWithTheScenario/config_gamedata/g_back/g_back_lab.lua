-- Background "g_back_lab": a glowing laboratory with ten lights, gems and
-- smoke; clouds climb straight up and rays of light surface under a
-- swinging parent motion.
border_color = { 255, 160, 240, 240 }
max_textures = 1
tex_num = { 10 }
sounds = {
    sound_surr_num = 2,
    sound_surr_name = { "bg_water", "bg_wind" },
    sound_surr_time = { { 6000, 10000 }, { 12000, 20000 } },
}

local function climb(x, y)
    return { node = "gb10_cloud_a", fx = "bg_cloud_slow", move_type = 2,
             rect_start_area = { x, 700, x + 100, 720 }, rect_end_area = { x, -100, x + 100, -80 },
             rect_full_area = { x, 100, x + 100, 600 }, is_random_appear = false, pos_start = { x, y } }
end
effect_cloud_cloud_up = {
    dir_border = 3, limit_border_min = 20, limit_border_max = 768, num_clouds = 3,
    clouds = { climb(100, 500), climb(480, 300), climb(820, 600) },
}
effect_surf_ray_1 = {
    node = "gb10_ray", num_nodes = 2, fx = "bg_glint", num_fx = 3,
    min_surfs = 2, max_surfs = 6, min_surfs_time = 3000, max_surfs_time = 6000,
    min_surfs_ver = 2, max_surfs_ver = 6, min_surfs_ver_time = 2000, max_surfs_ver_time = 5000,
    num_every_time = 2, common_time = 0,
    intersect_rect = { start = { 200, 120, 820, 200 }, endd = { 200, 140, 820, 220 } },
    is_parent = true, parent_name = "bg_swing", parent_num = 2,
}
