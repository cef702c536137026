-- A small board that starts without a move: its chips of three colours are
-- laid so that no two of one colour touch, and the board deals them anew.
-- Tiles: 0 no cell, 1 a cell.
local row = { 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0 }
local none = { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 }
tiles = { yy_0 = none, yy_1 = none, yy_2 = none, yy_3 = row, yy_4 = row, yy_5 = row, yy_6 = row, yy_7 = row,
          yy_8 = row, yy_9 = none, yy_10 = none }

-- Colour (column - row') mod 3, with row' the row counted along the
-- board's slant (odd columns sit half a cell lower): neighbours always
-- differ.
predefined_element = {}
for x = 4, 11 do
    for y = 3, 8 do
        local slant = y - (x - x % 2) / 2
        table.insert(predefined_element, { element = (x - slant) % 3, pos = { x, y } })
    end
end
