-- Background "g_back_favn": a forest glade with the favn, clouds drifting
-- freely with no border, and notes surfacing in a circle around him.
border_color = { 255, 240, 250, 200 }
max_textures = 1
tex_num = { 24 }
sounds = {
    sound_surr_num = 3,
    sound_surr_name = { "bg_birds", "bg_wind", "bg_birds" },
    sound_surr_time = { { 4000, 9000 }, { 9000, 15000 }, { 7000, 13000 } },
}

local function cloud(y)
    return { node = "gb24_cloud_a", fx = "bg_cloud_med", move_type = 0,
             rect_start_area = { -160, y, -150, y + 60 }, rect_end_area = { 1150, y - 40, 1200, y + 80 },
             rect_full_area = { 0, y, 900, y + 60 }, is_random_appear = true, pos_start = { 0, 0 } }
end
effectc_cloud_1 = {
    dir_border = 0, limit_border_min = 0, limit_border_max = 0, num_clouds = 3,
    clouds = { cloud(40), cloud(120), cloud(200) },
}
effects_notes = {
    node = "gb24_note", num_nodes = 2, fx = "bg_glint", num_fx = 2,
    min_surfs = 3, max_surfs = 8, min_surfs_time = 3000, max_surfs_time = 6000,
    min_surfs_ver = 3, max_surfs_ver = 8, min_surfs_ver_time = 2000, max_surfs_ver_time = 4000,
    num_every_time = 1, common_time = 0,
    intersect_col = { start = { 512, 480, 60 }, endd = { 512, 330, 200 } },
}
