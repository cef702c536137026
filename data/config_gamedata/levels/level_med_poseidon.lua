-- A hidden-object level on Poseidon's sea floor. Five items: the coral
-- cages the octopus, the pearl goes into the shell, the trident head to
-- the statue, the starfish calls the mermaid (who brings a chest) and the
-- key opens that chest. The ship's eye and a swaying plant need only a
-- click; the chest can only be opened once the mermaid has brought it.
tiles = {}
predefined_element = {}

hero_name = "poseidon"
intersect_name = "poseidon_1"

num_hiddens = 7
hidden_1 = { name = "octopus", use_item = "coral", hint_pos = { 250, 540 }, need = "" }
hidden_2 = { name = "shell", use_item = "pearl", hint_pos = { 900, 560 }, need = "" }
hidden_3 = { name = "statue", use_item = "trident", hint_pos = { 380, 420 }, need = "" }
hidden_4 = { name = "mermaid", use_item = "starfish", hint_pos = { 780, 540 }, need = "" }
hidden_5 = { name = "chest", use_item = "key", hint_pos = { 420, 570 }, need = "mermaid" }
hidden_6 = { name = "eye", use_item = "", hint_pos = { 550, 392 }, need = "" }
hidden_7 = { name = "plant1", use_item = "", hint_pos = { 700, 590 }, need = "" }

num_wins = 2
win_1 = { name = "wreck", hint_pos = { 700, 330 }, win_pos = { 512, 320 }, need = "" }
win_2 = { name = "grotto", hint_pos = { 160, 470 }, win_pos = { 512, 320 }, need = "" }

local free = { "", "" }
item_1 = { name = "coral", num_parts = 3, need = { free, free, { "win", "wreck" } } }
item_2 = { name = "pearl", num_parts = 3, need = { free, { "hidden", "plant1" }, { "win", "grotto" } } }
item_3 = { name = "key", num_parts = 3, need = { { "hidden", "eye" }, { "hidden", "octopus" }, { "win", "wreck" } } }
item_4 = { name = "trident", num_parts = 3, need = { { "win", "grotto" }, free, free } }
item_5 = { name = "starfish", num_parts = 3, need = { { "win", "wreck" }, { "hidden", "shell" }, { "hidden", "statue" } } }

sounds = {
    sound_surr_num = 1,
    sound_surr_name = { "w_poseidon_surr_water" },
    sound_surr_time = { { 7000, 13000 } },
}
