-- GUI elements, made by name with their type: 1 button, 2 list, 3 slider,
-- 4 check box, 5 edit field, 6 menu, 7 text. Every element has the node
-- keys (node_data is required) and width, height (the hit rectangle,
-- centred on the node), cover_sound, uncover_sound, down_sound, up_sound,
-- cover_cursor and name (by which a menu finds it). Parts given as
-- { name, transform } take the transform (read like node_data) in place of
-- their own.
--
-- The demo: a dialog-like menu with a title, a name field, a level list, a
-- volume slider, a full-screen box and two buttons. A screen makes it with
-- the GUI factory, adds it to its nodes, calls HandleMouse on it once a
-- frame and fetches its parts by name: "name", "level", "volume",
-- "fullscreen", "ok", "cancel". The game shows the hand cursor over any
-- covered button by itself, so buttons name no cover_cursor.

GUI = {}

local white = { 255, 255, 255, 255 }
local ink = { 255, 40, 40, 60 }
local label_color = { 255, 225, 225, 235 }

local function at(x, y, color)
    return { x = x, y = y, hscale = 1, vscale = 1, color = color or white }
end

-- A button with the looks of `face` (gui_<face>_face, _cover, _pressed),
-- the shared texts and effects, and the usual sounds; `fields` adds to it.
local function button(face, width, height, fields)
    local b = {
        type = 1, width = width, height = height,
        cover_sound = "click", down_sound = "chime",
        normal_visual = "gui_" .. face .. "_face",
        cover_visual = "gui_" .. face .. "_face_cover",
        pressed_visual = "gui_" .. face .. "_face_pressed",
        normal_text = "gui_button_text",
        cover_text = "gui_button_text_cover",
        pressed_text = "gui_button_text_pressed",
        -- Entering: the cover picture and text come up over the normal ones.
        fx_normal_cover = "gui_stay",
        fx_txt_normal_cover = "gui_hide",
        fx_cover_cover = "gui_cover_in",
        fx_txt_cover_cover = "gui_show",
        -- Leaving: the other way round.
        fx_normal_uncover = "gui_stay",
        fx_txt_normal_uncover = "gui_show",
        fx_cover_uncover = "gui_cover_out",
        fx_txt_cover_uncover = "gui_hide",
        node_data = at(0, 0),
    }
    for k, v in pairs(fields) do b[k] = v end
    return b
end

GUI.gui_demo_menu = {
    type = 6,
    node_data = at(512, 384),
    children = { "gui_demo_panel", "gui_demo_labels" },
    "gui_demo_title", "gui_demo_name", "gui_demo_level", "gui_demo_volume", "gui_demo_fullscreen",
    "gui_demo_ok", "gui_demo_cancel",
}

GUI.gui_demo_title = {
    type = 7, name = "title", node_data = at(0, -165),
    text_node = "gui_demo_title_text", text = "Options",
}

-- Takes what is typed while the dialog is up, up to 240 pixels of text.
GUI.gui_demo_name = {
    type = 5, name = "name", node_data = at(40, -105), width = 256, height = 32,
    max_width = 240,
    background = { "gui_edit_back", at(0, 0) },
    cursor = "gui_edit_cursor",
    text = { "gui_edit_text", at(0, 0, ink) },
}

GUI.gui_demo_level = {
    type = 2, name = "level", node_data = at(40, -50),
    background = { "gui_list_back", at(0, 0) },
    button_left = { "gui_demo_arrow_left", at(-100, 0) },
    button_right = { "gui_demo_arrow_right", at(100, 0) },
    text = { "gui_list_text", at(0, 0, ink) },
    caption = { "Easy", "Normal", "Hard" },
}

GUI.gui_demo_arrow_left = button("arrow", 40, 32, { text = "<" })
GUI.gui_demo_arrow_right = button("arrow", 40, 32, { text = ">" })

-- 0 to 100 along 200 pixels; the knob is dragged, the fill follows.
GUI.gui_demo_volume = {
    type = 3, name = "volume", node_data = at(40, 5), width = 200, height = 32,
    button = "gui_demo_knob", background = "gui_slider_track", foreground = "gui_slider_fill",
    min_value = 0, max_value = 100,
}

GUI.gui_demo_knob = button("knob", 24, 32, { text = "" })

GUI.gui_demo_fullscreen = {
    type = 4, name = "fullscreen", node_data = at(-189, 60),
    button_checked = { "gui_demo_box_checked", at(0, 0) },
    button_unchecked = { "gui_demo_box_unchecked", at(0, 0) },
    text = { "gui_check_label", at(26, 0, label_color) },
}

GUI.gui_demo_box_checked = button("box", 32, 32, { text = "X" })
GUI.gui_demo_box_unchecked = button("box", 32, 32, { text = "" })

GUI.gui_demo_ok = button("button", 160, 40, { name = "ok", text = "OK", node_data = at(-95, 140) })
GUI.gui_demo_cancel = button("button", 160, 40, { name = "cancel", text = "Cancel", node_data = at(95, 140) })
