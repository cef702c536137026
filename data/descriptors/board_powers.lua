-- Bombs, lightning, the move hint, the no-moves message, the destroyer and
-- the heroes' launch pictures (in the formats of nodes.lua, fx.lua and
-- sounds.lua). They are drawn with the board's play pictures (board_play)
-- and the interface's ribbon; every flash, bolt and flight ends by itself.

local white = { 255, 255, 255, 255 }
local function pic(image, color, hscale, vscale, x, y, angle)
    return { type = 1, image = image,
             node_data = { x = x or 0, y = y or 0, angle = angle or 0, hscale = hscale or 1, vscale = vscale or hscale or 1,
                           color = color or white } }
end
local function holder(...)
    return { node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = white }, children = { ... } }
end
local function self_ending(node, fx)
    node.fx = fx
    node.die_with_fx_stop = true
    return node
end
local function flash(lifetime, from_scale, to_scale)
    return {
        stopflags = 1; restarts = 0; lifetime = lifetime; pos = { -1000, -1000, -1000, -1000 };
        color_a = { type = 1; param = 0; data = { 0, 255, 255, lifetime * 0.4, 255, 255, lifetime, 0, 0 } };
        hscale = { type = 1; param = 0; data = { 0, from_scale, from_scale, lifetime, to_scale, to_scale } };
        vscale = { type = 1; param = 0; data = { 0, from_scale, from_scale, lifetime, to_scale, to_scale } };
    }
end
-- Straight to the end point at a steady speed, ending on arrival.
local function flight(speed)
    return { stopflags = 2; restarts = 0; lifetime = 0; pos = { 0, 0, 0, 0 }; motion = { type = 1 };
             velocity = { type = 1; param = 0; data = { 0, speed, speed } } }
end

-- Lightning: a bolt streaks along its direction; where it stops, a spark.
local bolt_blue = { 255, 150, 210, 255 }
local bolt_core = { 255, 240, 250, 255 }
local headings = { u = -90, u_r = -30, d_r = 30, d = 90, d_l = 150, u_l = -150 }
for suffix, heading in pairs(headings) do
    local a = math.rad(heading)
    NODES["molniya_" .. suffix] = holder(
        pic("g_play_glow", bolt_blue, 2.6, 0.5, -math.cos(a) * 40, -math.sin(a) * 40, a),
        pic("g_play_glow", bolt_core, 1.6, 0.25, -math.cos(a) * 30, -math.sin(a) * 30, a),
        pic("g_play_sparkle", bolt_core, 1.1))
    NODES["molniya_popala_" .. suffix] = holder(pic("g_play_sparkle", bolt_blue, 1.3), pic("g_play_glow", bolt_core, 0.8))
end
FX.molniya_move = flight(2400)
FX.molniya_popala = flash(450, 0.8, 1.8)

-- Explosions: a hot core in a ring of fire; the megabomb's is larger.
local function blast(scale)
    return holder(pic("g_play_glow", { 255, 255, 120, 40 }, 2.2 * scale), pic("g_play_sparkle", { 255, 255, 210, 90 }, 1.8 * scale),
                  pic("g_play_glow", { 255, 255, 250, 220 }, 0.9 * scale))
end
NODES.vzriv_bomba = blast(1)
NODES.vzriv_megabomba = blast(1.7)
FX.vzriv_bomba = flash(650, 0.4, 1.6)
FX.vzriv_megabomba = flash(800, 0.4, 1.9)

-- The reach of a bomb or bonus in the chain: its cells glow until cleared.
FX.Poyavl_Sbit_Bomboy = {
    stopflags = 0; restarts = 0; lifetime = 0; pos = { -1000, -1000, -1000, -1000 };
    color_a = { type = 1; param = 0; period = 0.8; data = { 0, 120, 120, 400, 255, 255, 800, 120, 120 } };
}

-- The move hint: the group's chips swell twice and settle.
FX.g_tip = {
    stopflags = 1; restarts = 0; lifetime = 1400; pos = { -1000, -1000, -1000, -1000 };
    hscale = { type = 1; param = 0; data = { 0, 1, 1, 350, 1.22, 1.22, 700, 1, 1, 1050, 1.22, 1.22, 1400, 1, 1 } };
    vscale = { type = 1; param = 0; data = { 0, 1, 1, 350, 1.22, 1.22, 700, 1, 1, 1050, 1.22, 1.22, 1400, 1, 1 } };
    angle = { type = 1; param = 0; data = { 0, 0, 0, 350, 8, 8, 700, 0, 0, 1050, -8, -8, 1400, 0, 0 } };
}

-- Shakes: from a blast beneath (short) and before a hero's hit (until rested).
FX.droj_ot_vzriva = {
    stopflags = 1; restarts = 0; lifetime = 420; pos = { -1000, -1000, -1000, -1000 };
    angle = { type = 1; param = 0; data = { 0, 0, 0, 70, 9, 9, 140, -9, -9, 210, 6, 6, 280, -6, -6, 350, 3, 3, 420, 0, 0 } };
}
FX.Droj_ot_Geroya = {
    stopflags = 0; restarts = 0; lifetime = 0; pos = { -1000, -1000, -1000, -1000 };
    angle = { type = 1; param = 0; period = 0.12; data = { 0, -6, -6, 60, 6, 6, 120, -6, -6 } };
    hscale = { type = 1; param = 0; period = 0.24; data = { 0, 1.05, 1.05, 120, 1.15, 1.15, 240, 1.05, 1.05 } };
    vscale = { type = 1; param = 0; period = 0.24; data = { 0, 1.05, 1.05, 120, 1.15, 1.15, 240, 1.05, 1.05 } };
}

-- The destroyer's fire flies to each target and bursts there.
NODES.g_hero_athena_fire = holder(pic("g_play_glow", { 255, 255, 140, 50 }, 1.1), pic("g_play_sparkle", { 255, 255, 230, 140 }, 0.8))
FX.g_hero_athena_fire = flight(900)
NODES.g_hero_athena_fire_expl = self_ending(blast(0.8), "g_hero_fire_burst")
FX.g_hero_fire_burst = flash(500, 0.5, 1.5)

-- The heroes' launch pictures: a flash of the hero's colour over the board.
local function launch_flash(color, scale)
    return self_ending(holder(pic("g_play_glow", color, scale), pic("g_play_sparkle", white, scale * 0.6)), "g_hero_launch")
end
FX.g_hero_launch = {
    stopflags = 1; restarts = 0; lifetime = 1200; pos = { -1000, -1000, -1000, -1000 };
    color_a = { type = 1; param = 0; data = { 0, 0, 0, 250, 230, 230, 900, 200, 200, 1200, 0, 0 } };
    hscale = { type = 1; param = 0; data = { 0, 1, 1, 1200, 1.6, 1.6 } };
    vscale = { type = 1; param = 0; data = { 0, 1, 1, 1200, 1.6, 1.6 } };
}
for r = 1, 3 do
    local n = launch_flash({ 255, 255, 240, 120 }, 3 + r)
    n.node_data.x, n.node_data.y = 512, 300
    NODES["g_hero_zeus_fire_main_" .. r] = n
    local s = launch_flash({ 255, 80, 200, 255 }, 2 + r)
    s.node_data.x, s.node_data.y = 512, 420
    NODES["g_hero_poseidon_fire_squid_" .. r] = s
end
NODES.g_hero_poseidon_fire_thundercloud = launch_flash({ 255, 120, 140, 200 }, 6)
NODES.g_hero_poseidon_fire_thundercloud.node_data.x = 512
NODES.g_hero_poseidon_fire_thundercloud.node_data.y = 160

-- "No moves": a banner on the ribbon of the interface's messages.
NODES.nt_g_int_no_moves = self_ending({
    type = 4, font = "font_large", h_al = 1, v_al = 1, text = "No moves left!",
    node_data = { x = 512, y = 330, hscale = 1, vscale = 1, color = { 255, 255, 236, 170 } },
    children = { { type = 1, image = "g_int_ribbon", node_data = { x = 0, y = 0, z = -1, hscale = 1, vscale = 1, color = white } } },
}, "g_int_banner")

SOUNDS.g_hint = { "sounds\\chime.wav", 0, false, 30 }
SOUNDS.g_no_moves = { "sounds\\whoosh.wav", 0, false, 80 }
SOUNDS.g_hero_apollo_fire_fly = { "sounds\\whoosh.wav", 0, false, 60 }
SOUNDS.g_hero_apollo_fire_expl = { "sounds\\click.wav", 0, false, 90 }
for r = 1, 3 do SOUNDS["g_hero_poseidon_fire_fly_" .. r] = { "sounds\\whoosh.wav", 0, false, 60 + r * 10 } end
