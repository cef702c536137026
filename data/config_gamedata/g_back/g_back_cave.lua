-- Background "g_back_cave": a dark cave with trees, a fire and the dragon,
-- a band of cloud drifting sideways behind and clouds rising up past the top.
border_color = { 255, 200, 160, 230 }
max_textures = 1
tex_num = { 8 }
sounds = {
    sound_surr_num = 2,
    sound_surr_name = { "bg_wind", "bg_water" },
    sound_surr_time = { { 8000, 15000 }, { 10000, 18000 } },
}

local function rising(x)
    return { node = "gb8_cloud_a", fx = "bg_cloud_slow", move_type = 2,
             rect_start_area = { x, 520, x + 200, 540 }, rect_end_area = { x, -120, x + 200, -100 },
             rect_full_area = { x, 100, x + 200, 500 }, is_random_appear = true, pos_start = { 0, 0 } }
end
effect_cloud_cloud_up = {
    dir_border = 3, limit_border_min = 0, limit_border_max = 768, num_clouds = 3,
    clouds = { rising(50), rising(400), rising(750) },
}
-- The band drifts sideways: scrolled up or down it would be cut flat where
-- its picture wraps.
effect_wave_cloudbig = { node = "gb8_wave_band", start_pos = { 0, 180 }, vel = 0.2, dir = 2 }
