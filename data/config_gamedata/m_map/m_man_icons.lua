-- City-map script m_man_icons: the townsfolk's status icons, icon name ->
-- node. "empty" is the icon shown while none is up; icon_good_N and
-- icon_bad_N are the general moods (and the quests' icon_good_rnd and
-- icon_bad_rnd draw among the five), icon_<building>_bad_N the grumbles
-- about a building still in ruins.

m_man_icons = { empty = "empty" }
for n = 1, 5 do
    m_man_icons["icon_good_" .. n] = "m_man_icon_good_" .. n
    m_man_icons["icon_bad_" .. n] = "m_man_icon_bad_" .. n
end
for _, name in ipairs({ "icon_pot", "icon_fish", "icon_coin", "icon_note" }) do
    m_man_icons[name] = "m_man_" .. name
end

local layout = city_layout or dofile("config_shared/city_layout.lua")
for _, b in ipairs(layout) do
    m_man_icons["icon_" .. b[1] .. "_bad_1"] = "m_man_icon_ruin"
    m_man_icons["icon_" .. b[1] .. "_bad_2"] = "m_man_icon_hammer"
end
