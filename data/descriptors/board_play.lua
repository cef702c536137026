-- Play on the board (in the formats of textures.lua, images.lua, nodes.lua,
-- fx.lua and sounds.lua): the waves that show and hide the board, the
-- chain's shaking, arrows and selection, the hover flash, falls and
-- bounces, flying chips and coins, portal passage, the magnet, feathers,
-- combos, chest prizes, the task tips and the sounds of all of it.
-- Fall and flight effects finish by themselves; the waves hold their last
-- look, so a vanished board stays hidden and a shown one stays visible.

TEXTURES.g_play = { file = "textures\\g_play.png", group = "100" }
local function play_image(i)
    return { tex = "g_play", x = i * 64, y = 0, w = 64, h = 64, hot_spot = { 0.5, 0.5 }, hot_stop_relative = true,
             blend_mode = 2 }
end
IMAGES.g_play_arrow = play_image(0)
IMAGES.g_play_glow = play_image(1)
IMAGES.g_play_sparkle = play_image(2)
IMAGES.g_play_tip = play_image(3)

local white = { 255, 255, 255, 255 }
local function pic(image, color, scale, x, y, angle)
    return { type = 1, image = image,
             node_data = { x = x or 0, y = y or 0, angle = angle or 0, hscale = scale or 1, vscale = scale or 1,
                           color = color or white } }
end
local function holder(...)
    return { node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = white }, children = { ... } }
end

-- The colours of the fifteen chip skins, and 20 for a chain without colour.
local skin_colors = {
    [0] = { 255, 216, 58, 52 }, { 255, 47, 127, 224 }, { 255, 60, 176, 67 }, { 255, 240, 196, 25 },
    { 255, 155, 79, 208 }, { 255, 240, 125, 34 }, { 255, 38, 198, 200 }, { 255, 232, 88, 168 },
    { 255, 138, 90, 52 }, { 255, 232, 232, 232 }, { 255, 80, 96, 160 }, { 255, 160, 208, 64 },
    { 255, 176, 32, 80 }, { 255, 64, 160, 160 }, { 255, 192, 160, 112 },
}
skin_colors[20] = { 255, 255, 236, 170 }

-- Arrows sit on the earlier cell, half-way towards the later one.
local directions = { [0] = -90, -30, 30, 90, 150, -150 }
for d = 0, 5 do
    local a = math.rad(directions[d])
    for skin, color in pairs(skin_colors) do
        NODES["strelka_" .. d .. "_" .. skin] =
            holder(pic("g_play_arrow", color, 0.6, math.cos(a) * 27, math.sin(a) * 31, a))
    end
end
-- The hover flash: a glow of the chip's colour around it.
for skin, color in pairs(skin_colors) do NODES["mig_el_" .. skin] = holder(pic("g_play_glow", color, 1.0)) end
-- A locked chip of a shaking chain: its lock with a warm glow.
for l = 0, 4 do
    NODES["zamok_select_" .. l] =
        holder(pic("g_play_glow", { 255, 255, 220, 120 }, 1.0), pic("g_item_29", white, 0.95 + 0.05 * l))
end

-- Coins and their landing, portals, combos, feathers, chests, tips.
NODES.moneta_fly = holder(pic("g_item_14", white, 0.9))
NODES.g_moneta_land = holder(pic("g_play_sparkle", { 255, 255, 230, 120 }, 1.1))
NODES.g_moneta_land.fx = "g_flash_out"
NODES.g_moneta_land.die_with_fx_stop = true
NODES.rom_poyavl_moneta = holder(pic("g_play_sparkle", { 255, 255, 220, 90 }, 1.2))
local function self_ending(node, fx)
    node.fx = fx
    node.die_with_fx_stop = true
    return node
end
NODES.g_port_el_v_port = self_ending(holder(pic("g_play_glow", { 255, 120, 200, 255 }, 1.0)), "g_flash_out")
NODES.g_port_el_iz_port = self_ending(holder(pic("g_play_glow", { 255, 255, 200, 120 }, 1.0)), "g_flash_out")
NODES.spr_pri_sbit_kombo = holder(pic("g_play_sparkle", { 255, 255, 120, 255 }, 1.4))
NODES.sbitiy_kombo = holder(pic("g_item_17", white, 1.0))
NODES.pero_poyavlenie_rom = holder(pic("g_play_sparkle", { 255, 255, 255, 220 }, 1.2))
for _, name in ipairs({ "pokaz_monolit", "pokaz_sunduk", "pokaz_kamen" }) do
    NODES[name] = holder(pic("g_play_tip", { 255, 255, 240, 160 }, 1.1))
end

-- Waves: each cell fades and swells in, or fades out and shrinks, and keeps
-- its last look (no stop flag).
FX.Poyavlenie = {
    stopflags = 0; restarts = 0; lifetime = 0; pos = { 0, 0, 0, 0 };
    color_a = { type = 1; param = 0; data = { 0, 0, 0, 250, 255, 255 } };
    hscale = { type = 1; param = 0; data = { 0, 0.3, 0.3, 180, 1.1, 1.1, 250, 1, 1 } };
    vscale = { type = 1; param = 0; data = { 0, 0.3, 0.3, 180, 1.1, 1.1, 250, 1, 1 } };
}
FX.Poyavl_Show = {
    stopflags = 0; restarts = 0; lifetime = 0; pos = { 0, 0, 0, 0 };
    color_a = { type = 1; param = 0; data = { 0, 0, 0, 300, 255, 255 } };
}
FX.Poyavl_LevelFailed = {
    stopflags = 0; restarts = 0; lifetime = 0; pos = { 0, 0, 0, 0 };
    color_a = { type = 1; param = 0; data = { 0, 255, 255, 250, 0, 0 } };
    hscale = { type = 1; param = 0; data = { 0, 1, 1, 250, 0.2, 0.2 } };
    vscale = { type = 1; param = 0; data = { 0, 1, 1, 250, 0.2, 0.2 } };
}
FX.Poyavl_Hide = {
    stopflags = 0; restarts = 0; lifetime = 0; pos = { 0, 0, 0, 0 };
    color_a = { type = 1; param = 0; data = { 0, 255, 255, 300, 0, 0 } };
}

-- The chain's chips shake until they are put back to rest.
FX.droj_videlen_el = {
    stopflags = 0; restarts = 0; lifetime = 0; pos = { 0, 0, 0, 0 };
    angle = { type = 1; param = 0; period = 0.16; data = { 0, -7, -7, 80, 7, 7, 160, -7, -7 } };
    hscale = { type = 1; param = 0; period = 0.32; data = { 0, 1.05, 1.05, 160, 1.12, 1.12, 320, 1.05, 1.05 } };
    vscale = { type = 1; param = 0; period = 0.32; data = { 0, 1.05, 1.05, 160, 1.12, 1.12, 320, 1.05, 1.05 } };
}
FX.mig_el = {
    stopflags = 1; restarts = 0; lifetime = 450; pos = { 0, 0, 0, 0 };
    color_a = { type = 1; param = 0; data = { 0, 0, 0, 120, 230, 230, 450, 0, 0 } };
    hscale = { type = 1; param = 0; data = { 0, 0.8, 0.8, 450, 1.25, 1.25 } };
    vscale = { type = 1; param = 0; data = { 0, 0.8, 0.8, 450, 1.25, 1.25 } };
}

-- Falls: straight to the end point, gathering speed, ending on arrival.
local function fall(speed_from, speed_to)
    return {
        stopflags = 2; restarts = 0; lifetime = 0; pos = { 0, 0, 0, 0 };
        motion = { type = 1 };
        velocity = { type = 1; param = 0; data = { 0, speed_from, speed_from, 600, speed_to, speed_to } };
    }
end
FX.padenie_el_na_pole = fall(350, 1300)
FX.padenie_el_v_port = fall(350, 1300)
FX.padenie_el_iz_porta = fall(250, 900)
FX.polet_k_magnitu = fall(200, 1600)
FX.moneta_fly = fall(500, 900)
-- The landing bounce: a short squash and back.
FX.padenie_el_na_pole_podskok = {
    stopflags = 1; restarts = 0; lifetime = 160; pos = { 0, 0, 0, 0 };
    vscale = { type = 1; param = 0; data = { 0, 0.82, 0.82, 90, 1.06, 1.06, 160, 1, 1 } };
    hscale = { type = 1; param = 0; data = { 0, 1.12, 1.12, 90, 0.96, 0.96, 160, 1, 1 } };
}

-- A knocked-out chip: thrown away from a blast in its direction, or falling
-- off the board along one of eight curves; both fade and end.
local throw_headings = { u = -90, u_r = -30, d_r = 30, d = 90, d_l = 150, u_l = -150 }
for suffix, heading in pairs(throw_headings) do
    FX["razlet_el_ot_bombi_" .. suffix] = {
        stopflags = 1; restarts = 0; lifetime = 700; pos = { 0, 0, 0, 0 };
        motion = { type = 2; data = { type = 1; param = 0; data = { 0, heading, heading } } };
        velocity = { type = 1; param = 0; data = { 0, 700, 700, 700, 200, 200 } };
        angle = { type = 1; param = 0; data = { 0, 0, 0, 700, 360, 360 } };
        color_a = { type = 1; param = 0; data = { 0, 255, 255, 400, 255, 255, 700, 0, 0 } };
    }
end
for r = 0, 7 do
    local side = r % 2 == 0 and -1 or 1
    local start = -90 + side * (20 + r * 5)
    FX["padenie_free_el_" .. r] = {
        stopflags = 1; restarts = 0; lifetime = 800; pos = { 0, 0, 0, 0 };
        motion = { type = 2; data = { type = 1; param = 0; data = { 0, start, start, 800, 90 - side * 20, 90 - side * 20 } } };
        velocity = { type = 1; param = 0; data = { 0, 260 + r * 15, 260 + r * 15, 800, 520, 520 } };
        angle = { type = 1; param = 0; data = { 0, 0, 0, 800, side * (180 + r * 20), side * (180 + r * 20) } };
        color_a = { type = 1; param = 0; data = { 0, 255, 255, 500, 255, 255, 800, 0, 0 } };
        hscale = { type = 1; param = 0; data = { 0, 1, 1, 800, 0.6, 0.6 } };
        vscale = { type = 1; param = 0; data = { 0, 1, 1, 800, 0.6, 0.6 } };
    }
end

-- Short flashes that grow and fade, and end.
local function flash(lifetime, to_scale)
    return {
        stopflags = 1; restarts = 0; lifetime = lifetime; pos = { 0, 0, 0, 0 };
        color_a = { type = 1; param = 0; data = { 0, 255, 255, lifetime, 0, 0 } };
        hscale = { type = 1; param = 0; data = { 0, 0.6, 0.6, lifetime, to_scale, to_scale } };
        vscale = { type = 1; param = 0; data = { 0, 0.6, 0.6, lifetime, to_scale, to_scale } };
    }
end
FX.g_flash_out = flash(450, 1.5)
FX.rom_poyavl_moneta = flash(600, 1.6)
FX.spr_pri_sbit_kombo = flash(600, 2.0)
FX.pero_poyavlenie_rom = flash(500, 1.6)
FX.sunduk_dis = flash(500, 1.8)
-- The used-up combo drops and fades.
FX.sbitiy_kombo = {
    stopflags = 1; restarts = 0; lifetime = 700; pos = { 0, 0, 0, 0 };
    motion = { type = 2; data = { type = 1; param = 0; data = { 0, 90, 90 } } };
    velocity = { type = 1; param = 0; data = { 0, 100, 100, 700, 600, 600 } };
    color_a = { type = 1; param = 0; data = { 0, 255, 255, 700, 0, 0 } };
}
-- A new feather swells into place and stays.
FX.pero_poyavlenie = {
    stopflags = 0; restarts = 0; lifetime = 0; pos = { 0, 0, 0, 0 };
    hscale = { type = 1; param = 0; data = { 0, 0.2, 0.2, 250, 1.2, 1.2, 400, 1, 1 } };
    vscale = { type = 1; param = 0; data = { 0, 0.2, 0.2, 250, 1.2, 1.2, 400, 1, 1 } };
}
-- Task tips pulse twice and end.
local tip = {
    stopflags = 1; restarts = 0; lifetime = 1200; pos = { 0, 0, 0, 0 };
    color_a = { type = 1; param = 0; data = { 0, 0, 0, 300, 230, 230, 600, 0, 0, 900, 230, 230, 1200, 0, 0 } };
}
FX.pokaz_monolit = tip
FX.pokaz_sunduk = tip
FX.pokaz_kamen = tip

-- Sounds.
for n = 1, 8 do SOUNDS["g_select_" .. n] = { "sounds\\click.wav", 0, false, 40 + n * 5 } end
for n = 1, 5 do SOUNDS["g_chain_" .. n] = { "sounds\\chime.wav", 0, false, 60 + n * 4 } end
SOUNDS.g_chain_bonus = { "sounds\\chime.wav", 0, false, 100 }
SOUNDS.g_fall = { "sounds\\click.wav", 0, false, 35 }
SOUNDS.g_coin_fly = { "sounds\\whoosh.wav", 0, false, 50 }
SOUNDS.g_coin_app = { "sounds\\chime.wav", 0, false, 70 }
SOUNDS.g_teleport_work = { "sounds\\whoosh.wav", 0, false, 70 }
SOUNDS.g_chest_prize = { "sounds\\chime.wav", 0, false, 90 }
SOUNDS.g_chest_dis = { "sounds\\whoosh.wav", 0, false, 60 }
SOUNDS.g_lightning = { "sounds\\whoosh.wav", 0, false, 80 }
SOUNDS.g_lightning_delete = { "sounds\\click.wav", 0, false, 70 }
SOUNDS.g_bomb_expl = { "sounds\\whoosh.wav", 0, false, 90 }
SOUNDS.g_megabomb_expl = { "sounds\\whoosh.wav", 0, false, 100 }
