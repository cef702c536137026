-- Background "g_back_cyclop": two hills with cyclopes between them, trees
-- in two rows, clouds above and fog drifting freely between the rows.
border_color = { 255, 240, 240, 200 }
max_textures = 1
tex_num = { 17 }
sounds = {
    sound_surr_num = 2,
    sound_surr_name = { "bg_birds", "bg_wind" },
    sound_surr_time = { { 5000, 9000 }, { 8000, 14000 } },
}

local function drifting(node, fx, y, move)
    return { node = node, fx = fx, move_type = move,
             rect_start_area = { -160, y, -150, y + 40 }, rect_end_area = { 1150, y - 30, 1200, y + 60 },
             rect_full_area = { 0, y, 1000, y + 40 }, is_random_appear = true, pos_start = { 0, 0 } }
end
effectc_clouds = { dir_border = 2, limit_border_min = 0, limit_border_max = 1024, num_clouds = 3,
                   clouds = { drifting("gb17_cloud_a", "bg_cloud_slow", 40, 1), drifting("gb17_cloud_a", "bg_cloud_med", 130, 1),
                              drifting("gb17_cloud_a", "bg_cloud_slow", 200, 1) } }
effectc_fog_1 = { dir_border = 2, limit_border_min = 0, limit_border_max = 1024, num_clouds = 2,
                  clouds = { drifting("gb17_fog_a", "bg_fog_drift", 600, 0), drifting("gb17_fog_a", "bg_fog_drift", 640, 0) } }
effectc_fog_2 = { dir_border = 2, limit_border_min = 0, limit_border_max = 1024, num_clouds = 2,
                  clouds = { drifting("gb17_fog_a", "bg_fog_drift", 420, 0), drifting("gb17_fog_a", "bg_fog_drift", 470, 0) } }

local function names(base, count)
    local list = {}
    for i = 1, count do list[i] = base .. i end
    return list
end
scenario_1 = {
    trees = { num = 8, nodes = names("gb17_tree_", 8) },
    trees2 = { num = 3, nodes = { "gb17_tree2_1", "gb17_tree2_3", "gb17_tree2_6" } },
    cyclops = { num = 2, nodes = { "gb17_cyclop_1", "gb17_cyclop_3" } },
}
scenario_2 = {
    trees = { num = 4, nodes = { "gb17_tree_1", "gb17_tree_3", "gb17_tree_6", "gb17_tree_8" } },
    trees2 = { num = 6, nodes = names("gb17_tree2_", 6) },
    cyclops = { num = 4, nodes = names("gb17_cyclop_", 4) },
}
