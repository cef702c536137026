-- A hidden-object level in Artemis' glade. The horn calls the hunters
-- away, the shovel digs by the trash, the silver disk fills the stone
-- relief, the pipe wakes the faun's spring and the bow, once the disk
-- shines, brings the goddess back to her pedestal. The jug, the stone and
-- the twig need only a click. The hollow of the old tree opens a close-up.
tiles = {}
predefined_element = {}

hero_name = "artemis"
intersect_name = "artemis_1"

num_hiddens = 8
hidden_1 = { name = "hunters", use_item = "horn", hint_pos = { 350, 430 }, need = "" }
hidden_2 = { name = "hole", use_item = "shovel", hint_pos = { 380, 610 }, need = "" }
hidden_3 = { name = "disk", use_item = "silver_disk", hint_pos = { 440, 300 }, need = "" }
hidden_4 = { name = "favn", use_item = "pipe", hint_pos = { 620, 520 }, need = "" }
hidden_5 = { name = "statue", use_item = "bow", hint_pos = { 560, 330 }, need = "disk" }
hidden_6 = { name = "stone", use_item = "", hint_pos = { 770, 610 }, need = "" }
hidden_7 = { name = "jug", use_item = "", hint_pos = { 250, 590 }, need = "" }
hidden_8 = { name = "twig", use_item = "", hint_pos = { 905, 420 }, need = "" }

num_wins = 1
win_1 = { name = "hollow", hint_pos = { 150, 420 }, win_pos = { 512, 320 }, need = "" }

local free = { "", "" }
item_1 = { name = "horn", num_parts = 2, need = { free, { "win", "hollow" } } }
item_2 = { name = "shovel", num_parts = 2, need = { { "win", "hollow" }, { "hidden", "jug" } } }
item_3 = { name = "silver_disk", num_parts = 2, need = { { "hidden", "stone" }, free } }
item_4 = { name = "pipe", num_parts = 2, need = { { "win", "hollow" }, { "hidden", "twig" } } }
item_5 = { name = "bow", num_parts = 2, need = { { "hidden", "favn" }, { "hidden", "hole" } } }

sounds = {
    sound_surr_num = 1,
    sound_surr_name = { "w_artemis_surr_birds" },
    sound_surr_time = { { 5000, 11000 } },
}
