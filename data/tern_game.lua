-- The game's tuning, run by the game at start-up.

debug = {
    is_gamelog = false,  -- append the events of play to gameplay.log
}

-- What a new player starts with.
m_common = {
    init_gold = 150,  -- the first house, which the greeting shows how to buy
    init_skips = 3,
}

a44_gamehelp = {
    open_pages = { "mode_normal" },  -- help pages a new player has already met
}
-- The help's three tabs: their pages in order, the level that opens each,
-- and each page's nodes (a picture, a title and a story).
dofile("config_gamedata/game_help_pages.lua")
for t, list in ipairs(game_help_tabs) do
    local mode = { max_pages = #list, order = {}, open_level = {} }
    for i, p in ipairs(list) do
        mode.order[i] = p[1]
        mode.open_level[i] = p[5]
        mode[p[1]] = { "a44_pic_" .. p[1], "nt_a44_title_" .. p[1], "nt_a44_text_" .. p[1] }
    end
    a44_gamehelp["mode_" .. t] = mode
end

-- The board's scores, coin pauses and tips.
dofile("config_gamedata/board_scores.lua")

debug.is_bonus_level_collapse = false
debug.is_collapse_coins = false
debug.is_task_prize = false
debug.is_cheats = false
debug.is_dbg_timer = false
debug.is_show_fps = false

-- Hero mode's level pack and the castle its coins build.
dofile("config_gamedata/hero_mode.lua")


-- Trophy thresholds and the context tips' settings: filled by the trophy
-- room and the tips window.
a25_treasures = {}
a8_tips = {}
dofile("config_gamedata/a8_tips.lua")
-- Treasures hidden on the city map, chapter by chapter, each through a
-- range of levels; the gold a found one gives is drawn from the chapter's list.
levels_treasure = {
    gold = { { 25, 40, 50 }, { 50, 75, 100 } },
    chapter_1 = {
        { level_num = { 0, 3 }, pos = { 160, 452 }, node = "m_treasure_pot" },
        { level_num = { 2, 9 }, pos = { 585, 470 }, node = "m_treasure_pot" },
    },
    chapter_2 = {
        { level_num = { 0, 9 }, pos = { 760, 455 }, node = "m_treasure_pot" },
    },
}
dofile("front_screens.lua")
-- The story's comics.
dofile("comics.lua")
-- The levels and their per-level tables.
dofile("config_gamedata/levels/levels.lua")

-- The picture-reassembly game's pictures and tuning.
dofile("config_gamedata/picture_game.lua")

-- The city map's tuning (read when the city loads) and its water.
local city_common = {
    man_icon_general_time = 4000, man_dtext_time_default = 3000, man_click_mode_time = 3500,
    man_click_mode_dtext_wtype = "click", man_qa_stext_default_ver = 30,
    build_bquest_ver_time = 9000, build_quest_free_time = 5000,
    general_icon_good_num = 3, general_icon_bad_num = 3, general_icon_build_bad_num = 2,
    general_stext_good_num = 3, general_stext_bad_num = 3,
    general_stext_build_good_num = 2, general_stext_build_bad_num = 2,
    def_edip_dtext_time_max = 5000, def_edip_dtext_time_min = 2000, def_edip_dtext_len_max = 60,
    general_status_bad_per = { 10, 25, 40, 55, 70 },
    general_status_bad_build_per = 60, general_status_good_build_per = 60,
    -- The event chances of the chapter's four shop buildings not yet restored.
    bue_ver = { 60, 40, 30, 20 },
}
-- Patches surfacing on the river (y 352 to 430) and the sea (y 640 to 760).
local function water(node, num_nodes, top, bottom, min_surfs, max_surfs)
    return {
        node = node, num_nodes = num_nodes, fx = "m_water_drift", num_fx = 2,
        min_surfs = min_surfs, max_surfs = max_surfs, min_surfs_time = 3000, max_surfs_time = 8000,
        min_surfs_ver = 2, max_surfs_ver = 6, min_surfs_ver_time = 2000, max_surfs_ver_time = 5000,
        num_every_time = 1, common_time = 0,
        intersect_rect = { start = { 0, top, 1000, bottom }, endd = { 24, top, 1024, bottom } },
    }
end
city_common.effects_river_vdark_1 = water("m_water_patch", 2, 362, 420, 2, 5)
city_common.effects_river_vdark_2 = water("m_water_patch", 2, 660, 750, 2, 6)
city_common.effects_river_vlight_1 = water("m_water_patch", 3, 362, 420, 1, 4)
city_common.effects_river_vlight_2 = water("m_water_patch", 3, 660, 750, 1, 4)
for k, v in pairs(city_common) do m_common[k] = v end

-- The city's life: a building plays a scene by itself every 20 to 40 s;
-- voices come and go, three of them only once the player is under way;
-- the river and the wind play for a while and fall silent for a while.
m_common.acbe_time = { 20000, 40000 }
m_common.num_ambient_sounds = 5
m_common.ambient_sound_name = { "m_ambient_voices_1", "m_ambient_voices_2", "m_ambient_voices_3",
                                "m_ambient_bells", "m_ambient_chimes" }
m_common.ambient_sound_time = { { 20000, 45000 }, { 25000, 50000 }, { 30000, 60000 }, { 40000, 80000 },
                                { 15000, 35000 } }
m_common.ambient_sound_river_play_time = { 30000, 60000 }
m_common.ambient_sound_river_stop_time = { 8000, 20000 }
m_common.ambient_sound_wind_play_time = { 15000, 30000 }
m_common.ambient_sound_wind_stop_time = { 10000, 25000 }

-- The disasters' impact points, ghost paths and flying fires' paths.
dofile("config_shared/city_disaster_points.lua")
m_common.c1_vast_pos = city_disaster_points.vast
m_common.c2_ghost_1_start_pos = city_disaster_points.ghost_start
m_common.c2_ghost_1_end_pos = city_disaster_points.ghost_end
m_common.c6_fire_pos_start = city_disaster_points.fire_start
m_common.c6_fire_pos_end = city_disaster_points.fire_end

-- Where the olive fireworks' rockets rise from: twenty points along the
-- lower path around the olive tree.
m_common.olive_fw_start_pos = {}
for i = 1, 20 do
    m_common.olive_fw_start_pos[i] = { 330 + ((i * 37) % 360), 560 + ((i * 13) % 40) }
end

-- The guide's balloons: the smallest size whose text node holds the words
-- in no more lines than the balloon has, so that no balloon stands half
-- empty: a short line, a long line, two lines, three lines (size 1, the
-- largest). Offsets are from the balloon's back, whose corner lies at the
-- guide.
local function swin(back, text_node, max_lines, w, h)
    local bx, by = w + 12, h + 16  -- the picture with its tail
    local function at(x, y)
        return { ul = { x, y }, ur = { x - bx - 8, y }, dr = { x - bx - 8, y - by - 12 }, dl = { x, y - by - 12 } }
    end
    local face_x, face_y = 38, 16 + h / 2
    local faces = at(face_x, face_y)
    return {
        text_node = text_node, max_lines = max_lines, title_node = "nt_edip_dtext_title", back_node = back,
        face = { "big", faces.ul, faces.ur, faces.dr, faces.dl },
        title_dpos = at(66, 19), text_dpos = at(66, 37),
    }
end
m_man_swin = m_man_swin or {}
m_man_swin.swin_max_sizes = 4
m_man_swin.swin_full_s4 = swin("m_edip_balloon_s1", "nt_edip_dtext_s1", 1, 220, 48)
m_man_swin.swin_full_s3 = swin("m_edip_balloon_s3", "nt_edip_dtext_s2", 1, 280, 48)
m_man_swin.swin_full_s2 = swin("m_edip_balloon_s4", "nt_edip_dtext_s2", 2, 280, 70)
m_man_swin.swin_full_s1 = swin("m_edip_balloon_s2", "nt_edip_dtext_s2", 3, 280, 92)
-- The townsfolk's click balloons, in the same four sizes: their name over
-- what they say.
m_man_swin.swin_click_s4 = swin("m_man_balloon_c2", "nt_m_man_dtext_c2", 1, 220, 48)
m_man_swin.swin_click_s3 = swin("m_man_balloon_c3", "nt_m_man_dtext_c1", 1, 280, 48)
m_man_swin.swin_click_s2 = swin("m_man_balloon_c4", "nt_m_man_dtext_c1", 2, 280, 70)
m_man_swin.swin_click_s1 = swin("m_man_balloon_c1", "nt_m_man_dtext_c1", 3, 280, 92)
for s = 1, 4 do m_man_swin["swin_click_s" .. s].title_node = "nt_m_man_dtext_title" end

-- The four buildings of each chapter's shop. The last chapter has no shop
-- (the map never shows it there, and its Play never waits for a building):
-- its list names the seventh chapter's buildings, restored by then.
levels_levels = levels_levels or {}
local shop = {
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
    local key = "chapter_" .. c
    -- Chapters may share one level table: each gets a copy with its own shop.
    local entry = {}
    for k, v in pairs(levels_levels[key] or {}) do entry[k] = v end
    entry.build_open = shop[c]
    -- The gold a player is expected to bring to the chapter's shop: more
    -- than that makes the chapter's buildings dearer.
    entry.gold_nominal = 400 + (c - 1) * 600
    levels_levels[key] = entry
end

-- Level counts of the eight chapters, taken from their level tables, so
-- that every level a chapter names is reached: the extra levels repeat in
-- turn until the chapter's buildings are restored.
for c = 1, 8 do
    local l = levels_levels["chapter_" .. c]
    _G["chapter_" .. c] = {
        levels_levels = {
            num_levels_basic = #l.level_basic,
            num_levels_reserve = #l.level_reserve,
            num_levels_extra = #l.level_extra,
        },
    }
end

-- The scripted tutorials and story beats on the map.
dofile("reels.lua")

dofile("tern_game_interface.lua")
dofile("config_gamedata/board_powers.lua")
