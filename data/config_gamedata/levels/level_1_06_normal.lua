-- Triggers of the three effects: one reveals hidden cells, one destroys its
-- targets, one puts locks and monoliths on them; and a portal pair with two
-- exits.
-- Tiles: 0 no cell, 1 a cell, 2 to 4 a cell under 1 to 3 tile layers.
tiles = {
    yy_0 = { 0, 0, 0, 0, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 1, 0 },
    yy_1 = { 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0 },
    yy_2 = { 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0 },
    yy_3 = { 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0 },
    yy_4 = { 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0 },
    yy_5 = { 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0 },
    yy_6 = { 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0 },
    yy_7 = { 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0 },
    yy_8 = { 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0 },
    yy_9 = { 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0 },
    yy_10 = { 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0 },
}

predefined_element = {
    -- Effect 1: the three cells of the bottom-left corner are hidden until it fires.
    { element = 46, pos = { 6, 5 }, effect = 1, cvet = 0, kol_el = 3, cell = { { 5, 10 }, { 6, 10 }, { 6, 9 } } },
    -- Effect 2: destroys four cells across the board's upper half.
    { element = 46, pos = { 9, 2 }, effect = 2, cvet = 1, kol_el = 4,
      cell = { { 8, 4 }, { 9, 4 }, { 10, 4 }, { 11, 4 } } },
    -- Effect 3: locks of levels 1 to 3 (codes 91 to 93 with what the monolith
    -- holds), a megamonolith (94) and the clearing of a cell (95).
    { element = 46, pos = { 12, 3 }, effect = 3, cvet = 3, kol_el = 5,
      cell = { { 10, 8, 91, 0 }, { 11, 8, 92, 5 }, { 12, 8, 93, 82 }, { 13, 8, 94 }, { 14, 8, 95 } } },
    -- A portal pair with two exits; the entrance ends its column.
    { element = 96, tip = 2, pos = { 7, 10 } },
    { element = 97, tip = 2, pos = { 9, 6 } },
    { element = 97, tip = 2, pos = { 13, 2 } },
}
