-- A bay-shaped board: wide at the top, narrowing to a point.
-- Tiles: 0 no cell, 1 a cell, 2 a cell under one tile layer.
tiles = {
    yy_0 = { 0, 0, 0, 0, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 1, 0 },
    yy_1 = { 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0 },
    yy_2 = { 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0 },
    yy_3 = { 0, 0, 0, 0, 0, 1, 1, 2, 1, 2, 1, 2, 1, 2, 1, 0 },
    yy_4 = { 0, 0, 0, 0, 0, 1, 2, 1, 2, 1, 2, 1, 2, 1, 1, 0 },
    yy_5 = { 0, 0, 0, 0, 0, 1, 1, 2, 1, 2, 0, 0, 0, 0, 0, 0 },
    yy_6 = { 0, 0, 0, 0, 0, 1, 2, 1, 2, 1, 0, 0, 0, 0, 0, 0 },
    yy_7 = { 0, 0, 0, 0, 0, 0, 1, 2, 1, 2, 0, 0, 0, 0, 0, 0 },
    yy_8 = { 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_9 = { 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0 },
    yy_10 = { 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0 },
}

-- A trigger on the bay's narrow end that turns two cells into bombs once a
-- chain of green chips passes it, and a bomb ready beside it.
predefined_element = {
    { element = 46, pos = { 9, 8 }, effect = 3, cvet = 2, kol_el = 2, cell = { { 10, 9, 31 }, { 11, 9, 31 } } },
    { element = 31, pos = { 8, 4 } },
}
