-- Effects of the in-level interface (in the format of fx.lua). Every
-- effect that moves a flight or a slide finishes on arrival, or the
-- flight would never land and the level would never end.

local function move(speed)
    return { stopflags = 2; restarts = 0; lifetime = 0; pos = { -1000, -1000, -1000, -1000 };
             motion = { type = 1 }; velocity = { type = 1; param = 0; data = { 0, speed, speed } } }
end
local function fade(from, to, ms)
    return { stopflags = 1; restarts = 0; lifetime = ms; pos = { -1000, -1000, -1000, -1000 };
             color_a = { type = 1; param = 0; data = { 0, from, from, ms, to, to } } }
end

-- Slides of the panels and task slots.
for _, name in ipairs({ "g_int_timer_show", "g_int_timer_hide", "g_int_task_show", "g_int_task_hide",
                        "g_int_menu_show", "g_int_menu_hide", "g_int_view_show", "g_int_view_hide",
                        "g_int_up_show", "g_int_up_hide" }) do
    FX[name] = move(700)
end
FX.g_int_task_open = move(300)
FX.g_int_task_cover = fade(0, 255, 150)
FX.g_int_task_cover.stopflags = 0
FX.g_int_task_uncover = fade(255, 0, 150)
FX.g_int_task_back_completed_app = fade(0, 255, 400)
FX.g_int_task_back_completed_app.stopflags = 0
FX.g_int_rank_change_text_app = fade(0, 255, 300)
FX.g_int_rank_change_text_app.stopflags = 0

-- The warning's colour pulse: the lamp and the red fill glow and fade.
FX.g_int_timer_warning = { stopflags = 0; restarts = -1; lifetime = 1000; pos = { -1000, -1000, -1000, -1000 };
                           color_a = { type = 1; param = 0; data = { 0, 60, 60, 500, 255, 255, 1000, 60, 60 } } }

-- Rising texts: pop up, hold, fade.
local function rise(ms)
    return { stopflags = 1; restarts = 0; lifetime = ms; pos = { -1000, -1000, -1000, -1000 };
             color_a = { type = 1; param = 0; data = { 0, 0, 0, 120, 255, 255, ms * 0.7, 255, 255, ms, 0, 0 } };
             hscale = { type = 1; param = 0; data = { 0, 0.6, 0.6, 150, 1.15, 1.15, 300, 1, 1 } } }
end
for _, name in ipairs({ "g_int_score_add_gamefield", "g_int_score_add_task", "g_int_score_add_box",
                        "g_int_score_add_monolith", "g_int_add_combo", "nt_g_int_time_add" }) do
    FX[name] = rise(1100)
end

-- Flights to the panel (the speed factor scales their clock).
for _, name in ipairs({ "g_int_gold_add_tile", "g_int_gold_add_gf", "g_int_gold_add_phoenix_gf",
                        "g_int_gold_add_gem_gf_1", "g_hero_odysseus_fire_fly", "g_int_add_time_gf" }) do
    FX[name] = move(650)
end
-- A gem first jumps up a little where it was found, then flies.
FX.g_int_gold_add_gem_gf_start = { stopflags = 1; restarts = 0; lifetime = 350; pos = { -1000, -1000, -1000, -1000 };
                                   hscale = { type = 1; param = 0; data = { 0, 1, 1, 170, 1.4, 1.4, 350, 1, 1 } } }
for i = 0, 7 do
    FX["padenie_free_el_" .. i] = fade(255, 0, 500 + i * 40)
end

-- Landings and the added time.
FX.g_int_icon_gold_add = { stopflags = 1; restarts = 0; lifetime = 300; pos = { -1000, -1000, -1000, -1000 };
                           hscale = { type = 1; param = 0; data = { 0, 1, 1, 150, 1.3, 1.3, 300, 1, 1 } } }
FX.g_int_text_gold_add = FX.g_int_icon_gold_add
FX.g_int_timer_time_add_time = fade(255, 0, 1200)
FX.g_int_crash_part_app = fade(0, 255, 400)
FX.g_int_crash_part_app.stopflags = 0
FX.g_int_spark_flash = { stopflags = 1; restarts = 0; lifetime = 600; pos = { -1000, -1000, -1000, -1000 };
                         color_a = { type = 1; param = 0; data = { 0, 255, 255, 600, 0, 0 } };
                         hscale = { type = 1; param = 0; data = { 0, 0.5, 0.5, 600, 1.6, 1.6 } } }
for i = 1, 3 do
    FX["g_timer_bubble_" .. i] = move(40 + i * 15)
end

-- The banner: fades in, holds, fades out and finishes; the win and fail
-- texts hold until the level screen closes.
FX.g_int_banner = { stopflags = 1; restarts = 0; lifetime = 1800; pos = { -1000, -1000, -1000, -1000 };
                    color_a = { type = 1; param = 0; data = { 0, 0, 0, 250, 255, 255, 1400, 255, 255, 1800, 0, 0 } };
                    hscale = { type = 1; param = 0; data = { 0, 0.7, 0.7, 250, 1.05, 1.05, 400, 1, 1 } } }
FX.g_int_banner_hold = { stopflags = 0; restarts = 0; lifetime = 0; pos = { -1000, -1000, -1000, -1000 };
                         color_a = { type = 1; param = 0; data = { 0, 0, 0, 300, 255, 255 } };
                         hscale = { type = 1; param = 0; data = { 0, 0.7, 0.7, 300, 1.05, 1.05, 450, 1, 1 } } }

-- The level summary's flights into the results window.
for _, name in ipairs({ "a7_g_gold_fly_2", "a7_g_score_fly_2", "a7_g_time_fly_2" }) do FX[name] = move(600) end
for _, name in ipairs({ "a7_g_gold_fly_1", "a7_g_score_fly_1", "a7_g_time_fly_1" }) do
    FX[name] = { stopflags = 0; restarts = 0; lifetime = 0; pos = { -1000, -1000, -1000, -1000 };
                 hscale = { type = 1; param = 0; data = { 0, 1, 1, 150, 1.3, 1.3, 300, 1, 1 } } }
end
FX.a7_g_gold_dis = fade(255, 0, 300)
FX.a7_g_gold_dis.stopflags = 0
FX.a7_g_score_inc = FX.g_int_rank_change_text_app
FX.a7_g_time_inc = FX.g_int_rank_change_text_app

-- Particles of the tube: steam over the fill, bubbles in it, a pop at the top.
PS.g_int_steam = { emitters = { { type = "rect", position = { 0, 0 }, width = 12, height = 2, duration = -1,
    emission_rate = 6, time_to_live_min = 0.3, time_to_live_max = 0.5, velocity_min = 10, velocity_max = 20,
    direction = -1.5708, spread = 0.5, sprite = "g_int_icon_bubble", blend_mode = 2 } }, affectors = {} }
PS.g_int_tube_bubbles = { emitters = { { type = "rect", position = { 0, 0 }, width = 10, height = 20, duration = -1,
    emission_rate = 4, time_to_live_min = 0.8, time_to_live_max = 1.2, velocity_min = 20, velocity_max = 40,
    direction = -1.5708, spread = 0.2, sprite = "g_int_icon_bubble", blend_mode = 2 } }, affectors = {} }
PS.g_int_tube_sparkle = { emitters = { { type = "point", position = { 0, 0 }, duration = -1, emission_rate = 3,
    time_to_live_min = 0.4, time_to_live_max = 0.8, velocity_min = 5, velocity_max = 15, direction = -1.5708,
    spread = 1.5, sprite = "g_int_icon_spark", blend_mode = 0 } }, affectors = {} }
PS.g_int_bubble_pop = { emitters = { { type = "point", position = { 0, 0 }, duration = 0.1, emission_rate = 80,
    time_to_live_min = 0.2, time_to_live_max = 0.4, velocity_min = 30, velocity_max = 60, direction = 0,
    spread = 6.28, sprite = "g_int_icon_bubble", blend_mode = 2 } }, affectors = {} }

-- Sounds: a few synthesised voices serve the interface's names.
local voices = {
    g_start_go = "g_int_go", g_start_start = "g_int_slide", g_level_failed = "g_int_failed",
    g_level_win = "g_int_done", g_task_cover = "g_int_blip", g_task_open = "g_int_slide",
    g_task_close = "g_int_slide", g_task_complete = "g_int_done", g_crash_collect = "g_int_pop",
    g_crash_place = "g_int_coin", g_gem_collect = "g_int_pop", g_tile_collect = "g_int_pop",
    g_phoenix_collect = "g_int_pop", g_gold_add = "g_int_coin", g_timer_add_time = "g_int_slide",
    g_combo_0 = "g_int_blip", g_combo_1 = "g_int_pop", g_combo_2 = "g_int_coin", g_combo_3 = "g_int_done",
    g_puzzle_turn = "g_int_blip", g_int_timer_warning = "g_int_warning", a7_res_fly = "g_int_slide",
    a7_res_place = "g_int_coin", a7_res_inc = "g_int_blip", a7_total_place = "g_int_done",
}
for name, file in pairs(voices) do SOUNDS[name] = { "sounds\\" .. file .. ".wav", 0, false, 70 } end
-- The win jingle plays over the ducked level music.
SOUNDS.g_level_win_music = { "sounds\\g_int_win_jingle.wav", 1, false, 80 }
