local x = {} for i = 1, 48 do x = { x, x } end DATA = x
