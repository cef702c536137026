-- Reels: scripted action lists that run over the map. Each action has a
-- type, maybe data, and ttime: milliseconds to wait, -1 for a click, -2 for
-- an event (an ok or yes/no answer, or the player doing what it asks).
-- Window actions show the NODES entry data in the note win_node at pos,
-- with the arrow arrow_name at arrow_pos. yes_goto and no_goto count the
-- actions from 0.

local function win(kind, text, wait, pos, arrow, arrow_pos, extra)
    local t = { type = kind, data = text, ttime = wait, win_node = "a30_note", pos = pos,
                arrow_name = arrow, arrow_pos = arrow_pos }
    if kind == "win_ok" then t.ok_name = "a30_ok" end
    if kind == "win_yes_no" then t.yes_name = "a30_yes"; t.no_name = "a30_no" end
    for k, v in pairs(extra or {}) do t[k] = v end
    return t
end

a30_reel = {}

-- The first visit: a greeting with a yes/no answer, the player's name, the
-- gold, the shop's slots, and the first house bought.
a30_reel.reel_welcome = { actions = {
    --  0: the map starts bare
    { type = "a3_int", data = "fast_hide_all", ttime = 0 },
    --  1: "Will you help?" yes goes on at 3, no first hears a word at 2
    win("win_yes_no", "a30_text_welcome", -2, { 512, 300 }, "a30_arrow_down", { 512, 420 },
        { yes_goto = 3, no_goto = 2 }),
    --  2
    win("win_ok", "a30_text_later", -2, { 512, 300 }, "a30_arrow_down", { 512, 420 }),
    --  3: the town as the story has it, and the save point to return to:
    --     the first level's, without this greeting
    { type = "run_point", data = "tutorial_town", ttime = 0 },
    { type = "save_point", data = "ch_01_level_01_3", ttime = 0 },
    --  5: nothing is pending for the mini-game yet
    { type = "run_minigame", data = "", ttime = 0 },
    { type = "edip_quest", data = "qe_welcome", ttime = 0 },
    { type = "man_quest", man_name = "man_fisher", data = "q_look_house1", ttime = 0 },
    --  8: the groups come back, the buy group held back a moment
    { type = "a3_int", data = "fast_show_all", ttime = 0 },
    { type = "a3_int", data = "fast_hide_buy", ttime = 300 },
    { type = "a3_int", data = "show_all", ttime = 500 },
    -- 11: the player's name
    { type = "new_player", ttime = -2 },
    -- 12: the gold counter, for three seconds
    win("win_empty", "a30_text_gold", 3000, { 300, 560 }, "a30_arrow_down", { 140, 650 }),
    -- 13: the slots, until a click
    win("win_empty", "a30_text_slots", -1, { 360, 320 }, "a30_arrow_left", { 150, 288 }),
    -- 14: only the first slot takes the click that opens the shop; the
    --     note's arrow makes it glow
    { type = "a3_forb", data = "slot_1", ttime = 0 },
    win("win_empty", "a30_text_buy", -2, { 360, 190 }, "a30_arrow_left_glow", { 150, 190 }),
    -- 16: then only the variants; buying one ends the reel
    { type = "a3_forb", data = "buy", ttime = 0 },
    { type = "wait", ttime = -2 },
}}

-- The play button is held back while the chapter's buildings wait: the
-- reel points at the slot still to restore.
for n = 1, 4 do
    a30_reel["button_play_forb_" .. n] = { actions = {
        win("win_empty", "a30_text_build_first", 3000, { 420, 190 + (n - 1) * 98 }, "a30_arrow_left",
            { 150, 190 + (n - 1) * 98 }),
    }}
end

-- After the first restored building: the way to the next level.
a30_reel.firstbuild = { actions = {
    { type = "a3_forb", data = "play", ttime = 0 },
    win("win_ok", "a30_text_play", -2, { 700, 560 }, "a30_arrow_down", { 930, 590 }),
}}

-- A new chapter: the olive tree is ready to grow, and only it takes the
-- click, which opens the olive scene with the growth.
a30_reel.olive_ready = { actions = {
    { type = "a3_forb", data = "olive", ttime = 0 },
    win("win_empty", "a30_text_olive", -2, { 770, 200 }, "a30_arrow_left", { 548, 200 }),
}}
