-- Background "g_back_hydra": a starry night over the water where the hydra
-- rises. Scenario 1 shows the first wave set, big stars and a fog; scenario
-- 2 the second wave set, small stars and a light that surfaces only for
-- the first half minute.
border_color = { 255, 180, 190, 255 }
max_textures = 1
tex_num = { 15 }
sounds = {
    sound_surr_num = 2,
    sound_surr_name = { "bg_water", "bg_wind" },
    sound_surr_time = { { 5000, 10000 }, { 10000, 18000 } },
}

local function cloud(y, fx)
    return { node = "gb15_cloud_a", fx = fx, move_type = 1,
             rect_start_area = { 1100, y, 1110, y + 60 }, rect_end_area = { -200, y, -190, y + 60 },
             rect_full_area = { 0, y, 1000, y + 60 }, is_random_appear = true, pos_start = { 0, 0 } }
end
effect_cloud_night = { dir_border = 1, limit_border_min = 0, limit_border_max = 1024, num_clouds = 3,
                       clouds = { cloud(60, "bg_cloud_slow"), cloud(150, "bg_cloud_med"), cloud(250, "bg_cloud_slow") } }
effect_fog_low = { dir_border = 1, limit_border_min = 0, limit_border_max = 1024, num_clouds = 2,
                   clouds = { cloud(600, "bg_fog_drift"), cloud(660, "bg_fog_drift") } }

local function stars(node, count, y2)
    return { node = node, num_nodes = count, fx = "bg_glint", num_fx = 3,
             min_surfs = 4, max_surfs = 12, min_surfs_time = 3000, max_surfs_time = 8000,
             min_surfs_ver = 1, max_surfs_ver = 4, min_surfs_ver_time = 2000, max_surfs_ver_time = 5000,
             num_every_time = 2, common_time = 0,
             intersect_rect = { start = { 0, 0, 1024, y2 }, endd = { 0, 0, 1024, y2 } } }
end
effect_stars_big = stars("gb15_star_big", 2, 250)
effect_stars_small = stars("gb15_star_big", 1, 380)
effect_light_water = {
    node = "gb15_light", num_nodes = 1, fx = "bg_glint", num_fx = 2,
    min_surfs = 2, max_surfs = 6, min_surfs_time = 2000, max_surfs_time = 5000,
    min_surfs_ver = 1, max_surfs_ver = 3, min_surfs_ver_time = 2000, max_surfs_ver_time = 5000,
    num_every_time = 1, common_time = 30000,
    intersect_rect = { start = { 100, 470, 900, 560 }, endd = { 100, 470, 900, 560 } },
}

local hydra_heads = {}
for i = 1, 10 do hydra_heads[i] = "gb15_hydra_" .. i end

scenario_1 = {
    water = "gb15_water_1", twigs = "gb15_twigs_1", tussock = "gb15_tussock_1", stars = "gb15_stars_1",
    stars_big = "effect_stars_big", stars_small = "", stars_blink = { num = 24 },
    moon = "gb15_moon_1", zarevo = "gb15_zarevo_1",
    hydra = { num = 5, name = hydra_heads },
    clouds = "effect_cloud_night", fog = "effect_fog_low", light = "",
}
scenario_2 = {
    water = "gb15_water_1", twigs = "gb15_twigs_2", tussock = "gb15_tussock_1", stars = "gb15_stars_1",
    stars_big = "", stars_small = "effect_stars_small", stars_blink = { num = 40 },
    moon = "gb15_moon_2", zarevo = "gb15_zarevo_1",
    hydra = { num = 7, name = hydra_heads },
    clouds = "effect_cloud_night", fog = "", light = "effect_light_water",
}

scenario_3 = { stars = 'gb15_stars_1', stars_blink = { num = 60 }, clouds = 'effect_cloud_night',  hydra = { num = 12, name = {} } }
for i = 1, 12 do scenario_3.hydra.name[i] = 'gb15_hydra_' .. ((i - 1) % 10 + 1) end