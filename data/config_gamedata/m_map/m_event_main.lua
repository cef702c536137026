-- City-map script m_event_main: the save points. Each names the event
-- tables to apply (events), the disaster commands to queue (effect) and
-- maybe a name to remember instead of its own (save_point).

local function point(t)
    t.events = t.events or {}
    return t
end

default = point({ events = { man = "default", edip = "default", status = "default" } })

-- The story: every level of every chapter, its finish, reserve and final.
for c = 1, 8 do
    local C = "ch_0" .. c
    for n = 1, 10 do
        local name = string.format("%s_level_%02d", C, n)
        _G[name] = point({ events = { man = "man_story", status = name } })
    end
    _G[C .. "_level_finish"] = point({ events = { man = "man_chapter_done", status = "default" } })
    _G[C .. "_level_reserve_01"] = point({ events = { status = "default" } })
    _G[C .. "_level_reserve"] = point({ events = { status = "default" } })
    _G[C .. "_level_final"] = point({ events = { man = "man_chapter_done", status = "default" } })
end
-- A later chapter's first visit of the map is the finish of the chapter
-- before it (the game names it so). The second chapter opens with the
-- olive tree ready to grow.
ch_01_level_finish.events.reel = "olive_ready"

-- A new player starts here: the welcome reel greets them, asks their name
-- and guides them through the map and the first purchase. The reel hands
-- the player on to ch_01_level_01_3, the same town without the greeting, so
-- that it runs once; a player who leaves before that is greeted again.
ch_01_level_01.events.reel = "reel_welcome"
-- A new lap starts again at the first level's state, with the greeting.
ch_01_level_01_2 = point({ save_point = "ch_01_level_01",
                           events = { status = "ch_01_level_01", edip = "ch_01_level_01", reel = "reel_welcome" } })
ch_01_level_01_3 = point({ events = { man = "man_story", status = "ch_01_level_01", edip = "ch_01_level_01" } })
-- The fourth level brings a storm over the city, which passes: it breaks
-- out two seconds after the save point and is lifted eight seconds later.
ch_01_level_04.effect = { {
    del_all_old = true,
    eff = {
        { name = "crash_1_start", command = "crash_1_start", tout = 2000 },
        { name = "crash_1_end", command = "crash_1_end", tout = 10000 },
    },
} }
-- The fifth celebrates the calm with fireworks over the olive tree,
ch_01_level_05.effect = { { del_all_old = true,
                            eff = { { name = "olive_fireworks", command = "olive_fireworks", tout = 500 } } } }
-- and the chapter's finish sends the last rockets home.
ch_01_level_finish.effect = { { del_all_old = true, eff = {} } }

-- Chapters 2 to 7 bring one disaster each. The chapter's first visit of
-- the map stays calm: the olive tree is ready to grow then, and takes no
-- click while the town is in danger. Before the second level the disaster
-- breaks out; before the third it rages again for twenty-five seconds until
-- it is lifted and its light shines.
-- 1 asteroids and fires, 2 ghosts, 3 storm, 4 sandstorm, 5 sirens, 6 flying fires.
for n = 1, 6 do
    local C = "ch_0" .. (n + 1) .. "_level_"
    local crash = "crash_" .. n
    local function command(kind, tout) return { name = crash .. "_" .. kind, command = crash .. "_" .. kind, tout = tout } end
    _G[C .. "02"].effect = { { del_all_old = true, eff = { command("start", 2000) } } }
    _G[C .. "03"].effect = { { del_all_old = true, eff = { command("work", 0), command("end", 25000) } } }
end

-- The town as the welcome reel sets it: the story's first state, greeted.
tutorial_town = point({ save_point = "ch_01_level_01_3", events = { man = "man_story", status = "ch_01_level_01" } })

-- The first house restored: the firstbuild reel points at the play button
-- (the guide's quest goes on through it), and the map's reminder fifteen
-- seconds later hands the player on to the second level's state.
build_house1 = point({ events = { man = "man_house", status = "build_house1", reel = "firstbuild" } })
build_house1_2 = point({ save_point = "ch_01_level_02", events = { man = "man_house", status = "build_house1" } })

-- The end of the story calms the city: no disaster stays queued.
game_final = point({ events = { man = "man_final", status = "default" }, effect = {} })
for k = 1, 7 do
    _G["olive_upgrade_" .. k] = point({
        events = { status = "default" },
        effect = { { del_all_old = false,
                     eff = { { name = "olive_fireworks", command = "olive_fireworks", tout = 0 } } } },
    })
end

-- A picture put together again: the townsfolk go back to their story.
for n = 1, 8 do
    _G["minigame_p_crash_" .. n] = point({ events = { man = "man_story", status = "default" } })
end
