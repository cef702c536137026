-- Background "g_back_olimp": the mountain, its rocks and three cloud layers.
border_color = { 255, 255, 245, 200 }
max_textures = 1
tex_num = { 22 }
sounds = {
    sound_surr_num = 2,
    sound_surr_name = { "bg_wind", "bg_birds" },
    sound_surr_time = { { 6000, 11000 }, { 12000, 20000 } },
}
