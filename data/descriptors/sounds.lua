-- Sound descriptors: { file, group, loop, volume }. Group 0 is sound
-- effects (sound volume), 1 music from a sample file and 2 tracker music
-- (both the music volume). Files are relative to the game folder; the
-- volume is the sound's own, 0 to 100.
SOUNDS = {
    click = { "sounds\\click.wav", 0, false, 80 },
    chime = { "sounds\\chime.wav", 0, false, 70 },
    trans_cloud_start = { "sounds\\whoosh.wav", 0, false, 70 },
    trans_cloud_end = { "sounds\\chime.wav", 0, false, 50 },
    music_menu = { "sounds\\music_menu.wav", 1, true, 80 },
    music_map = { "sounds\\music_map.mod", 2, true, 70 },

    -- Broken on purpose, so the error path runs on the demo data: an
    -- unknown group. Each use logs an Error. (No entry of group 0 may be
    -- broken: the loading screen loads that whole group at every start.)
    demo_unknown_group = { "sounds\\click.wav", 3, false, 100 },
}
