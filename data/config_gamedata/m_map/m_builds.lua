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

for i, b in ipairs(layout) do
    local name, x, y, kind = b[1], b[2], b[3], b[4]
    local short = string.sub(name, 7)
    -- The shop's three variant buttons stand in a row above the building,
    -- the middle one over it, kept on the screen.
    local shop_x = math.max(60, math.min(x - 100, 1024 - 60 - 200))
    local t = { shop_pos = { shop_x, math.max(70, y - sizes[kind][2] - 40) } }
    _G[name] = t
    if restorable[kind] then
        local base = 100 + 25 * (i % 7)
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
    else
        -- Scenery and the guide's house: one look, never restored.
        t.cost_gold = { 0, 0, 0 }
        t.intersect_u = name == "build_edip" and "edip_u" or ""
        t.intersect_b = t.intersect_u
        t.gra_unbuild = { { "m_b_" .. short .. "_u", 1 } }
        if name == "build_edip" then
            t.cuevent_table = { { intersect = "edip_u", table = { { "free", 100 } } } }
        end
    end
end
