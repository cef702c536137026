-- Background "g_back_stimf": misty mountains at three depths. Crows cross
-- far behind the near ridge, between the trees and the near fog, and in
-- front of the fog, each on a slanting path.
border_color = { 255, 230, 220, 235 }
max_textures = 1
tex_num = { 16 }
sounds = {
    sound_surr_num = 2,
    sound_surr_name = { "bg_wind", "bg_birds" },
    sound_surr_time = { { 5000, 10000 }, { 9000, 15000 } },
}

local function cloud(y)
    return { node = "gb16_cloud_a", fx = "bg_cloud_slow", move_type = 1,
             rect_start_area = { -160, y, -150, y + 40 }, rect_end_area = { 1150, y, 1200, y + 40 },
             rect_full_area = { 0, y, 1000, y + 40 }, is_random_appear = true, pos_start = { 0, 0 } }
end
effect_cloud_stimf = { dir_border = 2, limit_border_min = 0, limit_border_max = 1024, num_clouds = 2,
                       clouds = { cloud(40), cloud(120) } }
local function fog(y, vel) return { node = "gb16_fog_band", start_pos = { 0, y }, vel = vel, dir = 1 } end
effect_wave_stimf_near_1, effect_wave_stimf_near_2, effect_wave_stimf_near_3 = fog(560, 0.3), fog(620, 0.45), fog(680, 0.6)
effect_wave_stimf_far_1, effect_wave_stimf_far_2, effect_wave_stimf_far_3 = fog(330, 0.1), fog(380, 0.15), fog(430, 0.2)

local function crows(layer, y, dy, scale)
    return { ver = 25, max = 3, scale = scale, fx_v = "bg_flap", fx_h = "bg_cross_crow", y = y, dy = dy,
             node_left = "gb16_crow_left", node_right = "gb16_crow_right", on_moun = layer }
end

scenario_1 = {
    moun_1_pos = { 0, 180 }, moun_2_pos = { 0, 420 },
    moun_3_pos = { { 0, 300 }, { 360, 320 }, { 660, 290 }, { 520, 360 } },
    stone_1_pos = { -20, 640 }, stone_2_pos = { 800, 660 },
    trees = { num = 4, nodes = { "gb16_tree_1", "gb16_tree_2", "gb16_tree_3", "gb16_tree_4" } },
    fbirds = { num = 3, nodes = { "gb16_fbirds_1", "gb16_fbirds_2", "gb16_fbirds_3" } },
    pero = { num = 2, nodes = { "gb16_pero_1", "gb16_pero_2" } },
    clouds = "effect_cloud_stimf",
    fog_far_pos = { 0, 260 },
    fog1 = { "effect_wave_stimf_near_1", "effect_wave_stimf_near_2", "effect_wave_stimf_near_3" },
    fog2 = { "effect_wave_stimf_far_1", "effect_wave_stimf_far_2", "effect_wave_stimf_far_3" },
    stimf = { num = 3, group_1 = crows(2, { 120, 240 }, { -60, 60 }, { 0.3, 0.5 }),
              group_2 = crows(1, { 260, 380 }, { 40, 120 }, { 0.5, 0.8 }),
              group_3 = crows(0, { 420, 560 }, { -140, -40 }, { 0.9, 1.3 }) },
}
