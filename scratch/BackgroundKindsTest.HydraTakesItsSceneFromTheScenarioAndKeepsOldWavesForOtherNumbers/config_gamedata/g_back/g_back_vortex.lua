-- Background "g_back_vortex": a turning vortex in the sky behind a
-- mountain, haze and fog, and a rock in front of them.
border_color = { 255, 230, 220, 255 }
max_textures = 1
tex_num = { 20 }
sounds = {
    sound_surr_num = 1,
    sound_surr_name = { "bg_wind" },
    sound_surr_time = { { 4000, 8000 } },
}

scenario_1 = {}
