-- The game's tuning, run by the game at start-up.

debug = {
    is_gamelog = false,  -- append the events of play to gameplay.log
}

-- What a new player starts with.
m_common = {
    init_gold = 500,
    init_skips = 3,
}

a44_gamehelp = {
    open_pages = { "mode_normal" },  -- help pages a new player has already met
}
