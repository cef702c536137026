-- Triggers of the three effects: one reveals hidden cells, one destroys its
-- targets, one puts locks and monoliths on them; and a portal pair with two
-- exits.
-- Tiles: 0 no cell, 1 a cell, 2 to 4 a cell under 1 to 3 tile layers.
tiles = {
    yy_0 = { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 },
    yy_1 = { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 },
    yy_2 = { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 },
    yy_3 = { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 },
    yy_4 = { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 },
    yy_5 = { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 },
    yy_6 = { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 },
    yy_7 = { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 },
    yy_8 = { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 },
    yy_9 = { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 },
    yy_10 = { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 },
}

predefined_element = {
    -- Effect 1: the three cells of the bottom-left corner are hidden until it fires.
    { element = 46, pos = { 2, 5 }, effect = 1, cvet = 0, kol_el = 3, cell = { { 0, 9 }, { 0, 10 }, { 1, 10 } } },
    -- Effect 2: destroys four cells around the board's middle.
    { element = 46, pos = { 7, 2 }, effect = 2, cvet = 1, kol_el = 4,
      cell = { { 6, 4 }, { 7, 4 }, { 8, 4 }, { 9, 4 } } },
    -- Effect 3: locks of levels 1 to 3 (codes 91 to 93 with what the monolith
    -- holds), a megamonolith (94) and the clearing of a cell (95).
    { element = 46, pos = { 12, 5 }, effect = 3, cvet = 3, kol_el = 5,
      cell = { { 11, 7, 91, 0 }, { 12, 7, 92, 5 }, { 13, 7, 93, 82 }, { 14, 7, 94 }, { 15, 7, 95 } } },
    -- A portal pair with two exits.
    { element = 96, tip = 2, pos = { 5, 0 } },
    { element = 97, tip = 2, pos = { 10, 6 } },
    { element = 97, tip = 2, pos = { 13, 2 } },
}
