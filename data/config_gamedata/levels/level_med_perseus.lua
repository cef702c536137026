-- A hidden-object level on Perseus's misty rock. Five items: the eye goes
-- back to the grai, the sickle to the aiding hands (which break the wall
-- and show a stone), the sandal to germes, the garland to aphrodite and
-- the mirror shield turns the gorgon's gaze. The stone and a patch of scum
-- need only a click; the stone lies there only after the hands have helped.
tiles = {}
predefined_element = {}

hero_name = "perseus"
intersect_name = "perseus_1"

num_hiddens = 7
hidden_1 = { name = "grai", use_item = "eye", hint_pos = { 200, 560 }, need = "" }
hidden_2 = { name = "aid", use_item = "sickle", hint_pos = { 290, 230 }, need = "" }
hidden_3 = { name = "germes", use_item = "sandal", hint_pos = { 560, 470 }, need = "" }
hidden_4 = { name = "aphrodite", use_item = "garland", hint_pos = { 420, 390 }, need = "" }
hidden_5 = { name = "medusa", use_item = "shield", hint_pos = { 180, 320 }, need = "" }
hidden_6 = { name = "stone", use_item = "", hint_pos = { 640, 560 }, need = "aid" }
hidden_7 = { name = "scum2", use_item = "", hint_pos = { 760, 600 }, need = "" }

num_wins = 2
win_1 = { name = "crevice", hint_pos = { 960, 400 }, win_pos = { 512, 320 }, need = "" }
win_2 = { name = "altar", hint_pos = { 770, 330 }, win_pos = { 512, 320 }, need = "" }

local free = { "", "" }
item_1 = { name = "eye", num_parts = 3, need = { { "win", "crevice" }, free, { "hidden", "scum2" } } }
item_2 = { name = "sickle", num_parts = 3, need = { free, free, { "win", "altar" } } }
item_3 = { name = "sandal", num_parts = 3, need = { { "win", "crevice" }, { "hidden", "grai" }, free } }
item_4 = { name = "garland", num_parts = 3, need = { { "hidden", "germes" }, free, { "hidden", "stone" } } }
item_5 = { name = "shield", num_parts = 3, need = { free, { "hidden", "aid" }, { "win", "altar" } } }

sounds = {
    sound_surr_num = 1,
    sound_surr_name = { "w_perseus_surr_wind" },
    sound_surr_time = { { 8000, 15000 } },
}
