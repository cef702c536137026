-- The two comics: "intro" tells how the storm ruined the harbour town and
-- the heroes came to rebuild it; "final" how the last treasure was found
-- and the town celebrated. Each step waits `time` ms after the one before.
-- Picture slots: 0 and 1 the first page's panels, 2 and 3 the second's,
-- 4 the title page. From `final_scenes_start_step` on, the close button no
-- longer shows: it jumps there.

a23_comics = {
    button_close_show_pos = { 900, 52 },
    button_close_hide_pos = { 1140, 52 },

    intro = {
        back_name = "a23_back_intro",
        int_name = "a23_int",
        skip_blocked_time = 800,
        final_scenes_start_step = 9,
        scenes = {
            { time = 300, reel = { "a23_intro_harbour", 0, 0 }, text = "nt_a23_intro_1", voice = "a23_voice_1",
              close = true },
            { time = 700, skip = true },
            { time = 4300, reel = { "a23_intro_storm", 1, 0 }, frame = "a23_frame_storm", text = "nt_a23_intro_2",
              voice = "a23_voice_2" },
            { time = 3500, reel = { "a23_panel_shake", 1, 1 }, sound = "a23_fire_1", text = "nt_a23_intro_3" },
            { time = 4000, reel = { "", 0, 2 }, frame = "a23_sky_frame" },
            { time = 0, reel = { "", 1, 2 } },
            { time = 300, reel = { "a23_intro_heroes", 2, 0 }, pers = { "a23_pers_zeus", true },
              text = "nt_a23_intro_4", voice = "a23_voice_3" },
            { time = 4500, reel = { "a23_intro_rebuilt", 3, 0 }, text = "nt_a23_intro_5", voice = "a23_voice_4" },
            -- The final scenes: the title page, and on to the map.
            { time = 5000, close = false, skip = false, pers = { "a23_pers_zeus_dis", false }, reel = { "", 0, 2 },
              frame = "a23_sky_frame" },
            { time = 0, reel = { "", 1, 2 } },
            { time = 0, reel = { "", 2, 2 } },
            { time = 0, reel = { "", 3, 2 } },
            { time = 0, reel = { "a23_intro_title", 4, 0 }, text = "nt_a23_intro_6", music = "music_map" },
            { time = 4000, reelend = true },
        },
    },

    final = {
        back_name = "a23_back_final",
        int_name = "a23_int",
        skip_blocked_time = 800,
        final_scenes_start_step = 8,
        scenes = {
            { time = 300, reel = { "a23_final_treasure", 0, 0 }, frame = "a23_frame_gold", text = "nt_a23_final_1",
              voice = "a23_voice_5", close = true, skip = 1 },
            { time = 4000, reel = { "a23_final_feast", 1, 0 }, pers = { "a23_pers_athena", true },
              text = "nt_a23_final_2", voice = "a23_voice_3" },
            { time = 4000, reel = { "a23_panel_glow", 1, 1 }, sound = "a23_fire_2", text = "nt_a23_final_3" },
            { time = 4000, reel = { "", 0, 2 } },
            { time = 0, reel = { "", 1, 2 } },
            { time = 300, reel = { "a23_final_fireworks", 2, 0 }, text = "nt_a23_final_4", voice = "a23_voice_1" },
            { time = 4000, reel = { "a23_intro_rebuilt", 3, 0 } },
            -- The final scenes: the title page, and back to the main menu.
            { time = 3000, close = false, skip = 0, reel = { "", 0, 2 }, pers = { "a23_pers_athena_dis", false } },
            { time = 0, reel = { "", 1, 2 } },
            { time = 0, reel = { "", 2, 2 } },
            { time = 0, reel = { "", 3, 2 } },
            { time = 0, reel = { "a23_final_title", 4, 0 }, text = "nt_a23_final_5", music = "music_menu" },
            { time = 4500, reelend = true },
        },
    },
}
