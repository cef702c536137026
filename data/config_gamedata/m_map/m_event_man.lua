-- City-map script m_event_man: quest commands for the townsfolk, named by
-- the save points' events.man. Modes: start_normal, start_all,
-- start_except, stop_normal, stop_all, stop_except, set_live_yes,
-- set_live_no.

default = {
    { mode = "stop_all" },
}

man_story = {
    { mode = "set_live_yes", name = { "man_fisher", "man_potter", "man_shepherd", "man_merchant" } },
    { mode = "start_normal", name = { "man_fisher" }, quest = "q_fish", ver = 60, is_restart = true },
    { mode = "start_except", name = { "man_fisher" }, quest = "q_walk", ver = 30, is_restart = false },
}

man_house = {
    { mode = "stop_normal", name = { "man_potter" } },
    { mode = "start_all", quest = "q_admire_house", ver = 50, is_restart = true },
}

man_chapter_done = {
    { mode = "stop_except", name = { "man_merchant" } },
    { mode = "start_all", quest = "q_celebrate", ver = 80, is_restart = false },
}

man_final = {
    { mode = "stop_all" },
    { mode = "set_live_no", name = { "man_shepherd" } },
}
