-- Background "g_back_ehidna": misty planes with the ehidna among them.
border_color = { 255, 200, 250, 170 }
max_textures = 1
tex_num = { 23 }
sounds = {
    sound_surr_num = 2,
    sound_surr_name = { "bg_wind", "bg_water" },
    sound_surr_time = { { 7000, 13000 }, { 9000, 16000 } },
}
