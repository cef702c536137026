-- Walks the shipped campaign as the game will, chapter by chapter, and lists
-- in `problems` every place where a player could not go on: a level a
-- chapter names that is missing or would never be reached, a save point or
-- reel missing on the way, a shop that does not sell what Play waits for, a
-- comic whose pictures or words are missing. Run in the built game folder,
-- after the game's scripts and the engine's descriptors.
--   game, builds, status, points: the game script's globals and the city
--   scripts m_builds, m_event_status and m_event_main, each in its own table;
--   what the game itself names, given by the caller: level_groups (its
--   level groups in order), last_chapter (the story's chapter count),
--   point_names[chapter][group][n + 1] (the save point of each step, from
--   the game's own naming), new_game_point and final_point.

problems = {}
local function problem(fmt, ...) problems[#problems + 1] = string.format(fmt, ...) end
-- The names a table gives under these keys, skipping those it leaves out.
local function given(...)
    local list, n = {}, select("#", ...)
    for i = 1, n do
        local v = select(i, ...)
        if v and v ~= "" then list[#list + 1] = v end
    end
    return list
end
local function exists(path)
    local f = io.open(path, "r")
    if f then f:close() end
    return f ~= nil
end

local modes = { normal = true, bonus = true, puzzle = true, crash = true, med = true }
local board_modes = { normal = true, bonus = true, puzzle = true, crash = true }
local groups = level_groups
local count_keys = { level_basic = "num_levels_basic", level_reserve = "num_levels_reserve",
                     level_extra = "num_levels_extra" }

local function check_level(where, name)
    local mode = (game.levels_mode[name] or {}).name
    if not modes[mode] then return problem("%s: level %s has no mode", where, tostring(name)) end
    if not exists("config_gamedata/levels/" .. name .. ".lua") then problem("%s: level %s has no file", where, name) end
    local music = (game.levels_music[name] or {}).name
    if not SOUNDS[music or ""] then problem("%s: level %s has no music", where, name) end
    local back = (game.levels_back[name] or {}).name
    if board_modes[mode] and not exists("config_gamedata/g_back/" .. tostring(back) .. ".lua") then
        problem("%s: level %s has no background", where, name)
    end
    local tasks = game.levels_task[name]
    if type(tasks) ~= "table" then return problem("%s: level %s has no task table", where, name) end
    if board_modes[mode] then
        local needed = 0
        for _, t in ipairs(tasks) do
            if not t.optional then needed = needed + 1 end
        end
        if needed == 0 then problem("%s: level %s has no task to win it", where, name) end
        if type(game.levels_timer[name]) ~= "table" then problem("%s: level %s has no clock", where, name) end
    end
    if mode == "crash" then
        local picture = (game.levels_crash[name] or {}).minigame
        if not (picture and picture:match("^p_crash_[1-8]$") and type(game[picture]) == "table") then
            problem("%s: crash level %s names no picture of the picture game", where, name)
        end
    end
    if mode == "bonus" and type(game.levels_bonus_chest[name]) ~= "table" then
        problem("%s: bonus level %s has no chest prizes", where, name)
    end
end

-- The save point a level of the chapter applies, as the game names it.
local function point_of(c, group, n) return point_names[c][group][n + 1] end

local function check_point(where, name)
    local p = points[name]
    if type(p) ~= "table" or type(p.events) ~= "table" then return problem("%s: no save point %s", where, name) end
    local reel = p.events.reel
    if reel and type(game.a30_reel[reel]) ~= "table" then problem("%s: save point %s names no reel %s", where, name, reel) end
end

local sold_by = {}  -- building -> the chapter whose shop sells it
for c = 1, last_chapter do
    local where = "chapter " .. c
    local chapter = game.levels_levels["chapter_" .. c]
    local counts = (game["chapter_" .. c] or {}).levels_levels or {}
    if type(chapter) ~= "table" then
        problem("%s: no level table", where)
    else
        for _, g in ipairs(groups) do
            local list = chapter[g]
            if type(list) ~= "table" or #list == 0 then
                problem("%s: no %s levels", where, g)
            else
                -- The level counts say how many of each group are played: a
                -- level beyond them is never reached, a count beyond the list
                -- names no level.
                if count_keys[g] and counts[count_keys[g]] ~= #list then
                    problem("%s: %s counts %s of its %d levels", where, g, tostring(counts[count_keys[g]]), #list)
                end
                for i, entry in ipairs(list) do
                    check_level(where, entry[1])
                    if type(entry[2]) ~= "number" or entry[2] < 0 then problem("%s: %s %d pays no gold", where, g, i) end
                    check_point(where, point_of(c, g, i - 1))
                end
            end
        end
        if c < last_chapter then
            -- Play waits in the extra levels for the ruins the status lists: the
            -- shop must sell each, or an earlier one must have.
            local shop = chapter.build_open or {}
            if #shop ~= 4 then problem("%s: the shop offers %d buildings, not 4", where, #shop) end
            for _, b in ipairs(shop) do
                local build = builds[b]
                if type(build) ~= "table" or (build.cost_gold or {})[1] == nil or build.cost_gold[1] <= 0 then
                    problem("%s: the shop sells %s, which cannot be restored", where, tostring(b))
                elseif sold_by[b] then
                    problem("%s: the shop sells %s, already sold in chapter %d", where, b, sold_by[b])
                else
                    sold_by[b] = c
                end
            end
            local waits = status[point_of(c, "level_extra", 0)] or status.default
            for _, b in ipairs((waits or {}).builds_done or {}) do
                if not sold_by[b] then problem("%s: Play waits for %s, which no shop sells", where, b) end
            end
            for n = 1, 4 do
                if type(game.a30_reel["button_play_forb_" .. n]) ~= "table" then
                    problem("%s: no reel to say why Play waits (button_play_forb_%d)", where, n)
                end
            end
        else
            -- The last chapter has no shop: its story ends when the last hidden
            -- of a hidden-object scene among its extra levels is found.
            local ends = false
            for _, entry in ipairs(chapter.level_extra or {}) do
                if (game.levels_mode[entry[1]] or {}).name == "med" then ends = true end
            end
            if not ends then problem("%s: no hidden-object scene among its extra levels ends the story", where) end
        end
    end
end
check_point("the new lap", new_game_point)
check_point("the end of the story", final_point)

-- The comics: the intro of a new player and the final of the story.
for _, comic in ipairs({ "intro", "final" }) do
    local c = (game.a23_comics or {})[comic]
    if type(c) ~= "table" or type(c.scenes) ~= "table" or #c.scenes == 0 then
        problem("comic %s is missing", comic)
    else
        for _, node in ipairs({ tostring(c.back_name), tostring(c.int_name) }) do
            if not NODES[node] then problem("comic %s: no node %s", comic, node) end
        end
        for i, s in ipairs(c.scenes) do
            -- A picture step makes a node (mode 0) or starts an effect on one (mode 1).
            local reel = s.reel or {}
            if reel[3] == 1 and reel[1] ~= "" and not FX[reel[1]] then
                problem("comic %s scene %d: no effect %s", comic, i, reel[1])
            end
            for _, node in ipairs(given(reel[3] == 0 and reel[1], s.frame, s.text, s.pers and s.pers[1])) do
                if not NODES[node] then problem("comic %s scene %d: no node %s", comic, i, node) end
            end
            for _, sound in ipairs(given(s.voice, s.sound, s.music)) do
                if not SOUNDS[sound] then problem("comic %s scene %d: no sound %s", comic, i, sound) end
            end
        end
        if not c.scenes[#c.scenes].reelend then problem("comic %s never ends", comic) end
    end
end
