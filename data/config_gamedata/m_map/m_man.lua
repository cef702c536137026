-- City-map script m_man: the townsfolk of the city map, in the order of
-- different_man. Each man names his display name (an index into
-- texts.man_names), his body type (the sprite set of his actions), his
-- status type (the family of his general texts in texts.man_status), his
-- face, his click sound, the rectangle he starts in, the building state he
-- lives by (an empty name: always) and his own quests with their weights.
-- Weights 101 to 198 run first, lowest first, once; 100 is a default that
-- runs whenever nothing more urgent waits; other weights share a draw.

different_man = {
    "man_potter",
    "man_fisher",
    "man_merchant",
    "man_shepherd",
    "man_tower_sim_spear_1",
    "man_stadium_sim_spec_13",
    "man_sheep_1",
    "man_horse_1",
}

local always = { "", false }

-- The potter works before his shop on the lower square, chats, strolls,
-- and now and then stays indoors (free for the buildings' scenes).
man_potter = {
    name = 2, type = "potter", stype = "citizen", face_node = "potter", snd_click = "m_man_click_voice_1",
    no_sicon = 0, start_rect = { 400, 560, 460, 580 }, active_term = always,
    quests = { { "q_potter_day", 50 }, { "q_potter_work", 30 }, { "q_walk", 10 }, { "q_free", 10 } },
}

-- The fisher sits on the river's lower bank; the story's save points send
-- him fishing again.
man_fisher = {
    name = 3, type = "fisher", stype = "citizen", face_node = "fisher", snd_click = "m_man_click_voice_2",
    no_sicon = 0, start_rect = { 205, 446, 235, 450 }, active_term = always,
    quests = { { "q_fish", 40 }, { "q_fisher_tale", 20 }, { "q_walk", 25 }, { "q_free", 15 } },
}

-- The merchant comes to town only once the first house is restored.
man_merchant = {
    name = 4, type = "merchant", stype = "citizen", face_node = "merchant", snd_click = "m_man_click_voice_1",
    no_sicon = 0, start_rect = { 880, 332, 960, 342 }, active_term = { "build_house1", true },
    quests = { { "q_merchant_round", 50 }, { "q_merchant_stall", 30 }, { "q_free", 20 } },
}

-- The shepherd keeps an eye on the flock by the sheepfold.
man_shepherd = {
    name = 5, type = "shepherd", stype = "citizen", face_node = "shepherd", snd_click = "m_man_click_voice_2",
    no_sicon = 0, start_rect = { 870, 540, 900, 560 }, active_term = always,
    quests = { { "q_shepherd_watch", 60 }, { "q_walk", 30 }, { "q_free", 10 } },
}

-- The guard stands by the tower, always in the same place; his layer is
-- fixed above the lower rows.
man_tower_sim_spear_1 = {
    name = 6, type = "guard", stype = "guard", face_node = "guard", snd_click = "m_man_click_guard",
    no_sicon = 0, start_rect = { 770, 612, 771, 613 }, active_term = always,
    quests = { { "q_guard_post", 100 } },
}

-- A spectator who watches the forum from the river bank: no shadow, a
-- fixed layer, and always in a good mood.
man_stadium_sim_spec_13 = {
    name = 7, type = "spectator", stype = "spectator", face_node = "spectator", snd_click = "m_man_click_voice_1",
    no_sicon = 1, start_rect = { 455, 326, 475, 329 }, active_term = always,
    quests = { { "q_spectator_watch", 100 } },
}

man_sheep_1 = {
    name = 8, type = "sheep_m_1", stype = "animal", face_node = "sheep", snd_click = "m_man_click_sheep",
    no_sicon = 0, start_rect = { 900, 545, 990, 580 }, active_term = always,
    quests = { { "q_sheep_graze", 60 }, { "q_sheep_wander", 40 } },
}

-- The horse grazes by the stable; a click makes it rear (q_stable_click).
man_horse_1 = {
    name = 9, type = "horse_m_2", stype = "animal", face_node = "horse", snd_click = "m_man_click_horse",
    no_sicon = 0, start_rect = { 760, 535, 840, 570 }, active_term = always,
    quests = { { "q_horse_graze", 100 } },
}
