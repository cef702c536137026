-- Monoliths of each level holding gems, chips and items, with prizes, and a
-- megamonolith in the middle. The board shows all at once.
-- Tiles: 0 no cell, 1 a cell, 2 to 4 a cell under 1 to 3 tile layers.
tiles = {
    yy_0 = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0 },
    yy_1 = { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 },
    yy_2 = { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 },
    yy_3 = { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 },
    yy_4 = { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 },
    yy_5 = { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 },
    yy_6 = { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 },
    yy_7 = { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 },
    yy_8 = { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 },
    yy_9 = { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 },
    yy_10 = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0 },
}

predefined_element = {
    -- A short line of green chips: the first chain, which starts the clock.
    { element = 1, pos = { 10, 4 } }, { element = 1, pos = { 10, 5 } }, { element = 1, pos = { 10, 6 } },
    { element = 81, pos = { 2, 2 }, drag_kam = 0, ver_priza = { 40, 100 }, score = { 30, 100, 200 }, gold = { 40, 5, 15 }, spec = { 0, 0, 0 }, time = { 10, 3000, 5000 }, coin = { 20, 1, 3 } },
    { element = 81, pos = { 4, 2 }, drag_kam = 3, ver_priza = { 40, 100 }, score = { 30, 100, 200 }, gold = { 40, 5, 15 }, spec = { 0, 0, 0 }, time = { 10, 3000, 5000 }, coin = { 20, 1, 3 } },
    { element = 82, pos = { 6, 2 }, drag_kam = 21, ver_priza = { 40, 100 }, score = { 30, 100, 200 }, gold = { 40, 5, 15 }, spec = { 0, 0, 0 }, time = { 10, 3000, 5000 }, coin = { 20, 1, 3 } },
    { element = 82, pos = { 9, 2 }, drag_kam = 80, ver_priza = { 40, 100 }, score = { 30, 100, 200 }, gold = { 40, 5, 15 }, spec = { 0, 0, 0 }, time = { 10, 3000, 5000 }, coin = { 20, 1, 3 } },
    { element = 83, pos = { 11, 2 }, drag_kam = 1, ver_priza = { 40, 100 }, score = { 30, 100, 200 }, gold = { 40, 5, 15 }, spec = { 0, 0, 0 }, time = { 10, 3000, 5000 }, coin = { 20, 1, 3 } },
    { element = 83, pos = { 13, 2 }, drag_kam = 82, ver_priza = { 40, 100 }, score = { 30, 100, 200 }, gold = { 40, 5, 15 }, spec = { 0, 0, 0 }, time = { 10, 3000, 5000 }, coin = { 20, 1, 3 } },
    { element = 81, pos = { 2, 8 }, drag_kam = 60, ver_priza = { 40, 100 }, score = { 30, 100, 200 }, gold = { 40, 5, 15 }, spec = { 0, 0, 0 }, time = { 10, 3000, 5000 }, coin = { 20, 1, 3 } },
    { element = 82, pos = { 4, 8 }, drag_kam = 84, ver_priza = { 40, 100 }, score = { 30, 100, 200 }, gold = { 40, 5, 15 }, spec = { 0, 0, 0 }, time = { 10, 3000, 5000 }, coin = { 20, 1, 3 } },
    { element = 83, pos = { 11, 8 }, drag_kam = 7, ver_priza = { 40, 100 }, score = { 30, 100, 200 }, gold = { 40, 5, 15 }, spec = { 0, 0, 0 }, time = { 10, 3000, 5000 }, coin = { 20, 1, 3 } },
    { element = 81, pos = { 13, 8 }, drag_kam = 2, ver_priza = { 40, 100 }, score = { 30, 100, 200 }, gold = { 40, 5, 15 }, spec = { 0, 0, 0 }, time = { 10, 3000, 5000 }, coin = { 20, 1, 3 } },
    { element = 84, pos = { 7, 5 } }, { element = 84, pos = { 8, 5 } },
    { element = 84, pos = { 7, 6 } }, { element = 84, pos = { 8, 4 } },
}
