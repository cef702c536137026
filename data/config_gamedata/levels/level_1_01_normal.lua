-- The first level: chips of four colours on a board that keeps clear of
-- the interface's panels, gold tiles in the middle, and three lines of red
-- chips ready to be drawn, enough for its task.
-- Tiles: 0 no cell, 1 a cell, 2 to 4 a cell under 1 to 3 tile layers.
tiles = {
    yy_0 = { 0, 0, 0, 0, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 1, 0 },
    yy_1 = { 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0 },
    yy_2 = { 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0 },
    yy_3 = { 0, 0, 0, 0, 0, 1, 1, 2, 2, 2, 2, 2, 2, 1, 1, 0 },
    yy_4 = { 0, 0, 0, 0, 0, 1, 2, 2, 2, 2, 2, 2, 2, 2, 1, 0 },
    yy_5 = { 0, 0, 0, 0, 0, 1, 2, 2, 3, 3, 0, 0, 0, 0, 0, 0 },
    yy_6 = { 0, 0, 0, 0, 0, 1, 2, 2, 2, 2, 0, 0, 0, 0, 0, 0 },
    yy_7 = { 0, 0, 0, 0, 0, 0, 1, 2, 2, 2, 0, 0, 0, 0, 0, 0 },
    yy_8 = { 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0 },
    yy_9 = { 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0 },
    yy_10 = { 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0 },
}

predefined_element = {
    { element = 0, pos = { 7, 3 } },
    { element = 0, pos = { 7, 4 } },
    { element = 0, pos = { 7, 5 } },
    { element = 0, pos = { 7, 6 } },
    { element = 0, pos = { 5, 3 } },
    { element = 0, pos = { 5, 4 } },
    { element = 0, pos = { 5, 5 } },
    { element = 0, pos = { 5, 6 } },
    { element = 0, pos = { 9, 3 } },
    { element = 0, pos = { 9, 4 } },
    { element = 0, pos = { 9, 5 } },
    { element = 0, pos = { 9, 6 } },
}
