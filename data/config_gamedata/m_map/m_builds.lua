-- City-map script m_builds: the 36 buildings in the fixed order of
-- different_builds (the layout of every profile's building arrays: append
-- only, never reorder), and one table per building with its prices, hit
-- shapes, shop position, four looks, and its random and click events.

local layout = city_layout or dofile("config_shared/city_layout.lua")
local sizes = city_look_size

different_builds = {}
for i, b in ipairs(layout) do different_builds[i] = b[1] end

local restorable = { house = true, temple = true, tower = true }

-- Look lists: { node, layer code }. Codes: 0 bottom, 1 by the node's row,
-- 2 top, 1000 + n layer n; 10000 more for a node without appear effect.
local function looks(t, short, y)
    t.gra_unbuild = { { "m_b_" .. short .. "_base", 10000 }, { "m_b_" .. short .. "_u", 1 } }
    t.gra_build_1 = { { "m_b_" .. short .. "_base", 10000 }, { "m_b_" .. short .. "_b1", 1 } }
    t.gra_build_2 = { { "m_b_" .. short .. "_base", 0 }, { "m_b_" .. short .. "_b2", 1 },
                      { "m_b_" .. short .. "_banner", 1000 + y - 1 } }
    t.gra_build_3 = { { "m_b_" .. short .. "_base", 10000 }, { "m_b_" .. short .. "_b3", 1 },
                      { "m_b_" .. short .. "_crown", 2 }, { "m_b_" .. short .. "_glow", 11000 + y - 2 } }
end

local men = { "man_fisher", "man_potter", "man_shepherd", "man_merchant" }

-- The buildings' scenes (each event name has its scene in the program):
-- click groups while in ruins (cue) and once restored (cbe), random scenes
-- of the restored building (bbe), and how many look nodes the ruin (u) and
-- each restored look (b) need for the scenes to reach theirs.
local function lights(h)
    local list = {}
    for n = 1, (h == 1 and 7 or 6) do list[n] = "cbe_house" .. h .. n .. "_light" end
    return list
end
local pillars = {}
for n = 1, 4 do pillars[n] = { "cue_pillar" .. n .. "_destroy", "cue_pillar" .. n .. "_restore" } end
local both = { cue = { { "cue_main" } }, cbe = { { "cbe_main" } } }
local scenes = {
    yard = { cue = { { "cue_boat", "cue_repair" }, { "cue_seefish" } }, cbe = { { "cbe_shine" }, { "cbe_fall", "cbe_shine" } },
             u = 2, b = 6 },
    house1 = { cbe = { lights(1) }, b = 18 },
    house2 = { cbe = { lights(2) }, b = 15 },
    house3 = { cbe = { lights(3) }, b = 14 },
    river = { cue = { { "cue_river_1" } } },
    forum = { cue = pillars, cbe = { { "cbe_main" }, { "cbe_pillar1", "cbe_pillar2", "cbe_pillar3", "cbe_pillar4" } },
              u = 9, b = 13 },
    wind = both, paladium = both, stadium = both, theatre = both, bridge = both, ztemple = both, parfenon = both,
    lighthouse = both, garden = both, mill = both, pottery = both,
    academy = { cue = { { "cue_main" } }, cbe = { { "cbe_flag" } } },
    port = { cue = { { "cue_octopus1", "cue_octopus2" } }, cbe = { { "cbe_titanicus" } }, bbe = { "bbe_ship_1", "bbe_ship_2" } },
    szeus = { cue = { { "cue_destroy", "cue_restore" } }, cbe = { { "cbe_light" } } },
    sathene = { cue = { { "cue_light" } }, cbe = { { "cbe_flowers" } } },
    wall = { cue = { { "cue_debris" } }, cbe = { { "cbe_guard" } } },
    philosofy = { cue = { { "cue_restore" } }, cbe = { { "cbe_main" } } },
    hospital = { cue = { { "cue_grifon" } }, cbe = { { "cbe_main" } } },
    sheep = { cue = { { "cue_sheeps" } }, cbe = { { "cbe_sheeps_1" } } },
    stable = { cue = { { "cue_rear" } }, cbe = { { "cbe_run" } } },
    well = { cue = { { "cue_foun1", "cue_foun2", "cue_foun3", "cue_foun4", "cue_foun5" } } },
}
local look_need = { lighthouse = { b = 4 }, garden = { u = 9 }, mill = { b = 7 }, pottery = { b = 2 },
                    ztemple = { u = 7 }, academy = { u = 5 }, port = { b = 4 }, szeus = { u = 2 },
                    hospital = { u = 4 }, well = { u = 10 } }

-- Small lights appended to a look until it holds `count` nodes, drawn
-- just over the building and never fading in with it.
local function pad(list, short, y, count)
    local n = #list
    for k = n + 1, count or 0 do list[k] = { "m_b_" .. short .. "_spot" .. (k - n), 11001 + y } end
end

-- A scene group: the shape clicked and the events, the first always
-- likelier so that a toggled group still shows both.
local function group(shape, names)
    local t = {}
    for i, n in ipairs(names) do t[i] = { n, i == 1 and 60 or 40 } end
    return { intersect = shape, table = t }
end

local function add_scenes(t, short, y)
    local sc = scenes[short]
    if not sc then return end
    local function events(list) for _, n in ipairs(list) do t[n] = { time = 2500, forbidden = 2, man = {} } end end
    if sc.cue then
        t.cuevent_table = {}
        for k, names in ipairs(sc.cue) do
            local shape = short == "forum" and ("forum_q" .. k) or short .. "_u"
            t.cuevent_table[k] = group(shape, names)
            events(names)
        end
    end
    if sc.cbe then
        t.cbevent_table = {}
        for k, names in ipairs(sc.cbe) do
            t.cbevent_table[k] = group(k == 1 and short .. "_b" or short .. "_roof", names)
            events(names)
        end
    end
    if sc.bbe then
        for _, n in ipairs(sc.bbe) do
            table.insert(t.bbevent_table, 1, { n, 40 })
            t[n] = { time = 3000, forbidden = 0, man = {} }
        end
    end
    local need = look_need[short] or sc
    if t.gra_unbuild then pad(t.gra_unbuild, short, y, need.u) end
    for v = 1, 3 do
        if t["gra_build_" .. v] then pad(t["gra_build_" .. v], short, y, need.b) end
    end
end

-- The first chapter's houses and mill cost about what its levels pay, so
-- that the chapter is played through before its town stands again; the
-- first house is the one the greeting buys with the starting gold.
local first_chapter_price = { build_house1 = 125, build_house2 = 200, build_house3 = 225, build_mill = 250 }

-- The shop's three variant buttons stand in a row, the middle one over the
-- building and the row kept on the screen: above its roof, where the row
-- fits there clear of the map's back button (top left, to 92 px) and of
-- the banner over the roof (12 px), else below its foot. A button reaches
-- 50 px above its place as it rises under the mouse and 66 px below it
-- with its price tag.
local button_up, button_down, banner, gap, back_corner = 50, 66, 12, 6, 92
local function shop_pos(x, y, height)
    local sx = math.max(60, math.min(x - 100, 1024 - 60 - 200))
    local above = y - height - banner - gap - button_down
    local clear_of_back = above - button_up >= back_corner or sx - button_up >= back_corner
    if above - button_up >= 0 and clear_of_back then return { sx, above } end
    return { sx, y + gap + button_up }
end

for i, b in ipairs(layout) do
    local name, x, y, kind = b[1], b[2], b[3], b[4]
    local short = string.sub(name, 7)
    local t = { shop_pos = shop_pos(x, y, sizes[kind][2]) }
    _G[name] = t
    if restorable[kind] then
        local base = first_chapter_price[name] or 100 + 25 * (i % 7)
        t.cost_gold = { base, base * 2, base * 3 }
        t.intersect_u = short .. "_u"
        t.intersect_b = short .. "_b"
        looks(t, short, y)
        local kind_u = 1 + (i % 5)
        local kind_b = 1 + ((i + 2) % 5)
        -- While in ruins: a rare stir in the rubble, or nothing.
        t.buevent_table = { { "bue_" .. short, 40 }, { "free", 60 } }
        t["bue_" .. short] = { time = 3000, forbidden = kind_u, man = { { men[1 + i % 4], "q_look_" .. short } } }
        -- Restored: townsfolk come by; the first visit happens once.
        t.bbevent_table = { { "bbe_" .. short, 50 }, { "bbe_" .. short .. "_first", 150 }, { "free", 50 } }
        t["bbe_" .. short] = { time = 4000, forbidden = kind_b, man = { { men[1 + (i + 1) % 4], "q_visit_" .. short } } }
        t["bbe_" .. short .. "_first"] = { time = 2000, forbidden = 1, man = {} }
        t.cuevent_table = { { intersect = short .. "_u", table = { { "cue_" .. short, 70 }, { "free", 30 } } } }
        t["cue_" .. short] = { time = 1500, forbidden = 4, man = {} }
        t.cbevent_table = {
            { intersect = short .. "_b", table = { { "cbe_" .. short, 100 }, { "cbe_" .. short .. "_cheer", 20 } } },
            { intersect = short .. "_roof", table = { { "cbe_" .. short .. "_roof", 120 } } },
        }
        t["cbe_" .. short] = { time = 2500, forbidden = 2, man = { { men[1 + i % 4], "q_cheer" } } }
        t["cbe_" .. short .. "_cheer"] = { time = 2500, forbidden = 5, man = {} }
        t["cbe_" .. short .. "_roof"] = { time = 1000, forbidden = 3, man = {} }
        add_scenes(t, short, y)
    else
        -- Scenery and the guide's house: one look, never restored.
        t.cost_gold = { 0, 0, 0 }
        t.intersect_u = name == "build_edip" and "edip_u" or ""
        t.intersect_b = t.intersect_u
        t.gra_unbuild = { { "m_b_" .. short .. "_u", 1 } }
        if name == "build_edip" then
            t.cuevent_table = { { intersect = "edip_u", table = { { "free", 100 } } } }
        end
        if name == "build_river" then
            t.intersect_u = "river_u"
            t.intersect_b = "river_u"
            add_scenes(t, short, y)
        end
    end
end
