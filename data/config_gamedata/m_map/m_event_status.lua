-- City-map script m_event_status: the city's mood for each save point:
-- which buildings the townsfolk talk about (builds_done, at most ten) and
-- how many may show a mood icon at once (icons.maxi), how often (veri),
-- and the share of bad moods (per_bad; -1 takes m_common's by the ruins
-- left).

default = { builds_done = {}, icons = { maxi = 2, veri = 40, per_bad = -1 } }

local chapter_builds = {
    { "build_house1", "build_house2", "build_house3", "build_mill" },
    { "build_academy", "build_forum", "build_garden", "build_well" },
    { "build_philosofy", "build_theatre", "build_pottery", "build_road" },
    { "build_parfenon", "build_hospital", "build_stable", "build_sheep" },
    { "build_paladium", "build_stadium", "build_yard", "build_wind" },
    { "build_sathene", "build_bridge", "build_port", "build_tower" },
    { "build_szeus", "build_ztemple", "build_wall", "build_lighthouse" },
    { "build_szeus", "build_ztemple", "build_wall", "build_lighthouse" },
}
-- Every save point of a chapter talks about that chapter's buildings: its
-- levels, its finish, reserve and final (the map weighs an extra level's
-- play against the gold these buildings still need).
for c = 1, 8 do
    local C = string.format("ch_0%d", c)
    local names = { C .. "_level_finish", C .. "_level_reserve_01", C .. "_level_reserve", C .. "_level_final" }
    for n = 1, 10 do names[#names + 1] = string.format("%s_level_%02d", C, n) end
    for _, name in ipairs(names) do
        _G[name] = { builds_done = chapter_builds[c], icons = { maxi = 3, veri = 30, per_bad = -1 } }
    end
end
ch_01_level_01.icons.per_bad = 0
build_house1 = { builds_done = { "build_house1" }, icons = { maxi = 4, veri = 20, per_bad = 0 } }
