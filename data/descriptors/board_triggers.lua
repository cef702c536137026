-- Triggers and the items that leave at the bottom (in the formats of
-- nodes.lua, fx.lua and sounds.lua): a trigger's charge, burst and fade,
-- the cells it brings out, destroys or changes; stones crumbling down,
-- chests and keys flying to the middle of the screen, doors opening. The
-- shows of chests and keys slow to a stop (the board pays or opens once
-- their speed drops below 4); everything else ends by itself.

local white = { 255, 255, 255, 255 }
local function pic(image, color, scale)
    return { type = 1, image = image,
             node_data = { x = 0, y = 0, hscale = scale or 1, vscale = scale or 1, color = color or white } }
end
local function holder(...)
    return { node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = white }, children = { ... } }
end
local function fade(lifetime, from_scale, to_scale, peak)
    return {
        stopflags = 1; restarts = 0; lifetime = lifetime; pos = { 0, 0, 0, 0 };
        color_a = { type = 1; param = 0; data = { 0, peak or 255, peak or 255, lifetime, 0, 0 } };
        hscale = { type = 1; param = 0; data = { 0, from_scale, from_scale, lifetime, to_scale, to_scale } };
        vscale = { type = 1; param = 0; data = { 0, from_scale, from_scale, lifetime, to_scale, to_scale } };
    }
end
local pair_tints = { { 255, 255, 190, 80 }, { 255, 110, 200, 255 }, { 255, 210, 120, 255 } }

-- A trigger charges twice, bursts, and its chip fades away meanwhile.
NODES.rom_triger_load1_2 = holder(pic("g_play_glow", { 200, 255, 240, 150 }, 1.2))
NODES.rom_triger_load2_2 = holder(pic("g_play_glow", { 230, 255, 250, 200 }, 1.5), pic("g_play_sparkle", white, 1.0))
NODES.rom_triger_expl_2 = holder(pic("g_play_sparkle", { 255, 255, 250, 210 }, 2.0), pic("g_play_glow", { 220, 255, 220, 120 }, 1.6))
FX.rom_triger_load1_2 = {
    stopflags = 1; restarts = 0; lifetime = 1500; pos = { 0, 0, 0, 0 };
    color_a = { type = 1; param = 0; data = { 0, 0, 0, 1200, 230, 230, 1500, 120, 120 } };
    hscale = { type = 1; param = 0; data = { 0, 1.6, 1.6, 1500, 0.7, 0.7 } };
    vscale = { type = 1; param = 0; data = { 0, 1.6, 1.6, 1500, 0.7, 0.7 } };
}
FX.rom_triger_load2_2 = {
    stopflags = 1; restarts = 0; lifetime = 1200; pos = { 0, 0, 0, 0 };
    color_a = { type = 1; param = 0; data = { 0, 120, 120, 1200, 255, 255 } };
    angle = { type = 1; param = 0; data = { 0, 0, 0, 1200, 3.1, 3.1 } };
}
FX.rom_triger_expl_2 = fade(700, 0.6, 2.4)
FX.rom_ugasan_trigera = {
    stopflags = 1; restarts = 0; lifetime = 2700; pos = { 0, 0, 0, 0 };
    color_a = { type = 1; param = 0; data = { 0, 255, 255, 2400, 255, 255, 2700, 0, 0 } };
}

-- A target cell lights up when its turn comes; what it holds grows in.
NODES.ojivanie_yacheyki = holder(pic("g_play_tip", { 230, 255, 250, 210 }, 1.2), pic("g_play_sparkle", white, 1.0))
FX.ojivanie_yacheyki = fade(800, 0.5, 1.5)
FX.poyavlenie_el_trigera = {
    stopflags = 1; restarts = 0; lifetime = 500; pos = { -1000, -1000, -1000, -1000 };
    color_a = { type = 1; param = 0; data = { 0, 0, 0, 500, 255, 255 } };
    hscale = { type = 1; param = 0; data = { 0, 0.3, 0.3, 350, 1.1, 1.1, 500, 1, 1 } };
    vscale = { type = 1; param = 0; data = { 0, 0.3, 0.3, 350, 1.1, 1.1, 500, 1, 1 } };
}
NODES.unichtojen_triger = holder(pic("g_play_sparkle", { 255, 255, 200, 120 }, 1.6), pic("g_play_glow", { 220, 255, 120, 60 }, 1.2))
FX.unichtojen_triger = fade(600, 0.5, 1.8)
NODES.zamena_triger = holder(pic("g_play_glow", { 230, 170, 230, 255 }, 1.2), pic("g_play_sparkle", white, 1.1))
FX.zamena_triger = fade(600, 1.6, 0.6)

-- Stones crumble down out of the board.
FX.kamen_vniz = {
    stopflags = 1; restarts = 0; lifetime = 700; pos = { 0, 0, 0, 0 };
    motion = { type = 2; data = { type = 1; param = 0; data = { 0, 90, 90 } } };
    velocity = { type = 1; param = 0; data = { 0, 80, 80, 700, 700, 700 } };
    color_a = { type = 1; param = 0; data = { 0, 255, 255, 700, 0, 0 } };
}

-- Chests and keys rise to the middle of the screen, growing, and slow to
-- a stop there; a short show for items near the top.
local function show(long)
    local lifetime = long and 2200 or 1900
    return {
        stopflags = 1; restarts = 0; lifetime = lifetime; pos = { 0, 0, 0, 0 }; motion = { type = 1 };
        velocity = { type = 1; param = 0; data = long and { 0, 900, 900, 700, 300, 300, 1100, 0, 0 }
                                                      or { 0, 700, 700, 600, 200, 200, 900, 0, 0 } };
        hscale = { type = 1; param = 0; data = { 0, 1, 1, 900, 1.8, 1.8 } };
        vscale = { type = 1; param = 0; data = { 0, 1, 1, 900, 1.8, 1.8 } };
    }
end
for _, item in ipairs({ "sunduk", "key" }) do
    FX[item .. "_show_right"] = show(true)
    FX[item .. "_show_left"] = show(true)
    FX[item .. "_show_right_short"] = show(false)
    FX[item .. "_show_left_short"] = show(false)
end
NODES.sunduk_show = holder(pic("g_play_glow", { 200, 255, 230, 140 }, 1.4), pic("g_item_16"))
FX.key_dis = fade(600, 1.8, 2.6)
for n = 1, 3 do
    NODES["rom_klyuch_" .. n] = holder(pic("g_play_glow", pair_tints[n], 1.3), pic("g_item_18", pair_tints[n]))
    -- The door swings open: it narrows to its hinge and fades in a glow.
    NODES["rom_otkriv_dver_" .. n] = holder(pic("g_play_glow", pair_tints[n], 1.2), pic("g_item_19", pair_tints[n]))
end
FX.rom_otkriv_dver = {
    stopflags = 1; restarts = 0; lifetime = 900; pos = { 0, 0, 0, 0 };
    hscale = { type = 1; param = 0; data = { 0, 1, 1, 900, 0.05, 0.05 } };
    vscale = { type = 1; param = 0; data = { 0, 1, 1, 900, 1.15, 1.15 } };
    color_a = { type = 1; param = 0; data = { 0, 255, 255, 600, 255, 255, 900, 0, 0 } };
}

SOUNDS.g_trigger_activate = { "sounds\\chime.wav", 0, false, 90 }
SOUNDS.g_trigger_cell_action = { "sounds\\click.wav", 0, false, 60 }
SOUNDS.g_stone_down = { "sounds\\click.wav", 0, false, 70 }
SOUNDS.g_chest_show = { "sounds\\whoosh.wav", 0, false, 70 }
SOUNDS.g_door_open = { "sounds\\fanfare.wav", 0, false, 60 }
