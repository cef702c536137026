-- Nodes of the application shell (in the format of nodes.lua): the
-- transition overlays, the wide-screen borders, the frame-rate text and the
-- pieces of hover hints. An overlay is a plain node carrying the effect,
-- whose alpha its full-screen picture takes.

local white = { 255, 255, 255, 255 }
local black = { 255, 0, 0, 0 }
local dusk = { 255, 60, 60, 90 }
local blue = { 255, 200, 215, 255 }

-- A panel stretched over the 1024 x 768 screen, in a tint: the dark one
-- (256 x 128, hot spot at its corner) for fades, the light one (128 x 64,
-- hot spot at its centre) for the cloud curtains.
local function fade_cover(color)
    return {
        type = 1, image = "panel_dark",
        node_data = { x = 0, y = 0, hscale = 4, vscale = 6, color = color },
    }
end
local function cloud_cover(color)
    return {
        type = 1, image = "panel_light",
        node_data = { x = 512, y = 384, hscale = 8, vscale = 12, color = color },
    }
end

local function overlay(fx, cover)
    return {
        fx = fx,
        node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = white },
        children = { cover },
    }
end

NODES.trans_fadeout = overlay("trans_uncover_slow", fade_cover(black))
NODES.trans_fadein = overlay("trans_cover", fade_cover(black))
NODES.trans_cloud_start_3 = overlay("trans_cover", cloud_cover(white))
NODES.trans_cloud_end_3 = overlay("trans_uncover", cloud_cover(white))
NODES.trans_cloud_start_3_loading = overlay("trans_cover", cloud_cover(blue))
NODES.trans_cloud_end_3_loading = overlay("trans_uncover", cloud_cover(blue))
NODES.trans_menumap_start = overlay("trans_cover", fade_cover(dusk))
NODES.trans_menumap_end = overlay("trans_uncover", fade_cover(dusk))

-- The borders lie outside the 1024 x 768 picture, where a wider display
-- shows them; the drawn side borders are copies of these.
NODES.wide_border_stone2_l = {
    type = 1, image = "panel_dark",
    node_data = { x = -256, y = 0, hscale = 1, vscale = 6, color = white },
}
NODES.wide_border_stone2_r = {
    type = 1, image = "panel_dark",
    node_data = { x = 1024, y = 0, hscale = 1, vscale = 6, color = white },
}
NODES.wide_upborder_black_u = {
    type = 1, image = "panel_dark",
    node_data = { x = 0, y = -128, hscale = 4, vscale = 1, color = black },
}
NODES.wide_upborder_black_d = {
    type = 1, image = "panel_dark",
    node_data = { x = 0, y = 768, hscale = 4, vscale = 1, color = black },
}

NODES.nt_global_fps = {
    type = 4, font = "font_small", h_al = 0, v_al = 0, text = "0",
    node_data = { x = 8, y = 6, hscale = 1, vscale = 1, color = { 255, 255, 255, 120 } },
}

-- The empty node a hover hint hangs its parts on.
NODES.noimage = {
    node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = white },
}

-- The demo hint window and hover label (shared/covernode.lua, covertext.lua).
NODES.hint_window = {
    type = 1, image = "panel_light",
    node_data = { x = 0, y = 0, hscale = 1.2, vscale = 1, color = white },
}
NODES.hint_demo_text = {
    type = 4, font = "font_small", h_al = 1, v_al = 1, text = "A hint",
    node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 40, 30, 20 } },
}
-- A hover label reads away from the nearer edge of the screen: right of
-- the mouse (past the pointer's arrow) in the left half, left of it in the
-- right half.
NODES.hover_label_left = {
    type = 4, font = "font_label", h_al = 0, v_al = 1,
    node_data = { x = 26, y = 6, hscale = 1, vscale = 1, color = white },
}
NODES.hover_label_right = {
    type = 4, font = "font_label", h_al = 2, v_al = 1,
    node_data = { x = -14, y = 0, hscale = 1, vscale = 1, color = white },
}
