-- Background "g_back_sea_boats_blue": the same sea under a blue dusk: two scrolling
-- wave layers, ripples, four bands of surf, dark surf, clouds and boats.
border_color = { 255, 235, 245, 255 }
max_textures = 1
tex_num = { 2 }
sounds = {
    sound_surr_num = 2,
    sound_surr_name = { "bg_waves", "bg_wind" },
    sound_surr_time = { { 4000, 8000 }, { 6000, 11000 } },
}

effect_wave_back = { node = "gb2_wave_back", start_pos = { 0, -40 }, vel = 0.1, dir = 1 }
effect_wave_coast = { node = "gb2_wave_coast", start_pos = { 0, 560 }, vel = 0.35, dir = 1 }
local function surf(node, nodes, top, height, most)
    return { node = node, num_nodes = nodes, fx = "bg_glint", num_fx = 3,
             min_surfs = 1, max_surfs = most, min_surfs_time = 2000, max_surfs_time = 5000,
             min_surfs_ver = 1, max_surfs_ver = most, min_surfs_ver_time = 1500, max_surfs_ver_time = 4000,
             num_every_time = 1, common_time = 0,
             intersect_rect = { start = { 0, top, 1024, top + height }, endd = { 0, top + 10, 1024, top + height + 10 } } }
end
effect_surf_ripples1_1 = surf("gb2_ripple", 1, 80, 80, 5)
effect_surf_ripples2_1 = surf("gb2_ripple", 1, 200, 80, 5)
effect_surf_ripples3_1 = surf("gb2_ripple", 1, 320, 80, 5)
effect_surf_surf1_1, effect_surf_surf1_2 = surf("gb2_surf", 2, 640, 60, 4), surf("gb2_surf", 2, 660, 60, 3)
effect_surf_surf2_1, effect_surf_surf2_2 = surf("gb2_surf", 2, 540, 60, 4), surf("gb2_surf", 2, 560, 60, 3)
effect_surf_surf3_1, effect_surf_surf3_2 = surf("gb2_surf", 2, 440, 60, 3), surf("gb2_surf", 2, 460, 60, 3)
effect_surf_surf4_1, effect_surf_surf4_2 = surf("gb2_surf", 2, 360, 60, 3), surf("gb2_surf", 2, 380, 60, 2)
effect_surf_surfdark1_1 = surf("gb2_surfdark", 1, 420, 120, 4)
effect_surf_surfdark2_1 = surf("gb2_surfdark", 1, 560, 120, 4)
local function cloud(y)
    return { node = "gb2_cloud_a", fx = "bg_cloud_med", move_type = 1,
             rect_start_area = { -160, y, -150, y + 40 }, rect_end_area = { 1150, y, 1200, y + 40 },
             rect_full_area = { 0, y, 1000, y + 40 }, is_random_appear = true, pos_start = { 0, 0 } }
end
effect_cloud_clouds = { dir_border = 2, limit_border_min = 0, limit_border_max = 1024, num_clouds = 2,
                        clouds = { cloud(20), cloud(110) } }

scenario_1 = { num_boats = 3, boat_node = { "gb2_boat_3", "gb2_boat_1", "gb2_boat_2" } }
scenario_2 = { num_boats = 2, boat_node = { "gb2_boat_1", "gb2_boat_4" } }
