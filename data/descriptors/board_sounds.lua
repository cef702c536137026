-- The board's sounds and the levels' music (in the format of sounds.lua).
SOUNDS.g_black_chip_app = { "sounds\\chime.wav", 0, false, 50 }
SOUNDS.g_stone_destroy = { "sounds\\click.wav", 0, false, 80 }
SOUNDS.g_lock_destroy = { "sounds\\click.wav", 0, false, 70 }
SOUNDS.g_monolith_1_destroy = { "sounds\\whoosh.wav", 0, false, 60 }
SOUNDS.g_monolith_2_destroy = { "sounds\\click.wav", 0, false, 60 }
SOUNDS.g_megamonolith_destroy = { "sounds\\whoosh.wav", 0, false, 80 }
SOUNDS.g_black_chip_destroy = { "sounds\\click.wav", 0, false, 70 }

SOUNDS.music_level_1 = { "sounds\\music_map.mod", 2, true, 70 }
SOUNDS.music_level_2 = { "sounds\\music_menu.wav", 1, true, 70 }
