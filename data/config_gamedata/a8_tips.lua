-- The context tips: how each is shown (window style, owl, words, arrows)
-- and when (its pause once due, whether it shows with tips switched off).
-- Most tips share the plain placement in the middle of the room the level's
-- panels leave over the board; the tips that speak of something point at it.
dofile("texts/a8_tips.lua")

a8_tips = a8_tips or {}
a8_tips.common = {
    is_close_by_click = true,
    close_by_click_time = 700,
    -- No more than one level tip in thirty seconds of play: a tip due
    -- sooner comes later, if what it speaks of is still there.
    quiet_time = 30000,
    -- The rooms the level's panels leave over the board (left, top, right,
    -- bottom): between the task plates and the sand tube, under the plate
    -- at the top and over the score plate; and under the score plate,
    -- right of the heroes. A window placed by its arrow's point stands
    -- wholly in one of them.
    board_rooms = { { 320, 52, 912, 400 }, { 374, 510, 912, 768 } },
    win = {
        parchment = {
            win_node = "a8_win_parchment", button_ok = "a8_ok", mentor_pos = { -159, -8 },
            -- The window's middle from the arrow's point, by region: the card
            -- stands away from the point on the side the arrow comes from. On
            -- the left the points are 65 px above a task plate (300 x 68 px
            -- from the point's x): the card stands below the plate in the
            -- upper third and right of it in the middle one.
            arrow_dpos = { { 250, 284 }, { 560, 0 }, { 250, -160 }, { -250, 160 }, { -310, 0 }, { -250, -160 },
                           { 0, 180 }, { 0, -180 } },
        },
        -- A note that closes by itself has no button: a lower card, the owl
        -- filling its height.
        parchment_note = {
            win_node = "a8_win_parchment_note", button_ok = "a8_ok", mentor_pos = { -159, 0 },
            arrow_dpos = { { 250, 284 }, { 560, 0 }, { 250, -160 }, { -250, 160 }, { -310, 0 }, { -250, -160 },
                           { 0, 180 }, { 0, -180 } },
        },
    },
}

local function tip(name, o)
    o = o or {}
    a8_tips[name] = {
        is_show_always = o.always or false, is_not_off = o.not_off or false, show_pause = o.pause or 1500,
        win_name = o.win or "parchment", mentor_node = "a8_mentor_owl", close_mode = o.close_mode or 0,
        data_node = "a8_data_" .. name, add_node = o.deco or { "empty", "" },
        arrow_mode = o.arrow_mode or 0, pos_win = o.pos_win or { 616, 226 },
        pos_arrows = o.pos_arrows or { { 512, 420 } }, arrow_node = o.arrow_node or {},
    }
end
for _, name in ipairs(tip_names) do tip(name) end

local twinkle = { "a8_deco_star", "a8_twinkle" }
-- The first level: chains, the gold under the tiles, the last golden tiles.
tip("TIP_G_CHAIN", { pause = 800, deco = twinkle })
tip("TIP_G_GOLD_TILES", { arrow_mode = 1, pause = 1000 })
tip("TIP_G_TILES_LITTLE1", { arrow_mode = 1 })
tip("TIP_G_TILES_LITTLE2", { arrow_mode = 1 })
-- The clock: two arrows at the sand tube on the right.
tip("TIP_G_TIMER", { arrow_mode = 2, pos_win = { 560, 300 },
                     pos_arrows = { { 895, 260 }, { 895, 380 } }, arrow_node = { "a8_arrow2_r", "a8_arrow2_r" } })
tip("TIP_G_TASKS_REMINDER", { arrow_mode = 1 })
tip("TIP_G_COIN", { arrow_mode = 1 })
tip("TIP_G_LIGHTNING", { arrow_mode = 1 })
tip("TIP_G_GEM_1", { arrow_mode = 1, deco = twinkle })
tip("TIP_G_2TASK")
-- The eye button and the puzzle's move counter, top right.
tip("TIP_G_VIEW", { always = false, pause = 500, arrow_mode = 2, pos_arrows = { { 918, 78 } }, arrow_node = { "a8_arrow2_ru" } })
tip("TIP_G_PUZZLE_TURNS", { arrow_mode = 2, pos_arrows = { { 930, 126 } }, arrow_node = { "a8_arrow2_r" } })
-- The chest task's slot, which the scheduler points at.
tip("TIP_G_TASK_CHEST", { arrow_mode = 1 })
-- The tips that speak of something on the board point at it (the first
-- from the top left) and stand clear of every one of its kind.
for _, name in ipairs({ "TIP_G_MONOLITH", "TIP_G_LOCK", "TIP_G_CRASH", "TIP_G_TRIGGER_COMMON_2",
                        "TIP_G_TRIGGER_APP_ACTION", "TIP_G_BONUS_BOMB", "TIP_G_TRIGGER_ADD_ACTION",
                        "TIP_G_BONUSLEVEL_2", "TIP_G_MEGAMONOLITH", "TIP_G_TRIGGER_DESTROY_ACTION", "TIP_G_DOOR",
                        "TIP_G_KEY", "TIP_G_TELEPORT", "TIP_G_STONE", "TIP_G_STONE_DOWN" }) do
    a8_tips[name].arrow_mode = 1
end
-- The hidden-object game's lesson: the card stands in the sky at the top
-- right, clear of the pieces and places its words send the player to. The
-- game closes its own pointer when the object is found.
for _, name in ipairs({ "TIP_W_ISPY_COMMON", "TIP_W_ISPY_PART_1", "TIP_W_ISPY_PART_2", "TIP_W_ISPY_OBJECT",
                        "TIP_W_ISPY_USE", "TIP_W_ISPY_NEWPART", "TIP_W_ISPY_GO", "TIP_W_ISPY_TIP" }) do
    a8_tips[name].pos_win = { 700, 150 }
end
tip("TIP_W_ISPY_GO", { close_mode = 1, win = "parchment_note", pause = 0, pos_win = { 700, 150 } })
