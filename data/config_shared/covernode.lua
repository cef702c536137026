-- Hover hint windows. covernodes: groups of hints (by the owner's asset
-- prefix) with group-wide defaults; windows: window styles with a node and
-- a hot spot per quadrant of the mouse; managers: named lists of
-- {group, entry} pairs (at most 50) that a screen loads as one set.

covernodes = {
    -- The map screen: what its play button does.
    a3_map = {
        default_ttime = 700,
        default_win = "marble_above",
        default_intersect_group = "a3_map",
        default_fx_app = "hint_appear",
        default_fx_dis = "hint_disappear",
        sound_app_name = "front_tick",
        sound_dis_name = "front_tick",

        play = { intersect = "button_play", node = "a3_hint_play" },
    },
    demo = {
        default_ttime = 600,
        default_win = "plain",
        default_intersect_group = "demo",
        default_fx_app = "hint_appear",
        default_fx_dis = "hint_disappear",
        sound_app_name = "click",
        sound_dis_name = "click",

        box = { intersect = "box", node = "hint_demo_text" },
        disc = { intersect = "disc", node = "hint_demo_text", ttime = 300 },
    },
}

-- A window style: the same node in each quarter of the screen, and the
-- window's place from the mouse for each quarter.
local function style(node, hotspot)
    return { node = { left_up = node, right_up = node, right_down = node, left_down = node }, hotspot = hotspot }
end

windows = {
    -- A small marble window with a gold rim, the look of the front end.
    marble = style("a3_hint_window", {
        left_up = { 110, 60 }, right_up = { -110, 60 },
        right_down = { -110, -60 }, left_down = { 110, -60 },
    }),
    -- The same window high over the mouse in the lower right quarter, so
    -- that it leaves a button in the corner (the map's play button) in view.
    marble_above = style("a3_hint_window", {
        left_up = { 110, 60 }, right_up = { -110, 60 },
        right_down = { -60, -190 }, left_down = { 110, -60 },
    }),
    plain = style("hint_window", {
        left_up = { 90, 50 }, right_up = { -90, 50 },
        right_down = { -90, -50 }, left_down = { 90, -50 },
    }),
}

-- The trophy room: a window over each stand; the room fills its content.
covernodes.a25_treasures = {
    default_ttime = 300,
    default_win = "trophy",
    default_intersect_group = "a25_treasures",
    default_fx_app = "hint_appear",
    default_fx_dis = "hint_disappear",
    sound_app_name = "front_tick",
    sound_dis_name = "front_tick",
}
local trophy_room = {}
for _, name in ipairs({ "monolith", "gem", "tile", "phoenix", "coin", "chip", "hero", "chest", "nozeus", "puzzle",
                        "mtreasure", "buildcontract" }) do
    covernodes.a25_treasures["trophy_" .. name] = { intersect = "trophy_" .. name, node = "a25_hint_content" }
    trophy_room[#trophy_room + 1] = { "a25_treasures", "trophy_" .. name }
end
windows.trophy = {
    node = {
        left_up = "a25_hint_window", right_up = "a25_hint_window",
        right_down = "a25_hint_window", left_down = "a25_hint_window",
    },
    hotspot = {
        left_up = { 170, 110 }, right_up = { -170, 110 },
        right_down = { -170, -110 }, left_down = { 170, -110 },
    },
}

managers = {
    a25_treasures_trophies = trophy_room,
    a3_map_info = { { "a3_map", "play" } },
    demo = { { "demo", "box" }, { "demo", "disc" } },
}

-- The in-level interface: a hint per task kind (the task slots bind them to
-- their own shapes), and the hints of the timer panel per layout.
-- Each hint shows the text node "hint_g_int_<entry>" (descriptors/interface.lua).
local function task_hint(entry)
    return { intersect = "task_slot_1", node = "hint_g_int_" .. entry }
end
covernodes.g_task = {
    default_ttime = 700,
    default_win = "plain",
    default_intersect_group = "g_int",
    default_fx_app = "hint_appear",
    default_fx_dis = "hint_disappear",
    sound_app_name = "front_tick",
    sound_dis_name = "front_tick",
    tile = task_hint("tile"),
    crash = task_hint("crash"),
    star = task_hint("star"),
    gem = task_hint("gem"),
    monolith = task_hint("monolith"),
    chest = task_hint("chest"),
    phoenix = task_hint("phoenix"),
    coin = task_hint("coin"),
    stone = task_hint("stone"),
    bomb = task_hint("bomb"),
    combo = task_hint("combo"),
    score = task_hint("score"),
    gold = task_hint("gold"),
}
for c = 1, 16 do covernodes.g_task["chip_" .. c] = task_hint("chip") end
for _, h in ipairs({ "zeus", "perseus", "apollo", "poseidon", "heracles", "boreas", "artemis", "athena" }) do
    covernodes.g_task["hero_" .. h] = task_hint("hero")
end
covernodes.g_interface = {
    default_ttime = 700,
    default_win = "plain",
    default_intersect_group = "g_int",
    default_fx_app = "hint_appear",
    default_fx_dis = "hint_disappear",
    sound_app_name = "front_tick",
    sound_dis_name = "front_tick",
    timer = { intersect = "timer", node = "hint_g_int_timer" },
    relax = { intersect = "timer", node = "hint_g_int_relax" },
    turns = { intersect = "timer", node = "hint_g_int_turns" },
    score = { intersect = "score", node = "hint_g_int_score" },
    coins = { intersect = "score", node = "hint_g_int_coins" },
    parts = { intersect = "score", node = "hint_g_int_parts" },
}
local timed = { { "g_interface", "timer" }, { "g_interface", "score" } }
local relaxed = { { "g_interface", "relax" }, { "g_interface", "score" } }
managers.g_interface_normal_timed = timed
managers.g_interface_normal_relax = relaxed
managers.g_interface_bonus = timed
managers.g_interface_puzzle = { { "g_interface", "turns" }, { "g_interface", "score" } }
managers.g_interface_crash_timed = { { "g_interface", "timer" }, { "g_interface", "parts" } }
managers.g_interface_crash_relax = { { "g_interface", "relax" }, { "g_interface", "parts" } }
managers.g_interface_castle_normal_timed = { { "g_interface", "timer" }, { "g_interface", "coins" } }
managers.g_interface_castle_normal_relax = { { "g_interface", "relax" }, { "g_interface", "coins" } }
managers.g_interface_castle_puzzle = { { "g_interface", "turns" }, { "g_interface", "coins" } }

-- The heroes panel: six hints per hero (its rank 0 to 3, the click at rank
-- 0, a power without a target); each slot binds its hero's hints to its
-- own shape. Each shows the text node "hint_g_hero_<entry>".
covernodes.g_heroes = {
    default_ttime = 500,
    default_win = "plain",
    default_intersect_group = "g_int",
    default_fx_app = "hint_appear",
    default_fx_dis = "hint_disappear",
    sound_app_name = "front_tick",
    sound_dis_name = "front_tick",
}
managers.g_heroes = {}
for _, h in ipairs({ "zeus", "perseus", "apollo", "poseidon", "heracles", "boreas", "artemis", "athena" }) do
    for _, e in ipairs({ "_cover_0", "_cover_1", "_cover_2", "_cover_3", "_click", "_click_notarget" }) do
        covernodes.g_heroes[h .. e] = { intersect = "hero_slot_1", node = "hint_g_hero_" .. h .. e }
        table.insert(managers.g_heroes, { "g_heroes", h .. e })
    end
end

-- Hero mode: the build plaque, the coins counter and the locked plaques.
covernodes.a18_extra = {
    default_ttime = 500,
    default_win = "marble",
    default_intersect_group = "a18_extra",
    default_fx_app = "hint_appear",
    default_fx_dis = "hint_disappear",
    sound_app_name = "front_tick",
    sound_dis_name = "front_tick",

    button_build_yes = { intersect = "button_build", node = "a18_hint_build_yes" },
    button_build_no = { intersect = "button_build", node = "a18_hint_build_no" },
    coins = { intersect = "coins", node = "a18_hint_coins" },
}
managers.a18_extra = { { "a18_extra", "button_build_yes" }, { "a18_extra", "button_build_no" },
                       { "a18_extra", "coins" } }
for i = 1, 30 do
    local name = string.format("pack_level_%02d", i)
    covernodes.a18_extra[name] = { intersect = name, node = "a18_hint_locked" }
    table.insert(managers.a18_extra, { "a18_extra", name })
end
