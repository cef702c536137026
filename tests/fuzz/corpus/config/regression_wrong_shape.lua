CONFIG = { screen_width = {}; sound_volume = "loud" }
