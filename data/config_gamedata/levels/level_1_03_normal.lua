-- Monoliths of each level holding gems, chips and items, with prizes, and a
-- megamonolith in the middle. The board shows all at once.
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
    -- A short line of green chips: the first chain, which starts the clock.
    { element = 1, pos = { 12, 2 } }, { element = 1, pos = { 12, 3 } }, { element = 1, pos = { 12, 4 } },
    { element = 81, pos = { 6, 1 }, drag_kam = 0, ver_priza = { 40, 100 }, score = { 30, 100, 200 }, gold = { 40, 5, 15 }, spec = { 0, 0, 0 }, time = { 10, 3000, 5000 }, coin = { 20, 1, 3 } },
    { element = 81, pos = { 8, 1 }, drag_kam = 3, ver_priza = { 40, 100 }, score = { 30, 100, 200 }, gold = { 40, 5, 15 }, spec = { 0, 0, 0 }, time = { 10, 3000, 5000 }, coin = { 20, 1, 3 } },
    { element = 82, pos = { 10, 1 }, drag_kam = 21, ver_priza = { 40, 100 }, score = { 30, 100, 200 }, gold = { 40, 5, 15 }, spec = { 0, 0, 0 }, time = { 10, 3000, 5000 }, coin = { 20, 1, 3 } },
    { element = 82, pos = { 14, 1 }, drag_kam = 80, ver_priza = { 40, 100 }, score = { 30, 100, 200 }, gold = { 40, 5, 15 }, spec = { 0, 0, 0 }, time = { 10, 3000, 5000 }, coin = { 20, 1, 3 } },
    { element = 83, pos = { 6, 3 }, drag_kam = 1, ver_priza = { 40, 100 }, score = { 30, 100, 200 }, gold = { 40, 5, 15 }, spec = { 0, 0, 0 }, time = { 10, 3000, 5000 }, coin = { 20, 1, 3 } },
    { element = 83, pos = { 14, 3 }, drag_kam = 82, ver_priza = { 40, 100 }, score = { 30, 100, 200 }, gold = { 40, 5, 15 }, spec = { 0, 0, 0 }, time = { 10, 3000, 5000 }, coin = { 20, 1, 3 } },
    { element = 81, pos = { 7, 9 }, drag_kam = 60, ver_priza = { 40, 100 }, score = { 30, 100, 200 }, gold = { 40, 5, 15 }, spec = { 0, 0, 0 }, time = { 10, 3000, 5000 }, coin = { 20, 1, 3 } },
    { element = 82, pos = { 9, 9 }, drag_kam = 84, ver_priza = { 40, 100 }, score = { 30, 100, 200 }, gold = { 40, 5, 15 }, spec = { 0, 0, 0 }, time = { 10, 3000, 5000 }, coin = { 20, 1, 3 } },
    { element = 83, pos = { 11, 9 }, drag_kam = 7, ver_priza = { 40, 100 }, score = { 30, 100, 200 }, gold = { 40, 5, 15 }, spec = { 0, 0, 0 }, time = { 10, 3000, 5000 }, coin = { 20, 1, 3 } },
    { element = 81, pos = { 13, 9 }, drag_kam = 2, ver_priza = { 40, 100 }, score = { 30, 100, 200 }, gold = { 40, 5, 15 }, spec = { 0, 0, 0 }, time = { 10, 3000, 5000 }, coin = { 20, 1, 3 } },
    { element = 84, pos = { 7, 5 } }, { element = 84, pos = { 8, 5 } },
    { element = 84, pos = { 7, 6 } }, { element = 84, pos = { 8, 4 } },
}
