-- Nodes of the front end: the start-up screen, the main menu, the exit
-- questions, the map screen, the level-start and level-failed windows, the
-- trophy popup and the town picture behind the menu and the map.

local white = { 255, 255, 255, 255 }
local gold = { 255, 255, 222, 140 }
local cream = { 255, 255, 246, 222 }
local ink = { 255, 74, 46, 18 }

local function at(x, y, s, color)
    return { x = x, y = y, hscale = s or 1, vscale = s or 1, color = color or white }
end

local function img(image, x, y, s, color, fx)
    return { type = 1, image = "front_" .. image, fx = fx, node_data = at(x, y, s, color) }
end

local function text(font, words, x, y, color, max_width, h_al)
    return { type = 4, font = font, text = words, h_al = h_al or 1, v_al = 1, max_width = max_width,
             node_data = at(x, y, 1, color) }
end

local function group(x, y, children, fx)
    return { fx = fx, node_data = at(x, y), children = children or {} }
end


-- ---- shared windows ----

-- The screen shadow under a window fades in with it. (An effect sets the
-- scale of the node it runs on, so pictures that need a scale of their own
-- hang from a plain node that carries the effect.)
NODES.windows_shadow = group(0, 0, { img("shadow", 512, 384, 4) }, "windows_shadow_appear")
NODES.win_medium = group(512, 384, { img("win_medium", 0, 0) })
-- While the game's window is in the background the game waits, and says so
-- over everything, on the question card.
NODES.app_paused = group(0, 0, {
    img("shadow", 512, 384, 4),
    img("question_card", 512, 384),
    text("font_title", "Paused", 512, 384 - 66, { 255, 196, 128, 30 }),
    text("font_small", "The game waits while its window is in the background.", 512, 384 - 10, ink),
    text("font_small", "Click the game to go on.", 512, 384 + 16, ink),
})
-- The options: the marble window drawn taller, for a title, seven rows and
-- the buttons with room between them and the frame's lines.
NODES.win_options = group(512, 384, { { type = 1, image = "front_win_medium",
                                        node_data = { x = 0, y = 0, hscale = 1, vscale = 1.2, color = white } } })
-- The level-failed window holds a title, two lines and a row of buttons:
-- the question card drawn wider than high, its ribbon line between the title
-- and the words (y -44 here), the buttons at its foot.
NODES.win_medium_2 = group(512, 384, { { type = 1, image = "front_question_card",
                                         node_data = { x = 0, y = 0, hscale = 1.3, vscale = 1.1, color = white } } })
-- The pause window: a narrow panel for its title and column of buttons,
-- small enough to lie wholly under the help scroll opened from it.
NODES.win_pause = group(512, 384, { img("menu_panel", 0, 0, 0.9) })
NODES.win_pause_short = group(512, 384, { { type = 1, image = "front_menu_panel",
                                            node_data = { x = 0, y = 0, hscale = 0.9, vscale = 0.74, color = white } } })
-- The new-trophy window: a small marble window in the middle of the screen.
NODES.win_light_small_2 = group(512, 384, { img("win_light_small_2", 0, 0, 1.25) })

-- ---- the exit questions ----

local function question(title, body)
    return group(0, 0, {
        text("font_title", title, 70, -112, gold),
        text("font_small", body, 70, -30, ink, 300),
    })
end
NODES.a10_win = question("Leaving so soon?", "Do you really want to leave Aurenfield? The town will wait for your return.")
NODES.a22_win = question("Leave the game?", "The level is not finished. If you leave now, this attempt is not counted.")
NODES.a10_zeus_normal = img("figure_0", -160, -4, 0.95)
NODES.a10_zeus_yes = img("figure_1", -160, -4, 0.95)
NODES.a10_zeus_no = img("figure_2", -160, -4, 0.95)

-- ---- start-up ----

NODES.a13_back = img("a13_back", 0, 0)
NODES.a13_live = group(0, 0, { img("title", 512, 150, 1, white, "a13_live_app") })
NODES.a13_loading_bar = img("bar_groove", 512, 640)
-- The filling's left end sits in the groove's left end.
NODES.a13_loading = img("bar_fill", 292, 640)
NODES.a13_loading_end = img("bar_cap", 292, 640, 1, white, "a13_cap_glow")
NODES.nt_a13_loading = text("font_title", "Loading...", 512, 592, gold)
NODES.nt_a13_press = text("font_title", "Click to continue", 512, 700, cream, nil, 1)
NODES.nt_a13_press.fx = "noalpha"

local black = { 255, 0, 0, 0 }
local function logo_card(image)
    return group(0, 0, {
        { type = 1, image = "panel_dark", node_data = { x = 0, y = 0, hscale = 4, vscale = 6, color = black } },
        { type = 1, image = image, node_data = at(512, 384) },
    })
end
NODES.a13_logo_1 = logo_card("logo_1")
NODES.a13_logo_2 = logo_card("logo_2")

-- ---- the town behind the menu and the map ----

NODES.m_city_preview = img("m_city_preview", 0, 0)

-- ---- main menu ----

NODES.a2_main = group(0, 0, { img("menu_panel", 190, 436, 1.02) })
-- The player's panel: the name and the change-player button inside its lines,
-- the panel no taller than the button.
NODES.a2_player = group(0, 0, { { type = 1, image = "front_win_light_small_2",
                                  node_data = { x = 872, y = 210, hscale = 0.8, vscale = 0.5, color = white } } })
NODES.a2_exit = group(0, 0)
NODES.a2_view = group(0, 0)
NODES.a2_logo = img("title", 512, 96, 1, white, "a2_show_logo")
NODES.a2_nt_player = text("font_small", "", 841, 210, ink, 160)
NODES.a2_play_hilight = img("glow_ring", 190, 290, 1.6, white, "a2_hilight_pulse")
NODES.a2_play_hilight_main = group(0, 0)
-- Two sparks at each end of the four lower plaques.
for i = 0, 3 do
    local y = 370 + i * 70
    NODES["a2_main_cascade_spark_0_" .. i] = img("spark", 80, y - 20, 1, white)
    NODES["a2_main_cascade_spark_1_" .. i] = img("spark", 300, y + 18, 1, white)
end
NODES.a2_castle_tip_screen = group(0, 0, { img("shadow", 512, 384, 4) })
-- A title and two lines fill the marble: no band of it stays empty.
NODES.a2_castle_tip_block = group(512, 384, {
    { type = 1, image = "front_win_light_small_2", node_data = { x = 0, y = 0, hscale = 1.2, vscale = 1, color = white } },
    text("font_title", "Hero mode is open!", 0, -46, gold),
})
NODES.nt_a2_castle_tip_text = text("font_small", "Build your castle: choose Hero mode here in the main menu.", 0, 17, ink, 300)

-- ---- trophy popup over a level ----

NODES.a25_info_main = group(0, 0)
local trophy_names = { "Monolith breaker", "Gem finder", "Tile layer", "Phoenix friend", "Coin keeper",
                       "Chip collector", "Hero's call", "Chest hunter", "Without Zeus", "Quick mind",
                       "Treasure seeker", "Builder" }
for k = 1, 12 do
    NODES["a25_info_back_" .. k] = group(512, 120, {
        img("win_light_small_2", 0, 0),
        img("trophy_" .. k, -92, 0),
        text("font_title", "New trophy!", 50, -28, gold),
        text("font_small", trophy_names[k], 50, 16, ink, 200),
    })
end

-- ---- map screen ----

NODES.a3_menu_main = group(0, 0)
NODES.a3_view_main = group(0, 0)
NODES.a3_play_main = group(0, 0)
NODES.a3_back_main = group(0, 0)
NODES.a3_buy_main = group(0, 0)
NODES.a3_gold_main = group(0, 0, { img("gold_counter", 130, 716) })
NODES.nt_a3_gold_num = text("font_title", "0", 150, 716, gold, nil, 1)
-- The pulse scales a plain holder, whose picture keeps its own size.
NODES.a3_reminder_play = group(930, 668, { group(0, 0, { img("glow_ring", 0, 0, 1.4) }, "a3_reminder_pulse") })
NODES.a3_reminder_slot = group(0, 0, { group(0, 0, { img("glow_ring", 0, 0, 0.8) }, "a3_reminder_pulse") })

-- ---- level-start window ----

-- The scroll holds the title, the level's line, up to four tasks and the
-- call to begin, and no more.
local function start_window(mode_title)
    return group(512, 384, {
        img("scroll", 0, 0, 0.8),
        text("font_title", mode_title, 0, -132, gold),
    })
end
NODES.a35_win_normal = start_window("Level")
NODES.a35_win_bonus = start_window("Bonus level")
NODES.a35_win_crash = start_window("Rescue level")
NODES.a35_win_puzzle = start_window("Puzzle level")
for _, mode in ipairs({ "normal", "bonus", "crash", "puzzle" }) do
    NODES["a35_logo_" .. mode] = img("mode_" .. mode, -160, -126, 0.6)
end
for k = 1, 4 do
    local y = -52 + (k - 1) * 44
    NODES["nt_a35_task_text_" .. k] = text("font_small", "", -112, y, ink, 300, 0)
    NODES["a35_task_icon_main_" .. k] = group(-145, y)
end
NODES.nt_a35_level = text("font_small", "", 0, -96, ink)
NODES.nt_a35_continue = text("font_title", "Click to begin", 0, 132, { 255, 190, 120, 40 })

-- ---- level-failed window ----

-- The words fill the space between the ribbon and the buttons: a line and
-- the skips left under it, or two lines.
local function failed(title, body, y)
    return group(0, 0, {
        text("font_title", title, 0, -68, gold),
        text("font_small", body, 0, y, ink, 440),
    })
end
NODES.a36_win_normal = failed("Out of time!", "The tasks are not done. Try the level again, or skip it.", -17)
NODES.a36_win_med = failed("Out of time!", "The tasks are not done.\nTry the level again!", 1)
-- A puzzle runs out of moves, not of time.
NODES.a36_win_puzzle = failed("Out of moves!", "No moves are left.\nTry the puzzle again!", 1)
NODES.nt_a36_normal_skip = text("font_small", "", 0, 19, ink, 440)

-- The map's hover hint on the play button.
NODES.a3_hint_play = text("font_small", "Play the next level", 0, 0, ink)

NODES.a3_hint_window = group(0, 0, { img("win_light_small_2", 0, 0, 0.6) })
