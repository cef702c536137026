-- Background "g_back_serene": a calm bay with boats. Gulls cross the sky
-- behind the boats and fish leap between the first boat and the others.
-- Scenario 1 scrolls its water; scenario 2 stands still.
border_color = { 255, 240, 248, 255 }
max_textures = 1
tex_num = { 14 }
sounds = {
    sound_surr_num = 2,
    sound_surr_name = { "bg_gulls", "bg_waves" },
    sound_surr_time = { { 5000, 9000 }, { 4000, 7000 } },
}

local function cloud(y)
    return { node = "gb14_cloud_a", fx = "bg_cloud_slow", move_type = 1,
             rect_start_area = { -160, y, -150, y + 40 }, rect_end_area = { 1150, y, 1200, y + 40 },
             rect_full_area = { 0, y, 1000, y + 40 }, is_random_appear = true, pos_start = { 0, 0 } }
end
effect_cloud_serene = { dir_border = 2, limit_border_min = 0, limit_border_max = 1024, num_clouds = 3,
                        clouds = { cloud(30), cloud(100), cloud(170) } }
effect_wave_serene_water = { node = "gb14_water_band", start_pos = { 0, 430 }, vel = 0.3, dir = 1 }
local function ripple(top)
    return { node = "gb14_ripple", num_nodes = 1, fx = "bg_glint", num_fx = 3,
             min_surfs = 2, max_surfs = 6, min_surfs_time = 2000, max_surfs_time = 5000,
             min_surfs_ver = 2, max_surfs_ver = 6, min_surfs_ver_time = 2000, max_surfs_ver_time = 4000,
             num_every_time = 1, common_time = 0,
             intersect_rect = { start = { 0, top, 1024, top + 60 }, endd = { 0, top + 10, 1024, top + 80 } } }
end
effect_surf_serene_near = ripple(600)
effect_surf_serene_far = ripple(450)

local gulls = { ver = 20, max = 4, scale = { 0.6, 1.1 }, fx_v = "bg_flap", fx_h = "bg_cross_gull",
                y = { 60, 260 }, node_left = "gb14_gull_left", node_right = "gb14_gull_right", on_boat = -1 }
local fish = { ver = 30, max = 2, scale = { 0.8, 1.2 }, fx_v = "bg_bob", fx_h = "bg_cross_fish",
               y = { 560, 680 }, node_left = "gb14_fish_left", node_right = "gb14_fish_right", on_boat = 0 }

scenario_1 = {
    sky = "gb14_sky",
    water = { moving = true, name = "effect_wave_serene_water" },
    coast = { moving = false, fore = "gb14_coast_fore", back = "gb14_coast_back" },
    boats = { num = 3, nodes = { "gb14_boat_3", "gb14_boat_1", "gb14_boat_2" } },
    clouds = "effect_cloud_serene",
    moun = { "gb14_moun_1", "gb14_moun_2" },
    ripples = { "effect_surf_serene_far", "", "effect_surf_serene_near" },
    serene = { num = 2, group_1 = gulls, group_2 = fish },
}
scenario_2 = {
    sky = "gb14_sky",
    water = { moving = false, name = "gb14_water" },
    coast = { moving = false, fore = "gb14_coast_fore", back = "gb14_coast_back" },
    boats = { num = 2, nodes = { "gb14_boat_1", "gb14_boat_4" } },
    clouds = "effect_cloud_serene",
    moun = { "gb14_moun_1", "gb14_moun_2" },
    ripples = { "effect_surf_serene_near", "", "" },
    serene = { num = 1, group_1 = gulls },
}
