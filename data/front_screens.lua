-- Tuning of the front-end screens: the start-up screen, the main menu, the
-- map screen, the trophy thresholds and the level windows' colours.

a13_intro = {
    loading_end_pos = { 292, 640 },  -- the bar's cap before the filled width is added
    time_go = 8000,                  -- the prompt leaves by itself after this many ms
}

a2_mainmenu = {
    main_show_pos = { 0, 0 }, main_hide_pos = { -420, 0 },
    player_show_pos = { 0, 0 }, player_hide_pos = { 0, -180 },
    exit_show_pos = { 0, 0 }, exit_hide_pos = { 200, 0 },
    view_show_pos = { 0, 0 }, view_hide_pos = { 0, 140 },
    cascade_spark_pause = { 0, 1, 2, 3 },  -- seconds each cascade waits
    cascade_spark_time = { 3000, 6000 },
    play_blink_pause_1 = 1500,
    play_blink_pause_2 = 5000,
    idle_time = 60000,
}

a3_map = {
    menu_show_pos = { 0, 0 }, menu_hide_pos = { -220, 0 },
    view_show_pos = { 0, 0 }, view_hide_pos = { 160, 0 },
    play_show_pos = { 0, 0 }, play_hide_pos = { 220, 0 },
    gold_show_pos = { 0, 0 }, gold_hide_pos = { 0, 130 },
    back_show_pos = { 0, 0 }, back_hide_pos = { -160, 0 },
    buy_show_pos = { 0, 0 }, buy_hide_pos = { -300, 0 },
    color_button_play_active = { 255, 255, 255, 255 },
    color_button_play_noactive = { 255, 140, 140, 140 },
    run_minigame_time = 4000,
    change_gold_time = 30,
    change_gold_num = { 1, 10, 100 },
    fly_nominal_len = 400,
    idle_time = 60000,
    -- A slot's plaque rises 2 px under the mouse and sinks 2 px when pressed;
    -- its shadow stays behind.
    slot_back_pos_n = { 0, 0 }, slot_back_pos_c = { 0, -2 }, slot_back_pos_p = { 0, 2 },
    slot_shadow_pos_n = { 4, 6 }, slot_shadow_pos_c = { 6, 9 }, slot_shadow_pos_p = { 2, 3 },
    shop_build_icon_pos = { 0, 0 },
    shop_back_pos_n = { 0, 0 }, shop_back_pos_c = { 0, -3 }, shop_back_pos_p = { 0, 2 },
    shop_shadow_pos_n = { 4, 6 }, shop_shadow_pos_c = { 6, 10 }, shop_shadow_pos_p = { 2, 3 },
    -- The three variant buttons side by side, from the building's shop position.
    shop_buttons_dpos = { 100, 0 },
    buy_slot_pos = { { 60, 190 }, { 60, 288 }, { 60, 386 }, { 60, 484 } },
    buy_slot_cover_pos = { { 262, 200 }, { 262, 298 }, { 262, 396 }, { 262, 484 } },
    -- By the description's line count: short texts sit lower, long ones
    -- push the title up.
    buy_slot_cover_desc_dpos = { { 0, 6 }, { 0, 0 }, { 0, -2 }, { 0, -4 } },
    buy_slot_cover_title_dpos = { { 0, 6 }, { 0, 0 }, { 0, -6 }, { 0, -12 } },
}

-- Counter values at which each trophy reaches its first, second and third
-- level; low, so that the first levels already bring some.
a25_treasures = a25_treasures or {}
-- The trophy room: twelve stands in two rows, in the trophy kinds' order.
a25_treasures.trophy_param = {}
for i, name in ipairs({ "monolith", "gem", "tile", "phoenix", "coin", "chip", "hero", "chest", "nozeus", "puzzle",
                        "mtreasure", "buildcontract" }) do
    a25_treasures.trophy_param[i] = { name = name, add_pos = { 102 + ((i - 1) % 6) * 164, (i <= 6) and 270 or 540 } }
end
a25_treasures.button_back_show_pos = { 0, 0 }
a25_treasures.button_back_hide_pos = { -140, 0 }
a25_treasures.fw_time = { 350, 1100 }
a25_treasures.fw_start_rect = { -150, -220, 760, 60 }
for key, levels in pairs({
    trophy_monolith = { 3, 30, 150 },
    trophy_gem = { 5, 50, 200 },
    trophy_tile = { 10, 100, 500 },
    trophy_phoenix = { 2, 20, 80 },
    trophy_coin = { 5, 60, 300 },
    trophy_chip = { 50, 1000, 10000 },
    trophy_hero = { 1, 20, 100 },
    trophy_chest = { 2, 25, 100 },
    trophy_nozeus = { 1, 10, 40 },
    trophy_puzzle = { 1, 10, 40 },
    trophy_mtreasure = { 1, 10, 30 },
    trophy_build_contract = { 1, 3, 4 },
    trophy_bonuschest = { 5, 50, 200 },
    trophy_herorank = { 1, 10, 50 },
    trophy_minigame = { 1, 5, 8 },
    trophy_build = { 4, 16, 36 },
    trophy_heroopen = { 2, 5, 8 },
    trophy_castle = { 1, 10, 30 },
}) do
    a25_treasures[key] = levels
end

g_interface = g_interface or {}
g_interface.color_set_no_active = { 255, 130, 120, 110 }

-- The credits lines start this many seconds apart.
a12_credits = { string_pause = 1 }
-- The scenery view's panel: it slides from below the screen edge to rest
-- at panel_show_pos while the view lasts.
a31_view = { panel_show_pos = { 900, 700 }, panel_hide_pos = { 900, 830 } }

-- The new-hero window's back button slides in from the right edge.
a6_heroopen = {
    button_back_show_pos = { 950, 700 },
    button_back_hide_pos = { 1120, 700 },
}

-- The olive-tree scene: dust gusts every few seconds, slow clouds in the
-- sky, the back button sliding in from the right edge, the seven clouds
-- that gather round the hero, and the sounds of the shore.
local function olive_cloud(y)
    return { node = "a49_cloud", fx = "a49_cloud_drift", move_type = 1,
             rect_start_area = { -200, y, -180, y + 30 }, rect_end_area = { 1200, y, 1240, y + 30 },
             rect_full_area = { 0, y, 1000, y + 30 }, is_random_appear = true, pos_start = { 0, 0 } }
end
a49_olive = {
    dust_fast_time_start = { 3000, 6000 },
    dust_fast_time = { 7000, 14000 },
    effectc_clouds = { dir_border = 2, limit_border_min = 0, limit_border_max = 1024, num_clouds = 3,
                       clouds = { olive_cloud(40), olive_cloud(130), olive_cloud(220) } },
    button_back_show_pos = { 950, 700 },
    button_back_hide_pos = { 1120, 700 },
    hero_cloud_start_pos = { { 1150, 120 }, { 1150, 420 }, { 600, -120 }, { 1150, 260 }, { 620, 620 },
                             { 900, -120 }, { 1150, 540 } },
    hero_cloud_end_pos = { { 880, 160 }, { 880, 440 }, { 690, 170 }, { 930, 300 }, { 690, 430 },
                           { 790, 130 }, { 800, 470 } },
    sounds = {
        sound_surr_num = 4,
        sound_surr_name = { "bg_waves", "bg_gulls", "bg_birds", "bg_wind" },
        sound_surr_time = { { 4000, 7000 }, { 9000, 16000 }, { 7000, 12000 }, { 12000, 20000 } },
    },
}
