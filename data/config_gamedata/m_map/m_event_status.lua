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
for c = 1, 8 do
    for n = 1, 10 do
        _G[string.format("ch_0%d_level_%02d", c, n)] = {
            builds_done = chapter_builds[c],
            icons = { maxi = 3, veri = 30, per_bad = -1 },
        }
    end
end
ch_01_level_01.icons.per_bad = 0
build_house1 = { builds_done = { "build_house1" }, icons = { maxi = 4, veri = 20, per_bad = 0 } }
