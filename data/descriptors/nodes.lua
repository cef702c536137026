-- Scene nodes. Common keys: type (0 plain, 1 image, 2 counter, 100 bomb ...),
-- id, node_data (required: x, y, z, angle in radians, hscale, vscale, and a
-- required colour {a, r, g, b}), layer, vivid, fx, fx_end_coords,
-- die_with_fx_stop, and children: NODES names or inline descriptors.
-- Children are drawn by layer, then by depth (z, added along the parents).

local white = { 255, 255, 255, 255 }

NODES = {
    -- The demo scene: a turning wheel carrying three pictures, a counter
    -- with a cross-fade, and a ticking bomb, over a dark panel.
    demo_scene = {
        node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = white },
        children = { "demo_backdrop", "demo_wheel", "demo_counter", "demo_bomb" },
    },

    demo_backdrop = {
        type = 1, image = "panel_dark",
        node_data = { x = 24, y = 24, z = -10, hscale = 1.8, vscale = 2.6, color = white },
    },

    -- Turns by its effect; its children turn with it. The mirrored picture
    -- sits behind the panel (lower z), the other in front, and the badge
    -- on layer 1 over everything of layer 0.
    demo_wheel = {
        type = 1, image = "panel_light", fx = "demo_turn",
        node_data = { x = 170, y = 190, hscale = 1, vscale = 1, color = white },
        children = {
            {
                type = 1, image = "demo_picture",
                node_data = { x = 80, y = 0, z = 1, hscale = 0.6, vscale = 0.6, color = white },
            },
            {
                type = 1, image = "demo_picture_mirrored",
                node_data = { x = -80, y = 0, z = -1, hscale = 0.6, vscale = 0.6, color = { 255, 255, 200, 160 } },
            },
            {
                type = 2, image = "demo_strip", counter = "demo_swing",
                node_data = { x = 0, y = 0, z = 2, hscale = 1, vscale = 1, color = white },
            },
            "demo_badge",
        },
    },

    demo_badge = {
        type = 1, image = "demo_picture_glow", layer = 1,
        node_data = { x = 0, y = -44, hscale = 0.4, vscale = 0.3, color = { 255, 120, 60, 60 } },
    },

    -- Eight frames in a loop; each new frame fades in over the old one
    -- during the first half of its time. Drawn on whole pixels.
    demo_counter = {
        type = 2, image = "demo_strip", counter = "demo_loop", alfa_window = 0.5, vivid = true,
        node_data = { x = 370.5, y = 110, hscale = 2, vscale = 2, color = white },
    },

    -- The bomb (game type 100): its spark jumps with the fuse's frames, and
    -- the whole bomb swells with its own effect.
    demo_bomb = {
        type = 100, bomb_node = "demo_bomb_fuse", fx = "pulse",
        node_data = { x = 370, y = 270, hscale = 1, vscale = 1, color = white },
        framedata = {
            { node = "demo_bomb_spark", displacement = { { 0, -30 }, { 7, -36 }, { -7, -36 }, { 0, -44 } } },
        },
    },

    demo_bomb_fuse = {
        type = 2, image = "demo_strip", counter = "demo_fuse",
        node_data = { x = 0, y = 0, hscale = 1.5, vscale = 1.5, color = white },
    },

    demo_bomb_spark = {
        type = 1, image = "default_image",
        node_data = { x = 0, y = 0, hscale = 0.8, vscale = 0.8, color = { 255, 255, 190, 80 } },
    },
}
