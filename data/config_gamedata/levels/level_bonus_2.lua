-- A bonus level: chests pay out the level's prize list.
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
    { element = 40, pos = { 6, 3 }, score = { 30, 100, 200 }, gold = { 40, 5, 15 }, spec = { 0, 0, 0 }, time = { 10, 3000, 5000 }, coin = { 20, 1, 3 } },
    { element = 40, pos = { 13, 3 }, score = { 30, 100, 200 }, gold = { 40, 5, 15 }, spec = { 0, 0, 0 }, time = { 10, 3000, 5000 }, coin = { 20, 1, 3 } },
    { element = 35, pos = { 8, 5 } }, { element = 35, pos = { 9, 5 } },
    -- A known group of the level's first chip, to point at and take with the collapse switch on.
    { element = 10, pos = { 7, 6 } }, { element = 10, pos = { 7, 7 } },
    { element = 10, pos = { 7, 8 } }, { element = 10, pos = { 7, 9 } },
}
