-- City-map script m_quest: the quests of the guide (and, later, of the
-- townsfolk). A quest is a list of actions played in order; `dtext` names
-- its words in texts.man_edip, and `repeats` {from, to, min, max} plays a
-- range of actions again a drawn number of times.

local walk = "m_edip_walk"
local home = { { 498, 500, 512, 508 } }   -- before the guide's house
local lower_path = { 300, 515, 700, 585 }
local squares = { { 300, 515, 700, 585 }, { 440, 330, 660, 370 }, { 150, 515, 300, 560 } }

-- His day while nothing else calls him: a walk to the lower path, a word,
-- a ramble, another word, and home for a nap.
qe_temp = {
    dtext = "edip_temp",
    actions = {
        { type = "qa_goto", dest_rect = lower_path, fx = walk, node = "walk" },
        { type = "qa_stayanim_time", node = "stand", ttime = { 1200, 2000 }, dirx = 0 },
        { type = "qa_dtext", node = "talk" },
        { type = "qa_rndrect", dest_rect = squares, fx = walk, node = "walk" },
        { type = "qa_stayfx_time", node = "stand", dest_rect = { 0, 0, 0, 0 }, fx = "m_edip_stroll",
          ttime = { 1500, 2500 }, dirx = 512 },
        { type = "qa_dtext", node = "talk" },
        { type = "qa_minrect", dest_rect = home, fx = walk, node = "walk" },
        { type = "qa_home", ttime = { 4000, 6000 }, is_zzz = true },
        { type = "qa_pause", ttime = { 200, 400 } },
    },
    -- The ramble and its pause, once or twice more.
    repeats = { { 4, 5, 1, 3 } },
}

-- A bought building rises: he appears on the path, walks up and cheers.
qe_restore = {
    dtext = "edip_restore",
    actions = {
        { type = "qa_nodraw", ttime = { 400, 600 } },
        { type = "qa_move", fx = "m_edip_walk_home", node = "walk" },
        { type = "qa_freenode", freenode = { "m_edip_cheer", 2 } },
        { type = "qa_dtext", node = "talk" },
    },
}

local function talk(key, extra)
    local q = { dtext = key, actions = { { type = "qa_stayanim_time", node = "stand", ttime = { 300, 500 } },
                                         { type = "qa_dtext", node = "talk" } } }
    if extra then table.insert(q.actions, extra) end
    return q
end

qe_welcome = talk("edip_menu")
qe_idle = talk("edip_idle")
qe_click_talk = talk("edip_click")
qe_monolog = talk("edip_monolog")
qe_build = talk("edip_temp", { type = "qa_minrect", fx = walk, node = "walk" })
qe_point = talk("edip_temp")
qe_treasure = talk("edip_click")
qe_bvariant = talk("edip_restore")
qe_instantdtext = talk("")
qe_click_olive_monolog_fast = talk("edip_monolog")
qe_click_olive_watering_fast = talk("edip_monolog")
qe_click_fromhome_fast = { actions = { { type = "qa_minrect", dest_rect = home, fx = walk, node = "walk" },
                                       { type = "qa_pause", ttime = { 300, 301 } } } }
qe_click_tohome_rest_fast = { actions = { { type = "qa_minrect", dest_rect = home, fx = walk, node = "walk" },
                                          { type = "qa_home", ttime = { 3000, 5000 }, is_zzz = false } } }
qe_pause500 = { actions = { { type = "qa_pause", ttime = { 500, 501 } } } }
-- The Parthenon's scenes call him over to look.
qe_click_parfenon_u_1 = {
    dtext = "edip_parfenon_u",
    actions = {
        { type = "qa_goto", dest_rect = { 640, 230, 740, 250 }, fx = walk, node = "walk" },
        { type = "qa_stayanim_time", node = "stand", ttime = { 500, 800 }, dirx = 690 },
        { type = "qa_dtext", node = "talk" },
    },
}
qe_click_parfenon_b_1 = {
    dtext = "edip_parfenon_b",
    actions = {
        { type = "qa_goto", dest_rect = { 640, 230, 740, 250 }, fx = walk, node = "walk" },
        { type = "qa_dtext", node = "talk" },
    },
}
-- Errands the save points weigh: a look at the forum, and the houses row.
qe_visit_forum = {
    dtext = "edip_story",
    actions = {
        { type = "qa_goto", dest_rect = { 470, 326, 640, 340 }, fx = walk, node = "walk" },
        { type = "qa_stayanim_time", node = "stand", ttime = { 800, 1400 }, dirx = 555 },
        { type = "qa_dtext", node = "talk" },
    },
}
qe_show_houses = {
    dtext = "edip_temp",
    actions = {
        { type = "qa_goto", dest_rect = { 170, 335, 330, 350 }, fx = walk, node = "walk" },
        { type = "qa_stayanim_time", node = "stand", ttime = { 600, 1000 }, dirx = 250 },
        { type = "qa_dtext", node = "talk" },
    },
}
