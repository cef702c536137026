-- The tuning of the heroes' powers on the board (g_heroes.<hero>) and the
-- pauses before and after the no-moves message. Times are in ms; fire_num
-- is given per rank 1 to 3 (Zeus: the percent of free chips swapped;
-- Artemis keeps the fire_num of the interface data).
g_heroes = g_heroes or {}
local function hero(name, keys)
    g_heroes[name] = g_heroes[name] or {}
    for k, v in pairs(keys) do g_heroes[name][k] = v end
end
hero("zeus", { fire_num = { 20, 35, 50 }, fire_pause = { 200, 600 }, fire_move_pause = { 5, 20, 80 },
               fire_lasttimeout = 600 })
hero("perseus", { fire_time = 400, fire_pause = 300, fire_lasttimeout = 800 })
hero("apollo", { fire_num = { 3, 5, 8 }, fire_pause = 400, fire_timeout = { 300, 900 }, fire_lasttimeout = 1200 })
hero("poseidon", { fire_num = { 2, 4, 6 }, fire_pause = 500, fire_timeout = { 800, 1400 }, fire_lasttimeout = 1000 })
hero("heracles", { fire_num = { 2, 3, 5 }, fire_pause = 400, fire_timeout = { 300, 900 }, fire_lasttimeout = 1000 })
hero("boreas", { fire_num = { 3, 5, 7 }, fire_pause = 250, fire_timeout = { 200, 500 }, fire_lasttimeout = 900 })
hero("artemis", { fire_timeout = { 500, 900 }, fire_lasttimeout = 800 })
hero("athena", { fire_num = { 2, 3, 4 }, fire_pause = 400, fire_timeout = { 300, 800 }, fire_lasttimeout = 1000 })

g_interface = g_interface or {}
g_interface.nomoves_pause_1 = 800
g_interface.nomoves_pause_2 = 1800
