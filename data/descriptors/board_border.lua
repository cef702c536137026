-- The board's border and its tile tips (in the formats of textures.lua,
-- images.lua, nodes.lua and fx.lua). A border piece sits at its cell's
-- centre with its bar on one side of the hexagon; its inner bar (variant 1
-- to 3) is tinted by the board with the background's border_color. The
-- fading copy of a piece ends by itself; so do the tile tips.

TEXTURES.g_border = { file = "textures\\g_border.png", group = "100" }
local function bar_image(i)
    return { tex = "g_border", x = i * 48, y = 0, w = 48, h = 16, hot_spot = { 0.5, 0.5 }, hot_stop_relative = true,
             blend_mode = 2 }
end
IMAGES.g_border_bar = bar_image(0)
for v = 1, 3 do IMAGES["g_border_inner_" .. v] = bar_image(v) end

local white = { 255, 255, 255, 255 }
-- Side midpoints and slopes of a flat-topped hexagon 72 px across.
local sides = {
    u = { 0, -31, 0 }, u_r = { 27, -15.5, math.rad(60) }, d_r = { 27, 15.5, math.rad(-60) },
    d = { 0, 31, 0 }, d_l = { -27, 15.5, math.rad(60) }, u_l = { -27, -15.5, math.rad(-60) },
}
for name, s in pairs(sides) do
    NODES["border_" .. name] = {
        node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = white },
        children = { { type = 1, image = "g_border_bar",
                       node_data = { x = s[1], y = s[2], angle = s[3], hscale = 1, vscale = 1, color = white } } },
    }
    for v = 1, 3 do
        -- The inner bar is a child of the piece, so it takes the side's place.
        NODES["border2_" .. name .. "_" .. v] = { type = 1, image = "g_border_inner_" .. v,
            node_data = { x = s[1], y = s[2], z = 1, angle = s[3], hscale = 1, vscale = 1, color = white } }
    end
end
FX.ugasanie_bordyura = {
    stopflags = 1; restarts = 0; lifetime = 900; pos = { -1000, -1000, -1000, -1000 };
    color_a = { type = 1; param = 0; data = { 0, 255, 255, 900, 0, 0 } };
}

-- Tile tips: a wave of light over the tiled cells, or all of them at once.
NODES.mig_tile = { type = 1, image = "g_play_glow",
                   node_data = { x = 0, y = 0, hscale = 1.1, vscale = 1.1, color = { 255, 255, 245, 200 } } }
NODES.mig_tile_flash = { type = 1, image = "g_play_tip",
                         node_data = { x = 0, y = 0, hscale = 1.1, vscale = 1.1, color = { 255, 255, 235, 160 } } }
FX.mig_tile = {
    stopflags = 1; restarts = 0; lifetime = 600; pos = { 0, 0, 0, 0 };
    color_a = { type = 1; param = 0; data = { 0, 0, 0, 200, 220, 220, 600, 0, 0 } };
}
FX.mig_tile_flash = {
    stopflags = 1; restarts = 0; lifetime = 900; pos = { 0, 0, 0, 0 };
    color_a = { type = 1; param = 0; data = { 0, 0, 0, 250, 255, 255, 500, 60, 60, 700, 255, 255, 900, 0, 0 } };
    hscale = { type = 1; param = 0; data = { 0, 0.9, 0.9, 900, 1.2, 1.2 } };
    vscale = { type = 1; param = 0; data = { 0, 0.9, 0.9, 900, 1.2, 1.2 } };
}
