-- Hover hint windows. covernodes: groups of hints (by the owner's asset
-- prefix) with group-wide defaults; windows: window styles with a node and
-- a hot spot per quadrant of the mouse; managers: named lists of
-- {group, entry} pairs (at most 50) that a screen loads as one set.

covernodes = {
    -- The map screen: what its play button does.
    a3_map = {
        default_ttime = 700,
        default_win = "marble",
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

windows = {
    -- A small marble window with a gold rim, the look of the front end.
    marble = {
        node = {
            left_up = "a3_hint_window", right_up = "a3_hint_window",
            right_down = "a3_hint_window", left_down = "a3_hint_window",
        },
        hotspot = {
            left_up = { 110, 60 }, right_up = { -110, 60 },
            right_down = { -110, -60 }, left_down = { 110, -60 },
        },
    },
    plain = {
        node = {
            left_up = "hint_window", right_up = "hint_window",
            right_down = "hint_window", left_down = "hint_window",
        },
        hotspot = {
            left_up = { 90, 50 }, right_up = { -90, 50 },
            right_down = { -90, -50 }, left_down = { 90, -50 },
        },
    },
}

managers = {
    a3_map_info = { { "a3_map", "play" } },
    demo = { { "demo", "box" }, { "demo", "disc" } },
}
