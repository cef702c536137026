-- Every element, item and blocker a level can place, on every cell the
-- interface leaves free.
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
    -- Chips: colours by skin, black chips by skin + 200.
    { element = 0, pos = { 5, 1 } }, { element = 1, pos = { 6, 1 } }, { element = 2, pos = { 7, 1 } },
    { element = 3, pos = { 8, 1 } }, { element = 4, pos = { 9, 1 } }, { element = 5, pos = { 10, 1 } },
    { element = 6, pos = { 11, 1 } },
    { element = 200, pos = { 12, 1 } }, { element = 203, pos = { 13, 1 } },
    -- Items by their kind, and a red chip above the megabomb that starts a
    -- chain through the bombs and the lightning bonuses to the destroyer.
    { element = 0, pos = { 14, 2 } },
    { element = 15, pos = { 5, 3 } }, { element = 16, pos = { 6, 3 } }, { element = 21, pos = { 7, 3 } },
    { element = 26, pos = { 8, 3 } }, { element = 27, pos = { 9, 3 } }, { element = 28, pos = { 10, 3 } },
    { element = 29, pos = { 11, 3 } }, { element = 30, pos = { 12, 3 } }, { element = 31, pos = { 13, 3 } },
    { element = 32, pos = { 14, 3 } },
    { element = 20, pos = { 5, 4 } }, { element = 35, pos = { 6, 4 } }, { element = 36, pos = { 7, 4 } },
    { element = 41, pos = { 8, 4 } },
    -- The combo's only chip neighbour and that chip's only chip neighbour
    -- differ in colour: no deal gives the combo a group to knock down
    -- before the first move, with the items of the chain above it.
    { element = 5, pos = { 9, 4 } }, { element = 2, pos = { 10, 4 } },
    -- Gems, a stone, a chest, keys and doors.
    { element = 18, nom = 0, pos = { 5, 5 } }, { element = 18, nom = 4, pos = { 6, 5 } },
    { element = 18, nom = 9, pos = { 7, 5 } }, { element = 19, pos = { 8, 5 } },
    { element = 40, pos = { 9, 5 }, score = { 30, 100, 200 }, gold = { 40, 5, 15 }, spec = { 0, 0, 0 }, time = { 10, 3000, 5000 }, coin = { 20, 1, 3 } },
    { element = 43, tip_dver = 1, pos = { 5, 6 } }, { element = 44, tip_dver = 1, pos = { 6, 6 } },
    { element = 43, tip_dver = 2, pos = { 7, 6 } }, { element = 44, tip_dver = 2, pos = { 8, 6 } },
    { element = 43, tip_dver = 3, pos = { 9, 6 } }, { element = 44, tip_dver = 3, pos = { 9, 7 } },
    -- A trigger that replaces its targets, and a portal pair: the entrance
    -- ends its column, so what falls onto it comes out under the exit.
    { element = 46, pos = { 12, 4 }, effect = 3, cvet = 2, kol_el = 2, cell = { { 13, 4, 27 }, { 14, 4, 82 } } },
    { element = 96, tip = 1, pos = { 13, 10 } }, { element = 97, tip = 1, pos = { 14, 8 } },
    -- Feathers on chips.
    { element = 99, pos = { 5, 1 } }, { element = 99, pos = { 8, 1 } },
    -- Monoliths of three levels with contents and prizes, a megamonolith.
    { element = 81, pos = { 6, 8 }, drag_kam = 0, ver_priza = { 50, 100 }, score = { 30, 100, 200 }, gold = { 40, 5, 15 }, spec = { 0, 0, 0 }, time = { 10, 3000, 5000 }, coin = { 20, 1, 3 } },
    { element = 82, pos = { 8, 8 }, drag_kam = 5, ver_priza = { 50, 100 }, score = { 30, 100, 200 }, gold = { 40, 5, 15 }, spec = { 0, 0, 0 }, time = { 10, 3000, 5000 }, coin = { 20, 1, 3 } },
    { element = 83, pos = { 10, 8 }, drag_kam = 82, ver_priza = { 50, 100 }, score = { 30, 100, 200 }, gold = { 40, 5, 15 }, spec = { 0, 0, 0 }, time = { 10, 3000, 5000 }, coin = { 20, 1, 3 } },
    { element = 84, pos = { 12, 8 } },
    -- Locks of levels 1 to 5 over chips.
    { element = 91, pos = { 7, 9 } }, { element = 92, pos = { 8, 9 } }, { element = 93, pos = { 9, 9 } },
    { element = 94, pos = { 10, 9 } }, { element = 95, pos = { 11, 9 } },
    -- A cell no trigger fills.
    { element = 100, pos = { 14, 10 } },
}
