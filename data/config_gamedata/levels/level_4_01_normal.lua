-- Triggers reached by short chains at the bottom: red destroys a row of
-- stones, green brings out the hidden top-right corner (the border fades
-- around it), blue turns its targets into a gem, bombs and a chest. A hole
-- in the middle and tiles along the top show the border and the tile tips.
-- Every cell lies where the interface's panels leave the board free.
-- Tiles: 0 no cell, 1 a cell, 2 to 4 a cell under 1 to 3 tile layers.
tiles = {
    yy_0 = { 0, 0, 0, 0, 0, 2, 0, 2, 0, 2, 0, 2, 0, 1, 1, 0 },
    yy_1 = { 0, 0, 0, 0, 0, 1, 2, 1, 2, 1, 2, 1, 2, 1, 1, 0 },
    yy_2 = { 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 0 },
    yy_3 = { 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 0 },
    yy_4 = { 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0 },
    yy_5 = { 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0 },
    yy_6 = { 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0 },
    yy_7 = { 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0 },
    yy_8 = { 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0 },
    yy_9 = { 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0 },
    yy_10 = { 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0 },
}

predefined_element = {
    -- Red: the trigger above two red chips; it destroys the stones of row 6.
    { element = 46, pos = { 10, 8 }, effect = 2, cvet = 0, kol_el = 4, cell = { { 6, 6 }, { 7, 6 }, { 8, 6 }, { 9, 6 } } },
    { element = 0, pos = { 10, 9 } }, { element = 0, pos = { 10, 10 } },
    { element = 19, pos = { 6, 6 } }, { element = 19, pos = { 7, 6 } }, { element = 19, pos = { 8, 6 } },
    { element = 19, pos = { 9, 6 } },
    -- Green: the three cells of the top-right corner are hidden until it fires.
    { element = 46, pos = { 12, 8 }, effect = 1, cvet = 1, kol_el = 3, cell = { { 13, 0 }, { 14, 0 }, { 14, 1 } } },
    { element = 1, pos = { 12, 9 } }, { element = 1, pos = { 12, 10 } },
    -- Blue: a gem, two bombs and a chest where it points.
    { element = 46, pos = { 7, 8 }, effect = 3, cvet = 2, kol_el = 4,
      cell = { { 6, 3, 3 }, { 7, 3, 82 }, { 8, 3, 82 }, { 9, 3, 83 } } },
    { element = 2, pos = { 7, 9 } }, { element = 2, pos = { 7, 10 } },
}
