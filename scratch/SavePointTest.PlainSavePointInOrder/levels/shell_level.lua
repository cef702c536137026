tiles = {}
predefined_element = {}
for n = 1, 5 do _G['item_' .. n] = { name = '', num_parts = 0, need = {} } end
sounds = { sound_surr_num = 0 }
