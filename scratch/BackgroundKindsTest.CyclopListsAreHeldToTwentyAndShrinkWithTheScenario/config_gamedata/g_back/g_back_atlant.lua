-- Background "g_back_atlant": a sunny sky over the atlant, clouds drifting
-- right and cut at the screen's edge, falling leaves and two fog bands.
border_color = { 255, 250, 232, 190 }
max_textures = 1
tex_num = { 3 }
sounds = {
    sound_surr_num = 2,
    sound_surr_name = { "bg_wind", "bg_birds" },
    sound_surr_time = { { 6000, 12000 }, { 9000, 16000 } },
}

local function cloud(y1, y2, x)
    return { node = "gb3_cloud_a", fx = "bg_cloud_slow", move_type = 1,
             rect_start_area = { -150, y1, -140, y2 }, rect_end_area = { 1150, y1, 1200, y2 },
             rect_full_area = { 0, y1, 900, y2 }, is_random_appear = x == nil, pos_start = { x or 0, y1 } }
end
effect_cloud_med = {
    dir_border = 2, limit_border_min = 0, limit_border_max = 1024, num_clouds = 4,
    clouds = { cloud(40, 90), cloud(100, 160), cloud(170, 220, 600), cloud(60, 120, 300) },
}
effect_wave_fog_1 = { node = "gb3_fog_band_1", start_pos = { 0, 600 }, vel = 0.3, dir = 1 }
effect_wave_fog_2 = { node = "gb3_fog_band_2", start_pos = { 0, 690 }, vel = 0.5, dir = 2 }
effect_surf_leaf = {
    node = "gb3_leaf", num_nodes = 2, fx = "bg_fall", num_fx = 2,
    min_surfs = 3, max_surfs = 9, min_surfs_time = 4000, max_surfs_time = 9000,
    min_surfs_ver = 4, max_surfs_ver = 12, min_surfs_ver_time = 3000, max_surfs_ver_time = 7000,
    num_every_time = 1, common_time = 0,
    intersect_rect = { start = { 90, 300, 220, 420 }, endd = { 40, 760, 420, 800 } },
}

scenario_1 = { bush_down = { "gb3_bush_1", "gb3_bush_2" }, bush_up = { "gb3_bush_3", "gb3_bush_4" },
               sun = "gb3_sun_1", tree = "gb3_tree_1" }
scenario_2 = { bush_down = { "gb3_bush_2", "gb3_bush_1" }, bush_up = { "gb3_bush_4", "gb3_bush_3" },
               sun = "gb3_sun_2", tree = "gb3_tree_2" }
