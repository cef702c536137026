
debug = { is_gamelog = false, is_bonus_level_collapse = false, is_collapse_coins = false,
          is_task_prize = false, is_cheats = false, is_dbg_timer = false, is_show_fps = false }
m_common = { init_gold = 500, init_skips = 3 }
a26_castle = { max_upgrades = 5 }
a31_view = { show_time = 3000, panel_show_pos = { 900, 700 }, panel_hide_pos = { 900, 800 } }
a12_credits = { string_pause = 1 }
a25_treasures = {}
for _, k in ipairs({ "monolith", "gem", "tile", "phoenix", "coin", "chip", "hero", "chest", "nozeus", "puzzle",
                     "mtreasure", "build_contract", "bonuschest", "herorank", "minigame", "build", "heroopen",
                     "castle" }) do
    a25_treasures["trophy_" .. k] = { 10, 50, 100 }
end
a13_intro = { loading_end_pos = { 100, 600 }, time_go = 3000 }
a2_mainmenu = {
    main_show_pos = { 0, 0 }, main_hide_pos = { -300, 0 }, player_show_pos = { 0, 0 }, player_hide_pos = { 0, -200 },
    exit_show_pos = { 0, 0 }, exit_hide_pos = { 0, 200 }, view_show_pos = { 0, 0 }, view_hide_pos = { 300, 0 },
    cascade_spark_pause = { 0, 1, 2, 3 }, cascade_spark_time = { 3000, 5000 },
    play_blink_pause_1 = 1000, play_blink_pause_2 = 4000, idle_time = 60000,
}
a3_map = {
    menu_show_pos = { 0, 0 }, menu_hide_pos = { 0, -100 }, view_show_pos = { 0, 0 }, view_hide_pos = { 0, -100 },
    play_show_pos = { 0, 0 }, play_hide_pos = { 300, 0 }, gold_show_pos = { 0, 0 }, gold_hide_pos = { 0, 100 },
    back_show_pos = { 0, 0 }, back_hide_pos = { 0, 100 }, buy_show_pos = { 0, 0 }, buy_hide_pos = { -300, 0 },
    color_button_play_active = { 255, 255, 255, 255 }, color_button_play_noactive = { 255, 128, 128, 128 },
    run_minigame_time = 5000, change_gold_time = 30, change_gold_num = { 1, 10, 100 }, fly_nominal_len = 400,
    idle_time = 60000,
}
a8_tips = {}
for c = 1, 8 do
    _G["chapter_" .. c] = { levels_levels = { num_levels_basic = c, num_levels_reserve = 1, num_levels_extra = 2 } }
end
-- One hidden-object level everywhere: the shell's transitions open levels
-- without a board.
local entry = { "shell_level", 10 }
local groups = { level_basic = {}, level_reserve = {}, level_extra = {}, level_final = { entry },
                 build_open = { "", "", "", "" }, gold_nominal = 100 }
for i = 1, 10 do
    groups.level_basic[i] = entry
    groups.level_reserve[i] = entry
    groups.level_extra[i] = entry
end
levels_levels = {}
for c = 1, 8 do levels_levels["chapter_" .. c] = groups end
levels_mode = { shell_level = { name = "med" } }
levels_music = { shell_level = { name = "music_shell" } }
levels_crash = {}
-- Comics that end at their first step.
a23_comics = { button_close_show_pos = { 0, 0 }, button_close_hide_pos = { 0, 0 },
               intro = { scenes = { { reelend = true } } }, final = { scenes = { { reelend = true } } } }
levels_med_levels = {
    menu_show_pos = { 0, 658 }, menu_hide_pos = { 0, 790 },
    slot_pos = { { 0, 0 }, { 0, 0 }, { 0, 0 }, { 0, 0 }, { 0, 0 } },
    slot_item_full_object_pos_uncover = { 0, 0 }, slot_item_full_object_pos_cover = { 0, 0 },
    slot_item_full_shadow_pos_uncover = { 0, 0 }, slot_item_full_shadow_pos_cover = { 0, 0 },
    help_loading_time = { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 }, spark_time = { 1000, 2000 }, start_step_time = { 1, 1, 1 },
}
