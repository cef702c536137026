-- Sounds of the front end (in the format of sounds.lua), made by
-- make_assets.
SOUNDS.win_normal_app = { "sounds\\window_in.wav", 0, false, 70 }
SOUNDS.win_normal_dis = { "sounds\\window_out.wav", 0, false, 60 }
SOUNDS.win_scrool_app = { "sounds\\scroll_open.wav", 0, false, 70 }
SOUNDS.win_scrool_dis = { "sounds\\scroll_close.wav", 0, false, 60 }
SOUNDS.menu_show = { "sounds\\slide_in.wav", 0, false, 50 }
SOUNDS.menu_hide = { "sounds\\slide_out.wav", 0, false, 50 }
SOUNDS.menu_up = { "sounds\\press.wav", 0, false, 80 }
SOUNDS.front_tick = { "sounds\\tick.wav", 0, false, 40 }
SOUNDS.front_press = { "sounds\\press.wav", 0, false, 70 }
SOUNDS.a13_loading_done = { "sounds\\bell.wav", 0, false, 70 }
SOUNDS.a25_info_show = { "sounds\\sparkle.wav", 0, false, 70 }
SOUNDS.music_map_danger = { "sounds\\music_map_danger.mod", 2, true, 70 }
