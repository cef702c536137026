-- City-map script m_event_edip: the guide's behaviour for each save point
-- (the save points hand over their own names unless events.edip says
-- otherwise): how he weighs acting, talking, building and idling, and the
-- quests he may choose.

local function event(point)
    return { ver = { { active = 40, monolog = 20, build = 20, idle = 20 } }, active = { "active_walks" },
             monolog = "monolog_story", menu = "menu_words", idle = "idle_words", click = "click_words",
             point = point or {} }
end

default = event()
for c = 1, 8 do
    for n = 1, 10 do _G[string.format("ch_0%d_level_%02d", c, n)] = event() end
    for _, s in ipairs({ "_level_finish", "_level_reserve_01", "_level_reserve", "_level_final" }) do
        _G["ch_0" .. c .. s] = event()
    end
end
for _, name in ipairs({ "build_house1", "build_house1_2", "game_final" }) do _G[name] = event() end
for k = 1, 7 do _G["olive_upgrade_" .. k] = event() end

-- The story's start: he first shows the houses, then speaks of the shop.
ch_01_level_01 = event({ { "qe_show_houses", "point_houses" }, { "", "point_shop" } })
-- While the storm is over the city he keeps to his errands and his words.
ch_01_level_04 = { ver = { { active = 30, monolog = 30, build = 0, idle = 0 } }, active = { "active_walks" },
                   monolog = "monolog_story", menu = "", idle = "", click = "", point = {} }
