-- Townsfolk for the inhabitant tests: one of each kind the code tells apart.
different_man = { "man_walker", "man_tower_sim_spear_1", "man_stadium_sim_spec_2", "man_sheep", "man_horse",
                  "man_builder", "man_walker" }

local function idle(quests) return quests or { { "q_idle", 100 } } end

man_walker = { name = 2, type = "citizen", stype = "fisher", face_node = "fisher", snd_click = "snd_hey",
               no_sicon = 0, start_rect = { 100, 200, 110, 240 }, active_term = { "", false }, quests = idle() }
man_tower_sim_spear_1 = { name = 3, type = "guard", stype = "guard", face_node = "guard", snd_click = "snd_hey",
                          no_sicon = 1, start_rect = { 600, 100, 601, 101 }, active_term = { "", false },
                          quests = idle() }
man_stadium_sim_spec_2 = { name = 0, type = "citizen", stype = "fan", face_node = "fan", snd_click = "",
                           no_sicon = 2, start_rect = { 300, 400, 301, 401 }, active_term = { "", false },
                           quests = idle() }
man_sheep = { name = 64, type = "sheep_m_1", stype = "sheep", face_node = "", snd_click = "snd_baa",
              start_rect = { 700, 500, 701, 501 }, active_term = { "", false }, quests = idle() }
man_horse = { name = -3, type = "horse_m_2", stype = "horse", face_node = "", snd_click = "snd_neigh",
              start_rect = { 800, 500, 801, 501 }, active_term = { "", false }, quests = idle() }
man_builder = { name = 4, type = "", stype = "builder", face_node = "fisher", snd_click = "snd_hey",
                start_rect = { 400, 300, 401, 301 }, active_term = { "build_mill", true },
                quests = idle({ { "q_idle", 100 }, { "q_when_mill", 100 } }) }
