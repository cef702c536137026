-- City-map script m_event_man: quest commands for the townsfolk, named by
-- the save points' events.man. Modes: start_normal, start_all,
-- start_except, stop_normal, stop_all, stop_except, set_live_yes,
-- set_live_no.

default = {
    { mode = "stop_all" },
}

-- Every level of the story: the shepherd is back (the game's end sends
-- him away), the fisher goes fishing at once, and the townsfolk of the
-- lower path may take a stroll; the animals, the merchant of the upper
-- bank and the men at their posts keep to their places.
man_story = {
    { mode = "set_live_yes", name = { "man_shepherd" } },
    { mode = "start_normal", name = { "man_fisher" }, quest = "q_fish", ver = 60, is_restart = true },
    { mode = "start_except", name = { "man_fisher", "man_merchant", "man_tower_sim_spear_1", "man_stadium_sim_spec_13",
                                      "man_sheep_1", "man_horse_1" },
      quest = "q_walk", ver = 30, is_restart = false },
}

-- The first house restored: the potter stops what he does, and everyone
-- cheers where he stands.
man_house = {
    { mode = "stop_normal", name = { "man_potter" } },
    { mode = "start_all", quest = "q_admire_house", ver = 50, is_restart = true },
}

-- A chapter done: all but the merchant drop what they do, and everyone
-- may celebrate.
man_chapter_done = {
    { mode = "stop_except", name = { "man_merchant" } },
    { mode = "start_all", quest = "q_celebrate", ver = 80, is_restart = false },
}

-- The game's end: everyone starts afresh, and the shepherd stays away
-- while the hill lies in ruins.
man_final = {
    { mode = "stop_all" },
    { mode = "set_live_no", name = { "man_shepherd" } },
}
