-- Background "g_back_meadow": a bright meadow with plants and petals, the
-- columns placed by the scenario, clouds drifting left.
border_color = { 255, 255, 240, 250 }
max_textures = 1
tex_num = { 7 }
sounds = {
    sound_surr_num = 3,
    sound_surr_name = { "bg_birds", "bg_wind", "bg_birds" },
    sound_surr_time = { { 3000, 7000 }, { 9000, 14000 }, { 6000, 11000 } },
}

local function cloud(y)
    return { node = "gb7_cloud_a", fx = "bg_cloud_med", move_type = 1,
             rect_start_area = { 1100, y, 1110, y + 50 }, rect_end_area = { -200, y, -190, y + 50 },
             rect_full_area = { 0, y, 1000, y + 50 }, is_random_appear = true, pos_start = { 0, 0 } }
end
effect_cloud_cloud_up = { dir_border = 1, limit_border_min = 0, limit_border_max = 1024, num_clouds = 4,
                          clouds = { cloud(30), cloud(100), cloud(170), cloud(240) } }

scenario_1 = { columns_pos = { 760, 300 } }
scenario_2 = { columns_pos = { 150, 280 } }
