-- A hidden-object level in Ares' hall. The shield drives Fobos off, the
-- helmet Demos, the bone calms the hound Cerber, the torch lights the
-- brazier and the candles, and the spear wakes Ares once the fire burns.
-- The rubble and the curtain need only a click. The chest by the wall
-- opens a close-up. Scene parts lie where the scene draws them; window
-- parts sit in the window's own coordinates (its centre is 0, 0).
tiles = {}
predefined_element = {}

hero_name = "ares"
intersect_name = "ares_1"

num_hiddens = 7
hidden_1 = { name = "fobos", use_item = "shield", hint_pos = { 230, 470 }, need = "" }
hidden_2 = { name = "cerber", use_item = "bone", hint_pos = { 830, 560 }, need = "" }
hidden_3 = { name = "demos", use_item = "helmet", hint_pos = { 372, 450 }, need = "" }
hidden_4 = { name = "fire", use_item = "torch", hint_pos = { 716, 520 }, need = "" }
hidden_5 = { name = "ares", use_item = "spear", hint_pos = { 512, 330 }, need = "fire" }
hidden_6 = { name = "stone", use_item = "", hint_pos = { 300, 612 }, need = "" }
hidden_7 = { name = "fabric", use_item = "", hint_pos = { 905, 330 }, need = "" }

num_wins = 1
win_1 = { name = "chest", hint_pos = { 150, 600 }, win_pos = { 512, 320 }, need = "" }

local free = { "", "" }
item_1 = { name = "helmet", num_parts = 2, need = { { "win", "chest" }, { "hidden", "stone" } } }
item_2 = { name = "shield", num_parts = 2, need = { free, { "win", "chest" } } }
item_3 = { name = "torch", num_parts = 2, need = { { "hidden", "fabric" }, { "win", "chest" } } }
item_4 = { name = "bone", num_parts = 2, need = { free, free } }
item_5 = { name = "spear", num_parts = 2, need = { { "hidden", "cerber" }, { "hidden", "demos" } } }

sounds = {
    sound_surr_num = 2,
    sound_surr_name = { "w_ares_surr_lava", "w_ares_surr_wind" },
    sound_surr_time = { { 6000, 12000 }, { 9000, 17000 } },
}
