-- Background "g_back_stix": dark water between two stones under fog. A
-- ferry crosses loaded to the right and comes back empty, again and again.
border_color = { 255, 200, 200, 220 }
max_textures = 1
tex_num = { 19 }
sounds = {
    sound_surr_num = 2,
    sound_surr_name = { "bg_water", "bg_owl" },
    sound_surr_time = { { 4000, 8000 }, { 10000, 18000 } },
}

local function fog(y, fx)
    return { node = "gb19_fog_a", fx = fx, move_type = 1,
             rect_start_area = { -200, y, -180, y + 60 }, rect_end_area = { 1180, y, 1220, y + 60 },
             rect_full_area = { 0, y, 1000, y + 60 }, is_random_appear = true, pos_start = { 0, 0 } }
end
effectc_fog_1 = { dir_border = 2, limit_border_min = 0, limit_border_max = 1024, num_clouds = 2,
                  clouds = { fog(420, "bg_fog_drift"), fog(500, "bg_fog_drift") } }
effectc_fog_2 = { dir_border = 2, limit_border_min = 0, limit_border_max = 1024, num_clouds = 2,
                  clouds = { fog(620, "bg_fog_drift"), fog(690, "bg_cloud_slow") } }

scenario_1 = {}
