CONFIG = { screen_width = 100000; screen_heigth = 768; fullscreen = true; fullscreen_width = 5 }
