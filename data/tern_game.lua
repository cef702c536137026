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

-- The board's scores, coin pauses and tips.
dofile("config_gamedata/board_scores.lua")

debug.is_bonus_level_collapse = false
debug.is_collapse_coins = false
debug.is_task_prize = false
debug.is_cheats = false
debug.is_dbg_timer = false
debug.is_show_fps = false

a26_castle = {
    max_upgrades = 5,
}

-- Level counts of the eight chapters.
for c = 1, 8 do
    _G["chapter_" .. c] = {
        levels_levels = {
            num_levels_basic = 5,
            num_levels_reserve = 1,
            num_levels_extra = 2,
        },
    }
end

-- Trophy thresholds and the context tips' settings: filled by the trophy
-- room and the tips window.
a25_treasures = {}
a8_tips = {}

-- The levels and their per-level tables.
dofile("config_gamedata/levels/levels.lua")
