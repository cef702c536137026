-- Nodes of the demo GUI (descriptors/gui.lua): the dialog's panel and
-- labels, and the looks of its buttons, field, list, slider and check box.
-- The pictures are the shared panels, tinted and scaled.

local white = { 255, 255, 255, 255 }

local function at(x, y, hscale, vscale, color)
    return { x = x, y = y, hscale = hscale or 1, vscale = vscale or hscale or 1, color = color or white }
end

-- panel_light is 128 x 64 with its hot spot in the middle; panel_dark is
-- 256 x 128 with its hot spot at the top left.
local function light(w, h, color)
    return { type = 1, image = "panel_light", node_data = at(0, 0, w / 128, h / 64, color) }
end

-- A centred text; the element that owns it sets what it says.
local function text(font, color)
    return { type = 4, font = font, h_al = 1, v_al = 1, node_data = at(0, 0, 1, 1, color) }
end

-- The dialog: 460 x 400 around its origin.
NODES.gui_demo_panel = {
    type = 1, image = "panel_dark",
    node_data = { x = -230, y = -200, z = -1, hscale = 460 / 256, vscale = 400 / 128, color = white },
}

NODES.gui_demo_title_text = text("font_large", { 255, 240, 200, 90 })

local label_color = { 255, 225, 225, 235 }
NODES.gui_demo_labels = {
    node_data = at(0, 0),
    children = {
        { type = 4, font = "font_small", v_al = 1, text = "Name", node_data = at(-205, -105, 1, 1, label_color) },
        { type = 4, font = "font_small", v_al = 1, text = "Level", node_data = at(-205, -50, 1, 1, label_color) },
        { type = 4, font = "font_small", v_al = 1, text = "Volume", node_data = at(-205, 5, 1, 1, label_color) },
    },
}

-- Buttons: a warm face, a golden one under the mouse, a darker one held.
-- The texts of all three take the button's own text.
local face_normal = { 255, 235, 225, 200 }
local face_cover = { 255, 255, 215, 120 }
local face_pressed = { 255, 185, 170, 135 }

NODES.gui_button_face = light(160, 40, face_normal)
NODES.gui_button_face_cover = light(160, 40, face_cover)
NODES.gui_button_face_pressed = light(154, 38, face_pressed)

NODES.gui_arrow_face = light(40, 32, face_normal)
NODES.gui_arrow_face_cover = light(40, 32, face_cover)
NODES.gui_arrow_face_pressed = light(38, 30, face_pressed)

NODES.gui_knob_face = light(24, 32, face_normal)
NODES.gui_knob_face_cover = light(24, 32, face_cover)
NODES.gui_knob_face_pressed = light(22, 30, face_pressed)

NODES.gui_box_face = light(32, 32, face_normal)
NODES.gui_box_face_cover = light(32, 32, face_cover)
NODES.gui_box_face_pressed = light(30, 30, face_pressed)

NODES.gui_button_text = text("font_small", { 255, 70, 45, 20 })
NODES.gui_button_text_cover = text("font_small", { 255, 130, 30, 10 })
NODES.gui_button_text_pressed = text("font_small", { 255, 45, 30, 10 })

-- Parts given to an element as { name, transform } take the element's
-- transform, colour included, in place of their own; so pictures that need
-- a scale hang from a plain node, and the texts' colours are in gui.lua.

-- The name field: a light strip, the text centred on it and a thin bar at
-- the text's end. The bar hangs from a plain node, which the field moves.
NODES.gui_edit_back = { node_data = at(0, 0), children = { light(256, 32, white) } }
NODES.gui_edit_text = text("font_small", white)
NODES.gui_edit_cursor = {
    node_data = at(0, 0),
    children = {
        { type = 1, image = "panel_dark", node_data = at(1, -9, 2 / 256, 18 / 128) },
    },
}

-- The level list: its caption on a strip between the arrows.
NODES.gui_list_back = { node_data = at(0, 0), children = { light(152, 32, { 255, 200, 200, 215 }) } }
NODES.gui_list_text = text("font_small", white)

-- The volume slider: a dark track 200 x 16 and a green fill that the
-- slider crops from the left (the fill's hot spot stays in its middle, so
-- the crop keeps its left edge at -100).
NODES.gui_slider_track = {
    type = 1, image = "panel_dark", node_data = at(-100, -8, 200 / 256, 16 / 128),
}
NODES.gui_slider_fill = light(200, 16, { 255, 120, 210, 120 })

-- The check box's label, left aligned beside the box.
NODES.gui_check_label = { type = 4, font = "font_small", v_al = 1, text = "Full screen", node_data = at(0, 0) }
