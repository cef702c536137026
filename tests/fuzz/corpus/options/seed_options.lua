mouse_sen = 9;
sound_volume = 0;
music_volume = 100;
is_cursor_system = false;
