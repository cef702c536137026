-- City-map script m_quest: the quests of the guide and of the townsfolk.
-- A quest is a list of actions played in order; `dtext` names its words
-- (the guide's in texts.man_edip, the townsfolk's in texts.man_status),
-- and `repeats` {from, to, min, max} plays a range of actions again a
-- drawn number of times.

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

-- ---------------------------------------------------------------------
-- The townsfolk's quests. Every quest carries a term {building, wanted
-- state} (an empty name: always open); its actions use the body nodes
-- walk, stand, talk and work of the man's type, its dtext names a text
-- group of texts.man_status, and its stextall and status_text the words a
-- click on the man shows.

local always = { "", false }
local function quest(t)
    t.term = t.term or always
    return t
end

local men_walk = "m_man_walk"
-- The lower path, in front of the middle row and above the lowest one,
-- and the river's upper bank before the houses.
-- (The shop's slots cover the map's left edge, the play button its lower
-- right corner: the townsfolk keep away from both.)
local lower_spots = { { 130, 514, 200, 528 }, { 200, 514, 330, 528 }, { 330, 514, 600, 528 }, { 600, 514, 740, 528 } }
local upper_spots = { { 200, 330, 330, 340 }, { 470, 330, 640, 340 }, { 660, 330, 860, 340 } }

-- The potter's day: indoors, out through the side door, a jar set down
-- for sale, work, a word, a stroll along the path (and once or twice
-- more), another word, and home again, fading through the door.
q_potter_day = quest({
    dtext = "potter_talk",
    stextall = "potter_day",
    actions = {
        { type = "qa_nodraw", ttime = { 1000, 2500 } },
        { type = "qa_move", fx = "m_man_fx_pottery_out", node = "walk" },
        { type = "qa_freenode", freenode = { "m_man_pot_stall", 1, false } },
        { type = "qa_stayanim_time", node = "work", ttime = { 3000, 5000 }, dirx = -1,
          status_text = { "potter_work", 70 } },
        { type = "qa_dtext", node = "talk" },
        { type = "qa_goto", dest_rect = { 330, 516, 600, 528 }, fx = men_walk, node = "walk" },
        { type = "qa_stayanim_time", node = "stand", ttime = { 1200, 2200 }, dirx = 512 },
        { type = "qa_pause", ttime = { 400, 900 } },
        { type = "qa_rndrect", dest_rect = lower_spots, fx = men_walk, node = "walk" },
        { type = "qa_dtext", node = "talk" },
        { type = "qa_goto", dest_rect = { 476, 522, 486, 526 }, fx = men_walk, node = "walk" },
        { type = "qa_stayfx_time", node = "stand", dest_rect = { 0, 0, 0, 0 }, fx = "m_man_fx_fade_out",
          ttime = { 700, 701 }, dirx = -1 },
        { type = "qa_nodraw", ttime = { 500, 501 } },
    },
    -- The stand, the pause and the stroll, once or twice more.
    repeats = { { 7, 9, 1, 3 } },
})

-- A quiet hour at the stall, no talk: now and then he shows his jar.
-- (A quest with a text group shows no status icons at all.)
q_potter_work = quest({
    stextall = "potter_work",
    actions = {
        { type = "qa_goto", dest_rect = { 440, 518, 462, 526 }, fx = men_walk, node = "walk" },
        { type = "qa_stayanim_time", node = "work", ttime = { 4000, 6500 }, dirx = -1,
          icon = { "icon_pot", 0, 100, 1 } },
        { type = "qa_stayanim_time", node = "stand", ttime = { 1000, 2000 }, dirx = -1 },
    },
})

-- Away from the map for a while: a building's scene may call him.
q_free = quest({ actions = { { type = "qa_nodraw", ttime = { 5000, 9000 } } } })

-- A stroll along the lower path.
q_walk = quest({
    stextall = "walk_stroll",
    actions = {
        { type = "qa_rndrect", dest_rect = lower_spots, fx = men_walk, node = "walk" },
        { type = "qa_stayanim_time", node = "stand", ttime = { 2500, 3500 }, dirx = -1,
          icon = { "icon_good_rnd", 0, 30, 1 } },
        { type = "qa_rndrect", dest_rect = lower_spots, fx = men_walk, node = "walk" },
        { type = "qa_stayanim_time", node = "stand", ttime = { 1000, 2000 }, dirx = 512 },
    },
})

q_fish = quest({
    stextall = "fisher_wait",
    actions = {
        { type = "qa_goto", dest_rect = { 205, 446, 235, 450 }, fx = men_walk, node = "walk" },
        { type = "qa_stayanim_time", node = "work", ttime = { 4000, 7000 }, dirx = -1,
          icon = { "icon_fish", 0, 60, 2 }, status_text = { "fisher_catch", 50 } },
        { type = "qa_stayanim_time", node = "stand", ttime = { 1500, 2500 }, dirx = -1 },
    },
})
-- His memories of the river, told on its bank.
q_fisher_tale = quest({
    dtext = "fisher_talk",
    stextall = "fisher_wait",
    actions = {
        { type = "qa_goto", dest_rect = { 205, 446, 235, 450 }, fx = men_walk, node = "walk" },
        { type = "qa_stayanim_time", node = "stand", ttime = { 800, 1200 }, dirx = -1 },
        { type = "qa_dtext", node = "talk" },
    },
})

-- The merchant walks in along the river bank, cries his goods, strolls
-- and leaves again by the east road.
q_merchant_round = quest({
    dtext = "merchant_talk",
    stextall = "merchant_goods",
    actions = {
        { type = "qa_nodraw", ttime = { 800, 2000 } },
        { type = "qa_move", fx = "m_man_fx_road_in", node = "walk" },
        { type = "qa_stayanim_time", node = "talk", ttime = { 1500, 2500 }, dirx = 745,
          status_text = { "merchant_prices", 0 } },
        { type = "qa_dtext", node = "talk" },
        { type = "qa_rndrect", dest_rect = upper_spots, fx = men_walk, node = "walk" },
        { type = "qa_stayanim_time", node = "stand", ttime = { 2500, 3500 }, dirx = -1 },
        { type = "qa_dtext", node = "talk" },
        { type = "qa_goto", dest_rect = { 1044, 334, 1048, 338 }, fx = men_walk, node = "walk" },
    },
})

-- His stall on the bank: he counts his coins.
q_merchant_stall = quest({
    stextall = "merchant_prices",
    actions = {
        { type = "qa_rndrect", dest_rect = upper_spots, fx = men_walk, node = "walk" },
        { type = "qa_stayanim_time", node = "work", ttime = { 3000, 5000 }, dirx = -1,
          icon = { "icon_coin", 0, 70, 2 } },
        { type = "qa_stayanim_time", node = "stand", ttime = { 1500, 2500 }, dirx = -1 },
    },
})

q_shepherd_watch = quest({
    stextall = "shepherd_flock",
    actions = {
        { type = "qa_goto", dest_rect = { 860, 516, 900, 526 }, fx = men_walk, node = "walk" },
        { type = "qa_stayanim_time", node = "stand", ttime = { 3000, 5000 }, dirx = 960,
          icon = { "icon_note", 0, 50, 1 } },
        { type = "qa_stayanim_time", node = "talk", ttime = { 1000, 1600 }, dirx = 960 },
        { type = "qa_rndrect", dest_rect = { { 840, 516, 1000, 528 } }, fx = "m_man_walk_slow", node = "walk" },
        { type = "qa_stayanim_time", node = "stand", ttime = { 2000, 3500 }, dirx = -1 },
    },
})

-- The guard's post by the tower: he stands, salutes, and turns.
q_guard_post = quest({
    stextall = "guard_duty",
    actions = {
        { type = "qa_stayanim_time", node = "stand", ttime = { 6000, 9000 }, dirx = -1 },
        { type = "qa_stayanim_time", node = "work", ttime = { 1200, 1600 }, dirx = -1,
          status_text = { "guard_salute", 100 } },
        { type = "qa_stayanim_time", node = "stand", ttime = { 6000, 9000 }, dirx = 1024 },
        { type = "qa_stayanim_time", node = "stand", ttime = { 6000, 9000 }, dirx = 0 },
    },
})

q_spectator_watch = quest({
    stextall = "spectator_cheer",
    actions = {
        { type = "qa_stayanim_time", node = "stand", ttime = { 3000, 6000 }, dirx = 555 },
        { type = "qa_stayanim_time", node = "work", ttime = { 1500, 2500 }, dirx = 555 },
    },
})

local fold = { { 870, 516, 1000, 530 }, { 860, 530, 915, 590 } }
q_sheep_graze = quest({
    actions = {
        { type = "qa_stayanim_time", node = "work", ttime = { 3000, 6000 }, dirx = -1 },
        { type = "qa_stayanim_time", node = "talk", ttime = { 800, 1200 }, dirx = -1 },
    },
})
q_sheep_wander = quest({
    actions = {
        { type = "qa_rndrect", dest_rect = fold, fx = "m_sheep_walk", node = "walk" },
        { type = "qa_stayanim_time", node = "stand", ttime = { 1500, 3000 }, dirx = -1 },
    },
})

local paddock = { { 700, 516, 800, 528 } }
q_horse_graze = quest({
    actions = {
        { type = "qa_stayanim_time", node = "work", ttime = { 4000, 7000 }, dirx = -1 },
        { type = "qa_rndrect", dest_rect = paddock, fx = "m_man_walk_slow", node = "walk" },
        { type = "qa_stayanim_time", node = "stand", ttime = { 2000, 3000 }, dirx = -1 },
    },
})
-- A click on the horse: it rears, trots off and calms down.
q_stable_click = quest({
    actions = {
        { type = "qa_stayanim_time", node = "talk", ttime = { 1200, 1500 }, dirx = -1 },
        { type = "qa_rndrect", dest_rect = paddock, fx = "m_man_fx_trot", node = "walk" },
        { type = "qa_stayanim_time", node = "stand", ttime = { 1000, 1500 }, dirx = -1 },
    },
})

-- Joy where they stand: the first house restored, a chapter done, a
-- building's scene.
local function cheer(stext, icon)
    return quest({
        stextall = stext,
        actions = {
            { type = "qa_stayanim_time", node = "work", ttime = { 2600, 3600 }, dirx = -1,
              icon = { icon, 0, 100, 1 } },
            { type = "qa_stayanim_time", node = "stand", ttime = { 1000, 2000 }, dirx = -1 },
        },
    })
end
q_admire_house = cheer("admire_house", "icon_good_rnd")
q_celebrate = cheer("celebrate", "icon_note")
q_cheer = cheer("celebrate", "icon_good_rnd")

-- A look at a ruin and a visit to a restored building, for every building
-- that can be restored: the man walks before it and looks at it.
local layout = city_layout or dofile("config_shared/city_layout.lua")
local restorable = { house = true, temple = true, tower = true }
for _, b in ipairs(layout) do
    local name, x, y, kind = b[1], b[2], b[3], b[4]
    if restorable[kind] then
        local short = string.sub(name, 7)
        local fy = math.min(y + 14, 616)
        if x > 810 and fy > 596 then fy = 596 end
        local front = { math.min(x + 20, 950), fy, math.min(x + 50, 980), fy + 6 }
        _G["q_look_" .. short] = quest({
            term = { name, false },
            stextall = "look_ruin",
            actions = {
                { type = "qa_goto", dest_rect = front, fx = men_walk, node = "walk" },
                { type = "qa_stayanim_time", node = "stand", ttime = { 2500, 4000 }, dirx = x,
                  icon = { "icon_bad_rnd", 0, 100, 1 } },
            },
        })
        _G["q_visit_" .. short] = quest({
            term = { name, true },
            stextall = "visit_fine",
            actions = {
                { type = "qa_goto", dest_rect = front, fx = men_walk, node = "walk" },
                { type = "qa_stayanim_time", node = "work", ttime = { 2500, 3500 }, dirx = x,
                  icon = { "icon_good_rnd", 0, 100, 1 } },
                { type = "qa_stayanim_time", node = "stand", ttime = { 1000, 1500 }, dirx = -1 },
            },
        })
    end
end
