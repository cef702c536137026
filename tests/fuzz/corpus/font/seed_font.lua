FONTS = { f = { image = 'glyphs', num_symbols = 3, fw = 8, fh = 10, dh = 2, w = { 4, 6, 8 }, k = { 0, 1, -1 }, char_map = { [65] = 1, [66] = 2 } } }
