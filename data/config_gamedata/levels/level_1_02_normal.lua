-- Every element, item and blocker a level can place, on a full board.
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
    -- Chips: colours by skin, black chips by skin + 200.
    { element = 0, pos = { 0, 0 } }, { element = 1, pos = { 1, 0 } }, { element = 2, pos = { 2, 0 } },
    { element = 3, pos = { 3, 0 } }, { element = 4, pos = { 4, 0 } }, { element = 5, pos = { 5, 0 } },
    { element = 6, pos = { 6, 0 } },
    { element = 200, pos = { 7, 0 } }, { element = 203, pos = { 8, 0 } },
    -- Items by their kind, and a red chip above the megabomb that starts a
    -- chain through the bombs and the lightning bonuses to the destroyer.
    { element = 0, pos = { 10, 1 } },
    { element = 15, pos = { 0, 2 } }, { element = 16, pos = { 1, 2 } }, { element = 20, pos = { 2, 2 } },
    { element = 21, pos = { 3, 2 } }, { element = 26, pos = { 4, 2 } }, { element = 27, pos = { 5, 2 } },
    { element = 28, pos = { 6, 2 } }, { element = 29, pos = { 7, 2 } }, { element = 30, pos = { 8, 2 } },
    { element = 31, pos = { 9, 2 } }, { element = 32, pos = { 10, 2 } }, { element = 35, pos = { 11, 2 } },
    { element = 36, pos = { 12, 2 } }, { element = 41, pos = { 13, 2 } },
    -- Gems, a stone, a chest, keys and doors.
    { element = 18, nom = 0, pos = { 0, 4 } }, { element = 18, nom = 4, pos = { 1, 4 } },
    { element = 18, nom = 9, pos = { 2, 4 } }, { element = 19, pos = { 3, 4 } },
    { element = 40, pos = { 4, 4 }, score = { 30, 100, 200 }, gold = { 40, 5, 15 }, spec = { 0, 0, 0 }, time = { 10, 3000, 5000 }, coin = { 20, 1, 3 } },
    { element = 43, tip_dver = 1, pos = { 5, 4 } }, { element = 44, tip_dver = 1, pos = { 6, 4 } },
    { element = 43, tip_dver = 2, pos = { 7, 4 } }, { element = 44, tip_dver = 2, pos = { 8, 4 } },
    { element = 43, tip_dver = 3, pos = { 9, 4 } }, { element = 44, tip_dver = 3, pos = { 10, 4 } },
    -- A trigger that replaces its targets, and a portal pair.
    { element = 46, pos = { 12, 4 }, effect = 3, cvet = 2, kol_el = 2, cell = { { 13, 4, 27 }, { 14, 4, 82 } } },
    { element = 96, tip = 1, pos = { 15, 0 } }, { element = 97, tip = 1, pos = { 15, 5 } },
    -- Feathers on chips.
    { element = 99, pos = { 0, 0 } }, { element = 99, pos = { 3, 0 } },
    -- Monoliths of three levels with contents and prizes, a megamonolith.
    { element = 81, pos = { 1, 6 }, drag_kam = 0, ver_priza = { 50, 100 }, score = { 30, 100, 200 }, gold = { 40, 5, 15 }, spec = { 0, 0, 0 }, time = { 10, 3000, 5000 }, coin = { 20, 1, 3 } },
    { element = 82, pos = { 3, 6 }, drag_kam = 5, ver_priza = { 50, 100 }, score = { 30, 100, 200 }, gold = { 40, 5, 15 }, spec = { 0, 0, 0 }, time = { 10, 3000, 5000 }, coin = { 20, 1, 3 } },
    { element = 83, pos = { 5, 6 }, drag_kam = 82, ver_priza = { 50, 100 }, score = { 30, 100, 200 }, gold = { 40, 5, 15 }, spec = { 0, 0, 0 }, time = { 10, 3000, 5000 }, coin = { 20, 1, 3 } },
    { element = 84, pos = { 7, 6 } },
    -- Locks of levels 1 to 5 over chips.
    { element = 91, pos = { 9, 6 } }, { element = 92, pos = { 10, 6 } }, { element = 93, pos = { 11, 6 } },
    { element = 94, pos = { 12, 6 } }, { element = 95, pos = { 13, 6 } },
    -- A cell no trigger fills.
    { element = 100, pos = { 15, 10 } },
}
