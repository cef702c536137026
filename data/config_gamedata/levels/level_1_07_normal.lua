-- A small board that starts without a move: its chips of three colours are
-- laid so that no two of one colour touch, and the board deals them anew.
-- Tiles: 0 no cell, 1 a cell.
tiles = {
    yy_0 = { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
    yy_1 = { 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0 },
    yy_2 = { 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0 },
    yy_3 = { 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0 },
    yy_4 = { 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0 },
    yy_5 = { 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0 },
    yy_6 = { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
    yy_7 = { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
    yy_8 = { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
    yy_9 = { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
    yy_10 = { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
}

-- Colour (column - row') mod 3, with row' the row counted along the
-- board's slant (odd columns sit half a cell lower): neighbours always
-- differ.
predefined_element = {
    { element = 0, pos = { 5, 1 } }, { element = 2, pos = { 5, 2 } }, { element = 1, pos = { 5, 3 } },
    { element = 0, pos = { 5, 4 } }, { element = 2, pos = { 5, 5 } }, { element = 2, pos = { 6, 1 } },
    { element = 1, pos = { 6, 2 } }, { element = 0, pos = { 6, 3 } }, { element = 2, pos = { 6, 4 } },
    { element = 1, pos = { 6, 5 } }, { element = 0, pos = { 7, 1 } }, { element = 2, pos = { 7, 2 } },
    { element = 1, pos = { 7, 3 } }, { element = 0, pos = { 7, 4 } }, { element = 2, pos = { 7, 5 } },
    { element = 2, pos = { 8, 1 } }, { element = 1, pos = { 8, 2 } }, { element = 0, pos = { 8, 3 } },
    { element = 2, pos = { 8, 4 } }, { element = 1, pos = { 8, 5 } }, { element = 0, pos = { 9, 1 } },
    { element = 2, pos = { 9, 2 } }, { element = 1, pos = { 9, 3 } }, { element = 0, pos = { 9, 4 } },
    { element = 2, pos = { 9, 5 } }, { element = 2, pos = { 10, 1 } }, { element = 1, pos = { 10, 2 } },
    { element = 0, pos = { 10, 3 } }, { element = 2, pos = { 10, 4 } }, { element = 0, pos = { 11, 1 } },
    { element = 2, pos = { 11, 2 } }, { element = 1, pos = { 11, 3 } }, { element = 0, pos = { 11, 4 } },
    { element = 2, pos = { 12, 1 } }, { element = 1, pos = { 12, 2 } }, { element = 0, pos = { 12, 3 } },
    { element = 2, pos = { 12, 4 } }, { element = 0, pos = { 13, 1 } }, { element = 2, pos = { 13, 2 } },
    { element = 1, pos = { 13, 3 } }, { element = 0, pos = { 13, 4 } }, { element = 2, pos = { 14, 1 } },
    { element = 1, pos = { 14, 2 } }, { element = 0, pos = { 14, 3 } }, { element = 2, pos = { 14, 4 } },
}
