-- Cursors: node (the NODES entry drawn as the custom cursor), system_icon
-- (appstarting, arrow, cross, hand, help, ibeam, no, sizeall, sizenesw,
-- sizens, sizenwse, sizewe, uparrow, wait; anything else is the arrow) and
-- force_custom (draw the node even while system cursors are chosen).
CURSOR = {
    -- The game's cursor over menus and the board.
    cursor_menu = { node = "cursor_arrow", system_icon = "arrow" },
    -- Over a GUI button.
    cursor_hand = { node = "cursor_hand", system_icon = "hand" },
}
