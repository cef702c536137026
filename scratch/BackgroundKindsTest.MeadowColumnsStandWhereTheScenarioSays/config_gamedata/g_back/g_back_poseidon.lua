-- Background "g_back_poseidon": the sea bed with waves surfacing in six
-- groups and rays of light in four; the far rays swing with a parent motion
-- and fall in circles.
border_color = { 255, 190, 240, 255 }
max_textures = 1
tex_num = { 11 }
sounds = {
    sound_surr_num = 2,
    sound_surr_name = { "bg_water", "bg_water" },
    sound_surr_time = { { 4000, 8000 }, { 9000, 15000 } },
}

local function waves(node, y1, y2, most)
    return { node = node, num_nodes = 2, fx = "bg_glint", num_fx = 3,
             min_surfs = math.floor(most / 2), max_surfs = most, min_surfs_time = 3000, max_surfs_time = 7000,
             min_surfs_ver = 1, max_surfs_ver = 4, min_surfs_ver_time = 2000, max_surfs_ver_time = 5000,
             num_every_time = 2, common_time = 0,
             intersect_rect = { start = { 0, y1, 1024, y2 }, endd = { 0, y1, 1024, y2 + 20 } } }
end
local function rays(x, near)
    local group = { node = "gb11_ray", num_nodes = 2, fx = "bg_glint", num_fx = 2,
                    min_surfs = 1, max_surfs = 4, min_surfs_time = 3000, max_surfs_time = 6000,
                    min_surfs_ver = 2, max_surfs_ver = 6, min_surfs_ver_time = 2000, max_surfs_ver_time = 5000,
                    num_every_time = 1, common_time = 0 }
    if near then
        group.intersect_rect = { start = { x, 60, x + 250, 120 }, endd = { x + 40, 80, x + 290, 140 } }
    else
        group.intersect_col = { start = { x, 100, 80 }, endd = { x + 30, 130, 80 } }
        group.is_parent, group.parent_name, group.parent_num = true, "bg_swing", 2
    end
    return group
end
effect_surf_wave1_1 = waves("gb11_wave", 20, 90, 10)
effect_surf_wave1_2 = waves("gb11_wave", 80, 160, 8)
effect_surf_wave2_1 = waves("gb11_wave", 150, 230, 8)
effect_surf_wave2_2 = waves("gb11_wave", 220, 300, 6)
effect_surf_ray1l_1 = rays(100, true)
effect_surf_ray1r_1 = rays(650, true)
effect_surf_ray2l_1 = rays(250, false)
effect_surf_ray2r_1 = rays(750, false)
