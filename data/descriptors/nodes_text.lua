-- Nodes of the cursors (drawn when the game's own cursor is on).

local white = { 255, 255, 255, 255 }

NODES.cursor_arrow = {
    type = 1, image = "cursor_arrow", layer = 10000,
    node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = white },
}

NODES.cursor_hand = {
    type = 1, image = "cursor_hand", layer = 10000,
    node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = white },
}
