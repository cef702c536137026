-- Background "g_back_minotaur": a dusk mountain with statues, lights and
-- fires, clouds above, a far fog scrolling right and a near fog drifting.
border_color = { 255, 255, 200, 140 }
max_textures = 1
tex_num = { 18 }
sounds = {
    sound_surr_num = 2,
    sound_surr_name = { "bg_wind", "bg_wind" },
    sound_surr_time = { { 5000, 9000 }, { 11000, 18000 } },
}

local function drifting(node, fx, y)
    return { node = node, fx = fx, move_type = 1,
             rect_start_area = { -160, y, -150, y + 40 }, rect_end_area = { 1150, y, 1200, y + 40 },
             rect_full_area = { 0, y, 1000, y + 40 }, is_random_appear = true, pos_start = { 0, 0 } }
end
effectc_clouds = { dir_border = 2, limit_border_min = 0, limit_border_max = 1024, num_clouds = 3,
                   clouds = { drifting("gb18_cloud_a", "bg_cloud_slow", 40), drifting("gb18_cloud_a", "bg_cloud_med", 120),
                              drifting("gb18_cloud_a", "bg_cloud_slow", 190) } }
effectc_fog_near = { dir_border = 2, limit_border_min = 0, limit_border_max = 1024, num_clouds = 2,
                     clouds = { drifting("gb18_fog_a", "bg_fog_drift", 640), drifting("gb18_fog_a", "bg_fog_drift", 690) } }
effectw_fog_far = { node = "gb18_fog_band", start_pos = { 0, 400 }, vel = 0.3, dir = 2 }
