-- Background "g_back_bonus": a city at dusk with flashing lights, clouds
-- streaming left above and right below, and three wide fog bands.
border_color = { 255, 255, 214, 150 }
max_textures = 1
tex_num = { 13 }
sounds = {
    sound_surr_num = 2,
    sound_surr_name = { "bg_wind", "bg_water" },
    sound_surr_time = { { 7000, 14000 }, { 5000, 11000 } },
}

local function stream(dir, fx, y1, y2, count, tint_node)
    local list = {}
    local from, to = dir == 1 and 1100 or -150, dir == 1 and -200 or 1200
    for i = 1, count do
        list[i] = { node = tint_node, fx = fx, move_type = 1,
                    rect_start_area = { from, y1, from + 10, y2 }, rect_end_area = { to, y1, to + 10, y2 },
                    rect_full_area = { 0, y1, 1000, y2 }, is_random_appear = true, pos_start = { 0, 0 } }
    end
    return { dir_border = dir, limit_border_min = dir == 1 and 0 or 0, limit_border_max = 1024,
             num_clouds = count, clouds = list }
end
effect_cloud_cloud_up = stream(1, "bg_cloud_slow", 30, 200, 4, "gb13_cloud_a")
effect_cloud_cloud_down = stream(2, "bg_cloud_fast", 560, 640, 2, "gb13_cloud_a")
effect_cloud_fog_1 = stream(1, "bg_fog_drift", 480, 560, 3, "gb13_cloud_a")
effect_wave_fog_big_1 = { node = "gb13_fog_band", start_pos = { 0, 470 }, vel = 0.2, dir = 1 }
effect_wave_fog_big_2 = { node = "gb13_fog_band", start_pos = { 0, 560 }, vel = 0.35, dir = 2 }
effect_wave_fog_big_3 = { node = "gb13_fog_band", start_pos = { 0, 650 }, vel = 0.5, dir = 1 }
