-- The small questions and notices: the confirmation dialog in its modes,
-- the abort question, the player-name window, the delete question and the
-- timed-or-relaxed choice. Each stands on the marble question card
-- ("win_light_small_2") with a gold title, a message in ink and bronze
-- plaque buttons (normal, cover and pressed looks of the front end).

local white = { 255, 255, 255, 255 }
local gold = { 255, 196, 128, 30 }
local ink = { 255, 74, 46, 18 }
local warn = { 255, 178, 40, 24 }

local function at(x, y, s, color)
    return { x = x, y = y, hscale = s or 1, vscale = s or 1, color = color or white }
end
local function img(image, x, y, s, fx)
    return { type = 1, image = "front_" .. image, fx = fx, node_data = at(x, y, s) }
end
local function text(font, words, x, y, color, max_width)
    return { type = 4, font = font, text = words, h_al = 1, v_al = 1, max_width = max_width,
             node_data = at(x, y, 1, color) }
end
local function group(x, y, children, fx)
    return { fx = fx, node_data = at(x, y), children = children or {} }
end

for _, name in ipairs({ "question_card", "name_field", "caret", "emblem_timed", "emblem_relax" }) do
    TEXTURES["front_" .. name] = { file = "textures\\front\\" .. name .. ".png" }
    IMAGES["front_" .. name] = { tex = "front_" .. name, hot_spot = { 0.5, 0.5 }, hot_stop_relative = true,
                                 texture_bounded = true, blend_mode = 2 }
end

-- The question card, centred on the screen: 460 x 230. Inside its lines
-- (34 px in from each edge) the title band runs down to the gold line 76 px
-- from the top (y -39 here); the words fill the space between that line
-- and the buttons, so that no empty band is taller than a title's line.
NODES.win_light_small_2 = group(512, 384, { img("question_card", 0, 0) })

-- A title over the ribbon and a message below it.
local function message(title, body)
    return group(0, 0, {
        text("font_title", title, 0, -66, gold),
        text("font_small", body, 0, -2, ink, 370),
    })
end

-- A plaque button of the front end's look, narrower for a row of two.
local function button(name, label, x, y)
    GUI[name] = {
        type = 1, name = name, width = 150, height = 44, text = label,
        cover_sound = "front_tick", down_sound = "front_press",
        normal_visual = "front_look_plaque", cover_visual = "front_look_plaque_cover",
        pressed_visual = "front_look_plaque_pressed",
        normal_text = "front_button_text", cover_text = "front_button_text_cover",
        pressed_text = "front_button_text_pressed",
        fx_normal_cover = "gui_stay", fx_txt_normal_cover = "gui_hide",
        fx_cover_cover = "gui_cover_in", fx_txt_cover_cover = "gui_stay",
        fx_normal_uncover = "gui_stay", fx_txt_normal_uncover = "gui_show",
        fx_cover_uncover = "gui_cover_out", fx_txt_cover_uncover = "gui_stay",
        node_data = at(x, y),
    }
    GUI[name].node_data.hscale = 0.8
    return name
end
local function menu(name, ...)
    GUI[name] = { type = 6, node_data = at(0, 0), ... }
end
-- Enter takes a window's default button: OK, or in a question Yes, the
-- answer to what the player just asked for; No where yes would lose what
-- cannot be won back (a player, a game under way).
local function ok_menu(name, ok)
    menu(name, button(ok, "OK", 0, 56))
    GUI[name].default = ok
end
local function yes_no_menu(name, yes, no, default)
    menu(name, button(yes, "Yes", -95, 56), button(no, "No", 95, 56))
    GUI[name].default = default or yes
end

-- ---- the confirmation dialog, by mode ----

NODES.a11_win_restart = message("Colour quality", "The new colour quality is used from the next start of the game.")
ok_menu("a11_restart", "a11_restart_ok")

-- Mode 4 brings its own card: the frame is the window itself.
NODES.a11_win_continue_newgame = group(512, 384, {
    img("question_card", 0, 0),
    text("font_title", "A new game", 0, -66, gold),
    text("font_small", "Begin the story again from its first level?", 0, -2, ink, 370),
})
yes_no_menu("a11_continue_newgame", "a11_newgame_yes", "a11_newgame_no", "a11_newgame_no")

NODES.a11_win_player_active_delete = message("Playing now",
    "This player's game is the one loaded. Choose another player before deleting this one.")
ok_menu("a11_player_active_delete", "a11_player_active_delete_ok")

NODES.a11_win_change_dif = message("Play style changed", "The new play style counts from the next level.")
ok_menu("a11_change_dif", "a11_change_dif_ok")

NODES.a11_win_extra_level_done = message("Level won", "You have won this level already. Play it again?")
yes_no_menu("a11_extra_level_done", "a11_extra_yes", "a11_extra_no")

NODES.a11_win_p_menu = message("Leave the picture?", "The picture is not finished. Leave it for the main menu?")
yes_no_menu("a11_p_menu", "a11_p_menu_yes", "a11_p_menu_no")

NODES.a11_win_newlap = message("A new lap", "The story is won! Begin a new lap of it, keeping your heroes and trophies?")
yes_no_menu("a11_newlap", "a11_newlap_yes", "a11_newlap_no")

NODES.a11_win_gamerestart = message("Restart the level?", "This attempt is lost and the level starts again.")
yes_no_menu("a11_gamerestart", "a11_gamerestart_yes", "a11_gamerestart_no")

NODES.a11_win_extraforb = message("Hero mode is closed", "Finish the story first: then the smith builds your castle.")
ok_menu("a11_extraforb", "a11_extraforb_ok")

-- ---- the notice about the player's saved games ----
-- Its title and words by cause are in texts/a21_storage_notice.lua.

NODES.nt_a21_title = text("font_title", "", 0, -66, gold)
NODES.nt_a21_text = text("font_small", "", 0, -2, ink, 370)
ok_menu("a21_notice", "a21_ok")

-- ---- the abort question ----

NODES.a14_win = message("Leave the level?", "The level is not finished. This attempt adds nothing to your game.")
yes_no_menu("a14_abort", "a14_yes", "a14_no")

-- ---- the player-name window ----

NODES.a16_add_win = group(0, 0, {
    text("font_title", "Welcome!", 0, -66, gold),
    text("font_small", "What is your name?", 0, -28, ink),
    img("name_field", 0, 0),
})
NODES.a16_rename_win = group(0, 0, {
    text("font_title", "A new name", 0, -66, gold),
    text("font_small", "Type the player's new name:", 0, -28, ink),
    img("name_field", 0, 0),
})
NODES.nt_a16_add_wrong = text("font_small", "That name is taken: choose another one.", 0, 27, warn)

-- The field: the name centred on the parchment strip of the window, a
-- blinking caret at its end (the blink runs on the caret's picture; the
-- field moves the plain node above it).
NODES.a16_field_back = group(0, 0)
NODES.a16_field_text = { type = 4, font = "font_small", h_al = 1, v_al = 1, node_data = at(0, 0) }
NODES.a16_field_caret = group(0, 0, { img("caret", 3, 0, 1, "a16_caret_blink") })
local function name_field(y)
    return { type = 5, name = "a16_name", node_data = at(0, y), width = 300, height = 44,
             max_width = 250,
             background = { "a16_field_back", at(0, 0) },
             cursor = "a16_field_caret",
             text = { "a16_field_text", at(0, 0, 1, ink) } }
end
GUI.a16_name = name_field(0)
menu("a16_player_add", "a16_name", button("a16_add_ok", "OK", 0, 56))
menu("a16_player_rename", "a16_name", button("a16_rename_ok", "OK", -95, 56),
     button("a16_rename_cancel", "Cancel", 95, 56))

-- ---- the delete question ----

-- The words under the title name the player (texts/a17_delete_player.lua).
NODES.a17_win = group(0, 0, { text("font_title", "Delete the player?", 0, -66, gold) })
NODES.nt_a17_question = text("font_small", "", 0, -2, ink, 370)
yes_no_menu("a17_player_delete", "a17_yes", "a17_no", "a17_no")

-- ---- timed or relaxed ----

NODES.a20_win = group(0, 0, {
    text("font_title", "How do you play?", 0, -66, gold),
    img("emblem_timed", -105, -10, 0.8),
    img("emblem_relax", 105, -10, 0.8),
    text("font_small", "Against the clock", -105, 27, ink),
    text("font_small", "No clock, no hurry", 105, 27, ink),
})
menu("a20_dif", button("a20_timed", "Timed", -105, 56), button("a20_relax", "Relaxed", 105, 56))
GUI.a20_dif.default = "a20_timed"

-- ---- effects and sounds ----

local function fx(t)
    t.restarts = t.restarts or 0
    t.pos = t.pos or { 0, 0, 0, 0 }
    return t
end
local function track(...) return { type = 1; param = 0; data = { ... } } end

FX.win_modal_app_norm = fx({ stopflags = 1, lifetime = 260,
    color_a = track(0, 0, 0, 180, 255, 255), hscale = track(0, 0.8, 0.8, 180, 1.04, 1.04, 260, 1, 1) })
FX.win_modal_dis_norm = fx({ stopflags = 1, lifetime = 220,
    color_a = track(0, 255, 255, 220, 0, 0), hscale = track(0, 1, 1, 220, 0.85, 0.85) })
-- An effect's colour replaces the node's: the warning keeps its red ink.
FX.a16_wrong_app = fx({ stopflags = 1, lifetime = 400,
    color_a = track(0, 0, 0, 150, 255, 255), color_r = track(0, warn[2], warn[2]),
    color_g = track(0, warn[3], warn[3]), color_b = track(0, warn[4], warn[4]),
    hscale = track(0, 1.2, 1.2, 150, 0.95, 0.95, 400, 1, 1) })
FX.a16_caret_blink = fx({ stopflags = 0, lifetime = 0,
    color_a = track(0, 255, 255, 450, 255, 255, 500, 0, 0, 950, 0, 0, 1000, 255, 255) })
FX.a16_caret_blink.color_a.period = 1.0

SOUNDS.win_small_app = { "sounds\\window_in.wav", 0, false, 60 }
SOUNDS.win_small_dis = { "sounds\\window_out.wav", 0, false, 50 }
