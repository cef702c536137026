-- The hover hints of the heroes panel, short enough for the hint window:
-- how far the hero is charged, a click at rank 0, a power without a target.

local ink = { 255, 40, 30, 20 }
local names = { zeus = "Zeus", perseus = "Perseus", apollo = "Apollo", poseidon = "Poseidon",
                heracles = "Heracles", boreas = "Boreas", artemis = "Artemis", athena = "Athena" }
local function hint(words)
    return { type = 4, font = "font_small", h_al = 1, v_al = 1, text = words,
             node_data = { x = 0, y = 0, z = 0, hscale = 1, vscale = 1, color = ink } }
end
for h, name in pairs(names) do
    NODES["hint_g_hero_" .. h .. "_cover_0"] = hint(name .. ": charging")
    NODES["hint_g_hero_" .. h .. "_cover_1"] = hint(name .. ": click!")
    NODES["hint_g_hero_" .. h .. "_cover_2"] = hint(name .. ": strong")
    NODES["hint_g_hero_" .. h .. "_cover_3"] = hint(name .. ": full power")
    NODES["hint_g_hero_" .. h .. "_click"] = hint("Not charged yet")
    NODES["hint_g_hero_" .. h .. "_click_notarget"] = hint("Nothing to hit")
end
