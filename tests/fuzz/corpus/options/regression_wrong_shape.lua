mouse_sen = 10; sound_volume = {}; is_cursor_system = "yes";
