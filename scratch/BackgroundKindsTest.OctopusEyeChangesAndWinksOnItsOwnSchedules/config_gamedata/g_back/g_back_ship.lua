-- Background "g_back_ship": a sailing ship under water light, waves
-- surfacing before and behind its cover, rays, rising bubbles and a blink.
border_color = { 255, 220, 240, 255 }
max_textures = 1
tex_num = { 12 }
sounds = {
    sound_surr_num = 2,
    sound_surr_name = { "bg_waves", "bg_gulls" },
    sound_surr_time = { { 4000, 7000 }, { 8000, 14000 } },
}

local function surf(node, fx, top, height, most)
    return { node = node, num_nodes = 1, fx = fx, num_fx = 3,
             min_surfs = 1, max_surfs = most, min_surfs_time = 2000, max_surfs_time = 5000,
             min_surfs_ver = 1, max_surfs_ver = most, min_surfs_ver_time = 1500, max_surfs_ver_time = 4000,
             num_every_time = 1, common_time = 0,
             intersect_rect = { start = { 0, top, 1024, top + height }, endd = { 0, top + 10, 1024, top + height + 10 } } }
end
effect_surf_wave1_1 = surf("gb12_wave1", "bg_glint", 380, 60, 3)
effect_surf_wave2_1 = surf("gb12_wave2", "bg_glint", 520, 180, 3)
effect_surf_ray1_1 = surf("gb12_ray", "bg_glint", 40, 120, 2)
effect_surf_ray2_1 = surf("gb12_ray", "bg_glint", 100, 200, 2)

scenario_1 = {}
scenario_2 = {}
