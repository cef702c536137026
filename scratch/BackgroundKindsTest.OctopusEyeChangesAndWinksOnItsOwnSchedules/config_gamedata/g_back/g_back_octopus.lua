-- Background "g_back_octopus": deep water with algae, a ship above and the
-- octopus, whose eye changes and winks. The scene needs no effect tables.
border_color = { 255, 170, 230, 250 }
max_textures = 1
tex_num = { 21 }
sounds = {
    sound_surr_num = 2,
    sound_surr_name = { "bg_water", "bg_water" },
    sound_surr_time = { { 5000, 9000 }, { 11000, 17000 } },
}
