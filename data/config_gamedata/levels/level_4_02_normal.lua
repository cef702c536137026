-- Items that leave at the bottom, each above a short chain of its own
-- colour: a gem, a chest, a stone and a key whose door waits up top; a
-- second door of another number stays shut. Tiles across row 1. Every cell
-- lies where the interface's panels leave the board free.
-- Tiles: 0 no cell, 1 a cell, 2 to 4 a cell under 1 to 3 tile layers.
tiles = {
    yy_0 = { 0, 0, 0, 0, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 1, 0 },
    yy_1 = { 0, 0, 0, 0, 0, 3, 3, 3, 3, 3, 3, 1, 1, 1, 1, 0 },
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
    -- A gem over blue chips: (7, 9), (7, 10) and (6, 10).
    { element = 18, nom = 2, pos = { 7, 8 } },
    { element = 1, pos = { 7, 9 } }, { element = 1, pos = { 7, 10 } }, { element = 1, pos = { 6, 10 } },
    -- A chest over green chips: (8, 9), (8, 10) and (9, 10).
    { element = 40, pos = { 8, 8 }, score = { 30, 100, 200 }, gold = { 40, 5, 15 }, spec = { 0, 0, 0 },
      time = { 0, 0, 0 }, coin = { 30, 1, 3 } },
    { element = 2, pos = { 8, 9 } }, { element = 2, pos = { 8, 10 } }, { element = 2, pos = { 9, 10 } },
    -- A key over yellow chips: (12, 9), (12, 10) and (13, 10); its door is at (9, 3).
    { element = 43, tip_dver = 1, pos = { 12, 8 } },
    { element = 3, pos = { 12, 9 } }, { element = 3, pos = { 12, 10 } }, { element = 3, pos = { 13, 10 } },
    { element = 44, tip_dver = 1, pos = { 9, 3 } },
    { element = 44, tip_dver = 2, pos = { 13, 3 } },
    -- A stone over purple chips: (14, 9), (14, 10) and (13, 9).
    { element = 19, pos = { 14, 8 } },
    { element = 4, pos = { 14, 9 } }, { element = 4, pos = { 14, 10 } }, { element = 4, pos = { 13, 9 } },
}
