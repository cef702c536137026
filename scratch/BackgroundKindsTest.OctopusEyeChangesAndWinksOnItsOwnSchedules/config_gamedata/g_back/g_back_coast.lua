-- Background "g_back_coast": the sea with waves surfacing in seven groups,
-- stones and trees, a cloud wave scrolling left and clouds above.
border_color = { 255, 250, 250, 255 }
max_textures = 1
tex_num = { 9 }
sounds = {
    sound_surr_num = 3,
    sound_surr_name = { "bg_water", "bg_birds", "bg_wind" },
    sound_surr_time = { { 3000, 6000 }, { 8000, 14000 }, { 10000, 16000 } },
}

local function cloud(y)
    return { node = "gb9_cloud_a", fx = "bg_cloud_slow", move_type = 1,
             rect_start_area = { -160, y, -150, y + 40 }, rect_end_area = { 1150, y, 1200, y + 40 },
             rect_full_area = { 0, y, 1000, y + 40 }, is_random_appear = true, pos_start = { 0, 0 } }
end
effect_cloud_cloud_up = { dir_border = 2, limit_border_min = 0, limit_border_max = 1024, num_clouds = 3,
                          clouds = { cloud(30), cloud(110), cloud(190) } }
effect_wave_cloudbig = { node = "gb9_wave_band", start_pos = { 0, 300 }, vel = 0.25, dir = 1 }
effect_surf_wave1_1 = {
    node = "gb9_wave1", num_nodes = 2, fx = "bg_glint", num_fx = 3,
    min_surfs = 3, max_surfs = 8, min_surfs_time = 3000, max_surfs_time = 7000,
    min_surfs_ver = 2, max_surfs_ver = 6, min_surfs_ver_time = 2000, max_surfs_ver_time = 5000,
    num_every_time = 1, common_time = 0,
    intersect_rect = { start = { 0, 420, 1024, 560 }, endd = { 0, 430, 1024, 580 } },
}
effect_surf_wave2_1 = {
    node = "gb9_wave2", num_nodes = 1, fx = "bg_glint", num_fx = 2,
    min_surfs = 2, max_surfs = 6, min_surfs_time = 3000, max_surfs_time = 7000,
    min_surfs_ver = 2, max_surfs_ver = 6, min_surfs_ver_time = 2000, max_surfs_ver_time = 5000,
    num_every_time = 2, common_time = 0,
    intersect_rect = { start = { 0, 370, 1024, 430 }, endd = { 0, 370, 1024, 440 } },
}
