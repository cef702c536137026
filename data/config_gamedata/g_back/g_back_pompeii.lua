-- Background "g_back_pompeii": the burning town under the volcano; a cloud
-- band drifting sideways, clouds drifting both ways and small clouds sinking
-- behind the horizon, cut at its line.
border_color = { 255, 255, 180, 120 }
max_textures = 1
tex_num = { 6 }
sounds = {
    sound_surr_num = 2,
    sound_surr_name = { "bg_wind", "bg_wind" },
    sound_surr_time = { { 4000, 8000 }, { 9000, 14000 } },
}

local function drifting(node, fx, y, dir)
    local from, to = dir == 2 and -160 or 1100, dir == 2 and 1150 or -200
    return { node = node, fx = fx, move_type = 1,
             rect_start_area = { from, y, from + 10, y + 40 }, rect_end_area = { to, y, to + 50, y + 40 },
             rect_full_area = { 0, y, 1000, y + 40 }, is_random_appear = true, pos_start = { 0, 0 } }
end
local function sinking(x)
    return { node = "gb6_cloud_b", fx = "bg_cloud_slow", move_type = 2,
             rect_start_area = { x, 120, x + 150, 140 }, rect_end_area = { x, 520, x + 150, 540 },
             rect_full_area = { x, 150, x + 150, 350 }, is_random_appear = true, pos_start = { 0, 0 } }
end
effect_wave_cloud_down = { node = "gb6_cloud_band", start_pos = { 0, 120 }, vel = 0.3, dir = 1 }
effect_cloud_cloud_big = { dir_border = 2, limit_border_min = 0, limit_border_max = 1024, num_clouds = 2,
                           clouds = { drifting("gb6_cloud_b", "bg_cloud_slow", 40, 2), drifting("gb6_cloud_b", "bg_cloud_slow", 110, 2) } }
effect_cloud_cloud_up = { dir_border = 1, limit_border_min = 0, limit_border_max = 1024, num_clouds = 2,
                          clouds = { drifting("gb6_cloud_a", "bg_cloud_med", 70, 1), drifting("gb6_cloud_a", "bg_cloud_med", 170, 1) } }
effect_cloud_cloud_small = { dir_border = 4, limit_border_min = 0, limit_border_max = 420, num_clouds = 3,
                             clouds = { sinking(80), sinking(420), sinking(760) } }
